/*
 * Steps a copy of the panel out of the covers one at a time, then returns how far the copy ended
 * up from where it began.
 */
#include "game/ui/hud_cover.h"

#include <algorithm>

namespace game {

PointF ClearOf(const platform::Rect& panel, std::span<const HudCover> covers) {
    const auto meets = [](const platform::Rect& a, const platform::Rect& b) {
        // Strict comparisons let edges touch, so a panel set flush against a cover no longer meets
        // it.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    platform::Rect moved = panel;
    // Each pass clears one more cover, so as many passes as covers settle it.
    for (size_t pass = 0; pass < covers.size(); ++pass) {
        // The search starts over from the first cover, as a move can run the panel under an
        // earlier one.
        const auto met =
            std::ranges::find_if(covers, [&](const HudCover& c) { return meets(moved, c.area); });
        if (met == covers.end()) break;
        const platform::Rect& c = met->area;
        switch (met->way) {
            case ClearTo::BELOW: moved.y = c.y + c.height; break;
            case ClearTo::RIGHT: moved.x = c.x + c.width; break;
            case ClearTo::ABOVE: moved.y = c.y - moved.height; break;
            case ClearTo::LEFT: moved.x = c.x - moved.width; break;
        }
    }
    return {moved.x - panel.x, moved.y - panel.y};
}

}  // namespace game
