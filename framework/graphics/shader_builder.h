// Every primitive is drawn with one of a family of generated shaders. The drawing state is reduced to feature
// bits, the name id, and the id alone gives the shader's name and source.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/gpu/shader.h"

namespace framework {

class Graphics;
class Image;

class ShaderBuilder {
public:
    static constexpr int NAMEBIT_GUI = 1 << 0;
    static constexpr int NAMEBIT_SETCLIP = 1 << 1;
    static constexpr int NAMEBIT_USECLIP = 1 << 2;
    static constexpr int NAMEBIT_MASKMODE = 1 << 3;
    static constexpr int NAMEBIT_TEXTURE = 1 << 4;
    static constexpr int NAMEBIT_BLEND = 1 << 5;
    static constexpr int NAMEBIT_ADD = 1 << 6;
    static constexpr int NAMEBIT_SUB = 1 << 7;
    static constexpr int NAMEBIT_OPAQUE = 1 << 8;
    static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
    static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
    static constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
    static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
    /// The ratios sum to 255.
    static constexpr int NAMEBIT_INDEX0 = 1 << 13;
    /// The source is added or subtracted.
    static constexpr int NAMEBIT_INDEX1 = 1 << 14;
    /// The destination is darkened.
    static constexpr int NAMEBIT_INDEX2 = 1 << 15;
    static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
    static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
    static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
    static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
    /// Drawn without depth, in the order given: behind all that follows in the batch, or on the screen behind
    /// all that is drawn later over it.
    static constexpr int NAMEBIT_INORDER = 1 << 20;
    static constexpr int NAMEBIT_CLEAR = NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

    /// Before every queue drawn with depth, which covers what is drawn in order whatever the order of calls.
    static constexpr int QUEUE_IN_ORDER = 1900;
    static constexpr int QUEUE_GEOMETRY = 2000;
    static constexpr int QUEUE_ALPHA_TEST = 2450;
    static constexpr int QUEUE_TRANSPARENT = 3000;

    /// Sets every field from the drawing state; `colors` are the primitive's vertex colours.
    void Init(const Graphics& g, Image* img, std::span<const platform::Color> colors, float alpha,
              bool clipRegion, int order, bool depth, bool color, bool stencil);

    int GetNameId() const;
    const std::string& GetName() const { return GetName(GetNameId()); }
    static const std::string& GetName(int nameBits);
    std::string GetCode() const { return GetCode(GetNameId()); }
    static std::string GetCode(int nameId);
    std::unique_ptr<platform::Shader> ToShader() const;

    bool Equals(const platform::Shader& shader) const { return Equals(shader.Name()); }
    bool Equals(const std::string& name) const { return name == GetName(); }

    /// The primitive marks the stencil instead of drawing; with `maskMode` it unmarks it.
    bool setClip = false;
    bool useClip = false;
    bool maskMode = false;
    bool useTexture = false;
    bool useBlendColor = false;
    int renderOperator = 0;
    int renderSrcAlpha = 0;
    int renderDstAlpha = 0;
    /// Drawn at once, outside a batch.
    bool isGUI = false;
    int alphaType = 0;
    int opaTransOrder = 0;
    /// The image is untinted, so vertex colours are ignored.
    bool untiColor = false;
    /// An opaque or alpha-tested untinted image drawn in order, whose every drawn pixel is opaque, or
    /// anything in a batch of the screen, which is drawn from back to front where it overlaps: it needs
    /// neither depth nor discarding the clear pixels, which blending leaves as they were.
    bool inOrder = false;
    bool clearDepth = false;
    bool clearColor = false;
    bool clearStencil = false;

private:
    int OperatorBits() const;

    static inline std::unordered_map<int, std::string> nameCache_;
};

/// The compiled shaders by name. They stay for the run.
class ShaderManager {
public:
    static ShaderManager& GetInstance();

    /// A registered shader, else a built-in one, else null.
    const platform::Shader* Find(const std::string& name);
    const platform::Shader& Regist(std::unique_ptr<platform::Shader> shader);

private:
    static inline std::unique_ptr<ShaderManager> instance_;

    std::unordered_map<std::string, const platform::Shader*> shaders_;
    /// Also those that were replaced, which materials may still use.
    std::vector<std::unique_ptr<platform::Shader>> compiled_;
};

}  // namespace framework
