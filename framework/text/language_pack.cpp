// Reading packs and templates.
#include "framework/text/language_pack.h"

#include <fmt/format.h>

#include <cctype>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/io/storage.h"
#include "framework/text/markup_keys.h"

namespace framework {
namespace language_pack {
namespace {

std::string WithoutByteOrderMark(ByteView bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::string text(bytes.begin(), bytes.end());
    // Left in place, the mark would stick to the first key, and ReadHeader would not find its '@'.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    return text;
}

/// Cuts each line that is not blank at its first commas, into `count` fields.
Vector<Vector<std::string>> CutLines(std::string_view text, int count) {
    Vector<Vector<std::string>> lines;
    for (const std::string& line : StringUtil::Split(ReplaceEach(text, "\r", ""), "\n", false)) {
        if (StringEx::Trim(line).empty()) continue;
        Vector<std::string> fields;
        size_t start = 0;
        // The last field takes the rest of the line, further commas included: with a count of 2,
        // the line #12,Yes, sir gives "#12" and "Yes, sir". Quotes do not shield a comma in the
        // fields before it.
        while (fields.Size() < count - 1) {
            const size_t comma = line.find(',', start);
            if (comma == line.npos) throw FormatException("A comma is missing: " + line.substr(0, 40));
            fields.Add(line.substr(start, comma - start));
            start = comma + 1;
        }
        fields.Add(line.substr(start));
        lines.Add(std::move(fields));
    }
    return lines;
}

/// A character that a pack has no use for and that the text drawing would show as it stands: controls
/// other than the line breaks, the tab and the backspace that marks a text as not to be translated, and
/// the marks that reverse the direction of the text after them.
bool IsForeignToPacks(char32_t code) {
    const bool used = code == U'\t' || code == U'\n' || code == U'\r' || code == U'\b';
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    const bool direction = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    return (control && !used) || direction;
}

/// "20,000": a bound as the player reads it.
std::string GroupedDigits(int64_t number) {
    std::string digits = std::to_string(number);
    const size_t first = digits.starts_with('-') ? 1 : 0;
    // Works from the end, where an insertion does not move the digits still ahead: 1234567 becomes
    // 1234,567 and then 1,234,567. The sign is not counted, so -123 gets no comma.
    for (size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string Unquoted(const std::string& text) {
    if (!text.starts_with('"') || !text.ends_with('"')) return text;
    // A lone quote is both the first and the last character, so it passes the test above.
    if (text.size() == 1) throw FormatException("A quote is not closed.");
    return text.substr(1, text.size() - 2);
}

}  // namespace

OrvaneException DamagedPack(const std::string& fault) {
    return OrvaneException(fault, "この言語パックは壊れているため使えません。");
}

OrvaneException PackOverBound(const std::string& fault, std::string_view told, int64_t limit,
                              std::optional<int> where) {
    const std::string shown = GroupedDigits(limit);
    return OrvaneException(fault, Language::LT(told, where ? GroupedDigits(*where) + "\t" + shown : shown));
}

std::string PackText(ByteView bytes) {
    constexpr int MEGABYTE = 1 << 20;
    // Refuses by size before the text is copied and decoded; exactly 4 << 20 bytes still pass.
    if (std::ssize(bytes) > MAX_PACK_BYTES)
        throw PackOverBound(fmt::format("it has {} bytes, more than {}", bytes.size(), MAX_PACK_BYTES),
                            "<0>MBを超えているため、\nこの言語パックは使えません。",
                            MAX_PACK_BYTES / MEGABYTE);
    std::string text = WithoutByteOrderMark(bytes);
    if (!IsUtf8(text)) throw DamagedPack("it is not UTF-8 text");
    int number = 0;
    for (const std::string& line : StringUtil::Split(text, "\n", false)) {
        if (++number > MAX_PACK_LINES)
            throw PackOverBound(fmt::format("it has more than {} lines", MAX_PACK_LINES),
                                "<0>行を超えているため、\nこの言語パックは使えません。", MAX_PACK_LINES);
        if (const int length = CountLetters(line); length > MAX_LINE_LENGTH)
            throw PackOverBound(
                fmt::format("line {} has {} characters, more than {}", number, length, MAX_LINE_LENGTH),
                "<0>行目が<1>文字を超えているため、\nこの言語パックは使えません。", MAX_LINE_LENGTH, number);
        // The loop has no step of its own: it ends because TakeCodePoint shortens `rest`.
        for (std::string_view rest = line; !rest.empty();) {
            if (const char32_t code = TakeCodePoint(rest); IsForeignToPacks(code))
                throw DamagedPack(fmt::format("line {} holds the control character U+{:04X}", number,
                                              static_cast<uint32_t>(code)));
        }
    }
    return text;
}

Vector<PackLine> CutPack(std::string_view text) {
    Vector<PackLine> lines;
    for (const auto& fields : CutLines(text, 2)) lines.Add({Unquoted(fields[0]), Unquoted(fields[1])});
    return lines;
}

Vector<TemplateLine> CutTemplate(std::string_view text) {
    Vector<TemplateLine> lines;
    // The id and the positions are trimmed and the file name is lower-cased; the text stays as it
    // stands, with its blanks, quotes and commas.
    for (const auto& fields : CutLines(text, 4))
        lines.Add({StringEx::Trim(fields[0]), StringEx::ToLowerCase(fields[1]), StringEx::Trim(fields[2]),
                   fields[3]});
    return lines;
}

std::optional<int> RecordNumberOf(std::string_view key) {
    return key.starts_with('#') ? TryInteger(key.substr(1)) : std::nullopt;
}

std::shared_ptr<Language::LangPackRecord> Find(const Language::Records& records, int number) {
    return number >= 0 && number < records.Size() ? records[number] : nullptr;
}

Bytes ReadAsset(const char* name) {
    auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, name);
    if (!bytes) throw IOException(std::string(name) + " is missing");
    return std::move(*bytes);
}

// Where PackText refuses broken text, this repairs it, so a header can still be read from a pack
// that PackText would turn down.
std::string Utf8Text(ByteView bytes) {
    // The round trip replaces whatever is not UTF-8.
    return StringEx::FromUtf16(StringEx::ToUtf16(WithoutByteOrderMark(bytes)));
}

std::optional<int> TryInteger(std::string_view text) {
    try {
        return JInteger::ParseInt(StringEx::Trim(text));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string FirstRunOf(std::string_view characters, std::string_view text) {
    // Without a hit find_first_of gives npos, which the minimum turns into the whole length, and
    // the result is empty. With digits and the dot as characters, "v1.3 beta" gives "1.3".
    text.remove_prefix(std::min(text.find_first_of(characters), text.size()));
    return std::string(text.substr(0, text.find_first_not_of(characters)));
}

std::string CleanCode(std::string_view code) {
    std::string clean(code);
    // The parameter is unsigned because std::isalpha is undefined for negative values other than
    // EOF. Letter case stays, but an underscore goes: "zh_TW" becomes "zhTW", which LanguageOf
    // then returns uncut.
    std::erase_if(clean, [](unsigned char c) { return c > 127 || (!std::isalpha(c) && c != '-'); });
    return clean;
}

std::string LanguageOf(std::string_view code) {
    return std::string(code.substr(0, code.find('-')));
}

}  // namespace language_pack

using namespace language_pack;

namespace {

/// A template's record array grows by this many slots at a time.
constexpr int RECORD_BLOCK = 512;
/// Far above any template, and low enough that a stray number cannot exhaust the memory.
constexpr int RECORD_NUMBER_LIMIT = 1 << 20;

int CheckedNumber(int number) {
    // Runs before an array is sized by the number; 0 to 1,048,575 pass.
    if (number < 0 || number >= RECORD_NUMBER_LIMIT)
        throw FormatException("A record number is out of range.");
    return number;
}

/// A header field may have blanks outside its quotes.
std::string HeaderField(const std::string& field) {
    const std::string trimmed = StringEx::Trim(field);
    const bool quoted = trimmed.size() >= 2 && trimmed.starts_with('"') && trimmed.ends_with('"');
    // Without a pair of quotes the field comes back untrimmed. A lone quote is kept as text here,
    // where Unquoted throws.
    return quoted ? trimmed.substr(1, trimmed.size() - 2) : field;
}

/// Calls `take` with each key of the header, lower-cased, and its value, in the order they stand.
template <typename Take>
void ReadHeader(ByteView data, Take take) {
    // The pair goes first: replacing each "\r" alone would turn "\r\n" into two breaks, and the
    // blank line between them would end the header.
    const std::string text = ReplaceEach(ReplaceEach(Utf8Text(data), "\r\n", "\n"), "\r", "\n");
    // Stops at the first line that has no comma or whose key lacks the '@', so an "@" line after a
    // record is not seen. The cut is at the first comma, so a value may hold more of them.
    for (const std::string& line : StringUtil::Split(text, "\n", false)) {
        const size_t comma = line.find(',');
        if (comma == line.npos) break;
        const std::string key = StringEx::ToLowerCase(StringEx::Trim(HeaderField(line.substr(0, comma))));
        if (!key.starts_with('@')) break;
        take(key, HeaderField(line.substr(comma + 1)));
    }
}

}  // namespace

Language::LanguagePackInfo Language::GetLanguagePackInfo(ByteView data) {
    LanguagePackInfo info;
    ReadHeader(data, [&info](const std::string& key, const std::string& value) {
        if (key == "@title") info.Title = value;
        if (key == "@language") info.Code = CleanCode(value);
        if (key == "@scale") info.Scale = value;
        if (key == "@appli") info.Appli = value;
        if (auto version = FirstRunOf("0123456789.", value); key == "@version" && !version.empty())
            info.Version = version;
    });
    // Comes after the whole header is read, as it needs the code wherever that line stands. A
    // title found for the code replaces "@title".
    if (const auto title = GetTitle(info.Code.value_or(""))) info.Title = title;
    // Author does not come from the pack; GetLanguagePackAuthor reads what "@author" says.
    info.Author = MAKER;
    return info;
}

// Tells a missing line, which gives nothing, from one with an empty value, which gives an empty
// string.
std::optional<std::string> Language::GetLanguagePackAuthor(ByteView data) {
    std::optional<std::string> author;
    ReadHeader(data, [&author](const std::string& key, const std::string& value) {
        if (key == "@author") author = value;
    });
    return author;
}

Language::Records Language::ReadLangPackRecords(std::string_view langSource) {
    Records records;
    std::shared_ptr<LangPackRecord> current;
    for (const auto& [key, value] : CutPack(langSource)) {
        if (const auto number = RecordNumberOf(key)) {
            // A first "#12" makes 13 slots, of which 0 to 11 stay null until their own lines come.
            if (CheckedNumber(*number) >= records.Size()) records.SetSize(*number + 1);
            // A number that comes again keeps its record, and its text becomes a further segment.
            if (!records[*number]) records[*number] = std::make_shared<LangPackRecord>();
            current = records[*number];
            current->Id = *number;
            current->To->Add(value);
        } else if (key.empty() && current) {
            // An empty key continues the latest record. Header lines have a key and fall through
            // both branches, and a continuation ahead of any record is dropped.
            current->To->Add(value);
        }
    }
    return records;
}

Language::LangPackTemplate Language::ReadTemplate(std::string_view templateSource) {
    LangPackTemplate result;
    std::shared_ptr<LangPackRecord> current;
    for (const TemplateLine& line : CutTemplate(templateSource)) {
        if (!line.id.empty()) {
            current = std::make_shared<LangPackRecord>();
            current->Id = CheckedNumber(JInteger::ParseInt(line.id));
            current->File = line.file;
            if (line.positions.empty()) throw FormatException("Record " + line.id + " has no position.");
            for (const std::string& position : StringUtil::Split(line.positions, "&")) {
                const Vector<int> numbers = StringUtil::SplitIntegers(position, "-");
                current->AddPosition(numbers[0], numbers[1]);
            }
            // Id 700 gives (700 / 512 + 1) * 512 = 1024 slots. The size therefore does not tell
            // the highest id, and unused slots are null.
            if (current->Id >= result.records.Size())
                result.records.SetSize((current->Id / RECORD_BLOCK + 1) * RECORD_BLOCK);
            result.records[current->Id] = current;
            // Both containers share the record, so the texts added below reach it through either.
            // When an id comes twice, `records` holds the later record while `files` lists both.
            result.files[line.file].Add(current);
        }
        if (current) current->From.Add(line.text);
    }
    return result;
}

Language::LangPackTemplate Language::ReadTemplate(ByteView bin) {
    return ReadTemplate(StringUtil::GetString(bin));
}

Language::NameElement::NameElement(std::string id, std::string_view src) : Id(std::move(id)) {
    // In UTF-16 each numeral from Ⅰ to Ⅹ is one unit, so the scan from the end can test it whole;
    // in UTF-8 it takes three bytes. Surrogates do not count as numeric, so the cut cannot split a
    // pair.
    const std::u16string units = StringEx::ToUtf16(src);
    size_t end = units.size();
    while (end > 0 && !IsLocalize(units[end - 1])) --end;
    // Only the ending is cut off: "R2 Bat+3" gives "R2 Bat" and "+3". A name of nothing but digits
    // leaves Text empty.
    Text = StringEx::FromUtf16(units.substr(0, end));
    Footer = StringEx::FromUtf16(units.substr(end));
}

bool Language::NameElement::IsLocalize(char16_t c) {
    return c != u'+' && c != u'-' && !(c >= u'0' && c <= u'9') && !(c >= u'Ⅰ' && c <= u'Ⅹ');
}

}  // namespace framework
