// An image that is drawn into as if it were the screen. Before each repaint it composes a static layer, built
// once and placed by a transform, with a dynamic layer that its owner redraws; the owner then draws
// `Image()`. A pass that would draw the very picture that the texture holds leaves it as it is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/graphics/image.h"
#include "framework/graphics/mesh_builder.h"
#include "platform/gpu/color.h"
#include "platform/gpu/geometry.h"
#include "platform/gpu/mesh.h"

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
    /// Draws what the pass has held back, and from now on in this pass draws at once: for drawing that
    /// reaches the texture by another way than `Clear` and `Flush`.
    void StopHolding();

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
    /// A clear, or the meshes of a flush, that the dynamic method asked for: it waits until the pass knows
    /// whether its picture differs from the one in the texture.
    struct HeldStep {
        /// For a clear; a flush draws `heldDraws_` from `firstDraw` up to `endDraw`.
        std::optional<platform::Color> fill;
        std::optional<platform::Rect> area;
        platform::Matrix4 matrix;
        size_t firstDraw = 0;
        size_t endDraw = 0;
    };
    /// One group of a flushed mesh manager.
    struct HeldDraw {
        std::shared_ptr<Material> material;
        int layer = 0;
        platform::Mesh mesh;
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
    /// Without `draw` it only notes what drawing would use.
    void DrawSlots(bool draw);
    void PlaceTasks();

    /// The triangles of a static group that may reach the shown area once `matrix` has placed them, in their
    /// order: the rest would only cost the driver their setting up.
    platform::Mesh& ShownPartOf(MeshBuilder::Group& group, const platform::Matrix4& matrix);

    /// Starts holding back clears and flushes, when the GPU keeps pictures.
    void BeginHolding();
    void HoldMeshes(MeshManager& meshes);
    void DrawHeldSteps();
    /// Puts in `signature_` all that decides this pass's picture: false when some of it may change unseen, as
    /// a picture that is drawn into does, or when the pass does not start by clearing where it draws.
    bool SignPass();
    /// True when the texture holds the very picture that this pass would draw. Else the texture is taken to
    /// hold it from now on.
    bool HoldsSamePicture();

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

    /// Of a static group, the part that `ShownPartOf` found for a placement and a shown area.
    struct ShownPart {
        bool made = false;
        platform::Matrix4 matrix;
        std::optional<platform::Rect> area;
        /// Every triangle may be shown, so the group's own mesh serves.
        bool whole = false;
        platform::Mesh mesh;
    };
    /// For the static layer of the `shownPartsBuilds_`th build.
    std::unordered_map<const MeshBuilder::Group*, ShownPart> shownParts_;
    uint64_t shownPartsBuilds_ = 0;

    /// Set while the dynamic method draws and the picture may turn out to be the one already in the texture.
    bool holding_ = false;
    /// This pass's clears and flushes were held, so that its picture may be left as the texture has it.
    bool passHeld_ = false;
    std::vector<HeldStep> heldSteps_;
    /// Only grows, so that each mesh keeps its buffer on the GPU from pass to pass.
    std::vector<HeldDraw> heldDraws_;
    size_t heldDrawCount_ = 0;
    /// Counts the builds of the static layer, for which a signature stands.
    uint64_t staticBuilds_ = 0;
    /// The bytes of all that decided a picture: this pass's, and the one in the texture (empty when unknown).
    std::vector<std::byte> signature_;
    std::vector<std::byte> drawnSignature_;
};

}  // namespace framework
