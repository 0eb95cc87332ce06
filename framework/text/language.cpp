// Which language is current. The tables and their lookup are in translation.cpp.
#include "framework/text/language.h"

#include <algorithm>

#include "framework/base/j_locale.h"
#include "framework/base/string_ex.h"
#include "framework/io/config.h"

namespace framework {
namespace {

bool StartsWithAny(std::string_view code, Span<std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return code.starts_with(prefix); });
}

}  // namespace

// The caller has to keep the returned object: the lock is released as soon as it is destroyed.
std::unique_lock<std::recursive_mutex> Language::Lock() {
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

int Language::Get() {
    // One read serves both the test and the return, so a change by another thread cannot slip
    // between them.
    if (const int priority = priorityLanguage_; priority != UNDECIDED) return priority;
    // Worked out once and then kept, so a later change of the device's language goes unnoticed
    // while `language_` is set.
    if (language_ == UNDECIDED) {
        language_ =
            Config::LANGUAGE != Config::LANGUAGE_OF_DEVICE ? Config::LANGUAGE : Get(JLocale::GetDefault());
    }
    return language_;
}

int Language::Get(const JLocale& locale) {
    // The override wins even over a locale that the caller names.
    if (const int priority = priorityLanguage_; priority != UNDECIDED) return priority;
    return locale == JLocale::JAPAN || locale == JLocale::JAPANESE ? JAPANESE : ENGLISH;
}

std::string Language::GetLanguageCode() {
    const bool japanese = Japanese();
    const auto lock = Lock();
    if (!langPackCode_.empty()) return langPackCode_;
    return japanese ? "ja-JP" : "en-US";
}

std::string Language::GetFolder() {
    return FOLDERS[Get()];
}

Vector<std::string> Language::GetLanguagePackFolders() {
    const auto lock = Lock();
    return langPackFolders_;
}

bool Language::IsJapaneseStyleTextLayout() {
    // Judged by the code and not by Get(), so a pack with the code "zh-TW" counts whichever
    // built-in language lies beneath it.
    return StartsWithAny(StringEx::ToLowerCase(GetLanguageCode()), {"ja", "zh", "th", "ar"});
}

std::optional<std::string> Language::GetTitle(std::string_view code) {
    // Each language is named in its own tongue.
    const std::string lower = StringEx::ToLowerCase(code);
    if (lower.starts_with("ja")) return "日本語";  // untranslated
    // Matched whole, so "en-GB" has no title.
    if (lower == "en" || lower == "en-us") return "English";
    // Has to come before the general "zh" test, which would also take "zh-CN".
    if (StartsWithAny(lower, {"zh-cn", "zh-sg"})) return "中文(简体)";  // untranslated
    if (lower.starts_with("zh")) return "中文(繁體)";                   // untranslated
    if (lower.starts_with("ko")) return "한국어";
    return std::nullopt;
}

}  // namespace framework
