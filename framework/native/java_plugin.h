// The device's locale, time zone and memory, asked on the UI thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/base/array.h"

namespace framework {

class JavaPlugin {
public:
    /// Language and country.
    static Array<std::string, 2> GetDefaultLocale();
    static std::string GetDefaultTimeZone();
    /// Milliseconds, without daylight saving; 0 for an unknown zone.
    static int GetUtcOffset(const std::string& timezone);
    static int64_t FreeMemory();
};

}  // namespace framework
