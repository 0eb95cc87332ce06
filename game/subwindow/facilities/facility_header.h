#pragma once
// The line at the top of the windows about one facility.

#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

struct Icon {
    int kind;
    int index;
};

/// What a facility gives besides school points: better practice, or enthusiasm for the club.
Icon PracticeEffectIcon(const TenantData& type);
/// The header bar with the type's level and name.
void DrawFacilityHeader(Graphics& g, const TenantData& type, int x, int y, int w, bool withLevel = true);
/// A plate that ends at `right`, for the header bar at `y`.
void DrawPracticeEffect(Graphics& g, const TenantData& type, int value, int right, int y);

}  // namespace game::facility_kit
