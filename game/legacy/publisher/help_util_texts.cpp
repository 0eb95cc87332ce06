#include "game/legacy/publisher/help_util_texts.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "online/publisher/data_table_manager.h"
#include "online/publisher/globals.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace legacy::publisher {
namespace {

constexpr int DAY = 86400;
constexpr int HOUR = 3600;
constexpr int MINUTE = 60;
constexpr int HEX_LINE = 16;
constexpr int CALL_STACK_DEPTH = 64;

std::tm LocalTime(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (platform::Device::GetTimeZoneId() == "UTC") {
        gmtime_r(&t, &local);
    } else {
        localtime_r(&t, &local);
    }
    return local;
}

std::string Word(int id) {
    const auto* tables = online::publisher::Globals::Instance().MDataTableManager;
    return tables ? tables->GetWordText(id) : "";
}

/// The word's format with {0}, {1}, ... filled; a missing word gives the empty text.
std::string FillWord(int id, const std::vector<std::string>& values) {
    std::string text = Word(id);
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

/// The symbol of a frame from backtrace_symbols, demangled where it can be.
std::string DescribeFrame(const char* symbol) {
    const std::string text = symbol;
    const size_t open = text.find('('), plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

std::string HelpUtilTexts::JsTime2CSharpWithoutSeconds(int64_t jsTime) {
    const std::tm local = LocalTime(static_cast<int64_t>(std::floor(static_cast<double>(jsTime) / 1000.0)));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

std::string HelpUtilTexts::TimeStampFormat(int32_t timeStamp) {
    const std::tm local = LocalTime(timeStamp);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int64_t HelpUtilTexts::CurrTimeStamp() {
    return platform::Clock::NowMillis();
}

std::string HelpUtilTexts::GetTimeFormatMail(const std::tm& date) {
    return TwoDigits(date.tm_mon + 1) + "/" + TwoDigits(date.tm_mday) + " " + TwoDigits(date.tm_hour) + ":" +
           TwoDigits(date.tm_min);
}

std::string HelpUtilTexts::GetTimeFormat(int time) {
    if (time < 0) return "";
    return TwoDigits(time / HOUR) + ":" + TwoDigits(time % HOUR / MINUTE) + ":" + TwoDigits(time % MINUTE);
}

std::string HelpUtilTexts::GetIntlTimeFormat(int time) {
    return FillWord(WORD_INTL,
                    {std::to_string(time / HOUR), TwoDigits(time % HOUR / MINUTE), TwoDigits(time % MINUTE)});
}

std::string HelpUtilTexts::GetTimeFormatChinese(int time) {
    const int days = time / DAY, hours = time % DAY / HOUR, minutes = time % HOUR / MINUTE,
              seconds = time % MINUTE;
    const auto text = [](int value) { return std::to_string(value); };
    if (days > 0) return FillWord(WORD_DAYS, {text(days), text(hours), text(minutes), text(seconds)});
    if (hours > 0) return FillWord(WORD_HOURS, {text(hours), text(minutes), text(seconds)});
    if (minutes > 0) return FillWord(WORD_MINUTES, {text(minutes), text(seconds)});
    if (seconds > 0) return FillWord(WORD_SECONDS, {text(seconds)});
    return "";
}

std::string HelpUtilTexts::ParseHexString(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        text += fmt::format("{:02X} ", bytes[i]);
        if ((i + 1) % HEX_LINE == 0) text += '\n';
    }
    return text;
}

std::string HelpUtilTexts::GetCallStack() {
    void* frames[CALL_STACK_DEPTH];
    const int count = backtrace(frames, CALL_STACK_DEPTH);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (i > 1) text += "  ";
        text += symbols ? DescribeFrame(symbols.get()[i]) : fmt::format("{}", frames[i]);
        text += '\n';
    }
    return text;
}

Vec3 HelpUtilTexts::GetSplitVector3(const std::string& pos) {
    const std::vector<float> parts = text_values::ParseFloatList(pos, std::numeric_limits<float>::lowest());
    if (parts.size() != 3) throw std::logic_error("1111");
    return {parts[0], parts[1], parts[2]};
}

int HelpUtilTexts::CalcPortOilOutput(int64_t influence, int level) {
    const float output = 5.0f * std::pow(static_cast<float>(level), 0.25f) +
                         std::pow(static_cast<float>(influence), 0.5f) + 10.0f;
    return static_cast<int>(output);
}

}  // namespace legacy::publisher
