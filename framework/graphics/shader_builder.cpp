/*
 * Turns the state of one primitive into a shader. Init settles the fields, GetNameId packs them
 * into an int, and BuildName and GetCode read that int back into a name and a text: render-state
 * lines, then a fragment body. GetNameId and GetCode tell three kinds apart in the same order:
 * clears, figures that only write the stencil, and ordinary drawing. ShaderManager finds shaders
 * by name alone, so ids that need different source must also get different names.
 */
#include "framework/graphics/shader_builder.h"

#include <algorithm>

#include "framework/base/log.h"
#include "framework/graphics/image.h"
#include "framework/graphics/render_pass.h"

namespace framework {
namespace {

using Bits = ShaderBuilder;
using RenderPass = Graphics::RenderPass;

// Alphas are compared with a margin rather than with exactly 0 and 1. The fragment texts below
// spell out the same 0.01 and 0.99, so change them together.
constexpr float ALMOST_CLEAR = 0.01f;
constexpr float ALMOST_OPAQUE = 0.99f;

int BitIf(bool condition, int bit) {
    return condition ? bit : 0;
}

struct NamePart {
    int bit;
    const char* text;
};

constexpr NamePart CLEAR_PARTS[] = {{Bits::NAMEBIT_CLEAR_COLOR, "Color"},
                                    {Bits::NAMEBIT_CLEAR_DEPTH, "Depth"},
                                    {Bits::NAMEBIT_CLEAR_STENCIL, "Stencil"}};
// Table order is name order, whatever the bit values, so the index digit follows its operator: a
// texture with the ADD, INDEX1 and TRANSPARENT bits gets a name ending in "Texture-Add1-Trans".
constexpr NamePart SUFFIX_PARTS[] = {
    {Bits::NAMEBIT_BLEND, "Blend"},      {Bits::NAMEBIT_ADD, "-Add"},
    {Bits::NAMEBIT_SUB, "-Sub"},         {Bits::NAMEBIT_INDEX0, "0"},
    {Bits::NAMEBIT_INDEX1, "1"},         {Bits::NAMEBIT_INDEX2, "2"},
    {Bits::NAMEBIT_OPAQUE, "-Opaque"},   {Bits::NAMEBIT_TRANSPARENT, "-Trans"},
    {Bits::NAMEBIT_ALPHATEST, "-Alpha"}, {Bits::NAMEBIT_OPATRANS1, "OT1"},
    {Bits::NAMEBIT_OPATRANS2, "OT2"},    {Bits::NAMEBIT_INORDER, "-Ordered"}};

std::string JoinParts(int id, std::span<const NamePart> parts) {
    std::string text;
    for (const NamePart& part : parts) {
        if (id & part.bit) text += part.text;
    }
    return text;
}

std::string BuildName(int id) {
    if (id & Bits::NAMEBIT_CLEAR) return "Orvane/Clear/" + JoinParts(id, CLEAR_PARTS);
    std::string name = "Orvane/";
    if (id & Bits::NAMEBIT_GUI) name += "GUI/";
    if (id & Bits::NAMEBIT_SETCLIP) name += id & Bits::NAMEBIT_MASKMODE ? "Mask/" : "Clip/";
    if (id & Bits::NAMEBIT_UNTICOLOR) name += "Unc/";
    if (id & Bits::NAMEBIT_USECLIP) name += "Clipped";
    name += id & Bits::NAMEBIT_TEXTURE ? "Texture" : "Shape";
    return name + JoinParts(id, SUFFIX_PARTS);
}

std::string QueueLine(int queue) {
    return "queue " + std::to_string(queue) + "\n";
}

std::string ClearCode(int id) {
    std::string code = QueueLine(Bits::QUEUE_GEOMETRY) + "depth-test off\n";
    if (id & Bits::NAMEBIT_CLEAR_DEPTH) code += "depth-write on\n";
    // The fragment sets a colour in every case, so a clear of depth or stencil alone has to mask
    // it out, or it would paint over the picture.
    if (!(id & Bits::NAMEBIT_CLEAR_COLOR)) code += "color-write off\n";
    if (id & Bits::NAMEBIT_CLEAR_STENCIL) code += "stencil write 0\n";
    return code + "fragment\ncolor = vertexColor;\n";
}

std::string ClipFigureCode(int id) {
    std::string code = QueueLine(Bits::QUEUE_TRANSPARENT) + "color-write off\n";
    code += id & Bits::NAMEBIT_MASKMODE ? "stencil write 0\n" : "stencil write 1\n";
    if (!(id & Bits::NAMEBIT_TEXTURE)) return code + "fragment\ncolor = vec4(1.0);\n";
    // A discarded pixel leaves the stencil as it was, so the clear parts of an image do not count
    // as part of the figure.
    return code + "fragment\ncolor = texture(_MainTex, texcoord);\nif (color.a < 0.01) discard;\n";
}

const char* BlendLine(int id) {
    const bool subtract = id & Bits::NAMEBIT_SUB;
    if (id & Bits::NAMEBIT_OPAQUE) return "";
    // Tested before the operator, because darkening is the same for both: no source colour is
    // taken, and at a source alpha of 0.25 the destination keeps 75% of its own.
    if (id & Bits::NAMEBIT_INDEX2) return "blend add Zero OneMinusSrcAlpha One OneMinusSrcAlpha\n";
    if (id & Bits::NAMEBIT_INDEX1) {
        return subtract ? "blend subtract SrcAlpha One SrcAlpha One\n"
                        : "blend add SrcAlpha One SrcAlpha One\n";
    }
    return subtract ? "blend subtract SrcAlpha One One OneMinusSrcAlpha\n"
                    : "blend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\n";
}

std::string DepthLines(int id) {
    // What is drawn at once lies nearest of all, so testing its depth would only cost time.
    if (id & Bits::NAMEBIT_GUI) return QueueLine(Bits::QUEUE_GEOMETRY) + "depth-test off\n";
    // Darkening goes before the source is added.
    const int earlier = id & Bits::NAMEBIT_INDEX2 ? 1 : 0;
    // What is drawn in order is covered by all that follows, so it need not hold anything back, and it goes
    // before all that is drawn with depth.
    if (id & Bits::NAMEBIT_INORDER) return QueueLine(Bits::QUEUE_IN_ORDER) + "depth-test off\n";
    // Unlike the return below, this one asks for no depth writes. With INDEX2 the queue is 2999,
    // just before additions at 3000.
    if (id & Bits::NAMEBIT_TRANSPARENT) return QueueLine(Bits::QUEUE_TRANSPARENT - earlier);
    const int queue = id & Bits::NAMEBIT_ALPHATEST ? Bits::QUEUE_ALPHA_TEST : Bits::QUEUE_GEOMETRY;
    return QueueLine(queue - earlier) + "depth-write on\n";
}

const char* ColorStatements(int id) {
    if (!(id & Bits::NAMEBIT_TEXTURE)) return "color = vertexColor;\n";
    if (id & Bits::NAMEBIT_BLEND) {
        // The blend colour is scaled by the texel's own alpha, so clear texels take on none of it.
        return "color = texture(_MainTex, texcoord);\n"
               "color.rgb = color.rgb * (1.0 - _BlendAlpha) + _BlendColor.rgb * color.a * _BlendAlpha;\n"
               "color *= vertexColor;\n";
    }
    return id & Bits::NAMEBIT_UNTICOLOR ? "color = texture(_MainTex, texcoord);\n"
                                        : "color = texture(_MainTex, texcoord) * vertexColor;\n";
}

// The two passes of a mixed image split at 0.99, so that a pixel is kept by exactly one of them;
// 0.99 itself falls to the second. These tests come first because an id of the opaque pass can
// carry ALPHATEST as well, and would otherwise get the weaker 0.01 test.
const char* AlphaTest(int id) {
    if (id & Bits::NAMEBIT_OPATRANS1) return "if (color.a <= 0.99) discard;\n";
    if (id & Bits::NAMEBIT_OPATRANS2) return "if (color.a > 0.99) discard;\n";
    return id & Bits::NAMEBIT_ALPHATEST && !(id & Bits::NAMEBIT_INORDER) ? "if (color.a < 0.01) discard;\n"
                                                                         : "";
}

std::string DrawingCode(int id) {
    return DepthLines(id) + BlendLine(id) + (id & Bits::NAMEBIT_USECLIP ? "stencil inside\n" : "") +
           "fragment\n" + ColorStatements(id) + AlphaTest(id);
}

}  // namespace

void ShaderBuilder::Init(const Graphics& g, Image* img, std::span<const platform::Color> colors, float alpha,
                         bool clipRegion, int order, bool depth, bool color, bool stencil) {
    useTexture = img != nullptr;
    renderSrcAlpha = g.renderSrcRatio_;
    renderDstAlpha = g.renderDstRatio_;
    // A full source added to none of the destination is the same as replacing it, so 255 and 0
    // become OP_REPL, while 255 and 255 stay OP_ADD. The tests further down read `renderOperator`,
    // so it has to be settled first.
    const bool replaces =
        g.renderOperator_ == Graphics::OP_ADD && renderSrcAlpha >= 255 && renderDstAlpha == 0;
    renderOperator = replaces ? Graphics::OP_REPL : g.renderOperator_;
    isGUI = g.IsRenderGUIMode();

    setClip = clipRegion || g.setFigureClip_;
    useClip = g.IsClipEnable();
    maskMode = g.setFigureClip_ && g.isFigureClipMask_;
    useBlendColor = !setClip && g.blendMode_ == Graphics::BLEND_COLOR;
    const auto white = [](const platform::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; };
    untiColor = !setClip && img && renderOperator == Graphics::OP_REPL && alpha >= ALMOST_OPAQUE &&
                renderSrcAlpha >= 255 && g.blendMode_ == Graphics::BLEND_NONE &&
                std::ranges::all_of(colors, white);

    // The screen's batches draw from back to front themselves, whatever is drawn. Elsewhere a tint that
    // keeps the image's alpha leaves its pixels as opaque as they were.
    const bool screenBatch = g.IsScreenBatch();
    const bool keepsAlpha = !setClip && img && renderOperator == Graphics::OP_REPL &&
                            alpha >= ALMOST_OPAQUE &&
                            std::ranges::all_of(colors, [](const platform::Color& c) { return c.a >= 1; });
    // Only provisional outside a screen batch, since `alphaType` is not settled yet; the last line
    // of Init may take it back.
    inOrder = screenBatch || (g.IsDrawnInOrder() && keepsAlpha && !isGUI && order == RenderPass::ORDER_NONE);

    clearDepth = depth;
    clearColor = color;
    clearStencil = stencil;

    opaTransOrder = order;
    alphaType = img ? img->GetAlphaType() : Image::ALPHATYPE_UNKNOWN;
    // Blended in order over what lies behind, opaque and translucent pixels alike come out as the two passes
    // of a mixed image would have them.
    if (alphaType == Image::ALPHATYPE_OPATRANS && inOrder && !screenBatch) {
        alphaType = Image::ALPHATYPE_ALPHATEST;
    }
    // Later tests override earlier ones from here on: the pass picks one half of a mixed image,
    // then an operator other than OP_REPL or a partial alpha forces blending. An opaque image at
    // alpha 0.5 thus ends as TRANSPARENT.
    if (order == RenderPass::ORDER_OPAQUE) alphaType = Image::ALPHATYPE_ALPHATEST;
    if (order == RenderPass::ORDER_TRANSLUCENT || renderOperator != Graphics::OP_REPL) {
        alphaType = Image::ALPHATYPE_TRANSPARENT;
    }
    // An image left as OPAQUE would paint solid even at alpha 0, because BlendLine gives that type
    // no blending.
    if (alpha < ALMOST_CLEAR) {
        if (alphaType == Image::ALPHATYPE_OPAQUE) alphaType = Image::ALPHATYPE_ALPHATEST;
    } else if (alpha <= ALMOST_OPAQUE) {
        alphaType = Image::ALPHATYPE_TRANSPARENT;
    }
    inOrder &= screenBatch || alphaType == Image::ALPHATYPE_OPAQUE || alphaType == Image::ALPHATYPE_ALPHATEST;
}

int ShaderBuilder::OperatorBits() const {
    // Checked first, so 0 and 255 also count as balanced. Of the other OP_ADD pairs, 255 and 255
    // give INDEX1 and 255 and 100 give INDEX2; OP_SUB instead goes by whether the source ratio is
    // below 1.
    const bool balanced = renderSrcAlpha + renderDstAlpha == 255;
    switch (renderOperator) {
        case Graphics::OP_SUB:
            return NAMEBIT_SUB | (balanced             ? NAMEBIT_INDEX0
                                  : renderSrcAlpha < 1 ? NAMEBIT_INDEX2
                                                       : NAMEBIT_INDEX1);
        case Graphics::OP_ADD:
            return NAMEBIT_ADD | (balanced                ? NAMEBIT_INDEX0
                                  : renderDstAlpha == 255 ? NAMEBIT_INDEX1
                                                          : NAMEBIT_INDEX2);
        case Graphics::OP_REPL: return BitIf(alphaType == Image::ALPHATYPE_OPAQUE, NAMEBIT_OPAQUE);
        default: return 0;
    }
}

int ShaderBuilder::GetNameId() const {
    const int clears = BitIf(clearDepth, NAMEBIT_CLEAR_DEPTH) | BitIf(clearColor, NAMEBIT_CLEAR_COLOR) |
                       BitIf(clearStencil, NAMEBIT_CLEAR_STENCIL);
    if (clears != 0) return clears;

    int id = BitIf(isGUI, NAMEBIT_GUI) | BitIf(useTexture, NAMEBIT_TEXTURE);
    if (setClip) return id | NAMEBIT_SETCLIP | BitIf(maskMode, NAMEBIT_MASKMODE);

    id |= BitIf(useClip, NAMEBIT_USECLIP) | BitIf(useBlendColor, NAMEBIT_BLEND) |
          BitIf(untiColor, NAMEBIT_UNTICOLOR) | OperatorBits();
    // Drawing at once needs no alpha type or pass for its depth lines, as DepthLines returns
    // before it would read them; leaving them out also keeps the number of different shaders down.
    if (isGUI) return id;
    return id | BitIf(alphaType == Image::ALPHATYPE_TRANSPARENT, NAMEBIT_TRANSPARENT) |
           BitIf(alphaType == Image::ALPHATYPE_ALPHATEST, NAMEBIT_ALPHATEST) |
           BitIf(inOrder, NAMEBIT_INORDER) |
           BitIf(opaTransOrder == RenderPass::ORDER_OPAQUE, NAMEBIT_OPATRANS1) |
           BitIf(opaTransOrder == RenderPass::ORDER_TRANSLUCENT, NAMEBIT_OPATRANS2);
}

const std::string& ShaderBuilder::GetName(int nameBits) {
    // A new entry starts as an empty string, which marks a name still to be built. References into
    // an unordered_map survive later insertions, so the returned one stays valid.
    std::string& name = nameCache_[nameBits];
    if (name.empty()) name = BuildName(nameBits);
    return name;
}

std::string ShaderBuilder::GetCode(int nameId) {
    const std::string head = "shader " + GetName(nameId) + "\n";
    if (nameId & NAMEBIT_CLEAR) return head + ClearCode(nameId);
    return head + (nameId & NAMEBIT_SETCLIP ? ClipFigureCode(nameId) : DrawingCode(nameId));
}

std::unique_ptr<platform::Shader> ShaderBuilder::ToShader() const {
    Log::Info("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + GetName());
    return std::make_unique<platform::Shader>(GetCode());
}

ShaderManager& ShaderManager::GetInstance() {
    if (!instance_) instance_ = std::make_unique<ShaderManager>();
    return *instance_;
}

const platform::Shader* ShaderManager::Find(const std::string& name) {
    if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;
    const platform::Shader* builtIn = platform::Shader::Find(name);
    if (builtIn) shaders_[name] = builtIn;
    return builtIn;
}

const platform::Shader& ShaderManager::Regist(std::unique_ptr<platform::Shader> shader) {
    // The vector holds pointers, so the shader itself keeps its address when the vector grows, and
    // the raw pointers in `shaders_` stay valid. A second shader of the same name takes over the
    // entry while the first stays alive here.
    const platform::Shader& kept = *compiled_.emplace_back(std::move(shader));
    shaders_[kept.Name()] = &kept;
    return kept;
}

}  // namespace framework
