// The download queue: one request per URL, one start a frame, a cap on running requests, finished URLs
// answered at once, and the blocking downloads.
#include "online/cloud/resources/www_loader_mgr.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/scene.h"
#include "tests/support/online/fake_www.h"
#include "tests/support/online/http_responder.h"

namespace online::cloud {
namespace {

using testing::ElementsAre;

// Runs the download queue by hand: a test asks for URLs, steps frames and ends the fake requests
// itself, so it decides on which frame a download finishes. The fake factory in `downloads` keeps
// the requests in the order they were made, and `seen` gathers which callback was given which of
// them. The queue is a component of a scene object, so scene and event subscriptions are cleared
// after each test. The blocking downloads are static and bypass the queue; the last test runs one
// against a local responder instead of the fakes.
class DownloadQueue : public testing::Test {
protected:
    DownloadQueue() : queue(platform::SceneObject::Create("GlobalScripts").AddComponent<WwwLoaderMgr>()) {}
    ~DownloadQueue() override {
        // The destructor's body runs before the members are destroyed, so the scene is cleared
        // while `downloads` and `seen`, which the callbacks write to, still exist.
        platform::Scene::Clear();
        publisher::EventManager::Clear();
    }

    /// Records which callback saw which request.
    WwwLoaderDelegate Note(const std::string& who) {
        // Keeps only the address, which is enough to compare with an entry of downloads.made. The
        // callback captures the fixture and must not run after it is gone.
        return [this, who](const std::shared_ptr<Www>& request) { seen.emplace_back(who, request.get()); };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) queue.Update();
    }

    FakeDownloads downloads;
    WwwLoaderMgr& queue;
    std::vector<std::pair<std::string, const Www*>> seen;
};

TEST_F(DownloadQueue, SharesOneRequestAmongCallersOfAUrlAndAnswersLaterCallersAtOnce) {
    queue.Download("http://res/a", 3, Note("first"));
    queue.Download("http://res/a", 9, Note("second"));
    Frames(1);
    ASSERT_EQ(downloads.made.size(), 1u);
    EXPECT_EQ(downloads.made[0]->version, 3) << "the first caller's cache version";

    downloads.made[0]->Finish({1, 2});
    // Ending the fake request calls nobody by itself; the next Update answers the callbacks, in
    // the order in which they asked.
    Frames(1);
    const Www* request = downloads.made[0].get();
    EXPECT_THAT(seen, ElementsAre(std::pair{std::string("first"), request},
                                  std::pair{std::string("second"), request}));

    queue.Download("http://res/a", 3, Note("late"));
    EXPECT_EQ(seen.back(), std::pair(std::string("late"), request)) << "inside the call";
    Frames(2);
    EXPECT_EQ(downloads.made.size(), 1u) << "a loaded URL costs no new request";
}

TEST_F(DownloadQueue, StartsOneRequestAFrameAndNoneWhileAHundredRun) {
    // The URLs all differ, so no request is shared, and two are left over once the cap is reached.
    for (int i = 0; i < WwwLoaderMgr::DownLoadMaxNum + 2; ++i) {
        queue.Download("http://res/" + std::to_string(i), -1, nullptr);
    }
    Frames(1);
    EXPECT_EQ(queue.Running(), 1);
    Frames(WwwLoaderMgr::DownLoadMaxNum + 5);
    EXPECT_EQ(queue.Running(), WwwLoaderMgr::DownLoadMaxNum);
    EXPECT_EQ(queue.Waiting(), 2);

    downloads.made[0]->Finish({});
    // With the cap of 100 running, this Update finds no room, starts nothing and then drops the
    // finished request: 99 run and 2 wait. The next Update fills the gap: 100 run and 1 waits.
    Frames(1);
    EXPECT_EQ(queue.Running(), WwwLoaderMgr::DownLoadMaxNum - 1) << "the finished one leaves after the start";
    EXPECT_EQ(queue.Waiting(), 2);
    Frames(1);
    EXPECT_EQ(queue.Running(), WwwLoaderMgr::DownLoadMaxNum);
    EXPECT_EQ(queue.Waiting(), 1);
}

TEST_F(DownloadQueue, AFailedUrlIsAskedAgainButOneThatFailedAtOnceIsKept) {
    queue.Download("http://res/bad", -1, Note("first"));
    Frames(1);
    downloads.made[0]->Fail("404");
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second->Error(), "404");
    EXPECT_FALSE(queue.HasLoaded("http://res/bad"));
    queue.Download("http://res/bad", -1, Note("again"));
    Frames(1);
    EXPECT_EQ(downloads.For("http://res/bad").size(), 2u);

    // A request that is complete when made counts as loaded, whatever its error.
    downloads.answerAtOnce = true;
    queue.Download("http://res/cached", 4, Note("cached"));
    Frames(1);
    EXPECT_TRUE(queue.HasLoaded("http://res/cached"));
    EXPECT_EQ(seen.back().first, "cached");
}

TEST_F(DownloadQueue, PublishesStartProgressAndCompletion) {
    std::vector<std::string> events;
    std::vector<std::shared_ptr<publisher::ISubscriber>> subscriptions;
    for (const char* name :
         {WwwLoaderPublisher::BEGIN, WwwLoaderPublisher::PROGRESS, WwwLoaderPublisher::COMPLETE}) {
        auto subscriber = publisher::EventManager::Subscribe(std::string("WwwLoader:") + name);
        subscriber->Handler([&events, name](const publisher::EventArguments& arguments) {
            // Joins the event's name to its first argument, the URL. The value of BEGIN is "name",
            // hence "name u" in the expected list.
            events.push_back(name + (" " + std::any_cast<std::string>(arguments.at(0))));
        });
        subscriptions.push_back(subscriber);
    }
    queue.Download("u", -1, nullptr);
    Frames(1);
    // A failed request goes through the same events as a good one, ending with the completion
    // event.
    downloads.made[0]->Fail("gone");
    Frames(1);
    EXPECT_THAT(events, ElementsAre("name u", "progress u", "complete u"));
}

TEST_F(DownloadQueue, AFailingCallbackEndsOnlyItsOwnDownload) {
    queue.Download("a", -1, [](const std::shared_ptr<Www>&) { throw std::runtime_error("bad callback"); });
    queue.Download("a", -1, Note("after the failing one"));
    queue.Download("b", -1, Note("b"));
    // Two frames, because each starts one request: first "a", then "b".
    Frames(2);
    downloads.made[0]->Finish({});
    downloads.made[1]->Finish({});
    Frames(1);
    // The exception also costs the second caller of "a" its answer, but "b" is answered in the
    // same Update and both requests leave the running list.
    EXPECT_THAT(seen, ElementsAre(std::pair{std::string("b"), downloads.made[1].get()}));
    EXPECT_EQ(queue.Running(), 0);
}

TEST_F(DownloadQueue, BlockingDownloadsGiveTheBytesOrNothing) {
    downloads.answerAtOnce = true;
    downloads.instantBytes = {'h', 'i'};
    int len = -1;
    EXPECT_EQ(WwwLoaderMgr::DownLoadByte("http://res/x", len), framework::Bytes({'h', 'i'}));
    EXPECT_EQ(len, 2);
    std::string text;
    EXPECT_TRUE(WwwLoaderMgr::DownLoadText("http://res/x", text));
    EXPECT_EQ(text, "hi");

    Www::SetFactory([](const std::string& url, int version) {
        auto request = std::make_shared<FakeWww>(url, version);
        request->Fail("refused");
        return request;
    });
    EXPECT_EQ(WwwLoaderMgr::DownLoadByte("http://res/x", len), std::nullopt);
    // `len` still held 2 and `text` still held "hi" from the downloads above, so 0 and "" show
    // that a failure resets the outputs.
    EXPECT_EQ(len, 0);
    EXPECT_FALSE(WwwLoaderMgr::DownLoadText("http://res/x", text));
    EXPECT_EQ(text, "");
}

/// A blocking download from a web server on the virtual clock: whether it arrives whole.
bool FetchOnTheVirtualClock() {
    platform::Clock::UseVirtual(1);
    const HttpResponder server("ok");
    int len = -1;
    const auto bytes = WwwLoaderMgr::DownLoadByte(server.Url("/Config/table.xml"), len);
    return bytes == framework::Bytes({'o', 'k'}) && len == 2;
}

TEST(BlockingDownload, LetsTheDownloadsWorkerRunOnTheVirtualClock) {
    // On the virtual clock a worker runs only while the main thread waits through the platform, so a
    // download that is waited for any other way never arrives. The alarm ends such a wait.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so neither the virtual clock nor the alarm reaches
    // other tests. Exit code 1 means wrong bytes, and a death by the alarm after 20 seconds is no
    // exit with code 0, so both fail.
    EXPECT_EXIT((alarm(20), std::exit(FetchOnTheVirtualClock() ? 0 : 1)), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace online::cloud
