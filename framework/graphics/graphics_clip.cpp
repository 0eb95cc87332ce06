// The clip rectangle, and its two ways of taking effect: the stencil mask and the GUI group.
#include <algorithm>

#include "framework/base/log.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/material.h"
#include "framework/graphics/offscreen.h"
#include "platform/gpu/renderer.h"

namespace framework {

void Graphics::SetClip(float x, float y, float w, float h) {
    // The guard takes x and y by reference and may change them, so it must stand before
    // GetTransRect reads them. Unlike in ClipRect, the former clip is replaced, not cut.
    const RenderMatrixScope placed(*this, x, y);
    const RectangleF r = GetTransRect(x, y, w, h);
    _setClip(r.left, r.top, r.Width(), r.Height());
}

void Graphics::ClipRect(float x, float y, float w, float h, bool push) {
    if (push) PushClip();
    const RenderMatrixScope placed(*this, x, y);
    const RectangleF r = GetTransRect(x, y, w, h);
    // The new clip is the overlap with the current one. With a clip from 0 to 100, a rectangle
    // from 80 to 130 leaves left 80 and width 20; one from 120 to 150 gives left 120 and right
    // 100, and the negative width becomes 0.
    const float right = std::min(r.right, clipRect_.x + clipRect_.width);
    const float bottom = std::min(r.bottom, clipRect_.y + clipRect_.height);
    const float left = std::max(r.left, clipRect_.x);
    const float top = std::max(r.top, clipRect_.y);
    _setClip(left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top));
}

void Graphics::PushClip() {
    clipStack_.push_back(clipRect_);
}

void Graphics::PopClip() {
    // A pop without a matching push leaves the clip as it is.
    if (clipStack_.empty()) return;
    const platform::Rect saved = clipStack_.back();
    clipStack_.pop_back();
    _setClip(saved.x, saved.y, saved.width, saved.height);
}

void Graphics::ClearClip() {
    _setClip(renderRect_.left, renderRect_.top, renderRect_.Width(), renderRect_.Height());
}

void Graphics::_setClip(float x, float y, float w, float h) {
    CheckClip();
    // Edges are cut down to whole pixels; the 0.01 keeps an edge of 2.9999 at 3 rather than 2. The
    // far edges come from x + w and y + h, not from a rounded size, so rectangles that touch also
    // share a pixel edge.
    const auto pixel = [](float edge) { return static_cast<int>(edge + 0.01f); };
    clipRect_ = {x, y, w, h};
    clipRegion_ = {pixel(x), pixel(y), pixel(x + w), pixel(y + h)};
    renderCache_.Reset();
}

bool Graphics::CheckClip() {
    // clipWarning_ counts up only while the clip is off, so later calls in that state stay silent.
    // The message does not stop `_setClip`, which stores the rectangle anyway.
    if (!clipEnable_ && clipWarning_++ == 0) Log::Info("クリップが無効です");
    return clipEnable_;
}

Array<int, 4> Graphics::GetClip() const {
    return {static_cast<int>(clipRect_.x), static_cast<int>(clipRect_.y), static_cast<int>(clipRect_.width),
            static_cast<int>(clipRect_.height)};
}

Array<float, 4> Graphics::GetRenderRect() const {
    return {clipRect_.x, clipRect_.y, clipRect_.width, clipRect_.height};
}

bool Graphics::SetClipEnable(bool enable) {
    if (enable && !IsStencil()) return false;
    clipEnable_ = enable;
    ForgetAppliedClip();
    return true;
}

void Graphics::PushClipEnable() {
    clipEnableStack_.push_back(clipEnable_);
}

bool Graphics::PushClipEnable(bool enable) {
    // The old state is pushed even when enabling is then refused, so a PopClipEnable is owed in
    // either case.
    PushClipEnable();
    return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
    if (clipEnableStack_.empty()) return;
    SetClipEnable(clipEnableStack_.back());
    clipEnableStack_.pop_back();
}

void Graphics::ForgetAppliedClip() {
    clipRegionGL_.reset();
    renderCache_.Reset();
}

void Graphics::UpdateGLClip() {
    // setFigureClip_ is set while WriteClipMesh fills the mask, so a call made from within that
    // fill ends here instead of starting another mask.
    if (setFigureClip_ || clipRegionGL_ == clipRegion_) return;
    // The region is noted even while the clip is off. SetClipEnable empties clipRegionGL_, which
    // then equals no region, so turning the clip on still leads to a fresh mask.
    clipRegionGL_ = clipRegion_;
    if (!clipEnable_) return;

    // What has been collected so far is drawn first, under the old mask.
    if (IsRenderGUIMode()) {
        WriteClipAtOnce();
    } else if (offscreen_) {
        // The mask goes straight into the target, after all that was drawn before it.
        offscreen_->StopHolding();
        offscreen_->Flush();
        WriteClipMesh();
        // The second flush puts the mask into the target before later draws can join it.
        offscreen_->Flush();
    } else if (glRender_) {
        FlushGLRender(true);
        WriteClipMesh();
        FlushGLRender(true);
    }
}

void Graphics::WriteClipMesh() {
    GLClear(true, false, true, -1);
    setFigureClip_ = true;
    FillClipRect(clipRegion_.left, clipRegion_.top, clipRegion_.Width(), clipRegion_.Height());
    setFigureClip_ = false;
}

void Graphics::WriteClipAtOnce() {
    GLClear(true, false, true, -1);
    MaterialManager::GetInstance().GetMaterial(*this, nullptr, 1, true).SetPass();
    const Quad corners =
        GetTransRectGL(clipRegion_.left, clipRegion_.top, clipRegion_.Width(), clipRegion_.Height(), false);
    std::array<platform::Vertex, 4> vertices;
    for (size_t i = 0; i < corners.size(); ++i) vertices[i].position = corners[i];
    platform::Renderer::DrawTriangles(vertices, platform::QUAD_INDICES);
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall("* UpdateGLClip", 1);
}

void Graphics::InitGUIGroup() {
    guiGroupRect_.reset();
    DrawnTexts::BeginFrame();
    BalloonRoom::BeginFrame();
}

void Graphics::UpdateGUIGroup() {
    if (!setFigureClip_) guiGroupRect_ = clipRegion_;
}

void Graphics::EndGUIGroup() {
    guiGroupRect_.reset();
}

platform::Rect Graphics::GuiGroupArea() const {
    // Without a group rectangle the current clip region stands in.
    const Rectangle group = guiGroupRect_.value_or(clipRegion_);
    return RectangleF(group.left, group.top, group.right, group.bottom).ToRect();
}

}  // namespace framework
