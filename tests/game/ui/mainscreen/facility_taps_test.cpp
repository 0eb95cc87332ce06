// The decide key on a selected facility, from the school map.
#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/school/walkers.h"
#include "resources/rodovovi.h"
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

class FacilityTaps : public FacilityTest {
protected:
    FacilityTaps() {
        form.canvas_ = &canvas;
        // Past the first steps of a new game, in which facilities ignore the key.
        SetDate(0, calendar::MAY);
        // No event may start and take the step over.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size(), 1);
        // The selection follows the cursor only while the school screen is current, so a window keeps the
        // one that the test makes.
        FormManager::GetInstance().Push(std::make_shared<SubForm>(SubForm::TYPE_WAIT));
    }

    void PressDecide() {
        canvas.DecideKeyState();
        canvas.KeyClick(Canvas::KEY_SELECT);
        canvas.DecideKeyState();
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
    Canvas& canvas = Canvas::GetInstance();
};

TEST_F(FacilityTaps, DecideLevelsUpOnceInAFastFrame) {
    TenantData& type = AddType();
    // Experience for two levels.
    type.paramI_[TenantData::PARAMI_EXP] = 2 * type.Get_needLvUpExp() + 100;
    const int level = type.paramI_[TenantData::PARAMI_LV];
    GameCamera::GetInstance().subTenant_ = Place(type, {2, 2});
    GameCamera::camera_address = {2, 2};

    PressDecide();
    // A frame at fast speed runs two steps, which see the same key.
    EXPECT_FALSE(form.Update_main());
    EXPECT_FALSE(form.Update_main());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], level + 1);
}

TEST_F(FacilityTaps, AMenuIconLiftedOverTheMapLeavesTheFacilityUnderTheCursorAlone) {
    TenantData& type = AddType();
    type.paramI_[TenantData::PARAMI_EXP] = type.Get_needLvUpExp() + 100;
    const int level = type.paramI_[TenantData::PARAMI_LV];
    GameCamera::GetInstance().subTenant_ = Place(type, {2, 2});
    GameCamera::camera_address = {2, 2};
    const int forms = FormManager::GetInstance().GetFormsNum();
    ASSERT_TRUE(SubForm::Is_mainMenuIcon_question(SubForm::MENU_MAIN_BUILD));

    // The icon's region clicks the decide key as the finger lifts, and its extra value the first soft key.
    canvas.DecideKeyState();
    form.SetTouchValue(GameView::VALUE_MAINMENU, RodovoviForm::MAINMENU_08_MENU_1);
    canvas.KeyClick(Canvas::KEY_SELECT);
    canvas.KeyClick(Canvas::KEY_SOFT1);
    canvas.DecideKeyState();
    form.Update_main();
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], level) << "the locked icon ignores the tap";
    EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), forms);
}

/// Touches on the map, with the school screen current so that they pick what lies under them.
class MapTouches : public FacilityTest {
protected:
    MapTouches() {
        SetDate(0, calendar::MAY);
        FormManager::GetInstance().Push(apdat.frmRodovovi_);
    }

    /// Where the touches go: the middle of the tile.
    void AimAt(Point tile) {
        constexpr float HALF_TILE = GameCamera::MAP_STEP_GW / 2;
        Vector3D centre = GameCamera::ConvertAddressToGlobal(tile);
        centre.Add(HALF_TILE, 0, HALF_TILE);
        centre.Add(GameCamera::CAMERA_BASE_GPOS);
        aim_ = GameCamera::ConvertGlobalToScreen(centre);
    }

    /// At 100 %, from wherever the view has gone; map y grows upward.
    void Touch(int type, int pinch = 0) {
        TouchEvent e;
        e.type = type;
        e.x =
            GameView::GetInstance().GetGameWidth() / 2 + aim_.x - static_cast<int>(GameCamera::camera_pos.x_);
        e.y = GameView::GetInstance().GetGameHeight() / 2 - aim_.y +
              static_cast<int>(GameCamera::camera_pos.y_);
        e.pinch = pinch;
        form.OnTouchCamera(e);
    }

    bool DecidePressed() {
        canvas.DecideKeyState();
        return canvas.CheckKeyRepeat(Canvas::KEY_SELECT);
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
    Canvas& canvas = Canvas::GetInstance();
    Point aim_{};
};

TEST_F(MapTouches, ATapDecidesButAPinchInPlaceDoesNot) {
    TenantData& type = AddType();
    type.paramI_[TenantData::PARAMI_EXP] = type.Get_needLvUpExp();
    Place(type, {2, 2});
    AimAt({2, 2});
    for (const bool pinched : {true, false}) {
        Touch(TouchEvent::TYPE_DOWN);
        // Within the detent at 100 %, so that the finger still lies over the facility.
        if (pinched) Touch(TouchEvent::TYPE_PINCH, 10);
        Touch(TouchEvent::TYPE_CLICK);
        Touch(TouchEvent::TYPE_UP);
        EXPECT_EQ(DecidePressed(), !pinched) << pinched;
        EXPECT_EQ(GameCamera::GetInstance().camera_state_, GameCamera::CAMERASTATE_NORMAL) << pinched;
    }
}

/// A facility that can be levelled up and holds an item, its LV UP sign raised above the item: a tap does
/// what the mark drawn under it offers, and nothing else. The sign's box runs from 28 to 2 below the mark
/// origin, raised; the item's from 38 below it to 8 above.
class MarkTaps : public MapTouches {
protected:
    MarkTaps() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        form.canvas_ = &canvas;
        // The manager has explained the items.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size(), 1);
        // The cursor stays under the finger, where the view could not go over so small a school.
        GameCamera::CAMERA_LIMIT = false;
    }
    ~MarkTaps() override { GameCamera::CAMERA_LIMIT = true; }

    /// `above` is over the mark origin in map units, not counting the sign's rise when `onSign`.
    void ExpectTap(int above, bool onSign) {
        TenantData& type = AddType();
        type.paramI_[TenantData::PARAMI_EXP] = type.Get_needLvUpExp();
        const int level = type.paramI_[TenantData::PARAMI_LV];
        const auto tenant = Place(type, {2, 2});
        tenant->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] = 1;
        GameCamera::camera_address = tenant->address_;
        const int rise = tenant->Get_lvUpMarkRise();
        ASSERT_GT(rise, 0) << "the sign stands above the item";
        aim_ = school::MarkOrigin(*tenant) + Point{MapMain::STEP_W / 2, above + (onSign ? rise : 0)};
        form.SetCameraPosition(aim_.x, aim_.y);

        canvas.DecideKeyState();
        Touch(TouchEvent::TYPE_DOWN);
        Touch(TouchEvent::TYPE_CLICK);
        Touch(TouchEvent::TYPE_UP);
        canvas.DecideKeyState();
        form.Update_main();
        EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], level + (onSign ? 1 : 0));
        EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATE] == Tenant::GETBONUS_EFFSTATE_EFFECT,
                  !onSign);
    }
};

TEST_F(MarkTaps, OnTheItemCollectsIt) {
    ExpectTap(-25, false);
}

TEST_F(MarkTaps, OnTheSignLevelsUp) {
    ExpectTap(-15, true);
}

TEST_F(MarkTaps, OnTheSignWhereItCoversTheItemLevelsUp) {
    ExpectTap(-22, true);
}

// The display over the map covers the sign's place: the menu column sends it to its right, the bottom bar up
// above it, each by as much as the cover reaches over the sign and the item's room above it, further than the
// sign's touch box reaches. It is drawn there, and touched there, not at its own place. A view's edge that
// cuts the sign sends it inside.
TEST_F(MarkTaps, ASignUnderTheDisplayStandsClearOfItAndIsTouchedThere) {
    TenantData& type = AddType();
    type.paramI_[TenantData::PARAMI_EXP] = type.Get_needLvUpExp();
    const auto tenant = Place(type, {2, 2});
    const Point onSign = school::MarkOrigin(*tenant) + Point{MapMain::STEP_W / 2, -15};
    const auto signDrawnAt = [&] {
        Graphics g;
        apdat.ClearZSortObjects();
        tenant->Draw_insert_tenantEffect_stay(g);
        const auto& drawn = apdat.gameObjects_[AppData::ZLIST_TMP];
        EXPECT_EQ(drawn.Size(), 1);
        return drawn.IsEmpty() ? Point{} : Point{drawn[0].x, drawn[0].y};
    };
    const auto touchedAt = [&](Point aim) {
        return school.Get_topTouchMark(aim.x, aim.y).kind == SchoolManager::TOUCHMARK_LVUP;
    };
    const Seb::Bounds sign =
        Require(apdat.resRodovovi_->GetSeb(RESRODOVOVI_SEB_TENANT_LVUP_MARK)).GetBoundingRect(0);
    // The sign's box with the item's room above it: the menu column's right edge is 70 right of the sign's
    // point, the bottom bar's top 40 above it.
    const Point byColumn{70 - sign.x, 0}, byBar{0, -40 - (sign.y + sign.h)};
    const struct {
        const char* what;
        ClearTo way;
        platform::Rect cover;
    } cases[] = {{"the menu column", ClearTo::RIGHT, {-100, -50, 170, 100}},
                 {"the bottom bar", ClearTo::ABOVE, {-100, -40, 200, 100}}};
    for (const auto& c : cases) {
        form.UncoverMap();
        form.SetCameraPosition(onSign.x, onSign.y);
        const Point own = signDrawnAt();
        ASSERT_TRUE(touchedAt(onSign)) << c.what;
        // Over the point the sign is drawn at, in the view's pixels, which are the map's at this zoom.
        form.CoverMap({own.x + c.cover.x, own.y + c.cover.y, c.cover.width, c.cover.height}, c.way);
        const Point clear = tenant->Get_lvUpMarkClearance();
        EXPECT_EQ(signDrawnAt() - own, clear) << c.what;
        EXPECT_EQ(clear, c.way == ClearTo::RIGHT ? byColumn : byBar) << c.what;
        EXPECT_FALSE(touchedAt(onSign)) << c.what;
        EXPECT_TRUE(touchedAt(onSign + Point{clear.x, -clear.y})) << c.what;
    }

    // The strip of the top bar reaching 3 pixels into the sign: it goes below the strip, with room for its
    // hop.
    form.UncoverMap();
    const Point own = signDrawnAt();
    const int signTop = own.y + sign.y;
    form.CoverMap({0, 0, 1000, signTop + 3.0f});
    EXPECT_EQ(tenant->Get_lvUpMarkClearance(), (Point{0, 3 + Tenant::TENANTUSE_BONUSITEM_H}));

    // Nothing drawn over the map, the sign's point in the middle of the view's height: the view's right edge
    // 5 short of the sign's right end, or the view's left edge 5 past the sign's left end.
    form.UncoverMap();
    GameView& view = GameView::GetInstance();
    const float ratio = view.GetScaleRatio();
    // Device pixels are the view's.
    view.SetScaleRatio(100);
    const struct {
        const char* what;
        int centerX, viewW;
        Point clear;
    } edges[] = {{"the right edge", 120, 120 + sign.x + sign.w - 5, {-5, 0}},
                 {"the left edge", -5 - sign.x, 240, {5, 0}}};
    for (const auto& e : edges) {
        GameCamera::SetDrawCenter(0, 0, 2 * e.centerX, 240);
        view.SetSize(e.viewW, 240);
        const Point at = signDrawnAt();
        EXPECT_EQ(tenant->Get_lvUpMarkClearance(), e.clear) << e.what;
        view.SetSize(0, 0);
        EXPECT_EQ(at - signDrawnAt(), e.clear) << e.what;
    }
    view.SetScaleRatio(ratio);
    GameCamera::SetDrawCenter(0, 0, 0, 0);
}

}  // namespace
}  // namespace game
