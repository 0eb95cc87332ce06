// Building the text tables and looking texts up in them.
#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/text/language.h"
#include "framework/text/markup_keys.h"

namespace framework {
namespace {

using Row = Language::Row;
using Rows = Language::Rows;

constexpr int KEY = 0;
constexpr int TRANSLATION = 1;
// Present only in built-in rows that the loaded pack translates, so the row's size must be checked
// before it is read.
constexpr int PACK_TEXT = 2;

// A tab separates columns in the table files, so one inside a key is written as backslash and t,
// and the backslash has become a yen sign by the time of lookup.
constexpr std::string_view TAB_IN_KEY = "¥t";
constexpr std::string_view LINE_BREAK = "<br>";
constexpr std::string_view FULLWIDTH_TILDE = "\uFF5E";
constexpr std::string_view WAVE_DASH = "\u301C";
/// Past this many texts of one kind the remembered ones are dropped, so that changing numbers cannot pile up.
constexpr size_t MOST_REMEMBERED = 1024;

// Applied to the looked-up text as well as to table rows, so that the two agree on the sign.
std::string WithYenSigns(std::string_view text) {
    return ReplaceEach(text, "\\", "¥");
}

// Needs two columns, which CheckRows ensures beforehand. A pack's third text is left as it is.
void UseYenSigns(Row& row) {
    for (const int column : {KEY, TRANSLATION}) row[column] = WithYenSigns(row[column]);
}

void CheckRows(const Rows& rows) {
    for (const Row& row : rows) {
        if (row.Size() <= TRANSLATION) {
            throw ArgumentException("text table: \"" + (row.IsEmpty() ? "" : row[KEY]) +
                                    "\" has no translation");
        }
    }
}

/// The first row with a key wins.
void AddRow(Language::TextTable& table, Row row) {
    // Copied out first, because the row itself is moved in the same call.
    std::string key = row[KEY];
    table.try_emplace(std::move(key), std::move(row));
}

// The pointer leads into the table and holds only until that table changes, so callers keep the
// lock while they use it.
const Row* FindRow(const Language::TextTable& table, std::string_view key) {
    const auto row = table.find(key);
    return row == table.end() ? nullptr : &row->second;
}

/// A text's own position tag is put back in front of its translation, so rows carry none.
void RemovePositionTags(Row& row) {
    for (int column = 0; column < row.Size(); ++column) {
        std::string& text = row[column];
        if (!text.starts_with("<po=")) continue;
        text.erase(0, PositionTagOf(text).size());
        // The key is left open here, since MakeTextTable enters it both as written and closed.
        if (column != KEY) text = Language::AdjustMacroScope(text);
    }
}

/// The rows of a tab-separated entry of the archive, without its empty lines.
std::optional<Rows> ReadRows(const JarInflater& archive, std::string_view entry, bool hasLineFeeds) {
    const auto lines = StringUtil::LoadStringArray(archive, entry, true);
    // A missing entry is told apart from an empty one: LoadGameTables then leaves the current
    // table alone.
    if (!lines) return std::nullopt;
    Rows rows;
    for (const std::string& line : *lines) {
        // Untrimmed: a trailing blank is part of a key.
        rows.Add(StringUtil::Split(hasLineFeeds ? ReplaceEach(line, "\\n", "\n") : line, "\t", false));
    }
    return rows;
}

}  // namespace

std::string Language::TranslateText(std::string_view text, bool tabCheck) {
    // The first call asks the device for its language, which waits for the UI thread: not under the lock.
    const int language = Get();
    const auto lock = Lock();
    const uint64_t version = tablesVersion_;
    const bool packLoaded = langPackLoaded_;
    Remembered& memo = remembered_;
    // What is remembered holds for one state of tables, language and pack. A change in any of them
    // empties both kinds.
    if (memo.version != version || memo.language != language || memo.packLoaded != packLoaded) {
        for (auto& texts : memo.texts) texts.clear();
        memo.version = version;
        memo.language = language;
        memo.packLoaded = packLoaded;
    }
    // The same text can have two answers, since only the tab check translates piece by piece.
    auto& texts = memo.texts[tabCheck ? 1 : 0];
    if (const auto known = texts.find(text); known != texts.end()) return known->second;
    std::string translated = TranslateThroughTables(text, tabCheck);
    // A lookup that built a table for itself has made the others stale, and a switch of language made
    // while it ran leaves an answer in the other language.
    if (tablesVersion_ == version && Get() == language) {
        if (texts.size() >= MOST_REMEMBERED) texts.clear();
        texts.emplace(text, translated);
    }
    return translated;
}

std::string Language::TranslateThroughTables(std::string_view text, bool tabCheck) {
    std::string source = WithYenSigns(text);
    // The mark asks for the text as it stands: it is taken out and no table is consulted.
    if (std::erase(source, NO_TRANSLATION_MARK) > 0) return source;
    source = LowerCaseColours(source);

    if (source.find('\t') == source.npos) {
        if (auto translated = _translateText(source)) return *translated;
        if (source.find('\n') == source.npos) return source;
        // Tables hold line breaks as "<br>". The two-character break is replaced first, so that no
        // carriage return is left in the key. If this fails too, the text comes back with its own
        // breaks.
        return _translateText(ReplaceEach(ReplaceEach(source, "\r\n", LINE_BREAK), "\n", LINE_BREAK))
            .value_or(source);
    }

    const std::string key = ReplaceEach(source, "\t", TAB_IN_KEY);
    // The text is tried whole before it is cut at its tabs, so a row for the complete text beats
    // rows for its pieces.
    auto whole = _translateText(key);
    if (!whole) whole = _translateText(ReplaceEach(key, "\n", LINE_BREAK));
    if (whole) return ReplaceEach(*whole, TAB_IN_KEY, "\t");
    if (!tabCheck) return source;

    std::string joined;
    // With a row only for A, giving X, "A\tB" becomes "X\tB\t", and the last tab is then removed.
    for (const std::string& piece : StringUtil::Split(source, "\t"))
        joined += _translateText(piece).value_or(piece) + '\t';
    joined.pop_back();
    return joined;
}

// Asks the game's text table, then the built-in one unless the language is Japanese, then the soft
// labels. Nothing is returned when the result equals the key, so a row that translates to itself
// counts as no translation and the caller goes on to its next form.
std::optional<std::string> Language::_translateText(std::string_view text) {
    const bool japanese = Japanese();
    const std::string_view prefix = PositionTagOf(text);
    const std::string_view key = text.substr(prefix.size());

    const auto lock = Lock();
    // Must come before any row is looked up, as it replaces the table that the pointers lead into.
    if (!japanese && builtInTextTable_.empty()) RebuildBuiltInTextTable();
    std::string translated;
    if (const Row* row = FindRow(textTable_, key)) {
        translated = (*row)[TRANSLATION];
    } else if (const Row* builtIn = japanese ? nullptr : FindRow(builtInTextTable_, key)) {
        translated = BuiltInText(*builtIn);
    } else {
        translated = TranslateSoftLabel(key);
    }
    if (translated == key) return std::nullopt;
    return translated.insert(0, prefix);
}

const std::string& Language::BuiltInText(const Row& row) {
    return row[langPackLoaded_ && row.Size() > PACK_TEXT ? PACK_TEXT : TRANSLATION];
}

// Gives the label itself back when no row has it, which _translateText recognises as no
// translation.
std::string Language::TranslateSoftLabel(std::string_view softlabel) {
    if (softlabel.empty()) return "";
    const bool japanese = Japanese();
    const auto lock = Lock();
    if (const Row* row = FindRow(softlabelTable_, softlabel)) return (*row)[TRANSLATION];
    const Row* builtIn = japanese ? nullptr : FindBuiltInSoftLabel(softlabel);
    return builtIn ? BuiltInText(*builtIn) : std::string(softlabel);
}

// Translates before the argument goes in, so the key keeps its placeholder and one remembered text
// serves every argument.
std::string Language::LT(std::string_view text, std::string_view arg) {
    return StringUtil::Replace(TranslateText(text, true), arg);
}

std::string Language::LT(std::string_view text, int64_t arg) {
    return LT(text, std::to_string(arg));
}

void Language::SetSoftLabelTable(Rows softlabelTable) {
    // The functions called below take the lock again, so it must allow the same thread to enter
    // more than once.
    const auto lock = Lock();
    // Cleared before the check, so rows that are refused leave an empty table, not the former one.
    ClearSoftLabelTable();
    CheckRows(softlabelTable);
    TextTable table;
    for (Row& row : softlabelTable) {
        UseYenSigns(row);
        AddRow(table, std::move(row));
    }
    softlabelTable_ = std::move(table);
    ForgetTranslations();
}

void Language::SetTextTable(Rows textTable) {
    ClearTextTable();
    // Built in full before the lock is taken, so the swap is all that happens under it here. If a
    // row is refused, the table stays empty.
    TextTable table = MakeTextTable(std::move(textTable));
    const auto lock = Lock();
    textTable_ = std::move(table);
    ForgetTranslations();
}

void Language::ClearSoftLabelTable() {
    const auto lock = Lock();
    softlabelTable_.clear();
    ForgetTranslations();
}

void Language::ClearTextTable() {
    const auto lock = Lock();
    textTable_.clear();
    ForgetTranslations();
}

void Language::RebuildBuiltInTextTable() {
    const auto lock = Lock();
    for (Row& row : BUILTIN_TRANSLATE_TABLE()) {
        // Changes the built-in rows themselves. Doing it again finds no line feeds left, so
        // repeated calls do no harm.
        for (std::string& text : row) text = ReplaceEach(text, "\n", LINE_BREAK);
    }
    builtInTextTable_ = MakeTextTable(BUILTIN_TRANSLATE_TABLE());
    ForgetTranslations();
}

// Enters a row under up to three keys. "<si=2>A～B" is stored as written, then with "</si>" at its
// end, then also with the wave dash. As the first row with a key wins, a variant of an earlier row
// also beats a later row's own key.
Language::TextTable Language::MakeTextTable(Rows textTable) {
    CheckRows(textTable);
    const bool japanese = Japanese();
    TextTable table;
    // Takes the row by value: each key gets its own copy, and the yen signs put into it do not
    // disturb the comparisons below.
    const auto add = [&](Row row, const std::string& key) {
        row[KEY] = key;
        if (!japanese) UseYenSigns(row);
        AddRow(table, std::move(row));
    };
    for (Row& row : textTable) {
        row[KEY] = WithHexColours(row[KEY]);
        RemovePositionTags(row);
        const std::string closed = WithOtherColours(AdjustMacroScope(row[KEY]));
        const std::string waved = ReplaceEach(closed, FULLWIDTH_TILDE, WAVE_DASH);
        add(row, row[KEY]);
        if (closed != row[KEY]) add(row, closed);
        if (waved != closed) add(row, waved);
    }
    return table;
}

// Adds the closing tags a text lacks: "<co=1><si=2>A</si>" gets "</co>" at its end. A closing tag
// that nothing opened is ignored.
std::string Language::AdjustMacroScope(std::string_view src) {
    constexpr struct {
        std::string_view opening, closing;
    } SCOPES[] = {{"<co=", "</co>"}, {"<si=", "</si>"}, {"<st=", "</st>"}};

    std::vector<std::string_view> unclosed;
    for (size_t at = src.find('<'); at != src.npos; at = src.find('<', at + 1)) {
        for (const auto& [opening, closing] : SCOPES) {
            if (src.substr(at).starts_with(opening)) unclosed.push_back(closing);
            if (!src.substr(at).starts_with(closing)) continue;
            const auto latest = std::find(unclosed.rbegin(), unclosed.rend(), closing);
            // A reverse iterator's base lies one element further on, so it is advanced first to
            // erase the very element that was found.
            if (latest != unclosed.rend()) unclosed.erase(std::next(latest).base());
        }
    }
    std::string closed(src);
    // Tags are added in the order they were opened: "<co=1><si=2>A" ends in "</co></si>".
    for (const std::string_view closing : unclosed) closed += closing;
    return closed;
}

void Language::LoadTranslateTable() {
    try {
        // A method that is set replaces the default loading altogether. Whatever either throws
        // ends in the log, and the caller goes on with what the tables then hold.
        if (translateTableMethod_) return translateTableMethod_();
        if (auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, "xls.dat"))
            LoadGameTables(std::move(*bytes));
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void Language::LoadGameTables(Bytes bytes) {
    const JarInflater archive(std::move(bytes));
    // Each entry replaces its own table, and one that the archive lacks leaves that table as it
    // was. Only text.txt has its written line feeds turned into real ones. Exceptions pass on to
    // the caller, which for a pack means a failed load.
    if (auto rows = ReadRows(archive, "softkey.txt", false)) SetSoftLabelTable(std::move(*rows));
    if (auto rows = ReadRows(archive, "text.txt", true)) SetTextTable(std::move(*rows));
}

}  // namespace framework
