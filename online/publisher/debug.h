#pragma once

// The publisher layer's logger: levels, time-stamped lines to the platform log, and the error log file
// phone_log.txt in the data folder, which each run starts afresh on its first level query, keeping the last
// one that held anything as phone_log.previous.txt. Also the
// assertion that the layer's checks raise, and the paging state of a developer's log console.

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene.h"

namespace legacy::publisher {
struct DebugSwitches;
}

namespace online::publisher {

class AssertExpeption : public std::exception {
public:
    AssertExpeption() = default;
    explicit AssertExpeption(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

/// How the platform log shows a line.
enum class PlatformLogType { Info, Warning, Error };

class ILogOutputListener {
public:
    virtual ~ILogOutputListener() = default;
    virtual void OnLog(const std::string& condition, const std::string& stackTrace, PlatformLogType type) = 0;
};

class Debug {
public:
    enum class LogLevel { Trace = 0, Log = 1, Warning = 2, Error = 3, Fatal = 4 };

    static inline bool EnableDebugMode = true;

    /// Writes nothing at all.
    template <class... Objects>
    requires(!(std::is_same_v<Objects, LogLevel> || ...)) static void Log(const Objects&...) {}
    static void LogFormat(const std::string& format, const std::vector<std::string>& arguments);
    template <class... Objects>
    static void LogWarning(const Objects&... objects) {
        LogObject(LogLevel::Warning, {Text(objects)...});
    }
    template <class... Objects>
    static void LogError(const Objects&... objects) {
        LogObject(LogLevel::Error, {Text(objects)...});
    }
    /// Each object after one space; a missing one as "null".
    static void LogObject(LogLevel level, const std::vector<std::optional<std::string>>& objects);
    /// Placeholders {0}, {1}, ... take the arguments.
    static void LogFormat(LogLevel level, const std::string& format,
                          const std::vector<std::string>& arguments);
    static void Log(LogLevel level, const std::string& text);

    static bool IsLogLevelEnabled(LogLevel level);
    static void Initialize();
    static std::string GetWriteLogFilename();
    /// The log of the last run that wrote one: a start that tells of a file dropped or reset still has its
    /// lines after the next start.
    static std::string GetPreviousLogFilename();
    /// Milliseconds since 1970 UTC.
    static int64_t GetCurrTimeStamp();
    static void Assert(bool condition, const std::string& message);
    static void LogCallback(const std::string& condition, const std::string& stackTrace,
                            PlatformLogType type);
    static void AddLogOutputListener(ILogOutputListener* listener) {
        _logOutputListeners.push_back(listener);
    }

    static const char* LevelName(LogLevel level);
    /// Where lines go in place of the platform log; null goes back to it.
    static void SetPlatformLog(std::function<void(PlatformLogType, const std::string&)> sink);
    /// Closes the file and forgets the levels, as at the start of a run.
    static void Reset();

private:
    friend struct ::legacy::publisher::DebugSwitches;
    static std::optional<std::string> Text(std::nullptr_t) { return std::nullopt; }
    static std::optional<std::string> Text(const char* text) {
        return text ? std::optional<std::string>(text) : std::nullopt;
    }
    static std::optional<std::string> Text(const std::string& text) { return text; }
    static std::optional<std::string> Text(const std::optional<std::string>& text) { return text; }
    static std::optional<std::string> Text(bool value) { return value ? "True" : "False"; }
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    static std::optional<std::string> Text(Number value) {
        return std::to_string(value);
    }

    static inline std::unique_ptr<std::ofstream> sm_logFileWriteStream;
    static inline bool _initialized = false;
    static inline std::map<LogLevel, bool> _logLevelEnabled;
    static inline std::vector<ILogOutputListener*> _logOutputListeners;
};

/// The paging of an on-screen log console; 25 entries a page.
class QKConsole {
public:
    struct LogEntry {
        std::string m_msg;
        float m_time = 0;
        std::string m_type;
    };
    static constexpr int PAGE = 25;

    QKConsole() = default;
    /// Built for the scene object that would show it; it keeps nothing of it.
    explicit QKConsole(platform::SceneObject* /*view*/) {}
    void UpdateCache() {}
    void PageUp();
    void PageDown();
    void LineUp();
    void LineDown();

    std::vector<LogEntry> m_logs;
    /// -1 follows the newest entry.
    int m_lastEntry = -1;
};

/// Static forwarding to the logger; as a component it also pages its console with the keys.
class QKDebug : public platform::Component {
public:
    static void Log(const std::string& text) { Debug::Log(text); }
    static void LogError(const std::string& text) { Debug::LogError(text); }

    /// Makes the console for the child object "Console".
    void Awake() override;
    /// Page Up, Page Down, then a held Up or Down arrow: at most one paging step a frame. The back-quote
    /// key would flip the console's visibility, which never changes.
    void Update() override;

    QKConsole m_console;
};

}  // namespace online::publisher
