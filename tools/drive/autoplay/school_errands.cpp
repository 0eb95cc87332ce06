// How the coach spends points around the school: activities, sponsors and the principal's favours.
#include "game/shell/app_data.h"

#include <algorithm>
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;
using Favour = SubForm::ShopAssociationRow;

// Index that AskFavours hands to Choose in the association room, before it waits for the shop
// list.
constexpr int FAVOURS_BUTTON = 1;

// Money is held against SpareMoney(), while any other cost type only has to be payable.
bool CanSpare(int costType, int cost) {
    return costType == UserData::COSTYTPE_MONEY ? cost <= SpareMoney() : CanPay(costType, cost);
}

// Works for any row with a state_ and an associationShopInfo_, whose entry 0 is the cost type and
// entry 1 the cost. Only state 0 passes, so a row that has left that state is not bought again.
template <class Row>
bool IsNewAndAffordable(const Row& row) {
    return row.state_ == 0 && CanSpare(row.associationShopInfo_[0], row.associationShopInfo_[1]);
}

/// Points go to training, but goods sold for money are each tried once, when the money can be spared: once
/// the club knows them, the shop stocks them.
bool IsWorthTrying(const ItemData& item) {
    const int costType = item.associationShopInfo_[0];
    return costType == UserData::COSTYTPE_MONEY && item.state_ == ItemData::STATE_UNFINDED &&
           CanSpare(costType, item.associationShopInfo_[1]);
}

// objType picks the table and objDataId is the index into it, used without a range check. Roads
// are turned down whatever they cost, and an unlisted type is never wanted.
bool IsWanted(const Favour& favour) {
    const AppData& game = AppData::GetInstance();
    const int id = favour.objDataId;
    switch (favour.objType) {
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT: return IsNewAndAffordable(game.tournamentData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR: return IsNewAndAffordable(game.sponsorData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT:
            return game.tenantData_[id].type_ != TenantData::TYPE_ROAD &&
                   IsNewAndAffordable(game.tenantData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY:
            return IsNewAndAffordable(game.clubActivityData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TRAINING: return IsNewAndAffordable(game.trainingData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM: return IsWorthTrying(game.itemData_[id]);
        // Here the id names one particular service instead of a table row, so the price comes from
        // constants. CanPay is asked directly, and SpareMoney() plays no part.
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE:
            return id == SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND &&
                   CanPay(SubForm::ASSOCIATIONSHOP_ELSE_COSTTYPE, SubForm::ASSOCIATIONSHOP_ELSE_COSTVALUE);
        default: return false;
    }
}

}  // namespace

// Subtracting COSTYTPE_RP_STUDY makes a zero-based kind of research point: that type itself asks
// for kind 0, the next one for kind 1. Money has to be dealt with first, as it is not one of those
// kinds.
bool CanPay(int costType, int cost) {
    if (costType == UserData::COSTYTPE_MONEY) return AppData::GetInstance().ChPayMoney(cost);
    return UserData::GetInstance().ChPayResearchPoint(costType - UserData::COSTYTPE_RP_STUDY, cost);
}

// Holds at most one activity per call, the first that passes both checks. The row counts skipped
// activities too, because Choose needs the position in the whole list.
Task<> Coach::HoldActivity() {
    if (!UserData::GetInstance().Is_menuOpenFlag(UserData::MENUOPENID_03_SCHOOL_ACTIVITY)) co_return;
    const auto activities = SubForm::Create_clubActivityList();
    for (int row = 0; row < activities.Size(); ++row) {
        const ClubActivityData& activity = *activities[row];
        if (activity.Is_act_semeter() || !CanSpare(activity.costType_, activity.Get_cost())) continue;
        co_await OpenMenu(SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_SCHOOL_MANAGER,
                          SubForm::TYPE_SCHOOLACTIVITY_SELECT);
        co_await Choose(row);
        co_await Reach(SubForm::TYPE_SCHOOLACTIVITY_DECIDE);
        co_await Decide();
        co_return;
    }
}

Task<> Coach::CourtSponsor() {
    if (!UserData::GetInstance().Is_menuOpenFlag(UserData::MENUOPENID_04_SCHOOL_SPONSOR)) co_return;
    int row = -1;
    for (const SponsorData& sponsor : AppData::GetInstance().sponsorData_) {
        if (!sponsor.IsFinded() || sponsor.IsContract()) continue;
        // Counts only sponsors that are found and not under contract, and does so before the cost
        // check. If A is not found, B is found but too dear and C is found and affordable, B gets
        // row 0 and C is chosen as row 1.
        ++row;
        if (!CanSpare(sponsor.costType_, sponsor.cost_)) continue;
        co_await OpenMenu(SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_SCHOOL_SPONSOR,
                          SubForm::TYPE_SPONSOR_LIST);
        co_await Choose(row);
        co_await Reach(SubForm::TYPE_SPONSOR_DECIDE);
        co_await Decide();
        co_return;
    }
}

Task<> Coach::AskFavours() {
    const UserData& club = UserData::GetInstance();
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_05_SCHOOL_OFFICE) || !club.Is_associationShop_open())
        co_return;
    const auto favours = SubForm::Get_shopAssociationList();
    // Looking through the list first keeps the coach from opening the office for nothing.
    if (std::ranges::none_of(favours, IsWanted)) co_return;

    co_await OpenMenu(SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_SCHOOL_OFFICE, SubForm::TYPE_ASSOCIATION_ROOM);
    co_await Choose(FAVOURS_BUTTON);
    for (int row = 0; row < favours.Size(); ++row) {
        co_await Reach(SubForm::TYPE_SHOP_SELECT);
        // Asked again for each row because earlier purchases use up the means: with 50 points and
        // two favours at 30 each, the first passes and the second, with 20 left, does not.
        if (IsWanted(favours[row])) co_await Choose(row);
    }
}

}  // namespace drive
