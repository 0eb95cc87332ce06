// Where a scene is among its timed steps. The last step runs in full, then waits for the decide key.
#pragma once

#include <algorithm>

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

class SceneClock {
public:
    /// Each step's length in frames; the table must outlive the clock.
    explicit SceneClock(Span<int> lengths) : lengths_(lengths) {}

    /// One frame, in which a press ends the current step. True when the press has ended the scene.
    bool Advance(bool pressed) {
        ++count;
        if (pressed && !IsLastStep()) Skip();
        return Settle() && pressed;
    }

    void Skip() { count = std::max(count, Length()); }

    /// Moves on from a step that has run out. True once the last one has.
    bool Settle() {
        if (count < Length() || IsLastStep()) return IsWaiting();
        ++step;
        count = 0;
        return false;
    }

    int Length() const { return lengths_[step]; }
    bool IsAt(int atStep, int atCount) const { return step == atStep && count == atCount; }
    bool IsLastStep() const { return step == lengths_.Size() - 1; }
    bool IsWaiting() const { return IsLastStep() && count >= Length(); }
    /// Frames since the step ran out.
    int Overtime() const { return count - Length(); }

    /// `from` before that step, `to` after it, and a straight line in between.
    int Blend(int during, int from, int to) const {
        if (step != during) return step < during ? from : to;
        return static_cast<int>(from + (int64_t{to} - from) * std::min(count, Length()) / Length());
    }

    int step = 0;
    /// Frames spent in the step.
    int count = 0;

private:
    Span<int> lengths_;
};

}  // namespace game
