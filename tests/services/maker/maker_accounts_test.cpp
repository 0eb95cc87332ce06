/*
 * Runs the game's own online client against a running maker service and checks login, counters,
 * damaged requests and time. Each test starts its own server and points a client at it through
 * Local. Requests that need a user come after ConnectLogin, and what a client must remember
 * travels to the next one through the bytes of Write. Where the client's view is not enough,
 * MakerAccounts reads the server's database directly.
 */
#include "services/maker/maker_accounts.h"

#include <gtest/gtest.h>

#include "framework/native/orvane_plugin.h"
#include "framework/online/error_code.h"
#include "services/host.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::OrvaneBase;
using framework::TestService;

OrvaneBase::Settings Local(const RunningServices& server) {
    OrvaneBase::Settings settings;
    settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
    // The login test expects this same number back as the latest version.
    settings.appliVersion = 100;
    return settings;
}

TEST(MakerLogin, GivesANewUserIdsThatTheNextLoginKeeps) {
    RunningServices server;
    Bytes record;
    std::string friendId;
    {
        TestService client(Local(server));
        ASSERT_TRUE(client.ConnectLogin(true, false));
        EXPECT_TRUE(client.IsLogin());
        EXPECT_EQ(client.GetUserId().size(), 20u);
        friendId = client.GetFriendId();
        EXPECT_EQ(friendId.size(), 9u);
        EXPECT_EQ(client.GetLatestVersion(), 100) << "the service reports no newer version";
        // Taken after the login, so it carries the new ids; a record written earlier could not
        // give them to the next client.
        record = client.Write();
    }
    TestService again(Local(server), record);
    ASSERT_TRUE(again.ConnectLogin(true, false));
    EXPECT_EQ(again.GetFriendId(), friendId);
}

TEST(MakerCounters, ArriveOnceAfterTheLoginAndAreKeptWhenTheServiceIsDown) {
    RunningServices server;
    TestService client(Local(server));
    client.AccessCounter(OrvaneBase::ACCESS_COUNTER, "shop", 3, false);
    // Without a number the counter goes up by one, which is why the batch below reads
    // "purchase+1".
    client.AccessCounter(OrvaneBase::ACCESS_COUNTER, "purchase");
    ASSERT_TRUE(client.ConnectLogin(true, false));
    client.ConnectAccessCounter();

    MakerAccounts accounts(server.host().Db());
    // Both counters travel in one request and are stored as one batch, in the order in which they
    // were first counted.
    EXPECT_EQ(accounts.CounterBatches(), framework::Vector<std::string>{"shop+3,purchase+1"});
    const std::string package = framework::OrvanePlugin::GetPackageName();
    EXPECT_EQ(accounts.CountOf(package, std::nullopt, "shop"), 3);
    EXPECT_EQ(accounts.CountOf(package, std::nullopt, "purchase"), 1);
    EXPECT_EQ(accounts.CountOf(package, std::nullopt, "quit"), 0) << "never counted";
    // A delivered count is dropped by the client, or the next request would count it again.
    EXPECT_TRUE(client.GetAccessCounters(OrvaneBase::ACCESS_COUNTER).IsEmpty());

    client.AccessCounter(OrvaneBase::ACCESS_COUNTER, "shop");
    OrvaneBase::Settings down = Local(server);
    down.host = "http://127.0.0.1:9/";
    // The record hands over the pending "shop" count. PretendLogin then supplies the ids, since a
    // real login would fail at this address before any counter was sent.
    TestService offline(down, client.Write());
    offline.PretendLogin(client.GetUserId(), client.GetFriendId());
    EXPECT_THROW(offline.ConnectAccessCounter(), std::exception);
    ASSERT_EQ(offline.GetAccessCounters(OrvaneBase::ACCESS_COUNTER).Size(), 1);
    EXPECT_EQ(offline.GetAccessCounters(OrvaneBase::ACCESS_COUNTER)[0].ToString(), "shop+1");
}

TEST(MakerCounters, RefuseAnotherForm) {
    RunningServices server;
    TestService client(Local(server));
    ASSERT_TRUE(client.ConnectLogin(true, false));
    // In turn: no count, a count that is no number, a space in the name, no name, and an empty
    // entry after the comma. The address is built by hand because AccessCounter takes a name and a
    // number, not raw text.
    for (const char* values : {"shop", "shop+x", "drop table+1", "+3", "a+1,"}) {
        EXPECT_THROW(
            client.HttpConnect(client.MakeUrl("counter.php" + OrvaneBase::MakeQuery("values", values) +
                                              OrvaneBase::MakeQuery("pkg", "p")),
                               std::nullopt, true),
            std::exception)
            << values;
        EXPECT_EQ(client.GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG) << values;
    }
    // The list is refused as a whole: "a+1," leaves no batch although its first entry is well
    // formed.
    EXPECT_TRUE(MakerAccounts(server.host().Db()).CounterBatches().IsEmpty());
}

TEST(MakerRequests, RefuseADamagedQuery) {
    RunningServices server;
    TestService client(Local(server));
    std::string url = client.MakeUrl("time.php");
    // Swaps the first character after "&_2=" for one that surely differs: '0' becomes '1',
    // anything else becomes '0'. The rest of the query stays intact, so the refusal can only come
    // from the check sum.
    url.replace(url.find("&_2=") + 4, 1, url[url.find("&_2=") + 4] == '0' ? "1" : "0");
    EXPECT_THROW(client.HttpConnect(url, std::nullopt, true), std::exception);
    EXPECT_EQ(client.GetLastErrorCode(), framework::ErrorCode::ERROR_CHECK_SUM);
}

TEST(MakerTime, SetsTheGameClock) {
    RunningServices server;
    TestService client(Local(server));
    EXPECT_NO_THROW(client.ConnectTime());
}

}  // namespace
}  // namespace services
