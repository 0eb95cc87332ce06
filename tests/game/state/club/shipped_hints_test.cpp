// The shipped hints: whether each fits the banner that slides in under the top bar, in every language and
// view, and whether what the player did before a hint came up counts for it.

#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/state/club/event_data.h"
#include "game/state/club/tutorial_data.h"
#include "game/state/club/user_data.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// The views of a window of 1280 x 720, as the desktop opens, and of 800 x 600, the narrowest shape.
constexpr int VIEW_WIDTHS[] = {426, 320};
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
                for (const int view : VIEW_WIDTHS) {
                    const int bannerLeft = view - BANNER_BESIDE_TEXT - width;
                    EXPECT_GE(bannerLeft, MENU_BUTTONS_RIGHT)
                        << language << " " << view << " " << hint.explain_;
                }
            }
        });
    }
}

class ShippedHintGoals : public GameTest {
protected:
    /// The event that hands the club its first present and opens the players' items.
    static constexpr int FIRST_ITEMS = 401;

    /// The hint whose goal is a number of items used.
    TutorialData& ItemHint() {
        for (TutorialData& hint : apdat.tutorialData_) {
            const Script& goal = hint.termsScript_finish_;
            if (!goal.IsEmpty() && goal[0][1] == EventData::TERM_ITEMUSE_NUM) return hint;
        }
        throw std::logic_error("no hint asks for an item");
    }
};

TEST_F(ShippedHintGoals, AnItemGivenBeforeTheItemHintComesUpIsNotAskedForAgain) {
    // The sweets of the starting stock can be given from a player's card in the first weeks.
    const struct {
        int usedBefore, state;
    } cases[] = {{0, TutorialData::STATE_DISP}, {1, TutorialData::STATE_FINISH}};
    for (const auto& c : cases) {
        StartShippedGame(0);
        UserData::GetInstance().paramI_[UserData::PARAMI_ITEMUSE_NUM] = c.usedBefore;
        apdat.ExecEvent(FIRST_ITEMS);
        TutorialData& asked = ItemHint();
        // The hints before it are done.
        for (TutorialData& hint : apdat.tutorialData_) {
            if (&hint != &asked) hint.ChangeState(TutorialData::STATE_FINISH);
        }
        TutorialData::Update_tutorial();
        EXPECT_EQ(asked.paramI_[TutorialData::PARAMI_STATE], c.state) << c.usedBefore;
    }
}

}  // namespace
}  // namespace game
