/*
 * Draws real pictures and reads back their pixels. Tests of the Drawing fixture run three times,
 * drawing straight to the screen, through a batch and through an offscreen image, and expect the
 * same picture each time. The remaining tests use the screen fixture directly, for matters such as
 * the number of draws, depth and texture uploads. Small pictures are written as rows of letters
 * and read back the same way, where '?' stands for a colour without a letter, such as a blended
 * one. Ink gives the bounds of all that was drawn.
 */
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "platform/gpu/renderer.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/resource_files.h"

namespace framework {
namespace {

using G = Graphics;
using Rows = std::vector<std::string>;

// NameOf uses these values as indexes into its list of names, so both must keep the same order.
enum class Path { AtOnce, Batched, Offscreen };

/// Whatever path the drawing takes, the picture must be the same.
class Drawing : public GlScreenTest, public testing::WithParamInterface<Path> {
protected:
    // Runs the painter along the path under test, starting in white, so that cases which set no
    // colour still leave ink.
    void Draw(const Painter& draw) {
        const auto inWhite = [&](Graphics& g) {
            g.SetColor(G::WHITE);
            draw(g);
        };
        if (GetParam() == Path::Offscreen) return DrawOffscreen(inWhite);
        Paint([&](Graphics& g) {
            if (GetParam() == Path::Batched) g.BeginGLRender(true);
            inWhite(g);
        });
    }

private:
    // Draws into an image of the screen's size and then paints that image at the origin, so
    // positions are the same as in direct drawing.
    void DrawOffscreen(const Painter& draw) {
        const auto target = Offscreen::CreateOffscreen(
            [&](Graphics& g, Offscreen&) {
                // Clipping is turned on explicitly here, before the painter runs, as some cases
                // depend on it.
                g.SetClipEnable(true);
                draw(g);
                return true;
            },
            nullptr,
            [](int& width, int& height, Image::Format& format, Image::Filter&) {
                width = height = SIZE;
                format = Image::Format::RGB24;
            },
            0);
        Paint([&](Graphics& g) { g.DrawImage(target->Image(), 0, 0); });
    }
};

std::string NameOf(const testing::TestParamInfo<Path>& info) {
    constexpr const char* NAMES[] = {"AtOnce", "Batched", "Offscreen"};
    return NAMES[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Paths, Drawing, testing::Values(Path::AtOnce, Path::Batched, Path::Offscreen),
                         NameOf);

TEST_P(Drawing, ShapesCoverTheirPixels) {
    // Ink is left, top, right and bottom, with the last two exclusive: a fill at 3, 4 of 10 by 20
    // ends at 13, 24. DrawRect covers one pixel more than its size, DrawRect2 exactly its size.
    // The hollow point must stay black; where none is given it is 0, 0, which no case touches.
    const struct {
        const char* name;
        Painter draw;
        Rectangle ink;
        Point hollow;
    } cases[] = {
        {"fill", [](G& g) { g.FillRect(3, 4, 10, 20); }, {3, 4, 13, 24}, {}},
        {"outline", [](G& g) { g.DrawRect(2, 2, 9, 9); }, {2, 2, 12, 12}, {3, 3}},
        {"exact outline", [](G& g) { g.DrawRect2(2, 2, 10, 10); }, {2, 2, 12, 12}, {10, 10}},
        {"thin line", [](G& g) { g.DrawLine(5, 5, 20, 5, 1); }, {5, 5, 21, 6}, {}},
        {"thick line", [](G& g) { g.DrawLine(5, 10, 20, 10, 3); }, {5, 8, 20, 11}, {}},
        {"line without direction", [](G& g) { g.DrawLine(3, 3, 3, 3, 2); }, {}, {}},
        {"ring", [](G& g) { g.DrawArc(10, 10, 50, 50, 0, 720, 4); }, {10, 10, 60, 60}, {35, 16}},
        {"sector upward", [](G& g) { g.FillArc(10, 10, 40, 40, 0, 90); }, {30, 10, 50, 30}, {48, 11}},
        {"sector backward", [](G& g) { g.FillArc(10, 10, 40, 40, 0, -90); }, {30, 30, 50, 50}, {}},
        {"empty sector", [](G& g) { g.FillArc(10, 10, 40, 40, 0, 0); }, {}, {}},
        {"turned about its own corner",
         [](G& g) {
             // A quarter turn about the corner at 100, 50 swings the height of 20 to the left,
             // giving 80 to 100 across and 50 to 60 down.
             const MatrixScope turned(g, Matrix::RotateTemporary(90));
             g.FillRect(100, 50, 10, 20);
         },
         {80, 50, 100, 60},
         {}},
        {"turned as a group",
         [](G& g) {
             const MatrixScope turned(g, Matrix::RotateTemporary(90));
             float x = 100, y = 50;
             // The group turns about 100, 50 and not about the rectangle's own corner, so the
             // offset of 30 to the right becomes 30 downwards and the ink starts at 80.
             const LocalCoordinationScope group(g, x, y);
             g.FillRect(x + 30, y, 10, 20);
         },
         {80, 80, 100, 90},
         {}},
        {"scaled from an origin in a render rectangle",
         [](G& g) {
             // Origin and position are doubled and then moved by the render rectangle: 20 + (10 +
             // 1) * 2 = 42 across and 30 + (5 + 1) * 2 = 42 down. The height of 500 is cut at the
             // rectangle's lower edge, 30 + 100 = 130.
             g.SetRenderRect(20, 30, 100, 100);
             g.Scale(200);
             g.SetOrigin(10, 5);
             g.FillRect(1, 1, 2, 500);
         },
         {42, 42, 46, 130},
         {}},
    };
    for (const auto& c : cases) {
        Draw(c.draw);
        EXPECT_EQ(Ink(), c.ink) << c.name;
        EXPECT_EQ(At(c.hollow.x, c.hollow.y), 0) << c.name;
    }
}

TEST_P(Drawing, RenderAndBlendModesMixShapesAndImagesAlike) {
    // src and dst are shares of 255 for the drawing and for what lies below. OP_ADD with 100 and
    // 100 gives 128 * 100 / 255 + 200 * 100 / 255, about 129 or 0x81, for red. OP_SUB with 204
    // first dims the background to 160 and then takes 128 away, leaving 0x20. With 128 and 127 the
    // background is not dimmed: 0xC8 - 0x40 = 0x88. A full BLEND_COLOR replaces the drawing's
    // colour before the mixing.
    const struct {
        int op, src, dst, blend, blendColor, expected;
    } cases[] = {
        // 0x804000 is drawn over 0xC8C8C8.
        {G::OP_REPL, 128, 0, G::BLEND_NONE, 0, 0x402000},
        {G::OP_ADD, 128, 128, G::BLEND_NONE, 0, 0xA48464},
        {G::OP_ADD, 255, 255, G::BLEND_NONE, 0, 0xFFFFC8},
        {G::OP_ADD, 100, 100, G::BLEND_NONE, 0, 0x81684E},
        {G::OP_SUB, 255, 255, G::BLEND_NONE, 0, 0x4888C8},
        {G::OP_SUB, 128, 127, G::BLEND_NONE, 0, 0x88A8C8},
        {G::OP_SUB, 255, 204, G::BLEND_NONE, 0, 0x2060A0},
        {G::OP_REPL, 255, 0, G::BLEND_COLOR, G::GetColorOfRGB(0, 0, 255, 128), 0x402080},
        {G::OP_REPL, 255, 0, G::BLEND_LIGHT, G::GRAY, 0x402000},
        {G::OP_ADD, 100, 100, G::BLEND_COLOR, G::BLUE, 0x4E4EB2},
    };
    const int source = G::GetColorOfRGB(0x80, 0x40, 0);
    const auto image = Image::CreateImage(4, 4);
    // The image has the shape's colour throughout, so both must end up with the same pixel.
    image->Clear(source);
    for (const auto& c : cases) {
        Draw([&](G& g) {
            g.SetColor(200, 200, 200);
            g.FillRect(0, 0, 20, 20);
            const RenderModeScope mode(g, c.op, c.src, c.dst);
            const BlendModeScope blend(g, c.blend, c.blendColor);
            g.SetColor(source);
            g.FillRect(0, 0, 4, 4);
            g.DrawImage(image, 10, 0);
        });
        EXPECT_TRUE(Shows(1, 1, c.expected)) << "shape, case " << &c - cases;
        EXPECT_TRUE(Shows(11, 1, c.expected)) << "image, case " << &c - cases;
    }
}

TEST_P(Drawing, ScreenHalvesWhatLiesBelowAndLeavesTheColourBlack) {
    int colorAfter = 0;
    Draw([&](G& g) {
        g.FillRect(0, 0, SIZE, SIZE);
        g.SetColor(G::RED);
        g.FillRect(0, 0, 10, 10);
        g.Screen(SIZE, SIZE);
        // Read inside the painter, the only place where the Graphics is at hand.
        colorAfter = g.GetColor();
    });
    EXPECT_TRUE(Shows(20, 20, 0x7F7F7F)) << "white under black at (OP_ADD, 128, 127)";
    EXPECT_TRUE(Shows(5, 5, 0x7F0000));
    EXPECT_EQ(colorAfter, G::BLACK);
}

using ScreenOverlay = GlScreenTest;

TEST_F(ScreenOverlay, CentresItsBoxInTheWindowAtAnyScale) {
    Paint([](G& g) {
        g.Scale(200);
        // Screen also moves the origin to the corner of the box, which is why the red square drawn
        // at 0, 0 fills the box exactly. The points at 59 and 180 lie just outside it.
        g.Screen(60, 60);
        g.SetColor(G::RED);
        g.FillRect(0, 0, 60, 60);
    });
    // 60 units at 200 % are 120 pixels, from 60 to 180 in the 240-pixel window.
    const struct {
        int x, y, colour;
    } cases[] = {{60, 60, 0xFF0000}, {179, 179, 0xFF0000}, {59, 120, 0}, {180, 120, 0}};
    for (const auto& c : cases) EXPECT_TRUE(Shows(c.x, c.y, c.colour)) << c.x << "," << c.y;
}

TEST_P(Drawing, EachDrawKeepsTheClipOfItsMoment) {
    const auto green = Picture({"G"});
    Draw([&](G& g) {
        {
            const ClipScope outer(g, 1, 0, 4, 3);
            g.SetColor(G::RED);
            g.FillRect(0, 0, 9, 9);
            // Clips intersect: columns 1 to 4 of the outer one and 3 onwards here leave columns 3
            // and 4 in rows 1 and 2.
            const ClipScope inner(g, 3, 1, 9, 9);
            g.DrawScaledImage(green, 0, 0, 9, 9, 0, 0, 1, 1);
            // This lies wholly outside the clip around it, so the fill below must leave no trace.
            // Taking an empty clip for no clip at all would flood the picture.
            const ClipScope nothing(g, 50, 50, 5, 5);
            g.FillRect(0, 0, 99, 99);
        }
        g.SetColor(G::BLUE);
        // All three scopes have ended, so the blue square is drawn whole and covers the green
        // pixel at 4, 2.
        g.FillRect(4, 2, 2, 2);
    });
    EXPECT_EQ(Letters(6, 4), (Rows{".RRRR.", ".RRGG.", ".RRGBB", "....BB"}));
    EXPECT_EQ(Ink(), Rectangle(1, 0, 6, 4));
}

TEST_P(Drawing, LaterDrawsCoverEarlierOnesAcrossMaterials) {
    const auto red = Picture({"RRRRRR"});
    const auto mixed = Picture({"GGGh.."});
    Draw([&](G& g) {
        g.DrawImage(red, 0, 0);
        g.DrawImage(mixed, 1, 0);
        g.FillRect(2, 0, 2, 1);
        g.DrawImage(red, 3, 0, 0, 0, 1, 1);
    });
    // The translucent pixel at 4 lets the red below show through, and the clear one at 5 leaves it
    // as it was. The later red at 3 must cover the white, although its image was first drawn
    // before it.
    EXPECT_EQ(Letters(7, 1), Rows{"RGWR?R."});
    EXPECT_TRUE(Shows(4, 0, 0xFF8080));
}

TEST_P(Drawing, ImagesFlipAndCutTheSameFromAnAtlas) {
    // The part drawn is "RG" over "B." from the middle of the picture. Both quarter-turn modes
    // give the same result, a turn to the left.
    const struct {
        int flip;
        Rows expected;
    } cases[] = {{G::FLIP_NONE, {"RG", "B."}},        {G::FLIP_HORIZONTAL, {"GR", ".B"}},
                 {G::FLIP_VERTICAL, {"B.", "RG"}},    {G::FLIP_ROTATE, {".B", "GR"}},
                 {G::FLIP_ROTATE_LEFT, {"G.", "RB"}}, {G::FLIP_ROTATE_RIGHT, {"G.", "RB"}}};
    const auto neighbour = Picture({"WWW", "WWW"});
    // The white border would show at the edge if the cut were off by a pixel.
    const auto image = Picture({"WWW", "WRG", "WB."});
    // Without the atlas first, because the images stay in it once they have been put there.
    for (const bool inAtlas : {false, true}) {
        if (inAtlas) {
            ImageAtlasManager::GetInstance().CreateImageAtlas(0, 32, 32);
            ASSERT_EQ(neighbour->SetImageAtlasId(0), Image::Result::Success);
            ASSERT_EQ(image->SetImageAtlasId(0), Image::Result::Success);
        }
        for (const auto& c : cases) {
            Draw([&](G& g) {
                g.DrawImage(neighbour, 10, 10);
                const FlipScope flip(g, c.flip);
                g.DrawImage(image, 0, 0, 1, 1, 2, 2);
            });
            EXPECT_EQ(Letters(2, 2), c.expected) << c.flip << " " << inAtlas;
        }
    }
}

TEST_P(Drawing, ImageClipAndStandardSizeChooseTheSource) {
    const auto image = Picture({"RGBW"});
    const auto doubled = Picture({"RRGG", "RRGG"});
    doubled->SetStandardResolution(2, 1);
    Draw([&](G& g) {
        // Drawn before the image clip is set, so the clip does not touch it. Its standard size of
        // 2 by 1 halves the 4 by 2 pixels.
        g.DrawImage(doubled, 0, 2);
        g.imageClip_[0] = g.imageClip_[2] = 2;
        g.DrawImage(image, 0, 0);
        // The clip applies to the place on the screen and not to the picture's own columns:
        // flipped, the picture reads WBGR, and columns 2 and 3 show "GR".
        g.SetFlipMode(G::FLIP_HORIZONTAL);
        g.DrawImage(image, 0, 1);
    });
    EXPECT_EQ(Letters(4, 3), (Rows{"..BW", "..GR", "RG.."}));
}

TEST_P(Drawing, OptionDataPlacesPiecesInsideTheWindow) {
    const auto image = Picture({"RGB"});
    // One 4 x 1 block with two pieces of the image itself: "GB" at x 1, then "R" at x 3.
    const Bytes option = {4,    1,    1, 1, 2,                             //
                          0xFF, 0xFF, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1,  //
                          0xFF, 0xFF, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    image->LoadOptimize(option, {});
    Draw([&](G& g) {
        g.DrawImage(image, 0, 0);
        // The window is cut from the assembled block ".GBR", so columns 2 and 3 give "BR". The
        // next one starts at 4, beyond the block, and draws nothing.
        g.DrawImage(image, 0, 1, 2, 0, 2, 1);
        g.DrawImage(image, 0, 2, 4, 0, 2, 1);
        g.SetFlipMode(G::FLIP_HORIZONTAL);
        g.DrawImage(image, 0, 3);
    });
    EXPECT_EQ(Letters(4, 4), (Rows{".GBR", "BR..", "....", "RBG."}));
}

TEST_P(Drawing, GrayscaleAveragesImagesAndLeavesShapes) {
    const auto image = Picture({"WR"});
    Draw([&](G& g) {
        const BlendModeScope grey(g, G::BLEND_GRAYSCALE, 0);
        g.DrawImage(image, 0, 0, 1, 0, 1, 1);
        // The source area is larger than the picture, and the picture's white pixel must still
        // land at 1, 0.
        g.DrawImage(image, 1, 0, 0, 0, 5, 5);
        g.SetColor(G::RED);
        g.FillRect(0, 1, 1, 1);
    });
    // Red averages to 255 / 3 = 85, or 0x55, in each channel.
    EXPECT_EQ(At(0, 0), 0x555555);
    EXPECT_EQ(At(1, 0), 0xFFFFFF);
    EXPECT_EQ(At(0, 1), 0xFF0000);
}

TEST_P(Drawing, MoreShapesThanOneMeshHoldsAllAppear) {
    Draw([](G& g) {
        // 12000 squares take 48000 vertices. Each square covers a pixel of its own, so one lost
        // where a mesh is full would leave a hole.
        for (int i = 0; i < 120 * 100; ++i) g.FillRect(i % 120, i / 120, 1, 1);
    });
    EXPECT_EQ(Letters(120, 100), Rows(100, std::string(120, 'W')));
}

using ScreenBatch = GlScreenTest;

TEST_F(ScreenBatch, KeepsTheCallOrderWhereDrawsOverlapWithoutDepthAndJoinsTheRest) {
    const auto red = Picture({"RRR"});
    const auto mixed = Picture({"GhG"});
    Paint([&](G& g) {
        // Counting starts before the batch scope opens, and the counts are taken only after Paint
        // has returned, when the scope has closed.
        platform::Gpu::CountDraws(true);
        const BatchScope batch(g);
        // A chain of overlaps, red under green under red, and the two pictures again apart from it all.
        g.DrawImage(red, 0, 0);
        g.DrawImage(mixed, 2, 0);
        g.DrawImage(red, 4, 0);
        g.DrawImage(mixed, 0, 3);
        g.DrawImage(red, 4, 3);
    });
    const platform::DrawCounts counts = platform::Gpu::TakeDrawCounts();
    platform::Gpu::CountDraws(false);
    // The chain must be drawn in the order of the calls: green covers the red at 2, and the second
    // red covers the green at 4. The two pictures in the lower row overlap nothing and can join
    // earlier ones of the same image.
    EXPECT_EQ(Letters(7, 4), (Rows{"RRG?RRR", ".......", ".......", "G?G.RRR"}));
    // Drawn in the order of the calls, they would take five draws.
    EXPECT_LT(counts.draws, 5);
}

TEST_F(ScreenBatch, DrawsWhatIsPlacedAtADepthOfItsOwnBehindWhatLiesInFront) {
    const auto red = Picture({"RRR"});
    const auto green = Picture({"GGG"});
    Paint([&](G& g) {
        const BatchScope batch(g);
        // Writing the clip flushes the batch and starts its depth again.
        g.UpdateGLClip();
        MeshManager& meshes = g.GetMeshManager();
        meshes.SetDepth(10, false);
        g.DrawImage(red, 0, 0);
        meshes.SetDepth(0, false);
        // By the order of calls green would cover columns 1 and 2. Red was placed at depth 10 and
        // stays in front, so only column 3 shows green.
        g.DrawImage(green, 1, 0);
    });
    EXPECT_EQ(Letters(5, 1), Rows{"RRRG."});
}

TEST_F(ScreenBatch, DrawsEveryKindOfPictureWithoutDepth) {
    // Opaque, partly clear, translucent and mixed pictures. Nothing is painted here: it is enough
    // to ask for the material inside the batch and look at the depth settings of its shader.
    const Rows kinds[] = {{"RR"}, {"R."}, {"hh"}, {"Rh"}};
    Paint([&](G& g) {
        const BatchScope batch(g);
        for (const Rows& rows : kinds) {
            const auto image = Picture(rows);
            for (const float alpha : {1.0f, 0.5f}) {
                const platform::Shader& shader =
                    MaterialManager::GetInstance().GetMaterial(g, image.get(), alpha).GetShader();
                EXPECT_FALSE(shader.depthTest) << shader.Name();
                EXPECT_FALSE(shader.depthWrite) << shader.Name();
            }
        }
    });
}

using PictureFile = GlScreenTest;

TEST_F(PictureFile, IsFirstDrawnAfterItsUploadWithoutDecodingAgain) {
    const auto image = std::make_shared<Image>(test::PngFile(2, 1, {0xFFFF0000, 0x80FF0000}),
                                               Image::Format::Default, Image::Filter::Default);
    image->Use();
    platform::Texture2D& texture = *image->GetTexture2D();
    // Drawing the texture directly makes the upload happen before the image is first drawn. The
    // assertion that follows makes sure that the pixels are really gone from memory, without which
    // the test would prove nothing.
    platform::Renderer::DrawTexture({0, 0, 2, 1}, texture, {0, 0, 1, 1}, false, nullptr);
    platform::Gpu::Finish();
    ASSERT_FALSE(texture.HoldsPixels());

    // The counter is shared by all textures, so only its change across the drawing counts.
    const uint64_t decodes = platform::Texture2D::FileDecodes();
    Paint([&](G& g) { g.DrawImage(image, 0, 0); });
    EXPECT_EQ(platform::Texture2D::FileDecodes(), decodes);
    // The kind of picture, one opaque and one translucent pixel, must be known although the pixels
    // are no longer held.
    EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
    EXPECT_TRUE(Shows(0, 0, 0xFF0000));
    // Red at an alpha of 0x80 over black gives 0x80.
    EXPECT_TRUE(Shows(1, 0, 0x800000));
}

}  // namespace
}  // namespace framework
