// The publisher log's entry points for the levels Trace and Fatal and its formatted Warning and Error
// lines, the switch of one level, the listeners that receive every console message, and the release of
// the error log file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/publisher/debug.h"

namespace legacy::publisher {

using online::publisher::ILogOutputListener;
using LogLevel = online::publisher::Debug::LogLevel;

struct DebugSwitches {
    /// Initialises the log first, so that the switch set here stays.
    static void EnableLogLevel(LogLevel logLevel, bool enable);
    /// Drops the listeners, then closes the error log file for the rest of the run; the console still
    /// shows every line.
    static void Release();

    /// Once per listener; the console's callback is installed while any is registered.
    static void RegisterLogOutputListener(ILogOutputListener* listener);
    static void UnregisterLogOutputListener(ILogOutputListener* listener);
    static void UnregisterAllLogOutputListener();
    static const std::vector<ILogOutputListener*>& Listeners();

    template <class... Objects>
    static void LogTrace(const Objects&... msg) {
        online::publisher::Debug::LogObject(LogLevel::Trace, {Text(msg)...});
    }
    template <class... Objects>
    static void LogFatal(const Objects&... msg) {
        online::publisher::Debug::LogObject(LogLevel::Fatal, {Text(msg)...});
    }
    template <class... Objects>
    static void LogTraceFormat(const std::string& format, const Objects&... msg) {
        LogFormat(LogLevel::Trace, format, msg...);
    }
    template <class... Objects>
    static void LogWarningFormat(const std::string& format, const Objects&... msg) {
        LogFormat(LogLevel::Warning, format, msg...);
    }
    template <class... Objects>
    static void LogErrorFormat(const std::string& format, const Objects&... msg) {
        LogFormat(LogLevel::Error, format, msg...);
    }
    template <class... Objects>
    static void LogFatalFormat(const std::string& format, const Objects&... msg) {
        LogFormat(LogLevel::Fatal, format, msg...);
    }

private:
    template <class Object>
    static std::optional<std::string> Text(const Object& object) {
        return online::publisher::Debug::Text(object);
    }
    template <class... Objects>
    static void LogFormat(LogLevel level, const std::string& format, const Objects&... msg) {
        online::publisher::Debug::LogFormat(level, format, {Text(msg).value_or("")...});
    }
};

}  // namespace legacy::publisher
