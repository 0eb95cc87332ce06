// Player: the knock drill. One member hits ball after ball, and the others take turns to field them.
#include <algorithm>
#include <optional>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/world/school/drill_moves.h"

namespace game {

using namespace school;

namespace {

// Least and spread, not least and most: these draw 2 to 4, 5 to 9 and 1 to 3 frames.
constexpr Pause BEFORE_KNOCK{2, 3};
constexpr Pause AFTER_KNOCK{5, 5};
constexpr Pause REACTION{1, 3};

// The steps of the fielder who is up
constexpr int STEP_UP = 0;
constexpr int STEP_WATCH = 1;
constexpr int STEP_CHASE = 2;

// In frames
constexpr int HOLD_BALL = 6;
constexpr int LONGEST_CHASE = 99;
constexpr int LOOK_AHEAD = 50;
constexpr int FLY_MARGIN = 3;

constexpr float FENCE_MARGIN = 15;

int LineIdOf(const Player& fielder) {
    return fielder.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID];
}

/// True once the fielder stands on its spot, facing the batter.
bool LineUp(Player& fielder, const TAreaGroup& group, int place, float pace) {
    // Has to be called again on each update until it returns true; the turn to the batter comes
    // only on arrival.
    if (!SteerInStride(fielder, group.Get_practice_knockOrderPos(place), pace)) return false;
    Face(fielder, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT);
    return true;
}

bool CanCatchOnTheFly(const Player& fielder, const Ball& ball) {
    if (ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] != 0) return false;
    const float distance = GameUtil::GetLenFrom2Pos(fielder.pos_, ball.fallPos_);
    // With the catch due at frame 40 and the ball at frame 10, 30 frames are left, so the run may
    // take 27 at most. A fielder already on the spot needs no margin.
    const int framesLeft =
        ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] - ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    return distance <= Player::MOVE_GOAL_LEN ||
           fielder.GetMoveArriveTime(distance) + FLY_MARGIN <= framesLeft;
}

/// Low enough to pick up, and clear of the three fences.
bool IsFieldable(const Vector3D& point, const TAreaGroup& group) {
    // The left and right fences bound x, and the third bounds z from above. The fourth side has no
    // limit.
    const Vector3D& leftTop = group.connerPos_[TArea::CONNERPOS_LT];
    const Vector3D& rightTop = group.connerPos_[TArea::CONNERPOS_RT];
    return point.x_ >= leftTop.x_ + FENCE_MARGIN && point.x_ <= rightTop.x_ - FENCE_MARGIN &&
           point.z_ <= leftTop.z_ - FENCE_MARGIN && point.y_ < Player::BALL_CATCH_ABLE_HEIGHT_DEFFENCE;
}

/// The first point of the ball's path that the fielder reaches in time, or else the nearest miss.
Vector3D InterceptPoint(const Player& fielder, const Ball& ball, const TAreaGroup& group) {
    const int now = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    const int recorded = ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME];
    // The path is searched for at most 50 frames and not past its recorded end, which keeps the
    // index in range: from frame 5 of 60 up to 55, from frame 20 up to 60.
    const int horizon = std::min(now + LOOK_AHEAD, recorded);
    const auto distanceAt = [&](int frame) {
        return GameUtil::GetLenFrom2Pos(fielder.pos_, ball.movePosData_[frame]);
    };

    Vector<int> frames;
    for (int frame = now; frame < horizon; ++frame) {
        if (!IsFieldable(ball.movePosData_[frame], group)) continue;
        // It is coming this way: go and meet it.
        if (distanceAt(frame) <= Player::BALL_CATCH_ABLE_LEN_DEFFENCE) return ball.pos_;
        frames.Add(frame);
    }
    // Nothing ahead can be fielded. Run towards where the ball will be at the horizon if that
    // frame is recorded, otherwise to where it is now.
    if (frames.IsEmpty()) return horizon < recorded ? ball.movePosData_[horizon] : ball.pos_;

    int bestFrame = frames[0];
    std::optional<int> bestSlack;
    for (const int frame : frames) {
        // Slack is the number of frames the fielder would have to spare. For frame 30 seen from
        // frame 20, a run of 12 gives -2, which is too late, and a run of 9 gives 1, which is
        // enough.
        const int slack = frame - now - fielder.GetMoveArriveTime(distanceAt(frame));
        if (slack >= 1) return ball.movePosData_[frame];
        // Until a point is reached in time, the largest slack is remembered; on a tie the earlier
        // frame stays.
        if (bestSlack && slack <= *bestSlack) continue;
        bestSlack = slack;
        bestFrame = frame;
    }
    return ball.movePosData_[bestFrame];
}

/// Turns the fielder against the ball's way of travel. A practice ball keeps the directions it was made with.
void FaceOncoming(Player& fielder, const Ball& ball) {
    Face(fielder, GameManager::GetReverseDirect(ball.paramI_[Ball::PARAMI_MOVE_DIRECT8]),
         GameManager::GetReverseDirect(ball.paramI_[Ball::PARAMI_MOVE_DIRECT4]));
}

/// True when the fielder's turn is over.
bool Chase(Player& fielder, const Ball& ball) {
    // Moves first, so that the catch is judged from this update's goal and step.
    fielder.Knock_deffence();
    if (fielder.IsCatchBall_school(&ball)) {
        fielder.AddScript_practice_ball_catch();
        fielder.AddScript_wait(HOLD_BALL);
        fielder.AddScript_practice_ball_release();
    } else if (ball.paramI_[Ball::PARAMI_MOVEPOS_CNT] <= LONGEST_CHASE) {
        return false;
    }
    // Reached by a catch and also by giving up after frame 99. Both ways the setting command
    // follows, since it is what allows the next knock; without it the knocker would wait for good.
    fielder.AddScript_practice_04_knock_setting();
    return true;
}

}  // namespace

void Player::AddScript_practice_04_knock_knocker() {
    AddScript({SCR_PRACTICE_04_KNOCK_KNOCKER});
}

bool Player::ProcScript_practice_04_knock_knocker(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    // Reads the permission and clears it in one go, so that one permission gives one swing. Until
    // it is set, the command stays queued and is tried again.
    if (std::exchange(group->paramI_[TAreaGroup::PARAMI_BATTING_OK], 0) == 0) {
        SetSebF(0);
        return false;
    }
    QueueTeeSwing(*this, *group, BEFORE_KNOCK, AFTER_KNOCK);
    // Queued behind the swing and its pauses, so the wait for the next permission begins only when
    // they are done.
    AddScript_practice_04_knock_knocker();
    return true;
}

void Player::AddScript_practice_04_knock_deffence() {
    // Leaves the line first, so that a fielder who has just had a turn doesn't hold on to the
    // front place.
    if (const auto group = PracticeGroupOf(*this)) group->orderLists_[LineIdOf(*this)].Remove(this);
    AddScript({SCR_PRACTICE_04_KNOCK_DEFFENCE, STEP_UP});
}

bool Player::ProcScript_practice_04_knock_deffence(QueuedCommand& script) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    const int place = TakePlaceInLine(group->orderLists_[LineIdOf(*this)], *this);
    // A fielder is up only at the front of the line whose turn it is. Everyone else jogs to their
    // place and waits, and the front fielder of another line also stays here.
    if (place > 0 || LineIdOf(*this) != group->paramI_[TAreaGroup::PARAMI_TARGETDEFFENCEINDEX]) {
        if (LineUp(*this, *group, place, JOG) && place > 0) SetSebF(0);
        return false;
    }

    const Ball& ball = Require(group->GetBall());
    // The step is kept in the queued command itself, so it lasts from one update to the next and
    // starts afresh with each new command.
    int& step = script[1];
    if (step == STEP_UP) {
        if (LineUp(*this, *group, 0, 1.0f)) step = STEP_WATCH;
        return false;
    }
    if (step != STEP_WATCH) return Chase(*this, ball);
    // The fielder on the spot holds still for as long as the ball carries FLAG_NOTROTATE; the
    // chase begins once that is gone.
    if (!ball.CheckFlag(Ball::FLAG_NOTROTATE)) {
        step = STEP_CHASE;
        // Index 0 puts the pause ahead of this command, which stays queued because false is
        // returned, so the chase starts after the reaction time. The index has to be set back at
        // once, or later commands would also jump the queue.
        paramI_[PARAMI_SCRIPT_INSERTINDEX] = 0;
        AddScript_wait(REACTION.Draw());
        paramI_[PARAMI_SCRIPT_INSERTINDEX] = APPEND_COMMANDS;
    }
    return false;
}

void Player::Knock_deffence() {
    const auto group = PracticeGroupOf(*this);
    const auto ball = group ? group->GetBall() : nullptr;
    if (!ball) return;

    if (!CanCatchOnTheFly(*this, *ball)) {
        // Worked out anew on each call, so the goal shifts as the ball moves on and the fielder
        // gets nearer.
        goalPos_ = InterceptPoint(*this, *ball, *group);
        Update_deffencePos(goalPos_);
        if (SetMoveParam(goalPos_)) FaceOncoming(*this, *ball);
        return;
    }
    goalPos_ = ball->catchPos_;
    // SetMoveParam returns true on arrival; only then does the fielder take up the catching pose
    // and turn to the ball.
    const bool isUnderIt = SetMoveParam(goalPos_);
    Update_deffencePos(goalPos_);
    if (!isUnderIt) return;
    if (!IsSeb(SEB_CHARA_DEFENCE)) ChangeSeb(SEB_CHARA_DEFENCE);
    SetSebF(1);
    FaceOncoming(*this, *ball);
}

void Player::AddScript_practice_04_knock_setting() {
    AddScript({SCR_PRACTICE_04_KNOCK_SETTING});
}

bool Player::ProcScript_practice_04_knock_setting(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    // Closes the circle of the drill: this permission lets the knocker swing, the struck ball
    // sends the fielder off, and the end of that chase leads back here.
    group->paramI_[TAreaGroup::PARAMI_BATTING_OK] = 1;
    TakeNextBall(*group);
    AddScript_practice_04_knock_deffence();
    return true;
}

}  // namespace game
