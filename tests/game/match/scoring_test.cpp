/*
 * Checks how a match settles runs and at-bats: it sets up a situation by hand, feeds in the outs,
 * runs and result of a play, then reads the score, the players' records of the day and the
 * messages. Stock_score puts a run on a waiting list and Update_stockScoreList decides whether it
 * counts. Set_batterResult_start opens an at-bat; outs and runs are handed in before the result,
 * which is worked out from them. Records and messages pile up over the cases of a test unless a
 * case clears them.
 */
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using Scoring = RulesTest;

TEST_F(Scoring, ARunWaitsWhileAForceOutCouldEndTheHalf) {
    const struct {
        int outsAtHit, runners, outs, batterBase;
        bool isForceOpen, counts;
    } cases[] = {
        {0, 1, 0, BOX, true, true},   {1, 1, 1, BOX, true, false}, {1, 1, 2, BOX, false, true},
        {2, 1, 2, BOX, false, false}, {2, 1, 2, 1, false, true},   {2, 1, 3, 1, false, false},
    };
    // One runner and the batter can both be forced out. From one out that makes 1 + 2 = 3 and the
    // run waits; from none it makes 2 and the run counts at once. After a tag with two out at the
    // hit, the run counts when the batter has reached first, unless a third out has been made.
    for (const auto& c : cases) {
        match.paramI_[Match::PARAMI_DEFFENCE_START_OUTCOUNT] = c.outsAtHit;
        match.paramI_[Match::PARAMI_DEFFENCE_START_BASENUM] = c.runners;
        SetCount(0, 0, c.outs);
        SetScore(0, 0);
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.batterBase;
        // The type of the one recorded out tells whether a force is still on: a force out on a
        // grounder keeps it open, a tag closes it.
        Fielding().outInfoList_ = {
            {c.isForceOpen ? Team::OUTYPE_FORCEOUT_BASE_GROUNDER : Team::OUTYPE_TOUCHOUT, 1, {}}};
        // A run still waiting from the case before could be settled together with this one and
        // spoil the sum.
        match.Clear_stockScoreList();
        match.Stock_score(1);
        match.Update_stockScoreList();
        EXPECT_EQ(match.GetScoreSum(0), c.counts ? 1 : 0) << &c - cases;
    }
    // The record is not cleared between cases, so it adds up the three runs of six that counted.
    EXPECT_EQ(Today(Fielder(Match::POSITION_PITCHER), PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE), 3);
}

TEST_F(Scoring, AResultGoesIntoTheBattersRecordsOnce) {
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING;
    const struct {
        int value, outs, runs, base;
        int result, atBats, hits, homeRuns;
    } cases[] = {
        {RUNNING, 0, 1, 2, Match::BATTERRESULT_HIT2, 1, 1, 0},
        {RUNNING, 1, 0, 1, Match::BATTERRESULT_OUT, 1, 0, 0},
        {Match::BATTERRESULTVALUE_3STRIKEOUT, 1, 0, BOX, Match::BATTERRESULT_3STRIKE, 1, 0, 0},
        {Match::BATTERRESULTVALUE_HOMERUN, 0, 4, 0, Match::BATTERRESULT_HOMERUN4, 1, 1, 1},
        {Match::BATTERRESULTVALUE_FOURBALL, 0, 1, 1, Match::BATTERRESULT_FOURBALL, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // This empties the counters but not the list of at-bats, so the result is read below from
        // the list's last entry.
        Member(0).todayRecord_ = {};
        match.Set_batterResult_start();
        // RUNNING leaves the outcome to the outs and the base: base 2 with no out is a double,
        // while base 1 with one out is still an out.
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_OUT, c.outs);
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        // The second report of the same result must change nothing, so the time at bat stays at 1
        // and a home run is not counted twice.
        for (int twice = 0; twice < 2; ++twice)
            match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        EXPECT_EQ(Member(0).todayRecord_aryList_.LastElement().result, c.result);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_BATTINGNUM_ALL), 1);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_BATTINGNUM), c.atBats);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_HITNUM), c.hits);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_HOMERUNNUM), c.homeRuns);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_GETSCORE), c.runs);
    }
    // The team's total runs on through the cases: the double and the home run make 2.
    EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_HITNUM], 2);
}

TEST_F(Scoring, AResultTiresThePitcherAndKeepsOrBreaksTheHitStreak) {
    // Against a batter of no strength a hit or a walk costs the pitcher 5 and a run 10 more; the streak of
    // two hits grows by a hit, holds through a walk and ends at an out, which the batter has made.
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING, FULL = 1000;
    // The 10 for scoring is taken once per at-bat, whatever the number of runs: the two-run double
    // costs 5 + 10 = 15, not 25. The grounder costs 10, with no 5 for a hit.
    const struct {
        const char* play;
        int value, outs, runs, base;
        int stamina, streak, outsMade;
    } cases[] = {
        {"single", RUNNING, 0, 0, 1, FULL - 5, 3, 0},
        {"two-run double", RUNNING, 0, 2, 2, FULL - 15, 3, 0},
        {"walk", Match::BATTERRESULTVALUE_FOURBALL, 0, 0, 1, FULL - 5, 2, 0},
        {"grounder that scores", RUNNING, 1, 1, 1, FULL - 10, 0, 1},
        {"strikeout", Match::BATTERRESULTVALUE_3STRIKEOUT, 1, 0, BOX, FULL, 0, 1},
    };
    SetParams(Batter(), 0);
    PlayerData& pitcher = *Fielder(Match::POSITION_PITCHER).GetPlayerData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        Member(0).todayRecord_ = {};
        pitcher.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL] = FULL;
        // Starting from 2 keeps the three outcomes apart: 3 after a hit, 2 after a walk, 0 after
        // an out.
        Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM] = 2;
        match.Set_batterResult_start();
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_OUT, c.outs);
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        EXPECT_EQ(pitcher.paramI_[PlayerData::PARAMI_MATCH_PHYSICAL], c.stamina);
        EXPECT_EQ(Batting().paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM], c.streak);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_BONTAI), c.outsMade);
    }
}

TEST_F(Scoring, TheClubIsMarkedAsHavingTrailedOnceARunPutsItBehind) {
    // The mark depends on the score after the run. From 0-0 the opponents' run makes 0-1 and marks
    // the club; from 1-0 it makes 1-1 and does not. From 0-2 the club's own run still leaves it
    // behind at 1-2, so it is marked as well.
    const struct {
        int club, opponents, scorer;
        bool trailed;
    } cases[] = {{0, 0, 1, true}, {1, 0, 1, false}, {0, 2, 0, true}, {1, 1, 0, false}};
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        SetHalf(0, c.scorer);
        match.paramI_[Match::PARAMI_LOSING_DURING_MATCH] = 0;
        match.Stock_score(1);
        match.Update_stockScoreList();
        EXPECT_EQ(match.paramI_[Match::PARAMI_LOSING_DURING_MATCH] >= 1, c.trailed) << &c - cases;
    }
}

TEST_F(Scoring, EveryRunCreditedOnThePlayBeforeItsResultIsBattedIn) {
    // The runs cross first; then a grounder to short goes to first, a single stays a single, or the batter
    // of a game-tying single is tagged out trying for second.
    constexpr int NO_OUT = -1;
    const struct {
        const char* play;
        int scorer, outType, tagger, result;
    } cases[] = {
        {"grounder", 3, Team::OUTYPE_FORCEOUT_BASE_GROUNDER, Match::POSITION_1, Match::BATTERRESULT_OUT},
        {"single", 2, NO_OUT, 0, Match::BATTERRESULT_HIT1},
        {"single, out at second", 2, Team::OUTYPE_TOUCHOUT, Match::POSITION_2, Match::BATTERRESULT_OUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        SetScore(0, 1);
        SetCount(0, 0, 0);
        Member(0).todayRecord_ = {};
        match.Set_batterResult_start();
        SetRunners({BOX, c.scorer});
        // With no outs and one runner, forces alone cannot end the half, so the run counts at once
        // and the score check below can demand it before the batter's result is known.
        match.paramI_[Match::PARAMI_DEFFENCE_START_BASENUM] = 1;
        Batting().Proc_homeIn(RunnerFrom(c.scorer));
        match.Update_stockScoreList();
        ASSERT_EQ(match.GetScoreSum(0), 1);

        if (c.outType == NO_OUT) {
            Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
            match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, Match::BATTERRESULTVALUE_FROM_RUNNING);
        } else {
            ball->havePlayer_ = Fielder(c.tagger).shared_from_this();
            Fielding().Update_outInfo();
            // No result is reported by hand on this path: putting the batter out has to write the
            // at-bat, with the run that crossed earlier credited to it.
            Fielding().Proc_out(c.outType, Match::BASE_1, Batter());
        }
        ASSERT_FALSE(Member(0).todayRecord_aryList_.IsEmpty());
        EXPECT_EQ(Member(0).todayRecord_aryList_.LastElement().result, c.result);
        EXPECT_EQ(Member(0).todayRecord_aryList_.LastElement().getScore, 1);
        EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_GETSCORE), 1);
    }
}

TEST_F(Scoring, ASingleIsCalledByWhereItWasFirstFielded) {
    // An outfield single fielded nearer home than 1.1 times the centre fielder's spot is "front of", else
    // "over" the fielder.
    const Vector3D home = Map::GetPosFromBase(Match::BASE_HOME);
    const Vector3D centre = Map::GetPosFromPosition(Match::POSITION_CENTER);
    // A point on the line from home through the centre fielder's spot: rate 1 is the spot itself,
    // 1.2 lies a fifth farther out. The case in left field uses this line too.
    const auto along = [&](float rate) {
        return Vector3D(home.x_ + (centre.x_ - home.x_) * rate, 0, home.z_ + (centre.z_ - home.z_) * rate);
    };
    const struct {
        int position;
        Vector3D fieldedAt;
        const char* call;
    } cases[] = {{Match::POSITION_SHORT, Map::GetPosFromPosition(Match::POSITION_SHORT), "内野安打"},
                 {Match::POSITION_CENTER, along(1.0f), "ｾﾝﾀｰ前ﾋｯﾄ"},
                 {Match::POSITION_CENTER, along(1.05f), "ｾﾝﾀｰ前ﾋｯﾄ"},
                 {Match::POSITION_CENTER, along(1.2f), "ｾﾝﾀｰｵｰﾊﾞｰﾋｯﾄ"},
                 {Match::POSITION_LEFT, along(1.5f), "ﾚﾌﾄｵｰﾊﾞｰﾋｯﾄ"}};
    const auto& feed =
        DigestMsgManager::GetInstance().digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
    for (const auto& c : cases) {
        match.Set_batterResult_start();
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_1;
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSITION, c.position);
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSX, int(c.fieldedAt.x_));
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSZ, int(c.fieldedAt.z_));
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, Match::BATTERRESULTVALUE_FROM_RUNNING);
        ASSERT_FALSE(feed.IsEmpty());
        EXPECT_EQ(feed.LastElement().msg_, c.call);
    }
}

TEST_F(Scoring, ARunAfterAnOutfieldCatchIsASacrificeFlyAndOtherwiseGoesToTheLastCall) {
    const auto& feed =
        DigestMsgManager::GetInstance().digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
    const struct {
        bool caughtInTheOutfield;
        int outsOnThePlay;
        const char* lastCall;
        int runsOnTheCall;
    } cases[] = {{true, 1, "犠牲ﾌﾗｲ!", 1}, {false, 1, "ｼｮｰﾄｺﾞﾛ", 1}, {true, 0, "ｼｮｰﾄｺﾞﾛ", 0}};
    for (const auto& c : cases) {
        // The start has to forget the outfield catch of the case before: the second case leaves
        // that mark unwritten and must not become a sacrifice fly.
        match.Set_batterResult_start();
        match.Clear_stockScoreList();
        // This grounder is the call a run falls back to. With the catch and an out, the run makes
        // a new sacrifice fly call instead; with the catch but no out, the grounder stays last and
        // is given no run.
        match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_OUT_GROUNDER, Match::POSITION_SHORT, -1,
                                     &Batter());
        Member(0).AddTodayRecord(Match::BATTERRESULT_OUT, 0);
        if (c.caughtInTheOutfield)
            match.Set_batterResult_update(Match::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT, 1);
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_OUT, c.outsOnThePlay);
        match.Stock_score(1);
        match.Update_stockScoreList();
        ASSERT_FALSE(feed.IsEmpty());
        EXPECT_EQ(feed.LastElement().msg_, c.lastCall) << &c - cases;
        EXPECT_EQ(feed.LastElement().paramI_[DigestMsg::PARAMI_GETSCORE], c.runsOnTheCall) << &c - cases;
    }
}

TEST_F(Scoring, ASacrificeFlyIsAboutItsOwnBatter) {
    // A batter further down the order, whose player id is not the index of his side.
    Player& hitter = *Batting().playerList_[4];
    Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 4;
    Batting().offencePlayerList_ = {hitter.shared_from_this()};
    match.Set_batterResult_start();
    hitter.GetPlayerData()->AddTodayRecord(Match::BATTERRESULT_OUT, 0);
    match.Set_batterResult_update(Match::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT, 1);
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_OUT, 1);
    match.Stock_score(1);
    match.Update_stockScoreList();
    // The pair checked is the kind of call and the player id, so a message about another batter,
    // or one holding the index 4, fails.
    const auto& kept = match.digestResultMsgList_.LastElement();
    EXPECT_EQ((Array{kept[Match::DIGESTRESULTMSGIDX_TYPE], kept[Match::DIGESTRESULTMSGIDX_PLAYER_PLAYERID]}),
              (Array{Match::DIGESTRESULTMSGTYPE_SACRIFICE_FLY, hitter.paramI_[Player::PARAMI_PLAYERID]}));
}

TEST_F(Scoring, ARunnerCaughtStealingCostsTheBatterNothing) {
    SetRunners({1});
    // The out is made during a steal. It counts for the half, yet the batter's at-bat goes on, so
    // his counters must equal an untouched record and his list must stay empty.
    match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 1;
    Fielding().Proc_out(Team::OUTYPE_TOUCHOUT, 2, RunnerFrom(1));
    EXPECT_EQ(match.GetCount(Match::COUNTIDX_OUT), 1);
    EXPECT_EQ(Member(0).todayRecord_, decltype(Member(0).todayRecord_){});
    EXPECT_TRUE(Member(0).todayRecord_aryList_.IsEmpty());
}

TEST_F(Scoring, AnOutIsABuntOutOnlyWhenABuntAdvancedARunner) {
    // The batter bunted from the box and ran for first, with a runner on base at the pitch and fewer than
    // two outs made on the play; each case takes one of these away.
    const struct {
        const char* play;
        int goal, start;
        bool bunted;
        int runnerFrom, outs;
        bool buntOut;
    } cases[] = {
        {"sacrifice", 1, BOX, true, 1, 1, true},
        {"sacrifice from third", 1, BOX, true, 3, 0, true},
        {"double play", 1, BOX, true, 1, 2, false},
        {"swung away", 1, BOX, false, 1, 1, false},
        {"nobody on", 1, BOX, true, BOX, 1, false},
        {"a runner who came home", 1, BOX, true, Match::BASE_HOME, 1, false},
        {"not the batter", 2, 1, true, 1, 1, false},
    };
    for (const auto& c : cases) {
        SetRunners(c.runnerFrom == BOX ? Vector<int>{} : Vector<int>{c.runnerFrom});
        // The saved list plays the part of the players at the pitch. It is a copy of the current
        // one, except in the case of the runner who came home.
        Batting().offencePlayerList_save_ = Batting().offencePlayerList_;
        if (c.runnerFrom == Match::BASE_HOME) {
            Player& runner = RunnerFrom(1);
            runner.runP_[Player::RUNP_BASE_START] = Match::BASE_HOME;
            Batting().offencePlayerList_save_ = {Batter().shared_from_this(), runner.shared_from_this()};
        }
        Batter().runP_[Player::RUNP_BASE_NEXT_BASE_GOAL] = c.goal;
        Batter().runP_[Player::RUNP_BASE_START] = c.start;
        Batter().batterP_[Player::BATTERP_SWINGTYPE] =
            c.bunted ? Player::BATTERPSWINGTYPE_BUNT : Player::BATTERPSWINGTYPE_NORMAL;
        // The outs go straight into the array, so no result is worked out or recorded. One out can
        // still be a bunt out, two cannot.
        match.batterResultP_[Match::BATTERRESULTP_GET_OUT] = c.outs;
        EXPECT_EQ(match.IsBuntOut(Batter()), c.buntOut) << c.play;
    }
}

}  // namespace
}  // namespace game
