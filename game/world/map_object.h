#pragma once

// A picture placed on a ball park by its map file.

#include "framework/base/point.h"
#include "game/forward.h"

namespace game {

class MapObject {
public:
    int img_ = 0;
    Point spos_{};

    bool isSpecialDepthImg() const;
    bool isLinesManImg() const;
};

}  // namespace game
