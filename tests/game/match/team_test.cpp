// A side's batting order, counters and instructions, and the match snapshot.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Side = RulesTest;

TEST_F(Side, TheOrderWrapsAndNobodyIsListedTwice) {
    Team& team = Batting();
    team.InitOffenceTern();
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
        for (const auto& figure : team.playerList_) figure->OffFlag(Player::FLAG_RUNNER_DELETE);
        if (c.batterOut) Batter().OnFlag(Player::FLAG_RUNNER_DELETE);
        if (c.runnerOut != BOX) RunnerFrom(c.runnerOut).OnFlag(Player::FLAG_RUNNER_DELETE);
        team.Update();
        ASSERT_EQ(team.offencePlayerList_.Contains(Batter().shared_from_this()), !c.batterOut) << c.ending;

        EXPECT_EQ(match.GetOffenceTeam().GetBatter().get(), &Batter()) << c.ending;
        team.Proc_setNextBatterIndex();
        EXPECT_EQ(match.GetOffenceTeam().GetBatter().get(), &Batter()) << c.ending << ", the next called";
        team.SetBatter(false);
        EXPECT_EQ(match.GetOffenceTeam().GetBatter(), nextUp) << c.ending << ", the next at the plate";
        team.paramI_[Team::PARAMI_BATTERCALL_INDEX] = 3;
    }
}

TEST_F(Side, HitsAreChargedToThePitcherAndTheLongestRunIsKept) {
    for (int hit = 0; hit < 3; ++hit) Batting().Add_matchHitNum();
    Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM] = 0;
    Batting().Add_matchHitNum();
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_HITNUM], 4);
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM], 1);
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_RECORD], 3);
    EXPECT_EQ(Today(Fielder(Match::POSITION_PITCHER), PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM), 4);
}

TEST_F(Side, AnOpposingSchoolFlaggedLeftyPutsALeftHanderOnTheMound) {
    PlayerData::cpuDataList.Clear();
    for (const auto& figure : Fielding().playerList_) PlayerData::cpuDataList.Add(figure->GetPlayerData());
    opponent.xls_warPotential_distribute_ = {1, 1, 1};
    Equip(Batter(), SkillData::EFFTYPE_BATTER_VS_LEFT_PITCHER_GOOD);
    // The pool is shared: a right-handed school after a left-handed one must not keep his hand.
    for (const bool lefty : {true, false, true}) {
        opponent.flag_ = lefty ? TeamData::FLAG_TEAMDATA_LEFTY_ACE : 0;
        Fielding().Init(1, opponent.id_);
        Fielding().StartMatch();
        EXPECT_EQ(Fielding().GetPitcher()->IsLeftHandPlayer(), lefty);
        EXPECT_EQ(match.Is_skillOk_vsPitcherLRArm(Batter()), lefty) << "Lefty Killer";
    }
}

TEST_F(Side, TheFielderThrownToGoesByTheStep) {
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
                 {Match::STEP_MAIN_P26_HOMERUN, 29, false, Team::INSTRUCTION_NONE},
                 {Match::STEP_MAIN_P26_HOMERUN, 30, false, Team::INSTRUCTION_DEFFENCE},
                 {Match::STEP_MAIN_P41_TERNCHANGE, 0, true, Team::INSTRUCTION_TERNCAHNGE}};
    for (const auto& c : cases) {
        match.ChangeStep(c.step);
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

    SetRunners({});
    SetCount(0, 0, 2);
    ball->havePlayer_.reset();
    holder.haveBall_.reset();
    holder.ClearScript();
    holder.pos_ = {};
    Fielding().outInfoList_.Clear();
    match.DeserializeMatchData(0);

    EXPECT_EQ(Batting().offencePlayerList_.Size(), 3);
    EXPECT_EQ(ball->havePlayer_.lock().get(), &holder);
    EXPECT_EQ(Fielding().outInfoList_[0].base, Match::BASE_2);
    match.SerializeMatchData(1);
    EXPECT_EQ(match.bin_matchData_[1], match.bin_matchData_[0]);
}

}  // namespace
}  // namespace game
