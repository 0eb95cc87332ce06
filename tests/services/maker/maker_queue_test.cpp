// Queued requests against a script of our own that answers as it is told: attempts, age limits, the
// maintenance answer, the order of a pass, and a queue that stays open while a request waits.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

#include "framework/base/clock_time.h"
#include "framework/base/string_ex.h"
#include "services/maker/maker_request.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::OrvaneBase;
using framework::TestService;

constexpr int64_t DAY = 86400000;
constexpr int64_t NOW = 1800000000000;

/// Answers each request with the next scripted reply ("OK" when none is left) and notes what it got.
struct ScriptedCgi {
    // Serve runs on the server's threads, so it takes this lock for the script, the notes and
    // `release`.
    std::mutex lock;
    std::deque<std::string> replies;
    std::vector<std::string> received;  ///< the value of "n" of each request
    std::vector<bool> plainUserId;      ///< whether "userid" came outside the scrambled query
    // Set once a request has taken `release` and is about to wait. A promise can be set only once,
    // so one ScriptedCgi can hold up a single request.
    std::promise<void> entered;
    std::shared_future<void> release;  ///< when set, each request waits for it

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::string reply = "OK\n";
        {
            const std::lock_guard guard(lock);
            received.push_back(MakerRequest(request).Param("n").value_or(""));
            plainUserId.push_back(request.has_param("userid"));
            if (!replies.empty()) {
                reply = replies.front();
                replies.pop_front();
            }
        }
        std::shared_future<void> wait;
        {
            const std::lock_guard guard(lock);
            // Emptying `release` makes the first request alone wait; later ones are answered at
            // once. The wait comes after the lock is dropped, so it keeps no other request from
            // being served.
            wait = std::exchange(release, {});
        }
        if (wait.valid()) {
            entered.set_value();
            wait.wait();
        }
        response.set_content(reply, "application/octet-stream");
    }
};

class QueueTest : public testing::Test {
protected:
    QueueTest()
        : server([this](Host& host) {
              host.Web().Get(R"(/.*queue\.php)",
                             [this](const httplib::Request& q, httplib::Response& r) { cgi.Serve(q, r); });
          }),
          client(Settings()) {
        framework::ClockTime::SetTime(NOW, 10);
        client.PretendLogin("user1", "123");
    }
    // A test that moved the clock back and stopped at a failed ASSERT still leaves it at NOW.
    ~QueueTest() override { framework::ClockTime::SetTime(NOW, 10); }

    OrvaneBase::Settings Settings() {
        OrvaneBase::Settings settings;
        settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
        return settings;
    }
    // A `count` of -1 sets no limit on attempts, and a `day` of -1 none on age.
    void Queue(const std::string& n, int count, int day) {
        OrvaneBase::ConnectAsync("queue.php?n=" + n, std::nullopt, count, day);
    }
    void Answer(std::initializer_list<std::string> replies) { cgi.replies.assign(replies); }
    // The "n" of each waiting task, first to be sent first. In "queue.php?n=two", "n=" is at 10,
    // so the id starts at 12; with no '&' after it the length is huge and substr stops at the end.
    std::vector<std::string> Queued() {
        std::vector<std::string> ids;
        for (const auto& task : client.GetConnectTasks()) {
            const std::string url = OrvaneBase::DecodeUrl(task.url_.Get());
            const size_t at = url.find("n=");
            ids.push_back(url.substr(at + 2, url.find('&', at) - at - 2));
        }
        return ids;
    }

    // The order of these members matters: the server's handler uses `cgi`, and the client's
    // settings need the server's port. Destruction runs the other way, so `cgi` outlives the
    // server.
    ScriptedCgi cgi;
    RunningServices server;
    TestService client;
};

// A refusal is NG, a code and a text on lines of their own. Code 1 counts as a failed attempt,
// code 2 as maintenance.
const std::string FAILED = "NG\n1\nNot now.";
const std::string MAINTENANCE = "NG\n2\nBack soon.";

TEST_F(QueueTest, DropsATaskOnlyWhenItsAttemptsAreUsedUp) {
    Queue("a", 3, -1);
    Answer({FAILED, FAILED, FAILED});
    // A failure ends the pass, so each pass sends one request and `count_` equals the passes made.
    for (int pass = 1; pass <= 2; ++pass) {
        client.ExecuteConnectTask();
        ASSERT_EQ(client.GetConnectTasks().Size(), 1) << pass;
        EXPECT_EQ(client.GetConnectTasks()[0].count_, pass);
    }
    client.ExecuteConnectTask();
    EXPECT_TRUE(client.GetConnectTasks().IsEmpty()) << "dropped at the third failure";
    EXPECT_EQ(cgi.received.size(), 3u);
}

TEST_F(QueueTest, DropsAFailedTaskOnceItIsAsManyDaysOldAsItsLimit) {
    // The clock runs on while the tasks are queued: a minute to spare keeps them two whole days old.
    constexpr int64_t MINUTE = 60000;
    framework::ClockTime::SetTime(NOW - 2 * DAY - MINUTE, 10);
    Queue("two", -1, 2);
    Queue("three", -1, 3);
    framework::ClockTime::SetTime(NOW, 10);
    // One reply for each pass. If the first pass went on after dropping "two", "three" would use
    // up the second refusal, get the default OK in the next pass and leave the queue.
    Answer({FAILED, FAILED});
    client.ExecuteConnectTask();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"three"}));
    client.ExecuteConnectTask();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"three"})) << "a day younger than its limit";
}

TEST_F(QueueTest, PutsAFailedTaskLastAndEndsThePass) {
    for (const char* n : {"1", "2", "3"}) Queue(n, -1, -1);
    // Only "1" is refused, and "2" and "3" are not tried in that pass. The next pass gets OK for
    // all three, in the new order.
    Answer({FAILED});
    client.ExecuteConnectTask();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"2", "3", "1"}));
    client.ExecuteConnectTask();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(cgi.received, (std::vector<std::string>{"1", "2", "3", "1"}));
}

TEST_F(QueueTest, KeepsATaskThroughMaintenanceWithoutCountingTheAttempt) {
    framework::ClockTime::SetTime(NOW - 50 * DAY, 10);
    // With one attempt and one day allowed, at 50 days old, an ordinary failure would drop this
    // task on both counts.
    Queue("a", 1, 1);
    Queue("b", -1, -1);
    framework::ClockTime::SetTime(NOW, 10);
    Answer({MAINTENANCE});
    client.ExecuteConnectTask();
    // "b" would have been answered OK and removed, so its presence shows that maintenance ends the
    // pass too.
    ASSERT_EQ(Queued(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(client.GetConnectTasks()[1].count_, 0);
}

TEST_F(QueueTest, NamesTheUserInClearOnlyForATaskQueuedBeforeTheLogin) {
    Queue("late", -1, -1);
    client.ExecuteConnectTask();
    TestService before(Settings());
    // Queued before `before` has a user, so the id can only be added when the task is sent,
    // outside the query scrambled earlier.
    OrvaneBase::ConnectAsync("queue.php?n=early", std::nullopt, -1, -1);
    before.PretendLogin("user2", "456");
    before.ExecuteConnectTask();
    EXPECT_EQ(cgi.received, (std::vector<std::string>{"late", "early"}));
    EXPECT_EQ(cgi.plainUserId, (std::vector<bool>{false, true}));
}

TEST_F(QueueTest, StaysOpenWhileARequestOfThePassWaits) {
    Queue("slow", -1, -1);
    std::promise<void> release;
    cgi.release = release.get_future().share();
    auto pass = std::async(std::launch::async, [&] { client.ExecuteConnectTask(); });
    // Returns once the request has reached the server, so the counts below are taken in the middle
    // of the pass. Use only EXPECT until `release` is set: an early return would destroy `pass`
    // first, and its destructor waits for a request that nothing lets go.
    cgi.entered.get_future().wait();
    // What the UI thread does meanwhile: count the queue and queue a purchase.
    EXPECT_EQ(client.GetAsyncConnectNum(), 1);
    Queue("meanwhile", -1, -1);
    EXPECT_EQ(client.GetAsyncConnectNum(), 2);
    release.set_value();
    // Waits for the pass to end and rethrows whatever it threw.
    pass.get();
    EXPECT_TRUE(Queued().empty()) << "the pass goes on with the task queued meanwhile";
}

}  // namespace
}  // namespace services
