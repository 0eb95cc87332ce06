// TournamentData: a draw without brackets, which chooses only the club's own opponents. No flow of the game
// calls it.
#include <algorithm>

#include "game/state/club/user_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/school_lists.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

constexpr int NATIONAL_PICKS = 16;
constexpr int TRIES_PER_PICK = 100;
constexpr int FEWEST_IN_G1 = 7;
constexpr int FEWEST_IN_G2 = 10;
constexpr int FIELD_SIZE_SPREAD = 4;

// Takes the areas by value because each school picked is removed from its list, so none is picked
// twice. A pick takes the first school left in a random area, which is its strongest.
Schools BestOfRandomAreas(Vector<Schools> areas) {
    Schools field;
    for (int pick = 0; pick < NATIONAL_PICKS; ++pick) {
        // An empty area costs a try. After 100 misses the pick is dropped, so the loop ends even
        // with all areas empty and the field may hold fewer than 16.
        for (int tries = 0; tries < TRIES_PER_PICK; ++tries) {
            Schools& area = areas[GameUtil::Random(areas.Size())];
            if (area.IsEmpty()) continue;
            field.Add(area[0]);
            area.RemoveElementAt(0);
            break;
        }
    }
    return field;
}

Schools FirstFew(Schools schools, int fewest) {
    // The draw adds 0 to 3, so a fewest of 7 gives 7 to 10 schools, or all of a shorter list.
    schools.SetSize(std::min(schools.Size(), fewest + GameUtil::Random(FIELD_SIZE_SPREAD)));
    return schools;
}

}  // namespace

void TournamentData::Proc_setTournamentJoinDataList() {
    const Vector<Schools> areas = RivalsByArea();
    Schools home = areas[UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA]];
    Schools& field = tournamentJoinDataList_;
    field.Clear();
    if (IsSpProc(SPPROCTYPE_WORLD_LEVEL)) {
        field = WorldSchools(IsSpProc(SPPROCTYPE_ORVANE_TOURNAMENT));
    } else if (IsSpProc(SPPROCTYPE_ANY_G3)) {
        field = BestOfRandomAreas(areas);
    } else if (IsSpProc(SPPROCTYPE_ANY_G2)) {
        field = FirstFew(home, FEWEST_IN_G2);
    } else if (IsSpProc(SPPROCTYPE_ANY_G1)) {
        // The area's list comes strongest first, so reversing it fills this field with the weakest
        // schools.
        std::ranges::reverse(home);
        field = FirstFew(home, FEWEST_IN_G1);
    }
}

void TournamentData::Proc_setMatchTeamData() {
    // Shuffles a copy, which leaves the order of tournamentJoinDataList_ as drawn.
    Schools opponents = tournamentJoinDataList_;
    ExchangeShuffle(opponents);
    for (int round = 0; round < opponents.Size(); ++round) Set_matchTeamData(round, opponents[round]);
}

}  // namespace game
