// What a reward or a school-point level adds to the association shop.
#pragma once

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// Row ids per catalogue kind: tournament, sponsor, facility type, club activity, item, training.
using ShopOffers = Array<Vector<int>, 6>;

}  // namespace game
