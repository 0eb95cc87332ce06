#pragma once
// The colour that the time of day lays over the school map, on top of its light level.

namespace game {

/// The opaque colour by which a map object in light `light` (255 daylight, 100 the darkest night) is
/// multiplied besides its darkening: white by day, warm at dusk and dawn, blue at night.
int LightCast(int light);

}  // namespace game
