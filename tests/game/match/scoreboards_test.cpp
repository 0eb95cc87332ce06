// Which innings the line scores fill in.
#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/match/rodovovi_match_form.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using LineScore = RulesTest;

// The same two numbers name a half and the side that bats in it, and their order counts: a check
// below compares side and half by less-than.
constexpr int TOP = 0, BOTTOM = 1;

TEST_F(LineScore, AHalfInningShowsItsRunsOnceScoredOrOverAndZeroOnlyWhenOver) {
    const struct {
        int half, step, runs;
        bool shown;
    } cases[] = {
        {TOP, Match::STEP_MAIN_P11_PITCHER_SETUP, 0, false},
        {TOP, Match::STEP_MAIN_P11_PITCHER_SETUP, 2, true},
        {TOP, Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, 0, true},
        {TOP, Match::STEP_MAIN_P41_TERNCHANGE, 0, true},
        {BOTTOM, Match::STEP_MAIN_P02_BATTER_SETUP, 0, false},
        {BOTTOM, Match::STEP_MAIN_P41_TERNCHANGE, 0, true},
        {BOTTOM, Match::STEP_MAIN_P50_GAMESET_PRIPARE, 0, true},
    };
    // A scoreless half shows that the step decides: at P11 its zero is left out, at P40 the same
    // zero appears. With 2 runs the cell is filled at P11 already.
    for (const auto& c : cases) {
        SetHalf(4, c.half);
        match.ChangeStep(c.step);
        match.SetScore(4, c.half, c.runs);
        EXPECT_EQ(match.Is_scoreBoardCellShown(4, c.half), c.shown)
            << c.half << " " << c.step << " " << c.runs;
    }
}

TEST_F(LineScore, TheOtherHalvesFollowTheInningAndNotTheStep) {
    SetHalf(4, TOP);
    // This step counts the top of inning 4 as over. The cells below belong to other halves, so it
    // must not fill them.
    match.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
    EXPECT_TRUE(match.Is_scoreBoardCellShown(3, BOTTOM)) << "a past inning";
    EXPECT_FALSE(match.Is_scoreBoardCellShown(4, BOTTOM)) << "the half still to come";
    EXPECT_FALSE(match.Is_scoreBoardCellShown(5, TOP)) << "a later inning";
}

TEST_F(LineScore, TheHighlightsEndAHalfWithTheUmpiresCallNotWithTheEnginesThirdOut) {
    apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    SetHalf(4, TOP);
    // By this step alone the half is over. With the form in its highlights state the first case
    // must still be blank, so the digest state has to win over the step.
    match.ChangeStep(Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE);
    const struct {
        int digestState;
        bool shown;
    } cases[] = {
        {Match::DIGESTSTATE_P21_LOAD_RESULTMATCH, false},
        {Match::DIGESTSTATE_P70_TERNCHANGE_UPDATE, true},
        {Match::DIGESTSTATE_P72_TERNCHANGE_WAIT2, true},
    };
    for (const auto& c : cases) {
        match.ChangeDigestState(c.digestState);
        EXPECT_EQ(match.Is_scoreBoardCellShown(4, TOP), c.shown) << c.digestState;
    }
}

TEST_F(LineScore, AtTheHighlightsGameSetASideThatDidNotBatInTheLastInningGetsACross) {
    constexpr int EMPTY = Match::LINESCORE_CELL_EMPTY, RUNS = Match::LINESCORE_CELL_RUNS,
                  CROSS = Match::LINESCORE_CELL_NOT_BATTED;
    const struct {
        int endedInHalf, side, cell;
    } cases[] = {{TOP, TOP, RUNS}, {TOP, BOTTOM, CROSS}, {BOTTOM, TOP, RUNS}, {BOTTOM, BOTTOM, RUNS}};
    for (const auto& c : cases) {
        SetHalf(8, c.endedInHalf);
        match.ChangeDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE);
        EXPECT_EQ(match.Get_lineScoreCell(8, c.side), c.cell) << c.endedInHalf << " " << c.side;
        EXPECT_EQ(match.Get_lineScoreCell(7, c.side), RUNS) << "an inning before the last";
        match.ChangeDigestState(Match::DIGESTSTATE_P02_BATTERCALL);
        // With inning 8 still in play, a scoreless half under way or to come is empty. For an end
        // in BOTTOM the top side gives 0 < 1 and has its runs, while the bottom side gives 1 < 1
        // and is empty.
        EXPECT_EQ(match.Get_lineScoreCell(8, c.side), c.side < c.endedInHalf ? RUNS : EMPTY)
            << "before the game set";
    }
}

class LineScoreDrawing : public GlScreenTest, public RulesTest {
protected:
    LineScoreDrawing() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_DIGEST})
            LoadShippedPack(pack);
        // Recording is a static switch shared with other tests, so the destructor turns it off
        // again.
        framework::DrawnTexts::SetEnabled(true);
    }
    ~LineScoreDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    /// The figures of a side's row from the left: its innings, then runs, hits and errors.
    std::vector<std::string> Row(int side) {
        constexpr int ROW_HEIGHT = 16;
        Paint([&](Graphics& g) { match.Draw_scoreBoard(g, 0, 0); });
        std::vector<std::string> row;
        for (const auto& figure : framework::DrawnTexts::LastFigures()) {
            // The board is painted at 0, 0, so a figure's y is its offset in the board: 16 for the
            // top side, 32 for the bottom.
            if (figure.y == ROW_HEIGHT * (side + 1)) row.push_back(figure.text);
        }
        return row;
    }
};

TEST_F(LineScoreDrawing, TheBoardThatComesUpAsTheSidesChangeShowsTheScorelessHalfJustPlayed) {
    SetHalf(1, TOP);
    match.SetScore(0, TOP, 1);
    match.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
    // Read as 1 and 0 for two innings, then 1 run, 0 hits and 0 errors. The bottom row is one
    // figure shorter.
    EXPECT_EQ(Row(TOP), (std::vector<std::string>{"1", "0", "1", "0", "0"}));
    EXPECT_EQ(Row(BOTTOM), (std::vector<std::string>{"0", "0", "0", "0"})) << "its second inning is to come";
}

}  // namespace
}  // namespace game
