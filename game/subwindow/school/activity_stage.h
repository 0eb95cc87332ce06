#pragma once
// What the windows of a club activity have in common: its stage and its price tag.

#include <string>

#include "game/forward.h"

namespace game::activity_stage {

/// The participants who are seen.
constexpr int CAST_SIZE = 6;
constexpr int GROUND_Y = 139;
constexpr int BOX_BOTTOM = 198;

int CastX(int index);
/// The window, the activity's picture and the assist points.
void DrawStage(Graphics& g, const ClubActivityData& activity, int boxBottom);
/// The coach and the manager.
void DrawStaff(Graphics& g, int pose, int count, int flags);

/// A sun while the summer vacation halves the costs, else nothing.
std::string DiscountMark();
/// `x` is its right end.
void DrawCost(Graphics& g, const ClubActivityData& activity, int x, int y);

}  // namespace game::activity_stage
