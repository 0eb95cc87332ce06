// The interface language and the translation of the program's Japanese texts into it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/text/language_config.h"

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
    /// Rows by their key, looked up by any string view; the first row with a key wins.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using TextTable = std::unordered_map<std::string, Row, KeyHash, std::equal_to<>>;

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

    // Language packs. language_pack.h has their types and file formats.

    struct Position;
    struct LangPackRecord;
    struct RecordPosition;
    struct LangPackTemplate;
    struct LangPackFormat;
    struct LanguagePackInfo;
    struct NameElement;
    struct PackDraft;
    class UnconvertedScope;
    /// Indexed by record number; null where a number is not used.
    using Records = Vector<std::shared_ptr<LangPackRecord>>;

    /// One choice of the language list.
    struct PackFile {
        std::string title;
        std::string file;  ///< what SetLanguagePack takes
        std::string code;
    };

    /// Restores the chosen language pack. Runs once, after the game has installed its tables.
    static void Init();
    /// `file` is a built-in name, a pack of language.dat, the address of a downloaded pack (whose bytes
    /// are `data`, or else its stored copy) or nothing. On false the previous language is still whole.
    /// Main thread only: it may ask the player.
    static bool SetLanguagePack(const std::optional<std::string>& file, std::optional<Bytes> data, bool save);
    /// `data` overrides `partialData`; no `data` means no pack. A failure changes nothing and throws.
    static void LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData);

    static LanguageConfig::Settings GetSettings();
    static bool IsLanguageSwitch() { return GetSettings().Check(LanguageConfig::Switch); }
    static bool IsLanguageCreate() { return GetSettings().Check(LanguageConfig::Create); }
    static const Vector<PackFile>& GetSystemLanguagePackFiles() { return systemLangPackFiles_; }
    static std::optional<std::string> GetLanguagePackFile();
    static std::optional<std::string> GetCustomLanguagePackLocation();
    /// Asset folders of the active pack, most specific first; empty when there is no pack.
    static Vector<std::string> GetLanguagePackFolders();
    /// A data file as the active pack rewrites it; anything but a changed ".txt" table comes back as it is.
    static Bytes ConvertLanguagePack(const std::string& file, Bytes data);

    static LanguagePackInfo GetLanguagePackInfo(ByteView data);
    /// The "@author" of a pack's header as the pack gives it, which the header's info always names as the
    /// maker; nothing when the pack names no author.
    static std::optional<std::string> GetLanguagePackAuthor(ByteView data);
    static Records ReadLangPackRecords(std::string_view langSource);
    static LangPackTemplate ReadTemplate(std::string_view templateSource);
    static LangPackTemplate ReadTemplate(ByteView bin);
    /// A pack for a translator to fill in. An English one asks the maker's service for shared texts.
    static PackDraft MakeLangPackTemplate(bool japanese, int version, bool separate = false);
    /// Fills all of `draft` but its file name. A footer that was found stays there if a later step throws.
    static void OptimizeLanguagePack(std::string_view data, std::string_view templateSource, bool separate,
                                     PackDraft& draft);

    /// Guards the tables and the pack's texts; re-entrant.
    static std::unique_lock<std::recursive_mutex> Lock();
    /// Puts the pack, its texts and all tables back as they were when it was made, unless committed.
    class Checkpoint;

    static inline std::atomic<int> language_ = UNDECIDED;
    /// Overrides the device's language; set by the pack switch.
    static inline std::atomic<int> priorityLanguage_ = UNDECIDED;
    static inline std::string langPackCode_;
    static inline Vector<std::string> langPackFolders_;
    static inline std::string langPackTitle_;
    static inline std::string langPackAuthor_;
    /// The font scale in percent; -1 until it is worked out.
    static inline int langPackScale_ = -1;
    static inline std::optional<std::string> langPackFile_;
    /// Whether a pack is loaded, so that built-in rows answer with their third text.
    static inline std::atomic<bool> langPackLoaded_ = false;
    /// Replaces the work of LoadTranslateTable when set.
    static inline std::function<void()> translateTableMethod_;

private:
    /// For each line of a data file, the places that a pack can translate, left to right.
    using LineIndex = std::map<int, Vector<RecordPosition>>;

    static void ListPacks();
    /// Reads the data files' separators and switches to the stored pack.
    static void RestoreChoice(ByteView formats);
    static void ForgetStaleChoice(const std::string& locale);
    static void ChoosePackFor(const JLocale& locale);
    /// A pack that could not be read is not refused: it stays the player's choice for a start that can. A
    /// kept copy that is gone when a start restores it is a failure told after the fall-back, in its
    /// language.
    enum class SwitchOutcome { Switched, Failed, Unreadable, KeptCopyGone };
    static void TellKeptCopyGone();
    static SwitchOutcome SwitchPack(const std::optional<std::string>& file, std::optional<Bytes> data,
                                    bool save);
    static void SetPriorityFor(const std::string& file);
    static void SetBuiltInLanguage(const std::string& file, bool save);
    static bool SetPackedOrCustom(const std::string& file, std::optional<Bytes> data, bool save);
    static void InstallPack(LangPackTemplate& pack);
    /// Installs whichever of its two tables the packaged archive has in the current language.
    static void LoadGameTables(Bytes archive);
    static void ApplyFontScale();

    /// One lookup through all tables; nothing when they leave the text as it is.
    static std::optional<std::string> _translateText(std::string_view text);
    static const std::string& BuiltInText(const Row& row);
    /// The text with every table applied, looked up afresh; TranslateText remembers its answers.
    static std::string TranslateThroughTables(std::string_view text, bool tabCheck);
    /// Marks every remembered translation as stale. Each change to a table or to the built-in rows calls it.
    static void ForgetTranslations() { ++tablesVersion_; }
    /// The built-in soft-label row with this key, found without walking the table; null when none has it.
    static const Row* FindBuiltInSoftLabel(std::string_view key);

    /// Counts the changes to the tables, so that remembered translations are only used while it stands.
    static inline std::atomic<uint64_t> tablesVersion_ = 0;
    /// Translations already worked out, for the language and the tables as they stood then: the same few
    /// texts are drawn and measured many times a frame. Indexed by `tabCheck`; empty at first, whatever the
    /// stamp says.
    struct Remembered {
        uint64_t version;
        int language;
        bool packLoaded;
        Array<std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>, 2> texts;
    };
    static inline Remembered remembered_{};
    static inline TextTable softlabelTable_;
    static inline TextTable textTable_;
    static inline TextTable builtInTextTable_;

    static inline LanguageConfig langConfig_;
    /// language.dat is there but could not be read: the choice of language is kept for a start that can.
    static inline bool archiveUnreadable_ = false;
    static inline Vector<PackFile> systemLangPackFiles_;
    static inline Vector<PackFile> disableLangPackFiles_;
    /// The asset folder that the two lists above were made from; none before the first Init.
    static inline std::optional<std::string> packsFolder_;
    static inline Records langPackRecords_;
    /// Both by the data file's lower-case name, without folder and extension.
    static std::map<std::string, LineIndex> langPackLines_;
    static std::map<std::string, LangPackFormat> langPackFormats_;
};

}  // namespace framework
