// Whether every shipped talk page, and every word of the principal's, fits the talk box in each language.

#include "framework/base/string_util.h"
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"
#include "game/state/club/association_comment_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class ShippedTalkPages : public GameTest, public framework::GlScreenTest {
protected:
    /// The pages that run past the box, which cuts off their last line.
    static std::vector<std::string> Overflowing(
        const std::vector<std::pair<std::string, std::string>>& pages) {
        std::vector<std::string> found;
        for (const auto& [where, text] : pages) {
            framework::TextLayout layout;
            SetUpTalkPage(layout);
            layout.SetText(text);
            if (layout.overArea_) found.push_back(where + ": " + text);
        }
        return found;
    }

    /// Every page of every talk record and every word that the principal can say, with the longest names
    /// that stand in for their blanks.
    std::vector<std::pair<std::string, std::string>> ShippedPages(const std::string& name) {
        std::vector<std::pair<std::string, std::string>> pages;
        const std::string args = name + "\t" + name + "\t" + name + "\t" + name;
        for (int record = 0; record < AppData::talks_.Size(); ++record) {
            const Vector<std::string> fields = StringUtil::Split(AppData::talks_[record], "\t", false);
            for (int page = 4; page < fields.Size(); ++page) {
                pages.emplace_back("talk " + std::to_string(record) + " page " + std::to_string(page - 3),
                                   window_kit::FillPlaceholders(fields[page], args));
            }
        }
        for (int row = 0; row < apdat.associationCommentData_.Size(); ++row) {
            pages.emplace_back("principal's word " + std::to_string(row),
                               window_kit::FillPlaceholders(apdat.associationCommentData_[row].msg_, args));
        }
        return pages;
    }
};

TEST_F(ShippedTalkPages, NoPageRunsPastTheBox) {
    // The longest names that a blank takes: a student's full name or a tournament's.
    const std::pair<int, const char*> languages[] = {{Language::JAPANESE, "全国高校野球選手権大会"},
                                                     {Language::ENGLISH, "Summer Hokkaido Cup"}};
    for (const auto& [language, name] : languages) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        const test::ValueScope<std::string> code{Language::langPackCode_, ""};
        LoadShippedTables();
        const auto pages = ShippedPages(name);
        EXPECT_GT(pages.size(), 100u);
        for (const std::string& page : Overflowing(pages)) ADD_FAILURE() << language << " " << page;
    }
}

}  // namespace
}  // namespace game
