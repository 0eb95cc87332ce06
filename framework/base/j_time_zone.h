// A time zone with a fixed offset: daylight saving is never applied.
#pragma once

#include <chrono>
#include <string>

namespace framework {

class JTimeZone {
public:
    explicit JTimeZone(std::string id);
    /// The device's zone, asked for anew on every call.
    static JTimeZone GetDefault();

    const std::string& GetID() const { return id_; }
    /// The raw offset from UTC.
    std::chrono::milliseconds GetTimeZoneInfo() const { return timezone_; }

private:
    std::string id_;
    std::chrono::milliseconds timezone_;
};

}  // namespace framework
