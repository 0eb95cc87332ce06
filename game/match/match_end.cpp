// When a match is over, who won, and what it leaves in the records.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "game/match/match_rules.h"
#include "game/state/club/association_comment_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

using namespace rules;

/// Losses in a row whose end is worth a remark.
constexpr int LOSING_STREAK = 3;

// Pairs a student's lasting total with the figure of today's match that is added to it.
struct SeasonTotal {
    int allRecordId;
    int matchRecordId;
};

constexpr Array<SeasonTotal, 4> BATTING_TOTALS = {
    {PlayerData::ALLRECORD_BATTER_BATTINGNUM, PlayerData::MATCHRECORD_BATTINGNUM},
    {PlayerData::ALLRECORD_BATTER_HITNUM, PlayerData::MATCHRECORD_HITNUM},
    {PlayerData::ALLRECORD_BATTER_HOMERUNNUM, PlayerData::MATCHRECORD_HOMERUNNUM},
    {PlayerData::ALLRECORD_BATTER_GETSCORE, PlayerData::MATCHRECORD_GETSCORE}};
constexpr Array<SeasonTotal, 4> PITCHING_TOTALS = {
    {PlayerData::ALLRECORD_PITCHER_OUTNUM, PlayerData::MATCHRECORD_PITCHER_OUTNUM},
    {PlayerData::ALLRECORD_PITCHER_ENEMYSCORENUM, PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE},
    {PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM, PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM},
    {PlayerData::ALLRECORD_PITCHER_FOURBALLNUM, PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM}};

// Adds today's figures on top of the totals, so a second call for the same match would count them
// twice.
void AddToSeason(PlayerData& student, Span<SeasonTotal> totals) {
    for (const SeasonTotal total : totals)
        student.Add_allRecord(total.allRecordId, student.todayRecord_[total.matchRecordId]);
}

// `inning` and `half` must still be those of the half being played, so this is asked before
// ChangeInningTern moves them on.
bool IsOver(const GameManager& match, int inning, int half, bool isThirdOut) {
    const int lastInning = GameManager::GAME_INNING_NUM - 1;
    // Before the last inning only a lead of CALLEDGAMESCORE ends the match; from the last inning
    // on, extra innings included, one run is enough.
    const int winningLead = inning < lastInning ? GameManager::CALLEDGAMESCORE : 1;
    const int opponentLead = match.GetScoreSum(OPPONENT) - match.GetScoreSum(CLUB);
    // The opponent bats last: it has won once the club's half is over, the club only once both are.
    if (opponentLead >= winningLead) return isThirdOut || half == OPPONENT;
    if (!isThirdOut || half == CLUB) return false;
    // The club's lead is the opponent's with its sign turned. A tie ends the match only in the
    // last regular inning and where draws are allowed; otherwise play goes on until an inning
    // leaves one side ahead.
    return -opponentLead >= winningLead || (inning == lastInning && match.IsThere_draw());
}

void RecordStudents(const GameManager& match) {
    // The recent records are rotated once for all students, before any of today's figures are
    // added.
    PlayerData::Rotate_allRecordRecentData();
    // A student who both batted and pitched is in both lists and gets both sets of totals.
    for (PlayerData* batter : match.Get_myTeam_joinBatterDataList()) AddToSeason(*batter, BATTING_TOTALS);
    for (PlayerData* pitcher : match.Get_myTeam_joinPitcherDataList()) {
        AddToSeason(*pitcher, PITCHING_TOTALS);
        pitcher->Add_allRecord(PlayerData::ALLRECORD_PITCHER_MATCHNUM, 1);
    }
    // One pitcher alone takes the win or the loss; a draw is credited to nobody.
    if (!match.IsUserDrawMatch()) {
        const int decision = match.IsUserWinMatch() ? PlayerData::ALLRECORD_PITCHER_WINNUM
                                                    : PlayerData::ALLRECORD_PITCHER_LOSENUM;
        Require(match.Get_winLosePitcherData()).Add_allRecord(decision, 1);
    }
    // Goes through the merged list, so a student who batted and pitched is counted as taking part
    // once.
    for (PlayerData* student : match.Get_myTeam_joinPlayerDataList()) {
        student->Add_allRecord(PlayerData::ALLRECORD_PLAYER_JOINNUM, 1);
    }
}

void RecordWin(UserData& udat, TournamentData& tournament, TeamData& opponent) {
    ++tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM];
    // An informal tournament counts each win as a victory, a formal one only the win in its last
    // match.
    if (!tournament.IsTournamentFormal() || tournament.IsTournamentLastMatch()) {
        ++tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM];
        tournament.Achieve_semesterReposrt_winTournament();
        AssociationCommentData::Proc_update_tournamentVictoryComment(tournament);
    }
    auto& club = udat.paramI_;
    // Has to be read before the losing streak is set to 0 below. A win after three losses sets the
    // mark, a win after two clears it.
    club[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] =
        club[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] >= LOSING_STREAK ? 1 : 0;
    ++club[UserData::PARAMI_TEAM_WINNUM];
    ++club[UserData::PARAMI_TEAM_WINNUM_MANAGER];
    ++club[UserData::PARAMI_TEAM_CONTINUE_WINNUM];
    club[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] = 0;
    // Counted from the user's side: these are the user's wins over this opponent, not the
    // opponent's own.
    ++opponent.paramI_[TeamData::PARAMI_USER_WINNUM];
}

void RecordLoss(UserData& udat, TournamentData& tournament, TeamData& opponent) {
    ++tournament.paramI_[TournamentData::PARAMI_MATCH_LOSENUM];
    auto& club = udat.paramI_;
    ++club[UserData::PARAMI_TEAM_LOSENUM];
    ++club[UserData::PARAMI_TEAM_LOSENUM_MANAGER];
    ++club[UserData::PARAMI_TEAM_CONTINUE_LOSENUM];
    club[UserData::PARAMI_TEAM_CONTINUE_WINNUM] = 0;
    // The mark describes the latest win that ended a streak, so a new loss takes it away.
    club[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] = 0;
    ++opponent.paramI_[TeamData::PARAMI_USER_LOSENUM];
}

}  // namespace

// Answers without changing the match. `isDigest` selects which inning and half are read; the score
// is the same for both.
bool GameManager::IsFinishGame(bool isDigest, int finishGameEnd_chType) const {
    const bool isOver = IsOver(*this, Get_inning(isDigest), Get_inningTern(isDigest),
                               finishGameEnd_chType == FINISHGAMEEND_CHTYPE_3OUT);
    Log::Info(fmt::format("match over: {}, score {} - {}", isOver, GetScoreSum(CLUB), GetScoreSum(OPPONENT)));
    return isOver;
}

bool GameManager::IsThere_draw() const {
    const TournamentData* tournament = udat_->Get_matchTournamentData();
    // Without a tournament there are no draws, and a tie goes to extra innings.
    return tournament && tournament->Check(TournamentData::FLAG_DRAW);
}

int GameManager::Get_winTeamIndex() const {
    // A tie also yields OPPONENT; IsUserDrawMatch tells the two apart.
    return IsUserWinMatch() ? CLUB : OPPONENT;
}

bool GameManager::IsUserWinMatch() const {
    return GetScoreSum(CLUB) > GetScoreSum(OPPONENT);
}

bool GameManager::IsUserDrawMatch() const {
    return GetScoreSum(CLUB) == GetScoreSum(OPPONENT);
}

bool GameManager::IsUserLoseMatch() const {
    return GetScoreSum(CLUB) < GetScoreSum(OPPONENT);
}

// Adds to lasting records, so it may run only once per match. After a draw the students' figures
// are still saved, but the wins, losses and both streaks stay as they were.
void GameManager::Set_matchEndInfo() {
    TeamData& opponent = Require(udat_->Get_matchTeamData());
    TournamentData& tournament = Require(udat_->Get_matchTournamentData());
    RecordStudents(*this);
    if (IsUserWinMatch()) RecordWin(*udat_, tournament, opponent);
    if (IsUserLoseMatch()) RecordLoss(*udat_, tournament, opponent);
}

PlayerData* GameManager::Get_winLosePitcherData() const {
    const auto pitchers = Get_myTeam_joinPitcherDataList();
    // The WININFO mark sought is 1 after a win and 0 otherwise.
    const int mark = IsUserWinMatch() ? 1 : 0;
    PlayerData* firstMarked = nullptr;
    for (PlayerData* pitcher : pitchers) {
        if (pitcher->todayRecord_[PlayerData::MATCHRECORD_PITCHER_WININFO] != mark) continue;
        // A marked pitcher who got at least one out is preferred. If none did, the first marked
        // one is taken, and without any mark the first who pitched.
        if (pitcher->todayRecord_[PlayerData::MATCHRECORD_PITCHER_OUTNUM] > 0) return pitcher;
        if (!firstMarked) firstMarked = pitcher;
    }
    return firstMarked ? firstMarked : pitchers.FirstElement();
}

Vector<PlayerData*> GameManager::Get_myTeam_joinBatterDataList() const {
    return Get_userTeam().joinBatterDataList_;
}

Vector<PlayerData*> GameManager::Get_myTeam_joinPitcherDataList() const {
    return Get_userTeam().joinPitcherDataList_;
}

Vector<PlayerData*> GameManager::Get_myTeam_joinPlayerDataList() const {
    Vector<PlayerData*> students = Get_myTeam_joinBatterDataList();
    for (PlayerData* pitcher : Get_myTeam_joinPitcherDataList()) {
        // Batters come first, then those pitchers who didn't bat, so each student appears once.
        if (!students.Contains(pitcher)) students.Add(pitcher);
    }
    return students;
}

bool GameManager::Is_equipSkillData_matchJoinMember(int effType) const {
    // Looks only at students who took part in this match as batter or pitcher; a skill worn by one
    // who didn't play has no effect here.
    return std::ranges::any_of(Get_myTeam_joinPlayerDataList(),
                               [&](const PlayerData* student) { return student->Is_equipSkill(effType); });
}

}  // namespace game
