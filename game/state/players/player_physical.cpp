// PlayerData: the two pools of physical strength, one for the school and one for a match, and the dormitory.
#include <algorithm>

#include "framework/io/resource_manager.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/loop_frame.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

/// The share of the match pool that a student with an empty school pool starts with.
constexpr float WORN_OUT_START = 0.4f;
/// How much faster the weakest team tires.
constexpr float WEAKEST_FACTOR = 4;
// Percent of the school pool that a match costs, by what is left of the match pool.
constexpr int FRESH_MATCH_COST = 1;
constexpr int SPENT_MATCH_COST = 20;

// Three steps of three updates fill 9 of the 18 updates in a cycle.
constexpr int SWEAT_CYCLE = 18;
constexpr int SWEAT_STEPS = 3;
constexpr int SWEAT_STEP_TIME = 3;
/// From the figure's feet: to its left, then to its right.
constexpr Array<Array<Point, SWEAT_STEPS>, 2> EF_SWEAT_OFF = {{{-10, -24}, {-13, -22}, {-17, -21}},
                                                              {{5, -24}, {7, -22}, {9, -21}}};

/// The drops fly off the back of the head.
int SweatSide(int direct8) {
    // True is used as index 1, the right side, when the figure faces left or straight up. The
    // other directions give 0, the left side.
    return direct8 == Player::DIRECT_DOWN_LEFT || direct8 == Player::DIRECT_UP_LEFT ||
           direct8 == Player::DIRECT_UP || direct8 == Player::DIRECT_LEFT;
}

// Level 1 and below give a plain 100 percent. With an added value of 10, level 3 would give 120.
int FacilityRecoveryPercent() {
    const int lv = UserData::GetInstance().Get_researchSchoolPoint_lv(UserData::RESEARCHP_NATURE);
    return 100 +
           std::max(lv - 1, 0) * SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[UserData::RESEARCHP_NATURE];
}

}  // namespace

// Whole percent, rounded down. A maximum that has not been set yet reads as 0 percent instead of
// dividing by zero.
int PlayerData::Get_physicalRate(bool isMatch) const {
    const int now = paramI_[isMatch ? PARAMI_MATCH_PHYSICAL : PARAMI_SCHOOL_PHYSICAL];
    const int max = paramI_[isMatch ? PARAMI_MATCH_PHYSICAL_MAX : PARAMI_SCHOOL_PHYSICAL_MAX];
    return max > 0 ? now * 100 / max : 0;
}

bool PlayerData::Is_tired(bool isMatch) const {
    return Get_physicalRate(isMatch) <= TIRED_TERM_VALUE;
}

void PlayerData::Add_schoolPhysical(int add, bool tenantUseRecover) {
    int& max = paramI_[PARAMI_SCHOOL_PHYSICAL_MAX];
    // Fills in the maximum on first use, through the reference into paramI_. Without it the clamp
    // below would hold the pool at 0.
    if (max == 0) max = Get_cal_schoolPhysicalMax();
    // At 120 percent, a recovery of 20 becomes 24.
    if (tenantUseRecover) add = add * FacilityRecoveryPercent() / 100;
    paramI_[PARAMI_SCHOOL_PHYSICAL] = AppData::Clamp(paramI_[PARAMI_SCHOOL_PHYSICAL] + add, 0, max);
}

// Starts the match pool from the state of the school pool: a full one gives the whole maximum, an
// empty one 40 percent, so 200 of 500. Computer players start full whatever their school pool
// holds.
void PlayerData::Set_matchPhysical() {
    const int max = GameUtil::RateConvert(Get_evaParamStatus(PARAM_STATUS_00_STAMINA), 0, EVA_MAX,
                                          STAMINA_DATA_MATCH[0], STAMINA_DATA_MATCH[1], true);
    const auto school = static_cast<float>(paramI_[PARAMI_SCHOOL_PHYSICAL]);
    const auto schoolMax = static_cast<float>(paramI_[PARAMI_SCHOOL_PHYSICAL_MAX]);
    const float rested =
        Is_cpuData() ? 1.f : GameUtil::RateConvert(school, schoolMax, 0.f, 1.f, WORN_OUT_START, true);
    paramI_[PARAMI_MATCH_PHYSICAL_MAX] = max;
    paramI_[PARAMI_MATCH_PHYSICAL] = static_cast<int>(rested * static_cast<float>(max));
}

// The loss grows with the opponent's evaluation, from range[0] at 0 to range[1] at EVA_MAX. The
// pool stops at 0.
void PlayerData::Decrease_physical(int decreasePhyId, int enemyEva, const TeamData* teamData) {
    const auto& range = DECREASEPHYSICAL_DATA[decreasePhyId];
    int loss = GameUtil::RateConvert(enemyEva, 0, EVA_MAX, range[0], range[1], true);
    // teamData may be null, which skips the weakness. At a rate of 100, a loss of 10 becomes 40.
    if (teamData && teamData->weaknessRate_ > 0 && GameManager::GetInstance().IsJudge_weaknessRate()) {
        const auto weakness = static_cast<float>(teamData->weaknessRate_);
        loss = static_cast<int>(static_cast<float>(loss) *
                                GameUtil::RateConvert(weakness, 0.f, 100.f, 1.f, WEAKEST_FACTOR, true));
    }
    paramI_[PARAMI_MATCH_PHYSICAL] = std::max(paramI_[PARAMI_MATCH_PHYSICAL] - loss, 0);
}

void PlayerData::Proc_updateSchoolPhysical_matchPhysicalRate() {
    const int max = Get_cal_schoolPhysicalMax();
    // Stored before Add_schoolPhysical, which clamps against it, so that a change in stamina
    // counts at once.
    paramI_[PARAMI_SCHOOL_PHYSICAL_MAX] = max;
    const int percent =
        GameUtil::RateConvert(Get_physicalRate(true), 100, 0, -FRESH_MATCH_COST, -SPENT_MATCH_COST, true);
    // With a maximum of 300, an empty match pool costs 60 and a full one 3. Passing false keeps
    // the facility bonus from enlarging the cost. Below a maximum of 100, one percent rounds to
    // nothing.
    Add_schoolPhysical(percent * max / 100, false);
}

void PlayerData::Draw_staminaSweat(Graphics& g, int ox, int oy, bool insert, int updateCnt, int direct8,
                                   int scale, int depth, int alpha) const {
    // The form decides which of the two pools is checked.
    if (!Is_tired(UserData::GetInstance().IsMatchForm())) return;
    const int step = LoopFrame(updateCnt, SWEAT_CYCLE, SWEAT_STEP_TIME);
    // Steps past the last frame are the pause between drops.
    if (step < 0 || step >= SWEAT_STEPS) return;

    const int side = SweatSide(direct8);
    // The sprite holds the left side in frames 0 to 2 and the right side in 3 to 5.
    const int frame = step + SWEAT_STEPS * side;
    // Scale is in percent, so 200 moves an offset of -10 to -20 and the drop stays at the head of
    // a larger figure.
    const int x = ox + scale * EF_SWEAT_OFF[side][step].x / 100;
    const int y = oy + scale * EF_SWEAT_OFF[side][step].y / 100;
    AppData& apdat = AppData::GetInstance();
    // The inserted drop goes to AppData with its depth, and g is left alone. Otherwise it is drawn
    // to g at once.
    if (insert) {
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI_SEB_SCALE, 0, depth, RESRODOVOVI_IMG_EFFECT_SWEAT,
                               RESRODOVOVI_SEB_EFFECT_SWEAT, frame, x, y, 0, scale, alpha);
    } else {
        Require(apdat.resRodovovi_).DrawSeb(g, x, y, RESRODOVOVI_SEB_EFFECT_SWEAT, frame);
    }
}

bool PlayerData::IsBelongDormitory() const {
    // -1 stands for no dormitory, so a cleared slot must hold -1 and not 0.
    return paramI_[PARAMI_DORMITORY_TENANTUID] != -1;
}

bool PlayerData::IsMyBelongDormitory(const Tenant& tenant) const {
    return paramI_[PARAMI_DORMITORY_TENANTUID] == tenant.GetUId();
}

// Returns null for a student without a dormitory, so callers must check.
std::shared_ptr<Tenant> PlayerData::Get_belongDormitry() const {
    if (!IsBelongDormitory()) return nullptr;
    return SchoolManager::GetInstance().GetTenant_fromUId(paramI_[PARAMI_DORMITORY_TENANTUID]);
}

}  // namespace game
