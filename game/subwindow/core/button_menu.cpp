#include "game/subwindow/core/button_menu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_effect.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

constexpr int PANEL_WIDTH = 197;
constexpr int COLUMNS = 2;
constexpr Point FIRST_BUTTON{7, 13};
constexpr Point BUTTON_PITCH{96, 31};
constexpr Point BUTTON_SIZE{87, 25};
/// Room kept between a caption, with its outline, and the plate's rounded ends.
constexpr int CAPTION_MARGIN = 4;
/// How far left of the plate the finger points, so that its tip, bobbing out, stops at the rim and leaves a
/// caption that fills the plate uncovered.
constexpr int CURSOR_SHIFT = 3;

void DrawButton(Graphics& g, const ButtonMenu::Button& button, int x, int y, bool selected) {
    window_kit::DrawSprite(g, window_kit::GamePack(), RESRODOVOVI_SEB_MENU_PLATE, RESRODOVOVI_IMG_MENU_PLATE,
                           selected, x, y);
    UserData::Draw_touchButton(g, x, y, BUTTON_SIZE.x, BUTTON_SIZE.y,
                               TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, RESRODOVOVI_IMG_MENU_PLATE,
                               RESRODOVOVI_SEB_MENU_PLATE, selected, GameView::ID_TOUCH_BUTTON,
                               GameView::VALUE_SELECT | button.id, g.GetOriginX(), g.GetOriginY());
    // A caption too long for the plate is set smaller, and kept on the plate's middle line.
    const std::string caption = SubForm::LT(button.caption);
    const int normal = Font::HEIGHT[Font::SIZE_SMALL];
    const int size =
        std::max(SubForm::Get_strFitLen_fontSize(g, caption, normal, BUTTON_SIZE.x - 2 * CAPTION_MARGIN,
                                                 window_kit::FONT_LEAST),
                 window_kit::FONT_LEAST);
    std::optional<FontScope> smaller;
    if (size < normal) smaller.emplace(g, size);
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawStringBold(caption, x + BUTTON_SIZE.x / 2, y + 6 + (normal - size) / 2, OpaqueColor(0, 80, 107),
                     Graphics::ANCHOR_CENTER);
}

}  // namespace

void ButtonMenu::Update() {
    DrawAllForms();
    if (canvas_.CheckKeyRepeat(Canvas::KEY_SELECT)) {
        Choose(form_.select_);
    } else if (BackPressed()) {
        form_.Pop();
    }
}

void ButtonMenu::Open(int type) {
    form_.Push(std::make_shared<SubForm>(type));
}

void ButtonMenu::DrawButtons(Graphics& g, const Panel& panel, Span<Button> buttons) {
    const int left = view_.GetGameWidth() / 2 - PANEL_WIDTH / 2;
    const int top = view_.GetGameHeight() / 2 + panel.top;
    const bool chinese = Language::GetLanguageCode() == "zh-CN";
    UserData::Draw_menuBack(g, left, top, PANEL_WIDTH, chinese ? panel.chineseHeight : panel.height);

    for (int i = 0; i < buttons.Size(); ++i) {
        const int x = left + FIRST_BUTTON.x + i % COLUMNS * BUTTON_PITCH.x;
        const int y = top + FIRST_BUTTON.y + i / COLUMNS * BUTTON_PITCH.y;
        const bool selected = buttons[i].id == form_.select_;
        DrawButton(g, buttons[i], x, y, selected);
        if (selected) SubForm::Draw_cursor(g, x - CURSOR_SHIFT, y + 12, form_.frame_);
    }
}

}  // namespace game
