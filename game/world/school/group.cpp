/*
 * Works out how walkers keep in file behind a leader, and records where that leader has been.
 * GetFollowPos goes by the present positions, not the recorded ones, and moves nobody: it returns
 * the next position for the caller to apply. Recording needs leader_ to be set and is skipped
 * without one.
 */
#include "game/world/school/group.h"

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

Group::Group() : apdat_(&AppData::GetInstance()), schollManager_(&SchoolManager::GetInstance()) {}

void Group::Init() {
    saveLeaderPosAry_.Fill({});
}

int Group::Get_groupUId() {
    return school::SmallestFreeId([](int uid) { return SchoolManager::GetInstance().GetGroup_fromUId(uid); });
}

void Group::Update_saveLeaderPos() {
    if (!leader_) return;
    saveLeaderPosAry_[saveLeaderPosAryIndex_] = leader_->pos_;
    saveLeaderPosAryIndex_ = (saveLeaderPosAryIndex_ + 1) % SAVELEADER_POS_MAX;
}

Vector3D Group::GetFollowPos(const Player& frontHuman, const Player& backHuman, bool isFollowDisZero) const {
    constexpr float ARRIVED = 0.1f;
    const Vector3D& front = frontHuman.pos_;
    const Vector3D& back = backHuman.pos_;
    const float gap = isFollowDisZero ? 0 : FOLLOW_DIS;
    const PointF facing = Player::DIRECT8_POS_OFF[frontHuman.paramI_[Player::PARAMI_DIRECT8]];
    const Vector3D target{front.x_ - gap * facing.x, front.y_, front.z_ - gap * facing.y};

    const float distance = GameUtil::GetLenFrom2Pos(back, target);
    if (distance < ARRIVED) return target;
    // Wait rather than walk past the one in front.
    if (GameUtil::GetLenFrom2Pos(back, front) < distance || !leader_) return back;

    // Capped by the distance left, so a follower can't overshoot. At a leader's speed of 2 it
    // closes up by at most 3 per call.
    const float step = std::min(distance, leader_->GetMoveSpeed() * FOLLOW_SPEED_MULTI);
    return {back.x_ + (target.x_ - back.x_) * step / distance, back.y_,
            back.z_ + (target.z_ - back.z_) * step / distance};
}

}  // namespace game
