// The batter acting out a decided pitch: his swing, its timing and cells, its sounds and the start of the
// play.
#include "game/world/bubble_lines.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/diamond_fixture.h"

namespace game {
namespace {

using P = Player;

// These tests fix the outcome of a pitch in the ball's parameters, let the batter choose or play
// his swing, and read back his animation, the match step and the sounds started. RunSwing plays
// the swing command against a release count that it sets itself, as the match is not run. Other
// tests call the batter's methods directly, with old values planted first so that a missing write
// shows.
class BattingActions : public DiamondTest {
protected:
    BattingActions() { apdat.resSound_ = CountedSounds(); }

    int& Decided(int field) { return ball->paramI_[field]; }
    // The order is balls, strikes, outs, and leaving out the last one sets the outs to 0, not to
    // what they were.
    void SetCount(int balls, int strikes, int outs = 0) {
        match.count_[Match::ARYIDX_GAME] = {balls, strikes, outs};
    }
    // The number of starts keeps growing during a test, so callers take it before and after and
    // compare the difference.
    int Sounded(int id) const { return Counted(*apdat.resSound_, id).starts; }
    /// The cell shown; the staged animations end their cells at 3, 6, 9, ...
    static int CellOf(const Player& figure) {
        const int at = figure.paramI_[P::PARAMI_SEBCNT];
        return at == 0 ? 0 : (at - 1) / 3;
    }

    /// Runs the swing frame by frame from the release, and notes the frames on which the play began.
    struct Frame {
        int seb, cell;
    };
    // Returns what was shown after each frame, so the size of the result is the length of the
    // command when the limit is not reached. The arrival is counted in frames from the release,
    // and the frames on which the play began go to contacts when it is given.
    Vector<Frame> RunSwing(int type, bool meets, int arrival, int frames, Vector<int>* contacts = nullptr) {
        Decided(Ball::PARAMI_THROW_BATTINGFRAME) = arrival;
        Batter().batterP_[P::BATTERP_SWINGTYPE] = type;
        Batter().batterP_[P::BATTERP_ISHIT] = meets;
        // A run cut short by its limit leaves its swing in the queue, which would otherwise be
        // played before the new one.
        Batter().script_.Clear();
        Batter().AddScript_batterSwing();
        match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
        Vector<Frame> shown;
        for (int frame = 1; frame <= frames && !Batter().script_.IsEmpty(); ++frame) {
            // The release count is the clock of the swing. It is set by hand before each frame, so
            // frame 1 is the first after the release.
            match.paramI_[Match::PARAMI_BALL_RELEASECNT] = frame;
            Batter().Script();
            if (contacts && match.IsStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE)) {
                contacts->Add(frame);
                // The step is put back after being noted. A second start of the play would then be
                // noted as well, instead of hiding behind a step that had already changed.
                match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
            }
            shown.Add({Batter().paramI_[P::PARAMI_SEB], CellOf(Batter())});
        }
        return shown;
    }
};

TEST_F(BattingActions, EachSwingShowsItsCellsSoThatItsContactFrameFallsOnTheBallsArrival) {
    // Animation, the swing frames at which its cells end, and its contact frame.
    const struct {
        int type, seb;
        Vector<int> cellEnds;
        int contact;
    } rows[] = {{P::BATTERPSWINGTYPE_NORMAL, P::SEB_CHARA_SWING1, {0, 2, 4, 14}, 1},
                {P::BATTERPSWINGTYPE_BIG, P::SEB_CHARA_SWING2, {0, 2, 4, 6, 14}, 3},
                {P::BATTERPSWINGTYPE_BUNT, P::SEB_CHARA_BUNT, {0, 14}, 7},
                {P::BATTERPSWINGTYPE_WHIFF1, P::SEB_CHARA_WHIFF1, {0, 2, 4, 6, 6, 21}, 1},
                {P::BATTERPSWINGTYPE_WHIFF2, P::SEB_CHARA_WHIFF2, {0, 2, 4, 14, 22, 47}, 1},
                {P::BATTERPSWINGTYPE_WHIFF3, P::SEB_CHARA_WHIFF3, {0, 35}, -12},
                {P::BATTERPSWINGTYPE_DEADBALL, P::SEB_CHARA_DEADBALL, {0, 4, 19}, 2},
                {P::BATTERPSWINGTYPE_NOTSWING, P::SEB_CHARA_SWING1, {30}, 0}};
    constexpr int ARRIVAL = 20;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // For the normal swing this is 20 - 1 = 19, and the end is 19 + 14 = 33. For the third
        // whiff it is 20 + 12 = 32, and the end is 67, well inside the 200 frames allowed.
        const int start = ARRIVAL - row.contact;
        const int finish = start + row.cellEnds[row.cellEnds.Size() - 1];
        const auto shown = RunSwing(row.type, false, ARRIVAL, 200);
        // The command ends on the frame that the last cell ends.
        ASSERT_EQ(shown.Size(), finish);
        for (int frame = 1; frame <= finish; ++frame) {
            // The expected cell is the number of ends already reached, held at the last cell. The
            // normal swing shows cell 0 up to frame 18, cell 1 from 19, cell 2 from 21 and cell 3
            // from 23.
            int cell = 0;
            while (cell < row.cellEnds.Size() - 1 && frame >= start + row.cellEnds[cell]) ++cell;
            EXPECT_EQ(shown[frame - 1].seb, row.seb) << frame;
            EXPECT_EQ(shown[frame - 1].cell, cell) << frame;
        }
    }
}

TEST_F(BattingActions, OnlyABatThatMeetsTheBallStartsThePlayAndOnlyOnceOnItsArrival) {
    // The pitch's card shows at the contact, or when a swing that misses is over (frame 25 here).
    const auto pitchShown = [&] { return Decided(Ball::PARAMI_THROW_DISPCNT) == Ball::THROWINFO_DISPTIME; };
    for (const bool meets : {true, false}) {
        // With the ball arriving on frame 12 the swing runs from frame 11 to 25. The limits stop
        // it just before the arrival, on it, late in the swing, and not at all.
        for (const int frames : {11, 12, 22, 200}) {
            // The card's time is cleared for each run, so a card shown by an earlier one cannot
            // pass for this one's.
            Decided(Ball::PARAMI_MOVE_SETTYPE) = Ball::SETTYPE_PITCHER_THROW;
            Decided(Ball::PARAMI_THROW_DISPCNT) = 0;
            Vector<int> contacts;
            RunSwing(P::BATTERPSWINGTYPE_NORMAL, meets, 12, frames, &contacts);
            // The whole list is compared, so a second start of the play or one on a wrong frame
            // fails as well.
            EXPECT_EQ(contacts, meets && frames >= 12 ? Vector<int>{12} : Vector<int>{}) << meets;
            EXPECT_EQ(pitchShown(), meets ? frames >= 12 : frames > 22) << meets << " after " << frames;
            // The swing plays on to its end after the contact.
            if (frames == 22) {
                ASSERT_FALSE(Batter().script_.IsEmpty());
                EXPECT_EQ((*Batter().script_[0])[0], P::SCR_BATTER_SWING) << meets;
            }
        }
    }
}

TEST_F(BattingActions, AtTheReleaseTheBatterChoosesHisSwingAndStartsIt) {
    Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_SENDOFFBALL;
    // The type is set to an impossible value, so the one found below must have been chosen during
    // this call.
    Batter().batterP_[P::BATTERP_SWINGTYPE] = -1;
    Batter().script_.Clear();
    match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
    // One call at the release step does both things: it picks the type from the decided result,
    // here a ball let go by, and queues the swing.
    Batter().Proc_instruction_batter();
    EXPECT_EQ(Batter().batterP_[P::BATTERP_SWINGTYPE], P::BATTERPSWINGTYPE_NOTSWING);
    ASSERT_EQ(Batter().script_.Size(), 1);
    EXPECT_EQ((*Batter().script_[0])[0], P::SCR_BATTER_SWING);
}

TEST_F(BattingActions, AMissedSwingWhooshesAndAHitBatterCriesOutAsTheBallArrives) {
    const struct {
        int type, sound;
    } cases[] = {{P::BATTERPSWINGTYPE_WHIFF1, RESSOUND_SND_SE_SWING},
                 {P::BATTERPSWINGTYPE_WHIFF2, RESSOUND_SND_SE_SWING},
                 {P::BATTERPSWINGTYPE_DEADBALL, RESSOUND_SND_SE_DEAD_BALL},
                 {P::BATTERPSWINGTYPE_WHIFF3, -1},
                 {P::BATTERPSWINGTYPE_NOTSWING, -1}};
    constexpr int ARRIVAL = 15;
    for (const auto& c : cases) {
        // Both counts are taken before the two runs, so a sound that came too early in the first
        // would also spoil the check after the second.
        const int swings = Sounded(RESSOUND_SND_SE_SWING), cries = Sounded(RESSOUND_SND_SE_DEAD_BALL);
        // This run stops one frame short of the arrival. The next starts again from the release
        // and goes one frame further, so the sound is pinned to that frame.
        RunSwing(c.type, false, ARRIVAL, ARRIVAL - 1);
        EXPECT_EQ(Sounded(RESSOUND_SND_SE_SWING), swings) << c.type << " before the ball arrives";
        RunSwing(c.type, false, ARRIVAL, ARRIVAL);
        // The comparison on the right counts as 0 or 1, so the expected sound has to start exactly
        // once and the other not at all.
        EXPECT_EQ(Sounded(RESSOUND_SND_SE_SWING) - swings, c.sound == RESSOUND_SND_SE_SWING) << c.type;
        EXPECT_EQ(Sounded(RESSOUND_SND_SE_DEAD_BALL) - cries, c.sound == RESSOUND_SND_SE_DEAD_BALL) << c.type;
    }
}

TEST_F(BattingActions, TheSwingIsDrawnByItsRates) {
    // A called third strike is shown as a slump below a draw of 50; a bat that meets swings big from 80 of
    // 100; a missed third strike is a big whiff below 50, or below 80 when told to go for a home run.
    enum Pitch { TAKEN_STRIKE, MET, MISSED };
    const struct {
        Pitch pitch;
        // The draws come in pairs on either side of a limit, such as 49 and 50 or 79 and 80; the
        // limit itself already belongs to the upper side. The last row shows that another
        // instruction does not raise the rate of the big whiff.
        int instruction, draw, type;
    } cases[] = {
        {TAKEN_STRIKE, -1, 49, P::BATTERPSWINGTYPE_WHIFF3},
        {TAKEN_STRIKE, -1, 50, P::BATTERPSWINGTYPE_NOTSWING},
        {MET, -1, 79, P::BATTERPSWINGTYPE_NORMAL},
        {MET, -1, 80, P::BATTERPSWINGTYPE_BIG},
        {MISSED, -1, 49, P::BATTERPSWINGTYPE_WHIFF2},
        {MISSED, -1, 50, P::BATTERPSWINGTYPE_WHIFF1},
        {MISSED, Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN, 79, P::BATTERPSWINGTYPE_WHIFF2},
        {MISSED, Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN, 80, P::BATTERPSWINGTYPE_WHIFF1},
        {MISSED, Match::DIGESTINSTRUCTION_ID_BATTER_02_AURA, 50, P::BATTERPSWINGTYPE_WHIFF1},
    };
    // With two strikes in the count, any strike below is the third one.
    SetCount(0, 2);
    for (const auto& c : cases) {
        // Taken and missed pitches share the strike result and are told apart only by the swing
        // mark set next.
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) =
            c.pitch == MET ? Ball::BATTINGRESULT_HIT : Ball::BATTINGRESULT_STRIKE;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = c.pitch == MISSED;
        // The instruction would carry over from the case before, so it is taken back explicitly
        // when none is wanted.
        if (c.instruction < 0) {
            match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_NONE);
        } else {
            match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, c.instruction);
        }
        // The draw is fixed in advance, which makes the choice of swing repeatable.
        SetNextDraws({{100, c.draw}});
        Batter().Set_batterPParam();
        EXPECT_EQ(Batter().batterP_[P::BATTERP_SWINGTYPE], c.type) << &c - cases;
    }
}

TEST_F(BattingActions, ASwingTiresTheBatterByThePitchersEvaluationAndATakenPitchDoesNot) {
    // From 5 against a pitcher of evaluation 0 to 15 against the best of 1000.
    const struct {
        int outcome, swings, pitcherParams, lost;
    } cases[] = {{Ball::BATTINGRESULT_HIT, 1, 0, 5},
                 {Ball::BATTINGRESULT_STRIKE, 1, 0, 5},
                 {Ball::BATTINGRESULT_HIT, 1, 500, 10},
                 {Ball::BATTINGRESULT_STRIKE, 0, 1000, 0},
                 {Ball::BATTINGRESULT_SENDOFFBALL, 0, 1000, 0}};
    PlayerData& student = *Batter().GetPlayerData();
    for (const auto& c : cases) {
        SetParams(Fielder(Match::POSITION_PITCHER), c.pitcherParams);
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = c.outcome;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = c.swings;
        // The strength is put back to 500 for each case, so the difference below is the cost of
        // this one pitch.
        student.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL] = 500;
        Batter().Set_batterPParam();
        EXPECT_EQ(500 - student.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL], c.lost) << &c - cases;
    }
}

TEST_F(BattingActions, TheBatterTakesHisStanceAndHoldsItUntilTheRelease) {
    Batter().paramI_[P::PARAMI_SEB] = P::SEB_CHARA_WALK;
    // Both directions are set to up, which is neither of the values expected after the stance is
    // taken.
    Batter().paramI_[P::PARAMI_DIRECT8] = Batter().paramI_[P::PARAMI_DIRECT4] = P::DIRECT_UP;
    Batter().AddScript_setUpBatting();
    ASSERT_EQ(Batter().script_.Size(), 1);
    EXPECT_EQ((*Batter().script_[0])[0], P::SCR_BATTER_SETUP_BATTING);
    // One frame is enough: it sets pose and directions and takes the command out of the queue.
    Batter().Script();
    EXPECT_TRUE(Batter().script_.IsEmpty());
    EXPECT_EQ(Batter().paramI_[P::PARAMI_SEB], P::SEB_CHARA_SWING1);
    EXPECT_EQ(Batter().paramI_[P::PARAMI_DIRECT8], P::DIRECT_RIGHT);
    EXPECT_EQ(Batter().paramI_[P::PARAMI_DIRECT4], P::DIRECT_DOWN_RIGHT);

    // Between pitches he shows the first cell, and the last while the catcher holds the ball; a bunting
    // stance is kept, any other pose is put back to the swing's.
    const struct {
        int step, seb, shownSeb, cell;
    } cases[] = {{Match::STEP_MAIN_P11_PITCHER_SETUP, P::SEB_CHARA_WALK, P::SEB_CHARA_SWING1, 0},
                 {Match::STEP_MAIN_P11_PITCHER_SETUP, P::SEB_CHARA_BUNT, P::SEB_CHARA_BUNT, 0},
                 {Match::STEP_MAIN_P13_CATCHER_CATCH, P::SEB_CHARA_BUNT, P::SEB_CHARA_BUNT, 5},
                 {Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, P::SEB_CHARA_SWING1, P::SEB_CHARA_SWING1, 0}};
    for (const auto& c : cases) {
        match.ChangeStep(c.step);
        Batter().ChangeSeb(c.seb);
        // Count 8 lies in cell 2, which is neither of the expected cells 0 and 5, so each case
        // needs the count to be written.
        Batter().paramI_[P::PARAMI_SEBCNT] = 8;
        // The same method that starts the swing at the release only holds the pose in these steps.
        // The cell follows the step, and the batter-out catch shows the first cell, unlike the
        // ordinary catch.
        Batter().Proc_instruction_batter();
        EXPECT_EQ(Batter().paramI_[P::PARAMI_SEB], c.shownSeb) << c.step;
        EXPECT_EQ(CellOf(Batter()), c.cell) << c.step;
    }
}

TEST_F(BattingActions, ContactSoundsByTheOutcomeAndAHomeRunIsCalledByTheBatter) {
    const struct {
        int outcome;
        bool bunt, foulSkip;
        int sound;
        bool calls;
    } cases[] = {{Ball::BATTINGRESULT_GROUNDER, false, false, RESSOUND_SND_SE_BATTING_OUT, false},
                 {Ball::BATTINGRESULT_HIT, false, false, RESSOUND_SND_SE_BATTING_HIT, false},
                 {Ball::BATTINGRESULT_HOMERUN, false, false, RESSOUND_SND_SE_BATTING_HR, true},
                 {Ball::BATTINGRESULT_HOMERUN, false, true, RESSOUND_SND_SE_BATTING_HR, false},
                 {Ball::BATTINGRESULT_HIT, true, false, RESSOUND_SND_SE_BATTING_BUNT, false}};
    const int sounds[] = {RESSOUND_SND_SE_BATTING_OUT, RESSOUND_SND_SE_BATTING_HIT,
                          RESSOUND_SND_SE_BATTING_HR, RESSOUND_SND_SE_BATTING_BUNT};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The ball is shared by all cases, so the mark of the skipped foul is taken off before it
        // is set where wanted.
        ball->OffFlag(Ball::FLAG_FOUL_SKIP);
        if (c.foulSkip) ball->OnFlag(Ball::FLAG_FOUL_SKIP);
        ball->pos_ = Base(Match::BASE_HOME);
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = c.outcome;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = c.bunt;
        // A bunt is told to both sides, the ball and the swing type. Its case is a hit, yet the
        // bunt's sound is expected in place of the hit's.
        Batter().batterP_[P::BATTERP_SWINGTYPE] =
            c.bunt ? P::BATTERPSWINGTYPE_BUNT : P::BATTERPSWINGTYPE_NORMAL;
        Batter().fukidashiList_.Clear();
        Vector<int> before;
        for (const int id : sounds) before.Add(Sounded(id));
        Batter().Batting();
        // All four sounds are compared, so exactly one of them may start, and once only. The order
        // of the earlier counts is that of the sounds array.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Sounded(sounds[i]) - before[i], sounds[i] == c.sound) << i;
        // The same home run result is called or passed over in silence depending on the foul skip
        // mark alone.
        if (c.calls) {
            ASSERT_EQ(Batter().fukidashiList_.Size(), 1);
            EXPECT_EQ(Batter().fukidashiList_[0][3], P::FUKIDASHI_PLAYER_BATTING_HOMERUN);
        } else {
            EXPECT_TRUE(Batter().fukidashiList_.IsEmpty());
        }
    }
}

TEST_F(BattingActions, ContactStartsThePlayFromTheOutsAndRunnersAsTheyStandAndClearsTheLastPlaysMarks) {
    SetCount(0, 1, 2);
    SetRunners({1, 3});
    // From here on, marks of an earlier play are planted on runners, batter, team and fielders.
    // The checks after Batting() find them cleared, which they would not be if the contact skipped
    // one of them.
    for (const auto& figure : Batting().offencePlayerList_) figure->runP_[P::RUNP_RETURN_FLYOUT] = 1;
    Batter().runP_[P::RUNP_FUKIDASHI_GO_HOMEBASE] = 1;
    Fielding().paramI_[Team::PARAMI_FLYOUTGET] = 1;
    for (const auto& fielder : Fielding().deffencePlayerAry_)
        fielder->ballHolderP_[P::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 1;
    Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_GROUNDER;
    // A time of 0 stands for a ball not yet sent on its way, so any value above it comes from the
    // contact.
    Decided(Ball::PARAMI_MOVEPOS_ABLETIME) = 0;
    Batter().batterP_[P::BATTERP_SWINGTYPE] = P::BATTERPSWINGTYPE_NORMAL;
    match.ChangeStep(Match::STEP_MAIN_P12_BALL_RELEASE);
    Batter().script_.Clear();
    // Each figure is given third base as his goal; the -1 expected later means that this old plan
    // was dropped.
    for (const auto& figure : Batting().offencePlayerList_) figure->runP_[P::RUNP_GOBASE] = Match::BASE_3;
    // With the queues empty, the waiting command found at their head must have been put there by
    // this contact.
    for (const auto& fielder : Fielding().deffencePlayerAry_) fielder->ClearScript();

    Batter().Batting();
    EXPECT_TRUE(match.IsStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE));
    EXPECT_EQ(match.paramI_[Match::PARAMI_DEFFENCE_START_OUTCOUNT], 2);
    // Runners on first and third make two; the batter is not counted.
    EXPECT_EQ(match.paramI_[Match::PARAMI_DEFFENCE_START_BASENUM], 2);
    EXPECT_EQ(Batter().runP_[P::RUNP_FUKIDASHI_GO_HOMEBASE], 0);
    for (const auto& figure : Batting().offencePlayerList_)
        EXPECT_EQ(figure->runP_[P::RUNP_RETURN_FLYOUT], 0);
    // The ball is on its way, the runners plan afresh and the fielders start after their delays.
    EXPECT_GT(Decided(Ball::PARAMI_MOVEPOS_ABLETIME), 0);
    for (const auto& figure : Batting().offencePlayerList_) EXPECT_EQ(figure->runP_[P::RUNP_GOBASE], -1);
    for (const auto& fielder : Fielding().deffencePlayerAry_) {
        ASSERT_FALSE(fielder->script_.IsEmpty());
        EXPECT_EQ((*fielder->script_[0])[0], P::SCR_WAITSTOP);
    }
    EXPECT_FALSE(Fielding().IsFlyOutGet());
    for (const auto& fielder : Fielding().deffencePlayerAry_)
        EXPECT_EQ(fielder->ballHolderP_[P::BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK], 0);
    // The batter sets off for first.
    ASSERT_FALSE(Batter().script_.IsEmpty());
    EXPECT_EQ((*Batter().script_[0])[0], P::SCR_RUNNER_CHANGESTATE);
    EXPECT_EQ((*Batter().script_[0])[1], P::RUNPSTATE_RUNNER);

    // Alone at the plate, nobody is on base.
    SetRunners({});
    // The second contact follows in the same match, so the number of runners has to be taken
    // afresh and fall from 2 to 0.
    Batter().Batting();
    EXPECT_EQ(match.paramI_[Match::PARAMI_DEFFENCE_START_BASENUM], 0);
}

TEST_F(BattingActions, EachPitchSetsOffFromTheBaseReachedAndAStealKeepsTheRunnersWhereTheyGot) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    // Start, arrival and the base being run to are all different, so the value found in the start
    // tells which of them was taken over.
    runner.runP_[P::RUNP_BASE_ARRIVE] = Match::BASE_2;
    runner.runP_[P::RUNP_BASE_PROCESS] = Match::BASE_3;
    for (const int fromSteal : {0, 1}) {
        runner.runP_[P::RUNP_BASE_START] = Match::BASE_1;
        runner.runP_[P::RUNP_ONBASE_SAFEFLAG] = 1;
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = fromSteal;
        // The safe mark is cleared in both rounds, but the start moves up to the base reached only
        // when the pitch follows a steal.
        runner.Start_batting_reMatch();
        EXPECT_EQ(runner.runP_[P::RUNP_ONBASE_SAFEFLAG], 0);
        EXPECT_EQ(runner.runP_[P::RUNP_BASE_START], fromSteal ? Match::BASE_2 : Match::BASE_1) << fromSteal;
        // One who is not running keeps his start.
        Batter().ChangeRunState(P::RUNPSTATE_BATTER);
        Batter().runP_[P::RUNP_BASE_START] = Match::BASE_1;
        Batter().runP_[P::RUNP_BASE_ARRIVE] = Match::BASE_2;
        Batter().Start_batting_reMatch();
        EXPECT_EQ(Batter().runP_[P::RUNP_BASE_START], Match::BASE_1) << fromSteal;
    }
    // The start is set back to first, since the steal round has already moved it to second and
    // would hide what Start_batting does.
    runner.runP_[P::RUNP_BASE_START] = Match::BASE_1;
    runner.Start_batting();
    EXPECT_EQ(runner.runP_[P::RUNP_BASE_START], Match::BASE_2);
}

TEST_F(BattingActions, EachPitchSaysAfreshWhetherTheBatterBuntsAndEverySwingsAnimationCountsAsASwing) {
    // The bunt comes first and the plain pitch second, so the mark must be taken off again and not
    // merely set.
    for (const int bunt : {1, 0}) {
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_SENDOFFBALL;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = bunt;
        Batter().Set_batterPParam();
        EXPECT_EQ(Batter().batterP_[P::BATTERP_ISBUNT], bunt);
    }
    // The bunt, the slump and being hit by the pitch count as swings here too, although no full
    // swing is made in them.
    for (const int seb : {P::SEB_CHARA_SWING1, P::SEB_CHARA_SWING2, P::SEB_CHARA_BUNT, P::SEB_CHARA_WHIFF1,
                          P::SEB_CHARA_WHIFF2, P::SEB_CHARA_WHIFF3, P::SEB_CHARA_DEADBALL}) {
        Batter().ChangeSeb(seb);
        EXPECT_TRUE(Batter().IsSwingSeb()) << seb;
    }
    for (const int seb : {P::SEB_CHARA_WALK, P::SEB_CHARA_THROW, P::SEB_CHARA_CATCHER}) {
        Batter().ChangeSeb(seb);
        EXPECT_FALSE(Batter().IsSwingSeb()) << seb;
    }
}

}  // namespace
}  // namespace game
