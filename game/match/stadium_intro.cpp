// The sweep across the ball park that opens a match, while the two schools' crowds are counted.
#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/ui/loop_frame.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "resources/common.h"
#include "resources/sound.h"

namespace game {
namespace {

using namespace hud_kit;

// The values index the tables of end frames below, so their order and number must match the
// entries there.
enum CameraSegment { AT_HOME_PLATE, SWEEPING, AT_SCOREBOARD, FADING_OUT };
enum PanelSegment { WAITING, COUNTING, HOPPING, TUGGING };

// The frames at which the segments end.
constexpr Array STADIUMAROUND_CAMEARA_ANIME = {36, 140, 200, 216};
constexpr Array STADIUMAROUND_BTM_ANIME = {36, 70, 100, 120};
// This is frame 120, where the tug ends and the side with the larger crowd starts to cheer.
constexpr int CHEER_START = STADIUMAROUND_BTM_ANIME[TUGGING];
// The fade takes 216 - 200 = 16 frames. The same length serves for the fade-in at the start, and
// the stadium name waits for it.
constexpr int FADE_TIME =
    STADIUMAROUND_CAMEARA_ANIME[FADING_OUT] - STADIUMAROUND_CAMEARA_ANIME[AT_SCOREBOARD];
/// From the park's scoreboard point to the middle of the board.
constexpr int SCOREBOARD_VIEW_X = 130;
/// From the middle of the view to the left end of the tug meter.
constexpr int METER_X = -83;

struct Moment {
    int segment;
    /// Frames into the segment, which the last one may outrun.
    int cnt;
    int length;
};

// Finds the segment by walking the end frames, which must rise and must not be empty. Frame 50 in
// the camera table is past 36 but before 140, so it gives segment 1, cnt 14 and length 104. Frame
// 230 stays in the last segment with cnt 30, beyond its length of 16.
Moment MomentOf(Span<int> ends, int frame) {
    int segment = 0;
    while (segment < ends.Size() - 1 && frame >= ends[segment]) ++segment;
    const int start = segment == 0 ? 0 : ends[segment - 1];
    return {segment, frame - start, ends[segment] - start};
}

int Crowd(const GameManager& match, int side) {
    // The two sides' crowd counts lie next to each other in paramI_, so side 1 reads the entry
    // after PARAMI_CUSTOMERNUM1.
    return match.paramI_[GameManager::PARAMI_CUSTOMERNUM1 + side];
}

bool HasLargerCrowd(const GameManager& match, int side) {
    // The comparison is strict: with equal crowds neither side hops, cheers or earns the bonus.
    return Crowd(match, side) > Crowd(match, 1 - side);
}

// Adds a point to the assist parameter on each call, so the caller has to see to it that it runs
// once per match.
void PayCrowdBonus(GameManager& match) {
    SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_ICON, ViewWidth() / 2 + METER_X, ViewHeight() - 36, 0,
                            SubForm::ICON_ASSIST_MEGAPHONE, 0);
    match.udat_->Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
    match.apdat_->PlaySe(RESSOUND_SND_SE_KIRAN1);
}

Vector3D CameraPosAt(GameManager& match, Moment moment) {
    const Vector3D start = match.Get_stadiumAround_cameraPos(GameManager::STADIUMAROUND_POSTYPE_START);
    const Vector3D end = match.Get_stadiumAround_cameraPos(GameManager::STADIUMAROUND_POSTYPE_END);
    // Outside the sweep the camera rests at one of the two ends. Within it the position moves in
    // equal steps: cnt 52 of 104 is halfway.
    if (moment.segment != SWEEPING) return moment.segment == AT_HOME_PLATE ? start : end;
    return {start.x_ + moment.cnt * (end.x_ - start.x_) / moment.length,
            start.y_ + moment.cnt * (end.y_ - start.y_) / moment.length, 0};
}

void DrawStadiumName(Graphics& g, Moment camera) {
    const bool arriving = camera.segment == AT_HOME_PLATE;
    // The name is held back for the 16 frames of the fade-in. Its hop is then counted from the end
    // of the fade, so it starts from 0 on the frame the plate first appears.
    if (arriving && camera.cnt < FADE_TIME) return;
    Image& plate = HudImage(RESRODOVOVI_IMG_TOMATCH_TITLEBACK);
    const int y =
        ViewHeight() / 2 - plate.GetHeight() / 2 - (arriving ? Hop(8, 10, camera.cnt - FADE_TIME) : 0);
    g.DrawImage(plate, ViewWidth() / 2 - plate.GetWidth() / 2, y - 7);
    SubForm::DrawString2_shadow(g, Require(UserData::GetInstance().Get_matchTournamentData()).stadiumName_,
                                ViewWidth() / 2, y + 7, AppData::COLOR_WHITE, OpaqueColor(0, 42, 111),
                                CAPTION_SIZE, CENTER);
}

/// Answers with the panel's top.
int DrawPanel(Graphics& g) {
    Image& tile = HudImage(RESRODOVOVI_IMG_TOMATCH_CUSTOMERBACK);
    const int top = ViewHeight() - tile.GetHeight();
    {
        // The scope object lives to the end of this block, which keeps its setting to the tiles
        // and away from the caption drawn after them.
        const ImageExpandScope seamless(0);
        for (int x = 0; x <= ViewWidth(); x += tile.GetWidth()) g.DrawImage(tile, x, top);
    }
    g.DrawImage(HudImage(RESRODOVOVI_IMG_EDIT_CATEGORYBACK00), ViewWidth() / 2 - 29, top - 7);
    SubForm::DrawString_colorAndFontSize(g, MyFormBase::LT("観客数"), ViewWidth() / 2, top - 4,
                                         AppData::COLOR_WHITE, CAPTION_SIZE, CENTER);
    return top;
}

void DrawCrowdCount(Graphics& g, const GameManager& match, int side, Moment panel, int top) {
    constexpr int COUNT_EASING = 80;
    int count = panel.segment == WAITING ? 0 : Crowd(match, side);
    // From frame 36 to 70 the number climbs from 0 to the full crowd; from frame 70 on it is shown
    // whole. The hop of the larger crowd follows in frames 70 to 99.
    if (panel.segment == COUNTING) count = Graph::Easing(0, count, panel.length, panel.cnt, COUNT_EASING);
    const int hop = panel.segment == HOPPING && HasLargerCrowd(match, side) ? Hop(6, 8, panel.cnt) : 0;
    match.apdat_->Draw_humanNum(g, ViewWidth() / 2 + (side == 0 ? -71 : 76), top + 6 - hop, count,
                                RESRODOVOVICOM_SEB_NUMBER08, side == 0 ? LEFT : RIGHT);
}

/// The club's share of the meter, in thousandths.
int TugValue(const GameManager& match, Moment panel) {
    constexpr int WHOLE = 1000, LEVEL = WHOLE / 2;
    const int total = Crowd(match, 0) + Crowd(match, 1);
    // Before the tug the meter stands level at 500. An empty park stays level too, which also
    // avoids dividing by a total of 0.
    if (panel.segment != TUGGING || total == 0) return LEVEL;
    // With crowds of 300 and 100 the target is 300 * 1000 / 400 = 750, so the meter leaves 500 at
    // frame 100 and heads for 750 over 20 frames.
    return GameUtil::RateConvert(panel.cnt, 0, panel.length, LEVEL, Crowd(match, 0) * WHOLE / total, true);
}

void DrawCheerSign(Graphics& g, GameManager& match, int x, int y, int cnt) {
    constexpr int SPARKLE_TIME = 12;
    match.Draw_toMatch_cheerUp(g, x - HudImage(RESRODOVOVI_IMG_TOMATCH_CHEERUP).GetWidth() / 2,
                               y - Hop(3, 4, cnt));
    // Twelve frames at three per picture show sparkle pictures 0 to 3, after which the sign stands
    // without them.
    if (cnt < SPARKLE_TIME)
        window_kit::DrawSprite(g, window_kit::CommonPack(), RESCOM_SEB_EFFECT00, RESCOM_IMG_EFFECT00, cnt / 3,
                               x, y + 7);
}

void DrawThreePlayers(Graphics& g, GameManager& match, int side, int frame, int top) {
    constexpr Array FROM_CENTER = {98, 114, 129};
    const Team& team = *match.teams_[side];
    // Negative until frame 120, which keeps both sides on the walking figure's first picture; only
    // the side with the larger crowd changes to the cheer.
    const int cheerCnt = frame - CHEER_START;
    const bool cheers = cheerCnt >= 0 && HasLargerCrowd(match, side);
    const CharaAnimeData& anime = window_kit::FigureAnimation(
        cheers ? CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER : CharaAnimeData::CHARAANIME_OFFSETID_00_WALK,
        side);
    const auto placeOf = [side, FROM_CENTER](int i) {
        return ViewWidth() / 2 + (side == 0 ? -FROM_CENTER[i] : FROM_CENTER[i]);
    };

    for (int i = 0; i < FROM_CENTER.Size(); ++i) {
        // The first three of playerList_ are used, so Team::StartMatch must have filled it before
        // this is drawn.
        PlayerData& student = *team.playerList_[i]->GetPlayerData();
        Player::Draw_shadow(g, placeOf(i), top + 32);
        // Opponents are rows of a pool shared by all schools, so each takes on his school's images
        // just for his own drawing. The Back call below must stay under the same condition, or the
        // two would no longer pair up.
        if (!team.IsUserTeam()) student.Push_teamDataImg(*team.GetTeamData(), i);
        Player::Draw_subWindow(g, placeOf(i), top + 32, anime, cheers ? LoopFrame(cheerCnt, 12, 6) : 0,
                               student, Player::FLAG_NOTDISP_GLOVE);
        if (!team.IsUserTeam()) student.Back_teamDataImg();
    }
    if (!cheers) return;
    // The club's sign stands above its assist gauge.
    DrawCheerSign(g, match, placeOf(1) + (side == 0 ? 1 : 0), top - (side == 0 ? 19 : 8), cheerCnt);
}

}  // namespace

Vector3D GameManager::Get_stadiumAround_cameraPos(int stadiumAround_posType) {
    // Any other type answers with the scoreboard end of the sweep.
    if (stadiumAround_posType == STADIUMAROUND_POSTYPE_START) return Get_cameraInitPos();
    return Vector3D(Map::scoreBoadWatch_spos_.x + SCOREBOARD_VIEW_X, Map::scoreBoadWatch_spos_.y, 0);
}

void GameManager::Init_p02_stadium() {
    GameCamera::camera_pos = Get_stadiumAround_cameraPos(STADIUMAROUND_POSTYPE_START);
}

void GameManager::Update_p02_stadium() {
    const int frame = paramI_[PARAMI_STATECNT];
    const Moment camera = MomentOf(STADIUMAROUND_CAMEARA_ANIME, frame);
    SubForm::UpdateEffect();
    // Equality with frame 121 makes the bonus a single payment as the counter passes. A test for
    // "at least" would pay it on each later frame as well.
    if (frame == CHEER_START + 1 && HasLargerCrowd(*this, 0)) PayCrowdBonus(*this);
    if (camera.segment == SWEEPING && camera.cnt == 1) apdat_->PlaySe(RESSOUND_SND_SE_SIREN);
    GameCamera::camera_pos = CameraPosAt(*this, camera);

    if (frame < STADIUMAROUND_CAMEARA_ANIME[FADING_OUT]) return;
    ChangeState(STATE_P04_PRESTART);
    // This has to follow the assignment above, which has just put the camera at the scoreboard;
    // the match opens from the initial position.
    GameCamera::camera_pos = Get_cameraInitPos();
    apdat_->Push(std::make_shared<SubForm>(SubForm::TYPE_TOMATCH_02_MATCH));
}

// Works out both moments afresh from the state counter, as the update does, so the drawing keeps
// no timing of its own. The panel's top, answered by DrawPanel, is what the counts, meter, gauge
// and figures are placed from.
void GameManager::Draw_stadiumAround(Graphics& g) {
    const int frame = paramI_[PARAMI_STATECNT];
    const Moment camera = MomentOf(STADIUMAROUND_CAMEARA_ANIME, frame);
    const Moment panel = MomentOf(STADIUMAROUND_BTM_ANIME, frame);

    DrawStadiumName(g, camera);
    const int top = DrawPanel(g);
    for (int side = 0; side < TEAM_NUM; ++side) DrawCrowdCount(g, *this, side, panel, top);
    UserData::Draw_meter(g, ViewWidth() / 2 + METER_X, top + 18, UserData::METERTYPE_ASSISTBAR,
                         TugValue(*this, panel));
    UserData::Draw_teamParam(g, ViewWidth() / 2 - 132, top - 5,
                             udat_->Get_teamParam(UserData::TEAMPARAMID_ASSIST), LEFT,
                             UserData::TEAMPARAMID_ASSIST, UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
    for (int side = 0; side < TEAM_NUM; ++side) DrawThreePlayers(g, *this, side, frame, top);

    // The fades come last so that they cover everything drawn before them. The fade-out's segment
    // is exactly FADE_TIME frames long.
    if (camera.segment == AT_HOME_PLATE)
        udat_->Draw_fadeEffect(g, camera.cnt, FADE_TIME, UserData::FADEEFFECT_IN_BLACK);
    if (camera.segment == FADING_OUT)
        udat_->Draw_fadeEffect(g, camera.cnt, FADE_TIME, UserData::FADEEFFECT_OUT_BLACK);
}

void GameManager::Draw_toMatch_cheerUp(Graphics& g, int ox, int oy) {
    constexpr int SHADOW = OpaqueColor(162, 3, 0);
    // The Japanese caption differs in width from the translated one, so font size and offsets are
    // chosen by language.
    const bool japanese = MyFormBase::Jp();
    const int size = japanese ? 9 : 8, y = oy + (japanese ? 2 : 3);
    g.DrawImage(HudImage(RESRODOVOVI_IMG_TOMATCH_CHEERUP), ox, oy);
    SubForm::DrawString2_shadow(g, MyFormBase::LT("応援"), ox + (japanese ? 5 : 3), y, AppData::COLOR_WHITE,
                                SHADOW, size, LEFT);
    SubForm::DrawString2_shadow(g, "UP!", ox + (japanese ? 26 : 27), y, OpaqueColor(255, 246, 0), SHADOW,
                                size, LEFT);
}

}  // namespace game
