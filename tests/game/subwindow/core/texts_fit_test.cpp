// Every window of the screen tables, opened as the game opens it with the club's figures and the schools'
// names at their widest, draws each text and figure whole in its frame and clear of the buttons, in either
// language and in a view of either shape.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "game/debug/open_everything.h"
#include "game/debug/widest_values.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "platform/fault.h"
#include "tests/support/game/shipped_windows.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

struct Case {
    int language;
    int width, height;
};

std::string NameOf(const Case& c) {
    return fmt::format("{} {}x{}", c.language == Language::ENGLISH ? "en" : "ja", c.width, c.height);
}

// The types that no window of their own stands for, which the selected-button table leaves unopened with its
// reason (`NeverSelected`), are not drawn here either: each hands the screen on, fades, or tells of a match
// played to a result.

/// A misfit known and not yet mended: of a window type, in a view of a width (0 for any), with why it stands.
struct Known {
    int type;
    int width;
    const char* why;
};

const std::vector<Known> KNOWN_MISFITS = {};

class TextsFit : public ShippedWindows, public testing::WithParamInterface<Case> {
protected:
    TextsFit() : ShippedWindows(GetParam().language, GetParam().width, GetParam().height) {
        framework::DrawnTexts::SetEnabled(true);
    }
    ~TextsFit() override { framework::DrawnTexts::SetEnabled(false); }

    // Opening everything switches on two of the developer's modes, which outlive the game.
    const test::ValueScope<bool> shopCheck_{MyConfig::DEBUG_CHMODE_SUBWINDOW_CHECK_SHOP};
    const test::ValueScope<bool> tournamentMenu_{MyConfig::DEBUG_CHMODE_SUBWINDOW_MENU_TOURNAMENT};

    /// The misfits of the window that `way` opens, in the last frame that it was drawn on top before it came
    /// to rest or went by itself; empty when it did not come up whole.
    std::optional<std::vector<framework::Misfit>> MisfitsOf(const Opening& way) {
        CloseAll();
        // Set again for each window, as a window that reckons the club's income anew resets it.
        SetWidestValues();
        const size_t faults = platform::ReportedFaults().size();
        const auto window = way.open();
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        Steer(way, window);
        std::optional<std::vector<framework::Misfit>> found;
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && forms.GetTopForm() == window; ++i) {
            found = framework::DrawnTexts::Misfits();
            Step();
        }
        if (platform::ReportedFaults().size() != faults) found.reset();
        CloseAll();
        return found;
    }
};

TEST_P(TextsFit, EveryTextOfEveryWindowStandsWholeInItsFrame) {
    Vector<ScreenRow> rows;
    for (const auto& family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) rows.Add(row);
    }
    const std::map<int, std::vector<Opening>> openings = Openings();
    // Every menu, facility and corner open, the club full and every member at level 99, as a long game has
    // it.
    UserData::GetInstance().Proc_openGameElement(OPEN_MODE_LEVEL_99);
    const std::map<int, Never> never = NeverSelected();
    const std::string where = NameOf(GetParam());
    std::string misfits, unopened;
    std::set<int> knownSeen;
    int drawn = 0;
    for (const ScreenRow& row : rows) {
        const auto left = never.find(row.type);
        if (left != never.end() && !left->second.opened) continue;
        const auto opened = openings.find(row.type);
        const std::vector<Opening> ways =
            opened != openings.end() ? opened->second
                                     : std::vector<Opening>{{"bare", [type = row.type] {
                                                                 return std::make_shared<SubForm>(type);
                                                             }}};
        for (const Opening& way : ways) {
            const auto found = MisfitsOf(way);
            if (!found) {
                unopened += fmt::format(" {} {};", row.type, way.name);
                continue;
            }
            ++drawn;
            for (const framework::Misfit& misfit : *found) {
                const auto known = std::ranges::find_if(KNOWN_MISFITS, [&](const Known& k) {
                    return k.type == row.type && (k.width == 0 || k.width == GetParam().width);
                });
                if (known != KNOWN_MISFITS.end()) {
                    knownSeen.insert(static_cast<int>(known - KNOWN_MISFITS.begin()));
                    continue;
                }
                misfits += fmt::format("\n  type {} {}, {}: \"{}\" {} at ({:.0f}, {:.0f}) {:.0f}x{:.0f}",
                                       row.type, way.name, where, misfit.text.text, misfit.reason,
                                       misfit.text.x, misfit.text.y, misfit.text.width, misfit.text.height);
            }
        }
    }
    EXPECT_GT(drawn, 50) << where;
    EXPECT_EQ(misfits, "") << where;
    EXPECT_EQ(unopened, "") << where << ": did not come up whole";
    std::string mended;
    for (size_t i = 0; i < KNOWN_MISFITS.size(); ++i) {
        const Known& k = KNOWN_MISFITS[i];
        if ((k.width == 0 || k.width == GetParam().width) && !knownSeen.contains(static_cast<int>(i)))
            mended += fmt::format(" {};", k.type);
    }
    EXPECT_EQ(mended, "") << where << ": listed as known misfits, but fit";
}

INSTANTIATE_TEST_SUITE_P(InBothLanguagesAndShapes, TextsFit,
                         testing::Values(Case{Language::JAPANESE, 1280, 720},
                                         Case{Language::ENGLISH, 1280, 720},
                                         Case{Language::JAPANESE, 640, 480},
                                         Case{Language::ENGLISH, 640, 480}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = NameOf(info.param);
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace game
