// GamePad: drawing and placing its buttons, and what a touch on them does.
#include <optional>
#include <string>

#include "framework/app/canvas.h"
#include "framework/base/j_system.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_form_base.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/ui/pad_textures.h"
#include "game/ui/touch_effect_manager.h"
#include "game/ui/touch_kinds.h"

namespace game {

using namespace pad_textures;

namespace {

// Draws the pad's buttons, registers a touch region for each enabled one, and turns touches into
// key presses or changes of pad state. AddTouch is the entry while drawing: it paints the button
// and has PlaceButton register a region sized from COMPONENTS. Touches come back through
// OnTouchEvent, where direction keys, held developer keys and the pause act on the press, while
// other buttons act in OnClick. Both paths read the same key tables, so a key added to one of them
// is held by OnHoldKey and left out of the click at once.
constexpr int NO_TEXTURE = -1;

// The margins are measured from texOn, and a negative one pulls the edge inwards: LEFT_SOFT's -7
// ends its region 7 pixels short on the right. PlaceButton looks up texOn in TEXTURES unchecked,
// so it must be a real row even where texHide is NO_TEXTURE.
struct Button {
    int left, right, top, bottom;  ///< How far the region reaches beyond the pressed art.
    int tex, texOn, texHide;       ///< At rest, pressed, and inactive.
};

constexpr Button LEFT_SOFT{10, -7, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr Button RIGHT_SOFT{-6, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr Button MIDDLE_SOFT{10, 10, 10, 10, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
constexpr Button DEVELOPER{1, 1, 0, 0, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};
constexpr Button SWITCH{10, 10, 10, 10, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};

/// By button id.
// clang-format off
constexpr Array<Button, 24> COMPONENTS = {
    LEFT_SOFT, RIGHT_SOFT, LEFT_SOFT, RIGHT_SOFT, MIDDLE_SOFT, LEFT_SOFT,
    {25, 29, 0, -9, TEX_UP_L, TEX_UP_L, NO_TEXTURE},
    {27, 27, -5, 20, TEX_DOWN_L, TEX_DOWN_L, NO_TEXTURE},
    {30, -8, 27, 27, TEX_LEFT_L, TEX_LEFT_L, NO_TEXTURE},
    {-7, 30, 25, 26, TEX_RIGHT_L, TEX_RIGHT_L, NO_TEXTURE},
    {-16, -15, -16, -15, TEX_SELECT_L, TEX_SELECT_L, NO_TEXTURE},
    DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER, DEVELOPER,
    SWITCH, SWITCH, SWITCH,
};
// clang-format on

constexpr Array DIRECTION_KEYS{GamePad::ID_UP, GamePad::ID_DOWN, GamePad::ID_LEFT, GamePad::ID_RIGHT};
constexpr Array HELD_DEVELOPER_KEYS{GamePad::ID_SKIP, GamePad::ID_DIALOG, GamePad::ID_SLOW};

// An empty result means more than no caption: DrawInactiveButton also uses it to leave out soft
// keys 3, 4 and the middle one. ID_SOFTM has no label of its own and borrows that of key 3, or of
// key 4 when key 3 has none.
std::optional<std::string> LabelOf(const GamePad& pad, int id) {
    const Canvas& canvas = Canvas::GetInstance();
    switch (id) {
        case GamePad::ID_SOFT1:
        case GamePad::ID_WEB: return canvas.GetSoftLabelL();
        case GamePad::ID_SOFT2: return canvas.GetSoftLabelR();
        case GamePad::ID_SOFT3: return canvas.GetSoftLabel(Canvas::SOFT_KEY_3);
        case GamePad::ID_SOFT4: return canvas.GetSoftLabel(Canvas::SOFT_KEY_4);
        case GamePad::ID_SOFTM:
            return LabelOf(pad,
                           canvas.GetSoftLabel(Canvas::SOFT_KEY_3) ? GamePad::ID_SOFT3 : GamePad::ID_SOFT4);
        case GamePad::ID_DEBUG: return "debug";
        case GamePad::ID_SKIP: return "skip";
        case GamePad::ID_DIALOG: return "dialog";
        case GamePad::ID_HITTEST: return "hittest";
        case GamePad::ID_SLOW: return "slow";
        case GamePad::ID_OPTION:
            // Pages count from 0 inside and from 1 on the button: page 0 of 3 reads "1 / 3".
            return std::to_string(pad.optionPage_ + 1) + " / " + std::to_string(pad.optionPageMax_);
        case GamePad::ID_LAYOUT: return "layout";
        case GamePad::ID_PAUSE: return FormManager::GetInstance().IsPause() ? "play" : "pause";
        case GamePad::ID_CAPTCHA: return "captcha";
        case GamePad::ID_HIDE: return "hide";
        default: return std::nullopt;
    }
}

struct LabelStyle {
    int fontSize, shift;
};

// Expects text that is already translated, which is why the special labels are passed through LT
// before comparing. The order matters: small buttons come first, then Japanese takes 12 for
// whatever label is left, so size 13 with its shift of 2 applies in other languages only.
LabelStyle StyleOf(const Button& button, const std::string& translated) {
    if (button.tex == TEX_SBUTTON) return {8, 0};
    if (Language::Japanese() || translated == MyFormBase::LT("ﾃﾆｽP")) return {12, 0};
    return translated == MyFormBase::LT("基礎P") ? LabelStyle{13, 2} : LabelStyle{14, 0};
}

void DrawLabel(const GamePad& pad, Graphics& g, float x, float y, int id, const std::string& label) {
    constexpr int WIDTH = 60, BLINK_MILLIS = 400;
    const TextureRow& base = TEXTURES[COMPONENTS[id].tex];
    float middleX = x + (base.w + base.x) * 0.5f - 1;
    const float middleY = y + (base.h + base.y) * 0.5f - 1;
    if (id == GamePad::ID_WEB) {
        // The picture changes every 400 ms: at 1000 ms the quotient is 2, even, and TEX_ORVANE1
        // shows; at 1200 ms it is 3 and TEX_ORVANE2 shows. The label then moves 12 to the right to
        // make room.
        const bool lit = JSystem::CurrentTimeMillis() / BLINK_MILLIS % 2 == 0;
        pad.DrawImage(g, middleX - 27, middleY - 10, lit ? TEX_ORVANE1 : TEX_ORVANE2);
        middleX += 12;
    }
    const std::string text = Language::TranslateSoftLabel(label);
    const LabelStyle style = StyleOf(COMPONENTS[id], text);
    const FontScope font(g, style.fontSize);
    g.SetColor(Graphics::BLACK);
    g.DrawText(text, middleX + style.shift - WIDTH / 2, middleY, WIDTH,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace

void GamePad::AddTouch(Nullable<Graphics> g, float x, float y, int id, int value, bool enable) {
    if (g) {
        // The caller's origin is added to the position before the scope sets the origin to 0, so
        // the button stays where it was asked for and PlaceButton below gets the same absolute
        // position. Without a Graphics, x and y are taken as absolute already.
        x += g->GetOriginX();
        y += g->GetOriginY();
        const OriginScope origin(*g, 0, 0, false);
        enable ? DrawButton(*g, x, y, id) : DrawInactiveButton(*g, x, y, id);
    }
    if (enable) PlaceButton(x, y, id, value);
}

void GamePad::DrawButton(Graphics& g, float x, float y, int id) const {
    // The direction and select keys have no separate art at rest, since their tex is the same row
    // as texOn. Drawing it here would make them look pressed all the time.
    const bool isPartOfBackdrop = id == ID_SELECT || IsOneOf(id, DIRECTION_KEYS);
    if (!isPartOfBackdrop) DrawImage(g, x, y, COMPONENTS[id].tex);
    if (CheckFirstTouch(id)) DrawImage(g, x, y, COMPONENTS[id].texOn);
    if (id == ID_PAD_ON || id == ID_PAD_OFF)
        DrawImage(g, x + 27, y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
    if (const auto label = LabelOf(*this, id)) DrawLabel(*this, g, x, y, id, *label);
}

void GamePad::DrawInactiveButton(Graphics& g, float x, float y, int id) const {
    if (COMPONENTS[id].texHide == NO_TEXTURE || (id == ID_SOFTM && mode_ == MODE_FULL)) return;
    if (IsOneOf(id, {ID_SOFT3, ID_SOFT4, ID_SOFTM}) && !LabelOf(*this, id)) return;
    DrawImage(g, x, y, COMPONENTS[id].texHide);
}

void GamePad::PlaceButton(float x, float y, int id, int value) {
    const Button& button = COMPONENTS[id];
    const TextureRow& pressed = TEXTURES[button.texOn];
    int left = static_cast<int>(x + pressed.x - button.left);
    int top = static_cast<int>(y + pressed.y - button.top);
    // The texture's offset cancels out, so the right edge is x + pressed.w + button.right. With x
    // = 100, an offset of 4, a width of 80 and margins of 10 and -7, left is 94 and right is 94 +
    // 10 + 80 - 7 - 4 = 173. The bottom works the same way.
    const int right = left + button.left + pressed.w + button.right - pressed.x;
    const int bottom = top + button.top + pressed.h + button.bottom - pressed.y;

    if (id == ID_SOFT2 &&
        Canvas::GetInstance().GetSoftLabelR() == AppData::softLabels_[AppData::SOFT_MODORU]) {
        const int topForm = AppData::GetInstance().GetTopFormId();
        // right and bottom are fixed by now, so moving left and top resizes the region instead of
        // shifting it: here it grows by 10 to the left and 30 upwards.
        if (mode_ == MODE_OVERLAP && IsOneOf(topForm, {AppData::FORMID_SUB, AppData::FORMID_RANK}))
            left -= 10, top -= 30;
        if (topForm == AppData::FORMID_DEBUG) left += 30;
    }

    TouchOption* option = TouchOption::Create();
    if (IsOneOf(id, DIRECTION_KEYS) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL)) {
        option->flag |= TouchOption::FLAG_THROUGH;
    }
    if (mode_ != MODE_OVERLAP) option->flag |= TouchOption::FLAG_MIN_PRIORITY;
    // Registration can yield null, and then there is nothing to mark. The paint point is the
    // button's drawn position, not the region's corner; AddButtonEffect needs it to lay the effect
    // over the art.
    if (TouchComponent* c = AddTouchComponent(id, left, top, right - left, bottom - top, value, option)) {
        c->SetPaint(static_cast<int>(x), static_cast<int>(y));
    }
}

void GamePad::OnTouchEvent(const TouchEvent& evt) {
    const TouchComponent& c = Require(evt.component);
    if (evt.type == TouchEvent::TYPE_CLICK) return OnClick(c);
    if (IsOneOf(c.id, DIRECTION_KEYS) || IsOneOf(c.id, HELD_DEVELOPER_KEYS)) OnHoldKey(evt);
    if (c.id == ID_WEB) sitePress_.Track(evt.type, CheckFirstTouch(ID_WEB));
    if (c.id == ID_PAUSE && evt.type == TouchEvent::TYPE_DOWN) {
        FormManager& forms = FormManager::GetInstance();
        forms.SetPause(!forms.IsPause());
        TouchEffectManager::GetInstance().Clear();
    }
}

void GamePad::OnHoldKey(const TouchEvent& evt) {
    const TouchComponent& c = *evt.component;
    Canvas& canvas = Canvas::GetInstance();
    // A developer key whose key state has gone while the finger still rests on it is pressed
    // again, so that it stays held for as long as the touch does. Direction keys get no such
    // renewal.
    const bool pressAgain = evt.type == TouchEvent::TYPE_ON && IsOneOf(c.id, HELD_DEVELOPER_KEYS) &&
                            !canvas.CheckKeyState(c.value) && CheckFirstTouch(c.id);
    if (evt.type == TouchEvent::TYPE_DOWN || pressAgain) canvas.KeyDown(c.value);
    if (evt.type == TouchEvent::TYPE_LOST || evt.type == TouchEvent::TYPE_CANCEL) canvas.KeyUp(c.value);
}

void GamePad::OnClick(const TouchComponent& c) {
    switch (c.id) {
        case ID_PAD_ON:
        case ID_PAD_OFF:
            mode_ = c.id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
            AppData::GetInstance().sysSave_.ints[AppData::SYSSAVEI_PADMODE] = mode_;
            AppData::GetInstance().SaveSystem();
            // Leaves before AddButtonEffect, so switching the pad mode shows no button effect.
            return;
        case ID_HITTEST: visibleTouchRange_ = !visibleTouchRange_; break;
        case ID_HIDE: hide_ = !hide_; break;
        // Wraps round to the first page: with 3 pages, page 2 gives 3 % 3 = 0. optionPageMax_ must
        // not be 0 here.
        case ID_OPTION: optionPage_ = (optionPage_ + 1) % optionPageMax_; break;
        case ID_LAYOUT:
            layoutMode_ = (layoutMode_ + 1) % 2;
            SetLayoutMode(layoutMode_);
            break;
        case ID_CAPTCHA:
            FormManager::GetInstance().Capture(&GameView::GetInstance(), {}, nullptr, false, true);
            break;
        default: {
            // These buttons did their work in OnTouchEvent when the finger went down. A KeyClick
            // on top would enter the same press twice, so their click only adds the effect.
            const bool actedWhenPressed =
                c.id == ID_PAUSE || IsOneOf(c.id, DIRECTION_KEYS) || IsOneOf(c.id, HELD_DEVELOPER_KEYS);
            if (!actedWhenPressed) Canvas::GetInstance().KeyClick(c.value);
        }
    }
    AddButtonEffect(c);
}

void GamePad::AddButtonEffect(const TouchComponent& c) {
    if (c.paintX == TouchComponent::NO_PAINT) return;
    const TextureRow& row = TEXTURES[COMPONENTS[c.id].texOn];
    TouchEffectManager::GetInstance().AddEffect(*this, TouchEffect::ID_BUTTON, c.paintX + row.x,
                                                c.paintY + row.y, &c, textures_.Cut(row, 1));
}

}  // namespace game
