// The drawing helpers of the older layer, judged by the pixels they leave.
#include <gtest/gtest.h>

#include "framework/graphics/image.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/legacy/util/lib.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/resource_files.h"

namespace legacy {
namespace {

using appdata::AppDataExtension;
using framework::Graphics;
using util::Lib;

constexpr int WHITE = 0xFFFFFF;
constexpr int BLACK = 0x000000;

class LegacyDrawing : public framework::GlScreenTest {
protected:
    /// The colour of each pixel of row `y` from x0 up to x1 (not included).
    std::vector<int> Row(int y, int x0, int x1) const {
        std::vector<int> row;
        for (int x = x0; x < x1; ++x) row.push_back(At(x, y));
        return row;
    }
    std::vector<int> Column(int x, int y0, int y1) const {
        std::vector<int> column;
        for (int y = y0; y < y1; ++y) column.push_back(At(x, y));
        return column;
    }
};

TEST_F(LegacyDrawing, BrokenLineAlternatesWholeSteps) {
    Paint([](Graphics& g) {
        g.SetColor(Graphics::WHITE);
        Lib::DrawBrokenLine(g, 10, 10, 10, 3);
        Lib::DrawBrokenLine(g, 10, 20, 8, 3);
    });
    const std::vector<int> ten{WHITE, WHITE, WHITE, BLACK, BLACK, BLACK, WHITE, WHITE, WHITE, BLACK, BLACK};
    EXPECT_EQ(Row(10, 10, 21), ten);
    // The second dash still takes a whole step, one pixel past the asked width.
    EXPECT_EQ(Row(20, 10, 21), ten);
}

TEST_F(LegacyDrawing, GradationBandsShowTheColourOfTheirStart) {
    Paint([](Graphics& g) {
        Lib::FillGradationRectV(g, 10, 10, 4, 10, 0x000000, 0xC80064, 4);
        Lib::FillGradationRectV(g, 20, 10, 4, 3, 0x102030, 0xFFFFFF, 4);
        Lib::FillGradationRectU(g, 30, 10, 10, 2, 0x000000, 0x640000, 3);
    });
    // Bands at 0 and 4, then the rest from 8 in the colour of the band at 4 (40 percent of the way).
    const std::vector<int> v{0, 0, 0, 0, 0x500028, 0x500028, 0x500028, 0x500028, 0x500028, 0x500028};
    EXPECT_EQ(Column(11, 10, 20), v);
    EXPECT_EQ(Column(21, 10, 13), std::vector<int>(3, 0x102030));
    EXPECT_EQ(Row(11, 30, 40), (std::vector<int>{0, 0, 0, 0x1E0000, 0x1E0000, 0x1E0000, 0x3C0000, 0x3C0000,
                                                 0x3C0000, 0x3C0000}));
}

TEST_F(LegacyDrawing, DataObjectGradationStepsEveryFourRows) {
    Paint([](Graphics& g) {
        // Three steps over 10 rows: 0, 30, 60 in red.
        AppDataExtension::DrawGradation(g, 10, 10, 0, 0, 4, 10, 0, 0, 0, 90, 0, 0);
        // Starting 6 rows in: one increment already, then a first band of 2.
        AppDataExtension::DrawGradation(g, 20, 10, 0, 6, 4, 10, 0, 0, 0, 90, 0, 0);
        // Beyond 255 the colour stays clamped.
        AppDataExtension::DrawGradation(g, 30, 10, 0, 0, 4, 10, 200, 0, 0, 500, 0, 0);
    });
    const auto bands = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> column;
        for (const auto& [rows, red] : runs) column.insert(column.end(), rows, red << 16);
        return column;
    };
    EXPECT_EQ(Column(11, 10, 20), bands({{4, 0}, {4, 30}, {2, 60}}));
    EXPECT_EQ(Column(21, 10, 20), bands({{2, 30}, {4, 60}, {4, 90}}));
    EXPECT_EQ(Column(31, 10, 20), bands({{4, 200}, {4, 255}, {2, 255}}));
}

TEST_F(LegacyDrawing, DotLineStartsADashEveryThreePixels) {
    Paint([](Graphics& g) {
        AppDataExtension::DrawDotLine(g, 10, 10, 19, 10, static_cast<int>(0xFFFFFFFF));
        AppDataExtension::DrawDotLine(g, 10, 20, 10, 20, static_cast<int>(0xFFFFFFFF));
    });
    const std::vector<int> row = Row(10, 10, 20);
    for (const int x : {0, 3, 6}) EXPECT_EQ(row[x], WHITE) << x;
    for (const int x : {2, 5, 8, 9}) EXPECT_EQ(row[x], BLACK) << x;
    EXPECT_EQ(At(10, 20), BLACK);
}

TEST_F(LegacyDrawing, RoundedBoxesKeepTheirCornersClear) {
    Paint([](Graphics& g) {
        g.SetColor(Graphics::WHITE);
        AppDataExtension::FillArcRect(g, 10, 10, 40, 20, 6);
        AppDataExtension::DrawArcRect(g, 60, 10, 40, 20, 6);
    });
    EXPECT_EQ(At(30, 20), WHITE);
    EXPECT_EQ(At(10, 10), BLACK);
    EXPECT_EQ(At(49, 29), BLACK);
    EXPECT_EQ(At(10, 20), WHITE);
    EXPECT_EQ(At(60, 20), WHITE);
    EXPECT_EQ(At(80, 20), BLACK);
}

/// A 40 x 4 picture whose every column has a colour of its own, with a meter (a 4-wide frame and the whole
/// picture as its bar, 10 rows lower) and a bar in three pieces: caps of 4 and a middle of 8 columns.
class SpriteBars : public LegacyDrawing {
protected:
    static constexpr int METER = 0;
    static constexpr int PIECES = 1;

    SpriteBars() {
        std::vector<uint32_t> columns;
        for (int i = 0; i < 40; ++i) columns.push_back(0xFF000000u | static_cast<uint32_t>(Shade(i)));
        pack.img.Add(framework::Image::Load(test::PngFile(40, 4, columns)));
        pack.seb.Add(std::make_shared<framework::Seb>(
            test::SebFile(1, {{{.w = 4, .h = 4}}, {{.y = 10, .w = 40, .h = 4}}})));
        pack.seb.Add(
            std::make_shared<framework::Seb>(test::SebFile(3, {{{.w = 4, .h = 4},
                                                                {.frame = 1, .u = 4, .w = 8, .h = 4},
                                                                {.frame = 2, .u = 12, .w = 4, .h = 4}}})));
    }
    static int Shade(int column) { return (column + 1) * 6 << 16 | 0x40; }
    /// The picture's columns from `from` up to `to`, not included.
    static std::vector<int> Cut(int from, int to) {
        std::vector<int> shades;
        for (int i = from; i < to; ++i) shades.push_back(Shade(i));
        return shades;
    }
    static std::vector<int> Join(std::initializer_list<std::vector<int>> runs) {
        std::vector<int> joined;
        for (const auto& run : runs) joined.insert(joined.end(), run.begin(), run.end());
        return joined;
    }

    framework::ResourceManager pack;
};

TEST_F(SpriteBars, MetersFillByTheirRatioFromTheirSide) {
    Paint([&](Graphics& g) {
        Lib::DrawMater(g, pack, METER, 10, 10, 150);
        Lib::DrawMater(g, pack, METER, 10, 40, -5);
        Lib::DrawMaterReverse(g, pack, METER, 10, 70, 25);
        Lib::DrawMaterV(g, pack, METER, 10, 100, 50);
    });
    const std::vector<int> none(41, BLACK);
    EXPECT_EQ(Row(10, 10, 14), Cut(0, 4));
    EXPECT_EQ(Row(20, 10, 51), Join({Cut(0, 40), {BLACK}}));
    EXPECT_EQ(Row(40, 10, 14), Cut(0, 4));
    EXPECT_EQ(Row(50, 10, 51), none);
    // A quarter of 40 columns, at the right end, showing the bar's first columns.
    EXPECT_EQ(Row(80, 10, 51), Join({std::vector<int>(30, BLACK), Cut(0, 10), {BLACK}}));
    // Half of 4 rows, from the bottom.
    EXPECT_EQ(Column(12, 110, 114), (std::vector<int>{BLACK, BLACK, Shade(2), Shade(2)}));
}

TEST_F(SpriteBars, WideBarsTileTheirMiddleBetweenTheCaps) {
    Paint([&](Graphics& g) {
        Lib::DrawWide(g, pack, PIECES, 10, 10, 28);
        Lib::DrawWide(g, pack, PIECES, 10, 20, 5);
        Lib::DrawWide(g, pack, PIECES, 100, 30, 5, Graphics::ANCHOR_CENTER);
        Lib::DrawRepeat(g, pack, PIECES, 10, 40, 10);
    });
    // Twenty columns of middle: slices of 8, 8 and the first 4.
    EXPECT_EQ(Row(11, 10, 39), Join({Cut(0, 4), Cut(4, 12), Cut(4, 12), Cut(4, 8), Cut(12, 16), {BLACK}}));
    // Narrower than its caps: the caps side by side, and centred on what is drawn.
    EXPECT_EQ(Row(21, 10, 19), Join({Cut(0, 4), Cut(12, 16), {BLACK}}));
    EXPECT_EQ(Row(31, 95, 105), Join({{BLACK}, Cut(0, 4), Cut(12, 16), {BLACK}}));
    EXPECT_EQ(Row(41, 10, 21), Join({Cut(0, 4), Cut(0, 4), Cut(0, 2), {BLACK}}));
}

TEST_F(LegacyDrawing, TagStringsObeyOnlyTheColourTags) {
    int okWidth = 0, bangWidth = 0, lineWidth = 0;
    bool shortTagFailed = false;
    Paint([&](Graphics& g) {
        okWidth = g.StringWidth("ok");
        bangWidth = g.StringWidth("!");
        lineWidth = g.StringWidth("abcd");
        g.SetColor(Graphics::WHITE);
        Lib::DrawTagString(g, "<co=00FF00>ok</co>!", 10, 20, static_cast<int>(0xFFFF0000), 0);
        g.SetColor(Graphics::WHITE);
        Lib::DrawTagString(g, "ab<br>cd", 120, 120, static_cast<int>(0xFFFFFFFF), Graphics::ANCHOR_CENTER);
        try {
            Lib::DrawTagString(g, "<co=12>", 0, 200, 0, 0);
        } catch (const std::exception&) {
            shortTagFailed = true;
        }
    });
    const auto inked = [&](int x0, int x1, int y0, int y1, auto test) {
        int seen = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const int c = At(x, y);
                if (c == BLACK) continue;
                ++seen;
                EXPECT_TRUE(test(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF)) << x << "," << y;
            }
        }
        return seen;
    };
    EXPECT_GT(inked(10, 10 + okWidth, 0, 60, [](int r, int g, int b) { return g > r && g > b; }), 0);
    EXPECT_GT(inked(10 + okWidth, 10 + okWidth + bangWidth, 0, 60,
                    [](int r, int g, int b) { return r > g && r > b; }),
              0);
    // Centred on its width without the tag, on one line.
    const framework::Rectangle ink = [&] {
        framework::Rectangle box(240, 240, 0, 0);
        for (int y = 100; y < 190; ++y) {
            for (int x = 0; x < 240; ++x) {
                if (At(x, y) == BLACK) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box;
    }();
    EXPECT_NEAR(ink.left, 120 - lineWidth / 2, 2);
    EXPECT_NEAR(ink.right, 120 - lineWidth / 2 + lineWidth, 3);
    EXPECT_LT(ink.Height(), 20);
    EXPECT_TRUE(shortTagFailed);
}

TEST(LegacyGeometry, AnchorsClipsAndColours) {
    EXPECT_EQ(Lib::GetAnchorPos(100, 50, 40, 20, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM),
              (std::array<int, 2>{80, 30}));
    const auto* clipped = Lib::ClipArea(0, 0, 100, 100, -10, 20, 30, 200);
    ASSERT_TRUE(clipped);
    EXPECT_EQ(*clipped, (std::array<int, 4>{0, 20, 20, 80}));
    EXPECT_EQ(Lib::ClipArea(0, 0, 100, 100, 120, 0, 10, 10), nullptr);
    EXPECT_EQ(Lib::GetColorOfRGB(300, -1, 128), 0xFF0080);
    EXPECT_EQ(Lib::GetGradationColor(0x000000, 0x649632, 50), (std::array<int, 3>{50, 75, 25}));
    EXPECT_EQ(AppDataExtension::Digits(-5), 1);
    EXPECT_EQ(AppDataExtension::Digits(1234567), 7);
}

}  // namespace
}  // namespace legacy
