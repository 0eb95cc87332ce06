// The bundle library's loaders: shared package downloads with their limit, asset loaders over a manifest's
// dependencies, the creator that binds them, and the download priorities of levels.
#include "online/cloud/resources/asset_loader.h"

#include <gmock/gmock.h>

#include "online/cloud/asset_bundle.h"
#include "online/cloud/manifest.h"
#include "online/cloud/resources/asset_pri.h"
#include "online/publisher/debug.h"
#include "tests/support/online/fake_www.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::cloud {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using Kind = AssetBundle::Kind;

// Both loader managers are reached through static calls and outlive a test, so the fixture clears
// them. Asset loaders release their package downloads as they are destroyed, which is why they go
// first, while the download manager still has its entries.
class BundleLoaders : public testing::Test {
protected:
    BundleLoaders() { WwwLoaderManager::Reset(); }
    ~BundleLoaders() override {
        AssetLoaderManager::DestroyAllLoaders();
        WwwLoaderManager::Reset();
    }

    // Gives the newest request for the address, or nullptr if none was made; a caller that
    // dereferences the result must have run WwwLoaderManager::Update first, since creating a
    // loader sends nothing.
    std::shared_ptr<FakeWww> RequestFor(const std::string& url) const {
        const auto found = downloads.For(url);
        return found.empty() ? nullptr : found.back();
    }

    platform::ScratchDataFolder data;
    FakeDownloads downloads;
};

TEST_F(BundleLoaders, KeysPackagesUnderTheBasePathAndFetchesThemByVersion) {
    const auto bare = WwwLoaderManager::CreateLoader("Pkg/00001", 2, false);
    EXPECT_EQ(bare->AssetPath(), "pkg/00001") << "the package path alone, in lower case";

    // The base path is put into the same form as the package paths: lower case, forward slashes,
    // no slash at the end. It applies to loaders made from here on; "pkg/00001" keeps its key and
    // is requested below without the prefix.
    WwwLoaderManager::BasePath("Bundles\\Android/");
    EXPECT_EQ(WwwLoaderManager::BasePath(), "bundles/android");
    const auto loader = WwwLoaderManager::CreateLoader("00003", 7, true);
    EXPECT_EQ(loader->AssetPath(), "bundles/android/00003");
    EXPECT_FALSE(loader->Started());
    WwwLoaderManager::Update();
    ASSERT_NE(RequestFor("bundles/android/00003_7.assetbundle"), nullptr);
    EXPECT_EQ(RequestFor("bundles/android/00003_7.assetbundle")->version, 7) << "through the cache";
    EXPECT_EQ(RequestFor("pkg/00001_2.assetbundle")->version, -1) << "a plain request";
}

// The package path alone is the key: the second call asks for version 9 and another cache setting,
// yet gets the loader made for version 1. The count goes from 2 to 1 to 0, and the entry leaves
// the manager at 0. The test's own pointers keep the object alive for the release that is one too
// many.
TEST_F(BundleLoaders, SharesADownloadUntilItsLastReferenceIsDropped) {
    const auto first = WwwLoaderManager::CreateLoader("00003", 1, false);
    const auto second = WwwLoaderManager::CreateLoader("00003", 9, true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    WwwLoaderManager::DestroyLoader(first);
    EXPECT_EQ(WwwLoaderManager::Pending(), 1u);
    WwwLoaderManager::DestroyLoader(second);
    EXPECT_EQ(WwwLoaderManager::Pending(), 0u);
    EXPECT_THROW(WwwLoaderManager::DestroyLoader(first), publisher::AssertExpeption)
        << "one release too many";
}

TEST_F(BundleLoaders, StartsDownloadsUpToTheLimitAndNoneWhilePaused) {
    for (int i = 0; i < 12; ++i) WwwLoaderManager::CreateLoader(std::to_string(i), 0, false);
    WwwLoaderManager::Update();
    EXPECT_EQ(WwwLoaderManager::StartedCount(), 10u);
    EXPECT_EQ(WwwLoaderManager::Pending(), 2u);
    // A finished download gives up its place at the next Update. The paused Update moves these two
    // out and leaves 8 running; the one after the pause starts the two that waited, so 8 + 2 makes
    // 10 again.
    downloads.made[0]->Finish({});
    downloads.made[1]->Finish({});
    EXPECT_EQ(WwwLoaderManager::Pending(), 2u) << "completion alone starts nothing";

    WwwLoaderManager::Paused(true);
    WwwLoaderManager::Update();
    EXPECT_EQ(WwwLoaderManager::Finished(), 2u) << "finished downloads still move while paused";
    EXPECT_EQ(WwwLoaderManager::Pending(), 2u);
    WwwLoaderManager::Paused(false);
    WwwLoaderManager::Update();
    EXPECT_EQ(WwwLoaderManager::StartedCount(), 10u);
    EXPECT_EQ(WwwLoaderManager::Pending(), 0u);
}

/// A hero template whose body takes a skin material in slot 1 and a run clip; the skin takes a texture.
class ManifestLoaders : public BundleLoaders {
protected:
    // The packages get their names from the manifest, in order, and the calls below refer to them
    // as 00001 and 00002. The version becomes part of the address: 00002 is fetched as
    // "00002_4.assetbundle", while 00001 stays at version 0.
    ManifestLoaders() {
        manifest.CreateNewPackage(0);
        manifest.CreateNewPackage(0);
        manifest.AddAssetToPackage("hero", 1, "", "00001");
        for (const char* asset : {"skin", "run", "tex"}) manifest.AddAssetToPackage(asset, 1, "", "00002");
        manifest.AddDependMatToAsset("hero", "skin", "hero/body", 1);
        manifest.AddDependAnimToAsset("hero", "run", "Run", "hero/body");
        manifest.AddDependTexToAsset("skin", "tex", "_MainTex");
        manifest.UpdatePackageVersion("00002", 4);
    }
    // Answers both package requests, so a loader must exist and WwwLoaderManager::Update must have
    // run, or RequestFor gives nullptr here. The template text gives the body a renderer with one
    // empty material slot and an animation without clips.
    void FinishPackages() {
        const std::string body = "body renderer=1 animation\n";
        RequestFor("00001_0.assetbundle")
            ->Finish(AssetBundle::Write({{"hero", Kind::Template, Bytes(body.begin(), body.end())}}));
        RequestFor("00002_4.assetbundle")
            ->Finish(AssetBundle::Write({{"skin", Kind::Material, {}},
                                         {"run", Kind::AnimationClip, {1}},
                                         {"tex", Kind::Texture, {2}}}));
    }

    Manifest manifest;
};

TEST_F(ManifestLoaders, BuildsACopyOfTheTemplateWithItsMaterialsClipsAndTextures) {
    const auto hero = AssetLoaderManager::CreateLoader("hero", &manifest);
    // Asset loaders are stored by asset name and, unlike package downloads, are not counted:
    // CreateLoader runs twice here, yet the single DestroyLoader at the end removes the loader and
    // its copy.
    EXPECT_EQ(AssetLoaderManager::CreateLoader("hero", "elsewhere"), hero) << "the stored loader";
    // Skin and run; the texture hangs under skin and does not count as hero's own dependent.
    EXPECT_THAT(hero->DependLoaders(), testing::SizeIs(2));
    WwwLoaderManager::Update();
    EXPECT_EQ(downloads.made.size(), 2u) << "one download per package";
    EXPECT_EQ(hero->Load(), nullptr);
    EXPECT_FALSE(hero->IsDone());

    FinishPackages();
    const auto built = std::dynamic_pointer_cast<Node>(hero->Load());
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(hero->IsDone());
    EXPECT_EQ(built->name, "hero");
    Node* body = built->FindChild("body");
    ASSERT_TRUE(body && body->renderer && body->animation);
    // The template brings one slot, and binding the skin to slot 1 widens the list to two, with
    // slot 0 left null.
    ASSERT_EQ(body->renderer->sharedMaterials.size(), 2u);
    EXPECT_EQ(body->renderer->sharedMaterials[0], nullptr);
    const auto& skin = body->renderer->sharedMaterials[1];
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->textures.contains("_MainTex"));
    EXPECT_EQ(skin->textures.at("_MainTex")->bytes, Bytes{2});
    ASSERT_TRUE(body->animation->clips.contains("Run"));

    const auto bundle = RequestFor("00001_0.assetbundle")->Bundle();
    const auto original = std::dynamic_pointer_cast<Node>(bundle->LoadAsset("hero"));
    EXPECT_FALSE(original->FindChild("body")->renderer->sharedMaterials[0]) << "the bundle's own stays bare";

    // Releasing hero also releases its dependents' hold on the packages, so no download is left
    // waiting, running or finished.
    AssetLoaderManager::DestroyLoader(hero);
    EXPECT_TRUE(built->IsDestroyed()) << "the copy goes with its loader";
    EXPECT_EQ(WwwLoaderManager::Pending() + WwwLoaderManager::StartedCount() + WwwLoaderManager::Finished(),
              0u);
}

TEST_F(ManifestLoaders, AMaterialSlotBeyondTheRenderersLimitIsLeftOut) {
    // Slots count from 0, so this index is the first one past the end. The binding is dropped
    // without failing the load, and the list is not widened for it.
    manifest.AddDependMatToAsset("hero", "skin", "hero/body", Renderer::MAX_MATERIAL_SLOTS);
    const auto hero = AssetLoaderManager::CreateLoader("hero", &manifest);
    WwwLoaderManager::Update();
    FinishPackages();
    const auto built = std::dynamic_pointer_cast<Node>(hero->Load());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->FindChild("body")->renderer->sharedMaterials.size(), 2u) << "only slot 1 is bound";
}

TEST_F(ManifestLoaders, AveragesProgressOverTheDirectDependentsAndReportsTheirErrors) {
    manifest.AddAssetToPackage("extra", 0, "", "00001");
    manifest.AddDependTexToAsset("hero", "extra", "_Other");
    const auto hero = AssetLoaderManager::CreateLoader("hero", &manifest);
    WwwLoaderManager::Update();
    RequestFor("00001_0.assetbundle")->progress = 1;
    RequestFor("00002_4.assetbundle")->progress = 0.5f;
    // hero and extra lie in 00001, at 1; skin, its texture and run in 00002, at 0.5.
    const float skin = (0.5f + 0.5f) / 2;
    // That is (1 + 1 + 0.5 + 0.5) / 4 = 0.75. Skin and its texture weigh as one share; a flat
    // average over the five assets would give 3.5 / 5 = 0.7.
    EXPECT_THAT(hero->Progress(), FloatEq((1 + 1 + skin + 0.5f) / 4));

    // Hero's own package has not failed; the error comes up from the dependents in 00002 and is
    // enough to make Load give nothing.
    RequestFor("00002_4.assetbundle")->Fail("404");
    EXPECT_EQ(hero->Error(), "404");
    EXPECT_EQ(hero->Load(), nullptr);
}

TEST_F(ManifestLoaders, ACyclicManifestGivesAFiniteTree) {
    // Closes the loop hero, skin, hero. Skin still becomes a dependent of hero, but its way back
    // to hero is left out, which ends the recursion.
    manifest.AddDependMatToAsset("skin", "hero", "x", 0);
    const AssetLoader hero("hero", &manifest);
    const auto& skin = hero.DependLoaders().at("skin");
    EXPECT_FALSE(skin->DependLoaders().contains("hero"));
}

// PolicyCollection lists policy numbers split by '#', applied in that order, and PolicyNNum gives
// the n of policy N. For network 1, "4#3" first takes the 3 highest levels downwards (100, 99,
// 98), then the 2 lowest upwards (1, 2).
platform::XmlElement Priorities() {
    return platform::XmlElement::Parse(R"(<Packages>
        <Policys>
            <P PlayerType="0" PolicyCollection="2#5#1" Policy5Num="4"/>
            <P PlayerType="1" PolicyCollection="4#3" Policy3Num="2" Policy4Num="3"/>
            <P PlayerType="" PolicyCollection="5" Policy5Num="3"/>
        </Policys>
        <Package Level="1"><Asset FileName="a1"/></Package>
        <Package Level="2"><Asset FileName="a2"/></Package>
        <Package Level="8"><Asset FileName="a8"/></Package>
        <Package Level="9"/>
        <Package Level="10"><Asset FileName="a10"/><Asset FileName="b10"/></Package>
        <Package Level="11"/>
        <Package Level="12"/>
        <Package Level="98"/><Package Level="99"/><Package Level="100"/>
    </Packages>)");
}

// An entry maps a level to its files, and its first key is taken; an empty entry would make
// begin() invalid to dereference.
std::vector<int32_t> Levels(const AssetPri::LevelList& list) {
    std::vector<int32_t> levels;
    for (const auto& entry : list) levels.push_back(entry.begin()->first);
    return levels;
}

TEST(AssetPriorities, PicksLevelsByTheNetworksRules) {
    const struct {
        int32_t network;
        std::vector<int32_t> levels;
    } cases[] = {
        {0, {10, 8, 9, 11, 12}},  // the current level, then n 4 around it
        {1, {100, 99, 98, 1, 2}},
        {7, {11}},  // any other network: the unnamed policy, n 3
    };
    for (const auto& c : cases) {
        AssetPri priorities;
        priorities.Load(Priorities());
        // The result is a reference, and the empty list passed here ends with this statement.
        // Reading it afterwards works because a new list is built for level 10; where nothing is
        // built, the argument itself comes back, as the address check below shows.
        const AssetPri::LevelList& list = priorities.GetAssetsInLevelAndNetwork(10, c.network, {});
        EXPECT_EQ(Levels(list), c.levels) << c.network;
    }
    AssetPri priorities;
    priorities.Load(Priorities());
    const AssetPri::LevelList given = {{{5, {"given"}}}};
    EXPECT_EQ(&priorities.GetAssetsInLevelAndNetwork(0, 0, given), &given) << "nothing new to build";
    const auto& list = priorities.GetAssetsInLevelAndNetwork(10, 0, given);
    EXPECT_THAT(list.front().at(10), ElementsAre("a10", "b10"));
}

TEST(AssetPriorities, AMissingLevelOrPolicyIsAnErrorAndAForeignElementEndsTheReading) {
    AssetPri priorities;
    priorities.Load(Priorities());
    EXPECT_THROW(priorities.GetAssetsInLevelAndNetwork(50, 0, {}), std::out_of_range);

    // The foreign element in level 2 stops the whole reading: level 1 is kept, the half-read level
    // 2 is dropped, and the policies after it are not reached. Level 1 therefore exists in the
    // last check, and the lack of a policy is what throws.
    AssetPri partial;
    partial.Load(platform::XmlElement::Parse(R"(<Packages>
        <Package Level="1"><Asset FileName="a"/></Package>
        <Package Level="2"><Asset FileName="b"/><Other/></Package>
        <Policys><P PlayerType="0" PolicyCollection="2"/></Policys>
    </Packages>)"));
    EXPECT_TRUE(partial.Packages().contains(1));
    EXPECT_FALSE(partial.Packages().contains(2));
    EXPECT_TRUE(partial.Policies().empty());
    EXPECT_THROW(partial.GetAssetsInLevelAndNetwork(1, 0, {}), std::out_of_range);
}

}  // namespace
}  // namespace online::cloud
