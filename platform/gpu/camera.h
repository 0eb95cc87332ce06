// Cameras that render into a texture before each repaint, and the list that the frame loop drives.
#pragma once

#include <functional>
#include <memory>

#include "platform/gpu/texture.h"

namespace platform {

/// An orthographic camera over its whole target: one unit a pixel, y up from the bottom-left corner, and a
/// smaller z nearer. It draws nothing of its own; `onPostRender` does.
class Camera {
public:
    /// Makes a camera that the frame loop drives for as long as it is held. A lower depth renders earlier.
    static std::shared_ptr<Camera> Create(int depth);

    /// Makes the target active, clears its depth (and its colour when `clearsColor`), runs `onPostRender` and
    /// makes the previous target active again. Does nothing without a target.
    void Render();

    int PixelWidth() const { return target ? target->Width() : 0; }
    int PixelHeight() const { return target ? target->Height() : 0; }

    std::shared_ptr<RenderTexture> target;
    int depth = 0;
    /// Clear to transparent black before each render.
    bool clearsColor = false;
    std::function<void()> onLateUpdate;
    std::function<void()> onPostRender;
};

class CameraList {
public:
    /// Once per frame, after all updates.
    static void LateUpdate();
    /// Once per frame, after `LateUpdate` and before the repaint.
    static void RenderAll();
};

}  // namespace platform
