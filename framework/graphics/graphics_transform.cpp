// From caller coordinates to target pixels: render rectangle, scale, origin and local matrices.
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "platform/gpu/gpu.h"

namespace framework {

void Graphics::SetRenderRect(int x, int y, int w, int h) {
    // Truncates to whole pixels: 5 at scale 150 is 7.5 and becomes 7. The small addition keeps a
    // product such as 2.9999 from losing a pixel.
    const auto scaled = [this](int value) { return static_cast<int>(value * scale_ / 100 + 0.01f); };
    ApplyRenderRect({scaled(x), scaled(y), scaled(x) + scaled(w), scaled(y) + scaled(h)});
}

void Graphics::ClearRenderRect() {
    ApplyRenderRect({0, 0, width_, height_});
}

// Also returns the origin to zero and drops the clip, so set those after the render rectangle, not
// before. The stack of saved origins is left alone.
void Graphics::ApplyRenderRect(const Rectangle& rect) {
    renderRect_ = rect;
    SetOrigin(0, 0);
    ClearClip();
}

// In percent. The render rectangle is already in pixels and keeps its size.
void Graphics::Scale(float scaleRatio) {
    scale_ = scaleRatio;
    UpdateWorldMatrix();
}

void Graphics::SetOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
    UpdateWorldMatrix();
}

// With concat the offset is added to the current origin, otherwise it replaces it.
void Graphics::PushOrigin(int x, int y, bool concat) {
    originStack_.push_back({originX_, originY_});
    SetOrigin(concat ? originX_ + x : x, concat ? originY_ + y : y);
}

void Graphics::PopOrigin() {
    if (originStack_.empty()) return;
    SetOrigin(originStack_.back().x, originStack_.back().y);
    originStack_.pop_back();
}

// Builds the matrix anew, which discards one put there by SetMatrix(). A point is moved by the
// origin, then scaled, then moved to the rectangle: with left 30, scale 200 and origin 5, x = 10
// lands on 30 + 2 * 15 = 60.
void Graphics::UpdateWorldMatrix() {
    worldMatrix_.Reset()
        .PreTranslate(renderRect_.left, renderRect_.top)
        .PreScale(scale_ / 100, scale_ / 100)
        .PreTranslate(originX_, originY_);
    UpdateScreenMatrix();
}

// The mapping methods read only screenMatrix_, so any change to the world matrix or to the local
// stack has to end here.
void Graphics::UpdateScreenMatrix() {
    if (localMatrixStack_.empty()) {
        screenMatrix_ = worldMatrix_;
        return;
    }
    const MatrixLevel& level = localMatrixStack_.back();
    screenMatrix_.SetConcat(level.own, level.enclosing).PostConcat(worldMatrix_);
}

void Graphics::PushMatrix(Nullable<const Matrix> m) {
    MatrixLevel level;
    if (m) level.own = *m;
    if (!localMatrixStack_.empty()) {
        // Folds the levels below into one matrix, so UpdateScreenMatrix() needs just the top
        // level. This stays valid because SetMatrix() can change only the top.
        level.enclosing.SetConcat(localMatrixStack_.back().own, localMatrixStack_.back().enclosing);
    }
    localMatrixStack_.push_back(level);
    UpdateScreenMatrix();
}

void Graphics::PopMatrix() {
    if (localMatrixStack_.empty()) {
        Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
    } else {
        localMatrixStack_.pop_back();
    }
    UpdateScreenMatrix();
}

// Writes to the top local level, or to the world matrix when there is none; null means identity.
// In the second case it replaces render rectangle, scale and origin together.
void Graphics::SetMatrix(Nullable<const Matrix> m) {
    (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = m ? *m : Matrix();
    UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const {
    return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own;
}

void Graphics::BeginLocalCoordination(float& x, float& y) {
    if (!CheckLocalMatrix()) return;
    // The first level is kept apart in localCoordinateMatrix_, for BeginRenderMatrix() to fold in;
    // deeper levels go on the stack.
    if (localCoordinateCount_ == 0) {
        localCoordinateMatrix_.SetTranslate(x, y);
        UpdateScreenMatrix();
    } else {
        PushMatrix(Matrix::TranslateTemporary(x, y));
    }
    ++localCoordinateCount_;
    // The position now lives in the matrices, and leaving it in x and y would apply it twice.
    x = y = 0;
}

void Graphics::EndLocalCoordination() {
    // Tested before the count goes down, because the first level pushed nothing: of two levels,
    // only the inner one pops.
    if (localCoordinateCount_ > 1) PopMatrix();
    if (localCoordinateCount_ > 0) --localCoordinateCount_;
}

// Returns false when nothing was changed. EndRenderMatrix() may follow only a true result, or it
// would take back the state of an outer call.
bool Graphics::BeginRenderMatrix(float& x, float& y) {
    if (!CheckLocalMatrix()) return false;
    // Built first: a NaN position throws here, before anything has changed.
    const Matrix position = Matrix::TranslateTemporary(x, y);
    backupWorldMatrix_.push_back(worldMatrix_);
    if (localCoordinateCount_ > 0) {
        worldMatrix_.PreConcat(localCoordinateMatrix_);
        PushMatrix(position);
    } else {
        worldMatrix_.PreTranslate(x, y);
        UpdateScreenMatrix();
    }
    x = y = 0;
    return true;
}

void Graphics::EndRenderMatrix() {
    if (backupWorldMatrix_.empty()) return;
    worldMatrix_ = backupWorldMatrix_.back();
    backupWorldMatrix_.pop_back();
    // Has to take the same branch as BeginRenderMatrix() did, so local coordination begun in
    // between must also have ended.
    if (localCoordinateCount_ > 0) {
        PopMatrix();
    } else {
        UpdateScreenMatrix();
    }
}

PointF Graphics::GetTransPoint(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return {x, y};
}

// Maps two opposite corners, so the result is upright whatever the matrix, and a mirroring one
// gives a negative width or height. GetTransRectGL() maps all four corners.
RectangleF Graphics::GetTransRect(const RectangleF& rect) const {
    RectangleF mapped = rect;
    screenMatrix_.MapPoints(mapped.left, mapped.top);
    screenMatrix_.MapPoints(mapped.right, mapped.bottom);
    return mapped;
}

RectangleF Graphics::GetTransRect(float x, float y, float w, float h) const {
    return GetTransRect({x, y, x + w, y + h});
}

// Relative to the top left corner of the clip region instead of the target.
PointF Graphics::GetTransPointGUI(float x, float y) const {
    const PointF mapped = GetTransPoint(x, y);
    return {mapped.x - clipRegion_.left, mapped.y - clipRegion_.top};
}

RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
    const PointF topLeft = GetTransPointGUI(rect.left, rect.top);
    const PointF bottomRight = GetTransPointGUI(rect.right, rect.bottom);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float w, float h) const {
    return GetTransRectGUI({x, y, x + w, y + h});
}

// The height from which y is subtracted, as GL counts upwards: with 480, y = 100 becomes 380.
// Without a dynamic mesh it is 0, and y merely changes sign.
float Graphics::FlipHeight() const {
    if (!GetMeshManager().IsDynamic()) return 0;
    return render_ || camera_ ? height_ : platform::Gpu::ScreenHeight();
}

PointF Graphics::GetTransPointGL(float x, float y) const {
    screenMatrix_.MapPoints(x, y);
    return {x, FlipHeight() - y};
}

void Graphics::GetTransPointGL(std::span<platform::Vec3> vertices) const {
    const float height = FlipHeight();
    for (platform::Vec3& vertex : vertices) {
        screenMatrix_.MapPoints(vertex.x, vertex.y);
        vertex.y = height - vertex.y;
    }
}

Graphics::Quad Graphics::GetTransRectGL(float x, float y, float w, float h, bool transform) const {
    // Goes round from the top left corner; DrawRect() relies on this order for its frame indices.
    Quad corners = {{{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}}};
    if (transform) {
        GetTransPointGL(corners);
    } else {
        for (platform::Vec3& corner : corners) corner.y = FlipHeight() - corner.y;
    }
    return corners;
}

Graphics::Quad Graphics::GetTransRectGL(const RectangleF& rect) const {
    return GetTransRectGL(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace framework
