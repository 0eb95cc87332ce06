// Follows the distance between the first two fingers, in device pixels.
#pragma once

#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"

namespace framework {

struct MotionEvent;

struct PinchTracker {
    /// A pinch needs both fingers in one event; `offsetY` is added to their positions.
    void Track(const MotionEvent& evt, int offsetY);

    std::optional<Array<Point, 2>> pinchPointer_;  ///< the fingers, while both are down
    Array<Point, 2> pinchStartPoint_ = {};
    int pinchDistance_ = 0;    ///< change since the last pinch event
    bool pinchStart_ = false;  ///< a pinch began since the last dispatch
};

}  // namespace framework
