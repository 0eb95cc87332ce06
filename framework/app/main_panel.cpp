/*
 * Asks the user for a text and returns it once it passes the checks. Init builds the controls, and
 * one of the two Show methods opens them, either looping until the end or returning at once and
 * reporting through a callback. Button presses arrive in ComponentAction, which lets Decide check
 * the text and store the result. The flag end_ links these parts: while it is false, the panel is
 * opened again.
 */
#include "framework/app/main_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/app/entered_text.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/font.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr const char* FORBIDDEN_SEQUENCE = "';";

/// The argument may be a word from within a sentence, such as an item name; the message starts as one.
std::string Message(const char* text, const std::string& argument) {
    std::string message = StringUtil::Replace(Language::TranslateText(text), argument);
    if (!message.empty() && message[0] >= 'a' && message[0] <= 'z')
        message[0] = static_cast<char>(message[0] - 'a' + 'A');
    return message;
}

/// Also the ideographic space, which is what a Japanese input method types.
std::string TrimWhiteSpace(const std::string& text) {
    constexpr std::u16string_view BLANKS = u" \t\n\v\f\r\u00A0\u3000";
    // Searching in UTF-16 treats each blank as one unit. In UTF-8 a search by bytes could match
    // parts of other characters.
    const std::u16string units = StringEx::ToUtf16(text);
    const size_t first = units.find_first_not_of(BLANKS);
    if (first == units.npos) return "";
    return StringEx::FromUtf16(units.substr(first, units.find_last_not_of(BLANKS) + 1 - first));
}

bool IsBlank(std::string text) {
    // A text made up only of end marks and blanks counts as blank too.
    std::erase(text, FepPanel::END_MARK);
    return TrimWhiteSpace(text).empty();
}

}  // namespace

MainPanel::MainPanel(const std::string& label, const std::string& defaultText, int maxLength, int inputMode,
                     const std::optional<std::string>& itemName) {
    Init(label, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(const std::string& label, const std::string& defaultText, int maxLength, int inputMode,
                     const std::optional<std::string>& itemName) {
    originalText_ = defaultText;
    maxLength_ = maxLength;
    inputMode_ = inputMode;
    if (itemName) itemName_ = *itemName;
    if (inputMode != TextBox::MODE_TEXT) {
        endMark_ = false;
        trim_ = true;
    }
    // Must be set before the text box is built, because FittingPrefix compares against it. A
    // negative length counts as 0.
    maxWidth_ = GetStringWidth(std::string(std::max(maxLength, 0), 'w'));

    lbl1 = std::make_shared<Label>(label);
    txtBox = std::make_shared<TextBox>(Language::Japanese() ? defaultText : FittingPrefix(defaultText));
    txtBox->SetInputMode(inputMode);
    txtBox->SetMaxLength(maxLength);
    btn = std::make_shared<Button>("決定");
    btn2 = std::make_shared<Button>("戻る");
    // Read back from the box, so that Decide can tell an untouched field by comparing with what
    // the box really held.
    defaultText_ = txtBox->GetText();
    Add(lbl1);
    Add(txtBox);
    Add(btn);
    Add(btn2);
}

int MainPanel::GetStringWidth(const std::string& str) {
    return Font().StringWidth(str);
}

std::string MainPanel::FittingPrefix(const std::string& text) const {
    int length = 0;
    // Adds one character at a time and stops before the first that would exceed the width.
    while (length < StringEx::Length(text) &&
           GetStringWidth(StringEx::SubstringJ(text, 0, length + 1)) <= maxWidth_) {
        ++length;
    }
    return StringEx::SubstringJ(text, 0, length);
}

std::optional<std::string> MainPanel::Show(Canvas& canvas) {
    bkCanvas_ = &canvas;
    // The blocking panel leaves the soft labels to its caller, and ends with none shown.
    bkSoftLabels_ = {};
    end_ = false;
    blocking_ = true;
    // A refused text leaves end_ false, so the loop opens the panel again.
    while (!end_) {
        FepPanel::Show();
        Require(IApplication::GetCurrentApp()).Sleep(1);
    }
    return result_;
}

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
    bkCanvas_ = &canvas;
    // The caller's labels are saved before they are blanked; ComponentAction puts them back when
    // the panel ends.
    for (int i = 0; i < bkSoftLabels_.Size(); ++i) bkSoftLabels_[i] = canvas.GetSoftLabel(i);
    canvas.SetSoftLabel("", "");
    canvas.UpdateSoftLabel();
    end_ = false;
    blocking_ = false;
    onFinishMethod_ = std::move(onFinishMethod);
    Start();
}

void MainPanel::ComponentAction(Component* c, int type, int /*param*/) {
    if (type == BUTTON_PRESSED && c == btn.get()) {
        Decide();
    } else if (type == BUTTON_PRESSED) {
        // Any button other than btn backs out, which is reported as an empty result.
        result_.reset();
        end_ = true;
    }
    if (!end_) {
        // The blocking Show asks again by itself.
        if (!blocking_) Start();
        return;
    }
    // The callback may show this panel again, with another callback. It is let go of here, since it
    // often holds the panel itself, which would then never be freed.
    const auto labels = bkSoftLabels_;
    if (const OnFinishMethod onFinish = std::exchange(onFinishMethod_, {})) onFinish(result_);
    Require(bkCanvas_).SetSoftLabel(labels[0], labels[1], labels[2], labels[3]);
}

void MainPanel::Decide() {
    std::string text = txtBox->GetText();
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (trim_) text = TrimWhiteSpace(text);

    if (const auto refusal = Refusal(text)) {
        Dialog dialog(Dialog::DIALOG_WARNING, "ﾒｯｾｰｼﾞ");
        dialog.SetText(*refusal);
        dialog.Show();
        return;
    }
    // An untouched field returns the full default text, even if the box showed only the part that
    // fits.
    text = text == defaultText_ ? originalText_ : text + END_MARK;
    // Removes all marks at the end, including any that were already in the text.
    if (!endMark_) text.erase(text.find_last_not_of(END_MARK) + 1);
    result_ = text;
    end_ = true;
}

/// The message that says why the text cannot be accepted, if it cannot.
std::optional<std::string> MainPanel::Refusal(const std::string& text) const {
    constexpr const char* NOT_ALLOWED = "システムの都合上 <0> は使えません";
    // The order of the checks decides which message is shown when several apply.
    if (text.find(FORBIDDEN_SEQUENCE) != text.npos) return Message(NOT_ALLOWED, FORBIDDEN_SEQUENCE);
    const EnteredText kind = KindOfEnteredText(text);
    if (IsBlank(text) || kind == EnteredText::Invisible) return Message("<0>を入力して下さい", itemName_);
    if (kind == EnteredText::Unusable) return Message("<0>に使えない文字が含まれています", itemName_);
    // The default characters are ASCII, so this search by bytes cannot match inside a multi-byte
    // UTF-8 character.
    if (text.find_first_of(prohibition_) != text.npos) {
        return Message(NOT_ALLOWED, fmt::format("{}", fmt::join(prohibition_, " ")));
    }
    // Japanese text is limited in width units, other languages in pixels. A full-width character
    // takes 2 units, so a limit of 16 is reported as 8 characters.
    if (!Language::Japanese()) {
        if (GetStringWidth(text) > maxWidth_) return Language::TranslateText("内容を短くして下さい");
    } else if (GetStringLength(text) > maxLength_) {
        return inputMode_ == TextBox::MODE_TEXT
                   ? Message("全角<0>文字以内にして下さい", std::to_string(maxLength_ / 2))
                   : Message("<0>文字以内にして下さい", std::to_string(maxLength_));
    }
    return {};
}

}  // namespace framework
