// Making a pack the active translation, and rewriting data files with it.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/graphics/font.h"
#include "framework/io/config.h"
#include "framework/text/markup_keys.h"
#include "framework/text/pack_checkpoint.h"

namespace framework {

using namespace language_pack;

// Outer key: a file's name in lower case, without folder or extension. Inner key: a line number,
// with the records on that line in segment order. InstallPack rebuilds it under the lock. A load
// without a pack does not empty it, so langPackLoaded_ decides whether ConvertLanguagePack may use
// it.
std::map<std::string, Language::LineIndex> Language::langPackLines_;
// The line and segment separators of each data file, under the same keys. ConvertLanguagePack
// returns a file without an entry here unchanged.
std::map<std::string, Language::LangPackFormat> Language::langPackFormats_;

namespace {

using Records = Language::Records;
using Record = std::shared_ptr<Language::LangPackRecord>;

// Stands for "measure the texts". LoadLanguagePack starts from it, so a pack without "@scale" is
// measured, and FinalScale turns it into a real percentage.
constexpr int SCALE_AUTOMATIC = -1;
constexpr int SCALE_NEUTRAL = 100;
// Applied after the scale is bounded, as a factor on it: a Thai pack at 100 ends at 85.
constexpr float THAI_SCALE = 0.85f;

// What the player is told of a header value past its bound.
constexpr std::string_view AUTHOR_TOO_LONG =
    "作者名(@author)が<0>文字を超えているため、\nこの言語パックは使えません。";
constexpr std::string_view TITLE_TOO_LONG =
    "タイトル(@title)が<0>文字を超えているため、\nこの言語パックは使えません。";
constexpr std::string_view CODE_TOO_LONG =
    "言語コード(@language)が<0>文字を超えているため、\nこの言語パックは使えません。";
constexpr std::string_view SCALE_TOO_LARGE =
    "文字の大きさ(@scale)が<0>%を超えているため、\nこの言語パックは使えません。";

/// A word gives the neutral scale and a number below 1 becomes it later; a number too long for any scale
/// is refused, rather than read as the neutral one.
int ReadScale(std::string value) {
    // Both "80%" and "80" read as 80. The trim further down takes care of a blank that stood
    // before the sign.
    if (value.ends_with('%')) value.pop_back();
    if (StringEx::EqualsIgnoreCase(value, "auto")) return SCALE_AUTOMATIC;
    int scale = SCALE_NEUTRAL;
    try {
        scale = JInteger::ParseInt(StringEx::Trim(value));
    } catch (const OverflowException&) {
        throw PackOverBound(fmt::format("its scale {} is out of range", value), SCALE_TOO_LARGE, MAX_SCALE);
    } catch (const FormatException&) {
        return SCALE_NEUTRAL;
    }
    if (scale > MAX_SCALE)
        throw PackOverBound(fmt::format("its scale {} is above {}", scale, MAX_SCALE), SCALE_TOO_LARGE,
                            MAX_SCALE);
    return scale;
}

/// A name or a code that long would be drawn, or tried as a folder, at every turn.
const std::string& ShortHeaderValue(const PackLine& line, std::string_view told) {
    if (const int length = CountLetters(line.value); length > MAX_HEADER_LENGTH)
        throw PackOverBound(
            fmt::format("its {} has {} characters, more than {}", line.key, length, MAX_HEADER_LENGTH), told,
            MAX_HEADER_LENGTH);
    return line.value;
}

// Writes straight into Language's shared fields, so it relies on the lock and the checkpoint that
// LoadLanguagePack holds. A key that comes twice keeps its last value, and as the main pack is
// read after the partial one, its header wins.
void ReadHeaderLine(const PackLine& line, int& application) {
    if (line.key == "@author") Language::langPackAuthor_ = ShortHeaderValue(line, AUTHOR_TOO_LONG);
    if (line.key == "@title") Language::langPackTitle_ = ShortHeaderValue(line, TITLE_TOO_LONG);
    if (line.key == "@language") Language::langPackCode_ = CleanCode(ShortHeaderValue(line, CODE_TOO_LONG));
    if (line.key == "@scale") Language::langPackScale_ = ReadScale(line.value);
    // Takes the first run of digits wherever it stands in the value. A value without digits leaves
    // the number as it was, while digits that make no integer set it to -1.
    if (const auto digits = FirstRunOf("0123456789", line.value); line.key == "@appli" && !digits.empty())
        application = TryInteger(digits).value_or(-1);
}

/// Translators never see position tags, so each translation gets those of its source.
void AddTranslation(Language::LangPackRecord& record, const std::string& text) {
    const std::string& source = record.From.FirstElement();
    // Added on its own condition: a source may carry the opening tag, the end, both or neither,
    // and the translation follows it in each case.
    const std::string_view suffix = source.ends_with(POSITION_END) ? POSITION_END : "";
    record.To->Add(std::string(PositionTagOf(source)).append(text).append(suffix));
}

/// A pack whose header lacks "@appli" is one of another game; a main pack without any header is none.
void ReadTranslations(ByteView pack, const Records& records, int& application, bool isMain) {
    // The record that lines without a key continue. A number whose slot in the template is empty
    // resets it, so the continuation lines after that number are passed over instead of joining
    // the record before.
    Record current;
    const Vector<PackLine> lines = CutPack(PackText(pack));
    if (isMain && std::ranges::none_of(lines, [](const PackLine& line) { return line.key.starts_with('@'); }))
        throw DamagedPack("it has no header");
    for (const PackLine& line : lines) {
        if (line.key.starts_with('@')) {
            ReadHeaderLine(line, application);
        } else if (const auto number = RecordNumberOf(line.key)) {
            // Numbers are indexes from 0, so with 500 records 499 is the last one accepted and 500
            // is refused.
            if (*number < 0 || *number >= records.Size())
                throw DamagedPack(
                    fmt::format("it translates {}, which the template does not have", line.key));
            current = records[*number];
            if (!current) continue;
            // Drops what the partial pack, or an earlier line with the same number, had put there.
            // The last block for a number replaces the others whole, continuation lines included.
            current->To->Clear();
            AddTranslation(*current, line.value);
        } else if (line.key.empty() && current) {
            AddTranslation(*current, line.value);
        }
    }
}

/// Every fault of the pack's own text is reported as damage.
void ReadPack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData, Records& records,
              int& application) {
    try {
        if (partialData) ReadTranslations(*partialData, records, application, false);
        // The caller must have checked that there is a main pack. It comes second so that its
        // translations replace those of the partial pack.
        ReadTranslations(*data, records, application, true);
        // Runs once, after both packs are in, so it works on the texts that are left after the
        // main pack has replaced some.
        EvaluateFormulas(records);
    } catch (const OrvaneException&) {
        // Caught first so that it keeps its own type and player message; the handler below would
        // turn it into a DamagedPack.
        throw;
    } catch (const std::exception& e) {
        throw DamagedPack(e.what());
    }
}

// "EN-us" becomes "en-US". A code with no hyphen or with more than one is returned as written,
// case included.
std::string NormalisedCode(const std::string& code) {
    const Vector<std::string> parts = StringUtil::Split(code, "-");
    if (parts.Size() != 2) return code;
    return StringEx::ToLowerCase(parts[0]) + "-" + StringEx::ToUpperCase(parts[1]);
}

// The exact code comes first and broader ones follow, so "zh-HK" is followed by "zh-TW". The
// comparisons respect case, which is why InstallPack normalises the code beforehand.
Vector<std::string> FoldersOf(const std::string& code) {
    Vector<std::string> folders{code};
    if (code == "zh-SG") folders.Add("zh-CN");
    if (code == "zh-HK" || code == "zh-MO") folders.Add("zh-TW");
    if (LanguageOf(code) != code) folders.Add(LanguageOf(code));
    return folders;
}

/// The record for a built-in row: by the numbers of its Japanese text, else by its English text.
Record MatchBuiltInRow(const Language::Row& row, const Vector<int>& numbers, const Records& candidates) {
    Record match;
    for (const int number : numbers) {
        const auto found = std::ranges::find_if(candidates, [&](const Record& r) { return r->Id == number; });
        if (found != candidates.end()) match = *found;
        // Ends the search when the first number has no record. With numbers 4 and 9, both present
        // give record 9, only 4 gives record 4, and only 9 gives none, which leaves the row to the
        // English search.
        if (!match) break;
    }
    // Searches from the end, so the last of several equal English texts is taken. Records without
    // a translation are skipped here, whereas a match by number may have none.
    for (int i = candidates.Size() - 1; i >= 0 && !match; --i) {
        if (candidates[i]->From[0] == row[1] && !candidates[i]->To->IsEmpty()) match = candidates[i];
    }
    return match;
}

/// Gives each built-in row that the pack translates its third text, and takes it from all others.
void TranslateBuiltInRows(Records candidates) {
    // The record numbers of each Japanese text in the template. Several records can share one
    // text, hence a list.
    std::map<std::string, Vector<int>> numbers;
    if (!candidates.IsEmpty()) {
        for (const TemplateLine& line : CutTemplate(StringUtil::GetString(ReadAsset(TEMPLATE_JA)))) {
            if (line.file == FRAMEWORK_FILE && !line.id.empty())
                numbers[line.text].Add(JInteger::ParseInt(line.id));
        }
    }
    // Both tables draw on the same candidates, and the first one served may use up a record before
    // the second looks for it.
    for (auto* table : {&Language::BUILTIN_TRANSLATE_TABLE(), &Language::BUILTIN_SOFTLABEL_TABLE()}) {
        for (Language::Row& row : *table) {
            // Cuts the row back to Japanese and English, so the text of the pack before goes even
            // if no record matches now.
            row.SetSize(2);
            // The template writes line breaks as "<br>", so the row's text is brought to that form
            // for the lookup. A text the template lacks gets an empty list and is matched by its
            // English.
            const Record match = MatchBuiltInRow(row, numbers[ReplaceEach(row[0], "\n", "<br>")], candidates);
            if (!match) continue;
            // A text that the pack leaves out stays English rather than going blank.
            if (!match->To->IsEmpty()) row.Add(match->To->FirstElement());
            // A record serves as many rows as it has positions.
            match->Positions.RemoveElementAt(0);
            if (match->Positions.IsEmpty()) candidates.RemoveElement(match);
        }
    }
    // The lookup table holds copies of these rows and would otherwise go on giving the texts of
    // the pack before.
    Language::RebuildBuiltInTextTable();
}

/// How far the font must shrink for a sample of long translations to be as wide as their sources.
int AutomaticScale(const Records& texts) {
    constexpr int SHORTEST = 50, LONGEST = 199, SAMPLES = 20;
    Records candidates = texts;
    // Works on a copy of the list. What stays has exactly one source and one translation, with a
    // source of 50 to 199 characters.
    candidates.RemoveIf([](const Record& record) {
        const int length = StringEx::Length(record->From[0]);
        return record->From.Size() != 1 || record->To->Size() != 1 || length < SHORTEST || length > LONGEST;
    });

    const Font font;
    int sum = 0, count = 0;
    // The step is at least 1, so a short list is measured whole. Rounding down can give more than
    // 20 samples: 70 candidates step by 3 and give 24.
    for (int i = 0; i < candidates.Size(); i += std::max(1, candidates.Size() / SAMPLES)) {
        const int width = font.StringWidth(candidates[i]->To->FirstElement());
        // A translation without width would divide by zero below.
        if (width == 0) continue;
        // A source 300 wide with a translation 400 wide adds 75.
        sum += font.StringWidth(candidates[i]->From[0]) * 100 / width;
        ++count;
    }
    // Shorter translations do not enlarge the font: an average of 120 is returned as 100.
    return count == 0 ? SCALE_NEUTRAL : std::min(sum / count, SCALE_NEUTRAL);
}

int FinalScale(int scale, const std::string& code, const Records& texts) {
    // The samples must not be measured at the scale the last pack left behind. ApplyFontScale sets
    // the chosen scale afterwards.
    Font::SetScale(SCALE_NEUTRAL);
    if (scale == SCALE_AUTOMATIC) scale = AutomaticScale(texts);
    // Zero and negative values mean neutral here, not the smallest scale.
    scale = scale < 1 ? SCALE_NEUTRAL : std::min(scale, MAX_SCALE);
    // Lower case because a code without a region keeps the case its author used. The lower bound
    // matters at scale 1, which the factor would cut to 0.
    if (StringEx::ToLowerCase(code).starts_with("th"))
        scale = std::max(1, static_cast<int>(scale * THAI_SCALE));
    return scale;
}

// Puts the separator between pieces only, so a text that was split on it gets no extra one at the
// end.
std::string Joined(const Vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (int i = 0; i < pieces.Size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

// Replaces cells of one line. With cells a, b, c, d and a record at segment 1 that has two sources
// and the translation X, b and c go and the line becomes a, X, d. The places must be sorted by
// segment, as InstallPack leaves them.
std::string ConvertLine(const std::string& line, const Vector<Language::RecordPosition>& places,
                        const std::string& lineCode, const std::string& segCode) {
    Vector<std::string> segments =
        line.empty() ? Vector<std::string>{""} : StringUtil::Split(line, segCode, false);
    // From the right, since a translation may have more or fewer segments than its source.
    for (int i = places.Size() - 1; i >= 0; --i) {
        const auto& record = *places[i].Record;
        // Without a translation the source cells stay as they are.
        if (record.To->IsEmpty()) continue;
        int at = places[i].Segment;
        // Removes at the same index each time, since the cells behind move up.
        for (int n = 0; n < record.From.Size(); ++n) segments.RemoveElementAt(at);
        // A separator inside a translation would shift the cells after it.
        for (const std::string& text : *record.To)
            segments.InsertElementAt(ReplaceEach(ReplaceEach(text, segCode, " "), lineCode, " "), at++);
    }
    return Joined(segments, segCode);
}

}  // namespace

void Language::LoadLanguagePack(const std::optional<Bytes>& data, const std::optional<Bytes>& partialData) {
    const auto lock = Lock();
    Checkpoint checkpoint;
    const bool japanese = langPackFile_ == ORVANE_JAPANESE;
    // These defaults stand wherever the header is silent. They depend on langPackFile_, which must
    // therefore be set before the call when a built-in language is chosen.
    langPackCode_ = japanese ? "ja-JP" : "en-US";
    langPackTitle_ = japanese ? "日本語" : "English";
    langPackAuthor_ = MAKER;
    langPackScale_ = SCALE_AUTOMATIC;
    langPackLoaded_ = false;
    langPackRecords_.Clear();
    langPackFolders_.Clear();

    if (data) {
        // Read anew for each pack: reading writes translations into the records, and
        // TranslateBuiltInRows uses up their positions.
        LangPackTemplate pack = ReadTemplate(ReadAsset(TEMPLATE_EN));
        int application = -1;
        ReadPack(data, partialData, pack.records, application);
        // Tested before InstallPack, so a foreign pack does not reach the line index or the
        // built-in rows. Without an "@appli" number the value is still -1.
        if (application != Config::PID) throw ForeignPackException();
        InstallPack(pack);
    }
    ReadingContentFile("xls.dat", [] { LoadGameTables(ReadAsset("xls.dat")); });
    ApplyFontScale();
    // Comes last, so an exception from any step above leaves the checkpoint uncommitted.
    checkpoint.Commit();
}

void Language::InstallPack(LangPackTemplate& pack) {
    // Comes first because the title may fall back on the code, and the folders and the font scale
    // are derived from it.
    langPackCode_ = NormalisedCode(langPackCode_);
    if (langPackTitle_.empty()) langPackTitle_ = langPackCode_;
    langPackFolders_ = FoldersOf(langPackCode_);
    langPackRecords_ = pack.records;

    langPackLines_.clear();
    for (const auto& [file, records] : pack.files) {
        LineIndex& lines = langPackLines_[file];
        for (const Record& record : records) {
            for (const auto [line, segment] : record->Positions) lines[line].Add({line, segment, record});
        }
        // ConvertLine works from the last place to the first and needs this order.
        for (auto& [line, places] : lines) std::ranges::stable_sort(places, {}, &RecordPosition::Segment);
    }

    // Must follow the index built above, because it removes positions from the very records that
    // the index is made from.
    TranslateBuiltInRows(pack.files[FRAMEWORK_FILE]);
    langPackScale_ = FinalScale(langPackScale_, langPackCode_, pack.files["text"]);
    // Set last: this is what lets ConvertLanguagePack and BuiltInText use the pack.
    langPackLoaded_ = true;
}

void Language::ApplyFontScale() {
    // Without a pack langPackScale_ still holds SCALE_AUTOMATIC, which is no percentage.
    Font::SetScale(langPackLoaded_ ? langPackScale_ : SCALE_NEUTRAL);
    Font::SetOffset(0);
}

Bytes Language::ConvertLanguagePack(const std::string& file, Bytes data) {
    constexpr std::string_view EXTENSION = ".txt";
    std::string name = ReplaceEach(file, "\r", "");
    if (!langPackLoaded_ || UnconvertedScope::IsActive() || !name.ends_with(EXTENSION)) return data;
    name.resize(name.size() - EXTENSION.size());
    // "data/Text.txt" gives "text". A name without a folder is taken whole, as a failed search
    // plus one is 0.
    const std::string key = StringEx::ToLowerCase(name.substr(name.rfind('/') + 1));

    const auto lock = Lock();
    const auto index = langPackLines_.find(key);
    const auto format = langPackFormats_.find(key);
    if (index == langPackLines_.end() || format == langPackFormats_.end()) return data;

    const std::string lineCode = StringEx::FromUtf16({&format->second.LineCode, 1});
    const std::string segCode = StringEx::FromUtf16({&format->second.SegCode, 1});
    Vector<std::string> lines = StringUtil::Split(StringUtil::GetString(data), lineCode, false);
    for (const auto& [line, places] : index->second) {
        // A file shorter than the template expects is converted as far as it goes.
        if (line < lines.Size()) lines[line] = ConvertLine(lines[line], places, lineCode, segCode);
    }
    return StringEx::GetBytes(Joined(lines, lineCode));
}

}  // namespace framework
