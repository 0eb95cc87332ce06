// Moving a placed facility in build mode, which takes two taps with the game running in between.
#include "game/state/facilities/item_data.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

class FacilityMove : public FacilityTest {
protected:
    FacilityMove() { MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}}; }

    void Tap(Point address) {
        GameCamera::camera_address = address;
        apdat.frmRodovovi_->ProcBuild(address, 0);
    }

    ItemData& towel = apdat.itemData_[0];
};

TEST_F(FacilityMove, ItemsHandedOverWhileTheFacilityIsHeldAreNotHandedOverAgain) {
    TenantData& type = AddType();
    type.meterMaxBonus_itemDataId_ = towel.id_;
    const auto facility = Place(type, {2, 2});
    // Two items have flown off the facility and wait to be handed over.
    facility->param_.ints[Tenant::PARAMI_GETBONUS_EFF_START_HAVENUM] = 2;
    facility->Change_getBonus_effState(Tenant::GETBONUS_EFFSTATE_WAIT);
    Money() = 7000;

    TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
    Tap({2, 2});
    ASSERT_EQ(TenantData::tenantBuildMode, TenantData::TBMODE_M_TENANT2);
    Run(*facility, 30);
    ASSERT_EQ(towel.paramI_[ItemData::PARAMI_HAVENUM], 2);

    Tap({6, 6});
    const auto moved = Require(apdat.GetMapchipMain({6, 6})).tenant_;
    ASSERT_TRUE(moved && moved != facility);
    Run(*moved, 30);
    EXPECT_EQ(towel.paramI_[ItemData::PARAMI_HAVENUM], 2);
    EXPECT_EQ(Money(), 7000 - TenantData::TENANTMOVE_COST);
}

}  // namespace
}  // namespace game
