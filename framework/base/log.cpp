#include "framework/base/log.h"

#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "platform/device.h"

namespace framework {

void Log::Print(std::string_view text) {
    if (Config::PRINT) DebugLog(text);
}

void Log::Println(std::string_view text) {
    Print(text);
}

void Log::DebugLog(std::string_view text) {
    platform::Device::Log(text);
}

std::string Log::Info(std::string_view text, const std::exception* t) {
    std::string log = GetThrowableLog(text, t);
    if (!log.empty()) Print(log);
    if (t) Info(*t);
    return log;
}

std::string Log::Info(const std::exception& t) {
    if (Config::PRINT) DebugLog(DescribeException(t));
    return "";
}

std::string Log::Error(std::string_view text, const std::exception* t) {
    std::string log = Info(text, t);
    if (listener_) listener_->OnRecvLog(log);
    return log;
}

std::string Log::GetThrowableLog(std::string_view text, const std::exception* t) {
    std::string log = GetThrowableName(t);
    if (t && !text.empty()) log += ':';
    return log.append(text);
}

std::string Log::GetThrowableName(const std::exception* t) {
    if (!t) return "";
    std::string name = ExceptionTypeName(*t);
    for (const std::string_view ending : {"Exception", "Error"}) {
        if (name.ends_with(ending)) name.erase(name.size() - ending.size());
    }
    return name;
}

}  // namespace framework
