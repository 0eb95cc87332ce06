// PlayerData: match and career records, and what they earn.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/lib.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/id_set.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"

namespace game {
namespace {

// Nine innings of three outs.
constexpr float OUTS_PER_GAME = 27;
/// The earned-run average of a pitcher who has given up runs and got nobody out.
constexpr float WORST_ERA = 99.99f;

// Two ranges that meet at ELITE. A war potential of 50 gives 130, 700 gives 1540 and 10000 gives
// 7700. The lower range is not limited by its end points, so the final clamp keeps teams below 50
// at LEAST.
int BaseMatchExp(int warPotential) {
    constexpr int ELITE = 1500;
    constexpr int LEAST = 130;
    constexpr int MOST = 10000;
    const int exp = warPotential < ELITE
                        ? GameUtil::RateConvert(warPotential, 50, 700, LEAST, 1540, false)
                        : static_cast<int>(GameUtil::RateConvert(
                              static_cast<float>(warPotential), float{ELITE}, 10000.f, 3080.f, 7700.f, true));
    return std::clamp(exp, LEAST, MOST);
}

/// From 1 for a blank day to 2.5 for five hits and five runs batted in.
float PerformanceFactor(int hits, int runsBattedIn) {
    const auto eva = [](int count) {
        return GameUtil::RateConvert(count, 0, 5, 0, PlayerData::EVA_MAX, true);
    };
    // Hits and runs batted in weigh the same, and each stops counting at five. Five hits without a
    // run batted in therefore reach about 1.75.
    const int mean = (eva(hits) + eva(runsBattedIn)) / 2;
    return GameUtil::RateConvert(static_cast<float>(mean), 0.f, float{PlayerData::EVA_MAX}, 1.f, 2.5f, true);
}

// Relies on the home run results being numbered in one unbroken block, from RUNNINGHOMERUN to
// HOMERUN4.
bool IsHomeRun(const PlayerData::AtBat& atBat) {
    return atBat.result >= GameManager::BATTERRESULT_RUNNINGHOMERUN &&
           atBat.result <= GameManager::BATTERRESULT_HOMERUN4;
}

bool HasResult(const Vector<PlayerData::AtBat>& atBats, int result) {
    return std::ranges::count(atBats, result, &PlayerData::AtBat::result) > 0;
}

}  // namespace

// Keeps the running total and today's figure in step. The career figures in allRecord_ are
// separate and go through Add_allRecord.
void PlayerData::AddMatchRecord(int totalRecordId, int addValue) {
    totalRecord_[totalRecordId] += addValue;
    todayRecord_[totalRecordId] += addValue;
}

void PlayerData::SetMatchRecord(int totalRecordId, int setValue) {
    totalRecord_[totalRecordId] = setValue;
    todayRecord_[totalRecordId] = setValue;
}

void PlayerData::Proc_updatePitcherWinInfo(int winInfo) {
    SetMatchRecord(MATCHRECORD_PITCHER_WININFO, winInfo);
}

void PlayerData::AddTodayRecord(int battingResult, int getScore) {
    // Appended in the order of the at-bats. IsAchive_homerun_topBatter depends on the first entry
    // being the first one.
    todayRecord_aryList_.Add({battingResult, getScore});
}

void PlayerData::Add_allRecord(int allRecordIndex, int value) {
    allRecord_[allRecordIndex] += value;
    // Row 0 mirrors the career figures, so both must change together.
    allRecord_recent_[0][allRecordIndex] += value;
}

void PlayerData::Set_allRecord(int allRecordIndex, int value) {
    allRecord_[allRecordIndex] = value;
    allRecord_recent_[0][allRecordIndex] = value;
}

void PlayerData::Reset_allRecord() {
    allRecord_ = {};
    allRecord_recent_ = {};
}

void PlayerData::Rotate_allRecordRecentData() {
    // The newest row keeps its values, so the rows are snapshots of the career, not single matches.
    for (PlayerData& row : AppData::GetInstance().playerData_) {
        // Goes from the oldest row down, so each row is copied before it is overwritten. The other
        // direction would spread row 0 over all of them.
        for (int k = ALLRECORD_RECENTNUM - 1; k > 0; --k)
            row.allRecord_recent_[k] = row.allRecord_recent_[k - 1];
    }
}

// Adds the given match figures to the career before dividing. With 2 hits in 4 at-bats on top of
// 28 in 96, the result is 30 / 100 = 0.3. No at-bats give 0.
float PlayerData::Get_batter_battingRate(int match_battingNum, int match_hitNum) const {
    const int atBats = match_battingNum + allRecord_[ALLRECORD_BATTER_BATTINGNUM];
    const int hits = match_hitNum + allRecord_[ALLRECORD_BATTER_HITNUM];
    return atBats == 0 ? 0.f : static_cast<float>(hits) / static_cast<float>(atBats);
}

float PlayerData::Get_pitcher_deffenceRate(int match_getOutNum, int match_getEnemyScoreNum) const {
    const int outs = match_getOutNum + allRecord_[ALLRECORD_PITCHER_OUTNUM];
    const int runs = match_getEnemyScoreNum + allRecord_[ALLRECORD_PITCHER_ENEMYSCORENUM];
    // Without an out the division is impossible, so runs given up count as the worst average and a
    // blank record as 0.
    if (outs == 0) return runs > 0 ? WORST_ERA : 0.f;
    // Three runs over 54 outs are two full games, so the average is 1.5.
    return static_cast<float>(runs) / (static_cast<float>(outs) / OUTS_PER_GAME);
}

// Copies the figures into digestP_ as a snapshot, so it must run again after the records change.
void PlayerData::Update_digestParam() {
    const float average =
        Get_batter_battingRate(todayRecord_[MATCHRECORD_BATTINGNUM], todayRecord_[MATCHRECORD_HITNUM]);
    // Stored in thousandths, so 0.25 becomes 250.
    digestP_[DIGESTP_TOTALR_BATTINGRATE] = static_cast<int>(average * 1000);
    digestP_[DIGESTP_TOTALR_HOMERUNNUM] = totalRecord_[MATCHRECORD_HOMERUNNUM];
    digestP_[DIGESTP_TOTALR_STOLENBASENUM] = totalRecord_[MATCHRECORD_STOLENBASENUM];
    digestP_[DIGESTP_TOTALR_GETSCORE] = totalRecord_[MATCHRECORD_GETSCORE];
    digestP_[DIGESTP_TODAYR_BATTINGNUM] = todayRecord_[MATCHRECORD_BATTINGNUM];
    digestP_[DIGESTP_TODAYR_HITNUM] = todayRecord_[MATCHRECORD_HITNUM];
    digestP_[DIGESTP_TODAYR_GETSCORE] = todayRecord_[MATCHRECORD_GETSCORE];
    digestP_[DIGESTP_TODAYR_BONTAI] = todayRecord_[MATCHRECORD_BONTAI];
}

// Multiplies the base for the opponent's strength by the student's own performance, then cuts it
// by the result. Against a war potential of 700, a blank day earns 1540, a draw 770 and a defeat
// 462.
int PlayerData::Get_matchExp(int matchResult) const {
    const int base = BaseMatchExp(Require(UserData::GetInstance().Get_matchTeamData()).Get_warPotential());
    const float factor =
        PerformanceFactor(todayRecord_[MATCHRECORD_HITNUM], todayRecord_[MATCHRECORD_GETSCORE]);
    const int exp = static_cast<int>(static_cast<float>(base) * factor);
    switch (matchResult) {
        case SubForm::MATCHRESULT_LOST: return exp * 30 / 100;
        case SubForm::MATCHRESULT_DRAWN: return exp / 2;
        default: return exp;
    }
}

int PlayerData::Get_battingRecord_order(int battingRecord_orderId, const PlayerData& playerData) {
    // A copy, so that sorting does not reorder the team itself. An order id that matches neither
    // case leaves the team's own order.
    Vector<PlayerData*> ranking = UserData::GetInstance().playerDataList_;
    if (battingRecord_orderId == BATTINGRECORD_ORDER_BATTINGRATE) {
        Lib::Sort(true, ranking, [](const PlayerData* member) { return member->Get_batter_battingRate(); });
    } else if (battingRecord_orderId == BATTINGRECORD_ORDER_HOMERUN) {
        Lib::Sort(true, ranking, [](const PlayerData* member) {
            return member->Get_allRecord(ALLRECORD_BATTER_HOMERUNNUM);
        });
    }
    // A negative place becomes 0, which is also the place of the first in the ranking.
    return std::max(playerData.PlaceIn(ranking), 0);
}

// The hits may come in any order, and any kind of home run will do.
bool PlayerData::IsAchive_cycleHits() const {
    return HasResult(todayRecord_aryList_, GameManager::BATTERRESULT_HIT1) &&
           HasResult(todayRecord_aryList_, GameManager::BATTERRESULT_HIT2) &&
           HasResult(todayRecord_aryList_, GameManager::BATTERRESULT_HIT3) &&
           std::ranges::any_of(todayRecord_aryList_, IsHomeRun);
}

bool PlayerData::IsAchive_grandSlam() const {
    return HasResult(todayRecord_aryList_, GameManager::BATTERRESULT_HOMERUN4);
}

bool PlayerData::IsAchive_homerun_first() const {
    // The career record already includes today.
    const int career = allRecord_[ALLRECORD_BATTER_HOMERUNNUM];
    // Equal counts mean that no home run dates from before today, so two on the same day also
    // qualify. The career record must be updated before this is asked.
    return career > 0 && career == std::ranges::count_if(todayRecord_aryList_, IsHomeRun);
}

bool PlayerData::IsAchive_homerun_topBatter() const {
    // The list must be tested for being empty before its first entry is read.
    return Get_order() == 0 && !todayRecord_aryList_.IsEmpty() && IsHomeRun(todayRecord_aryList_[0]);
}

void PlayerData::On_archiveTrophy(int trophyDataId) {
    // Check_archiveTrophy reads from the same starting slot, so the two must change together.
    id_set::Add(paramI_, PARAMI_ARCHIVETROPHY_FLAG00, trophyDataId);
}

bool PlayerData::Check_archiveTrophy(int trophyDataId) const {
    return id_set::Has(paramI_, PARAMI_ARCHIVETROPHY_FLAG00, trophyDataId);
}

void PlayerData::Add_popoular(int add) {
    paramI_[PARAMI_POPULAR] += add;
    paramI_[PARAMI_POPULAR_3YEAR] += add;
}

// Replaces any earlier aura and restarts its counters from zero.
void PlayerData::Start_matchAura(int auraId) {
    paramI_[PARAMI_AURA_ID] = auraId;
    paramI_[PARAMI_AURA_FUKIDASHI] = 0;
    paramI_[PARAMI_AURA_PITCHER_MATCHNUM] = 0;
}

void PlayerData::End_matchAura() {
    // Clears the id alone. The counters keep their values until the next Start_matchAura.
    paramI_[PARAMI_AURA_ID] = AURAID_NONE;
}

void PlayerData::End_matchAuraAll() {
    for (PlayerData& row : AppData::GetInstance().playerData_) row.End_matchAura();
}

void PlayerData::Clear_battingSuccess() {
    // Covers every player in the table, not just the user's team.
    for (PlayerData& row : AppData::GetInstance().playerData_) row.is_battingSccess_ = false;
}

void PlayerData::Record_itemDropNum(const ItemData& itemData, int dropNum) {
    // Convert_paramUpValue_item reads this count, so recording more items makes later gains
    // smaller.
    dropItemNum_[itemData.id_] += dropNum;
}

}  // namespace game
