// TrophyData: which trophies a finished match earns.
#include <numeric>

#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/state/tournaments/trophy_data.h"

namespace game {
namespace {

using T = TrophyData;

// Three to five hits earn the lesser batting award. From OUTSTANDING_HITS on the other award takes
// its place, so one match never gives a batter both.
constexpr int HAMMERING_HITS = 3;
constexpr int OUTSTANDING_HITS = 6;
constexpr int MANY_RUNS_BATTED_IN = 5;
constexpr int LONG_RALLY = 5;
constexpr int TEAM_HITS = 20;
// Three outs in each of nine innings. The full-length shutouts ask for exactly this many.
constexpr int OUTS_IN_FULL_GAME = 27;
// Six innings' worth of outs, which is enough only when the match is flagged short.
constexpr int OUTS_IN_SHORT_GAME = 18;
// Rows of TEAMWININFO_TERM
constexpr int WIN_BANDS = 0;
constexpr int LOSS_BANDS = 1;

int HitsToday(const PlayerData& player) {
    return player.todayRecord_[PlayerData::MATCHRECORD_HITNUM];
}

// True just in the match that carries the career total over the milestone. The career record must
// already include today's count: with a milestone of 100, a total of 101 and 3 today, the player
// stood at 98 before and earns it. With 103 and 3 today he stood at 100 already and does not.
bool ReachedToday(const PlayerData& player, int careerRecord, int todayRecord, int milestone) {
    const int career = player.Get_allRecord(careerRecord);
    return career >= milestone && career - player.todayRecord_[todayRecord] < milestone;
}

bool BatterEarns(const T& trophy, const PlayerData& batter) {
    switch (trophy.termType_) {
        // Appearances are tested here and not in PitcherEarns, so a player who is in both lists
        // does not earn this twice. The test is for equality, so the trophy comes at that one
        // appearance and not at later ones.
        case T::TERMTYPE_00_PLAYER_JOINNUM:
            return batter.Get_allRecord(PlayerData::ALLRECORD_PLAYER_JOINNUM) == trophy.termValue_;
        case T::TERMTYPE_20_BATTER_HAMMERING_AWARD:
            return HitsToday(batter) >= HAMMERING_HITS && HitsToday(batter) < OUTSTANDING_HITS;
        case T::TERMTYPE_21_BATTER_5RBI_ACTIVE:
            return batter.todayRecord_[PlayerData::MATCHRECORD_GETSCORE] >= MANY_RUNS_BATTED_IN;
        case T::TERMTYPE_22_BATTER_CYCLE_HITS: return batter.IsAchive_cycleHits();
        case T::TERMTYPE_23_BATTER_GRAND_SLAM: return batter.IsAchive_grandSlam();
        case T::TERMTYPE_24_BATTER_6MORE_HITS: return HitsToday(batter) >= OUTSTANDING_HITS;
        case T::TERMTYPE_25_BATTER_HOMERUN_FIRST: return batter.IsAchive_homerun_first();
        case T::TERMTYPE_26_BATTER_HOMERUN_NUM:
            return ReachedToday(batter, PlayerData::ALLRECORD_BATTER_HOMERUNNUM,
                                PlayerData::MATCHRECORD_HOMERUNNUM, trophy.termValue_);
        case T::TERMTYPE_27_BATTER_TOPBATTER_HOMERUN: return batter.IsAchive_homerun_topBatter();
        default: return false;
    }
}

// Condition types that are not listed here give false, so a batter's or team trophy can be passed
// through without harm.
bool PitcherEarns(const T& trophy, const PlayerData& pitcher, const FinishedMatch& match) {
    switch (trophy.termType_) {
        case T::TERMTYPE_40_PITCHER_SHUTOUT_WIN:
        case T::TERMTYPE_41_PITCHER_SHUTOUT_WIN_NO_WALK:
        case T::TERMTYPE_42_PITCHER_NO_HIT_WIN:
        case T::TERMTYPE_43_PITCHER_PERFECT_GAME:
        case T::TERMTYPE_46_PITCHER_SHUTOUT_WIN_6INNING:
        case T::TERMTYPE_47_PITCHER_NO_HIT_WIN_6INNING:
            // The match yields a single shutout type, the highest it qualifies for, and the trophy
            // must equal it. A no-hit win therefore does not also earn the plain shutout.
            return T::Get_pitcherMatchResult_trophyType(match) == trophy.termType_;
        case T::TERMTYPE_44_PITCHER_WIN_FIRST:
            // Only the pitcher credited with this win: a reliever whose one career win came in an earlier
            // match has not just won his first.
            return match.score.IsWon() && &pitcher == match.pitcherOfRecord &&
                   pitcher.Get_allRecord(PlayerData::ALLRECORD_PITCHER_WINNUM) == 1;
        case T::TERMTYPE_45_PITCHER_3STRIKEOUT_NUM:
            return ReachedToday(pitcher, PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM,
                                PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM, trophy.termValue_);
        default: return false;
    }
}

/// How much stronger the opponent is than the club.
int Handicap(const UserData& club) {
    return Require(club.Get_matchTeamData()).Get_warPotential() - club.Get_myTeamData().Get_warPotential();
}

// A larger handicap means a stronger opponent. With bounds 0, 50 and 150, a handicap of 49 gives
// band 0, 50 gives 1 and 150 gives 2. The first bound is not read: anything below the second is
// band 0, including a weaker opponent.
int WinBand(int handicap) {
    const auto& bounds = T::TEAMWININFO_TERM[WIN_BANDS];
    return handicap >= bounds[2] ? 2 : handicap >= bounds[1] ? 1 : 0;
}

// Mirrors WinBand for losses to weaker teams, with bounds that fall: -49 gives band 0, -50 gives 1
// and -100 gives 2. A loss to a stronger team is band 0.
int LossBand(int handicap) {
    const auto& bounds = T::TEAMWININFO_TERM[LOSS_BANDS];
    return handicap <= bounds[2] ? 2 : handicap <= bounds[1] ? 1 : 0;
}

// Takes the first STARTMEMBER_NUM entries of the batters, so the order of that list decides who
// counts as a starter. Later entries are passed over.
Vector<int> HitsOfStarters(const FinishedMatch& match) {
    Vector<int> hits;
    for (const PlayerData* batter : match.batters) {
        if (hits.Size() < UserData::STARTMEMBER_NUM) hits.Add(HitsToday(Require(batter)));
    }
    return hits;
}

// Judges the match as a whole, from the score and the club's current state. The streak counters
// are compared as they stand, so they must already include this match.
bool TeamEarns(const T& trophy, const FinishedMatch& match) {
    const UserData& club = UserData::GetInstance();
    const TournamentData* tournament = club.Get_matchTournamentData();
    // Outside a tournament no team trophy is earned, not even one that depends on hits alone.
    if (!tournament) return false;
    const bool won = match.score.IsWon();
    const bool lost = match.score.IsLost();
    switch (trophy.termType_) {
        case T::TERMTYPE_60_TEAM_WIN:
            // A win in a tournament flagged for the first-win trophy is left to that type, so the
            // two never come together.
            return won && !tournament->Is_trophy_winFirst() &&
                   WinBand(Handicap(club)) == trophy.termTypeIndex_;
        case T::TERMTYPE_61_TEAM_LOSE: return lost && LossBand(Handicap(club)) == trophy.termTypeIndex_;
        case T::TERMTYPE_62_TEAM_CONTINUE_WIN:
            // Equality pays each streak length once: a trophy for 5 wins comes at the fifth and
            // not again at the sixth.
            return won && club.paramI_[UserData::PARAMI_TEAM_CONTINUE_WINNUM] == trophy.termValue_;
        case T::TERMTYPE_63_TEAM_CONTINUE_LOSE:
            return lost && club.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] == trophy.termValue_;
        case T::TERMTYPE_64_TEAM_TOURNAMENT_VICTORY:
            return won && tournament->id_ == trophy.tournamentDataId_ && tournament->IsTournamentLastMatch();
        case T::TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN: return won && tournament->Is_trophy_winFirst();
        case T::TERMTYPE_66_TEAM_CONTINUE_LOSESTOP:
            return won && club.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP] >= 1;
        case T::TERMTYPE_67_TEAM_REVERSE_WIN: return won && match.clubTrailed;
        case T::TERMTYPE_80_TEAM_STARTMEMBER_HIT: return !HitsOfStarters(match).Contains(0);
        case T::TERMTYPE_81_TEAM_CONTINUE_HIT5: return match.mostHitsInARow >= LONG_RALLY;
        case T::TERMTYPE_82_TEAM_HIT20: {
            const Vector<int> hits = HitsOfStarters(match);
            return std::accumulate(hits.begin(), hits.end(), 0) >= TEAM_HITS;
        }
        case T::TERMTYPE_100_YALE_EXCHANGE: return !tournament->IsTournamentLastMatch();
        default: return false;
    }
}

}  // namespace

Vector<TrophyData::Achievement> TrophyData::Set_trophyAchiveList_all() {
    return Set_trophyAchiveList_all(FinishedMatch::FromEngine());
}

// Rebuilds the shared list from nothing and returns a copy of it. Trophies follow the order of the
// table, and within one trophy batters come before pitchers and the team last.
Vector<TrophyData::Achievement> TrophyData::Set_trophyAchiveList_all(const FinishedMatch& match) {
    trophyAchiveList.Clear();
    // Must come before the loop, because Add_trophyAchive may mark players again through
    // On_battingSccess.
    PlayerData::Clear_battingSuccess();
    for (const TrophyData& trophy : AppData::GetInstance().trophyData_)
        trophy.Set_trophyAchiveList_one(match);
    return trophyAchiveList;
}

// Several players can earn the same trophy in one match, and each gets an entry of his own.
void TrophyData::Set_trophyAchiveList_one(const FinishedMatch& match) const {
    // In this debug mode each trophy is awarded to the first batter without any test, so the
    // batters must not be empty.
    if (MyConfig::DEBUG_CH_TROPHY) return Add_trophyAchive(*this, match.batters[0], match);
    for (PlayerData* batter : match.batters) {
        if (BatterEarns(*this, Require(batter))) Add_trophyAchive(*this, batter, match);
    }
    for (PlayerData* pitcher : match.pitchers) {
        if (PitcherEarns(*this, Require(pitcher), match)) Add_trophyAchive(*this, pitcher, match);
    }
    // A team trophy has no achiever. The null tells Add_trophyAchive and its helpers so.
    if (TeamEarns(*this, match)) Add_trophyAchive(*this, nullptr, match);
}

// Sorts a scoreless win into one type by outs, hits and walks. Both 0 and -1 match none of the
// types that PitcherEarns compares with.
int TrophyData::Get_pitcherMatchResult_trophyType(const FinishedMatch& match) {
    // A shutout belongs to one pitcher, so a win shared with a reliever does not count.
    if (!match.score.IsWon() || match.pitchers.Size() != 1) return -1;
    const auto& today = Require(match.pitchers[0]).todayRecord_;
    if (today[PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE] > 0) return -1;

    const int outs = today[PlayerData::MATCHRECORD_PITCHER_OUTNUM];
    const bool noHit = today[PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM] == 0;
    const bool noWalk = today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM] == 0;
    if (outs == OUTS_IN_FULL_GAME && !match.isShort) {
        if (noHit) return noWalk ? TERMTYPE_43_PITCHER_PERFECT_GAME : TERMTYPE_42_PITCHER_NO_HIT_WIN;
        return noWalk ? TERMTYPE_41_PITCHER_SHUTOUT_WIN_NO_WALK : TERMTYPE_40_PITCHER_SHUTOUT_WIN;
    }
    // Reached by a short match of at least 18 outs and by any match of more than 27. Walks make no
    // difference in this pair. A match not flagged short with fewer than 27 outs falls through to
    // 0.
    if (outs > OUTS_IN_FULL_GAME || (match.isShort && outs >= OUTS_IN_SHORT_GAME)) {
        return noHit ? TERMTYPE_47_PITCHER_NO_HIT_WIN_6INNING : TERMTYPE_46_PITCHER_SHUTOUT_WIN_6INNING;
    }
    return 0;
}

}  // namespace game
