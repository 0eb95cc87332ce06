// The battery acting out a pitch: the pitcher's wait and wind-up, and the catcher's call and what follows.
#include "game/shell/my_config.h"
#include "tests/support/game/rules_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using P = Player;

// The tests drive one figure at a time: a command is queued with an AddScript_ call, Script() is
// called once per frame, and the result is read from the figure, the match step and the ball. A
// command is a row of ints, its kind first and its counters and limits after it. Values a frame
// should write are often set to something wrong beforehand, so that a passing check proves the
// write took place.
class Battery : public RulesTest {
protected:
    Player& Pitcher() { return Fielder(Match::POSITION_PITCHER); }
    // This returns a reference, so tests use it both to fix the outcome of a pitch beforehand and
    // to read back what the scripts wrote to the ball.
    int& Decided(int field) { return ball->paramI_[field]; }
    Player& Catcher() { return Fielder(Match::POSITION_CATCHER); }
    // The queue must hold a command at the given place, so RunFor tests for an empty queue before
    // it asks for the kind.
    static int Opcode(const Player& figure, int at = 0) { return (*figure.script_[at])[0]; }
    /// The cell shown; the staged animations end their cells at 3, 6, 9, ...
    static int CellOf(const Player& figure) {
        // A count of 8 gives (8 - 1) / 3 = 2, the third cell; counts 1 to 3 still belong to cell
        // 0.
        const int at = figure.paramI_[P::PARAMI_SEBCNT];
        return at == 0 ? 0 : (at - 1) / 3;
    }
    /// Runs the first command of the queue for up to `frames` frames; the frames it ran for.
    static int RunFor(Player& figure, int frames) {
        // The kind is noted before the first frame, so the queue must not be empty here. The frame
        // on which the command gives way is counted. A result equal to the limit also comes back
        // when the command is still running, and a follower of the same kind would not be noticed
        // as a change.
        const int opcode = Opcode(figure);
        for (int frame = 1; frame <= frames; ++frame) {
            figure.Script();
            if (figure.script_.IsEmpty() || Opcode(figure) != opcode) return frame;
        }
        return frames;
    }
};

TEST_F(Battery, ThePitcherWalksToThePlateThenWaitsTwentyFramesForTheSetUp) {
    const Vector3D plate = Map::POSITION_BASEPOS[Match::POSITION_PITCHER];
    // This is the step in which the wait may end; the loop at the end of the test shows the same
    // wait held up by another step.
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    Pitcher().script_.Clear();
    Pitcher().AddScript_pitcherWait();
    EXPECT_EQ(Pitcher().script_[0]->Size(), 3);
    EXPECT_EQ((Vector<int>{Opcode(Pitcher()), (*Pitcher().script_[0])[1], (*Pitcher().script_[0])[2]}),
              (Vector<int>{P::SCR_PITCHER_WAIT, 0, 20}));

    // Away from the plate he heads for it, and his wait only starts on it.
    Pitcher().pos_ = Base(Match::BASE_HOME);
    // The shortstop is borrowed as a measuring figure: turned from home towards the plate, he
    // supplies the direction expected of the pitcher.
    Player& probe = Fielder(Match::POSITION_SHORT);
    probe.SetDirectFrom2Pos(Pitcher().pos_, plate);
    for (int frame = 0; frame < 30; ++frame) {
        // The flag is raised anew on each frame, so the check below shows that each call of Script
        // takes it down.
        Pitcher().OnFlag(P::FLAG_MOVE_CHANGEDIRECT);
        // A direction that is surely wrong is set first: up, or down when up is the expected one.
        // The check after Script can then pass only if the frame turned him.
        Pitcher().paramI_[P::PARAMI_DIRECT8] =
            probe.paramI_[P::PARAMI_DIRECT8] == P::DIRECT_UP ? P::DIRECT_DOWN : P::DIRECT_UP;
        Pitcher().Script();
        // He faces the plate on his way.
        EXPECT_EQ(Pitcher().paramI_[P::PARAMI_DIRECT8], probe.paramI_[P::PARAMI_DIRECT8]);
        // Thirty frames are more than the twenty of the wait, so a count still at 0 shows that
        // frames spent away from the plate are not counted.
        EXPECT_EQ((*Pitcher().script_[0])[1], 0);
        EXPECT_FALSE(Pitcher().CheckFlag(P::FLAG_MOVE_CHANGEDIRECT));
    }
    EXPECT_EQ(Pitcher().goalPos_, plate);
    // He is put on the plate by hand, and from here the frames count: the command gives way on the
    // twentieth.
    Pitcher().pos_ = plate;
    EXPECT_EQ(RunFor(Pitcher(), 100), 20);
    EXPECT_EQ(Pitcher().paramI_[P::PARAMI_SEB], P::SEB_CHARA_THROW);
    EXPECT_EQ(CellOf(Pitcher()), 0);
    EXPECT_EQ(Pitcher().paramI_[P::PARAMI_DIRECT8], P::DIRECT_LEFT);
    ASSERT_EQ(Pitcher().script_.Size(), 1);
    // The wind-up starts on the frame that the wait ends.
    EXPECT_EQ(Opcode(Pitcher()), P::SCR_PITCHER_SETUP);
    // The counter already stands at 1, because the wind-up takes its first frame within the same
    // Script call that ends the wait.
    EXPECT_EQ((*Pitcher().script_[0])[1], 1);

    // Until the match is ready for the pitch he stays; a digest places him and goes on at once.
    for (const bool digest : {false, true}) {
        const test::ValueScope digestOnMainForm(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, digest);
        // The two rounds are opposites. Without the digest he is on the plate but the step is too
        // early, so only the step can hold him; with it the step is right but he starts from home.
        match.ChangeStep(digest ? Match::STEP_MAIN_P11_PITCHER_SETUP : Match::STEP_MAIN_P04_RUNNER_SETUP);
        Pitcher().script_.Clear();
        Pitcher().pos_ = digest ? Base(Match::BASE_HOME) : plate;
        Pitcher().paramI_[P::PARAMI_DIRECT8] = P::DIRECT_RIGHT;
        Pitcher().AddScript_pitcherWait();
        // A result of 100 means the wait outlasted five times its twenty frames. In the digest a
        // single frame covers both the way to the plate and the wait.
        EXPECT_EQ(RunFor(Pitcher(), 100), digest ? 1 : 100) << digest;
        if (digest) {
            EXPECT_EQ(play::Distance(Pitcher().pos_, plate), 0);
            continue;
        }
        // On the plate he stands in the first cell of his throw, facing home.
        EXPECT_EQ(Pitcher().paramI_[P::PARAMI_SEB], P::SEB_CHARA_THROW);
        EXPECT_EQ(CellOf(Pitcher()), 0);
        EXPECT_EQ(Pitcher().paramI_[P::PARAMI_DIRECT8], P::DIRECT_LEFT);
    }
}

TEST_F(Battery, ThePitchLeavesTheHandOnTheEighthFrameOfTheWindUp) {
    // The cells of the throw end at 6, 9 and 23.
    Pitcher().pos_ = Map::POSITION_BASEPOS[Match::POSITION_PITCHER];
    Pitcher().HaveBall(*ball);
    Pitcher().script_.Clear();
    Pitcher().AddScript_pitcherSetUp();
    EXPECT_EQ(Pitcher().script_[0]->Size(), 2);
    EXPECT_EQ((*Pitcher().script_[0])[1], 0);
    match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
    // The record is read afresh at each call, and only its growth over the value taken before the
    // loop is compared.
    const auto throws = [&] {
        return Pitcher().GetPlayerData()->todayRecord_[PlayerData::MATCHRECORD_PITCHER_THROWNUM];
    };
    const int before = throws();
    for (int frame = 1; frame <= 23; ++frame) {
        SCOPED_TRACE(frame);
        // He is turned the wrong way before each frame, so facing left has to be written on every
        // frame of the wind-up up to the 22nd, not just on the first.
        Pitcher().paramI_[P::PARAMI_DIRECT8] = P::DIRECT_RIGHT;
        Pitcher().Script();
        // The release step and the pitcher's throw count change on the same frame, and the count
        // rises by one only, however long the follow-through lasts.
        EXPECT_EQ(match.IsStep(Match::STEP_MAIN_P12_BALL_RELEASE), frame >= 8);
        EXPECT_EQ(throws() - before, frame >= 8 ? 1 : 0);
        // The step is entered anew after the seventh frame, and the release is still expected on
        // the eighth.
        if (frame == 7) match.ChangeStep(Match::STEP_MAIN_P11_PITCHER_SETUP);
        if (frame < 23) {
            ASSERT_EQ(Pitcher().script_.Size(), 1);
            EXPECT_EQ(Pitcher().paramI_[P::PARAMI_SEB], P::SEB_CHARA_THROW);
            EXPECT_EQ(Pitcher().paramI_[P::PARAMI_DIRECT8], P::DIRECT_LEFT);
            // Frames 2 to 5 show cell 1, frames 6 to 8 cell 2 and frames 9 to 22 cell 3, so the
            // release falls within cell 2. The first frame is left out of this check.
            if (frame > 1) EXPECT_EQ(CellOf(Pitcher()), frame < 6 ? 1 : frame < 9 ? 2 : 3);
        }
    }
    EXPECT_TRUE(Pitcher().script_.IsEmpty());
    EXPECT_EQ(Pitcher().paramI_[P::PARAMI_SEB], P::SEB_CHARA_WALK);
    // The second and third values agree with the frames found above: release on 8, end on 23.
    EXPECT_EQ(Pitcher().GetPitcherThrowAry(1), (Array<int, P::THROW_P99_MAX>{1, 8, 23, 1}));
}

TEST_F(Battery, TheCatcherHasThePitchCalledAndCountedThenWaitsFiveFramesUnlessARunnerSteals) {
    Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_STRIKE;
    Player& umpire = *match.refereeList_[Match::BASE_HOME];
    for (const bool steal : {false, true}) {
        for (const bool strike : {true, false}) {
            SCOPED_TRACE(strike);
            SetRunners({1});
            // The runner on first is there in all four rounds; only this mark differs, so it alone
            // accounts for the wait being dropped.
            RunnerFrom(1).runP_[P::RUNP_STEALBASE_ACT] = steal;
            Decided(Ball::PARAMI_THROW_BATTING_RESULT) =
                strike ? Ball::BATTINGRESULT_STRIKE : Ball::BATTINGRESULT_SENDOFFBALL;
            // With one ball and one strike neither call completes the count, so the plain step to
            // 2 can be seen for both.
            SetCount(1, 1, 0);
            // The walking pose at count 8, which is cell 2, differs in both animation and cell
            // from the crouch that is expected.
            Catcher().paramI_[P::PARAMI_SEB] = P::SEB_CHARA_WALK;
            Catcher().paramI_[P::PARAMI_SEBCNT] = 8;
            Catcher().script_.Clear();
            Decided(Ball::PARAMI_MOVE_SETTYPE) = Ball::SETTYPE_PITCHER_THROW;
            Decided(Ball::PARAMI_THROW_DISPCNT) = 0;
            Catcher().AddScript_catcherWait();
            EXPECT_EQ(
                (Vector<int>{Opcode(Catcher()), (*Catcher().script_[0])[1], (*Catcher().script_[0])[2]}),
                (Vector<int>{P::SCR_CATCHER_WAIT, 0, 5}));
            // The call falls on this first frame. With a stealing runner the command is gone after
            // it.
            Catcher().Script();
            if (steal) {
                EXPECT_TRUE(Catcher().script_.IsEmpty());
            } else {
                // He holds the first cell of his crouch while he waits.
                Catcher().paramI_[P::PARAMI_SEBCNT] = 8;
                // One frame has already run, so four more make up the five of the wait. The count
                // was pushed to cell 2 just before, and must come back to cell 0.
                EXPECT_EQ(RunFor(Catcher(), 100), 4);
            }
            EXPECT_EQ(umpire.refereeP_[P::REFEREEP_STATEVALUE1],
                      strike ? P::REFEREECALL_STRIKE : P::REFEREECALL_BALL);
            // This is read after the whole wait, so it also shows that the later frames do not
            // count the pitch a second time.
            EXPECT_EQ(Count(), (strike ? Array<int, 3>{1, 2, 0} : Array<int, 3>{2, 1, 0}));
            EXPECT_EQ(Catcher().paramI_[P::PARAMI_SEB], P::SEB_CHARA_CATCHER);
            EXPECT_EQ(CellOf(Catcher()), 0);
            // The pitch's card shows with the call.
            EXPECT_EQ(Decided(Ball::PARAMI_THROW_DISPCNT), Ball::THROWINFO_DISPTIME);
        }
    }
}

TEST_F(Battery, TheSquadAndThePlayersReactToTheCall) {
    // The squad: a great cheer after 35 frames for the club's strike-out, a small one after 10 for any other
    // strike it throws or ball it takes. The batter and, in a pinch, the pitcher say a line.
    const int NONE = -1;
    // The balls and strikes are those before the call: a strike at two strikes is the strike-out,
    // and a ball at three balls is the walk, which brings neither cheer nor line.
    const struct {
        bool clubFields, strike, swung;
        int balls, strikes;
        bool pinch;
        int cheer, wait, batterSays, pitcherSays;
    } cases[] = {
        {true, true, false, 0, 2, false, Match::ASSISTCHEER_STATE_GLAD, 35, NONE, NONE},
        {true, true, false, 0, 1, false, Match::ASSISTCHEER_STATE_GLAD_MINI, 10,
         P::FUKIDASHI_PLAYER_STRIKE_MISS, NONE},
        {true, true, true, 0, 0, false, Match::ASSISTCHEER_STATE_GLAD_MINI, 10,
         P::FUKIDASHI_PLAYER_STRIKE_SWING, NONE},
        {true, true, false, 0, 0, true, Match::ASSISTCHEER_STATE_GLAD_MINI, 10,
         P::FUKIDASHI_PLAYER_STRIKE_MISS, P::FUKIDASHI_PLAYER_PITCHER_PINCH_STRIKE},
        {false, true, false, 0, 2, false, NONE, 0, NONE, NONE},
        {false, true, true, 0, 1, false, NONE, 0, P::FUKIDASHI_PLAYER_STRIKE_SWING, NONE},
        {false, false, false, 2, 1, false, Match::ASSISTCHEER_STATE_GLAD_MINI, 10,
         P::FUKIDASHI_PLAYER_BALL_MISS, NONE},
        {false, false, false, 0, 2, false, Match::ASSISTCHEER_STATE_GLAD_MINI, 10,
         P::FUKIDASHI_PLAYER_BALL_MISS_2STRIKE, NONE},
        {false, false, false, 3, 0, false, NONE, 0, NONE, NONE},
        {true, false, false, 0, 0, true, NONE, 0, P::FUKIDASHI_PLAYER_BALL_MISS,
         P::FUKIDASHI_PLAYER_PITCHER_PINCH_BALL},
        {true, false, false, 0, 0, false, NONE, 0, P::FUKIDASHI_PLAYER_BALL_MISS, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetHalf(0, c.clubFields ? 1 : 0);
        Team& batting = match.GetOffenceTeam();
        // The list is cut down to the batter, so a runner placed by an earlier pinch case does not
        // count in this one.
        batting.offencePlayerList_ = {batting.Get_batterCallPlayer()};
        Player& batter = Require(batting.GetBatter());
        Player& pitcher = *match.GetDeffenceTeam().GetPitcher();
        Player& catcher = *match.GetDeffenceTeam().deffencePlayerAry_[Match::POSITION_CATCHER];
        if (c.pinch) {
            Player& runner = *batting.playerList_[5];
            runner.ChangeRunState(P::RUNPSTATE_RUNNER);
            // A runner who has started from and arrived at second is what makes the pinch here.
            runner.runP_[P::RUNP_BASE_START] = runner.runP_[P::RUNP_BASE_ARRIVE] = Match::BASE_2;
            batting.offencePlayerList_.Add(runner.shared_from_this());
        }
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) =
            c.strike ? Ball::BATTINGRESULT_STRIKE : Ball::BATTINGRESULT_SENDOFFBALL;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = c.swung;
        std::set<int> batterSaid, pitcherSaid;
        // The lines heard over sixty tries are gathered in sets. A try may pass in silence, but
        // the expected line has to turn up at least once and no other line may.
        for (int attempt = 0; attempt < 60; ++attempt) {
            // Each call moves the count on, so it is put back for every try; otherwise the second
            // try would judge a different situation.
            SetCount(c.balls, c.strikes, 0);
            match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
            match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT] = 7;
            batter.fukidashiList_.Clear();
            pitcher.fukidashiList_.Clear();
            match.gameManager_effect_.Clear();
            catcher.script_.Clear();
            catcher.AddScript_catcherWait();
            catcher.Script();
            EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE],
                      c.cheer == NONE ? Match::ASSISTCHEER_STATE_STAND : c.cheer);
            // The delay is stored as a negative count, -35 or -10. The 7 set above survives when
            // no cheer is due, which shows that the state was left alone.
            EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT], c.cheer == NONE ? 7 : -c.wait);
            for (const auto& [figure, said] :
                 {std::pair{&batter, &batterSaid}, std::pair{&pitcher, &pitcherSaid}})
                if (!figure->fukidashiList_.IsEmpty()) said->insert(figure->fukidashiList_[0][3]);
        }
        // An empty set demands silence on all sixty tries, not just on the last one.
        EXPECT_EQ(batterSaid, c.batterSays == NONE ? std::set<int>{} : std::set<int>{c.batterSays});
        EXPECT_EQ(pitcherSaid, c.pitcherSays == NONE ? std::set<int>{} : std::set<int>{c.pitcherSays});
        // The effects are cleared on each try, so what is examined here comes from the last one.
        if (c.cheer == Match::ASSISTCHEER_STATE_GLAD) {
            // The strike-out's own balloon.
            ASSERT_FALSE(match.gameManager_effect_.IsEmpty());
            EXPECT_EQ(match.gameManager_effect_[0][0], Match::GAMEMANAGER_EFFID_FUKIDASHI);
            EXPECT_EQ(match.gameManager_effect_[0][5], Match::ASSIST_CHEER_FUKIDASHIID_DEFFENCE_3STRIKE);
        }
    }
}

TEST_F(Battery, InADigestTheCatcherHandsTheBallBackAtOnceAndTheBattersSwingIsDropped) {
    const test::ValueScope digestOnMainForm(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, true);
    SetCount(1, 1, 0);
    SetRunners({});
    match.ChangeStep(Match::STEP_MAIN_P13_CATCHER_CATCH);
    Catcher().HaveBall(*ball);
    Batter().script_.Clear();
    // The swing is queued but the batter's own Script is never called, so the queue found empty at
    // the end was emptied by the catcher's frame.
    Batter().AddScript_batterSwing();
    Catcher().AddScript_catcherNextDecide();
    Catcher().Script();
    EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P30_BALL_RETURN);
    // The holding is recorded on both sides, by the ball and by the figure. A hand-over has to
    // change the ball's holder, give the pitcher the ball and take it from the catcher.
    EXPECT_EQ(ball->havePlayer_.lock().get(), &Pitcher());
    EXPECT_EQ(Pitcher().haveBall_.lock(), ball);
    EXPECT_FALSE(Catcher().haveBall_.lock());
    EXPECT_TRUE(Batter().script_.IsEmpty());
}

}  // namespace
}  // namespace game
