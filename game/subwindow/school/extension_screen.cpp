// Asks whether to buy the piece of land that was tapped on the school map.
#include "game/state/facilities/extend_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace school_kit;

// Selection follows the keys before the decision is read, so an update that does both acts on the
// button just reached.
class ExtensionScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        ChooseButtonByKeys(form_);
        const bool decided = DecidePressed();
        if (decided && form_.select_ == BUTTON_YES) {
            // Payment comes before the land is added. If it fails, the early return skips both
            // Proc_extend and the Pop below, so the question stays open and nothing has changed.
            if (!PayOrExplain(UserData::COSTYTPE_MONEY, extension_.cost_)) return;
            udat_.Proc_extend(extension_);
        }
        // Reached by a paid yes, by no and by back, and all three close the window.
        if (decided || BackRepeated()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 121, 0, SubForm::LT("敷地拡張"));
        apdat_.DrawBox(g, 30, 100, 210, 153);
        DrawText(g, "敷地を拡張しますか？", CENTER_X, 110, {.anchor = CENTER});
        DrawText(g, "費用", 55, 132);
        const bool affordable = CanPay(UserData::COSTYTPE_MONEY, extension_.cost_);
        apdat_.Draw_money(g, 185, 132, extension_.cost_, affordable ? DIGITS_NORMAL : DIGITS_WARNING, RIGHT);
        DrawYesNoButtons(g, form_, 166);
    }

private:
    // Bound while the screen is constructed, so form_.extendData_ must be set before
    // MakeExtensionScreen is called.
    ExtendData& extension_ = Require(form_.extendData_);
};

}  // namespace

std::unique_ptr<SubScreen> MakeExtensionScreen(SubForm& form) {
    return std::make_unique<ExtensionScreen>(form);
}

}  // namespace game
