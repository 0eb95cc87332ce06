// The batch of one drawing target: a mesh builder per material, drawn in render-queue order.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_builder.h"
#include "framework/graphics/overlap_grid.h"
#include "platform/gpu/geometry.h"

namespace framework {

class Material;
class Offscreen;

class MeshManager {
public:
    static constexpr int DEPTH_MAX = 1500000;
    /// A depth buffer of up to this many bits needs coarse steps.
    static constexpr int LOW_DEPTH_BITS = 16;

    /// One entry of the draw list.
    struct LayerMesh {
        LayerMesh(std::shared_ptr<framework::Material> material, MeshBuilder::Layer& layer);

        std::shared_ptr<framework::Material> Material;
        MeshBuilder::Layer* Layer;
        /// The material's render queue, behind every lower layer.
        int Queue;
    };

    MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic);
    /// An empty manager for the same target.
    MeshManager(const MeshManager& other);
    MeshManager& operator=(const MeshManager&) = delete;

    Graphics& GetGraphics() const { return graphics_; }
    bool IsDynamic() const { return dynamic_; }
    bool IsOffscreen() const { return offscreen_ != nullptr; }
    /// Valid until the next `BeginMesh`, `EndMesh` or `Clear`.
    MeshBuilder& GetMeshBuilder(Material& material);

    /// Starts a frame with empty builders.
    void BeginMesh();
    /// Ends a frame and builds the draw list.
    void EndMesh();
    /// Ends a paint that added to the kept meshes; only changed groups are converted again.
    void EndAlterRender();
    void UpdateLayerMeshes();
    /// Clears the change mark of every group; the display hub does so after each paint.
    void ClearChangeMarks();
    void RenderMesh(const platform::Matrix4& matrix);
    /// Draws on the screen, where the vertices are already in place, from back to front wherever primitives
    /// overlap, and otherwise a material at a time.
    void RenderMeshGL();
    /// Notes the primitive that is begun in the group, on the screen, which draws without depth.
    void AddPrimitive(MeshBuilder::Layer& layer, MeshBuilder::Group& group);

    void RemoveInvalidMeshes();
    /// True when a material or its image has been disposed.
    bool CheckBrokenMesh() const;
    void Clear();

    /// Places the following primitives; a larger depth lies further in front, and `back` behind all of them.
    void SetDepth(int depth, bool back);
    int GetDepthBack() const;

    /// What is drawn in order goes, within its step, with what else of its image is drawn in order: a quad
    /// goes to a step after every earlier one that it overlaps of another image, so that their order holds
    /// where they meet. Places a quad, at its corners on the target, and tells whether its step differs from
    /// the last one's. Quads of one image under different settings (`look`) go to materials of their own, so
    /// they count as of another image.
    using InOrderLook = Graphics::PassSettings;
    bool PlaceInOrder(const void* image, const InOrderLook& look, std::span<const platform::Vec3, 4> corners);
    /// Added to the queue of what is drawn in order: the step of the quad last placed.
    int InOrderStep() const { return inOrderStep_; }

    /// Sorts entries i to j by `Queue`; not stable.
    static void QuickSort(std::vector<LayerMesh>& list, int i, int j);
    static int Pivot(const std::vector<LayerMesh>& list, int i, int j);
    static int Partition(std::vector<LayerMesh>& list, int i, int j, int x);

    /// Lowered by every primitive; a lower depth lies in front.
    float CurrentDepth = 0;
    int CurrentDepthLayer = 0;
    /// Asks the off-screen pass to refresh the kept static meshes.
    bool AlterStaticMesh = false;
    /// The draw list.
    std::vector<LayerMesh> layerMeshes_;
    /// When set, additions are noted in it.
    MeshRecord* meshRecord_ = nullptr;
    std::vector<std::shared_ptr<MeshRecord>> meshRecordList_;

private:
    struct Batch {
        std::shared_ptr<Material> material;
        std::unique_ptr<MeshBuilder> builder;
    };
    /// A primitive of the screen's batch: the indices and vertices that it added to its group.
    struct Primitive {
        MeshBuilder::Layer* layer;
        MeshBuilder::Group* group;
        int firstIndex, firstVertex;
        int endIndex = 0, endVertex = 0;
    };
    /// Where a primitive is drawn: after every primitive of an earlier layer or step, and within its step
    /// with the other primitives of its draw-list entry, from back to front.
    struct Placing {
        int layer;
        int step;
        int entry;
        /// The place from back to front, where the order of the drawing calls settles ties.
        int rank;
        int primitive;

        auto operator<=>(const Placing&) const = default;
    };

    /// Ends the primitive last begun on the screen where its group now ends.
    void EndPrimitive();
    /// The placings of the screen's primitives, in drawing order: wherever two overlap, the one behind first.
    const std::vector<Placing>& PlaceScreenPrimitives();

    void BuildDrawList(bool changedOnly);
    template <typename Predicate>
    void RemoveBatches(Predicate doomed);
    template <typename DrawGroup>
    void ForEachDrawnGroup(DrawGroup draw);

    Graphics& graphics_;
    bool dynamic_;
    Offscreen* offscreen_;
    bool isLowDepth_;
    std::unordered_map<const Material*, MeshBuilder*> meshList_;
    /// Ascending by render queue, the newest first among equals.
    std::vector<Batch> sortedMeshList_;
    /// No batch was broken when `Material::Losses()` last stood at this, and none has been added since
    /// unless `uncheckedBatches_`.
    uint64_t checkedLosses_ = 0;
    bool uncheckedBatches_ = false;
    /// True when some batch may be broken.
    bool MayHaveBrokenBatch() const;
    /// On the screen, the primitives of the frame in the order of the drawing calls.
    std::vector<Primitive> primitives_;
    /// A primitive being placed: its bounds in target pixels and its depth, a larger one further back.
    struct PlacedPrimitive {
        Placing placing;
        OverlapGrid::Box bounds;
        float depth;
    };
    /// Kept from one placing to the next, so that placing the screen's primitives allocates nothing once
    /// warm.
    std::vector<PlacedPrimitive> placedPrimitives_;
    std::vector<Placing> placings_;
    /// The draw list's layers by address, each with its entry.
    std::vector<std::pair<const MeshBuilder::Layer*, int>> entryOfLayer_;
    /// The quads drawn in order in this frame, in target pixels, filed in `inOrderGrid_` by their place here.
    struct InOrderQuad {
        const void* image;
        InOrderLook look;
        OverlapGrid::Box bounds;
        int step;
    };
    std::vector<InOrderQuad> inOrderQuads_;
    OverlapGrid inOrderGrid_;
    int inOrderStep_ = 0;
    /// The latest step, and the one image and look drawn in it, or none when there are several.
    int inOrderTop_ = 0;
    const void* inOrderTopImage_ = nullptr;
    InOrderLook inOrderTopLook_{};
};

}  // namespace framework
