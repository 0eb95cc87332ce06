/*
 * Opens an SDL window with an OpenGL ES 3 context, or an offscreen one when the options ask for no
 * window, and turns SDL events into Input calls. The constructor starts the video driver, creates
 * the window and its context, and starts the Gpu last; the destructor takes them down in reverse.
 * PollEvents drains SDL's queue through HandleEvent, which hands keys and window events to their
 * own methods. Mouse positions and the text field are converted between window units and Screen
 * pixels through GetPictureBox, and the current text field decides whether pasting and key repeats
 * get through.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/gpu/gpu.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

// KeyOf scans this from the top and takes the first match. Several symbols may share one key: F1
// acts as A, F2 as S and F3 as Return.
constexpr struct {
    SDL_Keycode symbol;
    KeyCode key;
} KEY_MAP[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_ASTERISK, KeyCode::Asterisk},
    {SDLK_HASH, KeyCode::Hash},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_a, KeyCode::A},
    {SDLK_s, KeyCode::S},
    {SDLK_x, KeyCode::X},
    {SDLK_z, KeyCode::Z},
    {SDLK_F1, KeyCode::A},
    {SDLK_F2, KeyCode::S},
    {SDLK_F3, KeyCode::Return},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_BACKQUOTE, KeyCode::BackQuote},
};

// The cast relies on KeyCode numbering its keypad digits in sequence from Keypad0, so digit 7 is
// Keypad0 + 7.
KeyCode DigitKey(int digit) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + digit);
}

// Digits of the main row and of the keypad give the same Keypad codes, so the rest of the engine
// sees one set of digits. A symbol without a mapping gives None, which HandleKey drops.
KeyCode KeyOf(SDL_Keycode symbol) {
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return DigitKey(symbol - SDLK_0);
    // This range starts at 1, hence the + 1: SDLK_KP_3 gives 2 + 1 = 3. SDL numbers the keypad's 0
    // after its 9, outside the range, so the table holds it.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return DigitKey(symbol - SDLK_KP_1 + 1);
    for (const auto& entry : KEY_MAP) {
        if (entry.symbol == symbol) return entry.key;
    }
    return KeyCode::None;
}

void InjectFinger(Type type, const SDL_TouchFingerEvent& finger) {
    // Indirect devices such as trackpads report places on the pad, not on the window, and are left
    // out.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions from 0 to 1; on a screen 1280 wide, 0.5 becomes 640.
    Input::Inject({.type = type,
                   .x = finger.x * static_cast<float>(Screen::GetWidth()),
                   .y = finger.y * static_cast<float>(Screen::GetHeight()),
                   .finger = finger.fingerId});
}

// Hints that pick the driver must be set before SDL_InitSubSystem, which reads them. Leaves the
// video subsystem running on success and stopped when it throws.
void StartVideo(bool visible) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!visible) {
        // Override priority beats an SDL_VIDEODRIVER in the environment, which a plain SDL_SetHint
        // would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM to the process instead of letting SDL turn them into SDL_QUIT
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("no display: start the game from a desktop session");
    } else if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Spares the player the complaints of the back ends that SDL would try next.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Touches already arrive as finger events; SDL's imitation mouse events would inject each one
    // a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the game instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Closing the window is a wish to quit that the game may question; a signal still quits at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // When the display refuses it, SDL falls back to a window that nobody can see.
    if (visible && !driverChosen && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        // The Window constructor is still running, so its destructor will not clean up after this
        // throw.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: cannot connect to the desktop session");
    }
}

}  // namespace

Window::Window(const EngineOptions& options) : visible_(options.display == Display::Window) {
    StartVideo(visible_);
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // A missing window leaves context_ null too, so this one test covers both failures.
    if (!context_) {
        // Copied before Destroy, whose SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        Destroy();
        throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
    }
    if (visible_) {
        SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
        FitOnDesktop({options.minWidth, options.minHeight});
    }
    // Swapping does not wait for the display's refresh, so Present sets no frame rate.
    SDL_GL_SetSwapInterval(0);
    // SDL may start with text input on; text events are wanted only while SetTextField has a
    // field.
    SDL_StopTextInput();
    Gpu::StartGl();
}

Window::~Window() {
    // The Gpu stops while its GL context still exists.
    Gpu::Stop();
    Destroy();
}

// Also cleans up after a failed constructor, so either handle may be null. The context goes before
// the window it was made for.
void Window::Destroy() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Window::Present() {
    // Nobody sees an offscreen window, so it gets no copy.
    const Size size = visible_ ? GetPixelSize() : Size{0, 0};
    Gpu::Present(size.width, size.height);
    if (visible_) SDL_GL_SwapWindow(window_);
}

void Window::SetTextField(const std::optional<Rect>& field) {
    // Repeated calls with the same field cost nothing and do not restart the input method.
    if (field == textField_) return;
    textField_ = field;
    if (!field) return SDL_StopTextInput();
    const Rect box = GetPictureBox();
    // From Screen pixels to window units, the reverse of moveMouse. With a picture box at x 20,
    // 960 wide, and a screen 1920 wide, the scale is 0.5 and a field at x 200 lands at 20 + 100 =
    // 120.
    const Vec2 scale{box.width / static_cast<float>(Screen::GetWidth()),
                     box.height / static_cast<float>(Screen::GetHeight())};
    SDL_Rect area{static_cast<int>(box.x + field->x * scale.x), static_cast<int>(box.y + field->y * scale.y),
                  static_cast<int>(field->width * scale.x), static_cast<int>(field->height * scale.y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

Window::Size Window::FitInRoom(Size wanted, Size room, Size least) {
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    // The tighter side decides. 1600x1000 in a room of 800x600 gives 0.5 and 0.6, so 0.5 and a
    // size of 800x500; with a least height of 520 it becomes 800x520, as the minimum outranks both
    // the proportions and the room.
    const double scale = std::min(static_cast<double>(room.width) / wanted.width,
                                  static_cast<double>(room.height) / wanted.height);
    const auto side = [scale](int length, int least) {
        return std::max(static_cast<int>(length * scale), least);
    };
    return {side(wanted.width, least.width), side(wanted.height, least.height)};
}

void Window::FitOnDesktop(Size least) {
    SDL_Rect desktop;
    // An unknown display index is -1 and falls back to display 0. Without usable bounds the window
    // stays as it was created.
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &desktop) != 0) return;
    // The frame is unknown to some window managers; it then counts as none.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const Size room{desktop.w - left - right, desktop.h - top - bottom};
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    const Size fitted = FitInRoom(size, room, least);
    if (fitted.width == size.width && fitted.height == size.height) return;
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    // Adding left and top leaves space for the frame. The minimum may make the window larger than
    // the room; the max with 0 then keeps it at the top left corner instead of moving it off the
    // desktop.
    SDL_SetWindowPosition(window_, desktop.x + left + std::max(room.width - fitted.width, 0) / 2,
                          desktop.y + top + std::max(room.height - fitted.height, 0) / 2);
}

// In drawable pixels, which on a high-DPI display outnumber the window units of GetPictureBox.
Window::Size Window::GetPixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Rect Window::GetPictureBox() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return FitInside(static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight()),
                     static_cast<float>(size.width), static_cast<float>(size.height));
}

void Window::HandleEvent(const SDL_Event& event) {
    // Takes window units to Screen pixels. With a box at x 20, 960 wide, and a screen 1920 wide, x
    // 500 becomes 480 * 1920 / 960 = 960. A pointer beside the picture gives values outside the
    // screen: x 0 becomes -40.
    const auto moveMouse = [this](int x, int y) {
        const Rect box = GetPictureBox();
        Input::InjectMouseMove(
            (static_cast<float>(x) - box.x) * static_cast<float>(Screen::GetWidth()) / box.width,
            (static_cast<float>(y) - box.y) * static_cast<float>(Screen::GetHeight()) / box.height);
    };
    switch (event.type) {
        case SDL_QUIT: return Engine::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Inject({.type = Type::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Inject({.type = Type::Composition, .text = event.edit.text});
        case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::InjectWheel(event.wheel.y);
        case SDL_FINGERDOWN: return InjectFinger(Type::FingerDown, event.tfinger);
        case SDL_FINGERMOTION: return InjectFinger(Type::FingerMove, event.tfinger);
        case SDL_FINGERUP: return InjectFinger(Type::FingerUp, event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& button = event.button;
            if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The press carries its own position, so the button goes down there even if no motion
            // event came first.
            if (down) moveMouse(button.x, button.y);
            return Input::InjectMouseButton(
                button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right, down);
        }
        default: return;
    }
}

void Window::HandleKey(const SDL_Event& event) const {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keysym& symbol = event.key.keysym;
    // Pasted text takes the same path as typed text. The clipboard string belongs to the caller
    // and must be released with SDL_free.
    if (textField_ && down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL)) {
        char* clipboard = SDL_GetClipboardText();
        Input::Inject({.type = Type::Text, .text = clipboard});
        return SDL_free(clipboard);
    }
    const KeyCode key = KeyOf(symbol.sym);
    // Only editing repeats: a held Enter must not run through one dialog after another.
    const bool edits = key == KeyCode::Backspace || key == KeyCode::Delete || key == KeyCode::LeftArrow ||
                       key == KeyCode::RightArrow;
    // A key release is never marked as a repeat, so it passes even for a key whose repeats were
    // held back.
    if (key != KeyCode::None && (!event.key.repeat || (textField_ && edits))) Input::InjectKey(key, down);
}

void Window::HandleWindowEvent(int what) {
    // An offscreen window keeps its initial state, so it counts as focused and not minimised.
    if (!visible_) return;
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so both events clear the flag.
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: Engine::RequestQuit(); break;
        default: break;
    }
}

}  // namespace platform
