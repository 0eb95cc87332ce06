// What the game's own clients keep of the maker's services: page views that reach the collector once each,
// and an advert list that is stored only once it can be read.
#include <gtest/gtest.h>

#include "framework/base/j_thread.h"
#include "framework/base/string_ex.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/storage.h"
#include "framework/online/analytics_tracker.h"
#include "framework/online/lineup_manager.h"
#include "services/maker/maker_analytics.h"
#include "services/maker/maker_lineup.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/scratch_folders.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/platform/own_process.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::AnalyticsTracker;
using framework::Bytes;
using framework::LineupManager;
using framework::StringEx;
using framework::TestService;

std::string Host(const RunningServices& server) {
    return "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
}

// The tracker is set up once per run of the game: each run of the test has a process of its own.
TEST(MakerAnalytics, ReceivesEachTrackedPageOnce) {
    test::InAProcessOfItsOwn([] {
        RunningServices server;
        const framework::ScratchFolders folders;
        // These fields are static and must be set before Setup, which already uses them for the
        // report of a first run.
        AnalyticsTracker::COLLECTOR_URL = Host(server) + "collect";
        AnalyticsTracker::PROPERTY_ID = "UA-9";
        // Tracked before Setup, so it must not arrive; the count of views below would be one
        // higher if it did.
        AnalyticsTracker::TrackPageView(false, "UA-2", {"before"});
        AnalyticsTracker::Setup();
        // A first run reports where the app came from, on the device's build only.
        const std::string firstRun = AnalyticsTracker::SavedText();
        // The saved text is "1" followed by the addresses still to be sent. A bare "1" therefore
        // means that nothing waits, anything longer that one install report does.
        const int installHits = firstRun == "1" ? 0 : 1;
        if (installHits) {
            EXPECT_TRUE(firstRun.starts_with("1" + Host(server) + "collect?&v=1&tid=UA-9&")) << firstRun;
        }

        AnalyticsTracker::TrackPageView(false, "UA-2", {"a", "b"});
        AnalyticsTracker::TrackPageView(false, "UA-2", {"/c"});
        AnalyticsTracker::DispatchPageView();
        // Sending goes on in the background, so this polls for up to 500 * 10 ms, five seconds,
        // until no address is left in the saved text.
        for (int wait = 0; wait < 500 && AnalyticsTracker::SavedText() != "1"; ++wait)
            framework::JThread::Sleep(10);
        EXPECT_EQ(AnalyticsTracker::SavedText(), "1");
        const auto views = ReceivedPageViews(server.host().Db());
        ASSERT_EQ(views.Size(), 2 + installHits) << "none twice, and none tracked before the set-up";
        // The install report, if there is one, comes first and shifts the page views by one. The
        // parts "a" and "b" are joined to "/a/b", while "/c" keeps its single slash.
        EXPECT_EQ(views[installHits].page, "/a/b");
        EXPECT_EQ(views[installHits + 1].page, "/c");
        EXPECT_EQ(views[installHits + 1].property, "UA-2");
    });
}

class LineupFromTheService : public testing::Test {
protected:
    LineupFromTheService() {
        // The list that ships with the game. Its entry is for pid 5, and the text between the tab
        // and the first @ is what GetExplain returns, so "packed" and "fresh" tell which list is
        // in use.
        folders_.AddAsset("lineup.dat", test::PackFile({{"list.bin", List("5\tpacked@http://p/@@1@0,1")}}));
        framework::Config::PID = 107;
        framework::GameAppli five;
        five.Pid = 5;
        five.AndDate = five.IOSDate = 1;
        client_.SetAppList({five});
    }
    // A list travels compressed, so plain text published in its place cannot be read.
    static Bytes List(const std::string& text) {
        return framework::Compressor::Compress(StringEx::GetBytes(text));
    }
    static bool Stored(const std::string& name) { return LineupManager::ExistPreferences(name); }
    framework::OrvaneBase::Settings Local() {
        framework::OrvaneBase::Settings settings;
        settings.host = Host(server_);
        return settings;
    }

    // The order of the members matters: Local() reads the server's port while client_ is being
    // built, and published_ needs the server's database.
    RunningServices server_;
    framework::ScratchFolders folders_;
    TestService client_{Local()};
    MakerLineup published_{server_.host().Db()};
    LineupManager lineup_;
};

TEST_F(LineupFromTheService, KeepsAListAndItsTokenOnlyOnceTheyCanBeRead) {
    published_.Publish(StringEx::GetBytes("not a list"), "t1");
    lineup_.Start(0);
    EXPECT_FALSE(Stored("list.bin"));
    // The token must stay out together with the list: kept alone, it would mark as received a list
    // that the game does not have.
    EXPECT_FALSE(Stored("update.txt"));
    ASSERT_EQ(lineup_.GetLineupList().Size(), 1);
    EXPECT_EQ(lineup_.GetLineupList()[0]->GetExplain(), "packed") << "the packed list stands in";

    published_.Publish(List("5\tfresh@http://f/@@1@0,1"), "t2");
    // The same manager starts again and replaces the packed list, so an unreadable answer does not
    // keep it from taking a later good one.
    lineup_.Start(0);
    EXPECT_TRUE(Stored("list.bin"));
    // What is stored under update.txt is the token published with the list, byte for byte.
    EXPECT_EQ(LineupManager::GetPreferences("update.txt"), StringEx::GetBytes("t2"));
    EXPECT_EQ(lineup_.GetLineupList()[0]->GetExplain(), "fresh");
}

TEST_F(LineupFromTheService, StoresABannerOnlyOnceItCanBeShown) {
    published_.Publish(List("5\tfresh@http://f/@@1@0,1"), "t1");
    // The list is good here and only the picture is not, so the entry cannot be shown and the
    // bytes are not stored.
    published_.PublishBanner("gm5.png", StringEx::GetBytes("not a picture"));
    lineup_.Start(1);
    EXPECT_TRUE(lineup_.GetShowableLineups().IsEmpty());
    EXPECT_FALSE(Stored("gm5.png"));

    published_.PublishBanner("gm5.png", test::PngFile(2, 2));
    // Nothing was stored under this name the first time, so the second start fetches the banner
    // again and gets the real picture.
    lineup_.Start(1);
    ASSERT_EQ(lineup_.GetShowableLineups().Size(), 1);
    EXPECT_TRUE(Stored("gm5.png"));
    // Counted by pid; one after two starts, as the start without a showable banner adds nothing.
    EXPECT_EQ(lineup_.GetShowCounts()[5], 1);
}

}  // namespace
}  // namespace services
