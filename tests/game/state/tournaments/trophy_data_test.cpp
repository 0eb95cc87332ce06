/*
 * Checks which trophies a finished match earns, with what titles, celebrants and bonuses, and how
 * the celebration is posed. Most tests fill the trophy table with a few rows, set figures on the
 * match and its players, then run the whole evaluation and compare the ids of the earned rows. The
 * others call a single step: title and celebrant building, the classing of a shutout, or the
 * choice of a pose. Case tables run inside one test on one fixture, so a case must overwrite or
 * reset whatever the case before it left in the players, the match or the static lists.
 */
#include "game/state/tournaments/trophy_data.h"

#include <set>

#include "game/match/game_manager.h"
#include "game/ui/chara_anime_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

// Starts each test from a 1-0 win by nine members, with the club entered in a practice tournament
// so that an opponent exists. The player, batter and pitcher lists hold pointers to the same
// people: the one pitcher is also the first batter, so figures written through one list are seen
// through the others.
class TrophyTest : public TournamentTest {
protected:
    TrophyTest() {
        udat.Entry_tournament(AddPractice(100), 1, 4, 10, 0);
        match.score = {1, 0};
        match.players = match.batters = AddMembers(9);
        match.pitchers = {match.players[0]};
    }

    // Writes the value to both the index and the threshold, so a test passes one number whether
    // its kind of trophy reads a band or a limit. Kinds below 60 get selection method 1 and the
    // rest 0; the milestone test relies on 1 to put the achiever first. The three bonuses differ
    // on purpose: the bonus test expects 10 to be scaled, 1 to stay at least 1 and -4 to stay as
    // it is.
    TrophyData& AddTrophy(int termType, int value = 0) {
        TrophyData& trophy = AddRow(apdat.trophyData_);
        trophy.termType_ = termType;
        trophy.termTypeIndex_ = trophy.termValue_ = value;
        trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, 3, termType < TrophyData::TERMTYPE_60_TEAM_WIN};
        trophy.bonus_ = {10, 1, -4};
        return trophy;
    }

    // Row ids count from 0 in the order of the AddTrophy calls, so an expected list such as {0, 2}
    // names the first and third trophy added. The comparison is of ordered lists, so the order in
    // which trophies are earned matters too.
    Vector<int> Earned() {
        Vector<int> ids;
        for (const auto& earned : TrophyData::Set_trophyAchiveList_all(match)) ids.Add(earned.dataId);
        return ids;
    }

    // With the club held at 500, the lead is exactly the difference between the two teams: -50
    // makes an opponent of 450, weaker than the club.
    void SetOpponentLead(int lead) {
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500;
        udat.Get_matchTeamData()->paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500 + lead;
    }

    FinishedMatch match;
};

TEST_F(TrophyTest, ABatterEarnsOneTrophyForHits) {
    AddTrophy(TrophyData::TERMTYPE_20_BATTER_HAMMERING_AWARD);
    AddTrophy(TrophyData::TERMTYPE_24_BATTER_6MORE_HITS);
    // Three and five hits earn the first row. Six hits meet both limits, yet the larger feat must
    // replace the smaller one instead of adding to it.
    for (const auto& [hits, earned] : {std::pair<int, Vector<int>>{2, {}}, {3, {0}}, {5, {0}}, {6, {1}}}) {
        match.batters[4]->todayRecord_[PlayerData::MATCHRECORD_HITNUM] = hits;
        EXPECT_EQ(Earned(), earned) << hits;
    }
}

TEST_F(TrophyTest, EachKindOfTrophyFillsItsTitleWithItsOwnFigures) {
    PlayerData& hero = *match.batters[2];
    hero.name1_ = "Taro";
    hero.todayRecord_[PlayerData::MATCHRECORD_GETSCORE] = 6;
    hero.todayRecord_[PlayerData::MATCHRECORD_BONTAI] = 2;
    const std::string opponent = udat.Get_matchTeamData()->Get_name();
    // Milestone rows print the limit of the row, since the hero's career figures are never set
    // here. The row for runs batted in has a limit of 5 while the hero's day holds 6, so "Taro:6"
    // shows that this title takes the day's own figure.
    const struct {
        int termType, value;
        const char* message;
        std::string title;
    } cases[] = {
        {TrophyData::TERMTYPE_00_PLAYER_JOINNUM, 30, "<0>:<1>", "Taro:30"},
        {TrophyData::TERMTYPE_26_BATTER_HOMERUN_NUM, 10, "<0>:<1>", "Taro:10"},
        {TrophyData::TERMTYPE_45_PITCHER_3STRIKEOUT_NUM, 50, "<0>:<1>", "Taro:50"},
        {TrophyData::TERMTYPE_21_BATTER_5RBI_ACTIVE, 5, "<0>:<1>", "Taro:6"},
        {TrophyData::TERMTYPE_62_TEAM_CONTINUE_WIN, 5, "<0> wins", "5 wins"},
        {TrophyData::TERMTYPE_63_TEAM_CONTINUE_LOSE, 4, "<0> losses", "4 losses"},
        {TrophyData::TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN, 0, "over <0>", "over " + opponent},
        {TrophyData::TERMTYPE_20_BATTER_HAMMERING_AWARD, 3, "<0>!", "Taro!"},
    };
    for (const auto& c : cases) {
        TrophyData& trophy = AddTrophy(c.termType, c.value);
        trophy.message_ = c.message;
        // The list is static and outlives the pass, so without this the size would grow past 1 and
        // element 0 would still be the trophy of the first case.
        TrophyData::trophyAchiveList.Clear();
        TrophyData::Add_trophyAchive(trophy, &hero, match);
        ASSERT_EQ(TrophyData::trophyAchiveList.Size(), 1);
        EXPECT_EQ(TrophyData::trophyAchiveList[0].title, c.title) << c.termType;
    }
}

TEST_F(TrophyTest, ATrophyIsCelebratedInItsOwnWayByThoseItsWayOfChoosingGathers) {
    // By three: any who played, the achiever and two who played, or nobody.
    PlayerData& hero = *match.batters[2];
    const struct {
        int gladType, method, celebrants;
        bool heroFirst;
    } cases[] = {{TrophyData::GLADTYPE_ROTATE, TrophyData::GLADPSELECTMETHOD_MATCHJOIN, 3, false},
                 {TrophyData::GLADTYPE_CARRY_ON_SHOULDER, TrophyData::GLADPSELECTMETHOD_PLAYER, 3, true},
                 {TrophyData::GLADTYPE_CRY, 2, 0, false}};
    for (const auto& c : cases) {
        TrophyData& trophy = AddTrophy(TrophyData::TERMTYPE_20_BATTER_HAMMERING_AWARD);
        // The order is kind of celebration, head count, selection method. Three heads are asked
        // for each time, so the empty party of the last case comes from its method and not from
        // the count.
        trophy.gladP_ = {c.gladType, 3, c.method};
        TrophyData::trophyAchiveList.Clear();
        TrophyData::Add_trophyAchive(trophy, &hero, match);
        const auto& earned = TrophyData::trophyAchiveList[0];
        EXPECT_EQ(earned.gladType, c.gladType);
        ASSERT_EQ(earned.playerDataList.Size(), c.celebrants) << c.gladType;
        if (c.heroFirst) EXPECT_EQ(earned.playerDataList[0], &hero);
    }
}

TEST_F(TrophyTest, AMilestoneIsCelebratedAroundItsPlayerOnTheDayItIsPassed) {
    TrophyData& trophy = AddTrophy(TrophyData::TERMTYPE_26_BATTER_HOMERUN_NUM, 10);
    trophy.message_ = "<0>:<1>";
    trophy.flag_ = TrophyData::FLAG_BATTING_SUCCESS;
    PlayerData& slugger = *match.batters[3];
    slugger.name1_ = "Taro";
    // The career total already includes today. With 11 in all and 2 today the batter stood at 9
    // before the match, so 10 was passed today even though the total never equals 10.
    slugger.Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 11);
    slugger.todayRecord_[PlayerData::MATCHRECORD_HOMERUNNUM] = 2;

    const auto earned = TrophyData::Set_trophyAchiveList_all(match);
    ASSERT_EQ(earned.Size(), 1);
    const auto& party = earned[0].playerDataList;
    EXPECT_EQ(earned[0].title, "Taro:10");
    EXPECT_EQ(party[0], &slugger);
    // A set drops repeats, so a size of 3 proves that the achiever is not drawn a second time
    // among the companions.
    EXPECT_EQ(std::set(party.begin(), party.end()).size(), 3u);
    EXPECT_TRUE(slugger.is_battingSccess_);

    // Now 11 - 1 = 10 were hit before today, so the milestone is old. Nothing here lowers the
    // batting flag, so the evaluation itself has to clear what the earlier run set.
    slugger.todayRecord_[PlayerData::MATCHRECORD_HOMERUNNUM] = 1;
    EXPECT_TRUE(Earned().IsEmpty());
    EXPECT_FALSE(slugger.is_battingSccess_);
}

TEST_F(TrophyTest, AShutoutIsOfOneKind) {
    // A run allowed gives -1, while a shutout with too few outs gives 0. With 27 outs in a full
    // game, hits and walks choose between 40 and 43; 30 outs give 46 even without a walk. In a
    // short game 18 hitless outs give 47 despite three walks, and 15 are too few.
    const struct {
        bool isShort;
        int outs, runs, hits, walks, kind;
    } cases[] = {{false, 27, 0, 1, 1, 40},
                 {false, 27, 0, 1, 0, 41},
                 {false, 27, 0, 0, 1, 42},
                 {false, 27, 0, 0, 0, 43},
                 {false, 30, 0, 2, 0, 46},
                 {true, 18, 0, 0, 3, 47},
                 {true, 15, 0, 0, 0, 0},
                 {false, 27, 1, 0, 0, -1},
                 // Short of a full game, and a short game that went into extra innings.
                 {false, 24, 0, 0, 0, 0},
                 {true, 27, 0, 0, 0, 47}};
    auto& today = match.pitchers[0]->todayRecord_;
    for (const auto& c : cases) {
        match.isShort = c.isShort;
        today[PlayerData::MATCHRECORD_PITCHER_OUTNUM] = c.outs;
        today[PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE] = c.runs;
        today[PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM] = c.hits;
        today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM] = c.walks;
        // The pointer difference is the index of the case, printed on failure because the rows
        // carry no name.
        EXPECT_EQ(TrophyData::Get_pitcherMatchResult_trophyType(match), c.kind) << &c - cases;
    }
}

TEST_F(TrophyTest, WinsAndLossesAreBandedByTheOpponentsLead) {
    for (const int kind : {TrophyData::TERMTYPE_60_TEAM_WIN, TrophyData::TERMTYPE_61_TEAM_LOSE}) {
        // The band goes in as the row's value. Wins take ids 0 to 2 and losses 3 to 5, which is
        // how the expected lists below are to be read.
        for (int band = 0; band < 3; ++band) AddTrophy(kind, band);
    }
    // The other side has 1 run throughout, so 2 is a win, 0 a loss and 1 a draw, which earns
    // nothing. The leads sit at the edges of the bands: for wins 49 is still band 0 and 50 is band
    // 1; for losses -49 is band 0, -50 band 1 and -100 band 2.
    const struct {
        int runs, lead;
        Vector<int> earned;
    } cases[] = {{2, 49, {0}},  {2, 50, {1}},   {2, 150, {2}}, {0, -49, {3}},
                 {0, -50, {4}}, {0, -100, {5}}, {1, 0, {}}};
    for (const auto& c : cases) {
        match.score = {c.runs, 1};
        SetOpponentLead(c.lead);
        EXPECT_EQ(Earned(), c.earned) << c.lead;
    }
}

TEST_F(TrophyTest, BonusesShrinkAgainstTheWeakAndGrowWithPersonality) {
    AddTrophy(TrophyData::TERMTYPE_67_TEAM_REVERSE_WIN);
    match.clubTrailed = true;
    // The base is 10, spread by one either way: 9 to 11 against an equal opponent, around 6 at a
    // lead of -150 and around 3 at -400. A percentage of 0 leaves the bonus unscaled, while 155
    // centres it near 10 * 1.55 = 15.5, so the figure is a share of the base and not an addition
    // to it.
    const struct {
        int lead, percent;
        std::set<int> fans;
    } cases[] = {
        {10, 0, {9, 10, 11}}, {-150, 0, {5, 6, 7}}, {-400, 0, {2, 3, 4}}, {10, 155, {14, 15, 16, 17}}};
    for (const auto& c : cases) {
        SetOpponentLead(c.lead);
        match.bonusPercents[0] = c.percent;
        std::set<int> fans;
        // The bonus is random and the sets must match exactly, so there have to be enough draws
        // for each possible value to turn up. With few of them the test would fail by chance.
        for (int i = 0; i < 200; ++i) {
            const auto paid = TrophyData::Set_trophyAchiveList_all(match).FirstElement().add;
            fans.insert(paid[0]);
            ASSERT_GE(paid[1], 1);
            ASSERT_EQ(paid[2], -4);
        }
        EXPECT_EQ(fans, c.fans) << c.lead;
    }
}

TEST_F(TrophyTest, CelebrationsFollowTheirTables) {
    // The table of families is static and is pointed at fresh rows here. Multiplying the ids by
    // ten leaves room between families, so an expected row tells both parts: 53 is the family at
    // 50 plus an offset of 3, and a mixed-up family cannot pass for an offset.
    for (auto& family : CharaAnimeData::data_charaAnimeDatas) {
        family = &AddRow(apdat.charaAnimeData_);
        family->id_ *= 10;
    }
    constexpr int TOSS = TrophyData::GLADTYPE_CARRY_ON_SHOULDER;
    constexpr int GLAD = 0x2000;
    // The figures are numbered from 0 and stand five in a row. In the toss the middle one, 2, is
    // in the air while those beside it lean inwards, 8 to the right or 5 to the left. When facing
    // each other, figure 1 keeps row 50 and figure 2 turns to 51. Batting and pitching still hold
    // frame 3 at count 500, and kind 7 gets a pose of zeros.
    const struct {
        int kind, count, figure, row, frame, ax;
        bool airborne;
        int flag;
    } cases[] = {{TrophyData::GLADTYPE_CHEER, 6, 0, 50, 1, 0, false, GLAD},
                 {TrophyData::GLADTYPE_ROTATE, 35 + 29, 0, 53, 1, 0, false, GLAD},
                 {TrophyData::GLADTYPE_CRY, 6, 0, 100, 1, 0, false, 0},
                 {TrophyData::GLADTYPE_CRY, 12, 3, 100, 0, 0, false, 0},
                 {TrophyData::GLADTYPE_BATTING, 500, 0, 130, 3, 0, false, 0},
                 {TrophyData::GLADTYPE_BATTING, 2, 0, 0, 0, 0, false, 0},
                 {TrophyData::GLADTYPE_PITCHING, 500, 0, 120, 3, 0, false, 0},
                 {TrophyData::GLADTYPE_PITCHING, 25, 1, 120, 1, 0, false, 0},
                 {TrophyData::GLADTYPE_CHEER_FACE_EACH_OTHER, 0, 2, 51, 0, 0, false, GLAD},
                 {TrophyData::GLADTYPE_CHEER_FACE_EACH_OTHER, 6, 1, 50, 1, 0, false, GLAD},
                 {TOSS, 12, 2, 40, 1, 0, true, GLAD},
                 {TOSS, 12, 0, 50, 1, 8, false, GLAD},
                 {TOSS, 25, 3, 61, 1, -5, false, GLAD},
                 {7, 6, 0, 0, 0, 0, false, 0}};
    for (const auto& c : cases) {
        const auto pose = TrophyData::Get_trophyBonus_charaAnimeParam(c.kind, c.count, c.figure, 5);
        // Height is compared by sign alone, as up is negative; the exact height of the toss is
        // checked once, after the loop.
        EXPECT_EQ(std::tuple(pose.charaAnimeDataId, pose.charaAnimeIndex, pose.ax, pose.ay < 0, pose.flag),
                  std::tuple(c.row, c.frame, c.ax, c.airborne, c.flag))
            << &c - cases;
    }
    // The tossed figure rises 25 pixels at most over the 15 frames of its hop: 23 five frames in.
    EXPECT_EQ(TrophyData::Get_trophyBonus_charaAnimeParam(TOSS, 10, 2, 5).ay, -23);
    // A figure alone faces the front; of two, the right one turns.
    const auto facing = [](int figure, int figures) {
        return TrophyData::Get_trophyBonus_charaAnimeParam(TrophyData::GLADTYPE_CHEER_FACE_EACH_OTHER, 0,
                                                           figure, figures)
            .charaAnimeDataId;
    };
    EXPECT_EQ(std::tuple(facing(0, 1), facing(0, 2), facing(1, 2)), std::tuple(50, 50, 51));
}

TEST_F(TrophyTest, EachBattingFeatIsItsOwnTrophy) {
    AddTrophy(TrophyData::TERMTYPE_00_PLAYER_JOINNUM, 5);
    AddTrophy(TrophyData::TERMTYPE_21_BATTER_5RBI_ACTIVE);
    AddTrophy(TrophyData::TERMTYPE_22_BATTER_CYCLE_HITS);
    AddTrophy(TrophyData::TERMTYPE_23_BATTER_GRAND_SLAM);
    AddTrophy(TrophyData::TERMTYPE_25_BATTER_HOMERUN_FIRST);
    using G = GameManager;
    // Each limit is tried from both sides: a fifth appearance earns row 0 and a sixth does not,
    // and five runs batted in count where four do not. The cycle and the grand slam are given
    // three career home runs, so that their home run is not also the batter's first.
    const struct {
        int joined, runsBattedIn, careerHomeRuns;
        Vector<int> atBats;
        Vector<int> earned;
    } cases[] = {
        {5, 0, 0, {}, {0}},
        {6, 0, 0, {}, {}},
        {0, 5, 0, {}, {1}},
        {0, 4, 0, {}, {}},
        {0,
         0,
         3,
         {G::BATTERRESULT_HIT1, G::BATTERRESULT_HIT2, G::BATTERRESULT_HIT3, G::BATTERRESULT_HOMERUN1},
         {2}},
        {0, 0, 3, {G::BATTERRESULT_HOMERUN4}, {3}},
        {0, 0, 1, {G::BATTERRESULT_HOMERUN1}, {4}},
        {0, 0, 2, {G::BATTERRESULT_HOMERUN1}, {}},
    };
    for (const auto& c : cases) {
        // At-bats are appended below, not assigned. Unless the list is emptied, the four hits of
        // the cycle would still be there in the grand slam's case and could earn row 2 again.
        for (PlayerData* batter : match.batters) {
            batter->todayRecord_ = {};
            batter->todayRecord_aryList_.Clear();
            batter->allRecord_ = {};
        }
        PlayerData& batter = *match.batters[3];
        batter.allRecord_[PlayerData::ALLRECORD_PLAYER_JOINNUM] = c.joined;
        batter.allRecord_[PlayerData::ALLRECORD_BATTER_HOMERUNNUM] = c.careerHomeRuns;
        batter.todayRecord_[PlayerData::MATCHRECORD_GETSCORE] = c.runsBattedIn;
        for (const int result : c.atBats) batter.todayRecord_aryList_.Add({.result = result});
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
}

TEST_F(TrophyTest, AFirstWinIsTheCreditedPitchersFirst) {
    AddTrophy(TrophyData::TERMTYPE_44_PITCHER_WIN_FIRST);
    match.pitcherOfRecord = match.pitchers[0];
    PlayerData& pitcher = *match.pitchers[0];
    // Career wins include today's, so 1 means that this was the first. The pitcher of record is
    // set in each case, also in the lost one, so the score has to decide whether he is credited
    // with a win.
    const struct {
        MatchScore score;
        int careerWins;
        bool earned;
    } cases[] = {{{1, 0}, 1, true}, {{0, 1}, 1, false}, {{1, 0}, 2, false}};
    for (const auto& c : cases) {
        match.score = c.score;
        pitcher.allRecord_[PlayerData::ALLRECORD_PITCHER_WINNUM] = c.careerWins;
        EXPECT_EQ(!Earned().IsEmpty(), c.earned) << &c - cases;
    }
}

TEST_F(TrophyTest, AShutoutEarnsOnlyTheTrophyOfItsKind) {
    AddTrophy(TrophyData::TERMTYPE_40_PITCHER_SHUTOUT_WIN);
    AddTrophy(TrophyData::TERMTYPE_43_PITCHER_PERFECT_GAME);
    auto& today = match.pitchers[0]->todayRecord_;
    // The rest of the day's record is zero, so 27 outs make a perfect game. That is a shutout as
    // well, but the plain shutout row must stay unearned; one hit and one walk then turn the
    // result round.
    today[PlayerData::MATCHRECORD_PITCHER_OUTNUM] = 27;
    EXPECT_EQ(Earned(), Vector<int>{1});
    today[PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM] = 1;
    today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM] = 1;
    EXPECT_EQ(Earned(), Vector<int>{0});
}

TEST_F(TrophyTest, EachKindOfShutoutEarnsItsOwnTrophy) {
    const struct {
        bool isShort;
        int outs, hits, walks, kind;
    } cases[] = {{false, 27, 1, 1, TrophyData::TERMTYPE_40_PITCHER_SHUTOUT_WIN},
                 {false, 27, 1, 0, TrophyData::TERMTYPE_41_PITCHER_SHUTOUT_WIN_NO_WALK},
                 {false, 27, 0, 1, TrophyData::TERMTYPE_42_PITCHER_NO_HIT_WIN},
                 {false, 27, 0, 0, TrophyData::TERMTYPE_43_PITCHER_PERFECT_GAME},
                 {true, 18, 1, 0, TrophyData::TERMTYPE_46_PITCHER_SHUTOUT_WIN_6INNING},
                 {true, 18, 0, 0, TrophyData::TERMTYPE_47_PITCHER_NO_HIT_WIN_6INNING}};
    auto& today = match.pitchers[0]->todayRecord_;
    for (const auto& c : cases) {
        // Leaves the new row alone in the table with id 0, so that each case expects the same
        // list.
        apdat.trophyData_.Clear();
        AddTrophy(c.kind);
        match.isShort = c.isShort;
        today[PlayerData::MATCHRECORD_PITCHER_OUTNUM] = c.outs;
        today[PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM] = c.hits;
        today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM] = c.walks;
        EXPECT_EQ(Earned(), Vector<int>{0}) << c.kind;
    }
}

TEST_F(TrophyTest, AStrikeoutMilestoneIsEarnedOnTheDayItIsPassed) {
    AddTrophy(TrophyData::TERMTYPE_45_PITCHER_3STRIKEOUT_NUM, 50);
    PlayerData& pitcher = *match.pitchers[0];
    // What counts is the total before today: 51 - 3 = 48 passes 50, and 50 - 1 = 49 lands on it
    // exactly. 53 - 2 = 51 was past it already, and 49 has not reached it.
    const struct {
        int career, today;
        bool earned;
    } cases[] = {{51, 3, true}, {50, 1, true}, {53, 2, false}, {49, 4, false}};
    for (const auto& c : cases) {
        pitcher.allRecord_ = {};
        pitcher.todayRecord_ = {};
        pitcher.allRecord_[PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM] = c.career;
        pitcher.todayRecord_[PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM] = c.today;
        EXPECT_EQ(!Earned().IsEmpty(), c.earned) << c.career << " " << c.today;
    }
}

TEST_F(TrophyTest, ALeadOffHomeRunIsTheLeadOffBattersOwn) {
    AddTrophy(TrophyData::TERMTYPE_27_BATTER_TOPBATTER_HOMERUN);
    // Has to come before the next line, which reads the saved batting order to find the lead-off
    // batter.
    udat.Save_startMemberList();
    PlayerData& leadOff = *udat.startMemberData_order_[0];
    leadOff.todayRecord_aryList_ = {{.result = GameManager::BATTERRESULT_HOMERUN1}};
    EXPECT_EQ(Earned(), Vector<int>{0});
    // The home run now comes in his second at-bat, which no longer opens the game for him.
    leadOff.todayRecord_aryList_ = {{.result = GameManager::BATTERRESULT_HIT1},
                                    {.result = GameManager::BATTERRESULT_HOMERUN1}};
    EXPECT_EQ(Earned(), Vector<int>{});
}

TEST_F(TrophyTest, TeamFeatsCountTheResultTheRunsOfResultsAndTheStartersHits) {
    // A tenth batter, who came on after the starting nine.
    match.batters.Add(AddMembers(1)[0]);
    AddTrophy(TrophyData::TERMTYPE_62_TEAM_CONTINUE_WIN, 3);
    AddTrophy(TrophyData::TERMTYPE_63_TEAM_CONTINUE_LOSE, 2);
    AddTrophy(TrophyData::TERMTYPE_66_TEAM_CONTINUE_LOSESTOP);
    AddTrophy(TrophyData::TERMTYPE_67_TEAM_REVERSE_WIN);
    AddTrophy(TrophyData::TERMTYPE_80_TEAM_STARTMEMBER_HIT);
    AddTrophy(TrophyData::TERMTYPE_81_TEAM_CONTINUE_HIT5);
    AddTrophy(TrophyData::TERMTYPE_82_TEAM_HIT20);
    // A streak counts only with the matching result: the win in the first case ignores the two
    // losses, and the draw earns neither streak. Ending a losing run and coming from behind need a
    // win too, so the second case lacks rows 2 and 3. Hit feats do not depend on the result. In
    // the third case the starters have 9 * 2 = 18 hits, and the 5 from the bench would make 23 if
    // they counted.
    const struct {
        MatchScore score;
        int wins, losses, lossesStopped;
        bool trailed;
        int starterHits, benchHits, rally;
        Vector<int> earned;
    } cases[] = {
        {{1, 0}, 3, 2, 0, false, 0, 0, 4, {0}},
        {{0, 1}, 3, 2, 1, true, 1, 0, 5, {1, 4, 5}},
        // The tenth batter's hits do not make twenty.
        {{1, 0}, 2, 2, 1, true, 2, 5, 0, {2, 3, 4}},
        {{2, 2}, 3, 2, 1, true, 3, 1, 6, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        match.score = c.score;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_WINNUM] = c.wins;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] = c.losses;
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] = c.lossesStopped;
        match.clubTrailed = c.trailed;
        match.mostHitsInARow = c.rally;
        for (int i = 0; i < match.batters.Size(); ++i)
            match.batters[i]->todayRecord_[PlayerData::MATCHRECORD_HITNUM] =
                i < 9 ? c.starterHits : c.benchHits;
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
}

// Twenty is the sum of the starters' hits, however they are spread.
TEST_F(TrophyTest, TheStartersTwentiethHitEarnsTheTeamsHitTrophy) {
    AddTrophy(TrophyData::TERMTYPE_82_TEAM_HIT20);
    // Each case lists nine numbers and the loop indexes them by batter, so a longer line-up would
    // read past their end.
    ASSERT_EQ(match.batters.Size(), UserData::STARTMEMBER_NUM);
    const struct {
        Vector<int> hits;
        bool earned;
    } cases[] = {{{3, 3, 2, 2, 2, 2, 2, 2, 2}, true},
                 {{3, 2, 2, 2, 2, 2, 2, 2, 2}, false},
                 {{0, 0, 0, 0, 0, 0, 0, 0, 20}, true},
                 {{0, 0, 0, 0, 0, 0, 0, 0, 19}, false}};
    for (const auto& c : cases) {
        for (int i = 0; i < match.batters.Size(); ++i)
            match.batters[i]->todayRecord_[PlayerData::MATCHRECORD_HITNUM] = c.hits[i];
        EXPECT_EQ(!Earned().IsEmpty(), c.earned) << &c - cases;
    }
}

// The rows are 0 for winning this cup, 1 for the first win, 2 for the exchange of cheers and 3 for
// winning another cup, which no case may earn.
TEST_F(TrophyTest, TournamentFeatsDependOnTheRoundAndTheTitle) {
    T& cup = Cup(AUTUMN3);
    cup.flag_ |= T::FLAG_TROPHY_WINFIRST;
    cup.paramI_[T::PARAMI_VICTORY_NUM] = 1;
    AddTrophy(TrophyData::TERMTYPE_64_TEAM_TOURNAMENT_VICTORY).tournamentDataId_ = AUTUMN3;
    AddTrophy(TrophyData::TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN);
    AddTrophy(TrophyData::TERMTYPE_100_YALE_EXCHANGE);
    AddTrophy(TrophyData::TERMTYPE_64_TEAM_TOURNAMENT_VICTORY).tournamentDataId_ = AUTUMN2;
    // The exchange of cheers gathers players of both schools.
    PlayerData::cpuDataList = {match.players[7], match.players[8]};
    // Removes the entry made by the fixture's constructor. The score is still a win, so the empty
    // result shows that these trophies need a tournament match and not merely a victory.
    udat.tournamentEntryList_.Clear();
    EXPECT_EQ(Earned(), Vector<int>()) << "no match";

    AddSchools(15, 10);
    cup.Proc_initTournamentBattle();
    // Every round against the same school, so that the bracket does not matter here.
    for (int round = 0; round < cup.tournamentRoundNum_; ++round)
        cup.Set_matchTeamData(round, &apdat.teamData_[0]);
    udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
    // Rounds count from 0, so the last is the number of rounds minus one. Winning it takes the
    // title and the first-win trophy, while losing it earns nothing. The exchange of cheers
    // belongs to the opening round, won or lost.
    const struct {
        int round;
        MatchScore score;
        Vector<int> earned;
    } cases[] = {
        {cup.tournamentRoundNum_ - 1, {1, 0}, {0, 1}},
        {cup.tournamentRoundNum_ - 1, {0, 1}, {}},
        {0, {1, 0}, {1, 2}},
        {0, {0, 1}, {2}},
    };
    for (const auto& c : cases) {
        cup.paramI_[T::PARAMI_ROUND] = c.round;
        match.score = c.score;
        EXPECT_EQ(Earned(), c.earned) << &c - cases;
    }
    // The list is static and would otherwise carry pointers to this fixture's players into later
    // tests.
    PlayerData::cpuDataList.Clear();
}

}  // namespace
}  // namespace game
