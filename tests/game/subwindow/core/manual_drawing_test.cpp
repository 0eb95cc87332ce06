// What the manual draws, looked at as texts and pixels.

#include <map>
#include <string_view>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "game/subwindow/core/core_screens.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/window_driver.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// A language that is neither of the two built in, as a pack switch could make it.
constexpr int THIRD_LANGUAGE = 2;

// Opens a manual of two short made-up pages and keeps what one painting left, its texts and the
// bounds of its ink, so that languages can be compared. The language and the recording of texts
// are static state, which the destructor puts back for the tests that follow.
class ManualDrawing : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    ManualDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        apdat.manualTexts_ = {"First", "About"};
        // One entry for each page, so it has to grow along with manualTexts_.
        apdat.manualSpecialExplainType_ = {-1, -1};
        framework::DrawnTexts::SetEnabled(true);
    }
    ~ManualDrawing() override {
        framework::DrawnTexts::SetEnabled(false);
        Language::priorityLanguage_ = Language::UNDECIDED;
    }

    struct Look {
        bool titled = false;
        Rectangle ink;
    };

    // The language is set before the window opens, and the title is looked up while it still
    // holds. BACK shuts the window so that the next call opens a new one; the ink and texts read
    // afterwards are those of the painting before it.
    Look LookAt(int language) {
        Language::priorityLanguage_ = language;
        const auto manual = Open(SubForm::TYPE_MANUAL);
        Paint([&](Graphics& g) { manual->Draw(g); });
        Press({BACK});
        // The first of the fixture's two pages, hence 1/2; the drawn text must match this whole
        // string.
        const std::string title = SubForm::LT("遊び方") + " 1/2";
        Look look{false, Ink()};
        for (const auto& drawn : framework::DrawnTexts::LastFrame()) look.titled |= drawn.text == title;
        return look;
    }
};

TEST_F(ManualDrawing, EveryLanguageButJapaneseHasTheWideFramedWindow) {
    const Look japanese = LookAt(Language::JAPANESE);
    const Look english = LookAt(Language::ENGLISH);
    const Look third = LookAt(THIRD_LANGUAGE);
    EXPECT_TRUE(japanese.titled);
    EXPECT_TRUE(english.titled);
    EXPECT_TRUE(third.titled);
    // The English window is 40 pixels wider than the Japanese one, 20 on each side.
    EXPECT_EQ(japanese.ink.left - english.ink.left, 20);
    EXPECT_EQ(english.ink.right - japanese.ink.right, 20);
    // Compares the whole rectangle, so top and bottom must agree as well as the sides.
    EXPECT_EQ(third.ink, english.ink);
}

TEST_F(ManualDrawing, NoShippedPageStartsALineWithAClosingMarkOrASmallKana) {
    LoadShippedTables();
    Language::priorityLanguage_ = Language::JAPANESE;
    // The fixture's destructor resets priorityLanguage_ but not this code, hence the scope.
    const test::ValueScope<std::string> pack{Language::langPackCode_, "ja-JP"};
    constexpr std::string_view NEVER_FIRST[] = {"。", "、", "！", "？", "」", "ー",
                                                "っ", "ゃ", "ゅ", "ょ", "ッ"};
    ASSERT_GT(apdat.manualTexts_.Size(), 1);
    for (int page = 0; page < apdat.manualTexts_.Size(); ++page) {
        framework::TextLayout layout(false, true);
        // The settings go in before the text, which is broken into lines under them.
        SetUpManualPage(layout);
        layout.SetText(apdat.manualTexts_[page]);
        std::map<float, std::string> lines;
        // Blocks at the same y form one line and are joined in their order, so a block that begins
        // with 。 in the middle of a line is no failure; only the start of the joined line counts.
        for (const auto& block : layout.textBlocks_) lines[block.y_] += block.text_;
        for (const auto& [y, line] : lines) {
            for (const std::string_view mark : NEVER_FIRST) {
                EXPECT_FALSE(line.starts_with(mark)) << "page " << page + 1 << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace game
