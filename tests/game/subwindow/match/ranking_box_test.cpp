// Whether a ranking's figures keep clear of the sides of their box's window, as pixels.
#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "game/subwindow/match/tournament_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class RankingBox : public framework::GlScreenTest, public GameTest {
protected:
    static constexpr Point BOX{20, 20};
    /// The window of the box, which is white: its columns, and the rows where the figures stand.
    static constexpr int WINDOW_LEFT = 39, WINDOW_RIGHT = 65, FIGURE_TOP = 5, FIGURE_BOTTOM = 14;

    RankingBox() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    /// The first and the last column and row of the window, from the box's corner, where figures put ink.
    struct Inked {
        int left, top, right, bottom;
    };

    Inked Ink(int order) {
        Paint([&](Graphics& g) { match_kit::DrawRanking(g, "Nation", order, BOX.x, BOX.y); });
        const int paper = At(BOX.x + (WINDOW_LEFT + WINDOW_RIGHT) / 2, BOX.y + 3);
        Inked ink{WINDOW_RIGHT + 1, FIGURE_BOTTOM + 1, WINDOW_LEFT - 1, FIGURE_TOP - 1};
        for (int y = FIGURE_TOP; y <= FIGURE_BOTTOM; ++y) {
            // The window's first column is its rounded side, and a figure that reaches it inks the next.
            for (int x = WINDOW_LEFT + 1; x <= WINDOW_RIGHT; ++x) {
                if (At(BOX.x + x, BOX.y + y) == paper) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
        return ink;
    }
};

// The box is its picture, with its white window, and its label on the picture's left.
TEST_F(RankingBox, StandsOnItsPictureWithItsLabel) {
    const auto labelZone = [&](const std::string& label) {
        Paint([&](Graphics& g) { match_kit::DrawRanking(g, label, 185, BOX.x, BOX.y); });
        std::vector<int> pixels;
        for (int y = 3; y < 16; ++y) {
            for (int x = 2; x < WINDOW_LEFT - 1; ++x) pixels.push_back(At(BOX.x + x, BOX.y + y));
        }
        return pixels;
    };
    const std::vector<int> bare = labelZone(""), labelled = labelZone("Nation");
    EXPECT_NE(At(BOX.x + (WINDOW_LEFT + WINDOW_RIGHT) / 2, BOX.y + 3), At(BOX.x - 5, BOX.y - 5))
        << "the window";
    EXPECT_GT(std::ranges::count_if(std::views::iota(size_t{0}, bare.size()),
                                    [&](size_t i) { return bare[i] != labelled[i]; }),
              10)
        << "the label";
}

// Two pixels from the sides, four figures' dark outlines seemed to fill the window.
TEST_F(RankingBox, FiguresKeepThreePixelsFromTheWindowsSides) {
    for (const int order : {7, 185, 999, 3337, 9999}) {
        const Inked ink = Ink(order);
        EXPECT_LE(ink.left, ink.right) << order << " is drawn";
        EXPECT_GE(ink.left, WINDOW_LEFT + 3) << order;
        EXPECT_LE(ink.right, WINDOW_RIGHT - 3) << order;
    }
}

// Four figures drawn a column closer shared their outlines, and 3337 read as one dark bar: between the
// figures' own ink there are always the two outline columns of the two figures beside each other.
TEST_F(RankingBox, FiguresStandApartByBothTheirOutlines) {
    for (const int order : {888, 8888}) {
        Paint([&](Graphics& g) { match_kit::DrawRanking(g, "Nation", order, BOX.x, BOX.y); });
        const int paper = At(BOX.x + (WINDOW_LEFT + WINDOW_RIGHT) / 2, BOX.y + 3);
        const Inked ink = Ink(order);
        const int outline = [&] {
            for (int y = FIGURE_TOP; y <= FIGURE_BOTTOM; ++y) {
                if (const int c = At(BOX.x + ink.left, BOX.y + y); c != paper) return c;
            }
            return paper;
        }();
        std::vector<int> figureColumns;
        for (int x = ink.left; x <= ink.right; ++x) {
            for (int y = FIGURE_TOP; y <= FIGURE_BOTTOM; ++y) {
                const int c = At(BOX.x + x, BOX.y + y);
                if (c == paper || c == outline) continue;
                figureColumns.push_back(x);
                break;
            }
        }
        int figures = 1;
        for (size_t i = 1; i < figureColumns.size(); ++i) {
            const int gap = figureColumns[i] - figureColumns[i - 1] - 1;
            if (gap == 0) continue;
            ++figures;
            EXPECT_GE(gap, 2) << order << " at column " << figureColumns[i];
        }
        EXPECT_EQ(figures, order < 1000 ? 3 : 4) << order;
    }
}

// A national ranking of four figures was drawn in the tiny ones, hard to read beside the area's three.
TEST_F(RankingBox, FourFiguresAreAsTallAsThree) {
    const Inked three = Ink(185);
    for (const int order : {1000, 3337, 9999}) {
        const Inked four = Ink(order);
        EXPECT_EQ(four.top, three.top) << order;
        EXPECT_EQ(four.bottom, three.bottom) << order;
    }
}

}  // namespace
}  // namespace game
