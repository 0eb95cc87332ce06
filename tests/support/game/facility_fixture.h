// A small school on which the rules of facilities are tested, apart from the game's data.
#pragma once

#include "game/shell/form_manager.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"
#include "tests/support/game/map_fixture.h"

namespace game {

/// A lawn of 10 x 10 tiles, one item, one meal, empty events, and school-point levels at 0, 100, 250 and 450.
/// Roads give 2 of study. The map is refreshed only when a test asks for it.
class FacilityTest : public SchoolMapTest {
protected:
    FacilityTest() : udat(UserData::GetInstance()), school(SchoolManager::GetInstance()) {
        LayOut(Vector<std::string_view>::Filled(10, ".........."));
        VisitTiles(apdat.mapchipMain_,
                   [](MapchipMain& tile) { tile.paramI_[MapchipMain::PARAMI_INSCHOOLINFO] = 1; });
        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        apdat.frmRodovovi_->Setting();
        AddRow(apdat.itemData_).name_ = "Towel";
        DormitoryMealData::data_dormitoryMealDefault = &AddRow(apdat.dormitoryMealData_);
        for (const int points : {0, 100, 250, 450}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
        apdat.schoolPointLvUpData_[0].flag_ = SchoolPointLvUpData::FLAG_NOTCHECK_LVUP;
        while (apdat.eventData_.Size() <= AppData::EVENT_REVIEW_RECEIVE) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());

        TenantData& road = apdat.tenantData_[ROAD_FACILITY];
        road.xls_tenantParam_.Fill({0, 0});
        SetParam(road, TenantData::TP_STUDY, 2);
    }

    /// A type whose parameters are 0, and which hands study to the tiles next to it.
    TenantData& AddType(int pattern = TenantData::MAPCHIPPATTERN_1_1, int flags = 0) {
        TenantData& type = AddRow(apdat.tenantData_);
        type.type_ = TenantData::TYPE_TENANT;
        type.useType_ = TenantData::USETYPE_TENANTIN;
        type.flag_ = flags;
        type.mapchipPattern_ = pattern;
        type.mapchipDataId_ = Vector<int>::Filled(TenantData::SETMAPCHIP_SIZE[pattern], CROSSING);
        type.xls_tenantParam_.Fill({0, 0});
        type.xls_lvUpNum_ = {10, 100};
        type.buildBonusType_ = TenantData::TP_STUDY;
        type.buildBonusLen_ = {1, 1};
        type.NewGame();
        TenantData::Setting();
        return type;
    }

    static void SetParam(TenantData& type, int id, int value) { type.xls_tenantParam_[id] = {value, value}; }

    static std::shared_ptr<Tenant> Place(const TenantData& type, Point address, int inversion = 0) {
        return TenantData::Build(address, type.id_, inversion, false, false);
    }

    static void Run(Tenant& tenant, int frames) {
        for (int frame = 0; frame < frames; ++frame) tenant.Update();
    }

    /// The windows that have been pushed, in order.
    static Vector<std::shared_ptr<SubForm>> Windows() {
        Vector<std::shared_ptr<SubForm>> windows;
        for (int i = 0; i < FormManager::GetInstance().GetFormsNum(); ++i) {
            if (auto window = std::dynamic_pointer_cast<SubForm>(FormManager::GetInstance().GetForm(i)))
                windows.Add(window);
        }
        return windows;
    }

    UserData& udat;
    SchoolManager& school;
};

}  // namespace game
