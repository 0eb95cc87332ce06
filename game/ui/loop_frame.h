#pragma once
// Which picture of a looping animation to show.

namespace game {

/// The frame at `count` of an animation that shows each frame for `frameTime` updates and starts over every
/// `cycle` updates.
constexpr int LoopFrame(int count, int cycle, int frameTime) {
    return count % cycle / frameTime;
}

/// The frame of a walk or a run: four frames of four updates.
constexpr int StrideFrame(int count) {
    return LoopFrame(count, 16, 4);
}

/// The frame of a two-frame gesture, such as a cheer, a wave or a sob: six updates each.
constexpr int GestureFrame(int count) {
    return LoopFrame(count, 12, 6);
}

}  // namespace game
