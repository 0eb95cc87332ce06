// UserData: which menus are open, and which are still new to the player.

#include "framework/io/bit_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

/// Each menu has two bits: open, then new.
int MenuBit(int menuOpenId, bool isNew) {
    // Ids 0 to 15 have two bits each to themselves, and from id 16 on the remainder wraps round to
    // the first bits again. The remainder also keeps the shift below the width of the word, since
    // a longer shift would be undefined.
    constexpr unsigned WORD_BITS = 32;
    const unsigned bit = static_cast<unsigned>(menuOpenId * 2 + (isNew ? 1 : 0)) % WORD_BITS;
    // Id 5 with `isNew` gives bit 5 * 2 + 1 = 11, the mask 2048. The shift is done unsigned
    // because id 15 reaches bit 31, the sign bit of an int.
    return static_cast<int>(1u << bit);
}

// One message for a newly opened menu. A row that names no popup gets the general "menu added"
// text; the two lineup buttons override it.
struct MenuPopup {
    int menuOpenId;
    const char* name;
    int popupId = UserData::POPUPID_ADD_MENU;
};

/// Using items on facilities opens without a popup.
constexpr MenuPopup MENU_POPUPS[] = {
    {UserData::MENUOPENID_00_TOURNAMENT, "大会"},
    {UserData::MENUOPENID_01_PLAYER_DORMITORY, SubForm::MENU_STR[SubForm::MENU_PLAYER_DORMITORY]},
    {UserData::MENUOPENID_02_SCHOOL_BUILD, SubForm::MENU_STR[SubForm::MENU_SCHOOL_BUILD]},
    {UserData::MENUOPENID_03_SCHOOL_ACTIVITY, SubForm::MENU_STR[SubForm::MENU_SCHOOL_MANAGER]},
    {UserData::MENUOPENID_04_SCHOOL_SPONSOR, SubForm::MENU_STR[SubForm::MENU_SCHOOL_SPONSOR]},
    {UserData::MENUOPENID_05_SCHOOL_OFFICE, SubForm::MENU_STR[SubForm::MENU_SCHOOL_OFFICE]},
    {UserData::MENUOPENID_06_SCHOOL_SHOP, SubForm::MENU_STR[SubForm::MENU_SCHOOL_SHOP]},
    {UserData::MENUOPENID_07_PLAYER_TRAINING, SubForm::MENU_STR[SubForm::MENU_PLAYER_TRAINING]},
    {UserData::MENUOPENID_08_PLAYER_EDIT, SubForm::MENU_STR[SubForm::MENU_PLAYER_EDIT]},
    {UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY,
     SubForm::MENU_STR[SubForm::MENU_INFO_SPECIALCONNER_DICTIONARY]},
    {UserData::MENUOPENID_11_PLAYER_ITEM, SubForm::MENU_STR[SubForm::MENU_PLAYER_ITEM]},
    {UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, "おすすめ編成ﾎﾞﾀﾝ", UserData::POPUPID_ADD_EDITCOMMAND},
    {UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, "ﾁｰﾑ編成ﾎﾞﾀﾝ", UserData::POPUPID_ADD_EDITCOMMAND},
};

// An id without a row in MENU_POPUPS shows nothing, so a menu stays silent just by being left out
// of the table.
void AnnounceMenu(int menuOpenId) {
    for (const MenuPopup& popup : MENU_POPUPS) {
        if (popup.menuOpenId != menuOpenId) continue;
        AppData::GetInstance().AddPopupMessage(popup.popupId, MyFormBase::LT(popup.name));
    }
}

void ForgetShortfalls(UserData& udat) {
    // Both ends are included, so the shortfall slots must stay next to each other, with money
    // first and RP03 last.
    for (int slot = UserData::PARAMI_NOTENOUGH_COST_MONEY; slot <= UserData::PARAMI_NOTENOUGH_COST_RP03;
         ++slot) {
        udat.paramI_[slot] = 0;
    }
}

/// Formation A starts out favouring growth, C favouring strength, and B in between.
void SetFirstRecommendWeights(UserData& udat) {
    // One row per formation, in the order A, B, C.
    constexpr struct {
        int batting, defence, growth;
    } LEVELS[UserData::FORMATION_NUM] = {{0, 0, 2}, {1, 1, 1}, {2, 2, 0}};
    for (int formation = 0; formation < UserData::FORMATION_NUM; ++formation) {
        // The three slots of each weight must lie in a row, since the formation is added to the A
        // slot: formation 2 writes batting level 2 two slots after PARAMI_FORMATION_W_BATTING_A.
        udat.paramI_[UserData::PARAMI_FORMATION_W_BATTING_A + formation] = LEVELS[formation].batting;
        udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_A + formation] = LEVELS[formation].defence;
        udat.paramI_[UserData::PARAMI_FORMATION_W_GROW_A + formation] = LEVELS[formation].growth;
    }
}

}  // namespace

bool UserData::Is_menuOpenFlag(int menuOpenId, bool isNew) const {
    return BitUtil::Check(paramI_[PARAMI_MENUOPENFLAG], MenuBit(menuOpenId, isNew));
}

// The open bit and the new bit are independent: setting or clearing one leaves the other as it
// was.
void UserData::On_menuOpenFlag(int menuOpenId, bool isNew) {
    paramI_[PARAMI_MENUOPENFLAG] |= MenuBit(menuOpenId, isNew);
}

void UserData::Off_menuOpenFlag(int menuOpenId, bool isNew) {
    paramI_[PARAMI_MENUOPENFLAG] &= ~MenuBit(menuOpenId, isNew);
}

void UserData::Open_menu(int menuOpenId, bool dispNew, bool dispPopup) {
    // A menu opens once. Without this return, a repeated call would announce the menu again and
    // put the formation weights back to their first values.
    if (Is_menuOpenFlag(menuOpenId)) return;
    // The bits are set before the switch, so whatever runs there already finds the menu open.
    On_menuOpenFlag(menuOpenId, false);
    if (dispNew) On_menuOpenFlag(menuOpenId, true);
    if (dispPopup) AnnounceMenu(menuOpenId);

    switch (menuOpenId) {
        case MENUOPENID_02_SCHOOL_BUILD: ForgetShortfalls(*this); break;
        case MENUOPENID_06_SCHOOL_SHOP: ItemData::Proc_arriveItem(); break;
        case MENUOPENID_12_PLAYEREDIT_RECOMMAND: SetFirstRecommendWeights(*this); break;
        default: break;
    }
}

// The method is const, yet the area it hands out belongs to AppData and can be changed through the
// reference. The saved area number is used as the index without a range check.
AreaData& UserData::Get_myArea() const {
    return AppData::GetInstance().areaData_[paramI_[PARAMI_TOURNAMENT_AREA]];
}

bool UserData::Is_review() const {
    return AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_REVIEWED] == 1;
}

bool UserData::Is_review_getPrezent() const {
    return AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_REVIEWED_GET_PREZENT] == 1;
}

}  // namespace game
