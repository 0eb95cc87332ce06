// The service texts and the advert list in English. The language is decided once per process, so these
// live in a program of their own.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/app/application.h"
#include "framework/base/string_ex.h"
#include "framework/io/compressor.h"
#include "framework/online/http.h"
#include "framework/online/lineup_manager.h"
#include "framework/online/orvane_text.h"
#include "framework/text/language.h"
#include "platform/engine.h"
#include "platform/overlay.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/online/http_responder.h"

namespace framework {
namespace {

/// A loopback port that takes connections and never answers them, so that every request to it times out.
class SilentPort {
public:
    // The address is zeroed, so the port is 0 and the system picks a free one, which getsockname
    // then reads back. Because the socket listens, the system completes connections by itself,
    // although nothing here accepts or answers them.
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open a loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket_); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// Starts an application with an English locale and a service that knows two apps, 5 and 6, alike
// but for their ids. The application is declared first, so it is built before the service and
// outlives it.
class English : public testing::Test {
protected:
    English() : app_("en_US") {
        app_.Start();
        Config::PID = 107;
        Language::Init();
        GameAppli six;
        six.Pid = 6;
        six.AndDate = 1;
        six.IOSDate = 1;
        GameAppli five = six;
        five.Pid = 5;
        service_.SetAppList({five, six});
    }
    // Packs advert rows into the compressed form that LoadLineupList takes.
    static Bytes List(const std::string& text) { return Compressor::Compress(StringEx::GetBytes(text)); }

    TestApp app_;
    TestService service_;
};

TEST_F(English, TextsComeFromTheLanguageTablesThenFromTheServicesOwnTable) {
    // Without English the expectations below would mean nothing, so the test stops here.
    ASSERT_TRUE(Language::English());
    EXPECT_EQ(OrvaneText::LT("コインショップ"), "Coin Shop");
    EXPECT_EQ(OrvaneText::LT("ここは、世界的に見て超レアな\n｢コイン｣を売るお店ですよ。"),
              "Here we sell coins--premium items not easily found anywhere else in the world.");
    // A text found in no table comes back as it went in, line break included.
    EXPECT_EQ(OrvaneText::LT("知らない\n言葉"), "知らない\n言葉");
    EXPECT_EQ(OrvaneText::LT("パスワード"), "パスワード");
    EXPECT_EQ(OrvaneText::LT("コインが最大の<0>枚を超えてしまいます。", 2000),
              "You can't exceed 2000 coins.");
    // The argument is itself "<0>", so filling in again what was just inserted would never settle.
    // The placeholder also moves behind the line break, because the English sentence puts the name
    // last.
    EXPECT_EQ(OrvaneText::LT("<0>さん<br>を削除しますか?", "<0>"), "Delete<br><0>?")
        << "a name that looks like a placeholder is filled in once";
}

TEST_F(English, AdvertsTakeTheEnglishColumnAndFallBackToJapanese) {
    LineupManager lineup;
    lineup.Start(0);  // which makes the store link of this app
    // Each row is an id, the Japanese column and, for app 5, an English column, parted by tabs.
    // Two rows go in and one advert comes out, app 5 with its English name.
    ASSERT_TRUE(lineup.LoadLineupList(List(
        "5\tファイブ@http://five/@@1@0,10\tFive@http://five/en@@1@0,10\n6\tシックス@http://six/@@1@0,5")));
    ASSERT_EQ(lineup.GetLineupList().Size(), 1);
    EXPECT_EQ(lineup.GetLineupList()[0]->GetExplain(), "Five");
    // App 6 has a Japanese column only and is listed now that it stands alone. The size stays 1,
    // so a load replaces the earlier list.
    ASSERT_TRUE(lineup.LoadLineupList(List("6\tシックス@org.maker.six@@0@0,5")));
    ASSERT_EQ(lineup.GetLineupList().Size(), 1);
    // Searching backwards from position 0 can match only at the start, so 0 means that the link
    // begins with this text.
    EXPECT_EQ(lineup.GetLineupList()[0]->GetURL().rfind("market://details?id=org.maker.six&referrer=", 0), 0u)
        << "a package id becomes a store link";
}

/// A loopback port that nothing listens on, so that every connection to it is refused.
int ClosedPort() {
    // The number is read before the socket closes at the end of the function, and afterwards
    // nobody listens on it.
    const SilentPort open;
    return open.Port();
}

/// Runs `request` on a thread of its own, serving what it asks of the UI thread, so that its waits pass in
/// real time and a refused connection is seen as such rather than overtaken by the time limit.
template <typename Request>
void OffTheFrameClock(Request&& request) {
    std::atomic<bool> done = false;
    // An exception that left this thread would end the process, so callers that expect a failure
    // catch it inside their request.
    std::thread thread([&] {
        request();
        done = true;
    });
    while (!done) {
        // A request that waits for the UI thread would never finish if this loop only slept.
        IApplication::GetCurrentApp()->ExecuteUIMethods();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.join();
}

TEST_F(English, LoginWithRetryAsksTheConnectionQuestionAndLeavesTheAdviceOnCancel) {
    // Both a refused connection and one that never answers may be the player's signal.
    const SilentPort silent;
    // The refused case goes through a thread of its own in real time. The silent one runs right
    // here, where the frames carry the clock to the time limit without a real wait of that length.
    const struct {
        const char* failure;
        int port;
        bool offTheFrameClock;
    } cases[] = {{"refused", ClosedPort(), true}, {"timed out", silent.Port(), false}};
    for (const auto& c : cases) {
        OrvaneBase::Settings down;
        down.host = "http://127.0.0.1:" + std::to_string(c.port) + "/";
        TestService service(down);
        int dialogs = 0;
        Vector<std::string> shown;
        // Runs with the frames and does nothing until a panel is open. The texts are collected
        // before the cancel, which takes them away.
        platform::Engine::SetFrameHook([&] {
            if (!platform::Overlay::IsPanelOpen()) return;
            ++dialogs;
            for (const auto& text : platform::Overlay::GetTexts()) shown.Add(text.text);
            platform::Overlay::CancelAll();  // the last button: Cancel
        });
        bool failed = false;
        const auto login = [&] {
            try {
                service.ConnectLogin(true, true);
            } catch (const std::exception&) {
                failed = true;
            }
        };
        if (c.offTheFrameClock) {
            OffTheFrameClock(login);
        } else {
            login();
        }
        // The hook refers to locals of this pass, so it has to go before they do.
        platform::Engine::SetFrameHook(nullptr);
        EXPECT_TRUE(failed) << c.failure;
        // Cancel ends the matter: a login that tried again would open a second panel.
        EXPECT_EQ(dialogs, 1) << c.failure;
        for (const char* text : {"Connection", "Retry", "Cancel"}) {
            EXPECT_TRUE(shown.Contains(text)) << c.failure << ": " << text;
        }
        EXPECT_EQ(Http::GetErrorCode(), HttpObject::ERROR_CONNECTION) << c.failure;
        EXPECT_EQ(Http::GetErrorText(),
                  "Make sure to allow connection to network and check your signal quality.")
            << c.failure;
        EXPECT_FALSE(Http::GetIsRetryEnable()) << c.failure << ": the switch is put back";
        EXPECT_FALSE(service.IsLogin()) << c.failure;
    }
}

TEST_F(English, ARefusedRequestWithoutRetryNeverAsks) {
    OrvaneBase::Settings down;
    // The same refused connection as in the test above, so the missing question comes from the
    // second argument alone, which turns the retry off.
    down.host = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    TestService service(down);
    int dialogs = 0;
    platform::Engine::SetFrameHook([&] {
        if (!platform::Overlay::IsPanelOpen()) return;
        ++dialogs;
        platform::Overlay::CancelAll();
    });
    bool failed = false;
    OffTheFrameClock([&] {
        try {
            service.ConnectLogin(true, false);
        } catch (const std::exception&) {
            failed = true;
        }
    });
    platform::Engine::SetFrameHook(nullptr);
    EXPECT_TRUE(failed);
    EXPECT_EQ(dialogs, 0);
}

/// Counts the retry questions asked while it lives, answering each with Cancel.
class RetryQuestions {
public:
    RetryQuestions() {
        platform::Engine::SetFrameHook([this] {
            if (!platform::Overlay::IsPanelOpen()) return;
            ++asked_;
            platform::Overlay::CancelAll();
        });
    }
    // The hook holds a pointer to this object and must not outlive it.
    ~RetryQuestions() { platform::Engine::SetFrameHook(nullptr); }
    int Asked() const { return asked_; }

private:
    // Atomic, so that the count may be read while another thread is raising it. It also makes the
    // class uncopyable, which keeps the hook's pointer tied to one object.
    std::atomic<int> asked_ = 0;
};

OrvaneBase::Settings HostAt(int port) {
    OrvaneBase::Settings settings;
    settings.host = "http://127.0.0.1:" + std::to_string(port) + "/";
    return settings;
}

/// An error status is the request's own error, which offers the retry where retry is on; declining it ends
/// the request after the one try.
TEST_F(English, AServerThatAnswersWithAnErrorStatusOffersTheRetryOnce) {
    for (const char* status : {"404 Not Found", "500 Internal Server Error", "503 Service Unavailable"}) {
        const online::HttpResponder server("busy", status);
        TestService service(HostAt(server.Port()));
        const RetryQuestions questions;
        bool failed = false;
        OffTheFrameClock([&] {
            try {
                service.ConnectLogin(true, true);
            } catch (const std::exception&) {
                failed = true;
            }
        });
        EXPECT_TRUE(failed) << status;
        EXPECT_EQ(questions.Asked(), 1) << status;
        // Counted at the server, so a silent second try would show even if no question was asked.
        EXPECT_EQ(server.Requests().size(), 1u) << status;
    }
}

int LoginsSeen(const online::HttpResponder& server) {
    int logins = 0;
    // The comparison adds 1 for a matching line and 0 otherwise, so other requests of the service
    // are passed over.
    for (const std::string& line : server.Requests()) logins += line.find("login.php") != std::string::npos;
    return logins;
}

TEST_F(English, ALoginWithRetryLeavesTheRequestsOfOtherThreadsWithoutIt) {
    online::HttpResponder server("OK\n1\n0\n7\n8\n9\n");
    // The login waits 400 ms for its answer and the other request starts after 100 ms, so the two
    // overlap while the login has its retry switched on.
    server.AnswerAfter(std::chrono::milliseconds(400));
    TestService service(HostAt(server.Port()));
    const RetryQuestions questions;
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/other.php";
    std::atomic<bool> otherFailed = false;
    OffTheFrameClock([&] {
        std::thread login([&] { service.ConnectLogin(true, true); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        try {
            // Uses the static client from a thread that never asked for a retry. If the login's
            // switch were shared between threads, this refusal would open a question.
            Http::Connect(refused, std::nullopt, true);
        } catch (const std::exception&) {
            otherFailed = true;
        }
        // Joined inside the request, so the login's own calls to the UI thread are still being
        // served.
        login.join();
    });
    EXPECT_TRUE(otherFailed);
    EXPECT_EQ(questions.Asked(), 0) << "the other request was refused without a question";
    EXPECT_TRUE(service.IsLogin());
    EXPECT_FALSE(Http::GetIsRetryEnable());
}

TEST_F(English, TwoLoginsAtOnceAskTheServicesOnce) {
    // Two logins without a user id would each be handed a new player.
    online::HttpResponder server("OK\n1\n0\n7\n8\n9\n");
    // The second login starts 50 ms after the first, well within this delay, and so meets one that
    // is still under way.
    server.AnswerAfter(std::chrono::milliseconds(300));
    TestService service(HostAt(server.Port()));
    std::atomic<int> succeeded = 0;
    OffTheFrameClock([&] {
        // A success counts as 1, so 2 below means that both callers were told they are logged in.
        const auto login = [&] { succeeded += service.ConnectLogin(false, false); };
        std::thread first(login);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::thread second(login);
        first.join();
        second.join();
    });
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(LoginsSeen(server), 1);
    // The fourth line of the reply is the user id, taken from the one answer.
    EXPECT_EQ(service.GetUserId(), "7");
}

}  // namespace
}  // namespace framework
