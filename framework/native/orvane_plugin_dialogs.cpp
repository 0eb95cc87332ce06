// Dialogs, toasts and input panels. Builds without the plugin use the editor's dialog program.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/graphics/text_markup.h"
#include "framework/native/editor_dialog.h"
#include "framework/native/orvane_plugin.h"
#include "framework/native/plugin_call.h"
#include "framework/text/language.h"

namespace framework {
namespace {

using native::HasPlugin;
using native::OnUiThread;
using native::ThePlugin;
using platform::Plugin;

/// That build has no text entry and confirms every text unchanged.
bool IsIosBuild() {
    // The application type alone does not settle it: an editor run set to the iOS type counts as
    // the editor and gets the dialog program.
    return Config::APPLI_TYPE == Config::APPLI_TYPE_IOS && !Config::EDITOR;
}

/// For anything that stops the game until the player has answered.
template <class Work>
auto Interrupting(Work work) {
    // Both steps come before work, because work may not return until the player has answered.
    // Capturing by reference holds here since OnUiThread comes back only after work has run, with
    // its result or its exception.
    return OnUiThread([&] {
        if (IApplication* app = IApplication::GetCurrentApp()) app->Deactivate();
        ThePlugin().SetLanguage(Language::Get());
        return work();
    });
}

std::optional<StringList> AskEditor(const Vector<std::string>& args) {
    return native::Dialog::ShowEditorDialog(args);
}

// The plugin returns a list as one packed text. An absent text stays absent, so a caller can tell
// no answer from a list of items.
std::optional<StringList> Unpack(const std::optional<std::string>& packed) {
    return native::StringUtil::GetStrArray(packed);
}

std::string FirstItem(const std::optional<StringList>& answer) {
    // Three cases end here: no answer, an answer without items, and a first item that is absent.
    // An empty first item is an answer and passes.
    if (!answer || !answer->FirstElement()) throw InvalidOperationException("the dialog gave no answer");
    return *answer->FirstElement();
}

}  // namespace

// Gives back the number the plugin reports. In other builds the number is read from the first item
// of the dialog program's answer, and FirstItem throws if there is none.
int OrvanePlugin::ShowDialog(int type, const std::string& title, const std::string& msg,
                             const std::optional<std::string>& buttons, int focusedButton) {
    return Interrupting([&] {
        if (HasPlugin()) return ThePlugin().ShowDialog(type, title, msg, buttons, focusedButton);
        std::optional<StringList> answer;
        if (buttons) answer = AskEditor({"dialog", std::to_string(type), title, msg, *buttons});
        // Reached when there are no buttons to pass, and also when the request with buttons
        // brought no answer. The dialog is then asked for without them.
        if (!answer) answer = AskEditor({"dialog", std::to_string(type), title, msg});
        return JInteger::ParseInt(FirstItem(answer));
    });
}

void OrvanePlugin::ShowToast(const std::string& text, int duration) {
    // A toast draws its text as it stands, so its breaks and tags are read as a dialog reads them.
    const std::string shown = PlainText(text);
    OnUiThread([&] { HasPlugin() ? ThePlugin().ShowToast(shown, duration) : platform::Device::Log(shown); });
}

// What is copied and what is shown are separate texts, so the toast can carry a short form of what
// lands on the clipboard. With an empty shown text the toast is the translated reason alone;
// otherwise the text follows on a second line.
void OrvanePlugin::ShowNothingOpened(std::string_view reason, const std::string& shown,
                                     const std::string& copy) {
    constexpr int TOAST_LONG = 1;
    platform::Device::CopyToClipboard(copy);
    const std::string told = Language::TranslateText(reason);
    ShowToast(shown.empty() ? told : told + "\n" + shown, TOAST_LONG);
}

std::string OrvanePlugin::ImeOnBlock(const std::string& text, int displayMode, int inputMode) {
    return Interrupting([&] {
        if (HasPlugin()) return ThePlugin().ImeOnBlock(text, displayMode, inputMode);
        return IsIosBuild() ? text : FirstItem(AskEditor({"ime", text}));
    });
}

std::optional<StringList> OrvanePlugin::ShowFepPanel(const std::string& title, const std::string& text,
                                                     int mode, const std::string& positive,
                                                     const std::string& negative, int maxLength) {
    return Interrupting([&]() -> std::optional<StringList> {
        if (HasPlugin())
            return Unpack(ThePlugin().ShowInputPanel({title, text, mode, positive, negative, maxLength}));
        // Two items, as the text before and after an entry that changed nothing.
        if (IsIosBuild()) return StringList{text, text};
        return AskEditor({"input", title, text, positive, negative});
    });
}

void OrvanePlugin::StartFepPanel(const std::string& title, const std::string& text, int mode,
                                 const std::string& positive, const std::string& negative, int maxLength) {
    OnUiThread([&] {
        // Kept for builds without the plugin, where nothing opens yet: GetFepPanelResult passes
        // these four to the dialog program later. The mode and the length limit are not kept, as
        // that request takes neither.
        fepTitle_ = title;
        fepText_ = text;
        fepPositive_ = positive;
        fepNegative_ = negative;
        if (HasPlugin()) ThePlugin().StartInputPanel({title, text, mode, positive, negative, maxLength});
    });
}

// Without the plugin the answer is true at once, so a caller that polls goes straight on to
// GetFepPanelResult, which does the asking there.
bool OrvanePlugin::IsFepPanelFinish() {
    return native::AskPlugin(true, &Plugin::IsInputPanelFinish);
}

std::optional<StringList> OrvanePlugin::GetFepPanelResult() {
    return OnUiThread([] {
        if (HasPlugin()) return Unpack(ThePlugin().GetInputPanelResult());
        // This call opens the dialog and waits for it, so every further call asks the player again
        // with the texts of the last StartFepPanel.
        return AskEditor({"input", fepTitle_, fepText_, fepPositive_, fepNegative_});
    });
}

void OrvanePlugin::StartLanguagePanel(const Vector<std::string>& languages, int index,
                                      const std::string& customPackLocation, int mode) {
    Interrupting([&] {
        if (HasPlugin()) {
            ThePlugin().StartLanguagePanel({languages.begin(), languages.end()}, index, customPackLocation,
                                           mode);
        } else {
            // Unlike the input panel, the dialog runs here, at the start, and its answer waits in
            // langPanelResult_. The languages travel as one argument, such as "en,fr".
            langPanelResult_ = AskEditor({"lang", fmt::format("{}", fmt::join(languages, ",")),
                                          std::to_string(index), customPackLocation, std::to_string(mode)});
        }
    });
}

// True without the plugin, because StartLanguagePanel has already waited for the answer there.
bool OrvanePlugin::IsLanguagePanelFinish() {
    return native::AskPlugin(true, &Plugin::IsLanguagePanelFinish);
}

// Without the plugin this reads the stored answer and can be repeated; it stays until the next
// StartLanguagePanel replaces it.
std::optional<StringList> OrvanePlugin::GetLanguagePanelResult() {
    return OnUiThread(
        [] { return HasPlugin() ? Unpack(ThePlugin().GetLanguagePanelResult()) : langPanelResult_; });
}

}  // namespace framework
