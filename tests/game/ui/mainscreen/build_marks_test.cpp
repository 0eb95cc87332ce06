// The marks that build mode draws at the cursor, judged by the pixels that the shipped pictures leave.
#include <vector>

#include "framework/io/resource_manager.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "resources/common.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

/// A map of four tiles, all school ground, and a kiosk for 1,000.
class BuildMarks : public GlScreenTest, public SchoolScreenTest {
protected:
    static constexpr int TILES = 2;

    BuildMarks() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
        AddRow(apdat.mapchipMainData_);
        MapMain::apdat_ = &apdat;
        MapMain::MAPCHIP_SPOS = Vector<Vector<Point>>::Filled(TILES, Vector<Point>::Filled(TILES));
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

TEST_F(BuildMarks, EachSubModeDrawsItsCursorAndThePriceInFiguresTheClubCanOrCannotPay) {
    constexpr int CURSOR_A = RESRODOVOVI_SEB_CURSOR_RECT00, CURSOR_B = RESRODOVOVI_SEB_CURSOR_RECT01;
    constexpr int BLANK = 1, TICK = 2, AFFORDABLE = 4, NONE = -1;
    const struct Case {
        int mode, money, cursor, roadFrame, refused, digits;
    } cases[] = {
        {TenantData::TBMODE_B_ROAD2, 1000, CURSOR_A, 7, false, AFFORDABLE},
        {TenantData::TBMODE_D_TENANT, 1000, CURSOR_B, NONE, false, AFFORDABLE},
        {TenantData::TBMODE_D_ROAD1, 1000, CURSOR_B, NONE, false, AFFORDABLE},
        {TenantData::TBMODE_M_TENANT1, 1000, CURSOR_A, NONE, false, AFFORDABLE},
    };
    TenantData::firstSelectAddress = {0, 0};
    for (const Case& c : cases) {
        Money() = c.money;
        TenantData::tenantBuildMode = c.mode;
        const int price = form.Get_buildCost();
        const auto drawn = Screen([&](Graphics& g) { form.Draw_buildObj(g); });
        const auto wanted = Screen([&](Graphics& g) {
            const Point at = mainscreen::ViewPositionOf({0, 0});
            const ResourceManager& pictures = Require(apdat.resRodovovi_);
            if (c.roadFrame != NONE) pictures.DrawSeb(g, at.x, at.y, CURSOR_B, c.roadFrame);
            pictures.DrawSeb(g, at.x, at.y, c.cursor, 0);
            if (c.refused) {
                Image* no = pictures.GetImage(RESRODOVOVI_IMG_CURSOR_NO);
                g.DrawImage(no, at.x + 30 - no->GetWidth() / 2, at.y + 15 - no->GetHeight() / 2);
            }
            Require(apdat.resCom_)
                .DrawSeb(g, at.x + 30, at.y + 57, RESCOM_SEB_BUILD_SELECTMARK, c.refused ? BLANK : TICK);
            apdat.Draw_money(g, at.x + 30, at.y + 30, price, c.digits, Graphics::ANCHOR_CENTER);
        });
        EXPECT_TRUE(drawn == wanted) << "mode " << c.mode << ", money " << c.money;
    }
}

}  // namespace
}  // namespace game
