// The hint's banner, judged by the pixels that the shipped frame, text, manager and reward leave.
#include <vector>

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/state/club/event_data.h"
#include "game/state/club/tutorial_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/player.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using T = TutorialData;

class HintDrawing : public GameTest, public framework::GlScreenTest {
protected:
    HintDrawing() {
        StartShippedGame(0);
        LoadFigurePacks();
    }

    std::vector<int> Picture(const Painter& paint) { return PaintedPixels(paint); }
};

// With w the text's width at size 10 and 4 more for the gap before the manager: the frame of w + 39 by 19 at
// (x - w + 210, y + 3), the text at (x - w + 230, y + 7), the manager clipped to (x + 220, y - 1, 40, 19) at
// (x + 238, y + 22), cheering one lower once the goal is met, when the megaphone stands at (x + 233, y - 3)
// and sparkles at (x + 237, y + 11) for three frames of three counts each.
TEST_F(HintDrawing, TheBannerShowsItsTextTheManagerAndOnceDoneTheRewardAndItsSparkle) {
    constexpr int X = -20, Y = 60;
    T& hint = apdat.tutorialData_[0];
    hint.explain_ = "Build a road";
    const struct {
        int state, count;
        bool done;
        int sparkle;
    } cases[] = {{T::STATE_DISP, 5, false, -1},
                 {T::STATE_DISAPPEAR, 0, true, 0},
                 {T::STATE_DISAPPEAR, 5, true, 1},
                 {T::STATE_DISAPPEAR, 8, true, 2},
                 {T::STATE_DISAPPEAR, 9, true, -1}};
    // The manager is drawn from the shipped pictures.
    Paint([&](Graphics& g) {
        UserData::GetInstance().Draw_manager(g, 100, 100, Player::DIRECT_DOWN_LEFT, Player::SEB_CHARA_WALK, 0,
                                             0);
    });
    ASSERT_NE(Ink().Width(), 0);
    for (const auto& c : cases) {
        hint.paramI_ = {c.state, c.count, X, Y};
        const auto drawn = Picture([&](Graphics& g) { hint.Draw_tutorial(g); });
        const auto expected = Picture([&](Graphics& g) {
            {
                const FontScope font(g, 10);
                const int w = g.StringWidth(hint.explain_) + 4;
                apdat.Draw_extendImg_yoko(g, apdat.resRodovovi_->GetImage(RESRODOVOVI_IMG_TUTORIAL_FRAME),
                                          X - w + 210, Y + 3, w + 39, 19, {0, 0, 16, 17}, {16, 0, 138, 17},
                                          {154, 0, 6, 17});
                g.SetColor(OpaqueColor(0, 15, 115));
                g.DrawString(hint.explain_, X - w + 230, Y + 7, Graphics::ANCHOR_LEFT);
            }
            {
                const ClipScope clip(g, X + 220, Y - 1, 40, 19);
                UserData& udat = UserData::GetInstance();
                if (c.done) {
                    udat.Draw_manager(g, X + 238, Y + 23, Player::DIRECT_DOWN_LEFT, Player::SEB_CHARA_CHEER,
                                      1, Player::FLAG_FACE_GLAD);
                } else {
                    udat.Draw_manager(g, X + 238, Y + 22, Player::DIRECT_DOWN_LEFT, Player::SEB_CHARA_WALK, 0,
                                      0);
                }
            }
            if (c.done) SubForm::Draw_icon(g, X + 233, Y - 3, SubForm::ICON_ASSIST_MEGAPHONE, 0);
            if (c.sparkle >= 0) {
                const ResourceManager& common = *apdat.resCom_;
                apdat.DrawSeb(g, X + 237, Y + 11, common.GetSeb(RESCOM_SEB_EFFECT01),
                              common.GetImage(RESCOM_IMG_EFFECT01), c.sparkle);
            }
        });
        EXPECT_TRUE(drawn == expected) << c.state << " " << c.count;
    }
}

// The view is wider than the windows, so a window over the map stands beside the banner or over part of it:
// one that meets the banner, from the manager's hair to the frame's foot, would cut it or leave it peeking
// out, and it waits out of sight; one clear of it leaves it be.
TEST_F(HintDrawing, TheBannerWaitsOutOfSightWhileAWindowOverTheMapMeetsIt) {
    constexpr int X = -20, Y = 60;
    T& hint = apdat.tutorialData_[0];
    hint.explain_ = "Build a road";
    hint.paramI_ = {T::STATE_DISP, 20, X, Y};
    const auto alone = Picture([&](Graphics& g) { hint.Draw_tutorial(g); });
    const auto blank = Picture([](Graphics&) {});
    ASSERT_FALSE(alone == blank);
    const struct {
        const char* what;
        float x, y, w, h;
        bool shown;
    } cases[] = {
        {"over the frame's left end", 0, 70, 150, 100, false},
        {"over the manager's hair only", 180, 0, 60, Y, false},
        {"below the frame's foot", 0, Y + 22, 240, 100, true},
        {"above the manager's hair", 0, 0, 240, Y - 1, true},
    };
    for (const auto& c : cases) {
        // The window was drawn over the map in the last repaint.
        Paint([&](Graphics& g) {
            framework::BalloonRoom::BeginLayer();
            framework::BalloonRoom::BeginLayer();
            framework::BalloonRoom::Cover(g, c.x, c.y, c.w, c.h);
        });
        const auto drawn = Picture([&](Graphics& g) {
            framework::BalloonRoom::BeginLayer();
            hint.Draw_tutorial(g);
        });
        EXPECT_TRUE(drawn == (c.shown ? alone : blank)) << c.what;
        Paint([](Graphics&) {});
    }
}

// A window that hides the hint where it comes to rest holds its chimes until the hint comes out; a hint that
// was done and gone behind it never chimes.
TEST_F(HintDrawing, AHintHiddenUnderAWindowChimesOnlyOnceItShows) {
    apdat.resSound_ = CountedSounds();
    const auto chimes = [&](int sound) { return Counted(*apdat.resSound_, sound).starts; };
    constexpr int GOAL = 1'000'000;
    T& hint = apdat.tutorialData_[0];
    hint.explain_ = "Build a road";
    hint.termsScript_finish_ = {{0, EventData::TERM_MONEY, GOAL}};
    Money() = 0;
    // A repaint, with a window over the whole map or not, and then an update. The hint judges by the window
    // of the repaint before, as the map is drawn under it.
    const auto frame = [&](bool window) {
        Paint([&](Graphics& g) {
            framework::BalloonRoom::BeginLayer();
            hint.Draw_tutorial(g);
            if (!window) return;
            framework::BalloonRoom::BeginLayer();
            framework::BalloonRoom::Cover(g, 0, 0, SIZE, SIZE);
        });
        T::Update_tutorial();
    };
    // Found while the window is open: two updates of waiting before the slide begins.
    hint.paramI_ = {T::STATE_DISP, -2, SIZE, 40};
    frame(true);
    frame(true);
    frame(true);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 0);
    frame(false);
    frame(false);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 1) << "as it comes out";
    frame(false);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 1);

    // Its goal met behind a window that stays until the hint has gone.
    frame(true);
    Money() = GOAL;
    for (int i = 0; i < 50; ++i) frame(true);
    EXPECT_EQ(hint.paramI_[T::PARAMI_STATE], T::STATE_FINISH);
    frame(false);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_KIRAN2), 0);
}

// Of all the hints the first under way is drawn, and only it.
TEST_F(HintDrawing, TheFirstHintUnderWayIsTheOneDrawn) {
    ASSERT_GE(apdat.tutorialData_.Size(), 3);
    for (T& step : apdat.tutorialData_) step.paramI_ = {T::STATE_NONE, 0, 0, 0};
    apdat.tutorialData_[0].paramI_ = {T::STATE_FINISH, 5, -20, 60};
    T& shown = apdat.tutorialData_[1];
    shown.explain_ = "Build a road";
    shown.paramI_ = {T::STATE_DISP, 20, -20, 60};
    T& next = apdat.tutorialData_[2];
    next.paramI_ = {T::STATE_DISAPPEAR, 20, -20, 120};
    const auto alone = Picture([&](Graphics& g) { shown.Draw_tutorial(g); });
    ASSERT_FALSE(alone == Picture([](Graphics&) {}));
    EXPECT_TRUE(Picture([](Graphics& g) { T::Draw_tutorialAll(g); }) == alone);
}

}  // namespace
}  // namespace game
