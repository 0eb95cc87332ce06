// Player: the dash around a cone, and the run around the bases that is called the sliding drill.
#include "game/world/school/drill_moves.h"

namespace game {

using namespace school;

namespace {

// A group's lines. The dash has only the first, and its runner stays at the head of it.
constexpr int WAITING_LINE = 0;
// Used by the base run alone, whose runners move from the waiting line into this one.
constexpr int RUNNING_LINE = 1;

/// A lane that is ready within this many frames of another's start joins the same heat.
constexpr int HEAT_GRACE = 2;
constexpr int LAST_BASE = 3;
// Lower than any counter or base, so comparisons with `>` treat a member who is not running as not
// under way.
constexpr int NOT_RUNNING = -1;

/// The first argument of the member's running command, if that is an `opcode`.
int RunningArgument(const Player& member, int opcode) {
    const QueuedCommand* command = FrontCommand(member);
    return command && (*command)[0] == opcode ? (*command)[1] : NOT_RUNNING;
}

// A dash command counts its own runs in its first argument. At 1 or 2 another lane may still
// start; from 3 on, everyone waits until no lane has a runner that far along. Looking at the head
// of each line is enough, because the runner stays there.
bool IsHeatUnderWay(const TArea& area) {
    for (const auto& lane : area.tAreaGroupList_) {
        const Walkers& line = lane->orderLists_[WAITING_LINE];
        if (!line.IsEmpty() && RunningArgument(*line[0], Player::SCR_PRACTICE_03_DASH_RUN) > HEAT_GRACE)
            return true;
    }
    return false;
}

bool IsHeadingBeyond(const Player& runner, int base) {
    return RunningArgument(runner, Player::SCR_PRACTICE_06_SLIDING_RUN) > base;
}

}  // namespace

// ---- Dash ----

void Player::AddScript_practice_03_dash_order() {
    const auto lane = PracticeGroupOf(*this);
    if (!lane || lane->orderLists_.IsEmpty()) return;
    // Giving up the head of the line sends a runner who has finished to the back, as the order
    // command takes a new place.
    lane->orderLists_[WAITING_LINE].Remove(this);
    AddScript({SCR_PRACTICE_03_DASH_ORDER});
}

bool Player::ProcScript_practice_03_dash_order(QueuedCommand&) {
    const auto lane = PracticeGroupOf(*this);
    if (!lane) return true;
    const int place = TakePlaceInLine(lane->orderLists_[WAITING_LINE], *this);
    // First in the lane is not enough: lanes start together, so a heat already under way holds the
    // next runner back.
    if (place == 0 && !IsHeatUnderWay(Require(tArea_.lock()))) {
        AddScript_practice_03_dash_run();
        return true;
    }
    if (SteerInStride(*this, lane->Get_practice_dashOrderPos(place), JOG)) {
        Face(*this, DIRECT_DOWN_RIGHT, DIRECT_DOWN_RIGHT);
    }
    return false;
}

void Player::AddScript_practice_03_dash_run() {
    AddScript({SCR_PRACTICE_03_DASH_RUN, 0, 0});
}

bool Player::ProcScript_practice_03_dash_run(QueuedCommand& script) {
    const auto lane = PracticeGroupOf(*this);
    if (!lane) return true;
    // Besides triggering the running animation once, this counter is what IsHeatUnderWay reads
    // from the other lanes.
    if (++script[1] == 1) ChangeSeb(SEB_CHARA_RUN);
    // The next goal is kept in the command, so the dash resumes at the right point on each update.
    int& goal = script[2];
    if (SteerInStride(*this, lane->Get_practice_dashGoalPos(goal), JOG, false)) ++goal;
    if (goal < TAreaGroup::DASH_GOALNUM) return false;
    ChangeSeb(SEB_CHARA_WALK);
    AddScript_practice_03_dash_order();
    return true;
}

// ---- Around the bases ----

void Player::AddScript_practice_06_sliding_order() {
    AddScript({SCR_PRACTICE_06_SLIDING_ORDER});
}

bool Player::ProcScript_practice_06_sliding_order(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    Walkers& waiting = group->orderLists_[WAITING_LINE];
    const Walkers& running = group->orderLists_[RUNNING_LINE];
    const int place = TakePlaceInLine(waiting, *this);
    // Steering comes first in the test so that those further back also move up to their spots.
    // Only the one at the head, and standing there, may go on.
    if (!SteerInStride(*this, group->Get_practice_slidingOrderPos(place), 1.0f) || place > 0) return false;
    // The last runner must already be heading for base 1 or beyond, otherwise two would be on the
    // way to base 0.
    if (!running.IsEmpty() && !IsHeadingBeyond(*running.LastElement(), 0)) return false;
    waiting.Remove(this);
    AddScript_practice_06_sliding_run(0);
    return true;
}

void Player::AddScript_practice_06_sliding_run(int goalIndex) {
    AddScript({SCR_PRACTICE_06_SLIDING_RUN, goalIndex});
}

// Runs to one base per command, and queues the next as a new command. The running line keeps the
// order of starting, so `place - 1` is the runner directly ahead.
bool Player::ProcScript_practice_06_sliding_run(QueuedCommand& script) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    Walkers& running = group->orderLists_[RUNNING_LINE];
    const int place = TakePlaceInLine(running, *this);
    const int base = script[1];
    if (!SteerInStride(*this, group->Get_practice_slidingGoalPos(base), 1.0f)) return false;

    if (base >= LAST_BASE) {
        // Leaving the line moves the others up. The runner waiting at base 2 becomes first and may
        // then go for base 3.
        running.Remove(this);
        AddScript_practice_06_sliding_order();
        return true;
    }
    // A runner at base 0 who wants base 1 waits until the one ahead is heading for 2 or further,
    // so no two run for the same base.
    if (place > 0 && !IsHeadingBeyond(*running[place - 1], base + 1)) return false;
    AddScript_practice_06_sliding_run(base + 1);
    return true;
}

}  // namespace game
