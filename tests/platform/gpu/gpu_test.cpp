#include "platform/gpu/gpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine.h"
#include "platform/gpu/renderer.h"

namespace platform {
namespace {

constexpr Color RED = {1, 0, 0, 1};
constexpr Color BLUE = {0, 0, 1, 1};
constexpr Color GREEN = {0, 1, 0, 1};

TEST(Texture, SurvivesAPngWithItsRowsFromTheBottom) {
    Texture2D texture(2, 3);
    texture.SetPixel(1, 0, {1, 0, 0, 0.2f});
    const auto png = texture.EncodeToPng();
    EXPECT_EQ(DecodeImage(png).At(1, 2).ToArgb(), 0x33FF0000u);

    Texture2D opaque(1, 1, TextureFormat::RGB24);
    opaque.LoadImage(png);
    EXPECT_EQ(opaque.GetPixel(1, 0), RED);
    EXPECT_THROW(opaque.GetPixels(1, 1, 2, 1), std::out_of_range);
    EXPECT_THROW(opaque.LoadImage(std::span(png).first(40)), std::runtime_error);
    EXPECT_EQ(opaque.Height(), 3);
}

TEST(Texture, HoldsNoPixelsWhileAllAreOneColour) {
    Texture2D texture(3, 2, TextureFormat::RGB24);
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_EQ(texture.GetPixel(2, 1), (Color{0, 0, 0, 1}));
    texture.Fill(0, 0, 3, 2, {1, 0, 0, 0.5f});
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_EQ(texture.GetPixel(0, 0), RED);

    texture.Fill(1, 0, 2, 2, BLUE);
    EXPECT_TRUE(texture.HoldsPixels());
    const std::vector<Color> expected = {RED, BLUE, BLUE, RED, BLUE, BLUE};
    EXPECT_EQ(texture.GetPixels(0, 0, 3, 2), expected);
}

TEST(Texture, KnowsItsAlphaValuesWithoutKeepingOrRemakingItsPixels) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, {1, 0, 0, 0.2f});
    source.SetPixel(1, 0, RED);
    Texture2D picture(1, 1);
    picture.LoadImage(source.EncodeToPng());
    EXPECT_TRUE(picture.HasTranslucentPixels(0, 0, 2, 1));
    const uint64_t decodes = Texture2D::FileDecodes();
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(51).set(255));
    EXPECT_EQ(Texture2D::FileDecodes(), decodes);
    EXPECT_FALSE(picture.HoldsPixels());

    // Every write forgets them.
    picture.SetPixel(0, 0, {0, 0, 0, 0});
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(0).set(255));
    picture.Fill(0, 0, 2, 1, {0, 0, 1, 0.2f});
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(51));
    picture.Fill(0, 0, 1, 1, BLUE);
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(51).set(255));
    picture.LoadImage(source.EncodeToPng());
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(51).set(255));
    EXPECT_EQ(Texture2D(1, 1, TextureFormat::RGB24).AlphaValues(), std::bitset<256>().set(255));
}

TEST(Texture, FindsTranslucentPixelsBySquaresOfEight) {
    Texture2D texture(20, 10);
    texture.Fill(0, 0, 20, 10, RED);
    texture.SetPixel(3, 3, {1, 0, 0, 0});
    texture.SetPixel(2, 2, {1, 0, 0, 254 / 255.0f});
    texture.SetPixel(17, 2, {1, 0, 0, 0.5f});
    const struct {
        int x, y, width, height;
        bool translucent;
    } cases[] = {
        {0, 0, 20, 10, true},   // the whole texture
        {0, 0, 8, 8, false},    // clear and nearly opaque pixels are neither
        {8, 0, 8, 8, false},    // the square beside the translucent pixel's
        {16, 4, 4, 4, true},    // another part of its square
        {-9, -9, 5, 5, false},  // outside the texture
        {30, 0, 5, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texture.HasTranslucentPixels(c.x, c.y, c.width, c.height), c.translucent)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    }
    texture.SetPixel(1, 1, {0, 0, 1, 0.5f});
    EXPECT_TRUE(texture.HasTranslucentPixels(0, 0, 8, 8)) << "a write leaves what was found before";
}

TEST(Texture, AVersionNamesThePixelsOfOneTextureOnly) {
    // A picture that is kept is known by its textures' versions, and a texture made where another was in
    // memory has the same address: the versions must still differ, though both were made alike.
    Texture2D first(1, 1), second(1, 1);
    EXPECT_NE(first.Version(), second.Version()) << "made";
    for (Texture2D* texture : {&first, &second}) {
        texture->SetPixel(0, 0, RED);
        texture->Apply();
    }
    EXPECT_NE(first.Version(), second.Version()) << "written";
    const auto png = first.EncodeToPng();
    first.LoadImage(png);
    second.LoadImage(png);
    EXPECT_NE(first.Version(), second.Version()) << "loaded";

    const uint64_t drawn = first.Version();
    first.SetPixel(0, 0, BLUE);
    EXPECT_EQ(first.Version(), drawn) << "the change is not shown before it is applied";
    first.Apply();
    EXPECT_NE(first.Version(), drawn);
}

TEST(Typeface, MeasuresEveryScriptInProportionToTheSize) {
    const auto width = [](const char* text, int size) { return MeasureText(text, {.fontSize = size}).x; };
    EXPECT_FLOAT_EQ(width("野球10", 12), 36);
    EXPECT_FLOAT_EQ(width("ｱ¥─", 36), 3 * width("ｱ¥─", 12));
    EXPECT_FLOAT_EQ(width("a b ", 12), width("a.b.", 12));
    EXPECT_FLOAT_EQ(width("a\n野球\b", 12), 24);
    EXPECT_NEAR(width("한语", 12), 24, 1.5);
    EXPECT_GT(width("\xE3\x81", 12), 0);
}

TEST(Typeface, SetsAHalfWidthSoundMarkCloseAgainstTheKanaItVoices) {
    const auto width = [](const char* text) { return MeasureText(text, {.fontSize = 12}).x; };
    // A half-width letter is 6 pixels; its mark takes about half of that, set onto the letter's shoulder.
    EXPECT_NEAR(width("ﾊﾞ"), 8.4f, 0.01f);
    EXPECT_NEAR(width("ﾊﾞｯﾄ"), width("ﾊﾞ") + 12, 0.01f);
    EXPECT_NEAR(width("ﾊﾟ"), width("ﾊﾞ"), 0.01f);
    // Standing alone, or after a letter that it cannot voice, a mark keeps its cell.
    EXPECT_FLOAT_EQ(width("ﾞ"), 6);
    EXPECT_FLOAT_EQ(width("aﾞ"), width("a") + 6);
}

/// A 10 x 10 square at (left, 0) and depth z that writes its depth.
void DrawDepthSquare(float left, float z, const Color& color) {
    static const Shader layer("depth-write on\nfragment\ncolor = vertexColor;\n");
    const Color32 c = Color32::From(color);
    const Vertex corners[] = {{{left, 0, z}, {}, c},
                              {{left + 10, 0, z}, {}, c},
                              {{left + 10, 10, z}, {}, c},
                              {{left, 10, z}, {}, c}};
    Renderer::SetPass({.shader = &layer, .mainTexture = {}});
    Renderer::DrawTriangles(corners, QUAD_INDICES);
}

class GlScreen : public testing::Test {
protected:
    GlScreen() { Engine::Open({.width = 200, .height = 200, .display = Display::Offscreen, .sound = false}); }
    ~GlScreen() override { Engine::Close(); }

    static Color At(int x, int y) { return Gpu::ReadScreen().At(x, y).ToColor(); }
};

TEST_F(GlScreen, OverlayLeavesThePictureBeneathUntouched) {
    Gpu::FillRect({0, 0, 200, 10}, RED);
    for (const float x : {0.0f, 5.0f}) {
        Gpu::BeginOverlay();
        Gpu::FillRect({x, 0, 5, 5}, BLUE);
        Gpu::Present(200, 200);
    }
    EXPECT_EQ(At(0, 0), RED);
    EXPECT_EQ(At(5, 0), BLUE);
    Gpu::BeginFrame(200, 200);
    EXPECT_EQ(At(5, 0), RED);
}

TEST_F(GlScreen, ADrawKeepsThePixelsItsTextureHadThen) {
    auto texture = std::make_unique<Texture2D>(1, 1);
    float x = 0;
    for (const Color& color : {RED, BLUE}) {
        texture->SetPixel(0, 0, color);
        texture->Apply();
        Renderer::DrawTexture({x++, 0, 1, 1}, *texture, {0, 0, 1, 1}, false, nullptr);
    }
    texture.reset();
    EXPECT_EQ(At(0, 0), RED);
    EXPECT_EQ(At(1, 0), BLUE);
}

TEST_F(GlScreen, APictureFromAFileGivesItsPixelsBackAfterLettingThemGo) {
    Texture2D source(2, 1);
    source.SetPixel(0, 0, RED);
    source.SetPixel(1, 0, BLUE);
    Texture2D picture(1, 1);
    picture.LoadImage(source.EncodeToPng());
    const auto draw = [&](float x) {
        Renderer::DrawTexture({x, 0, 2, 1}, picture, {0, 0, 1, 1}, false, nullptr);
        Gpu::Finish();
    };

    draw(0);
    EXPECT_FALSE(picture.HoldsPixels());
    // What the upload saw answers for the alpha values.
    const uint64_t decodes = Texture2D::FileDecodes();
    EXPECT_EQ(picture.AlphaValues(), std::bitset<256>().set(255));
    EXPECT_EQ(Texture2D::FileDecodes(), decodes);
    EXPECT_EQ(picture.GetPixel(1, 0), BLUE);
    Gpu::StartGl();
    draw(2);
    EXPECT_EQ(At(2, 0), RED);
    EXPECT_EQ(At(3, 0), BLUE);

    // Once written, the pixels are no longer the file's and stay in memory.
    picture.SetPixel(0, 0, BLUE);
    picture.Apply();
    draw(4);
    EXPECT_TRUE(picture.HoldsPixels());
    EXPECT_EQ(At(4, 0), BLUE);
    EXPECT_EQ(picture.GetPixel(0, 0), BLUE);
}

TEST_F(GlScreen, StencilHoldsMoreThanOneRectangle) {
    const Shader mark("color-write off\nstencil write 1\nfragment\ncolor = vec4(1.0);\n");
    const Shader fill("stencil inside\nfragment\ncolor = vec4(1.0, 0.0, 0.0, 1.0);\n");
    const auto column = [](const Shader& shader, float left, float right) {
        const Vertex corners[] = {{{left, 0, 0}, {}, {}},
                                  {{right, 0, 0}, {}, {}},
                                  {{right, 200, 0}, {}, {}},
                                  {{left, 200, 0}, {}, {}}};
        Renderer::SetPass({.shader = &shader, .mainTexture = {}});
        Renderer::DrawTriangles(corners, QUAD_INDICES);
    };
    column(mark, 0, 1);
    column(mark, 2, 3);
    column(fill, 0, 200);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(x, 0) == RED, x % 2 == 0) << x;
}

TEST_F(GlScreen, ADepthClearReachesWhatEachLayerWrote) {
    // On the screen a z of -10 lies nearer than -50.
    const auto square = DrawDepthSquare;
    const auto bottomLeft = [](int x) { return At(x, 199); };

    square(0, -10, RED);
    Renderer::ClearDepth();
    square(0, -50, BLUE);
    EXPECT_EQ(bottomLeft(5), BLUE) << "the second layer lies behind the first one's depth";

    // Filling the depth with another value leaves nothing of the earlier one.
    Renderer::FillTarget(RED, -20);
    square(50, -50, BLUE);
    EXPECT_EQ(bottomLeft(55), RED) << "a square behind the filled depth";
    Renderer::ClearDepth();
    square(50, -50, BLUE);
    EXPECT_EQ(bottomLeft(55), BLUE) << "the filled depth outlived the clear";
}

TEST_F(GlScreen, AClearOfTheScreenMovesLaterDrawsInFrontOfWhatIsWritten) {
    constexpr int LAYERS = 1000;
    const auto square = [](float z, const Color& color) { DrawDepthSquare(0, z, color); };
    Gpu::CountDraws(true);
    square(-10, GREEN);
    Gpu::TakeDrawCounts();
    // Each layer lies behind the one before, and within a layer depth still counts. Far more layers than one
    // run of moves holds.
    for (int i = 0; i < LAYERS; ++i) {
        Renderer::ClearDepth();
        square(-60, i % 2 ? RED : BLUE);
        square(-90, GREEN);
        ASSERT_EQ(At(5, 195), i % 2 ? RED : BLUE) << i;
    }
    EXPECT_LT(Gpu::TakeDrawCounts().clearedPixels, LAYERS * 11 * 11 / 10) << "the clears were not moves";
}

TEST_F(GlScreen, ADueDepthClearIsDoneWithAColourClearThatCoversWhatWasWritten) {
    const auto target = std::make_shared<RenderTexture>(64, 64);
    const TargetScope active(target);
    // On a texture a smaller z is nearer.
    const auto square = [](float z, const Color& color) { DrawDepthSquare(0, z, color); };
    Gpu::CountDraws(true);
    square(100, RED);
    Gpu::TakeDrawCounts();
    Renderer::ClearDepth();
    // The bottom-left quarter, where the square lies.
    const Rect quarter{0, 32, 32, 32};
    Renderer::ClearColor(BLUE, &quarter);
    square(1000, GREEN);
    EXPECT_EQ(Renderer::ReadPixels(5, 5, 1, 1).front(), Color32::From(GREEN)) << "the depth was not cleared";
    EXPECT_EQ(Gpu::TakeDrawCounts().clearedPixels, 32 * 32);
}

TEST_F(GlScreen, APictureClearedAtTheStartOfEachPassIsClearedWhereItsFirstDrawsGo) {
    const auto picture = std::make_shared<RenderTexture>(64, 64);
    // As a frame: the picture's ground without depth, a figure with it, then the screen.
    const auto frame = [&](int i) {
        {
            const TargetScope drawn(picture);
            Renderer::ClearColor(BLUE);
            Renderer::ClearDepth();
            Gpu::FillRect({20, 0, 10, 10}, RED);  // At the top.
            // Each figure lies behind the one before, so it shows only where depth was cleared.
            DrawDepthSquare(0, 100.0f - static_cast<float>(i), GREEN);
        }
        Gpu::FillRect({0, 0, 10, 10}, RED);
    };
    frame(0);
    Gpu::Finish();
    Gpu::CountDraws(true);
    for (int i = 1; i <= 3; ++i) {
        frame(i);
        const TargetScope drawn(picture);
        EXPECT_EQ(Renderer::ReadPixels(5, 5, 1, 1).front(), Color32::From(GREEN)) << i;
        EXPECT_EQ(Renderer::ReadPixels(25, 58, 1, 1).front(), Color32::From(RED)) << i;
        EXPECT_EQ(Renderer::ReadPixels(45, 5, 1, 1).front(), Color32::From(BLUE)) << i;
    }
    // To the picture without depth for its clear and ground, with depth for the figure, and to the screen.
    EXPECT_EQ(Gpu::TakeDrawCounts().framebufferSwitches, 3 * 3);
}

TEST_F(GlScreen, TintedQuadsOfADrawnPictureKeepEachChannelWithAndWithoutDepth) {
    // Each channel of the picture and of the tints differs, so that a swap or a tint by anything else shows.
    static constexpr Color32 ORANGE{251, 120, 40, 255}, TEAL{20, 160, 220, 255};
    static constexpr Color32 UNTINTED{255, 255, 255, 255}, NO_GREEN{255, 0, 255, 255};
    // Its red times the orange's lies exactly halfway between two steps, where the rasteriser's fast path
    // rounds down and its general path up.
    static constexpr Color32 DIMMED{223, 229, 77, 255};
    // More quads than a draw on the fast path takes, each a square showing the picture magnified.
    static constexpr int QUADS = 26, SIDE = 48;
    const auto source = std::make_shared<Texture2D>(2, 1);
    source->SetPixels32(0, 0, 2, 1, std::vector{ORANGE, TEAL});
    source->Apply();
    // The rasteriser's fast path samples pictures that were drawn.
    const auto picture = std::make_shared<RenderTexture>(2, 1);
    {
        const TargetScope drawn(picture);
        Renderer::DrawTexture({0, 0, 2, 1}, *source, {0, 0, 1, 1}, false, nullptr);
    }
    const auto target = std::make_shared<RenderTexture>(SIDE * QUADS, 3 * SIDE);
    const TargetScope active(target);
    static const Shader tinted(
        "depth-test off\nfragment\ncolor = texture(_MainTex, texcoord) * vertexColor;\n");
    // A band of quads with its bottom at `bottom`, drawn at once, or untinted as a kept mesh.
    const auto drawBand = [&](int bottom, bool kept = false) {
        std::vector<Vertex> vertices;
        std::vector<Index> indices;
        const auto lower = static_cast<float>(bottom), upper = lower + SIDE;
        for (int quad = 0; quad < QUADS; ++quad) {
            const auto left = static_cast<float>(SIDE * quad), right = left + SIDE;
            const Color32 tint = kept ? UNTINTED : std::array{UNTINTED, NO_GREEN, DIMMED}[quad % 3];
            for (const Index index : QUAD_INDICES)
                indices.push_back(static_cast<Index>(vertices.size() + index));
            vertices.insert(vertices.end(), {{{left, upper, 0}, {0, 1}, tint},
                                             {{right, upper, 0}, {1, 1}, tint},
                                             {{right, lower, 0}, {1, 0}, tint},
                                             {{left, lower, 0}, {0, 0}, tint}});
        }
        Renderer::SetPass({.shader = &tinted, .mainTexture = picture});
        if (!kept) return Renderer::DrawTriangles(vertices, indices);
        Mesh mesh;
        mesh.Set(vertices, indices);
        Renderer::DrawMesh(mesh, Matrix4::Placement({0, 0, 0}));
    };
    const auto expectBand = [](int bottom, bool tinted = true) {
        const std::vector<Color32> row = Renderer::ReadPixels(0, bottom + SIDE / 2, SIDE * QUADS, 1);
        for (int x = 0; x < SIDE * QUADS; ++x) {
            Color32 expected = x % SIDE < SIDE / 2 ? ORANGE : TEAL;
            const int kind = tinted ? x / SIDE % 3 : 0;
            if (kind == 1) expected.g = 0;
            if (kind == 2) {
                const auto near = [](uint8_t drawn, int texel, int tint) {
                    return std::abs(drawn * 255 - texel * tint) <= 255;
                };
                ASSERT_TRUE(near(row[x].r, expected.r, DIMMED.r) && near(row[x].g, expected.g, DIMMED.g) &&
                            near(row[x].b, expected.b, DIMMED.b) && row[x].a == 255)
                    << "x " << x << ", band at " << bottom << ": " << int{row[x].r};
                continue;
            }
            ASSERT_EQ(row[x], expected) << "x " << x << ", band at " << bottom;
        }
    };

    // On a target without depth, at once and as a kept mesh, and again once a draw has given it depth.
    drawBand(0);
    expectBand(0);
    drawBand(2 * SIDE, true);
    expectBand(2 * SIDE, false);
    DrawDepthSquare(0, 100, RED);
    drawBand(SIDE);
    expectBand(0);
    expectBand(SIDE);
    EXPECT_EQ(Renderer::ReadPixels(5, 5, 1, 1).front(), Color32::From(RED));
}

TEST_F(GlScreen, TrianglesOfEveryFormComeOutAlikeOnATargetWithoutDepthAndOnOneWithIt) {
    // Each texel differs from its neighbours; the first columns are clear and the lowest rows translucent.
    const auto source = std::make_shared<Texture2D>(16, 16);
    std::vector<Color32> texels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int alpha = x < 3 ? 0 : y < 4 ? 100 + 30 * y : 255;
            texels.push_back({static_cast<uint8_t>(17 * x), static_cast<uint8_t>(17 * y),
                              static_cast<uint8_t>(x * y * 7 % 256), static_cast<uint8_t>(alpha)});
        }
    }
    source->SetPixels32(0, 0, 16, 16, texels);
    source->Apply();
    // The rasteriser's fast path samples pictures that were drawn.
    const auto picture = std::make_shared<RenderTexture>(16, 16);
    {
        const TargetScope drawn(picture);
        Renderer::DrawTexture({0, 0, 16, 16}, *source, {0, 0, 1, 1}, false, nullptr);
    }
    static const Shader plain(
        "depth-test off\nfragment\ncolor = texture(_MainTex, texcoord) * vertexColor;\n");
    static const Shader blended(
        "depth-test off\nblend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\nfragment\n"
        "color = texture(_MainTex, texcoord) * vertexColor;\n");
    static const Shader shape(
        "depth-test off\nblend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\nfragment\n"
        "color = vertexColor;\n");

    using Corners = std::array<Vec2, 4>;
    const auto box = [](float left, float bottom, float right, float top) {
        return Corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    };
    const Corners WHOLE = box(0, 0, 1, 1), MIRRORED = box(1, 0, 0, 1);
    const Corners TURNED{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, PART = box(0.1f, 0.2f, 0.77f, 0.83f);
    Corners slanted;
    for (size_t i = 0; i < slanted.size(); ++i) {
        const Vec2 corner = box(-20, -20, 20, 20)[i];
        slanted[i] = {330 + corner.x * std::cos(0.5f) - corner.y * std::sin(0.5f),
                      90 + corner.x * std::sin(0.5f) + corner.y * std::cos(0.5f)};
    }
    constexpr Color32 WHITE{255, 255, 255, 255}, ORANGE{200, 130, 77, 255}, FADED{200, 130, 77, 153};
    const struct {
        Corners corners, texcoords;
        std::array<Color32, 4> tints;
    } forms[] = {
        {box(0, 0, 48, 48), WHOLE, {WHITE, WHITE, WHITE, WHITE}},                  // magnified
        {box(60, 0, 108, 48), MIRRORED, {WHITE, WHITE, WHITE, WHITE}},             // mirrored
        {box(120, 0, 168, 48), TURNED, {WHITE, WHITE, WHITE, WHITE}},              // turned a quarter
        {box(180, 0, 228, 48), WHOLE, {WHITE, ORANGE, FADED, {0, 255, 30, 255}}},  // shaded corner to corner
        {box(240, 0, 288, 48), WHOLE, {FADED, FADED, FADED, FADED}},               // tinted and faded
        {box(0.3f, 60.7f, 22.2f, 81.9f), WHOLE, {WHITE, WHITE, WHITE, WHITE}},     // off the pixel grid
        {box(40.5f, 60, 93.5f, 113), PART, {ORANGE, ORANGE, ORANGE, ORANGE}},      // a part, tinted
        {box(120, 60, 136, 76), WHOLE, {ORANGE, ORANGE, ORANGE, ORANGE}},          // unscaled
        {slanted, WHOLE, {WHITE, WHITE, WHITE, WHITE}},                            // slanted
    };
    constexpr int WIDTH = 360, HEIGHT = 130;
    const std::pair<const char*, const Shader*> shaders[] = {
        {"plain", &plain}, {"blended", &blended}, {"shape", &shape}};
    for (const auto& [name, shader] : shaders) {
        // Drawn on a target that has no depth, and on one that a draw has given depth.
        std::vector<Color32> drawn[2];
        for (const bool withDepth : {false, true}) {
            const auto target = std::make_shared<RenderTexture>(WIDTH + 10, HEIGHT);
            const TargetScope active(target);
            Renderer::ClearColor({0.3f, 0.6f, 0.9f, 0.5f}, nullptr);
            if (withDepth) DrawDepthSquare(WIDTH, 100, RED);
            for (const auto& form : forms) {
                std::vector<Vertex> vertices;
                for (size_t i = 0; i < form.corners.size(); ++i) {
                    vertices.push_back(
                        {{form.corners[i].x, form.corners[i].y, 0}, form.texcoords[i], form.tints[i]});
                }
                Renderer::SetPass({.shader = shader, .mainTexture = picture});
                Renderer::DrawTriangles(vertices, QUAD_INDICES);
            }
            drawn[withDepth] = Renderer::ReadPixels(0, 0, WIDTH, HEIGHT);
        }
        const auto differs = std::ranges::mismatch(drawn[0], drawn[1]).in1;
        EXPECT_EQ(differs, drawn[0].end())
            << name << " shader: first differs at x " << (differs - drawn[0].begin()) % WIDTH << ", y "
            << (differs - drawn[0].begin()) / WIDTH;
    }
}

TEST_F(GlScreen, PicturesSampledTexelByTexelComeOutAlikeWithAndWithoutDepthAtEveryScale) {
    // Every texel differs from its neighbours across and down.
    constexpr int SIDE = 1024, ROWS = 512;
    const auto source = std::make_shared<Texture2D>(SIDE, ROWS);
    std::vector<Color32> texels;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            texels.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                              static_cast<uint8_t>(x / 256 * 16 + y / 256), 255});
        }
    }
    source->SetPixels32(0, 0, SIDE, ROWS, texels);
    source->Apply();
    // The rasteriser's fast path samples pictures that were drawn.
    const auto picture = std::make_shared<RenderTexture>(SIDE, ROWS);
    {
        const TargetScope drawn(picture);
        Renderer::DrawTexture({0, 0, SIDE, ROWS}, *source, {0, 0, 1, 1}, false, nullptr);
    }
    static const Shader plain(
        "depth-test off\nfragment\ncolor = texture(_MainTex, texcoord) * vertexColor;\n");

    // Pixels a texel, from a corner at `offset` pixels, `texels` on a side from texel 3.
    const struct {
        float scale, offset;
        int texels;
    } scales[] = {
        {1, 0.5f, 100},   {2, 0.5f, 60},     {3, 0, 50},       {2.5f, 0, 60},
        {2.5f, 0.5f, 60}, {3.2f, 0.2f, 50},  {3.2f, 0.3f, 50}, {2.24f, 0.3f, 60},
        {1.5f, 0.5f, 80}, {0.5f, 0.5f, 300}, {0.4f, 0, 300},   {2.1f, 0.3f, 70},
    };
    constexpr int WIDTH = 200, HEIGHT = 200;
    // The field's copy of a zoomed match on a 1280 x 720 screen: the quad reaches 0.3 pixels beyond the
    // view, and samples 0.005 texels inside its first texel and 0.01 inside its last.
    const auto copy = [&] {
        const Color32 white{255, 255, 255, 255};
        const float left = -0.3f, right = 1278.3f, low = -0.3f, high = 720.3f;
        const float u0 = 0.005f / SIDE, u1 = 607.99f / SIDE, v0 = 170.01f / ROWS, v1 = 511.995f / ROWS;
        const Vertex corners[] = {{{left, high, 0}, {u0, v1}, white},
                                  {{right, high, 0}, {u1, v1}, white},
                                  {{right, low, 0}, {u1, v0}, white},
                                  {{left, low, 0}, {u0, v0}, white}};
        Renderer::SetPass({.shader = &plain, .mainTexture = picture});
        Renderer::DrawTriangles(corners, QUAD_INDICES);
        return Renderer::ReadPixels(0, 0, 1278, 720);
    };
    const auto drawScale = [&](float scale, float offset, int count) {
        const Color32 white{255, 255, 255, 255};
        const float low = offset, high = offset + scale * static_cast<float>(count);
        const float first = 3.0f / SIDE, last = (3.0f + static_cast<float>(count)) / SIDE;
        const float firstRow = 3.0f / ROWS, lastRow = (3.0f + static_cast<float>(count)) / ROWS;
        const Vertex corners[] = {{{low, high, 0}, {first, lastRow}, white},
                                  {{high, high, 0}, {last, lastRow}, white},
                                  {{high, low, 0}, {last, firstRow}, white},
                                  {{low, low, 0}, {first, firstRow}, white}};
        Renderer::SetPass({.shader = &plain, .mainTexture = picture});
        Renderer::DrawTriangles(corners, QUAD_INDICES);
        return Renderer::ReadPixels(0, 0, WIDTH, HEIGHT);
    };
    // Drawn on a target that has no depth, and on one that a draw outside the compared part has given it.
    const auto drawnBoth = [&](int width, int height, const auto& draw) {
        std::array<std::vector<Color32>, 2> drawn;
        for (const bool withDepth : {false, true}) {
            const auto target = std::make_shared<RenderTexture>(width + 10, height);
            const TargetScope active(target);
            Renderer::ClearColor(BLUE, nullptr);
            if (withDepth) DrawDepthSquare(static_cast<float>(width), 100, RED);
            drawn[withDepth] = draw();
        }
        return drawn;
    };
    const auto expectAlike = [](const std::array<std::vector<Color32>, 2>& drawn, int width,
                                const auto& name) {
        const auto differs = std::ranges::mismatch(drawn[0], drawn[1]).in1;
        EXPECT_EQ(differs, drawn[0].end())
            << name << ": first differs at x " << (differs - drawn[0].begin()) % width << ", y "
            << (differs - drawn[0].begin()) / width;
    };
    for (const auto& c : scales) {
        expectAlike(drawnBoth(WIDTH, HEIGHT, [&] { return drawScale(c.scale, c.offset, c.texels); }), WIDTH,
                    testing::Message() << c.scale << " pixels a texel from " << c.offset);
    }
    expectAlike(drawnBoth(1278, 720, copy), 1278, "the field's copy");
}

TEST_F(GlScreen, BatchesLargerAndSmallerThanTheOneBeforeDrawOnlyTheirOwnRectangles) {
    const struct {
        int rectangles;
        Color color;
    } batches[] = {{1, RED}, {40, BLUE}, {2, GREEN}, {3, RED}};
    float y = 0;
    for (const auto& batch : batches) {
        for (int x = 0; x < batch.rectangles; ++x)
            Gpu::FillRect({static_cast<float>(x), y, 1, 1}, batch.color);
        Gpu::Finish();
        ++y;
    }
    const Bitmap screen = Gpu::ReadScreen();
    for (int row = 0; row < static_cast<int>(std::size(batches)); ++row) {
        const auto& batch = batches[row];
        EXPECT_EQ(screen.At(batch.rectangles - 1, row).ToColor(), batch.color) << row;
        EXPECT_EQ(screen.At(batch.rectangles, row).ToColor(), (Color{0, 0, 0, 1})) << row;
    }
}

TEST_F(GlScreen, CountsWhatItIsAskedToShade) {
    Gpu::CountDraws(true);
    Gpu::FillRect({0, 0, 10, 10}, RED);
    Gpu::FillRect({300, 0, 10, 10}, RED);
    Gpu::FillRect({190, 195, 20, 10}, BLUE);
    Renderer::ClearColor(BLUE);
    const DrawCounts counts = Gpu::TakeDrawCounts();
    // The rectangles go out as one draw, and only their parts on the screen count.
    EXPECT_EQ(counts.draws, 1);
    EXPECT_EQ(counts.pixels, 100 + 50);
    EXPECT_EQ(counts.clearedPixels, 200 * 200);
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 0);
}

TEST_F(GlScreen, DrawsThatCoverNothingInsideTheirClipAreLeftOutAndTheDrawsAroundThemJoin) {
    static const Shader flat("depth-test off\nfragment\ncolor = vertexColor;\n");
    const Color32 blue = Color32::From(BLUE);
    // A line along y = 100 and a square beside it, from x 0 to 10.
    const Vertex line[] = {{{0, 100, 0}, {}, blue}, {{10, 100, 0}, {}, blue}};
    const Index ends[] = {0, 1};
    Mesh square;
    square.Set(std::vector<Vertex>{{{0, 100, 0}, {}, blue},
                                   {{10, 100, 0}, {}, blue},
                                   {{10, 110, 0}, {}, blue},
                                   {{0, 110, 0}, {}, blue}},
               QUAD_INDICES);
    Gpu::CountDraws(true);
    Gpu::FillRect({0, 0, 10, 10}, RED);
    {
        // Clips beside each draw, from the top left: the label's, above the line, right of the square.
        const Rect aboveLine{0, 0, 200, 98}, rightOfSquare{10, 0, 190, 200};
        Gpu::DrawLabel(0, 150, "野球", {.fontSize = 20}, &aboveLine);
        const DrawClipScope above(aboveLine);
        Renderer::SetPass({.shader = &flat, .mainTexture = {}});
        Renderer::DrawLines(line, ends);
        const DrawClipScope right(rightOfSquare);
        Renderer::DrawMesh(square, Matrix4::Placement({0, 0, 0}));
    }
    Gpu::FillRect({20, 0, 10, 10}, RED);
    DrawCounts counts = Gpu::TakeDrawCounts();
    EXPECT_EQ(counts.draws, 1);
    EXPECT_EQ(counts.pixels, 200);
    EXPECT_EQ(At(25, 5), RED);

    // A line along the clip's edge still reaches the row of pixels inside it.
    {
        const Rect belowLine{0, 100, 200, 100};
        const DrawClipScope below(belowLine);
        Renderer::SetPass({.shader = &flat, .mainTexture = {}});
        Renderer::DrawLines(line, ends);
    }
    EXPECT_EQ(Gpu::TakeDrawCounts().draws, 1);
    EXPECT_EQ(At(5, 100), BLUE);
}

TEST_F(GlScreen, CountsPixelsCopiedUnscaledApartFromThoseShaded) {
    Gpu::CountDraws(true);
    std::shared_ptr<RenderTexture> kept;
    const Rect area{10, 20, 50, 40};
    Renderer::KeepArea(area, kept);
    ASSERT_TRUE(Renderer::RestoreArea(*kept, area));
    Gpu::FillRect({0, 0, 10, 10}, RED);
    Gpu::BeginOverlay();
    // The window may have another format, and showing the picture counts as shading it.
    Gpu::Present(400, 400);
    const DrawCounts counts = Gpu::TakeDrawCounts();
    constexpr int64_t KEPT = 2 * 50 * 40, OVERLAY = 200 * 200;
    EXPECT_EQ(counts.copiedPixels, KEPT + OVERLAY);
    EXPECT_EQ(counts.pixels, KEPT + OVERLAY + 100 + 400 * 400);
}

TEST_F(GlScreen, LabelsSurviveTheGlyphSheetStartingAgain) {
    const TextStyle style = {.fontSize = 40, .textColor = RED};
    Gpu::DrawLabel(0, 0, "野球", style);
    const Bitmap expected = Gpu::ReadScreen();

    Gpu::FillRect({0, 0, 200, 200}, {0, 0, 0, 1});
    Gpu::DrawLabel(0, 0, "野", style);
    for (int size = 300; size < 330; ++size) Gpu::DrawLabel(999, 999, "龍", {.fontSize = size});
    Gpu::DrawLabel(40, 0, "球", style);
    EXPECT_TRUE(Gpu::ReadScreen().pixels == expected.pixels);
    EXPECT_NE(std::ranges::find(expected.pixels, Color32::From(RED)), expected.pixels.end());
}

}  // namespace
}  // namespace platform
