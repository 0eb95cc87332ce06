/*
 * Picks rival schools out of the team table, either sorted into one list per area or as the world
 * schools in table order. The lists hold pointers into that table, so they are good only while its
 * teams stay where they are.
 */
#include "game/state/tournaments/school_lists.h"

#include "game/shell/app_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/team_data.h"

namespace game {
namespace {

bool IsFromAbroad(const TeamData& team) {
    return AppData::GetInstance().areaData_[team.xls_belongArea_].Check(AreaData::FLAG_AREA_WORLD);
}

}  // namespace

void RankStrongestFirst(Schools& schools) {
    ExchangeSort(schools, [](const TeamData* a, const TeamData* b) {
        return a->Get_warPotential() > b->Get_warPotential();
    });
}

Vector<Schools> RivalsByArea() {
    const AppData& apdat = AppData::GetInstance();
    auto areas = Vector<Schools>::Filled(apdat.areaData_.Size());
    for (TeamData& team : apdat.teamData_) {
        // Being from abroad is judged by the area in the table row, but the school is filed under
        // the area that Get_belongArea resolves it to.
        if (!team.Is_myTeamData() && !IsFromAbroad(team)) areas[team.Get_belongArea()].Add(&team);
    }
    for (Schools& schools : areas) RankStrongestFirst(schools);
    return areas;
}

Schools WorldSchools(bool ofTopTournament) {
    Schools schools;
    for (TeamData& team : AppData::GetInstance().teamData_) {
        if (IsFromAbroad(team) && team.Check(TeamData::FLAG_TEAMDATA_ORVANE) == ofTopTournament)
            schools.Add(&team);
    }
    return schools;
}

}  // namespace game
