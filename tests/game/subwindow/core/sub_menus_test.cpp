// What each entry of the three sub-menus opens, and which new mark choosing it clears.

#include <algorithm>
#include <array>
#include <vector>

#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

using S = SubForm;
// Drives a sub-menu by touch value and key, then reads the whole stack back as window types, so
// that a row can check both the window at the bottom and whatever came up over it.
class SubMenus : public WindowDriver<GameTest> {
protected:
    /// The types of the windows on the stack, from the bottom.
    std::vector<int> Windows() const {
        std::vector<int> types;
        // A form that is no SubForm is passed over, so index 0 of the result is the lowest
        // sub-window, not necessarily the lowest form.
        for (int i = 0; i < forms.GetFormsNum(); ++i) {
            if (const auto window = std::dynamic_pointer_cast<SubForm>(forms.GetForm(i)))
                types.push_back(window->type_);
        }
        return types;
    }
};

TEST_F(SubMenus, EachEntryOpensItsOwnWindowAndClearsItsOwnNewMark) {
    LoadShippedTables();
    constexpr int NONE = -1;
    const struct {
        // menuId only labels failures; the choice itself goes by place. A newBit or explains of
        // NONE equals no bit and neither event, so such a row expects all nine marks to stay and
        // neither count to rise.
        int menuType, place, menuId, newBit, opens,
            explains = NONE;  ///< place: in the list, with every entry open
    } rows[] = {
        {S::TYPE_MENU_PLAYER, 0, S::MENU_PLAYER_TRAINING, 7, S::TYPE_TRAINING_TOP},
        {S::TYPE_MENU_PLAYER, 1, S::MENU_PLAYER_ITEM, 11, S::TYPE_ITEM_PLAYER_LIST},
        {S::TYPE_MENU_PLAYER, 2, S::MENU_PLAYER_EDIT, 8, S::TYPE_PLAYER_EDIT},
        {S::TYPE_MENU_PLAYER, 4, S::MENU_PLAYER_PRACTICEPOLICY, NONE, S::TYPE_PRACTICE_POLICY, 116},
        {S::TYPE_MENU_PLAYER, 3, S::MENU_PLAYER_DORMITORY, 1, S::TYPE_DORMITORY_LIST},
        {S::TYPE_MENU_SCHOOL, 0, S::MENU_SCHOOL_MANAGER, 3, S::TYPE_SCHOOLACTIVITY_SELECT, 142},
        {S::TYPE_MENU_SCHOOL, 1, S::MENU_SCHOOL_SPONSOR, 4, S::TYPE_SPONSOR_LIST},
        {S::TYPE_MENU_SCHOOL, 2, S::MENU_SCHOOL_OFFICE, 5, S::TYPE_ASSOCIATION_ROOM},
        {S::TYPE_MENU_SCHOOL, 3, S::MENU_SCHOOL_SHOP, 6, S::TYPE_SHOP_TOP},
        {S::TYPE_MENU_INFO, 0, S::MENU_INFO_TEAM, NONE, S::TYPE_SCHOOL_INFO},
        {S::TYPE_MENU_INFO, 1, S::MENU_INFO_PLAYERALL, NONE, S::TYPE_PLAYER_INFOALL},
        {S::TYPE_MENU_INFO, 2, S::MENU_INFO_MANAGER, NONE, S::TYPE_PLAYER_INFO_MANAGER},
        {S::TYPE_MENU_INFO, 3, S::MENU_INFO_SPECIALCONNER_DICTIONARY, 10, S::TYPE_SPECIALCONNER_DICTIONARY},
    };
    for (const auto& row : rows) {
        for (const int bit : {1, 3, 4, 5, 6, 7, 8, 10, 11}) {
            // Each bit is set in both of its states again for every row, because the row before
            // may have cleared one of the marks that this row expects to find.
            for (const bool isNew : {false, true}) UserData::GetInstance().On_menuOpenFlag(bit, isNew);
        }
        const auto menu = Open(row.menuType);
        menu->SetTouchValue(GameView::VALUE_SELECT, row.place);
        const auto runs = [&] {
            // The two counts are copied out of the table, so runsBefore keeps its values while the
            // events go on counting.
            const Vector<int>& counts = AppData::GetInstance().eventNum_;
            return std::array{counts[116], counts[142]};
        };
        const auto runsBefore = runs();
        // The update that takes the key opens the window, before the window's own first update.
        canvas.KeyClick(DECIDE);
        Wait(1);
        // Over it, maybe, only what it explains or asks itself.
        const std::vector<int> windows = Windows();
        ASSERT_FALSE(windows.empty()) << row.menuId;
        // With the opened window at the bottom, the menu that led to it has left the stack.
        EXPECT_EQ(windows[0], row.opens) << row.menuId;
        // Other windows may lie above, but just one on the stack may be of a type that some row
        // opens; a second would mean that the key was taken twice.
        EXPECT_EQ(std::ranges::count_if(windows,
                                        [&](int type) {
                                            return std::ranges::any_of(
                                                rows, [&](const auto& r) { return r.opens == type; });
                                        }),
                  1)
            << row.menuId;
        // The explanation runs the first time only.
        for (const int i : {0, 1}) {
            const int event = i == 0 ? 116 : 142;
            // The condition adds 0 or 1. In the row that explains 116, a count of 0 must become 1
            // while that of 142 stays; a count already above 0 must not move.
            EXPECT_EQ(runs()[i], runsBefore[i] + (event == row.explains && runsBefore[i] == 0)) << row.menuId;
        }
        for (const int bit : {1, 3, 4, 5, 6, 7, 8, 10, 11}) {
            EXPECT_EQ(UserData::GetInstance().Is_menuOpenFlag(bit, true), bit != row.newBit)
                << row.menuId << " " << bit;
        }
        // Empties the stack for the next row. The limit of five keeps a window that ignores the
        // back key from holding the loop for ever.
        for (int pops = 0; pops < 5 && TopType() != NO_WINDOW; ++pops) Press({BACK});
    }
}

}  // namespace
}  // namespace game
