// What the settings window tells the player, looked at as texts.

#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class ConfigDrawing : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    ConfigDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        framework::DrawnTexts::SetEnabled(true);
    }
    ~ConfigDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    /// Whether the speed row's help says that the fast speed waits for the ending.
    bool SaysLocked() {
        const auto config = Open(SubForm::TYPE_CONFIG);
        Paint([&](Graphics& g) { config->Draw(g); });
        Press({BACK});
        bool said = false;
        for (const auto& drawn : framework::DrawnTexts::LastFrame())
            said |= drawn.text == SubForm::LT("ｹﾞｰﾑをｸﾘｱすると変更できます");
        return said;
    }
};

TEST_F(ConfigDrawing, TheUnlockHintGoesOnceTheEndingHasOpenedTheFastSpeed) {
    EXPECT_TRUE(SaysLocked());
    apdat.sysSave_.ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] = 1;
    EXPECT_FALSE(SaysLocked());
}

}  // namespace
}  // namespace game
