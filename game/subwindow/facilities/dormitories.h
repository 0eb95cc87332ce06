#pragma once
// How the dormitory windows read a dormitory.

#include "game/state/facilities/campus.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

/// A dormitory serves a meal and holds two pieces of equipment.
constexpr int MEAL_SLOT = 0;
constexpr int DORMITORY_SLOTS = 3;
constexpr int EMPTY_SLOT = -1;

inline Vector<std::shared_ptr<Tenant>> Dormitories() {
    auto dormitories = campus::Tenants();
    dormitories.RemoveIf([](const auto& tenant) {
        const TenantData* type = tenant->GetTenantData();
        return !type || !type->IsData_dormitory();
    });
    return dormitories;
}

inline std::string& NameOf(Tenant& dormitory) {
    return dormitory.param_.strs[Tenant::PARAMS_DORMITORY_NAME];
}

/// The id of the meal or of the item.
inline int& SlotOf(Tenant& dormitory, int slot) {
    return dormitory.param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00 + slot];
}

inline const DormitoryMealData& MealOf(Tenant& dormitory) {
    return AppData::GetInstance().dormitoryMealData_[SlotOf(dormitory, MEAL_SLOT)];
}

/// Empties an equipment slot; the club gets the piece back.
void ReturnEquipment(Tenant& dormitory, int slot);
/// The header bar with the dormitory's icon and name.
void DrawDormitoryHeader(Graphics& g, Tenant& dormitory, int x, int y, int w);

}  // namespace game::facility_kit
