#pragma once
// The small marks that tell what an item is good for.

#include "game/state/facilities/item_data.h"
#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

inline int HeldNum(const ItemData& item) {
    return item.paramI_[ItemData::PARAMI_HAVENUM];
}

/// For a cell `w` wide: the level that the item trains at the left, its stats at the right, and its recovery.
void DrawMemberRaises(Graphics& g, const ItemData& item, int x, int y, int w);
/// The school points that the item raises, ending at `right`.
void DrawFacilityRaises(Graphics& g, const ItemData& item, int right, int y);
/// A row of plus signs that grades a raise.
void Draw_itemPlus(Graphics& g, int ox, int oy, int plusNum, int padding, int anchor);

}  // namespace game::facility_kit
