// Making a pack for a translator to fill in, with as little left to translate as possible.
#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language_pack.h"
#include "framework/text/markup_keys.h"

namespace framework {
namespace {

using namespace language_pack;
using Records = Language::Records;
using Record = std::shared_ptr<Language::LangPackRecord>;
/// Pairs of a framework text and the translation that other translators agreed on.
using Library = Vector<Array<std::string, 2>>;

// The version is split into hundreds and rest: 105 is written as "1.05". There is no newline at
// the end, because WriteLine begins each line with its own.
std::string Header(const std::string& title, const std::string& code, int version) {
    return fmt::format(
        "\"@title\",\"{}\"\n\"@language\",\"{}\"\n\"@scale\",\"auto\"\n\"@appli\",\"{} - Do not change\"\n"
        "\"@version\",\"{}.{:02} - Do not change\"\n\"@author\",\"Your Name\"",
        title, code, Config::PID, version / 100, version % 100);
}

/// Appends a record's line, or without a number a further segment. Quotes in `text` are already doubled.
void WriteLine(std::string& pack, std::optional<int> number, const std::string& text) {
    pack += number ? fmt::format("\n\"#{:05}\",\"{}\"", *number, text) : fmt::format("\n,\"{}\"", text);
}

// Only the first segment carries the number: record 7 with "a" and "b" gives a line for "#00007"
// and a line starting with a comma. A record without segments writes nothing.
void WriteRecord(std::string& pack, int number, const Vector<std::string>& segments) {
    for (int i = 0; i < segments.Size(); ++i)
        WriteLine(pack, i == 0 ? std::optional(number) : std::nullopt, segments[i]);
}

// A quote inside a quoted CSV field is written twice, or it would end the field.
std::string WithDoubledQuotes(std::string_view text) {
    return ReplaceEach(text, "\"", "\"\"");
}

std::string WithoutPositionTags(std::string_view text) {
    while (!PositionTagOf(text).empty()) text.remove_prefix(PositionTagOf(text).size());
    while (text.ends_with(POSITION_END)) text.remove_suffix(POSITION_END.size());
    return std::string(text);
}

// Joins the downloaded parts by their key: part 0 fills the framework text and part 1 its
// translation. The keys index the library directly, so they have to lie between 0 and 999. Slots
// that lack either half are removed at the end.
Library FetchLibrary() {
    constexpr int KEYS = 1000;
    Library library = Library::Filled(KEYS);
    const Vector<Bytes> parts = OrvaneBase::GetInstance().ConnectLangPackLib();
    for (int part = 0; part < parts.Size(); ++part) {
        for (const auto& [key, value] : CutPack(Utf8Text(parts[part])))
            library[JInteger::ParseInt(StringEx::Trim(key))][part] = value;
    }
    library.RemoveIf([](const auto& pair) { return pair[0].empty() || pair[1].empty(); });
    return library;
}

/// Each pair serves one text.
std::string TakeFromLibrary(Library& library, const std::string& text) {
    // The first match is used up, so a text that occurs repeatedly takes its pairs in order: with
    // two pairs for "OK", a third "OK" comes back untranslated.
    for (int i = 0; i < library.Size(); ++i) {
        const auto pair = library[i];
        if (pair[0] != text) continue;
        library.RemoveElementAt(i);
        return pair[1];
    }
    return text;
}

/// Writes each text of the template, or its translation where `active` has a slot for it.
void WriteTexts(std::string& pack, std::string_view templateSource, const Records& active, Library library) {
    // Kept from line to line, because a line without an id continues the record above and has to
    // come from the same source.
    bool fromActive = false;
    for (const TemplateLine& line : CutTemplate(templateSource)) {
        const auto number = line.id.empty() ? std::nullopt : std::optional(JInteger::ParseInt(line.id));
        if (number) fromActive = Find(active, *number) != nullptr;
        if (!fromActive) {
            // The shared library is consulted for framework texts only, and not in a debug build,
            // which keeps the template's text.
            const bool shared = line.file == FRAMEWORK_FILE && !Config::DEBUG;
            const std::string text =
                WithoutPositionTags(shared ? TakeFromLibrary(library, line.text) : line.text);
            if (!text.empty()) WriteLine(pack, number, WithDoubledQuotes(text));
        } else if (number) {
            // A copy, so that doubling the quotes does not alter the records of the active pack.
            // All segments are written at the numbered line; the template's continuation lines are
            // then skipped, or they would appear twice.
            Vector<std::string> segments = *active[*number]->To;
            for (std::string& segment : segments) segment = WithDoubledQuotes(segment);
            WriteRecord(pack, *number, segments);
        }
    }
}

std::string FileName(std::string footer) {
    if (!footer.empty() && !footer.starts_with('_')) footer.insert(0, "_");
    // The configured prefix is cleaned along with the footer: "pt_BR" gives an ending of
    // "_pt_BR.csv", while "pt-BR" would lose its hyphen.
    return std::regex_replace(Config::OUTPUT_CSV_NAME + footer, std::regex("[^a-zA-Z0-9_]"), "") + ".csv";
}

int LengthOfTranslations(const Language::LangPackRecord& record) {
    int length = 0;
    for (const std::string& segment : *record.To) length += StringEx::Length(segment);
    return length;
}

/// Writes a name that differs from an earlier one only by its ending as a formula over that one.
void ReferToRepeatedNames(const Records& records) {
    std::map<std::string, std::pair<Record, std::string>> firstWithText;
    for (const Record& record : records) {
        // Only records with one source and one translation can be referred to, since a formula
        // reads just the first segment of the record it names.
        if (record->From.Size() != 1 || record->To->Size() != 1) continue;
        const Language::NameElement name(std::to_string(record->Id), record->From[0]);
        if (name.Text.empty()) continue;
        // The earliest record with a text stays the one that all later ones refer to, so no
        // formula points to another formula.
        const auto [entry, isFirst] = firstWithText.try_emplace(name.Text, record, name.Footer);
        if (isFirst) continue;

        const auto& [first, firstFooter] = entry->second;
        const std::string reference = fmt::format("#{:05}", first->Id);
        std::string& text = record->To->FirstElement();
        if (!firstFooter.empty()) {
            // If record 12 ends in "+1" and a later name in "+2", the later one becomes
            // "=MID(#00012,1,-2)&'+2'": the translation of 12 without its last two characters,
            // then the new ending.
            text = fmt::format("=MID({},1,-{})&'{}'", reference, StringEx::Length(firstFooter), name.Footer);
        } else {
            // A bare reference would show the earlier name without this one's ending: "+1" would be lost.
            text = name.Footer.empty() ? "=" + reference
                                       : fmt::format("=MID({},1)&'{}'", reference, name.Footer);
        }
        // Marks the record as a formula, so that CopyTranslations leaves it alone and its length
        // is not counted as work left.
        record->RefRecord = first;
    }
}

/// 2 for a pack made for the device's locale, 1 for one made for its language, else 0.
int LocaleScore(const std::string& pack) {
    // If there is no "@language", the inner search gives npos, the outer one finds no comma from
    // there, and the score is 0.
    const size_t comma = pack.find(',', pack.find("@language"));
    if (comma == pack.npos) return 0;
    const std::string code =
        StringEx::ToLowerCase(CleanCode(pack.substr(comma, pack.find('\n', comma) - comma)));
    const std::string locale = StringEx::ToLowerCase(JLocale::GetDefault().ToString());
    // A score of 1 needs the bare language as code: for the locale de-AT, a pack coded "de" scores
    // 1, but one coded "de-DE" scores 0.
    return code == locale ? 2 : code == LanguageOf(locale) ? 1 : 0;
}

// A score of 0 means that no pack found so far in the folder suits the device.
struct ShippedPack {
    std::string folder, name, text;
    int score = 0;
};

/// The pack of each folder that suits the device best, in the archive's order.
Vector<ShippedPack> BestShippedPacks(const JarInflater& archive) {
    Vector<ShippedPack> best;
    for (const std::string& name : archive.GetFiles()) {
        if (name.find('/') == name.npos) continue;
        const std::string folder = name.substr(0, name.rfind('/'));
        // Added at the folder's first file of whatever kind, which fixes the order of the result.
        if (std::ranges::count(best, folder, &ShippedPack::folder) == 0) best.Add({folder, "", ""});
        if (!name.ends_with(".csv")) continue;

        const std::string text = Utf8Text(archive.GetData(name).value());
        ShippedPack& ofFolder = *std::ranges::find(best, folder, &ShippedPack::folder);
        // Only a higher score replaces the entry, so the first of equally good packs stays.
        if (LocaleScore(text) > ofFolder.score) ofFolder = {folder, name, text, LocaleScore(text)};
    }
    best.RemoveIf([](const ShippedPack& pack) { return pack.score == 0; });
    return best;
}

void CopyHeaderValues(const std::string& pack, std::string& header) {
    // A field that their pack lacks is emptied in the header. With several suitable folders, the
    // values of the last one remain.
    for (const std::string key : {"@title", "@language", "@author"}) {
        // The quotes are optional, and the captured value ends at a quote or a line break.
        const std::regex field("\"?" + key + "\"?,\"?([^\"\r\n]*)");
        std::smatch theirs, ours;
        const std::string value = std::regex_search(pack, theirs, field) ? theirs.str(1) : "";
        if (std::regex_search(header, ours, field)) header.replace(ours.position(1), ours.length(1), value);
    }
}

void CopyTranslations(const Records& theirSources, const Records& theirTranslations, const Records& records) {
    for (const Record& record : records) {
        if (record->RefRecord) continue;
        // Records are matched by file and source text, because the other template may number them
        // differently. The number found there then leads to the translation. Their list can have
        // gaps, hence the null check.
        const auto same = std::ranges::find_if(theirSources, [&](const Record& source) {
            return source && source->File == record->File && source->From == record->From;
        });
        const Record translation =
            same == theirSources.end() ? nullptr : Find(theirTranslations, (*same)->Id);
        if (!translation) continue;
        // Shares their segments instead of copying them, so a later write through this record
        // would change both.
        record->To = translation->To;
        record->RefOther = true;
    }
}

void CopyFromShippedPacks(const Records& records, std::string& header, std::string& fileFooter) {
    auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, ARCHIVE);
    if (!bytes) return;
    const JarInflater archive(std::move(*bytes));
    for (const ShippedPack& pack : BestShippedPacks(archive)) {
        // A folder without its Japanese template makes value() throw, which ends the optimisation;
        // MakeLangPackTemplate then falls back to the plain text, or passes the exception on in a
        // debug build.
        const auto sources = Language::ReadTemplate(archive.GetData(pack.folder + "/" + TEMPLATE_JA).value());
        CopyHeaderValues(pack.text, header);
        if (std::smatch footer; std::regex_search(pack.name, footer, std::regex(R"(_([a-zA-Z]+)\.csv$)")))
            fileFooter = footer.str(1);
        CopyTranslations(sources.records, Language::ReadLangPackRecords(pack.text), records);
    }
}

}  // namespace

Language::PackDraft Language::MakeLangPackTemplate(bool japanese, int version, bool separate) {
    // A developer gets the active pack back, laid out for the present template.
    auto lock = Lock();
    // Taken under the lock together with title and code, so that the three belong to the same
    // pack.
    const Records active = Config::DEBUG && !japanese ? langPackRecords_ : Records();
    const std::string title = !active.IsEmpty() ? langPackTitle_ : japanese ? "日本語" : "English";
    const std::string code = !active.IsEmpty() ? langPackCode_ : japanese ? "ja-JP" : "en-US";
    // The rest works on local copies, so the lock is not held during the download and the file
    // reading.
    lock.unlock();

    // Translations are fetched only for the English template and only when no active pack supplies
    // them.
    const Library library = !japanese && active.IsEmpty() ? FetchLibrary() : Library();
    const std::string templateSource = StringUtil::GetString(ReadAsset(japanese ? TEMPLATE_JA : TEMPLATE_EN));
    std::string text = Header(title, code, version);
    WriteTexts(text, templateSource, active, library);

    PackDraft draft;
    try {
        OptimizeLanguagePack(text, templateSource, separate && japanese, draft);
    } catch (const std::exception&) {
        if (Config::DEBUG) throw;
        // `orgData` and `copyData` are set at the very end of OptimizeLanguagePack, so after a
        // failure the draft is the unoptimised text without a second file. A footer found before
        // the failure is still used.
        draft.orgData = text;
    }

    // The shipped pack's ending goes first, then "ja", then the code, so that "pt-BR" becomes
    // "pt_BR"; en-US gets no ending.
    std::string footer = draft.fileFooter;
    if (footer.empty() && japanese) footer = "ja";
    if (footer.empty() && !StringEx::EqualsIgnoreCase(code, "en-US")) footer = ReplaceEach(code, "-", "_");
    draft.file = FileName(footer);
    Log::Info("OUTPUT_NAME    file[" + draft.file + "]");
    return draft;
}

void Language::OptimizeLanguagePack(std::string_view data, std::string_view templateSource, bool separate,
                                    PackDraft& draft) {
    // The header reaches up to the first line that starts with a quoted record number.
    const size_t headerEnd = data.find("\n\"#");
    if (headerEnd == data.npos) throw FormatException("The pack has no records.");
    std::string header(data.substr(0, headerEnd));

    Records records = ReadLangPackRecords(data);
    // Removing the gaps lets the loops below dereference each record, but from here on a record's
    // position is no longer its number.
    records.RemoveIf([](const Record& record) { return !record; });
    const Records sources = ReadTemplate(templateSource).records;
    int before = 0;
    for (const Record& record : records) {
        before += LengthOfTranslations(*record);
        // The pack's text holds only translations, so file and source text come from the template;
        // finding repeated names and shipped translations depends on them.
        if (const Record source = Find(sources, record->Id)) {
            record->File = source->File;
            record->Positions = source->Positions;
            record->From = source->From;
        }
    }

    // Comes before the copying, which passes over records that are now formulas; these pick up a
    // copied translation through the record they name.
    ReferToRepeatedNames(records);
    CopyFromShippedPacks(records, header, draft.fileFooter);

    std::string own, copied;
    int after = 0;
    for (const Record& record : records) {
        // A formula goes where its target goes, so that both end up in the same text.
        const bool wasCopied = (record->RefRecord ? record->RefRecord : record)->RefOther;
        WriteRecord(separate && wasCopied ? copied : own, record->Id, *record->To);
        if (!record->RefRecord && !record->RefOther) after += LengthOfTranslations(*record);
    }
    // The maximum avoids a division by zero for an empty pack; going from 2000 to 500 characters
    // reports 75%.
    Log::Info(fmt::format("言語パックの最適化:{} => {} 文字 (-{}%)", before, after,
                          (before - after) * 100 / std::max(1, before)));
    draft.orgData = header + own;
    draft.copyData = copied.empty() ? "" : header + copied;
}

}  // namespace framework
