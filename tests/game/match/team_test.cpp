// A side's batting order, counters and instructions, and the match snapshot.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Side = RulesTest;

TEST_F(Side, TheOrderWrapsAndNobodyIsListedTwice) {
    Team& team = Batting();
    team.InitOffenceTern();
    // Index 8 is the last place, so the next step has to go round to 0. Calling up the ninth twice
    // before it checks that he is entered once in each list.
    team.paramI_[Team::PARAMI_BATTERCALL_INDEX] = 8;
    const auto ninth = team.SetBatter(false);
    team.SetBatter(false);
    team.Proc_setNextBatterIndex();
    const auto first = team.SetBatter(false);

    EXPECT_EQ(ninth, team.playerList_[8]);
    EXPECT_EQ(first, team.playerList_[0]);
    const Vector<std::shared_ptr<Player>> latestFirst = {first, ninth};
    EXPECT_EQ(team.offencePlayerList_, latestFirst);
    EXPECT_EQ(team.digestBatterList_, latestFirst);
}

TEST_F(Side, TheBatterStaysOnTheCardAfterHisAtBatUntilTheNextIsUp) {
    // The batter bats fourth, after the two on base.
    Team& team = Batting();
    // The swap moves the batter from index 0 to index 3, so the next one up is found at index 4.
    std::swap(team.battingOrderPlayerAry_[0], team.battingOrderPlayerAry_[3]);
    team.paramI_[Team::PARAMI_BATTERCALL_INDEX] = 3;
    const auto nextUp = team.battingOrderPlayerAry_[4];
    // Who walks off the field, by the way the at-bat ended.
    const struct {
        const char* ending;
        Vector<int> bases;
        bool batterOut;
        int runnerOut;
    } cases[] = {{"out: struck out, caught or thrown out", {1, 2}, true, BOX},
                 {"double play", {1, 2}, true, Match::BASE_2},
                 {"fielder's choice", {1, 2}, false, Match::BASE_2},
                 {"runner caught stealing", {1, 2}, false, Match::BASE_1},
                 {"out with the bases empty", {}, true, BOX}};
    for (const auto& c : cases) {
        team.offencePlayerList_ = {Batter().shared_from_this()};
        SetRunners(c.bases);
        // The flags survive a case, so a runner put out earlier would walk off again in this one.
        for (const auto& figure : team.playerList_) figure->OffFlag(Player::FLAG_RUNNER_DELETE);
        if (c.batterOut) Batter().OnFlag(Player::FLAG_RUNNER_DELETE);
        if (c.runnerOut != BOX) RunnerFrom(c.runnerOut).OnFlag(Player::FLAG_RUNNER_DELETE);
        // Update takes the flagged figures off the list of players on offence. When the batter is
        // out, that list no longer tells who was batting, and the card has to show him all the
        // same.
        team.Update();
        ASSERT_EQ(team.offencePlayerList_.Contains(Batter().shared_from_this()), !c.batterOut) << c.ending;

        EXPECT_EQ(match.GetOffenceTeam().GetBatter().get(), &Batter()) << c.ending;
        // This moves the index on to 4 with nobody called up yet. The card follows SetBatter, not
        // the index.
        team.Proc_setNextBatterIndex();
        EXPECT_EQ(match.GetOffenceTeam().GetBatter().get(), &Batter()) << c.ending << ", the next called";
        team.SetBatter(false);
        EXPECT_EQ(match.GetOffenceTeam().GetBatter(), nextUp) << c.ending << ", the next at the plate";
        // Back to the batter's own place, since the next case sets up the same at-bat.
        team.paramI_[Team::PARAMI_BATTERCALL_INDEX] = 3;
    }
}

/// The manager's balloons, in the order he said them.
Vector<int> ManagersCalls(const GameManager& match) {
    Vector<int> calls;
    for (const auto& entry : match.digestResultMsgList_) {
        if (entry[GameManager::DIGESTRESULTMSGIDX_FUKIDASHI_CHARA] ==
            GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER)
            calls.Add(entry[GameManager::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE]);
    }
    return calls;
}

TEST_F(Side, TheManagerOpensTheHalfWithItsFirstBatterAndCallsEachToBat) {
    Team& team = Batting();
    team.InitOffenceTern();
    team.digestBatterList_.Clear();
    team.SetBatter(true);
    EXPECT_EQ(ManagersCalls(match),
              (Vector<int>{Player::FUKIDASHI_MANAGER_INNING_START, Player::FUKIDASHI_MANAGER_ATBATIN}));
    // Emptied so that the second check sees the next batter's call alone; the opening of the
    // inning must not be said again.
    match.digestResultMsgList_.Clear();
    team.Proc_setNextBatterIndex();
    team.SetBatter(true);
    EXPECT_EQ(ManagersCalls(match), (Vector<int>{Player::FUKIDASHI_MANAGER_ATBATIN}));
}

TEST_F(Side, ABatterWhoChoosesToBuntIsSentUpToBunt) {
    // With a runner on first and no outs a batter bunts now and then, with two out never.
    const struct {
        int outs;
        bool bunts;
    } cases[] = {{0, true}, {2, false}};
    for (const auto& c : cases) {
        SetRunners({1});
        SetCount(0, 0, c.outs);
        bool bunted = false;
        // The choice is made by chance, so one call proves nothing. With no outs the loop stops at
        // the first bunt; with two out all 200 calls have to pass without one.
        for (int call = 0; call < 200 && !bunted; ++call) {
            // Raised before each call, so SetBatter has to settle the flag both ways: a mark left
            // from earlier must come off when he does not bunt.
            Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
            Batting().SetBatter(false);
            bunted = Batter().CheckFlag(Player::FLAG_BUNT_ATBAT);
        }
        EXPECT_EQ(bunted, c.bunts) << c.outs << " out";
    }
}

TEST_F(Side, ARunnerWhoHasWalkedOffSitsOnTheBenchWithoutGloveOrWords) {
    SetRunners({1});
    Player& runner = RunnerFrom(1);
    runner.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_HIT);
    ASSERT_FALSE(runner.fukidashiList_.IsEmpty());
    runner.OnFlag(Player::FLAG_RUNNER_DELETE);
    Batting().Update();
    EXPECT_FALSE(Batting().offencePlayerList_.Contains(runner.shared_from_this()));
    EXPECT_EQ(runner.pos_, runner.GetMyBenchPos());
    EXPECT_TRUE(runner.fukidashiList_.IsEmpty());
    EXPECT_TRUE(runner.CheckFlag(Player::FLAG_NOTDISP_GLOVE));
    EXPECT_FALSE(Batter().CheckFlag(Player::FLAG_NOTDISP_GLOVE)) << "the batter is still up";
}

TEST_F(Side, EachOfTheSideAtBatIsToldByHowHeRuns) {
    // The instruction depends on the step as well as on how he runs, so the step is one with the
    // ball in play.
    match.ChangeStep(Match::STEP_MAIN_P20_MAIN_DEFFENCE);
    const struct {
        int runState, instruction;
    } cases[] = {{Player::RUNPSTATE_BATTER, Team::INSTRUCTION_BATTER},
                 {Player::RUNPSTATE_RUNNER, Team::INSTRUCTION_RUNNER},
                 {Player::RUNPSTATE_OUT, Team::INSTRUCTION_OUT},
                 {Player::RUNPSTATE_HOMEIN, Team::INSTRUCTION_HOMEIN}};
    for (const auto& c : cases) {
        Batter().runP_[Player::RUNP_STATE] = c.runState;
        EXPECT_EQ(Batting().GetTeamInstruction(Batter()), c.instruction) << c.runState;
    }
}

TEST_F(Side, HitsAreChargedToThePitcherAndTheLongestRunIsKept) {
    for (int hit = 0; hit < 3; ++hit) Batting().Add_matchHitNum();
    // Ending the streak at 3 leaves the record behind: the fourth hit makes a streak of 1 and a
    // total of 4, while the longest stays 3.
    Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM] = 0;
    Batting().Add_matchHitNum();
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_HITNUM], 4);
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM], 1);
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_RECORD], 3);
    EXPECT_EQ(Today(Fielder(Match::POSITION_PITCHER), PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM), 4);
}

TEST_F(Side, AnOpposingSchoolFlaggedLeftyPutsALeftHanderOnTheMound) {
    PlayerData::cpuDataList.Clear();
    // The pool is filled from the fielding side's own players, so Init has them to draw on.
    for (const auto& figure : Fielding().playerList_) PlayerData::cpuDataList.Add(figure->GetPlayerData());
    opponent.xls_warPotential_distribute_ = {1, 1, 1};
    Equip(Batter(), SkillData::EFFTYPE_BATTER_VS_LEFT_PITCHER_GOOD);
    // The pool is shared: a right-handed school after a left-handed one must not keep his hand. The school's
    // other flags say nothing of it.
    constexpr int OTHER_FLAGS = TeamData::FLAG_INIT | TeamData::FLAG_TEAMDATA_ORVANE;
    for (const bool lefty : {true, false, true}) {
        opponent.flag_ = OTHER_FLAGS | (lefty ? TeamData::FLAG_TEAMDATA_LEFTY_ACE : 0);
        // The flag is read while the side is set up, so a new value takes effect after Init and
        // StartMatch have run again.
        Fielding().Init(1, opponent.id_);
        Fielding().StartMatch();
        EXPECT_EQ(Fielding().GetPitcher()->IsLeftHandPlayer(), lefty);
        // The batter's skill against left-handers is asked through the match, so it has to follow
        // the hand of the pitcher now on the mound.
        EXPECT_EQ(match.Is_skillOk_vsPitcherLRArm(Batter()), lefty) << "Lefty Killer";
    }
}

TEST_F(Side, AnOpposingSchoolsBattersCarryItsFigures) {
    PlayerData::cpuDataList.Clear();
    for (const auto& figure : Fielding().playerList_) PlayerData::cpuDataList.Add(figure->GetPlayerData());
    opponent.xls_warPotential_distribute_ = {1, 1, 1};
    // At-bats, hits, home runs and runs batted in of the school's fourth batter.
    opponent.cpu_batter_[3] = {0, 40, 13, 2, 9};
    Fielding().Init(1, opponent.id_);
    Fielding().StartMatch();
    const PlayerData& fourth = *PlayerData::cpuDataList[3];
    const struct {
        int record, value;
    } cases[] = {{PlayerData::MATCHRECORD_BATTINGNUM, 40},
                 {PlayerData::MATCHRECORD_BATTINGNUM_ALL, 40},
                 {PlayerData::MATCHRECORD_HITNUM, 13},
                 {PlayerData::MATCHRECORD_HOMERUNNUM, 2},
                 {PlayerData::MATCHRECORD_GETSCORE, 9}};
    for (const auto& c : cases) EXPECT_EQ(fourth.todayRecord_[c.record], c.value) << c.record;
}

TEST_F(Side, TheClubsBenchStartsTheMatchRested) {
    PlayerData& bench = AddStudent();
    // He is in the club's list but not in the line-up, so the start of the match has to reach
    // beyond the nine.
    udat.playerDataList_.Add(&bench);
    bench.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] =
        bench.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 100;
    bench.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL] = bench.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL_MAX] =
        0;
    Batting().Init(0, Batting().paramI_[Team::PARAMI_DATAID]);
    Batting().StartMatch();
    // Checked first, since both values were set to 0 and would be equal if nothing had been done.
    EXPECT_GT(bench.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL_MAX], 0);
    EXPECT_EQ(bench.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL],
              bench.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL_MAX]);
}

TEST_F(Side, AtAChanceTheSideInTheFieldIsInAPinch) {
    SetRunners({1});
    EXPECT_FALSE(Fielding().Is_pinch()) << "no runner in scoring position";
    SetRunners({2});
    // A runner on second is enough for a chance. It belongs to the side at bat, and the other side
    // sees the same moment as a pinch, so the four answers must mirror each other.
    ASSERT_TRUE(match.IsUserChance());
    EXPECT_TRUE(Fielding().Is_pinch());
    EXPECT_FALSE(Batting().Is_pinch());
    EXPECT_TRUE(Batting().Is_chance());
    EXPECT_FALSE(Fielding().Is_chance());
}

TEST_F(Side, TheFielderThrownToGoesByTheStep) {
    // Team 1 is the side in the field, so the ball is on its way to the catcher.
    ball->paramI_[Ball::PARAMI_MOVE_TEAM] = 1;
    ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = Match::POSITION_CATCHER;
    Player& catcher = Fielder(Match::POSITION_CATCHER);
    const struct {
        int step, cnt;
        bool holds;
        int instruction;
    } cases[] = {{Match::STEP_MAIN_P12_BALL_RELEASE, 0, false, Team::INSTRUCTION_BALL_CATCH_PITCHERTHROW},
                 {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 0, false, Team::INSTRUCTION_BALL_CATCH},
                 {Match::STEP_MAIN_P20_MAIN_DEFFENCE, 0, true, Team::INSTRUCTION_BALLHOLDER_DECIDE},
                 {Match::STEP_MAIN_P25_FOUL, 0, true, Team::INSTRUCTION_DEFFENCE},
                 {Match::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL, 0, false, Team::INSTRUCTION_NONE},
                 {Match::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE, 0, false, Team::INSTRUCTION_NONE},
                 {Match::STEP_MAIN_P26_HOMERUN, 29, false, Team::INSTRUCTION_NONE},
                 {Match::STEP_MAIN_P26_HOMERUN, 30, false, Team::INSTRUCTION_DEFFENCE},
                 {Match::STEP_MAIN_P27_HOMERUN_AFTER, 0, true, Team::INSTRUCTION_DEFFENCE},
                 {Match::STEP_MAIN_P41_TERNCHANGE, 0, true, Team::INSTRUCTION_TERNCAHNGE}};
    for (const auto& c : cases) {
        match.ChangeStep(c.step);
        // Set after ChangeStep, so the case's own count stands whatever the change of step leaves
        // there. It matters for the home run: at 29 the fielder has no instruction yet, at 30 he
        // goes back to defending.
        match.paramI_[Match::PARAMI_STEPCNT] = c.cnt;
        ball->havePlayer_ = c.holds ? catcher.shared_from_this() : nullptr;
        EXPECT_EQ(Fielding().GetTeamInstruction(catcher), c.instruction) << c.step << " at " << c.cnt;
    }
}

TEST_F(Side, ASnapshotBringsBackThePlay) {
    SetRunners({1, 3});
    SetCount(2, 1, 1);
    Player& holder = Fielder(Match::POSITION_SHORT);
    ball->havePlayer_ = holder.shared_from_this();
    holder.haveBall_ = ball;
    holder.AddScript_wait(7);
    Fielding().outInfoList_ = {{Team::OUTYPE_TOUCHOUT, Match::BASE_2, Fielding().playerList_[1]}};
    match.SerializeMatchData(0);

    // The play is altered here after the snapshot, so that what is found after the load cannot be
    // left over from before.
    SetRunners({});
    SetCount(0, 0, 2);
    ball->havePlayer_.reset();
    holder.haveBall_.reset();
    holder.ClearScript();
    holder.pos_ = {};
    Fielding().outInfoList_.Clear();
    match.DeserializeMatchData(0);

    EXPECT_EQ(Batting().offencePlayerList_.Size(), 3);
    // The address is compared, so the load has to link the ball to the figure that already exists,
    // not to a new one.
    EXPECT_EQ(ball->havePlayer_.lock().get(), &holder);
    EXPECT_EQ(Fielding().outInfoList_[0].base, Match::BASE_2);
    // A second snapshot compared as a whole covers what is not checked singly, such as the
    // holder's script and position.
    match.SerializeMatchData(1);
    EXPECT_EQ(match.bin_matchData_[1], match.bin_matchData_[0]);
}

}  // namespace
}  // namespace game
