/*
 * Gathers vertices and indices for one material, split by depth layer and then into groups that
 * each fill one mesh. ReadyAddition must open each primitive: it picks the layer and group, moves
 * the manager's depth one step nearer and notes the first vertex, on which the vertex and index
 * calls that follow rely. Layers and groups live in deques that only grow at the end, so the
 * pointers that records, primitives and draw lists hold to them stay valid while the builder
 * lives.
 */
#include "framework/graphics/mesh_builder.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"

namespace framework {
namespace {

/// Depth steps are this much larger where the depth buffer could not tell small ones apart.
constexpr float COARSE_DEPTH_SCALE = 1024;
constexpr platform::Color32 WHITE = {255, 255, 255, 255};

}  // namespace

// Compacts vertices first, then record entries, then indices, because each stage still needs the
// old index positions. One queued position drops its whole vertex, so every index that uses the
// vertex must be queued with it; a surviving one would be renumbered from REMOVED.
void MeshBuilder::Group::UpdateRemoveMesh(std::span<const std::shared_ptr<MeshRecord>> records) {
    if (removeIndicies.empty()) return;
    std::ranges::sort(removeIndicies);

    constexpr int REMOVED = -1;
    std::vector<int> newNumber(verticies.size());
    for (const int position : removeIndicies) newNumber.at(indicies.at(position)) = REMOVED;
    int kept = 0;
    for (int old = 0; old < VertexCount(); ++old) {
        if (newNumber[old] == REMOVED) continue;
        verticies[kept] = verticies[old];
        newNumber[old] = kept++;
    }
    verticies.resize(kept);

    const auto isRemoved = [this](int position) {
        return std::ranges::binary_search(removeIndicies, position);
    };
    for (const auto& record : records) {
        for (MeshRecord::Entry& entry : record->entries) {
            if (entry.group != this || isRemoved(entry.start)) continue;
            // Moves the entry back by the number of removed positions before it: with 6 to 11
            // removed, a start of 12 becomes 6. Entries whose own start was removed keep their old
            // value.
            entry.start -= std::ranges::lower_bound(removeIndicies, entry.start) - removeIndicies.begin();
        }
    }

    kept = 0;
    for (int position = 0; position < IndexCount(); ++position) {
        if (!isRemoved(position))
            indicies[kept++] = static_cast<platform::Index>(newNumber.at(indicies[position]));
    }
    indicies.resize(kept);
    removeIndicies.clear();
}

int MeshBuilder::Layer::GetIndexCount() const {
    int count = 0;
    for (const Group& group : groups) count += group.IndexCount();
    return count;
}

MeshBuilder::MeshBuilder(MeshManager& meshMan, bool vertexColor)
    : vertexColor(vertexColor), meshMan(meshMan), currentLayer(&layers.emplace_back(0)) {
    const bool fine =
        meshMan.IsOffscreen() && meshMan.GetGraphics().GetDepthBits() > MeshManager::LOW_DEPTH_BITS;
    // The step becomes 0.1 or 102.4. Starting from DEPTH_MAX, 1498976, the coarse step leaves room
    // for about 14638 primitives before the depth reaches 0.
    DEPTH_SCALE = fine ? 1 : COARSE_DEPTH_SCALE;
    DEPTH_STEP = DEPTH_SCALE * 0.1f;
}

void MeshBuilder::Reset() {
    if (blank_) return;
    blank_ = true;
    blankConverted = false;
    for (Layer& layer : layers) {
        layer.currentGroup = 0;
        for (Group& group : layer.groups) {
            group.verticies.clear();
            group.indicies.clear();
            group.head = 0;
        }
    }
}

// Tries the layer used last before searching, and makes a missing layer on demand. It leaves
// currentLayer alone; ReadyAddition moves it.
MeshBuilder::Layer& MeshBuilder::GetLayer() {
    if (currentLayer->layer == meshMan.CurrentDepthLayer) return *currentLayer;
    const auto found = std::ranges::find(layers, meshMan.CurrentDepthLayer, &Layer::layer);
    return found != layers.end() ? *found : layers.emplace_back(meshMan.CurrentDepthLayer);
}

// The limits are tested only between primitives, so a primitive is never split and may carry its
// group past them. Groups left over from before a Reset are used again before a new one is made.
void MeshBuilder::CheckAndExpandGroup() {
    blank_ = false;
    Layer& layer = GetLayer();
    const Group& group = layer.Current();
    if (group.VertexCount() >= Group::VERTEX_LIMIT || group.IndexCount() >= Group::INDEX_LIMIT) {
        if (++layer.currentGroup == std::ssize(layer.groups)) layer.groups.emplace_back();
    }
    layer.Current().change = true;
}

// The group is chosen before its head is read, and the primitive is registered before any vertex
// is added, so that AddPrimitive sees the counts at which it starts.
void MeshBuilder::ReadyAddition() {
    CheckAndExpandGroup();
    meshMan.CurrentDepth -= DEPTH_STEP;
    currentLayer = &GetLayer();
    Group& group = currentLayer->Current();
    group.head = group.VertexCount();
    if (meshMan.GetGraphics().IsScreenBatch()) meshMan.AddPrimitive(*currentLayer, group);
}

void MeshBuilder::AddVertex(float x, float y, float z, float u, float v, const platform::Color& color) {
    currentLayer->Current().verticies.push_back({{x, y, DEPTH_SCALE * z + meshMan.CurrentDepth},
                                                 {u, v},
                                                 vertexColor ? platform::Color32::From(color) : WHITE});
}

void MeshBuilder::AddQuadIndicies() {
    AddIndicies(platform::QUAD_INDICES);
}

void MeshBuilder::AddIndicies(std::span<const platform::Index> tris) {
    Group& group = currentLayer->Current();
    // Recorded before the indices are pushed, while IndexCount is still the start of the new
    // range.
    if (meshMan.meshRecord_)
        meshMan.meshRecord_->Add(group, group.IndexCount(), static_cast<int>(tris.size()));
    for (const platform::Index index : tris) {
        // With head 8, the triangle 0, 1, 2 is stored as 8, 9, 10.
        group.indicies.push_back(static_cast<platform::Index>(group.head + index));
    }
}

void MeshBuilder::AddQuad(const std::array<platform::Vec3, 4>& vertices, float tu, float tv, float tw,
                          float th, const platform::Color& color) {
    ReadyAddition();
    // As AddVertex makes them, with what the four share worked out once.
    const platform::Vec2 texcoords[] = {{tu, tv + th}, {tu + tw, tv + th}, {tu + tw, tv}, {tu, tv}};
    const platform::Color32 stored = vertexColor ? platform::Color32::From(color) : WHITE;
    const float depth = meshMan.CurrentDepth;
    // Fetched only after ReadyAddition, which may have switched to another layer or group.
    std::vector<platform::Vertex>& added = currentLayer->Current().verticies;
    for (size_t i = 0; i < vertices.size(); ++i) {
        added.push_back(
            {{vertices[i].x, vertices[i].y, DEPTH_SCALE * vertices[i].z + depth}, texcoords[i], stored});
    }
    AddQuadIndicies();
}

platform::Mesh& MeshBuilder::ConvertMesh(Group& group) {
    group.mesh.Set(group.verticies, group.indicies);
    return group.mesh;
}

int MeshBuilder::GetTriangleCount() const {
    int indices = 0;
    for (const Layer& layer : layers) indices += layer.GetIndexCount();
    return indices / 3;
}

}  // namespace framework
