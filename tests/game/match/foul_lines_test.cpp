/*
 * Checks how the match judges a batted ball: where foul ground begins, when a ball becomes a home
 * run, and what a foul does to count, runners and next step. Each test arranges the fixture's
 * shared match and ball, calls a rule method and reads the outcome from the match state. The last
 * table covers the reversing of player directions.
 */
#include "game/world/game_camera.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using FoulLines = RulesTest;

// Offsets are taken from base 0. On x, -15 is fair and -25 foul; on z, -10 is fair and -15 foul.
// Past the margin, one bounce does not save a ball at 700; two do, but not at 600.
TEST_F(FoulLines, ABallIsFoulOutsideTheMarginsUnlessItBouncedPastABase) {
    const struct {
        float dx, dz;
        int bounces;
        bool isFoul;
    } cases[] = {{-15, 300, 0, false}, {-25, 300, 0, true},  {300, -15, 0, true}, {300, -10, 0, false},
                 {700, -50, 1, true},  {700, -50, 2, false}, {600, -50, 2, true}, {-50, 700, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(match.IsFoul(Base(0, c.dx, c.dz), c.bounces), c.isFoul) << &c - cases;
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    EXPECT_FALSE(match.IsFoul(Base(0, -50, -50), 0));
}

TEST_F(FoulLines, OnlyAFlyIntoTheStandsIsAHomeRun) {
    MapchipRodovoviMatchData& stands = AddRow(apdat.mapchipRodovoviMatchData_);
    stands.flag_ = MapchipRodovoviMatchData::FLAG_HOMERUNOK;
    ball->pos_ = Base(0, 2000, 2000);
    ball->v_ = {5, 0, 5};
    Map::GetMapchip(GameCamera::ConvertGlobalToAddress(ball->pos_)).SetDataId(stands.id_);
    match.Proc_chHomeRunAndFoul(ball->pos_, false, false, 1);
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    // Ball, cell and arguments stay the same, so the fly step alone turns the second call into a
    // home run.
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P01_FLY);
    match.Proc_chHomeRunAndFoul(ball->pos_, false, false, 1);
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P26_HOMERUN);
}

TEST_F(FoulLines, AFoulCountsOnceAndSendsTheRunnersBack) {
    SetRunners({BOX, 1});
    RunnerFrom(1).runP_[Player::RUNP_BASE_ARRIVE] = 2;
    for (int twice = 0; twice < 2; ++twice) match.Proc_foul(false);
    EXPECT_EQ(Count(), (Array{0, 1, 0}));
    EXPECT_EQ(RunnerFrom(1).runP_[Player::RUNP_BASE_ARRIVE], 1);
    match.Proc_GoBatterStep_fromBallReturn();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P01_INIT_ONEBALL);
}

TEST_F(FoulLines, ATwoStrikeBuntFoulIsAnOutAndCanEndTheMatch) {
    const struct {
        int inning, outs, step;
    } cases[] = {{0, 0, Match::STEP_MAIN_P30_BALL_RETURN},
                 {0, 2, Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE},
                 {8, 2, Match::STEP_MAIN_P50_GAMESET_PRIPARE}};
    // Innings count from zero, so inning 8 is the ninth. A third out in its first half ends the
    // match because 0-1 leaves the side batting second ahead.
    SetScore(0, 1);
    for (const auto& c : cases) {
        SetHalf(c.inning, 0);
        SetCount(0, 2, c.outs);
        SetRunners({BOX});
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        // The cases share one ball, and a foul already marked on it would not be counted again.
        ball->OffFlag(Ball::FLAG_FOUL);
        Batter().batterP_[Player::BATTERP_ISBUNT] = 1;
        match.Proc_foul(false);
        EXPECT_EQ(match.GetCount(Match::COUNTIDX_OUT), c.outs + 1);
        EXPECT_EQ(match.GetStep(), c.step);
    }
}

TEST_F(FoulLines, TheReverseOfADirectionFacesTheOtherWay) {
    using P = Player;
    const struct {
        int direct, reverse;
    } cases[] = {{P::DIRECT_DOWN_RIGHT, P::DIRECT_UP_LEFT},
                 {P::DIRECT_UP_LEFT, P::DIRECT_DOWN_RIGHT},
                 {P::DIRECT_DOWN_LEFT, P::DIRECT_UP_RIGHT},
                 {P::DIRECT_UP_RIGHT, P::DIRECT_DOWN_LEFT},
                 {P::DIRECT_DOWN, P::DIRECT_UP},
                 {P::DIRECT_UP, P::DIRECT_DOWN},
                 {P::DIRECT_LEFT, P::DIRECT_RIGHT},
                 {P::DIRECT_RIGHT, P::DIRECT_LEFT},
                 {-1, 0},
                 {8, 0}};
    for (const auto& c : cases) EXPECT_EQ(Match::GetReverseDirect(c.direct), c.reverse) << c.direct;
}

}  // namespace
}  // namespace game
