#pragma once
// Where a figure or a ball, which may be in the air, goes in the depth-sorted scene.

#include "framework/base/point.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

constexpr Vector3D OnGround(const Vector3D& pos) {
    return {pos.x_, 0, pos.z_};
}

struct ScenePlace {
    /// `isDigest` picks the digest's small field in place of the map.
    ScenePlace(const Vector3D& pos, bool isDigest);

    Point point;
    Point shadow;
    /// Goes by the ground point, so a jump does not change it. The shadow lies one step further back.
    int depth = 0;
    /// In percent.
    int scale = 100;
};

}  // namespace game
