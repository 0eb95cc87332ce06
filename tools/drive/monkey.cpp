// Random taps, drags and keys, to shake out faults.
#include "framework/base/array.h"
#include "framework/base/string_util.h"
#include "framework/text/language.h"
#include "platform/overlay.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

using framework::Array;
using framework::Language;
using platform::Overlay;
using enum platform::KeyCode;

// Return takes two of the 15 slots that PressKey draws from, the other keys one each.
constexpr Array KEYS{UpArrow, DownArrow, LeftArrow, RightArrow, Return,  Return,  Escape, A,
                     S,       Keypad1,   Keypad3,   Keypad5,    Keypad7, Keypad9, Hash};
constexpr Array NAMES{"Monkey", "Bananas 9", "", "a<b", "A name that is far too long to fit"};
/// How the game's own windows ask whether to quit.
constexpr Array QUIT_QUESTIONS{"ゲームを終了します", "データを保存せず<br>ゲームを終了しますか"};
constexpr int DRAG_STEPS = 3;
constexpr int MAX_NOTCHES = 4;
constexpr int MAX_PAUSE_FRAMES = 20;

// Lets a question match wherever its lines were broken: the `<br>` tag, spaces and newlines all
// go, so "a<br>b c" becomes "abc".
std::string WithoutBreaks(const std::string& text) {
    std::string joined = framework::StringUtil::Replace(text, "<br>", "");
    std::erase_if(joined, [](char c) { return c == ' ' || c == '\n'; });
    return joined;
}

// Joins all visible texts without a separator before searching, because a question may be drawn as
// several texts, one for each line. That works only while VisibleTexts keeps them in reading
// order.
bool IsAskedToQuit() {
    std::string screen;
    for (const Text& shown : VisibleTexts()) screen += WithoutBreaks(shown.text);
    for (const char* question : QUIT_QUESTIONS) {
        if (screen.find(WithoutBreaks(Language::TranslateText(question))) != screen.npos) return true;
    }
    return false;
}

Task<> DeclineToQuit(Driver& driver) {
    const auto no = FindTappableText(Language::TranslateText("いいえ"));
    return no ? driver.Tap(no->box.Centre()) : driver.Key(Escape);
}

// Random(n) yields 0 to n - 1, as its use for array indexes here shows, so a point can lie on the
// left or top edge but stays short of the right and bottom ones. With x 10, width 200 and a draw
// of 500, x becomes 10 + 200 * 500 / 1000 = 110.
PointF PointIn(Driver& driver, const Box& box) {
    constexpr int STEPS = 1000;
    const float x = box.x + box.width * driver.Random(STEPS) / STEPS;
    const float y = box.y + box.height * driver.Random(STEPS) / STEPS;
    return {x, y};
}

Task<> TapAnywhere(Driver& driver) {
    return driver.Tap(PointIn(driver, WindowBox()));
}

Task<> TapRegion(Driver& driver) {
    const auto regions = TappableRegions();
    // Also keeps Random from being asked for a number out of zero.
    if (regions.empty()) return TapAnywhere(driver);
    return driver.Tap(PointIn(driver, regions[driver.Random(static_cast<int>(regions.size()))].box));
}

Task<> Drag(Driver& driver) {
    co_await driver.Down(PointIn(driver, WindowBox()));
    // Stops moving as soon as a panel or the quit question appears, yet the release below still
    // follows, so the press is never left held.
    for (int i = 0; i < DRAG_STEPS && !Overlay::IsPanelOpen() && !IsAskedToQuit(); ++i)
        co_await driver.Move(PointIn(driver, WindowBox()));
    co_await driver.Up();
}

Task<> PressKey(Driver& driver) {
    return driver.Key(KEYS[driver.Random(KEYS.Size())]);
}
Task<> TurnWheel(Driver& driver) {
    // Nine values shifted by four give -4 to 4 notches, zero included.
    return driver.Wheel(driver.Random(2 * MAX_NOTCHES + 1) - MAX_NOTCHES);
}
Task<> Pause(Driver& driver) {
    // Waits 1 to 20 frames, never zero, so the frame count that Monkey watches moves on.
    return driver.Wait(1 + driver.Random(MAX_PAUSE_FRAMES));
}

/// Any dialog may be the question whether to quit, so each gets the answer of Esc: no.
Task<> AnswerPanel(Driver& driver) {
    if (Overlay::IsTextFieldOpen() && driver.Random(2) == 0)
        return driver.Type(NAMES[driver.Random(NAMES.Size())]);
    return driver.Key(Escape);
}

// The percentages must add up to 100, or the walk in Act could run past the end of the table.
constexpr struct {
    Task<> (*act)(Driver&);
    int percent;
} ACTIONS[] = {{TapRegion, 45}, {TapAnywhere, 10}, {Drag, 8}, {PressKey, 30}, {TurnWheel, 2}, {Pause, 5}};

Task<> Act(Driver& driver) {
    if (Overlay::IsPanelOpen()) return AnswerPanel(driver);
    if (IsAskedToQuit()) return DeclineToQuit(driver);
    const auto* action = ACTIONS;
    // Takes each share off the roll until it falls inside one. A roll of 60 loses 45, then 10, and
    // the remaining 5 is below 8, so Drag is chosen.
    for (int roll = driver.Random(100); roll >= action->percent; ++action) roll -= action->percent;
    return action->act(driver);
}

}  // namespace

Task<> Monkey(Call& call) {
    Driver& driver = call.driver;
    // The count is in frames, not actions, and is checked only between actions, so the last one
    // may run past the end.
    const int64_t end = driver.GetFrames() + call.Count();
    while (driver.GetFrames() < end && !driver.HasEnded()) co_await Act(driver);
    if (driver.HasEnded()) throw CommandError("the game ended under the monkey");
    // The next command finds the game itself, not a question that the last action opened.
    while (Overlay::IsPanelOpen() && !driver.HasEnded()) co_await driver.Key(Escape);
}

}  // namespace drive
