// From the choice of a pitch to the flight of the ball that is hit.
#include <set>

#include "game/match/pitch_odds.h"
#include "game/world/game_camera.h"
#include "tests/support/game/diamond_fixture.h"

namespace game {
namespace {

using Weights = PitchOdds::Weights;

class Pitch : public DiamondTest {
protected:
    PitchOdds Odds(int course, bool isBunt = false) {
        return {Batter(), Pitcher(), apdat.throwBallData_[0], course, isBunt};
    }
    Player& Pitcher() { return Fielder(Match::POSITION_PITCHER); }
    int& Decided(int field) { return ball->paramI_[field]; }

    void SetCount(int balls, int strikes, int outs = 0) {
        match.count_[Match::ARYIDX_GAME] = {balls, strikes, outs};
    }

    /// Every value that `draw` gives in many tries.
    template <class Draw>
    static std::set<int> ValuesOf(Draw draw) {
        std::set<int> values;
        for (int i = 0; i < 3000; ++i) values.insert(draw());
        return values;
    }

    template <class Draw>
    static double PercentOf(Draw draw) {
        int yes = 0;
        for (int i = 0; i < 5000; ++i) yes += draw();
        return yes / 50.0;
    }
};

TEST(PitchWeights, FollowTheContestAndStopAtOneAndAtTheLastRow) {
    const std::pair<int, Weights> cases[] = {{-500, {118, 76, 139, 1, 1}},  {0, {130, 62, 111, 14, 1}},
                                             {500, {142, 48, 83, 49, 12}},  {1000, {155, 33, 54, 84, 24}},
                                             {2000, {155, 33, 32, 84, 45}}, {5000, {155, 33, 10, 84, 67}}};
    for (const auto& [winValue, weights] : cases)
        EXPECT_EQ(PitchOdds::BaseWeights(winValue), weights) << winValue;
}

TEST_F(Pitch, TheCourseSetsThePitchersStrengthAndAStrikeCannotBeTaken) {
    SetParams(Batter(), 200);
    SetParams(Pitcher(), 400);
    EXPECT_EQ(Odds(0).PitcherEva(), 480);
    EXPECT_EQ(Odds(200).PitcherEva(), 480);
    EXPECT_EQ(Odds(100).WinValue(), 500);
    // 200 against 480: the width is 237.
    EXPECT_EQ(Odds(0).WinValue(), -90);
    EXPECT_EQ(Odds(100).OutcomeWeights(), (Weights{0, 48, 83, 49, 12}));
    EXPECT_GT(Odds(99).OutcomeWeights()[Ball::BATTINGRESULT_SENDOFFBALL], 0);
}

TEST_F(Pitch, SkillsAndBuntsShiftTheWeights) {
    SetParams(Batter(), 200);
    SetParams(Pitcher(), 400);
    const struct {
        int skill, value;
        bool isBunt;
        Weights weights;
    } cases[] = {{SkillData::EFFTYPE_BATTER_HITS_MACHINE, 0, false, {0, 43, 74, 58, 12}},
                 {SkillData::EFFTYPE_BATTER_HOMERUN_BATTER, 0, false, {0, 57, 83, 49, 48}},
                 {SkillData::EFFTYPE_PERSONAL_BRAWLING, 150, false, {0, 72, 83, 73, 12}},
                 {SkillData::EFFTYPE_BATTER_FULLBASE_MAX, 0, false, {0, 48, 83, 49, 12}},
                 {SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN, 0, true, {0, 19, 83, 49, 12}},
                 {SkillData::EFFTYPE_PERSONAL_SATISFACTORY, 150, true, {0, 12, 83, 49, 12}}};
    for (const auto& c : cases) {
        Equip(Batter(), c.skill, c.value);
        EXPECT_EQ(Odds(100, c.isBunt).OutcomeWeights(), c.weights) << c.skill;
    }
}

TEST_F(Pitch, ARoutQuietsTheBatsAndAStrugglingClubIsHelped) {
    SetParams(Batter(), 100);
    const struct {
        int lead, lossesInARow, eva;
    } cases[] = {{9, 0, 100},  {15, 0, 70},  {26, 0, 10},  {-7, 1, 100},
                 {-4, 2, 100}, {-7, 2, 108}, {-12, 2, 120}};
    for (const auto& c : cases) {
        match.SetScore(0, 0, 20 + c.lead);
        match.SetScore(0, 1, 20);
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] = c.lossesInARow;
        EXPECT_EQ(Odds(100).BatterEva(), c.eva) << c.lead;
    }
}

TEST_F(Pitch, AWeakSchoolHoldsBackUntilTheClubLeadsByTwo) {
    SetParams(Pitcher(), 400);
    Fielding().GetTeamData()->weaknessRate_ = 25;
    match.SetScore(0, 0, 1);
    EXPECT_EQ(Odds(100).PitcherEva(), 150);
    match.SetScore(0, 0, 2);
    EXPECT_EQ(Odds(100).PitcherEva(), 200);
}

TEST_F(Pitch, APitcherWithNothingToDrawFromThrowsHisFirstPitch) {
    SetParams(Pitcher(), 300);
    const int curve = AddRow(apdat.throwBallData_).id_;
    const int fork = AddRow(apdat.throwBallData_).id_;
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    const struct {
        Vector<PlayerData::KnownPitch> known;
        std::set<int> thrown;
    } cases[] = {{{}, {0}},
                 {{{fork, 0}, {curve, 0}}, {fork}},
                 {{{0, 100}, {curve, 0}, {fork, 1}}, {0, fork}},
                 {{{curve, 1}, {fork, 1}}, {curve, fork}}};
    for (const auto& c : cases) {
        pitcher.throwBallAryList_ = c.known;
        EXPECT_EQ(ValuesOf([&] { return pitcher.GetBattingThrowBallData(Pitcher(), false).id_; }), c.thrown);
    }
}

// The coach calls a pitch for the pitcher on the mound; a reliever sent in before it was thrown, who does
// not know it, goes on throwing his own.
TEST_F(Pitch, ACalledPitchIsThrownOnlyByAPitcherWhoKnowsIt) {
    SetParams(Pitcher(), 300);
    const int curve = AddRow(apdat.throwBallData_).id_;
    const int fork = AddRow(apdat.throwBallData_).id_;
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION,
                                        Match::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL);
    match.paramI_[Match::PARAMI_STDM_THROWBALLDATAID] = fork;
    const struct {
        Vector<PlayerData::KnownPitch> known;
        std::set<int> thrown;
    } cases[] = {{{{0, 100}, {curve, 0}}, {0}}, {{{0, 100}, {fork, 0}}, {0, fork}}};
    for (const auto& c : cases) {
        pitcher.throwBallAryList_ = c.known;
        EXPECT_EQ(ValuesOf([&] { return pitcher.GetBattingThrowBallData(Pitcher(), false).id_; }), c.thrown);
    }
}

TEST_F(Pitch, ThePitcherAimsByTheCount) {
    const auto isInZone = [&] {
        return Pitcher().GetPlayerData()->GetPitcherCorseValue(apdat.throwBallData_[0]) >= 100;
    };
    // Centre 120: 90..150 half of the time, 75..165 for 35%, anywhere for 15%.
    SetCount(3, 0);
    EXPECT_NEAR(PercentOf(isInZone), 74.2, 2);
    // Centre 60: 30..90, 15..105, anywhere.
    SetCount(0, 2);
    EXPECT_NEAR(PercentOf(isInZone), 9.6, 2);
}

TEST_F(Pitch, BuntsNeedARunnerToMoveAndAnOutToSpare) {
    const struct {
        Vector<int> runners;
        int outs;
        double atBatPercent;
        bool bunts;
    } cases[] = {{{}, 0, 0, false},  {{1}, 0, 57, true},  {{1}, 1, 46, true},  {{1}, 2, 0, false},
                 {{2}, 0, 57, true}, {{2}, 1, 46, false}, {{1, 3}, 0, 0, true}};
    Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
    PlayerData& batter = *Batter().GetPlayerData();
    for (const auto& c : cases) {
        SetRunners(c.runners);
        SetCount(0, 0, c.outs);
        EXPECT_NEAR(PercentOf([&] { return batter.IsBuntAtBat(1); }), c.atBatPercent, 2.5) << &c - cases;
        EXPECT_EQ(batter.IsActBunt(Batter()), c.bunts) << &c - cases;
    }
}

TEST_F(Pitch, AFastRunnerStealsSecondTwiceAsOftenAsThird) {
    SetParams(Batter(), 100);
    udat.startMemberData_order_.Fill(Batter().GetPlayerData());
    PlayerData& runner = *RunnerFrom(1).GetPlayerData();
    runner.paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 500;
    // 10 for his best parameter, 10 against the line-up and 5 for the evaluation, times 1.8.
    EXPECT_NEAR(PercentOf([&] { return runner.Is_actStealBase(1); }), 45, 2.5);
    EXPECT_NEAR(PercentOf([&] { return runner.Is_actStealBase(2); }), 21, 2.5);
}

TEST_F(Pitch, TheSwingActsOutTheOutcome) {
    using P = Player;
    const struct {
        int outcome, swings, deadBall, bunt, strikes;
        std::set<int> swingTypes;
        int isHit;
    } cases[] = {
        {Ball::BATTINGRESULT_SENDOFFBALL, 1, 0, 0, 2, {P::BATTERPSWINGTYPE_NOTSWING}, 0},
        {Ball::BATTINGRESULT_STRIKE,
         0,
         0,
         0,
         2,
         {P::BATTERPSWINGTYPE_NOTSWING, P::BATTERPSWINGTYPE_WHIFF3},
         0},
        {Ball::BATTINGRESULT_STRIKE, 1, 0, 0, 1, {P::BATTERPSWINGTYPE_WHIFF1}, 0},
        {Ball::BATTINGRESULT_STRIKE, 1, 0, 0, 2, {P::BATTERPSWINGTYPE_WHIFF1, P::BATTERPSWINGTYPE_WHIFF2}, 0},
        {Ball::BATTINGRESULT_HIT, 1, 0, 0, 0, {P::BATTERPSWINGTYPE_NORMAL, P::BATTERPSWINGTYPE_BIG}, 1},
        {Ball::BATTINGRESULT_HIT, 0, 1, 0, 0, {P::BATTERPSWINGTYPE_DEADBALL}, 0},
        {Ball::BATTINGRESULT_SENDOFFBALL, 0, 0, 1, 0, {P::BATTERPSWINGTYPE_BUNT}, 1},
        {Ball::BATTINGRESULT_STRIKE, 0, 0, 1, 0, {P::BATTERPSWINGTYPE_BUNT}, 0}};
    for (const auto& c : cases) {
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = c.outcome;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = c.swings;
        Decided(Ball::PARAMI_THROW_BATTING_DEADBALL) = c.deadBall;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = c.bunt;
        SetCount(0, c.strikes);
        const auto swingType = [&] {
            Batter().Set_batterPParam();
            return Batter().batterP_[P::BATTERP_SWINGTYPE];
        };
        EXPECT_EQ(ValuesOf(swingType), c.swingTypes) << &c - cases;
        EXPECT_EQ(Batter().batterP_[P::BATTERP_ISHIT], c.isHit) << &c - cases;
    }
}

TEST_F(Pitch, TheBatMeetsTheBallOnItsArrival) {
    Decided(Ball::PARAMI_THROW_BATTINGFRAME) = 10;
    Batter().batterP_[Player::BATTERP_SWINGTYPE] = Player::BATTERPSWINGTYPE_BIG;
    Batter().batterP_[Player::BATTERP_ISHIT] = 1;
    const std::pair<int, int> cells[] = {{6, 0}, {7, 1}, {10, 2}, {11, 3}, {30, 4}};
    for (const auto& [frame, cell] : cells) {
        EXPECT_EQ(Batter().GetBatterSwingAry(frame), (Array{1, 10, 21, Player::SEB_CHARA_SWING2, cell}))
            << frame;
    }
}

TEST_F(Pitch, TheCatcherSendsTheMatchOnByCountAndSteal) {
    const struct {
        int balls, strikes, steals, step;
        bool sameBatter;
    } cases[] = {{4, 3, 1, Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, false},
                 {4, 2, 1, Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL, false},
                 {3, 2, 1, Match::STEP_MAIN_P20_MAIN_DEFFENCE, true},
                 {3, 2, 0, Match::STEP_MAIN_P30_BALL_RETURN, true}};
    SetRunners({1});
    for (const auto& c : cases) {
        SetCount(c.balls, c.strikes);
        RunnerFrom(1).runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        match.OffFlag(Match::FLAG_REMATCH_BATTER);
        Fielder(Match::POSITION_CATCHER).AddScript_catcherNextDecide();
        Fielder(Match::POSITION_CATCHER).Script();
        EXPECT_EQ(match.GetStep(), c.step);
        EXPECT_EQ(match.CheckFlag(Match::FLAG_REMATCH_BATTER), c.sameBatter) << c.step;
    }
}

TEST_F(Pitch, FlightTimeGrowsWithDistanceFromFourFrames) {
    SetParams(Batter(), 500);
    const std::pair<float, int> cases[] = {{-100, 4}, {200, 7}, {2700, 55}};
    for (const auto& [distance, frames] : cases) {
        EXPECT_EQ(Batter().GetPlayerData()->Get_batting_ballMoveTime(distance), frames) << distance;
    }
}

TEST_F(Pitch, EveryBattedBallComesDownAndAFlyLandsNearItsAim) {
    for (int i = 0; i < 400; ++i) {
        const bool isBunt = i % 4 == 0;
        Batter().batterP_[Player::BATTERP_SWINGTYPE] =
            isBunt ? Player::BATTERPSWINGTYPE_BUNT : Player::BATTERPSWINGTYPE_NORMAL;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = isBunt;
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_GROUNDER + i % 3;
        Decided(Ball::PARAMI_MOVEPOS_FALLTIME) = -1;
        ball->pos_ = Base(Match::BASE_HOME);
        ball->pos_.y_ = Ball::RELEASE_HEIGHT;
        ball->SetMoveParam_batting(Batter());

        const int angle = Decided(Ball::PARAMI_MOVEPOS_DEGREEY);
        ASSERT_GE(Decided(Ball::PARAMI_MOVEPOS_FALLTIME), 0) << i;
        const float miss = play::Distance(ball->fallPos_, ball->goalPos_);
        if (!isBunt && angle > 0) {
            ASSERT_LT(miss, 3 * play::Distance(ball->v_, {})) << i;
        }
        if (isBunt && angle <= 0) {
            ASSERT_LT(play::DistanceToBase(ball->goalPos_, Match::BASE_HOME), 99) << i;
        }
    }
}

TEST_F(Pitch, TheFirstLandingIsRecordedAndKept) {
    const std::pair<Vector3D, int> cases[] = {{Base(0, 500, 500), Ball::RECORD_RESULTTYPE_FIELD},
                                              {Base(0, 500, -100), Ball::RECORD_RESULTTYPE_FOUL_CATCH},
                                              {Base(0, -15, 500), Ball::RECORD_RESULTTYPE_NONE},
                                              {Base(0, 5000, 5000), Ball::RECORD_RESULTTYPE_HOMERUN}};
    for (const auto& [pos, record] : cases) {
        ball->Reset_recordResultType();
        ball->pos_ = pos;
        ball->Set_recordResultType();
        EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), record);
    }
    ball->pos_ = Base(1);
    ball->Set_recordResultType();
    EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), Ball::RECORD_RESULTTYPE_HOMERUN);
}

TEST_F(Pitch, AFoulIsCatchableByTheGroundAsLaidNotAsMownOrFenced) {
    const int bare = AddRow(apdat.mapchipRodovoviMatchData_).id_;
    const Vector3D foul = Base(0, 500, -100);
    MapchipMatch& tile = Map::GetMapchip(GameCamera::ConvertGlobalToAddress(foul));
    const struct {
        int laid, shown, fence, record;
    } cases[] = {{0, bare, bare, Ball::RECORD_RESULTTYPE_FOUL_CATCH},
                 {bare, 0, MapchipMatch::NO_TYPE, Ball::RECORD_RESULTTYPE_FOUL_NOTCATCH}};
    for (const auto& c : cases) {
        tile.paramI_ = {c.laid, c.shown, c.fence};
        ball->Reset_recordResultType();
        ball->pos_ = foul;
        ball->Set_recordResultType();
        EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), c.record) << c.laid;
    }
}

}  // namespace
}  // namespace game
