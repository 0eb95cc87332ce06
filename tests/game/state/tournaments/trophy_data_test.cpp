#include "game/state/tournaments/trophy_data.h"

#include <set>

#include "game/ui/chara_anime_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

class TrophyTest : public TournamentTest {
protected:
    TrophyTest() {
        udat.Entry_tournament(AddPractice(100), 1, 4, 10, 0);
        match.score = {1, 0};
        match.players = match.batters = AddMembers(9);
        match.pitchers = {match.players[0]};
    }

    TrophyData& AddTrophy(int termType, int value = 0) {
        TrophyData& trophy = AddRow(apdat.trophyData_);
        trophy.termType_ = termType;
        trophy.termTypeIndex_ = trophy.termValue_ = value;
        trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, 3, termType < TrophyData::TERMTYPE_60_TEAM_WIN};
        trophy.bonus_ = {10, 1, -4};
        return trophy;
    }

    Vector<int> Earned() {
        Vector<int> ids;
        for (const auto& earned : TrophyData::Set_trophyAchiveList_all(match)) ids.Add(earned.dataId);
        return ids;
    }

    void SetOpponentLead(int lead) {
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500;
        udat.Get_matchTeamData()->paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500 + lead;
    }

    FinishedMatch match;
};

TEST_F(TrophyTest, ABatterEarnsOneTrophyForHits) {
    AddTrophy(TrophyData::TERMTYPE_20_BATTER_HAMMERING_AWARD);
    AddTrophy(TrophyData::TERMTYPE_24_BATTER_6MORE_HITS);
    for (const auto& [hits, earned] : {std::pair<int, Vector<int>>{2, {}}, {3, {0}}, {5, {0}}, {6, {1}}}) {
        match.batters[4]->todayRecord_[PlayerData::MATCHRECORD_HITNUM] = hits;
        EXPECT_EQ(Earned(), earned) << hits;
    }
}

TEST_F(TrophyTest, AMilestoneIsCelebratedAroundItsPlayerOnTheDayItIsPassed) {
    TrophyData& trophy = AddTrophy(TrophyData::TERMTYPE_26_BATTER_HOMERUN_NUM, 10);
    trophy.message_ = "<0>:<1>";
    trophy.flag_ = TrophyData::FLAG_BATTING_SUCCESS;
    PlayerData& slugger = *match.batters[3];
    slugger.name1_ = "Taro";
    slugger.Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 11);
    slugger.todayRecord_[PlayerData::MATCHRECORD_HOMERUNNUM] = 2;

    const auto earned = TrophyData::Set_trophyAchiveList_all(match);
    ASSERT_EQ(earned.Size(), 1);
    const auto& party = earned[0].playerDataList;
    EXPECT_EQ(earned[0].title, "Taro:10");
    EXPECT_EQ(party[0], &slugger);
    EXPECT_EQ(std::set(party.begin(), party.end()).size(), 3u);
    EXPECT_TRUE(slugger.is_battingSccess_);

    slugger.todayRecord_[PlayerData::MATCHRECORD_HOMERUNNUM] = 1;
    EXPECT_TRUE(Earned().IsEmpty());
    EXPECT_FALSE(slugger.is_battingSccess_);
}

TEST_F(TrophyTest, AShutoutIsOfOneKind) {
    const struct {
        bool isShort;
        int outs, runs, hits, walks, kind;
    } cases[] = {{false, 27, 0, 1, 1, 40}, {false, 27, 0, 1, 0, 41}, {false, 27, 0, 0, 1, 42},
                 {false, 27, 0, 0, 0, 43}, {false, 30, 0, 2, 0, 46}, {true, 18, 0, 0, 3, 47},
                 {true, 15, 0, 0, 0, 0},   {false, 27, 1, 0, 0, -1}};
    auto& today = match.pitchers[0]->todayRecord_;
    for (const auto& c : cases) {
        match.isShort = c.isShort;
        today[PlayerData::MATCHRECORD_PITCHER_OUTNUM] = c.outs;
        today[PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE] = c.runs;
        today[PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM] = c.hits;
        today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM] = c.walks;
        EXPECT_EQ(TrophyData::Get_pitcherMatchResult_trophyType(match), c.kind) << &c - cases;
    }
}

TEST_F(TrophyTest, WinsAndLossesAreBandedByTheOpponentsLead) {
    for (const int kind : {TrophyData::TERMTYPE_60_TEAM_WIN, TrophyData::TERMTYPE_61_TEAM_LOSE}) {
        for (int band = 0; band < 3; ++band) AddTrophy(kind, band);
    }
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
    const struct {
        int lead, percent;
        std::set<int> fans;
    } cases[] = {
        {10, 0, {9, 10, 11}}, {-150, 0, {5, 6, 7}}, {-400, 0, {2, 3, 4}}, {10, 155, {14, 15, 16, 17}}};
    for (const auto& c : cases) {
        SetOpponentLead(c.lead);
        match.bonusPercents[0] = c.percent;
        std::set<int> fans;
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
    for (auto& family : CharaAnimeData::data_charaAnimeDatas) {
        family = &AddRow(apdat.charaAnimeData_);
        family->id_ *= 10;
    }
    constexpr int TOSS = TrophyData::GLADTYPE_CARRY_ON_SHOULDER;
    const struct {
        int kind, count, figure, row, frame, ax;
        bool airborne;
    } cases[] = {{TrophyData::GLADTYPE_CHEER, 6, 0, 50, 1, 0, false},
                 {TrophyData::GLADTYPE_ROTATE, 35 + 29, 0, 53, 1, 0, false},
                 {TrophyData::GLADTYPE_BATTING, 500, 0, 130, 3, 0, false},
                 {TrophyData::GLADTYPE_CHEER_FACE_EACH_OTHER, 0, 2, 51, 0, 0, false},
                 {TOSS, 12, 2, 40, 1, 0, true},
                 {TOSS, 12, 0, 50, 1, 8, false},
                 {TOSS, 25, 3, 61, 1, -5, false}};
    for (const auto& c : cases) {
        const auto pose = TrophyData::Get_trophyBonus_charaAnimeParam(c.kind, c.count, c.figure, 5);
        EXPECT_EQ(std::tuple(pose.charaAnimeDataId, pose.charaAnimeIndex, pose.ax, pose.ay < 0),
                  std::tuple(c.row, c.frame, c.ax, c.airborne))
            << &c - cases;
    }
}

}  // namespace
}  // namespace game
