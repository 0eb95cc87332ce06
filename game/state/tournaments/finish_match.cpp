// UserData: what the club's match means for its tournament, and this school year's results.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/log.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using T = TournamentData;

/// A lead in war potential beyond this, either way, moves the club no further.
constexpr int CLEAR_LEAD = 50;
// The gain for beating a much stronger team. The slope in GainForWin reaches the same 30 at a lead
// of -50, so there is no jump at the edge.
constexpr int UPSET_GAIN = 30;
constexpr int EVEN_GAIN = 5;
constexpr int EXPECTED_GAIN = 1;
// The most that a loss can cost, reached when the club led by CLEAR_LEAD or more.
constexpr int UPSET_LOSS = 6;

constexpr int SOIL_POPUP_WAIT = 35;

/// The result slots follow the order of the formal tournaments, three to a semester.
constexpr int FIRST_RESULT_SLOT = UserData::TOURNAMENTJOININFO_10_RESULT_T_SU1;
// Turns a place in the formal table into a semester: places 0 to 2 belong to the first, 3 to 5 to
// the second and 6 to 8 to the third.
constexpr int TOURNAMENTS_PER_SEMESTER = 3;

/// The place among the nine formal tournaments, if it is one.
std::optional<int> FormalIndex(const T& tournament) {
    // Looks the row up by address, so a copy of a tournament is never found. The place doubles as
    // the offset of its result slot, so reordering the table would shift the meaning of stored
    // results.
    const auto& formal = SchoolManager::TOURNAMENTJOIN_CHECK_DATAS;
    const auto found = std::ranges::find(formal, &tournament);
    return found == formal.end() ? std::nullopt : std::optional<int>(found - formal.begin());
}

constexpr int SUMMER = T::SPPROCTYPE_SUMMER_TOURNAMENT_G1 | T::SPPROCTYPE_SUMMER_TOURNAMENT_G2 |
                       T::SPPROCTYPE_SUMMER_TOURNAMENT_G3;
constexpr int AUTUMN = T::SPPROCTYPE_AUTUMN_TOURNAMENT_G1 | T::SPPROCTYPE_AUTUMN_TOURNAMENT_G2 |
                       T::SPPROCTYPE_AUTUMN_TOURNAMENT_G3;

// `kinds` is a mask that may cover several grades. `first` runs until it has been seen once,
// `later` from then on; summer names the same event twice and so repeats it.
struct LossEvents {
    int kinds, first, later;
};

constexpr LossEvents LOSS_EVENTS[] = {
    {SUMMER, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT,
     AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SUMMER_3YEAR_NOT},
    {AUTUMN, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_FIRST,
     AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_AUTUMN_SECOND},
    {T::SPPROCTYPE_SPRING_TOURNAMENT_G3, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SPRING_FIRST,
     AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_SPRING_SECOND},
    {T::SPPROCTYPE_WORLD_TOURNAMENT, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_WORLD_FIRST,
     AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_WORLD_SECOND},
    {T::SPPROCTYPE_ORVANE_TOURNAMENT, AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_ORVANE_FIRST,
     AppData::EVENT_TOURNAMENT_LOSE_TOURNAMENT_ORVANE_SECOND},
};

/// A title that earns a place in a tournament of a later season.
struct Qualification {
    int kind, event;
};

// The first row mirrors GradeBefore, where the spring grade also depends on the second autumn
// grade. The two must be kept in step.
constexpr Qualification QUALIFICATIONS[] = {
    {T::SPPROCTYPE_AUTUMN_TOURNAMENT_G2, AppData::EVENT_TOURNAMENT_SPRING3_JOINABLE},
    {T::SPPROCTYPE_SUMMER_TOURNAMENT_G3, AppData::EVENT_TOURNAMENT_WORLD_JOINABLE},
    {T::SPPROCTYPE_WORLD_TOURNAMENT, AppData::EVENT_TOURNAMENT_ORVANE_JOINABLE},
};

int GainForWin(int lead) {
    if (lead < -CLEAR_LEAD) return UPSET_GAIN;
    // The lead is negative here, so subtracting half of it adds to the gain: -20 gives 5 + 10 =
    // 15, and -50 gives 30.
    if (lead < 0) return EVEN_GAIN - lead / 2;
    // Falls from 5 at an even match to 1 at a lead of 50 and stays there: a lead of 25 gives 5 - 4
    // * 25 / 50 = 3. A win is thus always worth something.
    return EVEN_GAIN + (EXPECTED_GAIN - EVEN_GAIN) * std::min(lead, CLEAR_LEAD) / CLEAR_LEAD;
}

// A draw brings half the gain of a win, rounded down: 2 against an equal team, 0 against a far
// weaker one. A loss costs 6 at a lead of 50, 3 at 0 and nothing at -50, so losing to a much
// stronger team is free.
int WarPotentialChange(int lead, MatchScore score) {
    if (score.IsWon()) return GainForWin(lead);
    if (score.IsDrawn()) return GainForWin(lead) / 2;
    return -UPSET_LOSS * (std::clamp(lead, -CLEAR_LEAD, CLEAR_LEAD) + CLEAR_LEAD) / (2 * CLEAR_LEAD);
}

// Draws come here too, because CloseMatch treats whatever is not a win as a loss. The very first
// defeat has its own event, the advice is given once and only when its menu is open, and the
// general event serves after that.
int PracticeLossEvent(const UserData& club, MatchScore score) {
    const AppData& apdat = AppData::GetInstance();
    if (score.IsDrawn()) return AppData::EVENT_TOURNAMENT_DRAW;
    if (!apdat.CheckAlreadyEvent(AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST))
        return AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST;
    constexpr int ACTIVITY_ADVICE = AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST_OPEN_SCHOOLACTIVITY;
    if (!apdat.CheckAlreadyEvent(ACTIVITY_ADVICE) &&
        club.Is_menuOpenFlag(UserData::MENUOPENID_03_SCHOOL_ACTIVITY)) {
        return ACTIVITY_ADVICE;
    }
    return AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND;
}

// Expects Lose to have set the plain loss already, which a defeat in the last match then replaces.
// Defeats before the last two rounds earn no trophy beyond the one CloseMatch gives for taking
// part.
void DropOutOfBracket(T& tournament) {
    AppData& apdat = AppData::GetInstance();
    for (const LossEvents& events : LOSS_EVENTS) {
        if (tournament.IsSpProc(events.kinds))
            apdat.ExecEvent(apdat.CheckAlreadyEvent(events.first) ? events.later : events.first);
    }
    if (tournament.IsTournamentLastMatch()) {
        tournament.Set_trophy(T::TROPHY_SILVER);
        tournament.Set_thisYearJoinInfo(T::JOININFO_LOSE_LASTMATCH);
    } else if (tournament.IsTournamentPriLastMatch()) {
        tournament.Set_trophy(T::TROPHY_COPPER);
    }
    // The soil is given for a defeat in any round of this tournament, not just the last.
    if (&tournament == T::data_summer_tournamet_g3) {
        ItemData& soil = Require(ItemData::data_soilKoushien);
        soil.AddItem();
        apdat.AddPopupMessage_wait(UserData::POPUPID_GET_ITEM, soil.name_, SOIL_POPUP_WAIT, {soil.id_});
    }
}

// In a formal tournament the score no longer matters here, so a draw puts the club out just like a
// defeat. Only practice matches tell the two apart.
void Lose(const UserData& club, T& tournament, MatchScore score) {
    tournament.Set_thisYearJoinInfo(T::JOININFO_LOSE);
    if (tournament.IsTournamentFormal()) {
        DropOutOfBracket(tournament);
    } else {
        AppData::GetInstance().ExecEvent(PracticeLossEvent(club, score));
    }
}

void WinRound(const T& tournament) {
    // The win count must already include this match, so 1 means the first win. PARAMI_ROUND still
    // holds the round just played, because CloseMatch advances it after this call.
    const bool first = tournament.paramI_[T::PARAMI_MATCH_WINNUM] == 1;
    AppData::GetInstance().ExecuteScript(
        first ? tournament.execsScript_win_first_ : tournament.execsScript_win_second_, true,
        tournament.Get_roundNumStr(tournament.paramI_[T::PARAMI_ROUND] + 1));
}

/// The tournament's name and, where the season has one more grade, that grade's.
AppData::ScriptArgs VictoryText(const T& tournament) {
    if (!tournament.IsTournamentFormal()) return {};
    const std::optional<int> index = FormalIndex(tournament);
    if (!index || !tournament.IsSpProc(T::SPPROCTYPE_ANY_G1 | T::SPPROCTYPE_ANY_G2))
        return tournament.Get_name(false);
    // Relies on the formal table holding the grades of a season side by side in rising order.
    // First and second grades have a successor there, so the next place is valid. The two names
    // are separated by a tab.
    return tournament.Get_name(false) + "\t" +
           Require(SchoolManager::TOURNAMENTJOIN_CHECK_DATAS[*index + 1]).Get_name(false);
}

void PayPrize(T& tournament) {
    AppData& apdat = AppData::GetInstance();
    const int money = tournament.prize_[T::PRIZE_VICTORY];
    if (money > 0) apdat.AddMoney(money, UserData::RECORD_ID_TOURNAMENT);
    // An id of -1 means that no item is on offer. The item must be handed over before the update,
    // which may put another id in its place.
    if (tournament.Get_prizeItemDataId() == -1) return;
    apdat.itemData_[tournament.Get_prizeItemDataId()].AddItem();
    tournament.Proc_update_prizeItemDataId();
}

void TakeTitle(UserData& club, const T& tournament) {
    AppData& apdat = AppData::GetInstance();
    const std::string name = tournament.Get_name(false);
    club.paramI_[UserData::PARAMI_TOURNAMENT_LASTVICTORY] = tournament.id_;
    // The request comes with each summer title until the present has been received.
    if (&tournament == T::data_summer_tournamet_g3 && !club.Is_review_getPrezent()) {
        apdat.ExecEvent(AppData::EVENT_REVIEW_PLEASE, name);
    }
    // All rows are tried, and the debug switch runs the event of every one, whichever title was
    // won.
    for (const Qualification& earned : QUALIFICATIONS) {
        if (tournament.IsSpProc(earned.kind) || MyConfig::DEBUG_CHMODE_SCHOOL_TOURNAMENT_SPRING3_JOINOK) {
            apdat.ExecEvent(earned.event, name);
        }
    }
}

void WinLastMatch(UserData& club, T& tournament) {
    // As in WinRound, the count must already include this victory. The script runs before the
    // trophy and prize are given, and practice matches get both but no title.
    const bool first = tournament.paramI_[T::PARAMI_VICTORY_NUM] == 1;
    AppData::GetInstance().ExecuteScript(
        first ? tournament.execsScript_victory_first_ : tournament.execsScript_victory_second_, true,
        VictoryText(tournament));
    tournament.Set_trophy(T::TROPHY_GOLD);
    tournament.Set_thisYearJoinInfo(T::JOININFO_VICTORY);
    PayPrize(tournament);
    if (tournament.IsTournamentFormal()) TakeTitle(club, tournament);
}

/// The tournament's own records of one month are in no order of hours, so `played` says which one ends.
void EndRun(UserData& club, T& tournament, const TournamentEntry& played) {
    // The join state belongs to formal tournaments, so finishing a practice match must not clear
    // it.
    if (tournament.IsTournamentFormal()) {
        club.Change_tournamentJoinInfo_joinState(UserData::TOURNAMENTJOININFO_JOINSTATE_NONE, nullptr);
    }
    club.CancelEntry_tournament(tournament, played.month, played.hour);
}

/// The first challenger keeps coming back until it is beaten.
void OfferRematch(UserData& club, T& challenger) {
    const int month = CalendarMonth(1);
    // Nothing is offered once the challenger has been beaten, nor when next month already holds a
    // match against it, which prevents a double.
    if (challenger.paramI_[T::PARAMI_MATCH_WINNUM] != 0 || club.IsExist_tournamentSchedule(challenger, month))
        return;
    club.Add_tournamentSchedule(challenger, YearOfNext(month), month, LAST_OFFER_HOUR, 0);
}

// The later rounds are tested first, so the last line covers only what remains. PARAMI_ROUND
// counts from 0, so 1 is the second round, which has a result of its own only in a bracket of
// four.
int ResultOfLoss(const T& tournament) {
    if (tournament.IsTournamentLastMatch()) return UserData::TOURNAMENTJOININFO_RESULT_LOSE_LASTMATCH;
    if (tournament.IsTournamentPriLastMatch()) return UserData::TOURNAMENTJOININFO_RESULT_LOSE_PRI_LASTMACH;
    const bool secondOfFour = tournament.tournamentRoundNum_ == 4 && tournament.paramI_[T::PARAMI_ROUND] == 1;
    return secondOfFour ? UserData::TOURNAMENTJOININFO_RESULT_LOSE_2ROUND
                        : UserData::TOURNAMENTJOININFO_RESULT_LOSE_1ROUND;
}

// The three summer grades stand or fall together, and so do the three autumn ones. Any other
// tournament shares results only with itself.
bool ShareResults(const T& a, const T& b) {
    return &a == &b || (a.IsSpProc(SUMMER) && b.IsSpProc(SUMMER)) ||
           (a.IsSpProc(AUTUMN) && b.IsSpProc(AUTUMN));
}

}  // namespace

// Settles the match in a strict order: rating and trophy, then the scripts and prizes, then the
// stored result, and only then the next round or the end of the run. The steps in between still
// read the first entry and the current round, so neither may change earlier. The club must have an
// entry.
void CloseMatch(UserData& club, MatchScore score) {
    T& tournament = Require(club.Get_matchTournamentData());
    // A copy, not a reference, because EndRun removes this entry from the list and still needs its
    // month and hour.
    const TournamentEntry played = club.tournamentEntryList_[0];
    AppData::GetInstance().ClearPopupMessages();
    club.Back_startMemberList();

    TeamData& school = club.Get_myTeamData();
    // Measured before the club's own potential changes, so the outcome is judged by the strengths
    // the teams had in the match.
    const int lead = school.Get_warPotential() - Require(tournament.Get_matchTeamData()).Get_warPotential();
    school.Add_warPotential(WarPotentialChange(lead, score));
    tournament.Set_trophy(T::TROPHY_JOIN);
    // Keeps the round that was just played, since PARAMI_ROUND may move on below.
    tournament.paramI_[T::PARAMI_ROUND_EVENT] = tournament.paramI_[T::PARAMI_ROUND];

    // Decided once and used twice, so that the script and the bookkeeping agree even after the
    // steps between have changed the tournament.
    const bool goesOn = score.IsWon() && !tournament.IsTournamentLastMatch();
    if (goesOn) {
        WinRound(tournament);
    } else if (score.IsWon()) {
        WinLastMatch(club, tournament);
    } else {
        Lose(club, tournament, score);
    }
    // Must come before the round advances or the run ends, because ResultOfLoss reads the current
    // round.
    club.Regist_tournamentJoinInfo_result(tournament, score.IsWon());
    if (goesOn) {
        ++tournament.paramI_[T::PARAMI_ROUND];
    } else {
        EndRun(club, tournament, played);
    }

    tournament.paramI_[T::PARAMI_MATCH_MONTHINFO] = CalendarMonth();
    club.paramI_[UserData::PARAMI_NOTJOINMATCH_CONTINUEMONTH] = 0;
    if (&tournament == T::data_challenger_first) OfferRematch(club, tournament);
    // Sorted only after the finished entry is gone, so that the first entry is again the next
    // match.
    club.Update_entryListOrder();
    T::Ch_tournamentEnemyDataAll();
}

void UserData::Finish_tournament() {
    // CloseMatch needs a first entry, so with an empty list this does nothing.
    if (!tournamentEntryList_.IsEmpty()) CloseMatch(*this, MatchScore::FromEngine());
}

// Null clears all the formal results. Otherwise the whole season goes: the second summer grade
// clears all three summer slots, while the world tournament clears only its own.
void UserData::Init_tournamentJoin_result(const TournamentData* tournamentData) {
    const auto& formal = SchoolManager::TOURNAMENTJOIN_CHECK_DATAS;
    for (int i = 0; i < formal.Size(); ++i) {
        if (!tournamentData || ShareResults(*tournamentData, Require(formal[i]))) {
            tournamentJoinInfo_[FIRST_RESULT_SLOT + i] = TOURNAMENTJOININFO_RESULT_NONE;
        }
    }
}

void UserData::Regist_tournamentJoinInfo_result(const TournamentData& tournamentData, bool isWin) {
    const std::optional<int> index = FormalIndex(tournamentData);
    // Winning an earlier round leaves the slot alone, so a result is written only when the run
    // ends. Practice matches have no slot.
    if (!index || (isWin && !tournamentData.IsTournamentLastMatch())) return;
    tournamentJoinInfo_[FIRST_RESULT_SLOT + *index] =
        isWin ? TOURNAMENTJOININFO_RESULT_VICTORY : ResultOfLoss(tournamentData);
}

int UserData::Get_tournamentInfo_result(const TournamentData& tournamentData, int semesterNumber) const {
    const std::optional<int> index = FormalIndex(tournamentData);
    // Semesters count from 1: place 4 gives 4 / 3 + 1 = 2. Asking about another semester gives no
    // result, even when one is stored.
    if (!index || *index / TOURNAMENTS_PER_SEMESTER + 1 != semesterNumber)
        return TOURNAMENTJOININFO_RESULT_NONE;
    return tournamentJoinInfo_[FIRST_RESULT_SLOT + *index];
}

void UserData::Logout_tournamentResult() const {
    const auto& formal = SchoolManager::TOURNAMENTJOIN_CHECK_DATAS;
    std::string text = "tournament results:";
    for (int i = 0; i < formal.Size(); ++i) {
        // Unlinked rows are skipped here, whereas Init_tournamentJoin_result requires them when it
        // is given a tournament. Each stored result is used as an index, so it must have its text
        // in TOURNAMENTJOININFO_RESULT_STR.
        if (!formal[i]) continue;
        text += fmt::format(" {}={}", formal[i]->name_,
                            TOURNAMENTJOININFO_RESULT_STR[tournamentJoinInfo_[FIRST_RESULT_SLOT + i]]);
    }
    Log::Info(text);
}

}  // namespace game
