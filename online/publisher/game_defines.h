#pragma once

// The publisher layer's constants and process-wide settings, with the user settings that persist in
// configure.set in the data folder, and the device report made at start-up.
//
// Hosts are settings of the installation (see PublisherHosts); with no server host set, nothing connects.

#include <string>
#include <vector>

#include "online/publisher/third_party_platform.h"

namespace online::publisher {

/// The preference keys that name the publisher's hosts.
struct PublisherHosts {
    /// The login and game server (port 10007). Empty: the publisher layer stays offline.
    static constexpr const char* SERVER_HOST = "PUBLISHER_SERVER_HOST";
    /// The publisher's web services (site, server list, resources); the server host when unset.
    static constexpr const char* WEB_HOST = "PUBLISHER_WEB_HOST";
    /// The whole address of the option service; by default the web host, port 8888, "/game/getOption".
    static constexpr const char* OPTION_URL = "PUBLISHER_OPTION_URL";
    static constexpr int OPTION_PORT = 8888;
    /// "0" turns `NoLanguageFrom` off, so that the title shows its language button; any other value, or
    /// none, hides it.
    static constexpr const char* NO_LANGUAGE_FROM = "PUBLISHER_NO_LANGUAGE_FROM";

    static std::string ServerHost();
    static std::string WebHost();
};

class GameDefines {
public:
    enum BundleType { BUNDLE_SERVER = 0, BUNDLE_LOCAL = 1, BUNDLE_NONE = 2 };
    enum languageVersions { JT = 0, FT = 1, EN = 2 };

    static constexpr const char* PlatOrvane = "morlak_in";
    static constexpr const char* PlatformWZOL = "wzol";
    static constexpr const char* PlatformPZ = "pz";
    static constexpr int SOCKET_CONNECT_TIME_OUT = 10;
    static constexpr int CHAT_SERVER_PORT = 10010;
    static constexpr const char* LOCAL_URL_BASE = "file:///home/developer/persio/AssetBundle/";
    static constexpr const char* ConfigFilename = "/configure.set";
    static constexpr int ConfigFileVersion = 4;

    static inline int LOGIN_SERVER_PORT = 10006;
    static inline int GAME_SERVER_PORT = 10007;
    static inline int GAME_ID = 25;
    static inline bool ISForShenHe = false;
    static inline bool NoLanguageFrom = true;
    static inline bool ADMOB_ENABLE = false;
    static inline int ADMOBHEIGHT = 150;
    static inline bool B_NeedCallSDKQuit = false;
    static inline std::string URL_GetGameOptions;
    static inline bool isOpenSite = false;
    /// The site key's caption that the option service gave; empty keeps the game's own.
    static inline std::string webName;
    static inline std::string URL_SITE;
    static inline bool sdkHasTellUseMScript = false;
    static inline bool usemscript = true;
    static inline bool loginFinish = false;
    static inline bool isMultiPlayerLogin = false;
    static inline std::string GameVersion = "1.0.0";
    static inline std::string ServerListURL;
    static inline std::string DownloadSkipToUrl;
    static inline std::string UpgradUrlBase = "http://127.0.0.1:8080/AssetBundle/";
    static inline bool UseConfigWebPath = false;
    static inline std::vector<std::string> NotUsingWebPath;
    static inline bool UpgradCanBeUse = false;
    static inline std::string RESOURCE_URL_BASE;
    static inline BundleType m_bundleType = BUNDLE_SERVER;
    static inline bool ToastEnabled = true;
    static inline languageVersions language = FT;
    static inline std::string CHAT_SERVER_IP;
    static inline std::string OfficialSkipToUrl;
    static inline std::string SERVER_URL_BASE;
    static inline std::string outPutPlatform = OutputPlatformFroms::TongBuWangLuo;

    // What configure.set keeps, in its line order.
    static inline bool Setting_IsAutoLogin = true;
    static inline bool Setting_IsGuest = false;
    static inline std::string Setting_LoginName;
    static inline std::string Setting_LoginPass;
    static inline std::string Setting_LGServerID;
    static inline std::string Setting_GameServerID;
    static inline int Setting_ScreenQuality = 1;
    static inline bool Setting_Gravity = false;
    static inline int Setting_MusicVol = 50;
    static inline int Setting_SoundVol = 50;
    static inline int Setting_Language = 0;
    static inline bool Setting_SkipCopyCameraTrack = true;
    static inline bool Setting_ShakeEnable = true;
    static inline bool Setting_ChattingAutoScroll = true;
    /// The last read found a file that it could not read to the end, so the first values stand for the rest.
    static inline bool configFileWasDamaged = false;
    /// The last read was refused by the system. The player's settings may still be in the file, so this run
    /// leaves it unwritten.
    static inline bool configFileWasUnreadable = false;
    /// The player has been told of the unreadable file.
    static inline bool configFileUnreadableTold = false;

    /// Every field back to its first value, and the addresses taken from the host settings.
    static void Reset();

    /// A missing or damaged file logs one warning and keeps what was read before the damage.
    static void ReadConfigFile();
    /// All 15 lines, atomically, readable by the owner only. A text with a line break is refused: the
    /// write fails with an error line and the old file stays.
    static void WriteConfigFile();
    static std::string ConfigFilePath();

    static std::string GetUrlBase();
    static int GetAdHeight() { return ADMOBHEIGHT; }
    static bool useMScript() { return usemscript; }
    static void SetUseMScript(bool use) { usemscript = use; }
    static std::string ConfigPath() { return "Config"; }
    static std::string ConfigWebPath();
    static bool InNoUsingWebPath(const std::string& name);
    static bool IsUseStream() { return false; }
};

/// Shared constants of the layer.
struct Defines {
    static constexpr int INVALID_ID = 0;
    static constexpr int DEF_RES_VERSION = 1;
    static constexpr const char* ASSET_BUNDLE_EXTENSION = "assetbundle";
    static constexpr char DIRECTORY_CHAR = '/';
    static constexpr const char* LOCAL_FILE_FLAG = "resources/";
    struct Color {
        float r, g, b, a;
    };
    static constexpr Color INVALID_COLOR{1, 1, 1, 0};
    static constexpr float INVISIBLE_POSITION[3] = {0, 9999, 0};
    static constexpr const char* MAT_TEX_PROPERTY_NAMES[3] = {"_MainTex", "_BumpMap", "_Cube"};
};

class GameSystemInfo {
public:
    /// No trailing separator.
    static std::string PersistentDataPath();
    /// Whether this is the Android build of the game, which the desktop plays as: the one question that every
    /// "on Android" of the layer asks, so that they all agree.
    static bool IsAndroidBuild();
    /// Traces the device's properties; the trace writes nothing.
    static void CollectSystemInfo();
};

}  // namespace online::publisher
