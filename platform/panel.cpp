/*
 * Turns a request into a laid-out dialog and turns input events into one answer. LayOut computes
 * the boxes in screen pixels, and drawing, hit testing and text queries all read them; Refresh
 * redoes them when the screen size changes. Choices and buttons share one numbering, choices
 * first, which focus, pressing and activation all use. Keys and pointer releases end in Activate,
 * which fills the shared answer; the panel itself stays until its owner drops it.
 */
#include "platform/panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/gpu/gpu.h"
#include "platform/input.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

// In style units.
constexpr float MIN_WIDTH = 170;
constexpr float MAX_WIDTH = 290;
constexpr float SCREEN_MARGIN = 6;
// Shared by the title bar, the text field, each choice and each button.
constexpr float CONTROL_HEIGHT = 19;
constexpr float MIN_BUTTON_WIDTH = 58;
constexpr float GAP = 5;
constexpr float CHOICE_GAP = 2;

constexpr int CARET_BLINK_MILLIS = 500;

// The right and bottom edges are outside, so a point on the border of two touching boxes belongs
// to just one.
bool Contains(const Rect& box, float x, float y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

}  // namespace

// The starting focus needs only the request, which is initialised first. The layout must exist
// before MoveFocus(0), which leaves the focus where it is but scrolls a marked choice into view
// using the row counts.
Panel::Panel(PanelRequest request)
    : request_(std::move(request)),
      field_(request_.text, request_.maxTextLength),
      caretShownAt_(Clock::UptimeMillis()),
      focus_(StartingFocus()) {
    LayOut();
    MoveFocus(0);
}

// A valid marked choice wins over the requested button. With 3 choices and none marked, button 1
// becomes control 4.
int Panel::StartingFocus() const {
    if (request_.markedChoice >= 0 && request_.markedChoice < ChoiceCount()) return request_.markedChoice;
    const int button = request_.focusedButton;
    if (button >= 0 && button < static_cast<int>(request_.buttons.size())) return ChoiceCount() + button;
    return 0;
}

// Layout

void Panel::Refresh() {
    const OverlayStyle current;
    if (current.screenWidth == style_.screenWidth && current.screenHeight == style_.screenHeight) return;
    style_ = current;
    // Another size can wrap the message into a different number of lines, so the old first row
    // would no longer mean the same row.
    firstRow_ = 0;
    LayOut();
}

float Panel::ChooseWidth() const {
    const float unit = style_.unit;
    float content = std::max(style_.Measure(request_.title), style_.Measure(request_.message));
    for (const auto& choice : request_.choices)
        content = std::max(content, style_.Measure(choice) + 2 * style_.lineHeight);
    // Starting one gap below zero leaves gaps only between buttons: at unit 1, two buttons of
    // least width give -5 + 63 + 63 = 121, which is 58 + 5 + 58.
    float buttons = -GAP * unit;
    for (const auto& button : request_.buttons) {
        buttons += std::max(MIN_BUTTON_WIDTH * unit, style_.Measure(button) + style_.padding) + GAP * unit;
    }
    const float wanted = std::ceil(std::max(content, buttons) / unit) * unit + 2 * style_.padding;
    // The screen limit is applied last and so overrides even the least width. At unit 1 on a
    // screen 240 wide, no panel exceeds 228.
    return std::min(std::clamp(wanted, MIN_WIDTH * unit, MAX_WIDTH * unit),
                    style_.screenWidth - 2 * SCREEN_MARGIN * unit);
}

void Panel::LayOut() {
    const float unit = style_.unit, padding = style_.padding, controlHeight = CONTROL_HEIGHT * unit;
    const float width = ChooseWidth();
    const float left = std::floor((style_.screenWidth - width) / 2);
    const float innerLeft = left + padding, innerWidth = width - 2 * padding;
    const float titleHeight = request_.title.empty() ? 0 : controlHeight;
    const float fieldHeight = request_.hasTextField ? controlHeight : 0;
    // The three paddings lie above the body, above the buttons and below them. At unit 1, a titled
    // panel without a field takes 19 + 19 + 27 = 65 besides its body.
    const float fixedHeight = titleHeight + fieldHeight + controlHeight + 3 * padding;

    items_.clear();
    const float bodyHeight =
        LayOutBody(innerLeft, innerWidth, style_.screenHeight - 2 * SCREEN_MARGIN * unit - fixedHeight);
    const float height = fixedHeight + bodyHeight;
    frame_ = {left, std::floor((style_.screenHeight - height) / 2), width, height};
    titleBar_ = {left + unit, frame_.y + unit, width - 2 * unit, titleHeight};
    body_ = {innerLeft, frame_.y + titleHeight + padding, innerWidth, bodyHeight};
    // The frame is centred by its full height, which is known only once the body is laid out, so
    // the body's items are placed from 0 and shifted here. Buttons are added afterwards with final
    // positions and must not be shifted.
    for (Item& item : items_) item.box.y += body_.y;
    fieldBox_ = {innerLeft, body_.y + bodyHeight, innerWidth, fieldHeight};
    LayOutButtons({innerLeft, fieldBox_.y + fieldHeight + padding, innerWidth, controlHeight});
}

// Expects items_ to be empty, since the number of items at the end is taken as the number of rows
// shown.
float Panel::LayOutBody(float x, float width, float maxHeight) {
    const auto lines = style_.Wrap(request_.message, width);
    const int lineCount = static_cast<int>(lines.size());
    const float choiceHeight = CONTROL_HEIGHT * style_.unit;
    rowCount_ = lineCount + ChoiceCount();
    float y = 0;
    for (int row = firstRow_; row < rowCount_; ++row) {
        const bool isChoice = row >= lineCount;
        const float height = isChoice ? choiceHeight : style_.lineHeight;
        // The first row is placed even when it is too high, so a very low screen still shows
        // something and scrolling can advance. At unit 1, two choices fit into 40: the second
        // starts at 21 and ends at exactly 40.
        if (y + height > maxHeight && row > firstRow_) break;
        if (isChoice) {
            items_.push_back({request_.choices[row - lineCount], {x, y, width, height}, row - lineCount});
        } else {
            // A single line stands centred; running text is ragged on the right.
            const float indent = lineCount == 1 ? std::floor((width - style_.Measure(lines[row])) / 2) : 0;
            items_.push_back({lines[row], {x + indent, y, style_.Measure(lines[row]), height}});
        }
        y += height + (isChoice ? CHOICE_GAP * style_.unit : 0);
    }
    shownRows_ = static_cast<int>(items_.size());
    return y;
}

void Panel::LayOutButtons(const Rect& row) {
    const auto count = static_cast<float>(request_.buttons.size());
    const float gap = GAP * style_.unit;
    float width = MIN_BUTTON_WIDTH * style_.unit;
    for (const auto& caption : request_.buttons)
        width = std::max(width, style_.Measure(caption) + style_.padding);
    // Every button gets the width of the widest, cut down when the row is too narrow. Three
    // buttons in a row of 152 with gaps of 5 get at most 157 / 3 - 5, floored to 47. The lower
    // bound of 1 avoids dividing by zero when there are no buttons.
    width = std::floor(std::min(width, (row.width + gap) / std::max(count, 1.0f) - gap));

    float x = std::floor(row.x + (row.width + gap - count * (width + gap)) / 2);
    int control = ChoiceCount();
    for (const auto& caption : request_.buttons) {
        items_.push_back({caption, {x, row.y, width, row.height}, control++});
        x += width + gap;
    }
}

// Drawing

void Panel::Draw() {
    Refresh();
    const float unit = style_.unit;
    Gpu::FillRect({0, 0, style_.screenWidth, style_.screenHeight}, OverlayStyle::SHADE);
    style_.FillRounded({frame_.x + 2 * unit, frame_.y + 2 * unit, frame_.width, frame_.height},
                       OverlayStyle::SHADE);
    style_.DrawPlate(frame_, OverlayStyle::PAPER);
    if (!request_.title.empty()) {
        Gpu::FillRect(titleBar_, OverlayStyle::BAR);
        Gpu::FillRect({titleBar_.x, titleBar_.y, titleBar_.width, unit}, OverlayStyle::BAR_LIGHT);
        style_.DrawCentred(request_.title, titleBar_, OverlayStyle::WHITE);
    }
    for (const Item& item : items_) {
        if (item.control == NO_CONTROL) {
            // A line is four units higher than its font, so two units down centres the text in its
            // row.
            Gpu::DrawLabel(item.box.x, item.box.y + 2 * unit, item.text, style_.Text());
        } else {
            DrawControl(item);
        }
    }
    if (request_.hasTextField) DrawField();
    if (shownRows_ < rowCount_) DrawScrollBar();
}

void Panel::DrawControl(const Item& item) const {
    const float unit = style_.unit;
    const bool focused = item.control == focus_;
    style_.DrawPlate(item.box, focused ? OverlayStyle::FOCUS_SHADOW : OverlayStyle::BUTTON_SHADOW);
    Rect face = Inset(item.box, unit);
    // The face is two units shorter than the plate, which leaves a darker strip below it. A
    // pressed face moves down over that strip and so looks pushed in.
    face.height -= 2 * unit;
    if (item.control == pressed_) face.y += 2 * unit;
    Gpu::FillRect(face, focused ? OverlayStyle::FOCUS : OverlayStyle::BUTTON);
    style_.DrawCentred(item.text, face);
    // The second test matters when the marked choice is out of range: its number could then equal
    // a button's.
    if (item.control == request_.markedChoice && item.control < ChoiceCount()) {
        style_.FillRounded({face.x + 5 * unit, face.y + 5 * unit, 5 * unit, 5 * unit}, OverlayStyle::BAR);
    }
}

void Panel::DrawField() const {
    const float unit = style_.unit;
    style_.DrawPlate(fieldBox_, OverlayStyle::WHITE);
    const Rect inside = Inset(fieldBox_, 3 * unit);
    const std::string before = field_.GetText().substr(0, field_.GetCaret());
    const float compositionStart = style_.Measure(before);
    const float caret = style_.Measure(before + field_.GetComposition());
    // A text wider than the field slides left to keep the caret in view.
    const float x = inside.x + unit - std::max(0.0f, caret + 3 * unit - inside.width);
    const float y = std::floor(inside.y + (inside.height - style_.fontSize) / 2);

    // Text still being composed is not yet part of the field's text, so it is spliced in at the
    // caret for display only.
    const std::string shown = before + field_.GetComposition() + field_.GetText().substr(field_.GetCaret());
    if (field_.IsAllSelected()) {
        const float from = std::max(inside.x, x);
        Gpu::FillRect({from, inside.y, x + style_.Measure(shown) - from, inside.height},
                      OverlayStyle::BAR_LIGHT);
    }
    Gpu::DrawLabel(x, y, shown, style_.Text(), &inside);
    if (caret > compositionStart) {
        const float from = std::max(inside.x, x + compositionStart);
        Gpu::FillRect({from, y + style_.fontSize, x + caret - from, unit}, OverlayStyle::BAR);
    }
    // Even half-seconds show the caret: at 700 ms the quotient is 1 and it is hidden, at 1000 ms
    // it is 2 and visible again.
    if ((Clock::UptimeMillis() - caretShownAt_) / CARET_BLINK_MILLIS % 2 == 0) {
        Gpu::FillRect({x + caret, inside.y, unit, inside.height}, OverlayStyle::BAR);
    }
}

void Panel::DrawScrollBar() const {
    const Rect track{body_.x + body_.width + 3 * style_.unit, body_.y, 2 * style_.unit, body_.height};
    // Rows count as equally high here. With 10 rows, 4 of them shown from row 3, a track of 100
    // gets a bar 40 long that starts at 30.
    const float perRow = track.height / static_cast<float>(rowCount_);
    Gpu::FillRect(track, OverlayStyle::BUTTON);
    Gpu::FillRect({track.x, track.y + perRow * static_cast<float>(firstRow_), track.width,
                   perRow * static_cast<float>(shownRows_)},
                  OverlayStyle::BAR);
}

std::vector<OverlayText> Panel::GetTexts() {
    Refresh();
    std::vector<OverlayText> texts;
    const auto add = [&](const std::string& text, const Rect& box, bool isButton = false) {
        if (!text.empty()) texts.push_back({text, box.x, box.y, box.width, box.height, isButton});
    };
    add(request_.title, titleBar_);
    // The message is reported whole, even when only part of it is in view; choices scrolled out of
    // view are left out.
    add(request_.message, body_);
    if (request_.hasTextField) add(field_.GetText(), fieldBox_);
    for (const Item& item : items_) {
        if (item.control != NO_CONTROL) add(item.text, item.box, true);
    }
    return texts;
}

std::optional<Rect> Panel::GetFieldBox() {
    Refresh();
    return request_.hasTextField ? std::optional(fieldBox_) : std::nullopt;
}

// Input

void Panel::Handle(const InputEvent& event) {
    // Pointer positions must be tested against boxes laid out for the present screen size.
    Refresh();
    const int pointed = event.button == MouseButton::Left ? ControlAt(event.x, event.y) : NO_CONTROL;
    if (event.type == Type::KeyDown || event.type == Type::Text || event.type == Type::Composition) {
        caretShownAt_ = Clock::UptimeMillis();
    }
    switch (event.type) {
        case Type::KeyDown: return HandleKey(event.key);
        case Type::Text: return field_.Insert(event.text);
        case Type::Composition: return field_.SetComposition(event.text);
        case Type::Wheel: return Scroll(-event.notches);
        case Type::MouseDown:
        case Type::FingerDown: pressed_ = pointed; [[fallthrough]];
        case Type::MouseMove:
            // While typing, Enter keeps meaning "confirm" wherever the mouse rests.
            if (pointed != NO_CONTROL && !request_.hasTextField) focus_ = pointed;
            return;
        case Type::MouseUp:
        case Type::FingerUp:
            // A control fires only when press and release land on the same one, so sliding off
            // before letting go abandons the press. The exchange forgets the press in either case.
            if (std::exchange(pressed_, NO_CONTROL) == pointed && pointed != NO_CONTROL) Activate(pointed);
            return;
        case Type::KeyUp:
        case Type::FingerMove: return;
    }
}

void Panel::HandleKey(KeyCode key) {
    // While the input method composes, the keys are its own.
    if (request_.hasTextField && !field_.GetComposition().empty()) return;
    // Held as the A comes, though another panel or the game took the Control's press or release.
    const bool control = Input::GetKeyNow(KeyCode::LeftControl) || Input::GetKeyNow(KeyCode::RightControl);
    if (request_.hasTextField && key == KeyCode::A && control) return field_.SelectAll();
    // The field gets first use of a key; only keys it declines go on to move the focus or close
    // the panel.
    if (request_.hasTextField && field_.Edit(key)) return;
    const bool scrollsText = ChoiceCount() == 0 && shownRows_ < rowCount_;
    switch (key) {
        case KeyCode::Escape: return Cancel();
        case KeyCode::Space:
        case KeyCode::Z:
            // These two keys also type characters, so they press a control only when there is no
            // field.
            if (request_.hasTextField) return;
            [[fallthrough]];
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return Activate(focus_);
        case KeyCode::UpArrow: return scrollsText ? Scroll(-1) : MoveFocus(-1);
        case KeyCode::DownArrow: return scrollsText ? Scroll(1) : MoveFocus(1);
        case KeyCode::LeftArrow: return MoveFocus(-1);
        case KeyCode::RightArrow:
        case KeyCode::Tab: return MoveFocus(1);
        default: return;
    }
}

void Panel::MoveFocus(int step) {
    if (ControlCount() == 0) return;
    // Adding the count keeps the remainder from going negative: with 4 controls, a step of -1 from
    // 0 gives 3.
    focus_ = (focus_ + step + ControlCount()) % ControlCount();
    if (focus_ >= ChoiceCount()) return;
    // Choices are the last rows of the body: with 10 rows and 4 choices, choice 1 is row 7.
    // Buttons do not scroll, hence the return above.
    const int row = rowCount_ - ChoiceCount() + focus_;
    if (row < firstRow_) Scroll(row - firstRow_);
    while (row >= firstRow_ + shownRows_) Scroll(1);
}

void Panel::Scroll(int rows) {
    // The layout must follow at once, since the item boxes and shownRows_ depend on the first row.
    // Lines and choices differ in height, so the number shown can change with each step.
    firstRow_ = std::clamp(firstRow_ + rows, 0, rowCount_ - shownRows_);
    LayOut();
}

int Panel::ControlAt(float x, float y) const {
    const auto item = std::ranges::find_if(items_, [&](const Item& i) { return Contains(i.box, x, y); });
    return item == items_.end() ? NO_CONTROL : item->control;
}

// Writes into the shared object instead of replacing it, so everyone holding the answer sees the
// result. With 3 choices, control 1 gives choice 1 and button -1, while control 4 gives button 1
// and choice -1.
void Panel::Activate(int control) {
    const bool isChoice = control < ChoiceCount();
    *answer_ = {.finished = true,
                .button = isChoice ? -1 : control - ChoiceCount(),
                .choice = isChoice ? control : -1,
                .text = field_.GetText()};
}

void Panel::Confirm(const std::string& text) {
    // The text has to be set first, because Activate copies it into the answer.
    field_.SetText(text);
    Activate(ChoiceCount());
}

void Panel::Cancel() {
    // Picks the last button, and never a choice: with 3 choices and 2 buttons that is control 4,
    // button 1. Without buttons the larger value is ChoiceCount(), which is reported as button 0.
    Activate(std::max(ControlCount() - 1, ChoiceCount()));
}

}  // namespace platform
