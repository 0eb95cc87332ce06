// Puts the ball park and its figures into the scene, and lays the HUD over it.
#include <fmt/ranges.h>

#include <algorithm>

#include "framework/base/log.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/game_view.h"
#include "game/world/map.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"
#include "resources/rodovovi_referee.h"

namespace game {
namespace {

using namespace hud_kit;

constexpr int COUNT_BOARD_Y = 23;

void InsertMatchFigures(Graphics& g, GameManager& match) {
    for (const auto& team : match.teams_) team->Draw(g);
    for (const auto& ball : match.ballList_) ball->Draw_insert(g, false);
    for (const auto& referee : match.refereeList_) referee->Draw_referee_insert(g);
}

bool IsMatchMenuOpen() {
    const auto window = window_kit::TopWindow();
    return window && window->type_ == SubForm::TYPE_MATCH_MENU;
}

/// The coach's window shows the club's batter or pitcher with his figures and the count itself, and its back
/// key in the bottom right corner stood over the walks and the stamina of the pitcher's card under it: while
/// it is open, the talks that it opens included, the cards under it are left out.
bool IsCoachWindowOpen() {
    return std::ranges::any_of(FormManager::GetInstance().formStack_, [](const auto& form) {
        const auto window = window_kit::AsWindow(form);
        return window && window->type_ == SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN;
    });
}

void DrawReadout(Graphics& g, int line, const std::string& text) {
    const FontScope font(g, CAPTION_SIZE);
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawStringBold(text, 60, 44 + 11 * line, AppData::COLOR_BLACK);
}

/// Frames until the ball, and each runner, could be at home, first, second and third.
void Draw_arriveTime(Graphics& g, int line, const Team& fielding) {
    const auto times = fielding.paramI_.begin() + Team::PARAMI_ARRIVETIME_BASE_H;
    DrawReadout(g, line, fmt::format("ball {}", fmt::join(times, times + GameManager::BASE_MAX, " ")));
}

void Draw_runnerArriveTime(Graphics& g, int line, const Team& batting) {
    for (const auto& runner : batting.offencePlayerList_) {
        const auto times = runner->runP_.begin() + Player::RUNP_ARRIVETIME_BASE_H;
        DrawReadout(g, line++,
                    fmt::format("runner {}", fmt::join(times, times + GameManager::BASE_MAX, " ")));
    }
}

void DrawDeveloperReadouts(Graphics& g, const GameManager& match) {
    const auto ball = match.GetBall();
    if (!ball) return;
    ball->Draw_recordResultType(g);
    if (MyConfig::DEBUG_CHMODE_MATCH_ARRIVETIME) Draw_arriveTime(g, 2, match.GetDeffenceTeam());
    if (MyConfig::DEBUG_CHMODE_MATCH_RUNNERTIME) Draw_runnerArriveTime(g, 3, match.GetOffenceTeam());
    if (MyConfig::DEBUG_GAMEMODE_CHECK_BATTINGMATCH) {
        const auto& pitch = ball->paramI_;
        DrawReadout(
            g, 0,
            fmt::format("pitch {} course {} result {}", pitch[Ball::PARAMI_THROW_BATTING_THROWBALLDATA],
                        pitch[Ball::PARAMI_THROW_BATTING_CORSE], pitch[Ball::PARAMI_THROW_BATTING_RESULT]));
    }
    if (MyConfig::DEBUG_CHMODE_MATCH_DISP_BATTINGMATCHLOG)
        DrawReadout(g, 1, fmt::format("batted {}", fmt::join(PlayerData::BATTING_CH_RESULTVALUE, " ")));
}

}  // namespace

void GameManager::Draw(Graphics& g, bool isStaticRender) {
    if (apdat_->map_) apdat_->map_->Draw(g, isStaticRender);
    if (isStaticRender) return;
    if (IsState(STATE_P10_PLAYBALL) || IsState(STATE_P11_MATCH_MAIN)) InsertMatchFigures(g, *this);
    for (const auto& car : carList_) {
        if (IsState(STATE_P51_MINIGAME_MAIN)) car->Draw_car_insert(g);
        if (IsState(STATE_P61_CHFENCE_MAIN)) car->Draw_insert(g, false, true);
    }
}

void Team::Draw(Graphics& g) {
    for (const auto& player : offencePlayerList_) player->Draw_insert(g, false);
    for (const auto& player : deffencePlayerAry_) {
        if (player) player->Draw_insert(g, false);
    }
}

void Player::Draw_referee_insert(Graphics& /*g*/) {
    constexpr Array STRIDE = {0, 1, 0, 2};
    constexpr int FRAMES_PER_FACING = 3, TICKS_PER_FRAME = 4;
    const int pose = paramI_[PARAMI_SEB];
    int sheet = pose, frame = paramI_[PARAMI_DIRECT8];
    if (pose == SEB_REFEREE_WALK || pose == SEB_REFEREE_SETUP) {
        sheet = pose == SEB_REFEREE_WALK ? RESRODOVOVIREFEREE_SEB_WALK : RESRODOVOVIREFEREE_SEB_RUN;
        frame = FRAMES_PER_FACING * frame + STRIDE[paramI_[PARAMI_SEBCNT] / TICKS_PER_FRAME % STRIDE.Size()];
    }
    const ScenePlace place(pos_, false);
    const int id = refereeP_[REFEREEP_REFEREEID];
    apdat_->InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, place.depth - 1, RESRODOVOVI_IMG_SHADOW,
                             RESRODOVOVI_SEB_SHADOW, 0, place.shadow.x, place.shadow.y, 0, place.scale);
    apdat_->InsertGameObject(AppData::GOBJTYPE_RODOVOVI_REFEREE, id, place.depth,
                             RESRODOVOVIREFEREE_IMG_UMPIRE0 + id, sheet, frame, place.point.x, place.point.y,
                             0, place.scale);
}

void GameManager::Draw_windowInfo(Graphics& g) {
    const bool playing = paramI_[PARAMI_STATE] > STATE_P04_PRESTART;
    const bool intro = IsState(STATE_P02_STADIUM);
    const bool hud = playing && !IsMatchMenuOpen();

    if (hud) Draw_countInfo(g, 0, COUNT_BOARD_Y);
    if (playing || intro) Draw_scoreBoardInfo(g, ViewWidth() / 2, 0, true);
    if (hud) {
        Draw_assistCheer(g);
        if (!IsCoachWindowOpen()) Draw_charaInfo(g);
        Draw_cameraInfo(g);
    }
    // The line-score board and the watch-digest button slide up over the cards; where they rest, the button
    // stands clear of the cards in a view of any shape.
    if (Is_matchScene_dispDigestButton()) Draw_sceneTransition_mainToDigest(g);
    // The calls of the play ("CHANGE!", a run scored) come over the buttons: in a narrow view the
    // watch-digest button is lifted above the cards, where the change of sides' call stands.
    if (playing) {
        Draw_dispLogo(g);
        Draw_getScore(g);
    }
    if (intro) {
        Draw_stadiumAround(g);
        SubForm::DrawEffect(g);
    }
    DrawDeveloperReadouts(g, *this);
    Draw_gameManager_effect(g);
}

void GameManager::Draw_miniGameInfo(Graphics& g) {
    constexpr int WIDTH = 34, HEIGHT = 21;
    const int bottom = ViewHeight() - HEIGHT - 4;
    const struct {
        const char* label;
        int x, y, key;
    } buttons[] = {{"Up", 4 + WIDTH, bottom - 2 * HEIGHT, GameView::KEYID_UP},
                   {"Left", 4, bottom - HEIGHT, GameView::KEYID_LEFT},
                   {"Right", 4 + 2 * WIDTH, bottom - HEIGHT, GameView::KEYID_RIGHT},
                   {"Down", 4 + WIDTH, bottom, GameView::KEYID_DOWN},
                   {"Jump", ViewWidth() - WIDTH - 4, bottom - HEIGHT, GameView::KEYID_SELECT}};
    for (const auto& button : buttons) {
        UserData::Draw_selectButton(g, button.x, button.y, WIDTH, button.label, false);
        GameView::AddTouch(g, GameView::ID_KEYPRESS, button.x, button.y, WIDTH, HEIGHT,
                           GameView::VALUE_KEY | button.key);
    }
    if (carList_.IsEmpty()) return;
    const Player& car = *carList_[0];
    DrawReadout(g, 0, fmt::format("at {:.0f} {:.0f} {:.0f}", car.pos_.x_, car.pos_.y_, car.pos_.z_));
    DrawReadout(g, 1, fmt::format("tile {} {}", car.address_.x, car.address_.y));
}

void GameManager::Proc_matchWindowClick() {
    Log::Info(fmt::format("Field clicked in state {}, step {}", paramI_[PARAMI_STATE], GetStep()));
    if (MyConfig::DEBUG_CHMODE_MATCH_CH_SAVELOAD) DeserializeMatchData(0);
}

}  // namespace game
