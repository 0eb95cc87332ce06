/*
 * Runs down the time of the thank-you and draws the keeper's head with the current text in a
 * balloon that fits its length.
 */
#include "game/subwindow/facilities/shop_comment.h"

#include "game/shell/form_manager.h"

namespace game::facility_kit {

void ShopComment::Update() {
    // Asks for a redraw just once, when the count reaches 0, because Text() returns to the
    // greeting at that moment. Already at 0, it stays there.
    if (thanksLeft_ > 0 && --thanksLeft_ == 0) FormManager::GetInstance().DrawAllForms();
}

void ShopComment::Draw(Graphics& g, int winCharaId, int x, int y) const {
    constexpr int PORTRAIT = 22;
    DrawCharacterHead(g, winCharaId, x, y, PORTRAIT);
    DrawRemark(g, Text(), x + PORTRAIT + 1, y + PORTRAIT / 2);
}

void DrawRemark(Graphics& g, const std::string& text, int x, int y) {
    constexpr int TAIL_CAP = 10, MIDDLE = 24, CAP = 6, HEIGHT = 17;
    const int top = y - HEIGHT / 2;
    // Only the 24 px middle piece fills the varying width; the caps keep their size, so the tail
    // is not distorted.
    AppData::GetInstance().Draw_extendImg_yoko(g, GamePack().GetImage(RESRODOVOVI_IMG_KEEPER_BALLOON), x, top,
                                               TAIL_CAP + LabelWidth(g, text, FONT_SMALL) + CAP, HEIGHT,
                                               {0, 0, TAIL_CAP, HEIGHT}, {TAIL_CAP, 0, MIDDLE, HEIGHT},
                                               {TAIL_CAP + MIDDLE, 0, CAP, HEIGHT});
    DrawLabel(g, text, x + TAIL_CAP, top + 4,
              {.color = AppData::COLOR_FUKIDASHI1, .size = FONT_SMALL, .shadow = AppData::COLOR_FUKIDASHI2});
}

}  // namespace game::facility_kit
