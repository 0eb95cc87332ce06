#pragma once
// The test by which both the ball and the fielders meet the park's walls.

#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

/// The first tile whose wall lies at or just beside `pos`, or null. `ball` is null when a figure asks.
MapchipMatch* FindWallNear(const Vector3D& pos, const Ball* ball);

}  // namespace game
