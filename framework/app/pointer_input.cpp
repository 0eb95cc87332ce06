#include "framework/app/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/measuring_tool.h"
#include "framework/app/motion_event.h"
#include "framework/base/j_system.h"
#include "framework/io/config.h"
#include "framework/native/display_metrics.h"
#include "framework/native/orvane_plugin.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace framework {
namespace {

using platform::Input;
using platform::MouseButton;
using platform::Screen;
using platform::TouchPhase;

constexpr int IGNORED_START_FRAMES = 10;
constexpr int STATUS_BAR_DP = 25;
/// From this version on the engine's touch positions include the status bar.
constexpr int STATUS_BAR_ENGINE_VERSION = 540;
constexpr int FIRST_FINGER_BIT = 0x100;
constexpr float PINCH_SPREAD = 500;
/// A notch is the wheel's unit. At a tenth of that, 20 pixels a notch, the first three notches either way
/// stayed inside the school map's detent at full size, so that a turn of the wheel seemed to do nothing.
constexpr float PINCH_PIXELS_PER_NOTCH = 200;
constexpr int PINCH_IDLE_MILLIS = 500;

bool HasMouse() {
    const auto running = platform::Device::GetPlatform();
    return running != platform::RuntimePlatform::Android && running != platform::RuntimePlatform::IPhone;
}

bool StaysDown(const platform::Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

/// `finger.position` has the engine's origin, at the bottom left.
void AddPointer(MotionEvent& evt, const PointerInput::Finger& finger) {
    evt.pointerIds.Add(finger.id);
    evt.pointerPos.Add(static_cast<int>(finger.position.x));
    evt.pointerPos.Add(Screen::GetHeight() - static_cast<int>(finger.position.y));
    for (const float value : {finger.delta.x, finger.delta.y, finger.deltaTime}) evt.pointerDelta.Add(value);
}

int WithFingerBits(int action, const MotionEvent& evt) {
    for (const int id : evt.pointerIds) action |= FIRST_FINGER_BIT << (id & 31);
    return action;
}

}  // namespace

void PointerInput::ReadTouches() {
    const auto& touches = Input::GetTouches();
    if (invalidTouch_ || Require(IApplication::GetCurrentApp()).GetTotalFrames() <= IGNORED_START_FRAMES)
        return;

    // While no finger moves, the first to land stands for the whole touch. The touch ends only with the
    // last finger: one lifted while another stays down merely leaves it.
    const bool anyMoved =
        std::ranges::any_of(touches, [](const auto& t) { return t.phase == TouchPhase::Moved; });
    const bool anyStays = std::ranges::any_of(touches, StaysDown);
    MotionEvent down{MotionEvent::ACTION_DOWN}, moved{MotionEvent::ACTION_MOVE};
    MotionEvent canceled{MotionEvent::ACTION_CANCEL}, up{MotionEvent::ACTION_UP};
    MotionEvent otherDown, otherUp, staying{MotionEvent::ACTION_MOVE};
    for (const platform::Touch& touch : touches) {
        const Finger finger = TrackFinger(touch);
        switch (touch.phase) {
            case TouchPhase::Began:
                AddPointer(anyMoved || down.GetPointerCount() ? otherDown : down, finger);
                break;
            case TouchPhase::Moved: AddPointer(moved, finger); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Canceled: AddPointer(canceled, finger); break;
            case TouchPhase::Ended:
                AddPointer(anyStays || up.GetPointerCount() ? otherUp : up, finger);
                break;
        }
        if (StaysDown(touch)) AddPointer(staying, finger);
    }
    otherDown.action = WithFingerBits(MotionEvent::ACTION_POINTER_DOWN, otherDown);
    otherUp.action = WithFingerBits(MotionEvent::ACTION_POINTER_UP, otherUp);
    // After a lift the fingers that stay, moved or not, come last, so that the touch goes on where they are.
    const auto usual = {&down, &otherDown, &moved, &canceled, &otherUp, &up};
    const auto afterLift = {&down, &otherDown, &canceled, &otherUp, &staying};
    const bool lifted = anyStays && otherUp.GetPointerCount() > 0;
    for (const MotionEvent* evt : lifted ? afterLift : usual) {
        if (evt->GetPointerCount() > 0) canvas_.OnTouchEvent(*evt);
    }
}

PointerInput::Finger PointerInput::TrackFinger(const platform::Touch& touch) {
    PointF position{touch.position.x, touch.position.y};
    if (OrvanePlugin::GetEngineVersion() >= STATUS_BAR_ENGINE_VERSION && !canvas_.IsFullscreen() &&
        canvas_.GetStatusBarPosition() == 0) {
        position.y -= STATUS_BAR_DP * DisplayMetrics::Density();
    }
    PointF delta{touch.deltaPosition.x, touch.deltaPosition.y};
    if (touch.phase == TouchPhase::Began) onTouchPointer_[touch.fingerId] = {};
    if (const auto last = onTouchPointer_.find(touch.fingerId); last != onTouchPointer_.end()) {
        if (delta.x * delta.x + delta.y * delta.y < 1) {
            const PointF step = position - last->second;
            delta = {step.x * touch.deltaTime, step.y * touch.deltaTime};
        }
        last->second = position;
    }
    if (!StaysDown(touch)) onTouchPointer_.erase(touch.fingerId);
    return {touch.fingerId, position, delta, touch.deltaTime};
}

void PointerInput::Invalidate() {
    invalidTouch_ = true;
    MotionEvent canceled{MotionEvent::ACTION_CANCEL};
    for (const platform::Touch& touch : Input::GetTouches()) {
        if (touch.phase != TouchPhase::Canceled) continue;
        onTouchPointer_.erase(touch.fingerId);
        AddPointer(canceled, {touch.fingerId, {touch.position.x, touch.position.y}, {}, 0});
    }
    if (canceled.GetPointerCount() > 0) canvas_.OnTouchEvent(canceled);
}

void PointerInput::Poll() {
    if (Input::GetTouchCount() == 0) invalidTouch_ = false;
    if (!HasMouse() || (Config::DEBUG && MeasuringTool::IsShiftHeld())) return;
    const platform::PointerPosition position = Input::GetMousePosition();
    const PointF mouse{position.x, Screen::GetHeight() - position.y};
    const bool released = PollLeftButton(mouse);
    PollRightButton();
    const float scroll = Input::GetMouseScroll() + std::exchange(heldOverScroll_, 0.0f);
    // The wheel turned as the button came up waits a poll, so that the lift reaches the regions as the end
    // of a click, and not in the same dispatch as the start of the pinch, which would take it for a drag.
    if (released) {
        heldOverScroll_ = scroll;
    } else if (!Input::GetMouseButton(MouseButton::Left) && !onMouseRight_) {
        PollWheel(mouse, scroll);
    }
}

bool PointerInput::PollLeftButton(PointF mouse) {
    if (!Input::GetMouseButton(MouseButton::Left)) {
        if (!std::exchange(onMousePosition_, std::nullopt)) return false;
        SendMouse(MotionEvent::ACTION_UP, mouse);
        return true;
    }
    // While the pinch's fingers are down, the regions under them keep the touch, and one of them may have
    // grown over the whole view for it. So the pinch is lifted first, and the press comes down in the next
    // poll, on the regions drawn once it is over; the platform holds a press for that long.
    if (onMousePinch_) {
        EndWheelPinch();
        return false;
    }
    const bool held = onMousePosition_.has_value();
    if (held) {
        const PointF step = mouse - *onMousePosition_;
        if (static_cast<int>(step.x) == 0 && static_cast<int>(step.y) == 0) return false;
    }
    onMousePosition_ = mouse;
    SendMouse(held ? MotionEvent::ACTION_MOVE : MotionEvent::ACTION_DOWN, mouse);
    return false;
}

void PointerInput::PollRightButton() {
    const bool held = Input::GetMouseButton(MouseButton::Right);
    if (held == std::exchange(onMouseRight_, held)) return;
    constexpr int CODE = static_cast<int>(platform::KeyCode::Keypad4);
    if (held) {
        canvas_.OnKeyDown(CODE, KeyEvent(KeyEvent::ACTION_DOWN, CODE));
    } else {
        canvas_.OnKeyUp(CODE, KeyEvent(KeyEvent::ACTION_UP, CODE));
    }
}

void PointerInput::PollWheel(PointF mouse, float scroll) {
    const int64_t now = JSystem::CurrentTimeMillis();
    if (scroll == 0) {
        if (onMousePinch_ && now - onMousePinch_->time >= PINCH_IDLE_MILLIS) EndWheelPinch();
        return;
    }
    // Once the fingers have met, they lift, and the notch narrows a pinch of its own in the next poll: a
    // wheel turned on and on keeps zooming out, as far as a large window's pixels are few in the view's
    // units.
    if (onMousePinch_ && onMousePinch_->spread <= 0 && scroll < 0) {
        EndWheelPinch();
        heldOverScroll_ = scroll;
        return;
    }
    // Over a list, the wheel scrolls it by a row a notch, as on any desktop; elsewhere it is a pinch.
    const int notches = static_cast<int>(std::lround(-scroll / Input::SCROLL_PER_NOTCH));
    if (!onMousePinch_ && notches != 0 && canvas_.OnWheel(mouse.x, mouse.y, notches)) return;
    if (!onMousePinch_) {
        // A region gets a pinch only when both pointers start inside it, so the second stays in the window.
        const float roomRight = Screen::GetWidth() - 1 - mouse.x;
        const bool toRight = roomRight >= std::min(PINCH_SPREAD, mouse.x);
        onMousePinch_ = {mouse, toRight ? 1.0f : -1.0f, std::min(PINCH_SPREAD, toRight ? roomRight : mouse.x),
                         now};
        SendMouse(MotionEvent::ACTION_DOWN, mouse);
        SendPinch(MotionEvent::ACTION_POINTER_2_DOWN);
    }
    const float turned = scroll / Input::SCROLL_PER_NOTCH;
    onMousePinch_->spread = std::max(0.0f, onMousePinch_->spread + turned * PINCH_PIXELS_PER_NOTCH);
    onMousePinch_->time = now;
    SendPinch(MotionEvent::ACTION_MOVE);
}

/// Both pointers leave; the first is cancelled, since a pinch is no tap on what lies under it.
void PointerInput::EndWheelPinch() {
    SendPinch(MotionEvent::ACTION_POINTER_2_UP);
    SendMouse(MotionEvent::ACTION_CANCEL, onMousePinch_->anchor);
    onMousePinch_.reset();
}

void PointerInput::SendMouse(int action, PointF at) {
    canvas_.OnTouchEvent({action, {0}, {at.x, at.y}, {}, true});
}

void PointerInput::SendPinch(int action) {
    const PointF first = onMousePinch_->anchor;
    const float secondX = first.x + onMousePinch_->direction * onMousePinch_->spread;
    canvas_.OnTouchEvent({action, {0, 1}, {first.x, first.y, secondX, first.y}, {}, true});
}

}  // namespace framework
