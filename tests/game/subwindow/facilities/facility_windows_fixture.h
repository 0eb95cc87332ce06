// Windows over the small school of FacilityTest, whose events are empty and only counted.
#pragma once

#include "tests/support/game/facility_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {

constexpr int SOFT_LEFT = Canvas::KEY_SOFT1;

class FacilityWindows : public WindowDriver<FacilityTest> {
protected:
    /// A piece of equipment that raises nothing.
    ItemData& AddItem(int held) {
        ItemData& item = AddRow(apdat.itemData_);
        item.xls_baseParam_ = {0, 0, ItemData::XLS_BASEPARAM_TYPE_05_GOODS_LV1};
        item.paramUpValue_tenant_ = {0, 0, 0, 0};
        Held(item) = held;
        return item;
    }

    std::shared_ptr<SubForm> OpenOn(const std::shared_ptr<Tenant>& tenant, int type, int value1 = 0) {
        const auto window = std::make_shared<SubForm>(type, value1);
        window->tenant_ = tenant;
        window->tenantData_ = tenant->GetTenantData();
        return Open(window);
    }

    static int& Held(ItemData& item) { return item.paramI_[ItemData::PARAMI_HAVENUM]; }
    int Runs(int eventId) const { return apdat.eventNum_[eventId]; }
};

}  // namespace game
