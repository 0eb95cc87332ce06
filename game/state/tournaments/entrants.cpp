// TournamentData: whether the club may enter, and which schools make up the field.
#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/school_lists.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using T = TournamentData;

/// In the club's first summer these places of the draw move to the front, which spares it the weakest school.
constexpr Array<std::pair<int, int>, 2> FIRST_SUMMER_EXCHANGES = {{3, 0}, {5, 1}};

/// The grade that must be won to get into this one; null when anybody may enter.
const T* GradeBefore(const T* tournament) {
    if (tournament == T::data_summer_tournamet_g2) return T::data_summer_tournamet_g1;
    if (tournament == T::data_summer_tournamet_g3) return T::data_summer_tournamet_g2;
    if (tournament == T::data_autumn_tournamet_g2) return T::data_autumn_tournamet_g1;
    if (tournament == T::data_autumn_tournamet_g3) return T::data_autumn_tournamet_g2;
    // The spring grade follows the second autumn grade, so its condition lies in another season.
    // Check_joinAble has a separate event for this case.
    if (tournament == T::data_spring_tournamet_g3) return T::data_autumn_tournamet_g2;
    return nullptr;
}

// The saved month counts from 0 and the entry's from 1, hence the + 1. A slot at the present hour
// has already passed. The form is needed only when the months agree, because the hour is not
// looked at otherwise.
bool HasPassed(const TournamentEntry& slot) {
    const AppData& apdat = AppData::GetInstance();
    return slot.month == apdat.Save().ints[AppData::SAVEI_MONTH] + 1 &&
           slot.hour <= Require(apdat.frmRodovovi_).GetTimeDayDispHour();
}

// Only month and hour are compared, so an entry for any tournament blocks the slot.
bool IsTaken(const TournamentEntry& slot) {
    for (const TournamentEntry& entry : UserData::GetInstance().tournamentEntryList_) {
        if (entry.month == slot.month && entry.hour == slot.hour) return true;
    }
    return false;
}

/// How many schools a grade tournament draws.
int ListUpNum(const T& tournament) {
    // With the club itself the field must fill a bracket: 7 + 1 = 8 schools for three rounds, 15 +
    // 1 = 16 for four.
    return tournament.tournamentRoundNum_ == 3 ? 7 : 15;
}

void Append(Schools& schools, const Schools& more) {
    for (TeamData* school : more) schools.Add(school);
}

/// Passes through the pool from its front, again and again, taking each school by chance.
Schools TakeByChance(int count, int percent, Schools pool) {
    Schools taken;
    // After a pick the next school slides into place i, so i moves on only when a school is passed
    // over. Removing each pick rules out duplicates. The percent must be above 0, or a pool that
    // is not empty would keep the loop going for good. A pool smaller than the count is used up
    // and gives a shorter field.
    for (int i = 0; taken.Size() < count && !pool.IsEmpty();) {
        if (i >= pool.Size()) i = 0;
        if (GameUtil::Random(100) < percent) {
            taken.Add(pool[i]);
            pool.RemoveElementAt(i);
        } else {
            ++i;
        }
    }
    return taken;
}

/// From the strong end of one area.
Schools ListUp_tournamentJoinList(int listUpNum, int listUpValue, const Schools& area) {
    // Too small an area gives an empty field, not a partial one. An exact fit is taken whole in
    // its given order, without any draw.
    if (area.Size() < listUpNum) {
        Log::Info(fmt::format("a field needs {} schools, but the area has {}", listUpNum, area.Size()));
        return {};
    }
    return area.Size() == listUpNum ? area : TakeByChance(listUpNum, listUpValue, area);
}

/// From the weak end of one area.
Schools ListUp_tournamentJoinList_low(int listUpNum, int listUpValue, Schools area) {
    // TakeByChance favours the front, so turning the list round favours the weak end. An exact fit
    // needs no draw and keeps its order. The list is a copy, so the caller's area stays as it was.
    if (area.Size() > listUpNum) std::reverse(area.begin(), area.end());
    return ListUp_tournamentJoinList(listUpNum, listUpValue, area);
}

Schools ListUp_tournamentJoinList_all(int listUpNum, int listUpValue, const Vector<Schools>& areas) {
    Schools pool;
    for (const Schools& area : areas) Append(pool, area);
    // Joining the areas end to end leaves no overall order, so the pool must be ranked again
    // before a draw that favours its front.
    RankStrongestFirst(pool);
    return TakeByChance(listUpNum, listUpValue, pool);
}

Schools ListUp_tournamentJoinList_world(int listUpValue, const Vector<Schools>& areas) {
    // One school drawn from all the areas joins the complete world list. The size of that list
    // therefore decides whether the bracket comes out full, which CheckFields verifies.
    Schools field = ListUp_tournamentJoinList_all(1, listUpValue, areas);
    Append(field, WorldSchools(false));
    return field;
}

Schools ListUp_tournamentJoinList_orvane(int listUpValue) {
    // The same pattern one step up: one school from the first world list, then the whole of the
    // second.
    Schools field = TakeByChance(1, listUpValue, WorldSchools(false));
    Append(field, WorldSchools(true));
    return field;
}

// The first matching kind decides. The first grade draws from the weak end of the home area, the
// second from its strong end and the third from all areas. A tournament of no listed kind gets no
// rivals. CountRivals repeats these rules as plain numbers, so a change here must be made there as
// well.
Schools PickRivals(const T& tournament) {
    const Vector<Schools> areas = RivalsByArea();
    const Schools& home = areas[UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA]];
    const int count = ListUpNum(tournament);
    const int percent = tournament.tournamentListUpValue_;
    if (tournament.IsSpProc(T::SPPROCTYPE_ANY_G1)) return ListUp_tournamentJoinList_low(count, percent, home);
    if (tournament.IsSpProc(T::SPPROCTYPE_ANY_G2)) return ListUp_tournamentJoinList(count, percent, home);
    if (tournament.IsSpProc(T::SPPROCTYPE_ANY_G3))
        return ListUp_tournamentJoinList_all(count, percent, areas);
    if (tournament.IsSpProc(T::SPPROCTYPE_WORLD_TOURNAMENT))
        return ListUp_tournamentJoinList_world(percent, areas);
    if (tournament.IsSpProc(T::SPPROCTYPE_ORVANE_TOURNAMENT))
        return ListUp_tournamentJoinList_orvane(percent);
    return {};
}

/// The number of rivals that a draw finds when the player lives in `home`. The special rows are not linked
/// yet.
int CountRivals(const T& tournament, const AreaData& home) {
    const AppData& apdat = AppData::GetInstance();
    int local = 0, national = 0;
    for (const TeamData& team : apdat.teamData_) {
        const AreaData& area = apdat.areaData_[team.xls_belongArea_];
        if (team.Check(TeamData::FLAG_TEAMDATA_HERO) || area.Check(AreaData::FLAG_AREA_WORLD)) continue;
        ++national;
        // Comparing addresses works because both references point into the same areaData_ table.
        // Teams of a user area count as local whichever home is being tested.
        if (&area == &home || area.Check(AreaData::FLAG_AREA_USERAREA)) ++local;
    }
    const int world = WorldSchools(false).Size();
    if (tournament.IsSpProc(T::SPPROCTYPE_ANY_G1 | T::SPPROCTYPE_ANY_G2))
        return std::min(local, ListUpNum(tournament));
    if (tournament.IsSpProc(T::SPPROCTYPE_ANY_G3)) return std::min(national, ListUpNum(tournament));
    // The draw takes a single national school, so that part adds 1, or 0 when there is none.
    if (tournament.IsSpProc(T::SPPROCTYPE_WORLD_TOURNAMENT)) return std::min(national, 1) + world;
    if (tournament.IsSpProc(T::SPPROCTYPE_ORVANE_TOURNAMENT))
        return std::min(world, 1) + WorldSchools(true).Size();
    return 0;
}

}  // namespace

// The tests run in a fixed order, and the first refusal decides which event the player sees: a
// slot that has passed, then one that is taken, then the grade. The debug switches skip them all.
bool TournamentData::Check_joinAble(bool notJoinEvent, const TournamentEntry& entryInfo) {
    if (MyConfig::DEBUG_CHMODE_SUBWINDOW_CHECK_TOURNAMENTJOINLIST ||
        MyConfig::DEBUG_CHMODE_SUBWINDOW_JOINTOURNAMENT_ALLOK) {
        return true;
    }
    AppData& apdat = AppData::GetInstance();
    // The answer is false either way. The flag decides only whether the player is told, so a
    // caller can ask silently by passing false.
    const auto refuse = [&](int event, const AppData::ScriptArgs& args = {}) {
        if (notJoinEvent) apdat.ExecEvent(event, args);
        return false;
    };
    if (HasPassed(entryInfo)) return refuse(AppData::EVENT_TOURNAMENT_JOIN_ENTRY_PASS);
    if (IsTaken(entryInfo)) return refuse(AppData::EVENT_TOURNAMENT_JOIN_ALREADY_ENTRY);

    const TournamentData* tournament = &apdat.tournamentData_[entryInfo.dataId];
    const TournamentData* before = GradeBefore(tournament);
    if (!before) return true;
    return refuse(tournament == data_spring_tournamet_g3 ? AppData::EVENT_TOURNAMENT_JOIN_TERM2
                                                         : AppData::EVENT_TOURNAMENT_JOIN_TERM1,
                  tournament->Get_name(false) + "\t" + before->Get_name(false));
}

bool TournamentData::Is_forceJoinTournament() const {
    // Compares addresses, so it must be called on the row in the tournament table; a copy would
    // not be found.
    return std::ranges::count(SchoolManager::TOURNAMENTJOIN_CHECK_DATAS, this) > 0;
}

int TournamentData::Get_belongArea() const {
    return AreaData::Resolve(xls_belongArea_);
}

void TournamentData::Proc_setTournamentJoinDataList2() {
    Schools field = PickRivals(*this);
    if (this == data_summer_tournamet_g1 && AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR] == 0) {
        // Rivals A B C D E F G become D B C A E F G after the first swap and D F C A E B G after
        // the second. A place beyond a short field is skipped.
        for (const auto& [from, to] : FIRST_SUMMER_EXCHANGES) {
            if (from < field.Size()) std::swap(field[from], field[to]);
        }
    } else {
        ExchangeShuffle(field);
    }
    // The club goes in last, so neither the swaps nor the shuffle can move it from the first
    // place.
    field.InsertElementAt(&UserData::GetInstance().Get_myTeamData(), 0);
    tournamentJoinDataList_ = field;
}

// Tries each formal tournament with each area a player may choose as home, and throws at the first
// field that does not fit its rounds.
void TournamentData::CheckFields() {
    const AppData& apdat = AppData::GetInstance();
    for (const TournamentData& tournament : apdat.tournamentData_) {
        if (!tournament.IsTournamentFormal()) continue;
        for (const AreaData& home : apdat.areaData_) {
            if (!home.Check(AreaData::FLAG_INIT_SELECTABLE)) continue;
            const int schools = 1 + CountRivals(tournament, home);
            // Both tests are needed: 8 schools fit three rounds, but 24 also ends in three zero
            // bits and is no full bracket.
            if (std::has_single_bit<unsigned>(schools) &&
                std::countr_zero<unsigned>(schools) == tournament.tournamentRoundNum_)
                continue;
            throw FormatException(
                fmt::format("tournament {} has {} rounds, but {} schools for a club of area {}",
                            tournament.id_, tournament.tournamentRoundNum_, schools, home.id_));
        }
    }
}

}  // namespace game
