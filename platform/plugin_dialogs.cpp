// The plugin's dialogs and panels, shown by the overlay.
#include <algorithm>

#include "platform/overlay.h"
#include "platform/plugin.h"

namespace platform {
namespace {

constexpr int SHORT_TOAST_MILLIS = 2000;
constexpr int LONG_TOAST_MILLIS = 3500;

// The language panel's modes, and its answers other than the index of a language.
constexpr int MODE_RETRY_DOWNLOAD = 1;
// Leaves out the two rows that make a pack from a built-in language.
constexpr int MODE_NO_TEMPLATES = 2;
// The answers are negative so that none can be taken for the index of a language, which starts at
// 0.
constexpr const char* ANSWER_DOWNLOAD = "-1";
constexpr const char* ANSWER_TEMPLATE = "-2";
constexpr const char* ANSWER_HELP = "-3";

/// The rows of the language panel below the languages, in order.
enum class PackChoice { Download, Help, TemplateFromJapanese, TemplateFromEnglish };

// An empty text gives no captions, and a comma at the end adds none. An empty caption in the
// middle is kept: "A,,B" gives "A", "" and "B".
std::vector<std::string> SplitCaptions(const std::string& joined) {
    std::vector<std::string> captions;
    for (size_t start = 0; start < joined.size();) {
        const size_t end = std::min(joined.find(',', start), joined.size());
        captions.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return captions;
}

PanelRequest InputPanel(const InputPanelRequest& request) {
    // A caption of several lines does not fit the title bar.
    const bool isLong = request.title.find('\n') != std::string::npos;
    // The order of the buttons matters: InputResult() takes button 0 for the positive one.
    return {.title = isLong ? "" : request.title,
            .message = isLong ? request.title : "",
            .hasTextField = true,
            .text = request.text,
            .maxTextLength = request.maxLength,
            .buttons = {request.positive, request.negative}};
}

// Packs a "1" for the positive button, or an absent item for any other, and then the text in both
// cases: "Bob" gives |1|,|Bob| when confirmed and ,|Bob| when not.
std::string InputResult(const PanelAnswer& answer) {
    return PackStringList({answer.button == 0 ? std::optional<std::string>("1") : std::nullopt, answer.text});
}

}  // namespace

const char* Plugin::Caption(const char* japanese, const char* english) const {
    return japanese_ ? japanese : english;
}

int Plugin::ShowDialog(int type, const std::string& title, const std::string& message,
                       const std::optional<std::string>& buttons, int focusedButton) {
    // The two lists run in parallel: the code at an index is the answer for the button at that
    // index.
    std::vector<std::string> captions{"OK"};
    std::vector<int> codes{BUTTON_OK};
    if (type == DIALOG_YES_NO || type == DIALOG_YES_NO_CANCEL) {
        captions = {Caption("はい", "Yes"), Caption("いいえ", "No")};
        codes = {BUTTON_YES, BUTTON_NO};
    }
    if (type == DIALOG_YES_NO_CANCEL) {
        captions.emplace_back(Caption("キャンセル", "Cancel"));
        codes.push_back(BUTTON_CANCEL);
    }
    const auto given = SplitCaptions(buttons.value_or(""));
    // Given captions replace the type's own from the front, and the rest keep theirs. Buttons
    // beyond the type's own answer BUTTON_CANCEL: DIALOG_INFO with "Retry,Quit" answers BUTTON_OK
    // for the first and BUTTON_CANCEL for the second. The list must grow before the copy, which
    // would otherwise write past its end.
    captions.resize(std::max(captions.size(), given.size()));
    codes.resize(captions.size(), BUTTON_CANCEL);
    std::ranges::copy(given, captions.begin());
    return codes.at(
        Overlay::Ask(
            {.title = title, .message = message, .buttons = captions, .focusedButton = focusedButton})
            .button);
}

void Plugin::ShowToast(const std::string& text, int duration) {
    Overlay::ShowToast(text, duration == 0 ? SHORT_TOAST_MILLIS : LONG_TOAST_MILLIS);
}

std::string Plugin::ImeOnBlock(const std::string& text, int /*displayMode*/, int /*inputMode*/) {
    const auto answer = Overlay::Ask(
        {.hasTextField = true, .text = text, .buttons = {"OK", Caption("キャンセル", "Cancel")}});
    // Cancelling hands back the text that came in, so the caller can't tell it from confirming
    // without a change.
    return answer.button == 0 ? answer.text : text;
}

std::optional<std::string> Plugin::ShowInputPanel(const InputPanelRequest& request) {
    return InputResult(Overlay::Ask(InputPanel(request)));
}

void Plugin::StartInputPanel(const InputPanelRequest& request) {
    // Unlike ShowInputPanel(), this keeps the shared answer and returns without a result; the
    // caller polls IsInputPanelFinish() and then reads GetInputPanelResult(). A second start
    // replaces the answer of the first.
    inputPanel_ = Overlay::Open(InputPanel(request));
}

bool Plugin::IsInputPanelFinish() {
    // No panel counts as finished, so that a caller who polls without having started one does not
    // wait forever.
    return !inputPanel_ || inputPanel_->finished;
}

std::optional<std::string> Plugin::GetInputPanelResult() {
    // The answer stays after it is read, so asking again gives the same result.
    if (!inputPanel_ || !inputPanel_->finished) return std::nullopt;
    return InputResult(*inputPanel_);
}

void Plugin::StartLanguagePanel(const std::vector<std::string>& languages, int index,
                                const std::string& customPackLocation, int mode) {
    // Replacing the whole struct drops the answers of an earlier panel. An old `location` left
    // here would be reported as the result of the new one. This also has to come before
    // AskPackLocation(), which reads `packLocation`.
    language_ = {.languageCount = static_cast<int>(languages.size()), .packLocation = customPackLocation};
    if (mode == MODE_RETRY_DOWNLOAD) return AskPackLocation();
    auto choices = languages;
    // These rows must keep the order of PackChoice, because a choice is decoded by subtracting the
    // number of languages: with 2 languages, row 2 is Download and row 3 is Help.
    choices.emplace_back(Caption("言語パックをダウンロード", "Download a language pack"));
    choices.emplace_back(Caption("言語パックについて", "About language packs"));
    // The template rows come last, so leaving them out does not shift the others.
    if (mode != MODE_NO_TEMPLATES) {
        choices.emplace_back(Caption("日本語から言語パックを作る", "Make a pack from Japanese"));
        choices.emplace_back(Caption("英語から言語パックを作る", "Make a pack from English"));
    }
    language_.list = Overlay::Open({.title = Caption("言語", "Language"),
                                    .choices = choices,
                                    .markedChoice = index,
                                    .buttons = {Caption("戻る", "Back")}});
}

void Plugin::AskPackLocation() {
    language_.location =
        Overlay::Open({.title = Caption("言語パックのアドレス", "Address of the language pack"),
                       .hasTextField = true,
                       .text = language_.packLocation,
                       .buttons = {Caption("ダウンロード", "Download"), Caption("戻る", "Back")}});
}

bool Plugin::IsLanguagePanelFinish() {
    const auto& list = language_.list;
    // This query also moves the panel on: the first poll after Download was chosen opens the
    // question for the address, and the panel is unfinished again until that is answered. The test
    // of `location` keeps it from opening twice.
    if (list && !language_.location && list->finished &&
        list->choice == language_.languageCount + static_cast<int>(PackChoice::Download)) {
        AskPackLocation();
    }
    return language_.location ? language_.location->finished : !list || list->finished;
}

std::optional<std::string> Plugin::GetLanguagePanelResult() {
    const std::string cancelled = PackStringList({std::nullopt, std::nullopt});
    // Once the address was asked for, it alone decides. An empty address counts as cancelled even
    // with the Download button.
    if (const auto& location = language_.location) {
        return location->button == 0 && !location->text.empty()
                   ? PackStringList({ANSWER_DOWNLOAD, location->text})
                   : cancelled;
    }
    const int choice = language_.list ? language_.list->choice : -1;
    if (choice < 0) return cancelled;
    // With 2 languages, choice 1 gives |1|, while choice 4 is 4 - 2 = 2, TemplateFromJapanese, and
    // gives |-2|,|ja|.
    if (choice < language_.languageCount) return PackStringList({std::to_string(choice), std::nullopt});
    switch (static_cast<PackChoice>(choice - language_.languageCount)) {
        case PackChoice::Help: return PackStringList({ANSWER_HELP, std::nullopt});
        case PackChoice::TemplateFromJapanese: return PackStringList({ANSWER_TEMPLATE, "ja"});
        case PackChoice::TemplateFromEnglish: return PackStringList({ANSWER_TEMPLATE, "en"});
        // Reached when the result is read before IsLanguagePanelFinish() has opened the question
        // for the address.
        case PackChoice::Download: break;
    }
    return cancelled;
}

int Plugin::ShowPurchaseLog(const std::string& title, int count, const std::string& text, bool isHistory) {
    PanelRequest request{.title = title,
                         .message = count > 0 ? text : Caption("記録がありません", "Nothing to show.")};
    const bool canClear = isHistory && count > 0;
    request.buttons = {Caption("閉じる", "Close")};
    // The clearing button goes in front and becomes button 0. Without it button 0 is Close, which
    // is why the test below also needs `canClear`.
    if (canClear) request.buttons.insert(request.buttons.begin(), Caption("履歴を消去", "Clear history"));
    if (Overlay::Ask(std::move(request)).button != 0 || !canClear) return 0;
    const int answer =
        ShowDialog(DIALOG_YES_NO, title, Caption("履歴を消去しますか？", "Clear the history?"), std::nullopt);
    return answer == BUTTON_YES ? 1 : 0;
}

}  // namespace platform
