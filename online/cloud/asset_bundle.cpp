/*
 * Turns the bytes of a bundle into assets, and entries into such bytes. Parse checks the header,
 * reads the entries in file order and passes each to MakeAsset, which wraps the raw data or, for a
 * template, has ReadTemplate build a node tree. Parse and Write must stay in step field by field.
 */
#include "online/cloud/asset_bundle.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"

namespace online::cloud {

using framework::StreamUtil;

namespace {

constexpr uint8_t MAGIC[] = {'P', 'B', 'D', 'L'};
constexpr int FORMAT_VERSION = 1;
constexpr const char* RENDERER_FIELD = "renderer=";
constexpr const char* ANIMATION_FIELD = "animation";
/// Nodes below the root; a template lies far shallower, and copies and lookups walk it recursively.
constexpr int MAX_PATH_DEPTH = 32;

/// The material slots of a renderer line, checked before they size anything.
int SlotCount(const std::string& text, const std::string& line) {
    // from_chars stops quietly at a character it cannot use, so the end is compared too: "4" gives
    // 4, while "4x", "" and "-1" are refused.
    int slots = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slots);
    if (error != std::errc() || end != text.data() + text.size() || slots < 0 ||
        slots > Renderer::MAX_MATERIAL_SLOTS) {
        throw framework::IOException(
            fmt::format("bundle: a renderer has 0 to {} slots: {}", Renderer::MAX_MATERIAL_SLOTS, line));
    }
    return slots;
}

// Parents need no line of their own: missing ones are added on the way and existing ones reused.
// After "body/arm renderer=2", a line "body animation" finds the same body and gives it the
// component.
std::shared_ptr<Node> ReadTemplate(const std::string& name, const Bytes& data) {
    auto root = std::make_shared<Node>();
    root->name = name;
    std::istringstream lines(std::string(data.begin(), data.end()));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string path;
        if (!(fields >> path)) continue;
        // A path of 32 names holds 31 slashes and passes; 32 slashes mean 33 names.
        if (std::ranges::count(path, '/') >= MAX_PATH_DEPTH)
            throw framework::IOException(
                fmt::format("bundle: a node lies deeper than {}: {}", MAX_PATH_DEPTH, path));
        Node* node = root.get();
        size_t start = 0;
        // For "a/b", of size 3, the first pass takes "a" and moves start to 2, the second takes
        // "b" and moves it to 4, which ends the loop. The min turns npos into the size, so the
        // last name needs no case of its own.
        while (start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            const std::string segment = path.substr(start, slash - start);
            // FindChild answers the node itself for an empty segment, hence the comparison with
            // node.
            Node* child = node->FindChild(segment);
            node = child && child != node ? child : &node->AddChild(segment);
            start = slash + 1;
        }
        std::string field;
        while (fields >> field) {
            if (field.rfind(RENDERER_FIELD, 0) == 0) {
                const int slots = SlotCount(field.substr(std::string_view(RENDERER_FIELD).size()), line);
                node->renderer = Renderer{std::vector<std::shared_ptr<Material>>(slots)};
            } else if (field == ANIMATION_FIELD) {
                node->animation = Animation{};
            } else {
                throw framework::IOException("bundle: unknown field \"" + field + "\" in " + line);
            }
        }
    }
    return root;
}

// Takes the entry by value so that its name and data can be moved out. A material's data is
// ignored.
std::shared_ptr<AssetObject> MakeAsset(AssetBundle::Entry entry) {
    std::shared_ptr<AssetObject> asset;
    switch (entry.kind) {
        case AssetBundle::Kind::Text: {
            auto text = std::make_shared<TextAsset>();
            text->bytes = std::move(entry.data);
            asset = text;
            break;
        }
        case AssetBundle::Kind::Texture: {
            auto texture = std::make_shared<Texture>();
            texture->bytes = std::move(entry.data);
            asset = texture;
            break;
        }
        case AssetBundle::Kind::Material: asset = std::make_shared<Material>(); break;
        case AssetBundle::Kind::AnimationClip: {
            auto clip = std::make_shared<AnimationClip>();
            clip->bytes = std::move(entry.data);
            asset = clip;
            break;
        }
        // Returns early because ReadTemplate has already set the root's name.
        case AssetBundle::Kind::Template: return ReadTemplate(entry.name, entry.data);
        // Parse casts whatever byte it reads to Kind, so values outside the enum can arrive here.
        default: throw framework::IOException("bundle: unknown kind of asset " + entry.name);
    }
    asset->name = std::move(entry.name);
    return asset;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Parse(ByteView bytes) {
    // The length is tested first because std::equal reads four bytes without checking that they
    // exist.
    if (bytes.size() < std::size(MAGIC) || !std::equal(std::begin(MAGIC), std::end(MAGIC), bytes.begin())) {
        throw framework::IOException("the data is not a bundle");
    }
    framework::ByteArrayInputStream is(bytes);
    is.Skip(std::size(MAGIC));
    if (StreamUtil::ReadByte(is) != FORMAT_VERSION)
        throw framework::IOException("bundle of an unknown format");
    auto bundle = std::make_shared<AssetBundle>();
    // The cast recovers counts that a signed short shows as negative: 0xFFFF means 65535 entries,
    // not -1.
    const int count = static_cast<uint16_t>(StreamUtil::ReadShort(is));
    for (int i = 0; i < count; ++i) {
        Entry entry;
        entry.name = StreamUtil::ReadString(is);
        entry.kind = static_cast<Kind>(static_cast<uint8_t>(StreamUtil::ReadByte(is)));
        entry.data = StreamUtil::Read(is, true).value_or(Bytes{});
        bundle->assets_.push_back(MakeAsset(std::move(entry)));
    }
    return bundle;
}

Bytes AssetBundle::Write(const std::vector<Entry>& entries) {
    framework::ByteArrayOutputStream os;
    for (const uint8_t b : MAGIC) StreamUtil::WriteByte(os, b);
    StreamUtil::WriteByte(os, FORMAT_VERSION);
    StreamUtil::WriteShort(os, static_cast<int>(entries.size()));
    for (const Entry& entry : entries) {
        StreamUtil::WriteString(os, entry.name);
        StreamUtil::WriteByte(os, static_cast<int>(entry.kind));
        StreamUtil::Write(os, entry.data, true);
    }
    return os.ToByteArray();
}

std::shared_ptr<AssetObject> AssetBundle::GetMainAsset() const {
    return assets_.empty() ? nullptr : assets_.front();
}

std::shared_ptr<AssetObject> AssetBundle::LoadAsset(const std::string& assetName) const {
    for (const auto& asset : assets_) {
        if (asset->name == assetName) return asset;
    }
    return nullptr;
}

// Destroy sets a flag and frees nothing; objects held elsewhere live until their last owner lets
// go. The marking must come before clear, which empties the list it walks.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (const auto& asset : assets_) asset->Destroy();
    }
    assets_.clear();
    unloaded_ = true;
}

}  // namespace online::cloud
