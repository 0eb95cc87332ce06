// The back end knows only a few ways to blend, so a render mode with any two ratios is drawn as up to four
// passes, each with a simpler mode and scaled colours.
#pragma once

#include "framework/base/array.h"
#include "framework/graphics/graphics.h"

namespace framework {

class Graphics::RenderPass {
public:
    static constexpr int KEEP_OPERATOR = -1;
    /// An image with both opaque and translucent pixels is drawn twice, each time with one kind.
    static constexpr int ORDER_NONE = -1;
    static constexpr int ORDER_OPAQUE = 1;
    static constexpr int ORDER_TRANSLUCENT = 2;

    /// One for a whole primitive, or one for each corner of a quad.
    using ColorList = SmallList<platform::Color, 4>;

    /// No colours stand for white.
    void Init(Graphics& g, int renderOperator, int renderSrcRatio, int renderDstRatio, int colorRatio,
              int alphaRatio, std::span<const platform::Color> colors);

    // Both set the target up and give the colours to draw with; `End` must follow.
    ColorList BeginShape();
    /// For images, which take `BLEND_COLOR` from their material.
    ColorList Begin();
    void End();

    int RenderOperator = KEEP_OPERATOR;
    int RenderSrcRatio = 0;
    int RenderDstRatio = 0;
    ColorList Colors;
    int opaqueTransOrder_ = ORDER_NONE;
    /// In 255ths, for red, green and blue and for alpha.
    int colorRatio_ = 0;
    int alphaRatio_ = 0;

private:
    void _begin();
    platform::Color Weigh(platform::Color color) const;

    Graphics* g_ = nullptr;
    bool pushBlendColor_ = false;
};

/// The passes of one drawing operation, in order.
class Graphics::RenderPlan : public SmallList<RenderPass, RenderCache::MAX_PASSES> {};

/// Keeps a pass begun while it lives.
class ActivePass {
public:
    enum Kind { SHAPE, IMAGE };

    ActivePass(const Graphics::RenderPass& pass, Kind kind)
        : pass_(pass), color_((kind == SHAPE ? pass_.BeginShape() : pass_.Begin())[0]) {}
    ~ActivePass() { pass_.End(); }
    ActivePass(const ActivePass&) = delete;
    ActivePass& operator=(const ActivePass&) = delete;

    const platform::Color& Color() const { return color_; }

private:
    Graphics::RenderPass pass_;
    platform::Color color_;
};

}  // namespace framework
