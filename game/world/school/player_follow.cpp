// Player: walking in file behind a group's leader.
#include "game/match/game_manager.h"
#include "game/world/school/group.h"
#include "game/world/school/walkers.h"

namespace game {
namespace {

/// A follower that moves less than this in an update stands.
constexpr float SMALLEST_STEP = 1.0f;

}  // namespace

void Player::AddScript_follow_leader() {
    AddScript({SCR_FOLLOW_LEADER});
}

void Player::AddScript_follow_leader_tenantIn() {
    AddScript({SCR_FOLLOW_LEADER_TENANTIN});
}

// Serves both follow commands. It goes on until the group is gone, the walker has nobody in front,
// or the one in front shares his player data.
bool Player::ProcScript_follow_leader(QueuedCommand& script) {
    const auto group = group_.lock();
    if (!group) return true;
    OffFlag(FLAG_ANIME);
    old_pos_ = pos_;

    const int place = group->sub_.IndexOf(this);
    // The leader at place 0 and a walker not found in the list both get null here.
    const auto front = place > 0 ? group->sub_[place - 1] : nullptr;
    if (!front) return true;
    if (!CheckFlag(FLAG_SCHOOL_PASSER) && front->GetPlayerData() == GetPlayerData()) return true;

    const bool entering = script[0] == SCR_FOLLOW_LEADER_TENANTIN;
    // Each walker trails the one directly before him, not the leader, which forms the file.
    pos_ = group->GetFollowPos(*front, *this, entering);
    if (CheckFlag(FLAG_MOVE_CHANGEDIRECT)) {
        // Without a direction the walker keeps his facing.
        if (const auto direct = GameManager::GetMoveDirect(old_pos_, pos_)) {
            ChangeDirect8(DIRECT8_CONVERT[direct->sector8]);
            ChangeDirect4(DIRECT4_CONVERT[direct->sector4]);
            Proc_setMoveDirect_inSchool();
        }
    }

    // Compares with the position saved above, before the move. A follower who has stopped copies
    // the facing of the one in front, and disappears if the file is entering a building.
    if (GameUtil::GetLenFrom2Pos(pos_, old_pos_) >= SMALLEST_STEP) {
        OnFlag(FLAG_ANIME);
    } else {
        ChangeDirect8(front->paramI_[PARAMI_DIRECT8]);
        ChangeDirect4(front->paramI_[PARAMI_DIRECT4]);
        if (entering) OnFlag(FLAG_NOTDISP);
    }
    return false;
}

bool Player::IsGroupLeader() const {
    const auto group = group_.lock();
    return group && group->leader_.get() == this;
}

}  // namespace game
