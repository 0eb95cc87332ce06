/*
 * Checks how small pictures are packed onto shared texture pages and drawn from them. The packer
 * tests place and free rectangles directly, without an engine. The rest open an offscreen engine;
 * where a picture must come from a page, they draw it once, call NextFrame, then draw it again and
 * compare pixels or draw counts. Without that first round a picture may still be drawn from its
 * own texture, which is another path than the one under test.
 */
#include "platform/gpu/picture_pages.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/renderer.h"

namespace platform {
namespace {

bool Overlap(const PageArea& a, const PageArea& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The expected positions follow from shelves stacked from row 0: a 10-row rectangle takes a shelf
// of 12 rows, so the first two share row 0, the third opens row 12, the 20 x 20 one row 24 and the
// 64 x 16 one row 44.
TEST(ShelfPacker, PlacesRectanglesApartAndTakesFreedRoomAgain) {
    ShelfPacker packer(64, 64);
    std::vector<PageArea> placed;
    for (const auto& [width, height] : {std::pair{30, 10}, {30, 10}, {30, 10}, {20, 20}, {64, 16}, {10, 8}}) {
        const auto area = packer.Place(width, height);
        ASSERT_TRUE(area) << width << " x " << height;
        EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->x + width <= 64 && area->y + height <= 64);
        for (const PageArea& other : placed) EXPECT_FALSE(Overlap(*area, other));
        placed.push_back(*area);
    }
    // The short one went beside the first two rather than into a shelf of its own.
    EXPECT_EQ(placed[5].y, placed[0].y + 12);
    EXPECT_FALSE(packer.Place(10, 40)) << "no shelf is high enough and none fits above them";
    EXPECT_FALSE(packer.Place(65, 1));

    packer.Free(placed[1]);
    EXPECT_EQ(packer.Place(30, 10), placed[1]);
    // The top shelf gives its height back once empty.
    packer.Free(placed[4]);
    // The shelf of the 64 x 16 rectangle was too low for 18 rows and had at most 4 free rows above
    // it, so this fits only if that shelf was dissolved.
    EXPECT_EQ(packer.Place(60, 18), (PageArea{0, 44, 60, 18}));

    for (const PageArea& area : placed) packer.Free(area);
    packer.Free({0, 44, 60, 18});
    EXPECT_TRUE(packer.IsEmpty());
}

TEST(ShelfPacker, PutsARectangleInAHigherShelfOnceNoNewShelfFits) {
    ShelfPacker packer(32, 32);
    ASSERT_TRUE(packer.Place(8, 30));
    // A shelf for 30 rows leaves at most 2 of the 32 above it, too few for 4, so the rectangle
    // goes beside the tall one at x 8.
    EXPECT_EQ(packer.Place(8, 4), (PageArea{8, 0, 8, 4}));
}

// Each test gets its own engine with a 200 x 200 offscreen screen. The shader members are
// initialised before the constructor body opens the engine and destroyed after the destructor body
// closes it, so neither step may need an open one.
class Pages : public testing::Test {
protected:
    Pages() { Engine::Open({.width = 200, .height = 200, .display = Display::Offscreen, .sound = false}); }
    ~Pages() override { Engine::Close(); }

    /// A picture whose every texel differs from its neighbours.
    static std::shared_ptr<Texture2D> Checks(int width, int height, uint8_t blue, TextureFilter filter) {
        auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::ARGB32, filter);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Texel (1, 0) with blue 255 reads back as (40, 0, 255). The bytes wrap from x 7
                // and y 6 on, so larger pictures no longer hold the plain products.
                picture->SetPixel(
                    x, y,
                    Color32{static_cast<uint8_t>(40 * x), static_cast<uint8_t>(50 * y), blue, 255}.ToColor());
            }
        }
        picture->Apply();
        return picture;
    }

    /// Draws the part `uv` of a picture over `area`, from the bottom left of the screen.
    static void Draw(const Shader& shader, const std::shared_ptr<Texture2D>& picture, const Rect& area,
                     const Rect& uv) {
        const Color32 white{255, 255, 255, 255};
        const float right = area.x + area.width, top = area.y + area.height;
        const Vertex corners[] = {{{area.x, top, 0}, {uv.x, uv.y + uv.height}, white},
                                  {{right, top, 0}, {uv.x + uv.width, uv.y + uv.height}, white},
                                  {{right, area.y, 0}, {uv.x + uv.width, uv.y}, white},
                                  {{area.x, area.y, 0}, {uv.x, uv.y}, white}};
        Renderer::SetPass({.shader = &shader, .mainTexture = picture});
        Renderer::DrawTriangles(corners, QUAD_INDICES);
    }

    /// Pictures new in a frame reach their page once the frame is drawn; until then, all but the first to
    /// reach each page are drawn from their own textures.
    void NextFrame() {
        Gpu::Present(200, 200);
        Gpu::BeginFrame(200, 200);
        // Taking the counts also resets them, which keeps the finished frame's draws out of what
        // the test takes next.
        Gpu::TakeDrawCounts();
    }

    /// The screen's pixels in a box from the bottom left.
    static std::vector<Color32> Pixels(int x, int y, int width, int height) {
        return Renderer::ReadPixels(x, y, width, height);
    }

    const Shader paged_{"depth-test off\nfragment\ncolor = texture(_MainTex, texcoord);\n"};
    /// Samples as `paged_` does, but its coordinates may not be moved, so it draws from the picture's own
    /// texture.
    const Shader own_{"depth-test off\nfragment\ncolor = texture(_MainTex, texcoord + vec2(0.0));\n"};
};

TEST_F(Pages, APictureOnAPageSamplesAsItsOwnTextureWouldAtEveryScaleAndEdge) {
    // The areas cover whole and broken scales: 5 x 3 pixels is one to a texel, 15 x 9 is three,
    // and 7 pixels over 0.8 of 5 texels is 1.75.
    const struct {
        TextureFilter filter;
        Rect area;
        Rect uv;
    } cases[] = {
        {TextureFilter::Point, {0, 0, 5, 3}, {0, 0, 1, 1}},
        {TextureFilter::Point, {0, 0, 15, 9}, {0, 0, 1, 1}},
        {TextureFilter::Point, {0, 0, 7, 5}, {0.2f, 0.0f, 0.8f, 1.0f}},
        {TextureFilter::Bilinear, {0, 0, 5, 3}, {0, 0, 1, 1}},
        {TextureFilter::Bilinear, {0, 0, 20, 12}, {0, 0, 1, 1}},
        {TextureFilter::Bilinear, {0, 0, 13, 7}, {0.1f, 0.3f, 0.9f, 0.7f}},
    };
    for (const auto& [filter, area, uv] : cases) {
        Gpu::FillRect({0, 0, 200, 200}, {0, 0, 0, 1});
        // Neighbours of another colour on the page must not reach into the picture's edge.
        const auto before = Checks(3, 3, 255, filter);
        const auto picture = Checks(5, 3, 0, filter);
        const auto after = Checks(3, 3, 255, filter);
        // A twin with the same texels that is drawn only through `own_`, so the reference pixels
        // do not come from a page.
        const auto alike = Checks(5, 3, 0, filter);
        for (const auto& shown : {before, picture, after})
            Draw(paged_, shown, {100, 100, 1, 1}, {0, 0, 1, 1});
        NextFrame();
        Gpu::FillRect({0, 0, 200, 200}, {0, 0, 0, 1});
        Draw(paged_, before, {100, 100, 3, 3}, {0, 0, 1, 1});
        Draw(paged_, picture, area, uv);
        Draw(paged_, after, {100, 150, 3, 3}, {0, 0, 1, 1});
        Draw(own_, alike, {area.x + 50, area.y, area.width, area.height}, uv);
        const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
        EXPECT_EQ(Pixels(0, 0, width, height), Pixels(50, 0, width, height))
            << static_cast<int>(filter) << " over " << area.width << " x " << area.height;
    }
}

TEST_F(Pages, DrawsOfDifferentSmallPicturesJoinAndKeepTheirPixelsWhenOneChanges) {
    const auto a = Checks(2, 2, 0, TextureFilter::Point);
    const auto b = Checks(2, 2, 255, TextureFilter::Point);
    Draw(paged_, a, {100, 100, 1, 1}, {0, 0, 1, 1});
    Draw(paged_, b, {100, 100, 1, 1}, {0, 0, 1, 1});
    Gpu::CountDraws(true);
    NextFrame();
    Draw(paged_, a, {0, 0, 2, 2}, {0, 0, 1, 1});
    Draw(paged_, b, {2, 0, 2, 2}, {0, 0, 1, 1});
    // While its page is in use, a picture that changes is drawn from its own texture until the frame ends.
    b->SetPixel(0, 0, Color::White());
    b->Apply();
    Draw(paged_, b, {4, 0, 2, 2}, {0, 0, 1, 1});
    // Two draws: `a` and the unchanged `b` joined, then the changed `b`. The pixel at 2 must keep
    // the old blue although `b` was changed after that draw was asked for.
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 2);
    const auto corner = [](int x) { return Pixels(x, 0, 1, 1).front(); };
    EXPECT_EQ(corner(0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(corner(2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(corner(4), (Color32{255, 255, 255, 255}));

    NextFrame();
    Draw(paged_, a, {0, 10, 2, 2}, {0, 0, 1, 1});
    Draw(paged_, b, {2, 10, 2, 2}, {0, 0, 1, 1});
    // One draw again shows that the new texels are back on the shared page. Texel (1, 0) was not
    // written and must still be (40, 0, 255).
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 1);
    EXPECT_EQ(Pixels(2, 10, 1, 1).front(), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixels(3, 10, 1, 1).front(), (Color32{40, 0, 255, 255}));
}

TEST_F(Pages, APageGrowsAsItFillsAndKeepsWhatItHolds) {
    // More than the first height of a page holds.
    std::vector<std::shared_ptr<Texture2D>> pictures;
    // Thirty pictures of 200 x 400 come to 2.4 million texels. Red is at most 8 * 29 = 232, so it
    // does not wrap, and a lost or misplaced copy shows as a wrong colour.
    for (int i = 0; i < 30; ++i) {
        auto& picture = pictures.emplace_back(std::make_shared<Texture2D>(200, 400));
        picture->Fill(0, 0, 200, 400, Color32{static_cast<uint8_t>(8 * i), 0, 255, 255}.ToColor());
        picture->Apply();
    }
    const auto draw = [&](int i, float y) { Draw(paged_, pictures[i], {4.0f * i, y, 4, 4}, {0, 0, 1, 1}); };
    for (int i = 0; i < 30; ++i) draw(i, 0);
    NextFrame();
    Gpu::CountDraws(true);
    for (int i = 0; i < 30; ++i) draw(i, 10);
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 1);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Pixels(4 * i + 2, 12, 1, 1).front(), (Color32{static_cast<uint8_t>(8 * i), 0, 255, 255}))
            << i;
    }
}

TEST_F(Pages, APictureDrawnBeyondItsEdgeIsClampedToItOnItsOwnTexture) {
    const auto neighbour = Checks(4, 4, 255, TextureFilter::Point);
    const auto picture = Checks(2, 1, 0, TextureFilter::Point);
    Draw(paged_, neighbour, {100, 100, 4, 4}, {0, 0, 1, 1});
    // Four pixels over twice the width sample texels 0, 1, 2 and 3 of a picture 2 wide; the last
    // two clamp to texel 1, red 40. Read from a page, they would land outside the picture's own
    // area.
    Draw(paged_, picture, {0, 0, 4, 1}, {0, 0, 2, 1});
    const std::vector<Color32> expected = {{0, 0, 0, 255}, {40, 0, 0, 255}, {40, 0, 0, 255}, {40, 0, 0, 255}};
    EXPECT_EQ(Pixels(0, 0, 4, 1), expected);
}

TEST_F(Pages, SmallMeshesOfPicturesOnAPageJoinWhenOneTransformPlacesThem) {
    const auto a = Checks(1, 1, 0, TextureFilter::Point);
    const auto b = Checks(1, 1, 255, TextureFilter::Point);
    // The offset is in the vertices, so two unit squares can sit side by side under one and the
    // same transform.
    const auto square = [](float left) {
        const Color32 white{255, 255, 255, 255};
        const Vertex corners[] = {{{left, 1, 0}, {0, 1}, white},
                                  {{left + 1, 1, 0}, {1, 1}, white},
                                  {{left + 1, 0, 0}, {1, 0}, white},
                                  {{left, 0, 0}, {0, 0}, white}};
        Mesh mesh;
        mesh.Set(corners, QUAD_INDICES);
        return mesh;
    };
    Mesh left = square(0), right = square(1);
    const auto draw = [&](const std::shared_ptr<Texture2D>& picture, Mesh& mesh, const Matrix4& model) {
        Renderer::SetPass({.shader = &paged_, .mainTexture = picture});
        Renderer::DrawMesh(mesh, model);
    };
    const Matrix4 placed = Matrix4::Placement({10, 20, 0}, {2, 2, 1});
    draw(a, left, Matrix4::Placement({100, 100, 0}));
    draw(b, left, Matrix4::Placement({100, 100, 0}));
    Gpu::CountDraws(true);
    NextFrame();
    Gpu::FillRect({0, 0, 200, 200}, {0, 0, 0, 1});
    Gpu::TakeDrawCounts();
    draw(a, left, placed);
    draw(b, right, placed);
    const DrawCounts joined = Gpu::TakeDrawCounts();
    EXPECT_EQ(joined.draws, 1);
    // Each square is scaled to 2 x 2 pixels, 4 for the left one and 4 for the right, which gives
    // 8.
    EXPECT_EQ(joined.pixels, 8);
    // `b` now covers the black `a` at (10, 20). The mesh after it has another model matrix, so the
    // two cannot join and count as 2.
    draw(b, left, placed);
    draw(a, left, Matrix4::Placement({10, 22, 0}, {2, 2, 1}));
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 2);

    constexpr Color32 BLACK{0, 0, 0, 255}, BLUE{0, 0, 255, 255};
    const std::vector<Color32> expected = {BLUE, BLUE, BLUE,  BLUE,  BLUE, BLUE,
                                           BLUE, BLUE, BLACK, BLACK, BLUE, BLUE};
    EXPECT_EQ(Pixels(10, 20, 4, 2), std::vector(expected.begin(), expected.begin() + 8));
    EXPECT_EQ(Pixels(10, 22, 2, 1), std::vector<Color32>(2, BLACK));
}

}  // namespace
}  // namespace platform
