// Clock times from epoch counts, durations in several layouts, a date for mail lists, a hex dump, the call
// stack as text, a vector read from text, and the oil output of a port.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

#include "game/legacy/publisher/text_values.h"

namespace legacy::publisher {

struct HelpUtilTexts {
    /// Word ids of the localised duration formats.
    static constexpr int WORD_DAYS = 50000050;
    static constexpr int WORD_HOURS = 50000051;
    static constexpr int WORD_MINUTES = 50000052;
    static constexpr int WORD_SECONDS = 50000053;
    static constexpr int WORD_INTL = 50000054;

    /// Milliseconds since 1970 UTC as local "yyyy-MM-dd HH:mm".
    static std::string JsTime2CSharpWithoutSeconds(int64_t jsTime);
    /// Seconds since 1970 UTC as local "yyyy-MM-dd HH:mm:ss".
    static std::string TimeStampFormat(int32_t timeStamp);
    /// Milliseconds since 1970 UTC, now.
    static int64_t CurrTimeStamp();
    /// "MM/dd HH:mm" of the date as given.
    static std::string GetTimeFormatMail(const std::tm& date);

    /// Total hours (at least two digits, never wrapped), minutes and seconds; empty for a negative time.
    static std::string GetTimeFormat(int time);
    static std::string GetIntlTimeFormat(int time);
    /// In the largest unit present, from days down to seconds; empty for 0 or less.
    static std::string GetTimeFormatChinese(int time);

    /// Two upper-case digits and a blank per byte, a line feed after every 16th.
    static std::string ParseHexString(std::span<const uint8_t> bytes);
    /// The caller's frames, innermost first, one a line; later lines indented by two blanks.
    static std::string GetCallStack();
    /// Exactly three comma-separated numbers; a part that is no number is the lowest float.
    static Vec3 GetSplitVector3(const std::string& pos);
    static int CalcPortOilOutput(int64_t influence, int level);
};

}  // namespace legacy::publisher
