/*
 * Drives message dialogs and the name-entry panel through a TestApp and checks what the player is
 * told and what the caller gets back. A plugin records each dialog's message and button captions
 * and returns a preset answer, so no test waits for a click. Typed text is handed to the panel
 * through Overlay, and the step that follows lets the panel refuse it or deliver a result; the
 * checks therefore come after the step.
 */
#include <gmock/gmock.h>

#include "framework/app/dialog.h"
#include "framework/app/main_panel.h"
#include "framework/base/scope_exit.h"
#include "platform/overlay.h"
#include "platform/plugin.h"
#include "tests/support/framework/test_app.h"

namespace framework {
namespace {

using platform::Overlay;
using testing::ElementsAre;

/// Answers dialogs at once; text panels stay the desktop's own.
struct DialogLog : platform::Plugin {
    // Each call installs a new plugin, so the log starts empty and the answer is back at OK. The
    // cast relies on Get() returning the plugin installed on the line before.
    static DialogLog& Installed() {
        Install(std::make_unique<DialogLog>());
        return static_cast<DialogLog&>(Get());
    }
    int ShowDialog(int, const std::string&, const std::string& message,
                   const std::optional<std::string>& captions, int) override {
        messages.push_back(message);
        buttons = captions;
        return answer;
    }

    std::vector<std::string> messages;
    std::optional<std::string> buttons;
    int answer = BUTTON_OK;
};

TEST(Dialog, OpensItsLinkOnlyOnAPositiveAnswer) {
    DialogLog& dialogs = DialogLog::Installed();
    TestApp app;
    app.Start();
    int opened = 0;
    platform::Device::SetUrlOpener([&](const std::string&) {
        ++opened;
        return true;
    });
    // The opener refers to the local counter. Declared after it, this guard runs first on leaving
    // the test, even when an exception ends it.
    const ScopeExit forget([] { platform::Device::SetUrlOpener(nullptr); });
    Dialog dialog(Dialog::DIALOG_YESNO, "");
    dialog.SetText("one<br>two\thttps://example.org/");
    dialog.SetButtons({"Go", "Stay"});
    // The positive answer comes last, so a count of 1 afterwards belongs to it, and it stays set
    // for the second dialog.
    for (const int answer : {DialogLog::BUTTON_NO, DialogLog::BUTTON_CANCEL, DialogLog::BUTTON_YES}) {
        dialogs.answer = answer;
        EXPECT_EQ(dialog.Show(), answer);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.messages.back(), "one\ntwo");
    EXPECT_EQ(dialogs.buttons, "Go,Stay");

    // A pack or a server may supply the link, so only a web or store page is opened.
    Dialog unsafe(Dialog::DIALOG_YESNO, "");
    unsafe.SetText("look\tfile:///etc/passwd");
    EXPECT_EQ(unsafe.Show(), DialogLog::BUTTON_YES);
    EXPECT_EQ(opened, 1);
}

// Known tags vanish and their content stays. A picture leaves nothing, so the spaces on either
// side of it end up next to each other.
TEST(Dialog, ShowsMarkupAsThePlayerReadsIt) {
    DialogLog& dialogs = DialogLog::Installed();
    TestApp app;
    app.Start();
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"The disk is full. Saves go to:<br><si=9>~/.local/share/persio/preferences</si>",
         "The disk is full. Saves go to:\n~/.local/share/persio/preferences"},
        {"<co=ff0000>red</co>, <co=0,0,255>blue</co> and <st=1>bold</st>", "red, blue and bold"},
        {"<po=c><bl=5>blinks</bl> <bo=ffffff>framed</bo>", "blinks framed"},
        {"a ball <pic=ball,0> here", "a ball  here"},
        // Brackets that the text layout draws as they stand.
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<b>not a tag</b>", "<b>not a tag</b>"},
        {"an open <si=9", "an open <si=9"},
    };
    for (const auto& c : cases) {
        Dialog dialog(Dialog::DIALOG_INFO, "");
        dialog.SetText(c.text);
        dialog.Show();
        EXPECT_EQ(dialogs.messages.back(), c.shown) << c.text;
    }
}

class NamePanel : public testing::Test {
protected:
    // The only pointer here is a temporary, so the panel must be kept alive by what Show() sets
    // up. The callback writes to the fixture, so a panel has to be answered or cancelled before
    // the test ends.
    void Open(const std::string& defaultText, int inputMode = TextBox::MODE_TEXT,
              const std::optional<std::string>& itemName = std::nullopt) {
        results.clear();
        std::make_shared<MainPanel>("Name", defaultText, 12, inputMode, itemName)
            ->Show(Canvas::GetInstance(), [&](const auto& result) { results.push_back(result); });
    }

    // As a fixture member this is set up before the test body creates its TestApp.
    DialogLog& dialogs = DialogLog::Installed();
    std::vector<std::optional<std::string>> results;
};

TEST_F(NamePanel, ExplainsARefusalAndOpensAgain) {
    TestApp app;
    app.Start();
    app.root->SetSoftLabel("Save", "Menu");
    app.Step();
    Open("");
    // The limit of 12 counts half widths: seven full-width characters make 14 and are refused. The
    // third entry breaks two rules, and the message about quotes wins over the one about brackets.
    const struct {
        const char *typed, *message;
    } cases[] = {{"あいうえおかき", "全角6文字以内にして下さい"},
                 {"a<b", "システムの都合上 / | < > は使えません"},
                 {"<';", "システムの都合上 '; は使えません"},
                 {" \u3000", "名前を入力して下さい"},
                 {"\u200B\u200B", "名前に使えない文字が含まれています"},
                 {"\u2003\u3164", "名前を入力して下さい"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Overlay::TypeAndConfirm(c.typed));
        app.Step();
        // Emptying the log shows that each entry caused exactly one message.
        EXPECT_THAT(std::exchange(dialogs.messages, {}), ElementsAre(c.message));
    }
    // One update comes from Start() and one from the step before the panel opened; the six steps
    // with the panel add none.
    EXPECT_EQ(app.root->updates, 2) << "the form stands still meanwhile";
    app.Press(platform::KeyCode::Escape);
    EXPECT_THAT(results, ElementsAre(std::nullopt));
    EXPECT_EQ(Canvas::GetInstance().GetSoftLabelR(), "Menu");
}

// In mode 2 a changed text comes back with a trailing \b, while an unchanged one returns the
// default as it was, mark included. Mode 1 trims the blanks and adds no mark.
TEST_F(NamePanel, MarksOnlyAChangedFreeText) {
    TestApp app;
    app.Start();
    const struct {
        const char* defaultText;
        int mode;
        const char *typed, *result;
    } cases[] = {{"ken", 2, "あいうｱｲｳabc", "あいうｱｲｳabc\b"},
                 {"ken", 2, "ken", "ken"},
                 {"ken\b", 2, "ken", "ken\b"},
                 {"ken", 1, " 123 ", "123"}};
    for (const auto& c : cases) {
        Open(c.defaultText, c.mode);
        Overlay::TypeAndConfirm(c.typed);
        app.Step();
        EXPECT_THAT(results, ElementsAre(c.result));
    }
}

TEST_F(NamePanel, InEnglishRefusesABlankAndGivesBackAnUnchangedCutDefaultWhole) {
    TestApp app("en_US");
    app.Start();
    Open(std::string(20, 'w'));
    Overlay::TypeAndConfirm(" ");
    app.Step();
    EXPECT_THAT(std::exchange(dialogs.messages, {}), ElementsAre("Name can't be empty."));
    // Twelve letters equal the default as cut to the limit, so this counts as unchanged and all 20
    // come back.
    Overlay::TypeAndConfirm(std::string(12, 'w'));
    app.Step();
    EXPECT_THAT(results, ElementsAre(std::string(20, 'w')));

    // An item named as within a sentence still starts the message with a capital.
    Open("", TextBox::MODE_TEXT, "nickname");
    Overlay::TypeAndConfirm(" ");
    app.Step();
    EXPECT_THAT(std::exchange(dialogs.messages, {}), ElementsAre("Nickname can't be empty."));
    // The panel opened again after the refusal: put it away, so that it answers no later test.
    app.Press(platform::KeyCode::Escape);
    EXPECT_EQ(results.back(), std::nullopt);
}

TEST_F(NamePanel, IsFreedOnceAnsweredThoughItsCallbackHoldsIt) {
    TestApp app;
    app.Start();
    auto panel = std::make_shared<MainPanel>("Name", "", 12, TextBox::MODE_TEXT);
    const std::weak_ptr<MainPanel> watched = panel;
    panel->Show(Canvas::GetInstance(), [this, panel](const auto& result) { results.push_back(result); });
    // Now the panel is owned through its own callback, a cycle that ends only if answering
    // releases the callback.
    panel.reset();
    Overlay::TypeAndConfirm("ken");
    app.Step();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace framework
