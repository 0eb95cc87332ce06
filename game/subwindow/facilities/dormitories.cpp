/*
 * Empties a dormitory's equipment slot while crediting the item it held, and draws the header bar
 * for a dormitory.
 */
#include "game/subwindow/facilities/dormitories.h"

#include <utility>

#include "game/state/facilities/item_data.h"

namespace game::facility_kit {

void ReturnEquipment(Tenant& dormitory, int slot) {
    // The slot is cleared as it is read, so a second call finds it empty and adds nothing.
    const int id = std::exchange(SlotOf(dormitory, slot), EMPTY_SLOT);
    if (id != EMPTY_SLOT) AppData::GetInstance().itemData_[id].AddItem();
}

void DrawDormitoryHeader(Graphics& g, Tenant& dormitory, int x, int y, int w) {
    DrawHeaderBar(g, x, y, w);
    SubForm::Draw_icon(g, x + 3, y, SubForm::ICON_DORMITORY, 0);
    DrawHeading(g, NameOf(dormitory), x + 22, y + 2, 82);
}

}  // namespace game::facility_kit
