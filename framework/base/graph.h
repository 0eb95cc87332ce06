// The easing curve of the interface and its animations.
#pragma once

namespace framework {

class Graph {
public:
    /// The value at `frame` of a move from `v0` to `v1` lasting `length` frames. `edging` 0 is
    /// linear, 100 starts at double speed and comes to rest, -100 does the opposite.
    static int Easing(int v0, int v1, int length, int frame, int edging);
    static float Easing(float v0, float v1, int length, int frame, int edging);
};

}  // namespace framework
