// The tally, language-pack, line-up and collector scripts, each reached by the game's own client.
#include <gtest/gtest.h>

#include "framework/base/string_ex.h"
#include "framework/io/compressor.h"
#include "framework/online/error_code.h"
#include "framework/online/http.h"
#include "services/maker/maker_analytics.h"
#include "services/maker/maker_lineup.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::Bytes;
using framework::OrvaneBase;
using framework::StringEx;
using framework::TestService;

// The port is known only once the server runs. The address ends in a slash because script names
// are appended to it as they are.
OrvaneBase::Settings Local(const RunningServices& server) {
    OrvaneBase::Settings settings;
    settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
    return settings;
}

std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(MakerTally, CountsEachPurchaseOnceAndSendsAQueuedOneAfterTheLogin) {
    RunningServices server;
    TestService client(Local(server));
    EXPECT_FALSE(client.AddPaymentMoney("coin100", "A1", "secret", 100, 1, false)) << "nobody is logged in";
    EXPECT_EQ(client.GetPaymentMoney(), -1);

    ASSERT_TRUE(client.ConnectLogin(true, false));
    EXPECT_TRUE(client.AddPaymentMoney("coin100", "A1", "secret", 100, 1, false));
    // The order id "A1" marks the purchase as known: the retry succeeds, so the client can stop
    // sending it, but the total stays at 100.
    EXPECT_TRUE(client.AddPaymentMoney("coin100", "A1", "secret", 100, 1, false))
        << "a retry of the same order";
    EXPECT_EQ(client.GetPaymentMoney(), 100);

    // The last argument queues the purchase instead of sending it, so the total changes only with
    // the pass below: 100 + 500 = 600.
    EXPECT_TRUE(client.AddPaymentMoney("coin500", "A2", "secret", 500, 1, true));
    EXPECT_EQ(client.GetAsyncConnectNum(), 1);
    EXPECT_EQ(client.GetPaymentMoney(), 100) << "queued, not yet sent";
    client.ExecuteConnectTask();
    EXPECT_EQ(client.GetAsyncConnectNum(), 0);
    EXPECT_EQ(client.GetPaymentMoney(), 600);

    // One body is cut short, one starts with another number, and two have -5 or a letter in the
    // fifth field. The total checked after the loop shows that none of them was counted.
    for (const char* body : {"2,A3", "3,A,P,K,1,1,0,x,1", "2,A,P,K,-5,1,0,x,1", "2,A,P,K,x,1,0,x,1"}) {
        EXPECT_THROW(client.Connect("virtual_currency.php", StringEx::GetBytes(body)), std::exception)
            << body;
        EXPECT_EQ(client.GetLastErrorCode(), framework::ErrorCode::ERROR_PARAM_NG) << body;
    }
    EXPECT_EQ(client.GetPaymentMoney(), 600);
}

TEST(MakerMarketLog, KeepsTheLatestStateOfEachOrder) {
    RunningServices server;
    TestService client(Local(server));
    ASSERT_TRUE(client.ConnectLogin(true, false));
    const auto regist = [&](const std::string& text) {
        client.Connect("regist_market_purchase.php", StringEx::GetBytes(text));
    };
    // A tab divides the records of one post. The third field is the state that
    // get_market_purchase.php filters by, and the second is the order it belongs to.
    regist("ad,O1,0,100,-1,-1\tcoin,O2,0,200,-1,-1");
    // Moves O1 from state 0 to 2 and leaves O2 alone, so each query below finds exactly one order.
    // A second row for O1 would show up under state 0 as well.
    regist("ad,O1,2,100,-1,150");
    EXPECT_EQ(Text(*client.Connect("get_market_purchase.php" + OrvaneBase::MakeQuery("state", "0"))),
              "coin,O2");
    EXPECT_EQ(Text(*client.Connect("get_market_purchase.php" + OrvaneBase::MakeQuery("state", "2"))),
              "ad,O1");
    // The record ends too early, and its state is no number.
    EXPECT_THROW(regist("ad,O1,x"), std::exception);
}

TEST(MakerLangPacks, AsksForEachPackOnceAndSharesItsPage) {
    RunningServices server;
    TestService client(Local(server));
    ASSERT_TRUE(client.ConnectLogin(true, false));
    const std::string pack = "@title,My <b>pack</b>\n@language,en-GB\n100,Hello\n";
    // True means that the server wants the pack. It is known by its name, version and third number
    // together, so after the upload the same three give false, while 7 in place of -42 gives true
    // again.
    EXPECT_TRUE(client.ConnectLangPackCheck("my pack.csv", 100, -42));
    client.ConnectLangPackSet("my pack.csv", 100, -42, pack);
    EXPECT_FALSE(client.ConnectLangPackCheck("my pack.csv", 100, -42));
    EXPECT_TRUE(client.ConnectLangPackCheck("my pack.csv", 100, 7)) << "a changed pack is wanted again";

    const auto library = client.ConnectLangPackLib();
    // The test's locale may be any: the library holds English packs only for an English one.
    for (const Bytes& part : library) EXPECT_EQ(Text(part), pack);

    // The page is read with plain requests, without the client's framing, so the download can be
    // compared whole with the pack. The space of "my pack.csv" is gone from the name it is kept
    // under.
    const std::string base = Local(server).host + "com/cgi/langpack.php?";
    const std::string page = Text(framework::Http::Connect(base + "file=mypack.csv", std::nullopt, false));
    EXPECT_NE(page.find("mypack.csv"), std::string::npos);
    EXPECT_NE(page.find("version 100"), std::string::npos);
    EXPECT_EQ(Text(framework::Http::Connect(base + "download=mypack.csv", std::nullopt, false)), pack);
    // The name decodes to a script tag, which must not come back as markup in the page.
    const std::string unknown =
        Text(framework::Http::Connect(base + "file=%3Cscript%3E", std::nullopt, false));
    EXPECT_EQ(unknown.find("<script>"), std::string::npos) << "a name is shown, never run";
}

TEST(MakerLineup, HandsOutANewerListOnceAndOnlyNamedBanners) {
    RunningServices server;
    // Works on the database of the running server, so whatever is published here is what the
    // scripts hand out.
    MakerLineup lineup(server.host().Db());
    TestService client(Local(server));
    EXPECT_FALSE(client.ConnectLineupList(""));

    // The list travels as it was published, still compressed; the client's first part is compared
    // with these very bytes.
    const Bytes list = framework::Compressor::Compress(StringEx::GetBytes("26\tadvert@http://a@@1@0,5"));
    lineup.Publish(list, "t1");
    lineup.PublishBanner("gm26.png", {1, 2, 3});
    // The argument is the stamp of the list the client already has. An empty one gets the list
    // together with its stamp "t1"; asking with "t1" then gets nothing.
    const auto parts = client.ConnectLineupList("");
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->Size(), 2);
    EXPECT_EQ((*parts)[0], list);
    EXPECT_EQ(Text((*parts)[1]), "t1");
    EXPECT_FALSE(client.ConnectLineupList("t1")) << "nothing is newer than t1";

    EXPECT_EQ(client.ConnectLineupImage("gm26.png"), (framework::Vector<Bytes>{{1, 2, 3}}));
    // A name never published, two that climb out of a folder and one that is no banner get an
    // empty answer, not an error.
    for (const char* name : {"gm27.png", "../gm26.png", "gm26/../x.png", "list.bin"}) {
        EXPECT_TRUE(client.ConnectLineupImage(name).IsEmpty()) << name;
    }
    // Publishing is stricter than asking: a name with a slash throws.
    EXPECT_THROW(lineup.PublishBanner("gm1/x.png", {}), std::invalid_argument);
}

TEST(MakerAnalytics, KeepsHitsOfTheProtocolAndRefusesOthers) {
    RunningServices server;
    const std::string collect =
        Local(server).host + "collect?&v=1&tid=UA-1&cid=c1&t=pageview&an=persio&dp=%2Fa%2Fb";
    framework::Http::Connect(collect, std::nullopt, false);
    // Refused for its version. The single view found below shows that it was not stored either.
    EXPECT_THROW(framework::Http::Connect(Local(server).host + "collect?v=2&tid=x", std::nullopt, false),
                 std::exception);
    const auto views = ReceivedPageViews(server.host().Db());
    ASSERT_EQ(views.Size(), 1);
    EXPECT_EQ(views[0].property, "UA-1");
    // Stored decoded: "%2Fa%2Fb" was sent.
    EXPECT_EQ(views[0].page, "/a/b");
}

}  // namespace
}  // namespace services
