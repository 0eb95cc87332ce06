// What a touch did to one region during a dispatch.
#pragma once

#include <string>

#include "framework/app/touch_component.h"
#include "framework/base/array.h"
#include "framework/base/point.h"

namespace framework {

struct TouchEvent {
    static constexpr int TYPE_DOWN = 0;
    static constexpr int TYPE_UP = 1;
    static constexpr int TYPE_ENTER = 2;
    static constexpr int TYPE_LEAVE = 3;
    static constexpr int TYPE_MOVE = 4;       ///< over a region on which the touch did not go down
    static constexpr int TYPE_CLICK = 5;      ///< lifted close to where it was pressed
    static constexpr int TYPE_LOST = 6;       ///< the pressed region has lost the touch
    static constexpr int TYPE_DRAG = 7;       ///< dx, dy: offset from the press point
    static constexpr int TYPE_GRID_DRAG = 8;  ///< dx, dy: grid steps crossed
    static constexpr int TYPE_CELL_DRAG = 9;  ///< dx, dy: column and row under the pointer
    static constexpr int TYPE_CANCEL = 10;    ///< the region is no longer registered
    static constexpr int TYPE_PINCH_START = 11;
    static constexpr int TYPE_PINCH = 12;
    static constexpr int TYPE_ON = 13;     ///< held during this dispatch
    static constexpr int TYPE_WHEEL = 14;  ///< dy: wheel notches, positive towards the player

    void Init() { *this = {}; }
    /// Positive events are those that leave the touch on the region.
    static bool IsPositive(int type);
    bool IsPositive() const { return IsPositive(type); }
    std::string ToString() const;

    int type = TYPE_DOWN;
    int x = 0;  ///< local units
    int y = 0;
    int dx = 0;
    int dy = 0;
    float speedX = 0;  ///< device pixels a second
    float speedY = 0;
    int pinch = 0;                          ///< change of the finger distance, in local units
    Array<Point, 2> pinchPointBegin_ = {};  ///< device pixels
    Array<Point, 2> pinchPointNow_ = {};
    TouchComponent* component = nullptr;
};

}  // namespace framework
