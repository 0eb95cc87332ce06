/*
 * Tests images from the bytes of a file to their pixels, their expiry and their tables of pieces.
 * Small hand-built files check header parsing and the alpha type, which has to follow writes and
 * reloads. Expiry is driven by hand: a test sets the static pass counter, runs the sweep and looks
 * at what was freed. The last tests load binary option data and check whether pieces and their
 * index land in the narrow or the wide tables.
 */
#include "framework/graphics/image.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/config.h"
#include "platform/fault.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

using test::Join;
using test::PngFile;
using test::Shorts;

// The image holds the file's bytes, so Use or CheckUse can decode them again after the texture was
// freed.
std::shared_ptr<Image> Lazy(Bytes file) {
    return std::make_shared<Image>(std::move(file), Image::Format::Default, Image::Filter::Default);
}

void EndPass(int pass) {
    // The sweep measures age by this counter, so it has to be set first.
    Config::checkCount_ = pass;
    Image::UnuseExpirationImages();
}

/// 3 x 2, with an extension block and then a local table of two colours.
const Bytes GIF = Join({Ascii("GIF89a"),
                        {3, 0, 2, 0, 0, 0, 0},
                        {0x21, 0xF9, 4, 0, 0, 0, 0, 0},
                        {0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x80},
                        Bytes(6),
                        {0x3B}});
// A start marker, a segment of length 4 to skip, then a frame header of length 11. After the
// precision byte 08 come the height 01 02 and the width 00 40, each spread over two shorts, which
// gives 0x40 x 0x102.
const Bytes JPEG = Shorts({0xFFD8, 0xFFE0, 4, 0, 0xFFC0, 11, 0x0801, 0x0200, 0x4000});

TEST(ImageHeader, GivesFormatAndSize) {
    const struct {
        Bytes file;
        const char* format;
        Image::AreaSize size;
    } cases[] = {{GIF, "gif", {3, 2}},         {PngFile(300, 5), "png", {300, 5}},
                 {JPEG, "jpg", {0x40, 0x102}}, {Shorts({0xFFD8, 0xFFC2, 4, 0, 0xFFDA, 900, 0}), "jpg", {}},
                 {Ascii("GIF"), "gif", {}},    {Ascii("\x89PNG\r\n\x1A"), "", {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Image::GetFileFormat(c.file), c.format);
        EXPECT_EQ(Image::GetAreaSize(c.file), c.size) << c.format;
    }
}

TEST(ImageHeader, ShortDataIsUnknown) {
    // The longest prefix tried still lacks the last byte of the colour table.
    for (size_t size = 0; size < GIF.size() - 1; ++size) {
        EXPECT_FALSE(Image::GetPaletteInfo(Bytes(GIF.begin(), GIF.begin() + size))) << size;
    }
    const Bytes png = PngFile(1, 1);
    // Counted from 0, the height ends at byte 23 and the colour type is byte 25, so each view
    // stops one byte short.
    EXPECT_EQ(Image::GetAreaSize(ByteView(png).first(23)), Image::AreaSize{});
    EXPECT_EQ(Image::GetAlphaType(ByteView(png).first(25)), Image::ALPHATYPE_UNKNOWN);
}

TEST(ImageHeader, APaletteNeverWritesPastTheColourTable) {
    Bytes file = GIF;
    // Nine bytes are offered to a table of two colours, which holds six: 7, 8 and 9 are dropped
    // and the trailer 0x3B stays.
    Image::OverwritePaletteData(file, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Bytes(file.end() - 8, file.end()), (Bytes{0x80, 1, 2, 3, 4, 5, 6, 0x3B}));
}

TEST(ImagePixels, DecideTheAlphaType) {
    // An alpha of 2 counts as clear and 0xFE as translucent. Opaque with clear gives ALPHATEST,
    // opaque with translucent OPATRANS, and translucent with clear TRANSPARENT.
    const struct {
        std::vector<uint32_t> pixels;
        int type;
    } cases[] = {{{0xFF102030}, Image::ALPHATYPE_OPAQUE},
                 {{0xFF102030, 0x02000000}, Image::ALPHATYPE_ALPHATEST},
                 {{0x80102030, 0}, Image::ALPHATYPE_TRANSPARENT},
                 {{0xFE102030, 0xFF000000}, Image::ALPHATYPE_OPATRANS}};
    for (const auto& c : cases) {
        const auto image = Lazy(PngFile(2, 1, c.pixels));
        image->GetAlphaType();
        image->Use();
        EXPECT_EQ(image->GetAlphaType(), c.type);
    }
}

TEST(ImagePixels, TheAlphaTypeFollowsEveryWrite) {
    const auto image = Image::Load(PngFile(2, 1, {0xFF102030, 0xFF102030}));
    // Each step works on the pixels the one before left, so the order counts. The two alphas go
    // from FF FF to 80 FF, 00 FF, 00 and a half, FF FF and 00 FF; the resize then keeps the right
    // pixel alone.
    const struct {
        const char* write;
        std::function<void()> run;
        int type;
    } steps[] = {
        {"load", [] {}, Image::ALPHATYPE_OPAQUE},
        {"ARGB", [&] { image->SetARGBPixels(0, 0, 1, 1, {int(0x80102030)}); }, Image::ALPHATYPE_OPATRANS},
        {"native", [&] { image->SetNativePixels(0, 0, 1, 1, {platform::Color32{}}); },
         Image::ALPHATYPE_ALPHATEST},
        {"colours",
         [&] {
             image->SetPixels(1, 0, 1, 1, {platform::Color{1, 1, 1, 0.5f}});
         },
         Image::ALPHATYPE_TRANSPARENT},
        {"clear all", [&] { image->Clear(0xFF000000); }, Image::ALPHATYPE_OPAQUE},
        {"clear a part", [&] { image->Clear(0, 0, 1, 1, 0); }, Image::ALPHATYPE_ALPHATEST},
        {"resize", [&] { image->Resize(1, 1, 1, 0, 1, 1); }, Image::ALPHATYPE_OPAQUE},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(image->GetAlphaType(), step.type) << step.write;
    }

    // Reloaded from its file, an image has the file's pixels and type again.
    const auto lazy = Lazy(PngFile(1, 1, {0xFF102030}));
    lazy->Use();
    lazy->SetARGBPixels(0, 0, 1, 1, {int(0x80102030)});
    EXPECT_EQ(lazy->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
    lazy->Unuse();
    lazy->Use();
    EXPECT_EQ(lazy->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
}

TEST(ImagePixels, CountRowsFromTheTop) {
    const auto image = Image::Load(PngFile(1, 3, {0x7F000001, 0x7F000002, 0x7F000003}));
    image->SetARGBPixels(0, 0, 1, 2, {0, 0x7F000008, 0x7F000009}, 1);
    std::vector<int> pixels;
    image->GetARGBPixels(0, 1, 1, 2, pixels, 1);
    EXPECT_EQ(pixels, (std::vector<int>{0, 0x7F000009, 0x7F000003}));
    // Native pixels are addressed from the top but listed from the bottom row up, so the first of
    // rows 0 and 1 is row 1, which holds 9.
    EXPECT_EQ(image->GetNativePixels(0, 0, 1, 2).front().b, 9);

    image->Resize(2, 1, 0, 0, 1, 1);
    EXPECT_EQ(image->GetWidth(), 2);
    EXPECT_EQ(image->GetNativePixels(1, 0, 1, 1).front().b, 8);
}

/// Counts passes from 0, and gives the expiry of source images and the atlases back as a process starts with.
class ImageExpiry : public testing::Test {
protected:
    ImageExpiry() {
        // What an earlier test left to expire goes now rather than during this test's passes.
        EndPass(std::numeric_limits<int>::max() / 2);
        // The sweep above moved the counter that `passes_` had already set to 0. The area is read
        // after the sweep, so that pixels it freed do not count.
        Config::checkCount_ = 0;
        areaBefore_ = Config::createImageArea_;
    }
    ~ImageExpiry() override {
        Image::SetSourceImageValidateFrames(0);
        ImageAtlasManager::GetInstance().Dispose();
    }

    /// Pixels of the images made since the test began: an earlier test may have left some that never expire.
    int AreaOfOwnImages() const { return Config::createImageArea_ - areaBefore_; }

    const test::ValueScope<int> passes_{Config::checkCount_, 0};
    int areaBefore_ = 0;
};

TEST_F(ImageExpiry, FreesWhatWentUndrawnAndReloadsWhatItCan) {
    const auto lazy = Lazy(PngFile(4, 4));
    const auto decoded = Image::Load(PngFile(4, 4));
    const auto created = Image::CreateImage(4, 4);
    Image::SetSourceImageValidateFrames(5);
    lazy->Use();
    lazy->SetExpiration(true, 40);
    decoded->SetExpiration(true, 40);
    EndPass(40);
    EXPECT_TRUE(lazy->GetImage() && decoded->GetImage());

    // Pass 41 is the first beyond 0 + 40. The lazy image gives up only its texture, while the
    // decoded one has nothing to reload from and is disposed.
    EndPass(41);
    EXPECT_FALSE(lazy->GetImage());
    EXPECT_TRUE(decoded->IsDisposed());
    EXPECT_EQ(AreaOfOwnImages(), 16) << "only the created image is left";
    lazy->CheckUse();
    EXPECT_TRUE(lazy->GetImage());
}

TEST_F(ImageExpiry, ForgetsImagesThatAreGone) {
    const auto kept = Lazy(PngFile(1, 1));
    // The list owns the first and third images and goes with the loop, so only `kept` is alive
    // when the sweep runs.
    for (const auto& image : {Lazy(PngFile(1, 1)), kept, Image::Load(PngFile(1, 1))}) {
        image->SetImageAtlasId(image == kept ? Image::NO_ATLAS : 0);
        image->SetExpiration(true, 1);
    }
    EndPass(2);
    EXPECT_FALSE(kept->GetImage());
    EXPECT_EQ(AreaOfOwnImages(), 512 * 512) << "only the atlas is left";
}

TEST(ImageLoading, ReportsAFaultInsteadOfThrowing) {
    Image missing("nowhere.png", "", Image::Format::Default, Image::Filter::Default);
    missing.CheckUse();
    Lazy(Ascii("no picture"))->CheckUse();
    EXPECT_EQ(platform::ReportedFaults().size(), 2u);
}

TEST(ImageOptions, BlocksKeepInBytesWhatFitsAndTheRestWide) {
    Image image;
    // The header ends with the columns and rows of blocks, here 1 and 2. Each block then has a
    // piece count and seven shorts a piece: none for block (0, 0), two for (0, 1).
    image.LoadOptimize(
        Join({{200, 16, 1, 2, 0, 2}, Shorts({-1, 1, 2, 3, 4, 5, 255, 0, -7, 0, 300, 0, 8, 8})}), {});
    EXPECT_EQ(image.optimizeBlockWidth_, 200);
    EXPECT_EQ(image.optimizePass_, 2);
    EXPECT_FALSE(image.GetOptimize(0, 0, 0));
    // With two entries a block, pass 2 of the first block would fall on entry 2, the first piece
    // of the next one.
    EXPECT_FALSE(image.GetOptimize(0, 0, 2)) << "a pass beyond the last is no piece of the next block";
    EXPECT_EQ(image.GetOptimize(0, 1, 0), (Image::Piece{-1, 1, 2, 3, 4, 5, 255}));
    EXPECT_EQ(image.GetOptimize(0, 1, 1), (Image::Piece{0, -7, 0, 300, 0, 8, 8}));
    EXPECT_EQ(image.optimize_.Size(), Image::OPT_END);
    EXPECT_EQ(image.GetOptimize(Image::OPTIMIZE_WIDE, 0), (Image::Piece{0, -7, 0, 300, 0, 8, 8}));
    // -1 stands for no piece, 0 for the first piece kept in bytes and -128 for the first wide one,
    // which is wide because of -7 and 300.
    EXPECT_EQ(image.optimizeAccess_, (Vector<int8_t>{-1, -1, 0, -128}));
    EXPECT_EQ(Image::GetOptionFile("a.b.png,bin,c.pal"), "a.b.opt");
}

TEST(ImageOptions, ASpriteCellKeepsItsSourceNumberWhateverItIs) {
    auto images = ImageArray::Filled(201);
    images[200] = std::make_shared<Image>();
    images[100] = std::make_shared<Image>();
    // 0xFF opens the form with cells, here two. Each has a piece count, four values of its own and
    // then its pieces, whose first short is the source number, an index into `images`.
    const Bytes file = Join({{0xFF, 2},
                             {3, 255, 2, 3, 4},
                             Shorts({200, 0, 0, 0, 0, 3, 4, -1, 1, 0, 0, 0, 1, 1, 100, 2, 0, 0, 0, 1, 1}),
                             {1, 1, 2, 3, 4},
                             Shorts({100, 0, 0, 0, 0, 1, 1})});
    Image image;
    // One byte short, the load throws and leaves the pass count at 0, and the same image can then
    // load the whole file.
    EXPECT_ANY_THROW(image.LoadOptimize(ByteView(file).first(file.size() - 1), images));
    EXPECT_EQ(image.optimizePass_, 0);

    image.LoadOptimize(file, images);
    EXPECT_EQ(image.GetOptimizeSebCount(), 2);
    EXPECT_EQ(image.GetOptimizeSeb(0), (Image::Cell{255, 2, 3, 4}));
    EXPECT_EQ(image.GetOptimizeSeb(1), (Image::Cell{1, 2, 3, 4}));
    const struct {
        int cell, pass, ref;
    } cases[] = {{0, 0, 200}, {0, 1, Image::REF_SELF}, {0, 2, 100}, {1, 0, 100}};
    for (const auto& c : cases) {
        const int ref = image.GetOptimize(c.cell, 0, c.pass).value()[Image::OPT_REF];
        EXPECT_EQ(ref, c.ref) << c.cell << " " << c.pass;
        EXPECT_EQ(image.GetPieceSource(ref), ref == Image::REF_SELF ? &image : images[ref].get());
    }
    EXPECT_FALSE(image.GetOptimize(1, 0, 1));
    EXPECT_EQ(image.optimizeEx_.Size(), 2 * Image::OPT_END) << "only 200 and -1 need 16 bits";
}

TEST(ImageOptions, TheIndexIsKeptInBytesUpTo127PiecesATable) {
    // Two blocks: 127 pieces, then `pieces` - 127, each with its own source x.
    const auto block = [](int first, int count) {
        Bytes bytes = {static_cast<uint8_t>(count)};
        // The source x doubles as the piece's number across both blocks, so a lookup that strays
        // shows in OPT_SRCX.
        for (int i = first; i < first + count; ++i) bytes = Join({bytes, Shorts({0, 0, 0, i, 0, 1, 1})});
        return bytes;
    };
    for (const int pieces : {127, 128}) {
        Image image;
        image.LoadOptimize(Join({{1, 1, 2, 1}, block(0, 127), block(127, pieces - 127)}), {});
        // 127 pieces leave the second block empty and use optimizeAccess_; one more moves the
        // whole index to optimizeAccessL_, and the other table stays empty.
        EXPECT_EQ(image.optimizeAccessL_.IsEmpty(), pieces == 127) << pieces;
        EXPECT_EQ(image.optimizeAccess_.IsEmpty(), pieces == 128) << pieces;
        EXPECT_EQ(image.GetOptimize(0, 0, 126).value()[Image::OPT_SRCX], 126) << pieces;
        EXPECT_EQ(image.GetOptimize(1, 0, 0).has_value(), pieces == 128) << pieces;
        if (pieces == 128) {
            EXPECT_EQ(image.GetOptimize(1, 0, 0).value()[Image::OPT_SRCX], 127);
        }
    }
}

}  // namespace
}  // namespace framework
