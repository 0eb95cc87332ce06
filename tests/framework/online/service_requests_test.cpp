/*
 * Checks how the service client builds its requests, keeps its state and takes a login reply. Most
 * tests make a `TestService` on the invented hosts of `HOST` and look at the addresses, queued
 * requests or bytes that it yields, so nothing is sent. The login test alone connects, to a small
 * local server that answers with a fixed reply. State is carried between services as the bytes of
 * `Write`, which a second service takes in its constructor. Constructing a service also makes it
 * the shared instance, so the static calls that queue requests need one to exist first.
 */
#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/online/http_responder.h"

namespace framework {
namespace {

// Three different hosts make it visible which one an address was built on. The 100 is the version
// that the service reports before a login.
const OrvaneBase::Settings HOST{"http://maker.test/", "https://common.test/", "https://pay.test/", 100, 0};

// Each letter and digit becomes its hexadecimal code, so "12" gives %31%32, while a space stays
// and a control character is dropped. The key may come with or without its "&" and "=". An empty
// or missing value gives no fragment at all, not a key with nothing behind it.
TEST(ServiceQuery, LeavesOutEmptyValuesAndNormalisesTheKey) {
    const struct {
        const char *key, *value, *fragment;
    } cases[] = {
        {"userid", "", ""},
        {"userid", "12", "&userid=%31%32"},
        {"&mode=", "a b", "&mode=%61 %62"},
        {"v", "x\by", "&v=%78%79"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrvaneBase::MakeQuery(c.key, std::string(c.value)), c.fragment) << c.key;
    EXPECT_EQ(OrvaneBase::MakeQuery("k", std::nullopt), "");
}

// The query travels in the scrambled parameter `_1`, with `_2` beside it; `_3` is added only when
// the request has a body. Decoding restores the query and leaves out `_2` and `hl`, so that equal
// requests can be compared as text.
TEST(ServiceUrl, ScramblesTheQueryAndDecodesBackToOneCanonicalForm) {
    TestService service(HOST);
    const std::string url = service.MakeUrl("time.php");
    const std::string base =
        "http://maker.test/android/gm" + std::to_string(Config::PID) + "/cgi/time.php?_1=";
    ASSERT_TRUE(url.starts_with(base)) << url;
    EXPECT_NE(url.find("&_2="), std::string::npos);
    EXPECT_EQ(url.find("&_3="), std::string::npos);
    EXPECT_NE(url.find("&log=222&pkg="), std::string::npos);
    EXPECT_EQ(OrvaneBase::DecodeUrl(url).find("_2="), std::string::npos);
    EXPECT_EQ(OrvaneBase::DecodeUrl(url).find("hl="), std::string::npos);
    // The value passes through `MakeQuery`, the scrambling and the decoding, and has to come out
    // as the "shop+3" that went in.
    const std::string readable =
        OrvaneBase::DecodeUrl(service.MakeUrl("counter.php" + OrvaneBase::MakeQuery("values", "shop+3")));
    EXPECT_NE(readable.find("counter.php?values=shop+3&pid="), std::string::npos) << readable;
    // The second search starts one letter behind the first hit, so it finds `pkg` only if the
    // query has it twice.
    EXPECT_EQ(readable.find("pkg=", readable.find("pkg=") + 1), std::string::npos)
        << "pkg once: " << readable;
}

// The tally goes to the payment host, without the platform and game folders that the maker's host
// has in its paths. An address on the common host is kept, and its "&mode" without a "?" still
// becomes a proper query. An address on an unlisted host is moved to the maker's host.
TEST(ServiceUrl, ChoosesTheHostByTheService) {
    TestService service(HOST);
    const Bytes body = Ascii("x");
    // This request has a body, which is what brings in `_3`.
    const std::string tally = service.MakeUrl("virtual_currency.php?startUpSync=1", body);
    EXPECT_TRUE(tally.starts_with("https://pay.test/vc/cgi/virtual_currency.php?_1=")) << tally;
    EXPECT_NE(tally.find("&_3="), std::string::npos);
    EXPECT_TRUE(tally.ends_with("&sus=1"));
    EXPECT_TRUE(service.MakeUrl("https://common.test/com/cgi/langpack.php&mode=lib")
                    .starts_with("https://common.test/com/cgi/langpack.php?_1="));
    EXPECT_TRUE(
        service.MakeUrl("https://elsewhere.test/x/login.php").starts_with("http://maker.test/android/"));
}

TEST(ServiceState, WritesNothingUntilInitialisedAndReadsBackWhatItWrote) {
    // A subclass with empty saves, because what is needed here is a client that nothing has
    // initialised; `Write` then returns no bytes.
    struct Uninitialised : OrvaneBase {
        void Save() override {}
        void SaveAll() override {}
    } fresh;
    EXPECT_TRUE(fresh.Write().empty());

    Bytes record;
    {
        TestService service(HOST);
        service.PretendLogin("u7", "123");
        service.AccessCounter(OrvaneBase::ACCESS_COUNTER, "shop", 3, false);
        // The amount is left out and counts as 1, hence "purchase+1" below.
        service.AccessCounter(OrvaneBase::ACCESS_COUNTER, "purchase");
        service.AccessCounter(OrvaneBase::USER_COUNTER, "day", -2, false);
        // Sets bit 0 and bit 16. Both are on in this service, but only bit 0 is within the 16 that
        // are written.
        service.On(0x10001);
        OrvaneBase::ConnectAsync("virtual_currency.php", Ascii("b"), 15, -1);
        record = service.Write();
        EXPECT_TRUE(service.Check(0x10000));
    }
    TestService restored(HOST, record);
    EXPECT_EQ(restored.GetUserId(), "u7");
    EXPECT_EQ(restored.GetFriendId(), "123");
    EXPECT_TRUE(restored.Check(1));
    EXPECT_FALSE(restored.Check(0x10000)) << "only the low 16 flag bits are kept";
    const auto counters = restored.GetAccessCounters(OrvaneBase::ACCESS_COUNTER);
    ASSERT_EQ(counters.Size(), 2);
    // Counters print as name, sign and amount, in the order in which they were first counted, and
    // a negative amount brings its own sign.
    EXPECT_EQ(counters[0].ToString() + "," + counters[1].ToString(), "shop+3,purchase+1");
    EXPECT_EQ(restored.GetAccessCounters(OrvaneBase::USER_COUNTER)[0].ToString(), "day-2");
    ASSERT_EQ(restored.GetAsyncConnectNum(), 1);
    EXPECT_EQ(restored.GetConnectTasks()[0].send_, Ascii("b"));
    EXPECT_EQ(restored.GetConnectTasks()[0].countMax_, 15);
    EXPECT_EQ(restored.GetConnectTasks()[0].dayMax_, -1);
}

// A reply has one value to a line: the status, a number, the time, the user id, the friend id, the
// package id, a line left empty here, and the arguments. The ids change only once the whole reply
// has been read, so a fault in the package line, which comes after them, still leaves "u7" and
// "123".
TEST(ServiceLogin, TakesAWholeReplyAndADamagedOneChangesNoId) {
    const struct {
        const char* reply;
        bool whole;
        Vector<int> arguments;
    } cases[] = {
        {"OK\n12\n1767225600000\nU9\nF9\n3\n\n1,0x1f,x", true, {1, 31, 0}},
        {"OK\n12\n1767225600000\nU9\nF9\n3\n", true, {}},
        {"OK\n12\n1767225600000\nU9\nF9\npackage\n", false},
        {"OK\n12\nnoon\nU9\nF9\n3\n", false},
        {"OK\n12\n1767225600000\nU9\nF9", false},
    };
    for (const auto& c : cases) {
        // Each case has its own server, and only the maker's host points to it.
        const online::HttpResponder server(c.reply);
        TestService service({server.Url("/"), "", "", 100, 0});
        service.PretendLogin("u7", "123");
        if (c.whole) {
            EXPECT_TRUE(service.ConnectLogin(true, false)) << c.reply;
            EXPECT_EQ(service.GetUserId(), "U9");
            EXPECT_EQ(service.GetFriendId(), "F9");
            EXPECT_EQ(service.GetPkgId(), 3);
            EXPECT_EQ(service.GetArgumentsInt(), c.arguments) << c.reply;
        } else {
            EXPECT_THROW(service.ConnectLogin(true, false), std::exception) << c.reply;
            EXPECT_EQ(service.GetUserId(), "u7") << c.reply;
            EXPECT_EQ(service.GetFriendId(), "123") << c.reply;
        }
    }
}

// Three zero bytes are no complete record. The service is initialised all the same, with an empty
// user id and no exception to the caller.
TEST(ServiceState, StartsAfreshFromADamagedRecord) {
    TestService service(HOST, Hex("00 0000"));
    EXPECT_TRUE(service.IsInit());
    EXPECT_EQ(service.GetUserId(), "");
}

// A limit of 500 is cut to 100, and -1 is kept as it is.
TEST(ServiceQueue, KeepsTheLimitsWithinAHundred) {
    TestService service(HOST);
    OrvaneBase::ConnectAsync("a.php", std::nullopt, 500, 500);
    OrvaneBase::ConnectAsync("b.php", std::nullopt, -1, -1);
    const auto tasks = service.GetConnectTasks();
    EXPECT_EQ(tasks[0].countMax_, 100);
    EXPECT_EQ(tasks[0].dayMax_, 100);
    EXPECT_EQ(tasks[1].countMax_, -1);

    ByteArrayOutputStream stream;
    tasks[1].Serialize(stream);
    ByteArrayInputStream input(stream.ToByteArray());
    // These reads only step over the address, the body mark and the time. Three bytes are left for
    // three numbers, so each limit is stored in one byte, which holds 100 and -1 but not 500.
    StreamUtil::ReadString(input);
    EXPECT_EQ(StreamUtil::ReadByte(input), 0) << "no body";
    StreamUtil::ReadLong(input);
    EXPECT_EQ(input.Available(), 3) << "attempts and the two limits";
}

// The first call reserves a save of everything, and the weaker request that follows must not
// replace it.
TEST(ServiceReserve, NeverLowersTheReservedSave) {
    TestService service(HOST);
    service.SetReserveSave(true);
    service.SetReserveSave(false);
    EXPECT_EQ(service.reserveSave, OrvaneBase::RESERVE_SAVE_ALL);
}

TEST(ServiceVersion, ReportsItsOwnUntilTheLoginReportsOne) {
    TestService service(HOST);
    EXPECT_EQ(service.GetLatestVersion(), 100);
    service.SetLatestVersion(101);
    EXPECT_EQ(service.GetLatestVersion(), 101);
}

// With no service made in this test yet, two calls must give the same object, so that state set
// through one is seen through the other.
TEST(ServiceInstance, HandsOutOneStandInUntilRegistered) {
    EXPECT_EQ(&OrvaneBase::GetInstance(), &OrvaneBase::GetInstance());
    TestService service(HOST);
    EXPECT_EQ(&OrvaneBase::GetInstance(), &service);
}

}  // namespace
}  // namespace framework
