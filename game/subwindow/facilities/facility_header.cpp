/*
 * Draws the bar at the top of the facility windows and the practice effect plate that can lie on
 * its right end. Whether the type is a practice ground decides the plate's icon and label. The
 * icon is chosen in a function of its own because the item use screen lets the same icon rise when
 * the effect grows.
 */
#include "game/subwindow/facilities/facility_header.h"

#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"

namespace game::facility_kit {

Icon PracticeEffectIcon(const TenantData& type) {
    constexpr int PRACTICE_CELL = 2;
    return type.IsData_practiceGround() ? Icon{SubForm::ICON_RESEARCH01_WHITEFRAME, PRACTICE_CELL}
                                        : Icon{SubForm::ICON_ASSIST_MEGAPHONE, 0};
}

void DrawFacilityHeader(Graphics& g, const TenantData& type, int x, int y, int w, bool withLevel) {
    constexpr int LEVEL_WIDTH = 32;
    DrawHeaderBar(g, x, y, w);
    if (withLevel) {
        DrawImage(g, RESRODOVOVI_IMG_LEVEL_LABEL, x + 3, y + 4);
        DrawNumber(g, DIGITS_GOLD, type.paramI_[TenantData::PARAMI_LV], x + 18, y + 3, LEFT);
    }
    // Without the level the name moves into its place, from x + 37 to x + 5.
    DrawHeading(g, type.name_, x + 5 + (withLevel ? LEVEL_WIDTH : 0), y + 2, 90);
}

void DrawPracticeEffect(Graphics& g, const TenantData& type, int value, int right, int y) {
    constexpr int WIDTH = 96;
    const int x = right - WIDTH;
    const Icon icon = PracticeEffectIcon(type);
    DrawPlate(g, x, y, WIDTH);
    SubForm::Draw_icon(g, x + 2, y + 1, icon.kind, icon.index);
    DrawLabel(g, type.IsData_practiceGround() ? Tenant::PRACTICE_EFFECT_STR : Tenant::RODOVOVIASSIST_STR,
              x + 19, y + 3, {WHITE, FONT_SMALL, LEFT, 52});
    DrawNumber(g, DIGITS_NORMAL, value, right - 3, y + 3);
}

}  // namespace game::facility_kit
