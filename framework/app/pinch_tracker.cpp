/*
 * Turns pointer events into a running change of finger distance: Fingers reads a pair of positions
 * out of each event, or nothing, and Track compares it with the pair kept from the event before.
 */
#include "framework/app/pinch_tracker.h"

#include <cmath>

#include "framework/app/motion_event.h"

namespace framework {
namespace {

int Distance(const Array<Point, 2>& fingers) {
    const Point d = fingers[1] - fingers[0];
    return static_cast<int>(std::hypot(d.x, d.y));
}

// Ids from 2 up never count. The test is on bits: 262 contains those of 6, so a lift of the second
// pointer ends tracking for id 0 too.
bool IsTracked(int id, int action) {
    const int lifted = id == 0 ? MotionEvent::ACTION_POINTER_1_UP : MotionEvent::ACTION_POINTER_2_UP;
    return id < 2 && (action & lifted) != lifted;
}

std::optional<Array<Point, 2>> Fingers(const MotionEvent& evt, int offsetY) {
    const bool aborted =
        evt.action == MotionEvent::ACTION_CANCEL || evt.action == MotionEvent::ACTION_OUTSIDE;
    if (aborted || evt.GetPointerCount() < 2) return {};
    Array<Point, 2> fingers;
    for (int i = 0; i < fingers.Size(); ++i) {
        if (!IsTracked(evt.GetPointerId(i), evt.action)) return {};
        fingers[i] = {static_cast<int>(evt.GetX(i)), static_cast<int>(evt.GetY(i) + offsetY)};
    }
    return fingers;
}

}  // namespace

void PinchTracker::Track(const MotionEvent& evt, int offsetY) {
    const auto previous = pinchPointer_;
    pinchPointer_ = Fingers(evt, offsetY);
    if (pinchPointer_ && previous) {
        // Changes add up while the pair lasts: 100, 130, 120 gives 30 - 10 = 20. A pair that
        // starts or ends resets the sum to 0.
        pinchDistance_ += Distance(*pinchPointer_) - Distance(*previous);
        return;
    }
    pinchDistance_ = 0;
    if (pinchPointer_) {
        pinchStartPoint_ = *pinchPointer_;
        pinchStart_ = true;
    }
}

}  // namespace framework
