// The bottom bar of the school screen, judged by the pixels that the shipped pictures leave.
#include <vector>

#include "framework/io/resource_manager.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/mapchip_main.h"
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
    // These are static members, so a value left here would still be set when the next test starts.
    ~BottomBar() override {
        TenantData::tenantBuildId = 0;
        TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    }

    /// The pixels where the fee stands: its figures, or the free mark.
    std::vector<int> Fee() {
        Paint([&](Graphics& g) { form.Draw_btmBar(g); });
        // The window is 46 columns by 14 rows, gathered column by column. The order is the same on
        // each call, so two results can be compared as whole vectors.
        const int middle = RodovoviForm::VIEW_W / 2, top = RodovoviForm::VIEW_H - 18;
        std::vector<int> pixels;
        for (int x = middle + 60; x < middle + 106; ++x)
            for (int y = top; y < top + 14; ++y) pixels.push_back(At(x, y));
        return pixels;
    }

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
    // The type was just added as the last row, so its id is its index, which is how tenantBuildId
    // finds it.
    type.id_ = apdat.tenantData_.Size() - 1;
    type.name_ = "Pond";
    type.xls_tenantParam_.Fill({0, 0});
    TenantData::tenantBuildId = type.id_;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    form.state_ = RodovoviForm::STATE_BUILD;
    const int freeWidth = FrameWidth(AppData::NUMFRAME_FREE);
    // The width is what identifies the mark at the end, so the test means something only if the
    // two frames differ in width.
    ASSERT_NE(freeWidth, FrameWidth(AppData::NUMFRAME_MINUS));

    Paint([&](Graphics& g) { form.Draw_btmBar(g); });
    // The mark stands at 86 right of the bar's middle, in a plate whose plain inside lies left of it.
    const int mark = RodovoviForm::VIEW_W / 2 + 86, plain = mark - 6, top = RodovoviForm::VIEW_H - 15;
    // Starting from the far ends means that a plate without any mark gives a negative width, which
    // cannot equal the frame's.
    int left = RodovoviForm::VIEW_W, right = 0;
    for (int x = mark - 2; x < mark + 20; ++x) {
        for (int y = top; y < top + 8; ++y) {
            // Each pixel is compared with the plain plate in its own row, so shading from top to
            // bottom is not taken for ink.
            if (At(x, y) == At(plain, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    EXPECT_EQ(right - left, freeWidth);
}

TEST_F(BottomBar, AFacilityOfTopLevelShowsItsRecoveryMarkClearOfTheLevelAndTheFee) {
    TenantData& type = AddRow(apdat.tenantData_);
    type.id_ = apdat.tenantData_.Size() - 1;
    type.name_ = "Bath";
    type.xls_tenantParam_.Fill({0, 0});
    type.paramI_[TenantData::PARAMI_LV] = TenantData::TENANTLV_MAX;
    TenantData::tenantBuildId = type.id_;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    form.state_ = RodovoviForm::STATE_BUILD;
    const int middle = RodovoviForm::VIEW_W / 2, top = RodovoviForm::VIEW_H - 20;
    // The level's figures end where the bar's ink stops changing with the level.
    const auto levelRight = [&] {
        // The first vector holds the bar at TENANTLV_MAX and the second the bar at level 1, picked
        // by the index `level == 1`. Everything else stays the same between the two paintings.
        std::vector<int> columns[2];
        for (const int level : {TenantData::TENANTLV_MAX, 1}) {
            type.paramI_[TenantData::PARAMI_LV] = level;
            Paint([&](Graphics& g) { form.Draw_btmBar(g); });
            for (int x = middle - 30; x < middle + 30; ++x)
                for (int y = top; y < top + 20; ++y) columns[level == 1].push_back(At(x, y));
        }
        type.paramI_[TenantData::PARAMI_LV] = TenantData::TENANTLV_MAX;
        int right = 0;
        // Each column fills 20 entries, so i / 20 is the column. A difference at index 45 lies in
        // column 2, at x = middle - 28, and gives right = middle - 27, one past the ink.
        for (size_t i = 0; i < columns[0].size(); ++i)
            if (columns[0][i] != columns[1][i])
                right = std::max(right, middle - 30 + static_cast<int>(i) / 20 + 1);
        return right;
    }();
    // Paints the same 60 by 20 window with another recovery rate. The level was put back to its
    // top before this, so pixels that differ between two calls belong to the recovery mark.
    const auto bar = [&](int recoverRate) {
        type.recoverPhysicalRate_ = recoverRate;
        Paint([&](Graphics& g) { form.Draw_btmBar(g); });
        std::vector<int> pixels;
        for (int x = middle - 30; x < middle + 30; ++x)
            for (int y = top; y < top + 20; ++y) pixels.push_back(At(x, y));
        return pixels;
    };
    const std::vector<int> without = bar(0), with = bar(10);
    int heartLeft = RodovoviForm::VIEW_W, heartRight = 0;
    for (size_t i = 0; i < with.size(); ++i) {
        if (with[i] == without[i]) continue;
        const int x = middle - 30 + static_cast<int>(i) / 20;
        heartLeft = std::min(heartLeft, x);
        heartRight = std::max(heartRight, x + 1);
    }
    // Without a mark heartLeft stays at VIEW_W and heartRight at 0, and both checks below would
    // pass, so this one has to come first.
    ASSERT_LT(heartLeft, heartRight) << "no recovery mark drawn";
    // levelRight is already one past the last column of the figures, so a strict comparison leaves
    // at least one clear column between them and the mark.
    EXPECT_GT(heartLeft, levelRight);
    EXPECT_LT(heartRight, middle + 24);  // where the fee's plate begins
}

TEST_F(BottomBar, AFacilityBeingMovedShowsItsOwnFeeNotItsTypes) {
    TenantData& type = AddRow(apdat.tenantData_);
    type.id_ = apdat.tenantData_.Size() - 1;
    type.name_ = "Pond";
    type.xls_tenantParam_.Fill({0, 0});
    TenantData::tenantBuildId = type.id_;
    form.state_ = RodovoviForm::STATE_BUILD;
    // The pond stands at its old place with a fee that items have raised from nothing.
    apdat.mapchipMain_.SetSize(1);
    apdat.mapchipMain_[0].Add(std::make_unique<MapchipMain>(0, 0));
    const auto pond = std::make_shared<Tenant>();
    pond->param_.ints.SetSize(Tenant::PARAMI_MAX);
    pond->param_.ints[Tenant::PARAMI_DATAID] = type.id_;
    // The raise goes to this one facility, while the type's own parameters stay at zero. That
    // difference is what the two paintings below can show.
    pond->Add_param_itemUp(TenantData::TP_PRICE, 300);
    for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    apdat.GetMapchipMain({0, 0})->tenant_ = pond;
    // A move finds its facility through the tile it was picked up from, so this has to point at
    // the pond.
    TenantData::firstSelectAddress = {0, 0};

    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    // Both fees are painted with the same type selected, so the mode alone decides whether the
    // type or the standing pond is asked.
    const std::vector<int> typeFee = Fee();
    TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
    EXPECT_NE(Fee(), typeFee) << "300G, not the free mark of a new pond";
}

}  // namespace
}  // namespace game
