// The buttons of live play as they are drawn.
#include <algorithm>
#include <cmath>
#include <string>

#include "framework/app/application.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/text/language.h"
#include "game/match/hud_kit.h"
#include "game/ui/game_view.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class LiveButtons : public GlScreenTest, public RulesTest {
protected:
    LiveButtons() {
        for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
            if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
        }
        // The president on the button is drawn from the shipped figures; the match keeps its own rows.
        LoadShippedTables();
        framework::DrawnTexts::SetEnabled(true);
        GameView::GetInstance().SetSize(426, 240);
    }
    ~LiveButtons() override {
        GameView::GetInstance().SetSize(0, 0);
        framework::DrawnTexts::SetEnabled(false);
        Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    }
};

// The coach's button wears the word of the situation on its top edge, a picture that the fit rule reads as
// a figure in its place.
TEST_F(LiveButtons, TheCoachsChanceWordIsNotedOnTheButtonsTopEdge) {
    const struct {
        int language;
        const char* word;
    } cases[] = {{Language::JAPANESE, "チャンス"}, {Language::ENGLISH, "CHANCE"}};
    // The button, 85 wide about the middle of the view, stands 36 pixels above its foot; in a view of 4:3,
    // where the batter's record line reaches under it, it stands on that line, 16 above the foot.
    const struct { int width, buttonLift; } views[] = {{426, 36}, {320, 42}};
    SetRunners({2});
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    for (const auto& view : views) {
        GameView::GetInstance().SetSize(view.width, 240);
        for (const auto& c : cases) {
            Language::language_ = Language::priorityLanguage_ = c.language;
            Paint([&](Graphics& g) { match.Draw_cameraInfo(g); });
            const auto& figures = framework::DrawnTexts::LastFigures();
            const auto word = std::ranges::find(figures, c.word, &framework::DrawnText::text);
            ASSERT_NE(word, figures.end()) << c.word;
            const float middle = static_cast<float>(hud_kit::ViewWidth() / 2);
            const float top = static_cast<float>(hud_kit::ViewHeight() - view.buttonLift);
            // The word's picture, 43 by 14, stands on that edge from 13 right of the middle, in the drawing's
            // pixels, which a window of an earlier test may have scaled.
            const IApplication* app = IApplication::GetCurrentApp();
            const float unit = app ? 100 / app->GetScaleRatio() : 1;
            const auto drawn = [unit](float logical) { return std::lround(logical / unit); };
            EXPECT_EQ((Array{drawn(word->x) - std::lround(middle), drawn(word->y) - std::lround(top),
                             drawn(word->width), drawn(word->height)}),
                      (Array<long, 4>{13, -14, 43, 14}))
                << c.word << " in a view " << view.width << " wide";
        }
    }
}

// The menu button, the switches and the coach's button stand over the scene; a figure or a call under them
// was not seen as under a button, and balloons did not keep off them.
TEST_F(LiveButtons, TheButtonsOverTheSceneAreButtonsToTheTextsAndBalloonsUnderThem) {
    SetRunners({2});
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    const int width = hud_kit::ViewWidth(), height = hud_kit::ViewHeight();
    // By the menu button in the top right corner, and across the left end of the coach's button, 85 wide
    // about the middle of the view and 36 above its foot.
    const struct {
        const char* figure;
        int x, y;
    } cases[] = {{"123456", width - 45, 4}, {"654321", width / 2 - 60, height - 30}};
    Paint([&](Graphics& g) {
        for (const auto& c : cases) {
            AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER01, std::stoi(c.figure), c.x,
                                                c.y);
        }
        match.Draw_cameraInfo(g);
        const auto misfits = framework::DrawnTexts::Misfits();
        for (const auto& c : cases) {
            const auto misfit =
                std::ranges::find(misfits, c.figure, [](const framework::Misfit& m) { return m.text.text; });
            ASSERT_NE(misfit, misfits.end()) << c.figure;
            EXPECT_EQ(misfit->reason, "under a button") << c.figure;
        }
        const IApplication* app = IApplication::GetCurrentApp();
        const float unit = app ? 100 / app->GetScaleRatio() : 1;
        const auto kept = framework::BalloonRoom::KeptOff();
        const auto keepsOff = [&](float left, float top) {
            return std::ranges::any_of(kept, [&](const framework::RectangleF& r) {
                return std::abs(r.left * unit - left) < 1 && std::abs(r.top * unit - top) < 1;
            });
        };
        EXPECT_TRUE(keepsOff(static_cast<float>(width - 34), 1)) << "the menu button";
        EXPECT_TRUE(keepsOff(static_cast<float>(width / 2 - 42), static_cast<float>(height - 36)))
            << "the coach's button";
    });
}

}  // namespace
}  // namespace game
