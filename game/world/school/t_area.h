/*
 * Declares a state machine that Update advances step by step, with its state, counters and copied
 * policy all kept in one array of ints. A cycle runs from gathering through preparation and the
 * drill to Proc_finish, which returns the area to its first state. The area shares ownership of
 * its members and groups but refers to its facility weakly. SchoolManager creates areas and gives
 * them their uid, facility and corners before they are used.
 */
#pragma once

// The practice on one practice ground: gathers club members, draws a drill, splits them into groups and hands
// out experience at the end.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

// Must be owned by a shared pointer, because each group takes a weak link back to its area from
// it.
class TArea : public std::enable_shared_from_this<TArea> {
public:
    // Slots of paramI_. PARAMI_MAX sizes the array, so a new slot has to raise it.
    static constexpr int PARAMI_UID = 0;
    static constexpr int PARAMI_STATE = 1;
    static constexpr int PARAMI_STATECNT = 2;
    static constexpr int PARAMI_PRACTICE_GROUNDTYPE = 3;
    static constexpr int PARAMI_PRACTICE_ID = 4;
    static constexpr int PARAMI_MINUTE_PROGRESS = 5;
    static constexpr int PARAMI_PRACTICEPOLICY_AMOUNTLV = 6;
    static constexpr int PARAMI_PRACTICEPOLICY_POLICY = 7;
    static constexpr int PARAMI_MAX = 8;

    // Numbered in the order of a practice. IsStateUnder compares the numbers, so a new state must
    // be given its place in that order.
    static constexpr int STATE_P00_INIT = 0;
    static constexpr int STATE_P10_GATHER = 1;
    static constexpr int STATE_P11_WAIT_PREPARE = 2;
    static constexpr int STATE_P20_MOVEPOSITION = 3;
    static constexpr int STATE_P21_PREPARE = 4;
    static constexpr int STATE_P22_MAIN = 5;
    static constexpr int STATE_P23_FINISH = 6;

    static constexpr int PRACTICEGROUNDTYPE_3_3 = 0;
    static constexpr int PRACTICEGROUNDTYPE_4_4 = 1;

    // These ids also index the drill table and come straight out of a weighted draw, so their
    // order must match those tables.
    static constexpr int PRACTICE_00_SWING = 0;
    static constexpr int PRACTICE_01_CATCHBALL = 1;
    static constexpr int PRACTICE_02_BATTING = 2;
    static constexpr int PRACTICE_03_DASH = 3;
    static constexpr int PRACTICE_04_KNOCK = 4;
    static constexpr int PRACTICE_05_BUNT = 5;
    static constexpr int PRACTICE_06_SLIDING = 6;
    static constexpr int PRACTICE_MAX = 7;

    // Clockwise from the left-top, so that neighbours in number are neighbours on the ground, as
    // the drawn outline needs.
    static constexpr int CONNERPOS_LT = 0;
    static constexpr int CONNERPOS_RT = 1;
    static constexpr int CONNERPOS_RB = 2;
    static constexpr int CONNERPOS_LB = 3;
    static constexpr int CONNERPOS_MAX = 4;

    AppData* apdat_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    // All zero at first, which puts a new area in STATE_P00_INIT.
    Array<int, PARAMI_MAX> paramI_{};
    // The first member stands for the practice: events are shown with this one, and late-comers to
    // the swing drill take their step from the same member.
    Vector<std::shared_ptr<Player>> playerList_;
    /// Late-comers waiting to be let in.
    Vector<std::shared_ptr<Player>> standbyList_;
    Point address_{};
    Array<Vector3D, CONNERPOS_MAX> connerPos_{};
    Vector<std::shared_ptr<TAreaGroup>> tAreaGroupList_;
    std::weak_ptr<Tenant> tenant_;

    TArea();
    void Init();
    void Set_tenant(Tenant& tenant);
    /// The smallest uid that no practice area carries.
    static int GetTArea_fromUId();

    void Update();
    void ChangeState(int state);
    bool IsState(int state) const { return paramI_[PARAMI_STATE] == state; }
    // With isIncludeState the given state itself passes as well: in state 5, asking about 5 gives
    // true with it and false without.
    bool IsStateUnder(int state, bool isIncludeState) const;

    // ---- Members ----

    bool Join_practice(Player& player);
    bool IsJoinAble(Player& player);
    void Add_playerList(Player& player);
    void Remove_playerList(Player& player);
    void Add_standbyList(Player& player);
    void Set_practiceInitPos(Player& player);
    Vector3D Get_practiceMoveIdlyGoalPos(const Player& player) const;
    void Join_practice_middle();

    // ---- The drill and its groups ----

    void Decide_practice();
    int GetPracticeId() const { return paramI_[PARAMI_PRACTICE_ID]; }
    bool IsPractice(int practiceId) const { return GetPracticeId() == practiceId; }
    int GetStartMinNum() const;
    // True once enough members have come. Each true result also adds one to the club's count of
    // practices, so it is not a mere query.
    bool Update_p10_gather();
    void Create_tAreaGroup();
    int Get_needCreateGroupNum() const;
    /// -1 for no limit.
    int Get_practice_capacity() const;
    // In the dash this is the number of lanes the ground is cut into, and as a divisor it must not
    // be 0.
    int Get_practice_groupCapacity() const;
    void SetScript_prepare();
    void SetPlayer_p03_dash(Player& player);
    std::shared_ptr<TAreaGroup> GetTAreaGroup(int tAreaGroupId) const;
    std::shared_ptr<Ball> GetBall(const Player& player) const;

    // ---- The end of a practice ----

    void Proc_finish(bool addExp = true);
    void Reorganize_group_finishPractice();
    // Contains a random draw, so two calls give different rates; keep the result if it is needed
    // twice.
    float Get_addExp_multiRate() const;
    // May draw by chance as well, and so can change from call to call.
    int Get_addExp_lvParamIndex(const Player& player) const;

    // ---- The club's policy, as it stood when the practice began ----

    int Get_practicePolicy_amountLv() const { return paramI_[PARAMI_PRACTICEPOLICY_AMOUNTLV]; }
    void Set_practicePolicy_amountLv(int amountLv) { paramI_[PARAMI_PRACTICEPOLICY_AMOUNTLV] = amountLv; }
    int Get_practicePolicy_policy() const { return paramI_[PARAMI_PRACTICEPOLICY_POLICY]; }
    void Set_practicePolicy_policy(int policy) { paramI_[PARAMI_PRACTICEPOLICY_POLICY] = policy; }

    // ---- Drawing and saving ----

    void Draw_insert(Graphics& g, bool isStaticRender);
    void Draw(Graphics& g);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

private:
    Vector<int> deserializeFinal_playerList_schoolId;
    Vector<int> deserializeFinal_standbyList_schoolId;
    int deserializeFinal_tenant_uid = -1;
};

}  // namespace game
