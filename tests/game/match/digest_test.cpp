// Watching as a digest, and the buttons of live play.
#include <vector>

#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/map.h"
#include "resources/rodovovi_com.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

// Steps the match as a digest and checks when each state ends, when control goes back to live
// play, and what the feed and the replay show. Watching puts a match form in place, whose state
// says whether the match is live or a digest, and drives Update_digest one step at a time, with a
// clock the test can set. ReplayPoses checks the figures of a pitch as they are posed, recorded
// and loaded again. The last two groups cover the shaking card and the damage numbers, the latter
// by comparing pixels.
class Watching : public RulesTest {
protected:
    Watching() {
        // The form starts in live play, so a test that wants the digest from its first step sets
        // STATE_DIGEST itself.
        apdat.frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
        apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_RODOVOVI;
    }

    // The clock set by SetClock captures this fixture, so it is taken off the match before the
    // fixture's counters are gone.
    ~Watching() override { match.wallClock_ = nullptr; }

    // A count of zero runs no step, which the timed states rely on when a state lasts one step.
    void Steps(int count) {
        while (count-- > 0) match.Update_digest();
    }

    /// A wall clock that moves on by `step` milliseconds each time it is read.
    void SetClock(int step) {
        // The clock moves before it answers, so two successive reads differ by exactly `step`, and
        // a test can tell how often the code looked at it.
        match.wallClock_ = [this, step] {
            ++clockReads;
            return now += step;
        };
    }

    int64_t now = 0;
    int clockReads = 0;
};

// The wait after the batter's call lasts six steps. Four are spent before the switch, thirty go by
// in the pause without being counted, the fifth leaves the state as it is and the sixth moves on.
// Asking for the digest twice must not lengthen the pause. Speed-up stays off during the pause and
// is on once the count resumes.
TEST_F(Watching, SwitchingToTheDigestPausesAndThenResumesItsCount) {
    match.ChangeDigestState(Match::DIGESTSTATE_P03_BATTERCALL_WAIT);
    Steps(4);
    match.Proc_moveScene(false);
    match.Proc_moveScene(false);
    EXPECT_TRUE(match.IsDigest());
    EXPECT_FALSE(match.Is_digestSpeedUpMode());
    Steps(30 + 1);
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P03_BATTERCALL_WAIT));
    EXPECT_TRUE(match.Is_digestSpeedUpMode());
    Steps(1);
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P11_NOTICE_OF_CHANCE));
}

// Step P50 with a count of 5 stands for a match whose last play is over. From either state that
// runs the engine ahead, the digest must find its way to the game-set state within ten steps, and
// must not fall back to live play on the way.
TEST_F(Watching, ADigestChosenAfterTheLastPlayReachesGameSet) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    for (const int state :
         {Match::DIGESTSTATE_P02_BATTERCALL, Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER}) {
        match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
        match.paramI_[Match::PARAMI_STEPCNT] = 5;
        match.ChangeDigestState(state);
        for (int step = 0; step < 10 && !match.IsDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE); ++step)
            Steps(1);
        EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE)) << state;
        EXPECT_TRUE(match.IsDigest()) << state;
    }
}

TEST_F(Watching, AStalledEngineIsHandedBackToLivePlayUntilTheNextPitch) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    // A wait this long keeps the engine from finishing the play, so the digest can't reach the end
    // of its run.
    match.AddScript_wait(INT32_MAX);
    // This refers to the wait's remaining count inside the script, so it follows the engine's
    // progress, and it must not be read once the script is cleared below.
    const int& waitLeft = (*match.script_.FirstElement())[1];
    match.ChangeDigestState(Match::DIGESTSTATE_P02_BATTERCALL);
    Steps(1);
    EXPECT_FALSE(match.IsDigest());

    // Asked for again during the same play, the digest does not stall on it a second time.
    const int stepsSoFar = INT32_MAX - waitLeft;
    for (const int state :
         {Match::DIGESTSTATE_P02_BATTERCALL, Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER}) {
        // The digest is asked for again here, because the step before it handed the match back to
        // live play.
        match.Proc_moveScene(false);
        match.ChangeDigestState(state);
        Steps(1);
        EXPECT_FALSE(match.IsDigest()) << state;
    }
    // The wait has not gone down since the first attempt, so the later requests returned to live
    // play without running the engine at all.
    EXPECT_EQ(INT32_MAX - waitLeft, stepsSoFar);

    // The long wait has to go first, or it would still hold the engine when the next pitch is set
    // up. Update then runs that set-up, which takes the gave-up flag off.
    match.script_.Clear();
    match.ChangeStep(Match::STEP_MAIN_P01_INIT_ONEBALL);
    match.Update();
    EXPECT_FALSE(match.CheckFlag(Match::FLAG_DIGEST_GAVE_UP)) << "a new pitch may be watched as a digest";
}

// Four states that run the engine ahead are each tried with a wait that can't run out. The clock
// gains a second on every read, so ten seconds are used up after about ten reads, and the bound of
// twenty leaves room for a few more.
TEST_F(Watching, ARunAheadOfTenSecondsGoesOnLive) {
    const struct {
        int state, step;
    } cases[] = {{Match::DIGESTSTATE_P02_BATTERCALL, Match::STEP_MAIN_P20_MAIN_DEFFENCE},
                 {Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER, Match::STEP_MAIN_P20_MAIN_DEFFENCE},
                 {Match::DIGESTSTATE_P70_TERNCHANGE_UPDATE, Match::STEP_MAIN_P40_TERNCHANGE_PRIPARE},
                 {Match::DIGESTSTATE_P72_TERNCHANGE_WAIT2, Match::STEP_MAIN_P41_TERNCHANGE}};
    match.AddScript_wait(INT32_MAX);
    for (const auto& c : cases) {
        // The case before ended in live play, so the form is put back into the digest each time.
        apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
        match.ChangeStep(c.step);
        match.ChangeDigestState(c.state);
        SetClock(1000);
        // The reads are counted afresh for each case, since the bound applies to a single run.
        clockReads = 0;
        Steps(1);
        EXPECT_FALSE(match.IsDigest()) << c.state;
        EXPECT_LT(clockReads, 20) << c.state << ": the clock, not a count of steps, ends the run";
    }
}

// Each state is checked on both sides of its limit. A state of six steps must still be there after
// five and be gone after the sixth; a state of one step is checked at once, with no step run, and
// then after its single step.
TEST_F(Watching, EachTimedStateLastsItsStepsAndThenMovesOn) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    const struct {
        int state, steps, next;
    } cases[] = {{Match::DIGESTSTATE_P01_MATCHSTART, 1, Match::DIGESTSTATE_P02_BATTERCALL},
                 {Match::DIGESTSTATE_P03_BATTERCALL_WAIT, 6, Match::DIGESTSTATE_P11_NOTICE_OF_CHANCE},
                 {Match::DIGESTSTATE_P10_CALL_PLAYER, 4, Match::DIGESTSTATE_P21_LOAD_RESULTMATCH},
                 {Match::DIGESTSTATE_P71_TERNCHANGE_WAIT, 20, Match::DIGESTSTATE_P72_TERNCHANGE_WAIT2},
                 {Match::DIGESTSTATE_P90_WAIT, 30, Match::DIGESTSTATE_P01_MATCHSTART}};
    // The player call has no fixed length: it lasts as many steps as this parameter says, so the 4
    // here is the 4 in the table.
    match.digestP_[Match::DIGESTP_PLAYERCALL_TIME] = 4;
    for (const auto& c : cases) {
        // Every case enters its state from the same one, whatever state the case before it moved
        // on to.
        match.ChangeDigestState(Match::DIGESTSTATE_P01_MATCHSTART);
        match.ChangeDigestState(c.state);
        Steps(c.steps - 1);
        EXPECT_TRUE(match.IsDigestState(c.state)) << c.state;
        Steps(1);
        EXPECT_TRUE(match.IsDigestState(c.next)) << c.state;
    }
}

// Going live puts a wait of twenty into the script. The script is emptied beforehand so that its
// first element is the one the switch added.
TEST_F(Watching, GoingLiveFromTheDigestHoldsTheEngineTwentyFrames) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.script_.Clear();
    match.Proc_moveScene(true);
    EXPECT_FALSE(match.IsDigest());
    // Checked with ASSERT because the next line reads through this pointer.
    ASSERT_NE(match.script_.FirstElement(), nullptr);
    EXPECT_EQ((*match.script_.FirstElement())[1], 20);
}

// The change of sides waits twenty steps, but the count starts only when the feed has finished
// showing the umpire's call. If the feed was last busy after step 70, the state must end on step
// 90.
TEST_F(Watching, TheChangeOfSidesHoldsItsCallUntilTheFeedHasShownIt) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.ChangeDigestState(Match::DIGESTSTATE_P71_TERNCHANGE_WAIT);
    match.digestMsgManager_->AddMsg_referee(DigestMsgManager::DIGESTMSGTYPE_REFEREE_TERNCHANGE);
    int step = 0, lastBusy = 0;
    // The limit of 1000 steps makes a state that never ends fail the checks below instead of
    // hanging the test.
    while (step < 1000 && match.IsDigestState(Match::DIGESTSTATE_P71_TERNCHANGE_WAIT)) {
        Steps(1);
        // Steps are numbered from one here, so this holds the last step after which the feed was
        // still busy, and zero means it was never seen busy.
        if (!match.digestMsgManager_->Is_msgAppearEnd()) lastBusy = step + 1;
        ++step;
    }
    EXPECT_GT(lastBusy, 0) << "the call was shown";
    EXPECT_EQ(step - lastBusy, 20) << "steps after the feed fell idle";
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P72_TERNCHANGE_WAIT2));
}

// The waiting state lasts thirty steps, so three steps stay inside it. Both the slide counter and
// each team's badge counter must gain one per step, which shows that these updates don't depend on
// the match moving forward.
TEST_F(Watching, EveryStepMovesTheEffectsAndTheHitRunBadgeOfBothTeams) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.ChangeDigestState(Match::DIGESTSTATE_P90_WAIT);
    std::vector<int> before;
    for (const auto& team : match.teams_)
        before.push_back(team->paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_DISPCNT]);
    const int slide = match.effP_[Match::EFFP_RESULTSLIDE_STATECNT];
    Steps(3);
    EXPECT_EQ(match.effP_[Match::EFFP_RESULTSLIDE_STATECNT], slide + 3);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(match.teams_[i]->paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_DISPCNT], before[i] + 3) << i;
}

// The digest is started while the match is still before play ball. The first step must leave it in
// its start state; after that the engine has to bring the match to its main state before the
// digest may move on to the first batter.
TEST_F(Watching, TheDigestWaitsForPlayBallBeforeItCallsTheFirstBatter) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.script_.Clear();
    match.ChangeState(Match::STATE_P04_PRESTART);
    match.ChangeDigestState(Match::DIGESTSTATE_P00_START);
    Steps(1);
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P00_START)) << "the engine is still before play ball";
    for (int step = 0; step < 1000 && match.IsDigestState(Match::DIGESTSTATE_P00_START); ++step) Steps(1);
    EXPECT_TRUE(match.IsState(Match::STATE_P11_MATCH_MAIN));
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P01_MATCHSTART));
}

// The long wait keeps the engine from ending the match, so the digest stays in the game-set state
// while the call is shown, finishes and is not repeated.
TEST_F(Watching, TheUmpireCallsGameSetOnceOnTheFirstStep) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.script_.Clear();
    match.AddScript_wait(INT32_MAX);
    // The feed has to be idle beforehand, or being busy after the first step would not prove that
    // this step made the call.
    ASSERT_TRUE(match.digestMsgManager_->Is_msgAppearEnd());
    match.ChangeDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE);
    Steps(1);
    EXPECT_FALSE(match.digestMsgManager_->Is_msgAppearEnd());
    for (int step = 0; step < 1000 && !match.digestMsgManager_->Is_msgAppearEnd(); ++step) Steps(1);
    EXPECT_TRUE(match.digestMsgManager_->Is_msgAppearEnd());
    Steps(20);
    EXPECT_TRUE(match.digestMsgManager_->Is_msgAppearEnd()) << "called a second time";
    EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE)) << "the engine ends the match";
}

// At game set the engine runs at the normal rate, so its step count must equal the number of
// digest steps at every point from 1 to 30.
TEST_F(Watching, AtGameSetTheUmpireSaysSoWithHisOutPoseAndTheEngineTakesAStepEachStep) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    const DigestMsgManager& feed = *match.digestMsgManager_;
    match.script_.Clear();
    match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
    match.ChangeDigestState(Match::DIGESTSTATE_P80_GAMESET_UPDATE);
    for (int step = 1; step <= 30; ++step) {
        Steps(1);
        EXPECT_EQ(match.paramI_[Match::PARAMI_STEPCNT], step);
    }
    const auto& shown = feed.digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
    // One message after thirty steps also shows that the call isn't added again on later steps;
    // ASSERT protects the reads of the first entry.
    ASSERT_EQ(shown.Size(), 1);
    EXPECT_EQ(shown[0].msg_, "ゲームセット");
    EXPECT_EQ(shown[0].paramI_[DigestMsg::PARAMI_PLAYER_SEB], Player::SEB_REFEREE_OUT);
}

// The rate follows from the state alone here: no step is run between the change of state and the
// check.
TEST_F(Watching, OnlyTheNoticeTheGameSetAndTheWaitRunAtTheNormalRate) {
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    const struct {
        int state;
        bool fast;
    } cases[] = {{Match::DIGESTSTATE_P03_BATTERCALL_WAIT, true},
                 {Match::DIGESTSTATE_P11_NOTICE_OF_CHANCE, false},
                 {Match::DIGESTSTATE_P10_CALL_PLAYER, true},
                 {Match::DIGESTSTATE_P21_LOAD_RESULTMATCH, true},
                 {Match::DIGESTSTATE_P71_TERNCHANGE_WAIT, true},
                 {Match::DIGESTSTATE_P80_GAMESET_UPDATE, false},
                 {Match::DIGESTSTATE_P90_WAIT, false}};
    for (const auto& c : cases) {
        match.ChangeDigestState(c.state);
        EXPECT_EQ(match.Is_digestSpeedUpMode(), c.fast) << c.state;
    }
}

// The limit is 50 milliseconds. A run of 49 gives the player call one step and a run of 50 gives
// it none, since the time already spent stands in for the wait. Whatever the run took, the digest
// goes on to the player call and stays a digest.
TEST_F(Watching, TheReplayWaitsAStepOnlyAfterARunOfUnderAFrame) {
    // The match is already over, so the run ends as soon as it starts; the clock moves once in between.
    const struct { int millis, playerCall; } cases[] = {{0, 1}, {49, 1}, {50, 0}, {3000, 0}};
    apdat.frmRodovoviMatch_->state_ = RodovoviMatchForm::STATE_DIGEST;
    match.ChangeStep(Match::STEP_MAIN_P50_GAMESET_PRIPARE);
    // With this count the game-set step is already done, so nothing but the clock's own movement
    // adds to the measured run.
    match.paramI_[Match::PARAMI_STEPCNT] = 5;
    for (const auto& c : cases) {
        SetClock(c.millis);
        // The case before left the digest in the player call, so the run state is entered again
        // for each clock.
        match.ChangeDigestState(Match::DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER);
        Steps(1);
        EXPECT_TRUE(match.IsDigestState(Match::DIGESTSTATE_P10_CALL_PLAYER)) << c.millis;
        EXPECT_EQ(match.digestP_[Match::DIGESTP_PLAYERCALL_TIME], c.playerCall) << c.millis;
        EXPECT_TRUE(match.IsDigest()) << c.millis;
    }
}

// The ball's x is set to the frame's number, so the x shown tells which frame was loaded. Asked
// for frame 240 of 250 saved, the replay gives 198, the last one kept.
TEST_F(Watching, TheReplayShowsOnlyThePitchAndStopsAtItsLastFrame) {
    SetRunners({2});
    for (int frame = 0; frame < 250; ++frame) {
        ball->pos_.x_ = frame;
        match.Save_battingDispRecord(Match::SAVE_BDR_PLACE_01_BALL_RELEASE);
    }
    match.Load_battingRecord(240);
    EXPECT_EQ(ball->digestPos_.x_, 198);
    EXPECT_EQ(RunnerFrom(2).paramI_[Player::PARAMI_DIGEST_SEBID], Player::DIRECT_LEFT);
    // The drawn character's id is the player's id plus 100 for side 1, so the catcher, player 1 of
    // that side, becomes 101.
    EXPECT_EQ(Fielder(Match::POSITION_CATCHER).paramI_[Player::PARAMI_DIGEST_DRAWCHARAID], 101);
    EXPECT_EQ(Fielder(Match::POSITION_CATCHER).paramI_[Player::PARAMI_DIGEST_DISP], 1);
    // The shortstop has no part in the recorded pitch, so the replay hides him.
    EXPECT_EQ(Fielder(Match::POSITION_SHORT).paramI_[Player::PARAMI_DIGEST_DISP], 0);
}

// An instruction asked for in live play is kept as a reservation. It must survive the return of
// the ball, where the at-bat is already over, and be used up at the pitcher's next set-up, where
// the digest gives way to live play and opens the transition window.
TEST_F(Watching, AnInstructionReservedInLivePlayIsGivenAtTheDigestsNextSetUp) {
    // Reserved during the play; the digest chosen as the ball is returned, where it last stopped for the
    // coach.
    int& reserved = match.paramI_[Match::PARAMI_RESERVE_INSTRUCTION];
    match.Update_matchInfo(Match::MATCHINFO_TYPE_COACH_DIRECT, Match::MATCHINFO_TOUCHTYPE_CLICK);
    ASSERT_EQ(reserved, 1);
    match.ChangeStep(Match::STEP_MAIN_P30_BALL_RETURN);
    match.ChangeDigestState(Match::DIGESTSTATE_P11_NOTICE_OF_CHANCE);
    match.Update_matchInfo(Match::MATCHINFO_TYPE_MOVESCENE_DIGEST, Match::MATCHINFO_TOUCHTYPE_CLICK);
    // The switch to the digest brings its pause of thirty steps; the one after it is the first on
    // which the notice state can act.
    Steps(30 + 1);
    EXPECT_TRUE(match.IsDigest()) << "the at-bat is over: the instruction waits for the next";
    EXPECT_EQ(reserved, 1);

    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    match.ChangeDigestState(Match::DIGESTSTATE_P11_NOTICE_OF_CHANCE);
    // One step is enough this time, because the match is already a digest and no new pause has
    // begun.
    Steps(1);
    EXPECT_FALSE(match.IsDigest());
    EXPECT_EQ(reserved, 0);
    const auto& forms = FormManager::GetInstance();
    // The newest form is the last in the list. The cast gives null if that form isn't a SubForm,
    // which the next line catches before its fields are read.
    const auto window = std::dynamic_pointer_cast<SubForm>(forms.GetForm(forms.GetFormsNum() - 1));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->type_, SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    EXPECT_EQ(window->value1_, RodovoviMatchForm::STATE_DIGEST)
        << "closed without an instruction, back to it";
}

// The restriction needs the starting option and also depends on the length of today's record: with
// the option set it holds at first, and it is lifted once the record has two entries.
TEST_F(Watching, AMatchBegunLiveStaysLiveForItsFirstHalf) {
    EXPECT_FALSE(match.Is_watchModeFullOnly());
    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 1;
    EXPECT_TRUE(match.Is_watchModeFullOnly());
    Member(0).todayRecord_aryList_.SetSize(2);
    EXPECT_FALSE(match.Is_watchModeFullOnly());
}

// A speed of 1 is the normal rate. The first press leaves it there, the second raises it to 2, and
// the same held button gives 6 once the match is in the foul step, so the speed depends on the
// step as well as on the button. Letting go brings it back to 1.
TEST_F(Watching, FastForwardLastsWhileHeldAndSlowsForTheCoach) {
    const auto touch = [&](int touchType) {
        match.Update_matchInfo(Match::MATCHINFO_TYPE_FASTMODE, touchType);
    };
    touch(Match::MATCHINFO_TOUCHTYPE_ON);
    EXPECT_EQ(match.GetCameraMoveFastModeValue(), 1) << "the first press only explains the button";
    touch(Match::MATCHINFO_TOUCHTYPE_ON);
    EXPECT_EQ(match.GetCameraMoveFastModeValue(), 2);
    match.ChangeStep(Match::STEP_MAIN_P25_FOUL);
    EXPECT_EQ(match.GetCameraMoveFastModeValue(), 6);
    touch(Match::MATCHINFO_TOUCHTYPE_LEAVE);
    EXPECT_EQ(match.GetCameraMoveFastModeValue(), 1);
}

// Shared set-up for the replay's poses. Since a standing row's id equals its facing, the motion id
// that Shown reads from a figure can be compared directly with the facing expected.
class ReplayPoses : public RulesTest {
protected:
    /// The standing motion has a row for each facing, whose id is the facing: of the eight ways, or
    /// of the four when `byFourWays`.
    void StandingRows(bool byFourWays) {
        // Eight rows are written in both modes; what changes is the search setting below, which
        // decides whether the eight-way or the four-way facing picks the row.
        for (int facing = 0; facing < 8; ++facing) {
            apdat.charaAnimeData_[facing].charaAnimeSebDataId_ = Player::SEB_CHARA_WALK;
            apdat.charaAnimeData_[facing].direct_ = facing;
        }
        apdat.charaAnimeSebData_[Player::SEB_CHARA_WALK].animeDataSearch_ =
            byFourWays ? CharaAnimeSebData::ANIMEDATA_SEARCH_4DIRECT
                       : CharaAnimeSebData::ANIMEDATA_SEARCH_8DIRECT;
    }
    static int Shown(const Player& figure) { return figure.paramI_[Player::PARAMI_DIGEST_SEBID]; }
};

// The facing comes from the place, not from the figure. All six figures are turned the same way,
// up and up-right, yet the runner on second must show row 6 by eight ways and row 1 by four.
TEST_F(ReplayPoses, EachFigureOfThePitchStandsInTheFacingOfItsPlace) {
    // Runners on first, second and third face (8-way, 4-way) (3, 3), (6, 1) and (1, 1); the batter and the
    // catcher (7, 0); the pitcher (6, 1).
    SetRunners({1, 2, 3});
    Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
    const struct {
        Player* figure;
        int direct8, direct4;
    } places[] = {{&RunnerFrom(1), 3, 3},
                  {&RunnerFrom(2), 6, 1},
                  {&RunnerFrom(3), 1, 1},
                  {&Batter(), 7, 0},
                  {&Fielder(Match::POSITION_PITCHER), 6, 1},
                  {&Fielder(Match::POSITION_CATCHER), 7, 0}};
    for (const bool byFourWays : {false, true}) {
        StandingRows(byFourWays);
        for (const auto& p : places) {
            p.figure->ChangeSeb(Player::SEB_CHARA_WALK);
            p.figure->ChangeDirect8(Player::DIRECT_UP);
            p.figure->ChangeDirect4(Player::DIRECT_UP_RIGHT);
            p.figure->Set_digestParam();
            EXPECT_EQ(Shown(*p.figure), byFourWays ? p.direct4 : p.direct8)
                << play::PositionOf(*p.figure) << (byFourWays ? " by four ways" : "");
        }
    }
}

// The first half reads the facings from a saved record, the second from Set_digestParam when the
// motion has no usable row.
TEST_F(ReplayPoses, ARecordedRunnerStandsOnHisBaseAndAFigureWithoutTheMotionStandsInHisFacing) {
    StandingRows(false);
    SetRunners({1, 2, 3});
    // Records are written at this number, so setting it to zero makes the save land in the record
    // read next.
    match.digestP_[Match::DIGESTP_RECORDNUM] = 0;
    match.Save_battingDispRecord(0);
    const auto& record = match.battingDispRecord_[0];
    for (const auto& [base, facing] : {std::pair{1, 3}, std::pair{2, 6}, std::pair{3, 1}}) {
        // The three runner slots follow one another, so base 2 is found one slot after the first
        // runner's.
        EXPECT_EQ(record[Match::BATTINGRECORD_CHARA_RUNNER1 + base - 1][Match::BATTINGRECORD_ARY_SEBID],
                  facing)
            << "base " << base;
    }

    // A motion with no row for his facing: a runner is shown standing in the facing of his base, and the
    // shortstop in his own.
    Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
    // The rows set up above belong to the walking motion, so a throw finds none for his facing and
    // the standing one is used instead.
    RunnerFrom(2).ChangeSeb(Player::SEB_CHARA_THROW);
    RunnerFrom(2).Set_digestParam();
    EXPECT_EQ(Shown(RunnerFrom(2)), Player::DIRECT_LEFT);
    Player& shortstop = Fielder(Match::POSITION_SHORT);
    shortstop.ChangeSeb(Player::SEB_CHARA_THROW);
    shortstop.ChangeDirect8(Player::DIRECT_UP);
    shortstop.ChangeDirect4(Player::DIRECT_UP_RIGHT);
    shortstop.Set_digestParam();
    EXPECT_EQ(Shown(shortstop), Player::DIRECT_UP);
}

// Every figure is first moved to the same wrong spot, so a correct result can't come from his own
// position: it has to be the base or the map's place for his role.
TEST_F(ReplayPoses, EachFigureOfThePitchIsShownAtItsPlace) {
    SetRunners({1, 2, 3});
    Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
    const struct {
        Player* figure;
        Vector3D at;
    } places[] = {{&RunnerFrom(1), Base(1)},
                  {&RunnerFrom(2), Base(2)},
                  {&RunnerFrom(3), Base(3)},
                  {&Batter(), Map::GetPosFromPosition(Match::POSITION2_BATTER_R)},
                  {&Fielder(Match::POSITION_PITCHER), Map::GetPosFromPosition(Match::POSITION_PITCHER)},
                  {&Fielder(Match::POSITION_CATCHER), Map::GetPosFromPosition(Match::POSITION_CATCHER)},
                  {&Fielder(Match::POSITION_CENTER), Map::GetPosFromPosition(Match::POSITION_CENTER)}};
    for (const auto& p : places) {
        p.figure->pos_ = {1, 0, 1};
        p.figure->Set_digestParam();
        EXPECT_EQ(p.figure->digestPos_.x_, p.at.x_) << p.figure->paramI_[Player::PARAMI_PLAYERID];
        EXPECT_EQ(p.figure->digestPos_.z_, p.at.z_) << p.figure->paramI_[Player::PARAMI_PLAYERID];
    }
    // The batter's place depends on his hand: the same batter, once marked left-handed, must move
    // to the other batter's box.
    Batter().GetPlayerData()->flag_ |= PlayerData::FLAG_LEFTHAND_PLAYER;
    Batter().Set_digestParam();
    EXPECT_EQ(Batter().digestPos_.x_, Map::GetPosFromPosition(Match::POSITION2_BATTER_L).x_);
}

// Both the role and the motion count. The pitcher's throw at 4 shows frame 1 and the batter's
// swing at 7 shows frame 2, while a throwing catcher, a swinging runner, and a pitcher or batter
// who is walking all show frame 0.
TEST_F(ReplayPoses, OnlyAThrowingPitcherAndASwingingBatterAreShownPartWay) {
    // Three ticks to a frame: a count of 4 is the second frame and 7 the third.
    SetRunners({1});
    Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
    const struct {
        Player* figure;
        int motion, count, frame;
    } cases[] = {{&Fielder(Match::POSITION_PITCHER), Player::SEB_CHARA_THROW, 4, 1},
                 {&Fielder(Match::POSITION_PITCHER), Player::SEB_CHARA_WALK, 4, 0},
                 {&Fielder(Match::POSITION_CATCHER), Player::SEB_CHARA_THROW, 4, 0},
                 {&Batter(), Player::SEB_CHARA_SWING1, 7, 2},
                 {&Batter(), Player::SEB_CHARA_WALK, 7, 0},
                 {&RunnerFrom(1), Player::SEB_CHARA_SWING1, 7, 0}};
    for (const auto& c : cases) {
        c.figure->ChangeSeb(c.motion);
        c.figure->OnFlag(Player::FLAG_ANIME);
        c.figure->paramI_[Player::PARAMI_SEBCNT] = c.count;
        c.figure->Set_digestParam();
        EXPECT_EQ(c.figure->paramI_[Player::PARAMI_DIGEST_ANIMEFRAME], c.frame) << &c - cases;
    }
}

// Two frames are saved, one with the ball in the pitcher's hand and one with it loose at x 30,
// then loaded after the figures' replay values have been spoiled. What was saved must come back
// for the six figures of the pitch, and the shortstop must be hidden.
TEST_F(ReplayPoses, ARecordedFrameShowsItsFiguresAndItsBallAgain) {
    StandingRows(false);
    SetRunners({1, 2, 3});
    // Each figure stands in a facing of his own, three ticks into his motion.
    const struct {
        Player* figure;
        int slot, side, facing, frame;  ///< A runner is recorded standing, from the start.
    } figures[] = {{&Fielder(Match::POSITION_PITCHER), Match::BATTINGRECORD_CHARA_PITCHER, 1, 2, 1},
                   {&Fielder(Match::POSITION_CATCHER), Match::BATTINGRECORD_CHARA_CATCHER, 1, 5, 1},
                   {&Batter(), Match::BATTINGRECORD_CHARA_BATTER, 0, 4, 1},
                   {&RunnerFrom(1), Match::BATTINGRECORD_CHARA_RUNNER1, 0, 3, 0},
                   {&RunnerFrom(2), Match::BATTINGRECORD_CHARA_RUNNER2, 0, 6, 0},
                   {&RunnerFrom(3), Match::BATTINGRECORD_CHARA_RUNNER3, 0, 1, 0}};
    for (const auto& f : figures) {
        f.figure->ChangeSeb(Player::SEB_CHARA_WALK);
        // The runners' slots come after the other three. A runner is turned up rather than to the
        // facing in the table, so the 3, 6 and 1 expected for him have to come from his base.
        f.figure->ChangeDirect8(f.slot < Match::BATTINGRECORD_CHARA_RUNNER1 ? f.facing : Player::DIRECT_UP);
        f.figure->OnFlag(Player::FLAG_ANIME);
        // At three ticks to a frame, a count of 4 is frame 1, which the pitcher, catcher and
        // batter must show; the runners are still expected at 0.
        f.figure->paramI_[Player::PARAMI_SEBCNT] = 4;
    }
    match.digestP_[Match::DIGESTP_RECORDNUM] = 0;
    // What an earlier pitch left in the record.
    for (auto& slot : match.battingDispRecord_[0]) slot[Match::BATTINGRECORD_ARY_ANIMEFRAME] = 2;
    // The ball is held for the first frame and released before the second, so the two records must
    // differ in their have-ball value, 1 and then 0.
    Fielder(Match::POSITION_PITCHER).HaveBall(*ball);
    match.Save_battingDispRecord(0);
    ball->havePlayer_.reset();
    ball->pos_ = {30, 40, 50};
    match.Save_battingDispRecord(0);
    // Both saves must have been counted, or the second record read below would not be from this
    // test.
    ASSERT_EQ(match.digestP_[Match::DIGESTP_RECORDNUM], 2);

    const auto& record = match.battingDispRecord_[0];
    for (const auto& f : figures) {
        const auto& slot = record[f.slot];
        EXPECT_EQ(slot[Match::BATTINGRECORD_ARY_TEAMID], f.side) << f.slot;
        EXPECT_EQ(slot[Match::BATTINGRECORD_ARY_PLAYERID], f.figure->paramI_[Player::PARAMI_PLAYERID])
            << f.slot;
        EXPECT_EQ(slot[Match::BATTINGRECORD_ARY_SEBID], f.facing) << f.slot;
        EXPECT_EQ(slot[Match::BATTINGRECORD_ARY_ANIMEFRAME], f.frame) << f.slot;
    }
    EXPECT_EQ(record[Match::BATTINGRECORD_BALL][Match::BATTINGRECORD_ARY_HAVEBALL], 1);
    EXPECT_EQ(match.battingDispRecord_[1][Match::BATTINGRECORD_BALL][Match::BATTINGRECORD_ARY_HAVEBALL], 0);

    // Shown again, once everybody has moved on; a frame past either end shows the nearest one.
    Player& shortstop = Fielder(Match::POSITION_SHORT);
    // With two frames saved, -3 is brought up to frame 0 and 7 down to frame 1, which the ball's x
    // of 0 or 30 tells apart.
    for (const auto& [index, ballX] : {std::pair{-3, 0.0f}, std::pair{0, 0.0f}, std::pair{7, 30.0f}}) {
        // Values that can't be right are put in first, so the checks pass only if loading writes
        // them anew.
        for (const auto& f : figures) f.figure->paramI_[Player::PARAMI_DIGEST_SEBID] = -1;
        shortstop.paramI_[Player::PARAMI_DIGEST_DISP] = 1;
        match.Load_battingRecord(index);
        EXPECT_EQ(ball->digestPos_.x_, ballX) << index;
        EXPECT_EQ(shortstop.paramI_[Player::PARAMI_DIGEST_DISP], 0) << index;
        for (const auto& f : figures) {
            const auto& shown = f.figure->paramI_;
            EXPECT_EQ(shown[Player::PARAMI_DIGEST_DISP], 1) << f.slot;
            EXPECT_EQ(shown[Player::PARAMI_DIGEST_SEBID], f.facing) << f.slot;
            EXPECT_EQ(shown[Player::PARAMI_DIGEST_ANIMEFRAME], f.frame) << f.slot;
            EXPECT_EQ(shown[Player::PARAMI_DIGEST_DRAWCHARAID], shown[Player::PARAMI_PLAYERID] + 100 * f.side)
                << f.slot;
        }
    }
}

using DigestShake = RulesTest;

// The pitcher's card shakes for twenty steps, jumping on every other step by up to three pixels each way,
// and then stands still again; a card that is not shaking never moves.
TEST_F(DigestShake, TheCardShakesForTwentyStepsByUpToThreePixels) {
    match.Change_effShakeState(Match::EFFP_SHAKESTATE_NORMAL);
    // A card at rest is stepped for longer than a whole shake lasts, and both offsets must stay
    // zero throughout.
    for (int step = 0; step < 30; ++step) {
        match.Update_digestEffect();
        EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_X], 0) << step;
        EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_Y], 0) << step;
    }
    match.Change_effShakeState(Match::EFFP_SHAKESTATE_SHAKE);
    bool moved = false;
    // This covers the first nineteen steps, during which the state must remain a shake; the
    // twentieth is taken after the loop and ends it.
    for (int count = 1; count < 20; ++count) {
        // Read before the update, so that an even step can be compared with the offsets the odd
        // step before it left.
        const int x = match.effP_[Match::EFFP_SHAKE_ADD_X], y = match.effP_[Match::EFFP_SHAKE_ADD_Y];
        match.Update_digestEffect();
        ASSERT_EQ(match.effP_[Match::EFFP_SHAKE_STATE], Match::EFFP_SHAKESTATE_SHAKE) << count;
        for (const int offset :
             {match.effP_[Match::EFFP_SHAKE_ADD_X], match.effP_[Match::EFFP_SHAKE_ADD_Y]}) {
            EXPECT_GE(offset, -3) << count;
            EXPECT_LE(offset, 3) << count;
        }
        if (count % 2 == 0) {
            EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_X], x) << count;
            EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_Y], y) << count;
        }
        // A single jump may land on the offset already there, so a move is asked for somewhere in
        // the run and not on each odd step.
        moved |= x != match.effP_[Match::EFFP_SHAKE_ADD_X] || y != match.effP_[Match::EFFP_SHAKE_ADD_Y];
    }
    EXPECT_TRUE(moved);
    match.Update_digestEffect();
    EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_STATE], Match::EFFP_SHAKESTATE_NORMAL);
    EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_X], 0);
    EXPECT_EQ(match.effP_[Match::EFFP_SHAKE_ADD_Y], 0);
}

// Compares whole pictures: the match's own effects against a number drawn directly at the place
// expected.
class DigestDamage : public GlScreenTest, public RulesTest {
protected:
    DigestDamage() { LoadShippedPack(AppData::RSRES_RODOVOVI_COM); }

    // Reads the screen row by row from the top, so two pictures are equal only if every pixel
    // matches.
    std::vector<int> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }

    // The expected number is drawn centred on the point given, so x and y can be compared directly
    // with the start of an effect plus its offset.
    std::vector<int> Number(int x, int y, int value) {
        return Picture([&](Graphics& g) {
            apdat.Draw_minusValue(g, x, y, value, RESRODOVOVICOM_SEB_NUMBER12, Graphics::ANCHOR_CENTER);
        });
    }
};

// A damage number rises ten pixels from seven above where it starts and takes no part in the shake; the
// second kind stays where it starts and shakes with the card.
TEST_F(DigestDamage, TheFirstKindRisesAndTheSecondShakesWithTheCard) {
    match.Change_effShakeState(Match::EFFP_SHAKESTATE_SHAKE);
    // The offsets are set by hand and stay put, because the test advances the list of effects and
    // not the shake.
    match.effP_[Match::EFFP_SHAKE_ADD_X] = 2;
    match.effP_[Match::EFFP_SHAKE_ADD_Y] = -1;
    const auto shown = [&] { return Picture([&](Graphics& g) { match.Draw_digestEffect(g); }); };
    match.Add_digestEffect_damage(30, 40, 5);
    // Started at (30, 40), the number appears at y 40 - 7 = 33, and its x is still 30 although the
    // shake offset is 2.
    EXPECT_TRUE(shown() == Number(30, 33, 5));
    // Seven steps carry it from 33 up to 23, the full ten pixels; the eighth step below must leave
    // it there.
    for (int step = 0; step < 7; ++step) match.Update_digestEffectList();
    EXPECT_TRUE(shown() == Number(30, 23, 5));
    match.Update_digestEffectList();
    EXPECT_TRUE(shown() == Number(30, 23, 5));
    // Fourteen more steps make twenty-two in all, by which time the number has gone and the
    // picture equals one with nothing drawn.
    for (int step = 8; step < 22; ++step) match.Update_digestEffectList();
    EXPECT_TRUE(shown() == Picture([](Graphics&) {}));

    // The first number has left the list, so this one is alone on the screen. It is shown before
    // any step, at 30 + 2 = 32 and 40 - 1 = 39, its start plus the shake.
    match.Add_digestEffect_damage2(30, 40, 5);
    EXPECT_TRUE(shown() == Number(32, 39, 5));
}

}  // namespace
}  // namespace game
