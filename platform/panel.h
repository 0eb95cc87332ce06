// One open dialog: its layout, its drawing and what the player's input does to it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/overlay.h"
#include "platform/overlay_style.h"
#include "platform/text_field.h"

namespace platform {

class Panel {
public:
    explicit Panel(PanelRequest request);

    void Handle(const InputEvent& event);
    void Draw();
    std::vector<OverlayText> GetTexts();
    std::optional<Rect> GetFieldBox();

    void Confirm(const std::string& text);
    void Cancel();
    std::shared_ptr<const PanelAnswer> GetAnswer() const { return answer_; }

private:
    static constexpr int NO_CONTROL = -1;

    /// A line of the message, a choice or a button. Controls are numbered: the choices, then the buttons.
    struct Item {
        std::string text;
        Rect box;
        int control = NO_CONTROL;
    };

    /// Lays the panel out anew when the screen has changed size.
    void Refresh();
    void LayOut();
    float ChooseWidth() const;
    /// Places the rows that fit into `maxHeight`, from y 0, and returns their height.
    float LayOutBody(float x, float width, float maxHeight);
    void LayOutButtons(const Rect& row);
    void DrawControl(const Item& item) const;
    void DrawField() const;
    void DrawScrollBar() const;

    void HandleKey(KeyCode key);
    int StartingFocus() const;
    void MoveFocus(int step);
    void Scroll(int rows);
    int ControlAt(float x, float y) const;
    int ChoiceCount() const { return static_cast<int>(request_.choices.size()); }
    int ControlCount() const { return ChoiceCount() + static_cast<int>(request_.buttons.size()); }
    void Activate(int control);

    PanelRequest request_;
    std::shared_ptr<PanelAnswer> answer_ = std::make_shared<PanelAnswer>();
    TextField field_;
    /// The caret blinks from this moment on, so that it shows at once when the panel opens and after a key.
    int64_t caretShownAt_;
    int focus_;
    int pressed_ = NO_CONTROL;

    OverlayStyle style_;
    Rect frame_, titleBar_, fieldBox_, body_;
    std::vector<Item> items_;
    /// The body's rows are the message's lines and then the choices; only some may be in view.
    int rowCount_ = 0;
    int firstRow_ = 0;
    int shownRows_ = 0;
};

}  // namespace platform
