#include "game/legacy/publisher/log_levels.h"

#include <algorithm>

#include "game/legacy/publisher/engine_console.h"

namespace legacy::publisher {

using online::publisher::Debug;

void DebugSwitches::EnableLogLevel(LogLevel logLevel, bool enable) {
    Debug::Initialize();
    Debug::_logLevelEnabled[logLevel] = enable;
}

void DebugSwitches::Release() {
    UnregisterAllLogOutputListener();
    if (Debug::sm_logFileWriteStream) {
        Debug::sm_logFileWriteStream->close();
        Debug::sm_logFileWriteStream.reset();
    }
}

void DebugSwitches::RegisterLogOutputListener(ILogOutputListener* listener) {
    auto& listeners = Debug::_logOutputListeners;
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
    EngineConsole::SetLogMessageCallback(Debug::LogCallback);
}

void DebugSwitches::UnregisterLogOutputListener(ILogOutputListener* listener) {
    auto& listeners = Debug::_logOutputListeners;
    std::erase(listeners, listener);
    if (listeners.empty()) EngineConsole::SetLogMessageCallback(nullptr);
}

void DebugSwitches::UnregisterAllLogOutputListener() {
    Debug::_logOutputListeners.clear();
    EngineConsole::SetLogMessageCallback(nullptr);
}

const std::vector<ILogOutputListener*>& DebugSwitches::Listeners() {
    return Debug::_logOutputListeners;
}

}  // namespace legacy::publisher
