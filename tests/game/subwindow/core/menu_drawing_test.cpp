// How the list menus lay out their entries.
#include <string>

#include "framework/app/application.h"
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class MenuDrawing : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    MenuDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        framework::DrawnTexts::SetEnabled(true);
    }
    ~MenuDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    /// The left and right ends of the label as the menu draws it, in the menu's pixels.
    std::pair<float, float> Label(SubForm& menu, const std::string& label) {
        Paint([&](Graphics& g) { menu.Draw(g); });
        const float unit = 100.0f / framework::IApplication::GetCurrentApp()->GetScaleRatio();
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
            if (drawn.text == label) return {drawn.x / unit, (drawn.x + drawn.width) / unit};
        }
        ADD_FAILURE() << label << " is not drawn";
        return {};
    }
};

// The label is centred 25 pixels left of where the mark stands, and its bold outline takes a pixel more.
TEST_F(MenuDrawing, ALabelStaysAPixelClearOfItsNewMark) {
    constexpr float CENTRE_TO_MARK = 71 - 46;
    const LanguageScope japanese(Language::JAPANESE);
    const std::string label = SubForm::MENU_STR[SubForm::MENU_PLAYER_ITEM];
    UserData::GetInstance().On_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM, false);
    const auto menu = Open(SubForm::TYPE_MENU_PLAYER);
    const auto [plainLeft, plainRight] = Label(*menu, label);
    const float mark = (plainLeft + plainRight) / 2 + CENTRE_TO_MARK;
    UserData::GetInstance().On_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM, true);
    const float right = Label(*menu, label).second;
    EXPECT_LE(right + 1, mark - 1);
}

}  // namespace
}  // namespace game
