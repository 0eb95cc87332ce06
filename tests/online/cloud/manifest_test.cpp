// The manifest of bundle packages: reading, writing, lookups and changes.
#include "online/cloud/manifest.h"

#include <gtest/gtest.h>

namespace online::cloud {
namespace {

// Parses the text and hands its root element to Load, so a test can state its starting manifest as
// XML.
Manifest Read(const std::string& xml) {
    Manifest manifest;
    manifest.Load(XmlElement::Parse(xml));
    return manifest;
}

// Holds deliberate oddities: package 00001 and asset hero appear twice with different versions,
// one texture entry is repeated, one child has an unknown element name, and package 00002 has
// neither version nor creation time.
constexpr const char* TWO_PACKAGES = R"(<Packages>
  <Package File="00001" Version="3" CreateTime="12.5">
    <Asset File="hero" Version="2" FromAsset="src/hero">
      <DependentMaterial Asset="skin" MaterialIndex="1" TransformPath="hero/body" />
      <DependentAnimation Asset="run" AnimationName="Run" TransformPath="hero" />
      <Unknown Asset="x" />
      <DependentTexture Asset="face" PropertyName="_MainTex" />
      <DependentTexture Asset="face" PropertyName="_MainTex" />
    </Asset>
    <Asset File="hero" Version="9" />
  </Package>
  <Package File="00001" Version="8" />
  <Package File="00002">
    <Asset File="skin" />
  </Package>
</Packages>)";

TEST(Manifest, ReadsPackagesAssetsAndEntriesKeepingTheFirstOfEachKey) {
    const Manifest manifest = Read(TWO_PACKAGES);
    // The second 00001 adds no entry, and the files come in the order of the text.
    EXPECT_EQ(manifest.GetAllPackageFiles(), (std::vector<std::string>{"00001", "00002"}));
    // The first 00001 wins with 3; the later one with 8 is ignored.
    EXPECT_EQ(manifest.GetPackageVersion("00001"), 3);
    EXPECT_EQ(manifest.GetPackageVersion("00002"), 0) << "a missing version reads as 0";
    // An unknown package throws here, unlike the asset lookups below, which return false and clear
    // their outputs.
    EXPECT_THROW(manifest.GetPackageVersion("00009"), std::out_of_range);

    std::string package;
    int version = -1;
    double createTime = -1;
    ASSERT_TRUE(manifest.GetAssetPackage("hero", package, version, createTime));
    EXPECT_EQ(package, "00001");
    EXPECT_EQ(createTime, 12.5);
    // The first hero has version 2; the second, with 9, is dropped.
    EXPECT_EQ(manifest.GetAsset("hero")->Version, 2);
    // The two equal face entries collapse into one, and the Unknown child is counted under no
    // kind.
    EXPECT_EQ(manifest.GetAssetDependTexCount("hero"), 1);
    EXPECT_EQ(manifest.GetAssetDependMatCount("hero"), 1);
    EXPECT_EQ(manifest.GetAssetDependAnimCount("hero"), 1);
    EXPECT_EQ(manifest.GetAssetDependAnimCount("nobody"), 0);
    // The outputs still hold values from the successful lookup above, so the empty name and the 0
    // that follow show that a failed lookup overwrites them.
    EXPECT_FALSE(manifest.GetAssetPackage("nobody", package, version));
    EXPECT_EQ(package, "");
    EXPECT_EQ(version, 0);

    std::string type;
    EXPECT_TRUE(manifest.GetDependentType("hero", "run", type));
    // The type is reported as the XML element name of the entry.
    EXPECT_EQ(type, "DependentAnimation");
    EXPECT_FALSE(manifest.GetDependentType("hero", "nothing", type));
    EXPECT_EQ(type, "");
}

TEST(Manifest, IgnoresAnElementThatIsNotAPackageList) {
    // Two ways to get nothing: a list without packages, and a root of another name, whose Package
    // child is not looked at.
    for (const char* xml : {"<Packages />", "<Other><Package File=\"1\" /></Other>"}) {
        EXPECT_TRUE(Read(xml).GetAllPackageFiles().empty()) << xml;
    }
}

TEST(Manifest, GivesNothingForAnEntryOutsideTheList) {
    const Manifest manifest = Read(TWO_PACKAGES);
    // hero has a single material, so 0 is the only valid index; -1 and 1 lie just outside on
    // either side.
    for (const int index : {-1, 1}) {
        // The starting values differ from the cleared ones, so an output left untouched would show
        // up.
        std::string asset = "?", transform = "?";
        int slot = -5;
        EXPECT_FALSE(manifest.GetAssetDependMatByIndex("hero", index, asset, slot, transform)) << index;
        EXPECT_EQ(asset, "");
        EXPECT_EQ(slot, 0);
        EXPECT_EQ(transform, "");
    }
}

TEST(Manifest, NamesANewPackageAfterTheLargestNumberedOne) {
    // The next name is the largest number plus one, padded to five digits: 00007 gives 00008, and
    // an empty list starts at 00001. Longer numbers are not cut, so 123456 gives 123457.
    const struct {
        std::vector<std::string> names;
        std::string next;
    } cases[] = {{{}, "00001"}, {{"00007", "abc"}, "00008"}, {{"123456"}, "123457"}};
    for (const auto& c : cases) {
        std::string xml = "<Packages>";
        for (const auto& name : c.names) xml += "<Package File=\"" + name + "\" />";
        Manifest manifest = Read(xml + "</Packages>");
        EXPECT_EQ(manifest.CreateNewPackage(1), c.next) << c.next;
        // The package is already part of the manifest at this point, as the version lookup throws
        // for an unknown one. It starts at version 0.
        EXPECT_EQ(manifest.GetPackageVersion(c.next), 0);
    }
}

TEST(Manifest, ChangesKeepOneEntryPerKeyAndOnlyRaiseVersions) {
    Manifest manifest = Read(TWO_PACKAGES);
    // An asset name is unique across the whole manifest: skin sits in 00002, so 00001 cannot take
    // it as well.
    EXPECT_FALSE(manifest.AddAssetToPackage("skin", 1, "", "00001")) << "held by another package";
    EXPECT_FALSE(manifest.AddAssetToPackage("new", 1, "", "00009")) << "no such package";
    EXPECT_TRUE(manifest.AddAssetToPackage("new", 1, "", "00002"));
    EXPECT_TRUE(manifest.AddDependTexToAsset("new", "face", "_MainTex"));
    // Adding an entry that is already there also returns true, so the result does not say that the
    // list grew. It is false for an unknown asset.
    EXPECT_TRUE(manifest.AddDependTexToAsset("new", "face", "_MainTex"));
    EXPECT_EQ(manifest.GetAssetDependTexCount("new"), 1);
    EXPECT_FALSE(manifest.AddDependTexToAsset("nobody", "face", "_MainTex"));

    // A lower version is accepted with true but changes nothing: 2 leaves 3 in place, and 4 then
    // raises it.
    EXPECT_TRUE(manifest.UpdatePackageVersion("00001", 2));
    EXPECT_EQ(manifest.GetPackageVersion("00001"), 3);
    EXPECT_TRUE(manifest.UpdatePackageVersion("00001", 4));
    EXPECT_EQ(manifest.GetPackageVersion("00001"), 4);
    // The result is true for an unknown package too, so callers cannot use it to learn whether the
    // package exists.
    EXPECT_TRUE(manifest.UpdatePackageVersion("00009", 4));

    EXPECT_TRUE(manifest.RemovePackage("00002"));
    EXPECT_FALSE(manifest.RemovePackage("00002"));
    // Removing a package takes its assets with it; new had been added to 00002.
    EXPECT_FALSE(manifest.HasAsset("new"));
}

TEST(Manifest, WritesWhatItReadsBack) {
    Manifest manifest = Read(TWO_PACKAGES);
    manifest.AddDependTexToAsset("skin", "odd\"<&name", "_Tex");
    const std::string xml = manifest.ToXMLString();
    // Pins the declaration, the tabs and the number format: 12.5 is written without padding zeros.
    EXPECT_EQ(xml.substr(0, xml.find("<Asset")),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Packages>\n"
              "\t<Package File=\"00001\" Version=\"3\" CreateTime=\"12.5\">\n\t\t");
    // Entries are written by kind, textures first, then materials and animations, although the
    // source text lists the texture last. The repeated texture appears once, and blank lines
    // follow the asset and the package.
    EXPECT_NE(
        xml.find(
            "\t\t\t<DependentTexture Asset=\"face\" PropertyName=\"_MainTex\" />\n"
            "\t\t\t<DependentMaterial Asset=\"skin\" MaterialIndex=\"1\" TransformPath=\"hero/body\" />\n"
            "\t\t\t<DependentAnimation Asset=\"run\" AnimationName=\"Run\" TransformPath=\"hero\" />\n"
            "\t\t</Asset>\n\n\t</Package>\n\n"),
        std::string::npos)
        << xml;

    const Manifest again = Read(xml);
    // Comparing the second output with the first covers every written field at once: reading and
    // writing again must change nothing.
    EXPECT_EQ(again.ToXMLString(), xml);
    std::string texture, property;
    ASSERT_TRUE(again.GetAssetDependTexByIndex("skin", 0, texture, property));
    // The quote, the angle bracket and the ampersand survive the trip through the file.
    EXPECT_EQ(texture, "odd\"<&name");
}

TEST(Manifest, LookupsSetEveryOutputAlsoWhenNothingIsFound) {
    const Manifest manifest = Read(TWO_PACKAGES);
    std::string flag = "?";
    EXPECT_TRUE(manifest.GetFromAssetFlag("hero", flag));
    EXPECT_EQ(flag, "src/hero");
    // flag still holds src/hero from the call before, so the empty text afterwards proves the
    // reset.
    EXPECT_FALSE(manifest.GetFromAssetFlag("nobody", flag));
    EXPECT_EQ(flag, "");

    EXPECT_EQ(manifest.GetAssetDependTexCount("nobody"), 0);
    EXPECT_EQ(manifest.GetAssetDependMatCount("nobody"), 0);
    std::string package = "?";
    int version = -1;
    double createTime = -1;
    EXPECT_FALSE(manifest.GetAssetPackage("nobody", package, version, createTime));
    EXPECT_EQ(createTime, 0);

    // An unknown asset, and an index past the one entry of each list.
    for (const auto& [asset, index] : {std::pair{"nobody", 0}, std::pair{"hero", 1}}) {
        std::string texture = "?", property = "?";
        EXPECT_FALSE(manifest.GetAssetDependTexByIndex(asset, index, texture, property)) << asset;
        // Joining the outputs checks them together: the sum is empty only if both were cleared.
        EXPECT_EQ(texture + property, "") << asset;
        std::string clip = "?", name = "?", transform = "?";
        EXPECT_FALSE(manifest.GetAssetDependAnimByIndex(asset, index, clip, name, transform)) << asset;
        EXPECT_EQ(clip + name + transform, "") << asset;
    }
    std::string clip, name, transform;
    ASSERT_TRUE(manifest.GetAssetDependAnim("hero", "run", clip, name, transform));
    EXPECT_EQ(clip + "|" + name + "|" + transform, "run|Run|hero");
    // face is a dependency of hero, but a texture; the animation lookup does not find entries of
    // another kind.
    EXPECT_FALSE(manifest.GetAssetDependAnim("hero", "face", clip, name, transform));
    EXPECT_EQ(clip + name + transform, "");
}

TEST(Manifest, TellsTheKindOfADependency) {
    const Manifest manifest = Read(TWO_PACKAGES);
    const struct {
        const char* asset;
        const char* depend;
        std::string type;
    } cases[] = {{"hero", "face", "DependentTexture"},
                 {"hero", "skin", "DependentMaterial"},
                 {"hero", "run", "DependentAnimation"},
                 {"nobody", "face", ""}};
    for (const auto& c : cases) {
        std::string type = "?";
        // An empty type in the table means nothing is to be found, so the expected return value
        // follows from it.
        EXPECT_EQ(manifest.GetDependentType(c.asset, c.depend, type), !c.type.empty()) << c.depend;
        EXPECT_EQ(type, c.type) << c.asset << " " << c.depend;
    }
}

TEST(Manifest, AddsNothingToAnUnknownAssetAndDatesANewPackage) {
    Manifest manifest = Read(TWO_PACKAGES);
    EXPECT_FALSE(manifest.AddDependMatToAsset("nobody", "skin", "body", 1));
    EXPECT_FALSE(manifest.AddDependAnimToAsset("nobody", "run", "Run", "body"));
    // The path comes before the slot in this call. The entry differs from the skin entry already
    // in hero, so the count goes from 1 to 2.
    EXPECT_TRUE(manifest.AddDependMatToAsset("hero", "skin", "body", 2));
    EXPECT_EQ(manifest.GetAssetDependMatCount("hero"), 2);

    Manifest named = Read(R"(<Packages><Package File="abc" /></Packages>)");
    EXPECT_EQ(named.CreateNewPackage(7.25), "00001") << "a name that is no number counts as 0";
    // The creation time is read through an asset's package, so the new package needs an asset
    // before the 7.25 can be checked.
    ASSERT_TRUE(named.AddAssetToPackage("new", 1, "", "00001"));
    std::string package;
    int version = -1;
    double createTime = 0;
    ASSERT_TRUE(named.GetAssetPackage("new", package, version, createTime));
    EXPECT_EQ(createTime, 7.25);
}

TEST(Manifest, KeepsAnEntryThatDiffersInAnyField) {
    Manifest manifest = Read(TWO_PACKAGES);
    // hero holds face/_MainTex, skin in slot 1 under hero/body and run as Run under hero.
    manifest.AddDependTexToAsset("hero", "face", "_BumpMap");
    manifest.AddDependTexToAsset("hero", "eyes", "_MainTex");
    // The one texture read from the text plus two that each differ in one field: same asset with
    // another property, then another asset with the same property.
    EXPECT_EQ(manifest.GetAssetDependTexCount("hero"), 3);
    manifest.AddDependMatToAsset("hero", "skin", "hero/body", 1);
    EXPECT_EQ(manifest.GetAssetDependMatCount("hero"), 1) << "the same entry again";
    manifest.AddDependMatToAsset("hero", "skin", "hero/body", 2);
    manifest.AddDependMatToAsset("hero", "skin", "hero/arm", 1);
    manifest.AddDependMatToAsset("hero", "cloth", "hero/body", 1);
    // One original entry and three that change the slot, the path or the asset alone. Comparing
    // fewer fields would lose one of them.
    EXPECT_EQ(manifest.GetAssetDependMatCount("hero"), 4);
    manifest.AddDependAnimToAsset("hero", "run", "Run", "hero");
    EXPECT_EQ(manifest.GetAssetDependAnimCount("hero"), 1) << "the same entry again";
    manifest.AddDependAnimToAsset("hero", "run", "Walk", "hero");
    manifest.AddDependAnimToAsset("hero", "run", "Run", "hero/legs");
    manifest.AddDependAnimToAsset("hero", "jog", "Run", "hero");
    // The same count for animations: the original, then a change of clip name, of path and of
    // asset.
    EXPECT_EQ(manifest.GetAssetDependAnimCount("hero"), 4);
}

TEST(Manifest, ReadsAMissingOrDamagedNumberAsZero) {
    // The empty text stands for leaving the attribute out. With 12.5x the whole value is given up
    // and reads as 0, not as the 12.5 at its start.
    for (const char* time : {"", "abc", "12.5x"}) {
        std::string xml = "<Packages><Package File=\"00001\"";
        if (*time) xml += std::string(" CreateTime=\"") + time + "\"";
        const Manifest manifest = Read(xml +
                                       "><Asset File=\"hero\"><DependentMaterial Asset=\"skin\" />"
                                       "</Asset></Package></Packages>");
        std::string package;
        int version = -1;
        // Starting at -1 shows that the 0 comes from the lookup and not from the initial value.
        double createTime = -1;
        ASSERT_TRUE(manifest.GetAssetPackage("hero", package, version, createTime)) << time;
        EXPECT_EQ(createTime, 0) << time;
        std::string material, transform;
        int slot = -1;
        ASSERT_TRUE(manifest.GetAssetDependMatByIndex("hero", 0, material, slot, transform));
        // The material entry has no MaterialIndex, and the asset below has no Version; both read
        // as 0.
        EXPECT_EQ(slot, 0);
        EXPECT_EQ(manifest.GetAsset("hero")->Version, 0);
    }
}

TEST(Manifest, WritesQuotesAndMarkupInAValueAsReferences) {
    Manifest manifest = Read(TWO_PACKAGES);
    manifest.AddDependTexToAsset("skin", "odd\"<&name", "_Tex");
    // The search text includes the line break and three tabs, so it pins the entry's place in the
    // layout along with the references.
    EXPECT_NE(manifest.ToXMLString().find("\n\t\t\t<DependentTexture Asset=\"odd&quot;&lt;&amp;name\" "
                                          "PropertyName=\"_Tex\" />\n"),
              std::string::npos);
}

TEST(Manifest, AddsAnAssetWithItsVersionAndSourceOnlyOnce) {
    Manifest manifest = Read(R"(<Packages><Package File="00001"><Other File="x" /><Asset File="hero" />
                                </Package></Packages>)");
    EXPECT_FALSE(manifest.HasAsset("x")) << "a child that is no asset";
    ASSERT_TRUE(manifest.AddAssetToPackage("new", 4, "src/new", "00001"));
    // The added asset comes after the one that was read.
    EXPECT_EQ(manifest.GetAllAssetFileInPackage("00001"), (std::vector<std::string>{"hero", "new"}));
    EXPECT_EQ(manifest.GetAsset("new")->Version, 4);
    std::string flag;
    ASSERT_TRUE(manifest.GetFromAssetFlag("new", flag));
    EXPECT_EQ(flag, "src/new");
    // Adding directly to the package is refused for a name it already holds, and the first
    // version, 4, stays instead of 5.
    EXPECT_FALSE(manifest.GetAssetPackage("hero")->AddAsset("new", 5, ""));
    EXPECT_EQ(manifest.GetAsset("new")->Version, 4);
}

}  // namespace
}  // namespace online::cloud
