// Where a message window puts its text, judged by its pixels.

#include <string>

#include "framework/text/language.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class DialogDrawing : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    DialogDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    /// The rows of dark pixels between the box's sides and above the buttons, the last not included.
    std::pair<int, int> MessageRows(const std::string& text) {
        constexpr int LEFT = 24, RIGHT = 216, TOP = 90, BUTTONS = 164;
        const auto dialog = Open(SubForm::MakeDialog(text));
        Paint([&](Graphics& g) { dialog->Draw(g); });
        Press({DECIDE});
        std::pair rows{BUTTONS, TOP};
        for (int y = TOP; y < BUTTONS; ++y) {
            for (int x = LEFT; x < RIGHT; ++x) {
                const int rgb = At(x, y);
                if ((rgb >> 16 & 0xFF) < 100 && (rgb >> 8 & 0xFF) < 100 && (rgb & 0xFF) < 100)
                    rows = {std::min(rows.first, y), std::max(rows.second, y + 1)};
            }
        }
        return rows;
    }
};

TEST_F(DialogDrawing, AMessageOfUpToFourLinesStaysInsideItsBox) {
    // The box runs from y 102 to 160, and its frame is three pixels thick.
    constexpr int INSIDE_TOP = 105, INSIDE_BOTTOM = 157;
    const struct {
        int language;
        const char* line;
    } cases[] = {{Language::JAPANESE, "読み込めない"}, {Language::ENGLISH, "Digging deep"}};
    for (const auto& c : cases) {
        Language::language_ = Language::priorityLanguage_ = c.language;
        std::string text = c.line;
        for (int lines = 1; lines <= 4; ++lines) {
            const auto [top, bottom] = MessageRows(text);
            EXPECT_GE(top, INSIDE_TOP) << lines << " lines of " << c.line;
            EXPECT_LE(bottom, INSIDE_BOTTOM) << lines << " lines of " << c.line;
            text += std::string("<br>") + c.line;
        }
    }
}

}  // namespace
}  // namespace game
