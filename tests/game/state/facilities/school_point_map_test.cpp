// Which roads the school points count, and what a build preview leaves behind on the facilities around it.
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

constexpr int STUDY = UserData::RESEARCHP_STUDY;

// Counts the school's study points in two ways. FixedStudy gives the total of what stands; a
// preview gives, in the static researchSchoolPoint_add, only the change that a build would bring.
// The build mode and build id are static too, and have to be set before Proc_setBuildSchoolPoint
// is called.
class SchoolPointMap : public FacilityTest {
protected:
    /// A road laid as PATH tiles, whose kerbs, and whose points, stop at the school's edge.
    TenantData& AddPathRoad(int study) {
        TenantData& path = AddRow(apdat.tenantData_);
        path.type_ = TenantData::TYPE_ROAD;
        path.mapchipDataId_ = {PATH};
        // Every parameter is cleared before study is set, so that study is all the road can add.
        path.xls_tenantParam_.Fill({0, 0});
        SetParam(path, TenantData::TP_STUDY, study);
        return path;
    }
    static void LeaveSchool(int x, int y) { TileAt(x, y).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 0; }
    // Facility parameters are recounted first because the school's sum is taken from them. This
    // update type changes the value without starting an effect.
    int FixedStudy() {
        Tenant::Update_tenantParamAll(false, nullptr);
        udat.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
        return udat.Get_researchSchoolPoint_value(STUDY);
    }
    // Returns the change in study, not the total: negative when the new road gives less than what
    // it replaces. The build mode, the build id and the added points stay set afterwards.
    int PreviewRoad(const TenantData& road, Point address) {
        TenantData::tenantBuildMode = TenantData::TBMODE_B_ROAD1;
        TenantData::tenantBuildId = road.id_;
        udat.Proc_setBuildSchoolPoint(address, &apdat.tenantData_[road.id_], 0);
        return UserData::researchSchoolPoint_add[STUDY];
    }
};

TEST_F(SchoolPointMap, ARoadOutsideTheSchoolCountsUnlessItsKerbsStopAtTheEdge) {
    const TenantData& path = AddPathRoad(3);
    const struct {
        int road;
        bool inSchool;
        int study;
    } cases[] = {
        {ROAD_FACILITY, true, 2},
        {ROAD_FACILITY, false, 2},
        {path.id_, true, 3},
        {path.id_, false, 0},
    };
    for (const auto& c : cases) {
        // Each case builds over the same tile, so study is that of the last road alone. The plain
        // road keeps its 2 outside the school, the path loses its 3.
        TileAt(4, 4).BuildRoad(c.road);
        TileAt(4, 4).paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = c.inSchool ? 1 : 0;
        EXPECT_EQ(FixedStudy(), c.study) << c.road << " in school " << c.inSchool;
    }
}

TEST_F(SchoolPointMap, ARoadPreviewedOutsideTheSchoolChangesNothing) {
    TileAt(3, 3).BuildRoad(AddPathRoad(3).id_);
    LeaveSchool(6, 6);
    // The path's 3 go and the road's 2 come. Outside the school the same preview gives 0, although
    // a road already standing there would count.
    EXPECT_EQ(PreviewRoad(apdat.tenantData_[ROAD_FACILITY], {3, 3}), 2 - 3);
    EXPECT_EQ(PreviewRoad(apdat.tenantData_[ROAD_FACILITY], {6, 6}), 0);
    EXPECT_EQ(PreviewRoad(apdat.tenantData_[ROAD_FACILITY], {5, 5}), 2);
}

TEST_F(SchoolPointMap, APreviewRaisesNoBalloonOverTheNeighboursItWouldHelp) {
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_STUDY, 20);
    const auto bench = Place(AddType(), {5, 5});
    FixedStudy();
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    TenantData::tenantBuildId = library.id_;
    udat.Proc_setBuildSchoolPoint({5, 4}, &library, 0);
    // 20 of its own and 30 % of that handed to the bench next to it.
    ASSERT_EQ(UserData::researchSchoolPoint_add[STUDY], 20 + 6);
    // The 6 was only reckoned with; left on the bench it would count as a real gain.
    EXPECT_TRUE(bench->fukidashiList_.IsEmpty());
    EXPECT_EQ(bench->Get_param(TenantData::TP_STUDY), 0);
}

TEST_F(SchoolPointMap, AMovePreviewPutsTheFacilityBackWhereItStoodInTheList) {
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_STUDY, 20);
    const auto first = Place(AddType(), {8, 8});
    // Placed second of three, so that putting it back at the end of the list would show.
    const auto moved = Place(library, {2, 2});
    const auto last = Place(AddType(), {8, 2});
    FixedStudy();
    // A move takes two steps: this picks up the facility at (2, 2), and TBMODE_M_TENANT2 then
    // previews where to set it down.
    TenantData::MoveTenantFirstSelect({2, 2});
    TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
    TenantData::tenantBuildId = library.id_;
    udat.Proc_setBuildSchoolPoint({5, 5}, &library, 0);
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0);
    EXPECT_EQ(school.tenantList_, (Vector<std::shared_ptr<Tenant>>{first, moved, last}));
}

TEST_F(SchoolPointMap, APreviewFindsNoCornerAndGivesNoneAway) {
    const TenantData& a = AddType();
    TenantData& b = AddType();
    SpecialConnerData& conner = AddRow(apdat.specialConnerData_);
    // Two facilities side by side make this corner, -1 leaving the third place empty. The 5 is a
    // study bonus for each member.
    conner.tenant_ = {a.id_, b.id_, -1};
    conner.tenantEffValue_ = {0, 0, 5};
    Place(a, {2, 2});
    FixedStudy();
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    TenantData::tenantBuildId = b.id_;
    // The pair would be complete here and worth 5 + 5, yet the preview neither counts the bonus
    // nor marks the corner as built nor opens a window.
    udat.Proc_setBuildSchoolPoint({3, 2}, &b, 0);
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0);
    EXPECT_FALSE(conner.Is_alreadyBuild());
    EXPECT_TRUE(Windows().IsEmpty());
}

TEST_F(SchoolPointMap, APreviewBesideACornerRaisesNoBalloonOverItsMembers) {
    const TenantData& a = AddType();
    const TenantData& b = AddType();
    TenantData& bench = AddType();
    SpecialConnerData& conner = AddRow(apdat.specialConnerData_);
    conner.tenant_ = {a.id_, b.id_, -1};
    conner.tenantEffValue_ = {0, 0, 5};
    const Vector<std::shared_ptr<Tenant>> members = {Place(a, {2, 2}), Place(b, {3, 2})};
    ASSERT_EQ(FixedStudy(), 10);
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    TenantData::tenantBuildId = bench.id_;
    udat.Proc_setBuildSchoolPoint({7, 7}, &bench, 0);
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0);
    for (const auto& member : members) {
        // A preview elsewhere must not announce the bonus again, take it away or add it twice.
        EXPECT_TRUE(member->fukidashiList_.IsEmpty());
        EXPECT_EQ(member->Get_param(TenantData::TP_STUDY), 5);
    }
}

// A mark counts frames: it starts at 20 for a rise or -20 for a fall, whatever the size of the
// change, and moves one step towards 0 each frame.
TEST_F(SchoolPointMap, ARiseOrFallOfTheFixedPartMarksOnlyThatPointForTwentyFrames) {
    using Row = Array<int, UserData::RESEARCHP_MAX>;
    const auto marks = [&] { return udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_EFFECTCNT]; };
    const auto recount = [&](int updateType) {
        Tenant::Update_tenantParamAll(false, nullptr);
        udat.Update_researchSchoolPoint_tenantFix(updateType);
    };
    const auto frames = [&](int n) {
        for (int frame = 0; frame < n; ++frame) udat.Update_researchSchoolPoint_effect();
    };
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_STUDY, 20);
    Place(library, {5, 5});
    recount(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT);
    EXPECT_EQ(marks(), (Row{20, 0, 0, 0}));
    frames(19);
    EXPECT_EQ(marks(), (Row{1, 0, 0, 0}));
    // One frame more than is left, so the count has to stop at 0 and not turn into a fall.
    frames(2);
    EXPECT_EQ(marks(), (Row{0, 0, 0, 0}));

    SetParam(library, TenantData::TP_STUDY, 5);
    recount(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT);
    EXPECT_EQ(marks(), (Row{-20, 0, 0, 0}));
    frames(5);
    EXPECT_EQ(marks(), (Row{-15, 0, 0, 0}));
    frames(20);
    EXPECT_EQ(marks(), (Row{0, 0, 0, 0}));

    // Without effects the value follows but nothing is marked.
    SetParam(library, TenantData::TP_STUDY, 9);
    recount(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
    EXPECT_EQ(udat.Get_researchSchoolPoint_value(UserData::RESEARCHP_STUDY), 9);
    EXPECT_EQ(marks(), (Row{0, 0, 0, 0}));

    // A rise of one is a rise, a fall of one a fall.
    for (const auto& [study, mark] : {std::pair{10, 20}, std::pair{9, -20}}) {
        SetParam(library, TenantData::TP_STUDY, study);
        recount(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT);
        EXPECT_EQ(marks(), (Row{mark, 0, 0, 0})) << study;
        udat.Reset_researchSchoolPoint_effect();
    }

    udat.Start_researchSchoolPoint_effect(UserData::RESEARCHP_NATURE, true);
    udat.Start_researchSchoolPoint_effect(UserData::RESEARCHP_SPORTS, false);
    EXPECT_EQ(marks(), (Row{0, -20, 0, 20}));
    udat.Reset_researchSchoolPoint_effect();
    EXPECT_EQ(marks(), (Row{0, 0, 0, 0}));
}

TEST_F(SchoolPointMap, TheMonthsRecordFollowsEarnedPointsAndNeitherGoesBelowZero) {
    constexpr int EARNED = UserData::RESEARCHSCHOOLP_IDX_VALUE;
    const auto both = [&] {
        return std::pair{udat.researchSchoolPoint_[EARNED][STUDY],
                         udat.recordMonthPlayData_researchSchoolPointAdd_[EARNED][STUDY]};
    };
    udat.Add_researchSchoolPoint(STUDY, EARNED, 5);
    udat.Add_researchSchoolPoint(STUDY, EARNED, 3);
    EXPECT_EQ(both(), std::pair(8, 8));
    udat.Sub_researchSchoolPoint(STUDY, EARNED, 2);
    EXPECT_EQ(both(), std::pair(6, 6));
    udat.Sub_researchSchoolPoint(STUDY, EARNED, 10);
    EXPECT_EQ(both(), std::pair(0, 0));
}

TEST_F(SchoolPointMap, EachPointHasItsMeterColour) {
    // Ids run from 0 to 3; those on either side get colour 0.
    const struct { int id, colour; } cases[] = {{-1, 0}, {0, 3}, {1, 1}, {2, 8}, {3, 2}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(udat.Get_researchSchoolPoint_meterIndex(c.id), c.colour) << c.id;
}

TEST_F(SchoolPointMap, APreviewWhereNothingWouldBeBuiltIsNothingAndSaysWhy) {
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_STUDY, 20);
    Place(library, {4, 4});
    FixedStudy();
    for (const int mode : {TenantData::TBMODE_B_TENANT, TenantData::TBMODE_D_TENANT}) {
        // Leaves 2 in the added points first, so that the 0 below shows them cleared and not
        // merely untouched.
        ASSERT_EQ(PreviewRoad(apdat.tenantData_[ROAD_FACILITY], {7, 7}), 2);
        TenantData::tenantBuildMode = mode;
        TenantData::tenantBuildId = library.id_;
        // Building fails on the taken tile (4, 4), and removing fails on the empty tile (6, 6).
        udat.Proc_setBuildSchoolPoint(mode == TenantData::TBMODE_B_TENANT ? Point{4, 4} : Point{6, 6},
                                      &library, 0);
        EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0) << mode;
    }
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    // Emptied so that the message can only come from the next call.
    TenantData::tbmode_helpMsg.clear();
    udat.Proc_setBuildSchoolPoint({4, 4}, &library, 0);
    EXPECT_EQ(TenantData::tbmode_helpMsg, TenantData::TBMODE_HELPMSG_EXISTTENANT);
}

TEST_F(SchoolPointMap, ARoadPreviewOverARectangleCountsOnlyTheTilesInsideTheSchool) {
    TileAt(1, 1).BuildRoad(AddPathRoad(3).id_);
    LeaveSchool(2, 1);
    // This also sets tenantBuildId, which is not set again for the rectangle, and leaves 2 behind
    // that must not be carried into its sum.
    ASSERT_EQ(PreviewRoad(apdat.tenantData_[ROAD_FACILITY], {7, 7}), 2);
    // The first corner is (1, 1) and the address below is the opposite one, so the three tiles
    // from x = 1 to 3 are counted.
    TenantData::BuildRoadFirstSelect({1, 1});
    TenantData::tenantBuildMode = TenantData::TBMODE_B_ROAD2;
    udat.Proc_setBuildSchoolPoint({3, 1}, &apdat.tenantData_[ROAD_FACILITY], 0);
    // The path gives way to the road, the tile outside the school takes none, the lawn takes one.
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], (2 - 3) + 0 + 2);
}

TEST_F(SchoolPointMap, OnlyANewHighestNumberOfPracticeGroundsRunsItsEvent) {
    const TenantData& ground = AddType(TenantData::MAPCHIPPATTERN_1_1, TenantData::FLAG_PRACTICE_GROUND);
    const auto events = [&] { return apdat.eventNum_[AppData::EVENT_BUILD_PRACTICE_GROUND]; };
    Place(ground, {1, 1});
    const auto second = Place(ground, {3, 3});
    // Two new grounds at once still run the event once: it goes by call, not by ground.
    udat.Build_practiceGround();
    EXPECT_EQ(events(), 1);
    udat.Build_practiceGround();
    EXPECT_EQ(events(), 1);
    // Taking one away and placing another brings the number back to 2, which equals the record and
    // is no new highest.
    school.tenantList_.RemoveElementAt(school.tenantList_.IndexOf(second));
    Place(ground, {5, 5});
    udat.Build_practiceGround();
    EXPECT_EQ(events(), 1);
    Place(ground, {7, 7});
    udat.Build_practiceGround();
    EXPECT_EQ(events(), 2);
    // The record is the highest number of grounds standing at once, 3, not the 4 ever placed.
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_PRACTICEGROUND_NUM_RECORED], 3);
}

TEST_F(SchoolPointMap, TheAssistIsThePracticeEffectOfEveryFacility) {
    TenantData& field = AddType();
    SetParam(field, TenantData::TP_SPORTS, 10);
    TenantData& library = AddType();
    SetParam(library, TenantData::TP_STUDY, 5);
    // Set far apart so that neither hands the other a share that would add to the sum.
    Place(field, {1, 1});
    Place(library, {7, 7});
    // Sports count in full, study a fifth.
    EXPECT_EQ(udat.Get_sumAssist(), 10 + 1);
}

}  // namespace
}  // namespace game
