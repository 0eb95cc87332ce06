// Collects the primitives drawn with one material. Each lies one depth step in front of the one before, so
// the depth buffer keeps the order of the drawing calls although they are drawn batch by batch.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/gpu/mesh.h"

namespace framework {

class MeshManager;
class MeshRecord;

class MeshBuilder {
public:
    /// As many primitives as fit one mesh.
    class Group {
    public:
        static constexpr int VERTEX_LIMIT = 60000;
        static constexpr int INDEX_LIMIT = 55000;

        int VertexCount() const { return static_cast<int>(verticies.size()); }
        int IndexCount() const { return static_cast<int>(indicies.size()); }
        /// Drops the index positions queued in `removeIndicies` with their vertices; the records follow.
        void UpdateRemoveMesh(std::span<const std::shared_ptr<MeshRecord>> records);

        platform::Mesh mesh;
        std::vector<platform::Vertex> verticies;
        /// Three to a triangle.
        std::vector<platform::Index> indicies;
        /// The first vertex of the primitive being added.
        int head = 0;
        std::vector<int> removeIndicies;
        bool change = false;
    };

    class Layer {
    public:
        /// The depth at which a frame starts.
        static constexpr int DEPTH_MAX = 1498976;

        explicit Layer(int number) : layer(number), groups(1) {}

        Group& Current() { return groups[currentGroup]; }
        int GetIndexCount() const;

        int layer;
        std::deque<Group> groups;
        int currentGroup = 0;
    };

    MeshBuilder(MeshManager& meshMan, bool vertexColor);

    /// Empties every group and keeps its storage.
    void Reset();
    /// True from a `Reset` until something is added: every group is empty.
    bool IsBlank() const { return blank_; }
    Layer& GetLayer();

    /// Opens a primitive; vertices and then indices follow.
    void ReadyAddition();
    void CheckAndExpandGroup();

    void AddVertex(float x, float y, float z, float u, float v, const platform::Color& color);
    void AddVertex(float x, float y, float z, const platform::Color& color) {
        AddVertex(x, y, z, 0, 0, color);
    }
    void AddVertex(const platform::Vec3& p, const platform::Color& color) { AddVertex(p.x, p.y, p.z, color); }
    void AddQuadIndicies();
    /// Indices count from the primitive's first vertex.
    void AddIndicies(std::span<const platform::Index> tris);
    /// A whole textured quad, from its top-left corner clockwise; (tu, tv) is the texture's lower left.
    void AddQuad(const std::array<platform::Vec3, 4>& vertices, float tu, float tv, float tw, float th,
                 const platform::Color& color = platform::Color::White());

    platform::Mesh& ConvertMesh(Group& group);
    int GetTriangleCount() const;

    /// In the order they were made; layer 0 always exists.
    std::deque<Layer> layers;
    /// False when the material ignores vertex colours; vertices are then white.
    const bool vertexColor;
    /// Frames in a row that ended without a triangle here.
    int emptyFrames = 0;
    /// While blank, its groups' meshes have been converted empty.
    bool blankConverted = false;

private:
    MeshManager& meshMan;
    Layer* currentLayer;
    bool blank_ = false;
    float DEPTH_SCALE;
    float DEPTH_STEP;
};

/// The index ranges added while this was a manager's open record, so that they can be removed later.
class MeshRecord {
public:
    struct Entry {
        MeshBuilder::Group* group;
        int start;
        int length;
    };

    void Add(MeshBuilder::Group& group, int start, int length) { entries.push_back({&group, start, length}); }
    void Dispose() { entries.clear(); }

    std::vector<Entry> entries;
};

}  // namespace framework
