/*
 * Formats touch events as text and sorts their types into positive and other ones.
 */
#include "framework/app/touch_event.h"

#include <fmt/format.h>

namespace framework {
namespace {

std::string TypeName(int type) {
    // Indexed by the type's value, so the order must follow the constants from 0 to 10.
    constexpr Array NAMES{"TYPE_DOWN",      "TYPE_UP",        "TYPE_ENTER", "TYPE_LEAVE",
                          "TYPE_MOVE",      "TYPE_CLICK",     "TYPE_LOST",  "TYPE_DRAG",
                          "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
    if (type >= 0 && type < NAMES.Size()) return NAMES[type];
    if (type == TouchEvent::TYPE_ON) return "TYPE_ON";
    // The pinch types have no name here: 11 gives NONE[11].
    return type == TouchEvent::TYPE_WHEEL ? "TYPE_WHEEL" : fmt::format("NONE[{}]", type);
}

}  // namespace

bool TouchEvent::IsPositive(int type) {
    return type == TYPE_DOWN || type == TYPE_ENTER || type == TYPE_MOVE || type == TYPE_DRAG ||
           type == TYPE_GRID_DRAG || type == TYPE_CELL_DRAG;
}

std::string TouchEvent::ToString() const {
    const std::string head = "TouchEvent:" + TypeName(type);
    // A click on id 3 with value 7 gives TouchEvent:TYPE_CLICK (3,7).
    return component ? fmt::format("{} ({},{})", head, component->id, component->value) : head;
}

}  // namespace framework
