// Making, sizing and disposing an off-screen target, and placing and building its static layer.
#include "framework/graphics/offscreen.h"

#include <algorithm>
#include <stdexcept>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "platform/gpu/camera.h"
#include "platform/gpu/renderer.h"

namespace framework {

using platform::Matrix4;

namespace {

using Format = Image::Format;
using Filter = Image::Filter;

/// Off-screen cameras render before any other.
constexpr int CAMERA_DEPTH = -100;
constexpr int MIN_TEXTURE_SIZE = 32;

// The floor applies after rounding, so a value of 16 from `GetPowerOf2Value` still yields 32.
int TextureSize(int pixels) {
    return std::max(Image::GetPowerOf2Value(pixels), MIN_TEXTURE_SIZE);
}

const char* FormatName(Format format) {
    switch (format) {
        case Format::ARGB32: return "ARGB32";
        case Format::ARGB4444: return "ARGB4444";
        case Format::RGB24: return "RGB24";
        case Format::RGB565: return "RGB565";
        case Format::Default: break;
    }
    return "Default";
}

/// Arguments have y down and a larger depth in front; the camera has y up and a smaller z in front.
Matrix4 Placement(int x, int y, int depth, float scaleX, float scaleY) {
    // The signs flip here and nowhere later: x 10, y 20, depth 5 becomes the translation (10, -20,
    // -5).
    return Matrix4::Placement({static_cast<float>(x), static_cast<float>(-y), static_cast<float>(-depth)},
                              {scaleX, scaleY, 1});
}

/// Runs `paint` and then `end`, also when `paint` throws.
template <typename Paint, typename End>
void PaintThen(Paint paint, End end) {
    // The closing `end` stands outside the `try`, so it runs exactly once on either path, even if
    // it throws itself after a successful `paint`.
    try {
        paint();
    } catch (...) {
        end();
        throw;
    }
    end();
}

}  // namespace

// The result is not ready for use: the 1 by 1 image only makes `IsLive` true, and it is
// `Reallocate` that gives the camera its target. Callers must therefore size it first with `force`
// set, because an unforced `Resize` reads the format of the camera's target.
std::shared_ptr<Offscreen> Offscreen::Make(int cameraDepth) {
    std::shared_ptr<Offscreen> offscreen(new Offscreen);
    offscreen->image_ = std::make_shared<framework::Image>(std::make_shared<platform::RenderTexture>(1, 1));
    offscreen->camera_ = platform::Camera::Create(cameraDepth);
    // The target owns the camera, so a strong pointer in the callbacks would form a cycle and a
    // dropped target would never go away. Locking it also keeps the target alive while a callback
    // runs.
    const std::weak_ptr<Offscreen> weak = offscreen;
    offscreen->camera_->onLateUpdate = [weak] {
        if (const auto self = weak.lock()) self->CheckLayout(false);
    };
    offscreen->camera_->onPostRender = [weak] {
        if (const auto self = weak.lock()) self->OnPostRender();
    };
    return offscreen;
}

std::shared_ptr<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                      GetLayoutMethod layout, int order) {
    // Without a layout `CheckLayout` returns early, and the target would never get its real
    // texture.
    if (!layout) throw std::invalid_argument("an off-screen target needs a layout");
    return OnUiThread([&] {
        auto offscreen = Make(CAMERA_DEPTH + order);
        offscreen->DynamicRender = std::move(dynamicRender);
        offscreen->StaticRedner = std::move(staticRender);
        offscreen->GetLayout = std::move(layout);
        // Entries of dropped targets are cleared out at each creation, which keeps the list from
        // growing with them.
        std::erase_if(offscreenList_, [](const auto& entry) { return entry.expired(); });
        offscreenList_.push_back(offscreen);
        // The texture gets its real size before the static `Graphics` is made from the target.
        // Later reallocations keep that `Graphics` and only initialise it again.
        offscreen->CheckLayout(true);
        offscreen->graStatics_ = std::make_unique<Graphics>(*offscreen, false);
        return offscreen;
    });
}

void Offscreen::Render(framework::Image& image, RenderMethod render) {
    OnUiThread([&] {
        const IApplication* app = IApplication::GetCurrentApp();
        // With an application its own flag decides; without one, only a running off-screen pass
        // blocks the call. A blocked call leaves the image untouched.
        if (app ? app->IsRendering() : rendering_) {
            Log::Info("Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
            return;
        }
        platform::Texture2D& texture = Require(image.GetTexture2D());
        // This target is neither listed for `DisposeAll` nor given a static `Graphics`, so its
        // pass has the dynamic layer alone, and it is destroyed when the lambda returns.
        const auto offscreen = Make(CAMERA_DEPTH);
        offscreen->camera_->clearsColor = true;
        offscreen->DynamicRender = std::move(render);
        offscreen->Resize(image.GetWidth(), image.GetHeight(), static_cast<Format>(texture.Format()),
                          static_cast<Filter>(texture.Filter()), true);
        offscreen->image_->SetAlphaType(image.GetAlphaType());
        // The render method may dispose the target, and the end of the pass then resets `camera_`;
        // this copy keeps the camera alive until its `Render` returns.
        const auto camera = offscreen->camera_;
        const platform::TargetScope active(camera->target);
        // The picture lies at the top of the texture while rows count from the bottom: a 100 pixel
        // high image in a 128 pixel high texture starts at row 28. It is worked out before
        // rendering, since `GetHeight` needs an image that the pass may dispose.
        const int bottomRow = offscreen->GetHeight() - image.GetHeight();
        camera->Render();
        texture.ReadPixels(0, bottomRow, image.GetWidth(), image.GetHeight());
        texture.Apply();
    });
}

Offscreen::~Offscreen() {
    OnDestroy();
}

// Inside the target's own pass this only marks it, which turns `Clear`, `Flush` and `Resize` into
// no-ops; `OnPostRender` does the destroying once the pass has unwound.
void Offscreen::Dispose() {
    OnUiThread([this] {
        dispose_ = true;
        if (camera_) camera_->target = nullptr;
        if (!inPass_) OnDestroy();
    });
}

void Offscreen::DisposeAll() {
    while (!offscreenList_.empty()) {
        // The strong pointer holds the target through its `Dispose`, and popping the entry first
        // lets the loop end whatever the entry held.
        const auto offscreen = offscreenList_.back().lock();
        offscreenList_.pop_back();
        if (offscreen) offscreen->Dispose();
    }
}

// May run twice, from `Dispose` and again from the destructor, so every step must tolerate parts
// that are already gone.
void Offscreen::OnDestroy() {
    // Slots hold plain pointers to mesh managers that the two `Graphics` own, so they go first.
    renderSlots_.clear();
    lastRenderMaterials_.clear();
    heldSteps_.clear();
    heldDraws_.clear();
    shownParts_.clear();
    graDynamics_.reset();
    graStatics_.reset();
    if (image_) {
        // The balloons point back at this target, and someone may still hold the image.
        image_->balloonRenderTasks_.Clear();
        image_->Dispose();
    }
    image_.reset();
    camera_.reset();
    isEmpty_ = true;
    // Dropping the methods releases whatever their closures captured.
    DynamicRender = nullptr;
    StaticRedner = nullptr;
}

int Offscreen::GetWidth() const {
    return Require(image_).GetWidth();
}

int Offscreen::GetHeight() const {
    return Require(image_).GetHeight();
}

// Runs at every late update of the camera. A layout that leaves the format or filter alone gets
// the defaults that `Resize` puts in for `Default`.
void Offscreen::CheckLayout(bool force) {
    if (!IsLive() || !GetLayout) return;
    int width = 0;
    int height = 0;
    Format format = Format::Default;
    Filter filterMode = Filter::Default;
    GetLayout(width, height, format, filterMode);
    Resize(width, height, format, filterMode, force);
}

bool Offscreen::Resize(int width, int height, Format format, Filter filterMode, bool force) {
    if (!IsLive()) return false;
    if (format == Format::Default) format = Format::ARGB32;
    if (filterMode == Filter::Default) filterMode = framework::Image::DEFAULT_FILTER;
    return OnUiThread([&] {
        const int w = TextureSize(width);
        const int h = TextureSize(height);
        const auto textureFormat = framework::Image::GetRenderTextureFormat(format);
        // Rounded sizes are compared, so a layout that changes within the same power of two keeps
        // its texture and picture. `force` must come first: a new target has no camera target to
        // ask for a format.
        const bool keep =
            !force && w == GetWidth() && h == GetHeight() && textureFormat == camera_->target->Format();
        if (!keep) {
            Reallocate(std::make_shared<platform::RenderTexture>(w, h, textureFormat));
            // A target cannot be of this format, so it takes another one.
            if (Config::PRINT && !framework::Image::IsRenderTextureFormatSupported(format))
                Log::Info(std::string(FormatName(format)) + " は使用しないでください。");
        }
        format_ = format;
        // Filter and alpha type are set on a kept texture too, as they can change without a new
        // one.
        camera_->target->SetFilter(static_cast<platform::TextureFilter>(filterMode));
        image_->SetAlphaType(framework::Image::IsAlphaFormat(format) ? framework::Image::ALPHATYPE_ALPHATEST
                                                                     : framework::Image::ALPHATYPE_OPAQUE);
        return !keep;
    });
}

// Anyone holding the former `Image()` is left with a disposed one and has to fetch it again.
void Offscreen::Reallocate(std::shared_ptr<platform::RenderTexture> texture) {
    image_->Dispose();
    image_ = std::make_shared<framework::Image>(texture);
    camera_->target = std::move(texture);
    // These slots point into the dynamic `Graphics` that the next statement replaces.
    renderSlots_.clear();
    graDynamics_ = std::make_unique<Graphics>(*this, true);
    if (graStatics_) graStatics_->Init(image_, camera_.get());
    // `clear_` has the next pass wipe the new texture, and `isEmpty_` tells the dynamic method not
    // to decline.
    isEmpty_ = clear_ = true;
    drawnSignature_.clear();
    // The new picture is cleared whole.
    shownArea_.reset();
}

void Offscreen::Clear(int color) {
    if (!IsLive()) return;
    platform::Color fill = Graphics::ArgbToColor(color);
    // A format without alpha stays opaque, whatever alpha the caller passes.
    if (!framework::Image::IsAlphaFormat(format_)) fill.a = 1;
    isEmpty_ = true;
    if (holding_) {
        // The shown area is copied into the step, so a later `SetShownArea` does not alter a clear
        // already asked for.
        heldSteps_.push_back({.fill = fill, .area = shownArea_});
        return;
    }
    // Drawing at once changes the texture outside the comparison of pictures, so what it holds
    // counts as unknown.
    drawnSignature_.clear();
    platform::Renderer::ClearColor(fill, shownArea_ ? &*shownArea_ : nullptr);
}

void Offscreen::Clear(int r, int g, int b, int a) {
    Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

void Offscreen::Flush() {
    if (!IsLive()) return;
    MeshManager& meshes = graDynamics_->GetMeshManager();
    // The draw list has to exist before the meshes are held or rendered, and `BeginMesh` may empty
    // the builders only after that.
    meshes.EndMesh();
    if (holding_) {
        HoldMeshes(meshes);
    } else {
        drawnSignature_.clear();
        std::optional<platform::DrawClipScope> clip;
        if (shownArea_) clip.emplace(*shownArea_);
        meshes.RenderMesh(dynamicTransform_);
    }
    meshes.BeginMesh();
}

void Offscreen::SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY) {
    SetStaticsTransform(Placement(x, y, depth, scaleX, scaleY));
}

// Overwrites the transforms of single managers as well, so call it before
// `SetMultiStaticsTransform`.
void Offscreen::SetStaticsTransform(const Matrix4& matrix) {
    staticTransformGen_ = matrix;
    std::ranges::fill(staticTransform_, matrix);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY) {
    SetMultiStaticsTransform(id, Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Matrix4& matrix) {
    // Managers in the gap take the general transform: with one entry, id 3 grows the list to four
    // and fills 1 and 2 with it. A negative id skips the growth and makes `at` throw.
    if (id >= std::ssize(staticTransform_)) staticTransform_.resize(id + 1, staticTransformGen_);
    staticTransform_.at(id) = matrix;
}

void Offscreen::SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY) {
    SetDynamicsTransform(Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::RenderStatics() {
    if (!graStatics_ || dispose_) return;
    // Parts and signatures derived from the former build are recognised as outdated by this count.
    ++staticBuilds_;
    Canvas& canvas = Canvas::GetInstance();
    if (Graphics* g = StaticRedner ? canvas.BeginPaint(graStatics_.get(), Canvas::ALL_MESHES) : nullptr) {
        PaintThen([&] { StaticRedner(*g, *this); },
                  [&] {
                      canvas.EndPaint(g, Canvas::ALL_MESHES);
                      isEmpty_ = false;
                  });
    }
    // Set even without a static method, or `RefreshStatics` would try again in each pass.
    // `isEmpty_` is raised after the paint lowered it, because the dynamic layer must be composed
    // anew with the new static one. If the method throws, this line is skipped, and a layer not
    // yet marked as built is tried again.
    staticRenderd_ = isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
    if (!graStatics_ || dispose_) return;
    ++staticBuilds_;
    Canvas& canvas = Canvas::GetInstance();
    Graphics* g = canvas.BeginAlterStaticRender(graStatics_.get(), Canvas::ALL_MESHES);
    if (!g) return;
    PaintThen(
        [&] {
            // `RefreshStatics` passes no method, just to open and close the paint over the kept
            // meshes.
            if (method) method(*g, *this);
        },
        [&] {
            canvas.EndAlterStaticRender(g, Canvas::ALL_MESHES);
            isEmpty_ = false;
        });
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
    if (!graStatics_ || dispose_) return;
    ++staticBuilds_;
    // The manager has to be current before `BeginPaint` opens it.
    graStatics_->SetCurrentMeshManager(id);
    Canvas& canvas = Canvas::GetInstance();
    if (Graphics* g = canvas.BeginPaint(graStatics_.get(), id)) {
        PaintThen([&] { method(*g, *this, id); }, [&] { canvas.EndPaint(g, id); });
    }
    isEmpty_ = true;
}

}  // namespace framework
