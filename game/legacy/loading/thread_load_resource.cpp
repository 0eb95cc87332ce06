/*
 * Fills each listed pack through the work pool, then gives the images their atlases and puts the
 * caller's progress counters back. Init comes first, since it stores the list that Load needs;
 * sound and image loaders are registered after it because it clears them. Load runs in fixed
 * phases: load and wait, find repeated image names, test the saved hints, place the images, save
 * new hints. The state is static, so it serves one load at a time.
 */
#include "game/legacy/loading/thread_load_resource.h"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/require.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/loading/image_atlas_util.h"
#include "game/legacy/loading/loader_thread_pool.h"
#include "game/shell/lib.h"

namespace legacy::loading {

using framework::Image;
using framework::ImageArray;
using framework::ImageAtlasManager;
using framework::Log;

std::optional<std::array<int, 3>> ThreadLoadResource::LOAD_ATLAS_COLOR;

namespace {

constexpr std::array<int, 3> ATLAS_WORK_COLOR{128, 255, 128};

bool InAtlases(const std::vector<int>& entry) {
    return entry[1] >= 0;
}

bool IsDuplicate(const std::vector<std::string>& duplicates, const std::string& name) {
    return std::find(duplicates.begin(), duplicates.end(), name) != duplicates.end();
}

/// The images that may go into an atlas of `size`: not named twice, and smaller than the atlas both ways.
ImageArray ImagesToPack(const ImageArray& images, const std::vector<std::string>& duplicates, int size) {
    ImageArray fit;
    for (const auto& image : images) {
        if (IsDuplicate(duplicates, image->GetName())) continue;
        if (image->GetWidth() < size && image->GetHeight() < size) fit.Add(image);
    }
    return fit;
}

void CreateAtlas(int id, int size) {
    ImageAtlasManager::GetInstance().CreateImageAtlas(id, size, size, Image::Format::ARGB32,
                                                      Image::Filter::Default);
}

}  // namespace

void ThreadLoadResource::Init(LoadList& list, GetResourceManager get, SetResourceManager set) {
    loadList_ = list;
    getRes_ = std::move(get);
    setRes_ = std::move(set);
    rsSndId_ = -1;
    loadSound_ = nullptr;
    loadImg_ = nullptr;
    for (std::vector<int>& entry : list) {
        const int size = entry.at(1);
        // Zero is not negative, so it goes on to the minimum test and throws like any other size
        // below 256.
        if (size < 0) continue;
        if (size < MIN_ATLAS_SIZE) {
            Log::Info("アトラスサイズは256以上に設定してください");
            throw framework::Exception();
        }
        const int adjusted = AdjustImgSize(size);
        if (adjusted == size) continue;
        entry[1] = adjusted;
        Log::Info("rsId " + std::to_string(entry[0]) + " のアトラスサイズ調整 " + std::to_string(size) +
                  " → " + std::to_string(adjusted));
    }
    // The copy taken at the start holds the sizes as given; Load reads this one, with the rounded
    // sizes. A size of 300, for example, is stored as 512 in both lists.
    loadList_ = list;
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].at(0) == list[j].at(0))
                throw framework::Exception("リストの中に同じリソースIDがあります");
        }
    }
}

void ThreadLoadResource::RegistLoadSound(int rsId, LoadSound sound) {
    rsSndId_ = rsId;
    loadSound_ = std::move(sound);
}

int ThreadLoadResource::AdjustImgSize(int size) {
    if (size <= 0) return 0;
    if (size == 1) return 1;
    // Above 1 << 30 the next power of two would be 1 << 31, which an int cannot hold, so the
    // search below would find no upper bound.
    if (size > MAX_ATLAS_SIZE)
        throw framework::ArgumentException("atlas size " + std::to_string(size) + " is too large");
    // For 300 the search stops at i = 8, where 300 lies between 256 and 512, and returns 512. For
    // 256 it stops at the same i through the equality and returns the size unchanged.
    for (int i = 1;; ++i) {
        const int lower = pow(2, i);
        if (lower == size) return size;
        const int upper = pow(2, i + 1);
        if (size > lower && size < upper) return upper;
    }
}

int ThreadLoadResource::pow(int x, int y) {
    // The product is unsigned because overflow then wraps, where a signed int would be undefined.
    uint32_t result = 1;
    for (int i = 0; i < y; ++i) result *= static_cast<uint32_t>(x);
    return static_cast<int>(result);
}

framework::Bytes ThreadLoadResource::Load(const std::optional<framework::Bytes>& atlasDat,
                                          std::atomic<int>& loadCnt, std::atomic<int>& loadMax) {
    if (!loadList_ || !getRes_ || !setRes_) throw framework::Exception("必須情報が設定されていません");
    const LoadList& list = *loadList_;

    // With a single worker the packs load one after another, in list order.
    LoaderThreadPool::SetThreadMin();
    for (const std::vector<int>& entry : list) {
        LoaderThreadPool::QueueThread([rsId = entry[0]] { LoadResource(rsId); });
    }
    LoadWait(loadCnt, static_cast<int>(list.size()));

    // This needs every pack in place, so it must follow the wait above.
    const std::vector<std::string> duplicates = DuplicateNames();

    // Hints are used for the whole list or not at all: the first pack whose images do not fit ends
    // hint mode for every pack. Repeated names are left out of the test because they are never
    // packed by size either.
    bool hintMode = ImageAtlasUtil::Load(atlasDat, list);
    for (const std::vector<int>& entry : list) {
        if (!hintMode) break;
        if (!InAtlases(entry)) continue;
        ImageArray named;
        for (const auto& image : PresentImages(entry[0])) {
            if (!IsDuplicate(duplicates, image->GetName())) named.Add(image);
        }
        hintMode = ImageAtlasUtil::Check(entry[1], named);
    }
    if (hintMode) {
        Log::Info("[ use hint mode ]");
        ImageAtlasUtil::SetHint();
    }

    int toPack = 0;
    for (const std::vector<int>& entry : list) {
        if (InAtlases(entry)) toPack += ImagesToPack(PresentImages(entry[0]), duplicates, entry[1]).Size();
    }
    // Placing the images borrows the caller's two counters for its own progress. Their
    // pack-loading values are kept here and put back after the last atlas.
    const int cntBefore = loadCnt;
    const int maxBefore = loadMax;
    if (toPack >= 1) {
        loadMax = toPack;
        loadCnt = 0;
        LOAD_ATLAS_COLOR = ATLAS_WORK_COLOR;
    }

    // A failed placement must not leave the caller's display in its atlas colour.
    const framework::ScopeExit plain([] { LOAD_ATLAS_COLOR.reset(); });
    int atlasId = 0;
    for (const std::vector<int>& entry : list) {
        if (!InAtlases(entry)) continue;
        if (hintMode) {
            PlaceByHints(entry[0], loadCnt);
        } else {
            PackAtlases(entry[0], entry[1], duplicates, atlasId, loadCnt);
        }
        // PackAtlases leaves atlasId at the last atlas it made, so this step gives the next pack a
        // fresh one. If a pack fills atlases 0 and 1, the next pack starts at 2.
        ++atlasId;
    }

    loadMax = maxBefore;
    loadCnt = cntBefore;
    return ImageAtlasUtil::Save();
}

void ThreadLoadResource::LoadWait(std::atomic<int>& count, int max) {
    const int start = count;
    // Progress is measured as the fall in the amount of work left. With 5 items left at first and
    // 3 at a later look, the count goes up by 2.
    int work = LoaderThreadPool::GetWorkCount();
    while (LoaderThreadPool::IsWork()) {
        const int now = LoaderThreadPool::GetWorkCount();
        if (now < work) {
            count += work - now;
            work = now;
        }
        std::this_thread::yield();
    }
    // Work that ended before the first look was never seen as a fall, so the total is set
    // outright. If the pool reports a failure, IsWork throws and this line is not reached.
    count = start + max;
}

void ThreadLoadResource::LoadResource(int rsId) {
    // The old pack is disposed before the new one is filled. The new one is handed over only at
    // the end, so a loader that throws never passes on a half-filled pack.
    if (ResourceManager* old = getRes_(rsId)) old->Dispose();
    auto res = std::make_unique<ResourceManager>();
    // The sound loader wins for its own pack even when an image loader is set; with neither, the
    // pack is read from the store.
    if (rsId == rsSndId_ && loadSound_) {
        loadSound_(*res);
    } else if (loadImg_) {
        loadImg_(rsId, *res);
    } else {
        res->Load(framework::RecordStore::ReadRecord(RS_PACKS, rsId));
    }
    setRes_(rsId, std::move(res));
}

void ThreadLoadResource::SetImageAtlas(const std::shared_ptr<Image>& image, int atlasIndex) {
    framework::Require(image).SetImageAtlasId(atlasIndex);
}

// Skips the empty places of a pack, so callers can use each image without a null test.
ImageArray ThreadLoadResource::PresentImages(int rsId) {
    ImageArray present;
    for (const auto& image : framework::Require(getRes_(rsId)).img) {
        if (image) present.Add(image);
    }
    return present;
}

std::vector<std::string> ThreadLoadResource::DuplicateNames() {
    struct Row {
        std::string name;
        std::vector<int> packs;
    };
    std::vector<Row> rows;
    for (const std::vector<int>& entry : *loadList_) {
        if (!InAtlases(entry)) continue;
        const int rsId = entry[0];
        for (const auto& image : PresentImages(rsId)) {
            const std::string& name = image->GetName();
            // A name is added to every earlier row that bears it and then gets a row of its own.
            // For packs 3, 5 and 7 sharing a name the rows hold 3-5-7, 5-7 and 7.
            for (Row& row : rows) {
                if (row.name != name) continue;
                row.packs.push_back(rsId);
                Log::Info("rsId : " + std::to_string(rsId) + " " + name +
                          " は画像名が重複してるためアトラス化しません");
            }
            rows.push_back({name, {rsId}});
        }
    }
    std::vector<std::string> duplicates;
    for (const Row& row : rows) {
        // Two of those three rows have at least two packs, so the second test keeps the name from
        // being listed twice. A name repeated within one pack counts as well.
        if (row.packs.size() >= 2 && !IsDuplicate(duplicates, row.name)) duplicates.push_back(row.name);
    }
    return duplicates;
}

void ThreadLoadResource::PackAtlases(int rsId, int size, const std::vector<std::string>& duplicates,
                                     int& atlasId, std::atomic<int>& loadCnt) {
    CreateAtlas(atlasId, size);
    bool atlasEmpty = true;
    ImageArray images = ImagesToPack(PresentImages(rsId), duplicates, size);
    game::Lib::Sort(true, images, [](const std::shared_ptr<Image>& image) {
        // The width is cast first so that the area is computed as a double and cannot overflow an
        // int.
        return static_cast<double>(image->GetWidth()) * image->GetHeight();
    });
    // When a used atlas is full, a new one is created and the same image is tried again there. If
    // that empty atlas refuses it too, the loop moves on, and the image still counts as progress.
    for (const auto& image : images) {
        // An image that an empty atlas cannot take would ask for new atlases for ever.
        while (image->SetImageAtlasId(atlasId) == Image::Result::Over && !atlasEmpty) {
            CreateAtlas(++atlasId, size);
            atlasEmpty = true;
        }
        atlasEmpty = false;
        ++loadCnt;
    }
}

// Runs only after SetHint has created the atlases. Each image's atlas is already known, so the
// placements can be spread over all processors.
void ThreadLoadResource::PlaceByHints(int rsId, std::atomic<int>& loadCnt) {
    const auto pairs = ImageAtlasUtil::GetImgList(PresentImages(rsId));
    LoaderThreadPool::SetThreadMax();
    for (const auto& pair : pairs) {
        // The pair is captured by value, so the queued work shares ownership of its image.
        LoaderThreadPool::QueueThread([pair] { SetImageAtlas(pair.first, pair.second); });
    }
    LoadWait(loadCnt, static_cast<int>(pairs.size()));
}

}  // namespace legacy::loading
