// The framework's settings, put back as they were when a test that changes them ends.
#pragma once

#include <tuple>

#include "framework/io/config.h"

namespace framework {

namespace config_settings {

using C = Config;
// A tuple of references to the settings themselves: reading it reads Config, and assigning to it
// writes Config. A setting that is not listed here keeps whatever a test gave it.
inline auto Settings() {
    return std::tie(C::APPLI_TYPE, C::BUILD_TYPE, C::PID, C::PID_NAME, C::APPLI_NAME, C::OUTPUT_CSV_NAME,
                    C::CGI_COMMON_QUERY, C::EDITOR, C::DEBUG, C::PTW, C::PRINT, C::COUNT_ENABLE,
                    C::USE_UNUSE_CHECK, C::DEBUG_CMD, C::DEBUG_CMD_DEV, C::SHOW_DEBUG, C::SHOW_FPS,
                    C::SHOW_MEM, C::DEBUG_SLOW, C::DEBUG_FAST, C::DEBUG_UID, C::UID, C::FPS_UNLIMITED,
                    C::TRACE_URL, C::POST_MARK, C::USE_HEAP_STORAGE, C::LANGUAGE, C::FULLSCREEN, C::ICLOUD,
                    C::LOCALIZE_FONT_SCALE, C::LOWDEPTH_TEST, C::LANDSCAPE_GAME, C::ADMOB_ENABLE, C::AD_SIZE,
                    C::AD_UNIT_ID, C::REGIST_ENABLE, C::PORTAL_SERVER, C::WEB_SERVER, C::MOBILE_SITE_SERVER,
                    C::DEVELOPMENT_SERVER, C::DISTRIBUTOR_SERVER, C::TEST_DOWNLOAD_HOST,
                    C::DISTRIBUTOR_APPLI_ID, C::PORTAL_SITE_ID, C::PACKAGE_PATH_TOKEN, C::SAVE_PATH_TOKEN,
                    C::URL_REGIST, C::URL_RANKING, C::URL_REGIST_SCORE, C::URL_GET_SCORE, C::URL_DATA,
                    C::URL_SITE, C::URL_VERSIONUP, C::URL_SP, C::URL_PACKAGE, C::URL_PHP);
}
// make_tuple stores values, where a plain copy of Settings() would hold the same references and
// change along with Config.
inline auto Copy() {
    return std::apply([](const auto&... setting) { return std::make_tuple(setting...); }, Settings());
}

}  // namespace config_settings

/// Saves every setting of Config, but the drawing counters, and restores them when it goes.
class ConfigScope {
public:
    ConfigScope() : saved_(config_settings::Copy()) {}
    // Assigns through the references, one setting after another. Scopes may be nested, as the
    // inner one ends first and puts back what the outer one's test had set.
    ~ConfigScope() { config_settings::Settings() = saved_; }
    // A copy would restore the settings a second time, at its own end.
    ConfigScope(const ConfigScope&) = delete;
    ConfigScope& operator=(const ConfigScope&) = delete;

private:
    // The type follows from the list in Settings, so a setting added there is saved and restored
    // with no change here.
    decltype(config_settings::Copy()) saved_;
};

}  // namespace framework
