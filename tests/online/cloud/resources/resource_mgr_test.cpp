// The resource loader: built-in resources, downloaded bundles and streamed bundles with their version
// table.
#include "online/cloud/resources/resource_mgr.h"

#include <gmock/gmock.h>

#include "online/cloud/asset_bundle.h"
#include "online/cloud/resources/www_loader_mgr.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "tests/support/online/fake_www.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::cloud {
namespace {

using publisher::Debug;
using publisher::GameDefines;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

framework::Bytes TextBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

framework::Bytes Bundle(const std::string& text) {
    return AssetBundle::Write({{"main", AssetBundle::Kind::Text, TextBytes(text)}});
}

std::string TextOf(const std::shared_ptr<AssetObject>& object) {
    const auto* text = dynamic_cast<const TextAsset*>(object.get());
    return text ? text->GetText() : "<none>";
}

// The log, the game settings, the asset folder and the scene are process-wide, so they are set up
// and undone around a test. The scene is cleared first, while the settings and folders its
// components were started with still stand. The log callback holds a pointer to this fixture and
// must be taken out before the fixture ends.
class ResourceLoader : public testing::Test {
protected:
    ResourceLoader() {
        Debug::Reset();
        Debug::SetPlatformLog(
            [this](publisher::PlatformLogType, const std::string& line) { log.push_back(line); });
        GameDefines::Reset();
        GameDefines::RESOURCE_URL_BASE = "http://res/";
        assetsBefore = platform::Assets::GetFolder();
        platform::Assets::SetFolder(assets.path);
    }
    ~ResourceLoader() override {
        platform::Scene::Clear();
        publisher::EventManager::Clear();
        GameDefines::Reset();
        platform::Assets::SetFolder(assetsBefore);
        Debug::SetPlatformLog(nullptr);
        Debug::Reset();
    }

    /// "GlobalScripts" with the queue before the loader, as the publisher layer builds it.
    ResourceMgr& Start(bool stream) {
        platform::SceneObject& global = platform::SceneObject::Create("GlobalScripts");
        queue = &global.AddComponent<WwwLoaderMgr>();
        ResourceMgr& loader = global.AddComponent<ResourceMgr>();
        // The mode is set before the first frame runs, so that the loader's first update already
        // finds it.
        loader.UseStream(stream);
        platform::Scene::Update();
        return loader;
    }
    // The name may contain folders, which are made here, and carries an extension that the tests
    // leave out when they load: "Config/changegaoji" finds the .xml file.
    void BuiltIn(const std::string& name, const std::string& text) {
        const std::string path = assets.path + "/Data/" + name;
        platform::Files::CreateFolder(path.substr(0, path.rfind('/')));
        platform::Files::Write(path, TextBytes(text));
    }
    void Downloaded(const std::string& file, const std::string& text) {
        // No slash is added on either side, so DOWNLOAD_FOLDER has to bring its own.
        const std::string folder = data.path + ResourceMgr::DOWNLOAD_FOLDER;
        platform::Files::CreateFolder(folder);
        platform::Files::Write(folder + file, Bundle(text));
    }
    // Records an answer as text and error; a load that is not answered leaves results as it was.
    ResourceDelegate Keep() {
        return [this](const std::shared_ptr<AssetObject>& object, const std::string& error) {
            results.emplace_back(TextOf(object), error);
        };
    }

    platform::ScratchDataFolder assets;
    /// Made last, so that it is the data folder.
    platform::ScratchDataFolder data;
    std::string assetsBefore;
    FakeDownloads downloads;
    WwwLoaderMgr* queue = nullptr;
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> results;
};

TEST_F(ResourceLoader, LoadsBuiltInResourcesUnlessDownloadedBundlesMayBeUsed) {
    ResourceMgr& loader = Start(false);
    EXPECT_TRUE(loader.IsPreloadLoaded()) << "nothing to preload without streaming";
    EXPECT_THAT(downloads.made, IsEmpty());
    BuiltIn("Config/changegaoji.xml", "<Items/>");
    EXPECT_EQ(TextOf(loader.Load("Config/changegaoji")), "<Items/>");

    GameDefines::UpgradCanBeUse = true;
    EXPECT_EQ(TextOf(loader.Load("Config/changegaoji")), "<Items/>") << "no bundle: the built-in one";
    EXPECT_THAT(log, IsEmpty());

    // The two loads turn a resource name into a file name differently. The synchronous one
    // replaces both kinds of slash, so "ui/btn\ok" becomes "ui~btn~ok"; the asynchronous one
    // replaces the forward slash and keeps the backslash. Different texts in the two files show
    // which one was read.
    Downloaded("ui~btn~ok.AssetBundle", "synchronous");
    Downloaded("ui~btn\\ok.AssetBundle", "asynchronous");
    EXPECT_EQ(TextOf(loader.Load("ui/btn\\ok")), "synchronous");
    loader.Load("ui/btn\\ok", Keep());
    EXPECT_THAT(results, ElementsAre(std::pair{std::string("asynchronous"), std::string()}));

    Downloaded("broken.AssetBundle", "");
    platform::Files::Write(data.path + ResourceMgr::DOWNLOAD_FOLDER + "broken.AssetBundle",
                           TextBytes("junk"));
    BuiltIn("broken.txt", "built in");
    EXPECT_EQ(loader.Load("broken"), nullptr) << "a bad bundle gives nothing, not the built-in resource";
    EXPECT_THAT(log.back(), HasSubstr("Load Res Failed :broken"));
}

TEST_F(ResourceLoader, TheAsynchronousLocalLoadDropsBlanksAndLeavesAMissingOneUnanswered) {
    ResourceMgr& loader = Start(false);
    BuiltIn("myicon.txt", "icon");
    loader.Load("my icon", Keep());
    EXPECT_THAT(results, ElementsAre(std::pair{std::string("icon"), std::string()}));
    EXPECT_EQ(loader.Load("my icon"), nullptr) << "the synchronous load keeps the blank";
    EXPECT_THAT(log.back(), HasSubstr("Load Res Failed :my icon"));

    // The callback is not run for a missing resource, so the log line is the sole sign of it; code
    // that waits for an answer would wait on.
    loader.Load("no such", Keep());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_THAT(log.back(), HasSubstr(" ---------------- nosuch ------ Res Does not exist!"));
}

TEST_F(ResourceLoader, StreamedBundlesTakeTheirFolderAndVersionFromThePreloadedTable) {
    ResourceMgr& loader = Start(true);
    const std::string base = GameDefines::GetUrlBase();
    // With the frame run in Start this makes three, by which time the three preload requests are
    // out.
    platform::Scene::Update();
    platform::Scene::Update();
    for (const char* name : {"version", "DownloadStrategy", "LocalLevel"}) {
        ASSERT_EQ(downloads.For(base + name + ".assetbundle").size(), 1u) << name;
        EXPECT_EQ(downloads.For(base + name + ".assetbundle")[0]->version, -1);
    }
    EXPECT_FALSE(loader.IsPreloadLoaded());
    // Fields are split by '$': name, tag, version, and a fourth that is ignored. Lines may end in
    // "\r\n" or "\n". The folder is built as version, underscore, tag.
    downloads.For(base + "version.assetbundle")[0]->Finish(
        Bundle("panel$a1$201605101230\r\nx$t$999912312359$extra\n"));
    downloads.For(base + "DownloadStrategy.assetbundle")[0]->Finish(Bundle("a\nb\n"));
    downloads.For(base + "LocalLevel.assetbundle")[0]->Finish(Bundle("c"));
    platform::Scene::Update();
    EXPECT_TRUE(loader.IsPreloadLoaded());
    // The id is the version less 201201010000: 201605101230 gives 404091230, which fits in 32
    // bits.
    EXPECT_EQ(loader.GetCacheID("panel"), 404091230);
    EXPECT_EQ(loader.GetCachePath("panel"), "201605101230_a1/");
    // Here the difference is 798711302359; taking off 186 times 4294967296 leaves -152614697. Ids
    // can thus be negative and need not rise with the version.
    EXPECT_EQ(loader.GetCacheID("x"), -152614697) << "the 64-bit difference cut to 32 bits";
    EXPECT_THAT(loader.StrategyResList(), ElementsAre("a", "b"));

    // The table is searched by the last part of the name, so "ui/panel" finds "panel" and "ui/" is
    // missing from the address. A name not in the table gets "error999" in front and a plain
    // request with version -1, and a full file address is used unchanged.
    loader.Load("ui/panel", Keep());
    loader.Load("foo", Keep());
    loader.Load("file:///tmp/own.assetbundle", Keep());
    platform::Scene::Update();
    platform::Scene::Update();
    platform::Scene::Update();
    ASSERT_EQ(downloads.For(base + "201605101230_a1/panel.assetbundle").size(), 1u);
    EXPECT_EQ(downloads.For(base + "201605101230_a1/panel.assetbundle")[0]->version, 404091230);
    ASSERT_EQ(downloads.For(base + "error999foo.assetbundle").size(), 1u);
    EXPECT_EQ(downloads.For(base + "error999foo.assetbundle")[0]->version, -1);
    ASSERT_EQ(downloads.For("file:///tmp/own.assetbundle").size(), 1u);

    downloads.For(base + "201605101230_a1/panel.assetbundle")[0]->Finish(Bundle("the panel"));
    downloads.For(base + "error999foo.assetbundle")[0]->Fail("404 Not Found");
    platform::Scene::Update();
    // The third request is left open, so two answers are expected, in either order.
    EXPECT_THAT(results, testing::UnorderedElementsAre(
                             std::pair{std::string("the panel"), std::string()},
                             std::pair{std::string("<none>"), std::string("404 Not Found")}));
}

TEST_F(ResourceLoader, ABadPreloadLineLeavesThePreloadIncomplete) {
    const struct {
        const char* version;
        const char* localLevel;
    } cases[] = {
        {"a$t$1\nb$t", "x"},
        {"a$t$1\nb$t$later", "x"},
        {"a$t$1\na$t$2", "x"},
        {"a$t$1", "x\nx"},
    };
    for (const auto& c : cases) {
        ResourceMgr& loader = Start(true);
        platform::Scene::Update();
        platform::Scene::Update();
        for (const auto& request : downloads.made) {
            const bool isVersion = request->Url().ends_with("version.assetbundle");
            const bool isLocal = request->Url().ends_with("LocalLevel.assetbundle");
            request->Finish(Bundle(isVersion ? c.version : isLocal ? c.localLevel : ""));
        }
        platform::Scene::Update();
        EXPECT_FALSE(loader.IsPreloadLoaded()) << c.version << " / " << c.localLevel;
        EXPECT_EQ(loader.GetCachePath("a"), "1_t/") << "the lines before the bad one stay";
        // The next case needs a new loader with an empty table, and a request list that holds
        // nothing from this one.
        platform::Scene::Clear();
        downloads.made.clear();
    }
}

}  // namespace
}  // namespace online::cloud
