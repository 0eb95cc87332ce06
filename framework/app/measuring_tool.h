// A developer's ruler: with Shift held, the mouse draws rectangles on a surface and reads off their
// position and size in its local units.
#pragma once

#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"

namespace framework {

class Graphics;
class SurfaceBase;

class MeasuringTool {
public:
    using Corners = Array<PointF, 2>;
    struct Rect {
        int left, top, width, height;
    };
    struct Handle {
        int rectIndex, handleIndex;
    };
    struct Mouse {
        PointF position;  ///< local units
        bool left = false;
        bool right = false;
    };

    /// The mouse as it stands over `surface`.
    static Mouse ReadMouse(const SurfaceBase& surface);
    static bool IsShiftHeld();

    void Update(const SurfaceBase& surface, const Mouse& mouse);
    void Deselect() { currentPaintRect_ = NONE; }
    void Draw(Graphics& g, const SurfaceBase& surface) const;

    /// The handle nearest to the position, when one is within reach.
    std::optional<Handle> GetSelectPaintPoint(float x, float y) const;
    static Rect GetPaintRect(const Corners& points);
    /// Clockwise from the top left.
    static Array<Point, 4> GetPaintHandlePoint(const Corners& points);

    Vector<Corners> paintRects_;

private:
    static constexpr int NONE = -1;

    void Grab(Handle handle);
    void DrawHandles(Graphics& g, int rectIndex, std::optional<Handle> hovered) const;

    int currentPaintRect_ = NONE;
    int currentPaintPoint_ = NONE;  ///< the corner that follows the mouse
    Mouse previous_;
};

}  // namespace framework
