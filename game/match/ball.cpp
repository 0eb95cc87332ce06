// A ball's life cycle, its frame, its commands and its place in the scene.
#include "game/match/ball.h"

#include <fmt/format.h>

#include "framework/graphics/graphics_scopes.h"
#include "game/match/game_manager.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/main_pack.h"
#include "game/world/map.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

/// A home-run ball stands still from this step of the scene on.
constexpr int HOMERUN_FLIGHT_TIME = 60;

// The frames of the ball's sheet.
constexpr int SPIN_FRAMES = 4;
constexpr int SHADOW_FRAME = 4;
constexpr int SNOW_SHADOW_FRAME = 5;
constexpr int SPIN_FRAME_TIME = 3;
constexpr int SHADOW_DROP = 2;
constexpr int OPAQUE = 255;

bool IsMatchScreen() {
    return UserData::GetInstance().IsMatchForm();
}

// For the digest, neither the holder nor FLAG_NOTDISP hides the ball. Live, a held ball is left
// out, and so is one already flagged on its way into a fielder's hands. Either way the address
// must lie on the map in use, and a match also hides the ball during STEP_MAIN_P41_TERNCHANGE.
bool IsShown(const Ball& ball, bool isDigest) {
    if (!isDigest && (!ball.havePlayer_.expired() || ball.CheckFlag(Ball::FLAG_NOTDISP))) return false;
    if (!IsMatchScreen()) return MapMain::IsInMap(ball.address_);
    return Map::IsInMap(ball.address_) && !ball.gameManager_->IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE);
}

int SpinFrame(const Ball& ball) {
    // Moving less than one unit a frame counts as rest. Otherwise each picture lasts three frames:
    // at count 7, 7 / 3 is 2 and 2 % 4 gives picture 2; at count 13 the spin is back at picture 0.
    const bool isAtRest = Vector3D::Dot(ball.v_, ball.v_) < 1;
    if (isAtRest || ball.CheckFlag(Ball::FLAG_NOTROTATE)) return 0;
    return ball.paramI_[Ball::PARAMI_MOVEPOS_CNT] / SPIN_FRAME_TIME % SPIN_FRAMES;
}

}  // namespace

Ball::Ball() {
    Init();
}

void Ball::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
}

// Dispose() leaves the holder and digestPos_ alone, so they are reset here; calling Dispose() by
// itself keeps both.
void Ball::Init() {
    gameManager_ = &GameManager::GetInstance();
    schoolManager_ = &SchoolManager::GetInstance();
    havePlayer_.reset();
    digestPos_ = {};
    Dispose();
}

void Ball::Dispose() {
    pos_ = posShadow_ = old_pos_ = old_posShadow_ = startPos_ = goalPos_ = fallPos_ = catchPos_ = v_ =
        a_ = {};
    address_ = addressInfo_ = {};
    movePosData_.Fill({});
    paramI_ = {};
    // Clearing paramI_ also wipes the insertion index that AddScript() passes to Enqueue(), so it
    // has to be set again after the clearing.
    paramI_[PARAMI_SCRIPT_INSERTINDEX] = APPEND_COMMANDS;
    paramF_ = {};
    team_.reset();
    effect_.Clear();
    fukidashiList_.Clear();
    script_.Clear();
}

void Ball::Update(bool isMatchForm) {
    // Returning here stops the whole update, so queued commands and the throw display countdown
    // stand still along with the ball.
    if (isMatchForm && gameManager_->IsStep(GameManager::STEP_MAIN_P26_HOMERUN) &&
        gameManager_->paramI_[GameManager::PARAMI_STEPCNT] >= HOMERUN_FLIGHT_TIME) {
        return;
    }
    if (paramI_[PARAMI_THROW_DISPCNT] > 0) --paramI_[PARAMI_THROW_DISPCNT];
    Script();

    // The holder is looked up after Script(), so a command that changes it counts in this same
    // frame. A held ball skips flight and collision. If the holder no longer exists, lock() gives
    // null and the ball moves as a free one.
    if (const auto holder = havePlayer_.lock()) {
        pos_ = holder->pos_;
        pos_.y_ += RELEASE_HEIGHT;
    } else if (isMatchForm) {
        // Move() goes first because the checks after it work on this frame's pos_, and on old_pos_
        // for the path between the two frames.
        Move(false);
        Proc_ballMoveOver();
        Proc_digestSkip();
        Collision_chara();
    } else {
        Move_school(false);
    }
}

void Ball::HaveBall(Player& player) {
    havePlayer_ = player.shared_from_this();
    if (IsMatchScreen() && gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE)) {
        ++paramI_[PARAMI_DEFFENCE_CATCHNUM];
    }
}

void Ball::ReleaseBall(Player& player) {
    if (IsMatchScreen() && gameManager_->IsStep(GameManager::STEP_MAIN_P12_BALL_RELEASE) &&
        player.IsPitcher()) {
        paramI_[PARAMI_DEFFENCE_CATCHNUM] = 0;
    }
    // An empty holder hands the ball back to the flight code in Update(). The flags must go too:
    // FLAG_MOVEOVER would keep Proc_ballMoveOver() from checking the new throw, and FLAG_NOTDISP,
    // set at the catch, would keep the ball hidden.
    havePlayer_.reset();
    releasePlayer_ = player.shared_from_this();
    SetMoveOverFlagOff();
    OffFlag(FLAG_NOTDISP);
}

void Ball::SetMoveOverFlagOn() {
    OnFlag(FLAG_MOVEOVER);
    // Without a target position, Collision_chara() lets any fielder in reach take the ball.
    // SetMoveOverFlagOff() does not bring the target back, so a new throw has to set its own.
    paramI_[PARAMI_MOVE_GOCHARA] = -1;
}

void Ball::SetMoveOverFlagOff() {
    OffFlag(FLAG_MOVEOVER);
}

void Ball::ClearScript() {
    script_.Clear();
}

// Runs commands from the front until one has to wait. A finished command makes way for the next in
// the same frame; an unfinished wait returns early and stays at the front for the next update.
void Ball::Script() {
    while (!script_.IsEmpty()) {
        // The handler may clear the queue, so keep the command alive until it returns.
        const auto command = script_.FirstElement();
        const int opcode = (*command)[0];
        if (opcode == SCR_PRACTICE_BATTING) {
            ProcScript_practice_batting(*command);
        } else if (opcode != SCR_WAIT || !ProcScript_wait(*command)) {
            return;
        }
        if (!script_.IsEmpty()) script_.RemoveElementAt(0);
    }
}

void Ball::AddScript_wait(int wait) {
    AddScript({SCR_WAIT, wait});
}

// Counts down inside the command itself, so the remainder lasts between frames. A wait of 3 goes
// to 2, 1, 0 and ends on the third call; 0 and 1 both end on the first.
bool Ball::ProcScript_wait(QueuedCommand& script) {
    return --script[1] < 1;
}

void Ball::Draw_insert(Graphics& /*g*/, bool isDigest) {
    if (!IsShown(*this, isDigest)) return;
    const ScenePlace place(isDigest ? digestPos_ : pos_, isDigest);
    const auto insert = [&](int depth, int frame, Point at, bool dark, int alpha) {
        AppData::GetInstance().InsertGameObject(AppData::GOBJTYPE_RODOVOVI_SCALE, 0, depth,
                                                RESRODOVOVI_IMG_BALL00, RESRODOVOVI_SEB_BALL00, frame, at.x,
                                                at.y, dark, place.scale, alpha);
    };
    const bool inMatch = IsMatchScreen();
    insert(place.depth - 1, inMatch && Map::Is_snowGround() ? SNOW_SHADOW_FRAME : SHADOW_FRAME,
           {place.shadow.x, place.shadow.y + SHADOW_DROP}, true, OPAQUE);
    insert(place.depth, SpinFrame(*this), place.point, false,
           inMatch ? OPAQUE : UserData::GetInstance().Get_timeDayLightAlpha(0));
}

void Ball::Draw(Graphics& g, int ox, int oy, int cnt) {
    AppData::GetInstance().DrawSeb(g, ox, oy, MainSeb(RESRODOVOVI_SEB_BALL00),
                                   MainImage(RESRODOVOVI_IMG_BALL00), cnt / SPIN_FRAME_TIME % SPIN_FRAMES);
}

void Ball::Disp_debugMsg(Graphics& g, int ox, int oy) const {
    constexpr int LINE_HEIGHT = 12;
    constexpr int BOX_WIDTH = 120;
    Vector<std::string> lines;
    for (const int value : PlayerData::BATTING_CH_RESULTVALUE) {
        lines.Add(fmt::format("batting[{}] = {}", lines.Size(), value));
    }
    lines.Add(fmt::format("step = {}", gameManager_->GetStep()));

    const ColorScope color(g, AppData::COLOR_GRAY);
    g.FillRect(ox, oy, BOX_WIDTH, lines.Size() * LINE_HEIGHT);
    g.SetColor(AppData::COLOR_WHITE);
    for (int i = 0; i < lines.Size(); ++i) g.DrawString(lines[i], ox, oy + i * LINE_HEIGHT);
}

}  // namespace game
