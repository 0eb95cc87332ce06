// The school screen's buttons: the column of menu icons at the left and the soft keys in the bottom corners.
#include "framework/app/canvas.h"
#include "framework/text/language.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

using namespace mainscreen;

constexpr int ICON_TOP = 26;
// One more than ICON_SIZE, which leaves a one-pixel gap between icons and keeps their touch areas
// apart.
constexpr int ICON_PITCH = 37;
constexpr int ICON_SIZE = 36;

/// Frames of the menu icons, in the order of their captions.
enum IconFrame { TOURNAMENT_ICON, PLAYER_ICON, SCHOOL_ICON, INFO_ICON, BUILD_ICON, LOCKED_ICON };

IconFrame IconOf(int menuId) {
    // Asked before the menu itself, so a locked menu shows the same icon whichever it is. Its
    // caption follows, as DrawMenuIcon picks that by frame.
    if (SubForm::Is_mainMenuIcon_question(menuId)) return LOCKED_ICON;
    switch (menuId) {
        case SubForm::MENU_MAIN_BUILD: return BUILD_ICON;
        case SubForm::MENU_MAIN_PLAYER: return PLAYER_ICON;
        case SubForm::MENU_MAIN_SCHOOL: return SCHOOL_ICON;
        case SubForm::MENU_MAIN_INFO: return INFO_ICON;
        default: return TOURNAMENT_ICON;
    }
}

bool HasCountBadge(int menuId) {
    return menuId == SubForm::MENU_MAIN_TOURNAMENT || menuId == SubForm::MENU_MAIN_PLAYER ||
           menuId == SubForm::MENU_MAIN_SCHOOL;
}

void DrawMenuIcon(Graphics& g, int menuId, int y) {
    constexpr int CAPTION_SIZE = 10, SMALLEST_SIZE = 7, CAPTION_WIDTH = 30;
    const IconFrame frame = IconOf(menuId);
    g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_MAINMENU_BACK), 0, y + 1);
    Pictures().DrawSeb(g, 0, y, RESRODOVOVI_SEB_MAINMENU_ICON, frame);

    const std::string caption = MyFormBase::LT(SubForm::MENUICON_STR[frame]);
    // The caption starts at size 10 and may shrink to 7 to fit 30 pixels.
    const int size = SubForm::Get_strFitLen_fontSize(g, caption, CAPTION_SIZE, CAPTION_WIDTH, SMALLEST_SIZE);
    const int middle = Require(Pictures().GetImage(RESRODOVOVI_IMG_MAINMENU_ICON)).GetWidth() / 2 - 2;
    // Half of the lost height is added to y, so a smaller caption stays about centred in its line:
    // size 7 moves down by 3 / 2 = 1 pixel.
    SubForm::DrawString2_shadow(g, caption, middle, y + 23 + (CAPTION_SIZE - size) / 2, AppData::COLOR_WHITE,
                                OpaqueColor(30, 80, 193), size, Graphics::ANCHOR_CENTER);
    // The badges are drawn after the picture and caption so that they lie on top. This one starts
    // at y - 1, which is what BADGE_RISE in Draw_menuListMini allows for.
    if (HasCountBadge(menuId)) SubForm::Draw_menuAbleValue(g, 24, y - 1, menuId);
    if (SubForm::Is_menuNewMark(menuId)) SubForm::Draw_newMark(g, 22, y + 2);
}

/// Saving and the system menu are shown as symbols, other labels as words.
void DrawSoftKeyLabel(Graphics& g, int label, int middle, int y) {
    constexpr int SAVE_FRAME = 1, SYSTEM_FRAME = 3, SYMBOL_HALF_WIDTH = 7, FONT_SIZE = 12;
    if (label == AppData::SOFT_SAVE || label == AppData::SOFT_SYSTEM) {
        // The symbol is placed by its left edge, so half its width is taken off; the words below
        // are centred by their anchor.
        Pictures().DrawSeb(g, middle - SYMBOL_HALF_WIDTH, y, RESRODOVOVI_SEB_SOFTKEY_SYMBOL,
                           label == AppData::SOFT_SAVE ? SAVE_FRAME : SYSTEM_FRAME);
    } else {
        SubForm::DrawString2_shadow(g, Language::TranslateSoftLabel(AppData::softLabels_[label]), middle, y,
                                    AppData::COLOR_WHITE, OpaqueColor(1, 41, 115), FONT_SIZE,
                                    Graphics::ANCHOR_CENTER);
    }
}

void DrawSoftKey(Graphics& g, int key, int label) {
    constexpr int MARGIN = 2, NO_SPRITE = -1;
    Image& button = Require(CommonPictures().GetImage(RESRODOVOVICOM_IMG_BTMBAR_BUTTON));
    const int w = button.GetWidth();
    const int h = button.GetHeight();
    // The first key sits at the left margin, the other one at the right, measured from the view's
    // width.
    const int x = key == Canvas::SOFT_KEY_1 ? MARGIN : RodovoviForm::VIEW_W - MARGIN - w;
    const int y = RodovoviForm::VIEW_H - h - 1;
    g.DrawImage(button, x, y);
    DrawSoftKeyLabel(g, label, x + w / 2, y + 3);
    // The key is added to the first soft key's menu value and key id, so both sets of ids must run
    // in the order of the canvas keys.
    UserData::Draw_touchButton(g, x, y, w, h, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVICOM,
                               RESRODOVOVICOM_IMG_BTMBAR_BUTTON, NO_SPRITE, 0,
                               GameView::ID_TOUCH_BUTTON_KEY_UP,
                               GameView::VALUE_MAINMENU | (RodovoviForm::MAINMENU_05_SOFTKEY1 + key),
                               g.GetOriginX(), g.GetOriginY(), SoftKeyOption(GameView::KEYID_SOFT1 + key));
}

}  // namespace

// Gives 26 for the first icon and 26 + 2 * 37 = 100 for the third. Drawing, cover and touch areas
// all use it, so they move together.
int RodovoviForm::Get_mainMenuIconOy(int index) const {
    return ICON_TOP + ICON_PITCH * index;
}

void RodovoviForm::Draw_menuListMini(Graphics& g) {
    if (!IsTopForm() || state_ != STATE_MAIN) return;
    const Vector<int> menuIds = Get_menuIdList();
    // The count badges reach a pixel above the first icon.
    constexpr int BADGE_RISE = 1;
    const float top = static_cast<float>(Get_mainMenuIconOy(0) - BADGE_RISE);
    // The cover goes down before the icons, which are drawn over it. With five icons it runs from
    // 25 to 26 + 148 + 36 = 210. With none, the bottom is -11 + 36 = 25, so its height is 0.
    CoverMap(g,
             {0, top, static_cast<float>(Get_menuColumnRight()),
              static_cast<float>(Get_mainMenuIconOy(menuIds.Size() - 1) + ICON_SIZE) - top},
             ClearTo::RIGHT);
    for (int i = 0; i < menuIds.Size(); ++i) {
        const int y = Get_mainMenuIconOy(i);
        DrawMenuIcon(g, menuIds[i], y);
        // The touch value carries the icon's place in the list, not its menu id, so whoever
        // handles it needs the same list in the same order.
        GameView::AddTouch(g, GameView::ID_RECT, 0, y, ICON_SIZE, ICON_SIZE,
                           GameView::VALUE_MAINMENU | (MAINMENU_08_MENU_0 + i),
                           SoftKeyOption(GameView::KEYID_SOFT1));
    }
}

int RodovoviForm::Get_menuColumnRight() const {
    // The count and new badges reach a pixel past the icons.
    constexpr int BADGE_REACH = 2, ROOM = 2;
    // Gives 36 + 2 + 2 = 40 while the column is on show and 0 otherwise. The condition has to
    // match the one at the top of Draw_menuListMini.
    return IsTopForm() && state_ == STATE_MAIN ? ICON_SIZE + BADGE_REACH + ROOM : 0;
}

void RodovoviForm::Draw_btmMenu(Graphics& g) {
    if (!IsTopForm()) return;
    auto labels = GetSoftLabels(state_);
    // While building, a non-empty left label on the canvas turns the left key into SOFT_INVERSION.
    // A missing label counts as an empty one.
    if (state_ == STATE_BUILD && !canvas_->GetSoftLabelL().value_or("").empty()) {
        labels[Canvas::SOFT_KEY_1] = AppData::SOFT_INVERSION;
    }
    for (const int key : {Canvas::SOFT_KEY_1, Canvas::SOFT_KEY_2}) {
        // A key without a label is left out whole, button and touch area included, as DrawSoftKey
        // handles both.
        if (labels[key] != AppData::SOFT_NONE) DrawSoftKey(g, key, labels[key]);
    }
}

}  // namespace game
