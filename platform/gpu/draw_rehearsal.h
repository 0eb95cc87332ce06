// Rehearsing the kinds of draw that the game will make, on a thread and a GL context of their own. The
// software rasteriser compiles a program anew for each combination of a shader, its settings, the target
// and the kind of picture sampled, at the first draw of each, which stalls that frame by tens of
// milliseconds; it keeps what it compiled in a cache on disk that every context reads. A draw rehearsed
// meanwhile costs the game only a read of that cache, and nothing of what the game shows changes.
#pragma once

#include <vector>

#include "platform/gpu/shader.h"

namespace platform {

struct RehearsedDraw {
    Shader shader;
    /// On a target with depth and stencil, testing depth; else on one without them.
    bool depthTested = false;
    /// Of the picture sampled, when the shader samples one. Only whether each is a power of two tells.
    int textureWidth = 1, textureHeight = 1;
};

/// Starts drawing each once, in order, on a thread of its own, and returns. Main thread. Does nothing after
/// the first call, while nothing is rasterised, or when the game's context is not on the software
/// rasteriser, which alone is known to gain: a context of its own might go to another device.
void RehearseDraws(std::vector<RehearsedDraw> draws);
/// Stops after the draw under way and frees the thread's context.
void StopRehearsing();

}  // namespace platform
