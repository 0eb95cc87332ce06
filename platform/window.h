// The desktop window with its GL context. Only the engine uses it.
#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/gpu/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class Window {
public:
    /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
    explicit Window(const EngineOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Queues what the player did in Input and notes what happened to the window.
    void PollEvents();
    /// Shows the frame just drawn.
    void Present();
    /// Turns text entry on for a field (in screen pixels), where an input method shows its list, or off.
    void SetTextField(const std::optional<Rect>& field);

    struct Size {
        int width = 0;
        int height = 0;
    };
    Size GetPixelSize() const;

    /// The size asked for, shrunk in its own proportions where the room is smaller, and never below
    /// `least`: a window that the desktop cannot show whole keeps the picture's shape.
    static Size FitInRoom(Size wanted, Size room, Size least);
    bool HasFocus() const { return focused_; }
    bool IsMinimised() const { return minimised_; }

private:
    void Destroy();
    /// Shrinks a new window, frame included, to the desktop's free area and centres it there.
    void FitOnDesktop(Size least);
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event) const;
    void HandleWindowEvent(int what);
    /// Where the picture is shown, in window units.
    Rect GetPictureBox() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool visible_;
    bool focused_ = true;
    bool minimised_ = false;
    std::optional<Rect> textField_;
};

}  // namespace platform
