#include "platform/gpu/gl_backend.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/gpu/coverage.h"
#include "platform/gpu/gl_objects.h"
#include "platform/gpu/gl_settings.h"
#include "platform/gpu/texel_edges.h"

namespace platform {
namespace {

constexpr size_t MAX_MERGED_VERTICES = std::numeric_limits<Index>::max();
/// Draws into a picture that are handed to the rasteriser together. Each hand-over costs the rasteriser's
/// threads a start and a wait for one another: larger groups waste less on that, smaller ones leave the
/// threads idle for less.
constexpr int PICTURE_DRAWS_HANDED_OVER = 4;
/// The most indices of a draw that the software rasteriser's fast path takes as quads: twenty of them.
constexpr size_t FLAT_INDICES_PER_DRAW = 120;
/// A mesh of a picture on a page with no more vertices than this is sent with the draws around it.
constexpr size_t MERGED_MESH_VERTICES = 512;
/// A picture that changes this many times while its page is in use is drawn from its own texture for good:
/// until its page is idle again, each change costs an upload to its own texture and one to the page.
constexpr int CHANGES_WHILE_IN_USE = 4;

/// Whether a page can stand in for the picture's own texture at every texture coordinate of the vertices.
bool TexcoordsInPicture(std::span<const Vertex> vertices) {
    return std::ranges::all_of(vertices, [](const Vertex& vertex) {
        return vertex.texcoord.x >= 0 && vertex.texcoord.x <= 1 && vertex.texcoord.y >= 0 &&
               vertex.texcoord.y <= 1;
    });
}

void Scissor(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
}

int64_t Area(const PixelBox& box) {
    return box.IsEmpty() ? 0 : int64_t{box.right - box.left} * (box.top - box.bottom);
}

/// The first pixel whose centre lies at or beyond an edge.
int FirstPixel(float edge) {
    constexpr float LIMIT = 1 << 20;
    return static_cast<int>(std::ceil(std::clamp(edge, -LIMIT, LIMIT) - 0.5f));
}

/// The pixels covered, when the triangles are one upright rectangle.
std::optional<PixelBox> AsBox(std::span<const Vertex> vertices, std::span<const Index> indices) {
    if (vertices.size() != 4 || !std::ranges::equal(indices, QUAD_INDICES)) return std::nullopt;
    const Vec3 &a = vertices[0].position, &b = vertices[1].position;
    const Vec3 &c = vertices[2].position, &d = vertices[3].position;
    if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x) return std::nullopt;
    return PixelBox{FirstPixel(std::min(a.x, c.x)), FirstPixel(std::min(a.y, c.y)),
                    FirstPixel(std::max(a.x, c.x)), FirstPixel(std::max(a.y, c.y))};
}

/// `depthShift` is taken off every depth.
Matrix4 Projection(const DrawTarget& target, float depthShift) {
    return Matrix4::Placement(
        {-1, -1, 2 * (target.depthOffset - depthShift) - 1},
        {2.0f / target.texture->Width(), 2.0f / target.texture->Height(), 2 * target.depthScale});
}

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

struct GlBackend::TextureObject : GpuResource {
    GlName texture{GlKind::Texture};
    std::optional<TextureFilter> filter;

    // Only a target has these.
    /// The picture alone. The software rasteriser's fast path for flat textured quads takes only targets
    /// without depth, so the draws that need none go here when that costs no extra hand-over.
    std::optional<GlName> framebuffer;
    /// The picture with `depthStencil`; both made when a draw first needs them, since a target that only
    /// takes copies never does.
    std::optional<GlName> depthFramebuffer;
    std::optional<GlName> depthStencil;
    /// Whether the last draw went to `framebuffer` rather than `depthFramebuffer`.
    bool flat = true;
    /// Whether the first draw after the last colour clear went to `framebuffer`, and whether that draw is
    /// yet to come. A pass mostly starts as the one before it did, so its clear goes there too: a clear on
    /// the other framebuffer would cost a hand-over more.
    std::optional<bool> firstDrawFlat;
    bool firstDrawDue = false;
    int width = 0, height = 0;
    /// A depth clear that has been asked for and not yet done.
    std::optional<float> dueDepth = 1.0f;
    /// The depth that the buffer holds outside `depthWritten`; none before the first clear.
    std::optional<float> heldDepth;
    /// Holds every pixel whose depth was written since the last clear.
    PixelBox depthWritten;
    /// Taken off the depth of every draw that tests or writes it; see `SettleDepth`.
    float depthShift = 0;
    /// The nearest depth written since the last clear or move, before the shift; 1 for none.
    float nearestWritten = 1;
    /// While set, this is all that the stencil marks, and the buffer itself is out of date.
    std::optional<PixelBox> stencilBox = PixelBox{};

    // Only a picture has these.
    /// Whether `texture` has room for the picture's pixels. A picture that fits a page has none while it is
    /// drawn from there.
    bool ownStorage = false;
    /// Drawn from its own texture for good: drawn in a way that a page cannot take, or changed too often.
    bool ownOnly = false;
    /// Where the picture lies in its page, and whether the page holds its present pixels; until it does, the
    /// picture is drawn from its own texture.
    std::unique_ptr<PagePlace> place;
    bool placeCurrent = false;
    /// Whether it waits in `pageWritesDue_`.
    bool pageWriteDue = false;
    int changesWhileInUse = 0;
};

struct GlBackend::MeshObject : GpuResource {
    MeshObject() {
        glBindVertexArray(array.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
        DescribeVertices();
    }

    /// Fills the buffers in place, and makes them anew only to grow them: a buffer made anew costs the driver
    /// an allocation, and the one it replaces a release.
    void Upload(std::span<const Vertex> newVertices, std::span<const Index> newIndices) {
        glBindVertexArray(array.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
        Fill(GL_ARRAY_BUFFER, vertexCapacity, newVertices.data(), newVertices.size_bytes());
        Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, newIndices.data(), newIndices.size_bytes());
        count = newIndices.size();
    }

    static void Fill(GLenum buffer, size_t& capacity, const void* data, size_t size) {
        if (size > capacity) {
            // A buffer that grows again is given room to grow further.
            capacity = capacity == 0 ? size : std::bit_ceil(size);
            glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(size), data);
    }

    /// Sends the indices `perDraw` at a time.
    void Draw(GLenum mode, size_t perDraw) const {
        glBindVertexArray(array.Id());
        for (size_t first = 0; first < count; first += perDraw) {
            const auto indices = static_cast<GLsizei>(std::min(perDraw, count - first));
            glDrawElements(mode, indices, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(first * sizeof(Index)));
        }
    }

    GlName array{GlKind::VertexArray};
    GlName vertices{GlKind::Buffer};
    GlName indices{GlKind::Buffer};
    size_t count = 0;
    /// Bytes that the buffers hold.
    size_t vertexCapacity = 0, indexCapacity = 0;
};

GlBackend::GlBackend()
    : white_(1, 1),
      stream_(std::make_unique<MeshObject>()),
      bgra_(epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888")) {
    white_.Fill(0, 0, 1, 1, Color::White());
    SetContextDefaults();
}

GlBackend::~GlBackend() {
    if (lastFrameDrawn_) glDeleteSync(lastFrameDrawn_);
    for (const auto& [shader, program] : programs_) glDeleteProgram(program.id);
    stream_.reset();
    GlName::DeleteDropped();
    GlName::AbandonAll();
}

GlBackend::TextureObject& GlBackend::ObjectOf(Texture& texture) {
    const auto* object = static_cast<TextureObject*>(texture.resource_.get());
    if (!object || object->texture.IsAbandoned()) Allocate(texture);
    return static_cast<TextureObject&>(*texture.resource_);
}

void GlBackend::Allocate(Texture& texture) {
    auto object = std::make_unique<TextureObject>();
    const int width = std::max(texture.Width(), 1);
    const int height = std::max(texture.Height(), 1);
    auto* picture = dynamic_cast<Texture2D*>(&texture);
    object->ownOnly =
        !picture || picture == &white_ || !PicturePages::Fits(texture.Width(), texture.Height());
    if (object->ownOnly) {
        AllocateStorage(object->texture.Id(), width, height, bgra_);
        object->ownStorage = true;
    }

    if (picture) {
        picture->MarkRows(0, picture->Height());
        picture->Apply();
    } else {
        if (static_cast<RenderTexture&>(texture).Format() == RenderTextureFormat::RGB565) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        }
        object->width = width;
        object->height = height;
        glBindFramebuffer(GL_FRAMEBUFFER, object->framebuffer.emplace(GlKind::Framebuffer).Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object->texture.Id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the graphics driver cannot make a render target of this size");
        }
        BindForClear(*object);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        Rendering(object->framebuffer->Id());
    }
    texture.resource_ = std::move(object);
}

void GlBackend::UploadChangedRows(Texture2D& picture, GLuint id, bool keepPixels) {
    Flush();
    picture.RestorePixels();
    const int rows = picture.changedEnd_ - picture.changedBegin_;
    const std::span changed(picture.pixels_.data() + picture.changedBegin_ * picture.Width(),
                            static_cast<size_t>(rows) * picture.Width());
    // A texture in blue-first order takes its pixels in that order.
    if (bgra_) {
        uploadPixels_.resize(changed.size());
        std::ranges::transform(changed, uploadPixels_.begin(), [](Color32 pixel) {
            return Color32{pixel.b, pixel.g, pixel.r, pixel.a};
        });
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, picture.changedBegin_, picture.Width(), rows,
                    bgra_ ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                    bgra_ ? uploadPixels_.data() : changed.data());
    picture.changedBegin_ = picture.changedEnd_ = 0;
    picture.uploadDue_ = false;
    if (!keepPixels) picture.ReleaseRemadePixels();
}

GLuint GlBackend::Sampled(Texture* texture, bool mayPage) {
    sampledPlace_ = nullptr;
    if (!texture) texture = &white_;
    TextureObject& object = ObjectOf(*texture);
    if (!object.framebuffer) {
        auto& picture = static_cast<Texture2D&>(*texture);
        if (const GLuint page = FromPage(picture, object, mayPage)) return page;
        if (!object.ownStorage) {
            AllocateStorage(object.texture.Id(), picture.Width(), picture.Height(), bgra_);
            object.ownStorage = true;
            object.filter.reset();
            // The pixels have not changed, so the picture keeps its version.
            picture.MarkRows(0, picture.Height());
            picture.uploadDue_ = true;
        }
        if (picture.uploadDue_) UploadChangedRows(picture, object.texture.Id(), object.pageWriteDue);
    }
    if (object.filter != texture->Filter()) {
        Flush();
        object.filter = texture->Filter();
        const GLint filter = texture->Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        glBindTexture(GL_TEXTURE_2D, object.texture.Id());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return object.texture.Id();
}

GLuint GlBackend::FromPage(Texture2D& picture, TextureObject& object, bool mayPage) {
    const auto leave = [&] {
        // Its own texture may have kept its storage, but not its pixels, while the page held them.
        if (object.ownStorage && object.placeCurrent) {
            picture.MarkRows(0, picture.Height());
            picture.uploadDue_ = true;
        }
        object.ownOnly = true;
        object.place.reset();
        object.pageWriteDue = false;
        return 0;
    };
    if (object.ownOnly) return 0;
    const bool linear = picture.Filter() != TextureFilter::Point;
    if (!mayPage || (object.place && object.place->Page().linear != linear)) return leave();
    if (!object.place) {
        object.place = pages_.Place(picture.Width(), picture.Height(), linear);
        object.placeCurrent = false;
        if (!object.place) return leave();
    }
    PicturePage& page = object.place->Page();
    if (picture.uploadDue_ || !object.placeCurrent) {
        if (pages_.IsIdle(page)) {
            WriteToPage(picture, object);
        } else {
            // The driver would first wait for the rasteriser to finish every draw that samples the page.
            if (picture.uploadDue_ && object.placeCurrent &&
                ++object.changesWhileInUse == CHANGES_WHILE_IN_USE) {
                return leave();
            }
            std::weak_ptr<Texture> owner = picture.weak_from_this();
            if (owner.expired()) return leave();
            object.placeCurrent = false;
            if (!std::exchange(object.pageWriteDue, true)) pageWritesDue_.push_back(std::move(owner));
            return 0;
        }
    }
    pages_.Use(page);
    sampledPlace_ = object.place.get();
    return page.texture->Id();
}

void GlBackend::WriteToPage(Texture2D& picture, TextureObject& object) {
    picture.RestorePixels();
    pages_.Write(*object.place, picture.pixels_);
    object.placeCurrent = true;
    object.pageWriteDue = false;
    picture.changedBegin_ = picture.changedEnd_ = 0;
    picture.uploadDue_ = false;
    picture.ReleaseRemadePixels();
    // The picture's own texture gives its room back; one made with fixed storage keeps it.
    if (object.ownStorage && bgra_) {
        if (pendingState_.texture == object.texture.Id()) Flush();
        AllocateStorage(object.texture.Id(), 1, 1, bgra_);
        object.ownStorage = false;
    }
}

void GlBackend::WritePagesAfter(uint64_t finished) {
    pages_.Finished(finished);
    std::erase_if(pageWritesDue_, [&](const std::weak_ptr<Texture>& owner) {
        const std::shared_ptr<Texture> texture = owner.lock();
        auto* object = texture ? dynamic_cast<TextureObject*>(texture->resource_.get()) : nullptr;
        if (!object || object->texture.IsAbandoned() || !object->pageWriteDue || !object->place) return true;
        if (!pages_.IsIdle(object->place->Page())) return false;
        WriteToPage(static_cast<Texture2D&>(*texture), *object);
        return true;
    });
}

const GlBackend::Program& GlBackend::ProgramOf(const Shader& shader) {
    if (const auto found = programs_.find(&shader); found != programs_.end()) return found->second;
    const GLuint id = LinkProgram(shader);
    return programs_[&shader] = {id, glGetUniformLocation(id, "transform"),
                                 glGetUniformLocation(id, "_BlendColor"),
                                 glGetUniformLocation(id, "_BlendAlpha")};
}

GLuint GlBackend::BoundFramebuffer(const TextureObject& target) {
    // Changing between the two costs the rasteriser a hand-over, so clears and copies keep to the last one.
    return target.flat || !target.depthFramebuffer ? target.framebuffer->Id() : target.depthFramebuffer->Id();
}

void GlBackend::BindForClear(const TextureObject& target) {
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, BoundFramebuffer(target));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glDepthMask(true);
}

void GlBackend::BindWithDepthStencil(TextureObject& target) {
    target.flat = false;
    if (target.depthFramebuffer) return BindForClear(target);
    Flush();
    const GLuint depthStencil = target.depthStencil.emplace(GlKind::Renderbuffer).Id();
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.depthFramebuffer.emplace(GlKind::Framebuffer).Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot give a render target depth and stencil");
    }
    BindForClear(target);
}

void GlBackend::SettleDepth(TextureObject& target, float nearestDepth) {
    // Beyond the depth that the draws since the last clear or move wrote, by some steps of the buffer.
    constexpr float MOVE_MARGIN = 1e-6f;
    if (!target.dueDepth) return;
    const float depth = *std::exchange(target.dueDepth, std::nullopt);
    const bool clearAround = target.heldDepth == depth;
    if (clearAround && target.depthWritten.IsEmpty()) return;
    // Draws that keep near the far end, as the screen's do, may instead be moved nearer than all that is
    // written, for as long as none of them then passes the near end. What was written stays, behind them.
    if (clearAround && depth == 1.0f) {
        if (target.nearestWritten == 1.0f) return;
        const float shift = target.depthShift + (1 - target.nearestWritten) + MOVE_MARGIN;
        if (shift <= nearestDepth) {
            target.depthShift = shift;
            target.nearestWritten = 1;
            return;
        }
    }
    target.depthShift = 0;
    target.nearestWritten = 1;
    // Layers are often small, and clearing what they wrote costs far less than clearing the whole target.
    const PixelBox whole{0, 0, target.width, target.height};
    const PixelBox cleared =
        clearAround && 2 * Area(target.depthWritten) < Area(whole) ? target.depthWritten : whole;
    target.heldDepth = depth;
    target.depthWritten = {};
    BindWithDepthStencil(target);
    Rendering(target.depthFramebuffer->Id());
    glClearDepthf(depth);
    if (cleared == whole) {
        // Depth and stencil share their memory, and clearing both is the faster way.
        glClear(GL_DEPTH_BUFFER_BIT | (target.stencilBox ? GL_STENCIL_BUFFER_BIT : 0));
    } else {
        Scissor(cleared);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (counting_) counts_.clearedPixels += Area(cleared);
}

void GlBackend::SettleStencil(TextureObject& target) {
    if (!target.stencilBox) return;
    BindWithDepthStencil(target);
    Rendering(target.depthFramebuffer->Id());
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (!target.stencilBox->IsEmpty()) {
        Scissor(*target.stencilBox);
        glClearStencil(1);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    target.stencilBox.reset();
}

std::optional<GlBackend::DrawState> GlBackend::Prepare(const DrawTarget& target, const Paint& paint,
                                                       GLenum mode, std::span<const Vertex> vertices,
                                                       const Matrix4& model, bool drawnAlikeFlat,
                                                       bool mayPage) {
    const Shader& shader = *paint.shader;
    TextureObject& object = ObjectOf(*target.texture);
    DrawState state;
    state.width = target.texture->Width();
    state.height = target.texture->Height();
    state.scissor = {0, 0, state.width, state.height};
    if (paint.clip) state.scissor = state.scissor.Intersect(*paint.clip);

    state.stencil = shader.stencil;
    if (shader.stencil == StencilUse::Inside && object.stencilBox) {
        state.scissor = state.scissor.Intersect(*object.stencilBox);
        state.stencil = StencilUse::None;
    }
    // A draw that covers nothing inside its scissor changes nothing, and is left out before it settles
    // anything or moves the target to its framebuffer with depth.
    const float reach = mode == GL_TRIANGLES ? 0 : 0.5f;
    if (state.scissor.IsEmpty() || MissesBox(vertices, model, state.scissor, reach)) return std::nullopt;
    if (state.stencil != StencilUse::None) SettleStencil(object);

    // Where the whole buffer is at the far end, every test passes.
    const bool allFar = object.dueDepth ? *object.dueDepth == 1.0f
                                        : object.heldDepth == 1.0f && object.depthWritten.IsEmpty();
    state.depthTest = shader.depthWrite || (shader.depthTest && !allFar);
    if (state.depthTest) SettleDepth(object, target.nearestDepth);

    state.shader = &shader;
    state.target = object.framebuffer->Id();
    // A draw that needs no depth goes without it on a target that has none. On one that has, it goes
    // without where that draws the same and the rasteriser starts afresh anyway: after a draw without depth,
    // and as the first draw since drawing went elsewhere.
    const bool firstHere = std::exchange(preparedTarget_, state.target) != state.target;
    state.flat = !state.depthTest && state.stencil == StencilUse::None &&
                 (!object.depthFramebuffer || (drawnAlikeFlat && (object.flat || firstHere)));
    if (!state.flat && !object.depthFramebuffer) BindWithDepthStencil(object);
    object.flat = state.flat;
    if (std::exchange(object.firstDrawDue, false)) object.firstDrawFlat = state.flat;
    state.framebuffer = BoundFramebuffer(object);
    sampledPlace_ = nullptr;
    if (shader.SamplesTexture()) {
        state.texture =
            Sampled(paint.texture, mayPage && shader.SamplesAtTexcoordOnly() && TexcoordsInPicture(vertices));
    }
    state.mode = mode;
    // Depth is only moved for draws that meet it; others might be moved beyond the near end.
    state.transform = Projection(target, state.depthTest ? object.depthShift : 0);
    state.blendColor = paint.blendColor;
    state.blendAlpha = paint.blendAlpha;
    state.sampledLater = target.sampledLater;
    return state;
}

void GlBackend::Apply(const DrawState& state) {
    const Shader& shader = *state.shader;
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    Rendering(state.framebuffer);
    glViewport(0, 0, state.width, state.height);
    Scissor(state.scissor);
    if (state.texture != 0) glBindTexture(GL_TEXTURE_2D, state.texture);

    const Program& program = ProgramOf(shader);
    glUseProgram(program.id);
    glUniformMatrix4fv(program.transform, 1, GL_TRUE, &state.transform.m[0][0]);
    glUniform4f(program.blendColor, state.blendColor.r, state.blendColor.g, state.blendColor.b,
                state.blendColor.a);
    glUniform1f(program.blendAlpha, state.blendAlpha);
    ApplyShaderSettings(shader, state.depthTest, state.stencil);
}

void GlBackend::Flush() {
    if (pendingIndices_.empty()) return;
    stream_->Upload(pendingVertices_, pendingIndices_);
    Apply(pendingState_);
    // The fast path takes a draw only as a few quads at a time.
    const bool split = pendingState_.flat && pendingState_.mode == GL_TRIANGLES;
    stream_->Draw(pendingState_.mode, split ? FLAT_INDICES_PER_DRAW : pendingIndices_.size());
    HandOverAfterDraw(pendingState_);
    // Their pixels were counted as they were merged.
    if (counting_) ++counts_.draws;
    pendingVertices_.clear();
    pendingIndices_.clear();
}

void GlBackend::HandOverAfterDraw(const DrawState& state) {
    const bool newTarget = std::exchange(drawnTarget_, state.target) != state.target;
    drawsNotHandedOver_ = newTarget ? 1 : drawsNotHandedOver_ + 1;
    // A picture is waited for when it is first sampled, so its rasterising had best keep up with its drawing.
    // On the screen, the first draw after drawing went elsewhere is mostly such a picture, often as large as
    // the screen, and its rasterising can then go on while the rest is built.
    const bool due = state.sampledLater ? drawsNotHandedOver_ == PICTURE_DRAWS_HANDED_OVER : newTarget;
    if (!due) return;
    glFlush();
    HandedOver();
    drawsNotHandedOver_ = 0;
}

void GlBackend::Rendering(GLuint framebuffer) {
    if (renderedFramebuffer_ != framebuffer) {
        if (counting_ && renderedFramebuffer_) ++counts_.framebufferSwitches;
        if (renderedSinceHandOver_) HandedOver();
        renderedFramebuffer_ = framebuffer;
    }
    renderedSinceHandOver_ = true;
}

void GlBackend::HandedOver() {
    if (counting_ && renderedSinceHandOver_) ++counts_.handOvers;
    renderedSinceHandOver_ = false;
}

void GlBackend::CountDraw(std::span<const Vertex> vertices, std::span<const Index> indices,
                          const Matrix4& model, const DrawState& state) {
    if (!counting_) return;
    ++counts_.draws;
    CountPixels(vertices, indices, model, state);
}

void GlBackend::CountPixels(std::span<const Vertex> vertices, std::span<const Index> indices,
                            const Matrix4& model, const DrawState& state) {
    if (!counting_) return;
    if (state.mode == GL_TRIANGLES) {
        counts_.pixels += std::llround(CoveredPixels(vertices, indices, model, state.scissor));
        return;
    }
    for (size_t i = 0; i + 1 < indices.size(); i += 2) {
        const Vec3 a = model.MultiplyPoint(vertices[indices[i]].position);
        const Vec3 b = model.MultiplyPoint(vertices[indices[i + 1]].position);
        counts_.pixels += std::llround(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)));
    }
}

void GlBackend::Draw(const DrawTarget& target, const Paint& paint, GLenum mode,
                     std::span<const Vertex> vertices, std::span<const Index> indices) {
    if (indices.empty()) return;
    const Shader& shader = *paint.shader;
    if (shader.stencil == StencilUse::WriteOne && !shader.colorWrite && !shader.SamplesTexture()) {
        auto& marked = ObjectOf(*target.texture).stencilBox;
        if (const auto box = AsBox(vertices, indices); box && marked && marked->IsEmpty()) {
            marked = box;
            return;
        }
    }

    // Triangles are drawn alike with and without depth, but for what no player can see. The rasteriser's fast
    // path, which takes only upright quads on a target without depth, rounds a texel times its tint down
    // where that lies exactly halfway between two steps of a channel, and the general path rounds it up.
    // Where a pixel centre lies within a hair of the edge between two texels, the paths may take different
    // texels, so the texture coordinates of pictures sampled texel by texel keep centres off those edges.
    const auto state = Prepare(target, paint, mode, vertices, {}, mode == GL_TRIANGLES);
    if (!state) return;
    if (shader.depthWrite) MarkDepthWritten(ObjectOf(*target.texture), target, vertices, {}, state->scissor);
    const bool byTexel = mode == GL_TRIANGLES && shader.SamplesTexture() && paint.texture &&
                         paint.texture->Filter() == TextureFilter::Point;
    if (byTexel &&
        KeepCentresOffTexelEdges(vertices, indices, paint.texture->Width(), paint.texture->Height(),
                                 state->scissor.left, state->scissor.bottom, state->scissor.right,
                                 state->scissor.top, offEdgeVertices_, offEdgeIndices_)) {
        return Merge(*state, offEdgeVertices_, offEdgeIndices_, {});
    }
    Merge(*state, vertices, indices, {});
}

void GlBackend::Merge(const DrawState& state, std::span<const Vertex> vertices,
                      std::span<const Index> indices, const Matrix4& model) {
    if (state != pendingState_ || pendingVertices_.size() + vertices.size() > MAX_MERGED_VERTICES) Flush();
    pendingState_ = state;
    const size_t first = pendingVertices_.size();
    pendingVertices_.insert(pendingVertices_.end(), vertices.begin(), vertices.end());
    if (sampledPlace_) sampledPlace_->MoveTexcoords(std::span(pendingVertices_).subspan(first));
    for (const Index index : indices) pendingIndices_.push_back(static_cast<Index>(first + index));
    CountPixels(vertices, indices, model, state);
}

void GlBackend::DrawMesh(const DrawTarget& target, const Paint& paint, Mesh& mesh, const Matrix4& model) {
    if (mesh.triangles_.empty()) return;
    const Shader& shader = *paint.shader;
    // Only a draw without depth can go without it.
    const bool drawnAlikeFlat = !shader.depthTest && !shader.depthWrite;
    // A layer's meshes take in every figure on the map, most of them outside the part that is drawn.
    auto state = Prepare(target, paint, GL_TRIANGLES, mesh.vertices_, model, drawnAlikeFlat,
                         mesh.vertices_.size() <= MERGED_MESH_VERTICES);
    if (!state) return;
    if (paint.shader->depthWrite) {
        MarkDepthWritten(ObjectOf(*target.texture), target, mesh.vertices_, model, state->scissor);
    }
    state->transform = state->transform * model;
    // A small mesh of a picture on a page is sent with the draws around it rather than from its own buffers.
    if (sampledPlace_) return Merge(*state, mesh.vertices_, mesh.triangles_, model);
    Flush();

    auto* object = static_cast<MeshObject*>(mesh.resource_.get());
    if (!object || object->array.IsAbandoned()) {
        mesh.resource_ = std::make_unique<MeshObject>();
        object = static_cast<MeshObject*>(mesh.resource_.get());
        mesh.uploadDue_ = true;
    }
    if (std::exchange(mesh.uploadDue_, false)) object->Upload(mesh.vertices_, mesh.triangles_);
    Apply(*state);
    object->Draw(GL_TRIANGLES, state->flat ? FLAT_INDICES_PER_DRAW : object->count);
    HandOverAfterDraw(*state);
    CountDraw(mesh.vertices_, mesh.triangles_, model, *state);
}

void GlBackend::MarkDepthWritten(TextureObject& target, const DrawTarget& to,
                                 std::span<const Vertex> vertices, const Matrix4& model,
                                 const PixelBox& scissor) {
    if (vertices.empty()) return;
    const PlacedBounds placed = BoundsOf(vertices, model);
    const float nearest =
        std::min(placed.lowZ * to.depthScale, placed.highZ * to.depthScale) + to.depthOffset;
    target.nearestWritten = std::min(target.nearestWritten, nearest);
    // A pixel beyond the corners on every side, for lines and for rounding.
    const PixelBox box = PixelBox{FirstPixel(placed.left) - 1, FirstPixel(placed.bottom) - 1,
                                  FirstPixel(placed.right) + 1, FirstPixel(placed.top) + 1}
                             .Intersect(scissor);
    if (box.IsEmpty()) return;
    PixelBox& written = target.depthWritten;
    written = written.IsEmpty()
                  ? box
                  : PixelBox{std::min(written.left, box.left), std::min(written.bottom, box.bottom),
                             std::max(written.right, box.right), std::max(written.top, box.top)};
}

void GlBackend::ClearColor(RenderTexture& target, const Color& color, std::optional<PixelBox> box) {
    TextureObject& object = ObjectOf(target);
    const PixelBox whole{0, 0, target.Width(), target.Height()};
    const PixelBox cleared = box ? box->Intersect(whole) : whole;
    if (cleared.IsEmpty()) return;
    // Colour clears alike on either framebuffer, and a depth clear that is due waits for the first draw
    // that meets it.
    if (object.firstDrawFlat == true) object.flat = true;
    object.firstDrawDue = true;
    BindForClear(object);
    Rendering(BoundFramebuffer(object));
    if (cleared != whole) Scissor(cleared);
    glClearColor(color.r, color.g, color.b, color.a);
    // A depth clear that is due, and that this area takes in, costs nothing more here than on its own, when
    // the target is bound with its depth.
    const bool withDepth =
        !object.flat && object.depthFramebuffer && object.dueDepth &&
        (cleared == whole || (object.heldDepth == object.dueDepth &&
                              cleared.Intersect(object.depthWritten) == object.depthWritten));
    if (withDepth) {
        glClearDepthf(*object.dueDepth);
        object.heldDepth = *std::exchange(object.dueDepth, std::nullopt);
        object.depthWritten = {};
        object.depthShift = 0;
        object.nearestWritten = 1;
    }
    glClear(GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
    if (counting_) counts_.clearedPixels += Area(cleared);
}

void GlBackend::ClearDepth(RenderTexture& target, float depth) {
    ObjectOf(target).dueDepth = depth;
}

void GlBackend::ClearStencil(RenderTexture& target) {
    ObjectOf(target).stencilBox = PixelBox{};
}

void GlBackend::ReadPixels(RenderTexture& target, int x, int y, int width, int height, Color32* pixels) {
    BindForClear(ObjectOf(target));
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    HandedOver();
}

void GlBackend::Copy(RenderTexture& from, RenderTexture* to, int width, int height) {
    const GLuint destination = to ? BoundFramebuffer(ObjectOf(*to)) : 0;
    BindForClear(ObjectOf(from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    const bool sameSize = width == from.Width() && height == from.Height();
    Rendering(destination);
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    CountCopy({0, 0, width, height}, to && sameSize && to->Format() == from.Format());
}

void GlBackend::PresentIn(RenderTexture& from, const PixelBox& at, int windowWidth, int windowHeight) {
    const PixelBox window{0, 0, windowWidth, windowHeight};
    if (at == window) return Copy(from, nullptr, windowWidth, windowHeight);
    BindForClear(ObjectOf(from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Rendering(0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), at.left, at.bottom, at.right, at.top,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    CountCopy(at, false);
}

void GlBackend::CopyBox(RenderTexture& from, const PixelBox& box, RenderTexture& to, const PixelBox& at) {
    const GLuint destination = BoundFramebuffer(ObjectOf(to));
    BindForClear(ObjectOf(from));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    Rendering(destination);
    // Unscaled and unclipped between targets of one format, this is a plain copy of memory.
    glBlitFramebuffer(box.left, box.bottom, box.right, box.top, at.left, at.bottom,
                      at.left + box.right - box.left, at.bottom + box.top - box.bottom, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    CountCopy(box, to.Format() == from.Format());
}

void GlBackend::CountCopy(const PixelBox& to, bool unscaled) {
    if (!counting_) return;
    ++counts_.draws;
    counts_.pixels += Area(to);
    if (unscaled) counts_.copiedPixels += Area(to);
}

DrawCounts GlBackend::TakeCounts() {
    Flush();
    return std::exchange(counts_, {});
}

bool GlBackend::HoldsPicture(const RenderTexture& target) const {
    const auto* object = static_cast<const TextureObject*>(target.resource_.get());
    return object && !object->texture.IsAbandoned();
}

void GlBackend::EndFrame() {
    Flush();
    GlName::DeleteDropped();
    // A window's swap waits for the frame; without one (off screen, or a hidden window) nothing else would,
    // and every frame's draws would pile up in the driver, each holding memory of its own until drawn.
    if (lastFrameDrawn_) {
        glClientWaitSync(lastFrameDrawn_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(lastFrameDrawn_);
        WritePagesAfter(lastFrameUses_);
    }
    lastFrameDrawn_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    lastFrameUses_ = pages_.Uses();
    glFlush();
    HandedOver();
}

void GlBackend::Finish() {
    Flush();
    glFinish();
    HandedOver();
    WritePagesAfter(pages_.Uses());
}

}  // namespace platform
