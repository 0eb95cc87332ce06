// Whether a ranking's figures keep clear of the sides of their box's window, as pixels.
#include "game/subwindow/match/tournament_kit.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class RankingBox : public framework::GlScreenTest, public GameTest {
protected:
    static constexpr Point BOX{20, 20};
    /// The window of the box, which is white: its columns, and the rows where the figures stand.
    static constexpr int WINDOW_LEFT = 40, WINDOW_RIGHT = 63, FIGURE_TOP = 5, FIGURE_BOTTOM = 14;

    RankingBox() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    /// The columns of the window, from the box's left, where the figures put ink.
    std::pair<int, int> FigureColumns(int order) {
        Paint([&](Graphics& g) { match_kit::DrawRanking(g, "Nation", order, BOX.x, BOX.y); });
        const int paper = At(BOX.x + (WINDOW_LEFT + WINDOW_RIGHT) / 2, BOX.y + 3);
        std::pair<int, int> columns{WINDOW_RIGHT + 1, WINDOW_LEFT - 1};
        for (int y = FIGURE_TOP; y <= FIGURE_BOTTOM; ++y) {
            for (int x = WINDOW_LEFT; x <= WINDOW_RIGHT; ++x) {
                if (At(BOX.x + x, BOX.y + y) == paper) continue;
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns;
    }
};

TEST_F(RankingBox, FiguresKeepTwoPixelsFromTheWindowsSides) {
    for (const int order : {7, 185, 999, 3337, 9999}) {
        const auto [left, right] = FigureColumns(order);
        EXPECT_LE(left, right) << order << " is drawn";
        EXPECT_GE(left, WINDOW_LEFT + 2) << order;
        EXPECT_LE(right, WINDOW_RIGHT - 2) << order;
    }
}

}  // namespace
}  // namespace game
