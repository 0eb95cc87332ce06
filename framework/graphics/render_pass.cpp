/*
 * Splits one drawing operation into passes that the back end can blend, and sets the target up for
 * each of them. `GetRenderPass` reads the current render mode of the `Graphics` and returns a plan
 * of passes, each of which keeps a pointer to that `Graphics`. A pass is then begun with
 * `BeginShape` or `Begin`, drawn with the colours that this returns, and closed with `End`. The
 * blend mode, tint and light are read when the pass begins, not when the plan is made.
 */
#include "framework/graphics/render_pass.h"

#include "framework/graphics/image.h"

namespace framework {

using platform::Color;

Graphics::RenderPlan Graphics::GetRenderPass(const Color& color) {
    return GetRenderPass(nullptr, {&color, 1});
}

Graphics::RenderPlan Graphics::GetRenderPass(Image& image) {
    return GetRenderPass(&image, {});
}

Graphics::RenderPlan Graphics::GetRenderPass(Image* image, std::span<const Color> colors) {
    RenderPlan plan;
    const auto add = [&](int op, int srcRatio, int dstRatio, int colorRatio, int alphaRatio) {
        plan.Add({});
        plan[plan.Size() - 1].Init(*this, op, srcRatio, dstRatio, colorRatio, alphaRatio, colors);
    };
    const int op = renderOperator_;
    const int src = renderSrcRatio_;
    const int dst = renderDstRatio_;
    // The mode in force stays as it is here, so the source ratio can act only by scaling red,
    // green and blue.
    if (setFigureClip_ || renderIsReplace_ || (op != OP_ADD && op != OP_SUB)) {
        add(RenderPass::KEEP_OPERATOR, 255, 255, src, 255);
    } else if (src + dst == 255) {
        add(op, src, dst, 255, src);
    } else {
        // With ratios 200 and 100, the first pass only darkens the destination to 100/255 and the
        // second adds the source at 200/255 over all that is left. A pass that would change
        // nothing is left out, as the first is when the destination ratio is 255.
        if (dst < 255) add(op, 0, dst, 255, 255 - dst);
        if (src > 0) add(op, src, 255, 255, src);
    }

    // Where depth keeps the order, the opaque pixels of a mixed image go first and write it, and the
    // translucent ones follow with what else is translucent; a batch of the screen, and what is drawn in
    // order, blends both at once over what lies behind.
    if (image && !IsRenderGUIMode() && !IsScreenBatch() && !drawnInOrder_ &&
        image->GetAlphaType() == Image::ALPHATYPE_OPATRANS) {
        const int planned = plan.Size();
        // Each copy is appended before its original is tagged. Two passes A and B become A opaque,
        // B opaque, A translucent, B translucent, so all opaque pixels come before the first
        // translucent one.
        for (int i = 0; i < planned; ++i) {
            plan.Add(plan[i]);
            plan[i].opaqueTransOrder_ = RenderPass::ORDER_OPAQUE;
            plan[planned + i].opaqueTransOrder_ = RenderPass::ORDER_TRANSLUCENT;
        }
    }
    return plan;
}

void Graphics::RenderPass::Init(Graphics& g, int renderOperator, int renderSrcRatio, int renderDstRatio,
                                int colorRatio, int alphaRatio, std::span<const Color> colors) {
    g_ = &g;
    RenderOperator = renderOperator;
    RenderSrcRatio = renderSrcRatio;
    RenderDstRatio = renderDstRatio;
    colorRatio_ = colorRatio;
    alphaRatio_ = alphaRatio;
    pushBlendColor_ = false;
    opaqueTransOrder_ = ORDER_NONE;
    Colors = {};
    for (const Color& color : colors) Colors.Add(color);
    // The list must never be empty, as `ActivePass` reads its first entry.
    if (colors.empty()) Colors.Add(Color::White());
}

// What is pushed here is remembered, so that `End` pops exactly that and no more.
void Graphics::RenderPass::_begin() {
    if (RenderOperator != KEEP_OPERATOR) g_->PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
    // A pass that only darkens the destination must do so without the tint.
    pushBlendColor_ = RenderSrcRatio == 0 && RenderDstRatio < 255 && g_->blendMode_ == BLEND_COLOR;
    if (pushBlendColor_) g_->PushBlendMode(BLEND_NONE, 0);
}

// Scales by the ratios of the pass, and under `BLEND_LIGHT` also by the light's colour and
// strength. The light leaves alpha alone.
Color Graphics::RenderPass::Weigh(Color color) const {
    const float ratio = colorRatio_ / 255.0f;
    color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a * (alphaRatio_ / 255.0f)};
    if (g_->blendMode_ != BLEND_LIGHT) return color;
    const Color& light = g_->blendColor_;
    return {color.r * light.r * light.a, color.g * light.g * light.a, color.b * light.b * light.a, color.a};
}

Graphics::RenderPass::ColorList Graphics::RenderPass::BeginShape() {
    _begin();
    const Color& tint = g_->blendColor_;
    // The tint's alpha is its share of the result: a tint of 1 at alpha 0.25 over a value of 0.2
    // gives 0.25 + 0.15 = 0.4.
    const auto mix = [&](float blend, float value) { return blend * tint.a + value * (1 - tint.a); };
    ColorList result;
    for (Color c : Colors) {
        // The mode is tested after `_begin`, which may have switched the tint off for this pass.
        if (g_->blendMode_ == BLEND_COLOR) c = {mix(tint.r, c.r), mix(tint.g, c.g), mix(tint.b, c.b), c.a};
        result.Add(Weigh(c));
    }
    return result;
}

Graphics::RenderPass::ColorList Graphics::RenderPass::Begin() {
    _begin();
    ColorList result;
    for (const Color& color : Colors) result.Add(Weigh(color));
    return result;
}

void Graphics::RenderPass::End() {
    if (RenderOperator != KEEP_OPERATOR) g_->PopRenderMode();
    if (pushBlendColor_) g_->PopBlendMode();
}

}  // namespace framework
