/*
 * Checks how the school's study, sports, play and nature points are counted, previewed and turned
 * into level-ups, and how special corners are found and pay their bonuses. A typical test adds
 * rows to the tables, places facilities on the map and calls Recount before it reads a parameter
 * or a total. The level-up tests add points straight to a kind, call
 * SchoolPointLvUpData::Check_lvUp and look at the windows it opened. Previews pass through static
 * state: the build mode and type id go in through TenantData, and the change for each kind comes
 * out in UserData::researchSchoolPoint_add.
 */
#include "game/subwindow/core/window_kit.h"
#include "game/world/game_camera.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

constexpr int STUDY = UserData::RESEARCHP_STUDY;

class SchoolPoints : public FacilityTest {
protected:
    // The facilities' parameters are refreshed first because the school's totals are drawn from
    // them. With false and no new facility the refresh pays corner bonuses but opens no discovery
    // window; the discovery tests pass true and the facility just built.
    void Recount() {
        Tenant::Update_tenantParamAll(false, nullptr);
        udat.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT);
    }
    // Sets the static build mode and type before asking, since the preview depends on both. They
    // stay set afterwards, and only the study figure is returned, so a test of another kind reads
    // researchSchoolPoint_add itself.
    int Preview(int mode, TenantData& type, Point address) {
        TenantData::tenantBuildMode = mode;
        TenantData::tenantBuildId = type.id_;
        udat.Proc_setBuildSchoolPoint(address, &type, 0);
        return UserData::researchSchoolPoint_add[STUDY];
    }
    TenantData& AddLibrary(int study) {
        TenantData& type = AddType();
        type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_GROUND;
        SetParam(type, TenantData::TP_STUDY, study);
        return type;
    }
    // Takes three member type ids, with -1 for a slot not used. The 5 stands at the index of
    // TP_STUDY, so each facility in a matched corner gains 5 study unless the test replaces the
    // values.
    SpecialConnerData& AddConner(const Vector<int>& members) {
        SpecialConnerData& conner = AddRow(apdat.specialConnerData_);
        conner.tenant_ = members;
        conner.tenantEffValue_ = {0, 0, 5};
        return conner;
    }
};

// Columns: id, name, points needed, a script per kind, a cell of six offers per kind, flags.
TEST_F(SchoolPoints, ALevelRowReadsEachColumnIntoItsPlace) {
    const SchoolPointLvUpData level(
        "3\tLv3\t250\t17,2,5\t\t\t0,1,1\t1&2|||4|7&8|\t|3||||\t|||||\t|||||9\t16");
    EXPECT_EQ(level.id_, 3);
    EXPECT_EQ(level.name_, "Lv3");
    EXPECT_EQ(level.needLvUpNum_, 250);
    EXPECT_EQ(level.execsScripts_[0], (Script{{17, 2, 5}}));
    EXPECT_TRUE(level.execsScripts_[1].IsEmpty() && level.execsScripts_[2].IsEmpty());
    EXPECT_EQ(level.execsScripts_[3], (Script{{0, 1, 1}}));
    // The bars part a cell into its six kinds of goods and & joins ids within one: 1&2|||4|7&8|
    // gives {1, 2} at 0, {4} at 3 and {7, 8} at 4. The third cell is bars alone, so play offers
    // nothing.
    ShopOffers study, sports, nature;
    study[0] = {1, 2};
    study[3] = {4};
    study[4] = {7, 8};
    sports[1] = {3};
    nature[5] = {9};
    EXPECT_EQ(level.shopObjDatas_[0], study);
    EXPECT_EQ(level.shopObjDatas_[1], sports);
    EXPECT_EQ(level.shopObjDatas_[2], ShopOffers{});
    EXPECT_EQ(level.shopObjDatas_[3], nature);
    EXPECT_EQ(level.flag_, SchoolPointLvUpData::FLAG_NOTCHECK_LVUP);
}

// A level is saved as the bits of the kinds whose level-up it has shown: 4 bytes.
TEST_F(SchoolPoints, ALevelShownStaysShownAcrossASaveButNotIntoANewGame) {
    SchoolPointLvUpData& level = apdat.schoolPointLvUpData_[1];
    // The study bit is shifted by the kind's number: for play that is 1 << 2, the 4 found in the
    // last of the saved bytes, high byte first.
    level.paramI_[SchoolPointLvUpData::PARAMI_FLAG] = SchoolPointLvUpData::FLAG_ACT_STUDY
                                                      << UserData::RESEARCHP_PLAY;
    const Bytes saved = SavedBytes(level);
    EXPECT_EQ(saved, (Bytes{0, 0, 0, 4}));
    SchoolPointLvUpData loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.paramI_[SchoolPointLvUpData::PARAMI_FLAG], 4);
    level.NewGame();
    EXPECT_EQ(level.paramI_[SchoolPointLvUpData::PARAMI_FLAG], 0);
}

// The levels need 100, 250 and 450 points, and past the third the last step of 200 repeats: 650
// for level 4, 850 for level 5. The values sit on both sides of these limits.
TEST_F(SchoolPoints, LevelsGoOnInAStraightLineBeyondTheTable) {
    const struct {
        int value, lv;
    } cases[] = {{99, 0}, {100, 1}, {449, 2}, {450, 3}, {649, 3}, {650, 4}, {850, 5}};
    for (const auto& c : cases) EXPECT_EQ(udat.Get_researchSchoolPoint_lv(STUDY, c.value), c.lv) << c.value;
    // The meter runs from 0 at a level's points to 100 at the next level's, and stops there.
    const struct {
        // The level is passed in rather than worked out from the value. Between 100 and 250 the
        // meter gives (175 - 100) * 100 / 150 = 50, and 249 gives 99 because the division drops
        // the remainder; 400 is past level 2 and is held at 100.
        int value, lv, rate;
    } meters[] = {{100, 1, 0}, {175, 1, 50}, {249, 1, 99}, {400, 1, 100}, {50, 0, 50}};
    for (const auto& m : meters)
        EXPECT_EQ(udat.Get_researchSchoolPoint_meterRate(STUDY, m.value, m.lv), m.rate) << m.value;
}

// What the level-up window shows that each further level brings: money a month for study, cheer for sports,
// percent of the fee for play and of the recovery for nature.
TEST_F(SchoolPoints, EachKindsLevelBringsItsOwnGain) {
    const struct {
        int kind, gain;
    } cases[] = {{UserData::RESEARCHP_STUDY, 3000},
                 {UserData::RESEARCHP_SPORTS, 10},
                 {UserData::RESEARCHP_PLAY, 20},
                 {UserData::RESEARCHP_NATURE, 20}};
    for (const auto& c : cases) {
        // Level 1 is in the table and level 6 lies beyond it; the gain must be the same for both.
        for (const int lv : {1, 6})
            EXPECT_EQ(SchoolPointLvUpData::Get_schoolPointLvUp_addValue(c.kind, lv), c.gain);
    }
}

// 850 points reach level 5 in one addition. Eight calls are more than five levels need, so the
// spare ones also prove that a level already shown does not open a second window.
TEST_F(SchoolPoints, AJumpOverLevelsShowsEachOfThemOnce) {
    udat.Add_researchSchoolPoint(STUDY, UserData::RESEARCHSCHOOLP_IDX_VALUE, 850);
    for (int frame = 0; frame < 8; ++frame) SchoolPointLvUpData::Check_lvUp();
    Vector<int> levels;
    for (const auto& window : Windows()) levels.Add(window->value2_);
    EXPECT_EQ(levels, (Vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_SCHOOLPOINT_LVUP], 1);
}

TEST_F(SchoolPoints, EachKindLevelsUpOnItsOwnAndRemembersItsOwnLevelsBeyondTheTable) {
    // Each kind's first level offers its own item in the shop, new there; every kind climbs to level 5, two
    // levels beyond the table, and the formation chosen stays as it was.
    constexpr int KINDS = UserData::RESEARCHP_MAX;
    for (int kind = 0; kind < KINDS; ++kind) {
        // One item row is added per kind, so the row's id equals the kind and the shop's list
        // shows which kind brought it.
        AddRow(apdat.itemData_);
        apdat.schoolPointLvUpData_[1].shopObjDatas_[kind][SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM] = {kind};
        udat.Add_researchSchoolPoint(kind, UserData::RESEARCHSCHOOLP_IDX_VALUE, 850);
    }
    udat.paramI_[UserData::PARAMI_FORMATION_INDEX] = 2;
    // Four kinds at five levels make 20 windows in 12 calls, so a call has to serve more than one
    // level-up.
    for (int frame = 0; frame < 12; ++frame) SchoolPointLvUpData::Check_lvUp();

    Array<Vector<int>, KINDS> shown;
    for (const auto& window : Windows()) {
        // The type is asserted first because value1_, the kind, is used as an index on the next
        // line; value2_ holds the level.
        ASSERT_EQ(window->type_, SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP);
        shown[window->value1_].Add(window->value2_);
    }
    for (int kind = 0; kind < KINDS; ++kind) EXPECT_EQ(shown[kind], (Vector<int>{1, 2, 3, 4, 5})) << kind;
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_FORMATION_INDEX], 2);
    Vector<int> items;
    for (const auto& offer : SubForm::Get_shopAssociationList()) {
        if (offer.objType != SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM) continue;
        items.Add(offer.objDataId);
        EXPECT_TRUE(SubForm::IsNew_shopAssociationListAry(offer)) << offer.objDataId;
    }
    EXPECT_EQ(items, (Vector<int>{0, 1, 2, 3}));
}

// The talk's <0> is filled with the study gain of 3000, written with a comma and the currency
// sign.
TEST_F(SchoolPoints, OnlyTheStudyLevelUpTellsOfTheRaiseOfTheClubsIncome) {
    AppData::talks_ = {"0\t0\t0\t-1\tincome<0>"};
    const struct {
        int kind;
        const char* said;
    } cases[] = {{UserData::RESEARCHP_STUDY, "income3,000円"},
                 // Nothing is told, so the place for the amount stays as written.
                 {UserData::RESEARCHP_SPORTS, "income<0>"}};
    for (const auto& c : cases) {
        apdat.schoolPointLvUpData_[1].execsScripts_[c.kind] = {{EventData::SCR_TALK, 0}};
        udat.Add_researchSchoolPoint(c.kind, UserData::RESEARCHSCHOOLP_IDX_VALUE, 100);
        SchoolPointLvUpData::Check_lvUp();
        // The top window is read after each level-up. Were the sports talk not opened, the study
        // text would still be the newest and the second comparison would fail.
        const auto talk = window_kit::TopWindow();
        ASSERT_TRUE(talk && !talk->textAry_.IsEmpty()) << c.kind;
        EXPECT_EQ(talk->textAry_[0], c.said);
    }
}

// Check_lvUp(true) runs the level's script without a window. The facility must still become
// STATE_HAVE, after which the same lookup has nothing left to present and returns nullptr.
TEST_F(SchoolPoints, ASilentLevelUpStillPresentsItsFacility) {
    TenantData& gift = AddType();
    // Only the second entry carries the gift's id, so the lookup has to get past the first.
    apdat.schoolPointLvUpData_[1].execsScripts_[STUDY] = {{17, 0, 0}, {17, 2, gift.id_}};
    EXPECT_EQ(SchoolPointLvUpData::Get_lvUpTenantData(STUDY, 0), &gift);
    udat.Add_researchSchoolPoint(STUDY, UserData::RESEARCHSCHOOLP_IDX_VALUE, 100);
    SchoolPointLvUpData::Check_lvUp(true);
    EXPECT_EQ(gift.state_, TenantData::STATE_HAVE);
    EXPECT_EQ(SchoolPointLvUpData::Get_lvUpTenantData(STUDY, 0), nullptr);
    EXPECT_TRUE(Windows().IsEmpty());
}

// Study, sports, play and nature points each come from their own parameter of a facility.
TEST_F(SchoolPoints, EachKindCountsItsOwnParameterOfAFacility) {
    TenantData& type = AddType();
    const int params[] = {TenantData::TP_STUDY, TenantData::TP_SPORTS, TenantData::TP_PLAY,
                          TenantData::TP_NATURE};
    // The figures 10, 20, 30 and 40 differ, so a parameter counted under the wrong kind shows up.
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind) SetParam(type, params[kind], 10 * (kind + 1));
    const auto points = [&] {
        Recount();
        Array<int, UserData::RESEARCHP_MAX> values;
        for (int kind = 0; kind < values.Size(); ++kind)
            values[kind] = udat.Get_researchSchoolPoint_value(kind);
        return values;
    };
    // The school's earlier points are subtracted, leaving only what the new facility brings.
    const auto before = points();
    Place(type, {8, 8});
    const auto after = points();
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind)
        EXPECT_EQ(after[kind] - before[kind], 10 * (kind + 1)) << kind;
}

TEST_F(SchoolPoints, PreviewTellsTheChangeAndLeavesNoTrace) {
    TenantData& library = AddLibrary(12);
    TenantData& bench = AddType();
    AddConner({bench.id_, bench.id_, -1});
    const auto first = Place(bench, {8, 8});
    Place(bench, {8, 7});
    TileAt(2, 2).BuildRoad(ROAD_FACILITY);
    Recount();
    // The road tile gives 2 and the two benches, standing side by side as a corner, gain 5 each.
    ASSERT_EQ(udat.Get_researchSchoolPoint_value(STUDY), 2 + 5 + 5);

    // The library's 12 replaces the 2 of the road on that tile, so the change is 10. The checks
    // that follow make sure that the road, the facility list, the corner bonus and the total are
    // as they were before the question.
    EXPECT_EQ(Preview(TenantData::TBMODE_B_TENANT, library, {2, 2}), 10);
    EXPECT_EQ(TileAt(2, 2).mapchipDataId_, (Array{ROAD, -1}));
    EXPECT_EQ(school.tenantList_.Size(), 2);
    EXPECT_EQ(first->Get_param(TenantData::TP_STUDY), 5);
    EXPECT_EQ(udat.Get_researchSchoolPoint_value(STUDY), 12);
    // A bench already stands at {8, 8}, so nothing can be built there and the change is 0.
    EXPECT_EQ(Preview(TenantData::TBMODE_B_TENANT, library, {8, 8}), 0);

    TenantData::BuildRoadFirstSelect({1, 2});
    // From {1, 2} to {2, 3} is one step across and one down, three tiles in all, at 2 points each.
    EXPECT_EQ(Preview(TenantData::TBMODE_B_ROAD2, apdat.tenantData_[ROAD_FACILITY], {2, 3}), 3 * 2);
}

// The preview counts what the new facility gives its neighbours as well as its own figure, which is all
// that the facility's card shows; once it stands the school holds the previewed rise.
TEST_F(SchoolPoints, PreviewAddsTheBonusesANewFacilityGivesItsNeighboursAndTheBuildKeepsIt) {
    constexpr int NATURE = UserData::RESEARCHP_NATURE;
    TenantData& hutch = AddType();
    SetParam(hutch, TenantData::TP_NATURE, 25);
    hutch.buildBonusType_ = TenantData::TP_NATURE;
    TenantData& bed = AddType();
    const auto left = Place(bed, {7, 8});
    const auto above = Place(bed, {8, 7});
    // This bed stands out of reach and must gain nothing; otherwise the rise would exceed the
    // preview.
    Place(bed, {1, 1});
    Recount();
    const int before = udat.Get_researchSchoolPoint_value(NATURE);

    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    TenantData::tenantBuildId = hutch.id_;
    udat.Proc_setBuildSchoolPoint({8, 8}, &hutch, 0);
    const int preview = UserData::researchSchoolPoint_add[NATURE];
    // Each of the two neighbours gets 30 percent of the hutch's 25, and 750 / 100 is cut to 7. The
    // rise is 25 + 7 + 7 = 39. Rounding has to happen per neighbour: 30 percent of 50 taken at
    // once would give 15 instead of 14.
    EXPECT_EQ(preview, 25 + 2 * (25 * 30 / 100));

    const auto built = Place(hutch, {8, 8});
    Recount();
    EXPECT_EQ(built->Get_param(TenantData::TP_NATURE), 25);
    EXPECT_EQ(left->Get_param(TenantData::TP_NATURE) + above->Get_param(TenantData::TP_NATURE), 2 * 7);
    EXPECT_EQ(udat.Get_researchSchoolPoint_value(NATURE) - before, preview);
}

// The road runs from {1, 1} to {1, 3}, three tiles at 100 each. The last explicit preview is asked
// before ProcBuild lays it, so ProcBuild has to bring the figure up to date: with the road now
// under the cursor, another one there adds 0.
TEST_F(SchoolPoints, PreviewAfterLayingARoadCountsTheRoadUnderTheCursor) {
    MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}};
    TenantData& road = apdat.tenantData_[ROAD_FACILITY];
    road.buildCost_ = 100;
    Money() = 1000;
    TenantData::tenantBuildId = road.id_;
    TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD1);
    RodovoviForm& form = *apdat.frmRodovovi_;
    for (const Point corner : {Point{1, 1}, Point{1, 3}}) {
        // As the cursor reaches each corner, build mode asks for the preview there.
        GameCamera::camera_address = corner;
        udat.Proc_setBuildSchoolPoint(corner, &road, 0);
        form.ProcBuild(corner, 0);
    }
    ASSERT_EQ(TenantData::tenantBuildMode, TenantData::TBMODE_B_ROAD1);
    ASSERT_EQ(Money(), 1000 - 3 * 100);
    EXPECT_EQ(UserData::researchSchoolPoint_add[STUDY], 0);
}

// The moved library holds 50 and 10 more from an item. Dropped where it stands it changes nothing;
// at {5, 6} it touches the facility at {6, 6}, which gains 30 percent of 60, or 18. Leaving out
// the item would give 15, and counting the library at both places would add its own points again.
TEST_F(SchoolPoints, PreviewOfAMoveCountsTheFacilityOnce) {
    TenantData& library = AddLibrary(50);
    const auto moved = Place(library, {2, 2});
    moved->Add_param_itemUp(TenantData::TP_STUDY, 10);
    Place(AddType(), {6, 6});
    Recount();
    TenantData::MoveTenantFirstSelect({2, 2});
    EXPECT_EQ(Preview(TenantData::TBMODE_M_TENANT2, library, {2, 2}), 0);
    EXPECT_EQ(Preview(TenantData::TBMODE_M_TENANT2, library, {5, 6}), 18);
    // The previews must leave the very same facility in the list and on its tile, not a copy.
    EXPECT_EQ(school.tenantList_[0], moved);
    EXPECT_EQ(TileAt(2, 2).tenant_, moved);
}

// Each kind is liked 10, and 10 more for each time it was picked in the last 48 hours.
TEST_F(SchoolPoints, LikingForAKindLastsFortyEightHours) {
    using Likings = Array<int, UserData::RESEARCHP_MAX>;
    const auto likings = [&] {
        Likings values;
        for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind)
            values[kind] = udat.paramI_[UserData::PARAMI_SELECTTENANTPOPULAR_RP00 + kind];
        return values;
    };
    udat.Set_selectTenantPopular(UserData::RESEARCHP_PLAY);
    // After 47 updates the play pick still counts. The single update after the two study picks is
    // the 48th for play, which falls back to 10, and only the first for study, which stands at 10
    // + 2 * 10 = 30.
    for (int hour = 0; hour < 47; ++hour) udat.Proc_update_selectTenantValueRp();
    EXPECT_EQ(likings(), (Likings{10, 10, 20, 10}));
    udat.Set_selectTenantPopular(UserData::RESEARCHP_STUDY);
    udat.Set_selectTenantPopular(UserData::RESEARCHP_STUDY);
    udat.Proc_update_selectTenantValueRp();
    EXPECT_EQ(likings(), (Likings{30, 10, 10, 10}));
}

TEST_F(SchoolPoints, ACornerIsDiscoveredOnceByBuildingAndForgottenByANewGame) {
    const TenantData& a = AddType();
    const TenantData& b = AddType();
    SpecialConnerData& conner = AddConner({a.id_, b.id_, -1});
    const auto first = Place(a, {2, 2});
    // Both types now stand, so the corner counts as built, but they are far apart and it stays
    // undiscovered. Discovery needs neighbours.
    Tenant::Update_tenantParamAll(true, Place(b, {8, 8}).get());
    EXPECT_TRUE(conner.Is_alreadyBuild());
    EXPECT_EQ(conner.state_, SpecialConnerData::STATE_UNFINDED);

    // Another menu open already does not stand for the dictionary.
    udat.Open_menu(UserData::MENUOPENID_11_PLAYER_ITEM, false, false);
    // {3, 3} meets {2, 2} only diagonally, which is enough to form the corner.
    const auto second = Place(b, {3, 3});
    // The second refresh names the same new facility again and must not open a second window or
    // add another message.
    for (int refresh = 0; refresh < 2; ++refresh) Tenant::Update_tenantParamAll(true, second.get());
    ASSERT_EQ(Windows().Size(), 1);
    EXPECT_EQ(Windows()[0]->type_, SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER);
    EXPECT_EQ(Windows()[0]->specialConnerData_, &conner);
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, true));
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_ADD_MENU);
    for (const auto& member : {first, second}) {
        EXPECT_EQ(member->Get_param(TenantData::TP_STUDY), 5);
        EXPECT_EQ(member->fukidashiList_[0].type, Tenant::FUKIDASHITYPE_SPECIALCONNER);
    }

    conner.NewGame();
    EXPECT_EQ(conner.state_, SpecialConnerData::STATE_UNFINDED);
    EXPECT_FALSE(SpecialConnerData::IsExistNew());
}

// The facility is passed as newly built, with discovery switched on, yet its type is in no corner
// and neither member stands.
TEST_F(SchoolPoints, BuildingAFacilityOfNoCornerDiscoversNone) {
    const TenantData& a = AddType();
    const TenantData& b = AddType();
    SpecialConnerData& conner = AddConner({a.id_, b.id_, -1});
    Tenant::Update_tenantParamAll(true, Place(AddType(), {5, 5}).get());
    EXPECT_EQ(conner.state_, SpecialConnerData::STATE_UNFINDED);
    EXPECT_TRUE(Windows().IsEmpty());
}

// The facilities stand in a row and carry ids 1, 2 and 3. The first corner reaches c by way of b
// and gives 5 to each; the second gives 5 to a and b, with a filling both of its slots. {1, 3}
// fails because a and c do not touch, and the last row is switched off by its flag. That makes 10,
// 10 and 5.
TEST_F(SchoolPoints, CornersChainThroughNeighboursAndTheirBonusesAddUp) {
    const auto a = Place(AddType(), {2, 2});
    const auto b = Place(AddType(), {3, 2});
    const auto c = Place(AddType(), {4, 2});
    AddConner({1, 2, 3});
    AddConner({1, 1, 2});
    AddConner({1, 3, -1});
    AddConner({2, 3, -1}).flag_ = SpecialConnerData::FLAG_NOT_USE;
    Recount();
    const auto study = [](const auto& tenant) { return tenant->Get_param(TenantData::TP_STUDY); };
    EXPECT_EQ((Array{study(a), study(b), study(c)}), (Array{10, 10, 5}));
    EXPECT_TRUE(Windows().IsEmpty());
}

TEST_F(SchoolPoints, ACornerBrokenUpTakesItsBonusAway) {
    const TenantData& a = AddType();
    const TenantData& b = AddType();
    AddConner({a.id_, b.id_, -1});
    const auto first = Place(a, {2, 2});
    Place(b, {3, 2});
    Recount();
    ASSERT_EQ(first->Get_param(TenantData::TP_STUDY), 5);
    TenantData::DestructTenant({3, 2}, false, true);
    // A second b elsewhere keeps both types standing, so the bonus can only go because the
    // neighbours were parted. It must drop to 0, which shows that a recount starts afresh instead
    // of adding to the old figure.
    Place(b, {8, 8});
    Recount();
    EXPECT_EQ(first->Get_param(TenantData::TP_STUDY), 0);
}

// A search that fails leaves its matches behind; a corner found later from the same facility is not given
// them.
TEST_F(SchoolPoints, OnlyTheMembersOfACornerShareItsBonus) {
    const TenantData& a = AddType();
    const TenantData& x = AddType();
    const TenantData& b = AddType();
    const TenantData& missing = AddType();
    // This corner matches a and x but finds no third member, so its 7 is never paid. The next
    // search also starts from a; if x were still among the matches, the left facility would get 5
    // instead of 0.
    AddConner({a.id_, x.id_, missing.id_}).tenantEffValue_ = {0, 0, 7};
    AddConner({a.id_, b.id_, -1});
    const auto left = Place(x, {1, 2});
    const auto middle = Place(a, {2, 2});
    const auto right = Place(b, {3, 2});
    Recount();
    const auto study = [](const auto& tenant) { return tenant->Get_param(TenantData::TP_STUDY); };
    EXPECT_EQ((Array{study(left), study(middle), study(right)}), (Array{0, 5, 5}));
}

// The search may use one facility for two slots, but the bonus is paid per facility: a gets 5, not
// 10.
TEST_F(SchoolPoints, OneFacilityFillsBothSlotsOfItsTypeWhenTheSearchComesBackToIt) {
    const auto a = Place(AddType(), {2, 2});
    const auto b = Place(AddType(), {3, 2});
    AddConner({1, 1, 2});
    Recount();
    EXPECT_EQ(a->Get_param(TenantData::TP_STUDY), 5);
    EXPECT_EQ(b->Get_param(TenantData::TP_STUDY), 5);
}

// Two separate questions: Is_buildAble looks at the state of the member types and wants STATE_HAVE
// for each, while Is_alreadyBuild looks at the facilities standing, wherever they are.
TEST_F(SchoolPoints, ACornerIsBuildableWhenEveryMemberTypeIsHeldAndBuiltWhenEachStandsAnywhere) {
    TenantData& a = AddType();
    TenantData& b = AddType();
    SpecialConnerData& conner = AddConner({a.id_, b.id_, -1});
    a.state_ = b.state_ = TenantData::STATE_HAVE;
    EXPECT_TRUE(conner.Is_buildAble());
    b.state_ = TenantData::STATE_FINDED;
    EXPECT_FALSE(conner.Is_buildAble());

    Place(b, {8, 8});
    EXPECT_FALSE(conner.Is_alreadyBuild());
    Place(a, {2, 2});
    EXPECT_TRUE(conner.Is_alreadyBuild());

    // Each facility stands for one member.
    SpecialConnerData& twin = AddConner({a.id_, a.id_, b.id_});
    EXPECT_FALSE(twin.Is_alreadyBuild());
    Place(a, {5, 5});
    EXPECT_TRUE(twin.Is_alreadyBuild());
}

TEST_F(SchoolPoints, ACornerListsItsPositiveRaisesInParameterOrderAndStartsFoundOnlyIfItsRowSaysSo) {
    SpecialConnerData& conner = AddConner({1, 2, -1});
    // The zeros and the -2 are left out of the list, while the others keep their index as the
    // parameter id: 3 at 0, 5 at 3 and 1 at 5.
    conner.tenantEffValue_ = {3, 0, -2, 5, 0, 1};
    Vector<std::pair<int, int>> listed;
    for (const auto& bonus : conner.Get_bonusList()) listed.Add({bonus.tenantParamId, bonus.value});
    EXPECT_EQ(listed, (Vector<std::pair<int, int>>{{0, 3}, {3, 5}, {5, 1}}));
    EXPECT_EQ(conner.Get_bonus_tenantParamId(), Tenant::TENANTPARAM_USEINCOME);
    Graphics g;
    EXPECT_EQ(conner.Get_drawBonusInfo(g), 46);

    const struct {
        int flags, state;
    } starts[] = {{0, SpecialConnerData::STATE_UNFINDED},
                  {SpecialConnerData::FLAG_INIT, SpecialConnerData::STATE_FINDED}};
    // The same row is started twice, so the state from one pass must not carry into the next. A
    // corner found from the start is still not marked new.
    for (const auto& c : starts) {
        conner.flag_ = c.flags;
        conner.NewGame();
        EXPECT_EQ(conner.state_, c.state) << c.flags;
        EXPECT_FALSE(conner.new_) << c.flags;
    }
}

TEST_F(SchoolPoints, ACornersFeeRaiseGoesToEachMember) {
    const auto a = Place(AddType(), {2, 2});
    const auto b = Place(AddType(), {3, 2});
    const int fee = a->Get_param(TenantData::TP_PRICE);
    // Index 0 raises the fee here. The test asks only that the fee goes up, not by how much.
    AddConner({1, 2, -1}).tenantEffValue_ = {7, 0, 0};
    Recount();
    EXPECT_GT(a->Get_param(TenantData::TP_PRICE), fee);
    EXPECT_GT(b->Get_param(TenantData::TP_PRICE), fee);
}

}  // namespace
}  // namespace game
