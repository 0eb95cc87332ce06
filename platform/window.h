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
    static constexpr int MIN_SIDE = 240;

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
    bool HasFocus() const { return focused_; }
    bool IsMinimised() const { return minimised_; }

private:
    void Destroy();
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
