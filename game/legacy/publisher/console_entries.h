// Entries added to the developer's log console, its line count and its visibility, which never shows.
#pragma once

#include <string>

#include "online/publisher/debug.h"

namespace legacy::publisher {

using online::publisher::QKConsole;
using online::publisher::QKDebug;

struct ConsoleEntries {
    /// 1 + the number of line feeds: a text that ends with one has an empty last line.
    static int CountLine(const std::string& str);
    static bool Visible(const QKConsole&) { return false; }
    static void Visible(QKConsole&, bool) {}
    /// Stamped with the seconds since the program started; the paging position stays.
    static void AddLog(QKConsole& console, const std::string& msg, const std::string& type);
    static void AddLog(QKConsole& console, const std::string& msg) { AddLog(console, msg, "Log"); }
    static void AddWarning(QKConsole& console, const std::string& msg) { AddLog(console, msg, "Warning"); }
    static void AddError(QKConsole& console, const std::string& msg) { AddLog(console, msg, "Error"); }
    /// The console the component made when it woke.
    static QKConsole& Console(QKDebug& debug) { return debug.m_console; }
    /// The console component's warning line, at the publisher log's Warning level.
    static void LogWarning(const std::string& msg) { online::publisher::Debug::LogWarning(msg); }
};

}  // namespace legacy::publisher
