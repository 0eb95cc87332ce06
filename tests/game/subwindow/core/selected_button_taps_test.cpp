// Every window that draws a button as selected answers a first click on that button, however soon after the
// window appears, with the click falling where the button of the window before it was.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game/shipped_windows.h"

namespace game {
namespace {

/// A window whose one button covers the view: its click closes it and opens `next` in its place, as a
/// window's button opens the next window.
struct Opener : framework::TestForm {
    explicit Opener(std::shared_ptr<FormBase> next) {
        onDraw = [](Graphics& g) {
            const GameView& view = GameView::GetInstance();
            GameView::AddTouch(g, GameView::ID_SLIST, 0, 0, view.GetGameWidth(), view.GetGameHeight(),
                               GameView::VALUE_SELECT);
        };
        onUpdate = [this, next] {
            if (!Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) return;
            FormManager& forms = FormManager::GetInstance();
            forms.Pop(this);
            forms.Push(next);
        };
    }
    int GetTouchValue(int, int) override { return 0; }
};

class SelectedButtons : public ShippedWindows {
protected:
    /// How a window came up.
    struct Shown {
        /// On top, and without a fault.
        bool opened;
        std::optional<Point> button;
    };

    /// Opens a window as `way` opens it and answers where its button drawn as selected takes a click.
    Shown ShowWindow(const Opening& way) {
        CloseAll();
        const size_t faults = platform::ReportedFaults().size();
        const auto window = way.open();
        forms.Push(window);
        Step(FRAMES_TO_SETTLE);
        Steer(way, window);
        const std::optional<Point> button = SelectedButtonOf(window, !way.keys.empty());
        const bool opened = forms.GetTopForm() == window && platform::ReportedFaults().size() == faults;
        CloseAll();
        return {opened, opened ? button : std::nullopt};
    }

    /// How a click on a window's button went.
    enum class Click { ANSWERED, UNANSWERED, NOT_ON_TOP };

    /// Clicks the opener's button at `at`, and the button at `at` of the window that it opens as `way` opens
    /// it, `frames` after that button has first been drawn: answered when that click stood in for the decide
    /// key, or the window went or was covered by another at it; not on top when, just before the press, the
    /// window was not on top and alive, so that its going would prove nothing.
    Click ClickAfter(const Opening& way, Point at, int frames) {
        CloseAll();
        const auto window = way.open();
        forms.Push(std::make_shared<Opener>(window));
        // Long enough for the opener to be seen: a window that comes up on its own takes no press before.
        Step(10);
        Press(at, true);
        Step(2);
        Press(at, false);
        for (int i = 0; i < MOST_FRAMES_TO_OPEN && !(forms.GetTopForm() == window && window->IsAlive()); ++i)
            Step();
        Steer(way, window);
        Step(frames);
        if (forms.GetTopForm() != window || !window->IsAlive()) return Click::NOT_ON_TOP;
        Press(at, true);
        Step(2);
        Press(at, false);
        bool decided = false;
        for (int i = 0; i < 4 && !decided; ++i) {
            Step();
            // The decide key is let go as the window that it closes, or covers, goes.
            decided = Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT) || forms.GetTopForm() != window;
        }
        return decided ? Click::ANSWERED : Click::UNANSWERED;
    }
};

TEST_F(SelectedButtons, AnswerTheFirstClickHoweverSoonItComes) {
    Vector<ScreenRow> rows;
    for (const auto& family : {CoreScreens, MatchScreens, PlayerScreens, FacilityScreens, SchoolScreens}) {
        for (const ScreenRow& row : family()) rows.Add(row);
    }
    const std::map<int, std::vector<Opening>> openings = Openings();
    const std::map<int, Never> NEVER_SELECTED = NeverSelected();
    std::string tested, unanswered, unreached, listedWrongly, unopened;
    for (const ScreenRow& row : rows) {
        const auto never = NEVER_SELECTED.find(row.type);
        if (never != NEVER_SELECTED.end() && !never->second.opened) continue;
        const auto opened = openings.find(row.type);
        const std::vector<Opening> ways =
            opened != openings.end() ? opened->second
                                     : std::vector<Opening>{{"bare", [type = row.type] {
                                                                 return std::make_shared<SubForm>(type);
                                                             }}};
        bool reached = false;
        for (const Opening& way : ways) {
            // A shelf that buys or sells is only selected by a first click on the cell that it opens on,
            // which must not spend the club's money or its items.
            const bool selectsFirst =
                row.type == SubForm::TYPE_SHOP_SELECT && (way.name == "buying" || way.name == "selling");
            if (selectsFirst) continue;
            const Shown shown = ShowWindow(way);
            // A window listed as drawing no button selected shows it when it comes up whole; and a way of
            // opening that is named must bring up its button.
            if (never != NEVER_SELECTED.end() && !shown.opened)
                unopened += fmt::format(" {} {};", row.type, way.name);
            if (never == NEVER_SELECTED.end() && !shown.button && opened != openings.end())
                unreached += fmt::format(" {} {};", row.type, way.name);
            if (!shown.button) continue;
            reached = true;
            tested += fmt::format(" {} {};", row.type, way.name);
            for (const int frames : {2, 6, 12}) {
                const Click click = ClickAfter(way, *shown.button, frames);
                if (click != Click::ANSWERED) {
                    unanswered += fmt::format(" {} {} at {} ms{};", row.type, way.name,
                                              frames * platform::Clock::VIRTUAL_FRAME_MILLIS,
                                              click == Click::NOT_ON_TOP ? " (not on top)" : "");
                }
            }
        }
        if (never != NEVER_SELECTED.end() && reached) listedWrongly += fmt::format(" {}", row.type);
        if (never == NEVER_SELECTED.end() && opened == openings.end() && !reached)
            unreached += fmt::format(" {};", row.type);
    }
    EXPECT_EQ(unanswered, "") << "windows with a button drawn selected:" << tested;
    EXPECT_EQ(unreached, "") << "drew no button selected: opened bare, or as the opening named";
    EXPECT_EQ(listedWrongly, "") << "listed as never drawing a button selected, but did";
    EXPECT_EQ(unopened, "") << "listed as never drawing a button selected, but did not come up whole";
}

}  // namespace
}  // namespace game
