// TournamentData: the single-elimination bracket, the club's opponent in each round, and its entry records.
// While the club is still in, it stands first in every round, so its match is always the first pair.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/school_lists.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

using RoundScores = Vector<TournamentData::RoundScore>;

// The first score belongs to the school at the even index, the second to its neighbour.
struct PairScore {
    int first = 0;
    int second = 0;
};

/// A bracket knows no ties, and a club that did not win must not be shown ahead.
PairScore ClubPairScore(bool isWin, MatchScore score) {
    // A draw of 3 to 3 is shown as 3 to 4, and a 5 to 2 that still did not count as a win as 5 to
    // 6. PlayRound picks the winner from these numbers, so the club also drops out of the bracket.
    const bool needsLoss = score.IsDrawn() || (!isWin && score.IsWon());
    return {score.club, needsLoss ? score.club + 1 : score.opponent};
}

PairScore PlayComputerPair(TeamData& first, TeamData& second) {
    // The battle leaves both scores in the first team, so it has to run before they are read.
    TeamData::Proc_cpuBattle(first, second);
    return {first.cpu_result_[TeamData::CPU_RESULT_MY_SCORE],
            first.cpu_result_[TeamData::CPU_RESULT_ENEMY_SCORE]};
}

/// Fills in the scores and gives the winners in pair order.
Schools PlayRound(const Schools& schools, RoundScores& scores, PairScore clubScore) {
    Schools winners;
    // A school without a partner at the end of an odd field is not played and does not go on.
    for (int i = 0; i + 1 < schools.Size(); i += 2) {
        TeamData& first = Require(schools[i]);
        TeamData& second = Require(schools[i + 1]);
        // Only the first of a pair is checked for the club, which relies on the club standing at
        // an even index.
        const PairScore score = first.Is_myTeamData() ? clubScore : PlayComputerPair(first, second);
        scores[i].score = score.first;
        scores[i + 1].score = score.second;
        // Equal scores would send the second school on.
        winners.Add(score.first > score.second ? &first : &second);
    }
    return winners;
}

/// The winner of the second pair meets the club's side of the bracket next, and the one winner of a final
/// is named too; a round of three has neither, and names nobody.
TeamData* NextOpponent(const Schools& schools, const Schools& winners) {
    if (winners.Size() > 1) return winners[1];
    return schools.Size() == 2 ? winners[0] : nullptr;
}

// Appends to both lists at once, since the same index must mean the same round and school in each.
// The scores stay 0 until PlayRound fills them in.
void AddRound(TournamentData& tournament, const Schools& schools) {
    RoundScores scores;
    for (const TeamData* school : schools) scores.Add({school->id_, 0});
    tournament.tournamentJoinDataList_round_.Add(schools);
    tournament.tournamentJoinDataList_round_intAry_.Add(scores);
}

void LogRound(int round, const RoundScores& scores) {
    std::string text = fmt::format("round {}, {} schools", round, scores.Size());
    for (int i = 0; i < scores.Size(); ++i) {
        const TeamData& school = AppData::GetInstance().teamData_[scores[i].team];
        // Flipping the lowest bit gives the partner: 4 and 5 point at each other. The last of an
        // odd field has none, hence the size check.
        const int other = i ^ 1;
        const bool won = other < scores.Size() && scores[i].score > scores[other].score;
        text += fmt::format("{}{} ({}) {}{}", i % 2 == 0 ? "\n  " : " - ", school.Get_name(),
                            school.Get_warPotential(), scores[i].score, won ? " won" : "");
    }
    Log::Info(text);
}

/// The first school besides the club's in the latest round that has one.
TeamData* FarthestRival(const Vector<Schools>& rounds) {
    // Goes backwards because the latest rounds may hold the club alone, as after a won final.
    for (int round = rounds.Size() - 1; round >= 0; --round) {
        for (TeamData* school : rounds[round]) {
            if (!school->Is_myTeamData()) return school;
        }
    }
    return nullptr;
}

}  // namespace

void TournamentData::Proc_initTournamentBattle() {
    const Table<TeamData>& teams = AppData::GetInstance().teamData_;
    // Fills every round with the first team, so none is null when Ch_tournamentEnemyData requires
    // them.
    matchTeamData_ = Schools::Filled(tournamentRoundNum_, &teams[0]);
    // Opponents given by the table take the place of a drawn bracket.
    if (xls_matchTeamDatas_.IsEmpty()) return Proc_startTournamentBattle();
    for (int round = 0; round < tournamentRoundNum_; ++round)
        matchTeamData_[round] = &teams[xls_matchTeamDatas_[round]];
}

void TournamentData::Proc_startTournamentBattle() {
    if (!IsTournamentFormal()) return;
    Proc_setTournamentJoinDataList2();
    // Cleared before the size check, so a field of fewer than two schools leaves no rounds, and
    // later updates return at once.
    tournamentJoinDataList_round_.Clear();
    tournamentJoinDataList_round_intAry_.Clear();
    if (tournamentJoinDataList_.Size() < 2) return;
    AddRound(*this, tournamentJoinDataList_);
    // The club stands first, so its first opponent is the school at index 1.
    Set_matchTeamData(0, tournamentJoinDataList_[1]);
}

void TournamentData::Proc_updateTournamentBattle(bool isWin) {
    Proc_updateTournamentBattle(isWin, MatchScore::FromEngine());
}

void TournamentData::Proc_updateTournamentBattle(bool isWin, MatchScore score) {
    if (tournamentJoinDataList_round_.IsEmpty()) return;
    const int firstRound = paramI_[PARAMI_ROUND];
    // A win plays just the current round, as the club's next match is still to come. After a loss
    // the rest is played out by the computer: with 5 rounds and a loss in round 2, rounds 2, 3 and
    // 4 run here. The club's score counts only in the first of them, since the club is not among
    // the winners.
    const int endRound = isWin ? firstRound + 1 : tournamentRoundNum_;
    for (int round = firstRound; round < endRound; ++round) {
        RoundScores& scores = tournamentJoinDataList_round_intAry_.LastElement();
        const Schools& schools = tournamentJoinDataList_round_.LastElement();
        const Schools winners = PlayRound(schools, scores, ClubPairScore(isWin, score));
        // Empty when a single school is left, so there is no further pair to play.
        if (winners.IsEmpty()) return;
        LogRound(round, scores);
        if (TeamData* opponent = NextOpponent(schools, winners)) Set_matchTeamData(round + 1, opponent);
        // Appending can move the stored rounds, so scores and schools must not be used after this;
        // the next turn fetches them again.
        AddRound(*this, winners);
    }
}

void TournamentData::Set_matchTeamData(int index, TeamData* teamData) {
    // After the last round, round + 1 lies past the end and is dropped here.
    if (index < 0 || index >= matchTeamData_.Size()) return;
    matchTeamData_[index] = teamData;
    Ch_tournamentEnemyDataAll();
}

void TournamentData::Ch_tournamentEnemyData() {
    // Replaces the club wherever it is listed as its own opponent. Without a drawn bracket, or
    // with no other school in it, the list stays as it is.
    TeamData* standIn = IsTournamentFormal() ? FarthestRival(tournamentJoinDataList_round_) : nullptr;
    if (!standIn) return;
    for (TeamData*& opponent : matchTeamData_) {
        if (Require(opponent).Is_myTeamData()) opponent = standIn;
    }
}

void TournamentData::Ch_tournamentEnemyDataAll() {
    for (TournamentData& tournament : AppData::GetInstance().tournamentData_)
        tournament.Ch_tournamentEnemyData();
}

void TournamentData::Add_entryInfo(int year, int month, int hour, int joinCost) {
    entryInfoList_.Add({year, month, hour, joinCost});
    const auto date = [](const auto& entry) {
        return AppData::Get_monthNum(entry[ENTRYINFO_YEAR], entry[ENTRYINFO_MONTH]);
    };
    // Entries are ordered by a running month number made of year and month; the hour plays no
    // part.
    ExchangeSort(entryInfoList_, [&](const auto& a, const auto& b) { return date(a) < date(b); });
}

void TournamentData::Remove_entryInfo(int month, int hour) {
    // The year is not compared, so entries of that month and hour go whatever their year.
    entryInfoList_.RemoveIf(
        [&](const auto& entry) { return entry[ENTRYINFO_MONTH] == month && entry[ENTRYINFO_HOUR] == hour; });
}

void TournamentData::Proc_updateEntryHour() {
    for (TournamentData& tournament : AppData::GetInstance().tournamentData_) {
        // Drawn inside the loop, so each tournament gets its own hour.
        tournament.paramI_[PARAMI_ENTRYHOUR] = DrawOfferHour();
    }
}

void TournamentData::Logout_tounamentJoinInfoAll() {
    for (const TournamentData& tournament : AppData::GetInstance().tournamentData_) {
        // Other tournaments never have their rounds filled by Proc_startTournamentBattle.
        if (tournament.IsTournamentFormal()) tournament.Logout_tounamentJoinInfo();
    }
}

void TournamentData::Logout_tounamentJoinInfo() const {
    std::string field = Get_name(false) + ":";
    for (const TeamData* school : tournamentJoinDataList_) field += " " + school->Get_name();
    Log::Info(field);
    // The last round logged may be a lone winner, shown with a score of 0, because AddRound stores
    // the winners before another match is played.
    for (int round = 0; round < tournamentJoinDataList_round_intAry_.Size(); ++round) {
        LogRound(round, tournamentJoinDataList_round_intAry_[round]);
    }
}

}  // namespace game
