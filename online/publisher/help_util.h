#pragma once

// Time and money texts of the publisher layer, and the generic call of a device class's static method.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/publisher_sdk.h"

namespace online::publisher {

class HelpUtil {
public:
    /// Milliseconds since 1970 UTC as local "yyyy-MM-dd HH:mm:ss".
    static std::string JsTime2CSharp(int64_t jsTime);
    /// Below six characters as it is; else in ten thousands with the unit word 20300014.
    static std::string GetMoneyFormattedText(int32_t iMoney);
    /// Milliseconds from `lt` (milliseconds since 1970) to now, in the steps a float holds; spans beyond the
    /// 32-bit range are clamped to it.
    static int64_t GetTimeSpan(int64_t lt);
    /// The result of a static method of the named device class, as text.
    static std::optional<std::string> AndroidNativeCallStatic(
        const std::string& classFullname, const std::string& method,
        const std::vector<platform::ActivityArgument>& args);
};

}  // namespace online::publisher
