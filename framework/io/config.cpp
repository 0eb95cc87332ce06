#include "framework/io/config.h"

#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/base/string_util.h"
#include "framework/text/language.h"
#include "platform/preferences.h"

namespace framework {

namespace {

/// Where the feature-phone edition was downloaded from; the other editions use the portal.
enum class Server { Portal, Development, MobileSite, Web };

std::string cachedPlatform;

Server FindServer(std::string_view sourceUrl) {
    if (Config::APPLI_TYPE != Config::APPLI_TYPE_FEATURE_PHONE) return Server::Portal;
    const std::string& host = Config::TEST_DOWNLOAD_HOST;
    if (host.empty()) return Server::Web;
    if (sourceUrl.starts_with("http://" + host)) return Server::Development;
    return sourceUrl.starts_with("http://" + host.substr(0, 4)) ? Server::MobileSite : Server::Web;
}

const std::string& MobileBase(Server server) {
    return server == Server::Development ? Config::DEVELOPMENT_SERVER : Config::MOBILE_SITE_SERVER;
}

std::string PackageFolder(Server server) {
    const std::string& name = Config::APPLI_NAME;
    switch (server) {
        case Server::Portal:
            return fmt::format("{}/{}/gm{}/", Config::PORTAL_SERVER, Config::PACKAGE_PATH_TOKEN, Config::PID);
        case Server::Web:
            return fmt::format("{}/appli/{}/bin/", Config::WEB_SERVER, name.substr(0, name.find('_')));
        default: return fmt::format("{}/SB/game/gm{}/bin/", MobileBase(server), Config::PID);
    }
}

std::string ScriptAddress(const std::string& script) {
    return fmt::format("{}?{}&pid={}", script, Config::CGI_COMMON_QUERY, Config::PID);
}

std::string PortalSite() {
    std::string path = "iphone/";
    if (Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID) {
        path = Config::BUILD_TYPE == Config::BUILD_TYPE_AMAZON ? "android/amazon/" : "android/";
    }
    if (!Language::Japanese()) path += "en/";
    return fmt::format("{}/{}?pid={}&from=on50", Config::PORTAL_SERVER, path, Config::PID);
}

void SetWebAddresses(const std::string& packageFolder) {
    Config::URL_SP = packageFolder + "SB/";
    Config::URL_SITE = fmt::format("{}/download/htm/{}/{}.htm", Config::DISTRIBUTOR_SERVER,
                                   Config::DISTRIBUTOR_APPLI_ID, Config::APPLI_NAME);
    Config::URL_VERSIONUP = Config::URL_SITE;
}

void SetMobileSiteAddresses(const std::string& base) {
    Config::URL_SP = fmt::format("{}/SB/game/{}/spout/gm{}/", base, Config::SAVE_PATH_TOKEN, Config::PID);
    Config::URL_SITE = fmt::format("{}/?uid=1&sid={}&from=gm{}", base, Config::PORTAL_SITE_ID, Config::PID);
    Config::URL_VERSIONUP =
        fmt::format("{}/i/f/game.php?cmd=download&{}={}&v=1", base, Config::PID_NAME, Config::PID);
}

/// A server named by a setting replaces the built-in one, without the "/" that its paths bring.
void TakeServerSetting(const char* key, std::string& server) {
    std::string named = platform::Preferences::GetString(key);
    if (named.empty()) return;
    while (named.ends_with('/')) named.pop_back();
    server = named;
}

}  // namespace

void Config::Init(std::string_view sourceUrl) {
    // The installation names the portal, whose save script support staff use, and the maker's web site;
    // unset keeps the built-in ones.
    TakeServerSetting(PORTAL_SERVER_SETTING, PORTAL_SERVER);
    TakeServerSetting(WEB_SERVER_SETTING, WEB_SERVER);
    const Server server = FindServer(sourceUrl);
    const std::string folder = PackageFolder(server);
    const std::string cgi = APPLI_TYPE == APPLI_TYPE_ANDROID ? folder : folder + "../../cgi/";

    URL_PACKAGE = folder + APPLI_NAME + ".jar";
    URL_REGIST = ScriptAddress(cgi + "regist.php");
    URL_RANKING = ScriptAddress(cgi + "ranking.php");
    URL_REGIST_SCORE = ScriptAddress(cgi + "regist_score.php");
    URL_GET_SCORE = ScriptAddress(cgi + "get_score.php");
    URL_DATA = folder + (server == Server::Portal ? "903/" : "sb/");
    URL_PHP = folder + "php/";

    if (server == Server::Portal) {
        URL_SP = ScriptAddress(folder + "save.php");
        URL_SITE = PortalSite();
    } else if (server == Server::Web) {
        SetWebAddresses(folder);
    } else {
        SetMobileSiteAddresses(MobileBase(server));
    }
}

const std::string& Config::GetPlatform() {
    if (cachedPlatform.empty())
        cachedPlatform = IApplication::GetProperty("microedition.platform").value_or("");
    return cachedPlatform;
}

std::string Config::ConvertExtension(std::string_view file) {
    if (APPLI_TYPE < APPLI_TYPE_FEATURE_PHONE || APPLI_TYPE > APPLI_TYPE_IOS) return std::string(file);
    const char* soundExtension = APPLI_TYPE == APPLI_TYPE_FEATURE_PHONE ? ".spf" : ".ogg";
    return StringUtil::Replace(StringUtil::Replace(file, ".gif", ".png"), ".mld", soundExtension);
}

void Config::ApplyBuildEmulation() {
    const std::string emulation = platform::Preferences::GetString("BUILD_EMULATION");
    if (emulation == "mu") LANGUAGE = LANGUAGE_OF_DEVICE;
    if (emulation == "ja") LANGUAGE = LANGUAGE_JAPANESE;
    if (emulation == "en") LANGUAGE = LANGUAGE_ENGLISH;
}

}  // namespace framework
