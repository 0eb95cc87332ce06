/*
 * Draws a small centred box with a loading text and moving dots while showLoading_ is set.
 * DrawLoading sets the application's scale and the font, DrawNotice does the drawing, and the
 * earlier scale is put back afterwards.
 */
#include "framework/native/interstitial_ad.h"

#include "framework/app/application.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "platform/screen.h"

namespace framework {
namespace {

constexpr int FONT_SIZE = 10;
constexpr int MAX_DOTS = 3;
constexpr int MILLIS_PER_DOT = 200;
constexpr int PADDING_X = 12;
constexpr int PADDING_Y = 2;

void DrawNotice(Graphics& g, float scale) {
    std::string text = Language::LT("広告読み込み中");
    // Measured with all its dots, so that the box keeps its size.
    const int w = g.StringWidth(text + std::string(MAX_DOTS, '.'));
    const int h = g.GetFont().GetHeight();
    // Runs through 0 to 3 dots, one more every 200 ms: a remainder of 3 shows three dots, and 200
    // ms later there are none.
    text.append(JSystem::CurrentTimeMillis() / MILLIS_PER_DOT % (MAX_DOTS + 1), '.');
    // The scale is a percentage, so this turns screen pixels into layout units: 1080 pixels at 150
    // are 720 units, with the centre at 360.
    const float x =
        static_cast<float>(platform::Screen::GetWidth() * 100) / scale * 0.5f - static_cast<float>(w / 2);
    const float y =
        static_cast<float>(platform::Screen::GetHeight() * 100) / scale * 0.5f - static_cast<float>(h / 2);

    g.SetColor(0, 0, 0, 128);
    g.FillRect(x - PADDING_X, y - PADDING_Y, w + 2 * PADDING_X, h + 2 * PADDING_Y);
    g.SetColor(255, 255, 255);
    g.DrawRect2(x - PADDING_X - 1, y - PADDING_Y - 1, w + 2 * PADDING_X + 2, h + 2 * PADDING_Y + 2);
    g.DrawString(text, x, y);
}

}  // namespace

void InterstitialAd::DrawLoading(Graphics& g) {
    if (!showLoading_) return;
    const float previousScale = g.GetScale();
    try {
        const float scale = Require(IApplication::GetCurrentApp()).GetScaleRatio(false);
        g.Scale(scale);
        const FontScope font(g, FONT_SIZE);
        DrawNotice(g, scale);
    } catch (const std::exception& e) {
        // The notice is an extra, so a failure is only logged. The scale is restored after the
        // catch and so on both paths.
        Log::Info(e);
    }
    g.Scale(previousScale);
}

}  // namespace framework
