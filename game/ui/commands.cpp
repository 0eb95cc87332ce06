// AppData: text commands with their highlight and finger, and the touch areas of scroll bars.
#include <algorithm>

#include "framework/app/touch_option.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/ui/game_view.h"
#include "resources/common.h"

namespace game {
namespace {

Rectangle Box(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

void Highlight(Graphics& g, const Rectangle& area) {
    const ColorScope color(g, OpaqueColor(144, 229, 201));
    g.FillRect(area.left, area.top, area.Width(), area.Height());
}

void DrawFinger(const AppData& apdat, Graphics& g, int right, int textTop, const MyFormBase* form,
                int frame) {
    if (!apdat.IsTopForm(form)) return;
    Require(apdat.resCom_).DrawSeb(g, right + 7, textTop + 6, RESCOM_SEB_FINGER_L, frame);
}

/// `extra` is added to the last position in the arguments that the game view reads.
void AddScrollBar(Graphics& g, int id, const Rectangle& area, int maximum, int extra, int largeChange,
                  int valueType) {
    const int last = std::max(maximum, largeChange - 1);
    // The bar keeps to its box however many positions it has, rather than lengthening to a pixel for each
    // of them and running past the list: a drag steps by fractions of a pixel.
    GameView::AddTouch(g, id, area.left, area.top, area.Width() - 1, area.Height(), GameView::VALUE_SCROLL,
                       TouchOption::Create({last + extra, largeChange, valueType}));
}

}  // namespace

Rectangle AppData::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                               int margin, bool cursor, MyFormBase* form, int frame) {
    return DrawCommand(g, nullptr, str, x, y, anchor, active, margin, cursor, form, frame);
}

Rectangle AppData::DrawCommand(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y,
                               int anchor, bool active, int margin, bool cursor, MyFormBase* form, int frame,
                               std::optional<int> activeColor) {
    const Font font = g.GetFont();
    // The font translates a text before it measures it, as the drawing does, so this is the width shown.
    const int width = font.StringWidth(tf, str);
    const Point at = Graphics::GetAnchorPosition(x, y, width, font.GetHeight(), anchor);
    const Rectangle area = Box(at.x - margin, at.y - 1, width + 2 * margin, font.GetHeight() + 2);

    if (active) Highlight(g, area);
    const ColorScope color(g, active && activeColor ? *activeColor : g.GetColor());
    g.DrawString(tf, MyFormBase::LT(str), at.x, at.y);
    if (cursor) DrawFinger(*this, g, area.right, at.y, form, frame);
    return area;
}

Rectangle AppData::DrawCommand_fixedWidth(Graphics& g, const TextFormat* tf, const std::string& str, int x,
                                          int y, int w, int anchor, bool active, bool cursor,
                                          MyFormBase* form, int frame) {
    const int h = g.GetFont().GetHeight();
    if (active) Highlight(g, Box(x, y - 1, w, h + 2));
    // The anchor's place inside the cell: as far in as a box of that size would be moved out.
    const Point shift = Graphics::GetAnchorPosition(0, 0, w, h, anchor);
    g.DrawString(tf, MyFormBase::LT(str), x - shift.x, y - shift.y, anchor);
    if (cursor) DrawFinger(*this, g, x + w, y, form, frame);
    return Box(x, y - shift.y - 1, w, h + 2);
}

void AppData::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                  int largeChange) {
    DrawVerticalScroll2(g, x, y, w, h, value, maximum, largeChange, GameView::VALUE_SELECT);
}

void AppData::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int /*value*/, int maximum,
                                  int largeChange, int gameViewValue) {
    AddScrollBar(g, GameView::ID_VSCROLLBAR, Box(x, y, w, h), maximum, 1, largeChange, gameViewValue);
}

void AppData::DrawVerticalScroll_3line(Graphics& g, int x, int y, int w, int h, int /*value*/, int maximum,
                                       int largeChange, int accessType) {
    AddScrollBar(g, GameView::ID_VSCROLLBAR_3LINE, Box(x, y, w, h), maximum, 0, largeChange, accessType);
}

void AppData::DrawVerticalScroll_4line(Graphics& g, int x, int y, int w, int h, int /*value*/, int maximum,
                                       int largeChange, int accessType) {
    AddScrollBar(g, GameView::ID_VSCROLLBAR_4LINE, Box(x, y, w, h), maximum, 0, largeChange, accessType);
}

}  // namespace game
