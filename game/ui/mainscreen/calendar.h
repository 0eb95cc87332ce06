// The units of the game clock. A month is shown as one day, and each of its four weeks as six hours.
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/shell/app_data.h"

namespace game::calendar {

enum Month {
    JANUARY,
    FEBRUARY,
    MARCH,
    APRIL,
    MAY,
    JUNE,
    JULY,
    AUGUST,
    SEPTEMBER,
    OCTOBER,
    NOVEMBER,
    DECEMBER
};

constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int NOON = 12;
constexpr int MONTH_UNITS = AppData::WEEK_SECOND * AppData::WEEKDAY_NUM;
constexpr int HOUR_UNITS = MONTH_UNITS / HOURS_PER_DAY;
constexpr int MINUTE_UNITS = HOUR_UNITS / MINUTES_PER_HOUR;

/// The minute of the day at a time on the clock.
constexpr int At(int hour, int minute = 0) {
    return hour * MINUTES_PER_HOUR + minute;
}

/// One of the game save's SAVEI_ integers.
inline int& Saved(int index) {
    return AppData::GetInstance().Save().ints[index];
}

/// The minute of the day, 0 to 1,440, at which the calendar would stand `ahead` units from now.
inline int MinuteOfDay(int ahead = 0) {
    const int64_t units =
        int64_t{Saved(AppData::SAVEI_WEEK)} * AppData::WEEK_SECOND + Saved(AppData::SAVEI_TIME) + ahead;
    return static_cast<int>(std::clamp<int64_t>(units, 0, MONTH_UNITS) / MINUTE_UNITS);
}

/// Someone who does not live in a dormitory is still inside the gate, which keeps the night from falling.
bool IsDayStudentOnGrounds();

/// Everything that happens as the calendar turns from `oldMonth` to the next.
void RunMonthlySteps(int oldMonth);

}  // namespace game::calendar
