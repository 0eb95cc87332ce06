// What the factories make of talk records, event texts and button lists.

#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Texts = Vector<std::string>;
using WindowTexts = GameTest;

// Arguments come as one text split at tabs. The text is filled in a single pass, so markers inside
// an argument, as in "<1><0>", stay as they are. A marker without an argument, a tag such as <br>
// and a lone < are copied unchanged.
TEST_F(WindowTexts, PlaceholdersAreFilledOnce) {
    const struct {
        const char* text;
        SubForm::TextArgs args;
        const char* filled;
    } cases[] = {
        {"<0> beat <1>, <0>!", "Ash\tElm", "Ash beat Elm, Ash!"},
        {"<0> and <1>", "Ash", "Ash and <1>"},
        {"<0>", std::nullopt, "<0>"},
        {"<0>/<1>", "<1><0>\tElm", "<1><0>/Elm"},
        {"<br><0><", "Ash", "<br>Ash<"},
    };
    for (const auto& c : cases) EXPECT_EQ(window_kit::FillPlaceholders(c.text, c.args), c.filled) << c.text;
}

// The fields of a record are speaker type, speaker index, special-process flags, index of the next
// talk, and then one page for each remaining field.
TEST_F(WindowTexts, ATalkRecordGivesSpeakerPagesAndSequel) {
    AppData::talks_ = {"1\t7\t3072\t4\tHello, <0>.\tBye."};
    const auto talk = SubForm::MakeTalkForm(0, "Ash");
    EXPECT_EQ(talk->humanCharaType_, SubForm::TALK_CHARATYPE_PLAYER);
    EXPECT_EQ(talk->humanCharaIndex_, 7);
    EXPECT_TRUE(talk->IsSpProc(SubForm::SPPROCTYPE_FACE_GLAD));
    EXPECT_FALSE(talk->IsSpProc(SubForm::SPPROCTYPE_CRY));
    EXPECT_EQ(talk->nextIndex_, 4);
    EXPECT_EQ(talk->textAry_, (Texts{"Hello, Ash.", "Bye."}));

    // Fields that are no numbers do not stop this overload; the page is still made.
    EXPECT_EQ(SubForm::MakeTalkForm("x\tx\tx\t-1\tHi", {}, 4, 0, 0)->textAry_, Texts{"Hi"});
    // MakeTalkForm2() takes pages alone, without the four leading fields.
    EXPECT_EQ(SubForm::MakeTalkForm2("One\tTwo", {}, 0, 0, 0)->textAry_, (Texts{"One", "Two"}));
    // Unlike MakeTalkForm(), this factory throws when the speaker type is no number.
    EXPECT_ANY_THROW(SubForm::MakeTalkFormAllDisp("x\t0\t0\t-1\tHi", {}));
}

// The fields are split at & before the name goes in. Filled first, the message would read "1&5&R&B
// High lost!" and its text would end after the R.
TEST_F(WindowTexts, ATypedNameCannotCutAnEventMessage) {
    const auto event = SubForm::MakeEvent("1&5&<0> lost!", "R&B High");
    ASSERT_EQ(event->type_, SubForm::TYPE_EVENT);
    EXPECT_EQ(event->eventPages_[0].kind, SubForm::EVENT_UNHAPPY);
    EXPECT_EQ(event->eventPages_[0].text, "R&B High lost!");
}

// Pages are split at tabs, and each needs three fields and a kind from 0 to 3. One bad page, as in
// "0&0&a\tb", rejects the whole event, and the caller gets a wait form in place of an event
// window.
TEST_F(WindowTexts, AMalformedEventShowsNothing) {
    for (const char* text : {"0&0&a", "2&0&a", "3&0&a\t0&0&b"}) {
        EXPECT_EQ(SubForm::MakeEvent(text, {})->type_, SubForm::TYPE_EVENT) << text;
    }
    for (const char* text : {"", "0&0", "x&0&a", "4&0&a", "-1&0&a", "0&0&a\tb"}) {
        EXPECT_EQ(SubForm::MakeEvent(text, {})->type_, SubForm::TYPE_WAIT) << text;
    }
}

TEST_F(WindowTexts, ADialogAlwaysHasAButton) {
    EXPECT_EQ(SubForm::MakeDialog("?")->selectButtons_, Texts{"了解"});
    // The last argument is the button selected at the start, counted from 0.
    const auto question = SubForm::MakeDialog("?", "はい\tいいえ", 1);
    EXPECT_EQ(question->selectButtons_[question->select_], "いいえ");
}

}  // namespace
}  // namespace game
