// The interface language and the translation of the program's Japanese texts into it.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

class JLocale;

/// Every function may be called from any thread.
class Language {
public:
    static constexpr int JAPANESE = 0;
    static constexpr int ENGLISH = 1;
    static constexpr int UNDECIDED = -1;

    /// The pack file names that stand for the built-in languages.
    static constexpr const char* ORVANE_JAPANESE = "*Japanese";
    static constexpr const char* ORVANE_ENGLISH = "*English";
    static constexpr Array<const char*, 2> FOLDERS{"Japanese.lproj", "English.lproj"};

    /// Anywhere in a text: show it as it is. Typed names end with it.
    static constexpr char NO_TRANSLATION_MARK = '\b';

    /// [0] the source text, [1] its translation; in the built-in tables [2] is the active pack's text.
    using Row = Vector<std::string>;
    using Rows = Vector<Row>;
    /// Rows grouped by the length of their key in UTF-16 units; the first row with a key wins.
    using TextTable = Vector<Rows>;

    // The current language.

    static int Get();
    static int Get(const JLocale& locale);
    static bool Japanese() { return Get() == JAPANESE; }
    static bool English() { return Get() == ENGLISH; }
    /// "ja-JP", "en-US" or the active pack's own code.
    static std::string GetLanguageCode();
    static std::string GetFolder();
    /// Whether lines may break at any character, not only at spaces.
    static bool IsJapaneseStyleTextLayout();
    /// The display name of a language code; nothing for an unknown one.
    static std::optional<std::string> GetTitle(std::string_view code);

    // Translation.

    /// With `tabCheck`, a text with tabs that no table holds whole is translated piece by piece.
    static std::string TranslateText(std::string_view text, bool tabCheck = true);
    /// Translates, then fills "<0>", "<1>"... with the translated tab-separated pieces of `arg`.
    static std::string LT(std::string_view text, std::string_view arg = "");
    static std::string LT(std::string_view text, int64_t arg);
    static std::string TranslateSoftLabel(std::string_view softlabel);

    /// Both throw, leaving no table installed, when a row has fewer than two texts.
    static void SetSoftLabelTable(Rows softlabelTable);
    static void SetTextTable(Rows textTable);
    static void ClearSoftLabelTable();
    static void ClearTextTable();
    static TextTable MakeTextTable(Rows textTable);
    /// Appends the closing tags of unclosed colour, size and style tags.
    static std::string AdjustMacroScope(std::string_view src);
    /// Installs the game's English tables from the packaged archive; failures are only logged.
    static void LoadTranslateTable();

    // The framework's own texts. Change them only while holding Lock().

    static Rows& BUILTIN_TRANSLATE_TABLE();
    static Rows& BUILTIN_SOFTLABEL_TABLE();
    /// Call after changing BUILTIN_TRANSLATE_TABLE.
    static void RebuildBuiltInTextTable();

    // Language packs.

    /// Restores the chosen language pack. Runs once, after the game has installed its tables.
    static void Init();
    /// Asset folders of the active pack, most specific first; empty when there is no pack.
    static Vector<std::string> GetLanguagePackFolders();
    /// A data file as the active pack rewrites it; anything but a changed ".txt" table comes back as it is.
    static Bytes ConvertLanguagePack(const std::string& file, Bytes data);

    /// Guards the tables and the pack's texts; re-entrant.
    static std::unique_lock<std::recursive_mutex> Lock();

    static inline std::atomic<int> language_ = UNDECIDED;
    /// Overrides the device's language; set by the pack switch.
    static inline std::atomic<int> priorityLanguage_ = UNDECIDED;
    static inline std::string langPackCode_;
    static inline Vector<std::string> langPackFolders_;
    /// Whether a pack is loaded, so that built-in rows answer with their third text.
    static inline bool langPackLoaded_ = false;
    /// Replaces the work of LoadTranslateTable when set.
    static inline std::function<void()> translateTableMethod_;

private:
    /// One lookup through all tables; nothing when they leave the text as it is.
    static std::optional<std::string> _translateText(std::string_view text);
    static const std::string& BuiltInText(const Row& row);

    static inline Rows softlabelTable_;
    static inline TextTable textTable_;
    static inline TextTable builtInTextTable_;
};

}  // namespace framework
