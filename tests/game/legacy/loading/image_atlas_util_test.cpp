/*
 * Checks how the layout of packed image atlases is saved as hint data and used again on a later
 * load. Save writes the atlases that currently exist together with the pack list known from the
 * last Load; Load reads such data back and returns true only if its pack list equals the one
 * passed in. Check, GetAtlasIndex and SetHint then work on the hints that were read. Both the
 * hints and the atlas manager are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include "game/legacy/loading/image_atlas_util.h"

#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/stream_util.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/resource_files.h"

namespace legacy::loading {
namespace {

using framework::Image;
using framework::ImageArray;
using framework::ImageAtlasManager;
using Lists = std::vector<std::vector<int>>;

class AtlasHints : public testing::Test {
protected:
    // Atlases left by other tests would be written by Save, so each test starts with none.
    AtlasHints() { atlases.Dispose(); }
    ~AtlasHints() override {
        atlases.Dispose();
        // Loading no data with an empty list also clears the hints and the pack list, which
        // outlive the fixture.
        ImageAtlasUtil::Load(std::nullopt, {});
    }

    static std::shared_ptr<Image> Make(int width, int height, const std::string& name) {
        auto image = Image::Load(test::PngFile(width, height));
        // Hints identify an image by its name and size, so a picture must be named before it is
        // packed.
        image->SetName(name);
        return image;
    }
    /// Packs the images into atlas `id` and returns them.
    ImageArray Pack(int id, int side, std::initializer_list<std::shared_ptr<Image>> images) {
        atlases.CreateImageAtlas(id, side, side);
        ImageArray array;
        for (const auto& image : images) {
            // Setting the atlas id is what places the image, so the order of the arguments decides
            // the layout.
            image->SetImageAtlasId(id);
            array.Add(image);
        }
        return array;
    }

    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    const Lists packs{{3, 64}, {5, 32}};
};

TEST_F(AtlasHints, MatchFromTheSecondSaveOn) {
    const ImageArray first = Pack(0, 64, {Make(20, 10, "a.png"), Make(8, 8, "b.png")});
    const ImageArray second = Pack(2, 32, {Make(4, 4, "c.png")});

    // The first save knows no packs yet, so its hints never match.
    EXPECT_FALSE(ImageAtlasUtil::Load(framework::Bytes{}, packs));
    EXPECT_TRUE(ImageAtlasUtil::LoadList().empty());
    const framework::Bytes without = ImageAtlasUtil::Save();
    EXPECT_FALSE(ImageAtlasUtil::Load(without, packs));
    // A mismatch of the pack lists rejects the data for matching but still keeps the hints that
    // were read, and the new list is remembered for the next Save.
    EXPECT_EQ(ImageAtlasUtil::Hints().size(), 2u);
    EXPECT_EQ(ImageAtlasUtil::LoadList(), (std::vector<PackSize>{{3, 64}, {5, 32}}));

    const framework::Bytes with = ImageAtlasUtil::Save();
    EXPECT_TRUE(ImageAtlasUtil::Load(with, packs));
    EXPECT_EQ(ImageAtlasUtil::Save(), with);
    const auto& hint = ImageAtlasUtil::Hints()[0];
    EXPECT_EQ(hint.atlasIndex_, 0);
    EXPECT_EQ(hint.imgSize(), 64);
    ASSERT_EQ(hint.imgInfoList_.size(), 2u);
    EXPECT_EQ(hint.imgInfoList_[0].name_, "a.png");
    EXPECT_EQ(hint.imgInfoList_[0].w_, 20);
    // The recorded index is the atlas id and not the position in the list: ids 0 and 2 are in use
    // and 1 is missing.
    EXPECT_EQ(ImageAtlasUtil::Hints()[1].atlasIndex_, 2);

    // The lists differ in length, in the size of one pack and in the id of one pack; each
    // difference alone is enough to refuse a match.
    for (const Lists& other : {Lists{{3, 64}}, Lists{{3, 64}, {5, 64}}, Lists{{4, 64}, {5, 32}}}) {
        EXPECT_FALSE(ImageAtlasUtil::Load(with, other)) << other.size();
        EXPECT_EQ(ImageAtlasUtil::Hints().size(), 2u);
    }
}

TEST_F(AtlasHints, FitOnlyImagesOfTheRecordedNamesAndSizes) {
    // Images leave their atlas when they go, so the packed ones stay for the length of the test.
    const ImageArray first = Pack(0, 64, {Make(20, 10, "a.png"), Make(8, 8, "b.png")});
    const ImageArray second = Pack(1, 32, {Make(8, 8, "b.png")});
    ImageAtlasUtil::Load(std::nullopt, packs);
    // Two rounds are needed: the first save carries no pack list and fails to match, but its Load
    // makes the list known to the second.
    ASSERT_FALSE(ImageAtlasUtil::Load(ImageAtlasUtil::Save(), packs));
    ASSERT_TRUE(ImageAtlasUtil::Load(ImageAtlasUtil::Save(), packs));

    ImageArray same{Make(8, 8, "b.png"), nullptr, Make(20, 10, "a.png"), Make(2, 2, "extra.png")};
    // Each image recorded for an atlas of this size must be present with the same size. The null
    // entry and the additional picture do no harm.
    EXPECT_TRUE(ImageAtlasUtil::Check(64, same));
    EXPECT_TRUE(ImageAtlasUtil::Check(32, same));
    EXPECT_FALSE(ImageAtlasUtil::Check(128, same));
    EXPECT_FALSE(ImageAtlasUtil::Check(64, ImageArray{Make(21, 10, "a.png"), Make(8, 8, "b.png")}));
    EXPECT_FALSE(ImageAtlasUtil::Check(64, ImageArray{Make(20, 10, ""), Make(8, 8, "b.png")}));

    // "b.png" lies in atlases 0 and 1, and the first one wins. Names are compared with regard to
    // letter case.
    EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex("b.png"), 0);
    EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex("B.png"), -1);
    const auto list = ImageAtlasUtil::GetImgList(same);
    // The null entry is skipped, so four entries give three pairs; an image without a hint gets
    // index -1.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].second, 0);
    EXPECT_EQ(list[2].second, -1);
}

TEST_F(AtlasHints, ReplayTheRecordedPlaces) {
    const ImageArray packed = Pack(0, 64, {Make(20, 10, "a.png"), Make(8, 8, "b.png")});
    const auto placeOf = [](const Image& image) {
        return std::pair(image.atlasRegion_->X, image.atlasRegion_->Y);
    };
    const auto before = std::pair(placeOf(*packed[0]), placeOf(*packed[1]));
    ImageAtlasUtil::Load(std::nullopt, packs);
    // The return value is ignored because SetHint needs the hints alone, which are kept even
    // without a match.
    ImageAtlasUtil::Load(ImageAtlasUtil::Save(), packs);
    atlases.Dispose();

    ASSERT_TRUE(ImageAtlasUtil::SetHint());
    ASSERT_NE(atlases.GetAtlas(0), nullptr);
    // Offered in the other order, the images still land where the hint put them.
    const auto b = Make(8, 8, "b.png");
    const auto a = Make(20, 10, "a.png");
    b->SetImageAtlasId(0);
    a->SetImageAtlasId(0);
    EXPECT_EQ(std::pair(placeOf(*a), placeOf(*b)), before);
}

TEST_F(AtlasHints, BadDataLeavesNothingBehind) {
    using framework::Hex;
    // The first record announces one atlas and ends there; the last announces 2,147,483,647 with
    // just four bytes following. Load must answer false instead of throwing, and unlike a mere
    // mismatch it drops hints and list.
    const char* records[] = {"00000001", "00000001 00000000 00000003 616263",
                             "00000001 00000000 00000001 78 00000000", "7FFFFFFF 00000000"};
    for (const char* record : records) {
        EXPECT_FALSE(ImageAtlasUtil::Load(Hex(record), packs)) << record;
        EXPECT_TRUE(ImageAtlasUtil::Hints().empty()) << record;
        EXPECT_TRUE(ImageAtlasUtil::LoadList().empty()) << record;
    }
    EXPECT_FALSE(ImageAtlasUtil::SetHint());
    EXPECT_FALSE(ImageAtlasUtil::Check(64, {}));
    // No atlases and no packs: a count of 0 for each.
    EXPECT_EQ(ImageAtlasUtil::Save(), Hex("00000000 00000000"));
}

}  // namespace
}  // namespace legacy::loading
