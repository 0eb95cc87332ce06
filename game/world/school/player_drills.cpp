// Player: joining a practice, and strolling about until it begins.
#include "game/state/facilities/tenant.h"
#include "game/world/school/drill_moves.h"

namespace game {

using namespace school;

namespace {

constexpr Pause IDLE_PAUSE{30, 160};

}  // namespace

// Null when the member belongs to no area or the area no longer exists.
std::shared_ptr<TAreaGroup> school::PracticeGroupOf(const Player& member) {
    const auto area = member.tArea_.lock();
    return area ? area->GetTAreaGroup(member.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ID]) : nullptr;
}

void school::Face(Player& member, int direct8, int direct4) {
    member.ChangeDirect8(direct8);
    member.ChangeDirect4(direct4);
}

void school::TakeNextBall(TAreaGroup& group) {
    int& index = group.paramI_[TAreaGroup::PARAMI_TARGETBALLINDEX];
    // Wraps round: with three balls, 2 is followed by 0. An empty list gives 0 as well, so the
    // index does not prove that there is a ball.
    if (++index >= group.ballList_.Size()) index = 0;
}

std::shared_ptr<TArea> Player::GetTArea() const {
    // The area already joined goes first; before joining, the one at the walker's goal is used.
    if (const auto area = tArea_.lock()) return area;
    const auto ground = GoalTenant(*this);
    return ground ? ground->GetTArea() : nullptr;
}

void Player::AddScript_practice_in() {
    AddScript({SCR_PRACTICE_IN, 0});
}

bool Player::ProcScript_practice_in(QueuedCommand& script) {
    const auto ground = GoalTenant(*this);
    const auto area = ground ? ground->GetTArea() : nullptr;
    // The ground may have gone or refuse him on arrival, and he then goes home.
    if (!area || !area->Join_practice(*this)) GoHome();
    return IsStillRunning(*this, script);
}

void Player::AddScript_practice_moveIdly() {
    AddScript({SCR_PRACTICE_MOVE_IDLY, 0});
}

bool Player::ProcScript_practice_moveIdly(QueuedCommand& script) {
    const auto area = tArea_.lock();
    if (!area) return true;
    if (++script[1] == 1) {
        goalPos_ = area->Get_practiceMoveIdlyGoalPos(*this);
        // Index 0 puts the pause ahead of this command, so the walker stands first and walks
        // afterwards. Appending must be restored at once, or later commands would jump the queue
        // too.
        paramI_[PARAMI_SCRIPT_INSERTINDEX] = 0;
        AddScript_practice_moveIdlyWait(IDLE_PAUSE.Draw());
        paramI_[PARAMI_SCRIPT_INSERTINDEX] = APPEND_COMMANDS;
        return false;
    }
    if (!SetMoveParam(goalPos_)) return false;
    // On arrival the next stroll is queued with a count of zero, which draws a new goal and pause.
    // The chain ends when the area is gone.
    AddScript_practice_moveIdly();
    return true;
}

void Player::AddScript_practice_moveIdlyWait(int waitTime) {
    AddScript({SCR_PRACTICE_MOVE_IDLYWAIT, 0, waitTime});
}

bool Player::ProcScript_practice_moveIdlyWait(QueuedCommand& script) {
    // Losing the area cuts the pause short.
    return tArea_.expired() || ++script[1] >= script[2];
}

}  // namespace game
