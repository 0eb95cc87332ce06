// The framework's log, and the tally of draw calls.
#pragma once

#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace framework {

class Image;
class Material;

class LogListener {
public:
    virtual ~LogListener() = default;
    virtual void OnRecvLog(const std::string& log) = 0;
};

/// All but DebugLog write only while Config::PRINT is on. Writing is safe from any thread.
class Log {
public:
    using DrawCallTally = std::map<std::string, int>;

    static void Print(std::string_view text);
    static void Println(std::string_view text);
    static void DebugLog(std::string_view text);

    /// Logs the text and the exception, and returns GetThrowableLog of them whatever the switch.
    static std::string Info(std::string_view text, const std::exception* t = nullptr);
    static std::string Info(std::string_view text, const std::exception& t) { return Info(text, &t); }
    static std::string Info(const std::exception& t);
    /// As Info, and also tells the listener.
    static std::string Error(std::string_view text, const std::exception* t = nullptr);
    static std::string Error(std::string_view text, const std::exception& t) { return Error(text, &t); }

    /// "Name:text", or whichever of the two there is.
    static std::string GetThrowableLog(std::string_view text, const std::exception* t);
    static std::string GetThrowableLog(std::string_view text, const std::exception& t) {
        return GetThrowableLog(text, &t);
    }
    /// The class name without its namespace and its "Exception" and "Error" endings.
    static std::string GetThrowableName(const std::exception* t);
    static std::string GetThrowableName(const std::exception& t) { return GetThrowableName(&t); }

    // The tally belongs to the UI thread; callers test IsLoggingDrawCall themselves.
    static void AddLogDrawCall(std::string_view name, int count);
    static void AddLogDrawCall(const Image* image, int count);
    static void AddLogDrawCall(const Material* material, int count);
    /// Switches the tally off. The counts are never cleared.
    static DrawCallTally& EndLogDrawCall();

    static inline LogListener* listener_ = nullptr;
    static inline bool IsLoggingDrawCall = false;

private:
    static inline DrawCallTally drawCallLog_;
};

}  // namespace framework
