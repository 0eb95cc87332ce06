/*
 * Splits a point in time into calendar fields. Get computes them afresh on each call from the
 * shared date and the zone, so a change to either shows at once and nothing has to be
 * recalculated.
 */
#include "framework/base/j_calendar.h"

#include "framework/base/exceptions.h"
#include "framework/base/require.h"

namespace framework {

JCalendar::JCalendar() : date_(std::make_shared<JDate>()), timezone_(JTimeZone::GetDefault()) {}

void JCalendar::SetTime(std::shared_ptr<JDate> date) {
    Require(date);
    date_ = std::move(date);
}

int JCalendar::Get(int field) const {
    using namespace std::chrono;
    // Shifted by the zone's offset, the time can be split with the plain UTC calendar types.
    const auto local = date_->GetDateTime() + timezone_.GetTimeZoneInfo();
    // Rounds down, not toward zero: 1 ms before 1970 falls on 31 December 1969 at 23:59:59.999,
    // not on 1 January with a negative time.
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    const int hour = static_cast<int>(time.hours().count());

    switch (field) {
        case YEAR: return static_cast<int>(date.year());
        case MONTH: return static_cast<int>(static_cast<unsigned>(date.month())) - 1;
        case DAY_OF_MONTH: return static_cast<int>(static_cast<unsigned>(date.day()));
        // Days since 1 January, counted from 1: 1 February gives 31 + 1 = 32.
        case DAY_OF_YEAR: return static_cast<int>((day - sys_days(date.year() / January / 1)).count()) + 1;
        case DAY_OF_WEEK: return static_cast<int>(weekday(day).c_encoding()) + 1;
        case AM_PM: return hour / 12;
        case HOUR: return hour % 12;
        case HOUR_OF_DAY: return hour;
        case MINUTE: return static_cast<int>(time.minutes().count());
        case SECOND: return static_cast<int>(time.seconds().count());
        case MILLISECOND: return static_cast<int>(time.subseconds().count());
        default: throw NotSupportedException("calendar field " + std::to_string(field));
    }
}

}  // namespace framework
