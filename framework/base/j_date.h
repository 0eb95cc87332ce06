// A point in time.
#pragma once

#include <chrono>
#include <cstdint>

namespace framework {

class JDate {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    static constexpr DateTime UNIX_TIME{};

    /// Now.
    JDate();
    explicit JDate(int64_t date) { SetTime(date); }

    /// Milliseconds since UNIX_TIME; throws outside the years 1 to 9999.
    void SetTime(int64_t time);
    int64_t GetTime() const { return (date_ - UNIX_TIME).count(); }
    DateTime GetDateTime() const { return date_; }

    bool operator==(const JDate&) const = default;
    bool Equals(const JDate& other) const { return *this == other; }

private:
    DateTime date_;
};

}  // namespace framework
