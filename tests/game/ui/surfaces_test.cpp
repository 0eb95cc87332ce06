// The layout of the surfaces, the pad, the banner and the motion of touch effects.
#include <string>
#include <vector>

#include "framework/base/scope_exit.h"
#include "framework/graphics/drawn_texts.h"
#include "game/ui/game_banner.h"
#include "game/ui/game_pad.h"
#include "game/ui/touch_effect_manager.h"
#include "platform/screen.h"
#include "tests/support/game/view_fixture.h"

namespace game {
namespace {

using Surfaces = ViewTest;

TEST_F(Surfaces, TheViewFillsAWideWindow) {
    Start(1280, 720);
    EXPECT_EQ(View().GetGameWidth(), 426);
    EXPECT_EQ(View().GetGameHeight(), 240);
    EXPECT_EQ(View().GetSideSoftWidth(), 61);
    EXPECT_FALSE(GameBanner::GetInstance().Visible());
}

TEST_F(Surfaces, AWindowOfAnyShapeShowsAWholeScreenNoNarrowerThan4By3) {
    Start(1280, 720, platform::Display::None, platform::AspectRatio{4, 3});
    // At 4:3 the view is as wide as the widest window with its margins, 344, and taller than 240 to match.
    const struct {
        int windowWidth, windowHeight, gameWidth, gameHeight;
    } cases[] = {{1280, 720, 426, 240}, {960, 720, 344, 258},  {800, 720, 344, 258}, {720, 1280, 344, 258},
                 {320, 240, 344, 258},  {1920, 500, 921, 240}, {1280, 720, 426, 240}};
    for (const auto& c : cases) {
        platform::Screen::OnWindowResized(c.windowWidth, c.windowHeight);
        Step();
        EXPECT_EQ(std::pair(View().GetGameWidth(), View().GetGameHeight()),
                  std::pair(c.gameWidth, c.gameHeight))
            << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(GamePad::GetInstance().GetMode(), GamePad::MODE_OVERLAP);
        EXPECT_EQ((std::array{View().GetX(), View().GetY(), View().GetWidth(), View().GetHeight()}),
                  (std::array{0, 0, platform::Screen::GetWidth(), platform::Screen::GetHeight()}));
    }
}

TEST_F(Surfaces, ATallWindowKeepsAStripForThePad) {
    Start(720, 1280);
    GamePad& pad = GamePad::GetInstance();
    // The pad outlives the test; the next one finds the layout this one found.
    const ScopeExit putBack([&pad, mode = pad.GetLayoutMode()] { pad.SetLayoutMode(mode); });
    EXPECT_EQ(View().GetHeight(), 1280 - 146);
    AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_PADMODE] = GamePad::MODE_FULL;
    Step();
    EXPECT_EQ(View().GetHeight(), 1280 - 360);
    pad.SetLayoutMode(1);
    Step();
    EXPECT_EQ(View().GetHeight(), 840);
    EXPECT_EQ(View().GetY(), 80);
}

TEST_F(Surfaces, APadButtonClicksItsKey) {
    Start();
    GamePad& pad = GamePad::GetInstance();
    form->onDraw = [&](Graphics&) {
        pad.AddTouch(nullptr, 100, 200, GamePad::ID_SOFT1, Canvas::KEY_SELECT);
        pad.AddTouch(nullptr, 0, 0, GamePad::ID_UP, Canvas::KEY_UP, false);
    };
    Step();
    ASSERT_EQ(pad.GetComponentLength(), 1);
    const TouchComponent& c = *pad.GetComponent(0);
    EXPECT_EQ((std::array{c.x, c.y, c.width, c.height}), (std::array{85, 183, 89, 74}));
    Tap(90, 160);
    EXPECT_EQ(form->decides, 1);
}

// The third and fourth soft keys each show their own label, and the middle key shows the third's while it
// has one, else the fourth's.
TEST_F(Surfaces, EachSoftKeyOfThePadShowsItsOwnLabel) {
    Start();
    GamePad& pad = GamePad::GetInstance();
    framework::DrawnTexts::SetEnabled(true);
    const ScopeExit disable([] { framework::DrawnTexts::SetEnabled(false); });
    const struct {
        int id;
        Canvas::SoftLabel third, fourth;
        const char* shown;
    } cases[] = {
        {GamePad::ID_SOFT3, "three", "four", "three"},
        {GamePad::ID_SOFT4, "three", "four", "four"},
        {GamePad::ID_SOFTM, "three", "four", "three"},
        {GamePad::ID_SOFTM, std::nullopt, "four", "four"},
    };
    for (const auto& c : cases) {
        Canvas::GetInstance().SetSoftLabel("left", "right", c.third, c.fourth);
        Canvas::GetInstance().UpdateSoftLabel();
        form->onDraw = [&](Graphics& g) { pad.AddTouch(&g, 100, 200, c.id, Canvas::KEY_SELECT); };
        Step();
        std::vector<std::string> texts;
        for (const auto& drawn : framework::DrawnTexts::LastFrame())
            if (drawn.text == "three" || drawn.text == "four") texts.push_back(drawn.text);
        EXPECT_EQ(texts, std::vector<std::string>{c.shown}) << c.id;
    }
}

// Each button's region is its pressed art widened by its row's margins: placed at (100, 200), every row of
// the button table as {left, top, width, height}.
TEST_F(Surfaces, EachPadButtonReachesItsOwnMarginsBeyondItsPressedArt) {
    Start();
    GamePad& pad = GamePad::GetInstance();
    using Box = std::array<int, 4>;
    constexpr Box SOFT_LEFT{85, 183, 89, 74}, SOFT_RIGHT{101, 183, 90, 74};
    constexpr Box DEVELOPER{94, 198, 89, 24}, SWITCH{85, 188, 107, 44};
    // clang-format off
    const Box boxes[] = {
        // The soft keys: left, right, the third, the fourth, the middle one and the site's.
        SOFT_LEFT, SOFT_RIGHT, SOFT_LEFT, SOFT_RIGHT, {85, 183, 106, 74}, SOFT_LEFT,
        // Up, down, left, right and decide.
        {75, 200, 163, 48}, {73, 205, 163, 72}, {70, 173, 78, 163}, {107, 175, 79, 160}, {116, 216, 47, 47},
        // The ten developer buttons, the pad's two switches and the spare.
        DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER,
        DEVELOPER, SWITCH, SWITCH, SWITCH,
    };
    // clang-format on
    for (int id = 0; id < static_cast<int>(std::size(boxes)); ++id) {
        form->onDraw = [&](Graphics&) { pad.AddTouch(nullptr, 100, 200, id, 0); };
        Step();
        ASSERT_EQ(pad.GetComponentLength(), 1) << id;
        const TouchComponent& c = *pad.GetComponent(0);
        EXPECT_EQ((Box{c.x, c.y, c.width, c.height}), boxes[id]) << id;
        EXPECT_EQ(c.id, id);
        EXPECT_EQ((std::pair{c.paintX, c.paintY}), std::pair(100, 200)) << id;
    }
    // A touch on the direction keys or the dialog key goes on to what lies under them too; over the view, no
    // button yields to what lies under it.
    ASSERT_EQ(pad.GetMode(), GamePad::MODE_OVERLAP);
    for (int id = 0; id < static_cast<int>(std::size(boxes)); ++id) {
        form->onDraw = [&](Graphics&) { pad.AddTouch(nullptr, 100, 200, id, 0); };
        Step();
        ASSERT_EQ(pad.GetComponentLength(), 1) << id;
        const TouchComponent& c = *pad.GetComponent(0);
        const bool through = (id >= GamePad::ID_UP && id <= GamePad::ID_RIGHT) || id == GamePad::ID_DIALOG;
        EXPECT_EQ(c.Check(TouchOption::FLAG_THROUGH), through) << id;
        EXPECT_FALSE(c.Check(TouchOption::FLAG_MIN_PRIORITY)) << id;
    }
}

// The right soft key labelled back reaches 10 further left and 30 further up over a window or the ranking in
// the overlapping pad, and over the developer menu gives up 30 on its left.
TEST_F(Surfaces, TheBackKeyReachesFurtherOverAWindowAndLessOverTheDeveloperMenu) {
    Start();
    GamePad& pad = GamePad::GetInstance();
    ASSERT_EQ(pad.GetMode(), GamePad::MODE_OVERLAP);
    using Box = std::array<int, 4>;
    const struct {
        int formId;
        const char* right;
        Box box;
    } cases[] = {
        {AppData::FORMID_SUB, "戻る", {91, 153, 100, 104}},
        {AppData::FORMID_RANK, "戻る", {91, 153, 100, 104}},
        {AppData::FORMID_SUB, "決定", {101, 183, 90, 74}},
        {AppData::FORMID_TITLE, "戻る", {101, 183, 90, 74}},
        {AppData::FORMID_DEBUG, "戻る", {131, 183, 60, 74}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.formId << " " << c.right);
        const auto top = std::make_shared<TestForm>(c.formId);
        top->onInit = [&top = *top, &c] { return top.SetSoftLabel("", c.right), true; };
        top->onDraw = [&](Graphics&) {
            pad.AddTouch(nullptr, 100, 200, GamePad::ID_SOFT2, Canvas::KEY_SOFT2);
        };
        FormManager::GetInstance().Push(top);
        Step(3);
        ASSERT_EQ(pad.GetComponentLength(), 1);
        const TouchComponent& key = *pad.GetComponent(0);
        EXPECT_EQ((Box{key.x, key.y, key.width, key.height}), c.box);
        FormManager::GetInstance().Pop(top.get());
        Step(3);
    }
}

TEST_F(Surfaces, TheBannerBeginsWithFriendsAndNeverRepeats) {
    Start();
    GameBanner& banner = GameBanner::GetInstance();
    banner.Unload();  // as at the start: the banner lasts as long as the process
    banner.Load();
    EXPECT_EQ(banner.current_, GameBanner::BANNER_FRIEND);
    for (int i = 0; i < 20; ++i) {
        const int before = banner.current_;
        banner.Load();
        ASSERT_TRUE(banner.image_);
        EXPECT_NE(banner.current_, before);
    }
}

TEST_F(Surfaces, ABrakedEffectStopsAndItsRecordIsUsedAgain) {
    Start();
    TouchEffectManager& manager = TouchEffectManager::GetInstance();
    TouchEffect& effect = manager.AddEffect(View(), TouchEffect::ID_BTMBAR, 0, 0, nullptr);
    manager.AddEffect(GamePad::GetInstance(), TouchEffect::ID_BTMBAR, 0, 0, nullptr);
    effect.vx_ = 10;
    effect.ax_ = -1000;
    Step(2);
    EXPECT_EQ(effect.vx_, 0);
    manager.RemoveSurface(&View());
    EXPECT_EQ(manager.effects.Size(), 1);
    EXPECT_EQ(&manager.AddEffect(View(), TouchEffect::ID_BTMBAR, 0, 0, nullptr), &effect);
    EXPECT_EQ(effect.ax_, 0);
}

}  // namespace
}  // namespace game
