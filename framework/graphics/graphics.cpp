// Binding a Graphics to its target, and its colour, render mode, blend mode and render queue.
#include "framework/graphics/graphics.h"

#include <stdexcept>

#include "framework/base/require.h"
#include "framework/graphics/image.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/text_layout.h"
#include "framework/native/display_metrics.h"
#include "platform/gpu/camera.h"

namespace framework {

// With neither image nor camera, Init takes the size of the display. Slot 0 must be filled because
// SetCurrentMeshManager copies its manager for every new slot.
Graphics::Graphics() : isGUI_(true) {
    Init();
    meshManList_.push_back(std::make_unique<MeshManager>(*this, nullptr, true));
}

Graphics::Graphics(Nullable<Image> img, platform::Camera* camera) {
    Init(img, camera);
    meshManList_.push_back(std::make_unique<MeshManager>(*this, nullptr, true));
}

// The offscreen is remembered in offscreen_ only when dynamic; its image and camera are used
// either way.
Graphics::Graphics(Offscreen& offscreen, bool dynamic) : offscreen_(dynamic ? &offscreen : nullptr) {
    Init(offscreen.Image(), offscreen.GetCamera());
    meshManList_.push_back(std::make_unique<MeshManager>(*this, &offscreen, dynamic));
}

Graphics::~Graphics() {
    // Keeps current_ from pointing at a destroyed object.
    if (current_ == this) current_ = nullptr;
}

// The size comes from the image if there is one, else from the camera, else from the display.
void Graphics::Init(Nullable<Image> img, platform::Camera* camera) {
    render_ = img.Get();
    ClearImageClip();
    camera_ = camera;
    if (img) {
        width_ = img->GetWidth();
        height_ = img->GetHeight();
    } else if (camera) {
        width_ = camera->PixelWidth();
        height_ = camera->PixelHeight();
    } else {
        width_ = DisplayMetrics::WidthPixels();
        height_ = DisplayMetrics::HeightPixels();
    }
    renderRect_ = {0, 0, width_, height_};
    font_.Init();
    // Font::Init keeps the font's old scale; this call brings in the one now requested.
    font_.AdjustFontSize(scale_);
    linearFilter_ = true;
    localMatrixStack_.clear();
    Scale(100);
    SetRenderMode();
}

void Graphics::Dispose(bool keep) {
    if (keep) return;
    renderCache_.Reset();
    meshManList_.clear();
    // Leaves one empty slot, so that meshId_ 0 stays within the list although no manager is there.
    meshManList_.resize(1);
    meshId_ = 0;
}

// Returns the drawing state to its defaults but keeps the mesh managers. The localise settings it
// clears are static and so shared by all fonts. guiStyle_ is emptied before SetColor, which writes
// the text colour into it.
void Graphics::ResetRender() {
    guiGroupRect_.reset();
    guiStyle_ = {};
    Font::UnlockLocalizeSetting();
    Font::ClearLocalizeSettings();
    TextLayout::SetPictographVisible(true);
    fontScaleOffsetEnable_ = true;
    font_.Init();

    ClearStacks();
    ClearImageClip();
    setFigureClip_ = false;
    localCoordinateMatrix_.Reset();
    localCoordinateCount_ = 0;
    scale_ = 100;
    clipEnable_ = isGUI_;
    ForgetAppliedClip();
    ClearRenderRect();

    SetRenderMode();
    SetBlendMode(BLEND_NONE, 0);
    SetFlipMode(FLIP_NONE);
    SetColor(BLACK);
    SetRenderQueue(0);
    SetDrawnInOrder(false);
    meshId_ = 0;
    cameraDepth_ = 0;
}

// Drops the saved states without restoring them. A later pop of the render mode, blend mode or
// render queue finds its stack empty and changes nothing.
void Graphics::ClearStacks() {
    renderModeStack_.clear();
    blendModeStack_.clear();
    renderQueueStack_.clear();
    originStack_.clear();
    fontStack_.clear();
    clipStack_.clear();
    clipEnableStack_.clear();
    autoTextLayoutStack_.clear();
    localMatrixStack_.clear();
    backupWorldMatrix_.clear();
}

// False only for a render texture without stencil support; no image, or an image of another type,
// counts as having one.
bool Graphics::IsStencil() const {
    const auto* target =
        render_ ? dynamic_cast<platform::RenderTexture*>(render_->GetImage().get()) : nullptr;
    return !target || target->SupportsStencil();
}

int Graphics::GetDepthBits() const {
    return render_ ? Offscreen::GetDepthBits() : DepthBits;
}

// Managers are made on first use. With one slot in the list, id 3 grows it to four and fills slot
// 3, leaving 1 and 2 empty until they are selected.
void Graphics::SetCurrentMeshManager(int id) {
    if (id >= std::ssize(meshManList_)) meshManList_.resize(id + 1);
    // Taken after the resize, which may move the elements.
    auto& manager = meshManList_.at(id);
    meshId_ = id;
    renderCache_.Reset();
    if (manager) return;
    manager = std::make_unique<MeshManager>(Require(meshManList_.front()));
    manager->BeginMesh();
}

MeshManager& Graphics::GetMeshManager() const {
    return Require(meshManList_.at(meshId_));
}

void Graphics::SetColor(int color) {
    color_ = color;
    guiStyle_.textColor = ArgbToColor(color);
}

int Graphics::ColorToArgb(const platform::Color& color) {
    // The small addition keeps a component that float error left just below a whole step, such as
    // 127.9999, from being cut to 127.
    const auto step = [](float value) { return static_cast<int>(value * 255 + 0.001f); };
    return GetColorOfRGB(step(color.r), step(color.g), step(color.b), step(color.a));
}

// Returns the top left corner of a w by h box whose anchor point is (x, y). With x = 100 and w =
// 41, centred gives 80 and right gives 59; without a flag the point is already the left or top
// edge. Centre and middle win over right and bottom if both are set.
Point Graphics::GetAnchorPosition(int x, int y, int w, int h, int anchor) {
    const auto offset = [anchor](int size, int halfway, int end) {
        return anchor & halfway ? size / 2 : anchor & end ? size : 0;
    };
    return {x - offset(w, ANCHOR_CENTER, ANCHOR_RIGHT), y - offset(h, ANCHOR_MIDDLE, ANCHOR_BOTTOM)};
}

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
    // Ratios written as shares of 256 are brought to a sum of 255: 128 and 128 become 128 and 127.
    // 255 and 1 become 255 and 0, which then counts as a plain replacement below.
    if (op == OP_ADD && srcRatio + dstRatio == 256) --dstRatio;
    renderOperator_ = op;
    renderSrcRatio_ = srcRatio;
    renderDstRatio_ = dstRatio;
    renderIsReplace_ = srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && dstRatio == 0));
}

// For OP_ADD the target gets the remainder, so a source of 100 leaves it 155.
void Graphics::SetRenderMode(int op, int srcRatio) {
    SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255);
}

void Graphics::PushRenderMode() {
    renderModeStack_.push_back({renderOperator_, renderSrcRatio_, renderDstRatio_});
}

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
    PushRenderMode();
    SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
    if (renderModeStack_.empty()) return;
    const RenderMode saved = renderModeStack_.back();
    renderModeStack_.pop_back();
    // Goes through the setter so that renderIsReplace_ is worked out again. The saved ratios were
    // already adjusted, so a pair reduced to 255 is not reduced twice.
    SetRenderMode(saved.op, saved.srcRatio, saved.dstRatio);
}

void Graphics::SetBlendMode(int mode, int color) {
    // Relies on the blend constants running without gaps from BLEND_NONE to BLEND_GRAYSCALE. It
    // throws before anything is changed.
    if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw std::invalid_argument("");
    blendMode_ = mode;
    blendRgba_ = color;
    blendColor_ = ArgbToColor(color);
}

void Graphics::PushBlendMode() {
    // The packed colour is enough to save, as SetBlendMode derives blendColor_ from it again.
    blendModeStack_.push_back({blendMode_, blendRgba_});
}

void Graphics::PushBlendMode(int mode, int color) {
    PushBlendMode();
    SetBlendMode(mode, color);
}

void Graphics::PushBlendMode(int mode, int r, int g, int b, int a) {
    PushBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PopBlendMode() {
    if (blendModeStack_.empty()) return;
    const BlendMode saved = blendModeStack_.back();
    blendModeStack_.pop_back();
    SetBlendMode(saved.mode, saved.color);
}

void Graphics::SetRenderQueue(int queue) {
    renderQueue_ = queue;
}

void Graphics::PushRenderQueue() {
    renderQueueStack_.push_back(renderQueue_);
}

void Graphics::PushRenderQueue(int queue) {
    PushRenderQueue();
    SetRenderQueue(queue);
}

// Without a matching push, the current queue stays in force.
void Graphics::PopRenderQueue() {
    if (renderQueueStack_.empty()) return;
    SetRenderQueue(renderQueueStack_.back());
    renderQueueStack_.pop_back();
}

}  // namespace framework
