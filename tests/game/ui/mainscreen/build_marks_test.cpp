// The marks that build mode draws at the cursor, judged by the pixels that the shipped pictures leave.
#include <vector>

#include <array>

#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "resources/common.h"
#include "resources/rodovovi_mapchipMain.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

/// A map of four tiles, all school ground, and a kiosk for 1,000 whose ghost is a tile of its own.
class BuildMarks : public GlScreenTest, public SchoolScreenTest {
protected:
    static constexpr int TILES = 2;

    BuildMarks() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
        AddRow(apdat.mapchipMainData_);
        MapMain::apdat_ = &apdat;
        LoadShippedPack(AppData::RSRES_RODOVOVI_MAPCHIPMAIN);
        // The ghost of the kiosk is a tile of its own.
        AddRow(apdat.mapchipMainData_).seb_ = RESRODOVOVIMAPCHIPMAIN_SEB_PRACTICE_GROUND_0;
        MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(TILES, Vector<Point>::Filled(TILES));
        // Tiles 40 pixels apart each way, so that a mark drawn on the wrong tile shows.
        for (int y = 0; y < TILES; ++y)
            for (int x = 0; x < TILES; ++x) MapMain::MAPCHIP_SPOS[y][x] = {40 * x, 40 * y};
        MapMain::MAPCHIP_FIELD_WNUM = MapMain::MAPCHIP_FIELD_HNUM = TILES;
        apdat.mapchipMain_.SetSize(TILES);
        for (int y = 0; y < TILES; ++y) {
            for (int x = 0; x < TILES; ++x) {
                apdat.mapchipMain_[y].Add(std::make_unique<MapchipMain>(x, y));
                apdat.GetMapchipMain({x, y})->paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 1;
            }
        }
        kiosk.id_ = apdat.tenantData_.Size() - 1;
        kiosk.buildCost_ = 1000;
        kiosk.buildBonusLen_ = {0, 0};
        kiosk.mapchipDataId_ = {1};
        TenantData::tenantBuildId = kiosk.id_;
        TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
        GameCamera::camera_address = {0, 0};
        // The tile's corner in the middle of the view, wherever earlier play left the camera.
        GameCamera::camera_pos = {};
        GameCamera::SetDrawCenter(0, 0, SIZE, SIZE);
        form.state_ = RodovoviForm::STATE_BUILD;
        // The ghost of the kiosk is in the hidden half of its blink.
        form.stateCnt_ = 10;
    }
    ~BuildMarks() override { TenantData::tenantBuildId = 0; }

    /// The pixels around the button under the cursor's tile, after `paint`.
    std::vector<int> Button(const Painter& paint) {
        Paint(paint);
        const Point centre = mainscreen::ViewPositionOf({0, 0}) + Point{30, 57};
        std::vector<int> pixels;
        for (int x = centre.x - 10; x < centre.x + 10; ++x)
            for (int y = centre.y - 10; y < centre.y + 10; ++y) pixels.push_back(At(x, y));
        return pixels;
    }

    std::vector<int> ButtonFrame(int frame) {
        return Button([&](Graphics& g) {
            const Point at = mainscreen::ViewPositionOf({0, 0}) + Point{30, 57};
            Require(apdat.resCom_).DrawSeb(g, at.x, at.y, RESCOM_SEB_BUILD_SELECTMARK, frame);
        });
    }

    /// Every pixel of the view after `paint`.
    std::vector<int> Screen(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }

    TenantData& kiosk = AddRow(apdat.tenantData_);
};

TEST_F(BuildMarks, TheButtonUnderARefusedTileIsBlankAndElseATick) {
    constexpr int BLANK = 1, TICK = 2;
    ASSERT_NE(ButtonFrame(BLANK), ButtonFrame(TICK));
    const struct { int money, frame; } cases[] = {{1000, TICK}, {999, BLANK}};
    for (const auto& c : cases) {
        Money() = c.money;
        EXPECT_EQ(Button([&](Graphics& g) { form.Draw_buildObj(g); }), ButtonFrame(c.frame)) << c.money;
    }
}

// Each sub-mode's marks at the cursor, in the order they are drawn: the road span, the removal line, the
// cursor, the bonus area, the ghost (blinking 10 steps on and 10 off while placing, steady at a road's first
// corner), the refusal mark where the action is refused, the button and the price, or the stock of a piece.
TEST_F(BuildMarks, EachSubModeDrawsItsOwnMarksAtTheCursor) {
    using T = TenantData;
    constexpr int CURSOR_A = RESRODOVOVI_SEB_CURSOR_RECT00, CURSOR_B = RESRODOVOVI_SEB_CURSOR_RECT01;
    constexpr int BLANK = 1, TICK = 2, CAN_PAY = 4, CANNOT_PAY = 11, STOCK = 3;
    enum Ghost { NO_GHOST, UNDER_CURSOR, OVER_CURSOR };
    const struct Case {
        int mode, money, count;
        bool piece;
        int cursor;
        bool span, line, area;
        Ghost ghost;
        bool refused, stock;
        int digits;
    } cases[] = {
        {T::TBMODE_B_TENANT, 1000, 0, false, CURSOR_A, false, false, true, OVER_CURSOR, false, false,
         CAN_PAY},
        {T::TBMODE_B_TENANT, 1000, 9, false, CURSOR_A, false, false, true, OVER_CURSOR, false, false,
         CAN_PAY},
        {T::TBMODE_B_TENANT, 1000, 10, false, CURSOR_A, false, false, true, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_B_TENANT, 1000, 19, false, CURSOR_A, false, false, true, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_B_TENANT, 1000, 20, false, CURSOR_A, false, false, true, OVER_CURSOR, false, false,
         CAN_PAY},
        {T::TBMODE_B_TENANT, 999, 30, false, CURSOR_A, false, false, true, NO_GHOST, true, false, CANNOT_PAY},
        {T::TBMODE_B_TENANT, 1000, 10, true, CURSOR_A, false, false, true, NO_GHOST, false, true, CAN_PAY},
        {T::TBMODE_M_TENANT2, 1000, 5, false, CURSOR_A, false, false, true, OVER_CURSOR, false, false,
         CAN_PAY},
        {T::TBMODE_M_TENANT2, 199, 15, false, CURSOR_A, false, false, true, NO_GHOST, true, false,
         CANNOT_PAY},
        {T::TBMODE_M_TENANT2, 1000, 15, true, CURSOR_A, false, false, true, NO_GHOST, false, true, CAN_PAY},
        {T::TBMODE_B_ROAD1, 1000, 15, false, CURSOR_A, false, false, false, UNDER_CURSOR, false, false,
         CAN_PAY},
        {T::TBMODE_B_ROAD1, 999, 15, true, CURSOR_A, false, false, false, UNDER_CURSOR, true, false,
         CANNOT_PAY},
        {T::TBMODE_B_ROAD2, 5000, 5, false, CURSOR_A, true, false, false, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_B_ROAD2, 0, 5, false, CURSOR_A, true, false, false, NO_GHOST, false, false, CANNOT_PAY},
        {T::TBMODE_D_TENANT, 1000, 5, false, CURSOR_B, false, false, false, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_D_TENANT, 0, 5, false, CURSOR_B, false, false, false, NO_GHOST, false, false, CANNOT_PAY},
        {T::TBMODE_D_ROAD1, 1000, 5, false, CURSOR_B, false, false, false, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_D_ROAD2, 1000, 5, false, CURSOR_B, false, true, false, NO_GHOST, false, false, CAN_PAY},
        {T::TBMODE_M_TENANT1, 1000, 5, true, CURSOR_A, false, false, false, NO_GHOST, false, false, CAN_PAY},
    };
    // The road span is the rectangle from the first corner to the cursor, less the tile a facility stands on.
    T::firstSelectAddress = {1, 1};
    apdat.GetMapchipMain({1, 0})->state_ = MapchipMain::STATE_TENANT;
    kiosk.paramI_[T::PARAMI_HAVENUM] = STOCK;
    for (const Case& c : cases) {
        Money() = c.money;
        T::tenantBuildMode = c.mode;
        form.stateCnt_ = c.count;
        kiosk.flag_ = c.piece ? T::FLAG_BUILD_PIECE : 0;
        const int price = form.Get_buildCost();
        const auto drawn = Screen([&](Graphics& g) { form.Draw_buildObj(g); });
        const auto wanted = Screen([&](Graphics& g) {
            const Point at = mainscreen::ViewPositionOf({0, 0});
            const ResourceManager& pictures = Require(apdat.resRodovovi_);
            const auto ghost = [&] { T::DrawMapchip2(g, at.x, at.y, kiosk.id_, 0, true); };
            if (c.span) {
                for (const Point tile : {Point{0, 0}, Point{0, 1}, Point{1, 1}}) {
                    const Point spot = mainscreen::ViewPositionOf(tile);
                    pictures.DrawSeb(g, spot.x, spot.y, CURSOR_B, 7);
                }
            }
            if (c.line) T::Draw_roadDestructLine(g, {0, 0});
            if (c.ghost == UNDER_CURSOR) ghost();
            pictures.DrawSeb(g, at.x, at.y, c.cursor, 0);
            if (c.area) form.Draw_buildAroundBonusRect(g, {0, 0}, kiosk);
            if (c.ghost == OVER_CURSOR) ghost();
            if (c.refused) {
                Image* no = pictures.GetImage(RESRODOVOVI_IMG_CURSOR_NO);
                g.DrawImage(no, at.x + 30 - no->GetWidth() / 2, at.y + 15 - no->GetHeight() / 2);
            }
            Require(apdat.resCom_)
                .DrawSeb(g, at.x + 30, at.y + 57, RESCOM_SEB_BUILD_SELECTMARK, c.refused ? BLANK : TICK);
            if (c.stock) {
                apdat.Draw_multiValue(g, at.x + 30, at.y + 30, STOCK, c.digits, Graphics::ANCHOR_CENTER);
            } else {
                apdat.Draw_money(g, at.x + 30, at.y + 30, price, c.digits, Graphics::ANCHOR_CENTER);
            }
        });
        EXPECT_TRUE(drawn == wanted) << "mode " << c.mode << ", money " << c.money << ", count " << c.count
                                     << (c.piece ? ", a piece" : "");
    }
}

// With the cursor off the map nothing is marked, but a road span still marks its tiles on the map.
TEST_F(BuildMarks, ACursorOffTheMapMarksNothingButTheRoadSpansTilesOnTheMap) {
    using T = TenantData;
    T::firstSelectAddress = {1, 1};
    GameCamera::camera_address = {2, 1};
    const auto nothing = Screen([](Graphics&) {});
    for (const int mode : {T::TBMODE_B_TENANT, T::TBMODE_B_ROAD1, T::TBMODE_D_TENANT, T::TBMODE_M_TENANT2}) {
        T::tenantBuildMode = mode;
        EXPECT_TRUE(Screen([&](Graphics& g) { form.Draw_buildObj(g); }) == nothing) << "mode " << mode;
    }
    T::tenantBuildMode = T::TBMODE_B_ROAD2;
    const auto span = Screen([&](Graphics& g) {
        const Point at = mainscreen::ViewPositionOf({1, 1});
        Require(apdat.resRodovovi_).DrawSeb(g, at.x, at.y, RESRODOVOVI_SEB_CURSOR_RECT01, 7);
    });
    EXPECT_TRUE(Screen([&](Graphics& g) { form.Draw_buildObj(g); }) == span);
}

// A tap anywhere on the button, or a finger's breadth around it, is the decide key, ahead of the map's own
// regions.
TEST_F(BuildMarks, TheButtonIsTheDecideKeyOverItsPictureAndAFingersBreadthAround) {
    constexpr int TICK = 2, FINGER = 10;
    GameView& view = GameView::GetInstance();
    view.SetSize(SIZE, SIZE);
    const ScopeExit noView([&] { view.SetSize(0, 0); });
    // What earlier drawing left waiting is let go of first.
    Paint([](Graphics& g) { GameView::AddDelayTouches(g); });
    Paint([&](Graphics& g) {
        view.ClearTouchComponent();
        view.BeginTouchRegist(g);
        form.Draw_buildObj(g);
        GameView::AddDelayTouches(g);
        view.EndTouchRegist(g);
    });
    const Point at = mainscreen::ViewPositionOf({0, 0}) + Point{30, 57};
    const Seb::Bounds mark =
        Require(Require(apdat.resCom_).GetSeb(RESCOM_SEB_BUILD_SELECTMARK)).GetBoundingRect(TICK);
    ASSERT_EQ(view.GetComponentLength(), 1);
    const TouchComponent& button = Require(view.GetComponent(0));
    EXPECT_EQ(button.id, GameView::ID_BUILD_SELECTMARK);
    EXPECT_EQ(button.value, GameView::KEYID_SELECT);
    EXPECT_EQ((std::array{button.x, button.y, button.width, button.height}),
              (std::array{at.x + mark.x - FINGER, at.y + mark.y - FINGER, mark.w + 2 * FINGER,
                          mark.h + 2 * FINGER}));
    EXPECT_TRUE(button.Check(TouchOption::FLAG_TOP_PRIORITY));
    EXPECT_FALSE(button.Check(TouchOption::FLAG_MARKER)) << "one tap decides";
}

// The bonus area glows in the colour of the school point that the facility raises, between 127 and 255 of its
// light every 40 steps, and shows that point's icon and an arrow, bobbing a pixel every 4 steps, at its tile
// furthest left and lowest.
TEST_F(BuildMarks, TheBonusAreaGlowsInTheColourOfThePointItRaises) {
    using T = TenantData;
    const struct {
        int bonusType, frame, count, glow, bob;
    } cases[] = {
        {T::TP_STUDY, 0, 10, 255, 0},
        {T::TP_SPORTS, 1, 30, 127, 1},
        {T::TP_PLAY, 2, 20, 191, 1},
        {T::TP_NATURE, 3, 50, 255, 0},
        {0, 0, 4, 228, 1},
    };
    kiosk.buildBonusLen_ = {1, 1};
    for (const auto& c : cases) {
        kiosk.buildBonusType_ = c.bonusType;
        form.stateCnt_ = c.count;
        const auto drawn = Screen([&](Graphics& g) { form.Draw_buildAroundBonusRect(g, {0, 0}, kiosk); });
        const auto wanted = Screen([&](Graphics& g) {
            const ResourceManager& pictures = Require(apdat.resRodovovi_);
            {
                const RenderModeScope glowing(g, Graphics::OP_ADD, c.glow);
                for (const Point tile : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
                    const Point at = mainscreen::ViewPositionOf(tile);
                    pictures.DrawSeb(g, at.x, at.y, RESRODOVOVI_SEB_BUILD_RECT, c.frame);
                }
            }
            const Point corner = mainscreen::ViewPositionOf({0, 1});
            SubForm::Draw_icon(g, corner.x + 21, corner.y + 1, SubForm::ICON_RESEARCH_EXISTBACK, c.frame);
            g.DrawImage(pictures.GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW), corner.x + 37,
                        corner.y + 3 - c.bob);
        });
        EXPECT_TRUE(drawn == wanted) << "bonus type " << c.bonusType << ", count " << c.count;
    }
}

}  // namespace
}  // namespace game
