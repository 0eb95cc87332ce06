// The count, the outs, and the start of each half-inning and each at-bat.
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

using namespace rules;

// Keeps the count of the at-bat and moves the match from out to out, batter to batter and half to
// half. Pitch results enter through Proc_count, which raises a counter and, for an out or a bunt
// that makes the last strike, runs CountOut; the third out then either ends the game or asks for a
// change of sides. ChangeInningTern flips the batting side, Init_inning prepares the new half and
// Init_batter each at-bat. Innings count from 0 and the club bats first, so an inning is complete
// when the turn comes back to CLUB.
constexpr int FULL_INNING_NUM = 9;
constexpr int OUT_CHEER_WAIT = 10;
/// Batters that a pitcher's aura outlasts, besides the one it was raised for.
constexpr int PITCHER_AURA_BATTERS = 2;

// SHORT_NOTLAST shortens the matches of a formal tournament except its last one, which is played
// at full length, as are informal matches of that type.
bool IsShortMatch(const TournamentData& tournament) {
    switch (tournament.tournamentInningNumType_) {
        case TournamentData::TOURNAMENT_INNINGNUM_TYPE_SHORT: return true;
        case TournamentData::TOURNAMENT_INNINGNUM_TYPE_SHORT_NOTLAST:
            return tournament.IsTournamentFormal() && !tournament.IsTournamentLastMatch();
        default: return false;
    }
}

void CountOut(GameManager& match) {
    match.AddCount(GameManager::COUNTIDX_OUT, 1);
    match.Set_batterResult_update(GameManager::BATTERRESULTP_GET_OUT, 1);
    // An out made on a steal leaves the batter at the plate, so the balls and strikes stand; after
    // other outs they start afresh.
    if (!match.Is_deffence_from_stealBase()) match.Refresh_strikeBallCount();
    if (match.GetDeffenceTeam().IsUserTeam()) {
        match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD_MINI,
                                 GameManager::ASSIST_CHEER_FUKIDASHIID_CHEER, OUT_CHEER_WAIT);
    }
    if (match.GetCount(GameManager::COUNTIDX_OUT) < OUTS_PER_HALF) return;
    // The end of the game is tested while the inning and side still describe the half just played.
    // If Proc_finishGameEnd returns true, the step is left as it is and no change of sides is
    // begun.
    if (!match.Proc_finishGameEnd(GameManager::FINISHGAMEEND_CHTYPE_3OUT)) {
        match.ChangeStep(GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE);
    }
}

void PlaceTestRunners(Team& batting) {
    if (MyConfig::DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE3) batting.Test_setRunner(GameManager::BASE_3);
    if (MyConfig::DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE2) batting.Test_setRunner(GameManager::BASE_2);
    if (MyConfig::DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE1) batting.Test_setRunner(GameManager::BASE_1);
}

// Called once per at-bat from Init_batter. With the counter at 0, the next two at-bats raise it to
// 1 and 2 and keep the aura; the third makes it 3 and ends it. Without an aura the counter doesn't
// move.
void WearDownPitcherAura(GameManager& match) {
    PlayerData& pitcher = PitcherOf(match.GetDeffenceTeam());
    if (pitcher.Get_matchAuraId() == PlayerData::AURAID_NONE) return;
    if (++pitcher.paramI_[PlayerData::PARAMI_AURA_PITCHER_MATCHNUM] <= PITCHER_AURA_BATTERS) return;
    pitcher.End_matchAura();
    // The explanation is given once, and not while the outs still stand at a full half; the aura
    // ends either way.
    if (!match.apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_DISAPPEAR_PITCHER_AURA) &&
        match.GetCount(GameManager::COUNTIDX_OUT) < OUTS_PER_HALF) {
        match.apdat_->ExecEvent(AppData::EVENT_INIT_DISAPPEAR_PITCHER_AURA,
                                pitcher.GetName1() + "\t" + pitcher.GetHonorific());
    }
}

}  // namespace

void GameManager::AddCount(int countIndex, int value) {
    count_[ARYIDX_GAME][countIndex] += value;
    if (countIndex != COUNTIDX_OUT) return;
    // An out is also credited to the pitcher now on defence, one per call, so outs must be added
    // here and not through SetCount.
    PitcherOf(GetDeffenceTeam()).AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_OUTNUM, 1);
    Add_chancePinchOutCnt();
}

void GameManager::Proc_count(int countType) {
    switch (countType) {
        case COUNTTYPE_BALL: AddCount(COUNTIDX_BALL, 1); break;
        case COUNTTYPE_STRIKE: AddCount(COUNTIDX_STRIKE, 1); break;
        case COUNTTYPE_FOUL:
            // A foul can't be the strike that puts the batter out: with one strike left to go the
            // count stays put.
            if (GetCount(COUNTIDX_STRIKE) < STRIKES_TO_STRIKE_OUT - 1) AddCount(COUNTIDX_STRIKE, 1);
            break;
        case COUNTTYPE_BUNT_FALSE:
            AddCount(COUNTIDX_STRIKE, 1);
            // Unlike a plain foul, a failed bunt may complete the strikeout, and the out is booked
            // right here. COUNTTYPE_STRIKE and COUNTTYPE_BALL only raise their counters;
            // IsCountStrikeOut and IsCountFourBall tell when the limit is reached.
            if (IsCountStrikeOut()) CountOut(*this);
            break;
        case COUNTTYPE_OUT: CountOut(*this); break;
    }
}

bool GameManager::IsCountStrikeOut() const {
    return GetCount(COUNTIDX_STRIKE) >= STRIKES_TO_STRIKE_OUT;
}

bool GameManager::IsCountFourBall() const {
    return GetCount(COUNTIDX_BALL) >= BALLS_TO_WALK;
}

void GameManager::Refresh_strikeBallCount() {
    SetCount(COUNTIDX_BALL, 0);
    SetCount(COUNTIDX_STRIKE, 0);
}

void GameManager::Set_gameInningNum() {
    const TournamentData* tournament = udat_->Get_matchTournamentData();
    // Without a tournament the match has full length. Init_inning and the test for the end of the
    // game compare innings with this value.
    GAME_INNING_NUM = tournament && IsShortMatch(*tournament) ? GAME_INNING_SHORT_NUM : FULL_INNING_NUM;
}

bool GameManager::Is_shortInningGame() const {
    return GAME_INNING_NUM < FULL_INNING_NUM;
}

void GameManager::Set_inning(bool isDigest, int value) {
    paramI_[isDigest ? PARAMI_INNING_DIGEST : PARAMI_INNING] = value;
}

void GameManager::Add_inning(bool isDigest, int value) {
    Set_inning(isDigest, Get_inning(isDigest) + value);
}

void GameManager::Set_inningTern(bool isDigest, int value) {
    paramI_[isDigest ? PARAMI_INNING_TERN_DIGEST : PARAMI_INNING_TERN] = value;
}

void GameManager::Add_inningTern(bool isDigest, int value) {
    Set_inningTern(isDigest, Get_inningTern(isDigest) + value);
}

void GameManager::ChangeInningTern() {
    // Must come before the flip, since the flag is chosen by the side that was batting when a
    // steal ended the half.
    if (Is_deffence_from_stealBase()) OnFlag(FLAG_BATTER_CUT_SHORT[Get_inningTern()]);
    Set_inningTern(false, OtherSide(Get_inningTern()));
    // For example, inning 0 CLUB goes to inning 0 OPPONENT, and then to inning 1 CLUB.
    if (Get_inningTern() == CLUB) Add_inning(false, 1);
    SetCount(COUNTIDX_OUT, 0);
    for (const auto& team : teams_) team->ChangeInningTern();
    Clear_stockScoreList();
    Clear_callReferee_ternChange();
    paramI_[PARAMI_RESERVE_INSTRUCTION] = 0;
}

void GameManager::Init_inning() {
    for (const auto& team : teams_) team->digestBatterList_.Clear();
    const bool isFirstHalf = Get_inning() == 0 && Get_inningTern() == CLUB;
    // Messages already in the digest's list survive the opening half of the match; later halves
    // start with an empty list.
    if (IsDigest() && !isFirstHalf) digestResultMsgList_.Clear();
    PlayerData::End_matchAuraAll();
    Proc_updateInningStartScore();
    PlaceTestRunners(GetOffenceTeam());
    // Since innings count from 0, a nine-inning match reaches this in inning 9, its tenth. The
    // event runs only if it hasn't been seen before.
    if (Get_inning() >= GAME_INNING_NUM && !apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_EXTENDED_GAME)) {
        apdat_->ExecEvent(AppData::EVENT_INIT_EXTENDED_GAME);
    }
    Proc_matchChangeBgm(CHANGEBGMPLACE_INNING);
}

void GameManager::Init_batter() {
    Refresh_strikeBallCount();
    GetOffenceTeam().Start_batting();
    ChangeBatterInfoState(BATTERINFOSTATE_P01_FADEIN);
    digestP_[DIGESTP_RESULTMSG_PRIORITY_MANAGER] = 0;
    digestP_[DIGESTP_RESULTMSG_PRIORITY_PLAYER] = 0;
    digestP_[DIGESTP_RESULTMSG_PRIORITY_ELSE] = 0;
    Change_digestInstructionState(DIGESTINSTRUCTION_STATE_NONE);
    paramI_[PARAMI_COACHDIRECT_CONFIRM] = 0;
    paramI_[PARAMI_COACHDIRECT_CNT] = 0;
    WearDownPitcherAura(*this);
    Proc_matchChangeBgm(CHANGEBGMPLACE_BATTER);
    if (MyConfig::DEBUG_CHMODE_MATCH_CH_SAVELOAD) SerializeMatchData(0);
}

}  // namespace game
