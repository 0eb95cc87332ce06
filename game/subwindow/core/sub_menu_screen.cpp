// The lists that open beside the main menu's player, school and information icons.

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/vertical_menu.h"

namespace game {
namespace {

// Marks an entry with no unlocking flag: Init lists it without asking, and Open has no mark to
// clear.
constexpr int ALWAYS = -1;
constexpr int NO_EVENT = -1;

struct Entry {
    int menuType;
    int menuId;
    /// What unlocks the entry; choosing it clears that flag's new mark.
    int menuOpenId;
    int opensType;
    /// Explains the screen the first time.
    int introduction = NO_EVENT;
};

// Rows are added to a menu in this order. Update looks entries up by menuId alone, so an id must
// not appear twice, even under different menu types, or one choice would open two windows.
constexpr Entry ENTRIES[] = {
    {SubForm::TYPE_MENU_PLAYER, SubForm::MENU_PLAYER_TRAINING, UserData::MENUOPENID_07_PLAYER_TRAINING,
     SubForm::TYPE_TRAINING_TOP},
    {SubForm::TYPE_MENU_PLAYER, SubForm::MENU_PLAYER_ITEM, UserData::MENUOPENID_11_PLAYER_ITEM,
     SubForm::TYPE_ITEM_PLAYER_LIST},
    {SubForm::TYPE_MENU_PLAYER, SubForm::MENU_PLAYER_EDIT, UserData::MENUOPENID_08_PLAYER_EDIT,
     SubForm::TYPE_PLAYER_EDIT},
    {SubForm::TYPE_MENU_PLAYER, SubForm::MENU_PLAYER_DORMITORY, UserData::MENUOPENID_01_PLAYER_DORMITORY,
     SubForm::TYPE_DORMITORY_LIST},
    {SubForm::TYPE_MENU_PLAYER, SubForm::MENU_PLAYER_PRACTICEPOLICY, ALWAYS, SubForm::TYPE_PRACTICE_POLICY,
     AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO},

    {SubForm::TYPE_MENU_SCHOOL, SubForm::MENU_SCHOOL_MANAGER, UserData::MENUOPENID_03_SCHOOL_ACTIVITY,
     SubForm::TYPE_SCHOOLACTIVITY_SELECT, AppData::EVENT_INIT_SUBWINDOW_CLUBACTIVITY},
    {SubForm::TYPE_MENU_SCHOOL, SubForm::MENU_SCHOOL_SPONSOR, UserData::MENUOPENID_04_SCHOOL_SPONSOR,
     SubForm::TYPE_SPONSOR_LIST},
    {SubForm::TYPE_MENU_SCHOOL, SubForm::MENU_SCHOOL_OFFICE, UserData::MENUOPENID_05_SCHOOL_OFFICE,
     SubForm::TYPE_ASSOCIATION_ROOM},
    {SubForm::TYPE_MENU_SCHOOL, SubForm::MENU_SCHOOL_SHOP, UserData::MENUOPENID_06_SCHOOL_SHOP,
     SubForm::TYPE_SHOP_TOP},

    {SubForm::TYPE_MENU_INFO, SubForm::MENU_INFO_TEAM, ALWAYS, SubForm::TYPE_SCHOOL_INFO},
    {SubForm::TYPE_MENU_INFO, SubForm::MENU_INFO_PLAYERALL, ALWAYS, SubForm::TYPE_PLAYER_INFOALL},
    {SubForm::TYPE_MENU_INFO, SubForm::MENU_INFO_MANAGER, ALWAYS, SubForm::TYPE_PLAYER_INFO_MANAGER},
    {SubForm::TYPE_MENU_INFO, SubForm::MENU_INFO_SPECIALCONNER_DICTIONARY,
     UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, SubForm::TYPE_SPECIALCONNER_DICTIONARY},
};

// One class serves all three menus; the form's type decides which rows of the table it lists.
class SubMenuScreen : public VerticalMenu {
public:
    using VerticalMenu::VerticalMenu;

    // The entries must be added before the form is moved, since the shift depends on how many were
    // unlocked. The shift is relative to the current y_, so running this twice would move the list
    // twice.
    void Init() override {
        for (const Entry& entry : ENTRIES) {
            if (entry.menuType != form_.type_) continue;
            if (entry.menuOpenId == ALWAYS || udat_.Is_menuOpenFlag(entry.menuOpenId)) AddMenu(entry.menuId);
        }
        // Centres the list on the icon that opened it.
        form_.y_ += 15 - (menus_.Size() * PLATE_PITCH - 4) / 2;
    }

    void Update() override {
        const std::optional<int> chosen = FrameMenu();
        for (const Entry& entry : ENTRIES) {
            // Without a choice the optional is empty and equals no id, so nothing opens that
            // frame.
            if (entry.menuId == chosen) Open(entry);
        }
    }

private:
    // The new window is pushed through this menu's form, so the menus are removed last, and
    // nothing here uses the form after that.
    void Open(const Entry& entry) {
        // The introduction runs only while CheckAlreadyEvent does not yet report it, and it is
        // started before the window it explains is pushed.
        if (entry.introduction != NO_EVENT && !apdat_.CheckAlreadyEvent(entry.introduction)) {
            apdat_.ExecEvent(entry.introduction);
        }
        // Only the new mark is cleared; the entry's unlocking is a separate question, asked in
        // Init.
        if (entry.menuOpenId != ALWAYS) udat_.Off_menuOpenFlag(entry.menuOpenId, true);
        form_.Push(std::make_shared<SubForm>(entry.opensType));
        apdat_.RemoveAllMenuForms();
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeSubMenuScreen(SubForm& form) {
    return std::make_unique<SubMenuScreen>(form);
}

}  // namespace game
