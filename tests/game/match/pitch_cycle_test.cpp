#include "game/shell/form_manager.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class PitchCycle : public RulesTest {
protected:
    PitchCycle() { match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE] = Match::MATCHINFOTYPE_MANUAL; }

    /// Engine steps until the cycle leaves its step.
    int RunStep() {
        const int step = match.GetStep();
        int steps = 0;
        for (; match.IsStep(step) && steps < 1000; ++steps) match.Update();
        return steps;
    }
};

TEST_F(PitchCycle, AQueuedWaitHoldsTheEngine) {
    match.ChangeState(Match::STATE_P03_EDIT);
    match.AddScript_wait(20);
    for (int step = 1; step <= 21; ++step) {
        match.Update();
        EXPECT_EQ(match.paramI_[Match::PARAMI_STATECNT], std::max(step - 19, 0)) << step;
    }
}

TEST_F(PitchCycle, ABatterIdleAtTheOtherBoxWalksToHisOwn) {
    Player& batter = Batter();
    match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
    batter.script_.Clear();
    batter.pos_ = Map::GetPosFromPosition(batter.IsLeftHandPlayer() ? Match::POSITION2_BATTER_R
                                                                    : Match::POSITION2_BATTER_L);
    RunStep();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P03_DEFFENCE_SETUP);
}

TEST_F(PitchCycle, AStrikeOutIsCalledAtTwentyAndOverAtThirty) {
    const struct {
        int outs, steps, next;
    } cases[] = {{0, 30, Match::STEP_MAIN_P30_BALL_RETURN}, {2, 20, Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE}};
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    for (const auto& c : cases) {
        SetCount(0, 3, c.outs);
        match.ChangeStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT);
        EXPECT_EQ(RunStep(), c.steps);
        EXPECT_EQ(match.GetStep(), c.next);
        EXPECT_EQ(Count(), (Array{0, 0, c.outs + 1}));
    }
}

TEST_F(PitchCycle, ABasesLoadedWalkScoresOneRun) {
    SetRunners({1, 2, 3});
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
    RunStep();
    EXPECT_EQ(match.GetScoreSum(0), 1);
    EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], Match::BATTERRESULT_FOURBALL);
    EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_GETSCORE), 1);
}

TEST_F(PitchCycle, TheResultsOpenOnceNinetyStepsAfterGameSet) {
    const FormManager& forms = FormManager::GetInstance();
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
    for (int step = 1; step <= 95; ++step) {
        match.Update();
        EXPECT_EQ(forms.GetFormsNum(), step < 90 ? 0 : 1) << step;
    }
}

}  // namespace
}  // namespace game
