// Drawing and measuring whole marked-up texts, with the most recent layouts kept for the next repaint.
#include "framework/graphics/graphics.h"
#include "framework/graphics/text_format.h"
#include "framework/graphics/text_layout.h"
#include "framework/text/language.h"

namespace framework {
namespace {

/// Wide enough that a measured text is never shrunk.
constexpr float MEASURING_WIDTH = 1000;

// UI thread only.
constinit Array<std::shared_ptr<TextLayout>, TextLayout::DEFAULT_CACHE_SIZE> cache;
constinit int cachePointer = 0;

std::shared_ptr<TextLayout> GetLayout(const std::string& text, float w, float h, int color, int lineSpace,
                                      int anchor, int fontSize, float scale) {
    if (auto cached = TextLayout::SearchCache(text, w, h, color, lineSpace, anchor, fontSize, scale))
        return cached;
    auto layout = std::make_shared<TextLayout>(true, true);
    layout->SetGraphicsScale(scale);
    layout->SetSize(w, h);
    layout->SetColor(color);
    layout->SetLineSpace(lineSpace);
    layout->SetAnchor(anchor);
    layout->multiLine_ = lineSpace >= 1;
    // Texts from code carry names and counts, so their lines are only known here.
    layout->cleanBreaks_ = layout->multiLine_;
    layout->SetFontSize(fontSize);
    layout->SetText(text);
    layout->Flush();
    TextLayout::AddCache(layout);
    return layout;
}

/// A copy of a font at the size that a format or the localised reduction asks for. A reduction
/// stays locked while this lives, so that the layout does not apply it again.
class FormattedFont {
public:
    FormattedFont(const Font& original, const TextFormat* lf)
        : font(original), reduced((!lf || lf->GetFont() == TextFormat::NONE) && font.IsNeedLocalizeScale()) {
        if (const int size = font.GetFormattedSize(lf); size != font.GetSize()) font.SetSize(size, true);
        if (reduced) Font::LockLocalizeSetting();
    }
    ~FormattedFont() {
        if (reduced) Font::UnlockLocalizeSetting();
    }

    Font font;
    const bool reduced;
};

/// Switches the font-scale offset off for a text that is not anchored by its top.
class FontOffsetScope {
public:
    FontOffsetScope(Graphics& g, bool topAnchored) : g_(g), saved_(g.fontScaleOffsetEnable_) {
        if (!topAnchored) g.fontScaleOffsetEnable_ = false;
    }
    ~FontOffsetScope() { g_.fontScaleOffsetEnable_ = saved_; }

private:
    Graphics& g_;
    bool saved_;
};

}  // namespace

void TextLayout::Draw(Graphics& g, const std::string& text, float x, float y, int color, int anchor) {
    Draw(nullptr, g, text, x, y, color, anchor);
}

void TextLayout::Draw(const TextFormat* lf, Graphics& g, const std::string& text, float x, float y, int color,
                      int anchor) {
    Draw(lf, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::GetLineSpace(), anchor);
}

void TextLayout::Draw(Graphics& g, const std::string& text, float x, float y, float w, float h, int color,
                      int lineSpace, int anchor) {
    Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor);
}

void TextLayout::Draw(const TextFormat* lf, Graphics& g, const std::string& text, float x, float y, float w,
                      float h, int color, int lineSpace, int anchor) {
    if (anchor == 0) anchor = Graphics::ANCHOR_DEFAULT;
    if (lf && !Language::Japanese()) {
        x = static_cast<int>(lf->GetX(x) + 0.01f);
        y = static_cast<int>(lf->GetY(y) + 0.01f);
        anchor = lf->GetAnchor(anchor);
    }
    const bool topAnchored = !(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM));
    const FormattedFont formatted(g.font_, lf);
    if (formatted.reduced && topAnchored) y += (g.font_.GetHeight() - formatted.font.GetHeight()) * 0.5f;
    const FontOffsetScope offset(g, topAnchored);
    GetLayout(text, w, h, color, lineSpace, anchor, formatted.font.GetSize(), g.GetScale())->Draw(g, x, y);
}

float TextLayout::StringWidthF(const TextFormat* lf, const Font& font, const std::string& text) {
    const FormattedFont formatted(font, lf);
    return GetLayout(text, MEASURING_WIDTH, formatted.font.GetHeight(), Graphics::BLACK, 0,
                     Graphics::ANCHOR_DEFAULT, formatted.font.GetSize(), 100)
        ->textWidth_;
}

std::shared_ptr<TextLayout> TextLayout::SearchCache(const std::string& text, float w, float h, int color,
                                                    int lineSpace, int anchor, int font, float scaleRatio) {
    for (const std::shared_ptr<TextLayout>& lay : cache) {
        if (lay && lay->text_ == text && lay->width_ == w && lay->requestedHeight_ == h &&
            lay->color_ == color && lay->lineSpace_ == lineSpace && lay->anchor_ == anchor &&
            lay->requestedFontSize_ == font && lay->scaleRatio_ == scaleRatio) {
            return lay;
        }
    }
    return nullptr;
}

void TextLayout::AddCache(std::shared_ptr<TextLayout> lay) {
    cache[cachePointer] = std::move(lay);
    cachePointer = (cachePointer + 1) % DEFAULT_CACHE_SIZE;
}

void TextLayout::ClearCache() {
    // Emptied, not only rewound: a layout kept from another language's face or another font scale would
    // still be found for its text and drawn with the widths it was measured at.
    cache.Fill(nullptr);
    cachePointer = 0;
}

}  // namespace framework
