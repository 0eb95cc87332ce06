// The coach on the school map: building, buying land and collecting what the facilities have ready.
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/school/school_manager.h"
#include "tools/drive/autoplay/coach.h"
#include "tools/drive/autoplay/site_plan.h"

namespace drive {
namespace {

using namespace game;
using platform::KeyCode;

constexpr int MONTHS_OF_RESERVE = 2;
constexpr int POCKET_MONEY = 1000;
constexpr int MOST_COPIES = 2;
constexpr int MENU_COLUMNS = 3;
constexpr int GLIDE_FRAMES = 20;
constexpr int MOST_CURSOR_TAPS = 3;
constexpr int YES_BUTTON = 0;
constexpr int HARVEST_FRAMES = 10;

bool IsOffered(const TenantData& type) {
    return type.state_ != TenantData::STATE_UNFINDED && type.Check(TenantData::FLAG_BUILDABLE) &&
           !type.IsData_school();
}

bool IsWanted(const TenantData& type) {
    if (!IsOffered(type) || type.type_ == TenantData::TYPE_ROAD || type.IsData_gate()) return false;
    if (type.Check(TenantData::FLAG_BUILD_PIECE)) return type.paramI_[TenantData::PARAMI_HAVENUM] > 0;
    return TenantData::Get_buildNum(type) < MOST_COPIES && type.GetBuildCost() <= SpareMoney();
}

/// Gifts first, then kinds that the school lacks, buildings before ornaments, and the grander the better.
Vector<TenantData*> WishList() {
    Vector<TenantData*> types;
    for (TenantData& type : AppData::GetInstance().tenantData_) {
        if (IsWanted(type)) types.Add(&type);
    }
    std::ranges::stable_sort(types, {}, [](const TenantData* type) {
        return std::tuple(!type->Check(TenantData::FLAG_BUILD_PIECE), TenantData::Get_buildNum(*type),
                          type->type_ == TenantData::TYPE_MAPOBJ, -type->GetBuildCost());
    });
    return types;
}

/// The type's place in its tab of the build menu, where the first tab also holds removing and moving.
int CellOf(const TenantData& type) {
    int cell = 0;
    for (const TenantData& other : AppData::GetInstance().tenantData_) {
        cell += IsOffered(other) && other.buildCategory_ == type.buildCategory_ &&
                other.buildCategoryOrder_ < type.buildCategoryOrder_;
    }
    if (type.buildCategory_ != TenantData::BUILD_CATEGORY_EQUIPMENT || cell == 0) return cell;
    const bool canMove = UserData::GetInstance().paramI_[UserData::PARAMI_FLAG] & UserData::FLAG_TENANTMOVE;
    return cell + (canMove ? 2 : 1);
}

bool HasSomethingReady(const Tenant& facility) {
    return Require(facility.GetTenantData()).Is_lvUpAble() ||
           (facility.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] > 0 &&
            AppData::GetInstance().CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM));
}

bool IsHandingOver(const Tenant& facility) {
    return facility.param_.ints[Tenant::PARAMI_GETBONUS_EFF_STATE] != Tenant::GETBONUS_EFFSTATE_NONE;
}

}  // namespace

int64_t SpareMoney() {
    int64_t upkeep = 0;
    for (const auto& facility : SchoolManager::GetInstance().tenantList_) {
        upkeep += Require(facility->GetTenantData()).IsData_dormitory()
                      ? facility->Get_dormitory_upKeepCost(false)
                      : facility->Get_param(TenantData::TP_UPKEEP, false);
    }
    return AppData::GetInstance().Save().lngs[AppData::SAVEL_MONEY] - MONTHS_OF_RESERVE * upkeep -
           POCKET_MONEY;
}

Task<> Coach::Build() {
    if (!UserData::GetInstance().Is_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD)) co_return;
    for (TenantData* type : WishList()) {
        const auto site = FindSite(*type);
        if (!site) continue;
        co_await Place(type, *site);
        co_return;
    }
}

Task<> Coach::Place(TenantData* type, Point site) {
    co_await OpenMenu(SubForm::MENU_MAIN_BUILD, SubForm::MENU_MAIN_BUILD, SubForm::TYPE_BUILD);
    // Stepping right from a tab's last column turns to the next tab.
    const int cell = CellOf(*type);
    const int stepsRight = type->buildCategory_ * MENU_COLUMNS + cell % MENU_COLUMNS;
    for (int i = 0; i < stepsRight; ++i) co_await driver_.Key(KeyCode::RightArrow);
    for (int i = 0; i < cell / MENU_COLUMNS; ++i) co_await driver_.Key(KeyCode::DownArrow);
    co_await Decide();
    co_await driver_.Wait(2);
    while (TopWindow() && !driver_.HasEnded()) co_await Answer();
    if (!IsOnMap(RodovoviForm::STATE_BUILD) || TenantData::tenantBuildId != type->id_)
        throw Interrupted("the build menu did not offer " + type->name_);

    // A tap that lands at the edge of a tile may put the cursor on its neighbour; the next tap sets it right.
    for (int i = 0; i < MOST_CURSOR_TAPS && GameCamera::camera_address != site && !TopWindow(); ++i) {
        bool outOfReach = false;
        try {
            co_await TapTile(site);
        } catch (const Interrupted&) {
            if (TopWindow() || !IsOnMap(RodovoviForm::STATE_BUILD)) throw;
            outOfReach = true;
        }
        if (outOfReach) break;
        co_await driver_.Wait(GLIDE_FRAMES);
    }
    if (GameCamera::camera_address != site && !TopWindow()) co_await StepCursor(site);
    if (const auto window = TopWindow())
        throw Interrupted(
            fmt::format("window {} came up on the way to the site:{}", window->type_, DescribeForms()));
    if (GameCamera::camera_address != site) throw Interrupted("the cursor missed the site");
    co_await Decide();
}

Task<> Coach::ExtendGrounds() {
    for (const ExtendData& land : AppData::GetInstance().extendData_) {
        if (!land.Is_extendAble() || land.cost_ > SpareMoney()) continue;
        const auto tiles = land.Get_extendAddressList();
        co_await TapTile(tiles[tiles.Size() / 2]);
        co_await Reach(SubForm::TYPE_EXTEND_CONFIRM);
        co_await Choose(YES_BUTTON);
        co_return;
    }
}

Task<> Coach::Harvest() {
    const auto facilities = SchoolManager::GetInstance().tenantList_;
    for (const auto& facility : facilities) {
        if (!IsOnMap(RodovoviForm::STATE_MAIN)) co_return;
        if (!HasSomethingReady(*facility)) continue;
        co_await TapTile(facility->address_);
        // The items fly off one by one and are handed over together once the last has gone; what the facility
        // hands over is told in windows that come up a little after that.
        const std::function<bool()> handedOver = [facility] {
            return TopWindow() || !IsHandingOver(*facility);
        };
        co_await driver_.WaitUntil(handedOver);
        co_await driver_.Wait(HARVEST_FRAMES);
        while (TopWindow() && !driver_.HasEnded()) co_await Answer();
    }
}

}  // namespace drive
