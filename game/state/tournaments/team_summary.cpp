// UserData: the figures that sum up the club's starting nine.
#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/shell/app_constants.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"

namespace game {
namespace {

// Adds up values over the club's starting places and turns the totals into grades, career records
// and a mean level. Sum does the walking for batting, levels and records, while the defence grade
// goes by field position and the pitching grade looks at a single player. Get_teamParam_matchInfo
// picks the helper for an id, and the grades end in PlayerData::Get_rank_param. Results are not
// cached here, so a call reflects the places as they stand.
constexpr int INFIELDERS = 4;
constexpr int OUTFIELDERS = 3;
/// The fielders' mean level that counts as perfect.
constexpr int TOP_DEFENCE_LEVEL = 54;
constexpr int DEFENCE_EDGING = 60;

// An empty place adds 0, so the callbacks never see a null player. A bool result counts as 0 or 1,
// which lets MeanLevel use this as a head count.
template <typename Value>
int Sum(const UserData::StartMembers& places, Value value) {
    int sum = 0;
    for (const PlayerData* player : places) sum += player ? value(*player) : 0;
    return sum;
}

int CareerTotal(const UserData& club, int record) {
    return Sum(club.startMemberData_order_,
               [&](const PlayerData& player) { return player.Get_allRecord(record); });
}

int BattingRank(const UserData& club) {
    const int total = Sum(club.startMemberData_order_, [](const PlayerData& player) {
        return player.Get_paramStatus(PlayerData::PARAM_STATUS_01_MEAT) +
               player.Get_paramStatus(PlayerData::PARAM_STATUS_02_POWER);
    });
    // The divisor is the full team size, not the number of filled places, so an empty place pulls
    // the grade down.
    return PlayerData::Get_rank_param(total / 2 / UserData::STARTMEMBER_NUM);
}

/// Of those who play where a kind of level counts; everybody bats.
int MeanLevel(const UserData& club, int kind) {
    const auto counts = [&](const PlayerData& player) {
        const int position = player.Get_deffenceId();
        // A negative position is ruled out before the lookup, so it never reaches
        // Get_lvParamId_fromDeffenceId.
        return kind == PlayerData::LVPARAMIDX_BATTER ||
               (position >= 0 && PlayerData::Get_lvParamId_fromDeffenceId(position) == kind);
    };
    const int players = Sum(club.startMemberData_order_, counts);
    // With nobody to count the level is 1, which also keeps the division below from dividing by
    // zero.
    if (players == 0) return 1;
    return Sum(club.startMemberData_order_,
               [&](const PlayerData& player) { return counts(player) ? player.Get_lv(kind) : 0; }) /
           players;
}

int DefenceRank(const UserData& club) {
    Array<int, PlayerData::LVPARAMIDX_MAX> levels;
    for (int position = 0; position < GameManager::POSITION_MAX; ++position) {
        const int kind = PlayerData::Get_lvParamId_fromDeffenceId(position);
        if (const PlayerData* fielder = club.startMemberData_deffence_[position])
            levels[kind] += fielder->Get_lv(kind);
    }
    const int field =
        levels[PlayerData::LVPARAMIDX_DE_INFIELD] / INFIELDERS + levels[PlayerData::LVPARAMIDX_DE_OUTFIELD];
    const int level = (levels[PlayerData::LVPARAMIDX_DE_PITCHER] + levels[PlayerData::LVPARAMIDX_DE_CATCHER] +
                       field / OUTFIELDERS) /
                      4;
    return PlayerData::Get_rank_param(
        Graph::Easing(0, AppConstants::EVA_MAX, TOP_DEFENCE_LEVEL, level, DEFENCE_EDGING));
}

int PitchingRank(const UserData& club) {
    constexpr Array PARAMS = {PlayerData::PARAM_STATUS_04_BALLSPEED, PlayerData::PARAM_STATUS_05_CONTROL,
                              PlayerData::PARAM_STATUS_06_BREAKINGBALL};
    int total = 0;
    if (const PlayerData* pitcher = club.Get_pitcherData()) {
        for (const int param : PARAMS) total += pitcher->Get_paramStatus(param);
    }
    // Integer mean of the three abilities: 60, 50 and 43 give 153 / 3 = 51. Without a pitcher the
    // total stays 0 and that is graded.
    return PlayerData::Get_rank_param(total / PARAMS.Size());
}

}  // namespace

int UserData::Get_teamParam_matchInfo(int teamParam_matchInfo_id, int tempValue) const {
    switch (teamParam_matchInfo_id) {
        case TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK: return BattingRank(*this);
        // Only this case reads tempValue, as the kind of level wanted.
        case TEAMPARAM_MATCHINFO_LV: return MeanLevel(*this, tempValue);
        case TEAMPARAM_MATCHINFO_BATTING_HR:
            return CareerTotal(*this, PlayerData::ALLRECORD_BATTER_HOMERUNNUM);
        case TEAMPARAM_MATCHINFO_BATTING_BATTINGSCORE:
            return CareerTotal(*this, PlayerData::ALLRECORD_BATTER_GETSCORE);
        case TEAMPARAM_MATCHINFO_DEFFENCE_RANK: return DefenceRank(*this);
        case TEAMPARAM_MATCHINFO_PITCHER_RANK: return PitchingRank(*this);
        default: return 0;
    }
}

float UserData::Get_teamParam_battingRate() const {
    const int atBats = CareerTotal(*this, PlayerData::ALLRECORD_BATTER_BATTINGNUM);
    // The rate is taken from team totals, not averaged over players: 3 hits in 10 and 0 in 2 give
    // 3 / 12 = 0.25. The cast keeps the division from truncating to 0.
    return atBats < 1 ? 0
                      : static_cast<float>(CareerTotal(*this, PlayerData::ALLRECORD_BATTER_HITNUM)) / atBats;
}

bool UserData::Is_matchSetEva(int teamIndex) const {
    const int forced = teamIndex == 0 ? MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1
                                      : MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA_TEAM2;
    // The main switch must be on and the side's own value must differ from -1.
    return MyConfig::DEBUG_GAMEMODE_MATCH_SETEVA && forced != -1;
}

}  // namespace game
