// Reads arbitrary downloads the way the online layer reads them: the manifest of the bundle packages, an
// asset bundle, a save package and a save to restore over the device's own. The first byte names the
// download; the rest is its bytes. What a manifest or a save package reads must write back as it read.
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "framework/base/bytes.h"
#include "framework/io/config.h"
#include "online/cloud/asset_bundle.h"
#include "online/cloud/manifest.h"
#include "online/cloud/save_package.h"
#include "online/social/save_restore.h"
#include "platform/xml.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using framework::Bytes;
using framework::ByteView;
using fuzz::BytesOf;
using online::cloud::AssetBundle;
using online::cloud::Manifest;
using online::cloud::SavePackage;

// The values are the first bytes of the inputs, so reordering them changes what a stored corpus
// means. DOWNLOADS is the count, used as the divisor.
enum Download : uint8_t { MANIFEST, BUNDLE, PACKAGE, RESTORE, DOWNLOADS };

// The kind is below DOWNLOADS, so in a seed data[0] / DOWNLOADS is 0: a package is read with a
// record count of 0 and a restore is checked against APPLI_TYPE.
Bytes Seed(Download download, const Bytes& body) {
    Bytes seed{download};
    seed.insert(seed.end(), body.begin(), body.end());
    return seed;
}

fuzz::Seeds Downloads() {
    Manifest manifest;
    const std::string package = manifest.CreateNewPackage(1767225600.5);
    manifest.AddAssetToPackage("school.prefab", 3, "", package);
    manifest.AddAssetToPackage("brick.mat", 2, "school.prefab", package);
    manifest.AddDependTexToAsset("brick.mat", "brick.png", "_MainTex");
    manifest.AddDependMatToAsset("school.prefab", "brick.mat", "Wall/Left", 1);
    manifest.AddDependAnimToAsset("school.prefab", "wave.anim", "Wave", "Flag");

    using Kind = AssetBundle::Kind;
    const Bytes bundle =
        AssetBundle::Write({{"school", Kind::Template, BytesOf("Wall\nWall/Left renderer=2\nFlag animation")},
                            {"note", Kind::Text, BytesOf("one\ntwo")},
                            {"brick", Kind::Material, {}}});

    game::AppData& apdat = fuzz::FuzzedGame::Get().Data();
    apdat.SaveGame(false);
    const Bytes save = apdat.Save().ToByteArray();
    const Bytes system = apdat.sysSave_.ToByteArray();
    // The store mixes filled, absent and empty blocks, so that the seed shows the reader each of
    // these forms.
    const Bytes store = SavePackage::Write({system, save, std::nullopt, Bytes(), std::nullopt});
    SavePackage single;
    single.appliType = framework::Config::APPLI_TYPE;
    single.marker = 0;
    single.blocks.Add(save);
    // A restore is seeded in three forms: a store of several blocks, a package around one save,
    // and the bare save bytes.
    return {{"manifest", Seed(MANIFEST, BytesOf(manifest.ToXMLString()))},
            {"bundle", Seed(BUNDLE, bundle)},
            {"package", Seed(PACKAGE, store)},
            {"restore-store", Seed(RESTORE, store)},
            {"restore-save", Seed(RESTORE, single.ToBytes())},
            {"restore-bare-save", Seed(RESTORE, save)}};
}

// Compares the first writing with the second, not with the input, since arbitrary XML may be laid
// out differently and still mean the same.
void ReadManifest(const std::string& text) {
    Manifest manifest;
    manifest.Load(platform::XmlElement::Parse(text));
    const std::string written = manifest.ToXMLString();
    Manifest again;
    again.Load(platform::XmlElement::Parse(written));
    if (again.ToXMLString() != written) {
        fmt::print(stderr, "a manifest reads back otherwise than it was written:\n{}", written);
        // A trap, not an exception: the target catches std::exception, so a throw would hide the
        // mismatch.
        __builtin_trap();
    }
}

void ReadBundle(ByteView bytes) {
    const auto bundle = AssetBundle::Parse(bytes);
    bundle->GetMainAsset();
    // The bundle seed holds an asset of this name, so inputs derived from it can get past the
    // lookup.
    bundle->LoadAsset("school");
    bundle->Unload(true);
}

void ReadPackage(ByteView bytes, int recordCount) {
    SavePackage::ReadMarked(bytes, recordCount);
    const SavePackage package = SavePackage::Read(bytes);
    // The reader skips the format character, which the writer always puts.
    Bytes read(bytes.begin(), bytes.end());
    // Changes a copy, as the input is only a view. The index relies on Read having thrown for an
    // input too short to hold this byte.
    read[std::size(SavePackage::MAGIC)] = SavePackage::FORMAT;
    if (package.ToBytes() != read) {
        fmt::print(stderr, "a save package writes back otherwise than it read\n");
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteSeedsOnce(Downloads);
    // Without this check data[0] would be read out of bounds and size - 1 would wrap around. It
    // follows the seeds, so an empty first input still writes them.
    if (size == 0) return 0;
    const ByteView body(data + 1, size - 1);
    // Each reader's caller takes a failure for a damaged download and changes nothing.
    try {
        // The remainder picks the reader and the quotient is its parameter. Byte 6 gives 6 % 4 =
        // 2, a package, with 6 / 4 = 1 record; byte 7 gives a restore, and its odd quotient 1
        // picks APPLI_TYPE_IOS.
        switch (static_cast<Download>(data[0] % DOWNLOADS)) {
            case MANIFEST: ReadManifest(std::string(body.begin(), body.end())); break;
            case BUNDLE: ReadBundle(body); break;
            case PACKAGE: ReadPackage(body, data[0] / DOWNLOADS); break;
            case RESTORE:
                online::social::SaveRestore::Check(body, data[0] / DOWNLOADS % 2
                                                             ? framework::Config::APPLI_TYPE_IOS
                                                             : framework::Config::APPLI_TYPE);
                break;
            // Cannot be reached, as the remainder stays below DOWNLOADS; it completes the switch
            // over the enumerators.
            case DOWNLOADS: break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
