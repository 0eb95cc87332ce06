/*
 * Shared drawing and touch helpers for the match HUD. Image lookups go through Require, and the
 * drawing helpers build on them or on a pack. Each button is registered twice: as a touch area
 * with GameView, and as an occupied frame that balloons and texts drawn near it take into account.
 * All coordinates are in the game view's own width and height.
 */
#include "game/match/hud_kit.h"

#include <algorithm>

#include "framework/app/touch_option.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/ui/game_view.h"
#include "game/world/game_util.h"

namespace game::hud_kit {

int ViewWidth() {
    return GameView::GetInstance().GetGameWidth();
}

int ViewHeight() {
    return GameView::GetInstance().GetGameHeight();
}

int LiveBoardWidth() {
    return DigestImage(RESRODOVOVIDIGEST_IMG_SCOREBOARD).GetWidth();
}

Image& HudImage(int img) {
    return Require(MainImage(img));
}

Image& DigestImage(int img) {
    return Require(window_kit::DigestPack().GetImage(img));
}

void DrawHudSprite(Graphics& g, int seb, int img, int frame, int x, int y) {
    window_kit::DrawSprite(g, window_kit::GamePack(), seb, img, frame, x, y);
}

// Measures only sprite 0 of the frame, so a frame built from several sprites gets the size of its
// first piece.
Point FrameSize(const Seb* seb, int frame) {
    const Sprite sprite = Require(seb).GetSprite(frame, 0).value();
    return {sprite[Seb::SP_W], sprite[Seb::SP_H]};
}

void DrawDigits(Graphics& g, int sheet, int value, int x, int y, int anchor) {
    AppData::GetInstance().DrawNumImage(g, sheet, value, x, y, 0, anchor);
}

// The outer max makes smallest a hard floor: text too long even at that size is still drawn at it
// and may exceed width.
int FitSize(Graphics& g, const std::string& text, int largest, int width, int smallest) {
    return std::max(SubForm::Get_strFitLen_fontSize(g, text, largest, width, smallest), smallest);
}

void DrawFitted(Graphics& g, const std::string& text, int x, int y, int largest, int width, int anchor,
                int color, int smallest) {
    // Shrunk text moves down by half the lost size to stay centred on its line: largest 30 fitted
    // to 20 gives y + 5.
    const int size = FitSize(g, text, largest, width, smallest);
    SubForm::DrawString_colorAndFontSize(g, text, x, y + (largest - size) / 2, color, size, anchor);
}

int Hop(int height, int time, int cnt) {
    return static_cast<int>(GameUtil::GetParabolaValue(height, time, cnt));
}

int LitLamps(const GameManager& match, int countIndex) {
    // Caps the count at the lamps available, so a count of 4 lights 3 lamps, or 2 for strikes.
    return std::min(match.GetCount(countIndex), countIndex == GameManager::COUNTIDX_STRIKE ? 2 : 3);
}

TouchOption* ButtonOption(int type) {
    // type indexes the margin table unchecked, so it must be a valid row.
    const auto& margin = GameManager::MATCHINFO_MARGIN[type];
    return TouchOption::Create()
        ->Margin(margin[0], margin[1], margin[2], margin[3])
        ->Collision(1 << GameView::ID_CAMERA);
}

namespace {

/// The buttons over the match are buttons to the texts and balloons drawn near them, as a window's are.
void NoteButton(Graphics& g, int x, int y, int w, int h) {
    framework::BalloonRoom::KeepOff(g, x, y, w, h);
    framework::DrawnTexts::AddFrame(g, x, y, w, h, framework::DrawnFrame::BUTTON);
}

}  // namespace

// Type and look share one touch value, so look must stay from 0 to BUTTON_VALUE_STEP - 1 or it
// runs into the next type's values.
void AddButton(Graphics& g, int type, int x, int y, int w, int h, int look) {
    GameView::AddTouch(g, GameView::ID_MATCH_INFO, x, y, w, h, type * BUTTON_VALUE_STEP + look,
                       ButtonOption(type));
    NoteButton(g, x, y, w, h);
}

void KeepOffPlate(Graphics& g, int x, int y, int w, int h) {
    framework::BalloonRoom::KeepOff(g, x, y, w, h);
}

void DrawMenuButton(Graphics& g, int type, int touchFlags) {
    Image& button = HudImage(RESRODOVOVI_IMG_BUTTON_MENU);
    const int x = ViewWidth() - button.GetWidth() - 1, y = RodovoviMatchForm::VIEW_Y + 1;
    g.DrawImage(button, x, y);
    // No look is added here, so the value is that of look 0.
    GameView::AddTouch(g, GameView::ID_MATCH_INFO, x, y, button.GetWidth(), button.GetHeight(),
                       type * BUTTON_VALUE_STEP, ButtonOption(type)->Flag(touchFlags));
    NoteButton(g, x, y, button.GetWidth(), button.GetHeight());
}

}  // namespace game::hud_kit
