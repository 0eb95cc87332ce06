// The bundle file: what it holds, and what it refuses before anything is built from it.
#include "online/cloud/asset_bundle.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/base/exceptions.h"

namespace online::cloud {
namespace {

using Kind = AssetBundle::Kind;

// Wraps the lines as the only entry of a bundle, named "hero", which is also the name of the root
// node above them. Because Write builds the frame, a refusal in the tests below comes from the
// text alone.
Bytes Template(const std::string& lines) {
    return AssetBundle::Write({{"hero", Kind::Template, Bytes(lines.begin(), lines.end())}});
}

TEST(AssetBundle, ReadsATemplateTreeWithItsRenderersAndAnimations) {
    const auto bundle =
        AssetBundle::Parse(Template("body renderer=2 animation\nbody/arm\nbody/arm/hand renderer=256\n"));
    const auto hero = std::dynamic_pointer_cast<Node>(bundle->GetMainAsset());
    ASSERT_NE(hero, nullptr);
    Node* body = hero->FindChild("body");
    ASSERT_TRUE(body && body->renderer && body->animation);
    EXPECT_EQ(body->renderer->sharedMaterials.size(), 2u);
    // This path starts with the root's own name, whereas the paths given to FindChild start below
    // it.
    Node* hand = hero->GetTransFromRoot("hero/body/arm/hand");
    ASSERT_TRUE(hand && hand->renderer);
    // 256 is the most that is allowed; 257 is refused further down.
    EXPECT_EQ(hand->renderer->sharedMaterials.size(), 256u);
    EXPECT_FALSE(hero->FindChild("body/arm")->renderer);
}

/// The bytes an asset of a data-carrying kind holds, or nothing for another asset.
template <class Asset>
std::optional<Bytes> BytesOf(const std::shared_ptr<AssetObject>& asset) {
    // The cast gives null for a missing asset as well as for one of another kind, so both end as
    // nothing and never equal the expected bytes.
    const auto typed = std::dynamic_pointer_cast<Asset>(asset);
    if (!typed) return std::nullopt;
    return typed->bytes;
}

TEST(AssetBundle, EachKindOfEntryBecomesItsOwnKindOfAssetUnderItsName) {
    // All entries hold the same bytes, so only the kind can tell the assets apart.
    const Bytes data{'x', 'y'};
    const auto bundle = AssetBundle::Parse(AssetBundle::Write({{"words", Kind::Text, data},
                                                               {"skin", Kind::Texture, data},
                                                               {"paint", Kind::Material, data},
                                                               {"swing", Kind::AnimationClip, data}}));
    EXPECT_EQ(BytesOf<TextAsset>(bundle->LoadAsset("words")), data);
    EXPECT_EQ(BytesOf<Texture>(bundle->LoadAsset("skin")), data);
    EXPECT_NE(std::dynamic_pointer_cast<Material>(bundle->LoadAsset("paint")), nullptr);
    EXPECT_EQ(BytesOf<AnimationClip>(bundle->LoadAsset("swing")), data);
    // The main asset is the first entry written.
    EXPECT_EQ(bundle->GetMainAsset()->name, "words");
    EXPECT_EQ(bundle->LoadAsset("shadow"), nullptr);

    Bytes unknown = AssetBundle::Write({{"what", Kind::Text, data}});
    // The name takes 4 bytes for its length and 4 for its letters, so the kind is at 4 + 1 + 2 + 4
    // + 4 = 15.
    unknown[4 + 1 + 2 + 4 + 4] = 9;  // after the mark, format, count and the name "what": the kind
    EXPECT_THROW(AssetBundle::Parse(unknown), framework::IOException);
}

TEST(AssetBundle, UnloadingLetsGoAndDestroysTheHandedOutAssetsOnlyWhenAsked) {
    for (const bool all : {false, true}) {
        const auto bundle = AssetBundle::Parse(AssetBundle::Write({{"words", Kind::Text, Bytes{'x'}}}));
        // Held across the unloading, so the asset can still be asked whether it was destroyed,
        // even though the bundle no longer hands it out.
        const auto words = bundle->GetMainAsset();
        bundle->Unload(all);
        EXPECT_TRUE(bundle->IsUnloaded());
        EXPECT_EQ(bundle->GetMainAsset(), nullptr);
        EXPECT_EQ(bundle->LoadAsset("words"), nullptr);
        EXPECT_EQ(words->IsDestroyed(), all);
    }
}

TEST(AssetBundle, RefusesBytesThatAreNoBundleOrWouldBuildTooMuch) {
    std::string deep = "n";
    // One name and 32 more make 33, one level beyond the limit.
    for (int i = 0; i < 32; ++i) deep += "/n";
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"another file", Bytes{'s', 'a', 'v', 'e', 1, 0, 0}},
        {"cut short", Bytes{'P', 'B', 'D', 'L', 1, 0, 1}},
        {"slots beyond the limit", Template("body renderer=257\n")},
        {"slots below none", Template("body renderer=-1\n")},
        {"slots that are no number", Template("body renderer=two\n")},
        {"slots followed by more", Template("body renderer=2x\n")},
        {"an unknown field", Template("body shadow\n")},
        {"a node too deep", Template(deep + "\n")},
    };
    // The first case has a wrong mark. The second has a good header that promises one entry and
    // then ends.
    for (const auto& c : cases) EXPECT_THROW(AssetBundle::Parse(c.bytes), framework::IOException) << c.what;
    // Dropping the first two characters, "n/", leaves 32 names, the deepest tree that is accepted.
    EXPECT_NO_THROW(AssetBundle::Parse(Template(deep.substr(2) + "\n"))) << "32 names deep";
}

}  // namespace
}  // namespace online::cloud
