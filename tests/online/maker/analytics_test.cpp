// The game's page views go to the framework's tracker as one path.
#include "online/maker/analytics.h"

#include <gtest/gtest.h>

#include "framework/online/analytics_tracker.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::maker::analytics {
namespace {

// Sends the same two parts through the game's call and the framework's, then looks in the
// tracker's saved text for two hits with one path, "/x/y" in its encoded form.
TEST(GameAnalytics, ReportsThePageThatTheFrameworkWouldForTheSameParts) {
    const platform::ScratchDataFolder data;
    framework::AnalyticsTracker::COLLECTOR_URL = "http://127.0.0.1:9/collect";
    framework::AnalyticsTracker::Setup();
    AnalyticsTracker::TrackPageViewId(false, "UA-3", {"x", "y"});
    framework::AnalyticsTracker::TrackPageView(false, "UA-3", {"x", "y"});
    const std::string saved = framework::AnalyticsTracker::SavedText();
    const size_t first = saved.find("&tid=UA-3&");
    ASSERT_NE(first, std::string::npos) << saved;
    EXPECT_NE(saved.find("&dp=%2Fx%2Fy&", first), std::string::npos) << saved;
    // Searching on from the second tracking id keeps the first hit's path from being counted
    // twice.
    EXPECT_NE(saved.find("&dp=%2Fx%2Fy&", saved.find("&tid=UA-3&", first + 1)), std::string::npos) << saved;
}

}  // namespace
}  // namespace online::maker::analytics
