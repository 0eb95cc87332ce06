/*
 * Checks a handful of static helpers: path cutting, download addresses, and three small settings
 * read from asset files. The fixture points the process-wide asset folder at a fresh scratch
 * folder, so a test first sees a missing file and then ships one with Ship to see the same reader
 * succeed. The results land in static fields such as mSDKPlatform and ServerListURL, which outlive
 * a single test. That is why state is reset at both ends and why the order of shipping and reading
 * matters.
 */
#include "game/legacy/publisher/publisher_facts.h"

#include <gtest/gtest.h>

#include "game/legacy/publisher/plain_log.h"
#include "game/legacy/publisher/settings_files.h"
#include "online/publisher/game_defines.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

using online::publisher::GameDefines;

/// An asset folder of its own, with a few text resources.
class PublisherFacts : public online::publisher::PublisherTest {
protected:
    // mkdtemp rewrites the six X characters in place, so afterwards the string holds the real
    // folder name.
    PublisherFacts() : assets(testing::TempDir() + "persio-assets-XXXXXX") {
        if (!mkdtemp(assets.data())) throw std::runtime_error("no scratch folder");
        // The old folder has to be read before SetFolder replaces it, as the destructor puts it
        // back.
        previous = platform::Assets::GetFolder();
        platform::Assets::SetFolder(assets);
        // The platform is cached in a static field; a value left by an earlier test would make the
        // first read here return early instead of failing.
        PublisherDefines::mSDKPlatform.reset();
    }
    ~PublisherFacts() override {
        platform::Assets::SetFolder(previous);
        platform::Files::RemoveFolder(assets);
        PublisherDefines::mSDKPlatform.reset();
    }
    void Ship(const std::string& name, const std::string& text) const {
        const std::string path = assets + "/" + name;
        // Creates the parent folder before writing: for "Data/SDKPlatform" the path is cut at its
        // last slash, leaving the Data folder.
        platform::Files::CreateFolder(path.substr(0, path.rfind('/')));
        platform::Files::Write(path, std::vector<uint8_t>(text.begin(), text.end()));
    }

    std::string assets, previous;
};

TEST(PathFacts, TestsPrefixesAndCutsRootsAndExtensions) {
    EXPECT_TRUE(PathFacts::IsFileInPath("UIX/a.png", "ui"));
    EXPECT_FALSE(PathFacts::IsFileInPath("art/a.png", "ui"));
    // The root is compared without regard to case and cut only when it matches: "assets" is
    // removed from "Assets\\UI\\Icon.PNG", while "other" leaves the whole path. Backslashes become
    // slashes and the result is lower-cased either way.
    const struct {
        const char *path, *root;
        bool extension;
        const char* result;
    } cases[] = {{"Assets\\UI\\Icon.PNG", "assets", false, "ui/icon"},
                 {"Assets\\UI\\Icon.PNG", "assets", true, "ui/icon.png"},
                 {"Assets/UI/Icon.PNG", "other", true, "assets/ui/icon.png"},
                 {"Icon.PNG", "", false, "icon"}};
    for (const auto& c : cases)
        EXPECT_EQ(PathFacts::GetPathInFolder(c.path, c.root, c.extension), c.result) << c.path;
    // Both "Resources/" parts go, the leading one and the inner one, not just the first.
    EXPECT_EQ(PathFacts::RemoveLocalFlag("Resources/UI/Resources/x"), "ui/x");
    EXPECT_EQ(PathFacts::RemoveLocalFlag("/A\\Resources/"), "/a/");
}

TEST_F(PublisherFacts, BuildsTheDownloadAddressesFromTheirBases) {
    GameDefines::UpgradUrlBase = "http://host/bundle/";
    GameDefines::SERVER_URL_BASE = "http://host/res/";
    EXPECT_EQ(PublisherDefines::UpgradUrl(), "http://host/bundle/android/");
    EXPECT_EQ(PublisherDefines::ResourceURL(), "http://host/res/");
    EXPECT_EQ(PublisherDefines::useMScript(), GameDefines::usemscript);
}

TEST_F(PublisherFacts, ReadsTheSdkPlatformOnceAndRetriesAfterAFailure) {
    // A missing file throws and leaves the field unset, which is what lets the later call try
    // again.
    EXPECT_THROW(PublisherDefines::ReadSDKPlatform(), std::runtime_error);
    EXPECT_FALSE(PublisherDefines::mSDKPlatform);
    Ship("Data/SDKPlatform", "desktop");
    const PlainLogCapture plain;
    PublisherDefines::ReadSDKPlatform();
    EXPECT_EQ(PublisherDefines::mSDKPlatform, "desktop");
    Ship("Data/SDKPlatform", "other");
    PublisherDefines::ReadSDKPlatform();
    EXPECT_EQ(PublisherDefines::mSDKPlatform, "desktop");
    // One line, though the reader was called twice after the file appeared: the second call finds
    // the cached value and neither reads nor logs.
    EXPECT_EQ(plain.Lines(), std::vector<std::string>{"Current sdkPlatform is desktop"});
}

TEST_F(PublisherFacts, TakesTheServerListFromTheSettingFilesFirstLine) {
    GameDefines::ServerListURL = "kept";
    PublisherDefines::ReadSettingInResFolder();
    // A file that cannot be opened is logged and leaves the old address in place.
    EXPECT_EQ(GameDefines::ServerListURL, "kept");
    EXPECT_TRUE(Logged("Open setting  file failed, Exception:"));
    Ship("Resources/GameSetting/Setting.txt", "http://list/\r\nsecond\n");
    PublisherDefines::ReadSettingInResFolder();
    EXPECT_EQ(GameDefines::ServerListURL, "http://list/");
    // An empty file does open, so its first line counts as empty text and replaces the address,
    // unlike the missing file above.
    Ship("Resources/GameSetting/Setting.txt", "");
    PublisherDefines::ReadSettingInResFolder();
    EXPECT_EQ(GameDefines::ServerListURL, "");
}

TEST_F(PublisherFacts, ReadsTheVersionLowerCasedAndKeepsTheLastSetting) {
    const PlainLogCapture plain;
    GameSystemSetting::ParseVersionSetting();
    EXPECT_FALSE(GameSystemSetting::GetVersionSetting()->Version);
    EXPECT_EQ(plain.Lines().back(),
              "[VersionSetting:]Cannot find the file GameSetting/Version in the Resources directory.");

    Ship("Data/GameSetting/Version", "[VERSION]\nVersion = 1.2.0B\n");
    const auto first = GameSystemSetting::GetVersionSetting();
    GameSystemSetting::InitConfigs();
    // InitConfigs puts a new setting object in place instead of filling the one handed out before.
    EXPECT_NE(GameSystemSetting::GetVersionSetting(), first);
    EXPECT_EQ(GameSystemSetting::GetVersionSetting()->Version, "1.2.0b");
    EXPECT_TRUE(platform::Files::FolderExists(GameSystemSetting::PersistentPath));
    EXPECT_EQ(StringToUTF8ByteArray("é"), (framework::Bytes{0xC3, 0xA9}));
}

}  // namespace
}  // namespace legacy::publisher
