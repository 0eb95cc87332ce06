// The parts of opening every game element that stand alone.
#pragma once

#include "game/forward.h"

namespace game {

/// The mode of `UserData::Proc_openGameElement` that opens everything and raises every member to level 99.
inline constexpr int OPEN_MODE_LEVEL_99 = 2;

/// Lets students join until the club has more than fifty members, in one walk over the player table, so a
/// table with fewer students leaves the club smaller.
void FillClub(UserData& club);

}  // namespace game
