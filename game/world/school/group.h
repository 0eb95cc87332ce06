#pragma once

// Walkers who cross the school together, in file behind a leader.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class Group : public std::enable_shared_from_this<Group> {
public:
    static constexpr int SAVELEADER_POS_MAX = 8;
    static constexpr float FOLLOW_DIS = 28.0f;
    static constexpr float FOLLOW_SPEED_MULTI = 1.5f;

    AppData* apdat_ = nullptr;
    SchoolManager* schollManager_ = nullptr;
    int uid_ = 0;
    std::shared_ptr<Player> leader_;
    /// All members, the leader first. A slot may be null, and a follower who has left for another group stays
    /// listed until this one is dissolved.
    Vector<std::shared_ptr<Player>> sub_;
    /// A ring of the leader's latest positions.
    Array<Vector3D, SAVELEADER_POS_MAX> saveLeaderPosAry_{};
    int saveLeaderPosAryIndex_ = 0;

    Group();
    void Init();
    /// The smallest uid that no group carries.
    static int Get_groupUId();
    void Update_saveLeaderPos();
    Vector3D GetFollowPos(const Player& frontHuman, const Player& backHuman, bool isFollowDisZero) const;

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

private:
    int deserialize_leaderSchoolId = -1;
    Vector<int> deserialize_subSchoolId;
};

}  // namespace game
