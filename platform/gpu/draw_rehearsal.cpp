/*
 * Draws a list of shader and target combinations once each into a tiny offscreen target, on a
 * background thread. `RehearseDraws` reads the driver's name and pixel order on the caller's
 * thread, while the game's context is current there, and hands them over with the list. The thread
 * makes its own context current, goes on only if that context reports the same driver, then builds
 * one `Stage` and draws the list on it. The two threads share a single `Rehearsal`, whose
 * `stopping` flag is read between draws; `StopRehearsing` sets it and joins.
 */
#include "platform/gpu/draw_rehearsal.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <atomic>
#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "platform/gpu/gl_objects.h"
#include "platform/gpu/gl_settings.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/mesh.h"

namespace platform {
namespace {

/// Pixels on each side of the target. The size tells the driver nothing that it compiles for.
constexpr int TARGET_SIDE = 4;

// Needs a context current on the calling thread. Without one `glGetString` gives null, from which
// a `std::string` must not be built.
std::string Renderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool IsSoftwareRasteriser(const std::string& renderer) {
    return renderer.find("llvmpipe") != std::string::npos;
}

/// A GL ES 3 context that draws into nothing but its own framebuffers, current on the calling thread.
class OwnContext {
public:
    OwnContext() {
        // These are client extensions, so they are asked for without a display. Each early return
        // leaves `current_` false, which `IsCurrent` reports.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base") ||
            !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            return;
        }
        display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return;
        // Display extensions can be read only once the display is initialised. `eglBindAPI` holds
        // for the calling thread and decides which kind of context `eglCreateContext` makes, so it
        // comes first.
        if (!epoxy_has_egl_extension(display_, "EGL_KHR_create_context") ||
            !epoxy_has_egl_extension(display_, "EGL_KHR_no_config_context") ||
            !epoxy_has_egl_extension(display_, "EGL_KHR_surfaceless_context") ||
            !eglBindAPI(EGL_OPENGL_ES_API)) {
            return;
        }
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION_KHR, 3, EGL_CONTEXT_MINOR_VERSION_KHR, 0,
                                     EGL_NONE};
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context_ != EGL_NO_CONTEXT)
            current_ = eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }

    ~OwnContext() {
        // A context destroyed while still current lives on until it is released, so it is released
        // first.
        if (current_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        // The display may be the one that the game draws with, so it is left initialised.
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    }

    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;

    bool IsCurrent() const { return current_; }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool current_ = false;
};

/// The targets, picture and quad that every rehearsed draw uses, made as the back end makes its own.
class Stage {
public:
    explicit Stage(bool bgra) : bgra_(bgra) {
        glGenTextures(1, &target_);
        glGenTextures(1, &picture_);
        glGenRenderbuffers(1, &depthStencil_);
        glGenFramebuffers(1, &flat_);
        glGenFramebuffers(1, &deep_);
        glGenBuffers(1, &vertices_);
        glGenBuffers(1, &indices_);
        glGenVertexArrays(1, &array_);

        AllocateStorage(target_, TARGET_SIDE, TARGET_SIDE, bgra_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, TARGET_SIDE, TARGET_SIDE);
        // Both framebuffers share one colour texture and differ only in the depth and stencil
        // attached to `deep_`.
        glBindFramebuffer(GL_FRAMEBUFFER, flat_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, deep_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depthStencil_);

        const Vertex corners[] = {{{0, 0, 0.5f}, {0, 0}, Color32{255, 255, 255, 255}},
                                  {{1, 0, 0.5f}, {1, 0}, Color32{255, 255, 255, 255}},
                                  {{1, 1, 0.5f}, {1, 1}, Color32{255, 255, 255, 255}},
                                  {{0, 1, 0.5f}, {0, 1}, Color32{255, 255, 255, 255}}};
        // The vertex array records the index buffer bound while it is current, and
        // `DescribeVertices` works on the bound vertex buffer, so the array is bound first and the
        // description comes last.
        glBindVertexArray(array_);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof QUAD_INDICES, QUAD_INDICES, GL_DYNAMIC_DRAW);
        DescribeVertices();
        SetContextDefaults();
    }

    ~Stage() {
        glDeleteVertexArrays(1, &array_);
        glDeleteBuffers(1, &indices_);
        glDeleteBuffers(1, &vertices_);
        glDeleteFramebuffers(1, &deep_);
        glDeleteFramebuffers(1, &flat_);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteTextures(1, &picture_);
        glDeleteTextures(1, &target_);
    }

    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Links a program for this one draw and deletes it afterwards; only the framebuffers, buffers
    // and texture names carry over to the next.
    void Draw(const RehearsedDraw& draw) {
        const GLuint program = LinkProgram(draw.shader);
        glBindFramebuffer(GL_FRAMEBUFFER, draw.depthTested ? deep_ : flat_);
        glViewport(0, 0, TARGET_SIDE, TARGET_SIDE);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, TARGET_SIDE, TARGET_SIDE);
        if (draw.shader.SamplesTexture()) {
            // Storage made anew at each size, as the back end's pictures are.
            AllocateStorage(picture_, draw.textureWidth, draw.textureHeight, bgra_);
            // These calls act on whichever texture is bound, so they rely on `AllocateStorage`
            // leaving `picture_` bound.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glUseProgram(program);
        // The quad covers the target, so that every stage of the driver sees it.
        constexpr float COVER[16] = {2, 0, 0, -1, 0, 2, 0, -1, 0, 0, 1, 0, 0, 0, 0, 1};
        // `COVER` is written row by row, hence the transposing `GL_TRUE`. It maps x to 2x - 1, and
        // y likewise, so the corners at 0 and 1 land on -1 and 1, the edges of the viewport. The
        // uniform goes to the program in use, so `glUseProgram` must come before.
        glUniformMatrix4fv(glGetUniformLocation(program, "transform"), 1, GL_TRUE, COVER);
        ApplyShaderSettings(draw.shader, draw.depthTested, StencilUse::None);
        glBindVertexArray(array_);
        glDrawElements(GL_TRIANGLES, std::size(QUAD_INDICES), GL_UNSIGNED_SHORT, nullptr);
        // A program still in use is only marked for deletion, so it is put out of use first.
        glUseProgram(0);
        glDeleteProgram(program);
        // What the driver compiled reaches its cache on disk without waiting for this.
        glFlush();
    }

private:
    bool bgra_;
    GLuint target_ = 0, picture_ = 0, depthStencil_ = 0, flat_ = 0, deep_ = 0;
    GLuint vertices_ = 0, indices_ = 0, array_ = 0;
};

void Rehearse(const std::vector<RehearsedDraw>& draws, const std::string& renderer, bool bgra,
              const std::atomic<bool>& stopping) {
    // Declared before the stage, so that it outlives it: the stage's destructor deletes GL names
    // and needs this context current.
    const OwnContext context;
    // Another driver would compile into a cache that the game never reads.
    if (!context.IsCurrent() || Renderer() != renderer) return;
    {
        Stage stage(bgra);
        for (const RehearsedDraw& draw : draws) {
            // Read only between draws, so a stop still waits for the draw under way.
            if (stopping) break;
            stage.Draw(draw);
        }
    }
    glFinish();
}

struct Rehearsal {
    std::atomic<bool> stopping = false;
    std::thread thread;
    bool started = false;
};

// Never destroyed, so the thread's reference to it stays valid, and no destructor meets a joinable
// `std::thread` at exit, which would end the program.
Rehearsal& Shared() {
    static auto* rehearsal = new Rehearsal;
    return *rehearsal;
}

}  // namespace

void RehearseDraws(std::vector<RehearsedDraw> draws) {
    Rehearsal& rehearsal = Shared();
    // While nothing is rasterised the exchange is not reached, so a later call can still start the
    // rehearsal. Once reached, it uses up the single start, even if the renderer then turns out to
    // be another.
    if (!Gpu::IsRasterising() || std::exchange(rehearsal.started, true)) return;
    const std::string renderer = Renderer();
    if (!IsSoftwareRasteriser(renderer)) return;
    const bool bgra = epoxy_has_gl_extension("GL_EXT_texture_format_BGRA8888");
    rehearsal.stopping = false;
    rehearsal.thread = std::thread([draws = std::move(draws), renderer, bgra, &rehearsal] {
        // An exception that left the thread's function would terminate the whole program.
        try {
            Rehearse(draws, renderer, bgra, rehearsal.stopping);
        } catch (const std::exception&) {
            // A shader that the driver refuses here fails the game's own draw too, where it is reported.
        }
    });
}

void StopRehearsing() {
    Rehearsal& rehearsal = Shared();
    rehearsal.stopping = true;
    // Not joinable when no thread was started or it was joined before, so repeated calls do no
    // harm.
    if (rehearsal.thread.joinable()) rehearsal.thread.join();
}

}  // namespace platform
