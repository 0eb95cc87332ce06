// How the list menus lay out their entries.
#include <string>

#include "framework/app/application.h"
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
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

// The item badge counts the items held, not their kinds, and only once the item menu is open; it stands 49
// pixels right of the entry, and a count too wide for the round plate widens the plate to hold it.
TEST_F(MenuDrawing, TheItemBadgeCountsHeldItemsOnceItsMenuIsOpenAndWidensForALongCount) {
    constexpr int X = 10, Y = 20, LIST_BADGE_OFFSET = 49, MARGIN = 2;
    ItemData& first = AddRow(apdat.itemData_);
    ItemData& second = AddRow(apdat.itemData_);
    const auto badge = [&] {
        Paint([&](Graphics& g) { SubForm::Draw_menuAbleValue(g, X, Y, SubForm::MENU_PLAYER_ITEM); });
        return Ink();
    };
    first.paramI_[ItemData::PARAMI_HAVENUM] = 2;
    second.paramI_[ItemData::PARAMI_HAVENUM] = 3;
    EXPECT_EQ(badge(), Rectangle()) << "no badge while the item menu is shut";
    UserData::GetInstance().On_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM, false);
    const Image& plate = *window_kit::GamePack().GetImage(RESRODOVOVI_IMG_MENU_BADGE);
    const Rectangle round = badge();
    EXPECT_EQ(round.left, X + LIST_BADGE_OFFSET);
    EXPECT_EQ(round.top, Y);
    EXPECT_EQ(round.Width(), plate.GetWidth()) << "5 fits the round plate";

    second.paramI_[ItemData::PARAMI_HAVENUM] = 123'454;
    int digits = 0;
    Paint([&](Graphics& g) { digits = apdat.NumImageWidth(g, RESRODOVOVICOM_SEB_NUMBER15, 123'456); });
    ASSERT_GT(digits + 2 * MARGIN, plate.GetWidth());
    const Rectangle wide = badge();
    EXPECT_EQ(wide.left, X + LIST_BADGE_OFFSET);
    EXPECT_EQ(wide.Width(), digits + 2 * MARGIN);
}

}  // namespace
}  // namespace game
