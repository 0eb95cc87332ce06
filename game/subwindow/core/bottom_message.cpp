// The one-line caption at the foot of a window, which can be highlighted, pointed at and touched.

#include "game/shell/app_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace window_kit;

constexpr int BOX_HEIGHT = 16;
// Both sides together, so the text has 8 pixels on each.
constexpr int BOX_PADDING = 16;
// Added on every side, because a caption 16 pixels high is a small target for a finger.
constexpr int TOUCH_REACH = 15;

/// Returns the caption's box.
Rectangle DrawMessage(Graphics& g, const std::string& str, int dx, int dy, bool highlighted, int cursor,
                      int color) {
    // Measured with the font now set in g, so a caller who wants another font must set it first.
    const int width = g.font_.StringWidth(str) + BOX_PADDING;
    // dx is the middle of the caption: with dx 120 and a width of 66 the box runs from 87 to 153.
    const int left = dx - width / 2;
    if (highlighted) {
        g.SetColor(AppData::COLOR_SELECT);
        g.FillRect(left, dy, width, BOX_HEIGHT);
    }
    g.SetColor(color);
    g.DrawString(SubForm::LT(str), dx, dy + 2, Graphics::ANCHOR_CENTER);
    // The cursor is named for the way the finger points, not for its place. CURSOR_LEFT stands to
    // the right of the box and CURSOR_RIGHT to the left, both pointing at the text.
    if (cursor == SubForm::CURSOR_LEFT)
        CommonPack().DrawSeb(g, dx + width / 2 + 5, dy + 9, RESCOM_SEB_FINGER_L);
    if (cursor == SubForm::CURSOR_RIGHT) CommonPack().DrawSeb(g, left - 4, dy + 9, RESCOM_SEB_FINGER_R);
    // The rectangle takes its right and bottom edges, not a width and height.
    return {left, dy, left + width, dy + BOX_HEIGHT};
}

// A box of 66 by 16 becomes a touch area of 96 by 46. Highlight and text keep their size.
void AddTouchAround(Graphics& g, const Rectangle& box, int kind, int value, TouchOption* option = nullptr) {
    GameView::AddTouch(g, kind, box.left - TOUCH_REACH, box.top - TOUCH_REACH, box.Width() + 2 * TOUCH_REACH,
                       box.Height() + 2 * TOUCH_REACH, value, option);
}

}  // namespace

void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dy) {
    Draw_btmMsg(g, str, dy, true, true);
}

void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dy, bool flgSelect, bool flgCursor) {
    Draw_btmMsg(g, str, dy, flgSelect, flgCursor ? CURSOR_RIGHT : CURSOR_NONE, AppData::COLOR_BLACK);
}

// The overloads without dx centre the caption in the window and end here.
void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dy, bool flgSelect, int cursor,
                          int color) {
    const Rectangle box = DrawMessage(g, str, CENTER_X, dy, flgSelect, cursor, color);
    // A touch acts as the select key, so it is offered only while the caption is the selected
    // item. Otherwise it would trigger whatever is selected elsewhere.
    if (flgSelect) AddTouchAround(g, box, GameView::ID_KEYCLICK, GameView::KEYID_SELECT);
}

void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy) {
    Draw_btmMsg(g, str, dx, dy, true, true);
}

// With a dx of its own the caption is only drawn. A caller who wants it touchable must use
// Draw_btmMsg_touch or add the touch area itself.
void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                          bool flgCursor) {
    DrawMessage(g, str, dx, dy, flgSelect, flgCursor ? CURSOR_RIGHT : CURSOR_NONE, AppData::COLOR_BLACK);
}

void SubForm::Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect, int cursor,
                          int color) {
    DrawMessage(g, str, dx, dy, flgSelect, cursor, color);
}

// Can be touched whether or not it is highlighted, because the touch carries its own index. The
// area is the bare box, widened by the option's margins and not by TOUCH_REACH.
void SubForm::Draw_btmMsg_touchOne(Graphics& g, const std::string& str, int dy, bool flgSelect, int cursor,
                                   int color, int touchIndex, bool touchFRect) {
    const Rectangle box = DrawMessage(g, str, CENTER_X, dy, flgSelect, cursor, color);
    const int flag = touchFRect ? TouchOption::FLAG_TOUCH_F_RECT : TouchOption::FLAG_MIN_PRIORITY;
    // The index shares one number with VALUE_SELECT, so it must not use the bits of that value.
    GameView::AddTouch(g, GameView::ID_RECT, box.left, box.top, box.Width(), box.Height(),
                       GameView::VALUE_SELECT | touchIndex,
                       TouchOption::Create(flag)->Margin(30, 30, 20, 20));
}

void SubForm::Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, int touchSelectIndex) {
    Draw_btmMsg_touch(g, str, dx, dy, true, true, touchSelectIndex);
}

// The plain cursor here is CURSOR_LEFT, to the right of the text, whereas Draw_btmMsg uses
// CURSOR_RIGHT. Draw_btmMsg_touch_cursorRight gives the other side.
void SubForm::Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                                bool flgCursor, int touchSelectIndex) {
    Draw_btmMsg_touch(g, str, dx, dy, flgSelect, flgCursor ? CURSOR_LEFT : CURSOR_NONE, AppData::COLOR_BLACK,
                      touchSelectIndex, nullptr);
}

void SubForm::Draw_btmMsg_touch_cursorRight(Graphics& g, const std::string& str, int dx, int dy,
                                            bool flgSelect, bool flgCursor, int touchSelectIndex) {
    Draw_btmMsg_touch(g, str, dx, dy, flgSelect, flgCursor ? CURSOR_RIGHT : CURSOR_NONE, AppData::COLOR_BLACK,
                      touchSelectIndex, nullptr);
}

// The other touch overloads end here. The touch area is added even without a highlight, and tp may
// be null, as those callers pass it.
void SubForm::Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                                int cursor, int color, int touchSelectIndex, TouchOption* tp) {
    // The optional keeps the smaller font in force until the function ends. A FontScope declared
    // inside the if would end there, before the text is measured and drawn.
    std::optional<FontScope> smallerFont;
    if (En()) smallerFont.emplace(g, 11);
    const Rectangle box = DrawMessage(g, str, dx, dy, flgSelect, cursor, color);
    // Comes after drawing because the area depends on the measured width, which is narrower in the
    // smaller font.
    AddTouchAround(g, box, GameView::ID_DLGSEL, GameView::VALUE_SELECT | touchSelectIndex, tp);
}

}  // namespace game
