/*
 * Owns the names of GL objects, allocates texture storage and links shader programs. A name is
 * generated when its GlName is constructed, but the destructor only queues it under a lock.
 * DeleteDropped then makes the actual GL delete calls, so it must run where the context is
 * current. AbandonAll starts a new context generation, after which names from earlier ones are
 * forgotten instead of deleted.
 */
#include "platform/gpu/gl_objects.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu/shader.h"

namespace platform {
namespace {

// The colour comes before the texture coordinates: the software rasteriser's fast path for flat textured
// quads takes its first input for the colour, and with the other order it tints by the coordinates.
constexpr const char* VERTEX_STAGE = R"(#version 300 es
uniform mat4 transform;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inTexcoord;
layout(location = 2) in vec4 inColor;
out vec4 vertexColor;
out vec2 texcoord;
void main() {
    gl_Position = transform * vec4(inPosition, 1.0);
    texcoord = inTexcoord;
    vertexColor = inColor;
}
)";

// Leaves main open: LinkProgram appends the shader's fragment text, which runs as the body and
// sets color, and then the closing brace.
constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform highp sampler2D _MainTex;
uniform vec4 _BlendColor;
uniform float _BlendAlpha;
in vec4 vertexColor;
in vec2 texcoord;
out vec4 color;
void main() {
)";

struct DroppedNames {
    std::mutex lock;
    std::vector<std::pair<GlKind, GLuint>> names;
};

/// Never destroyed, since textures held by statics are dropped at exit in no known order.
DroppedNames& Dropped() {
    static auto* dropped = new DroppedNames;
    return *dropped;
}

// The generation that new names are stamped with. A name stamped 0 counts as abandoned once
// AbandonAll has raised this to 1.
constinit std::atomic<int> currentContext = 0;

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint id = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint compiled = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    // The log has to be read before glDeleteShader. On success that call only marks the shader,
    // which lives on while it is attached to the program.
    if (!compiled) glGetShaderInfoLog(id, sizeof message, nullptr, message);
    glAttachShader(program, id);
    glDeleteShader(id);
    if (!compiled) throw std::runtime_error("cannot compile shader " + name + ": " + message);
}

}  // namespace

GlName::GlName(GlKind kind) : kind_(kind), context_(currentContext) {
    switch (kind) {
        case GlKind::Texture: glGenTextures(1, &id_); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case GlKind::Buffer: glGenBuffers(1, &id_); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &id_); break;
    }
}

GlName::~GlName() {
    const std::lock_guard guard(Dropped().lock);
    // Tested under the lock, so AbandonAll cannot clear the list between the test and the queuing.
    // A stale id left in the list could delete an unrelated object of the new context that was
    // given the same number.
    if (!IsAbandoned()) Dropped().names.emplace_back(kind_, id_);
}

bool GlName::IsAbandoned() const {
    return context_ != currentContext;
}

void GlName::DeleteDropped() {
    const std::lock_guard guard(Dropped().lock);
    for (const auto& [kind, id] : Dropped().names) {
        switch (kind) {
            case GlKind::Texture: glDeleteTextures(1, &id); break;
            case GlKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
            case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
            case GlKind::Buffer: glDeleteBuffers(1, &id); break;
            case GlKind::VertexArray: glDeleteVertexArrays(1, &id); break;
        }
    }
    Dropped().names.clear();
}

void GlName::AbandonAll() {
    const std::lock_guard guard(Dropped().lock);
    Dropped().names.clear();
    ++currentContext;
}

void AllocateStorage(GLuint texture, int width, int height, bool bgra) {
    glBindTexture(GL_TEXTURE_2D, texture);
    if (bgra) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists, and the default minifying filter expects mipmaps, so without this
        // limit the texture would be incomplete. The immutable storage below fixes its level count
        // at 1 by itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint LinkProgram(const Shader& shader) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, VERTEX_STAGE, shader.Name());
    AttachStage(program, GL_FRAGMENT_SHADER, FRAGMENT_HEAD + shader.Fragment() + "}\n", shader.Name());
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("cannot link shader " + shader.Name());
    return program;
}

}  // namespace platform
