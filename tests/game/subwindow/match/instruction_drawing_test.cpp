// What the coach's instruction window draws, looked at as pixels.
#include "game/subwindow/match/instruction_screen.h"
#include "tests/game/subwindow/match/match_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class InstructionDrawing : public GlScreenTest, public MatchWindowTest {
protected:
    InstructionDrawing() { LoadShippedPack(AppData::RSRES_RODOVOVI); }

    std::vector<uint32_t> CountBoard() {
        Paint([](Graphics& g) { InstructionScreen::DrawCountBoard(g, 0, 0); });
        std::vector<uint32_t> pixels;
        for (const auto& pixel : picture_.pixels) pixels.push_back(pixel.ToArgb());
        return pixels;
    }
};

TEST_F(InstructionDrawing, TheDiamondShowsOnlyThisHalfInningsRunners) {
    SetRunners({3});
    const auto thirdOnly = CountBoard();

    // Left on first at the end of an earlier half-inning: still marked as running, but off the field.
    Player& stranded = RunnerFrom(1);
    stranded.ChangeRunState(Player::RUNPSTATE_RUNNER);
    stranded.runP_[Player::RUNP_BASE_START] = 1;
    EXPECT_TRUE(CountBoard() == thirdOnly);

    SetRunners({1, 3});
    EXPECT_FALSE(CountBoard() == thirdOnly) << "a runner on first of this half-inning";
}

}  // namespace
}  // namespace game
