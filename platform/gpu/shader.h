// Shaders and materials. A shader's source is a few lines of settings followed by a fragment program:
//
//     shader NAME
//     queue 3000
//     blend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha   (or "subtract"; colour factors, then alpha)
//     depth-test off            (less-or-equal otherwise)
//     depth-write on
//     color-write off
//     stencil inside            (draw where it is not 0; "write 0" and "write 1" set it)
//     fragment
//     ...GLSL ES 3.00 statements that set `color`, or discard...
//
// The statements may read `vertexColor`, `texcoord`, the sampler `_MainTex`, `_BlendColor` and `_BlendAlpha`.
// Without a blend line the colour is written as it is.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gpu/color.h"
#include "platform/gpu/texture.h"

namespace platform {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha };
enum class StencilUse { None, Inside, WriteZero, WriteOne };

struct Blending {
    bool enabled = false;
    /// Destination minus source.
    bool subtract = false;
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;
};

class Shader {
public:
    /// Throws std::invalid_argument on a setting it does not know. The GPU compiles it at its first use.
    explicit Shader(std::string_view source);
    /// The built-in shader of that name, or null.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    int RenderQueue() const { return renderQueue_; }
    const std::string& Fragment() const { return fragment_; }
    bool SamplesTexture() const { return samplesTexture_; }
    /// Whether the statements use the texture coordinates and the sampler only as `texture(_MainTex,
    /// texcoord)`, so that a picture placed among others is sampled as it would be on its own.
    bool SamplesAtTexcoordOnly() const { return samplesAtTexcoordOnly_; }

    Blending blending;
    bool depthTest = true;
    bool depthWrite = false;
    bool colorWrite = true;
    StencilUse stencil = StencilUse::None;

private:
    void ReadSetting(const std::string& line);

    std::string name_;
    int renderQueue_ = 0;
    std::string fragment_;
    bool samplesTexture_ = false;
    bool samplesAtTexcoordOnly_ = false;
};

/// A shader with the values of its parameters.
struct Material {
    const Shader* shader = nullptr;
    /// White when there is none.
    std::weak_ptr<Texture> mainTexture;
    Color blendColor = Color::White();
    float blendAlpha = 1;
};

}  // namespace platform
