// What the coach's instruction window draws, looked at as pixels.
#include <algorithm>

#include "framework/graphics/drawn_texts.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/match/instruction_screen.h"
#include "tests/game/subwindow/match/match_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class InstructionDrawing : public GlScreenTest, public MatchWindowTest {
protected:
    InstructionDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST);
        framework::DrawnTexts::SetEnabled(true);
    }
    ~InstructionDrawing() override {
        GameView::GetInstance().SetSize(0, 0);
        framework::DrawnTexts::SetEnabled(false);
        Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    }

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

// The situation's bar stands under the left corner of the side plate, 38 right of the panel's middle: the
// situation shrinks, its bar ending 2 short of the plate, where the bar of "No outs, bases empty" met it.
TEST_F(InstructionDrawing, TheSituationEndsShortOfTheSidePlateInAViewOfEitherShape) {
    for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
        if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
    }
    LoadShippedTables();
    Assist() = 40;
    Open(std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN,
                                   RodovoviMatchForm::STATE_RODOVOVI));
    Wait(4);
    TapUntil(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    ASSERT_EQ(TopType(), SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    const struct {
        int language;
        Vector<int> runners;
        int outs;
        const char* situation;
    } cases[] = {{Language::JAPANESE, {1, 2}, 0, "ﾉｰｱｳﾄ1塁2塁です!"},
                 {Language::JAPANESE, {}, 0, "ﾉｰｱｳﾄﾗﾝﾅｰなしです"},
                 {Language::ENGLISH, {}, 0, "No outs, bases empty"},
                 {Language::ENGLISH, {3}, 0, "No outs, runner on 3rd!"},
                 // The longest in English, which at the smallest size still ran past the bar's room.
                 {Language::ENGLISH, {1, 2}, 2, "Two outs, on 1st & 2nd!"},
                 {Language::ENGLISH, {2, 3}, 2, "Two outs, on 2nd & 3rd!"}};
    // Japanese first: the table of English words, once read, stays.
    for (const auto& k : cases) {
        Language::language_ = Language::priorityLanguage_ = k.language;
        Language::LoadTranslateTable();
        for (const int width : {426, 320}) {
            GameView::GetInstance().SetSize(width, 240);
            const int c = width / 2;
            SetRunners(k.runners);
            GameManager::GetInstance().count_[GameManager::ARYIDX_GAME] = {0, 0, k.outs};
            Paint([](Graphics& g) { window_kit::TopWindow()->GetScreen()->Draw(g); });
            const IApplication* app = IApplication::GetCurrentApp();
            const float unit = app ? 100 / app->GetScaleRatio() : 1;
            const auto& texts = framework::DrawnTexts::LastFrame();
            const auto text = std::ranges::find_if(
                texts, [&](const framework::DrawnText& t) { return t.text.starts_with(k.situation); });
            ASSERT_NE(text, texts.end()) << k.situation;
            const auto& frames = framework::DrawnTexts::LastFrames();
            const auto bar = std::ranges::find_if(frames, [&](const framework::DrawnFrame& f) {
                return std::lround(f.x * unit) == c - 65 && std::lround(f.y * unit) == 60;
            });
            ASSERT_NE(bar, frames.end()) << k.situation;
            const long barEnd = std::lround((bar->x + bar->width) * unit);
            EXPECT_EQ(std::lround(text->x * unit), c - 57) << k.situation << " in " << width;
            EXPECT_LE(barEnd, c + 36) << k.situation << " in " << width;
            EXPECT_LE(std::lround((text->x + text->width) * unit), barEnd - 7)
                << k.situation << " in " << width;
        }
    }
}

}  // namespace
}  // namespace game
