/*
 * Checks the loader that fills resource packs on a thread of its own and puts their images into
 * atlases. Init takes the list of pack id and atlas size and registers how packs are fetched and
 * stored; a test may then register its own picture or sound loader before calling Load. Load
 * returns new hint data, which the next Load can take to repeat the same packing. The loader's
 * registrations, the hints and the atlases are static or shared, while the packs themselves belong
 * to the fixture.
 */
#include "game/legacy/loading/thread_load_resource.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/loading/image_atlas_util.h"
#include "game/shell/app_data.h"
#include "tests/support/framework/idle_application.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace legacy::loading {
namespace {

using framework::Image;
using framework::ImageAtlasManager;
using game::AppData;
using List = ThreadLoadResource::LoadList;

/// The loader runs on a thread of its own while the test's thread serves the UI work it waits for. Packs
/// are kept here; the log is read from standard error.
class ThreadLoading : public testing::Test {
protected:
    ThreadLoading() { ImageAtlasManager::GetInstance().Dispose(); }
    ~ThreadLoading() override {
        // A load that throws leaves its test early, so the shared print flag, atlases and hints
        // are put back here as well.
        framework::Config::PRINT = false;
        ImageAtlasManager::GetInstance().Dispose();
        ImageAtlasUtil::Load(std::nullopt, {});
    }

    const framework::RecordKeyScope recordKey_{};

    void Init(List& list) {
        ThreadLoadResource::Init(
            list,
            [this](int rsId) {
                const std::lock_guard lock(packsLock);
                // The lookup tests for the id first, because operator[] alone would add an empty
                // entry. The caller gets a plain pointer, and the pack stays owned by the map.
                return packs.contains(rsId) ? packs[rsId].get() : nullptr;
            },
            [this](int rsId, std::unique_ptr<framework::ResourceManager> res) {
                const std::lock_guard lock(packsLock);
                // Storing a pack under an id already in use destroys the old pack, so pointers and
                // image references taken from it end here.
                packs[rsId] = std::move(res);
            });
    }
    /// Loads, and returns the hint data with what was logged meanwhile.
    std::pair<framework::Bytes, std::string> Load(const std::optional<framework::Bytes>& hints) {
        framework::Config::PRINT = true;
        testing::internal::CaptureStderr();
        // The launch policy forces a real thread. A deferred call would run inside get() and never
        // report ready, so the wait below would not end.
        auto loading =
            std::async(std::launch::async, [&] { return ThreadLoadResource::Load(hints, cnt, max); });
        // The future is polled without blocking, since this thread has to serve the UI work that
        // the loader is waiting for.
        app.Wait([&] { return loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 1,
                 0);
        const std::string log = testing::internal::GetCapturedStderr();
        framework::Config::PRINT = false;
        // get() rethrows what the loader threw. It comes after the capture has ended and printing
        // is off again, so a failed load does not leave standard error captured for the next call.
        return {loading.get(), log};
    }
    /// Packs of plain pictures: pack id to (name, width, height).
    void UseMadeUpPacks(std::map<int, std::vector<std::tuple<std::string, int, int>>> made) {
        // The table is captured by value because the registered function is used after this call
        // has returned. A pack id that is not in it makes at() throw, which fails the load.
        ThreadLoadResource::RegistLoadImage([made](int rsId, framework::ResourceManager& res) {
            for (const auto& [name, w, h] : made.at(rsId)) {
                auto image = Image::Load(test::PngFile(w, h));
                image->SetName(name);
                res.img.Add(image);
            }
        });
    }
    /// Whether each image of the packs, by pack and place, is drawn from an atlas.
    std::map<std::string, bool> Packed() {
        std::map<std::string, bool> packed;
        for (const auto& [rsId, pack] : packs) {
            for (int i = 0; i < pack->img.Size(); ++i) {
                if (pack->img[i])
                    packed[std::to_string(rsId) + "/" + std::to_string(i)] = pack->img[i]->IsInAtlas();
            }
        }
        return packed;
    }
    /// The places that hint data records, atlas by atlas, whatever order the images were placed in.
    static std::map<int, std::set<std::string>> Places(const framework::Bytes& hints, const List& list) {
        // Replaces the shared hints as a side effect. The result is ignored, since the hints are
        // wanted whether or not the pack lists match.
        ImageAtlasUtil::Load(hints, list);
        std::map<int, std::set<std::string>> places;
        for (const auto& hint : ImageAtlasUtil::Hints()) {
            for (const auto& place : hint.imgInfoList_) {
                // An entry reads like "b.png 0,0 20x20": name, position, then width and height.
                // The set sorts the entries, so the order of placement does not count.
                places[hint.atlasIndex_].insert(place.name_ + " " + std::to_string(place.x_) + "," +
                                                std::to_string(place.y_) + " " + std::to_string(place.w_) +
                                                "x" + std::to_string(place.h_));
            }
        }
        return places;
    }
    Image& Named(int rsId, const std::string& name) {
        for (const auto& image : packs.at(rsId)->img) {
            if (image && image->GetName() == name) return *image;
        }
        // A missing picture throws instead of returning null, so a wrong name shows up as a test
        // failure. The returned reference lasts as long as its pack stays in the map.
        throw std::out_of_range(name);
    }

    const platform::ScratchDataFolder dataFolder;
    framework::IdleApplication app;
    std::mutex packsLock;
    std::map<int, std::unique_ptr<framework::ResourceManager>> packs;
    // Both counters are handed to the loading thread by reference, hence atomic.
    std::atomic<int> cnt = 0;
    std::atomic<int> max = 0;
};

TEST(AtlasSizes, RoundUpToPowersOfTwo) {
    const struct {
        int size, adjusted;
    } cases[] = {{-3, 0},           {0, 0}, {1, 1}, {2, 2}, {3, 4}, {256, 256}, {257, 512}, {300, 512},
                 {1 << 30, 1 << 30}};
    for (const auto& c : cases) EXPECT_EQ(ThreadLoadResource::AdjustImgSize(c.size), c.adjusted) << c.size;
    EXPECT_EQ(ThreadLoadResource::pow(3, 0), 1);
    // 2^31 does not fit a 32-bit int, and the expected result is the wrapped value, not an error.
    EXPECT_EQ(ThreadLoadResource::pow(2, 31), INT32_MIN);
    EXPECT_THROW(ThreadLoadResource::AdjustImgSize((1 << 30) + 1), framework::ArgumentException);
}

TEST_F(ThreadLoading, InitChecksAndRoundsTheSizesInPlace) {
    List list{{1, 256}, {2, 300}, {3, -1}};
    framework::Config::PRINT = true;
    testing::internal::CaptureStderr();
    Init(list);
    const std::string log = testing::internal::GetCapturedStderr();
    // Sizes are rewritten in the caller's list: 300 becomes 512, 256 is already a power of two,
    // and -1, which keeps a pack out of the atlases, passes through untouched.
    EXPECT_EQ(list, (List{{1, 256}, {2, 512}, {3, -1}}));
    EXPECT_NE(log.find("rsId 2 のアトラスサイズ調整 300 → 512"), std::string::npos) << log;
    EXPECT_EQ(log.find("rsId 1"), std::string::npos);

    // 255 would round up to the accepted 256, so the lower limit must be applied to the size as
    // given, before rounding.
    List small{{1, 255}};
    EXPECT_THROW(Init(small), framework::Exception);
    List twice{{3, 300}, {4, -1}, {3, 256}};
    try {
        Init(twice);
        ADD_FAILURE() << "a pack listed twice";
    } catch (const framework::Exception& e) {
        EXPECT_STREQ(e.what(), "リストの中に同じリソースIDがあります");
    }
    // The list is worked through entry by entry: the first size had already been rounded when the
    // repeated id 3 was found, and it stays so after the exception.
    EXPECT_EQ(twice[0][1], 512);

    // Starts again from a valid registration, so that the getter removed on the next line is what
    // Load complains about.
    Init(list);
    ThreadLoadResource::RegistGetFunc(nullptr);
    try {
        Load(std::nullopt);
        ADD_FAILURE() << "no way to reach the packs";
    } catch (const framework::Exception& e) {
        EXPECT_STREQ(e.what(), "必須情報が設定されていません");
    }
}

TEST_F(ThreadLoading, RealPacksReplayTheirPackingFromTheThirdRunOn) {
    AppData::InitStorage();
    List list{{AppData::RSRES_COM, 300}, {AppData::RSRES_RODOVOVI, 1024}};
    Init(list);
    EXPECT_EQ(list[0][1], 512);

    // The first run knows no packs, so its hints are saved without them and never match.
    const auto [first, firstLog] = Load(std::nullopt);
    EXPECT_EQ(firstLog.find("[ use hint mode ]"), std::string::npos);
    // This run still packs without hints, but the data it returns now carries the pack list, which
    // lets the third run match.
    const auto [second, secondLog] = Load(first);
    EXPECT_EQ(secondLog.find("[ use hint mode ]"), std::string::npos);
    // Taken before the third run, because that run replaces the packs.
    const std::map<std::string, bool> packedBefore = Packed();

    const auto [third, thirdLog] = Load(second);
    EXPECT_NE(thirdLog.find("[ use hint mode ]"), std::string::npos);
    // The same atlases with the same places, and every image where it was.
    EXPECT_EQ(Places(third, list), Places(second, list));
    const std::map<std::string, bool> packed = Packed();
    EXPECT_EQ(packed, packedBefore);
    // Guards against two empty or wholly unpacked maps comparing equal.
    EXPECT_GT(std::count_if(packed.begin(), packed.end(), [](const auto& p) { return p.second; }), 10);
    EXPECT_FALSE(ThreadLoadResource::LOAD_ATLAS_COLOR);
}

TEST_F(ThreadLoading, NamesTwiceOrAsLargeAsTheAtlasStayOut) {
    List list{{1, 256}, {2, 256}};
    Init(list);
    // Both "a.png" stay out although their sizes differ, since the name alone is the key.
    // "wide.png" is exactly as wide as the 256 atlas, and that is already too large.
    UseMadeUpPacks(
        {{1, {{"a.png", 10, 10}, {"b.png", 20, 20}, {"wide.png", 256, 8}}}, {2, {{"a.png", 12, 12}}}});
    cnt = 7;
    max = 9;
    const auto [hints, log] = Load(std::nullopt);
    EXPECT_NE(log.find("rsId : 2 a.png は画像名が重複してるためアトラス化しません"), std::string::npos)
        << log;
    EXPECT_FALSE(Named(1, "a.png").IsInAtlas());
    EXPECT_FALSE(Named(2, "a.png").IsInAtlas());
    EXPECT_FALSE(Named(1, "wide.png").IsInAtlas());
    EXPECT_TRUE(Named(1, "b.png").IsInAtlas());
    // The counters are the caller's again: two packs loaded on top of the 7 it had.
    EXPECT_EQ(cnt, 9);
    EXPECT_EQ(max, 9);
}

TEST_F(ThreadLoading, FullAtlasesContinueUnderTheNextIds) {
    List list{{1, 256}, {2, 256}};
    Init(list);
    // Three pictures of 200 x 200 need three atlases of 256.
    UseMadeUpPacks(
        {{1, {{"p.png", 200, 200}, {"q.png", 200, 200}, {"r.png", 200, 200}}}, {2, {{"s.png", 8, 8}}}});
    Load(std::nullopt);
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    for (const int id : {0, 1, 2, 3}) EXPECT_TRUE(atlases.GetAtlas(id)) << id;
    EXPECT_FALSE(atlases.GetAtlas(4));
    EXPECT_NE(atlases.GetAtlas(3)->GetHint().find("s.png"), std::string::npos);
    for (const char* name : {"p.png", "q.png", "r.png"}) EXPECT_TRUE(Named(1, name).IsInAtlas()) << name;
}

TEST_F(ThreadLoading, PacksOutsideTheAtlasesOnlyLoad) {
    List list{{1, -1}, {2, -1}, {3, -1}};
    Init(list);
    // The sound pack is filled by its own loader, never by the picture loader, which knows no pack 3.
    UseMadeUpPacks({{1, {{"a.png", 4, 4}}}, {2, {}}});
    int soundLoads = 0;
    ThreadLoadResource::RegistLoadSound(3, [&](framework::ResourceManager&) { ++soundLoads; });
    cnt = 0;
    max = 5;
    Load(std::nullopt);
    // The empty pack 2 and the sound pack are handed over and counted too, which is why the
    // counter reaches 3.
    EXPECT_EQ(packs.size(), 3u);
    EXPECT_EQ(soundLoads, 1);
    EXPECT_EQ(cnt, 3);
    EXPECT_EQ(max, 5);
    // The atlas count may include slots without an atlas, so each id is asked instead of expecting
    // a count of 0.
    for (int id = 0; id < ImageAtlasManager::GetInstance().GetAtlasCount(); ++id) {
        EXPECT_FALSE(ImageAtlasManager::GetInstance().GetAtlas(id)) << id;
    }
}

TEST_F(ThreadLoading, AFailedPackEndsTheLoadOnceAndReplacesTheOldPack) {
    List list{{1, -1}, {2, -1}};
    Init(list);
    UseMadeUpPacks({{1, {}}, {2, {}}});
    Load(std::nullopt);
    // A plain pointer used for comparison: it still equals the stored one only if the failed load
    // did not store a new pack.
    framework::ResourceManager* old = packs.at(2).get();

    ThreadLoadResource::RegistLoadImage([](int rsId, framework::ResourceManager&) {
        if (rsId == 2) throw framework::IOException("pack 2 is damaged");
    });
    // The exception is thrown on the loading thread and reaches the test through the future.
    EXPECT_THROW(Load(std::nullopt), framework::IOException);
    // A pack whose reload failed is not handed over.
    EXPECT_EQ(packs.at(2).get(), old);

    // The failure was reported once; the next load starts clean.
    UseMadeUpPacks({{1, {}}, {2, {}}});
    EXPECT_NO_THROW(Load(std::nullopt));
}

}  // namespace
}  // namespace legacy::loading
