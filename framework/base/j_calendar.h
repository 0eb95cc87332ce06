// The calendar fields of a point in time in a time zone.
#pragma once

#include <memory>
#include <utility>

#include "framework/base/j_date.h"
#include "framework/base/j_time_zone.h"

namespace framework {

class JCalendar {
public:
    static constexpr int YEAR = 1;
    static constexpr int MONTH = 2;  ///< 0 is January
    static constexpr int DAY_OF_MONTH = 5;
    static constexpr int DAY_OF_YEAR = 6;
    static constexpr int DAY_OF_WEEK = 7;  ///< 1 is Sunday
    static constexpr int AM_PM = 9;
    static constexpr int HOUR = 10;  ///< 0 to 11
    static constexpr int HOUR_OF_DAY = 11;
    static constexpr int MINUTE = 12;
    static constexpr int SECOND = 13;
    static constexpr int MILLISECOND = 14;

    /// Now, in the device's zone.
    JCalendar();
    static JCalendar GetInstance() { return {}; }

    /// Shares the date: SetTimeInMillis changes it for its other holders too.
    void SetTime(std::shared_ptr<JDate> date);
    void SetTime(const JDate& date) { SetTime(std::make_shared<JDate>(date)); }
    void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }
    int64_t GetTimeInMillis() const { return date_->GetTime(); }
    void SetTimeZone(JTimeZone value) { timezone_ = std::move(value); }

    /// Throws NotSupportedException for a field that is not listed above.
    int Get(int field) const;
    bool Equals(const JCalendar& other) const { return GetTimeInMillis() == other.GetTimeInMillis(); }

private:
    std::shared_ptr<JDate> date_;
    JTimeZone timezone_;
};

}  // namespace framework
