// When matches are offered.
#pragma once

#include "game/shell/app_data.h"
#include "game/world/game_util.h"

namespace game {

constexpr int FIRST_OFFER_HOUR = 10;
constexpr int LAST_OFFER_HOUR = 17;

inline int DrawOfferHour() {
    return FIRST_OFFER_HOUR + GameUtil::Random(LAST_OFFER_HOUR - FIRST_OFFER_HOUR + 1);
}

/// The calendar month, 1 to 12, that lies `monthsAhead` of the current one.
inline int CalendarMonth(int monthsAhead = 0) {
    return (AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH] + monthsAhead) % 12 + 1;
}

/// The year, from 1, in which a calendar month next comes round; the current month counts.
inline int YearOfNext(int month) {
    return AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR] + (month < CalendarMonth() ? 2 : 1);
}

}  // namespace game
