// Whether each shipped hint fits the banner that slides in under the top bar, in every language.

#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/state/club/tutorial_data.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// The view of a window of 1280 x 720, the narrowest that the desktop opens in.
constexpr int VIEW_WIDTH = 426;
/// At rest the banner ends at the view's right edge; its ends, the gap before the manager and the manager
/// herself take this much beside the text.
constexpr int BANNER_BESIDE_TEXT = 44;
/// The school map's menu buttons stand down the left edge; the banner keeps to their right.
constexpr int MENU_BUTTONS_RIGHT = 33;
constexpr int HINT_FONT_SIZE = 10;

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class ShippedHints : public GameTest, public framework::GlScreenTest {};

TEST_F(ShippedHints, EachFitsTheBannerBetweenTheMenuAndTheViewsEdge) {
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        const test::ValueScope<std::string> code{Language::langPackCode_, ""};
        LoadShippedTables();
        ASSERT_GT(apdat.tutorialData_.Size(), 1) << language;
        Paint([&](Graphics& g) {
            const FontScope font(g, HINT_FONT_SIZE);
            for (const TutorialData& hint : apdat.tutorialData_) {
                EXPECT_FALSE(hint.explain_.empty()) << language << " " << hint.id_;
                const int width = g.StringWidth(hint.explain_);
                EXPECT_GT(width, 0) << language << " " << hint.id_;
                const int bannerLeft = VIEW_WIDTH - BANNER_BESIDE_TEXT - width;
                EXPECT_GE(bannerLeft, MENU_BUTTONS_RIGHT) << language << " " << hint.explain_;
            }
        });
    }
}

}  // namespace
}  // namespace game
