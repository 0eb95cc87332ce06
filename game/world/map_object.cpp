#include "game/world/map_object.h"

namespace game {
namespace {

// These number the map file's own pictures, which belong to no pack of the game.
constexpr int NEAR_LINESMAN = 66;
constexpr int FAR_LINESMAN = 68;

}  // namespace

bool MapObject::isSpecialDepthImg() const {
    return img_ == NEAR_LINESMAN;
}

bool MapObject::isLinesManImg() const {
    return img_ == NEAR_LINESMAN || img_ == FAR_LINESMAN;
}

}  // namespace game
