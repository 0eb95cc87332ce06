/*
 * Keeps small pictures under string keys, and measures and draws them among text of a given font
 * height. Sizes are scaled by the font height over DESIGN_SIZE, and a tag's own values take the
 * place of the pictograph's defaults. GetFrame turns a count of draws into a frame number, which
 * ReachesRows and Draw take.
 */
#include "framework/graphics/pictograph.h"

#include <algorithm>
#include <map>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/ui_thread.h"

namespace framework {
namespace {

// A map leaves its entries in place as others are added, so references and pointers handed out
// stay valid.
std::map<std::string, Pictograph>& Registry() {
    static std::map<std::string, Pictograph> pictographs;
    return pictographs;
}

float ScaleFor(int fontHeight) {
    return static_cast<float>(fontHeight) / Pictograph::DESIGN_SIZE;
}

// Cuts the fraction off; the small addition saves a product that falls just short, so 23.995 gives
// 24 while 23.5 gives 23.
int WholePixels(float length) {
    return static_cast<int>(length + 0.01f);
}

}  // namespace

Pictograph::Pictograph(std::string key, std::shared_ptr<framework::Seb> seb, int frame, int wait, int x,
                       int y, int margin)
    : key_(std::move(key)),
      Seb(std::move(seb)),
      Frame(frame),
      Wait(std::max(1, wait)),
      X(x),
      Y(y),
      Margin(margin) {}

bool Pictograph::HasFrames() const {
    return Seb && Seb->GetMaxFrame() > 0;
}

int Pictograph::GetWidth(const PictographTag& tag, int fontHeight) const {
    if (!HasFrames()) return 0;
    // An animated tag is measured by a rectangle tied to no frame, so the width holds still while
    // it plays.
    const Seb::Bounds bounds = tag.frame.value_or(Frame) == ANIMATE ? Seb->GetBoundingRect()
                                                                    : Seb->GetBoundingRect(GetFrame(tag, 0));
    float right = bounds.x + bounds.w;
    float bottom = bounds.y + bounds.h;
    Transform.MapPoints(right, bottom);
    return WholePixels((tag.x.value_or(X) + Margin + static_cast<int>(right + 0.9f)) * ScaleFor(fontHeight));
}

// Needs HasFrames, or the remainder would divide by zero. With a wait of 3 and 4 frames, draw 7
// shows frame 2 and draw 12 is back at frame 0.
int Pictograph::GetFrame(const PictographTag& tag, int draws) const {
    const int frame = tag.frame.value_or(Frame);
    if (frame == ANIMATE) return draws / std::max(1, tag.wait.value_or(Wait)) % Seb->GetMaxFrame();
    return std::clamp(frame, 0, Seb->GetMaxFrame() - 1);
}

bool Pictograph::ReachesRows(const PictographTag& tag, int frame, int fontHeight, float top,
                             float bottom) const {
    const Seb::Bounds bounds = Seb->GetBoundingRect(frame);
    const float y = tag.y.value_or(Y);
    const float scale = ScaleFor(fontHeight);
    return y + scale * (bounds.y + bounds.h) >= top && y + scale * bounds.y <= bottom;
}

void Pictograph::Draw(Graphics& g, const PictographTag& tag, int frame, int fontHeight, PointF at) const {
    const float scale = ScaleFor(fontHeight);
    for (const std::optional<Sprite>& layer : Seb->GetSprites(frame)) {
        // A layer may be empty in this frame or have no texture.
        if (!layer || (*layer)[Seb::SP_TEX_ID] < 0) continue;
        const Sprite& sp = *layer;
        const SpriteBlendScope blend(g, sp);
        std::optional<MatrixScope> transform;
        if (!Transform.IsIdentity()) transform.emplace(g, Transform);
        g.DrawScaledImage(
            Seb->GetSpriteImage(Seb->GetImages(), sp), at.x + tag.x.value_or(X) + scale * sp[Seb::SP_TRANS_X],
            at.y + tag.y.value_or(Y) + scale * sp[Seb::SP_TRANS_Y], WholePixels(scale * sp[Seb::SP_W]),
            WholePixels(scale * sp[Seb::SP_H]), sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    }
}

Pictograph& TextLayout::AddPictograph(const std::string& key, std::shared_ptr<Seb> seb, int frame, int wait,
                                      int x, int y, int margin) {
    // Adding a key again overwrites the entry in place, so earlier pointers to it see the new
    // pictograph. The lambda returns a pointer because a plain return would copy the entry.
    return *OnUiThread([&] {
        const Pictograph pictograph(key, std::move(seb), frame, wait, x, y, margin);
        return &Registry().insert_or_assign(key, pictograph).first->second;
    });
}

Pictograph* TextLayout::GetPictograph(const std::string& key) {
    const auto entry = Registry().find(key);
    return entry == Registry().end() ? nullptr : &entry->second;
}

}  // namespace framework
