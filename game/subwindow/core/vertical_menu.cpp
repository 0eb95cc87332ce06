#include "game/subwindow/core/vertical_menu.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "resources/common.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

constexpr int OPENING_TIME = 4;
constexpr int PLATE_WIDTH = 85;
constexpr int LOWEST_BOTTOM = 235;

constexpr int NEW_MARK_X = 71;
/// The plate's rounded end, which a label keeps clear of.
constexpr int PLATE_RIM = 3;

/// A label stands centred on its plate, but one that would run into the new mark ends a pixel before it:
/// several of our labels are wider than the room that the mark leaves. One too wide for the room between the
/// plate's rim and the mark, or the plate's other rim, is set smaller, on the same middle line.
void DrawLabel(Graphics& g, const std::string& label, int y, bool selected, bool marked) {
    const bool japanese = SubForm::Jp();
    const int normal = japanese ? 12 : 10;
    const int right = marked ? NEW_MARK_X - 1 : PLATE_WIDTH - PLATE_RIM;
    // The bold outline adds a pixel on each side.
    const int room = right - PLATE_RIM - 2;
    const int size =
        std::max(SubForm::Get_strFitLen_fontSize(g, label, normal, room + 1, window_kit::FONT_LEAST),
                 window_kit::FONT_LEAST);
    const FontScope font(g, size);
    const int width = g.StringWidth(label) + 2;
    const int left = std::max(std::min((japanese ? 46 : 44) - width / 2, right - width), PLATE_RIM);
    g.SetColor(selected ? AppData::COLOR_MAINMENU_SELECT : AppData::COLOR_MAINMENU_NOTSELECT);
    g.DrawStringBold(label, left + 1, (japanese ? y - 8 : y - 7) + (normal - size) / 2,
                     selected ? AppData::COLOR_MAINMENU_SELECT2 : AppData::COLOR_MAINMENU_NOTSELECT2,
                     Graphics::ANCHOR_LEFT);
}

}  // namespace

std::optional<int> VerticalMenu::FrameMenu() {
    const bool opened = form_.frame_ + 1 > OPENING_TIME;
    form_.frame_ = std::min(form_.frame_ + 1, OPENING_TIME);
    DrawAllForms();

    if (const int count = menus_.Size(); count > 0) {
        if (canvas_.CheckKeyRepeat(Canvas::KEY_UP)) form_.select_ = (form_.select_ + count - 1) % count;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN)) form_.select_ = (form_.select_ + 1) % count;
        if (WantsDecide(opened)) {
            form_.frame_ = OPENING_TIME;
            return menus_[form_.select_];
        }
    }
    if (WantsClose()) {
        form_.result_ = -1;
        form_.Pop();
    }
    return {};
}

int VerticalMenu::Top(const Graphics& g) const {
    return std::min(0, LOWEST_BOTTOM - menus_.Size() * Pitch() - g.GetOriginY());
}

void VerticalMenu::Draw(Graphics& g) {
    const int top = Top(g);
    // The plates stand over what is drawn below them as a window does.
    framework::DrawnTexts::AddFrame(g, 0, top + 2, PLATE_WIDTH, menus_.Size() * Pitch(),
                                    framework::DrawnFrame::WINDOW);
    framework::BalloonRoom::Cover(g, 0, top + 2, PLATE_WIDTH, menus_.Size() * Pitch());
    for (int i = 0; i < menus_.Size(); ++i) {
        const int y = top + 15 + i * Pitch();
        DrawEntry(g, i, y);
        if (i == form_.select_ && apdat_.IsTopForm(&form_)) DrawCursor(g, y);
    }
    // A tap beside the menu acts as the back key.
    GameView::AddTouch(GameView::ID_KEYCLICK, GameView::KEYID_SOFT2,
                       TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void VerticalMenu::DrawEntry(Graphics& g, int index, int y) {
    const int menuId = menus_[index];
    const bool selected = index == form_.select_;
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_MENU_PLATE, RESRODOVOVI_IMG_MENU_PLATE, selected, 0, y - 14);
    SubForm::Draw_menuAbleValue(g, 24, y - 16, menuId);
    GameView::AddTouch(g, GameView::ID_SUBMENU, 0, y - 13, PLATE_WIDTH, Pitch(),
                       GameView::VALUE_SELECT | index);
    framework::DrawnTexts::AddFrame(g, 0, y - 13, PLATE_WIDTH, Pitch(), framework::DrawnFrame::BUTTON);
    const bool marked = SubForm::Is_menuNewMark(menuId);
    DrawLabel(g, SubForm::LT(SubForm::MENU_STR[menuId]), y, selected, marked);
    if (marked) SubForm::Draw_newMark(g, NEW_MARK_X, y - 13);
}

void VerticalMenu::DrawCursor(Graphics& g, int y) {
    CommonPack().DrawSeb(g, PLATE_WIDTH + 2, y, RESCOM_SEB_FINGER_L);
}

}  // namespace game
