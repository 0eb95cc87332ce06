/*
 * Checks that a long press over the title opens the save transfer screen, by feeding touch events
 * to the press while moving the clock by hand. A counting layer plugged in as the online layer
 * stands where the screen would open, and the fixture shares its counter to see how many pushes a
 * hold made.
 */
#include "game/ui/support_press.h"

#include <gtest/gtest.h>

#include "framework/app/touch_event.h"
#include "game/shell/form_manager.h"
#include "game/shell/online_layer.h"
#include "platform/clock.h"
#include "tests/support/game/game_fixture.h"

namespace game {

namespace {

struct CountingLayer : OnlineLayer {
    void PushSaveTransferForm() override { ++(*pushes); }
    // Shared, because the layer itself is moved into OnlineLayer while the test goes on reading
    // the count.
    std::shared_ptr<int> pushes = std::make_shared<int>(0);
};

class SupportPressTest : public GameTest {
protected:
    SupportPressTest() {
        auto layer = std::make_unique<CountingLayer>();
        pushes = layer->pushes;
        OnlineLayer::PlugIn(std::move(layer));
        ShowForm(AppData::FORMID_TITLE);
    }
    ~SupportPressTest() override { OnlineLayer::PlugIn(nullptr); }

    void ShowForm(int id) {
        forms.Push(std::make_shared<FormBase>(id));
        forms.ExecuteInitAndFinish();
    }
    /// Presses, keeps holding for `millis`, and reports the pushes that the hold made.
    int Hold(int64_t millis, bool held = true) {
        press.Track(TouchEvent::TYPE_DOWN, true);
        platform::Clock::Advance(millis);
        press.Track(TouchEvent::TYPE_ON, held);
        // A second event past the limit shows that one hold pushes only once.
        press.Track(TouchEvent::TYPE_ON, held);
        press.Track(TouchEvent::TYPE_UP, held);
        // Reads the count and sets it back to 0, so each hold reports its own pushes.
        return std::exchange(*pushes, 0);
    }

    FormManager& forms = FormManager::GetInstance();
    SupportPress press;
    std::shared_ptr<int> pushes;
};

}  // namespace

TEST_F(SupportPressTest, OpensTheScreenOnceAfterMoreThanFiveSecondsOverTheTitle) {
    // The limit is strict: 5000 does nothing and 5001 pushes. A touch no longer held does nothing
    // even after 9000.
    const struct {
        int64_t millis;
        bool held;
        int pushes;
    } cases[] = {{4999, true, 0}, {5000, true, 0}, {5001, true, 1}, {9000, true, 1}, {9000, false, 0}};
    for (const auto& c : cases) EXPECT_EQ(Hold(c.millis, c.held), c.pushes) << c.millis << " " << c.held;
}

TEST_F(SupportPressTest, ForgetsAPressThatWasLostOrThatIsNotOverTheTitle) {
    press.Track(TouchEvent::TYPE_DOWN, true);
    press.Track(TouchEvent::TYPE_LOST, true);
    platform::Clock::Advance(6000);
    press.Track(TouchEvent::TYPE_ON, true);
    EXPECT_EQ(*pushes, 0);

    ShowForm(AppData::FORMID_RODOVOVI);
    // Long enough to push over the title, so the 0 comes from the other form on top.
    EXPECT_EQ(Hold(6000), 0);
}

}  // namespace game
