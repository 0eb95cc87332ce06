// One frame of a side: its plans, its figures, and what each idle figure is told to do.
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"

namespace game {
namespace {

/// Steps for which the fielders watch a home run before they move again.
constexpr int HOMERUN_WATCH_TIME = 30;
/// The phase of the change of sides in which the side that has batted takes the field.
constexpr int TERNCHANGE_TAKING_FIELD = 1;

/// The fielders' instruction while the ball is dead; empty while it is live.
std::optional<int> DeadBallInstruction(const GameManager& match) {
    // Asked before the ball is looked at, so in these steps even the fielder holding it gets this
    // answer. INSTRUCTION_NONE is a real answer, meaning do nothing; nullopt lets
    // GetTeamInstruction go on.
    switch (match.GetStep()) {
        case GameManager::STEP_MAIN_P25_FOUL:
        case GameManager::STEP_MAIN_P27_HOMERUN_AFTER: return Team::INSTRUCTION_DEFFENCE;
        case GameManager::STEP_MAIN_P16_CATCHER_CATCH_DEADBALL:
        case GameManager::STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE: return Team::INSTRUCTION_NONE;
        case GameManager::STEP_MAIN_P26_HOMERUN:
            // Counts 0 to 29 keep the fielders still; from 30 they move again.
            return match.paramI_[GameManager::PARAMI_STEPCNT] < HOMERUN_WATCH_TIME
                       ? Team::INSTRUCTION_NONE
                       : Team::INSTRUCTION_DEFFENCE;
        default: return std::nullopt;
    }
}

// Compares team and player ids, because a player id alone does not tell the two sides apart. No
// ball or no holder gives false.
bool Holds(const Player& player, const Ball* ball) {
    const auto holder = ball ? ball->havePlayer_.lock() : nullptr;
    return holder && holder->paramI_[Player::PARAMI_TEAMID] == player.paramI_[Player::PARAMI_TEAMID] &&
           holder->paramI_[Player::PARAMI_PLAYERID] == player.paramI_[Player::PARAMI_PLAYERID];
}

// A throw is addressed to a team and a fielding position, not to a particular player. Once
// somebody holds the ball, it is no longer on its way to anyone.
bool IsThrownTo(const Team& team, const Player& fielder, const Ball* ball) {
    return ball && ball->havePlayer_.expired() &&
           ball->paramI_[Ball::PARAMI_MOVE_TEAM] == team.paramI_[Team::PARAMI_TEAMID] &&
           ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] == fielder.paramI_[Player::PARAMI_DEFFENCE_POSITION];
}

int OffenceInstruction(const Player& player) {
    switch (player.runP_[Player::RUNP_STATE]) {
        case Player::RUNPSTATE_BATTER: return Team::INSTRUCTION_BATTER;
        case Player::RUNPSTATE_RUNNER: return Team::INSTRUCTION_RUNNER;
        case Player::RUNPSTATE_OUT: return Team::INSTRUCTION_OUT;
        case Player::RUNPSTATE_HOMEIN: return Team::INSTRUCTION_HOMEIN;
        default: return Team::INSTRUCTION_NONE;
    }
}

// Runs before this side's figures step, so they act on this frame's plans and out records rather
// than the last frame's.
void MakePlans(Team& team) {
    if (team.IsOffenceTern()) {
        team.Update_runningPlan();
        team.Update_allRunnerGoTime();
    } else {
        team.Update_outInfo();
        team.Update_deffenceRole();
        team.Update_baseArriveTime();
    }
}

void StepBatterAndRunners(Team& team) {
    // Goes backwards because entries are removed on the way: taking out index 1 of 3 shifts only
    // index 2, which has already been stepped.
    for (int i = team.offencePlayerList_.Size() - 1; i >= 0; --i) {
        // A copy, not a reference, so the player can still be used after Remove has dropped the
        // list's entry.
        const auto player = team.offencePlayerList_[i];
        player->Update();
        if (!player->CheckFlag(Player::FLAG_RUNNER_DELETE)) continue;
        team.offencePlayerList_.Remove(player);
        player->pos_ = player->GetMyBenchPos();
        player->SetSebF(0);
        team.FaceFieldFromBench(*player);
        player->fukidashiList_.Clear();
    }
}

// Follows StepBatterAndRunners, so a batter removed from the offence list in this frame is already
// treated as waiting.
void SeatWaitingBatters(Team& team) {
    for (const auto& player : team.battingOrderPlayerAry_) {
        if (!player || team.offencePlayerList_.Contains(player)) continue;
        player->OnFlag(Player::FLAG_NOTDISP_GLOVE);
        if (!player->IsSeb(Player::SEB_CHARA_RUN)) player->ChangeSeb(Player::SEB_CHARA_RUN);
        team.FaceFieldFromBench(*player);
    }
}

void StepFielders(Team& team) {
    for (int position = 0; position < Team::PLAYER_NUM; ++position) {
        // Copying the pointer keeps the fielder alive through his own Update, even if his slot is
        // reassigned meanwhile.
        if (const auto fielder = team.deffencePlayerAry_[position]) fielder->Update();
    }
}

}  // namespace

void Team::Update() {
    MakePlans(*this);

    // In this phase a side that still counts as batting is already running out to its positions,
    // so its nine fielders must be stepped instead of its batter and runners.
    const bool takingField = gameManager_->IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE) &&
                             gameManager_->paramI_[GameManager::PARAMI_STEPVALUE] == TERNCHANGE_TAKING_FIELD;
    if (IsOffenceTern() && !takingField) {
        StepBatterAndRunners(*this);
        SeatWaitingBatters(*this);
    } else {
        StepFielders(*this);
    }

    // Done after the stepping so that the converted positions match this frame's movement, and for
    // the whole squad, including those who were not stepped.
    for (const auto& player : playerList_) {
        player->address_ = GameCamera::ConvertGlobalToAddress(player->pos_);
        player->screen_pos = GameCamera::ConvertGlobalToScreen(player->pos_);
    }
}

// The order of the tests is the priority: change of sides, dead ball, holding the ball, then
// batting or waiting for a throw. A fielder to whom none of these applies gets
// INSTRUCTION_DEFFENCE.
int Team::GetTeamInstruction(Player& player) {
    const GameManager& match = *gameManager_;
    if (!match.IsState(GameManager::STATE_P11_MATCH_MAIN)) return INSTRUCTION_NONE;
    if (match.IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE)) return INSTRUCTION_TERNCAHNGE;

    const bool fields = IsDeffenceTern();
    if (fields) {
        if (const auto instruction = DeadBallInstruction(match)) return *instruction;
    }
    const auto ball = match.GetBall();
    if (Holds(player, ball.get())) return INSTRUCTION_BALLHOLDER_DECIDE;
    if (!fields) return IsOffenceTern() ? OffenceInstruction(player) : INSTRUCTION_NONE;
    if (!IsThrownTo(*this, player, ball.get())) return INSTRUCTION_DEFFENCE;
    // The same incoming ball is a pitch during the release step and an ordinary throw in any
    // other.
    return match.IsStep(GameManager::STEP_MAIN_P12_BALL_RELEASE) ? INSTRUCTION_BALL_CATCH_PITCHERTHROW
                                                                 : INSTRUCTION_BALL_CATCH;
}

}  // namespace game
