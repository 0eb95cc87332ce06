// Start-up: listing the languages on offer, and restoring the player's or picking the device's.
#include <algorithm>

#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language_pack.h"
#include "platform/assets.h"
#include "platform/preferences.h"

namespace framework {
namespace {

using namespace language_pack;
using platform::Preferences;

/// 1 when the automatic choice found a pack for the device's locale.
constexpr const char* MATCH_KEY = "_language_pack_match";
// The device's locale at the last start; when it differs from the present one, the stored choice
// is forgotten.
constexpr const char* LOCALE_KEY = "_language_pack_locale";
/// The separators of the data files that a pack translates.
constexpr const char* FORMATS = "language_pack_format.txt";

/// Entries with the same header are one pack: its own texts, and those copied from another ("(cpy)").
void AddPackedFiles(const JarInflater& archive, Vector<Language::PackFile>& packs) {
    // Maps a header to its row in `packs`, which already holds the built-in languages when
    // ListPacks calls. Those are not entered here, so an archive file with a built-in's title and
    // code still gets a row of its own.
    std::map<std::string, int> rowOf;
    for (const std::string& name : archive.GetFiles()) {
        // Only files at the top level are packs to offer; anything in a folder is passed over.
        if (name.find('/') != name.npos || !name.ends_with(".csv")) continue;
        const auto info = Language::GetLanguagePackInfo(archive.GetData(name).value());
        const Language::PackFile pack{info.Title.value_or(""), name, info.Code.value_or("")};
        // The size is taken before the Add below, so it is the index that a new pack is about to
        // get; for a known header, emplace leaves the stored row as it was.
        const auto [row, isNew] = rowOf.emplace(pack.title + "." + pack.code, packs.Size());
        if (isNew) {
            packs.Add(pack);
        } else {
            std::string& file = packs[row->second].file;
            // The pack's own file comes first in the joined list, whichever the archive names
            // first: "a.csv" and "a(cpy).csv" give "a.csv,a(cpy).csv" in both orders.
            file = name.find("(cpy)") != name.npos ? file + "," + name : name + "," + file;
        }
    }
}

/// The player is told which file to mend; the log has the cause.
void TellArchiveUnreadable(const std::string& fault) {
    constexpr int TOAST_LONG = 1;
    const std::string notice =
        DamagedFileException(ARCHIVE, fault, DamagedFileException::Owner::Content).PlayerMessage();
    OrvanePlugin::ShowToast(StringUtil::Replace(notice, "<br>", "\n"), TOAST_LONG);
}

// Does nothing unless Config::PRINT is set; otherwise it holds up the calling thread for a second
// after showing the dialog.
void ShowToDeveloper(const std::exception& error) {
    constexpr int PAUSE_MS = 1000;
    if (!Config::PRINT) return;
    Log::Info(error);
    Dialog dialog(Dialog::DIALOG_ERROR, "error");
    dialog.SetText(error.what());
    dialog.Show();
    JThread::Sleep(PAUSE_MS);
}

// Each line that is not empty needs three fields: a name and two decimal character codes.
// "en-US,46,44" is stored under "en-us" with '.' and ','; the lower-case key makes the lookup
// independent of how the name is written.
std::map<std::string, Language::LangPackFormat> ReadFormats(ByteView bytes) {
    std::map<std::string, Language::LangPackFormat> formats;
    for (const std::string& line : StringUtil::Split(StringUtil::GetString(bytes), "\n")) {
        if (line.empty()) continue;
        const Vector<std::string> fields = StringUtil::Split(line, ",");
        const auto character = [&](int field) {
            return static_cast<char16_t>(JInteger::ParseInt(fields[field]));
        };
        formats[StringEx::ToLowerCase(fields[0])] = {fields[0], character(1), character(2)};
    }
    return formats;
}

}  // namespace

// The order matters: listing fills the settings and the disabled packs that ForgetStaleChoice
// consults, and only a forgotten or absent choice lets ChoosePackFor pick one, which RestoreChoice
// then loads.
void Language::Init() {
    std::optional<std::string> archiveFault;
    // The packs are those of the asset folder in use; listed again when the folder changes.
    if (std::string folder = platform::Assets::GetFolder(); !packsFolder_ || *packsFolder_ != folder) {
        // Noted before the listing is tried, so a failed listing is not repeated while the folder
        // stays the same. `archiveUnreadable_` then keeps its value over later calls, whereas the
        // local fault, and with it the toast, belongs to the call that tried.
        packsFolder_ = std::move(folder);
        langConfig_ = {};
        systemLangPackFiles_.Clear();
        disableLangPackFiles_.Clear();
        archiveUnreadable_ = false;
        try {
            ListPacks();
        } catch (const std::exception& e) {
            ShowToDeveloper(e);
            archiveUnreadable_ = true;
            archiveFault = e.what();
            Log::DebugLog(std::string(ARCHIVE) +
                          " cannot be read, so only the built-in languages are offered " +
                          "and the chosen one is kept: " + DescribeException(e));
        }
    }
    // One pack with the setting is enough to turn a flag on. Disabled packs were taken out of this
    // list by ListPacks, so they do not count.
    for (const PackFile& pack : systemLangPackFiles_) {
        const auto settings = langConfig_.GetLanguageSettings(pack.code);
        langConfig_.switchable_ |= settings.Check(LanguageConfig::Switch);
        langConfig_.creatable_ |= settings.Check(LanguageConfig::Create);
    }

    const JLocale& locale = JLocale::GetDefault();
    // Has to run before the next line, which overwrites the earlier locale that it compares with.
    ForgetStaleChoice(locale.ToString());
    Preferences::SetString(LOCALE_KEY, locale.ToString());
    if (!Preferences::HasKey(CHOICE_KEY)) ChoosePackFor(locale);

    const auto formats =
        ReadingContentFile(FORMATS, [] { return Storage::Read(Storage::MEDIA_ASSETS, false, FORMATS); });
    // Without the formats no pack is restored here, and the stored choice is left for a later
    // start.
    if (formats) RestoreChoice(*formats);
    // Told once the language is set, so that the notice is in it.
    if (archiveFault) TellArchiveUnreadable(*archiveFault);
}

void Language::RestoreChoice(ByteView formats) {
    langPackFormats_ = ReadingContentFile(FORMATS, [&] { return ReadFormats(formats); });

    std::optional<std::string> choice;
    if (Preferences::HasKey(CHOICE_KEY)) choice = Preferences::GetString(CHOICE_KEY);
    // A pack that failed is forgotten; one that could not be read stays chosen for a start that can read it.
    const SwitchOutcome outcome = SwitchPack(choice, std::nullopt, false);
    const bool failed = outcome == SwitchOutcome::Failed || outcome == SwitchOutcome::KeptCopyGone;
    // With any outcome but Switched, both values are left out. The last argument is true for a
    // failure with a readable archive, and false for the same failure while the archive is
    // unreadable.
    if (outcome != SwitchOutcome::Switched)
        SetLanguagePack(std::nullopt, std::nullopt, failed && !archiveUnreadable_);
    if (outcome == SwitchOutcome::KeptCopyGone) TellKeptCopyGone();
}

// The settings are loaded before the packs are sorted and filtered, as both priority and Disable
// come from them. Without an archive only the two built-in languages are listed.
void Language::ListPacks() {
    std::optional<JarInflater> archive;
    if (auto bytes = Storage::Read(Storage::MEDIA_ASSETS, false, ARCHIVE)) archive.emplace(std::move(*bytes));
    if (archive && archive->Exist("config.inf")) langConfig_.Load(archive->GetData("config.inf").value());
    // Set after Load, so that the presence of the archive decides, whatever Load left there.
    langConfig_.enable_ = archive.has_value();

    Vector<PackFile>& packs = systemLangPackFiles_;
    // untranslated: each language is named in its own tongue
    packs = {{"日本語", ORVANE_JAPANESE, "ja-JP"}, {"English", ORVANE_ENGLISH, "en-US"}};
    if (archive) AddPackedFiles(*archive, packs);

    const auto settingsOf = [](const PackFile& pack) { return langConfig_.GetLanguageSettings(pack.code); };
    // Highest priority first. The sort is stable, so equal packs keep their order: priorities 0, 0
    // and 5 put the third pack first, followed by Japanese and then English.
    std::ranges::stable_sort(packs, std::greater(),
                             [&](const PackFile& pack) { return settingsOf(pack).priority_; });
    // Runs backwards so that removing a row does not shift the rows still to be visited.
    for (int i = packs.Size() - 1; i >= 0; --i) {
        if (!settingsOf(packs[i]).Check(LanguageConfig::Disable)) continue;
        disableLangPackFiles_.Add(packs[i]);
        packs.RemoveElementAt(i);
    }
}

void Language::ForgetStaleChoice(const std::string& locale) {
    if (!Preferences::HasKey(CHOICE_KEY)) return;
    const std::string choice = Preferences::GetString(CHOICE_KEY);
    // ChoosePackFor stores 0 when no pack matched the locale. In that case an empty choice or one
    // starting with '*' is dropped and made anew, while a file such as "fr.csv" is kept.
    const bool fallBack = Preferences::GetInt(MATCH_KEY) == 0 && (choice.empty() || choice.starts_with('*'));
    // Compares with the whole file entry, which for a joined pack is the comma-separated list.
    const bool disabled = std::ranges::count(disableLangPackFiles_, choice, &PackFile::file) > 0;
    // Without its settings the archive offers no button, which says nothing of what the player chose.
    const bool offersNoButton = !langConfig_.switchable_ && !archiveUnreadable_;
    // Any one of the four reasons is enough; a changed locale thus drops even a choice that is
    // still on offer.
    if (offersNoButton || fallBack || Preferences::GetString(LOCALE_KEY) != locale || disabled) {
        Log::Info("Forgetting the language pack " + choice);
        Preferences::DeleteKey(CHOICE_KEY);
    }
}

void Language::ChoosePackFor(const JLocale& locale) {
    const std::string language = StringEx::ToLowerCase(locale.GetLanguage());
    std::string country = StringEx::ToLowerCase(locale.GetCountry());
    // Chinese locales are led to the country whose pack they can share: "zh-HK" is looked up as
    // "zh-tw" and "zh-SG" as "zh-cn".
    if (language == "zh" && country == "sg") country = "cn";
    if (language == "zh" && (country == "hk" || country == "mo")) country = "tw";

    const PackFile *exact = nullptr, *sameLanguage = nullptr;
    for (const PackFile& pack : systemLangPackFiles_) {
        const std::string code = StringEx::ToLowerCase(pack.code);
        if (code == language + "-" + country) exact = &pack;
        if (LanguageOf(code) == language) sameLanguage = &pack;
    }
    const PackFile* choice = exact ? exact : sameLanguage;
    // Stored before the fallback below, so that taking the first pack is still recorded as no
    // match. With packs for ja-JP, en-US and fr-FR, the locale fr-CA gets fr-FR and 1, while de-DE
    // gets the first pack and 0.
    Preferences::SetInt(MATCH_KEY, choice ? 1 : 0);
    if (!choice && !systemLangPackFiles_.IsEmpty()) choice = &systemLangPackFiles_[0];
    if (choice) Preferences::SetString(CHOICE_KEY, choice->file);
}

}  // namespace framework
