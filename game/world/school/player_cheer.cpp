// Player: cheering from beside a practice ground.
#include <algorithm>

#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// Percent chance of another round, by the rounds so far.
constexpr Array PRACTICEGROUNDCHEER_ROOPRATE = {80, 50, 20, 10};
/// Frames before the shout, of the four jumps with their pause, and after them.
constexpr Array PRACTICEGROUNDCHEER_CHEER_WAITDATA = {10, 30, 10};
/// Weights of 0 to 5 boosts from one cheer.
constexpr Array PRACTICEGROUNDCHEER_CHEER_UPNUM = {0, 85, 10, 3, 1, 1};
/// The outing's weight, and what a walker who is set on it adds.
constexpr Array PRACTICEGROUND_GORATEVALUE = {10, 200};

// In percent
constexpr int MANAGER_CHEER_CHANCE = 70;
constexpr int CHEER_CHANCE = 35;
constexpr int ASSIST_CHANCE = 23;

// In frames
constexpr int SETTLE_TIME = 30;
// The count belongs to one wait command, so a cheerer's patience starts afresh after each round.
// Decisions fall on updates 10, 20 and so on up to 140; at 150 the command ends before it can
// decide again.
constexpr int PATIENCE = 150;
constexpr int DECISION_INTERVAL = 10;
// Four jumps use 24 of the 30 frames set aside for them, and QueueRound waits out the other 6. A
// value above 7 would make that wait negative.
constexpr int JUMP_TIME = 6;
// Must stay below JUMP_TIME, so that a jump's last updates put the walker back on the ground.
constexpr int JUMP_AIR_TIME = 4;

constexpr float JUMP_HEIGHT = 2;

/// The part of the tile that is near the ground, by the four-way facing.
struct Strip {
    // Offsets from the tile's corner in map units; the standing place is drawn between the two
    // ends of each pair.
    float x1, x2, z1, z2;
};
constexpr Array<Strip, 4> SPOTS = {
    {75, 55, 0, TILE}, {0, TILE, 32, 45}, {0, TILE, 68, 55}, {25, 45, 0, TILE}};

// The uid was stored when the cheering tile was chosen, before the walk there. The ground may be
// gone by now, so callers have to check for null.
std::shared_ptr<Tenant> WatchedGround(const Player& walker) {
    return SchoolManager::GetInstance().GetTenant_fromUId(
        walker.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_TENANTUID]);
}

bool IsDeserted(const TArea& area) {
    return area.playerList_.IsEmpty() && area.standbyList_.IsEmpty();
}

/// False when no practice is going to happen here any more today.
bool IsWorthWatching(const Tenant* ground) {
    if (!ground || !ground->GetType().IsData_practiceGround()) return false;
    const auto area = ground->GetTArea();
    // A ground without an area still counts as worth watching. It is given up when it is still
    // gathering, nobody is on it or standing by, and the gathering hours have passed.
    return !(area && IsDeserted(*area) && area->IsState(TArea::STATE_P10_GATHER) &&
             !IsTime(RodovoviForm::TIMEJUDGE_PRACTICE_GATHER));
}

/// The result of a command that ends the cheering.
bool MoveOn(Player& walker) {
    // The finished go type is handed over as the old one, which bars cheering from being drawn
    // twice running.
    walker.Set_nextGoPlace(walker.schoolParamI_[Player::SCHOOLPARAMI_GOTYPE], false);
    return true;
}

void QueueBoosts(Player& walker, const Tenant& ground, const TArea& area, int memberSchoolId) {
    const int boosts = GameUtil::GetAryRateIndex2(PRACTICEGROUNDCHEER_CHEER_UPNUM);
    // Drawn once per cheer, so its boosts either all go to the club or all go to the member.
    const bool forClub = Chance(ASSIST_CHANCE);
    for (int i = 0; i < boosts; ++i) {
        // The first boost comes at once and the rest at even gaps, whose size depends on the
        // total: three boosts wait 0, 1 and 2 times entry 3.
        const int delay = i * Player::PRACTICEGROUNDCHEER_CHEER_UPNUM_WAIT[boosts];
        if (forClub) {
            walker.AddScript_effect(Player::EFFID_GET_ASSISTPOINT, delay);
            // The club's total rises as soon as the round is queued; the delay applies to the
            // effect.
            UserData::GetInstance().Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
        } else {
            const int statusId = GameUtil::GetAryRateIndex2(
                UserData::PRACTICE_POLICY_STATUSRATE[area.Get_practicePolicy_policy()]);
            // Ids are queued instead of pointers, because the ground or the member may have left
            // by the time the command runs.
            walker.AddScript_practiceGroundCheer_paramUp(ground.GetUId(), memberSchoolId, statusId, delay);
        }
    }
}

/// A cheer, or a silence of the same length.
void QueueRound(Player& walker, const Tenant& ground, const TArea& area) {
    const auto& waits = PRACTICEGROUNDCHEER_CHEER_WAITDATA;
    if (!Chance(walker.IsCharaTypeSchoolManager() ? MANAGER_CHEER_CHANCE : CHEER_CHANCE)) {
        // 10 + 30 + 10 = 50 frames, which keeps silent and loud rounds equally long.
        return walker.AddScript_waitStop(waits[0] + waits[1] + waits[2]);
    }
    // With NO_ID the walker still shouts and jumps, but no boosts are queued.
    const int memberSchoolId = ground.Get_practiceCheer_playerSchoolId();
    const auto jumpTwice = [&] {
        walker.AddScript_cheer_jump();
        walker.AddScript_cheer_jump();
    };
    walker.AddScript_waitStop(waits[0]);
    walker.AddScript_fukidashi(IsStaff(walker) ? Player::FUKIDASHI_SCHOOL_PRACTICE_CHEER_MANAGER
                                               : Player::FUKIDASHI_SCHOOL_PRACTICE_CHEER,
                               0);
    jumpTwice();
    // 30 - 4 * 6 leaves a pause of 6 frames between the two pairs of jumps.
    walker.AddScript_waitStop(waits[1] - 4 * JUMP_TIME);
    jumpTwice();
    if (memberSchoolId != NO_ID) QueueBoosts(walker, ground, area, memberSchoolId);
    walker.AddScript_waitStop(waits[2]);
}

}  // namespace

// Gives 0 when no practice ground exists, otherwise 10, or 210 for a walker who is set on
// cheering.
int Player::Get_practiceGroundCheer_goRateValue() const {
    const auto isGround = [](const Tenant& tenant) { return tenant.GetType().IsData_practiceGround(); };
    if (!FindFirst(SchoolManager::GetInstance().tenantList_, isGround)) return 0;
    const bool isSetOnIt = schoolParamI_[SCHOOLPARAMI_GO_PRACTICEGROUND_CHEER] == 1;
    return PRACTICEGROUND_GORATEVALUE[0] + (isSetOnIt ? PRACTICEGROUND_GORATEVALUE[1] : 0);
}

void Player::AddScript_practiceGroundCheer_moveCheerPos() {
    AddScript({SCR_GROUNDCHEER_MOVECHEERPOS});
}

bool Player::ProcScript_practiceGroundCheer_moveCheerPos(QueuedCommand&) {
    const auto ground = WatchedGround(*this);
    // Something may have been built on the chosen tile during the walk; the cheerer then goes
    // home, as he does when the ground is gone.
    const bool isBuiltOver =
        SchoolManager::GetInstance().GetTenantFromAddress(address_.x, address_.y) != nullptr;
    const int direct =
        ground && !isBuiltOver ? Tenant::Get_practiceGround_cheerDirect(*ground, address_) : -1;
    if (direct < 0) {
        GoHome();
        return false;
    }
    const float left = address_.x * TILE;
    const float bottom = address_.y * TILE;
    // With facing 1, x falls anywhere across the tile and z between 32 and 45 from its lower edge,
    // so cheerers on one tile spread out.
    const float x = DrawBetween(left + SPOTS[direct].x1, left + SPOTS[direct].x2);
    const float z = DrawBetween(bottom + SPOTS[direct].z1, bottom + SPOTS[direct].z2);
    // Must be cleared for each visit, or the chance of another round would carry on from the last
    // one.
    schoolParamI_[SCHOOLPARAMI_PRACTICECHEER_ROOPNUM] = 0;
    AddScript_moveGoalPos(static_cast<int>(x), static_cast<int>(z), true);
    AddScript_changeDirect4(direct);
    AddScript_waitStop(SETTLE_TIME);
    AddScript_practiceGroundCheer_wait();
    return true;
}

void Player::AddScript_practiceGroundCheer_wait() {
    AddScript({SCR_GROUNDCHEER_WAIT, 0});
}

bool Player::ProcScript_practiceGroundCheer_wait(QueuedCommand& script) {
    const int count = ++script[1];
    paramI_[PARAMI_SEBCNT] = 0;
    // Tested before the interval, so that the end of practice is noticed on the next update and
    // not up to ten updates later.
    if (count >= PATIENCE || !IsTime(RodovoviForm::TIMEJUDGE_PRACTICE)) return MoveOn(*this);
    if (count % DECISION_INTERVAL != 0) return false;

    const auto ground = WatchedGround(*this);
    if (!IsWorthWatching(ground.get())) return MoveOn(*this);
    const auto area = ground->GetTArea();
    // The ground is worth watching but the main practice is not running, so the walker keeps
    // waiting until his patience ends.
    if (!area || IsDeserted(*area) || !area->IsState(TArea::STATE_P22_MAIN)) return false;

    QueueRound(*this, *ground, *area);
    int& rounds = schoolParamI_[SCHOOLPARAMI_PRACTICECHEER_ROOPNUM];
    // The count is read before it is raised: the first round is followed by another in 80 percent
    // of cases, the second in 50, and the fourth and later ones in 10. A fourth round comes about
    // in at most 0.8 * 0.5 * 0.2, or 8 percent.
    if (Chance(
            PRACTICEGROUNDCHEER_ROOPRATE[std::clamp(rounds, 0, PRACTICEGROUNDCHEER_ROOPRATE.Size() - 1)])) {
        AddScript_practiceGroundCheer_wait();
        ++rounds;
    } else {
        // Queued behind the round instead of calling MoveOn, so that the jumps are played out
        // before the walker leaves.
        AddScript_setNextGoPlace(schoolParamI_[SCHOOLPARAMI_GOTYPE]);
    }
    return true;
}

void Player::AddScript_practiceGroundCheer_paramUp(int tenantUid, int player_schoolId, int paramUpId,
                                                   int wait) {
    AddScript({SCR_GROUNDCHEER_PARAMUP, tenantUid, player_schoolId, paramUpId, wait});
}

bool Player::ProcScript_practiceGroundCheer_paramUp(QueuedCommand& script) {
    const auto ground = SchoolManager::GetInstance().GetTenant_fromUId(script[1]);
    const auto area = ground ? ground->GetTArea() : nullptr;
    const auto isCheered = [&](const Player& member) { return SchoolIdOf(member) == script[2]; };
    // The member is looked up anew among those on the ground. If he has left, the boost lapses and
    // the command still ends.
    if (const auto member = area ? FindFirst(area->playerList_, isCheered) : nullptr) {
        member->Add_effect(EFFID_PRACTICE_PARAMUP, script[4], {script[3]});
    }
    return true;
}

void Player::AddScript_cheer_jump() {
    AddScript({SCR_CHEER_JUMP, 0});
}

bool Player::ProcScript_cheer_jump(QueuedCommand& script) {
    const int count = script[1]++;
    ChangeSeb(SEB_CHARA_CHEER);
    SetSebF(1);
    OnFlag(FLAG_FACE_GLAD);
    // Updates 0 to 3 follow the parabola; 4 and 5 write zero, so the jump cannot end in the air.
    pos_.y_ = count < JUMP_AIR_TIME ? GameUtil::GetParabolaValue(JUMP_HEIGHT, JUMP_AIR_TIME, count) : 0;
    if (script[1] < JUMP_TIME) return false;
    ChangeSeb(SEB_CHARA_WALK);
    return true;
}

}  // namespace game
