// UserData: look-ups in the club's entry list, whose first entry is its next match.
#include <algorithm>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {

// The hero team must be linked before this is called. The reference can be changed even through a
// const club, because the team is not part of the club object.
TeamData& UserData::Get_myTeamData() const {
    return Require(TeamData::data_heroTeamData);
}

bool UserData::Is_tournamentEntry(int tournamentDataId) const {
    return std::ranges::count(tournamentEntryList_, tournamentDataId, &TournamentEntry::dataId) > 0;
}

// A month of -1 accepts an entry in any month.
bool UserData::IsAlreadyEntry_tournament(const TournamentData& tournamentData, int ch_month) const {
    return std::ranges::any_of(tournamentEntryList_, [&](const TournamentEntry& entry) {
        return entry.dataId == tournamentData.id_ && (ch_month == -1 || entry.month == ch_month);
    });
}

bool UserData::Is_tournamentEntry_tournamentFormal() const {
    return Get_tournamentEntry_first_tournamentFormal() != nullptr;
}

// Follows the order of the list, so practice matches ahead of the formal entry are passed over.
TournamentData* UserData::Get_tournamentEntry_first_tournamentFormal() const {
    for (const TournamentEntry& entry : tournamentEntryList_) {
        TournamentData& tournament = AppData::GetInstance().tournamentData_[entry.dataId];
        if (tournament.IsTournamentFormal()) return &tournament;
    }
    return nullptr;
}

TournamentData* UserData::Get_matchTournamentData() const {
    if (tournamentEntryList_.IsEmpty()) return nullptr;
    return &AppData::GetInstance().tournamentData_[tournamentEntryList_[0].dataId];
}

// Gives null when there is no entry, so callers can use it to ask whether a match is due.
TeamData* UserData::Get_matchTeamData() const {
    const TournamentData* tournament = Get_matchTournamentData();
    return tournament ? tournament->Get_matchTeamData() : nullptr;
}

// The club comes first and the opponent second. Unlike Get_matchTeamData, this needs a match to
// exist.
Array<TeamData*, 2> UserData::Get_matchTeamDatas() const {
    return {&Get_myTeamData(), &Require(Get_matchTeamData())};
}

}  // namespace game
