// Player: catching and throwing a practice ball, and the two drills for pairs: catch ball and bunt.
#include "game/match/ball.h"
#include "game/world/school/drill_moves.h"

namespace game {

using namespace school;

namespace {

// Cells of GetThrowBallReleaseAnime()
constexpr int THROW_RELEASE = 2;
constexpr int THROW_END = 3;

/// Frames that the bunt's pitcher waits for the ball to come back.
constexpr int PITCHER_PATIENCE = 40;
/// The batter holds the bat out once the pitch is this near.
constexpr float SQUARE_UP_DISTANCE = 100;
// How long the batter stays in the bunting pose after the strike, before watching for the next
// pitch.
constexpr int BUNT_HOLD = 15;

bool IsPairDrill(const TAreaGroup& group) {
    return group.IsPractice(TArea::PRACTICE_01_CATCHBALL) || group.IsPractice(TArea::PRACTICE_05_BUNT);
}

// Does nothing outside the pair drills, or when there is no one else in the group.
void FacePartner(Player& member) {
    if (const auto partner = member.GetThrowBallTarget())
        member.SetDirectFrom2Pos(member.pos_, partner->pos_);
}

/// Every pitch of the bunt drill is made with a fresh ball.
void SwapBall(Player& pitcher, TAreaGroup& group) {
    if (const auto used = pitcher.haveBall_.lock()) {
        // In this order, since letting go of a ball shows it.
        pitcher.ReleaseBall();
        used->OnFlag(Ball::FLAG_NOTDISP);
    }
    // From here on GetBall is expected to answer with the next ball. It may have been hidden by an
    // earlier swap, so its hiding flag is lifted.
    TakeNextBall(group);
    Require(group.GetBall()).OffFlag(Ball::FLAG_NOTDISP);
}

void BeginCatch(Player& member, TAreaGroup& group) {
    // The swap has to come before the ball is picked up below, or the pitcher would take the used
    // one in hand.
    if (group.IsPractice(TArea::PRACTICE_05_BUNT)) SwapBall(member, group);
    member.ChangeSeb(Player::SEB_CHARA_DEFENCE);
    FacePartner(member);
    // The knock is no pair drill, so FacePartner found nobody to turn to, and the fielder faces
    // the knocker instead.
    if (group.IsPractice(TArea::PRACTICE_04_KNOCK)) {
        member.SetDirectFrom2Pos(member.pos_, group.Get_practice_knockerPos());
    }
    if (const auto ball = group.GetBall()) member.HaveBall(*ball);
}

}  // namespace

// ---- Handling the ball ----

std::shared_ptr<Player> Player::GetThrowBallTarget() const {
    const auto group = PracticeGroupOf(*this);
    if (!group || !IsPairDrill(*group)) return nullptr;
    // The first member who is not this one; in a pair that is the partner, and in a group of one
    // it is null.
    return FindFirst(group->playerList_, [this](const Player& member) { return &member != this; });
}

// The ball must be low enough as well as near: one flying over the player's head is not caught. A
// missing ball counts as not caught.
bool Player::IsCatchBall_school(const Ball* ball) const {
    return ball && ball->pos_.y_ <= BALL_CATCH_ABLE_HEIGHT &&
           GameUtil::GetLenFrom2Pos(pos_, ball->pos_) < BALL_CATCH_ABLE_LEN;
}

// Outside the pair drills the ball stays in hand. Within them it is let go even if there is no
// partner, only without a flight being set.
void Player::ThrowBall_practice(Ball* ball) {
    const auto group = PracticeGroupOf(*this);
    if (!ball || !group || !IsPairDrill(*group)) return;
    if (const auto partner = GetThrowBallTarget()) {
        ball->SetMoveParam_school(*this, partner->pos_, group->paramI_[TAreaGroup::PARAMI_PRACTICE_ID]);
    }
    ReleaseBall();
}

void Player::AddScript_practice_ball_catch() {
    AddScript({SCR_PRACTICE_BALL_CATCH, 0});
}

bool Player::ProcScript_practice_ball_catch(QueuedCommand& script) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    // The count lives in the command itself, so each newly queued catch starts from 1. Returning
    // true ends the command.
    const int count = ++script[1];
    if (count == 1) BeginCatch(*this, *group);
    SetSebF(paramF_[PARAMF_CATCH_BALL_PY] >= BALL_HEIGHT_BTMCATCH ? 1 : 0);
    if (count < GetCatchBallTime()) return false;
    ChangeSeb(SEB_CHARA_WALK);
    return true;
}

void Player::AddScript_practice_ball_throw() {
    AddScript({SCR_PRACTICE_BALL_THROW, 0});
}

bool Player::ProcScript_practice_ball_throw(QueuedCommand& script) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    const int count = ++script[1];
    if (count == 1) {
        ChangeSeb(SEB_CHARA_THROW);
        FacePartner(*this);
    }
    // The cells are the frames at which each picture ends. If they were 5, 10, 12 and 20, frame 7
    // would show picture 1, the ball would leave at frame 12 along with the change to picture 3,
    // and frame 20 would end the throw.
    const auto ends = GetThrowBallReleaseAnime();
    int picture = 0;
    while (picture < THROW_END && count >= ends[picture]) ++picture;
    SetSebF(picture);

    // Tested for equality so that the ball is thrown once; with a greater-or-equal test it would
    // be thrown again on every later frame.
    if (count == ends[THROW_RELEASE]) ThrowBall_practice(group->GetBall().get());
    if (count < ends[THROW_END]) return false;
    ChangeSeb(SEB_CHARA_WALK);
    return true;
}

void Player::AddScript_practice_ball_release() {
    AddScript({SCR_PRACTICE_BALL_RELEASE});
}

bool Player::ProcScript_practice_ball_release(QueuedCommand&) {
    if (tArea_.expired()) return true;
    // The ball is laid on the ground and stopped from turning while the player still holds it,
    // since haveBall_ is the way to reach it.
    if (const auto ball = haveBall_.lock()) {
        ball->pos_.y_ = 0;
        ball->OnFlag(Ball::FLAG_NOTROTATE);
    }
    ReleaseBall();
    return true;
}

// ---- Catch ball ----

void Player::AddScript_practice_01_catchBall_standby() {
    AddScript({SCR_PRACTICE_01_CATCHBALL_STANDBY});
}

// Waits until the ball is within reach, then queues catch, throw and itself again. The throw sends
// the ball to the partner, who is waiting in the same command, so the two keep the drill going by
// turns.
bool Player::ProcScript_practice_01_catchBall_standby(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    SetSebF(0);
    FacePartner(*this);
    if (!IsCatchBall_school(group->GetBall().get())) return false;
    AddScript_practice_ball_catch();
    AddScript_practice_ball_throw();
    AddScript_practice_01_catchBall_standby();
    return true;
}

// ---- Bunt ----

void Player::AddScript_practice_05_bunt_throw() {
    AddScript({SCR_PRACTICE_05_BUNT_THROW, 0});
}

bool Player::ProcScript_practice_05_bunt_throw(QueuedCommand& script) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    const int count = ++script[1];
    SetSebF(0);
    FacePartner(*this);
    if (const auto ball = group->GetBall(); IsCatchBall_school(ball.get())) {
        // The returned ball has to be in hand before the catch begins, because SwapBall finds the
        // used ball to hide through haveBall_.
        HaveBall(*ball);
    } else if (count < PITCHER_PATIENCE) {
        return false;
    }
    AddScript_practice_ball_catch();
    AddScript_practice_ball_throw();
    AddScript_practice_05_bunt_throw();
    return true;
}

void Player::AddScript_practice_05_bunt_batter() {
    AddScript({SCR_PRACTICE_05_BUNT_BATTER});
}

bool Player::ProcScript_practice_05_bunt_batter(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    const auto ball = group ? group->GetBall() : nullptr;
    if (!ball) return true;
    // Changed only when needed, as this runs again on every frame of the wait.
    if (!IsSeb(SEB_CHARA_BUNT)) ChangeSeb(SEB_CHARA_BUNT);
    FacePartner(*this);
    // A ball that someone holds is not on its way, however near. A free ball at 80 brings the bat
    // out, and one at 120 does not.
    const bool isComing =
        ball->havePlayer_.expired() && GameUtil::GetLenFrom2Pos(pos_, ball->pos_) < SQUARE_UP_DISTANCE;
    SetSebF(isComing ? 1 : 0);
    if (!IsCatchBall_school(ball.get())) return false;

    // The strike is queued first, then the held pose, then the watch for the next pitch; the order
    // here is the order they run in.
    QueueStrike(*ball, *group);
    AddScript_waitStopSeb(BUNT_HOLD, SEB_CHARA_BUNT, 1);
    AddScript_practice_05_bunt_batter();
    return true;
}

}  // namespace game
