#pragma once
// The six tabs of the player list, with the manager's comment and the bar about the selected member.

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

constexpr int PLAYER_LIST_ROWS = 7;

/// `dimsPlayed` greys the names of those who have already played in this match.
void DrawPlayerList(Graphics& g, const SubForm& form, const Vector<PlayerData*>& members, bool dimsPlayed);

}  // namespace game
