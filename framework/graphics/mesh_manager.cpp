/*
 * Keeps one batch of geometry per material, sorted by render queue, and draws them all. A frame
 * runs from BeginMesh, which empties the builders and restores the starting depth, through the
 * builder calls that add primitives, to EndMesh, which makes the draw list, and RenderMesh, which
 * draws it. With an offscreen target each group is drawn from its own converted mesh; on the
 * screen the recorded primitives are put in order from back to front and merged where their
 * overlaps allow. The draw list and the primitives point into the builders, so they must not be
 * used after their batch is gone.
 */
#include "framework/graphics/mesh_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/shader_builder.h"
#include "platform/gpu/renderer.h"

namespace framework {
namespace {

/// Far above any render queue.
constexpr int QUEUES_PER_LAYER = 100000;
// EndMesh drops a batch at its hundredth empty frame in a row. Frames in which the main window is
// not on top are not counted.
constexpr int EMPTY_FRAME_LIMIT = 100;
/// Where `SetDepth(0, false)` lies.
constexpr int MIDDLE_DEPTH = MeshManager::DEPTH_MAX / 2;
/// Where the farthest depth lies on the screen: just in front of a cleared depth buffer.
constexpr float SCREEN_DEPTH_RANGE = -99.9f;
/// Beyond this many primitives in a batch of the screen, each goes after all that were drawn before it, not
/// only after those it overlaps, since finding those looks at every pair.
constexpr size_t MAX_PLACED_PRIMITIVES = 2000;
/// As many as indices can number.
constexpr size_t MAX_DRAWN_VERTICES = std::numeric_limits<platform::Index>::max();

// Scratch buffers shared by all managers. Each draw in RenderMeshGL empties them but keeps their
// storage, so they are empty between calls, and two such calls must not overlap.
constinit std::vector<platform::Vertex> screenVertices;
constinit std::vector<platform::Index> screenIndices;

// False as well when there is no application, form manager or top form.
bool IsMainWindowOnTop() {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    const auto top = forms ? forms->GetTopForm() : nullptr;
    return top && top->CheckMainWindow();
}

bool IsBroken(const Material& material) {
    return material.IsDisposed() || material.HasLostImage();
}

}  // namespace

// The layer outweighs the render queue: queue 2000 in layer 1 gives 102000, behind everything in
// layer 0. Queue reads the member Material, since the parameter has been moved from, so Material
// has to be initialised before it.
MeshManager::LayerMesh::LayerMesh(std::shared_ptr<framework::Material> material, MeshBuilder::Layer& layer)
    : Material(std::move(material)),
      Layer(&layer),
      Queue(Material->RenderQueue() + layer.layer * QUEUES_PER_LAYER) {}

MeshManager::MeshManager(Graphics& g, Offscreen* offscreen, bool dynamic)
    : graphics_(g),
      dynamic_(dynamic),
      offscreen_(offscreen),
      isLowDepth_(g.GetDepthBits() <= LOW_DEPTH_BITS) {}

// Takes over the target and settings but no batches: each builder holds a reference to the manager
// it was made for.
MeshManager::MeshManager(const MeshManager& other)
    : graphics_(other.graphics_),
      dynamic_(other.dynamic_),
      offscreen_(other.offscreen_),
      isLowDepth_(other.isLowDepth_) {}

// The material must be owned by a shared_ptr, because the batch shares in its ownership. Its
// render queue must not change while it is listed, or the binary search loses its order. A
// newcomer goes before batches of the same queue: 20 added to 10, 20, 20 lands at index 1.
// Builders are held by pointer, so their addresses survive the shifting of the list.
MeshBuilder& MeshManager::GetMeshBuilder(Material& material) {
    if (const auto found = meshList_.find(&material); found != meshList_.end()) return *found->second;
    const auto place =
        std::ranges::lower_bound(sortedMeshList_, material.RenderQueue(), {},
                                 [](const Batch& batch) { return batch.material->RenderQueue(); });
    uncheckedBatches_ = true;
    const auto added = sortedMeshList_.insert(
        place, {material.shared_from_this(), std::make_unique<MeshBuilder>(*this, !material.UntiColor)});
    return *(meshList_[&material] = added->builder.get());
}

template <typename Predicate>
void MeshManager::RemoveBatches(Predicate doomed) {
    std::erase_if(sortedMeshList_, [&](const Batch& batch) {
        if (!doomed(batch)) return false;
        // Draw list entries point at the layers of this builder, so they go before the batch is
        // destroyed.
        std::erase_if(layerMeshes_, [&](const LayerMesh& entry) { return entry.Material == batch.material; });
        meshList_.erase(batch.material.get());
        // The cache points at builders.
        graphics_.renderCache_.Reset();
        return true;
    });
}

// A cheap test that spares the walk over all batches: one can have broken only if a batch was
// added or the loss count moved since RemoveInvalidMeshes last looked.
bool MeshManager::MayHaveBrokenBatch() const {
    return uncheckedBatches_ || checkedLosses_ != Material::Losses();
}

void MeshManager::RemoveInvalidMeshes() {
    if (!MayHaveBrokenBatch()) return;
    // Taken first: removing a batch may drop an image, which the next look must see.
    const uint64_t losses = Material::Losses();
    RemoveBatches([](const Batch& batch) { return IsBroken(*batch.material); });
    checkedLosses_ = losses;
    uncheckedBatches_ = false;
}

// Leaves the marks as they are, so the batches are searched again on each call until
// RemoveInvalidMeshes has run.
bool MeshManager::CheckBrokenMesh() const {
    return MayHaveBrokenBatch() &&
           std::ranges::any_of(sortedMeshList_, [](const Batch& batch) { return IsBroken(*batch.material); });
}

void MeshManager::Clear() {
    primitives_.clear();
    RemoveBatches([](const Batch&) { return true; });
}

void MeshManager::BeginMesh() {
    primitives_.clear();
    RemoveInvalidMeshes();
    for (const Batch& batch : sortedMeshList_) batch.builder->Reset();
    // A record may still be held elsewhere, so its entries are emptied too, not just its place in
    // the list; they name index positions that the resets above have wiped out.
    for (const auto& record : meshRecordList_) record->Dispose();
    meshRecordList_.clear();
    CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
    CurrentDepthLayer = 0;
    inOrderQuads_.clear();
    inOrderGrid_.Clear();
    inOrderStep_ = 0;
}

// Gives a quad the lowest step that keeps it in front of what it covers, and returns whether that
// differs from the step of the quad before. Over image A in step 0, an overlapping B gets step 1
// and another A over that B gets step 2, while an A that touches only the first A stays in step 0.
bool MeshManager::PlaceInOrder(const void* image, const InOrderLook& look,
                               std::span<const platform::Vec3, 4> corners) {
    // Beyond the last queue before those drawn with depth, steps share one and are drawn newest first.
    constexpr int LAST_STEP = ShaderBuilder::QUEUE_GEOMETRY - 2 - ShaderBuilder::QUEUE_IN_ORDER;
    InOrderQuad placed{image, look, {corners[0].x, corners[0].y, corners[0].x, corners[0].y}, 0};
    for (const platform::Vec3& corner : corners) {
        placed.bounds.left = std::min(placed.bounds.left, corner.x);
        placed.bounds.bottom = std::min(placed.bounds.bottom, corner.y);
        placed.bounds.right = std::max(placed.bounds.right, corner.x);
        placed.bounds.top = std::max(placed.bounds.top, corner.y);
    }
    // While only this image has been drawn in order, all of it goes in the first step. A quad too wide for
    // the grid goes after every earlier one.
    const bool alone =
        inOrderQuads_.empty() || (inOrderTop_ == 0 && inOrderTopImage_ == image && inOrderTopLook_ == look);
    const bool wide = OverlapGrid::IsWide(placed.bounds);
    // The index passed back is used on inOrderQuads_, so grid and list must grow together: one
    // push_back for each Add.
    inOrderGrid_.Add(placed.bounds, [&](int index) {
        const InOrderQuad& earlier = inOrderQuads_[index];
        if (alone || (!wide && !earlier.bounds.Overlaps(placed.bounds))) return;
        const bool apart = earlier.image != image || earlier.look != look;
        placed.step = std::max(placed.step, earlier.step + (apart ? 1 : 0));
    });
    placed.step = std::min(placed.step, LAST_STEP);
    if (inOrderQuads_.empty() || placed.step > inOrderTop_) {
        inOrderTop_ = placed.step;
        inOrderTopImage_ = image;
        inOrderTopLook_ = look;
    } else if (placed.step == inOrderTop_ && (inOrderTopImage_ != image || inOrderTopLook_ != look)) {
        // Marks the top step as mixed, so that no single image counts as alone in it any more.
        inOrderTopImage_ = nullptr;
    }
    const bool moved = placed.step != inOrderStep_;
    inOrderStep_ = placed.step;
    inOrderQuads_.push_back(placed);
    return moved;
}

void MeshManager::EndMesh() {
    // A window on top may hide the scene for long; its builders are wanted again when the window closes.
    if (IsMainWindowOnTop()) {
        // Ages the batches before the draw list is made, so the list never holds one that is about
        // to be removed.
        for (const Batch& batch : sortedMeshList_) {
            MeshBuilder& builder = *batch.builder;
            const bool empty = builder.IsBlank() || builder.GetTriangleCount() == 0;
            builder.emptyFrames = empty ? builder.emptyFrames + 1 : 0;
        }
        RemoveBatches([](const Batch& batch) { return batch.builder->emptyFrames >= EMPTY_FRAME_LIMIT; });
    }
    UpdateLayerMeshes();
}

void MeshManager::UpdateLayerMeshes() {
    BuildDrawList(false);
}

// For changes made after the list was built: only groups marked as changed are compacted and
// converted again, but the whole list is rebuilt.
void MeshManager::EndAlterRender() {
    BuildDrawList(true);
}

// Walks the batches in render queue order, so the list needs sorting only when it spans several
// layers. With `changedOnly`, unchanged groups keep their present meshes, and queued index
// removals are carried out in the changed ones.
void MeshManager::BuildDrawList(bool changedOnly) {
    AlterStaticMesh = false;
    layerMeshes_.clear();
    bool severalLayers = false;
    for (const Batch& batch : sortedMeshList_) {
        MeshBuilder& builder = *batch.builder;
        // Nothing was added since it was emptied, and its empty meshes are made.
        if (!changedOnly && builder.IsBlank() && (!offscreen_ || builder.blankConverted)) continue;
        for (MeshBuilder::Layer& layer : builder.layers) {
            for (MeshBuilder::Group& group : layer.groups) {
                if (changedOnly && !group.change) continue;
                if (changedOnly) group.UpdateRemoveMesh(meshRecordList_);
                if (offscreen_) builder.ConvertMesh(group);
            }
            // Counted after the loop over the groups, since the removals there can leave a layer
            // empty.
            if (layer.GetIndexCount() == 0) continue;
            layerMeshes_.emplace_back(batch.material, layer);
            severalLayers |= layer.layer != layerMeshes_.front().Layer->layer;
        }
        if (!changedOnly && builder.IsBlank()) builder.blankConverted = true;
    }
    if (severalLayers) QuickSort(layerMeshes_, 0, static_cast<int>(layerMeshes_.size()) - 1);
}

// Until CheckAndExpandGroup marks a group again, EndAlterRender passes over it.
void MeshManager::ClearChangeMarks() {
    for (const Batch& batch : sortedMeshList_) {
        for (MeshBuilder::Layer& layer : batch.builder->layers) {
            for (MeshBuilder::Group& group : layer.groups) group.change = false;
        }
    }
}

template <typename DrawGroup>
void MeshManager::ForEachDrawnGroup(DrawGroup draw) {
    const LayerMesh* previous = nullptr;
    for (const LayerMesh& entry : layerMeshes_) {
        // Clears once at each change of layer, which needs the entries of a layer to be
        // neighbours, as the sort by Queue leaves them.
        if (previous && previous->Layer->layer != entry.Layer->layer)
            graphics_.GLClear(true, false, false, -1);
        // Set before SetPass can skip the entry, so a skipped material still counts as the start
        // of its layer.
        previous = &entry;
        if (!entry.Material->SetPass()) continue;
        for (MeshBuilder::Group& group : entry.Layer->groups) {
            if (group.IndexCount() == 0) continue;
            draw(group);
            if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(entry.Material.get(), 1);
        }
    }
}

// The matrix is used only for an offscreen target; on the screen the vertices are drawn as they
// were collected, apart from their depth.
void MeshManager::RenderMesh(const platform::Matrix4& matrix) {
    if (!offscreen_) {
        RenderMeshGL();
        return;
    }
    ForEachDrawnGroup([&](MeshBuilder::Group& group) { platform::Renderer::DrawMesh(group.mesh, matrix); });
}

void MeshManager::AddPrimitive(MeshBuilder::Layer& layer, MeshBuilder::Group& group) {
    EndPrimitive();
    primitives_.push_back({&layer, &group, group.IndexCount(), group.VertexCount()});
}

// The end of a primitive is known only when the next one opens or drawing starts. Calling this
// again merely rereads the counts, and without primitives it does nothing.
void MeshManager::EndPrimitive() {
    if (primitives_.empty()) return;
    Primitive& primitive = primitives_.back();
    primitive.endIndex = primitive.group->IndexCount();
    primitive.endVertex = primitive.group->VertexCount();
}

// Sorts primitives from far to near, then gives each a step, so that primitives of one material
// can share a draw unless something between them overlaps. The result refers to a member that the
// next call overwrites.
const std::vector<MeshManager::Placing>& MeshManager::PlaceScreenPrimitives() {
    EndPrimitive();
    entryOfLayer_.clear();
    for (size_t i = 0; i < layerMeshes_.size(); ++i) entryOfLayer_.emplace_back(layerMeshes_[i].Layer, i);
    // Sorted by layer address for the binary search in entryOf, which yields -1 for a layer that
    // is not in the draw list.
    std::ranges::sort(entryOfLayer_);
    const auto entryOf = [&](const MeshBuilder::Layer* layer) {
        const auto found = std::ranges::lower_bound(entryOfLayer_, layer, {},
                                                    &std::pair<const MeshBuilder::Layer*, int>::first);
        return found != entryOfLayer_.end() && found->first == layer ? found->second : -1;
    };
    std::vector<PlacedPrimitive>& placed = placedPrimitives_;
    placed.clear();
    const MeshBuilder::Layer* lastLayer = nullptr;
    int lastEntry = -1;
    for (size_t i = 0; i < primitives_.size(); ++i) {
        const Primitive& primitive = primitives_[i];
        if (primitive.layer != lastLayer) {
            lastLayer = primitive.layer;
            lastEntry = entryOf(lastLayer);
        }
        const bool empty =
            primitive.endIndex == primitive.firstIndex || primitive.endVertex == primitive.firstVertex;
        if (lastEntry < 0 || empty) continue;
        // The bounds start inverted, so the first vertex sets all four sides. The depth is that of
        // the first vertex alone; the primitive is ordered as if it were flat.
        PlacedPrimitive each{{primitive.layer->layer, 0, lastEntry, 0, static_cast<int>(i)},
                             {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()},
                             primitive.group->verticies[primitive.firstVertex].position.z};
        for (int v = primitive.firstVertex; v < primitive.endVertex; ++v) {
            const platform::Vec3& p = primitive.group->verticies[v].position;
            each.bounds.left = std::min(each.bounds.left, p.x);
            each.bounds.bottom = std::min(each.bounds.bottom, p.y);
            each.bounds.right = std::max(each.bounds.right, p.x);
            each.bounds.top = std::max(each.bounds.top, p.y);
        }
        placed.push_back(each);
    }
    // Most primitives lie in front of all drawn before them; some are placed at a depth of their own. Among
    // equal depths the order of the calls holds.
    if (!std::ranges::is_sorted(placed, std::ranges::greater{}, &PlacedPrimitive::depth)) {
        std::ranges::sort(placed, [](const PlacedPrimitive& a, const PlacedPrimitive& b) {
            return a.depth > b.depth || (a.depth == b.depth && a.placing.primitive < b.placing.primitive);
        });
    }

    // A primitive goes after every one behind it that it overlaps: in the same step when both are of one
    // entry, whose draw keeps their order, else in a later step.
    const bool pairwise = placed.size() <= MAX_PLACED_PRIMITIVES;
    for (size_t k = 0; k < placed.size(); ++k) {
        Placing& placing = placed[k].placing;
        placing.rank = static_cast<int>(k);
        // For entries A, B, A that all overlap, the steps are 0, 1, 2; if none overlap, all are 0
        // and both A can be drawn together. At the limit of 2000 primitives this compares 1999000
        // pairs. Beyond it only the nearest predecessor is examined, which suffices because steps
        // then never decrease along the list. For k = 0 the start index wraps round, and the test
        // of k ends the loop at once.
        for (size_t j = pairwise ? 0 : k - 1; k > 0 && j < k; ++j) {
            if (pairwise && !placed[j].bounds.Overlaps(placed[k].bounds)) continue;
            placing.step =
                std::max(placing.step, placed[j].placing.step + (placed[j].placing.entry != placing.entry));
        }
    }
    placings_.clear();
    for (const PlacedPrimitive& each : placed) placings_.push_back(each.placing);
    // RenderMeshGL merges only neighbours, so equal layer, step and entry must end up side by
    // side.
    std::ranges::sort(placings_);
    return placings_;
}

void MeshManager::RenderMeshGL() {
    const auto draw = [this](int entry) {
        const LayerMesh& mesh = layerMeshes_[entry];
        if (mesh.Material->SetPass()) platform::Renderer::DrawTriangles(screenVertices, screenIndices);
        if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(mesh.Material.get(), 1);
        // Emptied even when SetPass refuses the material, or its triangles would go out with the
        // next one.
        screenVertices.clear();
        screenIndices.clear();
    };
    std::optional<Placing> last;
    for (const Placing& placing : PlaceScreenPrimitives()) {
        const Primitive& primitive = primitives_[placing.primitive];
        const MeshBuilder::Group& group = *primitive.group;
        const size_t vertices = primitive.endVertex - primitive.firstVertex;
        const bool sameDraw = last && last->layer == placing.layer && last->step == placing.step &&
                              last->entry == placing.entry;
        // Draws what has been gathered before this primitive is added, either because it belongs
        // to another draw or because its vertices would exceed what an index can number.
        if (last && (!sameDraw || screenVertices.size() + vertices > MAX_DRAWN_VERTICES)) draw(last->entry);
        last = placing;
        // Moves indices from group numbering to buffer numbering. A primitive that starts at
        // vertex 40 and lands at 12 has a shift of -28, so index 41 becomes 13.
        const int shift = static_cast<int>(screenVertices.size()) - primitive.firstVertex;
        const size_t firstVertex = screenVertices.size();
        screenVertices.insert(screenVertices.end(), group.verticies.begin() + primitive.firstVertex,
                              group.verticies.begin() + primitive.endVertex);
        for (size_t v = firstVertex; v < screenVertices.size(); ++v) {
            float& z = screenVertices[v].position.z;
            // DEPTH_MAX maps to -99.9, half of it to -49.95 and 0 to 0, so nearer primitives keep
            // the larger z.
            z = z * SCREEN_DEPTH_RANGE / DEPTH_MAX;
        }
        const size_t firstIndex = screenIndices.size();
        screenIndices.insert(screenIndices.end(), group.indicies.begin() + primitive.firstIndex,
                             group.indicies.begin() + primitive.endIndex);
        for (size_t i = firstIndex; i < screenIndices.size(); ++i) {
            screenIndices[i] = static_cast<platform::Index>(screenIndices[i] + shift);
        }
    }
    // The loop draws a run only when the next one begins, so the last is still waiting here.
    if (last) draw(last->entry);
}

// A larger `depth` lies nearer, since it is subtracted. The offset for `back` is added before the
// scaling because GetDepthBack has already divided by the same factor; the two cancel, apart from
// rounding, and depth 0 then lies at about DEPTH_MAX.
void MeshManager::SetDepth(int depth, bool back) {
    if (back) depth += GetDepthBack();
    if (isLowDepth_) depth = static_cast<int>(depth * Offscreen::lowDepthScaling_);
    CurrentDepth = MIDDLE_DEPTH - depth;
}

int MeshManager::GetDepthBack() const {
    return isLowDepth_ ? static_cast<int>(-MIDDLE_DEPTH / Offscreen::lowDepthScaling_) : -MIDDLE_DEPTH;
}

// Sorts the inclusive range i to j by Queue, recursing into the left part and looping on the
// right. An empty list arrives as 0 to -1 and is left alone. Entries with equal queues may change
// places.
void MeshManager::QuickSort(std::vector<LayerMesh>& list, int i, int j) {
    while (i < j) {
        const int pivot = Pivot(list, i, j);
        if (pivot == -1) return;
        const int split = Partition(list, i, j, list[pivot].Queue);
        QuickSort(list, i, split - 1);
        i = split;
    }
}

// Returns the larger of the first two differing queues, so at least one entry is smaller than the
// pivot and both parts of the split are nonempty; without that the sort might not end. For 5, 5,
// 3, 9 it picks the first 5. The result -1 means that all are equal and nothing is left to sort.
int MeshManager::Pivot(const std::vector<LayerMesh>& list, int i, int j) {
    for (int k = i + 1; k <= j; ++k) {
        if (list[k].Queue != list[i].Queue) return list[k].Queue > list[i].Queue ? k : i;
    }
    return -1;
}

// Returns where the entries not below x begin. With x = 5, the queues 5, 5, 3, 9 become 3, 5, 5, 9
// and the result is 1.
int MeshManager::Partition(std::vector<LayerMesh>& list, int i, int j, int x) {
    int left = i;
    int right = j;
    while (true) {
        while (left <= j && list[left].Queue < x) ++left;
        while (right >= i && list[right].Queue >= x) --right;
        if (right < left) return left;
        std::swap(list[left++], list[right--]);
    }
}

}  // namespace framework
