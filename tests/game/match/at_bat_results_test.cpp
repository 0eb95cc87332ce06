// How an at-bat is classed by how far the batter got, and how its runs add up.
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class AtBatResults : public RulesTest {
protected:
    /// A batter further down the order, whose player id is not the index of either side.
    Player& Hitter() {
        Player& hitter = *Batting().playerList_[4];
        Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 4;
        Batting().offencePlayerList_ = {hitter.shared_from_this()};
        return hitter;
    }
};

TEST_F(AtBatResults, TheBaseReachedOrTheCallNamesTheResult) {
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING;
    const struct {
        int value, runs, base, result;
    } cases[] = {
        {RUNNING, 0, Match::BASE_3, Match::BATTERRESULT_HIT3},
        {RUNNING, 2, Match::BASE_HOME, Match::BATTERRESULT_HOMERUN1 + 1},
        {Match::BATTERRESULTVALUE_RUNNINGHOMERUN, 1, Match::BASE_HOME, Match::BATTERRESULT_RUNNINGHOMERUN},
        // A home run is one however far the batter has yet got round.
        {Match::BATTERRESULTVALUE_HOMERUN, 3, Match::BASE_1, Match::BATTERRESULT_HOMERUN1 + 2},
        {Match::BATTERRESULTVALUE_DEADBALL, 0, 1, Match::BATTERRESULT_DEADBALL},
    };
    for (const auto& c : cases) {
        match.Set_batterResult_start();
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        EXPECT_EQ(Member(0).todayRecord_aryList_.LastElement().result, c.result) << &c - cases;
    }
}

TEST_F(AtBatResults, RunsScoredDuringAnAtBatAddUp) {
    match.Set_batterResult_start();
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 1);
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 2);
    EXPECT_EQ((Array{match.batterResultP_[Match::BATTERRESULTP_GET_SCORE],
                     match.batterResultP_[Match::BATTERRESULTP_GET_SCORE_STOCK]}),
              (Array{3, 3}));
}

TEST_F(AtBatResults, EveryRowOfTheResultTableGoesIntoTheBattersLine) {
    // The feed has told every run before the result is fixed, so the home run's size comes from the runs
    // of the play, not from the runs still untold. A batter who has left the field leaves a runner first in
    // the side's list, who stands in for him at the plate but whose base is not the batter's.
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING, GONE = -2;
    constexpr int STRIKEOUT = Match::BATTERRESULTVALUE_3STRIKEOUT, WALK = Match::BATTERRESULTVALUE_FOURBALL,
                  HIT_BY_PITCH = Match::BATTERRESULTVALUE_DEADBALL,
                  HOME_RUN = Match::BATTERRESULTVALUE_HOMERUN,
                  INSIDE_THE_PARK = Match::BATTERRESULTVALUE_RUNNINGHOMERUN, HOME = Match::BASE_HOME;
    const struct {
        const char* play;
        int value, outs, runs, base;
        int result, hits, homeRuns, atBats, outsMade;
    } cases[] = {
        {"strikeout", STRIKEOUT, 1, 0, BOX, Match::BATTERRESULT_3STRIKE, 0, 0, 1, 1},
        {"out at first", RUNNING, 1, 0, 1, Match::BATTERRESULT_OUT, 0, 0, 1, 1},
        {"walk after a runner was put out", WALK, 1, 0, 1, Match::BATTERRESULT_OUT, 0, 0, 1, 1},
        {"inside-the-park home run", INSIDE_THE_PARK, 0, 1, HOME, Match::BATTERRESULT_RUNNINGHOMERUN, 1, 1, 1,
         0},
        {"two-run home run", HOME_RUN, 0, 2, BOX, Match::BATTERRESULT_HOMERUN2, 1, 1, 1, 0},
        {"walk", WALK, 0, 0, 1, Match::BATTERRESULT_FOURBALL, 0, 0, 0, 0},
        {"hit by pitch", HIT_BY_PITCH, 0, 0, 1, Match::BATTERRESULT_DEADBALL, 0, 0, 0, 0},
        {"single", RUNNING, 0, 1, 1, Match::BATTERRESULT_HIT1, 1, 0, 1, 0},
        {"double", RUNNING, 0, 1, 2, Match::BATTERRESULT_HIT2, 1, 0, 1, 0},
        {"triple", RUNNING, 0, 0, 3, Match::BATTERRESULT_HIT3, 1, 0, 1, 0},
        {"batter came home", RUNNING, 0, 3, HOME, Match::BATTERRESULT_HOMERUN3, 1, 1, 1, 0},
        {"batter reached no base", RUNNING, 0, 0, BOX, Match::BATTERRESULT_OUT, 0, 0, 1, 0},
        {"batter left the field", RUNNING, 0, 0, GONE, Match::BATTERRESULT_OUT, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        Player& hitter = Hitter();
        SetRunners({3});
        match.Set_batterResult_start();
        if (c.base == GONE) Batting().offencePlayerList_.Remove(hitter.shared_from_this());
        hitter.runP_[Player::RUNP_BASE_ARRIVE] = c.base == GONE ? BOX : c.base;
        PlayerData& line = *Require(Batting().GetBatter()).GetPlayerData();
        line.todayRecord_ = {};
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_OUT, c.outs);
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        match.batterResultP_[Match::BATTERRESULTP_GET_SCORE_STOCK] = 0;
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        EXPECT_EQ(line.todayRecord_aryList_.LastElement().result, c.result);
        EXPECT_EQ((Array{line.todayRecord_[PlayerData::MATCHRECORD_HITNUM],
                         line.todayRecord_[PlayerData::MATCHRECORD_HOMERUNNUM],
                         line.todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM],
                         line.todayRecord_[PlayerData::MATCHRECORD_BONTAI]}),
                  (Array{c.hits, c.homeRuns, c.atBats, c.outsMade}));
    }
}

TEST_F(AtBatResults, EveryHitIsAnnouncedByItsOwnLineAboutItsBatter) {
    // A single is in front of the outfielder who first fields it while that is nearer home than 1.1 times
    // the centre fielder's spot, and over him from there on; any other single stayed in the infield.
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING;
    const Vector3D home = Map::GetPosFromBase(Match::BASE_HOME);
    const float deep = GameUtil::GetLenFrom2Pos(home, Map::GetPosFromPosition(Match::POSITION_CENTER));
    const struct {
        int value, base, runs, fielder;
        float reach;  ///< From home towards the fielder's spot, in units of the centre fielder's distance.
        const char* line;
    } cases[] = {
        {RUNNING, 1, 0, Match::POSITION_SHORT, 0.5f, "内野安打"},
        {RUNNING, 1, 0, Match::POSITION_LEFT, 1.05f, "ﾚﾌﾄ前ﾋｯﾄ"},
        {RUNNING, 1, 1, Match::POSITION_CENTER, 1.15f, "ｾﾝﾀｰｵｰﾊﾞｰﾋｯﾄ"},
        {RUNNING, 2, 0, Match::POSITION_LEFT, 1.0f, "2ﾍﾞｰｽﾋｯﾄ"},
        {RUNNING, 3, 0, Match::POSITION_RIGHT, 1.0f, "3ﾍﾞｰｽﾋｯﾄ"},
        {Match::BATTERRESULTVALUE_RUNNINGHOMERUN, Match::BASE_HOME, 1, Match::POSITION_LEFT, 1.0f,
         "ﾗﾝﾆﾝｸﾞﾎｰﾑﾗﾝ!"},
        {Match::BATTERRESULTVALUE_HOMERUN, BOX, 1, Match::POSITION_LEFT, 1.0f, "ﾎｰﾑﾗﾝ!"},
        {Match::BATTERRESULTVALUE_HOMERUN, BOX, 2, Match::POSITION_LEFT, 1.0f, "2ﾗﾝﾎｰﾑﾗﾝ!"},
        {RUNNING, Match::BASE_HOME, 3, Match::POSITION_LEFT, 1.0f, "3ﾗﾝﾎｰﾑﾗﾝ!"},
        {Match::BATTERRESULTVALUE_HOMERUN, BOX, 4, Match::POSITION_LEFT, 1.0f, "満塁ﾎｰﾑﾗﾝ!!"},
    };
    const Vector<DigestMsg>& feed =
        DigestMsgManager::GetInstance().digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Player& hitter = Hitter();
        match.Set_batterResult_start();
        hitter.runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        const Vector3D spot = Map::GetPosFromPosition(c.fielder);
        const float scale = c.reach * deep / GameUtil::GetLenFrom2Pos(home, spot);
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSITION, c.fielder);
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSX,
                                      static_cast<int>(home.x_ + scale * (spot.x_ - home.x_)));
        match.Set_batterResult_update(Match::BATTERRESULTP_FIRSTCATCH_POSZ,
                                      static_cast<int>(home.z_ + scale * (spot.z_ - home.z_)));
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, c.runs);
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        ASSERT_FALSE(feed.IsEmpty());
        EXPECT_EQ(feed.LastElement().msg_, c.line);
        EXPECT_EQ(feed.LastElement().player_.get(), &hitter);
        // The highlights of the match keep whom the play was about.
        EXPECT_EQ(match.digestResultMsgList_.LastElement()[Match::DIGESTRESULTMSGIDX_PLAYER_PLAYERID],
                  hitter.paramI_[Player::PARAMI_PLAYERID]);
    }
}

TEST_F(AtBatResults, TheOpponentsHomeRunIsAnnouncedAboutTheirBatter) {
    SetHalf(0, 1);
    Player& hitter = *Fielding().playerList_[4];
    Fielding().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 4;
    Fielding().offencePlayerList_ = {hitter.shared_from_this()};
    match.Set_batterResult_start();
    match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 1);
    match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, Match::BATTERRESULTVALUE_HOMERUN);
    const auto& kept = match.digestResultMsgList_.LastElement();
    // The opponents' plays show their icon on the right.
    EXPECT_EQ(
        (Array{kept[Match::DIGESTRESULTMSGIDX_TYPE], kept[Match::DIGESTRESULTMSGIDX_PLAYER_TEAMID],
               kept[Match::DIGESTRESULTMSGIDX_PLAYER_PLAYERID], kept[Match::DIGESTRESULTMSGIDX_RIGHTICON]}),
        (Array{Match::DIGESTRESULTMSGTYPE_HOMERUN, 1, 4, 1}));
}

TEST_F(AtBatResults, AStealIsAnnouncedAtTheBaseTakenForEachRunnerWhoTookOne) {
    // From first and second the runner from first stole second; the one from second stole third, set off
    // and is still on second, or took third without stealing.
    const struct {
        bool fromSecondStole;
        int fromSecondReached;
        Vector<int> announcedAt;
    } cases[] = {{true, 3, {2, 3}}, {true, 2, {2}}, {false, 3, {2}}};
    for (const auto& c : cases) {
        SetRunners({1, 2});
        match.digestResultMsgList_ = {};
        RunnerFrom(1).runP_[Player::RUNP_STEALBASE_ACT] = 1;
        RunnerFrom(1).runP_[Player::RUNP_BASE_ARRIVE] = 2;
        RunnerFrom(2).runP_[Player::RUNP_STEALBASE_ACT] = c.fromSecondStole;
        RunnerFrom(2).runP_[Player::RUNP_BASE_ARRIVE] = c.fromSecondReached;
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT_STEALBASE, 0);
        Vector<int> announcedAt;
        for (const auto& kept : match.digestResultMsgList_) {
            EXPECT_EQ(kept[Match::DIGESTRESULTMSGIDX_TYPE], Match::DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS);
            announcedAt.Add(kept[Match::DIGESTRESULTMSGIDX_BASE]);
        }
        EXPECT_EQ(announcedAt, c.announcedAt) << c.fromSecondStole << c.fromSecondReached;
    }
}

TEST_F(AtBatResults, TheClubsBaseHitSetsItsRunnerShoutingAndItsSquadCheering) {
    constexpr int RUNNING = Match::BATTERRESULTVALUE_FROM_RUNNING;
    const struct {
        const char* play;
        int value, base;
        bool celebrated;
    } cases[] = {{"single", RUNNING, 1, true},
                 {"triple", RUNNING, 3, true},
                 {"walk", Match::BATTERRESULTVALUE_FOURBALL, 1, false},
                 {"home run", Match::BATTERRESULTVALUE_HOMERUN, BOX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.play);
        SetRunners({2});
        Player& runner = RunnerFrom(2);
        runner.fukidashiList_.Clear();
        match.gameManager_effect_.Clear();
        match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
        match.Set_batterResult_start();
        Batter().runP_[Player::RUNP_BASE_ARRIVE] = c.base;
        match.Set_batterResult_update(Match::BATTERRESULTP_GET_SCORE, 1);
        match.Set_batterResult_update(Match::BATTERRESULTP_RESULT, c.value);
        if (!c.celebrated) {
            EXPECT_TRUE(runner.fukidashiList_.IsEmpty());
            EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE], Match::ASSISTCHEER_STATE_STAND);
            continue;
        }
        ASSERT_EQ(runner.fukidashiList_.Size(), 1);
        EXPECT_EQ(runner.fukidashiList_[0][3], Player::FUKIDASHI_PLAYER_HIT);
        EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE], Match::ASSISTCHEER_STATE_GLAD);
        // The squad's balloon is the first of its effects; the line it says follows the frame's corner.
        ASSERT_FALSE(match.gameManager_effect_.IsEmpty());
        EXPECT_EQ(match.gameManager_effect_[0][5], Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
    }
}

}  // namespace
}  // namespace game
