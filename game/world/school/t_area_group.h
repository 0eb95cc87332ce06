/*
 * Holds what one group of a drill shares. A TArea creates it, ties it to itself under a group id
 * with Set_tArea, and then adds players one at a time. Add_player comes before Set_actionPos,
 * which leaves the station in the player's goalPos_ for the walk there. While the drill runs, the
 * players' queued commands find their partner in playerList_ and the ball through GetBall.
 */
#pragma once

// The members who run a drill together, with their stations, balls and cones.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"
#include "game/world/school/t_area.h"

namespace game {

// Has to be owned by a shared_ptr, since a TAreaObject keeps its link to the group through
// weak_from_this.
class TAreaGroup : public std::enable_shared_from_this<TAreaGroup> {
public:
    // The area hands out its list size at creation as the id, so the first group gets 0.
    static constexpr int PARAMI_GROUPID = 0;
    static constexpr int PARAMI_TARGETBALLINDEX = 1;
    static constexpr int PARAMI_TARGETDEFFENCEINDEX = 2;
    static constexpr int PARAMI_BATTING_OK = 3;
    static constexpr int PARAMI_PRACTICE_ID = 4;
    static constexpr int PARAMI_MAX = 5;

    static constexpr int DASH_GOALNUM = 9;

    AppData* apdat_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    Array<int, PARAMI_MAX> paramI_{};
    Vector<std::shared_ptr<Player>> playerList_;
    // Weak because the area owns its groups; a shared pointer back would keep both alive for good.
    std::weak_ptr<TArea> tArea_;
    Array<Vector3D, TArea::CONNERPOS_MAX> connerPos_{};
    Vector<std::shared_ptr<Ball>> ballList_;
    Vector<std::shared_ptr<TAreaObject>> tAreaObjectList_;
    /// The lines in which members wait for their turn.
    Vector<Vector<std::shared_ptr<Player>>> orderLists_;

    TAreaGroup();
    void Init();
    void Set_tArea(TArea& tArea, int groupId);
    void Set_connerPos(int groupIndex);
    void Set_ballObj();
    void Set_tAreaObject();
    void Set_orderList();
    void Add_player(Player& player);
    /// Writes the member's station into its goalPos_.
    void Set_actionPos(Player& player);

    bool IsPractice(int practiceId) const { return paramI_[PARAMI_PRACTICE_ID] == practiceId; }
    /// The ball in play; null in a drill without one.
    std::shared_ptr<Ball> GetBall() const;
    Vector3D Get_practice_knockerPos() const;
    Vector3D Get_practice_knockOrderPos(int orderIndex) const;
    Vector3D Get_practice_dashOrderPos(int orderIndex) const;
    Vector3D Get_practice_dashCornPos() const;
    Vector3D Get_practice_dashGoalPos(int goalIndex) const;
    Vector3D Get_practice_slidingGoalPos(int baseId) const;
    Vector3D Get_practice_slidingOrderPos(int orderIndex) const;

    void Update();
    void Draw_insert(Graphics& g, bool isStaticRender);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

private:
    Vector<int> deserializeFinal_playerList_schoolId;
    int deserializeFinal_tArea_uid = -1;
    Vector<Vector<int>> deserializeFinal_orderList_schoolId;
};

}  // namespace game
