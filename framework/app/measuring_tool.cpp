/*
 * Lets the user drag rectangles over a surface with the mouse and shows their position and size.
 * Update turns mouse states into creating, moving and removing rectangles, and Draw paints the
 * list that results. Both work in surface units, which are pixels divided by the surface's scale.
 * The index of the rectangle being dragged and that of its moving corner tie the methods together,
 * and both are NONE when nothing is dragged.
 */
#include "framework/app/measuring_tool.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/app/surface_base.h"
#include "framework/graphics/graphics_scopes.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace framework {
namespace {

using platform::Input;

constexpr float HANDLE_REACH = 6;
constexpr float HANDLE_SIZE = 2;
constexpr int HANDLE_COLOR = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int LABEL_FONT_SIZE = 6;
constexpr int LABEL_BACKING = Graphics::GetColorOfRGB(0, 0, 0, 150);

float ToUnits(const SurfaceBase& surface, float pixels) {
    // The scale is a percentage: at 200, 50 pixels are 25 units.
    return pixels * 100 / surface.GetScaleRatio();
}

void DrawLabel(Graphics& g, const std::string& text, int x, int y) {
    g.SetColor(LABEL_BACKING);
    g.FillRect(x - 0.5f, y - 0.5f, g.StringWidth(text) + 1, g.GetFont().GetHeight() + 1);
    g.SetColor(Graphics::WHITE);
    g.DrawString(text, x, y);
}

void DrawFigures(Graphics& g, const MeasuringTool::Rect& rect, float surfaceHeight) {
    const FontScope font(g, LABEL_FONT_SIZE);
    const int lineHeight = g.GetFont().GetHeight();
    // The position goes above the rectangle, but not above the surface's top edge.
    DrawLabel(g, fmt::format("{},{}", rect.left, rect.top), rect.left,
              std::max(rect.top - lineHeight - 1, 0));
    const std::string size = fmt::format("{}x{}", rect.width, rect.height);
    DrawLabel(g, size, rect.left + rect.width - g.StringWidth(size),
              std::min(rect.top + rect.height + 1, static_cast<int>(surfaceHeight - lineHeight)));
}

}  // namespace

bool MeasuringTool::IsShiftHeld() {
    return Input::GetKey(platform::KeyCode::LeftShift) || Input::GetKey(platform::KeyCode::RightShift);
}

MeasuringTool::Mouse MeasuringTool::ReadMouse(const SurfaceBase& surface) {
    const platform::PointerPosition mouse = Input::GetMousePosition();
    // The mouse's y counts from the bottom of the screen, so it is flipped: with height 600, y 500
    // and the surface at 20, the result is 80 pixels.
    return {{ToUnits(surface, mouse.x - surface.GetX()),
             ToUnits(surface, platform::Screen::GetHeight() - mouse.y - surface.GetY())},
            Input::GetMouseButton(platform::MouseButton::Left),
            Input::GetMouseButton(platform::MouseButton::Right)};
}

MeasuringTool::Rect MeasuringTool::GetPaintRect(const Corners& points) {
    // The 0.1 absorbs rounding errors from the scaling, so 11.99 becomes 12 and not 11.
    const auto pixel = [](float value) { return static_cast<int>(value + 0.1f); };
    const int left = pixel(std::min(points[0].x, points[1].x));
    const int top = pixel(std::min(points[0].y, points[1].y));
    // The width is the difference of the rounded edges, so left + width is exactly the right edge.
    return {left, top, pixel(std::max(points[0].x, points[1].x)) - left,
            pixel(std::max(points[0].y, points[1].y)) - top};
}

// The order is clockwise from the top left, and Grab relies on it.
Array<Point, 4> MeasuringTool::GetPaintHandlePoint(const Corners& points) {
    const auto [left, top, width, height] = GetPaintRect(points);
    return {
        {left - 1, top - 1}, {left + width, top - 1}, {left + width, top + height}, {left - 1, top + height}};
}

std::optional<MeasuringTool::Handle> MeasuringTool::GetSelectPaintPoint(float x, float y) const {
    std::optional<Handle> nearest;
    float limit = HANDLE_REACH * HANDLE_REACH;
    for (int rect = 0; rect < paintRects_.Size(); ++rect) {
        const auto handles = GetPaintHandlePoint(paintRects_[rect]);
        for (int handle = 0; handle < handles.Size(); ++handle) {
            const float dx = handles[handle].x - x;
            const float dy = handles[handle].y - y;
            // Compares squared distances: 3 across and 4 down give 25, within the limit of 36.
            // Each hit lowers the limit, and on a tie the later handle wins.
            if (dx * dx + dy * dy > limit) continue;
            limit = dx * dx + dy * dy;
            nearest = {rect, handle};
        }
    }
    return nearest;
}

void MeasuringTool::Update(const SurfaceBase& surface, const Mouse& mouse) {
    // Comparing with the previous state makes a press count once, however long the button is held.
    const Mouse before = std::exchange(previous_, mouse);
    const PointF inside{std::clamp(mouse.position.x, 0.0f, ToUnits(surface, surface.GetWidth())),
                        std::clamp(mouse.position.y, 0.0f, ToUnits(surface, surface.GetHeight()))};
    if (mouse.left && !before.left) {
        // Uses the position before clamping, since handles can lie just outside the surface.
        if (const auto handle = GetSelectPaintPoint(mouse.position.x, mouse.position.y)) return Grab(*handle);
        // The size before adding is the new rectangle's index. Corner 0 stays where the press
        // began and corner 1 follows the mouse.
        currentPaintRect_ = paintRects_.Size();
        currentPaintPoint_ = 1;
        paintRects_.Add({inside, inside});
    } else if (mouse.right && !before.right) {
        if (paintRects_.IsEmpty()) return;
        // Removes the rectangle being dragged, or else the last one in the list.
        paintRects_.RemoveElementAt(currentPaintRect_ != NONE ? currentPaintRect_ : paintRects_.Size() - 1);
        // Indices may have shifted after the removal. With the left button still held, nothing is
        // dragged until it is pressed anew.
        currentPaintRect_ = currentPaintPoint_ = NONE;
    } else if (mouse.left && currentPaintRect_ != NONE) {
        paintRects_[currentPaintRect_][currentPaintPoint_] = inside;
    } else {
        Deselect();
    }
}

/// Rewrites the rectangle as the diagonal through the grabbed corner, its left end first.
void MeasuringTool::Grab(Handle handle) {
    Corners& corners = paintRects_[handle.rectIndex];
    const Rect rect = GetPaintRect(corners);
    const float left = rect.left, right = rect.left + rect.width;
    const float top = rect.top, bottom = rect.top + rect.height;
    // Handles 0 and 2 lie on the diagonal from top left to bottom right, 1 and 3 on the other.
    const bool falling = handle.handleIndex % 2 == 0;
    corners = {{left, falling ? top : bottom}, {right, falling ? bottom : top}};
    currentPaintRect_ = handle.rectIndex;
    // Handles 1 and 2 are on the right, which is corner 1 after the rewrite. Grabbing handle 3
    // gives left-bottom and right-top, and corner 0 moves.
    currentPaintPoint_ = handle.handleIndex == 1 || handle.handleIndex == 2 ? 1 : 0;
}

void MeasuringTool::Draw(Graphics& g, const SurfaceBase& surface) const {
    if (paintRects_.IsEmpty()) return;
    g.SetRenderRect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
    g.Scale(surface.GetScaleRatio());
    const PointF mouse = ReadMouse(surface).position;
    // No handle lights up during a drag.
    const auto hovered = currentPaintRect_ == NONE ? GetSelectPaintPoint(mouse.x, mouse.y) : std::nullopt;
    for (int i = 0; i < paintRects_.Size(); ++i) {
        const Rect rect = GetPaintRect(paintRects_[i]);
        g.SetColor(Graphics::RED);
        // The outline starts one unit outside, so that it does not cover the measured area.
        g.DrawRect(rect.left - 1, rect.top - 1, rect.width + 1, rect.height + 1);
        if (i != currentPaintRect_ && IsShiftHeld()) DrawHandles(g, i, hovered);
        DrawFigures(g, rect, ToUnits(surface, surface.GetHeight()));
    }
    // Sets the scale back to 100 percent for whatever is drawn next.
    g.Scale(100);
    g.ClearRenderRect();
}

void MeasuringTool::DrawHandles(Graphics& g, int rectIndex, std::optional<Handle> hovered) const {
    const auto handles = GetPaintHandlePoint(paintRects_[rectIndex]);
    for (int i = 0; i < handles.Size(); ++i) {
        const bool lit = hovered && hovered->rectIndex == rectIndex && hovered->handleIndex == i;
        g.SetColor(lit ? Graphics::WHITE : HANDLE_COLOR);
        g.FillRect(handles[i].x - 0.5f, handles[i].y - 0.5f, HANDLE_SIZE, HANDLE_SIZE);
    }
}

}  // namespace framework
