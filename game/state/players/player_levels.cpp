// PlayerData: the five levels, their experience, and the positions that they belong to.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"
#include "game/world/player.h"

namespace game {
namespace {

// Applied to batting experience when the student's batting aptitude is bad: 100 points are stored
// as 85.
constexpr float POOR_BATTER_EXP_RATE = 0.85f;
// The chance that a starter's defensive experience goes to the position held now, before aptitude
// is considered.
constexpr int OWN_POSITION_EXP_PERCENT = 50;
// Outs beyond this number earn no further draws.
constexpr int MAX_BONUSES = 5;
constexpr int BONUS_ITEM_KINDS = 10;

/// By level index: the parameter that settles a tie between a student's best positions.
constexpr Array<int, PlayerData::LVPARAMIDX_MAX> TELLING_PARAM = {
    -1, PlayerData::PARAM_STATUS_04_BALLSPEED, PlayerData::PARAM_STATUS_07_CLEVER,
    PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER};

// Batting knows only a normal and a reduced rate, while the defensive levels take theirs from the
// table. `aptitude` must be a valid index of that table.
float ExpFactor(int lvParamIndex, int aptitude) {
    if (lvParamIndex != PlayerData::LVPARAMIDX_BATTER) return PlayerData::DEFFENCE_SPECIALINFO_RATE[aptitude];
    return aptitude == PlayerData::DEFFENCE_SPECIALINFO_02_BAD ? POOR_BATTER_EXP_RATE : 1.f;
}

/// A stronger opponent leaves fewer outs unrewarded.
int NoBonusWeight(const PlayerData& student) {
    const UserData& udat = UserData::GetInstance();
    // Positive when the opponent is the stronger team. Match team data has to exist by now, since
    // Require is applied to it.
    const int gap =
        Require(udat.Get_matchTeamData()).Get_warPotential() - udat.Get_myTeamData().Get_warPotential();
    const int level = PlayerData::FMEXPITEMID_DISTRIBUTE_RATE[PlayerData::FMEXPITEMID_NONE];
    // Both branches meet at `level` when the teams are even. The value falls to 3 at a gap of 200
    // and moves to 25 at -200.
    const int byGap = gap >= 0 ? GameUtil::RateConvert(gap, 200, 0, 3, level, true)
                               : GameUtil::RateConvert(gap, 0, -200, level, 25, true);
    // Whole-number division: 25 becomes 7, and the 3 of a much stronger opponent becomes 0.
    const int weight = byGap * 30 / 100;
    if (!student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_GAMER)) return weight;
    return weight * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_GAMER) / 100;
}

int DrawBonusValue(int kind) {
    switch (kind) {
        case PlayerData::FMEXPITEMID_RESEARCHP:
            return GameUtil::GetAryRateIndex2(PlayerData::FMEXPBONUS_RESEARCHPOINT_RATE);
        case PlayerData::FMEXPITEMID_ITEM: return GameUtil::Random(BONUS_ITEM_KINDS);
        // The other kinds, no bonus among them, carry no value.
        default: return 0;
    }
}

int OpponentPosition(const PlayerData& student) {
    constexpr int OPPONENT = 1;
    const auto& teams = GameManager::GetInstance().teams_;
    // Without a second team there is nobody to search, and the student counts as having no
    // position.
    if (teams.Size() <= OPPONENT) return -1;
    for (int position = 0; position < Team::PLAYER_NUM; ++position) {
        const auto& figure = Require(teams[OPPONENT]).deffencePlayerAry_[position];
        // Compares addresses, so only the very object that the figure holds matches, not a copy
        // with equal data. A place may have no figure.
        if (figure && figure->GetPlayerData() == &student) return position;
    }
    return -1;
}

/// Those of `indexes` with the highest score, in their order.
Vector<int> BestOf(Vector<int> indexes, auto score) {
    // `indexes` must not be empty, as there would be no maximum to take. All ties survive: scores
    // of 3, 5, 5 and 2 keep the middle two.
    const int best = score(std::ranges::max(indexes, {}, score));
    indexes.RemoveIf([&](int index) { return score(index) != best; });
    return indexes;
}

}  // namespace

void PlayerData::Add_lv(int lvParamIndex) {
    // Goes through Set_lv so that a higher batting level also updates the skill slots.
    Set_lv(lvParamIndex, std::min(Get_lv(lvParamIndex) + 1, LV_MAX2));
}

void PlayerData::Set_lv(int lvParamIndex, int setValue) {
    // Stored as given; the upper limit is applied in Add_lv, not here.
    lvParam_[lvParamIndex][LVPARAMIDX2_LV] = setValue;
    if (lvParamIndex == LVPARAMIDX_BATTER) Release_skillSlot(setValue);
}

bool PlayerData::Add_exp(int lvParamIndex, int add) {
    // A reference into the level table, so whatever the loop leaves over is already stored for
    // next time.
    int& exp = lvParam_[lvParamIndex][LVPARAMIDX2_EXP];
    exp += Get_storedExp(lvParamIndex, add);
    bool gained = false;
    // One call can raise several levels, each at its own price. 800 stored points at level 1 pay
    // 361, then 344, and leave 95 at level 3, short of the next 349.
    while (exp >= Get_nextLvUpExp(Get_lv(lvParamIndex))) {
        exp -= Get_nextLvUpExp(Get_lv(lvParamIndex));
        Add_lv(lvParamIndex);
        gained = true;
    }
    // Done once after the loop, when the final level is known.
    if (gained) Update_paramStatus();
    return gained;
}

int PlayerData::Get_storedExp(int lvParamIndex, int add) const {
    // The fraction is dropped on every call: at a rate of 0.85, 10 points store 8 and a single
    // point stores none. Many small additions therefore give less than one large one.
    return static_cast<int>(static_cast<float>(add) *
                            ExpFactor(lvParamIndex, Get_deffence_specialInfo(lvParamIndex)));
}

int PlayerData::Get_nextLvUpExp(int nowLv) {
    // A level below the minimum costs nothing, so the loop in Add_exp lifts it without spending
    // experience.
    if (nowLv < LV_MIN) return 0;
    const int lv = std::min(nowLv, LV_MAX2);
    // Not rising throughout: level 1 costs 361, level 2 costs 344, level 3 costs 349 and level 5
    // costs 425.
    return lv * (11 * lv - 50) + 400;
}

// Runs the same loop as Add_exp on the work values only. Aptitude does not scale the points, and
// the student's real levels and parameters stay untouched.
bool PlayerData::AddExp_fmExp(int addExp) {
    int& exp = workI_[WORKI_FMEXP_IDX_02_EXP];
    int& lv = workI_[WORKI_FMEXP_IDX_03_LV];
    exp += addExp;
    bool gained = false;
    while (exp >= Get_nextLvUpExp(lv)) {
        exp -= Get_nextLvUpExp(lv);
        lv = std::min(lv + 1, LV_MAX2);
        gained = true;
    }
    return gained;
}

void PlayerData::Create_fmExpBonusList() {
    // Times at bat without a hit, held between 0 and 5: 7 at bats with 1 hit give 6, cut to 5.
    const int outs =
        std::clamp(todayRecord_[MATCHRECORD_BATTINGNUM] - todayRecord_[MATCHRECORD_HITNUM], 0, MAX_BONUSES);
    // A copy, because the weight for no bonus is replaced for this student and match while the
    // shared table must stay as it is.
    auto weights = FMEXPITEMID_DISTRIBUTE_RATE;
    weights[FMEXPITEMID_NONE] = NoBonusWeight(*this);
    // Cleared first, so a second call replaces the list and does not lengthen it.
    workList_.Clear();
    for (int i = 0; i < outs; ++i) {
        const int kind = GameUtil::GetAryRateIndex2(weights);
        workList_.Add({FMEXPSTATE_BONTAI, outs, kind, DrawBonusValue(kind)});
    }
}

int PlayerData::Get_deffence_specialInfo(int lvParamIndex) const {
    return paramI_[PARAMI_DEFFENCE_SPECIALINFO00 + CheckIndex(lvParamIndex, LVPARAMIDX_MAX)];
}

void PlayerData::Proc_deffenceExperience(int lvParamId) {
    lvParam_[lvParamId][LVPARAMIDX2_EXPERIENCE] = 1;
}

bool PlayerData::Is_deffenceExperience(int lvParamId) const {
    return lvParam_[lvParamId][LVPARAMIDX2_EXPERIENCE] == 1;
}

// Finds this very object by address and returns its place counted from 0, or -1 when it is not
// listed.
int PlayerData::PlaceIn(Span<PlayerData*> places) const {
    const auto place = std::ranges::find(places, this);
    return place == places.end() ? -1 : static_cast<int>(place - places.begin());
}

int PlayerData::Get_deffenceId() const {
    // Opponents are looked up among the figures on the field, the user's own students in the
    // starting line-up.
    return Is_cpuData() ? OpponentPosition(*this)
                        : PlaceIn(UserData::GetInstance().startMemberData_deffence_);
}

bool PlayerData::Is_deffencePitcher() const {
    return Get_deffenceId() == GameManager::POSITION_PITCHER;
}

int PlayerData::Get_order() const {
    return PlaceIn(UserData::GetInstance().startMemberData_order_);
}

int PlayerData::Get_lvParamId_fromDeffenceId(int deffenceId) {
    switch (deffenceId) {
        case GameManager::POSITION_PITCHER: return LVPARAMIDX_DE_PITCHER;
        case GameManager::POSITION_CATCHER: return LVPARAMIDX_DE_CATCHER;
        case GameManager::POSITION_1:
        case GameManager::POSITION_2:
        case GameManager::POSITION_3:
        case GameManager::POSITION_SHORT: return LVPARAMIDX_DE_INFIELD;
        case GameManager::POSITION_LEFT:
        case GameManager::POSITION_CENTER:
        case GameManager::POSITION_RIGHT: return LVPARAMIDX_DE_OUTFIELD;
        // -1 lands here too, so a caller that wants another answer for a student without a
        // position must replace it beforehand, as Get_lvParam_indexId does.
        default: return LVPARAMIDX_BATTER;
    }
}

int PlayerData::Get_lvParam_indexId() const {
    return Get_lvParam_indexId(false);
}

int PlayerData::Get_lvParam_indexId(bool consider_matchSavePosition) const {
    int position = Get_deffenceId();
    // The saved line-up is asked only when the student has no current position, so a current one
    // always takes precedence.
    if (position < 0 && consider_matchSavePosition) {
        position = PlaceIn(UserData::GetInstance().save_startMemberData_deffence_);
    }
    // A student on the bench counts as a pitcher.
    return Get_lvParamId_fromDeffenceId(position < 0 ? GameManager::POSITION_PITCHER : position);
}

int PlayerData::Get_lvParam_lv() const {
    return Get_lv(Get_lvParam_indexId());
}

int PlayerData::Get_deffenceTop_lvParamIndex() const {
    const Vector<int> highest =
        BestOf({LVPARAMIDX_DE_PITCHER, LVPARAMIDX_DE_CATCHER, LVPARAMIDX_DE_INFIELD, LVPARAMIDX_DE_OUTFIELD},
               [&](int index) { return Get_lv(index); });
    // Negated because a lower aptitude value is the better one. If a single level is left, it is
    // the answer and the parameters are not consulted.
    const Vector<int> aptest = BestOf(highest, [&](int index) { return -Get_deffence_specialInfo(index); });
    if (aptest.Size() == 1) return aptest[0];

    const auto eva = [&](int index) { return Get_evaParamStatus(TELLING_PARAM[index]); };
    // If the parameters tie as well, the first wins in the order pitcher, catcher, infield,
    // outfield.
    const int ablest = BestOf(highest, eva)[0];
    // Without a telling parameter above 0, no defensive level stands out and the batter's index is
    // returned.
    return eva(ablest) > 0 ? ablest : LVPARAMIDX_BATTER;
}

int PlayerData::Get_addExp_deffenceId() const {
    const bool isStarter = PlaceIn(UserData::GetInstance().startMemberData_deffence_) >= 0;
    // The random number is drawn only for starters. The others go straight to the draw weighted by
    // aptitude, as do starters who miss this chance.
    if (isStarter && GameUtil::Random(100) >= 100 - OWN_POSITION_EXP_PERCENT) return Get_lvParam_indexId();

    Array<int, LVPARAMIDX_MAX> weights;
    for (int index = LVPARAMIDX_DE_PITCHER; index < LVPARAMIDX_MAX; ++index) {
        weights[index] = DEFFENCE_SPECIALINFO_ADDEXP_DISTRIBUTE_RATE[Get_deffence_specialInfo(index)];
    }
    return GameUtil::GetAryRateIndex2(weights);
}

void PlayerData::Add_deffenceExp(int addDeffenceExp) {
    // The whole amount goes to one level, chosen anew on each call, and Add_exp then scales it by
    // the aptitude for that level.
    Add_exp(Get_addExp_deffenceId(), addDeffenceExp);
}

}  // namespace game
