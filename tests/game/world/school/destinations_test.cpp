// Where a walker heads next: the weights of each kind of place, the class at arrival, combinations and the
// way home.
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

// Facility, class, home, dormitory, practice, cheering.
using Weights = Array<int, Player::GOTYPE_MAX>;

class Destinations : public SchoolLifeTest {
protected:
    /// Draws at both ends of each go type's share must land on that go type.
    static void ExpectWeights(Player& walker, int previous, const Weights& weights,
                              const std::string& label) {
        const int sum = std::accumulate(weights.begin(), weights.end(), 0);
        int from = 0;
        for (int goType = 0; goType < Player::GOTYPE_MAX; ++goType) {
            for (const int draw : {from, from + weights[goType] - 1}) {
                if (weights[goType] == 0) break;
                SetNextDraws({{sum, draw}});
                walker.Set_nextGoPlace(previous, true);
                EXPECT_EQ(walker.paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX], goType)
                    << label << ": draw " << draw << " of " << sum;
            }
            from += weights[goType];
        }
    }
};

// At the middle amount of practice, which leaves a member's practice weight as it is.
TEST_F(Destinations, EachWalkerWeighsEachKindOfPlaceByWhoItIsAndWhatItDidLast) {
    const auto area = OpenGround();
    const auto member = AddWalker({3, 3}), resident = AddWalker({3, 3}), behind = AddWalker({3, 3});
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    const auto manager = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_MANAGER);
    const auto coach = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_TEACHER);
    OpenDormitory({2, 6})->Regist_dormitoryPlayerData(*resident->GetPlayerData());
    behind->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = 1;
    const auto practising = AddWalker({3, 3});

    const struct {
        const char* label;
        Player& walker;
        int minute, previous;
        bool somebodyPractises;
        Weights weights;
    } cases[] = {
        {"member", *member, 9 * 60, 0, false, {100, 10, 20, 0, 100, 0}},
        {"member after home", *member, 9 * 60, 2, false, {100, 10, 20, 0, 100, 0}},
        {"member after practice", *member, 9 * 60, 4, false, {100, 10, 20, 0, 0, 0}},
        {"member after class", *member, 17 * 60 + 59, 1, false, {100, 0, 20, 0, 150, 0}},
        {"member with homework", *behind, 9 * 60, 0, false, {100, 10, 20, 0, 0, 0}},
        {"resident", *resident, 9 * 60, 0, false, {100, 10, 0, 30, 100, 0}},
        {"resident after the dormitory", *resident, 9 * 60, 3, false, {100, 10, 0, 0, 100, 0}},
        {"student", *student, 9 * 60, 0, false, {150, 10, 20, 0, 0, 80}},
        {"student after cheering", *student, 9 * 60, 5, false, {150, 10, 20, 0, 0, 0}},
        {"manager", *manager, 9 * 60, 0, false, {150, 10, 20, 0, 0, 280}},
        {"manager after cheering", *manager, 9 * 60, 5, false, {150, 10, 20, 0, 0, 0}},
        {"coach after class", *coach, 9 * 60, 1, false, {150, 0, 20, 0, 0, 280}},
        // From six only home and the dormitory are left, but staff stay while somebody practises, to eight.
        {"member at six", *member, 18 * 60, 0, true, {0, 0, 20, 0, 0, 0}},
        {"resident at six", *resident, 18 * 60, 0, true, {0, 0, 0, 30, 0, 0}},
        {"resident at six after the dormitory", *resident, 18 * 60, 3, true, {0, 0, 0, 1, 0, 0}},
        {"student at six", *student, 18 * 60, 0, true, {0, 0, 20, 0, 0, 0}},
        {"manager at six, nobody practising", *manager, 18 * 60, 0, false, {0, 0, 20, 0, 0, 0}},
        {"manager at six", *manager, 18 * 60, 0, true, {150, 10, 20, 0, 0, 280}},
        {"coach before eight", *coach, 19 * 60 + 59, 0, true, {150, 10, 20, 0, 0, 280}},
        {"coach at eight", *coach, 20 * 60, 0, true, {0, 0, 20, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SetTime(c.minute / 60, c.minute % 60);
        if (c.somebodyPractises) {
            area->Add_playerList(*practising);
        } else {
            area->Remove_playerList(*practising);
        }
        ExpectWeights(c.walker, c.previous, c.weights, c.label);
    }
}

TEST_F(Destinations, WithoutAPracticeGroundNobodyPractisesOrCheers) {
    const auto member = AddWalker({3, 3});
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    ExpectWeights(*member, 0, {100, 10, 20, 0, 0, 0}, "member");
    ExpectWeights(*student, 0, {150, 10, 20, 0, 0, 0}, "student");
}

// Half of the arrivals head for class at a school without fans, a tenth at a famous one, and on a line
// between.
TEST_F(Destinations, FansKeepArrivalsOutOfClass) {
    OpenGround();
    SetDate(0, 4);
    constexpr int NOT_KEEN = 99;
    const struct { int fans, chance; } cases[] = {{0, 50}, {1000, 34}, {20000, 10}};
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = c.fans;
        SetNextDraws({{100, c.chance - 1}});
        EXPECT_EQ(Player::Get_appear_goType(Player::CHARATYPE_SCHOOL_PLAYER), Player::GOTYPE_TENANT_SCHOOL)
            << c.fans;
        SetNextDraws({{100, c.chance}, {100, NOT_KEEN}});
        EXPECT_EQ(Player::Get_appear_goType(Player::CHARATYPE_SCHOOL_PLAYER), Player::GOTYPE_TENANT)
            << c.fans;
    }
}

// The chance of class falls by one for every 25 on the scale of fans, 50 - n / 25, and so steps down on each
// multiple of 25.
TEST_F(Destinations, TheChanceOfClassStepsDownEveryTwentyFiveOnTheFansScale) {
    OpenGround();
    SetDate(0, 4);
    std::set<int> scales;
    for (int fans = 0; fans <= 5000 && scales.size() < 12; ++fans) {
        const int scale = school.Get_eva_appearNum(fans);
        if (scale % 25 != 0 || scale > 1000 || !scales.insert(scale).second) continue;
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = fans;
        const int chance = 50 - scale / 25;
        SetNextDraws({{100, chance - 1}});
        EXPECT_EQ(Player::Get_appear_goType(Player::CHARATYPE_SCHOOL_PLAYER), Player::GOTYPE_TENANT_SCHOOL)
            << scale;
        SetNextDraws({{100, chance}, {100, 99}});
        EXPECT_EQ(Player::Get_appear_goType(Player::CHARATYPE_SCHOOL_PLAYER), Player::GOTYPE_TENANT) << scale;
    }
    EXPECT_GE(scales.size(), 3);
}

// Keen arrivals head for the ground, a member to practise and a guest to cheer, but not in the very first
// month of the first year, nor without a ground; the unkeen go to a facility.
TEST_F(Destinations, KeenArrivalsGoToTheGroundButNotInTheFirstMonth) {
    constexpr int NO_CLASS = 99, KEEN = 0, NOT_KEEN = 99;
    const struct {
        bool ground;
        int year, month, keen, kind, goType;
    } cases[] = {
        {true, 0, 4, KEEN, Player::CHARATYPE_SCHOOL_PLAYER, Player::GOTYPE_PRACTICEGROUND},
        {true, 0, 4, KEEN, Player::CHARATYPE_SCHOOL_STUDENT, Player::GOTYPE_PRACTICEGROUND_CHEER},
        {true, 0, 4, NOT_KEEN, Player::CHARATYPE_SCHOOL_PLAYER, Player::GOTYPE_TENANT},
        {true, 0, 3, KEEN, Player::CHARATYPE_SCHOOL_PLAYER, Player::GOTYPE_TENANT},
        {true, 0, 3, KEEN, Player::CHARATYPE_SCHOOL_STUDENT, Player::GOTYPE_TENANT},
        {true, 1, 3, KEEN, Player::CHARATYPE_SCHOOL_PLAYER, Player::GOTYPE_PRACTICEGROUND},
        {false, 1, 3, KEEN, Player::CHARATYPE_SCHOOL_PLAYER, Player::GOTYPE_TENANT},
        {false, 0, 3, KEEN, Player::CHARATYPE_SCHOOL_STUDENT, Player::GOTYPE_TENANT},
    };
    for (const auto& c : cases) {
        school.is_existPracticeGround_ = c.ground;
        SetDate(c.year, c.month);
        SetNextDraws({{100, NO_CLASS}, {100, c.keen}});
        EXPECT_EQ(Player::Get_appear_goType(c.kind), c.goType) << &c - cases;
    }
}

// A cheerer first tries the free places round the ground nearest first, taking each at a quarter's chance,
// and aims for that one place alone.
TEST_F(Destinations, ACheererAimsForOnePlaceTryingTheNearestFirst) {
    const auto ground = OpenGround()->tenant_.lock();
    const auto student = AddWalker({3, 5}, Player::CHARATYPE_SCHOOL_STUDENT);
    SetNextDraws({{1, 0}, {100, 0, 24}});
    ASSERT_TRUE(student->DecideNextPoint(Player::GOTYPE_PRACTICEGROUND_CHEER));
    EXPECT_EQ(student->go_address2, (Vector<Point>{{4, 5}}));
    // Passed over everywhere, it takes one of them all the same.
    SetNextDraws({{1, 0},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99},
                  {100, 25, 99}});
    ASSERT_TRUE(student->DecideNextPoint(Player::GOTYPE_PRACTICEGROUND_CHEER));
    ASSERT_EQ(student->go_address2.Size(), 1);
    EXPECT_TRUE(ground->Get_tenantInAddressList_practiceGroundCheer(false, false, nullptr)
                    .Contains(student->go_address2[0]));
}

// A facility two tiles off in each direction continues the use of the one the walker stands on, at even odds;
// one three tiles off, to either side or above or below, does not, nor one near that yields another kind of
// research point.
TEST_F(Destinations, ACombinationLiesWithinTwoTilesAtEvenOdds) {
    const auto walker = AddWalker({3, 3});
    const auto here = OpenShop({3, 3}), near = OpenShop({5, 5});
    for (const Point farOff : {Point{6, 3}, Point{0, 3}, Point{3, 0}, Point{3, 6}}) OpenShop(farOff);
    TenantData& sportsType = AddType();
    sportsType.useGetPointType_ = Tenant::TENANTPARAM_SPORTS;
    Open(sportsType, {1, 1});
    SetNextDraws({{100, 49}, {1, 0}});
    EXPECT_EQ(walker->Get_useTenantCombo(*here), near);
    // Chosen as the next outing, it is marked as a combination, for the balloon after the use.
    SetNextDraws({{100, 49}, {1, 0}});
    ASSERT_TRUE(walker->DecideNextPoint(Player::GOTYPE_TENANT));
    EXPECT_EQ(walker->go_address2, near->Get_tenantInAddressList());
    EXPECT_TRUE(walker->CheckFlag(Player::FLAG_USETENANT_COMBO));
    SetNextDraws({{100, 50}});
    walker->DecideNextPoint(Player::GOTYPE_TENANT);
    EXPECT_FALSE(walker->CheckFlag(Player::FLAG_USETENANT_COMBO));
    SetNextDraws({{100, 50}});
    EXPECT_EQ(walker->Get_useTenantCombo(*here), nullptr);

    std::set<std::shared_ptr<Tenant>> chosen;
    for (int i = 0; i < 100; ++i) chosen.insert(walker->Get_useTenantCombo(*here));
    EXPECT_EQ(chosen, (std::set<std::shared_ptr<Tenant>>{nullptr, near}));
}

// The gate's nearest appear point, three tiles from the walker, weighs 60 and the other, two tiles away, 20:
// a point nearer than three tiles is drawn again, five draws in all.
TEST_F(Destinations, OnTheWayHomeAnAppearPointTooNearIsDrawnAgainFourTimes) {
    constexpr Point THREE_OFF{2, 1}, TWO_OFF{4, 4};
    const auto walker = AddWalker({2, 4});
    MapMain::greetAddressList_ = {{2, 2}};
    MapMain::APPEAR_POINT_LIST_FRONT = {THREE_OFF, TWO_OFF};
    const Draw gate{1, 0}, far{80, 0, 59}, near{80, 60, 79};
    const struct {
        std::initializer_list<Draw> draws;
        Point exit;
    } cases[] = {{{gate, far, gate, near, gate, near}, THREE_OFF},
                 {{gate, near, gate, near, gate, near, gate, near, gate, far}, THREE_OFF},
                 {{gate, near, gate, near, gate, near, gate, near, gate, near, gate, far}, TWO_OFF}};
    for (const auto& c : cases) {
        SetNextDraws(c.draws);
        ASSERT_TRUE(walker->DecideNextPoint(Player::GOTYPE_RETURN));
        EXPECT_EQ(walker->go_address2, Vector<Point>{c.exit}) << &c - cases;
    }
}

// Leaving for class, practice or home is said aloud; the other go types pass in silence.
TEST_F(Destinations, EachWayOutHasItsBalloon) {
    const auto walker = AddWalker({3, 3});
    const struct {
        int goType;
        std::set<int> bubbles;
    } cases[] = {{Player::GOTYPE_TENANT, {}},           {Player::GOTYPE_TENANT_SCHOOL, {57}},
                 {Player::GOTYPE_RETURN, {55}},         {Player::GOTYPE_DORMITORY, {}},
                 {Player::GOTYPE_PRACTICEGROUND, {56}}, {Player::GOTYPE_PRACTICEGROUND_CHEER, {}}};
    for (const auto& c : cases) {
        std::set<int> said;
        // A bubble shows at its kind's rate, so a few are needed to see one.
        for (int i = 0; i < 100; ++i) {
            walker->fukidashiList_.Clear();
            walker->paramI_[Player::PARAMI_RESERVE_GOTYPE] = 1;
            walker->paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX] = c.goType;
            walker->Set_nextGoPlace(Player::GOTYPE_TENANT, false);
            for (const auto& bubble : walker->fukidashiList_) said.insert(bubble[3]);
        }
        EXPECT_EQ(said, c.bubbles) << c.goType;
        EXPECT_TRUE(Does(*walker, {Player::SCR_GOPLACE_REGIST, c.goType})) << c.goType;
    }
}

// Only ordinary facilities are visited: not the gate's, the school building, a dormitory or a practice
// ground, which come first in the list, where a draw with no popularity at all would land.
TEST_F(Destinations, AnOutingGoesToAnOrdinaryFacilityByItsKindsPopularity) {
    OpenClassrooms({2, 6});
    OpenDormitory({6, 6});
    OpenGround();
    TenantData& gateType = AddType();
    gateType.flag_ |= TenantData::FLAG_ROOT_GATE;
    Open(gateType, {0, 4});
    const auto study = OpenShop({3, 3});
    TenantData& sportsType = AddType();
    sportsType.useGetPointType_ = Tenant::TENANTPARAM_SPORTS;
    const auto sports = Open(sportsType, {5, 3});
    const auto walker = AddWalker({0, 9});

    auto& popular = udat.paramI_;
    const struct {
        int study, sports, draw;
        std::shared_ptr<Tenant> chosen;
    } cases[] = {{30, 10, 29, study}, {30, 10, 30, sports}, {30, 10, 39, sports}, {0, 0, 0, study}};
    for (const auto& c : cases) {
        popular[UserData::PARAMI_SELECTTENANTPOPULAR_RP00] = c.study;
        popular[UserData::PARAMI_SELECTTENANTPOPULAR_RP00 + 1] = c.sports;
        SetNextDraws({{std::max(c.study + c.sports, 1), c.draw}});
        ASSERT_TRUE(walker->DecideNextPoint(Player::GOTYPE_TENANT));
        EXPECT_EQ(walker->go_address2, c.chosen->Get_tenantInAddressList()) << c.study << " " << c.draw;
    }
}

// A goal on a facility is remembered by the facility's corner and type, a free one by its tile, and a
// facility remembered is not chosen again as a combination.
TEST_F(Destinations, TheUseRecordKeepsEachGoalAndSteersCombinations) {
    const auto walker = AddWalker({3, 3});
    const auto here = OpenShop({3, 3}), near = OpenShop({4, 3});
    walker->Set_useTenantfInfo({6, 7});
    walker->Set_useTenantfInfo({4, 3});
    ASSERT_EQ(walker->useTenantParamList_.Size(), 2);
    EXPECT_EQ(walker->useTenantParamList_[0],
              (Player::UseTenantParam{6, 7, Player::USETENANTPARAMTYPE_ROUTE, 0}));
    EXPECT_EQ(walker->useTenantParamList_[1],
              (Player::UseTenantParam{4, 3, Player::USETENANTPARAMTYPE_TENANT, near->GetType().id_}));
    EXPECT_EQ(walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DATAID], near->GetType().id_);
    EXPECT_EQ(walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_TENANTUID], near->GetUId());

    SetNextDraws({{100, 0}});
    EXPECT_EQ(walker->Get_useTenantCombo(*here), nullptr);
    walker->Init_useTenantParamList();

    // Each new goal starts its use afresh: nothing of the last use is left over.
    for (const int slot : {Player::SCHOOLPARAMI_USETENANT_CNT, Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID,
                           Player::SCHOOLPARAMI_USETENANT_TYPE, Player::SCHOOLPARAMI_USETENANT_DATAID}) {
        walker->schoolParamI_[slot] = 7;
        walker->Set_useTenantfInfo({6, 7});
        EXPECT_EQ(walker->schoolParamI_[slot], 0) << slot;
        walker->Init_useTenantParamList();
    }
    SetNextDraws({{100, 0}, {1, 0}});
    EXPECT_EQ(walker->Get_useTenantCombo(*here), near);
}

// A resident heads for its own dormitory, not the first one built; a cheerer for the free tiles in the school
// round the ground, and keeps the ground's uid; without a ground there is nowhere to cheer.
TEST_F(Destinations, ResidentsAndCheerersFindTheirOwnPlaces) {
    const auto resident = AddWalker({3, 3});
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    EXPECT_FALSE(student->DecideNextPoint(Player::GOTYPE_PRACTICEGROUND_CHEER));
    OpenDormitory({2, 6});
    const auto own = OpenDormitory({6, 6});
    own->Regist_dormitoryPlayerData(*resident->GetPlayerData());
    ASSERT_TRUE(resident->DecideNextPoint(Player::GOTYPE_DORMITORY));
    EXPECT_EQ(resident->go_address2, own->Get_tenantInAddressList());

    const auto area = OpenGround();
    const auto ground = area->tenant_.lock();
    ASSERT_TRUE(student->DecideNextPoint(Player::GOTYPE_PRACTICEGROUND_CHEER));
    EXPECT_EQ(student->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_TENANTUID], ground->GetUId());
    for (const Point tile : student->go_address2) {
        EXPECT_EQ(school.GetTenantFromAddress(tile.x, tile.y), nullptr) << tile.x << "," << tile.y;
        EXPECT_TRUE(MapMain::Is_inSchool(tile)) << tile.x << "," << tile.y;
    }
}

// A walker strolling the school gathers 4 units a step towards its goal, up to 10; a member with no ground to
// practise on strolls the same.
TEST_F(Destinations, AStrollGathersFourUnitsAStepUpToTen) {
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    const auto member = AddWalker({3, 3});
    for (const auto& walker : {student, member}) {
        walker->v_ = {};
        const Vector3D goal{walker->pos_.x_ + 1000, walker->pos_.y_, walker->pos_.z_};
        for (const float speed : {4.0f, 8.0f, 10.0f, 10.0f}) {
            EXPECT_FALSE(walker->SetMoveParam(goal, 1.0f, false));
            EXPECT_FLOAT_EQ(walker->v_.x_, speed);
            EXPECT_FLOAT_EQ(walker->v_.z_, 0.0f);
        }
    }
}

// Heading out to cheer starts the cheering afresh; any other draw leaves it be.
TEST_F(Destinations, DrawingTheCheeringPlaceStartsTheCheeringAfresh) {
    OpenGround();
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    auto& cheering = student->schoolParamI_[Player::SCHOOLPARAMI_GO_PRACTICEGROUND_CHEER];
    for (const auto& [draw, left] : {std::pair{0, 3}, {180, 0}}) {
        cheering = 3;
        SetNextDraws({{260, draw}});
        student->Set_nextGoPlace(Player::GOTYPE_TENANT, true);
        EXPECT_EQ(cheering, left) << draw;
    }
}

// A walk that ends at a facility still being built sets out for the reserved place instead of queueing.
TEST_F(Destinations, AWalkToAFacilityThatIsNotOpenSetsOutForTheReservedPlace) {
    const Point site{5, 5};
    Place(AddType(), site)->ChangeState(Tenant::STATE_BUILD);
    for (const int goType : {Player::GOTYPE_TENANT, Player::GOTYPE_TENANT_SCHOOL}) {
        const auto walker = AddWalker(site);
        walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AX] = site.x;
        walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AY] = site.y;
        walker->schoolParamI_[Player::SCHOOLPARAMI_GOTYPE] = goType;
        walker->paramI_[Player::PARAMI_RESERVE_GOTYPE] = 1;
        walker->paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX] = Player::GOTYPE_RETURN;
        walker->ClearScript();
        QueuedCommand walk{Player::SCR_GOPLACE_MOVE, goType};
        EXPECT_TRUE(walker->ProcScript_goPlace_move(walk)) << goType;
        ASSERT_EQ(walker->script_.Size(), 1) << goType;
        EXPECT_EQ(*walker->script_[0], (QueuedCommand{Player::SCR_GOPLACE_REGIST, Player::GOTYPE_RETURN}))
            << goType;
        school.Delete_player(walker);
    }
}

// A walk that ends at a place not open draws anew, weighing the places as one who was just there: a member
// at nine no longer heads for the practice ground he found shut, nor for the class he found shut, though
// coming from class raises his wish to practise; a shut facility leaves every weight as it was.
TEST_F(Destinations, AWalkToAPlaceNotOpenDrawsAnewAsOneWhoWasJustThere) {
    const auto member = AddWalker({3, 3});
    // The ground comes first: one being built is a practice ground all the same.
    const struct {
        int goType, flags;
        Point site;
        Weights weights;
    } cases[] = {
        {Player::GOTYPE_PRACTICEGROUND, TenantData::FLAG_PRACTICE_GROUND, {5, 5}, {100, 10, 20, 0, 0, 0}},
        {Player::GOTYPE_TENANT_SCHOOL, 0, {3, 6}, {100, 0, 20, 0, 150, 0}},
        {Player::GOTYPE_TENANT, 0, {6, 3}, {100, 10, 20, 0, 100, 0}},
    };
    for (const auto& c : cases) {
        const Point site = c.site;
        Place(AddType(TenantData::MAPCHIPPATTERN_1_1, c.flags), site)->ChangeState(Tenant::STATE_BUILD);
        school.Proc_check_existPracticeGround();
        ASSERT_TRUE(school.is_existPracticeGround_);
        member->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AX] = site.x;
        member->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AY] = site.y;
        member->schoolParamI_[Player::SCHOOLPARAMI_GOTYPE] = c.goType;
        const int sum = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        int from = 0;
        for (int goType = 0; goType < Player::GOTYPE_MAX; ++goType) {
            for (const int draw : {from, from + c.weights[goType] - 1}) {
                if (c.weights[goType] == 0) break;
                member->ClearScript();
                member->routeData_.Clear();
                member->schoolParamI_[Player::SCHOOLPARAMI_ROUTEINDEX] = 0;
                SetNextDraws({{sum, draw}});
                QueuedCommand walk{Player::SCR_GOPLACE_MOVE, c.goType};
                EXPECT_TRUE(member->ProcScript_goPlace_move(walk));
                EXPECT_TRUE(Does(*member, {Player::SCR_GOPLACE_REGIST, goType}))
                    << "after go type " << c.goType << ": draw " << draw << " of " << sum;
            }
            from += c.weights[goType];
        }
    }
}

// At the end of its walk a walker going home leaves the school with nothing more to do; one at an open
// dormitory queues, goes in and uses it; one at a dormitory being built gives up and goes home.
TEST_F(Destinations, AtTheEndOfTheWalkHomeOrTheDormitoryEachTakesItsOwnNextSteps) {
    const Point site{5, 5};
    const auto built = Place(AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_DORMITORY), site);
    using Script = std::vector<QueuedCommand>;
    const struct {
        int goType, state;
        bool done, leaves, walksOn;  // walks on: still stepping as it leaves the map
        Script queue;
    } cases[] = {
        {Player::GOTYPE_RETURN, Tenant::STATE_TENANT, true, true, true, {}},
        {Player::GOTYPE_DORMITORY,
         Tenant::STATE_TENANT,
         true,
         false,
         false,
         {{Player::SCR_TENANT_ORDER, 0}, {Player::SCR_TENANT_IN, 0}, {Player::SCR_TENANT_USE}}},
        {Player::GOTYPE_DORMITORY,
         Tenant::STATE_BUILD,
         false,
         false,
         false,
         {{Player::SCR_GOPLACE_REGIST, Player::GOTYPE_RETURN}}},
    };
    for (const auto& c : cases) {
        built->ChangeState(c.state);
        const auto walker = AddWalker(site);
        walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AX] = site.x;
        walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AY] = site.y;
        walker->schoolParamI_[Player::SCHOOLPARAMI_GOTYPE] = c.goType;
        walker->ClearScript();
        walker->OffFlag(Player::FLAG_ANIME);
        const bool passer = walker->CheckFlag(Player::FLAG_SCHOOL_PASSER);
        QueuedCommand walk{Player::SCR_GOPLACE_MOVE, c.goType};
        const std::string label = std::to_string(c.goType) + " in state " + std::to_string(c.state);
        EXPECT_EQ(walker->ProcScript_goPlace_move(walk), c.done) << label;
        Script queue;
        for (const auto& command : walker->script_) queue.push_back(*command);
        EXPECT_EQ(queue, c.queue) << label;
        EXPECT_EQ(walker->CheckFlag(Player::FLAG_SCHOOL_DELETE), c.leaves) << label;
        EXPECT_EQ(walker->CheckFlag(Player::FLAG_ANIME), c.walksOn) << label;
        EXPECT_EQ(walker->CheckFlag(Player::FLAG_SCHOOL_PASSER), passer) << label;
        school.Delete_player(walker);
    }
}

}  // namespace
}  // namespace game
