#include "game/legacy/publisher/engine_console.h"

#include "framework/base/log.h"

namespace legacy::publisher {
namespace {

EngineConsole::LogMessageCallback callback;

}  // namespace

void EngineConsole::SetLogMessageCallback(LogMessageCallback replacement) {
    callback = std::move(replacement);
    if (callback) {
        online::publisher::Debug::SetPlatformLog(
            [](PlatformLogType type, const std::string& line) { Message(line, "", type); });
    } else {
        online::publisher::Debug::SetPlatformLog(nullptr);
    }
}

bool EngineConsole::HasLogMessageCallback() {
    return static_cast<bool>(callback);
}

void EngineConsole::Message(const std::string& condition, const std::string& stackTrace,
                            PlatformLogType type) {
    framework::Log::Print(condition);
    // The callback may replace itself.
    const LogMessageCallback current = callback;
    if (current) current(condition, stackTrace, type);
}

}  // namespace legacy::publisher
