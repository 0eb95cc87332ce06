#pragma once

// Keyboard, mouse and fingers, sampled once per frame. Events queue up and each frame takes at most one
// change of any key or button, so a key pressed between two frames is seen held in one frame and up in the
// next. A button or finger stays down for a whole frame after the one that saw it land, so that a click
// however quick is seen pressed, held and released, as a slower one is.

#include <string>
#include <vector>

namespace platform {

/// The digit row reports as the keypad, F1 and F2 as A and S (the soft keys), F3 as Return.
enum class KeyCode {
    None,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    Asterisk,
    Hash,
    UpArrow,
    RightArrow,
    DownArrow,
    LeftArrow,
    Return,
    Space,
    Escape,
    Home,
    End,
    Tab,
    Backspace,
    Delete,
    A,
    S,
    X,
    Z,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    PageUp,
    PageDown,
    BackQuote,
    Count,
};

enum class MouseButton { Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Screen pixels, origin at the bottom left.
struct PointerPosition {
    float x = 0;
    float y = 0;
};

struct Touch {
    int fingerId = 0;  ///< the lowest number free when the finger landed
    PointerPosition position;
    PointerPosition deltaPosition;
    float deltaTime = 0;  ///< seconds
    TouchPhase phase = TouchPhase::Began;
};

/// One thing the player did. Positions are screen pixels from the top left.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,
        FingerDown,
        FingerMove,
        FingerUp,
        Text,         ///< committed text, for a text panel
        Composition,  ///< what the input method is still composing
    };
    Type type = Type::MouseMove;
    KeyCode key = KeyCode::None;
    MouseButton button = MouseButton::Left;
    float x = 0;
    float y = 0;
    int notches = 0;
    long finger = 0;
    std::string text{};
};

class Input {
public:
    /// What GetMouseScroll reports for one notch of the wheel.
    static constexpr float SCROLL_PER_NOTCH = 0.1f;

    static bool GetKey(KeyCode key);
    /// Whether the key is held as of the latest event handed out, to a frame's sample or to the overlay: what
    /// goes with a key event taken just now, whoever else had the events before.
    static bool GetKeyNow(KeyCode key);
    /// Whether the key went down in this frame's sample.
    static bool GetKeyDown(KeyCode key);
    static bool GetMouseButton(MouseButton button);
    static PointerPosition GetMousePosition();
    /// This frame's wheel movement, positive away from the player.
    static float GetMouseScroll();
    static const std::vector<Touch>& GetTouches();
    static int GetTouchCount();

    // Injection: the same queue the window fills. Positions are screen pixels from the top left.
    static void Inject(InputEvent event);
    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseMove(float x, float y);
    /// Presses or releases where the last injected move left the mouse.
    static void InjectMouseButton(MouseButton button, bool down);
    static void InjectWheel(int notches);
    /// Whether injected events still wait for a frame.
    static bool HasPendingEvents();

    // For the engine.
    struct PointerChanges {
        bool pressed = false;
        bool dragged = false;
        bool released = false;
    };
    /// Moves this frame's share of the queue into the state above.
    static PointerChanges Sample(float deltaTime);
    /// Hands the oldest queued event to the overlay instead; false when there is none.
    static bool Take(InputEvent& event);
    /// Lets go of every key, button and finger.
    static void ReleaseAll();
};

}  // namespace platform
