// Player: swinging in step with the others, and batting off a tee.
#include "game/match/ball.h"
#include "game/world/school/drill_moves.h"
#include "game/world/school/t_area_object.h"

namespace game {

using namespace school;

namespace {

/// Frames of each picture of the two swings. The bat meets the ball as the third begins.
constexpr Array<SmallList<int, 5>, 2> PRACTICE_SWINGTIME = {{20, 2, 2, 15}, {20, 2, 2, 2, 15}};
/// Every swing of the swing drill is filled up to this many frames, to keep the members about in step.
constexpr int SWING_CYCLE = 56;

/// Now and then a member is late: below this draw of 1000, by that many frames.
struct Hesitation {
    int below, frames;
};
// The first row above the draw wins, so rows must rise by their limit. Draws 0 to 7 cost 6 frames,
// 8 to 57 cost 2, and the rest cost nothing.
constexpr Hesitation HESITATIONS[] = {{8, 6}, {58, 2}};

constexpr Pause BEFORE_TEE_SWING{2, 5};
constexpr Pause AFTER_TEE_SWING{20, 5};
// From the batter's feet
constexpr Vector3D RIGHT_HANDED_TEE{16, 5, 10};
constexpr Vector3D LEFT_HANDED_TEE{0, 5, 26};

// Queues the holds of a swing on the batter while adding up their frames, so that a caller can
// time the ball or fill up a cycle. The turns of the stance are not counted in the length.
class Swing {
public:
    /// Draws one of the two swings and queues the stance.
    explicit Swing(Player& batter) : batter_(batter), type_(Chance(50) ? 0 : 1) {
        batter.AddScript_changeDirect8(Player::DIRECT_RIGHT);
        batter.AddScript_changeDirect4(Player::DIRECT_DOWN_RIGHT);
        batter.AddScript_changeSeb(Player::BATTERPSWINGTYPE_SEB[type_]);
    }

    // A pause holds the first picture. Zero or fewer frames queue nothing and leave the length
    // alone.
    void QueuePause(int frames) {
        if (frames > 0) Hold(frames, 0);
    }

    void QueueSwing() {
        const auto& times = PRACTICE_SWINGTIME[type_];
        // Counted from the start of the queue, so a pause must be queued before the swing to be
        // included: after a pause of 3 the hit falls at 3 + 20 + 2 = 25.
        hitFrame_ = length_ + times[0] + times[1];
        for (int i = 0; i < times.Size(); ++i) Hold(times[i], i);
    }

    int Length() const { return length_; }
    int HitFrame() const { return hitFrame_; }

private:
    void Hold(int frames, int picture) {
        batter_.AddScript_waitStopSeb(frames, Player::BATTERPSWINGTYPE_SEB[type_], picture);
        length_ += frames;
    }

    Player& batter_;
    int type_;
    int length_ = 0;
    int hitFrame_ = 0;
};

int DrawHesitation() {
    const int draw = GameUtil::Random(1000);
    for (const Hesitation& hesitation : HESITATIONS) {
        if (draw < hesitation.below) return hesitation.frames;
    }
    return 0;
}

// Adds up the picture holds in the member's script; commands of other kinds count as no time.
int FramesLeftOfCycle(const Player& member) {
    int frames = 0;
    for (const auto& command : member.script_) {
        if ((*command)[0] == Player::SCR_WAITSTOP_SEB) frames += (*command)[1];
    }
    return frames;
}

}  // namespace

// Clearing first drops whatever the ball still had queued. The strike carries ids instead of
// pointers, and the group's area must still exist.
void school::QueueStrike(Ball& ball, const TAreaGroup& group, int wait) {
    ball.ClearScript();
    if (wait > 0) ball.AddScript_wait(wait);
    ball.AddScript_practice_batting(Require(group.tArea_.lock()).paramI_[TArea::PARAMI_UID],
                                    group.paramI_[TAreaGroup::PARAMI_GROUPID]);
}

void school::QueueTeeSwing(Player& batter, TAreaGroup& group, Pause before, Pause after) {
    Swing swing(batter);
    swing.QueuePause(before.Draw());
    swing.QueueSwing();
    swing.QueuePause(after.Draw());

    Ball& ball = Require(group.GetBall());
    ball.pos_ = batter.IsLeftHandPlayer() ? LEFT_HANDED_TEE : RIGHT_HANDED_TEE;
    // The batter's height is left out, so the ball rests 5 above the ground. A left-handed batter
    // at x 100, z 200 gets it at 100, 5, 226.
    ball.pos_.Add(batter.pos_.x_, 0, batter.pos_.z_);
    ball.v_ = ball.a_ = {};
    ball.OnFlag(Ball::FLAG_NOTROTATE);
    QueueStrike(ball, group, swing.HitFrame());
}

void Player::AddScript_practice_00_swing() {
    AddScript({SCR_PRACTICE_00_SWING});
}

// Queues one cycle and then itself, so the drill repeats until the area is gone. Lateness comes
// out of the last pause: 2 late and a swing of 39 leave 15 of the 56. Even the longest case, 6 +
// 41, leaves 9.
bool Player::ProcScript_practice_00_swing(QueuedCommand&) {
    if (tArea_.expired()) return true;
    Swing swing(*this);
    swing.QueuePause(DrawHesitation());
    swing.QueueSwing();
    swing.QueuePause(SWING_CYCLE - swing.Length());
    AddScript_practice_00_swing();
    return true;
}

void Player::AddScript_practice_00_swingAdjust() {
    AddScript({SCR_PRACTICE_00_SWINGADJUST});
}

// Lets a late-comer wait out what the first member has queued, so that both start their next swing
// about together.
bool Player::ProcScript_practice_00_swingAdjust(QueuedCommand&) {
    const auto area = GetTArea();
    if (!area || !area->IsState(TArea::STATE_P22_MAIN) || area->playerList_.IsEmpty()) {
        GoHome();
        return false;
    }
    AddScript_wait(FramesLeftOfCycle(*area->playerList_[0]));
    AddScript_practice_00_swing();
    return true;
}

void Player::AddScript_practice_02_batting() {
    AddScript({SCR_PRACTICE_02_BATTING});
}

bool Player::ProcScript_practice_02_batting(QueuedCommand&) {
    const auto group = PracticeGroupOf(*this);
    if (!group) return true;
    QueueTeeSwing(*this, *group, BEFORE_TEE_SWING, AFTER_TEE_SWING);
    AddScript_practice_02_batting();

    // The cone was created hidden. It is stood by the ball that QueueTeeSwing has just placed, so
    // this must come after that call.
    if (!group->tAreaObjectList_.IsEmpty()) {
        TAreaObject& tee = *group->tAreaObjectList_[0];
        const Vector3D ball = group->GetBall()->pos_;
        tee.pos_ = {ball.x_ - 2, 0, ball.z_ + 2};
        tee.paramI_[TAreaObject::PARAMI_FLAG] &= ~TAreaObject::FLAG_NOTDISP;
    }
    TakeNextBall(*group);
    return true;
}

}  // namespace game
