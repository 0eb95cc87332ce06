// The cycle of steps from one pitch to the next: what each step does, and how long it waits.
#include "framework/app/canvas.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/world/game_camera.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

// Drives the cycle one step at a time: a test places the figures, the ball and the count, enters a
// step with ChangeStep, and calls Update or RunStep until the match moves on. Because ChangeStep
// clears the step's own count and value, these have to be written after it. The helpers put the
// figures at rest, so that a test measures the wait of a step and not the time of a walk.
class PitchCycle : public RulesTest {
protected:
    // Manual movement leaves the camera where it is, so the automatic glide does not disturb tests
    // that are about other things.
    PitchCycle() { match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE] = Match::MATCHINFOTYPE_MANUAL; }

    /// Engine steps until the cycle leaves its step.
    int RunStep() {
        const int step = match.GetStep();
        int steps = 0;
        // Counts the update that changes the step, so a step left on its first update gives 1. The
        // limit of 1000 turns a step that does not end into a wrong count instead of a hang.
        for (; match.IsStep(step) && steps < 1000; ++steps) match.Update();
        return steps;
    }

    static Vector3D BoxOf(const Player& batter) {
        return Map::GetPosFromPosition(batter.IsLeftHandPlayer() ? Match::POSITION2_BATTER_L
                                                                 : Match::POSITION2_BATTER_R);
    }

    /// Every fielder on his spot and the batter in his box, all with nothing queued.
    void PutEveryoneInPlace() {
        // The queues are cleared as well as the positions set, because a batter in his box with a
        // command still queued does not count as ready outside the foul step.
        for (int position = 0; position < Match::POSITION_MAX; ++position) {
            Fielder(position).pos_ = Team::GetDeffencePositionPos(position);
            Fielder(position).ClearScript();
        }
        Batter().ClearScript();
        Batter().pos_ = BoxOf(Batter());
    }

    /// The call that an umpire is making, or -1.
    int UmpiresCall() const {
        // Gives the call of the first umpire found calling. A second umpire with a different call
        // would go unseen.
        for (const auto& umpire : match.refereeList_) {
            if (umpire->refereeP_[Player::REFEREEP_STATE] == Player::REFEREESTATE_CALL)
                return umpire->refereeP_[Player::REFEREEP_STATEVALUE1];
        }
        return -1;
    }

    // Takes the umpires out of the calling state, so that UmpiresCall gives -1 until the step
    // under test makes a call of its own.
    void QuietUmpires() {
        for (const auto& umpire : match.refereeList_)
            umpire->ChangeRefereeState(Player::REFEREESTATE_SETUP, 0);
    }

    /// Who holds the ball, or null.
    Player* Holder() const { return ball->havePlayer_.lock().get(); }

    // The match takes digest or full viewing from the state of this form, so the form is replaced
    // before the step under test runs.
    void WatchAsDigest(bool digest) {
        apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
        apdat.frmRodovoviMatch_->state_ =
            digest ? RodovoviMatchForm::STATE_DIGEST : RodovoviMatchForm::STATE_RODOVOVI;
    }
};

TEST_F(PitchCycle, AQueuedWaitHoldsTheEngine) {
    match.ChangeState(Match::STATE_P03_EDIT);
    match.AddScript_wait(20);
    for (int step = 1; step <= 21; ++step) {
        match.Update();
        // The wait of 20 holds the count at 0 through step 19. Step 20 is the first to reach the
        // state itself and gives 1, and step 21 gives 2.
        EXPECT_EQ(match.paramI_[Match::PARAMI_STATECNT], std::max(step - 19, 0)) << step;
    }
}

TEST_F(PitchCycle, FromTheMatchsStartEachStepBeforeThePitchLeadsAtOnceToTheNext) {
    SetHalf(2, 0);
    SetScore(3, 1);
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    // The safe flag, the count, the infield count, the steal play and the flags of match and ball
    // are deliberately stale. Finding them clean at the end shows that the opening steps reset
    // them.
    runner.runP_[Player::RUNP_ONBASE_SAFEFLAG] = 2;
    SetCount(2, 1, 1);
    match.paramI_[Match::PARAMI_BALL_INFIELDCNT] = 7;
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
    match.OnFlag(Match::FLAG_DIGEST_GAVE_UP);
    ball->OnFlag(Ball::FLAG_FOUL | Ball::FLAG_FOUL_SKIP | Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH);
    match.ChangeStep(Match::STEP_MAIN_P000_INIT_MATCH);
    for (const int next : {Match::STEP_MAIN_P002_INIT_INING, Match::STEP_MAIN_P00_INIT_BATTER,
                           Match::STEP_MAIN_P01_INIT_ONEBALL, Match::STEP_MAIN_P02_BATTER_SETUP}) {
        // One update per step: none of these transitions has a wait, so a pause in one of them
        // would leave the match a step behind here.
        match.Update();
        EXPECT_EQ(match.GetStep(), next);
    }
    // The half remembers the score it started from, the batter starts from no balls and no strikes, and the
    // pitch from a clean ball, with the runners of its start on record.
    EXPECT_EQ(match.paramI_[Match::PARAMI_INNINGSTART_SCORE1], 3);
    // Balls and strikes go back to 0 for the new batter, while the one out belongs to the half and
    // stays.
    EXPECT_EQ(Count(), (Array{0, 0, 1}));
    EXPECT_EQ(match.paramI_[Match::PARAMI_BALL_INFIELDCNT], 0);
    EXPECT_EQ(match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE], 0);
    EXPECT_FALSE(match.CheckFlag(Match::FLAG_DIGEST_GAVE_UP));
    EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_FOUL));
    EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_FOUL_SKIP));
    EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_DEFFENCE_INFIELDPLAYER_CATCH));
    EXPECT_EQ(runner.runP_[Player::RUNP_ONBASE_SAFEFLAG], 0);
    EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RUNNER_BASE1], 1);
    EXPECT_EQ(Batter().runP_[Player::RUNP_STATE], Player::RUNPSTATE_BATTER);
}

TEST_F(PitchCycle, OnceTheFieldersAreSetTheRunnersDecideAndThePitcherSetsUp) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    // The intent to steal and the five recorded frames below stand for leftovers of an earlier
    // pitch. Both must be gone when the pitcher sets up, or they would run on into the new one.
    runner.runP_[Player::RUNP_STEALBASE_ACT] = 1;
    match.digestP_[Match::DIGESTP_RECORDNUM] = 5;
    match.ChangeStep(Match::STEP_MAIN_P04_RUNNER_SETUP);
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P11_PITCHER_SETUP);
    EXPECT_EQ(match.digestP_[Match::DIGESTP_RECORDNUM], 0);
    EXPECT_EQ(runner.runP_[Player::RUNP_STEALBASE_ACT], 0);
}

TEST_F(PitchCycle, ABatterIdleAtTheOtherBoxWalksToHisOwn) {
    Player& batter = Batter();
    PlayerData& student = *batter.GetPlayerData();
    for (const bool isLeft : {false, true}) {
        SCOPED_TRACE(isLeft);
        student.flag_ = isLeft ? student.flag_ | PlayerData::FLAG_LEFTHAND_PLAYER
                               : student.flag_ & ~PlayerData::FLAG_LEFTHAND_PLAYER;
        const Vector3D box =
            Map::GetPosFromPosition(isLeft ? Match::POSITION2_BATTER_L : Match::POSITION2_BATTER_R);
        match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
        batter.script_.Clear();
        // He starts in the box of the other hand with nothing queued, so the step itself has to
        // send him across. Arrival is judged by a distance below MOVE_GOAL_LEN, since a walk may
        // end just short of the exact spot.
        batter.pos_ = Map::GetPosFromPosition(isLeft ? Match::POSITION2_BATTER_R : Match::POSITION2_BATTER_L);
        RunStep();
        EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P03_DEFFENCE_SETUP);
        EXPECT_LT(GameUtil::GetLenFrom2Pos(batter.pos_, box), Player::MOVE_GOAL_LEN);
    }
    // One still walking up is left to it.
    match.ChangeStep(Match::STEP_MAIN_P02_BATTER_SETUP);
    batter.ClearScript();
    batter.AddScript_wait(5);
    match.Update();
    // Still one command: the step put no walk on top of the wait that was already there.
    EXPECT_EQ(batter.script_.Size(), 1);
}

TEST_F(PitchCycle, AHitBatterTakesFirstOnceHisCommandsAreDone) {
    Batter().ClearScript();
    // The wait keeps him busy, so the first update must leave the step as it is; the step ends
    // once his queue has run out.
    Batter().AddScript_wait(3);
    match.ChangeStep(Match::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL);
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL);
    RunStep();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE);
}

// The limit is tested from both sides with 4.9 and 5.1. A queued command also keeps the batter
// from being ready, except in the foul step, where the distance still decides: at 5.1 he fails
// there too.
TEST_F(PitchCycle, ABatterOrAFielderCountsAsInPlaceWithinFiveOfHisSpot) {
    const struct {
        float off;
        bool queued, foulStep, set;
    } cases[] = {{4.9f, false, false, true},
                 {5.1f, false, false, false},
                 {0, true, false, false},
                 {0, true, true, true},
                 {5.1f, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.off << " " << c.queued << " " << c.foulStep);
        PutEveryoneInPlace();
        match.ChangeStep(c.foulStep ? Match::STEP_MAIN_P25_FOUL : Match::STEP_MAIN_P02_BATTER_SETUP);
        const Vector3D box = BoxOf(Batter());
        Batter().pos_ = {box.x_ + c.off, 0, box.z_};
        if (c.queued) Batter().AddScript_wait(10);
        EXPECT_EQ(match.IsBatterSetUpFinish(), c.set);
        // The command was queued for the batter alone, so in those cases the expected value says
        // nothing about the fielders.
        if (c.queued) continue;
        Player& short_ = Fielder(Match::POSITION_SHORT);
        const Vector3D spot = Team::GetDeffencePositionPos(Match::POSITION_SHORT);
        short_.pos_ = {spot.x_, 0, spot.z_ + c.off};
        EXPECT_EQ(match.IsDeffenceMainSetUpFinish(), c.set);
    }
    // The pitcher counts as well.
    PutEveryoneInPlace();
    Fielder(Match::POSITION_PITCHER).pos_.Add({5.1f, 0, 0});
    EXPECT_FALSE(match.IsDeffenceMainSetUpFinish());
    // Without a batter only the foul step is set.
    Batting().offencePlayerList_.Clear();
    // The side on the record is changed as well as the batting list emptied, and the assertion
    // confirms that no batter is found after that.
    match.batterResultP_[Match::BATTERRESULTP_TEAMID] = 1;
    ASSERT_EQ(Batting().GetBatter(), nullptr);
    for (const bool foulStep : {false, true}) {
        match.ChangeStep(foulStep ? Match::STEP_MAIN_P25_FOUL : Match::STEP_MAIN_P02_BATTER_SETUP);
        EXPECT_EQ(match.IsBatterSetUpFinish(), foulStep);
    }
}

TEST_F(PitchCycle, EachWaitingStepLastsItsCountOfEngineSteps) {
    // The ball lies loose at home plate unless a case puts it elsewhere.
    const auto none = [] {};
    // Not the pitcher, who would start the next pitch on the step that the ball comes back.
    const auto rests = [this] { Fielder(Match::POSITION_2).HaveBall(*ball); };
    const auto skipsFoul = [this] { ball->OnFlag(Ball::FLAG_FOUL_SKIP); };
    // The steps include the update that leaves, so 30 means that the match stands in the next step
    // after the thirtieth update.
    const struct {
        const char* what;
        int step;
        std::function<void()> stage;
        int steps, next;
        int holder = -1;  ///< Who has the ball at the end, unless -1.
    } cases[] = {
        // Their count is raised once more on each step that they stand in place, so it passes 9 on the fifth.
        {"the fielders settle", Match::STEP_MAIN_P03_DEFFENCE_SETUP, none, 5,
         Match::STEP_MAIN_P04_RUNNER_SETUP},
        {"all regroup after a foul", Match::STEP_MAIN_P25_FOUL, none, 30, Match::STEP_MAIN_P30_BALL_RETURN,
         Match::POSITION_CATCHER},
        {"three outs are called", Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, none, 30,
         Match::STEP_MAIN_P41_TERNCHANGE},
        {"a foul fly is let go", Match::STEP_MAIN_P20_MAIN_DEFFENCE, skipsFoul, 20,
         Match::STEP_MAIN_P25_FOUL},
        {"the ball rests in the infield", Match::STEP_MAIN_P20_MAIN_DEFFENCE, rests, 25,
         Match::STEP_MAIN_P30_BALL_RETURN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutEveryoneInPlace();
        ball->havePlayer_.reset();
        ball->pos_ = Base(Match::BASE_2);
        match.ChangeStep(c.step);
        // Runs after ChangeStep and after the ball was made loose, so what a case stages is what
        // its first update finds.
        c.stage();
        EXPECT_EQ(RunStep(), c.steps);
        EXPECT_EQ(match.GetStep(), c.next);
        // Only a ball off the fence is told as a foul in a pop-up.
        EXPECT_TRUE(apdat.popupMessages_.IsEmpty());
        if (c.holder >= 0) {
            EXPECT_EQ(Holder(), &Fielder(c.holder));
        }
    }
    // Three outs bring the ball back to home plate.
    ball->havePlayer_.reset();
    // Put away from home once more, so that finding the ball at home plate proves that this step
    // moved it.
    ball->pos_ = Base(Match::BASE_2);
    match.ChangeStep(Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE);
    RunStep();
    EXPECT_EQ(ball->pos_, Map::GetPosFromBase(Match::BASE_HOME));
}

TEST_F(PitchCycle, AFielderOutOfPlaceStartsTheSettlingCountAgain) {
    PutEveryoneInPlace();
    match.ChangeStep(Match::STEP_MAIN_P03_DEFFENCE_SETUP);
    // The count rises by 2 per step, so four updates bring it to 8, one update from the end. The
    // fielder who strays then sends it back to 0, and the full five steps are needed again.
    for (int step = 0; step < 4; ++step) match.Update();
    Player& short_ = Fielder(Match::POSITION_SHORT);
    const Vector3D spot = Team::GetDeffencePositionPos(Match::POSITION_SHORT);
    short_.pos_ = {spot.x_ + 100, 0, spot.z_};
    match.Update();
    EXPECT_EQ(match.paramI_[Match::PARAMI_STEPCNT], 0);
    short_.pos_ = spot;
    short_.ClearScript();
    EXPECT_EQ(RunStep(), 5);
}

// A digest does not wait for anyone to walk: the figures are moved well off their spots, and each
// of the three steps must put its own right and end on its first update. The batter's step is
// checked for the batter, the fielders' step for the fielders, and the foul step for both.
TEST_F(PitchCycle, InADigestTheBatterAndTheFieldersArePutInPlaceAndTheCycleGoesOnAtOnce) {
    WatchAsDigest(true);
    const int steps[] = {Match::STEP_MAIN_P02_BATTER_SETUP, Match::STEP_MAIN_P03_DEFFENCE_SETUP,
                         Match::STEP_MAIN_P25_FOUL};
    for (const int step : steps) {
        SCOPED_TRACE(step);
        PutEveryoneInPlace();
        Batter().pos_ = Base(Match::BASE_1);
        Player& short_ = Fielder(Match::POSITION_SHORT);
        short_.pos_ = Base(Match::BASE_3);
        Fielder(Match::POSITION_PITCHER).pos_ = Base(Match::BASE_1);
        match.ChangeStep(step);
        EXPECT_EQ(RunStep(), 1);
        if (step != Match::STEP_MAIN_P02_BATTER_SETUP) {
            EXPECT_EQ(short_.pos_, Team::GetDeffencePositionPos(Match::POSITION_SHORT));
            EXPECT_EQ(Fielder(Match::POSITION_PITCHER).pos_,
                      Team::GetDeffencePositionPos(Match::POSITION_PITCHER));
        }
        if (step != Match::STEP_MAIN_P03_DEFFENCE_SETUP) {
            EXPECT_EQ(Batter().pos_, BoxOf(Batter()));
        }
    }
}

// With nobody out the step runs to 30 and the ball goes back. With two out the strike-out is the
// third, so the step ends already at 20 and the change of sides begins.
TEST_F(PitchCycle, AStrikeOutIsCalledAtTwentyAndOverAtThirty) {
    const struct {
        int outs, steps, next;
    } cases[] = {{0, 30, Match::STEP_MAIN_P30_BALL_RETURN}, {2, 20, Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE}};
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    for (const auto& c : cases) {
        SetCount(0, 3, c.outs);
        // Read before the step, as the pitcher's figures carry over from the first case to the
        // second; the check is for a rise of one.
        const int strikeOuts = Today(pitcher, PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM);
        match.ChangeStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT);
        EXPECT_EQ(RunStep(), c.steps);
        EXPECT_EQ(match.GetStep(), c.next);
        EXPECT_EQ(Count(), (Array{0, 0, c.outs + 1}));
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], Match::BATTERRESULT_3STRIKE);
        EXPECT_EQ(Today(pitcher, PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM), strikeOuts + 1);
        EXPECT_EQ(Today(pitcher, PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM), 0);
    }
}

TEST_F(PitchCycle, TheUmpireCallsTheStrikeOutTheChangeAndTheGameSetOnTheTwentiethStep) {
    const struct {
        int step, outs, call;
    } cases[] = {{Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, 0, Player::REFEREECALL_COUNT_BATTEROUT},
                 {Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, 3, Player::REFEREECALL_TERNCHANGE},
                 {Match::STEP_MAIN_P50_GAMESET_PRIPARE, 3, Player::REFEREECALL_GAMESET}};
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SetCount(0, 3, c.outs);
        // A call left from the case before would otherwise be reported as the new one.
        QuietUmpires();
        match.digestResultMsgList_ = {};
        match.ChangeStep(c.step);
        // Nineteen updates must pass without a call; the next one, the twentieth, makes it.
        for (int step = 1; step < 20; ++step) match.Update();
        EXPECT_EQ(UmpiresCall(), -1);
        match.Update();
        EXPECT_EQ(UmpiresCall(), c.call);
    }
}

// Both ways of taking first follow one course: the call, the message, the balloon and the run to
// first come on the first update, and the result is booked by the time of the ball return. A hit
// batter also adds to the pitcher's FOURBALLNUM. The two differ in the balloon's wait, 20 against
// 5, and in who ends with the ball.
TEST_F(PitchCycle, AWalkOrAHitBatterIsCalledToldAndRecordedAndTheBatterRunsToFirst) {
    const struct {
        int step, call, message, bubble, wait, result;
    } cases[] = {{Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL, Player::REFEREECALL_COUNT_FOURBALL,
                  Match::DIGESTRESULTMSGTYPE_BATTER_FOURBALL, Player::FUKIDASHI_PLAYER_FOURBALL, 20,
                  Match::BATTERRESULT_FOURBALL},
                 {Match::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE, Player::REFEREECALL_COUNT_DEADBALL,
                  Match::DIGESTRESULTMSGTYPE_BATTER_DEADBALL, Player::FUKIDASHI_PLAYER_DEADBALL, 5,
                  Match::BATTERRESULT_DEADBALL}};
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        match.Set_batterResult_start();
        SetCount(0, 0, 0);
        // Strips the offence down to the batter, and the next line clears his running state, since
        // the first case has already sent him toward first.
        Batting().offencePlayerList_ = {Batter().shared_from_this()};
        Batter().runP_ = {};
        Batter().ClearScript();
        Batter().fukidashiList_.Clear();
        QuietUmpires();
        match.digestResultMsgList_ = {};
        const int walks = Today(pitcher, PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM);
        ball->havePlayer_.reset();
        // The pitcher starts with the ball, so finding it with the catcher at the end shows that
        // the hit batter's step moved it, while after a walk it must stay where it was.
        pitcher.HaveBall(*ball);
        match.ChangeStep(c.step);
        match.Update();

        EXPECT_EQ(UmpiresCall(), c.call);
        EXPECT_EQ(Today(pitcher, PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM), walks + 1);
        EXPECT_EQ(Today(pitcher, PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM), 0);
        ASSERT_FALSE(match.digestResultMsgList_.IsEmpty());
        EXPECT_EQ(match.digestResultMsgList_[0][Match::DIGESTRESULTMSGIDX_TYPE], c.message);
        // His balloon's count starts below 0, it shows from 0, and one step of it has passed.
        ASSERT_EQ(Batter().fukidashiList_.Size(), 1);
        EXPECT_EQ(Batter().fukidashiList_[0][3], c.bubble);
        // After one update this is -19 for a walk and -4 for a hit batter.
        EXPECT_EQ(Batter().fukidashiList_[0][1], 1 - c.wait);
        EXPECT_EQ(Batter().runP_[Player::RUNP_STATE], Player::RUNPSTATE_RUNNER);
        EXPECT_EQ(Batter().runP_[Player::RUNP_BASE_NEXT], Match::BASE_1);

        RunStep();
        EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], c.result);
        // A hit batter stops the play, and the catcher takes the ball.
        EXPECT_EQ(Holder(), c.result == Match::BATTERRESULT_DEADBALL ? &catcher : &pitcher);
    }
}

TEST_F(PitchCycle, AWalkAfterAStealPlayLeavesTheBatterUp) {
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    // Marks the play as one that came from a steal. The walk then goes on to the ball return
    // without booking a result, so the at-bat stays open.
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
    match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
    RunStep();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
    EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_UPATERESULT], 0);
}

TEST_F(PitchCycle, ABasesLoadedWalkScoresOneRun) {
    SetRunners({1, 2, 3});
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
    RunStep();
    EXPECT_EQ(match.GetScoreSum(0), 1);
    EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], Match::BATTERRESULT_FOURBALL);
    // The forced run is credited to the batter as well as to the score of his side.
    EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_GETSCORE), 1);
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
}

TEST_F(PitchCycle, AWalkThatPutsTheSideBattingLastAheadInTheLastInningEndsTheGame) {
    // The opponent bats in the last half: with the bases loaded and the score level the walk forces in the
    // winning run; while the club leads the game goes on.
    const struct {
        int club, opponent;
        Vector<int> bases;
        int next;
    } cases[] = {{3, 3, {1, 2, 3}, Match::STEP_MAIN_P50_GAMESET_PRIPARE},
                 {4, 2, {}, Match::STEP_MAIN_P30_BALL_RETURN}};
    // Innings count from 0, so this is the last regular one, and half 1 is its second half.
    SetHalf(Match::GAME_INNING_NUM - 1, 1);
    // Fielding() names a side by its place in the fixture and not by the current half, so here it
    // is the side at bat.
    Team& last = Fielding();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.club);
        SetScore(c.club, c.opponent);
        last.offencePlayerList_ = {last.playerList_[0]};
        last.playerList_[0]->runP_ = {};
        for (const int base : c.bases) {
            Player& runner = *last.playerList_[base];
            runner.runP_ = {};
            last.offencePlayerList_.Add(runner.shared_from_this());
            runner.ChangeRunState(Player::RUNPSTATE_RUNNER);
            // Comes before the start and arrival are written, so that the reset cannot undo the
            // base given to the runner on the next line.
            runner.Reset_goBaseInfo();
            runner.runP_[Player::RUNP_BASE_START] = runner.runP_[Player::RUNP_BASE_ARRIVE] = base;
            runner.pos_ = Base(base);
        }
        // Opens the at-bat record once the batter and the runners stand ready, so that it begins
        // from this line-up and not from that of the case before.
        match.Set_batterResult_start();
        match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
        RunStep();
        EXPECT_EQ(match.GetStep(), c.next);
    }
}

TEST_F(PitchCycle, AHomeRunInTheLastHalfThatLeavesTheClubAheadLetsTheGameGoOn) {
    SetHalf(Match::GAME_INNING_NUM - 1, 1);
    SetScore(5, 2);
    Team& last = Fielding();
    last.offencePlayerList_ = {last.playerList_[0]};
    match.Set_batterResult_start();
    // The record is opened while the batter is still listed, and then the list is emptied, as it
    // is when the runners have left the field. The side at bat still trails 2 to 5, so the match
    // must go on.
    last.offencePlayerList_.Clear();
    match.ChangeStep(Match::STEP_MAIN_P26_HOMERUN);
    RunStep();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P27_HOMERUN_AFTER);
}

TEST_F(PitchCycle, AWalkedBatterCheersHisBenchAndThePitcherRuesItTheMoreInAPinch) {
    // The club bats: its bench cheers. The pitcher's words are the more certain the worse the pinch.
    const struct {
        Vector<int> runners;
        int lament;
    } cases[] = {{{}, Player::FUKIDASHI_PLAYER_PITCHER_4BALL},
                 {{2}, Player::FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL},
                 {{1, 2, 3}, Player::FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL_SCORE}};
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lament);
        bool spoke = false;
        // The pitcher speaks by chance, so up to 40 tries are made and the loop ends at his first
        // balloon. The cheer of the bench does not depend on chance and is checked on each try.
        for (int attempt = 0; attempt < 40 && !spoke; ++attempt) {
            // A walk sends the batter to first and pushes runners along, so the situation is built
            // again for each try.
            SetRunners(c.runners);
            Batter().ClearScript();
            Batter().fukidashiList_.Clear();
            pitcher.fukidashiList_.Clear();
            // Put back to 0, so that the glad state found after the update is the work of this
            // walk and not of an earlier try.
            match.paramI_[Match::PARAMI_ASSISTCHEER_STATE] = 0;
            match.ChangeStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL);
            match.Update();
            EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE], Match::ASSISTCHEER_STATE_GLAD);
            if (pitcher.fukidashiList_.IsEmpty()) continue;
            spoke = true;
            EXPECT_EQ(pitcher.fukidashiList_[0][3], c.lament);
        }
        EXPECT_TRUE(spoke);
    }
}

TEST_F(PitchCycle, ThePlayIsRecordedForTheDigestFromTheWindUpToTheCatchOrTheHitBatter) {
    const struct {
        int step;
        bool throwing;
        int records;
    } cases[] = {{Match::STEP_MAIN_P11_PITCHER_SETUP, true, 1},
                 {Match::STEP_MAIN_P11_PITCHER_SETUP, false, 0},
                 {Match::STEP_MAIN_P12_BALL_RELEASE, false, 1},
                 {Match::STEP_MAIN_P13_CATCHER_CATCH, false, 1},
                 {Match::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL, false, 1}};
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    for (const auto& c : cases) {
        pitcher.HaveBall(*ball);
        // While the pitcher sets up, a frame is recorded when his picture is the throwing one and
        // not while he walks. The later steps record even with the walking picture.
        pitcher.ChangeSeb(c.throwing ? Player::SEB_CHARA_THROW : Player::SEB_CHARA_WALK);
        match.digestP_[Match::DIGESTP_RECORDNUM] = 0;
        match.ChangeStep(c.step);
        match.Update();
        EXPECT_EQ(match.digestP_[Match::DIGESTP_RECORDNUM], c.records) << c.step << " " << c.throwing;
    }
    // Nobody but the pitcher winds up.
    Fielder(Match::POSITION_SHORT).HaveBall(*ball);
    // The last case left the pitcher walking, so the throwing picture belongs to the shortstop
    // alone. He holds the ball as well, and still nothing may be recorded.
    Fielder(Match::POSITION_SHORT).ChangeSeb(Player::SEB_CHARA_THROW);
    match.digestP_[Match::DIGESTP_RECORDNUM] = 0;
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    match.Update();
    EXPECT_EQ(match.digestP_[Match::DIGESTP_RECORDNUM], 0);
}

TEST_F(PitchCycle, OnlyTheFirstTwentyNineStepsOfAStrikeOutOrAPlayAreRecorded) {
    // The strike-out last, as it puts the batter out.
    const int steps[] = {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT};
    for (const int step : steps) {
        // The play runs on while the ball lies far out.
        ball->havePlayer_.reset();
        // So far out that the ball does not come to rest in the infield, which would end the play
        // before the recording limit is reached.
        ball->pos_ = Base(Match::BASE_2, 0, 3000);
        if (step == Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT)
            Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
        match.digestP_[Match::DIGESTP_RECORDNUM] = 0;
        match.ChangeStep(step);
        // The strike-out leaves its step on update 30, and the guard stops the loop there so that
        // the step after it adds no frames. The play runs on past that point, yet both must stop
        // at 29 records.
        for (int i = 0; i < 40 && match.IsStep(step); ++i) match.Update();
        EXPECT_EQ(match.digestP_[Match::DIGESTP_RECORDNUM], 29) << step;
    }
}

TEST_F(PitchCycle, ABallRestingInTheInfieldWithEveryRunnerOnABaseCountsTowardTheEndOfThePlay) {
    const auto onFirst = [this] { SetRunners({1}); };
    const auto offFirst = [this] {
        SetRunners({1});
        // Forty off the base is enough for the runner not to count as standing on it.
        RunnerFrom(1).pos_ = Base(Match::BASE_1, 40, 0);
    };
    const struct {
        const char* what;
        int holder;
        std::function<void()> stage;
        int counted;
    } cases[] = {{"held in the infield", Match::POSITION_PITCHER, onFirst, 6},
                 {"held in the outfield", Match::POSITION_CENTER, onFirst, 0},
                 {"loose", -1, onFirst, 0},
                 {"a runner off his base", Match::POSITION_PITCHER, offFirst, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutEveryoneInPlace();
        c.stage();
        ball->havePlayer_.reset();
        if (c.holder >= 0) Fielder(c.holder).HaveBall(*ball);
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        // Starting at 5 keeps the two outcomes apart: a ball at rest with the runners on their
        // bases gives 6, and an unsettled play goes back to 0.
        match.paramI_[Match::PARAMI_BALL_INFIELDCNT] = 5;
        match.Update();
        EXPECT_EQ(match.paramI_[Match::PARAMI_BALL_INFIELDCNT], c.counted);
    }
}

TEST_F(PitchCycle, ASettledPlayGivesTheBatterWhereHeEndedOrTellsOfTheStolenBase) {
    // The batter has reached first on the play; or the runner from first has stolen second.
    for (const bool steal : {false, true}) {
        SCOPED_TRACE(steal);
        PutEveryoneInPlace();
        // For a steal there is a runner on first, who is then placed on second; otherwise the
        // batter is the one who moves, from his box to first.
        SetRunners(steal ? Vector<int>{1} : Vector<int>{BOX});
        match.Set_batterResult_start();
        Player& runner = steal ? RunnerFrom(1) : Batter();
        runner.runP_[Player::RUNP_STEALBASE_ACT] = steal;
        runner.runP_[Player::RUNP_BASE_ARRIVE] = steal ? 2 : 1;
        runner.pos_ = Base(steal ? 2 : 1);
        match.digestResultMsgList_ = {};
        Fielder(Match::POSITION_2).HaveBall(*ball);
        match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = steal;
        // One short of the 25 that end a play, so the single update below settles it.
        match.paramI_[Match::PARAMI_BALL_INFIELDCNT] = 24;
        match.Update();
        EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
        // A steal play leaves the at-bat open.
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_UPATERESULT], steal ? 0 : 1);
        if (!steal) {
            EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], Match::BATTERRESULT_HIT1);
        }
        const bool told = std::ranges::any_of(match.digestResultMsgList_, [](const auto& entry) {
            return entry[Match::DIGESTRESULTMSGIDX_TYPE] == Match::DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS;
        });
        EXPECT_EQ(told, steal);
    }
}

TEST_F(PitchCycle, WhenEveryRunnerHasLeftTheFieldThePlayEndsAsAHomeRunOrWithTheBallBack) {
    // Nobody is left on offence in these cases. With no out and a loose ball the play becomes a
    // home run, a running one from the defence step and HOMERUN1 from the home run step. With an
    // out it ends with no result booked and the ball back at the catcher, but while the centre
    // fielder holds the ball far out the play goes on.
    const struct {
        int step, outs;
        bool held;
        int next, result;
    } cases[] = {
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 0, false, Match::STEP_MAIN_P27_HOMERUN_AFTER,
         Match::BATTERRESULT_RUNNINGHOMERUN},
        {Match::STEP_MAIN_P26_HOMERUN, 0, false, Match::STEP_MAIN_P27_HOMERUN_AFTER,
         Match::BATTERRESULT_HOMERUN1},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 1, false, Match::STEP_MAIN_P30_BALL_RETURN, -1},
        {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 1, true, Match::STEP_MAIN_P20_MAIN_DEFFENCE, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step << " " << c.outs << " " << c.held);
        PutEveryoneInPlace();
        match.Set_batterResult_start();
        // With -1 in place beforehand, the last two cases can show that no result was booked.
        match.batterResultP_[Match::BATTERRESULTP_RESULT] = -1;
        match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = c.outs;
        ball->havePlayer_.reset();
        ball->pos_ = Base(Match::BASE_2, 0, 3000);
        if (c.held) Fielder(Match::POSITION_CENTER).HaveBall(*ball);
        match.ChangeStep(c.step);
        // Entering the defence sets the fly step, so the grounder step has to be chosen after
        // ChangeStep.
        match.ChangeDeffenceStep(Match::DEFFENCESTEP_P02_GROUNDER);
        // Emptied after the at-bat record was opened, so the record still starts from a batter
        // although nobody is left on the field.
        Batting().offencePlayerList_.Clear();
        match.Update();
        EXPECT_EQ(match.GetStep(), c.next);
        EXPECT_EQ(match.batterResultP_[Match::BATTERRESULTP_RESULT], c.result);
        if (c.next == Match::STEP_MAIN_P30_BALL_RETURN) {
            EXPECT_EQ(Holder(), &Fielder(Match::POSITION_CATCHER));
        }
    }
}

TEST_F(PitchCycle, AfterAHomeRunTheCatcherTakesTheBallOnceTheFieldersAreBack) {
    PutEveryoneInPlace();
    Player& centre = Fielder(Match::POSITION_CENTER);
    // A single fielder away from his spot must hold the step, even with the others in place.
    centre.pos_ = Base(Match::BASE_2, 0, 300);
    ball->havePlayer_.reset();
    match.ChangeStep(Match::STEP_MAIN_P27_HOMERUN_AFTER);
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P27_HOMERUN_AFTER);
    PutEveryoneInPlace();
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
    EXPECT_EQ(Holder(), &Fielder(Match::POSITION_CATCHER));
}

TEST_F(PitchCycle, TheSidesChangeOnceTheBattersHaveGoneOffAndBothSidesHaveWalkedOn) {
    // Puts every figure of the side at the goal of the phase.
    const auto arrive = [](Team& side, int phase) {
        const auto place = [phase](const std::shared_ptr<Player>& figure) {
            if (!figure) return;
            // Called for its effect and not for its answer: it sets goalPos_ for the phase, which
            // the next line copies. The queue is cleared last, so that no walk remains to be done.
            figure->IsFinish_ternChangeMove(phase);
            figure->pos_ = figure->goalPos_;
            figure->ClearScript();
        };
        for (const auto& figure : side.offencePlayerList_) place(figure);
        for (const auto& figure : side.deffencePlayerAry_) place(figure);
    };
    int& phase = match.paramI_[Match::PARAMI_STEPVALUE];
    match.ChangeStep(Match::STEP_MAIN_P41_TERNCHANGE);
    // A batter still at first has not gone off, so the phase must stay at 0.
    Batter().pos_ = Base(Match::BASE_1);
    match.Update();
    EXPECT_EQ(phase, 0);
    arrive(Batting(), 0);
    match.Update();
    EXPECT_EQ(phase, 1);

    arrive(Batting(), 1);
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P41_TERNCHANGE) << "the fielders are still out";
    arrive(Batting(), 1);
    arrive(Fielding(), 1);
    match.Update();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
    EXPECT_EQ(match.Get_inningTern(), 1);
    // The side that batted is now in the field, so its catcher has the ball. Batting() still names
    // that side although the half is now 1.
    EXPECT_EQ(Holder(), Batting().GetCatcher().get());
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_NEXT_INNING));
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_DISP_SCOREBOARD));
}

TEST_F(PitchCycle, TheResultsOpenNinetyStepsAfterGameSetOrFromTheTenthInADigestOnTheDecideKey) {
    const FormManager& forms = FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    PlayerData& star = Member(3);
    const struct {
        bool digest, pressed;
        int opensAt;
    } cases[] = {{false, false, 90}, {true, true, 10}, {true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.digest << " " << c.pressed);
        WatchAsDigest(c.digest);
        FormManager::GetInstance().formStack_.Clear();
        // The flag outlives a case. Left set, it would mark the results as opened before this case
        // has begun.
        match.OffFlag(Match::FLAG_RESULTS_OPENED);
        match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
        // Given anew in each case, because the opening of the results takes the aura away.
        star.paramI_[PlayerData::PARAMI_AURA_ID] = PlayerData::AURAID_RED;
        for (int step = 1; step <= 95; ++step) {
            canvas.DecideKeyState();
            if (c.pressed) canvas.KeyClick(Canvas::KEY_SELECT);
            // Takes in the click made just above before the update looks at the keys.
            canvas.DecideKeyState();
            match.Update();
            // A 0 in opensAt means that the results must stay shut through all 95 steps. Otherwise
            // there is exactly one form from that step on, which also shows that the results do
            // not open a second time.
            EXPECT_EQ(forms.GetFormsNum(), c.opensAt > 0 && step >= c.opensAt ? 1 : 0) << step;
        }
        // The match's auras are over with it.
        EXPECT_EQ(star.Get_matchAuraId(), c.opensAt > 0 ? PlayerData::AURAID_NONE : PlayerData::AURAID_RED);
    }
}

TEST_F(PitchCycle, AsTheResultsOpenAKnockOutsBracketPlaysOnByTheScoreAndAOneMatchTournamentsDoesNot) {
    Fielder(Match::POSITION_CATCHER).HaveBall(*ball);
    WatchAsDigest(false);
    TeamData& club = *Batting().GetTeamData();
    TeamData::data_heroTeamData = &club;
    const struct {
        int rounds, clubRuns, opponentRuns;
        bool played;
        TeamData* winner;
    } cases[] = {{2, 3, 1, true, &club}, {2, 1, 3, true, &opponent}, {1, 3, 1, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rounds << " " << c.clubRuns << "-" << c.opponentRuns);
        tournament.tournamentRoundNum_ = c.rounds;
        tournament.paramI_[TournamentData::PARAMI_ROUND] = 0;
        // One opponent per round. The first round below holds a single pair with both scores at 0,
        // so that a score written later can be told apart.
        tournament.matchTeamData_ = Vector<TeamData*>::Filled(c.rounds, &opponent);
        tournament.tournamentJoinDataList_round_ = {{&club, &opponent}};
        tournament.tournamentJoinDataList_round_intAry_ = {{{club.id_, 0}, {opponent.id_, 0}}};
        SetScore(c.clubRuns, c.opponentRuns);
        FormManager::GetInstance().formStack_.Clear();
        match.OffFlag(Match::FLAG_RESULTS_OPENED);
        match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
        // The 90 steps after which the results open when the match is watched in full.
        for (int step = 0; step < 90; ++step) match.Update();
        ASSERT_TRUE(match.CheckFlag(Match::FLAG_RESULTS_OPENED));
        const auto& rounds = tournament.tournamentJoinDataList_round_;
        // A tournament of two rounds gains a second list that holds the winner; one of a single
        // round keeps its one list and its scores of 0.
        ASSERT_EQ(rounds.Size(), c.played ? 2 : 1);
        const auto& scores = tournament.tournamentJoinDataList_round_intAry_[0];
        EXPECT_EQ(scores[0].score, c.played ? c.clubRuns : 0);
        EXPECT_EQ(scores[1].score, c.played ? c.opponentRuns : 0);
        if (c.played) {
            EXPECT_EQ(rounds[1], Vector<TeamData*>{c.winner});
        }
    }
}

TEST_F(PitchCycle, EachFrameOfPlayTheAutomaticCameraGlidesHomeBetweenPlaysAndAManualOneStaysPut) {
    GameCamera::GetInstance();
    const Vector3D home = match.Get_cameraInitPos();
    // Turned off so that limiting does not alter the position 1000 away from home that the cases
    // start from.
    GameCamera::CAMERA_LIMIT = false;
    // The dx is the move of one update. Between plays the automatic camera goes back by 65 before
    // it has been home and by 10 afterwards, but after a home run by 65 even then. During the home
    // run it stands still at count 10 and moves at 40. The manual camera stays put.
    const struct {
        int moveType, step, stepCount, hasBeenHome;
        float dx;
    } cases[] = {
        {Match::MATCHINFOTYPE_AUTO, Match::STEP_MAIN_P02_BATTER_SETUP, 0, 0, -65},
        {Match::MATCHINFOTYPE_AUTO, Match::STEP_MAIN_P02_BATTER_SETUP, 0, 1, -10},
        {Match::MATCHINFOTYPE_AUTO, Match::STEP_MAIN_P27_HOMERUN_AFTER, 0, 1, -65},
        {Match::MATCHINFOTYPE_AUTO, Match::STEP_MAIN_P26_HOMERUN, 10, 0, 0},
        {Match::MATCHINFOTYPE_AUTO, Match::STEP_MAIN_P26_HOMERUN, 40, 1, -65},
        {Match::MATCHINFOTYPE_MANUAL, Match::STEP_MAIN_P02_BATTER_SETUP, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.moveType << " " << c.step << " " << c.hasBeenHome);
        PutEveryoneInPlace();
        match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE] = c.moveType;
        match.ChangeStep(c.step);
        // Written after ChangeStep, which would put the step count back to 0.
        match.paramI_[Match::PARAMI_STEPCNT] = c.stepCount;
        match.paramI_[Match::PARAMI_MATCHINFO_MOVETYPE_STEP] = c.hasBeenHome;
        GameCamera::camera_pos = {home.x_ + 1000, home.y_, 0};
        match.Update();
        EXPECT_FLOAT_EQ(GameCamera::camera_pos.x_, home.x_ + 1000 + c.dx);
        EXPECT_FLOAT_EQ(GameCamera::camera_pos.y_, home.y_);
    }
}

TEST_F(PitchCycle, ADigestSkippingToTheResultStopsAtThreeOutsAndAtGameSet) {
    for (const int step : {Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE, Match::STEP_MAIN_P50_GAMESET_PRIPARE}) {
        // The skipping state is set again for each step, as the step before has already ended it.
        match.ChangeDigestState(Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER);
        match.ChangeStep(step);
        match.Update();
        EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P10_CALL_PLAYER)) << step;
    }
}

TEST_F(PitchCycle, TheBallReturnLeadsToTheNextPitchTheNextBatterOrTheNextHalf) {
    // A change of half outranks the same batter staying up: with both flags set the half changes
    // and the batter index moves on. After a steal play the batter's step begins again with the
    // index unmoved, so the same batter comes up.
    const struct {
        int flags, stealPlay, next, batterIndex;
    } cases[] = {
        {Match::FLAG_REMATCH_BATTER, 0, Match::STEP_MAIN_P01_INIT_ONEBALL, 0},
        {0, 0, Match::STEP_MAIN_P00_INIT_BATTER, 1},
        {0, 1, Match::STEP_MAIN_P00_INIT_BATTER, 0},
        {Match::FLAG_NEXT_INNING | Match::FLAG_REMATCH_BATTER, 0, Match::STEP_MAIN_P002_INIT_INING, 1},
    };
    SetHalf(3, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flags << " " << c.stealPlay);
        Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 0;
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = c.stealPlay;
        match.OnFlag(c.flags | Match::FLAG_DISP_SCOREBOARD);
        match.ChangeDigestState(Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER);
        match.Proc_GoBatterStep_fromBallReturn();
        // A digest skipping to the result stops once the at-bat is over.
        EXPECT_EQ(match.IsDigestState(Match::DIGESTSTATE_P10_CALL_PLAYER),
                  (c.flags & Match::FLAG_REMATCH_BATTER) == 0);
        EXPECT_EQ(match.GetStep(), c.next);
        EXPECT_EQ(Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX], c.batterIndex);
        EXPECT_FALSE(match.CheckFlag(Match::FLAG_REMATCH_BATTER | Match::FLAG_NEXT_INNING |
                                     Match::FLAG_DISP_SCOREBOARD));
    }
}

TEST_F(PitchCycle, EachStepOfPlayKeepsTheBasesTheRunsTheCheerAndBothSidesGoing) {
    PutEveryoneInPlace();
    // Loose and far out, so that the play does not end during the one update that is measured.
    ball->pos_ = Base(Match::BASE_2, 0, 3000);
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    Fielder(Match::POSITION_SHORT).pos_ = Base(Match::BASE_2);
    // Stocks a run ahead of the update, after which the score reads 1 and the count of the run's
    // own state has begun.
    match.Stock_score(1);
    const int cheered = match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT];
    const int batterFrames = Batter().runP_[Player::RUNP_STATECNT];
    const int pitcherFrames = Fielder(Match::POSITION_PITCHER).runP_[Player::RUNP_STATECNT];
    match.Update();
    // The shortstop stands on second, and the entry with index 2 answers for that base.
    EXPECT_EQ(match.isBaseOn_, (Array{false, false, true, false}));
    EXPECT_EQ(match.GetScoreSum(0), 1);
    EXPECT_EQ(match.paramI_[Match::PARAMI_GETSCORE_STATECNT], 1);
    EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT], cheered + 1);
    EXPECT_EQ(Batter().runP_[Player::RUNP_STATECNT], batterFrames + 1);
    EXPECT_EQ(Fielder(Match::POSITION_PITCHER).runP_[Player::RUNP_STATECNT], pitcherFrames + 1);
}

TEST_F(PitchCycle, AChangeOfPlayersMadeDuringAPlayWaitsForTheNextBatterToWalkUp) {
    PlayerData& substitute = AddStudent();
    // The order of the two steps matters: the play comes first and must leave the change waiting,
    // and the batter's step then carries it out.
    for (const int step : {Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::STEP_MAIN_P02_BATTER_SETUP}) {
        udat.startMemberData_order_[0] = udat.startMemberData_deffence_[0] = &substitute;
        match.Update_edit_changePosition_flag();
        match.ChangeStep(step);
        match.Update();
        EXPECT_EQ(Batter().GetPlayerData() == &substitute, step == Match::STEP_MAIN_P02_BATTER_SETUP) << step;
    }
}

TEST_F(PitchCycle, AStepBeginsAfreshAndAHitOrAPitchStartsItsOwnCount) {
    // Values that a fresh step would not have, so that what a change of step clears can be told
    // from what it leaves. The step's count and value go to 0, while the defence step and the
    // release count of 9 stay.
    match.paramI_[Match::PARAMI_STEPCNT] = 7;
    match.paramI_[Match::PARAMI_STEPVALUE] = 1;
    match.paramI_[Match::PARAMI_BALL_RELEASECNT] = 9;
    match.ChangeDeffenceStep(Match::DEFFENCESTEP_P10_CATCH);
    match.paramI_[Match::PARAMI_DEFFENCESTEPCNT] = 4;
    match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
    EXPECT_EQ(
        (Array{match.GetStep(), match.paramI_[Match::PARAMI_STEPCNT], match.paramI_[Match::PARAMI_STEPVALUE],
               match.GetDeffenceStep(), match.paramI_[Match::PARAMI_BALL_RELEASECNT]}),
        (Array{Match::STEP_MAIN_P25_FOUL, 0, 0, Match::DEFFENCESTEP_P10_CATCH, 9}));
    match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
    EXPECT_EQ(match.paramI_[Match::PARAMI_BALL_RELEASECNT], 0);
    EXPECT_EQ(match.GetDeffenceStep(), Match::DEFFENCESTEP_P10_CATCH);
    // Entering the defence starts its inner steps over: from the catch step with a count of 4 back
    // to the fly step with 0.
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    EXPECT_EQ(match.GetDeffenceStep(), Match::DEFFENCESTEP_P01_FLY);
    EXPECT_EQ(match.paramI_[Match::PARAMI_DEFFENCESTEPCNT], 0);

    // Below a step, or up to it.
    match.ChangeStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT);
    // The second argument decides whether the named step itself counts. At P14, being under P14 is
    // false without it and true with it; P15 lies above, so that is true, and P13 lies below, so
    // that is false even when included.
    EXPECT_EQ((Array{match.IsUnderStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, false),
                     match.IsUnderStep(Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, true),
                     match.IsUnderStep(Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL, false),
                     match.IsUnderStep(Match::STEP_MAIN_P13_CATCHER_CATCH, true)}),
              (Array{false, true, true, false}));
}

TEST_F(PitchCycle, AReservedInstructionOpensItsWindowFromTheBattersWalkUpToTheWindUp) {
    const struct {
        int step;
        bool opens;
    } cases[] = {{Match::STEP_MAIN_P01_INIT_ONEBALL, false},
                 {Match::STEP_MAIN_P02_BATTER_SETUP, true},
                 {Match::STEP_MAIN_P11_PITCHER_SETUP, true},
                 {Match::STEP_MAIN_P12_BALL_RELEASE, false}};
    for (const auto& c : cases) {
        // A window left from the case before would be counted as one opened by this case.
        FormManager::GetInstance().formStack_.Clear();
        match.ChangeStep(c.step);
        match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION] = 1;
        match.Update();
        // In a step that may not open the window the request stays at 1 and is kept for later; in
        // one that may, it is used up as the form opens, so it does not open twice.
        EXPECT_EQ(match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION], c.opens ? 0 : 1) << c.step;
        EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), c.opens ? 1 : 0) << c.step;
    }
}

}  // namespace
}  // namespace game
