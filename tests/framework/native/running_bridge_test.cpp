// The bridge inside a running application.
#include <gtest/gtest.h>

#include <map>

#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/native/interstitial_ad.h"
#include "framework/native/orvane_plugin.h"
#include "platform/plugin.h"
#include "platform/threads.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

// Reports through its answers where it was called: 1 on the main thread, 0 elsewhere. The second
// method always throws, to show whether a failure travels back to the caller.
struct ThreadWatcher : platform::Plugin {
    int GetNotificationFilter() override { return platform::Threads::IsMainThread() ? 1 : 0; }
    void RemoveNotificationData() override { throw IOException("refused"); }
};

TEST(RunningBridge, AWorkersCallRunsOnTheUiThreadAndBringsBackItsResultOrFailure) {
    platform::Plugin::Install(std::make_unique<ThreadWatcher>());
    TestApp app;
    app.Start();

    int onUiThread = 0;
    std::string failure;
    JThread worker([&] {
        onUiThread = OrvanePlugin::GetNotificationFilter();
        try {
            OrvanePlugin::RemoveNotificationData();
        } catch (const IOException& error) {
            failure = error.what();
        }
    });
    worker.Start();
    // The worker's calls wait for the UI thread, which is this one, so they are served while these
    // frames run.
    app.Step(3);

    // The worker writes to the locals above by reference, so they are read only once it has ended.
    ASSERT_FALSE(worker.IsAlive());
    EXPECT_EQ(onUiThread, 1);
    EXPECT_EQ(failure, "refused");
}

TEST(RunningBridge, TheAdvertNoticeCountsItsDotsWithoutMoving) {
    TestApp app;
    DrawnTexts::SetEnabled(true);
    app.Start();
    app.Step();
    EXPECT_TRUE(DrawnTexts::LastFrame().empty());

    const test::ValueScope loading(InterstitialAd::showLoading_, true);
    std::map<std::string, float> leftEdges;
    // Looks at the last frame of each group of four, which is enough to meet the notice with none,
    // one, two and three dots.
    for (int i = 0; i < 4; ++i) {
        app.Step(4);
        for (const DrawnText& drawn : DrawnTexts::LastFrame()) leftEdges[drawn.text] = drawn.x;
    }

    const std::string notice = "広告読み込み中";
    // The position is taken from the drawing itself, so the test demands one shared left edge and
    // no particular value.
    const float x = leftEdges[notice];
    const decltype(leftEdges) expected{
        {notice, x}, {notice + ".", x}, {notice + "..", x}, {notice + "...", x}};
    EXPECT_EQ(leftEdges, expected);
}

}  // namespace
}  // namespace framework
