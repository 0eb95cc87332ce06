// Choosing the language: loading the pack, remembering it, and reporting the choice.
#include <regex>

#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/md5.h"
#include "framework/io/storage.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/analytics_tracker.h"
#include "framework/text/pack_checkpoint.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace framework {
namespace {

using namespace language_pack;
using platform::Preferences;

constexpr const char* LOCATION_KEY = "_language_pack_location";
constexpr const char* SHARE_KEY = "_language_pack_send";
/// The digest of the kept copy, which tells a copy cut or changed since from the pack that was kept.
constexpr const char* DIGEST_KEY = "_language_pack_digest";
constexpr const char* ANALYTICS_PROPERTY = "persio-languages";
constexpr int TOAST_LONG = 1;

/// The stored pack's files as the player finds them in the data folder.
std::string KeptFile() {
    return std::string("files/") + CUSTOM_COPY;
}
std::string SettingFile(const char* key) {
    return std::string("settings/") + key;
}

/// A setting that play can go on without: the log says what is left undone, and the player which file.
void TellUnreadable(const char* key, const platform::FileError& error, std::string_view consequence) {
    const std::string file = SettingFile(key);
    Log::DebugLog(file + " cannot be read, so " + std::string(consequence) + ": " + error.what());
    const std::string notice =
        DamagedFileException(file, error.what(), DamagedFileException::Owner::Player).PlayerMessage();
    OrvanePlugin::ShowToast(notice, TOAST_LONG);
}

/// Anything but one or two entry names of the packaged archive is the address of a download.
bool IsCustom(const std::string& file) {
    constexpr size_t LONGEST_NAMES = 512;
    const std::regex packed(R"([a-zA-Z0-9_\-\(\)]+\.csv(,[a-zA-Z0-9_\-\(\)]+\.csv)?)");
    return !file.empty() && (file.size() > LONGEST_NAMES || !std::regex_match(file, packed));
}

int ShowDialog(int type, const std::string& title, const std::string& text) {
    Dialog dialog(type, title);
    dialog.SetText(text);
    return dialog.Show();
}

/// Asks once for each address whether the pack may be shared.
void KeepCustomPack(const std::string& location, ByteView pack) {
    const std::string kept = ReadingFile(SettingFile(LOCATION_KEY), DamagedFileException::Owner::Player,
                                         [] { return Preferences::GetString(LOCATION_KEY); });
    if (kept != location) {
        const int answer =
            ShowDialog(Dialog::DIALOG_YESNO, "Message",
                       "Data downloaded.\nUpload language pack and creator's name to Vastrel for "
                       "sharing?\nNo personal data will be sent.");
        Preferences::SetInt(SHARE_KEY, answer == Dialog::BUTTON_YES ? 1 : 0);
    }
    Storage::Write(Storage::MEDIA_FILES, false, CUSTOM_COPY, pack);
    Preferences::SetString(DIGEST_KEY, MD5::GetValue(pack));
    Preferences::SetString(LOCATION_KEY, location);
}

/// Told in the language that the failed switch leaves, as it is when the player reads it.
struct KeptPackMissing : OrvaneException {
    explicit KeptPackMissing(const std::string& fault) : OrvaneException(fault, "") {}
    static std::string PlayerMessage() {
        return Language::LT("言語パックのファイル「<0>」が見つかりません。", KeptFile());
    }
};

/// A kept copy that is gone leaves nothing for its settings to name: they go, so that the player is told
/// once, naming the file, and the list no longer offers it.
[[noreturn]] void ForgetMissingKeptPack(const std::string& location) {
    Preferences::DeleteKey(DIGEST_KEY);
    Preferences::DeleteKey(LOCATION_KEY);
    if (Preferences::GetString(CHOICE_KEY) == location) Preferences::DeleteKey(CHOICE_KEY);
    throw KeptPackMissing(KeptFile() +
                          " is missing, so the language pack kept there is not loaded, and the settings that "
                          "named it are cleared");
}

/// Nothing when the copy is gone; a copy that the system will not let the game read is named. A copy that
/// differs from the pack that was kept is damaged, though what is left of it may still read as a pack. Copies
/// kept before the digest was are taken as they are.
std::optional<Bytes> ReadKeptPack() {
    auto pack = ReadingFile(KeptFile(), DamagedFileException::Owner::Player,
                            [] { return Storage::Read(Storage::MEDIA_FILES, false, CUSTOM_COPY); });
    if (!pack) return pack;
    const std::string digest = ReadingFile(SettingFile(DIGEST_KEY), DamagedFileException::Owner::Player,
                                           [] { return Preferences::GetString(DIGEST_KEY); });
    if (!digest.empty() && digest != MD5::GetValue(*pack))
        throw DamagedPack("it is not the pack that was kept: it has been cut short or changed since");
    return pack;
}

/// Whether the player agreed to share the stored pack. A setting that cannot be read says no.
bool SharingAgreed() {
    try {
        return Preferences::GetInt(SHARE_KEY) == 1;
    } catch (const platform::FileError& e) {
        TellUnreadable(SHARE_KEY, e, "the language pack is not named in the usage report");
        return false;
    }
}

/// What the player is told of a pack that was not loaded: a file that could not be read by its name, a
/// damaged pack in the game's own words, and any other failure as it says itself.
std::string RefusalOf(const std::exception& e) {
    if (const auto* file = dynamic_cast<const DamagedFileException*>(&e)) return file->PlayerMessage();
    if (dynamic_cast<const KeptPackMissing*>(&e)) return KeptPackMissing::PlayerMessage();
    const auto* told = dynamic_cast<const OrvaneException*>(&e);
    const std::string message = StringEx::Trim(told ? told->displayMessage_ : e.what());
    return message.empty() ? "An error has occurred." : message;
}

/// Told when the page view that shares a pack cannot reach the server.
constexpr std::string_view SHARING_UNSENT =
    "言語パックを共有できませんでした。\nサーバーにつながりません。次の起動のときにもう一度送ります。";

/// `shared`: the page view carries the pack for sharing, which the player agreed to.
void ReportChoice(const Vector<std::string>& page, bool dispatch, std::string_view logLine,
                  bool shared = false) {
    if (shared) {
        AnalyticsTracker::TrackRequestedPageView(true, ANALYTICS_PROPERTY, page, SHARING_UNSENT);
    } else {
        AnalyticsTracker::TrackPageView(true, ANALYTICS_PROPERTY, page);
    }
    if (!dispatch) return;
    Log::Info(logLine);
    AnalyticsTracker::DispatchPageView();
}

}  // namespace

bool Language::SetLanguagePack(const std::optional<std::string>& file, std::optional<Bytes> data, bool save) {
    return SwitchPack(file, std::move(data), save) == SwitchOutcome::Switched;
}

Language::SwitchOutcome Language::SwitchPack(const std::optional<std::string>& file,
                                             std::optional<Bytes> data, bool save) {
    Log::Info("SetLanguagePack[" + file.value_or("null") + "]");
    const std::string name = file.value_or("");
    const bool builtIn = name == ORVANE_JAPANESE || name == ORVANE_ENGLISH;
    const std::string source = name.empty()              ? "(none)"
                               : IsCustom(name) && !data ? name + " (kept as " + CUSTOM_COPY + ")"
                                                         : name;
    try {
        Checkpoint checkpoint;
        if (file) SetPriorityFor(name);
        if (builtIn) {
            SetBuiltInLanguage(name, save);
        } else if (!SetPackedOrCustom(name, std::move(data), save)) {
            return SwitchOutcome::Failed;
        }
        const auto lock = Lock();
        langPackFile_ = file;
        checkpoint.Commit();
        return SwitchOutcome::Switched;
    } catch (const std::exception& e) {
        if (builtIn) throw;
        Log::DebugLog("the language pack " + source + " was not loaded: " + DescribeException(e));
        if (dynamic_cast<const KeptPackMissing*>(&e) && !save) return SwitchOutcome::KeptCopyGone;
        // A pack that the player brought is answered in the game's words; the log has the fault.
        if (IsCustom(name)) ShowDialog(Dialog::DIALOG_INFO, "Error", RefusalOf(e));
        const auto* file = dynamic_cast<const DamagedFileException*>(&e);
        return file && file->GetOwner() == DamagedFileException::Owner::Player ? SwitchOutcome::Unreadable
                                                                               : SwitchOutcome::Failed;
    }
}

void Language::TellKeptCopyGone() {
    ShowDialog(Dialog::DIALOG_INFO, "エラー", KeptPackMissing::PlayerMessage());
}

void Language::SetPriorityFor(const std::string& file) {
    priorityLanguage_ = UNDECIDED;
    if (file == ORVANE_JAPANESE || (file.empty() && Japanese())) {
        if (English()) priorityLanguage_ = JAPANESE;
        ClearSoftLabelTable();
        ClearTextTable();
    } else if (Japanese()) {
        // A pack translates the English texts.
        priorityLanguage_ = ENGLISH;
        if (file == ORVANE_ENGLISH) LoadTranslateTable();
    }
}

void Language::SetBuiltInLanguage(const std::string& file, bool save) {
    if (save) Preferences::SetString(CHOICE_KEY, file);
    ReportChoice({file}, save, "DispatchPageView[SetLanguagePack    MultiType]");
    // The loader takes the code and the title from the file name.
    const auto lock = Lock();
    langPackFile_ = file;
    LoadLanguagePack(std::nullopt, std::nullopt);
}

bool Language::SetPackedOrCustom(const std::string& file, std::optional<Bytes> data, bool save) {
    const bool custom = IsCustom(file);
    const bool kept = custom && !data;
    std::optional<Bytes> partialData;
    if (!data && !file.empty()) {
        if (custom) {
            data = ReadKeptPack();
            if (!data) ForgetMissingKeptPack(file);
        } else {
            const JarInflater archive(ReadAsset(ARCHIVE));
            const Vector<std::string> names = StringUtil::Split(file, ",");
            data = archive.GetData(names[0]);
            if (names.Size() > 1) partialData = archive.GetData(names[1]);
        }
        // A pack that is gone is a failed switch, not a switch to no pack: start-up then falls back to the
        // device's language rather than keep a choice that can never load.
        if (!data) return false;
    }
    try {
        LoadLanguagePack(data, partialData);
    } catch (const ForeignPackException& e) {
        // The copy is kept only after it has loaded, so one that fails the check now has been damaged since.
        if (!kept) throw;
        throw DamagedPack(std::string("its \"@appli\" line is gone or changed: ") + e.what());
    }

    if (!custom) {
        const auto lock = Lock();
        langPackTitle_ = GetTitle(langPackCode_).value_or(langPackTitle_);
        langPackAuthor_ = MAKER;
    }
    if (save && custom) KeepCustomPack(file, *data);
    if (save) Preferences::SetString(CHOICE_KEY, file);

    Vector<std::string> page{langPackCode_};
    const bool shared = custom && SharingAgreed();
    if (shared) page = {langPackCode_, langPackAuthor_, URLEncoder::Encode(file)};
    ReportChoice(page, save, "DispatchPageView[SetLanguagePack]", shared);
    return true;
}

LanguageConfig::Settings Language::GetSettings() {
    return langConfig_.GetLanguageSettings(GetLanguageCode());
}

std::optional<std::string> Language::GetLanguagePackFile() {
    const auto lock = Lock();
    return langPackFile_;
}

std::optional<std::string> Language::GetCustomLanguagePackLocation() {
    try {
        if (!Preferences::HasKey(LOCATION_KEY)) return std::nullopt;
        return Preferences::GetString(LOCATION_KEY);
    } catch (const platform::FileError& e) {
        TellUnreadable(LOCATION_KEY, e, "the stored language pack is not offered");
        return std::nullopt;
    }
}

}  // namespace framework
