// Whether each area's line on the new-game window fits its room in every language.

#include "framework/text/language.h"
#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/window_look.h"
#include "game/subwindow/school/school_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

/// The line starts at x 89 in the small letters, and the area's box ends at x 229, less its frame.
constexpr int COMMENT_ROOM = 137;

/// The engine is open, so that the letters are measured in the faces that the game draws them in.
class AreaComments : public GameTest, public framework::GlScreenTest {};

TEST_F(AreaComments, EachFitsItsRoomInTheSmallLetters) {
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        const test::ValueScope<std::string> code{Language::langPackCode_, ""};
        LoadShippedTables();
        int selectable = 0;
        Paint([&](Graphics& g) {
            for (const AreaData& area : apdat.areaData_) {
                if (!area.Check(AreaData::FLAG_INIT_SELECTABLE)) continue;
                ++selectable;
                EXPECT_FALSE(area.newGame_comment_.empty()) << language << " " << area.name_;
                EXPECT_LE(school_kit::TextWidth(g, area.newGame_comment_, window_kit::FONT_SMALL),
                          COMMENT_ROOM)
                    << language << " " << area.newGame_comment_;
            }
        });
        EXPECT_GT(selectable, 1) << language;
    }
}

}  // namespace
}  // namespace game
