// GamePad: its pictures, its backdrop and the device's readouts.
#include "game/ui/game_pad.h"

#include <algorithm>
#include <limits>

#include "framework/app/application.h"
#include "framework/base/j_calendar.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/text/language.h"
#include "game/ui/game_view.h"
#include "game/ui/pad_textures.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_kinds.h"

namespace game {

using namespace pad_textures;

namespace {

// Load refers to these by position: 0 and 1 are the key pictures, whose design widths it may
// replace, and 2 is the battery.
constexpr TextureSheet::File FILENAMES[] = {
    {"keypad01.png", 512}, {"keypad02.png", 512}, {"battery.png", 128}};

IApplication& App() {
    return Require(IApplication::GetCurrentApp());
}

}  // namespace

// Needs a current application for the scale, so GetInstance must not be called before there is
// one.
GamePad::GamePad() {
    SetScaleRatio(GetPadScale());
}

GamePad& GamePad::GetInstance() {
    if (!instance_) instance_ = new GamePad();
    return *instance_;
}

// Converts the game view's scale to the pad's wider units. With a BASE_SIZE of 240, a ratio of 200
// gives 200 * 240 / 320 = 150.
float GamePad::GetPadScale() {
    constexpr int PAD_WIDTH = 320;
    return App().GetScaleRatio(true) * IApplication::BASE_SIZE / 100 * 100 / PAD_WIDTH;
}

void GamePad::Load(JarInflater& jar) {
    // Pictures of any other width have been trimmed to their art.
    constexpr Array PADDED_WIDTHS{384, 512, 576, 768};
    constexpr Array TRIMMED_DESIGN_WIDTHS{484, 405};
    TextureSheet& sheet = GetInstance().textures_;
    sheet.Load(jar, FILENAMES);
    const int width = sheet.GetPixelWidth(0);
    // The first picture decides for both key pictures: at 512 pixels the widths stay as listed,
    // while at 484 they become 484 and 405. A width of 0 changes nothing.
    if (width == 0 || IsOneOf(width, PADDED_WIDTHS)) return;
    for (int i = 0; i < TRIMMED_DESIGN_WIDTHS.Size(); ++i) sheet.SetDesignWidth(i, TRIMMED_DESIGN_WIDTHS[i]);
}

void GamePad::SetLayoutMode(int mode) {
    if (mode != 0 && mode != 1) return;
    SurfaceManager::GetInstance().SetLayoutMode(mode == 1);
    // Mode 0 also replaces the application's ratio with NaN, which equals no number and so cannot
    // pass for a real ratio. Mode 1 leaves the ratio as it is.
    if (mode == 0) App().SetScaleRatio(std::numeric_limits<float>::quiet_NaN());
}

/// Fills the band that a shortened game view leaves above itself.
void GamePad::Draw(Graphics& g) {
    const int band = GameView::GetInstance().GetY() - y_;
    if (band < 1) return;
    g.Scale(100);
    g.SetRenderRect(x_, y_, width_, height_);
    // Lifts the clipping however the function is left, so it cannot affect what is drawn next.
    const ScopeExit restore([&g] { g.ClearRenderRect(); });
    // The picture is stretched to fill a tall band but not squeezed into a low one. At a picture
    // height of 50, a band of 30 draws from -20, so the bottom edges meet and the clipping cuts
    // the top.
    const int height = std::max(band, TEXTURES[TEX_BG_HIDE2_TOP].h);
    DrawScaledImage(g, 0, band - height, width_, height, TEX_BG_HIDE2_TOP);
}

void GamePad::DrawImage(Graphics& g, float x, float y, int imgId) const {
    DrawScaledImage(g, x, y, TEXTURES[imgId].w, TEXTURES[imgId].h, imgId);
}

// The row's offset is added unscaled, even when w and h stretch the picture.
void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const {
    const TextureRow& row = TEXTURES[imgId];
    textures_.Draw(g, row, x + row.x, y + row.y, w, h);
}

void GamePad::DrawWatch(Graphics& g, float x, float y) const {
    constexpr int NOON = 12;
    const JCalendar now = JCalendar::GetInstance();
    int hour = now.Get(JCalendar::HOUR_OF_DAY);
    const int minute = now.Get(JCalendar::MINUTE);
    if (!Language::Japanese()) {
        // Must come before the remainder below, which would make each hour look like morning. Noon
        // and midnight both become 0, so 12:05 shows as PM 0:05.
        DrawImage(g, x - 81, hour < NOON ? y : y + 5, hour < NOON ? TEX_AM : TEX_PM);
        hour %= NOON;
    }
    // The digit pictures must follow TEX_0 in order. An hour below 10 leaves its tens place blank,
    // while minutes keep a leading zero.
    if (hour >= 10) DrawImage(g, x - 70, y, TEX_0 + hour / 10);
    DrawImage(g, x - 61, y, TEX_0 + hour % 10);
    DrawImage(g, x - 52, y, TEX_COLON);
    DrawImage(g, x - 47, y, TEX_0 + minute / 10);
    DrawImage(g, x - 38, y, TEX_0 + minute % 10);
}

void GamePad::DrawBattery(Graphics& g, float x, float y) const {
    // The clamp keeps the index within the battery pictures. With 13 steps between the first and
    // the last, 50 percent gives 50 * 13 / 100 = 6, and only 100 percent reaches the last.
    const int level = std::clamp(App().GetBattery(), 0, 100) * (TEX_BATTERY13 - TEX_BATTERY0) / 100;
    DrawImage(g, x, y, App().IsBatteryCharging() ? TEX_BATTERY_CHARGE : TEX_BATTERY0 + level);
}

GamePad::DivisionArea GamePad::GetDivisionArea(float left, float right, float padding, int index, int max) {
    float start = left, end = right;
    if (max > 1) {
        const float cell = (right - left - (max - 1) * padding) / max;
        // An index past the end gets the last cell.
        const float offset = std::min(index, max - 1) * (cell + padding);
        // The 0.1 keeps a float just under a whole number from being cut to the one below. From 0
        // to 320 with padding 5 and three cells, a cell is 103.33 wide, and index 1 runs from 108
        // to 211 with its middle at 159.5.
        start = static_cast<int>(offset + 0.1f) + left;
        end = static_cast<int>(cell + offset + 0.1f) + left;
    }
    return {start, end, start + (end - start) * 0.5f};
}

}  // namespace game
