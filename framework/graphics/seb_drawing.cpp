/*
 * Draws the sprites of an animation onto a `Graphics`. The overload with a line number draws the
 * current frame through `DrawFrame`, which looks up one layer or all of them and passes each
 * result to the overload that takes a sprite. That one applies the sprite's offset and blend, then
 * draws a picture for an id of 0 or more and a shape for a negative one. Layers are drawn in
 * ascending order, so later ones lie on top. Offset matrix and blend mode last for one sprite
 * only.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "platform/fault.h"

namespace framework {
namespace {

constexpr int FULL = 255;

void DrawShape(Graphics& g, float x, float y, const Sprite& sp) {
    const int kind = sp[Seb::SP_TEX_ID];
    // The remaining negative ids are not drawn at all; hidden lines and rectangles end here.
    if (kind != Seb::TEXID_FRECT && kind != Seb::TEXID_RECT && kind != Seb::TEXID_LINE) return;
    // The colour's alpha acts through the blend alone.
    g.SetColor(sp[Seb::SP_COLOR] | Graphics::BLACK);
    const float w = sp[Seb::SP_W];
    const float h = sp[Seb::SP_H];
    if (kind == Seb::TEXID_FRECT) g.FillRect(x, y, w, h);
    if (kind == Seb::TEXID_RECT) g.DrawRect(x, y, w, h);
    // For a line, width and height are the way from its start to its end.
    if (kind == Seb::TEXID_LINE) g.DrawLine(x, y, x + w, y + h, 1);
}

void DrawPicture(Graphics& g, float x, float y, Image* image, const Sprite& sp) {
    if (!image) return;
    // The mirror fields are 0 or 1, so each either adds its flag or nothing.
    const int flip =
        sp[Seb::SP_REVERS_U] * Graphics::FLIP_HORIZONTAL + sp[Seb::SP_REVERS_V] * Graphics::FLIP_VERTICAL;
    if (flip != Graphics::FLIP_NONE) g.SetFlipMode(flip);
    g.DrawImage(image, x, y, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    // Without this, whatever is drawn next would be mirrored too.
    if (flip != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
}

}  // namespace

SpriteBlendScope::SpriteBlendScope(Graphics& g, const Sprite& sprite) : g_(g) {
    const int blend = sprite[Seb::SP_BLEND];
    // An opaque sprite pushes nothing and is drawn in the mode that the caller has set.
    if (blend < Seb::BLEND_TRANSLUCENT || blend > Seb::BLEND_SUBTRACT) return;
    int alpha = sprite[Seb::SP_COLOR] >> 24 & 0xFF;
    if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
        // Carries the fading of the surrounding mode over into the sprite's own: alpha 128 under a
        // source ratio of 128 becomes 128 * 128 / 255 = 64.
        alpha = std::min(FULL, alpha * g.GetRenderModeSrcRatio() / FULL);
    }
    // A translucent sprite's ratios add up to 255, such as 64 and 191. Adding and subtracting
    // leave the destination at its full 255.
    g.PushRenderMode(blend == Seb::BLEND_SUBTRACT ? Graphics::OP_SUB : Graphics::OP_ADD, alpha,
                     blend == Seb::BLEND_TRANSLUCENT ? FULL - alpha : FULL);
    pushed_ = true;
}

SpriteBlendScope::~SpriteBlendScope() {
    // Popping without a push of its own would take away the caller's mode.
    if (pushed_) g_.PopRenderMode();
}

Image* Seb::GetSpriteImage(const ImageArray& img, const Sprite& sp) const {
    const int id = sp[SP_TEX_ID];
    if (id >= 0 && id < img.Size() && img[id]) return img[id].get();
    if (!manager_) {
        platform::ReportFault(fmt::format("missing picture {} of the animation [{}], of no pack", id, name_));
    } else if (&img == &manager_->img) {
        platform::ReportFault("missing " + manager_->Describe(ResourceManager::RES_IMAGE, id) + " for " +
                              manager_->DescribeSeb(*this));
    } else {
        platform::ReportFault(fmt::format("missing picture {} for {}, of the pictures it was given", id,
                                          manager_->DescribeSeb(*this)));
    }
    return nullptr;
}

void Seb::Draw(Graphics& g, float x, float y, const ImageArray& img, int lineNo) const {
    DrawFrame(g, x, y, img, currentFrame_, lineNo);
}

void Seb::DrawFrame(Graphics& g, float x, float y, const ImageArray& img, int frame, int lineNo) const {
    // A layer that is empty at this frame, or that does not exist, gives an empty sprite, which
    // the overload below skips.
    if (lineNo != ALL_LINES) return Draw(g, x, y, img, GetSprite(frame, lineNo));
    for (int line = 0; line < GetLayersNum(); ++line) Draw(g, x, y, img, GetSprite(frame, line));
}

void Seb::Draw(Graphics& g, float x, float y, const ImageArray& img, const std::optional<Sprite>& sp) const {
    if (!sp) return;
    const Sprite& sprite = *sp;
    // Under a local matrix the offset must turn and scale with the rest of the animation.
    std::optional<MatrixScope> offset;
    if (g.CheckLocalMatrix()) {
        offset.emplace(g, Matrix::TranslateTemporary(sprite[SP_TRANS_X], sprite[SP_TRANS_Y]));
    } else {
        x += sprite[SP_TRANS_X];
        y += sprite[SP_TRANS_Y];
    }
    const SpriteBlendScope blend(g, sprite);
    if (sprite[SP_TEX_ID] >= 0) {
        DrawPicture(g, x, y, GetSpriteImage(img, sprite), sprite);
    } else {
        DrawShape(g, x, y, sprite);
    }
}

}  // namespace framework
