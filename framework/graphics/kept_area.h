// A part of the screen that costs much to draw and seldom changes. It is painted once and copied back in the
// frames after, for as long as what it shows stays the same.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "framework/graphics/rectangle.h"

namespace platform {
class RenderTexture;
struct Rect;
}  // namespace platform

namespace framework {

class Graphics;

class KeptArea {
public:
    /// Paints the area (x, y, w, h) with `paint`, clipped to it, or copies back the picture that the last
    /// paint left there when `key` and the area's pixels on the target are unchanged. `paint` must cover
    /// every pixel of the area opaquely, and `key` must name everything else that changes what it draws. Only
    /// the screen, drawing at once, keeps the picture; elsewhere, and while nothing is rasterised, this just
    /// paints.
    void Draw(Graphics& g, float x, float y, float w, float h, std::span<const int> key,
              const std::function<void()>& paint);
    /// `Draw`, except that of a picture kept before only the parts `shown`, inside the area, are put back,
    /// and the rest of the area is left as it is. False when the area was painted whole instead.
    bool DrawParts(Graphics& g, float x, float y, float w, float h, std::span<const int> key,
                   std::span<const platform::Rect> shown, const std::function<void()>& paint);

private:
    std::vector<int> key_;
    Rectangle pixels_;
    std::shared_ptr<platform::RenderTexture> picture_;
};

}  // namespace framework
