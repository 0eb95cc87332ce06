/*
 * Turns sectioned key lines into a list of per-language entries, then answers for a language code
 * with the rank and button flags that apply. Load decides which sections count for this build and
 * hands their lines to ReadKeyLine, which fills version_, flag_ and settings_. GetLanguageSettings
 * takes the matching entry and fills its gaps, marked NO_PRIORITY and Empty, from flag_, from
 * DefaultsFor and finally with 0. A look-up stores nothing and reads the current state, so Load
 * has to run and enable_ has to be set before it.
 */
#include "framework/text/language_config.h"

#include <fmt/format.h>

#include <regex>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/text/language_pack.h"
#include "framework/text/markup_keys.h"

namespace framework {
namespace {

// Written priorities are spread by this step so that the file order fits in between: three entries
// of priority 1 end up as 103, 102 and 101, all below a priority of 2. This holds while the list
// has no more than 100 entries.
constexpr int PRIORITY_STEP = 100;
constexpr int FIRST_CHOICE = 200;
constexpr int SECOND_CHOICE = 100;

std::string Folded(std::string_view text) {
    return StringEx::ToLowerCase(StringEx::Trim(text));
}

/// A section may be limited to the Japanese, the English or the multi-language build.
std::string_view BuildWord() {
    if (Config::LANGUAGE == Config::LANGUAGE_JAPANESE) return "ja";
    return Config::LANGUAGE == Config::LANGUAGE_ENGLISH ? "en" : "mu";
}

}  // namespace

LanguageConfig::Settings::Settings(std::string_view code, int priority, int flag)
    : code_(Folded(code)), priority_(priority), flag_(flag) {}

void LanguageConfig::Load(ByteView src) {
    const std::regex configHeader(R"(\[\s*config\s*\])", std::regex::icase);
    const std::regex settingsHeader(R"(\[\s*(global|language)\s*settings\s*.?(ja|en|mu)?\s*\])",
                                    std::regex::icase);

    settings_.Clear();
    flag_ = Empty;
    Section section = Section::Skipped;
    std::set<Section> accepted;
    int number = 0;
    for (const std::string& piece : StringUtil::Split(StringUtil::GetString(src), "\n", false, true)) {
        ++number;
        const std::string line = StringEx::Trim(piece);
        if (line.empty() || line.starts_with(';')) continue;

        if (std::regex_search(line, configHeader)) {
            section = Section::Config;
        } else if (std::smatch header; std::regex_search(line, header, settingsHeader)) {
            const Section kind = Folded(header.str(1)) == "global" ? Section::Global : Section::Languages;
            // A section with a build word counts when the word is that of this build. One without
            // is a fallback, read only if no section of its kind was accepted earlier, so the
            // build's own section has to stand first: in the English build "[global settings:en]"
            // shuts out a later "[global settings]".
            const bool applies =
                header[2].matched ? Folded(header.str(2)) == BuildWord() : !accepted.contains(kind);
            section = applies ? kind : Section::Skipped;
            accepted.insert(section);
        } else if (section != Section::Skipped && !ReadKeyLine(section, line)) {
            // Lines of a skipped section cannot fail, as they are not parsed. An unknown header
            // such as "[other]" matches neither pattern and ends up here when it follows an
            // accepted section.
            throw FormatException(fmt::format("Failed to load language setting.\r\n{}:{}", number,
                                              ReplaceEach(line, "\t", " ")));
        }
    }
    // The order of the file breaks ties.
    for (int i = 0; i < settings_.Size(); ++i) settings_[i].priority_ += settings_.Size() - i;
}

// Returns false for a malformed line; a key that is unknown, or that belongs to another section,
// is ignored and returns true.
bool LanguageConfig::ReadKeyLine(Section section, const std::string& line) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(R"(([a-zA-Z0-9]+)\s*=\s*(.*))"))) return false;
    const std::string key = Folded(match.str(1));
    const std::string value = StringEx::Trim(match.str(2));
    const auto integer = TryReadInt(value);
    const auto flag = TryReadFlag(value);

    if (section == Section::Config && key == "version") {
        if (!integer) return false;
        version_ = *integer;
    } else if (section == Section::Global && key == "flag") {
        if (!flag) return false;
        flag_ = *flag;
    } else if (section == Section::Languages && key == "code") {
        const bool disabled = value.find('!') != value.npos;
        settings_.Add({ReplaceEach(value, "!", ""), NO_PRIORITY, disabled ? Disable : Empty});
    } else if (section == Section::Languages && key == "priority") {
        if (!integer || settings_.IsEmpty()) return false;
        settings_.LastElement().priority_ = *integer * PRIORITY_STEP;
    } else if (section == Section::Languages && key == "flag") {
        if (!flag || settings_.IsEmpty()) return false;
        int& bits = settings_.LastElement().flag_;
        // Empty has the bits of all three flags set, so it is replaced and not combined. An entry
        // "!ja" followed by "flag = create" becomes 4 | 2 = 6 and stays disabled.
        bits = bits == Empty ? *flag : bits | *flag;
    }
    return true;
}

std::optional<int> LanguageConfig::TryReadInt(std::string_view value) {
    return Folded(value).empty() ? -1 : language_pack::TryInteger(value);
}

std::optional<int> LanguageConfig::TryReadFlag(std::string_view value) {
    if (value.empty()) return Empty;
    const std::map<std::string, Flag> words{{"switch", Switch}, {"create", Create}, {"disable", Disable}};
    int bits = 0;
    for (const std::string& piece : StringUtil::Split(value, "|", false, true)) {
        const auto word = words.find(Folded(piece));
        if (word == words.end()) return std::nullopt;
        bits |= word->second;
    }
    return bits;
}

// A match is copied whole, code_ included: a look-up of "zh-TW" that finds just an entry for "zh"
// returns "zh" as its code_.
LanguageConfig::Settings LanguageConfig::GetLanguageSettings(std::string_view code) const {
    const std::string key = Folded(code);
    const std::string language = language_pack::LanguageOf(key);
    Settings result(key, NO_PRIORITY, Empty);
    // The last entry wins, and one for the whole code wins over one for the language.
    for (const std::string& wanted : {language, key}) {
        for (const Settings& entry : settings_) {
            if (entry.code_ == wanted) result = entry;
        }
    }

    // Goes ahead of the build's defaults, so a global flag in the file outranks them.
    if (result.flag_ == Empty) result.flag_ = flag_;
    if (const auto defaults = DefaultsFor(language)) {
        if (result.priority_ == NO_PRIORITY) result.priority_ = defaults->priority_;
        if (result.flag_ == Empty) result.flag_ = defaults->flag_;
    }
    // Leaves no marker for the caller; Check would find every flag set in Empty.
    if (result.priority_ == NO_PRIORITY) result.priority_ = 0;
    if (result.flag_ == Empty) result.flag_ = 0;
    return result;
}

std::optional<LanguageConfig::Settings> LanguageConfig::DefaultsFor(const std::string& language) const {
    const auto settings = [&](int priority, int flag) { return Settings(language, priority, flag); };
    const Settings disabled = settings(0, Disable);
    const bool japanese = language == "ja";
    const bool english = language == "en";

    switch (Config::LANGUAGE) {
        case Config::LANGUAGE_JAPANESE:
            if (!japanese) return disabled;
            return enable_ ? settings(FIRST_CHOICE, Empty) : settings(0, 0);
        case Config::LANGUAGE_ENGLISH:
            if (!enable_) return english ? settings(0, 0) : disabled;
            // A global flag in the file takes the place of Disable, and without an entry of its
            // own Japanese then ranks at 100, after the default 200 of English.
            if (japanese) return settings(SECOND_CHOICE, Disable);
            return settings(english ? FIRST_CHOICE : 0, Switch | Create);
        case Config::LANGUAGE_OF_DEVICE: {
            // When neither language is current, both rank at 100 if enable_ is set, ahead of the
            // others at 0; if it is not, this branch disables every language.
            const bool current = (japanese && Language::Japanese()) || (english && Language::English());
            if (!enable_) return current ? settings(FIRST_CHOICE, 0) : disabled;
            return settings(current               ? FIRST_CHOICE
                            : japanese || english ? SECOND_CHOICE
                                                  : 0,
                            Switch | Create);
        }
        default: return std::nullopt;
    }
}

}  // namespace framework
