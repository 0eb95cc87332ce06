#include "framework/graphics/kept_area.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "platform/gpu/renderer.h"

namespace framework {

void KeptArea::Draw(Graphics& g, float x, float y, float w, float h, std::span<const int> key,
                    const std::function<void()>& paint) {
    const ClipScope clip(g, x, y, w, h);
    if (!g.IsRenderGUIMode()) return paint();

    const Rectangle pixels = g.GetClipRegion();
    const platform::Rect area{static_cast<float>(pixels.left), static_cast<float>(pixels.top),
                              static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    const bool same = picture_ && pixels == pixels_ && std::ranges::equal(key, key_);
    if (same && platform::Renderer::RestoreArea(*picture_, area)) return;

    paint();
    key_.assign(key.begin(), key.end());
    pixels_ = pixels;
    platform::Renderer::KeepArea(area, picture_);
}

}  // namespace framework
