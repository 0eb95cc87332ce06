#pragma once

// The window as the application sees it.

#include <optional>

#include "platform/engine.h"

namespace platform {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    /// Size of the picture in pixels; it changes only between frames or by SetResolution.
    static int GetWidth();
    static int GetHeight();
    static int GetWindowWidth();
    static int GetWindowHeight();
    /// The part of the window that the picture fills: all of it, but for bars above and below where the
    /// window is narrower than the picture may be.
    static int GetAreaWidth();
    static int GetAreaHeight();
    /// Draws at this size from now on, stretched over the window.
    static void SetResolution(int width, int height);

    /// Only a flag: a layout that asks for full screen leaves the window alone.
    static void SetFullscreen(bool enable);
    static bool IsFullscreen();

    /// LandscapeLeft or Portrait, by the window's shape. A desktop does not turn, whatever was requested.
    static Orientation GetOrientation();
    static void SetOrientation(Orientation requested);
    /// Whether AutoRotation was the last request.
    static bool IsAutoRotating();

    /// Keeps the screen saver away.
    static void SetNeverSleep(bool enable);

    static constexpr float DPI = 96.0f;

    /// For the engine: a new window of this many pixels, drawn at its full size and not full screen, with
    /// a picture never narrower than `narrowest`.
    static void OnWindowOpened(int width, int height, std::optional<AspectRatio> narrowest = std::nullopt);
    /// For the engine: the window now has this many pixels.
    static void OnWindowResized(int width, int height);
};

}  // namespace platform
