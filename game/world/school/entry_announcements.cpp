// SchoolManager: the news, a month ahead, that a formal tournament is taking entries.
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using T = TournamentData;

constexpr int MONTHS = 12;
constexpr int SUMMER_SEMESTER = 1;
constexpr int AUTUMN_SEMESTER = 2;

/// The tournament at which the club earns its invitation to this one; null for one that needs none.
const T* InvitingTournament(const T* tournament) {
    if (tournament == T::data_spring_tournamet_g3) return T::data_autumn_tournamet_g2;
    if (tournament == T::data_world_tournamet) return T::data_summer_tournamet_g3;
    if (tournament == T::data_orvane_tournamet) return T::data_world_tournamet;
    // Null steers two callers: IsQualified then goes by earlier results instead of an invitation
    // count, and the announcement names no second tournament.
    return nullptr;
}

bool HasWon(const T* tournament, int semester) {
    return UserData::GetInstance().Get_tournamentInfo_result(Require(tournament), semester) ==
           UserData::TOURNAMENTJOININFO_RESULT_VICTORY;
}

bool IsQualified(const T* tournament) {
    // The count of invitations decides here, not the result of the inviting tournament. It has to
    // be tested first, since the tournaments concerned appear in none of the cases below and would
    // pass as open to all.
    if (InvitingTournament(tournament)) return tournament->paramI_[T::PARAMI_JOINABLE_NUM] >= 1;
    if (tournament == T::data_summer_tournamet_g1) {
        // Closed while the saved year is 0, the first value of the count.
        return AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR] != 0;
    }
    // From here on each grade asks for a win in the grade below, within the same semester's
    // results.
    if (tournament == T::data_summer_tournamet_g2)
        return HasWon(T::data_summer_tournamet_g1, SUMMER_SEMESTER);
    if (tournament == T::data_summer_tournamet_g3)
        return HasWon(T::data_summer_tournamet_g2, SUMMER_SEMESTER);
    if (tournament == T::data_autumn_tournamet_g2)
        return HasWon(T::data_autumn_tournamet_g1, AUTUMN_SEMESTER);
    if (tournament == T::data_autumn_tournamet_g3)
        return HasWon(T::data_autumn_tournamet_g2, AUTUMN_SEMESTER);
    return true;
}

bool BeginsNextMonth(const T& tournament) {
    // The saved month counts from 0 and hold_month_ from 1. A saved 0 gives 1 % 12 + 1 = 2, and a
    // saved 11 wraps round to 12 % 12 + 1 = 1.
    const int nextMonth = (AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH] + 1) % MONTHS + 1;
    return tournament.hold_month_[0] == nextMonth;
}

/// One formal tournament at a time, except where two seasons overlap.
bool FitsBesideEntries(const T* tournament) {
    const UserData& udat = UserData::GetInstance();
    if (!udat.Is_tournamentEntry_tournamentFormal()) return true;
    // Only the first formal entry is compared with the permitted pair.
    const T* entered = udat.Get_tournamentEntry_first_tournamentFormal();
    if (tournament == T::data_summer_tournamet_g3) return entered == T::data_autumn_tournamet_g1;
    if (tournament == T::data_world_tournamet || tournament == T::data_orvane_tournamet) {
        return entered == T::data_spring_tournamet_g3;
    }
    return false;
}

}  // namespace

void SchoolManager::AnnounceTournamentEntries() {
    // The two TOURNAMENTJOIN_CHECK_ tables run in parallel, so an event id has to keep the index
    // of its tournament. Several tournaments may be announced in one call.
    for (int i = 0; i < TOURNAMENTJOIN_CHECK_DATAS.Size(); ++i) {
        T* tournament = TOURNAMENTJOIN_CHECK_DATAS[i];
        if (!tournament || tournament->paramI_[T::PARAMI_THISYEAR_APSTENTION] == 1) continue;
        if (!IsQualified(tournament) || !BeginsNextMonth(*tournament) || !FitsBesideEntries(tournament))
            continue;

        // The event receives one string: the tournament's name and, after a tab, the name of the
        // one that gave the invitation, if there is one.
        std::string names = tournament->Get_name(false);
        if (const T* inviter = InvitingTournament(tournament)) names += "\t" + inviter->Get_name(false);
        apdat_->ExecEvent(TOURNAMENTJOIN_CHECK_EVENTID[i], names);
        // An invitation is used up by the announcement itself. One that fails a test above, for
        // example in the wrong month, is kept, and the check for more than 0 stops the count from
        // going negative.
        if (int& invitations = tournament->paramI_[T::PARAMI_JOINABLE_NUM]; invitations > 0) --invitations;
    }
}

}  // namespace game
