// What each pitcher did in the match, beside the season's figures.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/record_sheet.h"

namespace game {
namespace {

using namespace match_kit;

// Shows a scrolling list of the club's pitchers from the match, three blocks at a time. Init
// fetches the list from the game manager, Update scrolls it and, once the sheet is dismissed, goes
// on to the round's results or to the closing screen. A block mixes two sources: its first and
// third rows come from the pitcher's record of today, its second from longer-running totals. The
// pitcher credited with the win or loss also gets a stamp and a matching pose.
constexpr int VISIBLE_BLOCKS = 3;
// A block's three rows start 16 apart and take up 48, which leaves 15 for the win or loss stamp
// that stands 14 above the next block.
constexpr int BLOCK_PITCH = 63;

// The values are frame numbers in the label animation that DrawToday draws from, so their order
// must follow its frames.
enum Label { LABEL_INNINGS, LABEL_HITS, LABEL_RUNS };

void DrawBust(Graphics& g, PlayerData& pitcher, int result, int x, int y) {
    constexpr int BARE = Player::FLAG_NOTDISP_HELMET;
    // The figure's foot lies 20 to 22 below y but the clip ends at 15, which leaves the upper part
    // in view. The clip lasts as long as this named object, here until the function returns.
    const ClipScope clip(g, x, y, 15, 15);
    if (result == SubForm::MATCHRESULT_WON) {
        DrawFigure(g, pitcher, x + 8, y + 21,
                   {.family = CHEER, .frame = 1, .flag = BARE | Player::FLAG_FACE_GLAD});
    } else if (result == SubForm::MATCHRESULT_LOST) {
        DrawFigure(g, pitcher, x + 7, y + 20,
                   {.family = CharaAnimeData::CHARAANIME_OFFSETID_10_CRY,
                    .frame = 1,
                    .flag = BARE | Player::FLAG_FACE_BOW});
    } else {
        DrawFigure(g, pitcher, x + 7, y + 22, {.flag = BARE});
    }
}

void DrawToday(Graphics& g, const PlayerData& pitcher, int cx, int y) {
    AppData& apdat = AppData::GetInstance();
    // Counted in outs and handed over as such, so that part innings survive: 7 outs are two
    // innings and a third.
    const int outs = pitcher.todayRecord_[PlayerData::MATCHRECORD_PITCHER_OUTNUM];
    // Where the name's room ends: it may run 66 pixels from cx - 108.
    DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_FM_PITCHER_STR00, LABEL_INNINGS, cx - 42, y + 1);
    apdat.Draw_inningsPitched(g, cx + 10, y + 3, outs, DIGITS_BLUE);
    // Each figure ends two pixels before the next label, so that the hits do not run into the runs.
    const auto allowed = [&](Label label, int recordId, int x) {
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_FM_PITCHER_STR00, label, x, y + 1);
        DrawNumber(g, DIGITS_BLUE, pitcher.todayRecord_[recordId], x + 40, y + 3, RIGHT);
    };
    allowed(LABEL_HITS, PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM, cx + 35);
    allowed(LABEL_RUNS, PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE, cx + 78);
}

void DrawCount(Graphics& g, int label, int value, int x, int y) {
    PlayerData::Draw_pitcherInfo_str(g, x, y + 2, label);
    // The value ends 71 right of the label's start, whatever its number of digits, so figures in
    // the same column line up across rows.
    DrawNumber(g, DIGITS_WHITE, value, x + 71, y + 4, RIGHT);
}

class PitcherResultsScreen : public RecordSheet {
public:
    using RecordSheet::RecordSheet;

    // The pointers must be those of the game's own players, because DrawPitcher recognises the
    // pitcher of record by address.
    void Init() override { pitchers_ = GameManager::GetInstance().Get_myTeam_joinPitcherDataList(); }

    void Update() override {
        ScrollByKeys(form_, pitchers_.Size(), VISIBLE_BLOCKS);
        if (!IsDismissed()) return;
        // While the tournament goes on, the round's scores come in between; that screen then leads
        // to the same closing screen.
        ReplaceWindow(form_, TournamentGoesOn() ? SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT
                                                : SubForm::TYPE_FINISHMATCH_07_ELSEINFO);
    }

    void Draw(Graphics& g) override {
        const int cx = ViewCenter();
        // Fewer blocks remain near the end: with 5 pitchers scrolled by 3, two are drawn. The
        // count also places the prompt, which moves up under the last block.
        const int blocks = std::min(pitchers_.Size() - form_.scrollValue_, VISIBLE_BLOCKS);
        DrawTitle(g, "ピッチャー成績");
        for (int i = 0; i < blocks; ++i)
            DrawPitcher(g, *pitchers_[form_.scrollValue_ + i], cx, 59 + BLOCK_PITCH * i);
        if (pitchers_.Size() > VISIBLE_BLOCKS) {
            // Takes the index of the last pitcher, not their number. With three pitchers or fewer
            // there is nothing to scroll and no bar.
            apdat_.DrawVerticalScroll2(g, cx + 133, 48, 5, 185, form_.scrollValue_, pitchers_.Size() - 1,
                                       VISIBLE_BLOCKS);
        }
        DrawPrompt(g, cx + 116, 46 + BLOCK_PITCH * blocks);
    }

private:
    static void DrawPitcher(Graphics& g, PlayerData& pitcher, int cx, int y) {
        // Compares addresses, so a copy of the same player would not match.
        const bool ofRecord = &pitcher == GameManager::GetInstance().Get_winLosePitcherData();
        // A pitcher without the decision is treated as if the match were drawn, which gives the
        // plain bust and no stamp. The same value picks the stamp's frame below, so won and lost
        // must remain valid frame numbers.
        const int result = ofRecord ? MatchResult() : SubForm::MATCHRESULT_DRAWN;
        DrawWide(g, RESRODOVOVI_IMG_EDIT_ORDER_BACK00, cx - 125, y, ROW_WIDTH, ROW_CAP);
        DrawBust(g, pitcher, result, cx - 124, y);
        DrawText(g, pitcher.GetFullName(), cx - 108, y + 3, {.size = 10, .fit = 66});
        if (result != SubForm::MATCHRESULT_DRAWN)
            DrawFrame(g, RESRODOVOVI_SEB_STR_WINLOSE_PITCHER, result, cx - 124, y - 14);
        DrawToday(g, pitcher, cx, y);

        // y is the function's own copy, so moving it down a row does not disturb the caller's
        // layout.
        y += 16;
        DrawWide(g, RESRODOVOVI_IMG_SUBWINDOW_FM_BATTER_BACK, cx - 125, y, ROW_WIDTH, ROW_CAP);
        PlayerData::Draw_pitcherInfo_str(g, cx - 123, y + 2, PlayerData::PITCHERINFO_STR_DEFFENCE_RATE_BLUE);
        PlayerData::Draw_pitcher_deffenceRate(g, cx - 57, y + 4, pitcher.Get_pitcher_deffenceRate(), RIGHT);
        // Wins and losses come from the overall record, unlike the strikeouts and walks in the
        // next row, which are those of this match.
        DrawCount(g, PlayerData::PITCHERINFO_STR_WINNUM_BLUE,
                  pitcher.Get_allRecord(PlayerData::ALLRECORD_PITCHER_WINNUM), cx - 29, y);
        DrawCount(g, PlayerData::PITCHERINFO_STR_LOSENUM_BLUE,
                  pitcher.Get_allRecord(PlayerData::ALLRECORD_PITCHER_LOSENUM), cx + 48, y);

        y += 16;
        DrawWide(g, RESRODOVOVI_IMG_SUBWINDOW_FM_BATTER_BACK, cx - 125, y, ROW_WIDTH, ROW_CAP);
        DrawCount(g, PlayerData::PITCHERINFO_STR_3STRIKEOUTNUM_LONG,
                  pitcher.todayRecord_[PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM], cx - 29, y);
        DrawCount(g, PlayerData::PITCHERINFO_STR_4BALLNUM_LONG,
                  pitcher.todayRecord_[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM], cx + 48, y);
    }

    // Borrowed pointers; the screen does not delete the players, who must outlive it.
    Vector<PlayerData*> pitchers_;
};

}  // namespace

std::unique_ptr<SubScreen> MakePitcherResultsScreen(SubForm& form) {
    return std::make_unique<PitcherResultsScreen>(form);
}

}  // namespace game
