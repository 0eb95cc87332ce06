#include "online/publisher/help_util.h"

#include <fmt/format.h>
#include <cmath>
#include <ctime>

#include "online/publisher/data_table_manager.h"
#include "online/publisher/globals.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace online::publisher {
namespace {

constexpr int WORD_TEN_THOUSAND = 20300014;
constexpr int SHORT_MONEY_LENGTH = 6;

/// The number written with seven significant digits, then rounded half away from zero to `decimals`.
std::string RoundedSevenDigits(float value, int decimals) {
    const double seven = std::stod(fmt::format("{:.7g}", value));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(seven * scale) / scale;
    return fmt::format("{:.{}f}", rounded, decimals);
}

}  // namespace

std::string HelpUtil::JsTime2CSharp(int64_t jsTime) {
    const auto seconds = static_cast<std::time_t>(std::floor(static_cast<double>(jsTime) / 1000.0));
    std::tm local{};
    if (platform::Device::GetTimeZoneId() == "UTC") {
        gmtime_r(&seconds, &local);
    } else {
        localtime_r(&seconds, &local);
    }
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string HelpUtil::GetMoneyFormattedText(int32_t iMoney) {
    const std::string plain = std::to_string(iMoney);
    if (plain.size() < SHORT_MONEY_LENGTH) return plain;
    const float quotient = static_cast<float>(iMoney) / 10000.0f;
    const int decimals = plain.size() == 6 ? 2 : plain.size() == 7 ? 1 : 0;
    const DataTableManager* tables = Globals::Instance().MDataTableManager;
    return RoundedSevenDigits(quotient, decimals) + (tables ? tables->GetWordText(WORD_TEN_THOUSAND) : "");
}

int64_t HelpUtil::GetTimeSpan(int64_t lt) {
    // The first focus measures from the year 1, far beyond what a 32-bit count holds.
    const int64_t millis = platform::Clock::NowMillis() - lt;
    const auto rounded = static_cast<double>(static_cast<float>(millis));
    return static_cast<int64_t>(
        std::clamp(rounded, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::optional<std::string> HelpUtil::AndroidNativeCallStatic(
    const std::string& classFullname, const std::string& method,
    const std::vector<platform::ActivityArgument>& args) {
    // The desktop is the device here, not an editor: the call goes to the device's classes.
    return platform::Activity::Current().CallStatic(classFullname, method, args);
}

}  // namespace online::publisher
