/*
 * Tests where images land in a shared atlas texture, what they keep while inside, and what happens
 * when there is no room. The fixture makes PNG images and puts them in atlas 0, and the tests
 * compare coordinates, pixels and textures. The atlas manager is one instance for the process, so
 * the fixture disposes it after each test.
 */
#include <gtest/gtest.h>

#include "framework/base/point.h"
#include "framework/graphics/image_atlas_manager.h"
#include "tests/support/framework/resource_files.h"

namespace framework {
namespace {

class Atlas : public testing::Test {
protected:
    ~Atlas() override { atlases.Dispose(); }

    std::shared_ptr<Image> Make(int width, int height, const std::string& name = "") {
        images.Add(Image::Load(test::PngFile(width, height, {0xFF0000FF, 0xFF00FF00, 0x80FF0000})));
        images.LastElement()->SetName(name);
        return images.LastElement();
    }

    /// (-1, -1) when the image stays out of the atlas.
    static Point Place(const std::shared_ptr<Image>& image) {
        image->SetImageAtlasId(0);
        return image->IsInAtlas() ? Point{image->atlasRegion_->X, image->atlasRegion_->Y} : Point{-1, -1};
    }

    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    ImageArray images;
};

TEST_F(Atlas, LeavesAGapBetweenImagesAndGivesTheirPixelsBack) {
    const auto image = Make(20, 10);
    const auto pixels = image->GetNativePixels(0, 0, 20, 10);
    EXPECT_EQ(Place(Make(40, 30)), (Point{0, 0}));
    // The first image covers columns 0 to 39 and column 40 stays empty, so the next one starts at
    // 41.
    EXPECT_EQ(Place(image), (Point{41, 0}));
    EXPECT_FALSE(image->GetImage());
    EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
    const Image& sheet = *atlases.GetAtlas(0)->GetImage();
    EXPECT_EQ(sheet.GetNativePixels(41, 0, 20, 10), pixels);

    EXPECT_EQ(image->SetImageAtlasId(Image::NO_ATLAS), Image::Result::Success);
    EXPECT_EQ(image->GetNativePixels(0, 0, 20, 10), pixels);
    EXPECT_EQ(sheet.GetPixel(41, 0).a, 0);
    EXPECT_EQ(atlases.GetAtlas(0)->GetAtlasInfo().fragmentPixels, 200);
}

TEST_F(Atlas, ReusesASpaceAtOnceOnlyWhenItFitsSnugly) {
    // Each round frees a 20 x 20 space at (0, 0). 20 x 5 matches its full width and 18 x 18 nearly
    // fills it, but 17 x 17 goes on to x = 21 while there is room. In an atlas of 32 only 11
    // columns remain there, so 17 x 17 takes the space and 21 x 21 finds none.
    const struct {
        int atlasSide, width, height;
        Point place;
    } cases[] = {{64, 20, 5, {0, 0}},
                 {64, 18, 18, {0, 0}},
                 {64, 17, 17, {21, 0}},
                 {32, 17, 17, {0, 0}},
                 {32, 21, 21, {-1, -1}}};
    for (const auto& c : cases) {
        atlases.CreateImageAtlas(0, c.atlasSide, c.atlasSide);
        const auto leaver = Make(20, 20);
        Place(leaver);
        leaver->Dispose();
        EXPECT_EQ(Place(Make(c.width, c.height)), c.place) << c.atlasSide << " " << c.width;
    }
}

TEST_F(Atlas, ABatchSpillsIntoTheNextAtlasAndThenKeepsItsTextures) {
    for (int i = 0; i < 3; ++i) Make(40, 40);
    // Two images of 40 need 40 + 1 + 40 = 81 pixels, so an atlas of 64 holds one. The third keeps
    // its own texture, yet carries id 1.
    atlases.ImageToAtlas(0, 2, 64, images, std::nullopt);
    EXPECT_EQ(images[0]->atlasRegion_->Atlas, atlases.GetAtlas(0));
    EXPECT_EQ(images[1]->atlasRegion_->Atlas, atlases.GetAtlas(1));
    EXPECT_TRUE(images[1]->IsInAtlas());
    EXPECT_TRUE(images[2]->GetImage());
    EXPECT_EQ(images[2]->imageAtlasId_, 1);

    atlases.Dispose();
    for (const auto& image : images) EXPECT_TRUE(image->GetImage() && !image->atlasRegion_);
}

TEST_F(Atlas, AHintReproducesALayoutWhateverTheOrder) {
    atlases.CreateImageAtlas(0, 64, 64);
    for (const auto& image : {Make(10, 10, "a"), Make(20, 10, "b"), Make(64, 64, "large")}) Place(image);
    const std::string hint = atlases.GetAtlas(0)->GetHint();

    atlases.CreateImageAtlas(0, 64, 64);
    atlases.GetAtlas(0)->SetHint(hint);
    EXPECT_EQ(images[2]->SetImageAtlasId(0), Image::Result::Success);
    EXPECT_TRUE(images[2]->GetImage());
    // The hint holds the places of a and b, up to 11 + 20 + 1 = 32, so an unnamed image lands
    // behind them though neither is back yet.
    EXPECT_EQ(Place(Make(5, 5)), (Point{32, 0}));
    EXPECT_EQ(Place(images[1]), (Point{11, 0}));

    atlases.CreateImageAtlas(0, 64, 64);
    atlases.GetAtlas(0)->SetHint(hint.substr(0, hint.rfind('\n')));
    EXPECT_EQ(Place(images[1]), (Point{0, 0})) << "a damaged hint reserves nothing";
}

}  // namespace
}  // namespace framework
