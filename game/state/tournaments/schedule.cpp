// UserData: entering and leaving tournaments, and the schedule of offered matches.
#include <algorithm>

#include "framework/base/graph.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/school_lists.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using T = TournamentData;

/// The schedule shows this month and the next two.
constexpr int MONTHS_SHOWN = 3;

// The chance, in percent, that a school offers a practice match
constexpr int UNBEATEN_CHANCE = 50;
// Used in place of UNBEATEN_CHANCE once the match has its gold trophy.
constexpr int BEATEN_CHANCE = 10;
constexpr int EVEN_MATCH_CHANCE = 30;
/// The difference in war potential at which nothing is left of EVEN_MATCH_CHANCE.
constexpr int UNEVEN_GAP = 200;
constexpr int ALREADY_OFFERED_DIVISOR = 10;

constexpr int FEWEST_OFFERS = 1;
constexpr int MOST_OFFERS = 3;
constexpr int OFFERS_EDGING = 80;

constexpr int AUGUST = 8;
constexpr int LAST_REPAIR_HOUR = 6;
constexpr int FIRST_SEMESTER = 1;

/// The popups that tell of an entry carry the tournament's id.
bool AnnouncesEntry(const PopupMessage& popup, const T& tournament) {
    const bool entry = popup.id == UserData::POPUPID_TOURNAMENT_ENTRY ||
                       popup.id == UserData::POPUPID_TOURNAMENT_ENTRY_AUTO ||
                       popup.id == UserData::POPUPID_TOURNAMENT_ENTRY_1MATCH;
    // The popup must carry exactly this one id, which is how Announce_tournamentEntry builds it.
    return entry && popup.intAry == Vector<int>{tournament.id_};
}

// An entry stores only an id, which serves as the index into tournamentData_.
T& TournamentOf(const TournamentEntry& entry) {
    return AppData::GetInstance().tournamentData_[entry.dataId];
}

// Entries count years and months from 1, while Get_monthNum is given both counted from 0.
int MonthNumber(const TournamentEntry& entry) {
    return AppData::Get_monthNum(entry.year - 1, entry.month - 1);
}

/// At the same hour a formal tournament comes before a practice match.
int MatchOrder(const TournamentEntry& entry) {
    const T& tournament = TournamentOf(entry);
    const bool formal = tournament.IsTournamentFormal();
    // Doubling the hour leaves room for the tie-break: at 10 a formal tournament gets 20 and a
    // practice match 21, both ahead of 22 for a formal one at 11. Hours below 24 give at most 47,
    // so they never outweigh the 100 between months.
    return MonthNumber(entry) * 100 + (formal ? tournament.Get_holdTime() * 2 : entry.hour * 2 + 1);
}

// Shared by adding and removing. Tournament and month must agree in either case, and `matches`
// narrows that down; the year is ignored unless `matches` looks at it.
template <typename Matches>
void RemoveFromSchedule(UserData& club, const T& tournament, int month, Matches matches) {
    for (auto& offers : club.tournamentScheduleAry_) {
        offers.RemoveIf([&](const TournamentEntry& offer) {
            return offer.dataId == tournament.id_ && offer.month == month && matches(offer);
        });
    }
}

// The lists go round with the calendar, so the months from three ahead onward include the one just
// past. In April that is July up to March. Emptying them of practice matches keeps last year's
// offers from turning up again when the month comes back; formal tournaments stay.
void DropPastOffers(UserData& club) {
    for (int ahead = MONTHS_SHOWN; ahead < club.tournamentScheduleAry_.Size(); ++ahead) {
        club.tournamentScheduleAry_[CalendarMonth(ahead) - 1].RemoveIf(
            [](const TournamentEntry& offer) { return !TournamentOf(offer).IsTournamentFormal(); });
    }
}

int OfferChance(const UserData& club, const T& match) {
    const int gap = std::abs(club.Get_myTeamData().Get_warPotential() -
                             Require(match.Get_matchTeamData()).Get_warPotential());
    // Multiplying before dividing keeps the integer division from dropping to 0. A gap of 50 gives
    // 30 * 150 / 200 = 22, so the chance is 72, or 32 with the gold trophy; a gap of 200 or more
    // adds nothing.
    const int chance = EVEN_MATCH_CHANCE * std::max(UNEVEN_GAP - gap, 0) / UNEVEN_GAP +
                       (match.paramI_[T::PARAMI_TROPHY] == T::TROPHY_GOLD ? BEATEN_CHANCE : UNBEATEN_CHANCE);
    // An offer in any month counts here, not just in the month being filled: 72 becomes 7.
    return club.IsExist_tournamentSchedule(match) ? chance / ALREADY_OFFERED_DIVISOR : chance;
}

// Passing true for isOverLapOk lets the new offer stand beside another of the same match in that
// month.
void Offer(UserData& club, T& match, int month) {
    club.Add_tournamentSchedule(match, YearOfNext(month), month, DrawOfferHour(), 0, true);
}

/// Adds offers to a month that chance has left bare.
void TopUpOffers(UserData& club, Vector<T*> matches, int month) {
    const int wanted = Graph::Easing(FEWEST_OFFERS, MOST_OFFERS, 99, GameUtil::Random(100), OFFERS_EDGING);
    const auto& offers = club.tournamentScheduleAry_[month - 1];
    for (int pass = 0; pass < wanted - offers.Size() && !matches.IsEmpty(); ++pass) {
        // After the shuffle, the first match not yet offered in this month is a random one of
        // those left.
        ExchangeShuffle(matches);
        const auto fresh = std::ranges::find_if(
            matches, [&](const T* match) { return !club.IsExist_tournamentSchedule(*match, month); });
        // Everything left is already offered in this month. The pass still counts, so the loop
        // ends.
        if (fresh == matches.end()) continue;
        Offer(club, **fresh, month);
        matches.RemoveElementAt(fresh - matches.begin());
    }
}

// Takes the first of the tournament's months. One that has already gone by this year is entered
// for the next: in May, a tournament held in March gets next year's number.
void EnterOnItsDay(UserData& club, T& tournament) {
    const int month = tournament.hold_month_[0];
    club.Entry_tournament(tournament, YearOfNext(month), month, FIRST_OFFER_HOUR, 0);
}

// For these tournaments PARAMI_JOINABLE_NUM limits automatic entry: MayAutoEnter wants it above 0,
// and Proc_tournamentAutoEntry takes one off for each entry made.
bool UsesJoinableNum(const T& tournament) {
    return tournament.IsSpProc(T::SPPROCTYPE_SUMMER_TOURNAMENT_G3 | T::SPPROCTYPE_AUTUMN_TOURNAMENT_G1 |
                               T::SPPROCTYPE_AUTUMN_TOURNAMENT_G2);
}

// A tournament already entered is refused first. The summer G1 then waits while the spring G3 is
// entered, and the summer G2 while the summer G1 or G3 is, so stages of the same run do not
// overlap.
bool MayAutoEnter(const UserData& club, const T& tournament) {
    const auto entered = [&](const T* other) { return club.Is_tournamentEntry(Require(other).id_); };
    if (entered(&tournament)) return false;
    if (&tournament == T::data_summer_tournamet_g1) return !entered(T::data_spring_tournamet_g3);
    if (&tournament == T::data_summer_tournamet_g2) {
        return !entered(T::data_summer_tournamet_g1) && !entered(T::data_summer_tournamet_g3);
    }
    return !UsesJoinableNum(tournament) || tournament.paramI_[T::PARAMI_JOINABLE_NUM] > 0;
}

}  // namespace

// An entry is kept in three places: in the tournament itself, in tournamentEntryList_ and in the
// schedule. CancelEntry_tournament has to undo the same three.
void UserData::Entry_tournament(TournamentData& tournamentData, int entryYear, int entryMonth, int entryHour,
                                int entryJoinCost) {
    paramI_[PARAMI_ENTRY_DISPCNT] = 0;
    tournamentData.Add_entryInfo(entryYear, entryMonth, entryHour, entryJoinCost);

    const TournamentEntry entry = {tournamentData.id_, entryYear, entryMonth, entryHour, entryJoinCost};
    // Finds the first entry that is strictly later, so the new one goes behind others of the same
    // month and hour, or to the end if none is later. The list stays in order only if it was in
    // order before.
    const auto later = std::ranges::find_if(tournamentEntryList_, [&](const TournamentEntry& other) {
        return std::pair(MonthNumber(entry), entry.hour) < std::pair(MonthNumber(other), other.hour);
    });
    tournamentEntryList_.InsertElementAt(entry, later - tournamentEntryList_.begin());

    Add_tournamentSchedule(tournamentData, entryYear, entryMonth, entryHour, entryJoinCost);
    // A tournament that the club is forced to join skips the choice and counts as joined at once.
    if (tournamentData.Is_forceJoinTournament()) {
        Change_tournamentJoinInfo_joinState(TOURNAMENTJOININFO_JOINSTATE_JOIN, &tournamentData);
    }
}

// Entries are matched by tournament, month and hour, without the year. The round goes back to 0
// whether or not an entry is found.
void UserData::CancelEntry_tournament(TournamentData& tournamentData, int entry_month, int entry_hour) {
    tournamentData.paramI_[T::PARAMI_ROUND] = 0;
    tournamentEntryList_.RemoveIf([&](const TournamentEntry& entry) {
        return entry.dataId == tournamentData.id_ && entry.month == entry_month && entry.hour == entry_hour;
    });
    paramI_[PARAMI_ENTRY_DISPCNT] = 0;
    // A forced tournament stays on the schedule although its entry is withdrawn.
    if (!tournamentData.Is_forceJoinTournament())
        Remove_tournamentSchedule(tournamentData, entry_month, entry_hour);
    tournamentData.Remove_entryInfo(entry_month, entry_hour);
    // A popup names the tournament but not the date, so it must stay while another entry of the
    // same tournament remains.
    if (Is_tournamentEntry(tournamentData.id_)) return;
    // The map shows its popups only once the windows have closed: one withdrawn from meanwhile is no news.
    AppData::GetInstance().popupMessages_.RemoveIf(
        [&](const PopupMessage& popup) { return AnnouncesEntry(popup, tournamentData); });
}

void UserData::Announce_tournamentEntry(const TournamentData& tournamentData) {
    // Other languages name only a bracket; a single match has a sentence of its own.
    const bool named = Language::Japanese() || tournamentData.IsTournamentFormal();
    AppData::GetInstance().AddPopupMessage(named ? POPUPID_TOURNAMENT_ENTRY : POPUPID_TOURNAMENT_ENTRY_1MATCH,
                                           tournamentData.Get_name(false), {tournamentData.id_});
}

// Entry_tournament places an entry by its stored hour, whereas this order uses a formal
// tournament's own hold time and settles ties in its favour. The two can therefore differ until
// this is called.
void UserData::Update_entryListOrder() {
    ExchangeSort(tournamentEntryList_, [](const TournamentEntry& a, const TournamentEntry& b) {
        return MatchOrder(a) < MatchOrder(b);
    });
}

void UserData::Add_tournamentSchedule(TournamentData& tournamentData, int year, int month, int hour,
                                      int joinCost, bool isOverLapOk) {
    // Clearing comes before adding, or the new offer would be removed as well. A formal tournament
    // replaces its offer of that month whatever the year; a practice match replaces one of the
    // same year only, and nothing at all with isOverLapOk.
    RemoveFromSchedule(*this, tournamentData, month, [&](const TournamentEntry& offer) {
        return tournamentData.IsTournamentFormal() || (!isOverLapOk && offer.year == year);
    });
    tournamentScheduleAry_[month - 1].Add({tournamentData.id_, year, month, hour, joinCost});
}

// Removes every offer of the tournament at that month and hour, whatever its year.
void UserData::Remove_tournamentSchedule(const TournamentData& tournamentData, int entryMonth,
                                         int entryHour) {
    RemoveFromSchedule(*this, tournamentData, entryMonth,
                       [&](const TournamentEntry& offer) { return offer.hour == entryHour; });
}

bool UserData::IsExist_tournamentSchedule(const TournamentData& tournamentData) const {
    for (int month = 1; month <= tournamentScheduleAry_.Size(); ++month) {
        if (IsExist_tournamentSchedule(tournamentData, month)) return true;
    }
    return false;
}

bool UserData::IsExist_tournamentSchedule(const TournamentData& tournamentData, int entryMonth) const {
    return std::ranges::count(tournamentScheduleAry_[entryMonth - 1], tournamentData.id_,
                              &TournamentEntry::dataId) > 0;
}

// Old offers must go first, because OfferChance divides the chance of a match that is still on the
// schedule. New offers go only into the last month shown: in November that is January, which
// YearOfNext places in the following year.
void UserData::Update_tournamentScheduleMonth() {
    DropPastOffers(*this);
    const int month = CalendarMonth(MONTHS_SHOWN - 1);
    Vector<T*> known;
    for (T& match : AppData::GetInstance().tournamentData_) {
        // Leaves out matches not yet found and forced tournaments; the latter reach the schedule
        // through Entry_tournament. What remains is also the pool for the top-up.
        if (match.state_ != T::STATE_FINDED || match.Is_forceJoinTournament()) continue;
        known.Add(&match);
        if (GameUtil::Random(100) < OfferChance(*this, match)) Offer(*this, match, month);
    }
    TopUpOffers(*this, known, month);
}

// Makes at most one entry per call, so the order of TOURNAMENTJOIN_CHECK_DATAS decides which
// tournament wins when several qualify. A given ch_tournamentData limits the search to that one.
void UserData::Proc_tournamentAutoEntry(bool ch_term, TournamentData* ch_tournamentData) {
    // In play the club is invited instead; only the developer menu enters it this way.
    if (ch_term) return;
    for (T* candidate : SchoolManager::TOURNAMENTJOIN_CHECK_DATAS) {
        T& tournament = Require(candidate);
        if ((ch_tournamentData && candidate != ch_tournamentData) || !MayAutoEnter(*this, tournament))
            continue;
        EnterOnItsDay(*this, tournament);
        Announce_tournamentEntry(tournament);
        if (UsesJoinableNum(tournament)) --tournament.paramI_[T::PARAMI_JOINABLE_NUM];
        return;
    }
}

// Puts the club back into the summer G3 when it won the summer G2 but its first formal entry in
// August is already the autumn G1. This happens only up to hour 6, and not after an abstention
// this year.
void UserData::Proc_returnSummerG3TournamentEntry() {
    const T* entered = Get_tournamentEntry_first_tournamentFormal();
    // The null test is needed on its own: without it, no entry at all would equal an autumn
    // tournament pointer that is still unset.
    if (CalendarMonth() != AUGUST || !entered || entered != T::data_autumn_tournamet_g1) return;
    if (Require(AppData::GetInstance().frmRodovovi_).GetTimeDayDispHour() > LAST_REPAIR_HOUR) return;

    T& nationals = Require(T::data_summer_tournamet_g3);
    const bool qualified = Get_tournamentInfo_result(Require(T::data_summer_tournamet_g2), FIRST_SEMESTER) ==
                           TOURNAMENTJOININFO_RESULT_VICTORY;
    if (qualified && nationals.paramI_[T::PARAMI_THISYEAR_APSTENTION] != 1) EnterOnItsDay(*this, nationals);
}

void UserData::Init_tournamentJoinInfo() {
    tournamentJoinInfo_ = {};
}

// The tournament is needed only for the join state. Other states may pass null, and they leave the
// id of the last joined tournament in place.
void UserData::Change_tournamentJoinInfo_joinState(int next_state, const TournamentData* tournamentData) {
    tournamentJoinInfo_[TOURNAMENTJOININFO_00_JOINSTATE] = next_state;
    if (next_state == TOURNAMENTJOININFO_JOINSTATE_JOIN) {
        tournamentJoinInfo_[TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID] = Require(tournamentData).id_;
    }
}

// With any entry outstanding the answer is 0, since the club is then already committed.
int UserData::Get_joinAbleTournamentNum() {
    if (!tournamentEntryList_.IsEmpty()) return 0;
    int count = 0;
    for (int ahead = 0; ahead < MONTHS_SHOWN; ++ahead) {
        int latestHour = 0;
        for (const TournamentEntry& offer : tournamentScheduleAry_[CalendarMonth(ahead) - 1]) {
            // Within a month an offer counts only if it is later than the last one counted, so
            // several at one hour count once: joinable offers at 10, 10 and 13 give 2. The hour
            // starts afresh for each month.
            if (offer.hour <= latestHour || !T::Check_joinAble(false, offer)) continue;
            latestHour = offer.hour;
            ++count;
        }
    }
    return count;
}

// Answers true once a win or a loss is noted against at least one school of the chosen world list.
// Ids other than the two known ones give false.
bool UserData::Is_dispTournamentInfo(int chId) const {
    if (chId != DISPTOURNAMENTINFO_ID_WORLD && chId != DISPTOURNAMENTINFO_ID_ORVANE) return false;
    return std::ranges::any_of(WorldSchools(chId == DISPTOURNAMENTINFO_ID_ORVANE),
                               [](const TeamData* school) {
                                   return school->paramI_[TeamData::PARAMI_USER_WINNUM] != 0 ||
                                          school->paramI_[TeamData::PARAMI_USER_LOSENUM] != 0;
                               });
}

}  // namespace game
