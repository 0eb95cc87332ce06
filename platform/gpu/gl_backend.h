// The OpenGL ES 3.0 back end behind Gpu and Renderer. It is tuned for a software rasteriser, where touching a
// pixel is the cost: draws are merged, depth is cleared only when next needed and where it was written, or
// not at all where later draws can be moved in front of what is written, and a stencil that holds a single
// rectangle is never written but applied as a scissor box. The rasteriser's threads start on a target only
// once its draws are handed over, so they are handed over in groups while the rest of the frame is built.
// Small pictures are drawn from shared textures, the pages, so that draws of different pictures merge too.
#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/gpu/coverage.h"
#include "platform/gpu/mesh.h"
#include "platform/gpu/picture_pages.h"
#include "platform/gpu/shader.h"

namespace platform {

/// Pixels from the bottom-left corner; right and top are exclusive.
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;

    PixelBox Intersect(const PixelBox& other) const;
    bool IsEmpty() const { return right <= left || top <= bottom; }
    bool operator==(const PixelBox&) const = default;
};

/// Where a draw goes. A vertex's z times `depthScale` plus `depthOffset` is 0 at the nearest, 1 at the
/// farthest.
struct DrawTarget {
    RenderTexture* texture;
    float depthScale;
    float depthOffset;
    /// No draw on the target lies nearer than this. Above 0, a clear to the far end may instead move the
    /// draws after it nearer than all that is written, which costs nothing.
    float nearestDepth = 0;
    /// A picture that later draws sample, which the driver must finish rasterising before the first of them.
    bool sampledLater = false;
};

/// How a draw looks.
struct Paint {
    const Shader* shader = nullptr;
    Texture* texture = nullptr;
    Color blendColor = Color::White();
    float blendAlpha = 1;
    std::optional<PixelBox> clip = {};
};

class GlBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    void Draw(const DrawTarget& target, const Paint& paint, GLenum mode, std::span<const Vertex> vertices,
              std::span<const Index> indices);
    void DrawMesh(const DrawTarget& target, const Paint& paint, Mesh& mesh, const Matrix4& model);

    /// Clears all of the target, or only `box`.
    void ClearColor(RenderTexture& target, const Color& color, std::optional<PixelBox> box = std::nullopt);
    void ClearDepth(RenderTexture& target, float depth);
    void ClearStencil(RenderTexture& target);

    void ReadPixels(RenderTexture& target, int x, int y, int width, int height, Color32* pixels);
    /// Stretches a picture over a texture, or over the window when `to` is null.
    void Copy(RenderTexture& from, RenderTexture* to, int width, int height);
    /// Stretches a picture over `at` of the window and paints the rest of the window black.
    void PresentIn(RenderTexture& from, const PixelBox& at, int windowWidth, int windowHeight);
    /// Copies `box` of one target pixel for pixel into another, with its bottom-left corner at `at`.
    void CopyBox(RenderTexture& from, const PixelBox& box, RenderTexture& to, const PixelBox& at);
    /// False once the GPU has lost what was drawn into the target, or before anything was.
    bool HoldsPicture(const RenderTexture& target) const;
    /// Sends the merged draws and frees what has been dropped since the last time. Waits for the frame before
    /// to be drawn, so that with no window to wait on the rasteriser is never more than a frame behind.
    void EndFrame();
    void Finish();

    /// Counting costs time of its own, so it is off until asked for.
    void CountDraws(bool on) { counting_ = on; }
    DrawCounts TakeCounts();

private:
    struct TextureObject;
    struct MeshObject;
    struct Program {
        GLuint id;
        GLint transform, blendColor, blendAlpha;
    };
    /// All the GL state of a draw; draws with equal states are merged.
    struct DrawState {
        const Shader* shader = nullptr;
        /// The target, by its framebuffer without depth, and the framebuffer that the draw binds.
        GLuint target = 0;
        GLuint framebuffer = 0;
        /// Drawn without depth or stencil, where the rasteriser's fast path may take it.
        bool flat = false;
        GLuint texture = 0;
        GLenum mode = GL_TRIANGLES;
        int width = 0, height = 0;
        Matrix4 transform;
        Color blendColor;
        float blendAlpha = 0;
        PixelBox scissor;
        bool depthTest = false;
        StencilUse stencil = StencilUse::None;
        bool sampledLater = false;

        bool operator==(const DrawState&) const = default;
    };

    TextureObject& ObjectOf(Texture& texture);
    void Allocate(Texture& texture);
    /// `keepPixels`: they are yet to be written to the picture's page.
    void UploadChangedRows(Texture2D& picture, GLuint id, bool keepPixels = false);
    /// `mayPage`: whether the draw's texture coordinates can be moved to where the picture lies in a page,
    /// which `sampledPlace_` then tells.
    GLuint Sampled(Texture* texture, bool mayPage);
    /// The picture's page, when it can be drawn from there now; else 0, and it is drawn from its own texture.
    GLuint FromPage(Texture2D& picture, TextureObject& object, bool mayPage);
    void WriteToPage(Texture2D& picture, TextureObject& object);
    /// Writes the pictures that changed while their pages were in use, once the GPU is done with the draws up
    /// to `finished`.
    void WritePagesAfter(uint64_t finished);
    const Program& ProgramOf(const Shader& shader);

    /// None for a draw of `vertices`, placed by `model`, that would change no pixel. `drawnAlikeFlat`:
    /// whether it comes out alike on the target's framebuffer without depth, where the rasteriser's fast path
    /// may take it.
    std::optional<DrawState> Prepare(const DrawTarget& target, const Paint& paint, GLenum mode,
                                     std::span<const Vertex> vertices, const Matrix4& model,
                                     bool drawnAlikeFlat, bool mayPage = true);
    void SettleDepth(TextureObject& target, float nearestDepth);
    /// Widens the target's written depth to take in the vertices, placed by `model`, inside `scissor`.
    void MarkDepthWritten(TextureObject& target, const DrawTarget& to, std::span<const Vertex> vertices,
                          const Matrix4& model, const PixelBox& scissor);
    void SettleStencil(TextureObject& target);
    /// The framebuffer of the target's last draw.
    static GLuint BoundFramebuffer(const TextureObject& target);
    void BindForClear(const TextureObject& target);
    /// Binds as `BindForClear` does, but the target with its depth and stencil, which it is first given when
    /// it lacks them.
    void BindWithDepthStencil(TextureObject& target);
    void Apply(const DrawState& state);
    /// Hands the draws sent so far to the rasteriser, when it is worth the cost of starting it on them.
    void HandOverAfterDraw(const DrawState& state);
    void Flush();
    void CountDraw(std::span<const Vertex> vertices, std::span<const Index> indices, const Matrix4& model,
                   const DrawState& state);
    void CountPixels(std::span<const Vertex> vertices, std::span<const Index> indices, const Matrix4& model,
                     const DrawState& state);
    /// Adds a draw to the merged ones, with its texture coordinates moved to its picture's page when it is
    /// drawn from there.
    void Merge(const DrawState& state, std::span<const Vertex> vertices, std::span<const Index> indices,
               const Matrix4& model);
    /// Counts a clear, draw or copy sent to `framebuffer`, and the hand-over when it is another than the
    /// last.
    void Rendering(GLuint framebuffer);
    /// Counts the hand-over of what was sent since the last one, when the driver is flushed.
    void HandedOver();
    /// An unscaled copy between two of our targets keeps their format, so the driver copies memory.
    void CountCopy(const PixelBox& to, bool unscaled);

    Texture2D white_;
    /// Signalled once everything before the end of the last frame is drawn, page uses up to
    /// `lastFrameUses_` with it.
    GLsync lastFrameDrawn_ = nullptr;
    uint64_t lastFrameUses_ = 0;
    /// Where the picture of the draw being prepared lies in its page, when it is drawn from there.
    const PagePlace* sampledPlace_ = nullptr;
    /// Pictures drawn from their own textures until their pages are idle.
    std::vector<std::weak_ptr<Texture>> pageWritesDue_;
    std::unordered_map<const Shader*, Program> programs_;
    std::unique_ptr<MeshObject> stream_;
    DrawState pendingState_;
    /// The target of the last draw sent, and the draws sent to it since the last hand-over or since it became
    /// the target.
    GLuint drawnTarget_ = 0;
    /// The target of the last draw prepared.
    GLuint preparedTarget_ = 0;
    int drawsNotHandedOver_ = 0;
    /// The framebuffer of the last clear, draw or copy, and whether any was sent since the last hand-over.
    std::optional<GLuint> renderedFramebuffer_;
    bool renderedSinceHandOver_ = false;
    std::vector<Vertex> pendingVertices_;
    std::vector<Index> pendingIndices_;
    bool counting_ = false;
    DrawCounts counts_;
    /// Whether pictures and targets are kept blue first. The software rasteriser's fast path for flat
    /// textured quads takes only pictures and targets of that order.
    bool bgra_;
    PicturePages pages_{bgra_};
    /// Changed rows of a picture, in the order of its texture.
    std::vector<Color32> uploadPixels_;
    /// A draw's quads cut and moved to keep pixel centres off texel edges.
    std::vector<Vertex> offEdgeVertices_;
    std::vector<Index> offEdgeIndices_;
};

}  // namespace platform
