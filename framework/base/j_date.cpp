/*
 * Sets a date from a millisecond count after checking it against the supported years.
 */
#include "framework/base/j_date.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"

namespace framework {

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(int64_t time) {
    using namespace std::chrono;
    constexpr sys_days FIRST_DAY = year{1} / January / 1;
    constexpr sys_days DAY_AFTER_LAST = year{10000} / January / 1;
    const DateTime date = UNIX_TIME + milliseconds(time);
    // The upper bound is exclusive, so the last millisecond of 9999 still passes. A refused time
    // leaves the old date in place.
    if (date < FIRST_DAY || date >= DAY_AFTER_LAST)
        throw ArgumentException("the date lies outside the years 1 to 9999");
    date_ = date;
}

}  // namespace framework
