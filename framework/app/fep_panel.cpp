/*
 * Gathers a caption, a text box and two buttons, shows them through the native plugin and reports
 * the answer as a button press. Show waits for the answer, whereas Start returns and leaves Update
 * to be polled; both ways end in Answer. All four parts must have been added before either is
 * called.
 */
#include "framework/app/fep_panel.h"

#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr int RESULT_DECIDED = 0;
constexpr int RESULT_TEXT = 1;

}  // namespace

Label::Label(const std::string& text) : text_(Language::TranslateText(text)) {}

TextBox::TextBox(const std::string& text) : text_(text) {
    std::erase(text_, FepPanel::END_MARK);
}

Button::Button(const std::string& text)
    : label_(Language::TranslateSoftLabel(Language::TranslateText(text))) {}

void FepPanel::Add(const std::shared_ptr<Component>& component) {
    if (const auto label = std::dynamic_pointer_cast<Label>(component)) label_ = label;
    if (const auto box = std::dynamic_pointer_cast<TextBox>(component)) text_ = box;
    // A third button would replace the second, as btn1_ is already taken.
    if (const auto button = std::dynamic_pointer_cast<Button>(component)) (btn1_ ? btn2_ : btn1_) = button;
}

void FepPanel::Show() {
    Log::Println(
        "入力パネルはiPhone対応に向けて処理をブロックさせず、ofw.paenl.MainPanel.Show() "
        "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
    const TextBox& box = Require(text_);
    Answer(OrvanePlugin::ShowFepPanel(Require(label_).text_, box.text_, box.mode_, Require(btn1_).label_,
                                      Require(btn2_).label_, box.maxLength_));
}

void FepPanel::Start() {
    const TextBox& box = Require(text_);
    const Label& label = Require(label_);
    const Button& decide = Require(btn1_);
    const Button& back = Require(btn2_);
    current_ = shared_from_this();
    OrvanePlugin::StartFepPanel(label.text_, box.text_, box.mode_, decide.label_, back.label_,
                                box.maxLength_);
}

bool FepPanel::Update() {
    if (!OrvanePlugin::IsFepPanelFinish()) return false;
    // Cleared before Answer, so that ComponentAction may start another panel and have it stay
    // current; the local pointer keeps this one alive until Update returns.
    const auto keepAlive = std::exchange(current_, nullptr);
    Answer(OrvanePlugin::GetFepPanelResult());
    return true;
}

/// No answer at all counts as backing out.
void FepPanel::Answer(const std::optional<StringList>& result) {
    const auto item = [&](int index) {
        return result && index < result->Size() ? (*result)[index] : std::nullopt;
    };
    text_->text_ = item(RESULT_TEXT).value_or("");
    // The mere presence of the first entry means decided, whatever it says. The text is stored
    // first, so ComponentAction can already read it.
    ComponentAction(item(RESULT_DECIDED) ? btn1_.get() : btn2_.get(), BUTTON_PRESSED, 0);
}

bool FepPanel::IsSimpleChara(char16_t ch) {
    return (ch >= u' ' && ch <= u'~') || (ch >= u'｡' && ch <= u'ﾟ');
}

// For example, "Aｱあ" gives 1 + 1 + 2 = 4.
int FepPanel::GetStringLength(const std::string& s) {
    int length = 0;
    for (const char16_t ch : StringEx::ToUtf16(s)) length += IsSimpleChara(ch) ? 1 : 2;
    return length;
}

}  // namespace framework
