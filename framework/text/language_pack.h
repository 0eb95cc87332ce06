// Language packs and their templates.
//
// A pack is a comma-separated text: "@key" header lines, then a "#number" line for each translated record,
// with further segments on lines whose key is empty. A template says, for each number, in which data file,
// line and segment the source text stands.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/exceptions.h"
#include "framework/text/language.h"

namespace framework {

struct Language::Position {
    int Line = 0;
    int Segment = 0;
};

struct Language::LangPackRecord {
    using Segments = Vector<std::string>;

    void AddPosition(int line, int segment) { Positions.Add({line, segment}); }

    int Id = 0;
    std::string File;
    Vector<Position> Positions;
    Segments From;
    /// Shared with another record when the pack refers to that one.
    std::shared_ptr<Segments> To = std::make_shared<Segments>();
    /// Set by the optimiser: the translation was copied from another pack, or is a formula over RefRecord.
    bool RefOther = false;
    std::shared_ptr<LangPackRecord> RefRecord;
};

struct Language::RecordPosition {
    int Line = 0;
    int Segment = 0;
    std::shared_ptr<LangPackRecord> Record;
};

struct Language::LangPackTemplate {
    Records records;
    /// The records of each data file, in the template's order.
    std::map<std::string, Records> files;
};

struct Language::LangPackFormat {
    std::string File;
    char16_t LineCode = u'\n';
    char16_t SegCode = u'\t';
};

struct Language::LanguagePackInfo {
    std::optional<std::string> Author, Code, Title, Appli, Version, Scale;
};

/// A name split from its numeric ending: "Bat" and "+3".
struct Language::NameElement {
    NameElement(std::string id, std::string_view src);
    static bool IsLocalize(char16_t c);
    std::string ToString() const { return Text + Footer; }

    std::string Id, Text, Footer;
};

struct Language::PackDraft {
    std::string file;
    /// The language ending of the file name, when a shipped pack served as the base.
    std::string fileFooter;
    std::string orgData;
    /// The records copied from a shipped pack, when they were asked for separately.
    std::string copyData;
};

/// While it lives, this thread reads data files as they are packed.
class Language::UnconvertedScope {
public:
    UnconvertedScope() { ++depth_; }
    ~UnconvertedScope() { --depth_; }
    UnconvertedScope(const UnconvertedScope&) = delete;
    static bool IsActive() { return depth_ > 0; }

private:
    static inline thread_local int depth_ = 0;
};

namespace language_pack {

constexpr const char* ARCHIVE = "language.dat";
constexpr const char* TEMPLATE_JA = "language_pack_template_ja.txt";
constexpr const char* TEMPLATE_EN = "language_pack_template_en.txt";
/// The last downloaded pack, in the application's own folder.
constexpr const char* CUSTOM_COPY = "_custom_lang_pack.csv";
constexpr const char* CHOICE_KEY = "_language_pack";
constexpr const char* MAKER = "Vastrel";
/// The template's name for the framework's own texts.
constexpr const char* FRAMEWORK_FILE = "lib.language";
constexpr std::string_view POSITION_END = "</po>";

struct PackLine {
    std::string key, value;
};

struct TemplateLine {
    std::string id, file, positions, text;
};

/// What a pack from outside may hold. The template's longest text has some 230 characters and a pack has
/// about one line for each of its 4,000 or so lines, so these leave room for any translation.
constexpr int MAX_PACK_BYTES = 4 << 20;
constexpr int MAX_PACK_LINES = 20'000;
/// In letters, as the player would count them (CountLetters).
constexpr int MAX_LINE_LENGTH = 2'048;
/// For "@language", "@title" and "@author", in letters.
constexpr int MAX_HEADER_LENGTH = 64;
/// The largest "@scale" in percent; text four times its size already fills the screen.
constexpr int MAX_SCALE = 400;

/// The error of a pack that cannot be used: the message names the fault, the display message tells the
/// player in the game's own words.
OrvaneException DamagedPack(const std::string& fault);
/// The error of a pack that passes one of the bounds above. `told` is the player's text of the bound, with
/// `limit`, and before it `where` when there is one, for its placeholders.
OrvaneException PackOverBound(const std::string& fault, std::string_view told, int64_t limit,
                              std::optional<int> where = std::nullopt);

/// A pack whose "@appli" is missing or names another game.
struct ForeignPackException : Exception {
    ForeignPackException() : Exception("The language packs for different applications.") {}
};

/// The text of a pack from outside. Throws DamagedPack when it is no UTF-8 or breaks a bound above.
std::string PackText(ByteView bytes);

/// Both skip blank lines and throw FormatException at a line that lacks a comma.
Vector<PackLine> CutPack(std::string_view text);
Vector<TemplateLine> CutTemplate(std::string_view text);

/// The number of a "#12" key.
std::optional<int> RecordNumberOf(std::string_view key);
/// Null for a number that is unused or out of range.
std::shared_ptr<Language::LangPackRecord> Find(const Language::Records& records, int number);
/// Evaluates every translation that is written as a formula over other records.
void EvaluateFormulas(Language::Records& records);

/// Throws IOException when the game was packaged without the file.
Bytes ReadAsset(const char* name);
/// Without a byte-order mark.
std::string Utf8Text(ByteView bytes);
std::optional<int> TryInteger(std::string_view text);
/// The first run of the given characters.
std::string FirstRunOf(std::string_view characters, std::string_view text);
/// Only the letters and hyphens of a language code.
std::string CleanCode(std::string_view code);
/// "zh" of "zh-TW".
std::string LanguageOf(std::string_view code);

}  // namespace language_pack
}  // namespace framework
