/*
 * Checks how the HTTP client reads replies and reports failures. The reply tests call ReadReply on
 * bytes alone, with no connection, and look at the parts, the code and the text it hands back. The
 * connection tests use a local responder or a loopback port without a listener, and then ask the
 * client object for its error. The last one lets virtual time run ahead of a slow server.
 */
#include "framework/online/http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "platform/clock.h"
#include "platform/threads.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/online/http_responder.h"
#include "tests/support/platform/own_process.h"

namespace framework {
namespace {

// One reply with its expected parts. With check set the status in front is examined and removed,
// and with split set the rest is read as parts that each follow a four-byte length.
struct ReplyCase {
    const char* name;
    Bytes reply;
    bool check, split;
    Vector<Bytes> parts;
};

TEST(HttpReply, SplitsTheBodyAfterTheStatus) {
    // A bare OK is one empty part when whole, but no part at all when split. In the fourth case
    // 4f4b0a is "OK" and a line break, then come length 2 with "ab" and length 0 with nothing.
    const ReplyCase cases[] = {
        {"bare OK", Ascii("OK"), true, false, {Bytes{}}},
        {"bare OK, split", Ascii("OK"), true, true, {}},
        {"third byte skipped whatever it is", Ascii("OKx12\n"), true, false, {Ascii("12\n")}},
        {"two parts, the second empty", Hex("4f4b0a 00000002 6162 00000000"), true, true, {Ascii("ab"), {}}},
        {"unchecked reply whole", Ascii("OK\nab"), false, false, {Ascii("OK\nab")}},
    };
    for (const ReplyCase& c : cases) {
        int code = 0;
        std::optional<std::string> text;
        EXPECT_EQ(HttpObject::ReadReply(c.reply, c.check, c.split, code, text), c.parts) << c.name;
        EXPECT_EQ(code, 0) << c.name;
    }
}

TEST(HttpReply, ReadsTheServersErrorReport) {
    // After NG come a code and a text in which a bar stands for a line break. A code of 0 becomes
    // the connection error. Where the code is no number, that line joins the text, with angle
    // brackets turned into round ones and the line break into a space.
    const struct {
        const char* reply;
        int code;
        const char* text;
    } cases[] = {
        {"NG\n210\nNo such gift|try later", 210, "No such gift\ntry later"},
        {"NG\n0\nzero", HttpObject::ERROR_CONNECTION, "zero"},
        {"NG\n<b>busy</b>\nnow", HttpObject::ERROR_CONNECTION, "(b)busy(/b) now"},
    };
    for (const auto& c : cases) {
        int code = 0;
        std::optional<std::string> text;
        EXPECT_THROW(HttpObject::ReadReply(Ascii(c.reply), true, false, code, text), IOException) << c.reply;
        EXPECT_EQ(code, c.code) << c.reply;
        EXPECT_EQ(text, c.text) << c.reply;
    }
}

TEST(HttpReply, RefusesReplyPartsThatRunPastTheEnd) {
    // In turn: a status cut short, a length of 5 with two bytes behind it, a length of -1, and a
    // length field of only two bytes.
    for (const Bytes& reply :
         {Ascii("O"), Hex("4f4b0a 00000005 6162"), Hex("4f4b0a ffffffff"), Hex("4f4b0a 0000")}) {
        int code = 0;
        std::optional<std::string> text;
        EXPECT_THROW(HttpObject::ReadReply(reply, true, true, code, text), IOException);
    }
}

TEST(Http, ReportsAServiceThatIsDownWithTheDefaultAdvice) {
    HttpObject http;
    EXPECT_THROW(http.Connect("http://127.0.0.1:9/login.php", std::nullopt, true), IOException);
    EXPECT_EQ(http.GetErrorCode(), HttpObject::ERROR_CONNECTION);
    EXPECT_FALSE(http.GetErrorText().empty());
    // The client adds a _ts parameter to the address, so only the part up to its value can be
    // compared.
    EXPECT_NE(http.GetErrorUrl().find("login.php?_ts="), std::string::npos);
}

TEST(Http, NamesTheCauseOfAFailureThatTheServerAnswered) {
    // The messages are compared word for word, so the language must be fixed.
    const LanguageScope language(Language::ENGLISH);
    const struct {
        const char* status;
        const char* text;
    } cases[] = {
        {"404 Not Found", "Nothing was found at that address (404 Not Found)."},
        {"403 Forbidden", "The server refused the request (403 Forbidden)."},
        {"500 Internal Server Error", "The server refused the request (500 Internal Server Error)."}};
    for (const auto& c : cases) {
        const online::HttpResponder server("nothing", c.status);
        HttpObject http;
        EXPECT_THROW(http.Connect(server.Url("/fr.csv"), std::nullopt, false), IOException) << c.status;
        EXPECT_EQ(http.GetErrorText(), c.text);
    }
    // A server that cannot be reached at all is the signal's, as the default advice says.
    HttpObject http;
    EXPECT_THROW(http.Connect("http://127.0.0.1:9/fr.csv", std::nullopt, false), IOException);
    EXPECT_EQ(http.GetErrorText(), "Make sure to allow connection to network and check your signal quality.");
}

TEST(Http, AnswersTheClosedRankingWithoutSending) {
    HttpObject http;
    // Nothing could answer at this address, so getting a reply shows that none was asked for. The
    // status line is still in it, unlike in a checked reply from a server.
    EXPECT_EQ(http.Connect("http://127.0.0.1:9/get_score.php?x=1", std::nullopt, true),
              StringEx::GetBytes("OK\n0,0"));
}

// A driven game's frames run far ahead of real time, so they pass the request's minute long before a
// server on the same machine has answered; the server keeps real time, and so does the wait for it.
// The clock stays virtual once it is, so the test has a process of its own.
TEST(HttpOnTheVirtualClock, WaitsForASlowServerInRealTime) {
    test::InAProcessOfItsOwn([] {
        platform::Clock::UseVirtual(1);
        online::HttpResponder server("OK\nanswer");
        server.AnswerAfter(std::chrono::milliseconds(300));
        std::string answer;
        std::atomic<bool> done = false;
        // The request waits on its own thread while this one keeps sleeping on the virtual clock,
        // a second at a time, which drives that clock past the limit.
        platform::Threads::Start([&] {
            try {
                answer = JString::New(Http::Connect(server.Url("/slow.php"), std::nullopt, true));
            } catch (const std::exception& e) {
                // A failure lands in the compared text, so the expectation below prints its
                // message.
                answer = e.what();
            }
            // Set last, so that the answer is complete before the waiting thread reads it.
            done = true;
        });
        while (!done) platform::Threads::Sleep(1000);
        EXPECT_EQ(answer, "answer");
        EXPECT_GT(platform::Clock::UptimeMillis(), HttpObject::TIMEOUT_MILLIS) << "the frames ran ahead";
    });
}

}  // namespace
}  // namespace framework
