/*
 * Checks when a match is over and what its end writes into the club, opponent, tournament and
 * student records. The tests set the score and the day's figures by hand, then either ask the
 * match a question or let Set_matchEndInfo book the result. Bookings add up over repeated calls on
 * the same fixture, so a test either counts on the running totals or resets the counters between
 * its rows. The last two tests cover the choice of the pitcher credited with the result, which
 * depends on the score and on the order in which the pitchers joined.
 */
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using MatchEnd = RulesTest;

// Innings count from 0, so 8 is the ninth. The club bats in half 0 and the opponents in half 1,
// which is why only a run in half 1 can end the match at once. A lead of ten ends it in the fifth,
// but a lead of nine does not. A side that leads before the opponents' last half still has to wait
// for that half, unless the leader is the opponents.
TEST_F(MatchEnd, ComesByTheInningTheScoreAndWhoBatsLast) {
    const struct {
        int inning, half, club, opponents;
        bool allowsDraw, atThirdOut, afterRun;
    } cases[] = {
        {4, 0, 10, 0, false, false, false}, {4, 1, 10, 0, false, true, false},
        {4, 0, 0, 10, false, true, false},  {4, 1, 0, 10, false, true, true},
        {4, 1, 0, 9, false, false, false},  {4, 1, 0, 0, true, false, false},
        {8, 0, 0, 1, false, true, false},   {8, 0, 1, 0, false, false, false},
        {8, 1, 1, 0, false, true, false},   {8, 1, 0, 1, false, true, true},
        {8, 1, 1, 1, false, false, false},  {8, 1, 1, 1, true, true, false},
        {8, 0, 1, 1, true, false, false},   {9, 1, 1, 1, true, false, false},
        {9, 1, 1, 2, false, true, true},
    };
    for (const auto& c : cases) {
        SetHalf(c.inning, c.half);
        SetScore(c.club, c.opponents);
        // Plain assignment, not an added bit, so that a row allowing a draw does not pass its flag
        // on to the next one.
        tournament.flag_ = c.allowsDraw ? TournamentData::FLAG_DRAW : 0;
        // The message is the index of the row, got by subtracting the start of the array from the
        // address of the row.
        EXPECT_EQ(match.IsFinishGame(false, Match::FINISHGAMEEND_CHTYPE_3OUT), c.atThirdOut) << &c - cases;
        EXPECT_EQ(match.IsFinishGame(false, Match::FINISHGAMEEND_CHTYPE_GETSCORE), c.afterRun) << &c - cases;
    }
}

TEST_F(MatchEnd, WinsAndLossesGoIntoTheRecordsButADrawOnlyIntoTheStudents) {
    Member(3).todayRecord_[PlayerData::MATCHRECORD_HITNUM] = 2;
    // The rows are one season played in order, and each builds on the streaks left by the row
    // before. The draw leaves the run of three losses as it was. The win after it ends that run
    // and reports the ended slump, and the next win takes the report back to 0.
    const struct {
        int club, opponents, winStreak, loseStreak, endedSlump;
    } season[] = {{0, 1, 0, 1, 0}, {0, 1, 0, 2, 0}, {0, 1, 0, 3, 0},
                  {1, 1, 0, 3, 0}, {1, 0, 1, 0, 1}, {1, 0, 2, 0, 0}};
    for (const auto& game : season) {
        SetScore(game.club, game.opponents);
        match.Set_matchEndInfo();
        EXPECT_EQ(udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_WINNUM], game.winStreak);
        EXPECT_EQ(udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM], game.loseStreak);
        EXPECT_EQ(udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSESTOP], game.endedSlump);
    }
    // The opponent's record is kept from the user's side: 2 wins and 3 losses out of six matches,
    // with the draw in neither.
    EXPECT_EQ(opponent.paramI_[TeamData::PARAMI_USER_WINNUM], 2);
    EXPECT_EQ(opponent.paramI_[TeamData::PARAMI_USER_LOSENUM], 3);
    EXPECT_EQ(tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM], 2);
    // The 2 hits stay in the day's record through all six calls and are added each time, the draw
    // included: 6 times 2 is 12.
    EXPECT_EQ(Member(3).Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM), 12);
    EXPECT_EQ(Member(0).Get_allRecord(PlayerData::ALLRECORD_PLAYER_JOINNUM), 6);
    EXPECT_EQ(Member(0).Get_allRecord(PlayerData::ALLRECORD_PITCHER_WINNUM), 2);
    EXPECT_EQ(Member(0).Get_allRecord(PlayerData::ALLRECORD_PITCHER_LOSENUM), 3);
    EXPECT_EQ(Member(0).Get_allRecord(PlayerData::ALLRECORD_PITCHER_FOURBALLNUM), 0);
}

TEST_F(MatchEnd, ADaysFiguresGoIntoTheMatchingSeasonTotals) {
    // The first of the nine both bats and pitches. Every counter of his day differs, so that each total
    // shows which one it took.
    PlayerData& student = Member(0);
    for (int record = 0; record < PlayerData::MATCHRECORD_MAX; ++record)
        student.todayRecord_[record] = 50 + record;
    const struct {
        int today, season;
        int before, after;
    } figures[] = {
        {PlayerData::MATCHRECORD_BATTINGNUM, PlayerData::ALLRECORD_BATTER_BATTINGNUM, 30, 34},
        {PlayerData::MATCHRECORD_HITNUM, PlayerData::ALLRECORD_BATTER_HITNUM, 12, 14},
        {PlayerData::MATCHRECORD_HOMERUNNUM, PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 3, 4},
        {PlayerData::MATCHRECORD_GETSCORE, PlayerData::ALLRECORD_BATTER_GETSCORE, 8, 11},
        {PlayerData::MATCHRECORD_PITCHER_OUTNUM, PlayerData::ALLRECORD_PITCHER_OUTNUM, 40, 67},
        {PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE, PlayerData::ALLRECORD_PITCHER_ENEMYSCORENUM, 10, 13},
        {PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM, PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM, 20, 27},
        {PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM, PlayerData::ALLRECORD_PITCHER_FOURBALLNUM, 5, 7},
        {-1, PlayerData::ALLRECORD_PITCHER_MATCHNUM, 4, 5},
        {-1, PlayerData::ALLRECORD_BATTER_STOLENBASE, 6, 6},
    };
    // This runs after the loop that filled the day's counters, so the chosen ones now hold exactly
    // what the total should gain, such as 67 - 40 = 27 outs. A today of -1 marks a total with no
    // counter of the day in this table: matches pitched goes up by one by itself, and stolen bases
    // stay at 6.
    for (const auto& f : figures) {
        if (f.today >= 0) student.todayRecord_[f.today] = f.after - f.before;
        student.Add_allRecord(f.season, f.before);
    }
    SetScore(3, 3);
    match.Set_matchEndInfo();
    for (const auto& f : figures) EXPECT_EQ(student.Get_allRecord(f.season), f.after) << f.season;
}

TEST_F(MatchEnd, AFormalTournamentIsWonOnlyByWinningItsLastRound) {
    const struct {
        int rounds, round;
        // none
        bool isVictory;
    } cases[] = {{1, 0, true}, {4, 0, false}, {4, 2, false}, {4, 3, true}};
    // Four entries, enough for the longest tournament in the table.
    tournament.matchTeamData_ = {&opponent, &opponent, &opponent, &opponent};
    for (const auto& c : cases) {
        tournament.tournamentRoundNum_ = c.rounds;
        // Rounds count from 0, so round 3 of 4 is the final, and round 0 is the final when there
        // is only one.
        tournament.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        // Both counters add up over calls, so they restart for each row. The match win is then 1
        // in all rows, and the victory follows the last round alone.
        tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM] = 0;
        tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM] = 0;
        SetScore(2, 1);
        match.Set_matchEndInfo();
        EXPECT_EQ(tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM], 1);
        EXPECT_EQ(tournament.paramI_[TournamentData::PARAMI_VICTORY_NUM], c.isVictory ? 1 : 0)
            << c.round + 1 << " of " << c.rounds;
    }
}

TEST_F(MatchEnd, TheWinGoesToTheFirstPitcherWhoLedAndGotAnOut) {
    SetScore(1, 0);
    // Member(0) is already on the list as the starter, and the other two join behind him. The
    // order of joining decides between equals.
    for (const int slot : {1, 2}) Batting().Join_pitcherData(&Member(slot));
    EXPECT_EQ(match.Get_winLosePitcherData(), &Member(0));
    // With a lead noted for both, the earlier one is chosen although neither has an out yet. An
    // out then puts Member(2) ahead of him: having one counts for more than having come first.
    for (const int slot : {1, 2}) Member(slot).Proc_updatePitcherWinInfo(1);
    EXPECT_EQ(match.Get_winLosePitcherData(), &Member(1));
    Member(2).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_OUTNUM, 1);
    EXPECT_EQ(match.Get_winLosePitcherData(), &Member(2));
}

TEST_F(MatchEnd, TheLossGoesToTheFirstPitcherWhoTrailedAndGotAnOut) {
    SetScore(0, 1);
    for (const int slot : {1, 2}) Batting().Join_pitcherData(&Member(slot));
    // The same method names the loser when the score is a defeat. The starter has an out but is
    // noted as having led, so he is passed over, and Member(1) stands until a later pitcher who
    // trailed gets an out.
    Member(0).Proc_updatePitcherWinInfo(1);
    Member(0).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_OUTNUM, 1);
    EXPECT_EQ(match.Get_winLosePitcherData(), &Member(1));
    Member(2).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_OUTNUM, 1);
    EXPECT_EQ(match.Get_winLosePitcherData(), &Member(2));
}

}  // namespace
}  // namespace game
