// A match on the schedule or on the club's entry list. The fields are saved in this order.
#pragma once

#include "game/forward.h"

namespace game {

struct TournamentEntry {
    int dataId = 0;  ///< Row of the tournament table.
    int year = 0;    ///< From 1.
    int month = 0;   ///< 1 to 12.
    int hour = 0;
    int joinCost = 0;

    bool operator==(const TournamentEntry&) const = default;
};

}  // namespace game
