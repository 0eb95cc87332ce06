/*
 * Turns the club's state into the rows of the final score. Measure gathers one raw number per item
 * from the user, player, tournament and system data, and the constructor multiplies each by its
 * rule. The replay bonus is worked out last, as it is a percentage of the other rows' sum.
 */
#include "game/subwindow/core/clear_points.h"

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

struct Rule {
    const char* name;
    const char* unit;
    float multiplier;
};

// Indexed by ClearPoints::Item, so the order must match. The last multiplier is 0 because the
// bonus row gets its points separately.
constexpr Array<Rule, ClearPoints::CPOINT_MAX> RULES = {
    {"ファン数は…", "人", 1},          {"知名度は…", "pt", 1},
    {"選手の合計ﾊﾞｯﾀｰﾚﾍﾞﾙは…", "", 5}, {"若葉園大会優勝回数は…", "回", 2000},
    {"学校の勉強ﾚﾍﾞﾙは…", "", 100},    {"学校のｽﾎﾟｰﾂﾚﾍﾞﾙは…", "", 100},
    {"学校の遊びﾚﾍﾞﾙは…", "", 100},    {"学校の自然ﾚﾍﾞﾙは…", "", 100},
    {"周回プレイボーナス", "週目", 0},
};

/// Of everyone who has ever been a member.
int SumBatterLevels() {
    int sum = 0;
    for (const PlayerData& student : AppData::GetInstance().playerData_) {
        // A join count other than 0 is enough, so those who have since left still count.
        if (student.paramI_[PlayerData::PARAMI_JOINCLUB_NUM] != 0)
            sum += student.Get_lv(PlayerData::LVPARAMIDX_BATTER);
    }
    return sum;
}

}  // namespace

ClearPoints::Values ClearPoints::Measure() {
    const UserData& udat = UserData::GetInstance();
    Values values;
    values[CPOINT_P00_FAN] = udat.Get_teamParam(UserData::TEAMPARAMID_FAN);
    values[CPOINT_P01_NAMEVALUE] = udat.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
    values[CPOINT_P02_PLAYER_LV] = SumBatterLevels();
    values[CPOINT_P03_SUMMER_G3_VICTORYNUM] =
        Require(TournamentData::data_summer_tournamet_g3).paramI_[TournamentData::PARAMI_VICTORY_NUM];
    // Relies on the four school items being consecutive and in the order of the research ids.
    for (int id = 0; id < UserData::RESEARCHP_MAX; ++id) {
        values[CPOINT_P04_SCHOOL_LV_STUDY + id] =
            udat.Get_researchSchoolPoint_lv(id, udat.Get_researchSchoolPoint_value(id));
    }
    values[CPOINT_P08_ROUND_PLAY] = AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_CLEARNUM];
    return values;
}

ClearPoints::ClearPoints(const Values& values) {
    int64_t sum = 0;
    for (int item = 0; item < CPOINT_MAX; ++item) {
        const Rule& rule = RULES[item];
        // The product is a float and the cast drops any fraction.
        rows_[item] = {rule.name, rule.unit, values[item],
                       static_cast<int64_t>(values[item] * rule.multiplier)};
        sum += rows_[item].points;
    }
    // Needs the loop finished, since the rate is read from this row's value. A sum of 10,000 on
    // the third clear gives 10,000 * 40 / 100 = 4,000.
    rows_[CPOINT_P08_ROUND_PLAY].points = sum * GetRoundPlayBonusRate() / 100;
}

}  // namespace game
