// Loads a list of resource packs on the loader's work pool, then packs their images into square atlases,
// or, when the hints of an earlier run still fit the packs and their images, rebuilds the same atlases
// from them in parallel. Either way it hands back fresh hints for the next run. The caller keeps the
// loaded packs and lends them to the loader through two callbacks.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/graphics/image_array.h"

namespace framework {
class Image;
class ResourceManager;
}  // namespace framework

namespace legacy::loading {

using framework::ResourceManager;

class ThreadLoadResource {
public:
    /// Entries of (pack id, atlas size); a negative size keeps the pack's images out of the atlases.
    using LoadList = std::vector<std::vector<int>>;
    /// The caller's current pack of `rsId`, or null. Called on pool threads.
    using GetResourceManager = std::function<ResourceManager*(int rsId)>;
    /// Hands a newly loaded pack to the caller. Called on pool threads.
    using SetResourceManager = std::function<void(int rsId, std::unique_ptr<ResourceManager> res)>;
    using LoadSound = std::function<void(ResourceManager& res)>;
    using LoadImage = std::function<void(int rsId, ResourceManager& res)>;

    static constexpr int MIN_ATLAS_SIZE = 256;
    /// The largest atlas side that the rounding to powers of two reaches.
    static constexpr int MAX_ATLAS_SIZE = 1 << 30;
    /// The resource store that holds the packs.
    static constexpr int RS_PACKS = 1;

    /// Takes the list and rounds its atlas sizes up to powers of two in place; forgets any sound or image
    /// loader. A size below 256 or a pack listed twice throws.
    static void Init(LoadList& list, GetResourceManager get, SetResourceManager set);
    static void RegistGetFunc(GetResourceManager get) { getRes_ = std::move(get); }
    static void RegistSetFunc(SetResourceManager set) { setRes_ = std::move(set); }
    /// Pack `rsId` is filled by `sound` instead of being read from the store.
    static void RegistLoadSound(int rsId, LoadSound sound);
    /// Every other pack is filled by `img` instead of being read from the store.
    static void RegistLoadImage(LoadImage img) { loadImg_ = std::move(img); }

    /// The smallest power of two that is at least `size`; 0 for 0 or below.
    static int AdjustImgSize(int size);
    /// `x` multiplied by itself `y` times; 1 when `y` is 0 or below.
    static int pow(int x, int y);

    /// Loads every pack and packs the images; returns the hint data for the next run. `atlasDat` is the
    /// data of the last run, or none. The caller may show `loadCnt` of `loadMax` meanwhile, from another
    /// thread. Never call it on the UI thread: the work waits for it.
    static framework::Bytes Load(const std::optional<framework::Bytes>& atlasDat, std::atomic<int>& loadCnt,
                                 std::atomic<int>& loadMax);
    /// Waits until the pool is idle, advancing `count` as work ends; at the end `count` is its old value plus
    /// `max`. A failed work item throws here.
    static void LoadWait(std::atomic<int>& count, int max);

    /// The work item that loads one pack.
    static void LoadResource(int rsId);
    /// The work item that places one image in the atlas of its hint.
    static void SetImageAtlas(const std::shared_ptr<framework::Image>& image, int atlasIndex);

    /// The colour of the caller's progress display while atlases are made; none otherwise.
    static std::optional<std::array<int, 3>> LOAD_ATLAS_COLOR;

private:
    static framework::ImageArray PresentImages(int rsId);
    static std::vector<std::string> DuplicateNames();
    static void PackAtlases(int rsId, int size, const std::vector<std::string>& duplicates, int& atlasId,
                            std::atomic<int>& loadCnt);
    static void PlaceByHints(int rsId, std::atomic<int>& loadCnt);

    static inline std::optional<LoadList> loadList_;
    static inline GetResourceManager getRes_;
    static inline SetResourceManager setRes_;
    static inline LoadSound loadSound_;
    static inline int rsSndId_ = -1;
    static inline LoadImage loadImg_;
};

}  // namespace legacy::loading
