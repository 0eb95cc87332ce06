// The coach buys items with what building leaves over, and gives them to the starters.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/game_view.h"
#include "tools/drive/autoplay/coach.h"

namespace drive {
namespace {

using namespace game;

constexpr int BUY_BUTTON = 0, USE_BUTTON = 999;
/// An item is bought while it costs no more than this part of the spare money.
constexpr int SHARE_OF_SPARE_MONEY = 12;
constexpr int MOST_PURCHASES = 12;
/// The cells of the item grid that show without scrolling.
constexpr int SHOWN_CELLS = 6;
constexpr int MOST_OF_A_KIND = 5;

/// The items whose count of that kind is not 0, as the shelf and the grid list them.
Vector<ItemData*> ItemsWith(int count) {
    Vector<ItemData*> items;
    for (ItemData& item : AppData::GetInstance().itemData_) {
        if (item.paramI_[count] != 0) items.Add(&item);
    }
    return items;
}

bool IsWorthBuying(const ItemData* item) {
    return item->paramI_[ItemData::PARAMI_RESTNUM] > 0 && item->price_ <= SpareMoney() / SHARE_OF_SPARE_MONEY;
}

/// The starter who has had least of late, the pitcher first.
PlayerData* NextToTreat() {
    return std::ranges::min(UserData::GetInstance().playerDataList_, {}, [](const PlayerData* member) {
        const int recent = member->paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH1] +
                           member->paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH2];
        return std::tuple(member->Get_order() < 0, recent, !member->Is_deffencePitcher(),
                          member->paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
    });
}

}  // namespace

Task<> Coach::Shop() {
    if (!UserData::GetInstance().Is_menuOpenFlag(UserData::MENUOPENID_06_SCHOOL_SHOP)) co_return;
    const auto shelf = ItemsWith(ItemData::PARAMI_RESTNUM);
    if (std::ranges::none_of(shelf, IsWorthBuying)) co_return;

    co_await OpenMenu(SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_SCHOOL_SHOP, SubForm::TYPE_SHOP_TOP);
    co_await Choose(BUY_BUTTON);
    int bought = 0;
    for (int cell = 0; cell < shelf.Size() && bought < MOST_PURCHASES; ++cell) {
        if (!IsWorthBuying(shelf[cell])) continue;
        co_await Reach(SubForm::TYPE_SHOP_SELECT);
        co_await Choose(cell);
        ++bought;
    }
}

Task<> Coach::HandOutItems() {
    const UserData& club = UserData::GetInstance();
    const auto held = ItemsWith(ItemData::PARAMI_HAVENUM);
    if (!club.Is_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM) || held.IsEmpty()) co_return;

    Vector<PlayerData*> members = club.playerDataList_;
    SubForm::Sort_playerList(members, club.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]);
    co_await OpenMenu(SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_ITEM, SubForm::TYPE_ITEM_PLAYER_LIST);
    co_await Choose(members.IndexOf(NextToTreat()));
    co_await Reach(SubForm::TYPE_ITEM_SELECT);
    for (const Region& region : TappableRegions()) {
        const int cell = region.value - GameView::VALUE_SELECT;
        if (cell < 0 || cell >= std::min(SHOWN_CELLS, held.Size())) continue;
        // The first tap selects the cell; each further one on its right half adds a unit.
        const PointF rightHalf{region.box.Centre().x + region.box.width / 6, region.box.Centre().y};
        const int units = std::min(held[cell]->paramI_[ItemData::PARAMI_HAVENUM], MOST_OF_A_KIND);
        for (int tap = 0; tap <= units; ++tap) co_await driver_.Tap(rightHalf);
    }
    co_await TapRegion(GameView::VALUE_SELECT | USE_BUTTON);
}

}  // namespace drive
