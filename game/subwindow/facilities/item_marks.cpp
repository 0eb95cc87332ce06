/*
 * Draws the small marks for the raises that an item reports. Both raise lists are local copies
 * that are thinned out and then laid out against the right edge at a fixed pitch, so the last mark
 * stays in place however many there are. The plus signs are built from plain fills.
 */
#include "game/subwindow/facilities/item_marks.h"

#include <algorithm>

namespace game::facility_kit {
namespace {

constexpr int MARK_PITCH = 10;

void Draw_itemPlus_one(Graphics& g, int ox, int oy) {
    constexpr int OUTLINE = OpaqueColor(68, 49, 0);
    Fill(g, ox + 1, oy, 3, 5, OUTLINE);
    Fill(g, ox, oy + 1, 5, 3, OUTLINE);
    Fill(g, ox + 2, oy + 1, 1, 1, OpaqueColor(255, 249, 220));
    Fill(g, ox + 1, oy + 2, 3, 1, OpaqueColor(255, 244, 181));
    Fill(g, ox + 2, oy + 3, 1, 1, OpaqueColor(255, 236, 126));
}

}  // namespace

void DrawMemberRaises(Graphics& g, const ItemData& item, int x, int y, int w) {
    Vector<ParamUp> raises = item.Get_paramUpList_player(nullptr);
    const auto isLevel = [](const ParamUp& raise) { return raise.type == ItemData::PARAMUPTYPE_LVPARAM; };
    if (const auto level = std::ranges::find_if(raises, isLevel); level != raises.end())
        PlayerData::Draw_lvParamStr(g, x + 1, y, level->paramId);
    // Levels are taken out once the first has been drawn as text, so that they leave no gaps among
    // the icons.
    raises.RemoveIf(isLevel);
    for (int i = 0; i < raises.Size(); ++i) {
        // In a cell 55 wide, two icons start at x + 34 and x + 44.
        PlayerData::Draw_paramStatusIcon_mini(g, x + w - 1 - MARK_PITCH * (raises.Size() - i), y + 1,
                                              raises[i].paramId);
    }
    if (item.playerRecoverRate_ != 0) DrawImage(g, RESRODOVOVI_IMG_RECOVERY_MARK, x + w - 11, y + 11);
}

void DrawFacilityRaises(Graphics& g, const ItemData& item, int right, int y) {
    constexpr int ICON_SIZE = 15, SHRUNK_SIZE = 9, BACKED_ROW = 2;
    Vector<ParamUp> raises = item.Get_paramUpList_tenant();
    raises.RemoveIf([](const ParamUp& raise) { return raise.value == 0; });
    for (int i = 0; i < raises.Size(); ++i) {
        // The paramId is the icon's column in the sheet. Shrunk from 15 to 9, an icon leaves a gap
        // of 1 in the pitch of 10.
        g.DrawScaledImage(GamePack().GetImage(RESRODOVOVI_IMG_ICON_RESEARCH),
                          right - MARK_PITCH * (raises.Size() - i), y, SHRUNK_SIZE, SHRUNK_SIZE,
                          ICON_SIZE * raises[i].paramId, ICON_SIZE * BACKED_ROW, ICON_SIZE, ICON_SIZE);
    }
}

void Draw_itemPlus(Graphics& g, int ox, int oy, int plusNum, int padding, int anchor) {
    const int pitch = 5 + padding;
    // No padding follows the last sign: three signs with padding 1 are 3 * 6 - 1 = 17 wide.
    const int left = Graphics::GetAnchorPosition(ox, oy, plusNum * pitch - padding, 0, anchor).x;
    for (int i = 0; i < plusNum; ++i) Draw_itemPlus_one(g, left + i * pitch, oy);
}

}  // namespace game::facility_kit
