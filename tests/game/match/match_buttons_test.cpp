// The buttons of live play as they are drawn.
#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/text/language.h"
#include "game/match/hud_kit.h"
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
    }
    ~LiveButtons() override {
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
    SetRunners({2});
    ASSERT_TRUE(match.Is_matchScene_dispTouchButton());
    for (const auto& c : cases) {
        Language::language_ = Language::priorityLanguage_ = c.language;
        Paint([&](Graphics& g) { match.Draw_cameraInfo(g); });
        const auto& figures = framework::DrawnTexts::LastFigures();
        const auto word = std::ranges::find(figures, c.word, &framework::DrawnText::text);
        ASSERT_NE(word, figures.end()) << c.word;
        // The button, 85 wide about the middle of the view, stands 36 pixels above its foot.
        const float middle = static_cast<float>(hud_kit::ViewWidth() / 2);
        const float top = static_cast<float>(hud_kit::ViewHeight() - 36);
        // The word's picture, 43 by 14, stands on that edge from 13 right of the middle, in the drawing's
        // pixels, which a window of an earlier test may have scaled.
        const IApplication* app = IApplication::GetCurrentApp();
        const float unit = app ? 100 / app->GetScaleRatio() : 1;
        const auto drawn = [unit](float logical) { return std::lround(logical / unit); };
        EXPECT_EQ((Array{drawn(word->x) - std::lround(middle), drawn(word->y) - std::lround(top),
                         drawn(word->width), drawn(word->height)}),
                  (Array<long, 4>{13, -14, 43, 14}))
            << c.word;
    }
}

}  // namespace
}  // namespace game
