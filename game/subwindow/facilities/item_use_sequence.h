#pragma once
// The timing that the use of an item on a member and on a facility share.

#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

class ItemUseSequence {
public:
    enum Phase { READY, THROW, LANDED, APPEAR, APPEARED, COUNT, RESULT, PHASES };
    /// In frames. The result stays on after its length, until the player goes on.
    using Lengths = Array<int, PHASES>;

    /// Frames between two of `units` items thrown in a row.
    static int ThrowInterval(int units);

    explicit ItemUseSequence(const Lengths& lengths) : lengths_(lengths) {}

    /// Runs this update's steps, more of them while the decide key is held. `step` is told whether the player
    /// has just asked to skip ahead. True when the player has confirmed the result.
    bool Update(const std::function<void(bool skip)>& step);

    Phase GetPhase() const { return phase_; }
    /// 1 in a phase's first step.
    int Frame() const { return frame_; }
    int Length() const { return lengths_[phase_]; }
    bool IsFinished() const { return phase_ == RESULT && frame_ >= Length(); }
    int FramesFinished() const { return frame_ - Length(); }

    /// A plus sign and the gain, which slide in to end at `right`.
    void DrawGain(Graphics& g, int gain, int right, int y) const;
    /// The cursor that invites a tap once the result shows, and the region that takes every touch.
    void DrawPrompt(Graphics& g, int x, int y) const;

private:
    Lengths lengths_;
    Phase phase_ = READY;
    int frame_ = 0;
};

}  // namespace game::facility_kit
