/*
 * Checks the log switches, their message formats and the listeners fed by the engine console, then
 * the small console that stores typed entries. Registering a listener installs the console
 * callback, and removing the last one, or releasing, takes it away. These switches and lists are
 * static, so the fixture clears the listeners when a test ends. Logged lines are examined through
 * the fixture, the listeners or the log file.
 */
#include "game/legacy/publisher/log_levels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/legacy/publisher/console_entries.h"
#include "game/legacy/publisher/engine_console.h"
#include "platform/fault.h"
#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

using online::publisher::Debug;

// Keeps just the message text, in order of arrival, so tests can count deliveries.
struct Listener : ILogOutputListener {
    void OnLog(const std::string& condition, const std::string&, PlatformLogType) override {
        lines.push_back(condition);
    }
    std::vector<std::string> lines;
};

class LogLevels : public online::publisher::PublisherTest {
protected:
    // Listeners are registered by address and live in the test bodies, so a leftover pointer would
    // dangle in the next test.
    ~LogLevels() override {
        DebugSwitches::UnregisterAllLogOutputListener();
        platform::ClearFaults();
    }
    // Returns the whole log file as one string, or an empty one if it cannot be opened.
    static std::string LogFile() {
        std::ifstream in(Debug::GetWriteLogFilename());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LogLevels, ASwitchSetBeforeTheFirstLineOutlivesTheInitialisation) {
    // The first line triggers the initialisation, which must not switch the level on again. Both
    // the plain and the format form obey the switch.
    DebugSwitches::EnableLogLevel(LogLevel::Trace, false);
    DebugSwitches::LogTrace("hidden");
    DebugSwitches::LogTraceFormat("hidden {0}", 1);
    EXPECT_FALSE(Logged("hidden"));
    DebugSwitches::EnableLogLevel(LogLevel::Trace, true);
    DebugSwitches::LogTraceFormat("shown {0} {1}", 7, "x");
    EXPECT_TRUE(Logged("[Trace] shown 7 x"));
}

TEST_F(LogLevels, JoinsArgumentsWithASpaceEachAndNamesAMissingOne) {
    DebugSwitches::LogFatal(1, nullptr);
    // Two blanks follow the tag: one belongs to the tag, the other is put before the first
    // argument. A null pointer is written as "null".
    EXPECT_TRUE(Logged("[Fatal]  1 null"));
    DebugSwitches::LogWarningFormat("{1}-{0}", "a", "b");
    EXPECT_TRUE(Logged("[Warning] b-a"));
    DebugSwitches::LogErrorFormat("code {0}", 42);
    EXPECT_TRUE(Logged("[Error] code 42"));
}

TEST_F(LogLevels, ListenersAreCalledOnceEachWhileAnyIsRegistered) {
    Listener first, second, never;
    DebugSwitches::RegisterLogOutputListener(&first);
    // Registering the same listener twice keeps one entry, so it will not hear a message twice.
    DebugSwitches::RegisterLogOutputListener(&first);
    DebugSwitches::RegisterLogOutputListener(&second);
    EXPECT_EQ(DebugSwitches::Listeners().size(), 2u);
    // Removing an unknown listener has no effect and, above all, must not take the console
    // callback away.
    DebugSwitches::UnregisterLogOutputListener(&never);
    EXPECT_TRUE(EngineConsole::HasLogMessageCallback());

    EngineConsole::Message("from the engine", "", PlatformLogType::Info);
    Debug::LogError("from the layer");
    // One message came from the engine and one from the logging layer. The second is searched
    // rather than compared, as the layer may add text around it.
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[0], "from the engine");
    EXPECT_NE(first.lines[1].find("from the layer"), std::string::npos);
    EXPECT_EQ(second.lines.size(), 2u);

    DebugSwitches::UnregisterLogOutputListener(&first);
    // The callback stays while a listener is left and goes with the last one.
    EXPECT_TRUE(EngineConsole::HasLogMessageCallback());
    DebugSwitches::UnregisterLogOutputListener(&second);
    EXPECT_FALSE(EngineConsole::HasLogMessageCallback());
    EngineConsole::Message("unheard", "", PlatformLogType::Info);
    EXPECT_EQ(second.lines.size(), 2u);
}

TEST_F(LogLevels, AfterReleaseErrorsReachOnlyTheConsole) {
    Listener listener;
    DebugSwitches::RegisterLogOutputListener(&listener);
    Debug::LogError("kept");
    DebugSwitches::Release();
    EXPECT_TRUE(DebugSwitches::Listeners().empty());
    EXPECT_FALSE(EngineConsole::HasLogMessageCallback());
    // Sends console lines to the log member, so the line written after the release can be looked
    // for.
    Debug::SetPlatformLog([this](PlatformLogType, const std::string& line) { log.push_back(line); });
    Debug::LogError("console only");
    EXPECT_TRUE(Logged("console only"));
    // The file holds the line from before the release but not the later one, so releasing ends
    // file output.
    const std::string file = LogFile();
    EXPECT_NE(file.find("kept"), std::string::npos);
    EXPECT_EQ(file.find("console only"), std::string::npos);
}

TEST(ConsoleEntries, CountsLinesAddsTypedEntriesAndStaysHidden) {
    const struct {
        // The count is the number of line breaks plus one, so an empty text is one line and "a\n"
        // is two.
        const char* text;
        int lines;
    } cases[] = {{"", 1}, {"a", 1}, {"a\nb", 2}, {"a\n", 2}, {"\n\n", 3}};
    for (const auto& c : cases) EXPECT_EQ(ConsoleEntries::CountLine(c.text), c.lines) << c.text;

    QKConsole console;
    // Set to a known value, because adding entries must leave it alone.
    console.m_lastEntry = 0;
    ConsoleEntries::AddLog(console, "plain");
    ConsoleEntries::AddWarning(console, "careful");
    ConsoleEntries::AddError(console, "broken");
    ASSERT_EQ(console.m_logs.size(), 3u);
    EXPECT_EQ(console.m_logs[0].m_type, "Log");
    EXPECT_EQ(console.m_logs[1].m_type, "Warning");
    EXPECT_EQ(console.m_logs[2].m_msg, "broken");
    EXPECT_EQ(console.m_logs[2].m_type, "Error");
    EXPECT_EQ(console.m_lastEntry, 0);
    ConsoleEntries::Visible(console, true);
    // Showing the console is ignored: the query still answers false.
    EXPECT_FALSE(ConsoleEntries::Visible(console));
}

TEST_F(LogLevels, TheComponentsConsoleIsTheOneItMadeOnWaking) {
    auto& debug = platform::SceneObject::Create("Debug").AddComponent<QKDebug>();
    // The entry must turn up in the component's own member, which proves that a reference and not
    // a copy is returned.
    ConsoleEntries::AddWarning(ConsoleEntries::Console(debug), "first");
    ASSERT_EQ(debug.m_console.m_logs.size(), 1u);
    EXPECT_EQ(debug.m_console.m_logs[0].m_type, "Warning");
    EXPECT_EQ(&ConsoleEntries::Console(debug), &debug.m_console);
}

}  // namespace
}  // namespace legacy::publisher
