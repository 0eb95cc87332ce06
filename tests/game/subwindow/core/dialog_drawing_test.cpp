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
        return DarkSpan(text, LEFT, RIGHT, TOP, BUTTONS, true);
    }

    /// The columns of dark pixels from a little outside the box's sides, between its corners, the last not
    /// included.
    std::pair<int, int> MessageColumns(const std::string& text) {
        constexpr int LEFT = 12, RIGHT = 228, TOP = 106, BOTTOM = 157;
        return DarkSpan(text, LEFT, RIGHT, TOP, BOTTOM, false);
    }

private:
    std::pair<int, int> DarkSpan(const std::string& text, int left, int right, int top, int bottom,
                                 bool rows) {
        const auto dialog = Open(SubForm::MakeDialog(text));
        Paint([&](Graphics& g) { dialog->Draw(g); });
        Press({DECIDE});
        std::pair span = rows ? std::pair{bottom, top} : std::pair{right, left};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const int rgb = At(x, y);
                const int at = rows ? y : x;
                if ((rgb >> 16 & 0xFF) < 100 && (rgb >> 8 & 0xFF) < 100 && (rgb & 0xFF) < 100)
                    span = {std::min(span.first, at), std::max(span.second, at + 1)};
            }
        }
        return span;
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

TEST_F(DialogDrawing, AMessageKeepsAPixelClearOfTheBoxsSides) {
    // The box runs from x 16 to 223, and its frame is three pixels thick on either side.
    constexpr int INSIDE_LEFT = 19, INSIDE_RIGHT = 220;
    const struct {
        int language;
        const char* text;
    } cases[] = {
        {Language::JAPANESE,
         "スロット1の中断データは壊れていて読み込めません。ファイル「0003」は残してあります。"},
        {Language::ENGLISH, "The autosave in slot 1 is damaged and can't be loaded. Its file 0003 is kept."}};
    for (const auto& c : cases) {
        Language::language_ = Language::priorityLanguage_ = c.language;
        const auto [left, right] = MessageColumns(c.text);
        EXPECT_GT(left, INSIDE_LEFT) << c.text;
        EXPECT_LT(right, INSIDE_RIGHT) << c.text;
    }
}

}  // namespace
}  // namespace game
