// How the shipped newsletters fill their pages in each language.

#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// Six lines to a page, as the news window turns them.
constexpr int PAGE_LINES = 6;

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class ShippedNewsPages : public GameTest, public framework::GlScreenTest {
protected:
    /// The headline and the number of lines of each news body, with `args` filling its placeholders.
    std::vector<std::pair<std::string, int>> BodyLines(int language, const std::string& args) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        // The engine's start leaves the English pack's code, by which Japanese would break as English does;
        // with none, the code follows the language, as in a game started in it.
        const test::ValueScope<std::string> code{Language::langPackCode_, ""};
        LoadShippedTables();
        std::vector<std::pair<std::string, int>> found;
        for (int id = 0; id < apdat.newsTexts_.Size(); ++id) {
            framework::TextLayout layout(false, true);
            SetUpNewsPage(layout);
            layout.SetText(window_kit::FillPlaceholders(apdat.newsTexts_[id], args));
            layout.Flush();
            found.emplace_back(apdat.newsTitles_[id], NewsLines(layout));
        }
        EXPECT_GT(apdat.newsTexts_.Size(), 5);
        return found;
    }

    /// Each news body whose last page holds a single line, with its lines; such a page reads as a body
    /// cut off after page one.
    std::vector<std::string> LonePageEnds(int language, const std::string& school) {
        std::vector<std::string> found;
        for (const auto& [title, lines] : BodyLines(language, school)) {
            if (lines > PAGE_LINES && lines % PAGE_LINES == 1)
                found.push_back(title + ": " + std::to_string(lines) + " lines");
        }
        return found;
    }
};

TEST_F(ShippedNewsPages, NoNewsLeavesOneLineForItsLastPage) {
    const std::pair<int, const char*> schools[] = {{Language::JAPANESE, "ひなた高校"},
                                                   {Language::ENGLISH, "Hilltop Heights"}};
    for (const auto& [language, school] : schools) {
        for (const std::string& news : LonePageEnds(language, school))
            ADD_FAILURE() << language << " " << news;
    }
}

TEST_F(ShippedNewsPages, TheLongestNamesStillFitEachNewsOnOnePage) {
    // The school's name, then the family names of the captain and of the first first-year, and their
    // honorifics: seven wide letters for a school and three for a captain, or in English as many letters as
    // the name panels take, wide ones.
    const std::pair<int, const char*> longest[] = {
        {Language::JAPANESE, "北ひなた山高校\t長谷川\t小森\tさん\tさん"},
        {Language::ENGLISH, "Mount Woodward\tWakaba\tKomori"}};
    for (const auto& [language, args] : longest) {
        for (const auto& [title, lines] : BodyLines(language, args))
            EXPECT_LE(lines, PAGE_LINES) << language << " " << title;
    }
}

}  // namespace
}  // namespace game
