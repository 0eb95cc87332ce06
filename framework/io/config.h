// The framework's switches and settings.
#pragma once

#include <string>
#include <string_view>

namespace framework {

/// Written during start-up, before any worker thread runs. The game derives a class from this one
/// and declares its own values under the same names; Create copies them over these defaults.
class Config {
public:
    static constexpr int APPLI_TYPE_FEATURE_PHONE = 1;
    static constexpr int APPLI_TYPE_ANDROID = 2;
    static constexpr int APPLI_TYPE_IOS = 3;
    static constexpr int BUILD_TYPE_AMAZON = 1;
    static constexpr int LANGUAGE_OF_DEVICE = -1;
    static constexpr int LANGUAGE_JAPANESE = 0;
    static constexpr int LANGUAGE_ENGLISH = 1;

    /// Takes over the settings that `GameConfig` declares, except APPLI_TYPE. Defaults that follow
    /// DEBUG are not worked out again.
    template <class GameConfig>
    static void Create();
    /// Builds the service addresses.
    static void Init(std::string_view sourceUrl);
    /// The device's model.
    static const std::string& GetPlatform();
    /// Maps picture and sound extensions to the ones that this platform ships.
    static std::string ConvertExtension(std::string_view file);

    // Platform and identity
    static inline int APPLI_TYPE = APPLI_TYPE_ANDROID;
    static inline int BUILD_TYPE = 0;
    static inline int PID = 25;
    static inline std::string PID_NAME = "cGlk";
    static inline std::string APPLI_NAME = "zq_android_ja";
    static inline std::string OUTPUT_CSV_NAME = "output";
    static inline std::string CGI_COMMON_QUERY;
    static inline bool EDITOR = true;

    // Debugging and diagnostics
    static constexpr bool DEFAULT_DEBUG = true;
    static constexpr bool DEFAULT_PTW = false;
    static constexpr bool DEFAULT_DEBUG_DISPLAY = DEFAULT_DEBUG && !DEFAULT_PTW;
    static inline bool DEBUG = DEFAULT_DEBUG;
    static inline bool PTW = DEFAULT_PTW;
    static inline bool PRINT = DEFAULT_DEBUG;
    static inline bool COUNT_ENABLE = DEFAULT_DEBUG;
    static inline bool USE_UNUSE_CHECK = DEFAULT_DEBUG_DISPLAY;
    static inline bool DEBUG_CMD = DEFAULT_DEBUG;
    static inline bool DEBUG_CMD_DEV = DEFAULT_DEBUG;
    static inline bool SHOW_DEBUG = DEFAULT_DEBUG_DISPLAY;
    static inline bool SHOW_FPS = DEFAULT_DEBUG_DISPLAY;
    static inline bool SHOW_MEM = false;
    static inline bool DEBUG_SLOW = DEFAULT_DEBUG_DISPLAY;
    static inline bool DEBUG_FAST = DEFAULT_DEBUG;
    static inline bool DEBUG_UID = false;
    static inline std::string UID;
    static inline bool FPS_UNLIMITED = false;
    static inline bool TRACE_URL = true;
    static inline bool POST_MARK = true;

    // Device, display and services
    static inline bool USE_HEAP_STORAGE = true;
    static inline int LANGUAGE = LANGUAGE_OF_DEVICE;
    static inline bool FULLSCREEN = false;
    static inline bool ICLOUD = false;
    static inline bool LOCALIZE_FONT_SCALE = false;
    static inline bool LOWDEPTH_TEST = false;
    static inline bool LANDSCAPE_GAME = false;
    static inline bool ADMOB_ENABLE = false;
    static inline int AD_SIZE = 0;
    static inline std::string AD_UNIT_ID = "ad-unit-2750813924073359/6428075129";
    static inline bool REGIST_ENABLE = false;

    // Draw statistics, kept while COUNT_ENABLE is on
    static inline int drawImageCount_ = 0;
    static inline int drawStringCount_ = 0;
    static inline int drawShapeCount_ = 0;
    static inline int drawImageArea_ = 0;
    static inline int drawSourceImageArea_ = 0;
    static inline int createImageArea_ = 0;
    static inline int checkCount_ = 0;

    // Servers, each "scheme://host". While one is empty its addresses name no host.
    static inline std::string PORTAL_SERVER;
    /// The setting that overrides PORTAL_SERVER.
    static constexpr const char* PORTAL_SERVER_SETTING = "PORTAL_SERVER";
    /// The maker's web site, whose pages the game opens in the browser.
    static inline std::string WEB_SERVER;
    /// The setting that overrides WEB_SERVER.
    static constexpr const char* WEB_SERVER_SETTING = "WEB_SERVER";
    static inline std::string MOBILE_SITE_SERVER;
    static inline std::string DEVELOPMENT_SERVER;
    static inline std::string DISTRIBUTOR_SERVER;
    static inline std::string TEST_DOWNLOAD_HOST;  ///< a bare host name
    static inline std::string DISTRIBUTOR_APPLI_ID;
    static inline std::string PORTAL_SITE_ID;
    static inline std::string PACKAGE_PATH_TOKEN = "Rb3wQm9x";
    static inline std::string SAVE_PATH_TOKEN = "Hx5tLp2v";

    // Service addresses, empty until Init
    static inline std::string URL_REGIST;
    static inline std::string URL_RANKING;
    static inline std::string URL_REGIST_SCORE;
    static inline std::string URL_GET_SCORE;
    static inline std::string URL_DATA;
    static inline std::string URL_SITE;
    static inline std::string URL_VERSIONUP;
    static inline std::string URL_SP;
    static inline std::string URL_PACKAGE;
    static inline std::string URL_PHP;

private:
    static void ApplyBuildEmulation();
};

template <class GameConfig>
void Config::Create() {
    PID = GameConfig::PID;
    APPLI_NAME = GameConfig::APPLI_NAME;
    OUTPUT_CSV_NAME = GameConfig::OUTPUT_CSV_NAME;
    EDITOR = GameConfig::EDITOR;
    DEBUG = GameConfig::DEBUG;
    PTW = GameConfig::PTW;
    PRINT = GameConfig::PRINT;
    COUNT_ENABLE = GameConfig::COUNT_ENABLE;
    USE_UNUSE_CHECK = GameConfig::USE_UNUSE_CHECK;
    DEBUG_CMD = GameConfig::DEBUG_CMD;
    SHOW_DEBUG = GameConfig::SHOW_DEBUG;
    SHOW_FPS = GameConfig::SHOW_FPS;
    SHOW_MEM = GameConfig::SHOW_MEM;
    DEBUG_UID = GameConfig::DEBUG_UID;
    UID = GameConfig::UID;
    TRACE_URL = GameConfig::TRACE_URL;
    LANGUAGE = GameConfig::LANGUAGE;
    FULLSCREEN = GameConfig::FULLSCREEN;
    ICLOUD = GameConfig::ICLOUD;
    LOCALIZE_FONT_SCALE = GameConfig::LOCALIZE_FONT_SCALE;
    LOWDEPTH_TEST = GameConfig::LOWDEPTH_TEST;
    ADMOB_ENABLE = GameConfig::ADMOB_ENABLE;
    AD_SIZE = GameConfig::AD_SIZE;
    AD_UNIT_ID = GameConfig::AD_UNIT_ID;
    REGIST_ENABLE = GameConfig::REGIST_ENABLE;
    if (EDITOR) ApplyBuildEmulation();
}

}  // namespace framework
