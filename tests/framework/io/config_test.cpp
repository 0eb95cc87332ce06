/*
 * Checks how Config takes over a product's constants and how Init turns servers, platform,
 * language and stored settings into addresses. Config's fields are static, so each test opens a
 * ConfigScope first, then assigns its inputs and only then calls Create or Init, since the
 * addresses are computed in that call and do not follow later assignments.
 */
#include <gtest/gtest.h>

#include "framework/io/config.h"
#include "platform/preferences.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/scratch_folders.h"

namespace framework {
namespace {

// These constants hide the ones of Config; a name not declared here, such as DEBUG_FAST, resolves
// to the base and so keeps its value.
struct ProductConfig : Config {
    [[maybe_unused]] static constexpr int APPLI_TYPE = APPLI_TYPE_IOS;
    static constexpr bool DEBUG = false;
    static constexpr bool EDITOR = false;
    static constexpr int PID = 107;
};

TEST(Config, TakesOverTheGamesSettingsExceptThePlatform) {
    const ConfigScope config;
    const ScratchFolders folders;
    platform::Preferences::SetString("BUILD_EMULATION", "en");
    Config::Create<ProductConfig>();
    EXPECT_EQ(Config::PID, 107);
    EXPECT_FALSE(Config::DEBUG);
    EXPECT_TRUE(Config::DEBUG_FAST);
    // The product says iOS, but the platform stays what it was.
    EXPECT_EQ(Config::APPLI_TYPE, Config::APPLI_TYPE_ANDROID);
    EXPECT_EQ(Config::LANGUAGE, Config::LANGUAGE_OF_DEVICE);

    // The stored language was already set during the first Create, where EDITOR was false and it
    // had no effect. Passing Config itself keeps EDITOR true, and now the setting counts.
    Config::EDITOR = true;
    Config::Create<Config>();
    EXPECT_EQ(Config::LANGUAGE, Config::LANGUAGE_ENGLISH);
}

TEST(Config, MapsExtensionsPerPlatform) {
    const ConfigScope config;
    // Each occurrence is replaced, not just the one at the end of a name, and upper case is left
    // alone.
    EXPECT_EQ(Config::ConvertExtension("a.gif.gif b.mld c.GIF"), "a.png.png b.ogg c.GIF");
    Config::APPLI_TYPE = Config::APPLI_TYPE_FEATURE_PHONE;
    EXPECT_EQ(Config::ConvertExtension("b.mld"), "b.spf");
}

TEST(Config, BuildsThePortalAddresses) {
    const ConfigScope config;
    const LanguageScope english(Language::ENGLISH);
    Config::PORTAL_SERVER = "http://portal.test";
    Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
    Config::BUILD_TYPE = Config::BUILD_TYPE_AMAZON;
    // Must follow the assignments above. The language shows only in the site's address; the
    // package keeps its name.
    Config::Init("");
    EXPECT_EQ(Config::URL_PACKAGE, "http://portal.test/Rb3wQm9x/gm25/zq_android_ja.jar");
    EXPECT_EQ(Config::URL_RANKING, "http://portal.test/Rb3wQm9x/gm25/ranking.php?&pid=25");
    EXPECT_EQ(Config::URL_SP, "http://portal.test/Rb3wQm9x/gm25/save.php?&pid=25");
    EXPECT_EQ(Config::URL_DATA, "http://portal.test/Rb3wQm9x/gm25/903/");
    EXPECT_EQ(Config::URL_SITE, "http://portal.test/android/amazon/en/?pid=25&from=on50");
}

TEST(Config, TakesThePortalFromTheInstallationsSetting) {
    const ConfigScope config;
    const ScratchFolders folders;
    Config::PORTAL_SERVER = "http://portal.test";
    platform::Preferences::SetString(Config::PORTAL_SERVER_SETTING, "http://127.0.0.1:8080/");
    Config::Init("");
    // The stored portal wins over the built-in one, and its closing slash is dropped so that the
    // path does not start with two.
    EXPECT_EQ(Config::URL_SP, "http://127.0.0.1:8080/Rb3wQm9x/gm25/save.php?&pid=25");
}

TEST(Config, TakesTheWebSiteFromTheInstallationsSettingAndKeepsTheBuiltInOneWithout) {
    const ConfigScope config;
    const ScratchFolders folders;
    Config::WEB_SERVER = "http://web.test";
    Config::Init("");
    EXPECT_EQ(Config::WEB_SERVER, "http://web.test");
    // Both closing slashes have to go, not just one.
    platform::Preferences::SetString(Config::WEB_SERVER_SETTING, "http://127.0.0.1:8080//");
    Config::Init("");
    EXPECT_EQ(Config::WEB_SERVER, "http://127.0.0.1:8080");
}

TEST(Config, AFeaturePhoneUsesTheServerItWasDownloadedFrom) {
    const ConfigScope config;
    Config::APPLI_TYPE = Config::APPLI_TYPE_FEATURE_PHONE;
    Config::TEST_DOWNLOAD_HOST = "downtest.test";
    Config::DEVELOPMENT_SERVER = "D";
    Config::MOBILE_SITE_SERVER = "M";
    Config::WEB_SERVER = "W";
    // The host of the download source decides: the test host selects D, another host M, and an
    // empty source W. Init runs again for each case, so nothing of the previous source may linger.
    const struct {
        const char *source, *saves, *data;
    } cases[] = {
        {"http://downtest.test/a.jar", "D/SB/game/Hx5tLp2v/spout/gm25/", "D/SB/game/gm25/bin/sb/"},
        {"http://download.test/a.jar", "M/SB/game/Hx5tLp2v/spout/gm25/", "M/SB/game/gm25/bin/sb/"},
        {"", "W/appli/zq/bin/SB/", "W/appli/zq/bin/sb/"},
    };
    for (const auto& c : cases) {
        Config::Init(c.source);
        EXPECT_EQ(Config::URL_SP, c.saves);
        EXPECT_EQ(Config::URL_DATA, c.data);
    }
    // Still the state of the last case, the one with an empty source.
    EXPECT_EQ(Config::URL_REGIST, "W/appli/zq/bin/../../cgi/regist.php?&pid=25");
}

}  // namespace
}  // namespace framework
