// Turns the engine's fingers and mouse into MotionEvents for the hub.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "framework/base/point.h"

namespace platform {
struct Touch;
}

namespace framework {

class Canvas;
struct MotionEvent;

class PointerInput {
public:
    explicit PointerInput(Canvas& canvas) : canvas_(canvas) {}

    /// Reports the fingers that landed, moved or were lifted.
    void ReadTouches();
    /// Once per key step. The mouse is a finger, its right button the 4 key and its wheel a pinch.
    void Poll();
    /// Ignores touches until every finger has been lifted.
    void Invalidate();

    /// One finger as an event carries it; the position has the engine's origin, at the bottom left.
    struct Finger {
        int id;
        PointF position;
        PointF delta;
        float deltaTime;
    };

private:
    struct WheelPinch {
        PointF anchor;
        float direction;  ///< the side of the anchor on which the second pointer lies
        float spread;     ///< pixels between the two
        int64_t time;     ///< of the last wheel step
    };

    /// Brings the finger's last position and speed up to date.
    Finger TrackFinger(const platform::Touch& touch);
    /// True when the button was let go in this poll.
    bool PollLeftButton(PointF mouse);
    void PollRightButton();
    void PollWheel(PointF mouse, float scroll);
    void EndWheelPinch();
    void SendMouse(int action, PointF at);
    void SendPinch(int action);

    Canvas& canvas_;
    std::map<int, PointF> onTouchPointer_;  ///< last position by finger id
    bool invalidTouch_ = false;
    std::optional<PointF> onMousePosition_;  ///< last reported, while the left button is held
    bool onMouseRight_ = false;
    std::optional<WheelPinch> onMousePinch_;
    float heldOverScroll_ = 0;  ///< wheel movement that waits for the next poll
};

}  // namespace framework
