// Making and freeing OpenGL objects.
#pragma once

#include <epoxy/gl.h>

namespace platform {

class Shader;

enum class GlKind { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray };

/// Owns one GL object. It may be dropped on any thread, and while merged draws still use it: the object is
/// only deleted by the next `DeleteDropped`.
class GlName {
public:
    explicit GlName(GlKind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Id() const { return id_; }
    /// The context that it was made in is gone.
    bool IsAbandoned() const;

    static void DeleteDropped();
    static void AbandonAll();

private:
    GlKind kind_;
    GLuint id_ = 0;
    int context_;
};

/// Gives a texture room for a picture of that size, without its pixels, clamped at its edges and bound. In
/// blue-first order its storage can be made again at another size.
void AllocateStorage(GLuint texture, int width, int height, bool bgra);

/// Compiles a shader with the common vertex stage; throws std::runtime_error with the driver's message.
GLuint LinkProgram(const Shader& shader);

}  // namespace platform
