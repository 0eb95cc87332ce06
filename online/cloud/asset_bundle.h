// The bundle file: a small container of named assets, the first of which is its main asset.
//
// Layout, big-endian: the bytes "PBDL", a format byte (1), a short count of entries, then per entry its
// name (a text), its kind (a byte) and its data (a block). The data of a template is UTF-8 lines, one
// per node below the root: its path of at most 32 names, then " renderer=N" for a renderer with N material
// slots (at most 256) and " animation" for an animation component.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/cloud/asset_objects.h"

namespace online::cloud {

class AssetBundle {
public:
    enum class Kind : uint8_t { Text = 0, Texture = 1, Material = 2, AnimationClip = 3, Template = 4 };
    struct Entry {
        std::string name;
        Kind kind = Kind::Text;
        Bytes data;
    };

    /// Throws framework::IOException naming what is wrong when the bytes are not a bundle.
    static std::shared_ptr<AssetBundle> Parse(ByteView bytes);
    static Bytes Write(const std::vector<Entry>& entries);

    /// Null for an empty bundle or one whose assets were unloaded.
    std::shared_ptr<AssetObject> GetMainAsset() const;
    /// The asset of that name, or null.
    std::shared_ptr<AssetObject> LoadAsset(const std::string& assetName) const;
    /// The bundle lets go of its assets; with `unloadAllLoadedObjects` the ones handed out are destroyed too.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    std::vector<std::shared_ptr<AssetObject>> assets_;
    bool unloaded_ = false;
};

}  // namespace online::cloud
