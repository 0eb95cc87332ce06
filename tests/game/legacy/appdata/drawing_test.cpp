// The drawing helpers of the older layer, judged by the pixels they leave.
#include <gtest/gtest.h>

#include "game/legacy/appdata/app_data_extension.h"
#include "game/legacy/util/lib.h"
#include "tests/support/framework/gl_screen.h"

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
