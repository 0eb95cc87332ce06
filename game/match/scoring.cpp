// The line score, and when a run that has crossed the plate is credited.
#include "game/match/digest_msg_manager.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"

namespace game {
namespace {

using namespace rules;

/// Innings beyond the table share its last column.
int ColumnOf(int inningIndex) {
    return std::clamp(inningIndex, 0, GameManager::SCORE_INNING_MAX - 1);
}

/// An out is announced at once, so a run that scores after it is told on top of that.
void AnnounceRunAfterOut(GameManager& match) {
    const auto& atBat = match.batterResultP_;
    const auto batter =
        match.GetPlayer(atBat[GameManager::BATTERRESULTP_TEAMID], atBat[GameManager::BATTERRESULTP_PLAYERID]);
    // A fly that qualifies gets its own message. Otherwise a stocked score of 1 or more raises the
    // score count of a message already given, the last one in the stock or, if the stock is empty,
    // the last in the digest list. With both lists empty there is nothing to raise.
    if (batter && StudentOf(*batter).Is_lastBatting_outFieldFly()) {
        match.Regist_digestResultMsg(GameManager::DIGESTRESULTMSGTYPE_SACRIFICE_FLY, 0, 0, batter.get());
    } else if (atBat[GameManager::BATTERRESULTP_GET_SCORE_STOCK] >= 1) {
        DigestMsgManager& feed = *match.digestMsgManager_;
        auto& latest = feed.digestMsgStock_.IsEmpty()
                           ? feed.digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST]
                           : feed.digestMsgStock_;
        if (!latest.IsEmpty()) ++latest.LastElement().paramI_[DigestMsg::PARAMI_GETSCORE];
    }
}

}  // namespace

int GameManager::GetScore(int inningIndex, int teamIndex) const {
    return score_[ARYIDX_GAME][ColumnOf(inningIndex)][teamIndex];
}

void GameManager::SetScore(int inningIndex, int teamIndex, int value) {
    score_[ARYIDX_GAME][ColumnOf(inningIndex)][teamIndex] = value;
}

void GameManager::AddScore(int inningIndex, int teamIndex, int value) {
    SetScore(inningIndex, teamIndex, GetScore(inningIndex, teamIndex) + value);
}

int GameManager::GetScoreSum(int teamId) const {
    int sum = 0;
    // The bound stops at the last column because GetScore clamps to it. Running on to inning
    // SCORE_INNING_MAX would read that shared column again and count its runs twice.
    for (int inning = 0; inning <= std::min(Get_inning(), SCORE_INNING_MAX - 1); ++inning)
        sum += GetScore(inning, teamId);
    return sum;
}

// Side and column are fixed as the run crosses the plate, so crediting it later does not depend on
// the inning at that time.
void GameManager::Stock_score(int addValue) {
    stockScoreList_.Add({Get_inningTern(), ColumnOf(Get_inning()), addValue});
}

bool GameManager::Is_addScoreAble() const {
    const int outs = GetCount(COUNTIDX_OUT);
    const int outsAtHit = paramI_[PARAMI_DEFFENCE_START_OUTCOUNT];
    if (outsAtHit == OUTS_PER_HALF - 1) {
        if (outs >= OUTS_PER_HALF) return false;
        const auto batter = GetOffenceTeam().GetBatter();
        if (outs == outsAtHit && batter && batter->runP_[Player::RUNP_BASE_ARRIVE] == NO_BASE) return false;
    }
    // With three outs to a half, one out and one base at the start give 1 + 1 + 1 = 3, so the run
    // must wait until no force-out is listed and the half is still open. With no outs the sum is 2
    // and it counts at once. Two outs at the start always lead to the second test.
    const int mostOuts = outsAtHit + paramI_[PARAMI_DEFFENCE_START_BASENUM] + 1;
    return mostOuts < OUTS_PER_HALF || (!IsExist_forceOutInfo() && outs < OUTS_PER_HALF);
}

bool GameManager::IsExist_forceOutInfo() const {
    return std::ranges::any_of(GetDeffenceTeam().outInfoList_, [](const Team::OutInfo& out) {
        return out.outType == Team::OUTYPE_FORCEOUT_BASE_GROUNDER ||
               out.outType == Team::OUTYPE_FORCEOUT_BASE_FLY;
    });
}

void GameManager::Add_score(StockScore stock) {
    AddScore(stock.inningIndex, stock.offenceTeamId, stock.addValue);
    PitcherOf(*teams_[OtherSide(stock.offenceTeamId)])
        .AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE, 1);
}

void GameManager::Update_stockScoreList() {
    // Runs that may not be credited yet stay in stock, for a later call to credit or for
    // Clear_stockScoreList to drop.
    if (stockScoreList_.IsEmpty() || !Is_addScoreAble()) return;
    // The member list is emptied before the first run is credited, so a call that came back here
    // from within the loop would not credit the same runs again.
    for (const StockScore run : std::exchange(stockScoreList_, {})) {
        Add_score(run);
        Set_batterResult_update(BATTERRESULTP_GET_SCORE, 1);
        apdat_->PlaySe(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        Start_getScore(run.offenceTeamId);
        if (batterResultP_[BATTERRESULTP_GET_OUT] >= 1) AnnounceRunAfterOut(*this);
    }
    apdat_->PlaySe(RESSOUND_SND_SE_CROWD_NICE_PLAY);
    // Who is losing is asked after the loop, once the stocked runs are on the scoreboard.
    Proc_updatePitcherWinInfo();
    if (IsUserLoseMatch()) ++paramI_[PARAMI_LOSING_DURING_MATCH];
}

void GameManager::Clear_stockScoreList() {
    stockScoreList_.Clear();
}

void GameManager::Proc_updateInningStartScore() {
    paramI_[PARAMI_INNINGSTART_SCORE1] = GetScoreSum(CLUB);
    paramI_[PARAMI_INNINGSTART_SCORE2] = GetScoreSum(OPPONENT);
}

void GameManager::Proc_updatePitcherWinInfo() {
    PitcherOf(Get_userTeam()).Proc_updatePitcherWinInfo(IsUserLoseMatch() ? 0 : 1);
}

void GameManager::Update_baseOn() {
    for (int base = 0; base < BASE_MAX; ++base) {
        // A base is on when a fielder of the defending side holds it; runners play no part. Empty
        // positions are skipped.
        isBaseOn_[base] = std::ranges::any_of(GetDeffenceTeam().deffencePlayerAry_, [&](const auto& fielder) {
            return fielder && fielder->IsOnBase(base);
        });
    }
}

bool GameManager::Is_fullBase(const Player& batter) const {
    // The list holds the batter too, as SendOnField in team.cpp enters him with the runners, so he
    // is part of the number compared with BASE_MAX.
    return batter.GetTeam().offencePlayerList_.Size() == BASE_MAX;
}

bool GameManager::IsBuntOut(const Player& batter) const {
    const auto wasOnBase = [](const auto& figure) { return StartBaseOf(*figure) >= BASE_1; };
    // The saved list from Start_batting_reMatch is searched, so a runner who has since left the
    // field still counts as having started on base.
    return batter.runP_[Player::RUNP_BASE_NEXT_BASE_GOAL] == BASE_1 && StartBaseOf(batter) == NO_BASE &&
           batter.IsBuntSwing() && std::ranges::any_of(GetOffenceTeam().offencePlayerList_save_, wasOnBase) &&
           batterResultP_[BATTERRESULTP_GET_OUT] < 2;
}

bool GameManager::Is_deffence_from_stealBase() const {
    return paramI_[PARAMI_DEFFENCE_FROM_STEALBASE] == 1;
}

}  // namespace game
