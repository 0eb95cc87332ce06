// What a pitch's play came to: the batter's result, its announcement and the records that it goes into.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/world/game_util.h"
#include "game/world/map.h"

namespace game {
namespace {

using namespace rules;
using Match = GameManager;

/// In units of the centre fielder's distance from home: a single fielded further out went over the outfield.
constexpr float DEEP_SINGLE_RATE = 1.1f;

// Relies on the order of the constants: the hit results must stay at or below
// BATTERRESULT_HOMERUN4 and the others above it.
constexpr bool IsHit(int result) {
    return result <= Match::BATTERRESULT_HOMERUN4;
}

// Covers the running home run as well as those sorted by runs, so the constants between those two
// ends must all be home runs.
constexpr bool IsHomeRunResult(int result) {
    return IsHit(result) && result >= Match::BATTERRESULT_RUNNINGHOMERUN;
}

bool WasOutMade(const Match& match) {
    return match.batterResultP_[Match::BATTERRESULTP_GET_OUT] >= 1;
}

int HomeRunResult(const Match& match) {
    // The four home run results are told apart by runs: 3 runs give HOMERUN1 + 2. The clamp keeps
    // the sum within that group even if no run has been credited yet.
    const int runs = std::clamp(match.batterResultP_[Match::BATTERRESULTP_GET_SCORE], 1, Match::BASE_MAX);
    return Match::BATTERRESULT_HOMERUN1 + runs - 1;
}

// Finds the batter among the offence by the player id stored when the at-bat began, and turns the
// base he arrived at into a result. If he is not in the list or has reached no base, the result is
// an out.
int ResultFromRunning(const Match& match) {
    for (const auto& figure : match.GetOffenceTeam().offencePlayerList_) {
        if (figure->paramI_[Player::PARAMI_PLAYERID] != match.batterResultP_[Match::BATTERRESULTP_PLAYERID])
            continue;
        switch (figure->runP_[Player::RUNP_BASE_ARRIVE]) {
            case Match::BASE_1: return Match::BATTERRESULT_HIT1;
            case Match::BASE_2: return Match::BATTERRESULT_HIT2;
            case Match::BASE_3: return Match::BATTERRESULT_HIT3;
            case Match::BASE_HOME: return HomeRunResult(match);
        }
    }
    return Match::BATTERRESULT_OUT;
}

int DecideResult(const Match& match, int value) {
    // An out on the play comes before everything else, whatever value the caller passed and
    // whichever base the batter reached.
    if (WasOutMade(match)) {
        return value == Match::BATTERRESULTVALUE_3STRIKEOUT ? Match::BATTERRESULT_3STRIKE
                                                            : Match::BATTERRESULT_OUT;
    }
    switch (value) {
        case Match::BATTERRESULTVALUE_RUNNINGHOMERUN: return Match::BATTERRESULT_RUNNINGHOMERUN;
        case Match::BATTERRESULTVALUE_HOMERUN: return HomeRunResult(match);
        case Match::BATTERRESULTVALUE_FOURBALL: return Match::BATTERRESULT_FOURBALL;
        case Match::BATTERRESULTVALUE_DEADBALL: return Match::BATTERRESULT_DEADBALL;
        default: return ResultFromRunning(match);
    }
}

int SingleMessage(const Match& match) {
    const auto& atBat = match.batterResultP_;
    // An infield catch is settled by the fielder's position alone; distances are measured only for
    // the outfield.
    if (Match::IsInFieldPosition(atBat[Match::BATTERRESULTP_FIRSTCATCH_POSITION])) {
        return Match::DIGESTRESULTMSGTYPE_HIT1_INFIELD;
    }
    const Vector3D home = Map::GetPosFromBase(Match::BASE_HOME);
    const Vector3D fieldedAt(atBat[Match::BATTERRESULTP_FIRSTCATCH_POSX], 0,
                             atBat[Match::BATTERRESULTP_FIRSTCATCH_POSZ]);
    const float deep =
        DEEP_SINGLE_RATE * GameUtil::GetLenFrom2Pos(home, Map::GetPosFromPosition(Match::POSITION_CENTER));
    // If the centre fielder stands 100 from home, the limit is 110: a ball fielded at 105 fell in
    // front, and one at exactly 110 went over.
    return GameUtil::GetLenFrom2Pos(home, fieldedAt) < deep ? Match::DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_FRONT
                                                            : Match::DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_OVER;
}

void AnnounceHit(Match& match, int result) {
    // From a double on, the messages run in the order of the results.
    static_assert(Match::DIGESTRESULTMSGTYPE_HOMERUN4 - Match::DIGESTRESULTMSGTYPE_HIT2 ==
                  Match::BATTERRESULT_HOMERUN4 - Match::BATTERRESULT_HIT2);
    const auto& atBat = match.batterResultP_;
    // For a home run the batter is looked up by the ids stored at the start of the at-bat; for
    // other hits he is taken from the offence's current batter.
    const auto batter = IsHomeRunResult(result) ? match.GetPlayer(atBat[Match::BATTERRESULTP_TEAMID],
                                                                  atBat[Match::BATTERRESULTP_PLAYERID])
                                                : match.GetOffenceTeam().GetBatter();
    if (result == Match::BATTERRESULT_HIT1) {
        match.Regist_digestResultMsg(SingleMessage(match), atBat[Match::BATTERRESULTP_FIRSTCATCH_POSITION], 0,
                                     batter.get());
    } else {
        // The result's distance from a double is carried over to the messages, so a triple, one
        // above, takes the message one above the double's. A new result or message in this range
        // must be added to both lists at the same place.
        match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_HIT2 + result - Match::BATTERRESULT_HIT2, 0,
                                     0, batter.get());
    }
}

void CelebrateBaseHit(Match& match) {
    const Team& batting = match.GetOffenceTeam();
    if (const auto runner = batting.GetFirstRunner())
        runner->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_HIT);
    match.apdat_->PlaySe(RESSOUND_SND_SE_CROWD_NICE_PLAY);
    // The bubble and the crowd sound are for either side, but the assistant cheers only for the
    // user's team.
    if (batting.IsUserTeam()) {
        match.Regist_assistCheer(Match::ASSISTCHEER_STATE_GLAD, Match::ASSIST_CHEER_FUKIDASHIID_NICEPLAY);
    }
}

void CreditBatter(PlayerData& batter, int result, int runs, bool wasOutMade) {
    // A walk or a dead ball counts in BATTINGNUM_ALL but not in BATTINGNUM. A walk that forces in
    // a run thus adds 1 to the first, nothing to the second and 1 to GETSCORE.
    const bool isFreePass = result == Match::BATTERRESULT_FOURBALL || result == Match::BATTERRESULT_DEADBALL;
    if (IsHit(result)) batter.AddMatchRecord(PlayerData::MATCHRECORD_HITNUM, 1);
    if (IsHomeRunResult(result)) batter.AddMatchRecord(PlayerData::MATCHRECORD_HOMERUNNUM, 1);
    batter.AddMatchRecord(PlayerData::MATCHRECORD_BATTINGNUM_ALL, 1);
    if (!isFreePass) batter.AddMatchRecord(PlayerData::MATCHRECORD_BATTINGNUM, 1);
    if (runs > 0) batter.AddMatchRecord(PlayerData::MATCHRECORD_GETSCORE, runs);
    // This follows the outs made on the play rather than the batter's own result.
    if (wasOutMade) batter.AddMatchRecord(PlayerData::MATCHRECORD_BONTAI, 1);
}

void AddTodaysAtBat(PlayerData& batter, int result, int runs) {
    batter.AddTodayRecord(result, runs);
    // The result is used as an index into the name table, so it has to be one of the BATTERRESULT
    // constants.
    Log::Info(fmt::format("at-bat: {}, runs batted in: {}", Match::BATTERRESULT_NAME[result], runs));
}

void TirePitcher(const Team& fielding, const PlayerData& batter, int result, int runs) {
    // The causes add up: a hit that brings in runs tires the pitcher twice, once for the hit and
    // once for the score. The runs count as one cause however many there are.
    const auto tire = [&](int cause) {
        PitcherOf(fielding).Decrease_physical(cause, batter.Get_evaParamStatus_batter(),
                                              fielding.GetTeamData());
    };
    if (IsHit(result)) tire(PlayerData::DECREASEPHYSICAL_PITCHER_HIT);
    if (result == Match::BATTERRESULT_FOURBALL) tire(PlayerData::DECREASEPHYSICAL_PITCHER_FOURBALL);
    if (runs > 0) tire(PlayerData::DECREASEPHYSICAL_PITCHER_LOSE_SCORE);
}

// Settles the at-bat once: decides the result, announces it, then updates the team, batter and
// pitcher. Runs, outs and the first catch must have been reported before this, since the decision
// reads them.
void FixResult(Match& match, int value) {
    auto& atBat = match.batterResultP_;
    // The flag is set on the first call, so a repeated report cannot credit the same at-bat twice.
    // Set_batterResult_start clears it for the next batter.
    if (std::exchange(atBat[Match::BATTERRESULTP_UPATERESULT], 1) == 1) return;
    // Every run credited on the play so far is batted in: the stock would miss those that an out's
    // announcement, made before its result is fixed, has already told.
    const int runs = atBat[Match::BATTERRESULTP_GET_SCORE];
    // The result is stored before the check for a caught runner, so it is set even when no records
    // follow.
    const int result = atBat[Match::BATTERRESULTP_RESULT] = DecideResult(match, value);
    // A runner caught stealing is no fault of the batter's, who stays up.
    if (match.Is_deffence_from_stealBase()) return;

    Team& batting = match.GetOffenceTeam();
    if (IsHit(result)) {
        AnnounceHit(match, result);
        batting.Add_matchHitNum();
    } else if (result == Match::BATTERRESULT_OUT || result == Match::BATTERRESULT_3STRIKE) {
        batting.paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM] = 0;
    }

    const auto batter = batting.GetBatter();
    // Without a batter there is no one to credit, but the hit has already been announced and
    // counted for the team, and a base hit is still celebrated below.
    if (batter) {
        CreditBatter(StudentOf(*batter), result, runs, WasOutMade(match));
    } else {
        Log::Info("an at-bat ended without a batter");
    }
    if (IsHit(result) && !IsHomeRunResult(result)) CelebrateBaseHit(match);
    if (!batter) return;
    TirePitcher(match.GetDeffenceTeam(), StudentOf(*batter), result, runs);
    AddTodaysAtBat(StudentOf(*batter), result, runs);
}

void AnnounceStolenBases(Match& match) {
    for (const auto& runner : match.GetOffenceTeam().offencePlayerList_) {
        const int reached = runner->runP_[Player::RUNP_BASE_ARRIVE];
        // Taking part in a steal is not enough: the runner must also have arrived at a base other
        // than the one he started from. Each runner who did gets his own message, so a double
        // steal gives two.
        if (runner->IsRunner() && runner->Is_stealBaseAct() && reached != StartBaseOf(*runner)) {
            match.Regist_digestResultMsg(Match::DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS, 0, reached,
                                         runner.get());
        }
    }
}

}  // namespace

// Prepares the record of a new at-bat; it must run before any Set_batterResult_update for that
// batter.
void GameManager::Set_batterResult_start() {
    const Team& batting = GetOffenceTeam();
    const Player& batter = Require(batting.GetBatter());
    // Clearing the whole record resets the runs, the outs and the flag that marks the result as
    // fixed, so the ids have to be written after it.
    batterResultP_ = {};
    batterResultP_[BATTERRESULTP_PLAYERID] = batter.paramI_[Player::PARAMI_PLAYERID];
    batterResultP_[BATTERRESULTP_TEAMID] = SideOf(batter);
    batterResultP_[BATTERRESULTP_PLAYER_DATAID] = batter.paramI_[Player::PARAMI_PLAYERDATAID];
    for (const auto& figure : batting.offencePlayerList_) {
        const int base = StartBaseOf(*figure);
        // The offset from BASE_1 picks the flag: a runner starting on BASE_2 sets the one after
        // RUNNER_BASE1. Figures whose start base is below BASE_1 set none.
        if (base >= BASE_1) batterResultP_[BATTERRESULTP_RUNNER_BASE1 + base - BASE_1] = 1;
    }
}

// The index decides how value is read: as a BATTERRESULTVALUE for the result, as an amount to add
// for runs and outs, and as a plain value for the first catch. The steal and outfield fly cases
// ignore it, and other indexes do nothing.
void GameManager::Set_batterResult_update(int batterResultPIndex, int value) {
    switch (batterResultPIndex) {
        case BATTERRESULTP_RESULT: FixResult(*this, value); break;
        case BATTERRESULTP_RESULT_STEALBASE: AnnounceStolenBases(*this); break;
        case BATTERRESULTP_RESULT_OUTFIELD_FLYOUT: batterResultP_[batterResultPIndex] = 1; break;
        // Runs go into the play's total, which FixResult reads, and into the stock, which is
        // counted separately so that it can be used up by announcements without changing the
        // total.
        case BATTERRESULTP_GET_SCORE:
            batterResultP_[BATTERRESULTP_GET_SCORE] += value;
            batterResultP_[BATTERRESULTP_GET_SCORE_STOCK] += value;
            break;
        case BATTERRESULTP_GET_OUT: batterResultP_[batterResultPIndex] += value; break;
        // These are overwritten rather than added up, so a second report replaces the first.
        case BATTERRESULTP_FIRSTCATCH_POSITION:
        case BATTERRESULTP_FIRSTCATCH_POSX:
        case BATTERRESULTP_FIRSTCATCH_POSZ: batterResultP_[batterResultPIndex] = value; break;
    }
}

}  // namespace game
