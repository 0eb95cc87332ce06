// The lists of rival schools that a tournament's field is drawn from.
#pragma once

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

using Schools = Vector<TeamData*>;

void RankStrongestFirst(Schools& schools);
/// One list for each area, strongest first. The list of the world area is empty.
Vector<Schools> RivalsByArea();
/// The schools of the world area that have, or that lack, FLAG_TEAMDATA_ORVANE, in table order.
Schools WorldSchools(bool ofTopTournament);

}  // namespace game
