#pragma once

// Dialogs, text panels and toasts, drawn in the window above the game. While a panel is open it takes all
// input. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu/geometry.h"

namespace platform {

/// What to ask the player: a title, a message, perhaps a list or a text field, and a row of buttons.
struct PanelRequest {
    std::string title{};
    std::string message{};  ///< wrapped to fit; line feeds are kept
    std::vector<std::string> choices{};
    int markedChoice = -1;
    bool hasTextField = false;
    std::string text{};
    int maxTextLength = 0;               ///< in the units of TextField; 0 for no limit
    std::vector<std::string> buttons{};  ///< Esc presses the last
    /// The button that Enter starts on when no choice is marked; the first control when out of range.
    int focusedButton = -1;
};

struct PanelAnswer {
    bool finished = false;
    int button = -1;  ///< index of the pressed button, or -1 when a choice was picked
    int choice = -1;
    std::string text{};
};

/// A text the overlay shows, in screen pixels from the top left. A button's box is the whole button.
struct OverlayText {
    std::string text;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool isButton = false;
};

class Overlay {
public:
    /// Opens a panel above any other and returns at once; the answer is filled in when it closes.
    static std::shared_ptr<const PanelAnswer> Open(PanelRequest request);
    /// Opens a panel and waits for its answer. A quit request answers with the last button.
    static PanelAnswer Ask(PanelRequest request);
    static void ShowToast(const std::string& text, int millis);

    // For a driver.
    static bool IsPanelOpen();
    static bool IsTextFieldOpen();
    /// The top panel's texts and buttons, then the toasts.
    static std::vector<OverlayText> GetTexts();
    /// Fills the open text field and presses the first button; false when there is none.
    static bool TypeAndConfirm(const std::string& text);

    // For the engine.
    /// Feeds the queued input to the top panel.
    static void Update();
    static bool HasContent();
    static void Draw();
    /// Where the player is typing, if anywhere.
    static std::optional<Rect> GetTextField();
    /// Closes every panel as if its last button was pressed, and drops the toasts.
    static void CancelAll();
};

}  // namespace platform
