// The engine's console as the publisher layer sees it: every message shown there may also go to one
// log-message callback, with its stack trace and log type.
#pragma once

#include <functional>
#include <string>

#include "online/publisher/debug.h"

namespace legacy::publisher {

using online::publisher::PlatformLogType;

class EngineConsole {
public:
    using LogMessageCallback = std::function<void(const std::string& condition, const std::string& stackTrace,
                                                  PlatformLogType type)>;

    /// Replaces the callback; null removes it. While one is installed, the publisher log's lines reach the
    /// console through it as well.
    static void SetLogMessageCallback(LogMessageCallback callback);
    static bool HasLogMessageCallback();
    /// Shows a message on the console and hands it to the callback.
    static void Message(const std::string& condition, const std::string& stackTrace, PlatformLogType type);
};

}  // namespace legacy::publisher
