/*
 * Checks how log lines are put together and where they go: to stderr, to a listener or into the
 * tally of draw calls. The switches, the listener and the tally are shared by the whole program,
 * so the tests must allow for what earlier ones left.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/config.h"
#include "tests/support/framework/language_scope.h"

namespace framework {
namespace {

// Ends in both "Error" and "Exception"; the log must drop the two and leave "Parse".
struct ParseErrorException : std::exception {};

TEST(Log, NamesExceptionsWithoutTheirEndings) {
    EXPECT_EQ(Log::GetThrowableName(EOFException("")), "EOF");
    EXPECT_EQ(Log::GetThrowableName(ParseErrorException()), "Parse");
    EXPECT_EQ(Log::GetThrowableLog("", IOException("")), "IO");
    EXPECT_EQ(Log::GetThrowableLog("text", nullptr), "text");
}

TEST(Log, WritesOnlyWithThePrintSwitchButAlwaysTellsTheListener) {
    struct : LogListener {
        void OnRecvLog(const std::string& log) override { received += log; }
        std::string received;
    } listener;
    Log::listener_ = &listener;
    const auto written = [](bool print) {
        Config::PRINT = print;
        testing::internal::CaptureStderr();
        Log::Error("saving", IOException("disk full"));
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(written(false), "");
    // Compared before the second call, because the listener appends each line to what it already
    // has.
    EXPECT_EQ(listener.received, "IO:saving");
    EXPECT_NE(written(true).find("IOException: disk full"), std::string::npos);
    // The listener is a local object, so the shared pointer must not outlast it.
    Log::listener_ = nullptr;
}

TEST(Log, TalliesDrawCalls) {
    // The tally is never cleared: what earlier runs counted stays under the new counts.
    Log::DrawCallTally expected = Log::EndLogDrawCall();
    expected["* FillArc"] += 3;
    // An image that is null is counted under the name "null".
    expected["null"] += 1;
    Log::IsLoggingDrawCall = true;
    Log::AddLogDrawCall("* FillArc", 1);
    Log::AddLogDrawCall("* FillArc", 2);
    Log::AddLogDrawCall(static_cast<const Image*>(nullptr), 1);
    EXPECT_EQ(Log::EndLogDrawCall(), expected);
    EXPECT_FALSE(Log::IsLoggingDrawCall);
}

TEST(NotPermitException, ShowsTheNoticeAndDescribesItsCause) {
    const LanguageScope japanese(Language::JAPANESE);
    const NotPermitException error(NotPermitException::PermissionType::Storage, "m",
                                   std::make_exception_ptr(IOException("denied")));
    EXPECT_TRUE(error.displayMessage_.starts_with("権限："));
    EXPECT_TRUE(error.displayMessage_.ends_with("<br>m"));
    // The description is that of the cause; the message "m" appears only in the notice.
    EXPECT_EQ(error.ToString(), "IOException: denied");
}

}  // namespace
}  // namespace framework
