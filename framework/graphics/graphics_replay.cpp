// Texts, balloons and touch regions are not drawn into an image but recorded on it, and replayed at the
// screen's own resolution whenever the image is drawn there.
#include <algorithm>

#include "framework/app/surface_base.h"
#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/offscreen.h"

namespace framework {

using platform::Rect;

namespace {

/// Maps recorded positions, which lie in the source rectangle, onto the destination.
struct Fit {
    // The smaller ratio serves both axes, so proportions are kept. A source of 100 by 50 in a
    // destination of 300 by 100 gives min(3, 2) = 2 and leaves the spare width on the right, since
    // Map counts from the destination's left edge.
    Fit(const Rect& dst, const Rect& source)
        : dst(dst), source(source), scale(std::min(dst.width / source.width, dst.height / source.height)) {}

    PointF Map(float x, float y) const {
        return {dst.x + scale * (x - source.x), dst.y + scale * (y - source.y)};
    }

    Rect dst, source;
    float scale;
};

/// The off-screen target's dynamic transform, for coordinates with y down.
Balloon::PointMapper MapperOf(const Offscreen* offscreen) {
    if (!offscreen) return nullptr;
    // The pointer is captured and the transform read at each call, so the off-screen target must
    // outlive the mapper.
    return [offscreen](PointF point) {
        platform::Matrix4 transform = offscreen->dynamicTransform_;
        // The sign is turned on a copy; the target's own transform stays as it is.
        transform.m[1][3] = -transform.m[1][3];
        const platform::Vec3 mapped = transform.MultiplyPoint({point.x, point.y, 0});
        return PointF{mapped.x, mapped.y};
    };
}

}  // namespace

void Graphics::MaskBalloon(int x, int y, int width, int height) {
    if (!render_) return;
    // The mask reaches the balloons recorded so far; one recorded later does not get it.
    for (const auto& task : render_->balloonRenderTasks_) task.Balloon->AddMask(x, y, width, height);
}

void Graphics::ReplayTouches(const Image& image, const Rect& dst, const Rect& source) {
    for (const Image::TouchTask& task : image.touchTasks_) {
        const TouchComponent& recorded = Require(task.Component);
        SurfaceBase& surface = Require(task.Surface);
        // A region that the surface already has is passed over, as the same image may be replayed
        // many times.
        if (surface.ExistTouchComponent(recorded)) continue;
        TouchComponent* copy =
            surface.AddTouchComponent(recorded.id, static_cast<int>(recorded.x + dst.x - source.x),
                                      static_cast<int>(recorded.y + dst.y - source.y), recorded.width,
                                      recorded.height, recorded.value, recorded.option);
        if (copy) copy->SetPaint(recorded.paintX, recorded.paintY, recorded.paintFrame);
    }
}

void Graphics::ReplayTexts(const Image& image, const Rect& dst, const Rect& source) {
    if (image.textRenderTasks_.IsEmpty()) return;
    const Fit fit(dst, source);
    const ClipScope clip(*this, dst);
    const LocalizeSettingScope fullSize(false);
    for (const Image::TextRenderTask& task : image.textRenderTasks_) {
        Font font(task.Font);
        // The size is set on a copy of the recorded font. A height of 20 at scale 1.5 gives 30;
        // the 0.01 keeps a product just below 30 from being truncated to 29.
        font.SetSize(static_cast<int>(fit.scale * task.Font.GetHeight() + 0.01f), false);
        const FontScope sized(*this, font);
        const ColorScope colored(*this, task.Color);
        const PointF at = fit.Map(task.X, task.Y);
        DrawString(task.Text, at.x, at.y, task.Anchor);
    }
}

void Graphics::ReplayBalloons(const Image& image, const Rect& dst, const Rect& source) {
    if (image.balloonRenderTasks_.IsEmpty()) return;
    const Fit fit(dst, source);
    const ClipScope clip(*this, dst);
    const LocalizeSettingScope fullSize(false);
    for (const Image::BalloonRenderTask& task : image.balloonRenderTasks_) {
        // Balloon is copied by value, because scaling the recorded one would multiply its scale
        // again at each replay.
        Balloon balloon = Require(task.Balloon);
        balloon.scale2_ *= fit.scale;
        const PointF at = fit.Map(task.X, task.Y);
        balloon.Draw(*this, at.x, at.y, MapperOf(task.Offscreen));
    }
}

}  // namespace framework
