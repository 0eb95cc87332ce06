// What facilities and dormitories alike do with the walkers who visit them.
#pragma once

#include <memory>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game::visitors {

using Walkers = Vector<std::shared_ptr<Player>>;

/// The members of the walker's group in slot order, without the empty slots; none without a group.
Walkers GroupMembers(const Player& player);
/// Counts the empty slots too.
int GroupSize(const Player& player, int withoutGroup);
/// The total length of the wait commands in the walker's queue.
int QueuedWait(const Player& player);
/// Restores a percentage of the student's maximum strength; false when they were not tired.
bool RecoverStrength(Player& player, int percent);
/// Replaces the walker's commands with a wait, after which it is drawn again.
void ReappearAfter(Player& player, int wait);
void ChangeIntoPracticeWear(Player& player);

}  // namespace game::visitors
