// UserData: the select button, and the touch regions that tell the touch feedback what to redraw.
#include <algorithm>

#include "framework/app/touch_option.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

constexpr int TOUCH_MARGIN = 25;
/// Where select buttons' margins overlap, they share the space.
constexpr int SELECT_BUTTON_COLLISION = 0x4000000;

// Builds a button of any length from a picture with two 5-pixel caps around a 63-pixel middle, the
// selected look 21 pixels below the normal one. `scale` spreads only the offsets, so the pieces
// meet only if `g` enlarges images by the same factor.
void DrawBody(Graphics& g, int ox, int oy, int len, bool select, float scale) {
    constexpr int CAP = 5, MIDDLE = 63, HEIGHT = 21;
    Image* picture = MainImage(RESRODOVOVI_IMG_SELECT_BUTTON);
    const auto draw = [&](int offset, int sx, int width) {
        g.DrawImage(picture, ox + offset * scale, oy - 1, sx, select ? HEIGHT : 0, width, HEIGHT);
    };
    // Repeats the middle between the caps and cuts the last piece to fit: a length of 100 takes 63
    // pixels at 5 and 27 at 68, then the right cap at 95. A length of 10 or less gets caps alone.
    for (int offset = CAP; offset < len - CAP; offset += MIDDLE) {
        draw(offset, CAP, std::min(MIDDLE, len - CAP - offset));
    }
    draw(0, 0, CAP);
    draw(len - CAP, CAP + MIDDLE, CAP);
}

TouchOption* OptionWithMargins() {
    return TouchOption::Create()->Margin(TOUCH_MARGIN, TOUCH_MARGIN, TOUCH_MARGIN, TOUCH_MARGIN);
}

/// (x, y) is the button's place in the game view.
Vector<int> FeedbackArgs(int x, int y, int resourceId, int imgId, int sebId, int sebF) {
    constexpr int FADE_SPEED = 30, GROWTH = 3;
    // Slots not set below keep the fill value; a select button sets three more for its size and
    // label.
    auto args = Vector<int>::Filled(TouchEffect::IMGTOUCHIDX_MAX);
    args[TouchEffect::IMGTOUCHIDX_DX] = x;
    args[TouchEffect::IMGTOUCHIDX_DY] = y;
    args[TouchEffect::IMGTOUCHIDX_RESOURCEID] = resourceId;
    args[TouchEffect::IMGTOUCHIDX_IMGID] = imgId;
    args[TouchEffect::IMGTOUCHIDX_SEBID] = sebId;
    args[TouchEffect::IMGTOUCHIDX_SEBF] = sebF;
    args[TouchEffect::IMGTOUCHIDX_FADESPEED] = FADE_SPEED;
    args[TouchEffect::IMGTOUCHIDX_SCALE] = GROWTH;
    return args;
}

}  // namespace

void UserData::Draw_selectButton_back(Graphics& g, int ox, int oy, int len, bool select) {
    DrawBody(g, ox, oy, len, select, 1);
}

void UserData::Draw_selectButton(Graphics& g, int ox, int oy, int len, const std::string& str, bool select) {
    constexpr int LARGEST = 11, SMALLEST = 7;
    // Our button's rim is two pixels at each end, which left a label as wide as the inside touching it, its
    // shadow on the right over the rim: the label and its one-pixel shadow keep a pixel clear of the rim.
    constexpr int RIMS = 4, SHADOW = 1, AIR = 2;
    Draw_selectButton_back(g, ox, oy, len, select);
    const int size =
        SubForm::Get_strFitLen_fontSize(g, str, LARGEST, len - RIMS - SHADOW - AIR, SMALLEST + 1);
    // A smaller label moves down by half the height it lost, rounded down: size 11 is drawn at oy
    // + 3, size 8 at oy + 4.
    SubForm::DrawString2_shadow(g, str, ox + len / 2, oy + (LARGEST - size) / 2 + 3, AppData::COLOR_WHITE,
                                OpaqueColor(1, 41, 115), size, Graphics::ANCHOR_CENTER);
}

// Unlike Draw_selectButton, this neither fits the label to the length nor picks a font: it uses
// the one set in `g`, and leaves the colour white.
void UserData::Draw_selectButton_scale(Graphics& g, int ox, int oy, int len, const std::string& str,
                                       bool select, float scale) {
    DrawBody(g, ox, oy, len, select, scale);
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawString(str, ox + len * scale / 2, oy - 1 + 3 * scale, Graphics::ANCHOR_CENTER);
}

// The picture's height is fixed, so `h` affects only the recorded frame and the touch area. The
// origin turns the drawing position into one in the game view.
void UserData::Draw_selectButton_touch(Graphics& g, int ox, int oy, int w, int h, int selectStrId,
                                       bool select, int gameViewId, int gameValue, int originX, int originY,
                                       bool touch, TouchOption* opt) {
    framework::DrawnTexts::AddFrame(g, ox, oy, w, h, framework::DrawnFrame::BUTTON);
    Draw_selectButton(g, ox, oy, w, SubForm::SELECT_STR_DATA[selectStrId], select);
    // Without touch the button is only drawn and `opt` is ignored.
    if (!touch) return;
    Vector<int> args =
        FeedbackArgs(ox + originX, oy + originY, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, -1, -1, -1);
    args[TouchEffect::IMGTOUCHIDX_SW] = w;
    args[TouchEffect::IMGTOUCHIDX_SH] = h;
    args[TouchEffect::IMGTOUCHIDX_SELECTSTRID] = selectStrId;
    // An option from the caller replaces these defaults whole, margins and collision included;
    // only its arguments are then set here.
    if (!opt) opt = OptionWithMargins()->Collision(SELECT_BUTTON_COLLISION);
    GameView::AddTouch(g, gameViewId, ox, oy, w, h, gameValue, opt->Arg(std::move(args)));
}

void UserData::Draw_selectButton_touch(Graphics& g, int ox, int oy, int w, int h, int selectStrId,
                                       bool select, int gameViewId, int gameValue, int originX, int originY,
                                       TouchOption* opt) {
    Draw_selectButton_touch(g, ox, oy, w, h, selectStrId, select, gameViewId, gameValue, originX, originY,
                            true, opt);
}

// Draws nothing itself: it registers the touch area and the frame of a picture that the caller
// draws. A passed option is changed, as its arguments are set and the wheel flag may be added.
void UserData::Draw_touchButton(Graphics& g, int ox, int oy, int w, int h, int resourceManagerId, int imgId,
                                int sebId, int sebF, int gameViewId, int gameValue, int originX, int originY,
                                TouchOption* opt) {
    if (!opt) opt = OptionWithMargins();
    opt->Arg(FeedbackArgs(ox + originX, oy + originY, resourceManagerId, imgId, sebId, sebF));
    // A window's page arrows turn its pages by the wheel too.
    if (imgId == RESRODOVOVI_IMG_SUBWINDOW_ARROW && gameViewId == GameView::ID_TOUCH_BUTTON_KEY_UP) {
        // Added with |= so that flags already set in the caller's option survive.
        opt->flag |= TouchOption::FLAG_WHEEL;
    }
    GameView::AddTouch(g, gameViewId, ox, oy, w, h, gameValue, opt);
    framework::BalloonRoom::KeepOff(g, ox, oy, w, h);
    framework::DrawnTexts::AddFrame(g, ox, oy, w, h, framework::DrawnFrame::BUTTON);
}

}  // namespace game
