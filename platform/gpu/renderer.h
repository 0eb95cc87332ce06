// Immediate drawing on the active target. Consecutive draws that share a material reach the GPU as one.
//
// Positions are pixels with y up from the bottom-left corner. On the screen z runs from 0, the nearest, to
// SCREEN_FAR_Z; on a texture a smaller z is nearer and the range holds 0 to 1,500,000.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/mesh.h"
#include "platform/gpu/shader.h"

namespace platform {

class Renderer {
public:
    static constexpr float SCREEN_FAR_Z = -100;

    /// The material of the draws that follow.
    static void SetPass(const Material& material);
    static void DrawTriangles(std::span<const Vertex> vertices, std::span<const Index> triangles);
    /// One pixel wide; two indices to a line.
    static void DrawLines(std::span<const Vertex> vertices, std::span<const Index> lines);
    static void DrawMesh(Mesh& mesh, const Matrix4& model);
    /// Covers the whole target at depth z, unblended and untested, writing what the material writes.
    static void FillTarget(const Color& color, float z);

    /// Draws the part `texcoords` of a texture without a material. `area` and `clip` count from the top left.
    static void DrawTexture(const Rect& area, Texture& texture, const Rect& texcoords, bool alphaBlend,
                            const Rect* clip);

    /// Clears only `area`, counted from the top left, when one is given.
    static void ClearColor(const Color& color, const Rect* area = nullptr);
    static void ClearDepth();
    /// Copies an area of the active target, counted from the top left and cut to the target, into `picture`,
    /// which is made anew unless it has that size and format.
    static void KeepArea(const Rect& area, std::shared_ptr<RenderTexture>& picture);
    /// Puts back in the same area what `KeepArea` copied. False, and nothing drawn, when nothing is
    /// rasterised, the GPU has lost the picture or its size differs.
    static bool RestoreArea(RenderTexture& picture, const Rect& area);
    /// Puts back only the part `part` of what `KeepArea` copied of `area`, as `RestoreArea` would.
    static bool RestorePart(RenderTexture& picture, const Rect& area, const Rect& part);
    /// Whether the GPU still has what was drawn into `picture`; never when nothing is rasterised.
    static bool HoldsPicture(const RenderTexture& picture);
    /// Bottom row first; transparent black when nothing is rasterised.
    static std::vector<Color32> ReadPixels(int x, int y, int width, int height);
};

/// Keeps the triangles, lines and meshes drawn while it lives inside an area of the active target, counted
/// from its top left.
class DrawClipScope {
public:
    explicit DrawClipScope(const Rect& area);
    ~DrawClipScope();
    DrawClipScope(const DrawClipScope&) = delete;
    DrawClipScope& operator=(const DrawClipScope&) = delete;

private:
    std::optional<Rect> previous_;
};

/// Makes a texture the active target while it lives.
class TargetScope {
public:
    explicit TargetScope(std::shared_ptr<RenderTexture> target);
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    std::shared_ptr<RenderTexture> previous_;
};

}  // namespace platform
