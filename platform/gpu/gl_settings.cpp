/*
 * Turns a shader's settings and the layout of `Vertex` into GL calls. `ApplyShaderSettings` sets
 * its whole group of state on each call, whatever was set before, so draws with different shaders
 * can follow in any order. `DescribeVertices` needs the vertex array and the vertex buffer bound
 * first, since GL records that buffer with each attribute.
 */
#include "platform/gpu/gl_settings.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/gpu/mesh.h"

namespace platform {
namespace {

GLenum ToGl(BlendFactor factor) {
    // Indexed by the value of `BlendFactor`, so the order here must follow the enumerators.
    constexpr GLenum FACTORS[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    return FACTORS[static_cast<int>(factor)];
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Attribute(GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

void SetContextDefaults() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void DescribeVertices() {
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(Vertex, texcoord));
    Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void ApplyShaderSettings(const Shader& shader, bool depthTest, StencilUse stencil) {
    const Blending& blending = shader.blending;
    Switch(GL_BLEND, blending.enabled);
    glBlendEquation(blending.subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    glBlendFuncSeparate(ToGl(blending.source), ToGl(blending.destination), ToGl(blending.sourceAlpha),
                        ToGl(blending.destinationAlpha));
    glColorMask(shader.colorWrite, shader.colorWrite, shader.colorWrite, shader.colorWrite);

    Switch(GL_DEPTH_TEST, depthTest);
    // GL writes no depth while the depth test is off, so a draw that only writes depth keeps the
    // test on and passes everywhere.
    glDepthFunc(shader.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(shader.depthWrite);

    const bool inside = stencil == StencilUse::Inside;
    Switch(GL_STENCIL_TEST, stencil != StencilUse::None);
    // The reference is 1 for `WriteOne` and otherwise 0: `GL_REPLACE` writes that value, and
    // `Inside` passes where the stencil is not 0.
    glStencilFunc(inside ? GL_NOTEQUAL : GL_ALWAYS, stencil == StencilUse::WriteOne, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, inside ? GL_KEEP : GL_REPLACE);
}

}  // namespace platform
