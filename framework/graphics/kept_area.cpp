/*
 * Paints an area, or copies back a kept picture while the key and the clipped pixel rectangle
 * match the last paint. DrawParts first tries to restore just the requested parts and otherwise
 * falls back on Draw, which paints and then records key, rectangle and picture together.
 */
#include "framework/graphics/kept_area.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "platform/gpu/renderer.h"

namespace framework {

namespace {

platform::Rect ToArea(const Rectangle& pixels) {
    return {static_cast<float>(pixels.left), static_cast<float>(pixels.top),
            static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
}

}  // namespace

void KeptArea::Draw(Graphics& g, float x, float y, float w, float h, std::span<const int> key,
                    const std::function<void()>& paint) {
    const ClipScope clip(g, x, y, w, h);
    if (!g.IsRenderGUIMode()) return paint();

    const Rectangle pixels = g.GetClipRegion();
    const platform::Rect area = ToArea(pixels);
    const bool same = picture_ && pixels == pixels_ && std::ranges::equal(key, key_);
    // The renderer can refuse the copy, and the area is then painted and kept anew.
    if (same && platform::Renderer::RestoreArea(*picture_, area)) return;

    paint();
    key_.assign(key.begin(), key.end());
    pixels_ = pixels;
    platform::Renderer::KeepArea(area, picture_);
}

bool KeptArea::DrawParts(Graphics& g, float x, float y, float w, float h, std::span<const int> key,
                         std::span<const platform::Rect> shown, const std::function<void()>& paint) {
    {
        const ClipScope clip(g, x, y, w, h);
        if (g.IsRenderGUIMode() && picture_ && g.GetClipRegion() == pixels_ &&
            std::ranges::equal(key, key_)) {
            const platform::Rect area = ToArea(pixels_);
            const auto restore = [&](const platform::Rect& part) {
                const ClipScope inPart(g, part);
                return platform::Renderer::RestorePart(*picture_, area, ToArea(g.GetClipRegion()));
            };
            // Stops at the first part that fails; Draw then paints over those already restored. An
            // empty `shown` counts as success.
            if (std::ranges::all_of(shown, restore)) return true;
        }
    }
    Draw(g, x, y, w, h, key, paint);
    return false;
}

}  // namespace framework
