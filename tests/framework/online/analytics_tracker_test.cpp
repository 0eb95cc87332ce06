#include "framework/online/analytics_tracker.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/overlay.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace framework {
namespace {

std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const platform::OverlayText& text : platform::Overlay::GetTexts()) texts.push_back(text.text);
    return texts;
}

TEST(AnalyticsTracker, TellsOnceWhenAHitThePlayerAskedForCannotBeSentAndKeepsIt) {
    const platform::ScratchDataFolder data;
    const ConfigScope config;
    // The product build, whose toasts reach the player.
    Config::APPLI_TYPE = Config::APPLI_TYPE_ANDROID;
    Config::EDITOR = false;
    // Nothing listens on the discard port, so every hit fails at once.
    AnalyticsTracker::COLLECTOR_URL = "http://127.0.0.1:9/collect";
    AnalyticsTracker::Setup();
    platform::Overlay::CancelAll();
    AnalyticsTracker::TrackPageView(false, "UA-1", {"plain"});
    AnalyticsTracker::TrackRequestedPageView(false, "UA-1", {"shared"}, "ABC");

    const auto dispatchAndWait = [](size_t toasts) {
        const std::string before = AnalyticsTracker::SavedText();
        AnalyticsTracker::DispatchPageView();
        for (int i = 0; i < 500 && AnalyticsTracker::SavedText() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (int i = 0; i < 100 && Toasts().size() < toasts; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The plain hit fails first and holds the asked-for one back: that one is unsent too.
    dispatchAndWait(1);
    EXPECT_THAT(Toasts(), testing::ElementsAre("ABC"));
    const std::string saved = AnalyticsTracker::SavedText();
    EXPECT_NE(saved.find("%2Fshared"), std::string::npos) << "still queued: " << saved;

    platform::Overlay::CancelAll();
    dispatchAndWait(1);
    EXPECT_THAT(Toasts(), testing::IsEmpty()) << "told once, not at every try";
}

}  // namespace
}  // namespace framework
