// The count board, the umpire's logos and the score that pops up for a run.
#include <fmt/format.h>

#include <algorithm>

#include "game/match/ball.h"
#include "game/match/base_runners.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/state/players/throw_ball_data.h"

namespace game {
namespace {

using namespace hud_kit;

/// Frames of the score pop: the total jumps at the first, and the pop ends at the last.
constexpr Array ANIME_GETSCORE_SCOREBOARD = {10, 17, 40};
// Equals the distance between the first two marks above, 10 and 17.
constexpr int ANIME_GETSCORE_SCOREBOARD_JUMP_TIME = 7;
constexpr int LAMP_STEP = 7;
constexpr int READOUT_SIZE = 10;
/// A runner's progress from one base to the next.
constexpr int LEG = 100;

void DrawCountLamp(Graphics& g, int countIndex, int x, int y) {
    DrawHudSprite(g, RESRODOVOVI_SEB_COUNT_OBJ00, RESRODOVOVI_IMG_COUNT_OBJ00, countIndex, x, y);
}

/// `progress` runs from 0 at home plate to 400 at home plate again.
Point PlaceOnDiamond(int progress) {
    // A progress below zero would give a negative index, so it counts as standing at home plate.
    progress = std::max(progress, 0);
    // A progress of 250 is leg 2, part 50: halfway from second to third base.
    const int leg = progress / LEG, part = progress % LEG;
    const Point from = GameManager::COUNTINFO_OFFPOS[leg % GameManager::BASE_MAX];
    // The remainder makes leg 3 end at home plate, and puts a progress of 400 back on entry 0.
    const Point to = GameManager::COUNTINFO_OFFPOS[(leg + 1) % GameManager::BASE_MAX];
    // Part runs only to 99, so dividing by 99 lets the last step land right on the next base.
    // Multiplying first keeps the fraction: over 20 pixels, part 50 gives 1000 / 99 = 10.
    return {from.x + (to.x - from.x) * part / (LEG - 1), from.y + (to.y - from.y) * part / (LEG - 1)};
}

void DrawPitchReadout(Graphics& g, const Ball& ball, int x, int y) {
    constexpr int ICON_WIDTH = 14;
    Image& back = HudImage(RESRODOVOVI_IMG_BALLTYPE_BACK);
    const int center = x + back.GetWidth() / 2;
    // One number picks both the name's frame and the icon, so the two sheets must keep the same
    // order.
    const int pitch = Require(ball.GetThrowBallData()).throwBallSeb_;
    const int nameWidth = FrameSize(MainSeb(RESRODOVOVI_SEB_BALLTYPE_STR01), pitch).x;
    // Centres icon and name as one block, but never starts left of the screen's edge. With the
    // centre at 30, a name 30 wide starts the block at 30 - 22 - 1 = 7, while one 60 wide would
    // give -8 and is held at 0.
    const int left = std::max(center - (nameWidth + ICON_WIDTH) / 2 - 1, 0);

    g.DrawImage(back, x, y);
    SubForm::Draw_icon(g, left, y - 3, SubForm::ICON_BREAKBALL, pitch);
    DrawHudSprite(g, RESRODOVOVI_SEB_BALLTYPE_STR01, RESRODOVOVI_IMG_BALLTYPE_STR, pitch, left + ICON_WIDTH,
                  y);
    SubForm::DrawString_colorAndFontSize(g,
                                         fmt::format("{}km/h", ball.paramI_[Ball::PARAMI_DISP_THROW_SPEED]),
                                         center, y + 13, AppData::COLOR_WHITE, READOUT_SIZE, CENTER);
}

/// Takes the place of the pitch read-out.
void DrawOutCall(Graphics& g) {
    constexpr int TOP = 53, HEIGHT = 12;
    Image& back = HudImage(RESRODOVOVI_IMG_BALLTYPE_BACK);
    // Takes only the top 12 rows of the plate, enough for one line of text.
    g.DrawImage(back, 0, TOP, 0, 0, back.GetWidth(), HEIGHT);
    const FontScope font(g, READOUT_SIZE);
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawStringBold(MyFormBase::LT("アウト"), back.GetWidth() / 2, TOP + 1, Graphics::BLUE, CENTER);
}

// Centres by the size of the frame being shown, so an animation whose frames differ in size stays
// in the middle.
void DrawLogo(Graphics& g, int seb, int img, int frame) {
    const Point size = FrameSize(MainSeb(seb), frame);
    DrawHudSprite(g, seb, img, frame, ViewWidth() / 2 - size.x / 2, ViewHeight() / 2 - size.y / 2);
}

}  // namespace

// Builds the text for outs and runners, such as "1ｱｳﾄ" followed by "1塁3塁" in Japanese with one out
// and runners on first and third. Full bases and empty bases have texts of their own.
std::string GameManager::Get_situation_outBaseInfo(bool is_outCountSpace) const {
    constexpr Array OUTS = {"ﾉｰｱｳﾄ", "1ｱｳﾄ", "2ｱｳﾄ"};
    const int outs = GetCount(COUNTIDX_OUT);
    // A count of three or more has no text here; the check also keeps the index inside the array.
    std::string text = outs < OUTS.Size() ? MyFormBase::LT(OUTS[outs]) : "";
    if (is_outCountSpace) text += ' ';

    const BaseRunners runners(GetOffenceTeam());
    if (runners.AreLoaded()) return text + MyFormBase::LT("満塁");
    std::string bases;
    // Home plate is left out. The loop value is printed as the base's number.
    for (int base = BASE_1; base <= BASE_3; ++base) {
        // untranslated: a piece of the one text below
        if (runners.occupied[base]) bases += fmt::format("{}塁", base);
    }
    if (bases.empty()) return text + MyFormBase::LT("ﾗﾝﾅｰなし");
    if (MyFormBase::Jp()) return text + bases;
    // Another language names the runners as a whole, from the one text "ﾗﾝﾅｰ1塁3塁" (untranslated here): the
    // English says "on 1st & 3rd", where a word for each base would read as the fielders there.
    return text + MyFormBase::LT(fmt::format("ﾗﾝﾅｰ{}", bases));
}

void GameManager::Draw_countInfo(Graphics& g, int ox, int oy) {
    // Without teams there is no offence to ask for runners below, so nothing is drawn.
    if (teams_.IsEmpty()) return;
    g.DrawImage(HudImage(RESRODOVOVI_IMG_COUNT_BOARD), ox, oy);
    for (int index = 0; index < COUNTIDX_MAX; ++index) {
        // Rows are 8 pixels apart and lamps 7: the second lamp of row 1 is at (ox + 18, oy + 14).
        for (int lamp = 0; lamp < LitLamps(*this, index); ++lamp)
            DrawCountLamp(g, index, ox + 11 + LAMP_STEP * lamp, oy + 6 + 8 * index);
    }
    for (const auto& player : GetOffenceTeam().offencePlayerList_) {
        if (!player->IsRunner()) continue;
        const Point at = PlaceOnDiamond(player->runP_[Player::RUNP_BASE_PROCESS_ALL]);
        DrawHudSprite(g, RESRODOVOVI_SEB_COUNT_OBJ01, RESRODOVOVI_IMG_COUNT_OBJ01, 0, ox + at.x, oy + at.y);
    }
    const auto ball = GetBall();
    // The read-out shows under the board for as long as the ball's display counter is at least 1.
    if (ball && ball->paramI_[Ball::PARAMI_THROW_DISPCNT] >= 1) DrawPitchReadout(g, *ball, ox, oy + 30);
}

void GameManager::Draw_countOut(Graphics& g, int ox, int oy, int outNum, int anchor) {
    // An empty lamp socket cut out of the count board's picture. It is one pixel larger at the
    // left and top than the lamp's place, hence the + 1 when the lamp is drawn.
    constexpr AppData::Slice SOCKET{10, 21, 6, 6};
    const int left = Graphics::GetAnchorPosition(ox, oy, 8 * outNum - 1, 0, anchor).x;
    for (int lamp = 0; lamp < outNum; ++lamp) {
        const int x = left + LAMP_STEP * lamp;
        g.DrawImage(HudImage(RESRODOVOVI_IMG_COUNT_BOARD), x, oy, SOCKET.sx, SOCKET.sy, SOCKET.sw, SOCKET.sh);
        DrawCountLamp(g, COUNTIDX_OUT, x + 1, oy + 1);
    }
}

// Starts the pitch read-out by setting the ball's display counter. A counter already running is
// left alone, so repeated calls do not prolong it, and throws other than the pitcher's, or with no
// batter up, do not start it.
void GameManager::Proc_dispThrowBallInfo() {
    const auto ball = GetBall();
    if (!ball || ball->paramI_[Ball::PARAMI_THROW_DISPCNT] >= 1 || !GetOffenceTeam().GetBatter()) return;
    if (ball->paramI_[Ball::PARAMI_MOVE_SETTYPE] == Ball::SETTYPE_PITCHER_THROW)
        ball->paramI_[Ball::PARAMI_THROW_DISPCNT] = Ball::THROWINFO_DISPTIME;
}

void GameManager::Start_logo(int dispLogoIndex, int dispLogoValue) {
    paramI_[PARAMI_DISPLOGO_INDEX] = dispLogoIndex;
    paramI_[PARAMI_DISPLOGO_VALUE] = dispLogoValue;
    // Also restarts the logo's counter. While this state lasts, AddLiveRegion gives the field no
    // touch region.
    ChangeDispLogState(DISPLOGOSTATE_DISP);
}

void GameManager::ChangeDispLogState(int dispLogoState) {
    paramI_[PARAMI_DISPLOGO_STATE] = dispLogoState;
    // The home run's frame is worked out from this counter, so each change of state has to start
    // it from zero.
    paramI_[PARAMI_DISPLOGO_STATECNT] = 0;
}

void GameManager::Draw_dispLogo(Graphics& g) {
    constexpr int LAST_HOMERUN_FRAME = 4;
    if (paramI_[PARAMI_DISPLOGO_STATE] != DISPLOGOSTATE_DISP) return;
    switch (const int logo = paramI_[PARAMI_DISPLOGO_INDEX]) {
        case DISPLOGOIDX_OUT: return DrawOutCall(g);
        case DISPLOGOIDX_HOMERUN:
            // Each frame lasts two counts and the last one stays: count 7 gives frame 3, and 8 or
            // more gives frame 4.
            return DrawLogo(g, RESRODOVOVI_SEB_CALL_STR04, RESRODOVOVI_IMG_CALL_STR04,
                            std::min(paramI_[PARAMI_DISPLOGO_STATECNT] / 2, LAST_HOMERUN_FRAME));
        // The logo's index is itself the frame number in the shared sheet, so the constants must
        // follow the sheet's order.
        default: return DrawLogo(g, RESRODOVOVI_SEB_CALL_STR, RESRODOVOVI_IMG_CALL_STR, logo);
    }
}

// A run scored while the pop is still showing starts it again from zero, for the team given last.
void GameManager::Start_getScore(int addScoreTeamId) {
    paramI_[PARAMI_GETSCORE_STATE] = GETSCORE_STATE_DISP;
    paramI_[PARAMI_GETSCORE_STATECNT] = 0;
    paramI_[PARAMI_GETSCORE_ADDTEAM] = addScoreTeamId;
}

void GameManager::Update_getScore() {
    // Counts before it compares, so the 40th call after the start ends the pop. The state is not
    // looked at here.
    if (++paramI_[PARAMI_GETSCORE_STATECNT] < ANIME_GETSCORE_SCOREBOARD[ANIME_GETSCORE_SCOREBOARD.Size() - 1])
        return;
    paramI_[PARAMI_GETSCORE_STATE] = GETSCORE_STATE_NONE;
    paramI_[PARAMI_GETSCORE_STATECNT] = 0;
}

void GameManager::Draw_getScore(Graphics& g) {
    constexpr int HALF_GAP = 19, JUMP_HEIGHT = 5, DASH_FRAME = 10;
    if (paramI_[PARAMI_GETSCORE_STATE] == GETSCORE_STATE_NONE) return;
    const int center = ViewWidth() / 2, y = ViewHeight() / 2 - 25;
    // Time for the hop is counted from mark 10, so it is negative before that, 0 at count 10 and 7
    // at count 17.
    const int jump = Hop(JUMP_HEIGHT, ANIME_GETSCORE_SCOREBOARD_JUMP_TIME,
                         paramI_[PARAMI_GETSCORE_STATECNT] - ANIME_GETSCORE_SCOREBOARD[0]);
    for (int side = 0; side < TEAM_NUM; ++side) {
        // The totals are anchored at their inner edges, 19 pixels from the centre, so extra digits
        // grow outwards and leave the gap alone. Only the side that scored is lifted.
        DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER21, GetScoreSum(side),
                   center + (side == 0 ? -HALF_GAP : HALF_GAP),
                   side == paramI_[PARAMI_GETSCORE_ADDTEAM] ? y - jump : y, side == 0 ? RIGHT : LEFT);
    }
    // The frame places the dash in the middle of the gap between the two totals.
    window_kit::DrawSprite(g, window_kit::GameCommonPack(), RESRODOVOVICOM_SEB_NUMBER21,
                           RESRODOVOVICOM_IMG_NUMBER21, DASH_FRAME, center - HALF_GAP + 2, y);
}

// Stacks the panels upwards from the bottom left, so the element ids must rise in the order of the
// stack. In a view 240 high, with a card of 30 and a seat of 20, the tops are 224, then 194 for
// the player and 174 for the count.
int GameManager::GetWindowInfoBaseLeftBtmY(int elementId) const {
    constexpr int RECORD_HEIGHT = 16;
    int y = ViewHeight() - RECORD_HEIGHT;
    if (elementId >= WINDOWINFO_LEFTBTM_ELEMENTID_PLAYER)
        y -= HudImage(RESRODOVOVI_IMG_INFO_BACK00).GetHeight();
    if (elementId >= WINDOWINFO_LEFTBTM_ELEMENTID_COUNT)
        y -= HudImage(RESRODOVOVI_IMG_MATCH_CHEER_SEAT_L).GetHeight();
    return y;
}

int GameManager::GetWindowInfoBaseRightBtmY(int elementId) const {
    constexpr int RECORD_HEIGHT = 34;
    const int cardTop = ViewHeight() - RECORD_HEIGHT - HudImage(RESRODOVOVI_IMG_INFO_BACK00).GetHeight();
    // The sliding message sits one pixel above the card's top: with a view of 240 and a card of
    // 30, that is 175 instead of 176.
    return elementId == WINDOWINFO_RIGHTBTM_ELEMENTID_SLIDEMSG ? cardTop - 1 : cardTop;
}

}  // namespace game
