/*
 * Turns queued keyboard, mouse and finger events into the state that a frame reads. Events join
 * the back of one queue; Sample feeds them from the front to a FrameSampler until it refuses one,
 * which stays in front for the next frame with everything behind it. Take draws on the same queue
 * for the overlay, and what it removes reaches only the record of keys held now. Everything lives
 * in one unlocked object, so calls have to come one at a time.
 */
#include "platform/input.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <deque>
#include <map>

#include "platform/screen.h"

namespace platform {
namespace {

using Type = InputEvent::Type;
using KeySet = std::bitset<static_cast<size_t>(KeyCode::Count)>;

struct InputState {
    std::deque<InputEvent> queue;
    /// Where the mouse will be once the queue is used up, from the top left.
    PointerPosition lastQueuedMouse;

    KeySet keys;
    // Keys that went down in the latest sample; emptied at the start of the next one.
    KeySet pressed;
    /// As of the latest event handed out, to the frame's sample or to the overlay.
    KeySet keysNow;
    bool leftButton = false;
    bool rightButton = false;
    /// Samples taken, and the sample that saw each button and finger go down.
    int64_t samples = 0;
    int64_t leftDownAt = 0;
    int64_t rightDownAt = 0;
    // Keyed by our finger number, not by the window system's.
    std::map<int, int64_t> fingerDownAt;
    PointerPosition mouse;
    int notches = 0;
    // A lifted finger stays listed, as Ended, until the next sample removes it.
    std::vector<Touch> touches;
    /// The window system's finger numbers to ours.
    std::map<long, int> fingerIds;
};

InputState state;

// Runs for each event that leaves the queue, by Sample or by Take, so keysNow also knows of keys
// the overlay took, which never reach `keys`.
void FollowKeys(const InputEvent& event) {
    if (event.type == Type::KeyDown || event.type == Type::KeyUp)
        state.keysNow[static_cast<size_t>(event.key)] = event.type == Type::KeyDown;
}

// On a screen 720 high, an event at y 700 becomes 20. The height is read when the event is
// applied, not when it was queued.
PointerPosition FromBottomLeft(const InputEvent& event) {
    return {event.x, static_cast<float>(Screen::GetHeight()) - event.y};
}

/// A press is held through the sample after the one that saw it: press, hold, then release.
bool MayLift(int64_t downAt) {
    // A press seen by sample 5 can't lift in sample 6 (6 - 5 = 1) but can in sample 7.
    return state.samples - downAt >= 2;
}

/// Applies events for one frame, and refuses one that would hide a change already made in it.
class FrameSampler {
public:
    explicit FrameSampler(float deltaTime) : deltaTime_(deltaTime) {}

    // True means the event is used up, even if it changed nothing; false ends the frame's share.
    // Later events never overtake a refused one, so their order holds.
    bool Apply(const InputEvent& event) {
        switch (event.type) {
            case Type::KeyDown:
            case Type::KeyUp: return ApplyKey(event.key, event.type == Type::KeyDown);
            case Type::MouseMove: return ApplyMouseMove(event);
            case Type::MouseDown:
            case Type::MouseUp: return ApplyMouseButton(event);
            case Type::Wheel: state.notches += event.notches; return true;
            case Type::FingerDown: return ApplyFingerDown(event);
            case Type::FingerMove:
            case Type::FingerUp: return ApplyFinger(event);
            // Used up without effect here; the text reaches a reader only through Take.
            case Type::Text:
            case Type::Composition: return true;
        }
        return true;
    }

    Input::PointerChanges changes;

private:
    bool ApplyKey(KeyCode key, bool down) {
        const auto index = static_cast<size_t>(key);
        // A repeated key-down for a held key ends here, so it doesn't count as a new press.
        if (state.keys[index] == down) return true;
        // With down and up of one key queued together, this frame takes the down and the up waits
        // for the next. Other keys may still change in the same frame.
        if (changedKeys_[index]) return false;
        changedKeys_[index] = true;
        state.keys[index] = down;
        state.pressed[index] = down;
        return true;
    }

    bool ApplyMouseMove(const InputEvent& event) {
        // Keeps the mouse, for the rest of the frame, where the button changed.
        if (buttonChanged_) return false;
        state.mouse = FromBottomLeft(event);
        changes.dragged |= state.leftButton;
        return true;
    }

    bool ApplyMouseButton(const InputEvent& event) {
        const bool down = event.type == Type::MouseDown;
        const bool left = event.button == MouseButton::Left;
        bool& held = left ? state.leftButton : state.rightButton;
        int64_t& downAt = left ? state.leftDownAt : state.rightDownAt;
        if (held == down) return true;
        // Both buttons share one change per frame. A change also waits when this frame already
        // holds a drag, by mouse or finger, or when a release comes too soon after its press.
        if (buttonChanged_ || changes.dragged || (!down && !MayLift(downAt))) return false;
        buttonChanged_ = true;
        held = down;
        if (down) downAt = state.samples;
        // The event brings its own position, so a click lands there even with no move before it.
        state.mouse = FromBottomLeft(event);
        (down ? changes.pressed : changes.released) = true;
        return true;
    }

    static Touch* FindTouch(int fingerId) {
        const auto touch = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
        return touch == state.touches.end() ? nullptr : &*touch;
    }

    bool ApplyFingerDown(const InputEvent& event) {
        // A landing waits for the next frame once this one has a release, whether from a button, a
        // lifted finger or cancelled touches.
        if (changes.released) return false;
        if (state.fingerIds.contains(event.finger)) return true;
        // With fingers 0 and 1 down and 0 lifted, the next to land is 0 again.
        int id = 0;
        while (FindTouch(id)) ++id;
        state.fingerIds[event.finger] = id;
        state.fingerDownAt[id] = state.samples;
        state.touches.push_back({id, FromBottomLeft(event), {}, deltaTime_, TouchPhase::Began});
        changes.pressed = true;
        return true;
    }

    bool ApplyFinger(const InputEvent& event) {
        const auto id = state.fingerIds.find(event.finger);
        // A finger we don't follow, such as one still on the glass after ReleaseAll, is ignored
        // until it lands anew.
        if (id == state.fingerIds.end()) return true;
        // Never null: number and touch are added together, and the number goes first when the
        // finger lifts.
        Touch& touch = *FindTouch(id->second);
        const bool lifted = event.type == Type::FingerUp;
        // The frame that shows Began shows nothing else of that finger, and a lift doesn't replace
        // a move. Several moves may share a frame.
        if (touch.phase == TouchPhase::Began || (lifted && touch.phase == TouchPhase::Moved)) return false;
        if (lifted && !MayLift(state.fingerDownAt[touch.fingerId])) return false;

        const PointerPosition position = FromBottomLeft(event);
        // Adds up over the frame: moves from 10 to 14 to 19 give 4 + 5 = 9.
        touch.deltaPosition.x += position.x - touch.position.x;
        touch.deltaPosition.y += position.y - touch.position.y;
        touch.position = position;
        touch.phase = lifted ? TouchPhase::Ended : TouchPhase::Moved;
        (lifted ? changes.released : changes.dragged) = true;
        if (lifted) {
            state.fingerIds.erase(id);
            state.fingerDownAt.erase(touch.fingerId);
        }
        return true;
    }

    float deltaTime_;
    KeySet changedKeys_;
    bool buttonChanged_ = false;
};

/// Forgets lifted fingers and lets the others rest. Fingers that ReleaseAll took away are cancelled.
bool AgeTouches(float deltaTime) {
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Must follow the removal above: an ordinary last lift also empties fingerIds, and its Ended
    // touch would otherwise pass for a cancelled one.
    const bool cancelled = state.fingerIds.empty() && !state.touches.empty();
    for (Touch& touch : state.touches) {
        touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = deltaTime;
    }
    return cancelled;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return state.keys[static_cast<size_t>(key)];
}

bool Input::GetKeyNow(KeyCode key) {
    return state.keysNow[static_cast<size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return state.pressed[static_cast<size_t>(key)];
}

bool Input::GetMouseButton(MouseButton button) {
    return button == MouseButton::Left ? state.leftButton : state.rightButton;
}

PointerPosition Input::GetMousePosition() {
    return state.mouse;
}

float Input::GetMouseScroll() {
    return static_cast<float>(state.notches) * SCROLL_PER_NOTCH;
}

const std::vector<Touch>& Input::GetTouches() {
    return state.touches;
}

int Input::GetTouchCount() {
    return static_cast<int>(state.touches.size());
}

void Input::Inject(InputEvent event) {
    // Only moves count here; InjectMouseButton reads this to place its click.
    if (event.type == Type::MouseMove) state.lastQueuedMouse = {event.x, event.y};
    state.queue.push_back(std::move(event));
}

void Input::InjectKey(KeyCode key, bool down) {
    Inject({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
}

void Input::InjectMouseMove(float x, float y) {
    Inject({.type = Type::MouseMove, .x = x, .y = y});
}

void Input::InjectMouseButton(MouseButton button, bool down) {
    // Not state.mouse, which lags behind the queue and counts from the bottom left.
    const auto [x, y] = state.lastQueuedMouse;
    Inject({.type = down ? Type::MouseDown : Type::MouseUp, .button = button, .x = x, .y = y});
}

void Input::InjectWheel(int notches) {
    Inject({.type = Type::Wheel, .notches = notches});
}

bool Input::HasPendingEvents() {
    return !state.queue.empty();
}

// The order matters: the count rises before any press is stamped with it, last frame's presses and
// notches go before new ones arrive, and touches age before the queue is read, so that a finger
// landing now stays Began.
Input::PointerChanges Input::Sample(float deltaTime) {
    ++state.samples;
    FrameSampler sampler(deltaTime);
    state.notches = 0;
    state.pressed.reset();
    sampler.changes.released = AgeTouches(deltaTime);
    while (!state.queue.empty() && sampler.Apply(state.queue.front())) {
        FollowKeys(state.queue.front());
        state.queue.pop_front();
    }
    return sampler.changes;
}

bool Input::Take(InputEvent& event) {
    if (state.queue.empty()) return false;
    event = std::move(state.queue.front());
    state.queue.pop_front();
    // Reads `event`, since the queue's own copy has been moved from and popped.
    FollowKeys(event);
    return true;
}

// Leaves `touches` alone so that the next sample can report them once as Canceled. Queued events
// and the mouse position stay too.
void Input::ReleaseAll() {
    state.keys.reset();
    state.pressed.reset();
    state.keysNow.reset();
    state.leftButton = state.rightButton = false;
    state.notches = 0;
    state.fingerIds.clear();
    state.fingerDownAt.clear();
}

}  // namespace platform
