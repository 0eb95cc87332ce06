/*
 * Counts the lines of a text and appends timed, typed entries to a console, refreshing its cache
 * after each one.
 */
#include "game/legacy/publisher/console_entries.h"

#include <algorithm>

#include "online/publisher/event_manager.h"

namespace legacy::publisher {

int ConsoleEntries::CountLine(const std::string& str) {
    // An empty text gives 1, and "a", feed, "b", feed gives 3.
    return 1 + static_cast<int>(std::ranges::count(str, '\n'));
}

void ConsoleEntries::AddLog(QKConsole& console, const std::string& msg, const std::string& type) {
    console.m_logs.push_back({msg, online::publisher::RealtimeSinceStartup(), type});
    console.UpdateCache();
}

}  // namespace legacy::publisher
