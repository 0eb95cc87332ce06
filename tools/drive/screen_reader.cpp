/*
 * Reads the screen afresh on each call, from the texts the game drew in its last frame, the texts
 * of the platform's overlay and the touch components of the game's surfaces. Overlay and surface
 * positions come in window pixels and are divided by PixelScale, while drawn texts are taken over
 * as they are. VisibleTexts and IsShown look at game and overlay together. FindTappableText and
 * TappableRegions turn to the overlay alone while a panel is open, so a text can be shown and
 * still not be tappable.
 */
#include "tools/drive/screen_reader.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/surface_manager_base.h"
#include "framework/app/touch_option.h"
#include "framework/graphics/drawn_texts.h"
#include "platform/overlay.h"
#include "platform/screen.h"

namespace drive {
namespace {

using platform::Overlay;

// At a pixel scale of 2, a box at 100, 40 sized 60 by 20 becomes one at 50, 20 sized 30 by 10.
Box FromPixels(float x, float y, float width, float height) {
    const float scale = PixelScale();
    return {x / scale, y / scale, width / scale, height / scale};
}

Box BoxOf(const platform::OverlayText& text) {
    return FromPixels(text.x, text.y, text.width, text.height);
}

// The surface's own scale applies to the component's offset and size but not to the surface's
// position. With a ratio of 200, a surface at x 20 and a component at x 10, the left edge is 20 +
// 10 * 2 = 40 window pixels.
Box BoxOf(const framework::SurfaceBase& surface, const framework::TouchComponent& c) {
    const float scale = surface.GetScaleRatio() / 100;
    const Box whole = FromPixels(surface.GetX() + c.x * scale, surface.GetY() + c.y * scale, c.width * scale,
                                 c.height * scale);
    const Box window = WindowBox();
    const float left = std::max(whole.x, 0.0f);
    const float top = std::max(whole.y, 0.0f);
    // A component wholly outside the window gets a width or height of zero or less, which
    // TappableRegions relies on to drop it. In a window 100 wide, one from 120 to 150 ends up with
    // 100 - 120 = -20.
    return {left, top, std::min(whole.x + whole.width, window.width) - left,
            std::min(whole.y + whole.height, window.height) - top};
}

std::vector<Text> GameTexts() {
    std::vector<Text> texts;
    for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
        texts.push_back({drawn.text, {drawn.x, drawn.y, drawn.width, drawn.height}});
    }
    return texts;
}

std::vector<Text> OverlayTexts() {
    std::vector<Text> texts;
    for (const auto& shown : Overlay::GetTexts()) texts.push_back({shown.text, BoxOf(shown)});
    return texts;
}

}  // namespace

float PixelScale() {
    return framework::Require(framework::IApplication::GetCurrentApp()).GetScaleRatio() / 100;
}

Box WindowBox() {
    return FromPixels(0, 0, platform::Screen::GetWidth(), platform::Screen::GetHeight());
}

std::vector<Text> VisibleTexts() {
    std::vector<Text> texts = GameTexts();
    for (Text& text : OverlayTexts()) texts.push_back(std::move(text));
    return texts;
}

bool IsShown(std::string_view part) {
    const auto texts = VisibleTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Text& t) { return t.text.find(part) != t.text.npos; });
}

std::optional<Text> FindTappableText(std::string_view part) {
    const auto texts = Overlay::IsPanelOpen() ? OverlayTexts() : GameTexts();
    std::optional<Text> containing;
    // Walks from the last drawn text back. For "Start", a later "Start game" is only remembered,
    // and an earlier text that is exactly "Start" still wins.
    for (auto t = texts.rbegin(); t != texts.rend(); ++t) {
        if (t->text == part) return *t;
        if (!containing && t->text.find(part) != t->text.npos) containing = *t;
    }
    return containing;
}

std::vector<Region> TappableRegions() {
    std::vector<Region> regions;
    // An open panel hides the game's regions even when it has no button; the list is then empty.
    if (Overlay::IsPanelOpen()) {
        for (const auto& shown : Overlay::GetTexts()) {
            if (shown.isButton) regions.push_back({BoxOf(shown)});
        }
    } else if (auto* surfaces = framework::Canvas::GetInstance().GetSurfaceManager()) {
        for (const framework::SurfaceBase* surface : surfaces->GetSurfaceList()) {
            for (const framework::TouchComponent* c : surface->components_) {
                const Box box = BoxOf(*surface, *c);
                if (box.width <= 0 || box.height <= 0) continue;
                Region& region = regions.emplace_back(Region{box, c->id, c->value});
                // Copied, so the region does not depend on the option after this call.
                if (c->option) region.args.assign(c->option->args.begin(), c->option->args.end());
                region.marks = c->Check(framework::TouchOption::FLAG_MARKER);
            }
        }
    }
    return regions;
}

}  // namespace drive
