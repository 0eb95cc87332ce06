// PlayerData: the eight parameters, their evaluations and how they grow.
#include <algorithm>

#include "framework/base/graph.h"
#include "game/shell/app_data.h"
#include "game/shell/lib.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

/// Points that a pitcher's skill adds to or takes from each parameter.
constexpr struct {
    // Matched against the equipped skills in Update_paramStatus. A zero in change leaves that
    // parameter untouched by the skill.
    int effType;
    PlayerData::Params change;
} PITCHER_SKILLS[] = {
    // stamina, meet, power, speed, ball speed, control, breaking ball, clever
    {SkillData::EFFTYPE_PITCHER_STRONG_ARM, {0, 0, 0, 0, 150, -30, 0, 0}},
    {SkillData::EFFTYPE_PITCHER_PRECISION_MACHINE, {0, 0, 0, 0, -30, 150, 0, 0}},
    {SkillData::EFFTYPE_PITCHER_MAGICIAN_PITCHER, {0, 0, 0, 0, -30, 0, 150, 0}},
    {SkillData::EFFTYPE_PITCHER_WILD_DEAD_BALL, {0, 0, 0, 0, 150, -150, 150, 0}},
    {SkillData::EFFTYPE_PITCHER_DUAL_WIELD, {0, 150, 150, 0, 100, 100, 100, 0}},
};

// Extra points that Get_paramStatus adds during a match. With the red aura a parameter of 1000
// gains 100 + 50 and becomes 1150, while one of 0 still gains the flat 50.
constexpr struct {
    int auraId;
    int flat;
    int scaled;  ///< Added in full from a parameter of 1000 on.
} AURAS[] = {{PlayerData::AURAID_RED, 50, 100}, {PlayerData::AURAID_BLUE, 150, 150}};

/// What is left of a parameter when the match pool is empty.
constexpr float EXHAUSTED_FACTOR = 0.65f;
/// What is left of a gain once a parameter is full, or an item has been given too often.
constexpr float SATED_FACTOR = 0.2f;

// Also the number of entries read from xls_warPotential_distribute_, so that vector must hold at
// least three.
constexpr int TEAM_PARTS = 3;
using TeamParts = Array<int, TEAM_PARTS>;
// The level that a computer player gets at a strength of EVA_MAX.
constexpr float CPU_TOP_LEVEL = 54;

// For a student, defence counts twice as much as the parameter: defence 600 with a parameter
// evaluation of 300 gives (600 * 80 + 300 * 40) / 120 = 500. Computer players return before the
// parameter is looked at.
int ThrowEva(const PlayerData& student, int paramStatusId) {
    constexpr int DEFENCE_WEIGHT = 80;
    constexpr int PARAM_WEIGHT = 40;
    const int defence = student.GetEva_deffence();
    if (student.Is_cpuData()) return defence;
    return (defence * DEFENCE_WEIGHT + student.Get_evaParamStatus(paramStatusId) * PARAM_WEIGHT) /
           (DEFENCE_WEIGHT + PARAM_WEIGHT);
}

/// A parameter with a high level-30 value grows faster.
float TalentFactor(int top) {
    // Both ranges give 1 here, so the factor has no jump. It runs from 0.5 at a top of 0 to 1.5 at
    // 1000.
    constexpr float USUAL_TOP = 600;
    const auto value = static_cast<float>(top);
    return value < USUAL_TOP ? GameUtil::RateConvert(value, 0.f, USUAL_TOP, 0.5f, 1.f, true)
                             : GameUtil::RateConvert(value, USUAL_TOP, 1000.f, 1.f, 1.5f, true);
}

/// Growth slows as a parameter nears its level-30 value.
float RoomFactor(int value, int top) {
    // Whole percent of the level-30 value: 450 of 600 is 75. A top of 0 counts as full, which
    // avoids a division by zero and gives the slowest growth.
    const int fill = top > 0 ? value * 100 / top : 100;
    return GameUtil::RateConvert(static_cast<float>(fill), 30.f, 100.f, 1.f, SATED_FACTOR, true);
}

// Shares the war potential out so that the mean of the three parts stays at the team's own figure,
// apart from rounding. A potential of 100 split 50, 30 and 20 gives 150, 90 and 60, and an even
// split gives each part 100.
TeamParts SplitWarPotential(const TeamData& team) {
    const Vector<int>& split = team.xls_warPotential_distribute_;
    const int sum = split[0] + split[1] + split[2];
    TeamParts parts;
    for (int k = 0; k < TEAM_PARTS; ++k) {
        // Multiplying before dividing keeps the precision of the integers. A split that sums to
        // zero falls back to the whole potential for each part.
        parts[k] = sum != 0 ? team.Get_warPotential() * split[k] * TEAM_PARTS / sum : team.Get_warPotential();
    }
    return parts;
}

// Divides by the column's own sum, so the weights need not add up to 1 or 100, but they must not
// add up to zero. Parts 150, 90 and 60 with weights 1, 1 and 2 give 360 / 4 = 90.
int WeightedMean(const TeamParts& parts, const auto& weights, int column) {
    float sum = 0;
    float weightSum = 0;
    for (int k = 0; k < TEAM_PARTS; ++k) {
        sum += static_cast<float>(parts[k]) * weights[k][column];
        weightSum += weights[k][column];
    }
    return static_cast<int>(sum / weightSum);
}

}  // namespace

// The part of one parameter that one trained level contributes. The full curve reaches
// paramStatus_max_ at LV_MAX1 and twice that at LV_MAX2, and each level index gets its weighted
// share. With a top of 600 and a quarter of the weight, that is 150 and then 300.
int PlayerData::Get_lvParam(int lvParamIndex, int paramId, int lv) const {
    const int top = paramStatus_max_[paramId];
    const int curve = lv <= LV_MAX1
                          ? GameUtil::RateConvert(lv, LV_MIN, LV_MAX1, paramStatus_init_[paramId], top, true)
                          : GameUtil::RateConvert(lv, LV_MAX1, LV_MAX2, top, 2 * top, true);
    // A float, so that the share below keeps its fraction. Integer division would cut shares below
    // one to zero.
    float weightSum = 0;
    for (const auto& weights : STATUSPARAM_WEIGHT) weightSum += weights[paramId];
    return static_cast<int>(STATUSPARAM_WEIGHT[lvParamIndex][paramId] / weightSum *
                            static_cast<float>(curve));
}

int PlayerData::Get_lvParam_add(int lvParamIndex, int paramId, int lv) const {
    // The first level has no level before it to compare with.
    if (lv == LV_MIN) return 0;
    return Get_lvParam(lvParamIndex, paramId, lv) - Get_lvParam(lvParamIndex, paramId, lv - 1);
}

// Rebuilds paramStatus_ from the added points, the levels and the skills. Points written to
// paramStatus_ alone are lost here, so lasting gains must also be in paramStatus_add_. Call it
// after any of these sources changes.
void PlayerData::Update_paramStatus() {
    const bool isCaptain = Is_equipSkill(SkillData::EFFTYPE_CAPTAIN);
    for (int id = 0; id < PARAM_STATUS_MAX; ++id) {
        int value = paramStatus_add_[id];
        for (int index = 0; index < LVPARAMIDX_MAX; ++index) value += Get_lvParam(index, id, Get_lv(index));
        // The captain's percentage comes before the other skills, so their points are not scaled.
        // With an effect of 110, a value of 400 becomes 440, and a pitcher's 150 then makes 590.
        if (isCaptain) value = Require(SkillData::data_captain).effValue_ * value / 100;
        value += Get_equipSkillValue(SkillData::EFFTYPE_PARAMUP, id);
        for (const auto& skill : PITCHER_SKILLS) {
            if (skill.change[id] != 0 && Is_equipSkill(skill.effType)) value += skill.change[id];
        }
        // Skills can take away up to 150 points, so the sum may fall below zero. Clamping once at
        // the end lets a penalty use up points above the maximum first.
        paramStatus_[id] = std::clamp(value, 0, PARAMSTATUS_MAXVALUE);
    }
}

// Outside a match this is the stored value. In a match, tiredness is applied first and the aura is
// then worked out on the reduced value. The result is not clamped again and may exceed
// PARAMSTATUS_MAXVALUE.
int PlayerData::Get_paramStatus(int paramStatusId) const {
    int value = paramStatus_[paramStatusId];
    const UserData& udat = UserData::GetInstance();
    if (!udat.IsMatchForm() || udat.IsInclude_playerEdit()) return value;

    // Stamina is spared because Set_matchPhysical sizes the match pool from it. Otherwise an empty
    // pool would shrink its own next maximum.
    if (paramStatusId != PARAM_STATUS_00_STAMINA) {
        const auto rate = static_cast<float>(Get_physicalRate(true));
        // A full pool leaves the value as it is. An empty one turns 800 into about 520.
        const float factor = GameUtil::RateConvert(rate, 100.f, 0.f, 1.f, EXHAUSTED_FACTOR, true);
        value = static_cast<int>(static_cast<float>(value) * factor);
    }
    for (const auto& aura : AURAS) {
        if (aura.auraId != Get_matchAuraId()) continue;
        value += GameUtil::RateConvert(value, 0, 1000, 0, aura.scaled, true) + aura.flat;
    }
    return value;
}

// Raises the current value at once and the added points too, so that the gain survives the next
// Update_paramStatus. Each is capped on its own.
void PlayerData::Add_paramStatus(int paramStatusId, int add) {
    paramStatus_[paramStatusId] = std::min(paramStatus_[paramStatusId] + add, PARAMSTATUS_MAXVALUE);
    paramStatus_add_[paramStatusId] = std::min(paramStatus_add_[paramStatusId] + add, PARAMSTATUS_MAXVALUE);
}

// Walks rows of parameter and evaluation, which must rise by parameter, and converts within the
// first row that lies above param. The first stretch starts at 0, 0. A param at or beyond the last
// row gets the last evaluation.
int PlayerData::Convert_paramToEva(int param) {
    Array<int, 2> from{};
    for (const auto& to : PARAM_CONVERT_DATA) {
        if (param < to[0]) return GameUtil::RateConvert(param, from[0], to[0], from[1], to[1], true);
        from = to;
    }
    return from[1];
}

int PlayerData::Get_evaParamStatus(int paramStatusId) const {
    return Convert_paramToEva(Get_paramStatus(paramStatusId));
}

int PlayerData::Get_evaParamStatus_batter() const {
    return (Get_evaParamStatus(PARAM_STATUS_01_MEAT) + Get_evaParamStatus(PARAM_STATUS_02_POWER) +
            Get_evaParamStatus(PARAM_STATUS_03_SPEED)) /
           3;
}

int PlayerData::Get_evaParamStatus_pitcher() const {
    return (Get_evaParamStatus(PARAM_STATUS_04_BALLSPEED) + Get_evaParamStatus(PARAM_STATUS_05_CONTROL) +
            Get_evaParamStatus(PARAM_STATUS_06_BREAKINGBALL)) /
           3;
}

int PlayerData::Convert_lvToEva(int lv) {
    return Graph::Easing(0, EVA_MAX, LV_MAX2, lv, 100);
}

int PlayerData::GetEva_speed() const {
    return Get_evaParamStatus(PARAM_STATUS_03_SPEED);
}

int PlayerData::GetEva_deffence() const {
    return Convert_lvToEva(Get_lvParam_lv());
}

int PlayerData::GetEva_throwSpeed() const {
    return ThrowEva(*this, PARAM_STATUS_04_BALLSPEED);
}

int PlayerData::GetEva_throwControl() const {
    return ThrowEva(*this, PARAM_STATUS_05_CONTROL);
}

// Counts the thresholds that param has reached, so a value equal to a threshold belongs to the
// higher rank. With 100, 200 and 300, a param of 200 gives rank 2. The table must be sorted in
// ascending order.
int PlayerData::Get_rank_param(int param) {
    return static_cast<int>(std::ranges::upper_bound(PARAMRANK_DATA, param) - PARAMRANK_DATA.begin());
}

void PlayerData::Proc_updateGrowRank() {
    Vector<PlayerData*> students;
    for (PlayerData& row : AppData::GetInstance().playerData_) {
        if (!row.Check(FLAG_CPUDATA | FLAG_MANAGER | FLAG_PASSER | FLAG_SUBWINDOWCHARA)) students.Add(&row);
    }
    Lib::Sort(false, students,
              [](const PlayerData* row) { return row->xls_distributePoint_paramStatusMax_; });

    // The top rank also takes those whom the rounding leaves over.
    constexpr int TOP_RANK = GROWRANK_PARSENT.Size() - 1;
    // Runs on through all ranks, so each student gets one rank. With 33 students and shares of 10,
    // 20 and 70 percent, the ranks take 3, 6 and the remaining 24. The shares below the top rank
    // must not exceed 100 in total.
    int next = 0;
    for (int rank = 0; rank <= TOP_RANK; ++rank) {
        const int end =
            rank == TOP_RANK ? students.Size() : next + students.Size() * GROWRANK_PARSENT[rank] / 100;
        while (next < end) students[next++]->growRank_ = rank;
    }
}

// Scales the points by talent, then by the room left, then adds a little luck. With a top of 600
// and a current value of 0, both factors are 1, so 10 points become 11 in 26 percent of cases, 9
// in 22 percent and 10 otherwise.
int PlayerData::Convert_paramUpValue(int paramStatusId, int upParam) const {
    constexpr int ONE_MORE_PERCENT = 26;
    constexpr int ONE_LESS_PERCENT = 22;
    const int top = paramStatus_max_[paramStatusId];
    const int talented = static_cast<int>(static_cast<float>(upParam) * TalentFactor(top));
    const int gain =
        static_cast<int>(static_cast<float>(talented) * RoomFactor(paramStatus_[paramStatusId], top));

    // One draw serves both tests, so the two chances cannot overlap. A gain of 0 may still become
    // 1 but is never lowered to -1.
    const int draw = GameUtil::Random(100);
    if (draw < ONE_MORE_PERCENT) return gain + 1;
    if (draw < ONE_MORE_PERCENT + ONE_LESS_PERCENT) return std::max(gain - 1, 0);
    return gain;
}

// Gains shrink between 5 and 20 items of the same kind. virtualDropNum counts extra items without
// recording them.
int PlayerData::Convert_paramUpValue_item(const ItemData& itemData, int value, int virtualDropNum) const {
    constexpr float FRESH_COUNT = 5;
    constexpr float SATED_COUNT = 20;
    const auto received = static_cast<float>(dropItemNum_[itemData.id_] + virtualDropNum);
    const float gain = static_cast<float>(value) *
                       GameUtil::RateConvert(received, FRESH_COUNT, SATED_COUNT, 1.f, SATED_FACTOR, true);
    // The lost fraction becomes a chance of one more point. A value of 4 after 20 items is 0.8,
    // which gives 1 in eight cases of ten and 0 in the others.
    const int tenths = static_cast<int>(gain * 10) % 10;
    return static_cast<int>(gain) + (GameUtil::Random(10) < tenths ? 1 : 0);
}

// Replaces the added points and the levels with figures from the team's strength.
// Update_paramStatus must come last because it reads both.
void PlayerData::Load_paramStatus_warPotential(const TeamData& teamData) {
    const TeamParts parts = SplitWarPotential(teamData);
    for (int id = 0; id < PARAM_STATUS_MAX; ++id) {
        paramStatus_add_[id] = WeightedMean(parts, WARPOTENTIAL_DISTRIBUTE_RATE_STATUSPARAM, id);
    }
    for (int index = 0; index < LVPARAMIDX_MAX; ++index) {
        const int strength = WeightedMean(parts, WARPOTENTIAL_DISTRIBUTE_RATE_LV, index);
        // Strength 0 gives LV_MIN and EVA_MAX gives CPU_TOP_LEVEL.
        Set_lv(index, static_cast<int>(Graph::Easing(float{LV_MIN}, CPU_TOP_LEVEL, EVA_MAX, strength, -60)));
    }
    Update_paramStatus();
}

int PlayerData::Get_ballSpeed_fromParam(int param) {
    const Vector<int>& speed = Require(ThrowBallData::data_throwBallData).ballSpeed_;
    return Graph::Easing(speed[0], speed[1], EVA_MAX, Convert_paramToEva(param), 100);
}

int PlayerData::Get_cal_schoolPhysicalMax() const {
    return GameUtil::RateConvert(Get_evaParamStatus(PARAM_STATUS_00_STAMINA), 0, EVA_MAX,
                                 STAMINA_DATA_SCHOOL[0], STAMINA_DATA_SCHOOL[1], true);
}

}  // namespace game
