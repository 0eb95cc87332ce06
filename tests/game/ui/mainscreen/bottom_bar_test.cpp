// The bottom bar of the school screen, judged by the pixels that the shipped pictures leave.
#include "framework/io/resource_manager.h"
#include "game/state/facilities/tenant_data.h"
#include "resources/rodovovi_com.h"
#include "tests/game/ui/mainscreen/school_screen_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class BottomBar : public GlScreenTest, public SchoolScreenTest {
protected:
    BottomBar() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
    }
    ~BottomBar() override { TenantData::tenantBuildId = 0; }

    /// The width of one frame of the fee's digit sheet, drawn alone.
    int FrameWidth(int frame) {
        Paint([&](Graphics& g) {
            Require(apdat.resRodovoviCom_).DrawSeb(g, 100, 10, RESRODOVOVICOM_SEB_NUMBER05, frame);
        });
        return Ink().Width();
    }
};

TEST_F(BottomBar, AFreeFacilityAboutToBeBuiltShowsTheFreeMarkAsItsFee) {
    TenantData& type = AddRow(apdat.tenantData_);
    type.id_ = apdat.tenantData_.Size() - 1;
    type.name_ = "Pond";
    type.xls_tenantParam_.Fill({0, 0});
    TenantData::tenantBuildId = type.id_;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    form.state_ = RodovoviForm::STATE_BUILD;
    const int freeWidth = FrameWidth(AppData::NUMFRAME_FREE);
    ASSERT_NE(freeWidth, FrameWidth(AppData::NUMFRAME_MINUS));

    Paint([&](Graphics& g) { form.Draw_btmBar(g); });
    // The mark stands at 86 right of the bar's middle, in a plate whose plain inside lies left of it.
    const int mark = RodovoviForm::VIEW_W / 2 + 86, plain = mark - 6, top = RodovoviForm::VIEW_H - 15;
    int left = RodovoviForm::VIEW_W, right = 0;
    for (int x = mark - 2; x < mark + 20; ++x) {
        for (int y = top; y < top + 8; ++y) {
            if (At(x, y) == At(plain, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    EXPECT_EQ(right - left, freeWidth);
}

}  // namespace
}  // namespace game
