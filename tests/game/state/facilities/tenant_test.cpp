/*
 * Exercises facilities that stand on the map: construction, announcements, bonuses to neighbours,
 * practice grounds, item collection, saving and drawing. A typical test places a facility, sets
 * its counters by hand, runs it for a number of frames and looks at it just before a change and on
 * the frame of the change. Facilities write into shared state, such as the school's lists, the
 * popup messages, the event counts and the effect list, so a test that goes on in the same world
 * clears these or measures against earlier values. The last tests paint on a screen and compare
 * pixels with a reference drawn by hand.
 */
#include <limits>
#include <optional>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "game/state/facilities/campus.h"
#include "game/world/player.h"
#include "game/world/school/t_area.h"
#include "game/world/school/walkers.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

class Facility : public FacilityTest {
protected:
    // Writes the count of waiting items straight into the facility, so a test need not run walkers
    // through it to earn them.
    std::shared_ptr<Tenant> WithItemsWaiting(int count) {
        const auto tenant = Place(AddType(), {2, 2});
        Waiting(*tenant) = count;
        return tenant;
    }
    static int& Waiting(Tenant& tenant) {
        return tenant.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM];
    }
    int Stock() const { return apdat.itemData_[0].paramI_[ItemData::PARAMI_HAVENUM]; }
};

TEST_F(Facility, ShowsThreeSitePicturesAndThenAnnouncesItself) {
    TenantData& type = AddType(0, TenantData::FLAG_BUILDANIME | TenantData::FLAG_DORMITORY);
    type.buildTime_ = 8;
    const auto tenant = TenantData::Build({2, 2}, type.id_, 0, false, true);
    // The map's still picture is drawn again, twice, when the site's picture changes and when it opens.
    RodovoviForm& screen = *apdat.frmRodovovi_;
    Vector<int> redrawn;
    int frame = 0;
    // One entry per frame, as seen before its update. Three pictures share the 8 frames by count *
    // 3 / 8: a count of 2 gives 6 / 8 = 0, 3 gives 9 / 8 = 1 and 6 gives 18 / 8 = 2.
    for (const int picture : {0, 0, 0, 1, 1, 1, 2, 2}) {
        ASSERT_TRUE(tenant->IsState(Tenant::STATE_BUILD));
        EXPECT_EQ(tenant->Get_buildAnimeIndex(), picture);
        screen.isUpdateStaticRender = false;
        screen.updateStaticRenderNum = 0;
        tenant->Update();
        ++frame;
        if (!screen.isUpdateStaticRender) continue;
        redrawn.Add(frame);
        EXPECT_EQ(screen.updateStaticRenderNum, 2) << frame;
    }
    // The third update brings picture 1, the sixth picture 2 and the eighth the opening, so the
    // map is redrawn on these frames and on no others.
    EXPECT_EQ(redrawn, (Vector<int>{3, 6, 8}));
    EXPECT_TRUE(tenant->IsState(Tenant::STATE_TENANT));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_DORMITORY_BUILD));
    ASSERT_EQ(tenant->fukidashiList_.Size(), 1);
    EXPECT_EQ(tenant->fukidashiList_[0].type, Tenant::FUKIDASHITYPE_OPEN);

    // The same announcement is already in the list, so this one must be dropped. Were it added,
    // the list would hold two, and one would still be there after 44 frames.
    tenant->Regist_fukidashi(Tenant::FUKIDASHITYPE_OPEN, 0);
    Run(*tenant, 43);
    EXPECT_EQ(tenant->fukidashiList_.Size(), 1);
    Run(*tenant, 1);
    EXPECT_TRUE(tenant->fukidashiList_.IsEmpty());
}

TEST_F(Facility, AGroundCountsOnceItOpens) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_3_3,
                               TenantData::FLAG_BUILDANIME | TenantData::FLAG_PRACTICE_GROUND);
    type.buildTime_ = 2;
    const auto ground = TenantData::Build({2, 2}, type.id_, 0, false, true);
    Run(*ground, 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_BUILD_PRACTICE_GROUND], 0);
    Run(*ground, 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_BUILD_PRACTICE_GROUND], 1);
}

TEST_F(Facility, ANewFacilityTakesTheSmallestFreeIdentifierAndADormitoryTheSmallestFreeNumber) {
    MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}};
    const TenantData& plain = AddType();
    const TenantData& dormitory = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_DORMITORY);
    const auto id = [](const std::shared_ptr<Tenant>& t) { return t->GetUId(); };
    const auto number = [](const std::shared_ptr<Tenant>& t) {
        return t->param_.ints[Tenant::PARAMI_DORMITORY_UID];
    };
    EXPECT_EQ(id(Place(plain, {1, 1})), 0);
    const auto second = Place(dormitory, {3, 1});
    const auto third = Place(dormitory, {5, 1});
    EXPECT_EQ(std::pair(id(second), number(second)), std::pair(1, 0));
    EXPECT_EQ(std::pair(id(third), number(third)), std::pair(2, 1));

    // Frees identifier 1 and dormitory number 0. The variable second still holds the removed
    // object, so both must come free through the removal itself, not through the end of the
    // object.
    TenantData::DestructTenant({3, 1}, false);
    // A plain facility takes identifier 1 but no dormitory number, so number 0 is still open for
    // the next dormitory. That one gets identifier 4, as 0 to 3 are in use, and shows its number
    // plus one in its name.
    const auto refill = Place(plain, {7, 1});
    EXPECT_EQ(id(refill), 1);
    EXPECT_EQ(id(Place(plain, {1, 3})), 3);
    const auto fourth = Place(dormitory, {3, 3});
    EXPECT_EQ(std::pair(id(fourth), number(fourth)), std::pair(4, 0));
    EXPECT_EQ(fourth->param_.strs[Tenant::PARAMS_DORMITORY_NAME], "野球部員寮1");
    EXPECT_EQ(number(Place(dormitory, {5, 3})), 2);
}

TEST_F(Facility, OnlyAChangeIntoConstructionZeroesTheBuildTime) {
    const auto tenant = Place(AddType(), {2, 2});
    // Build time and state count are set afresh for each state, so each change is judged alone.
    // The state count goes to 0 with every one of them, the build time just with construction.
    for (const int state : {Tenant::STATE_TENANT, Tenant::STATE_DESTRUCT, Tenant::STATE_STRENGH,
                            Tenant::STATE_VACANT, Tenant::STATE_BUILD}) {
        tenant->param_.ints[Tenant::PARAMI_BUILDTIME] = 40;
        tenant->param_.ints[Tenant::PARAMI_STATECNT] = 7;
        tenant->ChangeState(state);
        EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_BUILDTIME], state == Tenant::STATE_BUILD ? 0 : 40)
            << state;
        EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_STATECNT], 0) << state;
    }
}

TEST_F(Facility, HintsAtItsFirstWaitingItemOnceNoWalkerIsNextToIt) {
    const auto tenant = WithItemsWaiting(0);
    const auto walker = std::make_shared<Player>();
    school.playerList_.Add(walker);
    const auto hinted = [&] {
        return std::pair(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM),
                         apdat.CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM2));
    };
    walker->address_ = {9, 9};
    Run(*tenant, 1);
    EXPECT_EQ(hinted(), std::pair(false, false)) << "no item waits";

    Waiting(*tenant) = 1;
    tenant->orderPlayerList_.Add(std::make_shared<Player>());
    Run(*tenant, 1);
    EXPECT_EQ(hinted(), std::pair(false, false)) << "a walker queues";
    tenant->orderPlayerList_.Clear();
    tenant->param_.ints[Tenant::PARAMI_TENANTUSE_STATE] = Tenant::TENANTUSE_ANIME_03_WAIT;
    tenant->Update_common();
    EXPECT_EQ(hinted(), std::pair(false, false)) << "in use";
    tenant->param_.ints[Tenant::PARAMI_TENANTUSE_STATE] = Tenant::TENANTUSE_ANIME_00_NONE;

    // The facility's own tile and its four side neighbours hold the hint back. A diagonal
    // neighbour does not count as near: (3,3) below lets it through.
    for (const Point near : {Point{2, 2}, Point{3, 2}, Point{2, 1}, Point{1, 2}, Point{2, 3}}) {
        walker->address_ = near;
        tenant->Update_common();
        EXPECT_EQ(hinted(), std::pair(false, false)) << near.x << "," << near.y;
    }
    walker->address_ = {3, 3};
    tenant->Update_common();
    EXPECT_EQ(hinted(), std::pair(true, true));
    tenant->Update_common();
    // Neither another update nor a second facility with an item gives the hint again; the events
    // are counted for the game, not for each facility.
    const auto other = Place(AddType(), {6, 6});
    Waiting(*other) = 1;
    other->Update_common();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_TENANT_BONUSITEM], 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_TENANT_BONUSITEM2], 1);
}

TEST_F(Facility, AnnouncesEachChangeOnceAndOneAfterAnother) {
    const auto tenant = Place(AddType(), {2, 2});
    // Type and value together decide what is a repeat. The second opening and the second study
    // rise are dropped though others were added in between, and the play rise stays since its
    // value differs: 6 are offered, 4 are kept.
    const struct {
        int type, value;
    } announcements[] = {{Tenant::FUKIDASHITYPE_OPEN, 0},
                         {Tenant::FUKIDASHITYPE_TENANTPARAMUP, Tenant::TENANTPARAM_STUDY},
                         {Tenant::FUKIDASHITYPE_TENANTPARAMUP, Tenant::TENANTPARAM_PLAY},
                         {Tenant::FUKIDASHITYPE_OPEN, 0},
                         {Tenant::FUKIDASHITYPE_TENANTPARAMUP, Tenant::TENANTPARAM_STUDY},
                         {Tenant::FUKIDASHITYPE_LVUP, 0}};
    for (const auto& a : announcements) tenant->Regist_fukidashi(a.type, a.value);
    ASSERT_EQ(tenant->fukidashiList_.Size(), 4);

    // Only the first ages: 44 frames each for the opening and the two rises, then 40 for the level.
    for (const int lifetime : {44, 44, 44, 40}) {
        const int waiting = tenant->fukidashiList_.Size();
        Run(*tenant, lifetime - 1);
        EXPECT_EQ(tenant->fukidashiList_.Size(), waiting);
        Run(*tenant, 1);
        EXPECT_EQ(tenant->fukidashiList_.Size(), waiting - 1);
    }
}

TEST_F(Facility, GivesEachNeighbourItsBonusOnceUpToTheCapOfItsSize) {
    // The neighbour gets 30 percent of the giver's points up to a cap set by the giver's
    // footprint: 50 gives 15, while 200 would give 60 and is cut to 30, 50 or 20. The 3 by 3 cap
    // is lower than that of the two smaller shapes beside it.
    const struct {
        int pattern, study, bonus;
    } cases[] = {{TenantData::MAPCHIPPATTERN_1_1, 50, 15},
                 {TenantData::MAPCHIPPATTERN_1_2, 200, 30},
                 {TenantData::MAPCHIPPATTERN_2_2, 200, 50},
                 {TenantData::MAPCHIPPATTERN_3_3, 200, 20}};
    for (const auto& c : cases) {
        TenantData& type = AddType(c.pattern);
        SetParam(type, TenantData::TP_STUDY, c.study);
        const auto giver = Place(type, {4, 4});
        const auto neighbour = Place(AddType(TenantData::MAPCHIPPATTERN_2_2), {6, 4});
        // The second run passes null instead of the giver. It must not add the bonus a second
        // time, announce it again or feed the giver with its own bonus.
        Tenant::Update_tenantParamAll(true, giver.get());
        Tenant::Update_tenantParamAll(true, nullptr);
        EXPECT_EQ(neighbour->Get_param(TenantData::TP_STUDY), c.bonus) << c.pattern;
        EXPECT_EQ(giver->Get_param(TenantData::TP_STUDY), c.study) << c.pattern;
        EXPECT_EQ(neighbour->fukidashiList_.Size(), 1);
        for (const int x : {4, 6}) TenantData::DestructTenant({x, 4}, false, true);
    }
}

TEST_F(Facility, BonusAreaFollowsItsOwnOrientation) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_1_2);
    SetParam(type, TenantData::TP_STUDY, 50);
    // With the last argument 1 the 1 by 2 shape lies turned, and its bonus area turns with it: the
    // facility two tiles away in x is reached, the one two tiles away in y is not.
    Place(type, {4, 4}, 1);
    const auto beside = Place(AddType(), {2, 4});
    const auto behind = Place(AddType(), {4, 6});
    Tenant::Update_tenantParamAll(false, nullptr);
    EXPECT_EQ(beside->Get_param(TenantData::TP_STUDY), 15);
    EXPECT_EQ(behind->Get_param(TenantData::TP_STUDY), 0);
}

TEST_F(Facility, FeeRisesWithTheSchoolsPlayLevel) {
    TenantData& type = AddType();
    SetParam(type, TenantData::TP_PRICE, 105);
    const auto tenant = Place(type, {2, 2});
    // At 0 and 100 play points the fee stands at 105. At 450 it is 147, which is 105 * 1.4.
    const struct { int points, fee; } cases[] = {{0, 105}, {100, 105}, {450, 147}};
    for (const auto& c : cases) {
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_PLAY] = c.points;
        EXPECT_EQ(tenant->Get_param(TenantData::TP_PRICE), c.fee) << c.points;
    }
}

TEST_F(Facility, EachSchoolPointOfAFacilityIsEvaluatedAndItsMoneyIsNot) {
    // Five evaluation points to a school point, up to the most; fee and upkeep stand as they are.
    TenantData& type = AddType();
    // The first two are the money values and come back as they are. Of the rest, 4 gives 20 and
    // 100 gives 500, while 300 would give 1500 and is held at 1000.
    const int values[] = {120, 30, 4, 10, 100, 300};
    for (int id = 0; id < 6; ++id) SetParam(type, id, values[id]);
    const auto tenant = Place(type, {2, 2});
    const int evaluated[] = {120, 30, 20, 50, 500, 1000};
    for (int id = 0; id < 6; ++id) EXPECT_EQ(tenant->Get_evaParam(id), evaluated[id]) << id;
}

TEST_F(Facility, PracticeEffectOfAGroundFollowsTheAmountOfPractice) {
    const auto ground =
        Place(AddType(TenantData::MAPCHIPPATTERN_4_4, TenantData::FLAG_PRACTICE_GROUND), {5, 2});
    // Level 2 is the plain effect, 26, and -1 gives the same. Lower levels are scaled and cut to
    // whole numbers: 26 * 0.3 = 7.8 gives 7, 26 * 0.7 = 18.2 gives 18. Higher ones must gain at
    // least 10 on the level below: 26 * 1.3 is 33, so 36 is used, and 26 * 1.7 is 44, so 46 is
    // used.
    const struct { int amountLv, effect; } cases[] = {{-1, 26}, {0, 7}, {1, 18}, {2, 26}, {3, 36}, {4, 46}};
    for (const auto& c : cases) {
        EXPECT_EQ(Tenant::Get_practiceEffValue(*ground, c.amountLv, 10, 20, 10, 10), c.effect) << c.amountLv;
    }
    EXPECT_EQ(ground->Get_practiceEffValue(0), 1);
    // A facility that is no ground ignores the amount: level 4 still gives the plain 26.
    EXPECT_EQ(Tenant::Get_practiceEffValue(*Place(AddType(), {8, 8}), 4, 10, 20, 10, 10), 26);
    // Where the least gain is passed, each amount scales the effect by its own rate: 0.3, 0.7, 1.0, 1.3, 1.7.
    const int scaled[] = {30, 70, 100, 130, 170};
    for (int amountLv = 0; amountLv < 5; ++amountLv)
        EXPECT_EQ(Tenant::Get_practiceEffValue(*ground, amountLv, 0, 100, 0, 0), scaled[amountLv])
            << amountLv;
}

TEST_F(Facility, CheeringSpotsRingAGroundAndAvoidBuildingsAndTheMapsEdge) {
    const auto ground =
        Place(AddType(TenantData::MAPCHIPPATTERN_3_3, TenantData::FLAG_PRACTICE_GROUND), {2, 0});
    const Vector<Point> spots = ground->Get_tenantInAddressList_practiceGroundCheer(false, false, nullptr);
    // The ground covers x 0 to 2 and y 0 to 2. The ring's tiles at x = -1 and y = -1 are off the
    // map, so the sides at y = 3 and x = 3 remain.
    ASSERT_EQ(spots, (Vector<Point>{{0, 3}, {1, 3}, {2, 3}, {3, 2}, {3, 1}, {3, 0}}));
    EXPECT_EQ(Tenant::Get_practiceGround_cheerDirect(*ground, {3, 1}), 3);

    const TenantData& tree = AddType();
    // Leaves (0,3) as the one free spot. With the first argument true a single usable spot is
    // returned, so the result is certain once one is left.
    for (int i = 1; i < spots.Size(); ++i) Place(tree, spots[i]);
    EXPECT_EQ(ground->Get_tenantInAddressList_practiceGroundCheer(true, false, nullptr),
              (Vector<Point>{{0, 3}}));
}

TEST_F(Facility, EveryCheeringSpotOfBothGroundsLiesOnItsRowAndFacesTheGround) {
    // (dx, dy) from the ground's anchor, and the way a cheering walker there faces.
    struct Spot {
        Point offset;
        int facing;
    };
    // The spots are listed in the order the method returns them: the side at larger y by rising x,
    // the side at larger x by falling y, the side at smaller y by falling x, then the last by
    // rising y. Corner tiles are not part of the ring, so 3 by 3 has 12 spots and 4 by 4 has 16.
    const struct {
        int pattern;
        Point address;
        Vector<Spot> spots;
    } cases[] = {
        {TenantData::MAPCHIPPATTERN_3_3,
         {3, 1},
         {{{-2, 3}, 1},
          {{-1, 3}, 1},
          {{0, 3}, 1},
          {{1, 2}, 3},
          {{1, 1}, 3},
          {{1, 0}, 3},
          {{0, -1}, 2},
          {{-1, -1}, 2},
          {{-2, -1}, 2},
          {{-3, 0}, 0},
          {{-3, 1}, 0},
          {{-3, 2}, 0}}},
        {TenantData::MAPCHIPPATTERN_4_4,
         {8, 5},
         {{{-3, 4}, 1},
          {{-2, 4}, 1},
          {{-1, 4}, 1},
          {{0, 4}, 1},
          {{1, 3}, 3},
          {{1, 2}, 3},
          {{1, 1}, 3},
          {{1, 0}, 3},
          {{0, -1}, 2},
          {{-1, -1}, 2},
          {{-2, -1}, 2},
          {{-3, -1}, 2},
          {{-4, 0}, 0},
          {{-4, 1}, 0},
          {{-4, 2}, 0},
          {{-4, 3}, 0}}},
    };
    for (const auto& c : cases) {
        const auto ground = Place(AddType(c.pattern, TenantData::FLAG_PRACTICE_GROUND), c.address);
        Vector<Point> tiles;
        for (const Spot& spot : c.spots) {
            tiles.Add(c.address + spot.offset);
            EXPECT_EQ(Tenant::Get_practiceGround_cheerDirect(*ground, c.address + spot.offset), spot.facing)
                << c.pattern << ": " << spot.offset.x << "," << spot.offset.y;
        }
        EXPECT_EQ(ground->Get_tenantInAddressList_practiceGroundCheer(false, false, nullptr), tiles)
            << c.pattern;
        // A tile of the ground itself is no cheering spot.
        EXPECT_EQ(Tenant::Get_practiceGround_cheerDirect(*ground, c.address), -1) << c.pattern;
    }
}

TEST_F(Facility, WalkersEnterTheSchoolBuildingByItsTwoDoorsAndAnyOtherFacilityByEachOfItsTiles) {
    TenantData& building = AddType(TenantData::MAPCHIPPATTERN_2_4);
    building.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    // The footprint runs from the anchor toward smaller x and larger y. The school building at
    // (6,4) lets walkers in at two tiles of the row y = 4, while the 2 by 2 facility lists each of
    // its four.
    EXPECT_EQ(Place(building, {6, 4})->Get_tenantInAddressList(), (Vector<Point>{{4, 4}, {5, 4}}));
    EXPECT_EQ(Place(AddType(TenantData::MAPCHIPPATTERN_2_2), {3, 8})->Get_tenantInAddressList(),
              (Vector<Point>{{2, 9}, {2, 8}, {3, 9}, {3, 8}}));
}

TEST_F(Facility, ACheeringSpotUnderAnObjectThatBlocksTheWayIsNeverTakenButOneOnARoadIs) {
    apdat.mapchipMainData_[CORNER].spProcType_ = MapchipMainData::SPPROCTYPE_OBJECT_NOTROUTE;
    const auto ground =
        Place(AddType(TenantData::MAPCHIPPATTERN_3_3, TenantData::FLAG_PRACTICE_GROUND), {2, 0});
    const TenantData& tree = AddType();
    // Four spots are built over and (0,3) gets the blocking chip, so the road tile (3,0) is the
    // one spot left. The call is repeated eight times to give a spot that should be barred the
    // chance to turn up.
    for (const Point spot : {Point{1, 3}, {2, 3}, {3, 2}, {3, 1}}) Place(tree, spot);
    MapMain::GetMapchip({0, 3}).SetDataId(CORNER);
    MapMain::GetMapchip({3, 0}).SetDataId(ROAD);
    for (int draw = 0; draw < 8; ++draw) {
        EXPECT_EQ(ground->Get_tenantInAddressList_practiceGroundCheer(true, false, nullptr),
                  (Vector<Point>{{3, 0}}));
    }
}

TEST_F(Facility, ACheerIsForTheSchoolOfOneWhoPractisesOnTheGround) {
    const auto ground =
        Place(AddType(TenantData::MAPCHIPPATTERN_3_3, TenantData::FLAG_PRACTICE_GROUND), {2, 2});
    EXPECT_EQ(ground->Get_practiceCheer_playerSchoolId(), -1);
    const auto member = std::make_shared<Player>();
    member->paramI_[Player::PARAMI_SCHOOLID] = 7;
    // Practising members are found through the area of the ground, so the member is added to that
    // list and not to the ground's own users.
    Require(ground->GetTArea()).playerList_.Add(member);
    EXPECT_EQ(ground->Get_practiceCheer_playerSchoolId(), 7);
    EXPECT_EQ(Place(AddType(), {6, 6})->Get_practiceCheer_playerSchoolId(), -1);
}

TEST_F(Facility, ItemsDoLessTheMoreOftenTheyAreUsed) {
    const auto tenant = Place(AddType(), {2, 2});
    const ItemData& item = apdat.itemData_[0];
    // One use is on record, and c.more is added to it. Counts of 1 and 2 give the full 100, a
    // count of 3 gives 70 and a count of 10 still gives 10.
    tenant->Record_itemDropNum(item, 1);
    const struct { int more, raise; } cases[] = {{0, 100}, {1, 100}, {2, 70}, {9, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(tenant->Convert_paramUpValue_item(item, 100, c.more), c.raise) << c.more;
}

TEST_F(Facility, HandsOverItsItemsThirteenFramesAfterTheLastHasFlown) {
    const auto tenant = WithItemsWaiting(3);
    tenant->Proc_getTenantBonusItem();
    // After 23 frames the stock is unchanged, and the 24th delivers. The three items arrive
    // together, with one message for several items instead of three.
    Run(*tenant, 11 + 12);
    EXPECT_EQ(Stock(), 0);
    Run(*tenant, 1);
    EXPECT_EQ(Stock(), 3);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_GET_ITEM_MULTI);
}

TEST_F(Facility, LosesNoItemWhateverHappensWhileTheyFly) {
    const auto tenant = WithItemsWaiting(0);
    // Each case has three items in flight for 7 frames and then adds one disturbance. A second tap
    // must neither pay them twice nor lose them, an item earned meanwhile must join the others,
    // and collecting everything must not pay the flying ones again.
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        int gained;
    } cases[] = {
        {"second tap", [&] { tenant->Proc_getTenantBonusItem(); }, 3},
        {"another earned", [&] { ++Waiting(*tenant); }, 4},
        {"collect all", Tenant::Proc_getBonusItem_collectAll, 3},
    };
    for (const auto& c : cases) {
        const int before = Stock();
        Waiting(*tenant) = 3;
        tenant->Proc_getTenantBonusItem();
        Run(*tenant, 7);
        c.meanwhile();
        Run(*tenant, 40);
        EXPECT_EQ(Stock() - before, c.gained) << c.name;
        EXPECT_EQ(Waiting(*tenant), 0) << c.name;
    }
}

TEST_F(Facility, LoadsWhatItSavedAndRefusesWhatTheTablesLack) {
    const auto dormitory =
        Place(AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY), {4, 4}, 1);
    dormitory->Regist_dormitoryPlayerData(AddRow(apdat.playerData_), 2);
    dormitory->Regist_fukidashi(Tenant::FUKIDASHITYPE_TENANTPARAMUP, 3);
    dormitory->buildAroundBonusList_.Add({1, 2, 15});
    dormitory->SetRecordData(Tenant::RECORDIDX_INCOME, 300);
    // The reference save. Each damaged copy is loaded from these bytes, so it has a single fault
    // and a refusal can be put down to it.
    const Bytes sound = SavedBytes(*dormitory);
    const auto load = [](const Bytes& bytes) {
        auto tenant = std::make_shared<Tenant>();
        LoadBytes(*tenant, bytes);
        return tenant;
    };
    EXPECT_EQ(SavedBytes(*load(sound)), sound);
    EXPECT_EQ(load(sound)->dormitoryPlayerDatas_[2], &apdat.playerData_[0]);

    // A member whose id has no row in the table. He is declared outside the loop, as the damaged
    // facility keeps a plain pointer to him while it is saved.
    PlayerData stranger;
    stranger.id_ = 7;
    // Each change leaves one thing that loading cannot use: a place off the map, an id without a
    // row, a list of the wrong length, or announcement type 16, one above the 15 that the next
    // test loads.
    const std::function<void(Tenant&)> damages[] = {
        [](Tenant& t) { t.address_.x = 10; },
        [&](Tenant& t) { t.dormitoryPlayerDatas_[0] = &stranger; },
        [](Tenant& t) { t.param_.ints[Tenant::PARAMI_DATAID] = 9; },
        [](Tenant& t) { t.param_.ints[Tenant::PARAMI_DORMITORY_ITEMID01] = 1; },
        [](Tenant& t) { t.mapchips_.RemoveElementAt(0); },
        [](Tenant& t) { t.dormitory_windowP_.Clear(); },
        [](Tenant& t) { t.fukidashiList_[0].type = 16; },
        [](Tenant& t) { t.dropItemNum_.Clear(); },
    };
    for (const auto& damage : damages) {
        const auto damaged = load(sound);
        damage(*damaged);
        EXPECT_THROW(load(SavedBytes(*damaged)), IOException) << &damage - damages;
    }
}

TEST_F(Facility, EveryFieldOfADormitoryComesBackFromTheSaveInItsOwnPlace) {
    using T = Tenant;
    for (int i = 0; i < 2; ++i) AddRow(apdat.itemData_);
    AddRow(apdat.dormitoryMealData_);
    const TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY);
    const auto dormitory = Place(type, {4, 4}, 1);
    for (int i = 0; i < 3; ++i) AddRow(apdat.playerData_);
    // Walkers go into the school's list as well, so that a loaded facility can find them there
    // again.
    const auto walker = [&](int schoolId) {
        auto figure = std::make_shared<Player>();
        figure->paramI_[Player::PARAMI_SCHOOLID] = schoolId;
        school.playerList_.Add(figure);
        return figure;
    };
    const auto area = std::make_shared<TArea>();
    area->paramI_[TArea::PARAMI_UID] = 7;
    school.tAreaList_.Add(area);

    int next = 1;
    // Runs through the fields in order with one shared counter, so a value in one field does not
    // come up again in another and a swapped pair of fields changes the bytes.
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    dormitory->usePlayerList_ = {walker(31), walker(32)};
    dormitory->orderPlayerList_ = {walker(33)};
    dormitory->dormitoryPlayerDatas_ = {&apdat.playerData_[2], nullptr, &apdat.playerData_[0],
                                        &apdat.playerData_[1]};
    fill(dormitory->record_, dormitory->param_.ints, dormitory->tenantParam_, dormitory->dropItemNum_);
    for (std::string& text : dormitory->param_.strs) text = "Maple " + std::to_string(next++);
    dormitory->aroundEffList_ = {{next++, next++}, {next++}};
    dormitory->tArea_ = area;
    dormitory->fukidashiList_ = {{T::FUKIDASHITYPE_TENANTPARAMUP, next++, 5}, {15, next++, next++}};
    // The remainder keeps the first number between 0 and 3. Elements of a braced list are
    // evaluated from left to right, so the two increments have a fixed order.
    for (auto& window : dormitory->dormitory_windowP_) window = {next++ % 4, next++};
    dormitory->buildAroundBonusList_ = {{1, 4, next++}, {0, 2, next++}};
    // What indexes a table keeps a value that the table has.
    auto& ints = dormitory->param_.ints;
    // Set after fill, which has put counter values here that need not be valid ids or states.
    ints[T::PARAMI_DATAID] = type.id_;
    ints[T::PARAMI_STATE] = T::STATE_STRENGH;
    ints[T::PARAMI_INVERSION] = 1;
    ints[T::PARAMI_TENANTUSE_STATE] = 5;
    ints[T::PARAMI_DORMITORY_ITEMID00] = 1;
    ints[T::PARAMI_DORMITORY_ITEMID01] = 2;
    ints[T::PARAMI_DORMITORY_ITEMID02] = 0;
    const Bytes sound = SavedBytes(*dormitory);

    const auto loaded = std::make_shared<Tenant>();
    LoadBytes(*loaded, sound);
    // Comes after LoadBytes and before the comparison: the area checked below must be the very
    // object in the school's list, which is more than the bytes alone can give.
    loaded->Deserialize_final();
    EXPECT_EQ(SavedBytes(*loaded), sound);
    EXPECT_EQ(loaded->dormitoryPlayerDatas_[3], &apdat.playerData_[1]);
    EXPECT_EQ(loaded->GetTArea(), area);
}

TEST_F(Facility, ALessonIsSeenInFrontOfTheSchoolBuildingAndBehindWhatStandsBeforeIt) {
    TenantData& building = AddType(TenantData::MAPCHIPPATTERN_2_4);
    building.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto school = Place(building, {6, 4});
    for (int seat = 0; seat < Tenant::USETENANT_DISPNUM_MAX; ++seat) {
        const auto student = std::make_shared<Player>();
        student->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID] = seat;
        school->usePlayerList_.Add(student);
    }
    // A tree on the tile before the building's front one, which lies on the building's last row.
    TenantData& tree = AddType();
    tree.mapchipDataId_ = {PATH};
    Place(tree, {7, 4});
    ASSERT_GT(campus::Depth({7, 4}), campus::Depth(school->address_));

    Graphics g;
    // The list is shared and keeps what was put in before, so it is emptied before the map and the
    // building add their pictures.
    apdat.ClearZSortObjects();
    MapMain().Draw(g, false);
    school->Draw_insert(g, false);
    int buildingFront = 0, treeBack = std::numeric_limits<int>::max();
    Vector<int> lessons;
    // A larger depth is nearer to the viewer. Of the building the foremost picture counts and of
    // the tree the rearmost, so a lesson between the two is right against each part of both.
    // Ground pictures and the lessons themselves stay out of these two figures.
    for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) {
        if (object.type == AppData::GOBJTYPE_TENANT_USE_SCHOOL) lessons.Add(object.depth);
        if (object.ground || object.type == AppData::GOBJTYPE_TENANT_USE_SCHOOL) continue;
        if (object.id == CROSSING) buildingFront = std::max(buildingFront, object.depth);
        if (object.id == PATH) treeBack = std::min(treeBack, object.depth);
    }
    ASSERT_EQ(lessons.Size(), Tenant::USETENANT_DISPNUM_MAX);
    ASSERT_GT(buildingFront, 0);
    for (const int depth : lessons) {
        EXPECT_GT(depth, buildingFront);
        EXPECT_LT(depth, treeBack);
    }
}

TEST_F(Facility, ALevelUpMarkKeepsClearOfTheDisplayOfWhoUsesTheFacility) {
    LoadShippedPack(AppData::RSRES_RODOVOVI);
    TenantData& type = AddType();
    type.paramI_[TenantData::PARAMI_EXP] = 1000;
    ASSERT_TRUE(type.Is_lvUpAble());
    const auto tenant = Place(type, {4, 4});
    const Seb& sheet = *apdat.resRodovovi_->GetSeb(RESRODOVOVI_SEB_TENANTUSE_METER);
    const Seb& items = *apdat.resRodovovi_->GetSeb(RESRODOVOVI_SEB_TENANT_BONUS);
    const auto box = [](const Seb& seb, int frame, int x, int y) {
        const Seb::Bounds b = seb.GetBoundingRect(frame);
        return platform::Rect{static_cast<float>(x + b.x), static_cast<float>(y + b.y),
                              static_cast<float>(b.w), static_cast<float>(b.h)};
    };
    const auto meets = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // The display's anchor is that of the mark; the strip of one member is 16 by 15 and hangs from it, the
    // meter stands 13 below it, and a waiting item 11 above it in use and 19 below it, hopping 4, when idle.
    const struct {
        const char* what;
        bool inUse;
        int waiting;
    } cases[] = {
        {"in use", true, 0}, {"in use with an item waiting", true, 1}, {"idle, an item waiting", false, 1}};
    for (const auto& c : cases) {
        tenant->param_.ints[Tenant::PARAMI_TENANTUSE_STATE] = c.inUse ? Tenant::TENANTUSE_ANIME_03_WAIT : 0;
        tenant->usePlayerList_.Clear();
        if (c.inUse) tenant->usePlayerList_.Add(std::make_shared<Player>());
        tenant->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = c.waiting;
        for (const int count : {0, 4, 20}) {
            tenant->param_.ints[Tenant::PARAMI_STATECNT] = count;
            Graphics g;
            apdat.ClearZSortObjects();
            tenant->Draw_insert(g, false);
            std::optional<Point> mark, display;
            for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) {
                if (object.seb == RESRODOVOVI_SEB_TENANT_LVUP_MARK) mark = Point{object.x, object.y};
                if (object.type == AppData::GOBJTYPE_TENANT_USE) display = Point{object.x, object.y};
            }
            ASSERT_TRUE(mark && display) << c.what;
            const platform::Rect sign =
                box(*apdat.resRodovovi_->GetSeb(RESRODOVOVI_SEB_TENANT_LVUP_MARK), 0, mark->x, mark->y);
            std::vector<platform::Rect> shown;
            if (c.inUse) {
                shown.push_back({display->x - 8.0f, static_cast<float>(display->y), 16, 15});
                shown.push_back(box(sheet, 0, display->x, display->y + 13));
            }
            // Without a waiting item there is no pass. In use the item stands still 11 above the
            // anchor, so one pass is enough; idle, it is tried at each height from 19 to 15 below.
            for (int hop = 0; c.waiting && hop <= (c.inUse ? 0 : 4); ++hop)
                shown.push_back(box(items, 0, display->x, display->y + (c.inUse ? -11 : 19 - hop)));
            for (const platform::Rect& part : shown)
                EXPECT_FALSE(meets(sign, part)) << c.what << ", " << count;
            // A touch on the middle of the sign, on the map's screen whose y grows upward, finds the
            // facility.
            const Point origin = school::MarkOrigin(*tenant);
            std::shared_ptr<Tenant> touched;
            // sign.y + sign.height / 2 - display->y is how far the sign's middle lies below the
            // anchor. Here y grows upward, so that distance is subtracted from the origin.
            school.Proc_updateTouchLvUpTenant(origin.x + MapMain::STEP_W / 2.0f,
                                              origin.y - (sign.y + sign.height / 2 - display->y), touched);
            EXPECT_EQ(touched, tenant) << c.what << ", " << count;
        }
    }
}

TEST_F(Facility, TheRingOfItsBonusAreaFadesOutSixteenFramesAfterItStarts) {
    const auto tenant = Place(AddType(), {2, 2});
    int& framesLeft = tenant->param_.ints[Tenant::PARAMI_BUILDBONUSAROUND_CNT];
    tenant->Start_buildAroundBonusEff();
    EXPECT_EQ(framesLeft, 16);
    // 16 - 15 = 1. Two more frames go one past the end, and the counter must stop at 0 there; a
    // new start then sets 16 again.
    Run(*tenant, 15);
    EXPECT_EQ(framesLeft, 1);
    Run(*tenant, 2);
    EXPECT_EQ(framesLeft, 0);
    tenant->Start_buildAroundBonusEff();
    EXPECT_EQ(framesLeft, 16);
}

TEST_F(Facility, WaitingItemsHopOnTheFramesOfAnIdleFacilityAndItsPointsStayPut) {
    const auto tenant = WithItemsWaiting(1);
    // Bonus items and points have separate counters: five frames of an idle facility move the
    // first by 5 and leave the second at 0.
    int* counts = &tenant->param_.ints[0];
    const int hopBefore = counts[Tenant::PARAMI_TENANTUSE_GETBONUS_CNT];
    Run(*tenant, 5);
    EXPECT_EQ(counts[Tenant::PARAMI_TENANTUSE_GETBONUS_CNT], hopBefore + 5);
    EXPECT_EQ(counts[Tenant::PARAMI_TENANTUSE_GETPOINT_CNT], 0);
}

TEST_F(Facility, ASingleItemFliesWithASparkleAndIsHandedOverAsOneWithTheFirstCollectionsAdvice) {
    const auto tenant = WithItemsWaiting(1);
    apdat.ExecEvent(AppData::EVENT_INIT_TENANT_BONUSITEM);
    AppData::effect_.Clear();
    tenant->Proc_getTenantBonusItem();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_TENANT_BONUSITEM_GET], 1);
    Run(*tenant, 1);
    const Point from = tenant->GetPictureSpos() + Point{0, Tenant::TENANTUSE_BONUSITEM_OY_SPOS[0]};
    // The icon rises, so its height is kept in hundredths of a pixel.
    Vector<std::tuple<int, int, int, Vector<int>>> shown;
    for (const ScreenEffect& effect : AppData::effect_) {
        // The anchor is scaled the same way for the icon, so the icon comes out at 0, while the
        // sparkle, kept in plain pixels, comes out 4 below.
        const int hundredths = effect.id == AppData::EFID_RODOVOVI_GET_ICON ? 100 : 1;
        shown.Add({effect.id, effect.x - from.x, effect.y - from.y * hundredths, effect.values});
    }
    EXPECT_EQ(shown, (Vector<std::tuple<int, int, int, Vector<int>>>{
                         {AppData::EFID_RODOVOVI_GET_ICON, 0, 0, {SubForm::ICON_ITEMDATA, 0}},
                         {AppData::EFID_RODOVOVI_KIRAN, 0, 4, {0}}}));

    Run(*tenant, 40);
    EXPECT_EQ(Stock(), 1);
    EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATE], Tenant::GETBONUS_EFFSTATE_NONE);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    // A single item has a message of its own, which carries the item's id, here 0, and differs
    // from the one used for several.
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_GET_ITEM);
    EXPECT_EQ(apdat.popupMessages_[0].intAry, Vector<int>{0});
    EXPECT_EQ(apdat.itemData_[0].paramI_[ItemData::PARAMI_GETINFO], 1);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TENANT_BOUNSITEM_GETNUM], 1);

    Waiting(*tenant) = 1;
    tenant->Proc_getTenantBonusItem();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_TENANT_BONUSITEM_GET], 1);
}

TEST_F(Facility, CollectingAllTellsHowManyItemsCameFromEveryFacilityAndNothingWhenNoneWaits) {
    const auto first = WithItemsWaiting(2);
    Waiting(*Place(AddType(), {6, 6})) = 1;
    const struct {
        int total;
        const char* told;
    } cases[] = {{3, "3"}, {1, "1"}, {0, nullptr}};
    for (const auto& c : cases) {
        // The round for 3 takes what was set up above. The round for 1 gives the first facility
        // one item, and the last round finds both empty.
        Waiting(*first) = c.total == 1 ? 1 : Waiting(*first);
        const int before = Stock();
        apdat.ClearPopupMessages();
        Tenant::Proc_getBonusItem_collectAll();
        EXPECT_EQ(Stock() - before, c.total);
        ASSERT_EQ(apdat.popupMessages_.Size(), c.told ? 1 : 0) << c.total;
        if (!c.told) continue;
        EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_GET_ITEM_ALL);
        // The number is looked for between the end of one tag and the start of the next, so a
        // digit inside a tag does not pass for it.
        EXPECT_NE(apdat.popupMessages_[0].textLayout->GetText().find(std::string(">") + c.told + "<"),
                  std::string::npos)
            << c.total;
    }
}

// Gives the facility world a screen, so pictures can be compared pixel by pixel. The screen base
// is listed first and is therefore constructed before the facility fixture, and the packs are
// loaded after both.
class Announcements : public ::framework::GlScreenTest, public FacilityTest {
protected:
    Announcements() {
        LoadShippedPack(AppData::RSRES_COM);
        LoadShippedPack(AppData::RSRES_RODOVOVI);
    }

    std::vector<int> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    /// The map's corner is off this small screen, so pictures are brought to its middle.
    std::vector<int> Centred(Point at, const Painter& paint) {
        return Picture([&](Graphics& g) {
            // The scope needs a name: it moves the origin until it is destroyed, and an unnamed
            // one would be gone before paint ran.
            const OriginScope origin(g, SIZE / 2 - at.x, SIZE / 2 - at.y);
            paint(g);
        });
    }
};

// The level-up badge's frames end 4, 8 and 12 frames after it appears; the last holds until it goes.
TEST_F(Announcements, ALevelUpBadgeStepsThroughItsFourFramesAsItAges) {
    const auto tenant = Place(AddType(), {2, 2});
    tenant->Regist_fukidashi(Tenant::FUKIDASHITYPE_LVUP, 0);
    const Point at = GameCamera::ConvertScreenToCamera(tenant->GetPictureSpos());
    const auto badge = [&](int frame) {
        return Centred(at, [&](Graphics& g) {
            apdat.DrawSeb(g, at.x, at.y + 2, apdat.resCom_->GetSeb(RESCOM_SEB_TENANT_LVUP),
                          apdat.resCom_->GetImage(RESCOM_IMG_TENANT_LVUP), frame);
        });
    };
    const std::vector<int> frames[] = {badge(0), badge(1), badge(2), badge(3)};
    // If two neighbouring frames looked alike, the ages below could not tell a late step from a
    // right one.
    for (int frame = 1; frame < 4; ++frame) ASSERT_FALSE(frames[frame] == frames[frame - 1]) << frame;
    ASSERT_GT(Ink().Width(), 0) << "the badge is on the screen";

    // Both ends of each step are tried: the frame is age / 4 held at 3, so 7 / 4 = 1, 8 / 4 = 2,
    // and 39 / 4 = 9 becomes 3. Age 39 is the last, as the mark goes after 40 frames.
    const struct {
        int age, frame;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {39, 3}};
    for (const auto& c : cases) {
        tenant->fukidashiList_[0].cnt = c.age;
        EXPECT_TRUE(Centred(at, [&](Graphics& g) { tenant->Draw_fukidasi(g); }) == frames[c.frame]) << c.age;
    }
}

// The built and special-corner announcements hang 20 below the facility's picture point and sink a pixel
// for every other four frames.
TEST_F(Announcements, AnAnnouncementHangsBelowThePicturePointAndBobsAPixel) {
    const auto tenant = Place(AddType(), {2, 2});
    const Point at = GameCamera::ConvertScreenToCamera(tenant->GetPictureSpos());
    const struct {
        int type;
        const char* text;
    } kinds[] = {{Tenant::FUKIDASHITYPE_OPEN, "建設完了!"},
                 {Tenant::FUKIDASHITYPE_SPECIALCONNER, "専門コーナー"}};
    // The drop is 20 + (age / 4) % 2: age 7 gives 1 and so 21, while age 8 gives 2, which is even,
    // and is back at 20.
    const struct { int age, drop; } ages[] = {{0, 20}, {3, 20}, {4, 21}, {7, 21}, {8, 20}};
    for (const auto& kind : kinds) {
        tenant->fukidashiList_.Clear();
        tenant->Regist_fukidashi(kind.type, 0);
        for (const auto& c : ages) {
            const auto said = Centred(at, [&](Graphics& g) {
                Balloon balloon("", AppData::COLOR_FUKIDASHI1);
                balloon.SetText(kind.text);
                balloon.TextColor = AppData::COLOR_FUKIDASHI1;
                balloon.SetShadow(true, AppData::COLOR_FUKIDASHI2);
                balloon.Draw(g, at.x, at.y + c.drop);
            });
            // Ink looks at the reference painted just before; a blank one would equal a blank
            // drawing of the facility and prove nothing.
            ASSERT_GT(Ink().Width(), 0);
            tenant->fukidashiList_[0].cnt = c.age;
            EXPECT_TRUE(Centred(at, [&](Graphics& g) { tenant->Draw_fukidasi(g); }) == said)
                << kind.text << " at " << c.age;
        }
    }
}

// A rise badge names the parameter that rose, and keeps still between its bobs.
TEST_F(Announcements, ARiseBadgeShowsItsOwnParameterWhateverItsAge) {
    const auto tenant = Place(AddType(), {2, 2});
    const Point at = GameCamera::ConvertScreenToCamera(tenant->GetPictureSpos());
    std::vector<std::vector<int>> shown;
    for (int id = Tenant::TENANTPARAM_STUDY; id < Tenant::TENANTPARAM_MAX; ++id) {
        tenant->fukidashiList_.Clear();
        tenant->Regist_fukidashi(Tenant::FUKIDASHITYPE_TENANTPARAMUP, id);
        const auto drawn = [&] { return Centred(at, [&](Graphics& g) { tenant->Draw_fukidasi(g); }); };
        const auto first = drawn();
        for (const int age : {1, 3}) {
            tenant->fukidashiList_[0].cnt = age;
            EXPECT_TRUE(drawn() == first) << id << " at " << age;
        }
        // Compared with each badge seen so far, so by the end each pair of parameters has been
        // compared once.
        for (const auto& other : shown) EXPECT_FALSE(first == other) << id;
        shown.push_back(first);
    }
}

}  // namespace
}  // namespace game
