/*
 * Holds the layer's process-wide settings and moves the login settings between static fields and
 * configure.set, a text file with one value per line. Reset gives the fields their first values
 * and derives the web addresses from the host preferences. ReadConfigFile replaces only the fields
 * it reaches, so Reset has to come first where older values must not linger. WriteConfigFile puts
 * the fields back in the same line order. The flags and marks a read leaves behind steer the next
 * write: an unreadable file blocks it, and a damaged one is kept aside first.
 */
#include "online/publisher/game_defines.h"

#include <algorithm>
#include <sstream>
#include <thread>

#include "framework/base/log.h"
#include "framework/io/config.h"
#include "framework/io/damaged_files.h"
#include "online/net/crypt_helper.h"
#include "online/publisher/conversions.h"
#include "online/publisher/debug.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace online::publisher {
namespace {

constexpr const char* SITE_PATH = "/mobile.php";
constexpr const char* SERVER_LIST_PATH = "/ServerListData/GetServerListServlet";
constexpr const char* RESOURCE_PATH = "/kyvGameDownload/";
constexpr const char* CONFIG_WEB_PATH = "/kyvFTCNConfig/Config/";
constexpr const char* NOTICE_PATH = "/kyvweb/notice.html";
constexpr const char* BUNDLE_PATH = "/kyvGameDownload/android/assetbundles/";
constexpr const char* OPTION_PATH = "/game/getOption";

// With no host the result is empty, not a bare path, so callers can test for it. No slash is added
// between the two parts, so each path has to begin with one.
std::string WebAddress(const char* path) {
    const std::string host = PublisherHosts::WebHost();
    return host.empty() ? "" : "http://" + host + path;
}

/// Reads configure.set line by line; a missing line throws.
class ConfigLines {
public:
    explicit ConfigLines(const std::string& text) : stream_(text) {}

    // Null means the text has ended; a blank line comes back as an empty string, which is a valid
    // value for a name or an id.
    std::optional<std::string> Next() {
        std::string line;
        if (!std::getline(stream_, line)) return std::nullopt;
        // A file with Windows line ends leaves a carriage return here, and "True" followed by one
        // would fail the comparison in Flag.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::string Required(const char* what) {
        auto line = Next();
        if (!line) throw std::runtime_error(std::string("the file ends before ") + what);
        return *line;
    }
    int Int(const char* what) { return StrParser::ParseDecIntStrict(Required(what)); }
    bool Flag(const char* what) {
        std::string text = Required(what);
        // Folding the case accepts the written "True" as well as "true" or "TRUE". The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "true") return true;
        if (text == "false") return false;
        throw std::invalid_argument(std::string(what) + " is neither True nor False");
    }
    /// A missing text line leaves the field as it is.
    void Text(std::string& field) {
        if (auto line = Next()) field = *line;
    }

private:
    std::istringstream stream_;
};

/// The folder of configure.set, where a damaged one is kept aside, and the file's name in it.
framework::FilePlace ConfigPlace() {
    return framework::FilePlace::Folder(GameSystemInfo::PersistentDataPath());
}
std::string ConfigName() {
    // Drops the leading slash that ConfigFilePath needs for joining: "/configure.set" becomes
    // "configure.set".
    return std::string(GameDefines::ConfigFilename).substr(1);
}

// The spelling written to the file; ConfigLines::Flag reads it back in any case.
const char* Flag(bool value) {
    return value ? "True" : "False";
}

/// A text with a line break would shift every later line of the file.
const std::string& OneLine(const std::string& text, const char* what) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument(std::string(what) + " holds a line break");
    }
    return text;
}

}  // namespace

std::string PublisherHosts::ServerHost() {
    return platform::Preferences::GetString(SERVER_HOST);
}

std::string PublisherHosts::WebHost() {
    const std::string web = platform::Preferences::GetString(WEB_HOST);
    return web.empty() ? ServerHost() : web;
}

// The addresses are computed once, here. A host preference changed later reaches them only through
// another Reset, while ConfigWebPath asks for the host on each call.
void GameDefines::Reset() {
    LOGIN_SERVER_PORT = 10006;
    GAME_SERVER_PORT = 10007;
    GAME_ID = 25;
    ISForShenHe = false;
    NoLanguageFrom = platform::Preferences::GetString(PublisherHosts::NO_LANGUAGE_FROM) != "0";
    ADMOB_ENABLE = false;
    ADMOBHEIGHT = 150;
    B_NeedCallSDKQuit = false;
    const std::string webHost = PublisherHosts::WebHost();
    URL_GetGameOptions = platform::Preferences::GetString(
        PublisherHosts::OPTION_URL,
        webHost.empty()
            ? ""
            : "http://" + webHost + ":" + std::to_string(PublisherHosts::OPTION_PORT) + OPTION_PATH);
    isOpenSite = false;
    webName.clear();
    URL_SITE = WebAddress(SITE_PATH);
    sdkHasTellUseMScript = false;
    usemscript = true;
    loginFinish = false;
    isMultiPlayerLogin = false;
    GameVersion = "1.0.0";
    ServerListURL = WebAddress(SERVER_LIST_PATH);
    DownloadSkipToUrl = WebAddress(SITE_PATH);
    UpgradUrlBase = "http://127.0.0.1:8080/AssetBundle/";
    UseConfigWebPath = false;
    NotUsingWebPath.clear();
    UpgradCanBeUse = false;
    RESOURCE_URL_BASE = WebAddress(RESOURCE_PATH);
    m_bundleType = BUNDLE_SERVER;
    // Copies the debug switch as it stands now, so this can turn off what the field's own initial
    // value has on.
    ToastEnabled = Debug::EnableDebugMode;
    language = FT;
    CHAT_SERVER_IP = PublisherHosts::WebHost();
    OfficialSkipToUrl = WebAddress(NOTICE_PATH);
    SERVER_URL_BASE = WebAddress(BUNDLE_PATH);
    outPutPlatform = OutputPlatformFroms::TongBuWangLuo;

    Setting_IsAutoLogin = true;
    Setting_IsGuest = false;
    Setting_LoginName.clear();
    Setting_LoginPass.clear();
    Setting_LGServerID.clear();
    Setting_GameServerID.clear();
    Setting_ScreenQuality = 1;
    Setting_Gravity = false;
    Setting_MusicVol = 50;
    Setting_SoundVol = 50;
    Setting_Language = 0;
    Setting_SkipCopyCameraTrack = true;
    Setting_ShakeEnable = true;
    Setting_ChattingAutoScroll = true;
    configFileWasDamaged = false;
    configFileWasUnreadable = false;
    configFileUnreadableTold = false;
}

std::string GameDefines::ConfigFilePath() {
    return GameSystemInfo::PersistentDataPath() + ConfigFilename;
}

// Three failures are told apart. A missing file sets no flag, a refused read sets
// configFileWasUnreadable, and content that fails to parse sets configFileWasDamaged. Fields
// beyond the point of failure keep the values they had on entry.
void GameDefines::ReadConfigFile() {
    configFileWasDamaged = false;
    configFileWasUnreadable = false;
    configFileUnreadableTold = false;
    bool found = false;
    try {
        std::optional<std::vector<uint8_t>> bytes;
        // The inner block exists to tell a refused read from the other failures; the rethrow then
        // takes the common path through the outer handler.
        try {
            bytes = platform::Files::Read(ConfigFilePath());
        } catch (const platform::FileError&) {
            configFileWasUnreadable = true;
            throw;
        }
        if (!bytes) throw std::runtime_error("Could not find file \"" + ConfigFilePath() + "\"");
        // From here on the bytes are in hand, so an exception means bad content and the handler
        // treats the file as damaged.
        found = true;
        // A file that reads whole has nothing to keep, even where one read before it was damaged.
        framework::DamagedFiles::Forget(ConfigPlace(), ConfigName());
        ConfigLines lines(std::string(bytes->begin(), bytes->end()));
        const int version = lines.Int("the version");
        Setting_IsAutoLogin = lines.Flag("the automatic login");
        Setting_IsGuest = lines.Flag("the guest flag");
        // Text lines tolerate the end of the file, but the numbers and flags after them do not. A
        // file that stops after the login name passes over the password and both ids, then throws
        // at the screen quality and counts as damaged.
        lines.Text(Setting_LoginName);
        if (auto password = lines.Next()) Setting_LoginPass = net::CryptHelper::AESDecrypt(*password);
        lines.Text(Setting_LGServerID);
        lines.Text(Setting_GameServerID);
        Setting_ScreenQuality = lines.Int("the screen quality");
        Setting_Gravity = lines.Flag("the gravity flag");
        Setting_MusicVol = lines.Int("the music volume");
        Setting_SoundVol = lines.Int("the sound volume");
        Setting_Language = lines.Int("the language");
        // Older files are shorter, and that is no damage. Version 1 ends after 12 lines, and
        // versions 2, 3 and 4 add one flag each, giving 13, 14 and 15. Without these returns a
        // version 1 file would throw at the camera-track flag.
        if (version < 2) return;
        Setting_SkipCopyCameraTrack = lines.Flag("the camera-track flag");
        if (version < 3) return;
        Setting_ShakeEnable = lines.Flag("the shake flag");
        if (version < 4) return;
        Setting_ChattingAutoScroll = lines.Flag("the chat scroll flag");
    } catch (const std::exception& e) {
        configFileWasDamaged = found;
        // The next write keeps the damaged file's bytes beside it first.
        if (found) framework::DamagedFiles::Mark(ConfigPlace(), ConfigName());
        Debug::LogWarning(std::string("Open config file failed, Exception:") + e.what());
        // The warning shows only in a developer's build; a player's log keeps the cause of what they are
        // told.
        if (configFileWasUnreadable)
            framework::Log::DebugLog(ConfigFilePath() +
                                     " cannot be read, so the login settings start from the defaults and the "
                                     "file is left as it is: " +
                                     e.what());
        else if (found)
            framework::Log::DebugLog(
                ConfigFilePath() + " is damaged, so the login settings start from the defaults: " + e.what());
    }
}

void GameDefines::WriteConfigFile() {
    // This run has never seen the file's contents, so writing would replace them with values that
    // did not come from it. The block lasts until another ReadConfigFile or Reset clears the flag.
    if (configFileWasUnreadable) {
        Debug::LogWarning(
            "Write config file skipped: the file could not be read, so it keeps the player's settings");
        return;
    }
    try {
        // The whole text is built before the disk is touched, so a value refused by OneLine leaves
        // the old file as it was.
        std::string text;
        const auto line = [&text](const std::string& value) { text += value + "\n"; };
        // The current version goes first, so a file read as version 2 is saved with all 15 lines,
        // its two newer flags taken from memory. The order below must match ReadConfigFile, since
        // the lines carry no names.
        line(std::to_string(ConfigFileVersion));
        line(Flag(Setting_IsAutoLogin));
        line(Flag(Setting_IsGuest));
        line(OneLine(Setting_LoginName, "the login name"));
        line(net::CryptHelper::AESEncrypt(Setting_LoginPass));
        line(OneLine(Setting_LGServerID, "the login server id"));
        line(OneLine(Setting_GameServerID, "the game server id"));
        line(std::to_string(Setting_ScreenQuality));
        line(Flag(Setting_Gravity));
        line(std::to_string(Setting_MusicVol));
        line(std::to_string(Setting_SoundVol));
        line(std::to_string(Setting_Language));
        line(Flag(Setting_SkipCopyCameraTrack));
        line(Flag(Setting_ShakeEnable));
        line(Flag(Setting_ChattingAutoScroll));
        // A damaged file that cannot be kept aside throws here and is not written over.
        framework::DamagedFiles::KeepBeforeWriting(ConfigPlace(), ConfigName());
        platform::Files::Write(ConfigFilePath(),
                               std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& e) {
        // The failure ends here: the caller is not told, and the settings in memory stay as they
        // are.
        Debug::LogError(std::string("Write config file failed, Exception:") + e.what());
    }
}

std::string GameDefines::GetUrlBase() {
    // Both the local and the none type use the local address.
    if (m_bundleType != BUNDLE_SERVER) return LOCAL_URL_BASE;
    // Asked before the device's platform, so an Android build gets the Android bundles wherever it
    // runs.
    if (GameSystemInfo::IsAndroidBuild()) return RESOURCE_URL_BASE + "android/assetbundles/";
    switch (platform::Device::GetPlatform()) {
        // Windows shares the Android bundles; it has no folder of its own here.
        case platform::RuntimePlatform::Windows: return RESOURCE_URL_BASE + "android/assetbundles/";
        case platform::RuntimePlatform::IPhone: return RESOURCE_URL_BASE + "iphone/assetbundles/";
        default: return RESOURCE_URL_BASE;
    }
}

std::string GameDefines::ConfigWebPath() {
    return WebAddress(CONFIG_WEB_PATH);
}

bool GameDefines::InNoUsingWebPath(const std::string& name) {
    // A linear search for the whole name, case included; with an empty list the answer is false.
    return std::ranges::find(NotUsingWebPath, name) != NotUsingWebPath.end();
}

std::string GameSystemInfo::PersistentDataPath() {
    return platform::Device::GetDataFolder();
}

bool GameSystemInfo::IsAndroidBuild() {
    return framework::Config::APPLI_TYPE == framework::Config::APPLI_TYPE_ANDROID;
}

void GameSystemInfo::CollectSystemInfo() {
    // Each property as its label and value; the trace writes nothing.
    Debug::Log("deviceName: ", platform::Device::GetName());
    Debug::Log("deviceModel: ", platform::Device::MODEL);
    Debug::Log("operatingSystem: ", "Linux");
    // The standard library may return 0 here when the count is not known.
    Debug::Log("processorCount: ", std::thread::hardware_concurrency());
}

}  // namespace online::publisher
