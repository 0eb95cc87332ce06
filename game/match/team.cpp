// A side's line-up, its batting order and its counters.
#include "game/match/team.h"

#include <algorithm>

#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/map.h"
#include "game/world/player.h"

namespace game {
namespace {

// The same value that IsLineUpComplete takes as having no position.
constexpr int NO_POSITION = -1;
constexpr float WALK_UP_SPEED_RATE = 2.0f;
constexpr int WALK_UP_CHEER_WAIT = 15;
/// Frames for which a batter stands in the box before he takes his stance.
constexpr int STANCE_WAIT = 10;

/// Where a column of a school's batting statistics goes in its stand-in's records.
struct BattingFigure {
    int column;
    int matchRecord;
    int careerRecord;
};

constexpr BattingFigure BATTING_FIGURES[] = {
    {TeamData::CPU_BATTER_BATTINGNUM, PlayerData::MATCHRECORD_BATTINGNUM,
     PlayerData::ALLRECORD_BATTER_BATTINGNUM},
    {TeamData::CPU_BATTER_HITNUM, PlayerData::MATCHRECORD_HITNUM, PlayerData::ALLRECORD_BATTER_HITNUM},
    {TeamData::CPU_BATTER_HRNUM, PlayerData::MATCHRECORD_HOMERUNNUM, PlayerData::ALLRECORD_BATTER_HOMERUNNUM},
    {TeamData::CPU_BATTER_SCORE, PlayerData::MATCHRECORD_GETSCORE, PlayerData::ALLRECORD_BATTER_GETSCORE},
};

// The figures are set and not added, since the pool row may still hold those of another school.
// The at-bats go into two match records, and the pitching figures into the row of each slot, not
// just the pitcher's.
void CopyStatistics(PlayerData& standIn, const TeamData& school, int slot) {
    const auto& batting = school.cpu_batter_[slot];
    for (const BattingFigure& figure : BATTING_FIGURES) {
        standIn.SetMatchRecord(figure.matchRecord, batting[figure.column]);
        standIn.Set_allRecord(figure.careerRecord, batting[figure.column]);
    }
    standIn.SetMatchRecord(PlayerData::MATCHRECORD_BATTINGNUM_ALL, batting[TeamData::CPU_BATTER_BATTINGNUM]);
    standIn.SetMatchRecord(PlayerData::MATCHRECORD_PITCHER_OUTNUM,
                           school.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM]);
    standIn.SetMatchRecord(PlayerData::MATCHRECORD_PITCHER_ENEMY_GETSCORE,
                           school.cpu_pitcher_[TeamData::CPU_PITCHER_LOST_SCORE]);
}

/// The pool is shared by every school, so the school gives its pitcher his hand; the others keep their own.
void GiveThrowingHand(PlayerData& standIn, const TeamData& school, int slot) {
    // An opponent's batting slot is also his position.
    if (slot != GameManager::POSITION_PITCHER) return;
    if (school.Check(TeamData::FLAG_TEAMDATA_LEFTY_ACE)) {
        standIn.flag_ |= PlayerData::FLAG_LEFTHAND_PLAYER;
    } else {
        // The flag must be cleared as well as set, because the row may still carry it from a
        // school with a left-handed pitcher.
        standIn.flag_ &= ~PlayerData::FLAG_LEFTHAND_PLAYER;
    }
}

/// Turns a row of the shared pool into the school's player of that batting slot.
PlayerData& CastOpponent(const TeamData& school, int slot) {
    PlayerData& standIn = Require(PlayerData::cpuDataList[slot]);
    standIn.Load_paramStatus_warPotential(school);
    GiveThrowingHand(standIn, school, slot);
    // The row is used again for each school, so the earlier pitches go before the common one and
    // the school's own are added.
    standIn.throwBallAryList_.Clear();
    standIn.Add_throwBallData(Require(ThrowBallData::data_throwBallData));
    for (const int pitch : school.learnThrowBallData_)
        standIn.Add_throwBallData(Team::apdat_->throwBallData_[pitch]);
    CopyStatistics(standIn, school, slot);
    return standIn;
}

template <typename T>
void PutFirstUnlessListed(Vector<T>& list, const T& element) {
    // Someone already listed keeps his place, so calling a batter twice neither doubles nor moves
    // him.
    if (!list.Contains(element)) list.InsertElementAt(element, 0);
}

/// Enters the next batter at the back of the runners, with a clean slate.
std::shared_ptr<Player> SendOnField(Team& team, int runState) {
    // The called-up player goes in at index 0, ahead of the runners in the list, and GetBatter
    // looks for him there. His run values are zeroed before the run state is changed, so that
    // whatever the new state sets is not wiped.
    const auto player = team.Get_batterCallPlayer();
    PutFirstUnlessListed(team.offencePlayerList_, player);
    Require(player).runP_.Fill(0);
    player->ChangeRunState(runState);
    player->OffFlag(Player::FLAG_RUNNER_DELETE);
    return player;
}

bool IsTense(const GameManager& match) {
    return match.IsUserChance() || match.IsUserPinch();
}

// Queues the batter's way in as scripts: walk to the box on his side of the plate, turn, wait,
// take the stance. The order of the Add calls is the order of the steps. At a chance or pinch of
// the user the speech bubbles are different, and the assist cheers for the user's team alone.
void WalkUp(const Team& team, Player& batter) {
    GameManager& match = *team.gameManager_;
    const Vector3D& box = Map::POSITION_POS[batter.IsLeftHandPlayer() ? GameManager::POSITION2_BATTER_L
                                                                      : GameManager::POSITION2_BATTER_R];
    batter.AddScript_moveGoalPos(static_cast<int>(box.x_), static_cast<int>(box.z_), true,
                                 WALK_UP_SPEED_RATE);

    const bool tense = IsTense(match);
    batter.Regist_charaFukidashi_player(tense ? Player::FUKIDASHI_PLAYER_GO_BATTERBOX_CHANCE
                                              : Player::FUKIDASHI_PLAYER_GO_BATTERBOX);
    if (team.IsUserTeam()) {
        match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD_MINI,
                                 tense ? GameManager::ASSIST_CHEER_FUKIDASHIID_CHANCE
                                       : GameManager::ASSIST_CHEER_FUKIDASHIID_CHEER,
                                 WALK_UP_CHEER_WAIT);
    }

    batter.AddScript_changeDirect8(Player::DIRECT_RIGHT);
    // A digest leaves out the pause.
    if (!match.IsDigest()) batter.AddScript_wait(STANCE_WAIT);
    batter.AddScript_setUpBatting();
}

}  // namespace

// Has to run before StartMatch and GetTeamData, which go through these pointers. They belong to
// the class, so the reset in Init leaves them standing.
void Team::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
}

// The whole object is replaced by a fresh one, which drops lists, counters and line-up of the last
// match. The ids must therefore be set after that, and StartMatch comes later because it reads
// them.
void Team::Init(int teamId, int teamDataId) {
    *this = Team();
    gameManager_ = &GameManager::GetInstance();
    paramI_[PARAMI_TEAMID] = teamId;
    paramI_[PARAMI_DATAID] = teamDataId;
}

void Team::StartMatch() {
    playerList_.Clear();
    const bool isMyTeam = IsUserTeam();
    for (int slot = 0; slot < PLAYER_NUM; ++slot) {
        const auto player = std::make_shared<Player>();
        // The club's students come from the edited batting order, the opponent's from the pool.
        // The pool is indexed by slot alone, so casting a second school would overwrite the first.
        PlayerData& student =
            isMyTeam ? Require(udat_->startMemberData_order_[slot]) : CastOpponent(*GetTeamData(), slot);
        player->SetPlayerId(student.id_, paramI_[PARAMI_TEAMID], slot, slot);
        player->Set_moveSpeedAry();
        playerList_.Add(player);
        player->pos_ = player->GetMyBenchPos();
        FaceFieldFromBench(*player);
        student.Set_matchPhysical();
        Join_batterData(&student);
    }
    if (isMyTeam) {
        // The whole club is prepared, not just the nine, because a substitution can bring in a
        // student from the bench.
        for (PlayerData* member : udat_->playerDataList_) member->Set_matchPhysical();
    }
    // Comes last because it deals out batting slots and positions from the finished playerList_.
    Init_battingOrder_and_deffence(isMyTeam);
}

void Team::FaceFieldFromBench(Player& player) const {
    const int facing = IsUserTeam() ? Player::DIRECT_DOWN_RIGHT : Player::DIRECT_UP_RIGHT;
    player.ChangeDirect8(facing);
    player.ChangeDirect4(facing);
}

void Team::Init_battingOrder_and_deffence(bool isMyTeam) {
    if (isMyTeam) {
        // The marks of earlier matches are taken off all students first; the loop below then marks
        // the nine who start.
        for (PlayerData& student : apdat_->playerData_) student.Clear_matchJoin();
    }
    // Emptied first, or SetDeffencePosition would take the former figures for occupants and strip
    // them of their positions.
    deffencePlayerAry_.Fill(nullptr);
    for (int slot = 0; slot < PLAYER_NUM; ++slot) {
        battingOrderPlayerAry_[slot] = playerList_[slot];
        Player& player = *playerList_[slot];
        PlayerData& student = *player.GetPlayerData();
        // An opponent plays the position with the number of his batting slot, which
        // GiveThrowingHand also counts on.
        SetDeffencePosition(player, isMyTeam ? student.Get_deffenceId() : slot);
        if (isMyTeam) student.Regist_matchJoin();
    }
    // Needs the loop above to have put someone at the pitcher's position; Require stands guard
    // over that.
    Join_pitcherData(Require(GetPitcher()).GetPlayerData());
}

// A position out of range, -1 included, is ignored and the player keeps what he had. The figure
// must be owned by a shared_ptr, because shared_from_this is called on it.
void Team::SetDeffencePosition(Player& player, int positionId) {
    if (positionId < 0 || positionId >= PLAYER_NUM) return;
    auto& place = deffencePlayerAry_[positionId];
    // The former occupant loses his position before the new one receives it. In this order a
    // player put where he already stands is set to -1 and then back to his position.
    if (place) place->paramI_[Player::PARAMI_DEFFENCE_POSITION] = NO_POSITION;
    place = player.shared_from_this();
    player.paramI_[Player::PARAMI_DEFFENCE_POSITION] = positionId;
}

TeamData* Team::GetTeamData() const {
    return &apdat_->teamData_[paramI_[PARAMI_DATAID]];
}

std::shared_ptr<Player> Team::Get_batterCallPlayer() const {
    return battingOrderPlayerAry_[paramI_[PARAMI_BATTERCALL_INDEX]];
}

// Brings the called-up batter onto the field and on his way to the box, then refreshes his flags
// and digest values. With call set, the manager is told of the at-bat too. The batter index does
// not move here; Proc_setNextBatterIndex does that.
std::shared_ptr<Player> Team::SetBatter(bool call) {
    const auto batter = SendOnField(*this, Player::RUNPSTATE_BATTER);
    WalkUp(*this, *batter);

    PlayerData& student = *batter->GetPlayerData();
    // The figure may still carry these from an earlier at-bat. The bunt flag is then set again
    // only if the student is due to bunt in this batting slot.
    batter->OffFlag(Player::FLAG_RUNNER_OUT | Player::FLAG_BUNT_ATBAT);
    if (student.IsBuntAtBat(batter->paramI_[Player::PARAMI_BATTINGORDER]))
        batter->OnFlag(Player::FLAG_BUNT_ATBAT);

    PutFirstUnlessListed(digestBatterList_, batter);
    student.Update_digestParam();
    gameManager_->Change_effResultSlideState(GameManager::EFFP_RESULTSLIDESTATE_NONE, 0, 0);

    if (call) {
        // He alone in the list means no other batter has been entered since it was last empty, so
        // the inning is announced before his at-bat.
        if (digestBatterList_.Size() == 1)
            gameManager_->Call_manager(GameManager::MANAGERCALL_INNING_START, batter.get());
        gameManager_->Call_manager(GameManager::MANAGERCALL_ATBATIN, batter.get());
    }
    return batter;
}

void Team::Start_batting() {
    // The batter must be called first, since that enters him in the list the loop goes through.
    SetBatter(true);
    for (const auto& player : offencePlayerList_) player->Start_batting();
}

void Team::Start_batting_reMatch() {
    // Keeps the list as it stands before play starts; GameManager::IsBuntOut later asks it who
    // started on a base.
    offencePlayerList_save_ = offencePlayerList_;
    for (const auto& player : offencePlayerList_) player->Start_batting_reMatch();
    Require(GetBatter()).ChangeRunState(Player::RUNPSTATE_BATTER);
}

void Team::Proc_setNextBatterIndex() {
    // Wraps round after the last slot: with nine players, slot 8 gives (8 + 1) % 9 = 0.
    paramI_[PARAMI_BATTERCALL_INDEX] = (paramI_[PARAMI_BATTERCALL_INDEX] + 1) % PLAYER_NUM;
}

// May answer null, so callers either test the result, as Is_addScoreAble does, or insist on it
// with Require.
std::shared_ptr<Player> Team::GetBatter() const {
    // The one called up stands first until he leaves the field; once he has walked off after an out, a
    // runner stands first, and he is never the batter.
    if (!offencePlayerList_.IsEmpty() && offencePlayerList_[0] == Get_batterCallPlayer())
        return offencePlayerList_[0];
    // The last at-bat stands in while its batter has left the field, or until the next is called, but only
    // for his own side: from the change of sides to the first batter of the half it belongs to the other
    // side, whose batter this side has not.
    const auto& atBat = gameManager_->batterResultP_;
    if (atBat[GameManager::BATTERRESULTP_TEAMID] != paramI_[PARAMI_TEAMID]) return nullptr;
    return gameManager_->GetPlayer(atBat[GameManager::BATTERRESULTP_TEAMID],
                                   atBat[GameManager::BATTERRESULTP_PLAYERID]);
}

std::shared_ptr<Player> Team::GetPitcher() const {
    return deffencePlayerAry_[GameManager::POSITION_PITCHER];
}

std::shared_ptr<Player> Team::GetCatcher() const {
    return deffencePlayerAry_[GameManager::POSITION_CATCHER];
}

// Searches this side's figures and answers null when none has the id.
std::shared_ptr<Player> Team::GetPlayerFormPlayerId(int playerId) const {
    for (const auto& player : playerList_) {
        if (player->paramI_[Player::PARAMI_PLAYERID] == playerId) return player;
    }
    return nullptr;
}

void Team::Join_batterData(PlayerData* playerData) {
    // A student who leaves and returns keeps his one entry, in the order of first joining.
    if (!joinBatterDataList_.Contains(playerData)) joinBatterDataList_.Add(playerData);
}

void Team::Join_pitcherData(PlayerData* playerData) {
    if (!joinPitcherDataList_.Contains(playerData)) joinPitcherDataList_.Add(playerData);
}

// To be called on the side at bat: the hit is charged to the pitcher of whichever side is
// fielding.
void Team::Add_matchHitNum() {
    ++paramI_[PARAMI_MATCH_HITNUM];
    const int inARow = ++paramI_[PARAMI_MATCH_CONTINUEHITNUM];
    paramI_[PARAMI_MATCH_CONTINUEHITNUM_DISPCNT] = 0;
    // The record keeps the longest run of hits. With a record of 2, a third hit in a row makes it
    // 3; a shorter run later leaves it at 3.
    paramI_[PARAMI_MATCH_CONTINUEHITNUM_RECORD] =
        std::max(paramI_[PARAMI_MATCH_CONTINUEHITNUM_RECORD], inARow);
    Require(gameManager_->GetDeffenceTeam().GetPitcher())
        .GetPlayerData()
        ->AddMatchRecord(PlayerData::MATCHRECORD_PITCHER_ENEMY_HITNUM, 1);
}

void Team::Add_matchErrorNum() {
    ++paramI_[PARAMI_MATCH_ERRORNUM];
}

// Puts the called-up player straight onto a base. The base is set after SendOnField, which zeroes
// his run values. The index then moves on, as otherwise the next call would pick the same man for
// batter.
void Team::Test_setRunner(int baseId) {
    const auto runner = SendOnField(*this, Player::RUNPSTATE_RUNNER);
    runner->OffFlag(Player::FLAG_RUNNER_OUT);
    runner->pos_ = Map::GetPosFromBase(baseId);
    runner->Set_baseStart(baseId);
    runner->SetRunnningOnBase(baseId, true);
    Proc_setNextBatterIndex();
}

bool Team::IsOffenceTern() const {
    return paramI_[PARAMI_TEAMID] == gameManager_->Get_inningTern();
}

bool Team::IsDeffenceTern() const {
    // The side ids are 0 and 1, so 1 minus the batting side is the fielding side.
    return paramI_[PARAMI_TEAMID] == 1 - gameManager_->Get_inningTern();
}

void Team::InitOffenceTern() {
    offencePlayerList_.Clear();
}

void Team::ChangeInningTern() {
    // Empties the runners of the side that is batting at the moment of the call, so it matters
    // whether the turn has already passed to the other side.
    if (IsOffenceTern()) InitOffenceTern();
}

Team& Team::GetEnemyTeam() const {
    return Require(gameManager_->teams_[1 - paramI_[PARAMI_TEAMID]]);
}

bool Team::Is_pinch() const {
    // IsTense covers the user's chance and his pinch alike, and whose turn it is tells them apart.
    // This also works for the opponent: when the user has a chance, the fielding opponent is in a
    // pinch.
    return IsTense(*gameManager_) && IsDeffenceTern();
}

bool Team::Is_chance() const {
    return IsTense(*gameManager_) && IsOffenceTern();
}

}  // namespace game
