/*
 * Hands out touch options from a shared pool that grows when no entry is free, and fills them
 * through chained setters.
 */
#include "framework/app/touch_option.h"

#include <algorithm>

namespace framework {

TouchOption::TouchOption(const TouchOption& copy) {
    *this = copy;
    Lock = true;
    hasCount = 0;
}

TouchOption* TouchOption::Create() {
    const auto free = std::find_if(buffer.begin(), buffer.end(), [](auto& option) { return !option->Lock; });
    // The pool holds pointers, so growing it leaves the options already handed out where they are.
    TouchOption& option =
        free != buffer.end() ? **free : *buffer.emplace_back(std::make_unique<TouchOption>());
    option.Init();
    // Has to follow Init, which clears Lock; otherwise the next Create could hand out this same
    // option.
    option.Lock = true;
    return &option;
}

TouchOption* TouchOption::Drag(int gridX, int gridY, int flag) {
    TouchOption* option = Create(flag);
    // With a step of 20, a drag of 45 reports 2 steps in QueueDrag and carries the remaining 5
    // over.
    option->dragGridW = static_cast<float>(gridX);
    option->dragGridH = static_cast<float>(gridY);
    return option;
}

TouchOption* TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
    TouchOption* option = Create(flag);
    // Six values leave out the merge slots, so CellIndex skips its merge correction.
    option->dragCell = {x, y, w, h, xcells, ycells};
    return option;
}

void TouchOption::ReleasePool() {
    for (const auto& option : buffer) {
        // A held option keeps its contents until a later call finds the count at zero.
        if (option->hasCount < 1) option->Lock = false;
    }
}

TouchOption* TouchOption::Arg(Vector<int> values) {
    args = std::move(values);
    return this;
}

TouchOption* TouchOption::Flag(int bits) {
    flag = bits;
    return this;
}

TouchOption* TouchOption::Margin(int left, int right, int top, int bottom) {
    margin = {left, right, top, bottom};
    return this;
}

TouchOption* TouchOption::Collision(int bits) {
    // Adds to earlier bits, whereas Flag replaces them: 4, then 8, gives 12.
    collisionBits |= bits;
    return this;
}

TouchOption* TouchOption::ExtendValues(Vector<int> values) {
    extendValues = std::move(values);
    return this;
}

}  // namespace framework
