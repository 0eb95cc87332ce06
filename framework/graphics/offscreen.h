// An image that is drawn into as if it were the screen. Before each repaint it composes a static layer, built
// once and placed by a transform, with a dynamic layer that its owner redraws; the owner then draws
// `Image()`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/graphics/image.h"
#include "platform/gpu/geometry.h"

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

namespace framework {

class Graphics;
class Material;
class MeshManager;

class Offscreen : public std::enable_shared_from_this<Offscreen> {
public:
    /// Draws a layer. The dynamic one may return false to keep the previous picture.
    using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
    using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
    using GetLayoutMethod = std::function<void(int& width, int& height, framework::Image::Format& format,
                                               framework::Image::Filter& filterMode)>;

    /// Either render method may be empty. The target renders every frame until it is disposed or dropped.
    static std::shared_ptr<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                      GetLayoutMethod layout, int order);
    /// Draws once into the texture of `image`.
    static void Render(framework::Image& image, RenderMethod render);
    static void DisposeAll();
    static int GetDepthBits() { return DepthBits; }
    /// True while any target runs its pass.
    static bool IsRendering() { return rendering_; }
    static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }

    ~Offscreen();
    void Dispose();

    /// Replaced whenever the texture is reallocated; null once disposed. The picture is at its top left.
    const std::shared_ptr<framework::Image>& Image() const { return image_; }
    /// The picture is stale, so the dynamic method must not decline.
    bool IsEmpty() const { return isEmpty_; }
    /// The texture's size: a power of two, at least 32.
    int GetWidth() const;
    int GetHeight() const;
    /// True when the texture was reallocated.
    bool Resize(int width, int height, framework::Image::Format format, framework::Image::Filter filterMode,
                bool force);

    // For use inside the render methods.

    void Clear(int color);
    void Clear(int r, int g, int b, int a);
    /// Renders the dynamic meshes built so far and starts new ones.
    void Flush();

    void SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY);
    void SetStaticsTransform(const platform::Matrix4& matrix);
    void SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY);
    void SetMultiStaticsTransform(int id, const platform::Matrix4& matrix);
    void SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY);
    void SetDynamicsTransform(const platform::Matrix4& matrix) { dynamicTransform_ = matrix; }

    /// Only this part of the picture, from its top left, reaches the screen; the layers are drawn and
    /// `Clear` clears nowhere else. Set it while drawing, before `Clear`, so that a picture that is kept had
    /// it too.
    void SetShownArea(const platform::Rect& area) { shownArea_ = area; }

    /// Builds the static layer anew.
    void RenderStatics();
    /// Lets `method` add to the kept static meshes.
    void RenderAlterStatics(const RenderMethod& method);
    /// Builds static mesh manager `id` anew, making it when it is new.
    void RenderMultiStatics(int id, const MultiRenderMethod& method);

    platform::Camera* GetCamera() const { return camera_.get(); }

    /// 16 or 24 once the display hub has probed the device.
    static inline int DepthBits = 0;
    /// Applied to depths when `DepthBits` is 16 or less.
    static inline float lowDepthScaling_ = 1;

    RenderMethod DynamicRender;
    RenderMethod StaticRedner;
    GetLayoutMethod GetLayout;
    platform::Matrix4 dynamicTransform_;

private:
    /// One mesh manager in the merged drawing: slot 0 is the dynamic one.
    struct RenderSlot {
        MeshManager* mesh;
        platform::Matrix4 matrix;
        size_t index = 0;
    };

    Offscreen() = default;
    static std::shared_ptr<Offscreen> Make(int cameraDepth);
    bool IsLive() const { return image_ && !dispose_; }
    void Reallocate(std::shared_ptr<platform::RenderTexture> texture);
    void CheckLayout(bool force);
    void OnDestroy();

    void OnPostRender();
    void RunPass();
    void RefreshStatics();
    bool RenderDynamics(Graphics& g);
    void FillSlots(int cameraDepth);
    RenderSlot* NextSlot();
    void DrawSlots();
    void PlaceTasks();

    static inline std::vector<std::weak_ptr<Offscreen>> offscreenList_;
    static inline bool rendering_ = false;

    std::shared_ptr<platform::Camera> camera_;
    std::shared_ptr<framework::Image> image_;
    framework::Image::Format format_ = framework::Image::Format::ARGB32;
    bool isEmpty_ = true;
    /// The next pass starts by clearing the colour.
    bool clear_ = true;
    bool dispose_ = false;
    /// This target's own pass is running, so its parts must outlive a `Dispose`.
    bool inPass_ = false;
    /// By static mesh manager; `staticTransformGen_` serves those beyond the end.
    std::vector<platform::Matrix4> staticTransform_{1};
    platform::Matrix4 staticTransformGen_;
    bool staticRenderd_ = false;
    /// None: all of the picture is shown.
    std::optional<platform::Rect> shownArea_;
    std::unique_ptr<Graphics> graDynamics_;
    std::unique_ptr<Graphics> graStatics_;
    std::vector<RenderSlot> renderSlots_;
    /// What the last drawn pass used; their images stay loaded while that picture is kept.
    std::vector<std::shared_ptr<Material>> lastRenderMaterials_;
};

}  // namespace framework
