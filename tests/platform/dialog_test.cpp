#include <gtest/gtest.h>

#include <functional>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/overlay.h"
#include "platform/overlay_style.h"
#include "platform/plugin.h"
#include "platform/screen.h"

namespace platform {
namespace {

void Press(KeyCode key) {
    Input::InjectKey(key, true);
    Input::InjectKey(key, false);
}

void Click(const std::string& caption) {
    for (const OverlayText& text : Overlay::GetTexts()) {
        if (!text.isButton || text.text != caption) continue;
        Input::InjectMouseMove(text.x + text.width / 2, text.y + text.height / 2);
        Input::InjectMouseButton(MouseButton::Left, true);
        return Input::InjectMouseButton(MouseButton::Left, false);
    }
    ADD_FAILURE() << "no button " << caption;
    Engine::Quit();
}

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        Clock::UseVirtual(0);
        Engine::Open({.display = Display::None});
    }
    // No panel or toast of this test is left over the next one.
    ~Dialogs() override {
        Overlay::CancelAll();
        Engine::Close();
    }

    Plugin& plugin_ = Plugin::Get();
};

TEST_F(Dialogs, AnswerWithTheCodeOfTheButton) {
    const struct {
        int type;
        std::optional<std::string> buttons;
        std::function<void()> player;
        int answer;
        int focusedButton = 0;
    } cases[] = {
        {0, {}, [] { Press(KeyCode::Escape); }, 1},
        {3, {}, [] { Press(KeyCode::Return); }, 4},
        {3, {}, [] { Press(KeyCode::Escape); }, 8},
        {3, {}, [] { Press(KeyCode::RightArrow), Press(KeyCode::Space); }, 8},
        {3, "Share,Keep", [] { Click("Share"); }, 4},
        {4, {}, [] { Click("No"); }, 8},
        {4, {}, [] { Click("Cancel"); }, 2},
        // A question that starts on No: Enter declines, one step to the side accepts, a click is a click.
        {3, {}, [] { Press(KeyCode::Return); }, 8, 1},
        {3, {}, [] { Press(KeyCode::LeftArrow), Press(KeyCode::Return); }, 4, 1},
        {3, {}, [] { Click("Yes"); }, 4, 1},
        {4, {}, [] { Press(KeyCode::Return); }, 2, 2},
        // A button that is not there leaves the keys on the first.
        {3, {}, [] { Press(KeyCode::Return); }, 4, 5},
        // The window closing answers as Esc would.
        {3, {}, Engine::Quit, 8},
    };
    for (const auto& c : cases) {
        Engine::SetFrameHook(c.player);
        EXPECT_EQ(plugin_.ShowDialog(c.type, "Title", "Sure?", c.buttons, c.focusedButton), c.answer)
            << &c - cases;
        EXPECT_FALSE(Overlay::IsPanelOpen());
    }
}

TEST_F(Dialogs, WithNobodyToAnswerFailAtOnceAndCloseAgain) {
    EXPECT_THROW(plugin_.ShowDialog(3, "Title", "Sure?", std::nullopt), std::logic_error);
    EXPECT_FALSE(Overlay::IsPanelOpen());
    // After a quit request the answer is the last button, as in a window.
    Engine::Quit();
    EXPECT_EQ(plugin_.ShowDialog(3, "Title", "Sure?", std::nullopt), Plugin::BUTTON_NO);
}

TEST_F(Dialogs, KeepTheirButtonsOnScreenHoweverLongTheText) {
    Screen::OnWindowResized(240, 240);
    Overlay::Open({.title = "Error", .message = std::string(3000, 'x'), .buttons = {"Yes", "No", "Cancel"}});
    for (const OverlayText& text : Overlay::GetTexts()) {
        EXPECT_TRUE(text.x >= 0 && text.y >= 0 && text.x + text.width <= 240 && text.y + text.height <= 240);
    }
}

TEST_F(Dialogs, CarryALongSentenceDownByItsLastPhraseThatFits) {
    Screen::OnWindowResized(1280, 720);
    const OverlayStyle style;
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        std::string fits;  // what just fits on the first line
        Lines lines;
    } cases[] = {
        // Two letters too narrow: after the comma, not before the last two letters.
        {"設定とハイスコアのデータが壊れていたため、初期化しました。",
         "設定とハイスコアのデータが壊れていたため、初期化しまし",
         {"設定とハイスコアのデータが壊れていたため、", "初期化しました。"}},
        // Before the word that begins after a kana.
        {"ファイルは「0000.damaged-2」に残してあります。",
         "ファイルは「0000.damaged-2」に残してありま",
         {"ファイルは「0000.damaged-2」に", "残してあります。"}},
        // No such place in the latter half of the line: between letters, as before.
        {"データが壊れていたため", "データが壊れていたた", {"データが壊れていたた", "め"}},
        // Spaces come first, a comma before them or not.
        {"The file, kept aside", "The file, kept", {"The file, kept", "aside"}},
    };
    for (const auto& [text, fits, lines] : cases)
        EXPECT_EQ(style.Wrap(text, style.Measure(fits)), lines) << text;
}

TEST_F(Dialogs, TheTextPanelEditsByCharactersAndLeavesKeysToTheInputMethod) {
    plugin_.StartInputPanel({"Name", "山田", 2, "OK", "Back", 6});
    Press(KeyCode::End);
    Press(KeyCode::Backspace);
    Input::Inject({.type = InputEvent::Type::Composition, .text = "もと"});
    Press(KeyCode::Return);
    Overlay::Update();
    EXPECT_FALSE(plugin_.IsInputPanelFinish());

    Input::Inject({.type = InputEvent::Type::Text, .text = "本"});
    Press(KeyCode::Home);
    Input::Inject({.type = InputEvent::Type::Text, .text = "a\n,bc"});
    Press(KeyCode::Return);
    Overlay::Update();
    EXPECT_EQ(plugin_.GetInputPanelResult(), "|1|,|a\\,山本|");

    Engine::SetFrameHook([] { Click("Back"); });
    EXPECT_EQ(plugin_.ShowInputPanel({"Name", "x", 2, "OK", "Back", 4}), ",|x|");
}

// The limit is in the units that the game's name panels count, a full-width character two: with the limit
// counted in characters a box for seven full-width letters took fourteen.
TEST_F(Dialogs, TheTextPanelTakesNoMoreThanItsLimitInHalfWidthUnits) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"さくら学園高等学校", "さくら学園高等"},
        {"abcdefghijklmnop", "abcdefghijklmn"},
        {"ｻｸﾗｶﾞｸｴﾝｺｳﾄｳｶﾞｯｺｳ", "ｻｸﾗｶﾞｸｴﾝｺｳﾄｳｶﾞ"},
        // A full-width letter that would pass the limit by one unit is refused, and so is what follows it.
        {"abcdefghijklmあz", "abcdefghijklm"},
        {"学園ab", "学園ab"},
    };
    for (const auto& c : cases) {
        plugin_.StartInputPanel({"Name", "", 2, "OK", "Back", 14});
        Input::Inject({.type = InputEvent::Type::Text, .text = c.typed});
        Press(KeyCode::Return);
        Overlay::Update();
        EXPECT_EQ(plugin_.GetInputPanelResult(), PackStringList({"1", c.kept})) << c.typed;
    }
}

// In a text being typed the arrows, Home, End and Delete edit it and keep to the field, so that Enter still
// answers with the text: a left arrow that went on to the buttons sent Enter to "Back".
TEST_F(Dialogs, TheCaretKeysOfATypedTextEditItAndLeaveEnterToTheField) {
    const struct {
        std::vector<KeyCode> keys;
        const char* result;
    } cases[] = {
        {{KeyCode::LeftArrow, KeyCode::LeftArrow}, "axbc"},
        {{KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::RightArrow}, "abxc"},
        {{KeyCode::Home, KeyCode::End}, "abcx"},
        {{KeyCode::LeftArrow, KeyCode::Delete}, "abx"},
    };
    for (const auto& c : cases) {
        plugin_.StartInputPanel({"Name", "", 2, "OK", "Back", 14});
        Input::Inject({.type = InputEvent::Type::Text, .text = "abc"});
        for (const KeyCode key : c.keys) Press(key);
        Input::Inject({.type = InputEvent::Type::Text, .text = "x"});
        Press(KeyCode::Return);
        Overlay::Update();
        EXPECT_EQ(plugin_.GetInputPanelResult(), PackStringList({"1", c.result})) << c.result;
    }
}

TEST_F(Dialogs, ATextGivenBeforehandIsReplacedByTheFirstTypingAndKeptByAMoveOfTheCaret) {
    using Type = InputEvent::Type;
    const struct {
        std::vector<KeyCode> keys;
        std::vector<InputEvent> typed;
        const char* result;
    } cases[] = {
        {{}, {}, "old"},
        {{}, {{.type = Type::Text, .text = "new"}}, "new"},
        {{}, {{.type = Type::Composition, .text = "あ"}, {.type = Type::Text, .text = "亜"}}, "亜"},
        {{}, {{.type = Type::Text, .text = "\n"}}, "old"},
        {{KeyCode::Backspace}, {{.type = Type::Text, .text = "x"}}, "x"},
        {{KeyCode::Delete}, {}, ""},
        {{KeyCode::End}, {{.type = Type::Text, .text = "x"}}, "oldx"},
        {{KeyCode::RightArrow, KeyCode::Backspace}, {}, "ol"},
        {{KeyCode::Home}, {{.type = Type::Text, .text = "x"}}, "xold"},
        {{KeyCode::LeftArrow, KeyCode::Delete}, {}, "ld"},
    };
    for (const auto& c : cases) {
        plugin_.StartInputPanel({"Address", "old", 0, "OK", "Back", 0});
        for (const KeyCode key : c.keys) Press(key);
        for (const InputEvent& event : c.typed) Input::Inject(event);
        Press(KeyCode::Return);
        Overlay::Update();
        EXPECT_EQ(plugin_.GetInputPanelResult(), PackStringList({"1", c.result})) << c.result;
    }
}

// Control and A selects the whole text once more, whichever Control key is held, however short the press;
// A alone, or after Control was let go, is only a letter, which comes as text.
TEST_F(Dialogs, ControlAndASelectsTheWholeTextAgain) {
    const auto withControl = [](KeyCode control) {
        return [control] {
            Input::InjectKey(control, true);
            Press(KeyCode::A);
            Input::InjectKey(control, false);
        };
    };
    const struct {
        const char* name;
        std::function<void()> keys;
        const char* typed;
        const char* result;
    } cases[] = {
        {"left Control", withControl(KeyCode::LeftControl), "x", "x"},
        {"right Control", withControl(KeyCode::RightControl), "x", "x"},
        {"then Backspace",
         [&] {
             withControl(KeyCode::LeftControl)();
             Press(KeyCode::Backspace);
         },
         "", ""},
        {"A alone", [] { Press(KeyCode::A); }, "x", "oldx"},
        {"Control let go first",
         [] {
             Press(KeyCode::LeftControl);
             Press(KeyCode::A);
         },
         "x", "oldx"},
    };
    for (const auto& c : cases) {
        plugin_.StartInputPanel({"Address", "old", 0, "OK", "Back", 0});
        Press(KeyCode::End);
        c.keys();
        Input::Inject({.type = InputEvent::Type::Text, .text = c.typed});
        Press(KeyCode::Return);
        Overlay::Update();
        EXPECT_EQ(plugin_.GetInputPanelResult(), PackStringList({"1", c.result})) << c.name;
    }
}

// Control counts as it stands when the A comes: one let go while a question stood over the text panel is let
// go for the text panel too. And the keys the panels took are not left held for the game once they close.
TEST_F(Dialogs, ControlCountsAsItStandsWhenTheAComes) {
    plugin_.StartInputPanel({"Address", "old", 0, "OK", "Back", 0});
    Press(KeyCode::End);
    Input::InjectKey(KeyCode::LeftControl, true);
    Overlay::Update();
    const auto question = Overlay::Open({.title = "Sure?", .buttons = {"Yes"}});
    Input::InjectKey(KeyCode::LeftControl, false);
    Press(KeyCode::Return);
    Overlay::Update();
    ASSERT_TRUE(question->finished);

    Press(KeyCode::A);
    Input::Inject({.type = InputEvent::Type::Text, .text = "a"});
    Input::InjectKey(KeyCode::A, true);
    Press(KeyCode::Return);
    Overlay::Update();
    EXPECT_EQ(plugin_.GetInputPanelResult(), PackStringList({"1", "olda"})) << "a bare A is a letter";
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "an A held as the panel closed is no soft key of the game";
}

TEST_F(Dialogs, TheLanguagePanelAnswersAnIndexOrAPackAction) {
    const struct {
        const char *choice, *result;
    } cases[] = {{"English", "|1|,"},
                 {"Back", ","},
                 {"About language packs", "|-3|,"},
                 {"Make a pack from Japanese", "|-2|,|ja|"},
                 {"Download a language pack", "|-1|,|http://pack|"}};
    for (const auto& c : cases) {
        plugin_.StartLanguagePanel({"日本語", "English"}, 0, "", 0);
        EXPECT_FALSE(plugin_.IsLanguagePanelFinish());
        Click(c.choice);
        Overlay::Update();
        if (!plugin_.IsLanguagePanelFinish()) Overlay::TypeAndConfirm("http://pack");
        EXPECT_TRUE(plugin_.IsLanguagePanelFinish());
        EXPECT_EQ(plugin_.GetLanguagePanelResult(), c.result);
    }
}

TEST_F(Dialogs, AToastGoesByItself) {
    plugin_.ShowToast("Saved", 0);
    EXPECT_EQ(Overlay::GetTexts().at(0).text, "Saved");
    Clock::Advance(2000);
    Overlay::Update();
    EXPECT_FALSE(Overlay::HasContent());
}

}  // namespace
}  // namespace platform
