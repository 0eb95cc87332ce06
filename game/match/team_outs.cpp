// The outs that the fielders could make and how soon they can reach each base; booking outs and runs.
#include <algorithm>

#include "game/match/play_terms.h"

namespace game {
namespace {

using namespace play;

// These two types name a base rather than a person: Proc_out books them from the records for that
// base. For the other types it works from the player it is given or, for a fly, from the batter's
// record.
bool IsForceType(int outType) {
    return outType == Team::OUTYPE_FORCEOUT_BASE_GROUNDER || outType == Team::OUTYPE_FORCEOUT_BASE_FLY;
}

bool IsForce(const Team::OutInfo& out) {
    return IsForceType(out.outType);
}

// Runners are matched by their run id, not by pointer.
bool Concerns(const Team::OutInfo& out, const Player& runner) {
    return out.player->runP_[Player::RUNP_RUNNERID] == runner.runP_[Player::RUNP_RUNNERID];
}

// Takes over from ListForcedRunners once PARAMI_FLYOUTGET is set. The base recorded is the one the
// runner started from, not the next one, because after a caught fly he is put out by the ball
// reaching the base he left. A non-zero RUNP_RETURN_FLYOUT takes him off the list.
void ListRunnersOffBaseAfterFly(Team& fielding) {
    for (const auto& runner : fielding.GetEnemyTeam().offencePlayerList_) {
        // A runner who is out stays a runner until his slide ends, and must not be put out again meanwhile.
        if (!runner->IsRunner() || runner->CheckFlag(Player::FLAG_RUNNER_OUT)) continue;
        if (runner->runP_[Player::RUNP_RETURN_FLYOUT] != 0) continue;
        fielding.AddOutInfo(Team::OUTYPE_FORCEOUT_BASE_FLY, runner->runP_[Player::RUNP_BASE_START], *runner);
    }
}

// Follows the chain of forces from the batter forward. With runners from first and third, the
// batter and the runner from first are recorded; second is empty, so the walk returns before it
// reaches third, whose runner may stay where he is.
void ListForcedRunners(Team& fielding) {
    const Team& batting = fielding.GetEnemyTeam();
    for (const int start : {NO_BASE, GameManager::BASE_1, GameManager::BASE_2, GameManager::BASE_3}) {
        if (!batting.IsExistStartBaseRunner(start)) {
            // An empty base ends the chain, but the runner from first is forced even once the batter is out.
            if (start == NO_BASE) continue;
            return;
        }
        // A runner who has arrived needs no record, but the chain goes on past him: with the
        // batter already on first, the runner from first can still be forced at second.
        if (batting.ChArriveBase(start, NextBase(start))) continue;
        // The order of adding matters: GetThrowOutTarget_outInfo takes the first force record,
        // which here is the hindmost forced runner still on his way.
        fielding.AddOutInfo(Team::OUTYPE_FORCEOUT_BASE_GROUNDER, NextBase(start),
                            Require(batting.GetStartBaseRunner(start)));
    }
}

/// The next throw: who makes it, from where, and in how many frames.
struct NextThrow {
    std::shared_ptr<Player> thrower;
    Vector3D from;
    int delay = 0;
};

// Distinguishes three cases: the ball is in a hand, in flight to a fielder during
// DEFFENCESTEP_P10_CATCH, or loose. Update_baseArriveTime adds the flight to each base on top of
// the delay found here.
NextThrow ForeseeThrow(Team& fielding) {
    const Ball& ball = MatchBall();
    // With the ball already in hand the delay stays at its default of 0; no release time is added.
    if (const auto holder = ball.havePlayer_.lock()) return {holder, holder->pos_};

    const auto fielder = fielding.GetGrounderBall_NearPlayer();
    const int release = fielder->GetThrowBallReleaseTime();
    if (fielding.gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH)) {
        // Flight time still to come, followed by the release. With a move time of 40, a count of
        // 25 and a release of 6, the next throw leaves after 15 + 6 = 21 frames.
        const int flightLeft =
            ball.paramI_[Ball::PARAMI_MOVEPOS_MOVETIME] - ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
        return {fielder, ball.goalPos_, flightLeft + release};
    }
    // The frame of the pick-up, also used as the index into movePosData_. The fielder's running
    // time is capped by ABLETIME, then raised to at least FALLTIME, which wins if the two
    // conflict. With limits of 10 and 40, a fielder 50 frames away gives 40 and one 5 frames away
    // gives 10.
    const int pickUp =
        std::max(std::min(FramesTo(*fielder, ball.pos_), ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME]),
                 ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME]);
    // The throw starts where the ball will be at the pick-up, not where it is now, and the
    // catching and release times both come after that frame.
    return {fielder, ball.movePosData_[pickUp], pickUp + fielder->GetCatchBallTime() + release};
}

/// Removes the records that pass `test` and returns them, the latest first.
template <class Test>
Vector<Team::OutInfo> TakeRecords(Team& fielding, Test test) {
    Vector<Team::OutInfo> taken;
    for (const Team::OutInfo& out : fielding.outInfoList_) {
        // Inserting at the front reverses the order: records A, B, C come back as C, B, A.
        if (test(out)) taken.InsertElementAt(out, 0);
    }
    // The records leave the list before the caller acts on them, so code run while an out is being
    // booked no longer finds them there. The copies in `taken` share ownership of their players.
    fielding.outInfoList_.RemoveIf(test);
    return taken;
}

// The runner is marked before the referee calls. From then on IsStillToBeMade rejects any other
// record that names him.
void CallOut(Team& fielding, Player& runner) {
    fielding.Proc_outPlayer(runner);
    fielding.gameManager_->Call_referee(Player::REFEREECALL_OUT, MatchBall().pos_);
}

void Announce(int message, Player& runner) {
    runner.gameManager_->Regist_digestResultMsg(message, 0, 0, &runner);
}

// The base in the message is the one nearest to the fielder, which need not be the base in the out
// record.
void Announce(int message, const Player& fielder, Player& runner) {
    runner.gameManager_->Regist_digestResultMsg(message, PositionOf(fielder), Team::GetNearBase(fielder.pos_),
                                                &runner);
}

void AnnounceForceOut(const Team::OutInfo& out) {
    Player& runner = *out.player;
    const GameManager& match = *runner.gameManager_;
    const auto holder = MatchBall().havePlayer_.lock();
    if (out.outType == Team::OUTYPE_FORCEOUT_BASE_FLY) {
        if (holder) Announce(GameManager::DIGESTRESULTMSGTYPE_OUT_BASE, *holder, runner);
        return;
    }
    // On a grounder the fielder who released the ball is named ahead of the one now holding it.
    // With neither, the out stands but no message is registered.
    const auto thrower = MatchBall().releasePlayer_.lock();
    if (!thrower && !holder) return;
    // Reads the batter's result after Proc_out has called Proc_count, so that order must be kept.
    // Exactly 2 selects the double-play message, which names no fielder; any other value falls
    // through to the bunt or grounder message.
    if (match.batterResultP_[GameManager::BATTERRESULTP_GET_OUT] == 2) {
        return Announce(GameManager::DIGESTRESULTMSGTYPE_OUT_DOUBLEPLAY, runner);
    }
    Announce(match.IsBuntOut(runner) ? GameManager::DIGESTRESULTMSGTYPE_OUT_BUNT
                                     : GameManager::DIGESTRESULTMSGTYPE_OUT_GROUNDER,
             thrower ? *thrower : *holder, runner);
}

/// A record made at the start of the frame may name a runner who has been put out since.
bool IsStillToBeMade(const Team::OutInfo& out) {
    return !out.player->CheckFlag(Player::FLAG_RUNNER_OUT);
}

// Must stay the same test as isHere in BookForceOut. Proc_out counts an out on the strength of
// this answer, and BookForceOut then has to find a record to book.
bool HasForceOutAt(const Team& fielding, int base) {
    return std::ranges::any_of(fielding.outInfoList_, [base](const Team::OutInfo& out) {
        return IsForce(out) && out.base == base && IsStillToBeMade(out);
    });
}

void BookForceOut(Team& fielding, int base) {
    const auto isHere = [base](const Team::OutInfo& out) {
        return IsForce(out) && out.base == base && IsStillToBeMade(out);
    };
    // The runner comes from the record, not from the player handed to Proc_out, which is ignored
    // for force outs.
    for (const Team::OutInfo& out : TakeRecords(fielding, isHere)) {
        CallOut(fielding, *out.player);
        AnnounceForceOut(out);
        out.player->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_GROUNDEROUT);
    }
}

int TagMessage(const Player& runner) {
    // The bunt test comes first, so it decides the message even for a runner who is also stealing.
    if (runner.gameManager_->IsBuntOut(runner)) return GameManager::DIGESTRESULTMSGTYPE_OUT_BUNT;
    return runner.Is_stealBaseAct() ? GameManager::DIGESTRESULTMSGTYPE_STEALBASE_OUT
                                    : GameManager::DIGESTRESULTMSGTYPE_OUT_TOUCH;
}

// Force records naming this runner stay in the list, but the flag set through CallOut keeps them
// from being booked as a second out.
void BookTagOut(Team& fielding, Player& runner) {
    CallOut(fielding, runner);
    if (const auto holder = MatchBall().havePlayer_.lock()) Announce(TagMessage(runner), *holder, runner);
    runner.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_GROUNDEROUT);
}

// Here the player passed on by Proc_out is the fielder who made the catch. The man put out is the
// batter, found in the OUTYPE_FLYOUT record that Update_outInfo adds during DEFFENCESTEP_P01_FLY.
void BookFlyOut(Team& fielding, const Player& fielder) {
    // From the next Update_outInfo on, this switches the records from forced runners to runners
    // off their starting base.
    fielding.paramI_[Team::PARAMI_FLYOUTGET] = 1;
    // The catch lifts the forces on a ball in play at once, not only from the next frame's records.
    fielding.outInfoList_.RemoveIf(
        [](const Team::OutInfo& out) { return out.outType == Team::OUTYPE_FORCEOUT_BASE_GROUNDER; });
    const auto isFly = [](const Team::OutInfo& out) { return out.outType == Team::OUTYPE_FLYOUT; };
    for (const Team::OutInfo& out : TakeRecords(fielding, isFly)) {
        CallOut(fielding, *out.player);
        Announce(MatchBall().IsLinerMove() ? GameManager::DIGESTRESULTMSGTYPE_OUT_FLY_LINER
                                           : GameManager::DIGESTRESULTMSGTYPE_OUT_FLY,
                 fielder, *out.player);
        if (fielder.IsOutFieldPlayer()) {
            fielding.gameManager_->Set_batterResult_update(GameManager::BATTERRESULTP_RESULT_OUTFIELD_FLYOUT,
                                                           1);
        }
        out.player->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_GROUNDEROUT);
    }
}

void BookFailedBunt(Team& fielding, Player& batter) {
    CallOut(fielding, batter);
    Announce(GameManager::DIGESTRESULTMSGTYPE_OUT_3BUNT, batter);
    batter.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_GROUNDEROUT);
}

void BookStrikeOut(Team& fielding, Player& batter) {
    // In a digest the batter is put out without the referee's call.
    if (fielding.gameManager_->IsDigest()) {
        fielding.Proc_outPlayer(batter);
    } else {
        CallOut(fielding, batter);
    }
    Announce(GameManager::DIGESTRESULTMSGTYPE_OUT_3STRIKE, batter);
    batter.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_3STRIKE);
    Require(fielding.GetPitcher())
        .Regist_charaFukidashi_player(fielding.Is_pinch() ? Player::FUKIDASHI_PLAYER_PITCHER_PINCH_3STRIKE
                                                          : Player::FUKIDASHI_PLAYER_PITCHER_3STRIKE);
}

}  // namespace

// The list is cleared before the early return. Outside the main fielding step, or when the play
// arose from a steal, it therefore stays empty and Proc_out turns force outs away.
void Team::Update_outInfo() {
    outInfoList_.Clear();
    if (!gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE) ||
        gameManager_->Is_deffence_from_stealBase())
        return;

    // While a fly is in the air the batter's fly record stands beside the ordinary forces, since
    // the ball may still drop. The catch then removes the forces in BookFlyOut.
    if (gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) {
        if (const auto batter = GetEnemyTeam().GetBatter()) AddOutInfo(OUTYPE_FLYOUT, NO_BASE, *batter);
    }
    if (IsFlyOutGet()) {
        ListRunnersOffBaseAfterFly(*this);
    } else {
        ListForcedRunners(*this);
    }
}

void Team::Update_baseArriveTime() {
    // Once a home run has gone, the arrival times keep their last values.
    if (IsHomeRunBallGone()) return;
    const NextThrow next = ForeseeThrow(*this);
    const float speed = next.thrower->GetThrowSpeed();
    for (int base = 0; base < GameManager::BASE_MAX; ++base) {
        // The base number is added to the index, so the four ARRIVETIME entries must stay
        // consecutive, with home first. The cast drops the fraction: a delay of 21 and a distance
        // of 100 at speed 8 give 33.5, stored as 33.
        paramI_[PARAMI_ARRIVETIME_BASE_H + base] =
            static_cast<int>(next.delay + DistanceToBase(next.from, base) / speed);
    }
}

// What `player` means depends on the type: the catching fielder for a fly out, the man put out for
// a tag, failed bunt or strikeout, and nothing for a force out.
void Team::Proc_out(int outType, int baseId, Player& player) {
    // Nobody is out before the pitch, nor once the half-inning is over.
    const int step = gameManager_->GetStep();
    if (step <= GameManager::STEP_MAIN_P11_PITCHER_SETUP ||
        step >= GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE)
        return;
    // Leaves before anything is counted, so a repeated call for the same base and runner adds no
    // second out.
    if (IsForceType(outType) && !HasForceOutAt(*this, baseId)) return;

    gameManager_->Proc_count(outType == OUTYPE_BUNT_FAILE ? GameManager::COUNTTYPE_BUNT_FALSE
                                                          : GameManager::COUNTTYPE_OUT);
    MatchBall().OffFlag(Ball::FLAG_FOUL_SKIP);
    switch (outType) {
        case OUTYPE_FORCEOUT_BASE_GROUNDER:
        case OUTYPE_FORCEOUT_BASE_FLY: BookForceOut(*this, baseId); break;
        case OUTYPE_TOUCHOUT: BookTagOut(*this, player); break;
        case OUTYPE_FLYOUT: BookFlyOut(*this, player); break;
        case OUTYPE_BUNT_FAILE: BookFailedBunt(*this, player); break;
        case OUTYPE_STRIKEOUT: BookStrikeOut(*this, player); break;
    }
    // A strikeout alone has its own result value; fly outs and failed bunts are stored as
    // FROM_RUNNING too.
    gameManager_->Set_batterResult_update(GameManager::BATTERRESULTP_RESULT,
                                          outType == OUTYPE_STRIKEOUT
                                              ? GameManager::BATTERRESULTVALUE_3STRIKEOUT
                                              : GameManager::BATTERRESULTVALUE_FROM_RUNNING);
}

void Team::Proc_outPlayer(Player& player) {
    player.AddScript_changeRunPState(Player::RUNPSTATE_OUT);
    // Set directly rather than through the script, so checks later in the same frame already see
    // him as out.
    player.OnFlag(Player::FLAG_RUNNER_OUT);
}

void Team::Proc_homeIn(Player& player) {
    if (!player.IsRunner() || player.CheckFlag(Player::FLAG_RUNNER_OUT)) return;
    gameManager_->Stock_score(1);
    // The run is stocked in either case; this test governs just the speech bubble and the cheer.
    // The manager's reaction below does not depend on it.
    if (gameManager_->Is_addScoreAble()) {
        player.Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_RUNNER_ARRIVE_HOMEBASE);
        if (IsUserTeam()) {
            gameManager_->Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD,
                                             GameManager::ASSIST_CHEER_FUKIDASHIID_SCORE);
        }
    }
    gameManager_->Call_manager(
        IsUserTeam() ? GameManager::MANAGERCALL_SCORE_GLAD : GameManager::MANAGERCALL_SCORE_SAD, nullptr);
    player.ChangeRunState(Player::RUNPSTATE_HOMEIN);
}

void Team::AddOutInfo(int outType, int baseId, Player& player) {
    // shared_from_this needs a player already owned by a std::shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    outInfoList_.Add({outType, baseId, player.shared_from_this()});
}

// Returns a copy, which stays valid when Proc_out removes the record or the next frame clears the
// list.
std::optional<Team::OutInfo> Team::GetThrowOutTarget_outInfo() const {
    const auto found = std::ranges::find_if(outInfoList_, IsForce);
    return found == outInfoList_.end() ? std::nullopt : std::optional(*found);
}

// Considers records of any type, in list order. During a fly the batter's fly record comes first,
// so he yields NO_BASE although a force on him is listed as well.
int Team::GetForceOutBase(const Player& player) const {
    const auto found =
        std::ranges::find_if(outInfoList_, [&](const OutInfo& out) { return Concerns(out, player); });
    return found == outInfoList_.end() ? NO_BASE : found->base;
}

bool Team::IsForceOut(int baseId, const Player& player) const {
    return std::ranges::any_of(
        outInfoList_, [&](const OutInfo& out) { return out.base == baseId && Concerns(out, player); });
}

// Matches on the base alone, whatever the type; NO_BASE would find the batter's fly record.
std::shared_ptr<Player> Team::GetForceOutPlayer(int baseId) const {
    const auto found = std::ranges::find(outInfoList_, baseId, &OutInfo::base);
    return found == outInfoList_.end() ? nullptr : found->player;
}

}  // namespace game
