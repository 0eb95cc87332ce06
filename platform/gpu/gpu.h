// The GPU as the window and the frame loop see it. The game draws into a screen buffer that keeps its
// picture from frame to frame; `Present` copies it to the window. Main thread only.
//
// One frame: BeginFrame, the game's updates, CameraList::LateUpdate and RenderAll, the repaint, then
// BeginOverlay and the overlay's drawing when there is one, Present, and the window's buffer swap.
#pragma once

#include <string_view>

#include "platform/gpu/bitmap.h"
#include "platform/gpu/color.h"
#include "platform/gpu/coverage.h"
#include "platform/gpu/geometry.h"
#include "platform/gpu/typeface.h"

namespace platform {

class Gpu {
public:
    /// Draws with the OpenGL ES 3.0 context that is current; the window needs no depth or stencil buffer.
    /// Until this is called, and after `Stop`, everything works but nothing is rasterised.
    static void StartGl();
    /// Call before the context is destroyed.
    static void Stop();
    static bool IsRasterising();

    /// Sizes the screen buffer, which may differ from the window, and makes it the active target.
    /// Its picture is kept unless the size changes.
    static void BeginFrame(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();

    /// Directs drawing to a copy of the screen buffer until the next `Present`, so that a dialog can be drawn
    /// over the same picture any number of times.
    static void BeginOverlay();
    /// Copies the screen buffer, or its overlay, into the window's framebuffer, scaled to that size, or
    /// to the largest box of the picture's own shape while the picture has another; a window of no pixels
    /// gets nothing. Drawing then goes where it went before `BeginOverlay`.
    static void Present(int windowWidth, int windowHeight);
    /// Waits until everything drawn so far has been rasterised.
    static void Finish();

    /// Starts or stops counting what the GPU is asked to draw; the counts are zero while nothing is
    /// rasterised.
    static void CountDraws(bool on);
    /// The counts since they were last taken, and zero from there.
    static DrawCounts TakeDrawCounts();

    /// The picture last drawn, with its overlay; opaque. Black when nothing is rasterised.
    static Bitmap ReadScreen();

    // Simple drawing, in pixels from the top left of the screen.

    static void FillRect(const Rect& rect, const Color& color);
    /// (x, y) is the top-left corner of the first line. Nothing is drawn outside `clip` when one is given.
    static void DrawLabel(float x, float y, std::string_view text, const TextStyle& style,
                          const Rect* clip = nullptr);
};

}  // namespace platform
