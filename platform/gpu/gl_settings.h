// The GL state that a draw's vertices and its shader's settings call for. The back end and the rehearsal of
// draws set it alike: the driver compiles a program anew for each combination of these that it meets.
#pragma once

#include "platform/gpu/shader.h"

namespace platform {

/// The settings that every draw of a context keeps.
void SetContextDefaults();
/// Tells the bound vertex array where the fields of `Vertex` lie in the bound vertex buffer.
void DescribeVertices();
/// Blending, colour writes, depth and stencil as the shader asks for them. `depthTest` and `stencil` are
/// what the draw needs of them on its target, which may be less than the shader asks for.
void ApplyShaderSettings(const Shader& shader, bool depthTest, StencilUse stencil);

}  // namespace platform
