// What the drills' commands have in common.
#pragma once

#include <memory>

#include "game/world/school/t_area_group.h"
#include "game/world/school/walkers.h"

namespace game::school {

/// The pace at which members shuffle up a waiting line.
constexpr float JOG = 0.8f;

/// Null for a walker who is on no practice ground.
std::shared_ptr<TAreaGroup> PracticeGroupOf(const Player& member);

void Face(Player& member, int direct8, int direct4);

/// Brings the group's next ball into play.
void TakeNextBall(TAreaGroup& group);

/// A pause of `least` to `least + spread - 1` frames.
struct Pause {
    int least, spread;

    int Draw() const { return least + GameUtil::Random(spread); }
};

/// Queues a swing between two pauses, and sets the group's ball beside the batter to be struck by it.
void QueueTeeSwing(Player& batter, TAreaGroup& group, Pause before, Pause after);

/// The ball is struck after `wait` frames, or on its next update.
void QueueStrike(Ball& ball, const TAreaGroup& group, int wait = 0);

}  // namespace game::school
