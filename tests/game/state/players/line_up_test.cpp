#include <algorithm>

#include "game/match/game_manager.h"
#include "game/state/club/event_data.h"
#include "game/state/players/recommended_line_up.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using Ids = Vector<int>;

Ids IdsOf(Span<P*> students) {
    Ids ids;
    for (const P* student : students) ids.Add(student ? student->id_ : -1);
    return ids;
}

class LineUp : public StudentTest {
protected:
    Ids Positions() const { return IdsOf(udat.startMemberData_deffence_); }
    Ids Batters() const { return IdsOf(udat.startMemberData_order_); }
    Ids Bench() const { return IdsOf(udat.benchList_); }

    const Ids FIRST_NINE = {0, 1, 2, 3, 4, 5, 6, 7, 8};
};

TEST_F(LineUp, StartersSwapAndSubstitutesReplaceUntilTheMatchIsOver) {
    const auto members = AddMembers(11);
    udat.Save_startMemberList();
    udat.Set_startMember(members[0], 8, 0);
    udat.Set_startMember(members[1], 1, 2);
    udat.Set_startMember(members[9], 4, 4);
    EXPECT_EQ(Positions(), (Ids{8, 1, 2, 3, 9, 5, 6, 7, 0}));
    EXPECT_EQ(Batters(), (Ids{0, 2, 1, 3, 9, 5, 6, 7, 8}));
    EXPECT_EQ(Bench(), (Ids{10, 4}));

    udat.Back_startMemberList();
    EXPECT_EQ(Bench(), (Ids{9, 10}));
    udat.Proc_formation_load();
    EXPECT_EQ(Positions(), FIRST_NINE);
    EXPECT_EQ(Batters(), FIRST_NINE);
}

TEST_F(LineUp, FormationsKeepTheirOwnNineAndRefillForLeavers) {
    const auto members = AddMembers(10);
    udat.Proc_formation_saveAll();
    udat.Set_startMember(members[9], 0, 0);
    udat.Proc_formation_changeFormationIndex();
    EXPECT_EQ(Positions(), FIRST_NINE);

    udat.playerDataList_.Remove(members[5]);
    udat.Proc_formation_changeFormationIndex();
    udat.Proc_formation_changeFormationIndex();
    EXPECT_EQ(Positions(), (Ids{9, 1, 2, 3, 4, 0, 6, 7, 8}));
    EXPECT_EQ(Batters(), Positions());
    EXPECT_EQ(Bench(), Ids{});
}

TEST_F(LineUp, ASlumpNeedsFortyAtBatsAndSomebodyOnTheBench) {
    P& batter = *AddMembers(9)[3];
    batter.Set_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, 40);
    EXPECT_FALSE(udat.Is_existStartMember_battingRateLow());
    AddMembers(1);
    const struct {
        int atBats, hits;
        bool slump;
    } cases[] = {{40, 6, true}, {40, 7, false}, {39, 0, false}};
    for (const auto& c : cases) {
        batter.Set_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, c.atBats);
        batter.Set_allRecord(P::ALLRECORD_BATTER_HITNUM, c.hits);
        EXPECT_EQ(udat.Is_existStartMember_battingRateLow(), c.slump) << c.atBats << " " << c.hits;
    }
}

TEST_F(LineUp, RecommendationFillsPositionsAndPlacesInOrderOfImportance) {
    const auto members = AddMembers(11);
    for (P* member : members) member->paramStatus_.Fill(40 * member->id_);
    members[0]->Set_lv(P::LVPARAMIDX_DE_CATCHER, 60);
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Positions(), (Ids{10, 0, 5, 9, 3, 7, 4, 8, 6}));
    EXPECT_EQ(Batters(), (Ids{7, 5, 9, 10, 8, 4, 6, 3, 0}));
    EXPECT_EQ(Bench().Size(), 2);
    EXPECT_TRUE(Bench().Contains(1) && Bench().Contains(2));
}

TEST_F(LineUp, RecommendationPrefersFirstYearsOnlyWhenAskedToBuildForTheFuture) {
    const auto members = AddMembers(10);
    for (P* member : members) member->paramStatus_.Fill(300);
    members[0]->paramStatus_.Fill(340);
    members[0]->paramI_[P::PARAMI_SCHOOLYEAR] = 3;
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Bench(), Ids{0});
    udat.paramI_[UserData::PARAMI_FORMATION_W_GROW_A] = 2;
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Positions()[0], 0);
}

TEST_F(LineUp, TooSmallAClubIsOnlyRefilled) {
    const auto members = AddMembers(3);
    udat.Set_startMember(members[0], -1, -1);
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Positions(), (Ids{0, 1, 2, -1, -1, -1, -1, -1, -1}));
}

// Positions are filled pitcher, catcher, second base, centre, short, right, first base, left, third base,
// each with the best student left: the infielders go to second, short, first and third in order of their
// infield levels, the outfielders to centre, right and left.
TEST_F(LineUp, RecommendationFillsThePositionsInItsOrder) {
    const auto members = AddMembers(9);
    for (P* member : members) member->paramStatus_.Fill(300);
    const struct {
        int member, lvParam, lv;
    } levels[] = {{0, P::LVPARAMIDX_DE_PITCHER, 80},  {1, P::LVPARAMIDX_DE_CATCHER, 80},
                  {2, P::LVPARAMIDX_DE_INFIELD, 80},  {3, P::LVPARAMIDX_DE_INFIELD, 70},
                  {4, P::LVPARAMIDX_DE_INFIELD, 60},  {5, P::LVPARAMIDX_DE_INFIELD, 50},
                  {6, P::LVPARAMIDX_DE_OUTFIELD, 80}, {7, P::LVPARAMIDX_DE_OUTFIELD, 70},
                  {8, P::LVPARAMIDX_DE_OUTFIELD, 60}};
    for (const auto& l : levels) members[l.member]->Set_lv(l.lvParam, l.lv);
    // From an empty field, so that no position is filled by who held it before.
    udat.startMemberData_deffence_.Fill(nullptr);
    udat.startMemberData_order_.Fill(nullptr);
    udat.benchList_ = members;
    udat.Proc_setRecommandEdit_newVer();
    // By position: pitcher, catcher, first, second, third, short, left, centre, right.
    EXPECT_EQ(Positions(), (Ids{0, 1, 4, 2, 5, 3, 8, 6, 7}));
}

// The weights are those of the formation in use: a slugger who cannot pitch takes the mound where batting
// counts most, a pitcher who cannot bat where fielding does.
TEST_F(LineUp, RecommendationWeighsByTheLevelsOfTheFormationInUse) {
    const auto members = AddMembers(10);
    for (P* member : members) member->paramStatus_.Fill(300);
    P& slugger = *members[0];
    P& pitcher = *members[1];
    slugger.paramStatus_.Fill(9999);
    pitcher.paramStatus_.Fill(0);
    pitcher.Set_lv(P::LVPARAMIDX_DE_PITCHER, 99);
    const struct {
        int formation, batting, defence;
        const P* onTheMound;
    } cases[] = {{0, 0, 2, &slugger},
                 {0, 2, 0, &pitcher},
                 {0, 0, 0, &pitcher},
                 {1, 0, 2, &slugger},
                 {1, 2, 0, &pitcher}};
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_FORMATION_INDEX] = c.formation;
        // The other formation asks the opposite.
        udat.paramI_[UserData::PARAMI_FORMATION_W_BATTING_A + c.formation] = c.batting;
        udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_A + c.formation] = c.defence;
        udat.paramI_[UserData::PARAMI_FORMATION_W_BATTING_A + 1 - c.formation] = c.defence;
        udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_A + 1 - c.formation] = c.batting;
        udat.paramI_[UserData::PARAMI_FORMATION_W_GROW_A + c.formation] = 2;
        udat.Proc_setRecommandEdit_newVer();
        EXPECT_EQ(udat.Get_pitcherData(), c.onTheMound)
            << c.formation << ", " << c.batting << ", " << c.defence;
    }
}

// A good aptitude adds 100 to a position's score and a bad one takes 100 away: a pitcher of level 45 beats
// one of level 50 when he is good at it, or when the other is bad at it.
TEST_F(LineUp, RecommendationCountsAnAptitudeForAHundred) {
    const auto members = AddMembers(10);
    for (P* member : members) member->paramStatus_.Fill(300);
    P& lower = *members[0];
    P& higher = *members[1];
    lower.Set_lv(P::LVPARAMIDX_DE_PITCHER, 45);
    higher.Set_lv(P::LVPARAMIDX_DE_PITCHER, 50);
    constexpr int GOOD = P::DEFFENCE_SPECIALINFO_00_GOOD;
    constexpr int NORMAL = P::DEFFENCE_SPECIALINFO_01_NORMAL;
    constexpr int BAD = P::DEFFENCE_SPECIALINFO_02_BAD;
    const struct {
        int lowerAptitude, higherAptitude;
        const P* onTheMound;
    } cases[] = {
        {GOOD, NORMAL, &lower}, {NORMAL, NORMAL, &higher}, {NORMAL, BAD, &lower}, {GOOD, GOOD, &higher}};
    for (const auto& c : cases) {
        lower.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + P::LVPARAMIDX_DE_PITCHER] = c.lowerAptitude;
        higher.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + P::LVPARAMIDX_DE_PITCHER] = c.higherAptitude;
        udat.Proc_setRecommandEdit_newVer();
        EXPECT_EQ(udat.Get_pitcherData(), c.onTheMound) << c.lowerAptitude << " against " << c.higherAptitude;
    }
}

// A recommendation clears the new mark of its menu entry and tells of itself with its event; a club too
// small for one does neither of the second.
TEST_F(LineUp, ARecommendationIsToldOfAndClearsItsNewMark) {
    while (apdat.eventData_.Size() <= AppData::EVENT_SET_RECOMMEND_MEMBER) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    udat.On_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, false);
    udat.On_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, true);
    udat.On_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, true);
    AddMembers(8);
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_FALSE(udat.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, true));
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND));
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, true));
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_SET_RECOMMEND_MEMBER], 0);
    AddMembers(1);
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_SET_RECOMMEND_MEMBER], 1);
}

// Growth counts for a first-year as 70 percent of the best score in the club, pitching level included: a
// first-year who pitches at level 50 beats a third-year at 99 with growth weighed in, not without it.
TEST_F(LineUp, RecommendationMeasuresGrowthAgainstTheBestInTheClub) {
    const auto members = AddMembers(10);
    for (P* member : members) member->paramStatus_.Fill(300);
    P& young = *members[0];
    P& old = *members[1];
    young.Set_lv(P::LVPARAMIDX_DE_PITCHER, 50);
    old.Set_lv(P::LVPARAMIDX_DE_PITCHER, 99);
    old.paramI_[P::PARAMI_SCHOOLYEAR] = 3;
    for (const auto& [growth, onTheMound] : {std::pair{0, &young}, {2, &old}}) {
        udat.paramI_[UserData::PARAMI_FORMATION_W_GROW_A] = growth;
        udat.Proc_setRecommandEdit_newVer();
        EXPECT_EQ(udat.Get_pitcherData(), onTheMound) << growth;
    }
}

// The 4th place weighs power most, the 3rd meet, the 5th power and speed; they are filled in that order.
TEST_F(LineUp, RecommendationWeighsEachBattingPlaceByItsOwnStrengths) {
    const auto members = AddMembers(9);
    for (P* member : members) member->paramStatus_.Fill(100);
    members[0]->paramStatus_[P::PARAM_STATUS_01_MEAT] = 500;
    members[1]->paramStatus_[P::PARAM_STATUS_02_POWER] = 500;
    members[2]->paramStatus_[P::PARAM_STATUS_03_SPEED] = 500;
    members[2]->paramStatus_[P::PARAM_STATUS_04_BALLSPEED] = 0;
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Batters()[3], 1);
    EXPECT_EQ(Batters()[2], 0);
    EXPECT_EQ(Batters()[4], 2);
}

TEST_F(LineUp, RecommendationLeavesAClubWithAStudentOutsideTheThreeYearsAsItIs) {
    const auto members = AddMembers(10);
    members[9]->paramI_[P::PARAMI_SCHOOLYEAR] = 4;
    members[0]->Set_lv(P::LVPARAMIDX_DE_CATCHER, 99);
    udat.Proc_setRecommandEdit_newVer();
    EXPECT_EQ(Positions(), FIRST_NINE);
}

class Membership : public LineUp {
protected:
    void AddCandidates(int count, int appearYear, bool found) {
        for (int i = 0; i < count; ++i) {
            P& student = AddStudent();
            student.init_param_[P::INITPARAM_APPEAR_YEAR] = appearYear;
            if (found) student.ChangeState(P::STATE_FINDED);
        }
    }
};

TEST_F(Membership, JoiningTakesTheTablesPlaceOnceAndDiscoversTheStudent) {
    P& student = AddStudent();
    student.init_memberParam_ = {7, 3};
    student.Add_allRecord(P::ALLRECORD_BATTER_HITNUM, 5);
    udat.Proc_joinClub(true, student);
    udat.Proc_joinClub(false, student);
    EXPECT_EQ((Array{student.Get_deffenceId(), student.Get_order()}), (Array{7, 3}));
    EXPECT_EQ(student.paramI_[P::PARAMI_JOINCLUB_NUM], 1);
    EXPECT_EQ(student.Get_allRecord(P::ALLRECORD_BATTER_HITNUM), 0);
    EXPECT_EQ(student.GetFaceImgData().state_, FaceImgData::STATE_FINDED);
    EXPECT_TRUE(P::Is_existNewMark());
    EXPECT_FALSE(P::Is_existNewMark(true));
}

TEST_F(Membership, TheYearsRecruitsAllComeOnceEach) {
    AddCandidates(1, 1, true);
    AddCandidates(1, 2, false);
    EXPECT_EQ(IdsOf(udat.Get_joinClubList()), Ids{0});
    AddCandidates(16, 1, false);
    AddCandidates(1, 5, true);
    EXPECT_EQ(udat.Get_joinClubList().Size(), 17);
}

TEST_F(Membership, AnOlderClubDrawsMoreOfTheStudentsItHasMet) {
    AddCandidates(20, -1, true);
    const struct { int year, least, most; } cases[] = {{0, 3, 4}, {14, 5, 7}, {40, 5, 7}};
    for (const auto& c : cases) {
        SetDate(c.year, 3);
        Ids sizes;
        for (int i = 0; i < 60; ++i) sizes.Add(udat.Get_joinClubList().Size());
        EXPECT_EQ(std::ranges::min(sizes), c.least) << c.year;
        EXPECT_EQ(std::ranges::max(sizes), c.most) << c.year;
    }
}

TEST_F(Membership, AFamousClubDrawsMoreStudentsThanANewOne) {
    // In the first year a fame of 1000 gives seven tenths of the appeal: 10 recruits, give or take.
    AddCandidates(20, -1, true);
    SetDate(0, 3);
    udat.nameValueArea_ = {1000, 0, 0, 0};
    Ids sizes;
    for (int i = 0; i < 60; ++i) sizes.Add(udat.Get_joinClubList().Size());
    EXPECT_EQ((Array{std::ranges::min(sizes), std::ranges::max(sizes)}), (Array{10, 12}));
}

TEST_F(Membership, TheClubIsToppedUpOnlyAfterTheFirstCeremony) {
    while (apdat.eventData_.Size() <= AppData::EVENT_INIT_JOINCLUB) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    SetDate(1, 3);
    AddMembers(6);
    AddCandidates(1, 2, false);
    udat.Replenish_stamem_lessThan9();
    EXPECT_EQ(udat.playerDataList_.Size(), 6);

    apdat.eventNum_[AppData::EVENT_INIT_JOINCLUB] = 1;
    udat.Replenish_stamem_lessThan9();
    EXPECT_EQ(udat.playerDataList_.Size(), 7);
    AddCandidates(5, 2, false);
    udat.Replenish_stamem_lessThan9();
    EXPECT_EQ(Positions(), FIRST_NINE);
    EXPECT_EQ(Bench(), Ids{});
}

TEST_F(Membership, ARecruitWhoTopsUpTheClubIsAFirstYearInPracticeWear) {
    while (apdat.eventData_.Size() <= AppData::EVENT_INIT_JOINCLUB) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    apdat.eventNum_[AppData::EVENT_INIT_JOINCLUB] = 1;
    SetDate(1, 3);
    AddMembers(8);
    AddCandidates(1, 2, false);
    P& recruit = apdat.playerData_[apdat.playerData_.Size() - 1];
    recruit.paramI_[P::PARAMI_SCHOOLYEAR] = 3;
    recruit.paramI_[P::PARAMI_POPULAR_3YEAR] = 40;
    recruit.paramI_[P::PARAMI_POPULAR] = 25;
    udat.Replenish_stamem_lessThan9();
    ASSERT_TRUE(udat.playerDataList_.Contains(&recruit));
    EXPECT_EQ((Array{recruit.paramI_[P::PARAMI_SCHOOLYEAR], recruit.paramI_[P::PARAMI_POPULAR_3YEAR],
                     recruit.paramI_[P::PARAMI_POPULAR], recruit.paramI_[P::PARAMI_SCHOOL_BODYIMG_TYPE]}),
              (Array{1, 0, 25, P::CHANGEBODYIMG_TYPE_PRACTICE}));
}

TEST_F(Membership, AMemberWhoLeavesLeavesHisTrainingSlotEmptyAndNoOther) {
    const auto members = AddMembers(3);
    const int slots[] = {UserData::PARAMI_TRAINING_CHARA1, UserData::PARAMI_TRAINING_CHARA2,
                         UserData::PARAMI_TRAINING_CHARA3};
    for (int leaver = 0; leaver < 3; ++leaver) {
        for (int i = 0; i < 3; ++i) udat.paramI_[slots[i]] = members[i]->id_;
        udat.Proc_withdrawalClub(*members[leaver]);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(udat.paramI_[slots[i]], i == leaver ? -1 : members[i]->id_) << leaver << i;
        udat.Proc_joinClub(false, *members[leaver]);
    }
}

// Each batting place weighs meet, power and speed by its own row: 1st 0.4, 0.2, 0.4; 2nd 0.5, 0.2, 0.3; 3rd
// 0.5, 0.3, 0.2; 4th 0.4, 0.5, 0.1; 5th 0.3, 0.6, 0.1; 6th 0.4, 0.4, 0.2; 7th to 9th 0.4, 0.3, 0.3.
TEST_F(LineUp, EachBattingPlaceScoresMeetPowerAndSpeedByItsOwnWeights) {
    P& student = *AddMembers(1)[0];
    student.paramStatus_[P::PARAM_STATUS_01_MEAT] = 500;
    student.paramStatus_[P::PARAM_STATUS_02_POWER] = 250;
    student.paramStatus_[P::PARAM_STATUS_03_SPEED] = 50;
    const int expected[] = {270, 315, 335, 330, 305, 310, 290, 290, 290};
    for (int order = 0; order < 9; ++order) {
        EXPECT_EQ(RecommendedBattingScore(student, order), expected[order]) << "place " << order + 1;
    }
}

// Among equals each position and then each batting place takes the first student left, so the order shows
// the turn of each place: the 4th first, then the 3rd, 5th, 1st, 7th, 2nd, 6th, 8th and 9th.
TEST_F(LineUp, TheBattingPlacesAreFilledInTheirTurn) {
    for (P* member : AddMembers(9)) member->paramStatus_.Fill(300);
    udat.Proc_setRecommandEdit_newVer();
    // Filled pitcher, catcher, second, centre, short, right, first, left, third.
    EXPECT_EQ(Positions(), (Ids{0, 1, 6, 2, 8, 4, 7, 3, 5}));
    EXPECT_EQ(Batters(), (Ids{3, 5, 1, 0, 2, 6, 4, 7, 8}));
}

// A position's score is (wD x defence + wB x batting + wG x growth) / (wB + wD + wG), with the weights by
// level batting 0.3, 0.2, 0.1, defence 0.55, 0.375, 0.2 and growth 0.3, 0.2, 0.1; growth is 70 percent of the
// club's best score times, per mille, year 1: 1000, 1000, 1000; year 2: 300, 700, 1000; year 3: 0, 300, 1000.
TEST_F(LineUp, APositionScoreWeighsBattingDefenceAndGrowthByTheFormationsLevels) {
    P& student = *AddMembers(1)[0];
    student.paramStatus_.Fill(480);
    student.Set_lv(P::LVPARAMIDX_DE_PITCHER, 10);
    ASSERT_EQ(student.Get_evaParamStatus_batter(), 480);
    ASSERT_EQ(P::Convert_lvToEva(student.Get_lv(P::LVPARAMIDX_DE_PITCHER)), 200);
    const struct {
        int year, batting, defence, growth, score;
    } cases[] = {{1, 0, 1, 0, 440}, {1, 1, 2, 1, 459}, {1, 2, 0, 2, 303},
                 {2, 0, 2, 0, 308}, {2, 1, 0, 1, 320}, {2, 2, 1, 2, 335},
                 {3, 0, 0, 0, 220}, {3, 1, 1, 1, 274}, {3, 2, 2, 2, 395}};
    for (const auto& c : cases) {
        student.paramI_[P::PARAMI_SCHOOLYEAR] = c.year;
        udat.paramI_[UserData::PARAMI_FORMATION_W_BATTING_A] = c.batting;
        udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_A] = c.defence;
        udat.paramI_[UserData::PARAMI_FORMATION_W_GROW_A] = c.growth;
        EXPECT_EQ(RecommendedPositionScore(udat, student, GameManager::POSITION_PITCHER, 1000), c.score)
            << "year " << c.year << ", levels " << c.batting << c.defence << c.growth;
    }
}

}  // namespace
}  // namespace game
