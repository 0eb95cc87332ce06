// The bundle file: what it holds, and what it refuses before anything is built from it.
#include "online/cloud/asset_bundle.h"

#include <gtest/gtest.h>

#include "framework/base/exceptions.h"

namespace online::cloud {
namespace {

using Kind = AssetBundle::Kind;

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
    Node* hand = hero->GetTransFromRoot("hero/body/arm/hand");
    ASSERT_TRUE(hand && hand->renderer);
    EXPECT_EQ(hand->renderer->sharedMaterials.size(), 256u);
    EXPECT_FALSE(hero->FindChild("body/arm")->renderer);
}

TEST(AssetBundle, RefusesBytesThatAreNoBundleOrWouldBuildTooMuch) {
    std::string deep = "n";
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
        {"an unknown field", Template("body shadow\n")},
        {"a node too deep", Template(deep + "\n")},
    };
    for (const auto& c : cases) EXPECT_THROW(AssetBundle::Parse(c.bytes), framework::IOException) << c.what;
    EXPECT_NO_THROW(AssetBundle::Parse(Template(deep.substr(2) + "\n"))) << "32 names deep";
}

}  // namespace
}  // namespace online::cloud
