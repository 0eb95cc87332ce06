// What can be done for the student on a card: an item, other skills or a new name.
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/screen_kit.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{140, 108};

struct Order {
    int caption;
    int opens;
};

// The row number is also the button's number and the value of select_, so reordering the rows
// reorders the menu.
constexpr Array<Order, 3> ORDERS = {
    {SubForm::SELECT_STRID_PLAYER_ITEM, SubForm::TYPE_ITEM_SELECT},
    {SubForm::SELECT_STRID_PLAYER_SKILL, SubForm::TYPE_SKILL_TOP},
    {SubForm::SELECT_STRID_PLAYER_CHANGENAME, SubForm::TYPE_PLAYER_CHANGE_NAME}};

class DirectMenuScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Deciding opens the chosen window on top of this one, about the same student, so the menu is
    // still there when that window closes.
    void Update() override {
        MoveCursorByKeys(form_, ORDERS.Size(), ORDERS.Size());
        if (DecidePressed()) {
            // select_ is checked before it indexes the table, and a value past the last row opens
            // nothing.
            if (form_.select_ < ORDERS.Size())
                form_.Push(WindowAbout(ORDERS[form_.select_].opens, form_.playerData_));
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        DimView(g);
        const Window window(g, SIZE, "指示を出す");
        for (int i = 0; i < ORDERS.Size(); ++i) {
            // Buttons start at y 27, 54 and 81 in a window 108 high, so a fourth row would need a
            // taller window.
            const int y = 27 + 27 * i;
            DrawButton(g, form_, ORDERS[i].caption, i, 18, y, 104);
            // Only the skill button can carry the mark, at its upper right corner, when there is a
            // new skill to learn.
            if (ORDERS[i].opens == SubForm::TYPE_SKILL_TOP &&
                Require(form_.playerData_).IsExist_learnSkillNew()) {
                SubForm::Draw_newMark(g, 110, y - 4);
            }
        }
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeDirectMenuScreen(SubForm& form) {
    return std::make_unique<DirectMenuScreen>(form);
}

}  // namespace game
