/*
 * Builds log lines and sends them to a replaceable sink or the framework log, with errors and
 * fatal lines also going to a file. LogObject and LogFormat prepare the text and end in
 * Debug::Log, which asks IsLogLevelEnabled; that query runs Initialize on first use, so callers
 * need no setup step. The levels, the file and the sink are shared state used under logMutex while
 * logging. LogCallback stands apart and only passes lines to listeners, while QKDebug's keys move
 * QKConsole's position.
 */
#include "online/publisher/debug.h"

#include <fmt/format.h>

#include <filesystem>
#include <mutex>

#include "framework/base/log.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/fault.h"
#include "platform/input.h"

namespace online::publisher {
namespace {

// Initialize enters each of these in the level map; a level left out would make IsLogLevelEnabled
// throw from at().
constexpr Debug::LogLevel LEVELS[] = {Debug::LogLevel::Trace, Debug::LogLevel::Log, Debug::LogLevel::Warning,
                                      Debug::LogLevel::Error, Debug::LogLevel::Fatal};

std::function<void(PlatformLogType, const std::string&)> platformLog;
/// Workers log too: lines go out whole and one at a time, and the switches and the file are set up once.
/// Recursive, since a failure to open the file is itself logged.
std::recursive_mutex logMutex;

// Log calls this with logMutex held, so a slow sink holds up other threads that log. Without a
// sink the type is dropped.
void ToPlatformLog(PlatformLogType type, const std::string& line) {
    if (platformLog) return platformLog(type, line);
    // The platform log is the framework's, which writes only while its print switch is on.
    framework::Log::Print(line);
}

/// The composite format of the layer: {0}, {1,-5}, {2:x} and doubled braces.
std::string FormatComposite(const std::string& format, const std::vector<std::string>& arguments) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{{0}}}" with the argument "a" gives
        // "{a}". A single '}' falls through as plain text.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c != '{') {
            text += c;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string::npos) throw std::invalid_argument("unclosed placeholder in " + format);
        const std::string inside = format.substr(i + 1, close - i - 1);
        // The index ends at the first comma or colon. A format after a colon has no effect, as the
        // arguments are already text.
        const size_t comma = inside.find_first_of(",:");
        const int index = std::stoi(inside.substr(0, comma));
        if (index < 0 || static_cast<size_t>(index) >= arguments.size()) {
            throw std::out_of_range("placeholder {" + std::to_string(index) + "} has no argument");
        }
        std::string value = arguments[index];
        if (comma != std::string::npos && inside[comma] == ',') {
            // A positive width pads on the left and a negative one on the right: "ab" gets three
            // spaces before it for {0,5} and three after it for {0,-5}. Width counts bytes, and a
            // longer value is not cut.
            const int width = std::stoi(inside.substr(comma + 1));
            const size_t pad = static_cast<size_t>(std::abs(width));
            if (value.size() < pad) {
                value = width < 0 ? value + std::string(pad - value.size(), ' ')
                                  : std::string(pad - value.size(), ' ') + value;
            }
        }
        text += value;
        i = close;
    }
    return text;
}

/// A run that logged nothing leaves an empty file, which would push out the last log that told anything.
void KeepLastRunsLog() {
    const std::string log = Debug::GetWriteLogFilename();
    std::error_code error;
    // For a missing file file_size returns a huge value and sets error, so the second test is what
    // ends a first run here.
    if (std::filesystem::file_size(log, error) == 0 || error) return;
    std::filesystem::rename(log, Debug::GetPreviousLogFilename(), error);
    if (error)
        ToPlatformLog(PlatformLogType::Error, "the last run's phone_log.txt is not kept: " + error.message());
}

}  // namespace

const char* Debug::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "Trace";
        case LogLevel::Log: return "Log";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Fatal: return "Fatal";
    }
    throw std::out_of_range("no such log level");
}

// Takes no lock itself; IsLogLevelEnabled calls it with logMutex held.
void Debug::Initialize() {
    if (_initialized) return;
    // EnableDebugMode is read only here, so a later change waits for Reset. Turned off, it
    // silences errors too, though the file is still opened.
    for (const LogLevel level : LEVELS) _logLevelEnabled[level] = EnableDebugMode;
    // Set first: a failure below is reported through the logger and must not try to open the file again.
    _initialized = true;
    // Must come before the open below, which truncates the last run's file.
    KeepLastRunsLog();
    try {
        auto stream = std::make_unique<std::ofstream>();
        // Makes a failed open throw into the catch below, and a failed write later throw into the
        // one in Log.
        stream->exceptions(std::ios::failbit | std::ios::badbit);
        stream->open(GetWriteLogFilename(), std::ios::out | std::ios::trunc | std::ios::binary);
        sm_logFileWriteStream = std::move(stream);
    } catch (const std::exception& e) {
        sm_logFileWriteStream.reset();
        LogError(std::string("Debug.sm_logFileStream Initialize Failed Exception:") + e.what());
    }
}

bool Debug::IsLogLevelEnabled(LogLevel level) {
    const std::lock_guard lock(logMutex);
    Initialize();
    return _logLevelEnabled.at(level);
}

std::string Debug::GetWriteLogFilename() {
    return platform::Device::GetDataFolder() + "/phone_log.txt";
}

std::string Debug::GetPreviousLogFilename() {
    return platform::Device::GetDataFolder() + "/phone_log.previous.txt";
}

int64_t Debug::GetCurrTimeStamp() {
    return platform::Clock::NowMillis();
}

void Debug::Assert(bool condition, const std::string& message) {
    if (!condition) throw AssertExpeption(message);
}

void Debug::LogFormat(const std::string& format, const std::vector<std::string>& arguments) {
    LogFormat(LogLevel::Log, format, arguments);
}

// Each object brings its own leading space: "a" and a null give " a null", so the finished line
// has two spaces after the level.
void Debug::LogObject(LogLevel level, const std::vector<std::optional<std::string>>& objects) {
    if (!IsLogLevelEnabled(level)) return;
    std::string text;
    for (const auto& object : objects) text += " " + object.value_or("null");
    Log(level, text);
}

void Debug::LogFormat(LogLevel level, const std::string& format, const std::vector<std::string>& arguments) {
    // Tested before formatting, so a malformed placeholder throws only while the level is on.
    if (!IsLogLevelEnabled(level)) return;
    Log(level, FormatComposite(format, arguments));
}

void Debug::Log(LogLevel level, const std::string& text) {
    const std::lock_guard lock(logMutex);
    if (!IsLogLevelEnabled(level)) return;
    const std::string line = fmt::format("[{}] [{}] {}", GetCurrTimeStamp(), LevelName(level), text);
    switch (level) {
        case LogLevel::Trace:
        case LogLevel::Log: ToPlatformLog(PlatformLogType::Info, line); break;
        case LogLevel::Warning: ToPlatformLog(PlatformLogType::Warning, line); break;
        case LogLevel::Error: ToPlatformLog(PlatformLogType::Error, line); break;
        case LogLevel::Fatal:
            ToPlatformLog(PlatformLogType::Error, line);
            // The desktop has no debugger to break into; a fatal line is a fault of the run.
            platform::ReportFault("fatal: " + text);
            break;
    }
    if ((level == LogLevel::Error || level == LogLevel::Fatal) && sm_logFileWriteStream) {
        try {
            *sm_logFileWriteStream << line << '\n';
            // Flushed line by line, so an abrupt end of the run does not lose lines still in the
            // stream's buffer.
            sm_logFileWriteStream->flush();
        } catch (const std::exception& e) {
            // Goes straight to the platform log, since LogError would try the failing file again.
            ToPlatformLog(PlatformLogType::Error, std::string("phone_log.txt: ") + e.what());
        }
    }
}

// Listeners are called in the order they were added. They are raw pointers and must outlive their
// use here, and OnLog must not add a listener, since push_back can invalidate this loop.
void Debug::LogCallback(const std::string& condition, const std::string& stackTrace, PlatformLogType type) {
    for (ILogOutputListener* listener : _logOutputListeners) listener->OnLog(condition, stackTrace, type);
}

void Debug::SetPlatformLog(std::function<void(PlatformLogType, const std::string&)> sink) {
    const std::lock_guard lock(logMutex);
    platformLog = std::move(sink);
}

// The next level query runs Initialize again, which reads EnableDebugMode afresh and sets the
// closed file aside if it holds anything. The sink and the listeners stay.
void Debug::Reset() {
    const std::lock_guard lock(logMutex);
    sm_logFileWriteStream.reset();
    _initialized = false;
    _logLevelEnabled.clear();
}

void QKConsole::PageUp() {
    const int count = static_cast<int>(m_logs.size());
    // Leaves following mode by pinning the position to the newest entry first: with 100 entries -1
    // becomes 99, then 74.
    if (m_lastEntry < 0) m_lastEntry = count - 1;
    m_lastEntry = std::max(m_lastEntry - PAGE, 0);
    UpdateCache();
}

void QKConsole::PageDown() {
    const int count = static_cast<int>(m_logs.size());
    if (m_lastEntry >= 0) {
        m_lastEntry += PAGE;
        // With 100 entries a page from 74 lands on 99 and stays there; the next one passes the end
        // and returns to following.
        if (m_lastEntry > count - 1) m_lastEntry = -1;
    }
    UpdateCache();
}

void QKConsole::LineUp() {
    const int count = static_cast<int>(m_logs.size());
    if (m_lastEntry < 0) m_lastEntry = count - 1;
    m_lastEntry = m_lastEntry < 1 ? 0 : m_lastEntry - 1;
    UpdateCache();
}

void QKConsole::LineDown() {
    const int count = static_cast<int>(m_logs.size());
    if (m_lastEntry >= 0) {
        const int old = m_lastEntry;
        m_lastEntry += 1;
        // The old position is tested, so the newest entry is a stop of its own: with 100 entries
        // 98 goes to 99, and only the next step gives -1.
        if (old >= count - 1) m_lastEntry = -1;
    }
    UpdateCache();
}

void QKDebug::Awake() {
    // Replaces the whole console, so entries or a position set earlier are lost.
    m_console = QKConsole(GetSceneObject().FindChild("Console"));
}

void QKDebug::Update() {
    using platform::Input;
    using platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::PageUp)) {
        m_console.PageUp();
    } else if (Input::GetKeyDown(KeyCode::PageDown)) {
        m_console.PageDown();
    } else if (Input::GetKey(KeyCode::UpArrow)) {
        m_console.LineUp();
    } else if (Input::GetKey(KeyCode::DownArrow)) {
        m_console.LineDown();
    }
}

}  // namespace online::publisher
