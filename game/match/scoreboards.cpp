// The three scoreboards: the strip over live play, the digest's line score and the ball park's own.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"

namespace game {
namespace {

using namespace hud_kit;

/// A board shows this many innings, and turns the page after them.
constexpr int INNING_CELLS = 10;

/// The pictures leave the innings' numbers out, so that they follow the page: from the eleventh inning on,
/// column one is headed 11.
void DrawInningNumbers(Graphics& g, const GameManager& match, int firstX, int spacing, int y) {
    // Innings are counted from zero, hence the + 1 in the heading.
    for (int cell = 0; cell < INNING_CELLS; ++cell)
        DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER15, match.Get_scoreBoardInning(cell) + 1,
                   firstX + spacing * cell, y, CENTER);
}

void DrawLineScoreNumber(Graphics& g, int value, int x, int y) {
    constexpr int TIGHT = -2;
    // Numbers of two digits or more are drawn two pixels tighter, which helps them fit the narrow
    // columns.
    AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER09, value, x, y, value < 10 ? 0 : TIGHT,
                                        CENTER);
}

void DrawLineScoreInnings(Graphics& g, const GameManager& match, int side, int ox, int y) {
    for (int cell = 0; cell < INNING_CELLS; ++cell) {
        // The columns start 71 pixels in and are 17 apart, so cell 3 lies at ox + 122. The number
        // is centred 5 pixels further on, while the picture for a half not batted is placed by its
        // left edge. An empty cell draws nothing.
        const int inning = match.Get_scoreBoardInning(cell), x = ox + 71 + 17 * cell;
        const int shown = match.Get_lineScoreCell(inning, side);
        if (shown == GameManager::LINESCORE_CELL_RUNS) {
            DrawLineScoreNumber(g, match.GetDispScore(inning, side), x + 5, y);
        } else if (shown == GameManager::LINESCORE_CELL_NOT_BATTED) {
            g.DrawImage(HudImage(RESRODOVOVI_IMG_SUBWINDOW_SCORE_BATU), x, y + 1);
        }
    }
}

void DrawExtraInningsMark(Graphics& g, int x, int y) {
    window_kit::DrawPictureCentered(g, window_kit::GamePack(), RESRODOVOVI_IMG_SUBWINDOW_FUKIDASHI_BACKBLUE,
                                    x, y);
    SubForm::DrawString2_shadow(g, MyFormBase::LT("延長戦"), x, y + 2, OpaqueColor(1, 105, 250),
                                OpaqueColor(198, 225, 239), CAPTION_SIZE, CENTER);
}

}  // namespace

void GameManager::SetDispScore(int inningIndex, int teamIndex, int value) {
    // An inning outside the table is written to its first or last row. The team index is not
    // clamped and has to be a valid side.
    score_[ARYIDX_DIGEST][std::clamp(inningIndex, 0, SCORE_INNING_MAX - 1)][teamIndex] = value;
}

int GameManager::GetDispScore(int inningIndex, int teamIndex) const {
    return GetScore(inningIndex, teamIndex);
}

int GameManager::GetDispScoreSum(int teamId) const {
    return GetScoreSum(teamId);
}

int GameManager::Get_scoreBoardInning(int cell) const {
    // The integer division finds the first inning of the page. In the thirteenth inning, index 12,
    // cell 3 gives 12 / 10 * 10 + 3 = 13, headed 14. Past the end of the score table the last
    // inning is repeated, so callers can use the result as an index.
    return std::min(Get_inning() / INNING_CELLS * INNING_CELLS + cell, SCORE_INNING_MAX - 1);
}

// Earlier innings are shown and later ones are not. Within the current inning the side that has
// already batted is shown, and the side at bat only once it has scored or its half is over, so a 0
// does not appear while it could still change.
bool GameManager::Is_scoreBoardCellShown(int inning, int side) const {
    if (inning != Get_inning()) return inning < Get_inning();
    if (side != Get_inningTern()) return side < Get_inningTern();
    return GetDispScore(inning, side) > 0 || Is_halfInningOver();
}

// Once the digest has reached the end of the game, the current inning is final. If it ended with
// side 0 at bat, side 1 gets the mark for a half not batted; if side 1 was at bat, both cells show
// their runs.
int GameManager::Get_lineScoreCell(int inning, int side) const {
    const bool isLastInning = IsDigestState(DIGESTSTATE_P80_GAMESET_UPDATE) && inning == Get_inning();
    if (isLastInning) return side > Get_inningTern() ? LINESCORE_CELL_NOT_BATTED : LINESCORE_CELL_RUNS;
    return Is_scoreBoardCellShown(inning, side) ? LINESCORE_CELL_RUNS : LINESCORE_CELL_EMPTY;
}

bool GameManager::Is_halfInningOver() const {
    // The engine runs ahead of the highlights, which reach the end of a half only with the umpire's call.
    if (IsDigest())
        return IsDigestState(DIGESTSTATE_P70_TERNCHANGE_UPDATE) ||
               IsDigestState(DIGESTSTATE_P71_TERNCHANGE_WAIT) ||
               IsDigestState(DIGESTSTATE_P72_TERNCHANGE_WAIT2);
    // In live play the engine's own step is up to date, so the change of sides or the end of the
    // game tells it directly.
    return IsStep(STEP_MAIN_P40_TERNCHANGE_PRIPARE) || IsStep(STEP_MAIN_P41_TERNCHANGE) ||
           IsStep(STEP_MAIN_P50_GAMESET_PRIPARE);
}

bool GameManager::Is_scoreBoardInningShort() const {
    // A short game that goes into extra innings uses the full board again, because the later
    // columns are then needed.
    return Is_shortInningGame() && Get_inning() < GAME_INNING_NUM;
}

// x is the middle of the board and y its top. SIGN mirrors the two sides around x: names lie 56
// pixels to the left and right, totals 25. Outside a match only the plate and the names are drawn,
// and the names come from the club's data instead of the teams on the field.
void GameManager::Draw_scoreBoardInfo(Graphics& g, int x, int y, bool isMatch) {
    constexpr Array SIGN = {-1, 1};
    constexpr Array BATTING_MARK_X = {3, 211};
    constexpr int NAME_WIDTH = 80;
    Image& back = HudImage(RESRODOVOVI_IMG_SCOREBOARD_BACK);
    const int left = x - back.GetWidth() / 2;
    g.DrawImage(back, left, y);
    // The field stays in view behind the talks after a match, when its entry has already left the club's
    // list.
    const auto schools =
        isMatch ? Array{teams_[0]->GetTeamData(), teams_[1]->GetTeamData()} : udat_->Get_matchTeamDatas();
    for (int side = 0; side < TEAM_NUM; ++side)
        DrawFitted(g, Require(schools[side]).Get_name(), x + 56 * SIGN[side], y + 5, NAME_SIZE, NAME_WIDTH,
                   CENTER);
    if (!isMatch) return;

    const int half = Get_inningTern();
    Image& scores = HudImage(RESRODOVOVI_IMG_SCOREBOARD_BACK01);
    window_kit::DrawPictureCentered(g, window_kit::GamePack(), RESRODOVOVI_IMG_SCOREBOARD_BACK01, x + 1,
                                    y + 17);
    KeepOffPlate(g, left, y, back.GetWidth(), back.GetHeight());
    KeepOffPlate(g, x + 1 - scores.GetWidth() / 2, y + 17, scores.GetWidth(), scores.GetHeight());
    // `half` picks both the sprite and its place, so the mark moves to the side at bat.
    DrawHudSprite(g, RESRODOVOVI_SEB_SCOREBOARD_OBJ00, RESRODOVOVI_IMG_SCOREBOARD_OBJ00, half,
                  left + BATTING_MARK_X[half], y + 3);
    DrawHudSprite(g, RESRODOVOVI_SEB_SCOREBOARD_OBJ01, RESRODOVOVI_IMG_SCOREBOARD_OBJ01, 1 - half, x, y + 27);
    DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER08, Get_inning() + 1, x, y + 18, CENTER);
    for (int side = 0; side < TEAM_NUM; ++side)
        DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER09, GetScoreSum(side), x + 25 * SIGN[side], y + 24, CENTER);
}

// ox and oy are the top left corner. The heading takes the first row, so the teams' rows start one
// ROW_HEIGHT down.
void GameManager::Draw_scoreBoard(Graphics& g, int ox, int oy) {
    constexpr int ROW_HEIGHT = 16, NAME_WIDTH = 55, INNING_NUMBER_Y = 3;
    g.DrawImage(DigestImage(RESRODOVOVIDIGEST_IMG_SCOREBOARD), ox, oy);
    DrawInningNumbers(g, *this, ox + 76, 17, oy + INNING_NUMBER_Y);
    if (Is_scoreBoardInningShort())
        g.DrawImage(DigestImage(RESRODOVOVIDIGEST_IMG_SCOREBOARD_INNINGSHORT), ox + 167, oy + 14);
    // The inning index reaches GAME_INNING_NUM in the first extra inning. The mark sits further
    // left in a short game.
    if (Get_inning() >= GAME_INNING_NUM)
        DrawExtraInningsMark(g, ox + (Is_shortInningGame() ? 170 : 221), oy - 11);

    for (int side = 0; side < TEAM_NUM; ++side) {
        const Team& team = *teams_[side];
        const int y = oy + ROW_HEIGHT * (side + 1);
        // Drawn before the name and the numbers, so that they lie on top of the batting side's
        // highlight.
        if (team.IsOffenceTern()) g.DrawImage(DigestImage(RESRODOVOVIDIGEST_IMG_SCOREBOARD_OBJ00), ox, y + 2);
        DrawFitted(g, team.GetTeamData()->Get_name(), ox + 38, y + 2, CAPTION_SIZE, NAME_WIDTH, CENTER);
        DrawLineScoreInnings(g, *this, side, ox, y);
        DrawLineScoreNumber(g, GetDispScoreSum(side), ox + 246, y);
        DrawLineScoreNumber(g, team.paramI_[Team::PARAMI_MATCH_HITNUM], ox + 265, y);
        DrawLineScoreNumber(g, team.paramI_[Team::PARAMI_MATCH_ERRORNUM], ox + 280, y);
    }
}

// oy lies below the board's contents, which are placed upwards from it: the headings at oy - 88
// and the first team's row at oy - 78.
void GameManager::Draw_mainScore(Graphics& g, int ox, int oy) {
    constexpr int ROW_HEIGHT = 15, NAME_WIDTH = 72;
    DrawInningNumbers(g, *this, ox + 87, 13, oy - 88);
    for (int side = 0; side < teams_.Size(); ++side) {
        const int y = oy - 78 + ROW_HEIGHT * side;
        DrawFitted(g, teams_[side]->GetTeamData()->Get_name(), ox + 43, y, NAME_SIZE, NAME_WIDTH, CENTER);
        for (int cell = 0; cell < INNING_CELLS; ++cell) {
            const int inning = Get_scoreBoardInning(cell);
            // Uses the same rule as the digest's board but has no mark for a half not batted; such
            // a cell stays blank.
            if (Is_scoreBoardCellShown(inning, side))
                DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER05, GetScore(inning, side), ox + 87 + 13 * cell, y + 1,
                           CENTER);
        }
        DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER09, GetScoreSum(side), ox + 223, y, CENTER);
    }
    // One row of lamps for each kind of count, 9 pixels apart, with the lamps 6 apart. The third
    // lamp of the second row is at ox + 209, oy - 38. A count of zero draws nothing.
    for (int index = 0; index < COUNTIDX_MAX; ++index) {
        for (int lamp = 0; lamp < LitLamps(*this, index); ++lamp)
            DrawHudSprite(g, RESRODOVOVI_SEB_COUNT_OBJ02, RESRODOVOVI_IMG_COUNT_OBJ02, index,
                          ox + 197 + 6 * lamp, oy - 47 + 9 * index);
    }
    udat_->Draw_watch(0, g, ox + 24, oy - 35);
}

}  // namespace game
