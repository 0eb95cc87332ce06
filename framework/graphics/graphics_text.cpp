// Fonts and strings.
#include <algorithm>
#include <cmath>

#include "framework/base/log.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/text_format.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/config.h"
#include "framework/text/language.h"
#include "platform/gpu/gpu.h"

namespace framework {
namespace {

// Lets DrawText() see whether the caller asked for a vertical position at all.
constexpr int VERTICAL_ANCHORS = Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
// The eight neighbours of a point. The centre is left out because the text itself goes there last.
constexpr Point OUTLINE_DIRECTIONS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool Contains(const std::string& text, char character) {
    return text.find(character) != std::string::npos;
}

/// Outside Japanese, applies a text format or else the reduced size to a font and a position, and gives the
/// font its size back afterwards.
class LocalizedText {
public:
    // Changes the font, position and anchor of the caller in place, so whatever is measured during
    // the lifetime of this object uses the adjusted size.
    LocalizedText(Font& font, const TextFormat* lf, float& x, float& y, int& anchor) : font_(font) {
        const bool sized = lf && lf->GetFont() != TextFormat::NONE;
        if (lf && !Language::Japanese()) {
            if (sized && lf->GetFont() != font.GetSize()) Resize(lf->GetFont());
            x = lf->GetX(x);
            y = lf->GetY(y);
            anchor = lf->GetAnchor(anchor);
        }
        // A format that names a size rules out the reduced size, even in Japanese, where the
        // format itself is not applied.
        if (sized || !font.IsNeedLocalizeScale()) return;
        const int height = font.GetHeight();
        Resize(font.GetLocalizeScale());
        if (!(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM))) {
            // Centres the smaller glyphs in the original line: a height of 20 reduced to 16 moves
            // the text down by 2. Middle and bottom anchors are worked out from the new height
            // later and need no shift.
            y += (height - font.GetHeight()) * 0.5f;
        }
        // Held until the destructor, because drawing inside this scope can construct another
        // LocalizedText on the same font.
        Font::LockLocalizeSetting();
        locked_ = true;
    }

    ~LocalizedText() {
        if (locked_) Font::UnlockLocalizeSetting();
        if (savedSize_) font_.SetSize(*savedSize_, true);
    }

    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

private:
    // Runs at most once per object, since a format with a size returns before the second call.
    // Another call would overwrite the original size.
    void Resize(int size) {
        savedSize_ = font_.GetSize();
        font_.SetSize(size, true);
    }

    Font& font_;
    // Empty when the size was left alone; the destructor then does not touch the font.
    std::optional<int> savedSize_;
    bool locked_ = false;
};

/// Glyphs are never stretched: they take the smaller of the two scales of the transform.
struct GlyphScale {
    // Maps a cell half as wide as it is high. With scales of 1.5 across and 2 down, a height of 20
    // gives 15 by 40, so vertical is 2 and uniform 1.5.
    GlyphScale(const Graphics& g, float height) {
        const RectangleF cell = g.GetTransRect(0, 0, height * 0.5f, height);
        vertical = cell.Height() / height;
        uniform = std::min(cell.Width() / (height * 0.5f), vertical);
    }

    // Refuses collapsed and mirrored cells, and also a zero height, whose division gives NaN.
    // Check it before Drop(), which divides by vertical.
    bool IsVisible() const { return uniform > 0; }
    /// The small addition keeps a size that is whole on paper from losing a pixel to rounding.
    int PixelSize(float height) const { return static_cast<int>(uniform * height + 0.001f); }
    /// Keeps squeezed glyphs in the middle of their line.
    float Drop(float height) const { return (height - uniform * height / vertical) * 0.5f; }

    // Turns the lost height back into caller units in Drop(): with 2 here, 1.5 below and a height
    // of 20, the glyphs fill 15 units and drop by 2.5.
    float vertical;
    float uniform;
};

// A label takes a single colour, so the source ratio is worked into it: as alpha for OP_ADD, as
// darker channels for OP_REPL. With 128, an alpha of 1 becomes about 0.5.
platform::Color UnderRenderMode(platform::Color color, int op, int srcRatio) {
    if (srcRatio >= 255) return color;
    const float ratio = srcRatio / 255.0f;
    if (op == Graphics::OP_ADD) color.a *= ratio;
    if (op == Graphics::OP_REPL) color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
    return color;
}

void ShowLabel(PointF at, const std::string& text, const platform::TextStyle& style,
               const platform::Rect& clip) {
    platform::Gpu::DrawLabel(at.x, at.y, text, style, &clip);
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall("* DrawString", 1);
}

}  // namespace

Font Graphics::GetFont() const {
    return font_;
}

Font& Graphics::GetFont(Font& copy) const {
    copy.Copy(font_);
    return copy;
}

// Fits the copy to the scale of this moment. A later Scale() does not touch the font, so it has to
// be set again to follow.
void Graphics::SetFont(const Font& f) {
    font_.Copy(f);
    font_.AdjustFontSize(scale_);
}

void Graphics::PushFont() {
    fontStack_.push_back(font_);
}

void Graphics::PushFont(const Font& f) {
    PushFont();
    SetFont(f);
}

// Keeps everything about the current font except its size.
void Graphics::PushFont(int fontSize) {
    Font sized(font_);
    sized.SetSize(fontSize, true);
    PushFont(sized);
}

void Graphics::PopFont() {
    if (fontStack_.empty()) return;
    // Goes through SetFont() rather than plain assignment, so the restored font is fitted to the
    // present scale. The entry is removed afterwards because it is still being read here.
    SetFont(fontStack_.back());
    fontStack_.pop_back();
}

int Graphics::StringWidth(const std::string& text) {
    return font_.StringWidth(text);
}

void Graphics::PushAutoTextLayout(bool enable) {
    autoTextLayoutStack_.push_back(enable);
}

// Returns the setting that was in force before the call; on an empty stack that is the default,
// which stays.
bool Graphics::PopAutoTextLayout() {
    const bool top = PeekAutoTextLayout();
    if (!autoTextLayoutStack_.empty()) autoTextLayoutStack_.pop_back();
    return top;
}

bool Graphics::PeekAutoTextLayout() {
    return autoTextLayoutStack_.empty() ? autoTextLayout_ : static_cast<bool>(autoTextLayoutStack_.back());
}

void Graphics::DrawString(const std::string& str, float x, float y, int anchor) {
    DrawString(nullptr, str, x, y, anchor);
}

void Graphics::DrawString(int64_t v, float x, float y, int anchor) {
    DrawString(nullptr, std::to_string(v), x, y, anchor);
}

void Graphics::DrawString(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                          int anchor) {
    // Translated before the tests below, because the translation may have tags or line breaks that
    // the source text lacks, or the reverse.
    const std::string text = Language::TranslateText(str, true);
    if ((PeekAutoTextLayout() && Contains(text, '<')) || (lineSpacing_ != 0 && Contains(text, '\n'))) {
        DrawString2(lf, text, x, y, anchor);
        return;
    }
    // Must come before the matrix scope, which takes the position that the format has already
    // moved. On leaving, the matrices are restored first and the font size last.
    const LocalizedText localized(font_, lf.Get(), x, y, anchor);
    const RenderMatrixScope placed(*this, x, y);
    // With neither a GUI nor a target image, nothing is drawn.
    if (isGUI_) {
        DrawLabel(text, x, y, anchor);
    } else if (render_) {
        RecordTextTask(text, x, y, anchor);
    }
}

void Graphics::DrawLabel(const std::string& text, float x, float y, int anchor) {
    const int height = font_.GetHeight();
    // Left-aligned text skips the measuring. A width of 60 moves x by 30 when centred and by 60
    // when right-aligned; centre wins if both are set.
    if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT))
        x -= font_.StringWidthF(text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
    if (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) {
        y -= height * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
    } else if (fontScaleOffsetEnable_ && font_.fontScale_ > 0) {
        // Centres a scaled font in its unscaled line: a height of 16 at 80 percent stands for 20,
        // so the text moves down by 2, plus the offset of the font.
        y += font_.GetOffset() + (height * 100 / font_.fontScale_ - height) / 2;
    }
    const GlyphScale scale(*this, height);
    if (!scale.IsVisible()) return;

    const platform::TextStyle style = {
        font_.UpdateGUIFont(), scale.PixelSize(height), font_.GetFontStyle(),
        UnderRenderMode(guiStyle_.textColor, renderOperator_, renderSrcRatio_)};
    // The drop is in caller units and so is added before the transform.
    const PointF at = GetTransPoint(x, y + scale.Drop(height));
    UpdateGUIGroup();
    if (glRender_) {
        // The clip area is stored with the label, because it may have changed by the time
        // DrawQueuedLabels() runs.
        glTextList_.push_back({at, text, style, GuiGroupArea()});
    } else {
        ShowLabel(at, text, style, GuiGroupArea());
    }
    DrawnTexts::Add(text, at, style, clipRegion_);
    if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
}

// Shows the labels in the order they were queued, then empties the list so that none appears
// twice.
void Graphics::DrawQueuedLabels() {
    for (const GLText& label : glTextList_) ShowLabel(label.Position, label.Text, label.Style, label.Clip);
    glTextList_.clear();
}

// Stores the text with its own font, already at pixel size, and the current colour, so later
// changes to either do not reach the task.
void Graphics::RecordTextTask(const std::string& text, float x, float y, int anchor) {
    const GlyphScale scale(*this, font_.GetHeight());
    if (!scale.IsVisible()) return;
    Font font(font_);
    font.SetSize(scale.PixelSize(font_.GetHeight()), false);
    // Under a local matrix the position has moved into the matrices.
    const PointF at = CheckLocalMatrix() ? GetTransPoint(x, y) : PointF{x, y};
    const float top = at.y + scale.Drop(font.GetHeight());
    render_->textRenderTasks_.Add({text, at.x, top, anchor, color_, std::move(font)});
}

void Graphics::DrawString2(const std::string& str, float x, float y, int anchor) {
    DrawString2(nullptr, str, x, y, anchor);
}

void Graphics::DrawString2(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                           int anchor) {
    TextLayout::Draw(lf.Get(), *this, str, x, y, color_, anchor);
}

void Graphics::DrawText(const std::string& str, float x, float y, float width, int anchor) {
    DrawText(nullptr, str, x, y, width, anchor);
}

void Graphics::DrawText(Nullable<const TextFormat> lf, const std::string& str, float x, float y, float width,
                        int anchor) {
    // Without a vertical anchor the text is centred within its line; the caller's own anchor is
    // still the one that places the box below.
    int inBox = anchor & VERTICAL_ANCHORS ? anchor : anchor | ANCHOR_MIDDLE;
    const LocalizedText localized(font_, lf.Get(), x, y, inBox);
    // Read after LocalizedText has settled the size, since the layout box is exactly one line
    // high.
    const int height = font_.GetHeight();
    y += GetAnchorPosition(0, 0, 0, height, anchor).y;
    TextLayout::Draw(*this, str, x, y, width, height, color_, lineSpacing_, inBox);
}

void Graphics::DrawStringBold(const std::string& str, float x, float y, int color, int anchor) {
    DrawStringBold(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringBold(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                              int color, int anchor) {
    const std::string text = Language::TranslateText(str, true);
    if (PeekAutoTextLayout() && Contains(text, '<')) {
        DrawStringBold2(lf, text, x, y, color, anchor);
    } else {
        DrawOutlined(lf.Get(), text, text, x, y, color, anchor, false);
    }
}

void Graphics::DrawStringBold2(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                               int color, int anchor) {
    // The outline is drawn from text without colour tags, otherwise a tag could recolour it; the
    // tagged text goes on top.
    DrawOutlined(lf.Get(), TextLayout::RemoveColorTag(str), str, x, y, color, anchor, true);
}

void Graphics::DrawOutlined(const TextFormat* lf, const std::string& outline, const std::string& text,
                            float x, float y, int color, int anchor, bool markUp) {
    // Applied once for all copies. The calls in draw pass no format, so the position is not
    // shifted again.
    const LocalizedText localized(font_, lf, x, y, anchor);
    const auto draw = [&](const std::string& what, float atX, float atY) {
        markUp ? DrawString2(what, atX, atY, anchor) : DrawString(what, atX, atY, anchor);
    };
    // SetColor() below overwrites color_, which must be back for the text itself and for the
    // caller.
    const int textColor = color_;
    // Quality 0 gives one ring at the full width; quality 2 with a width of 3 gives rings at 1, 2
    // and 3.
    const int rings = outlineQuality_ + 1;
    // The size of one target pixel in caller units, 0.5 at scale 200.
    const float pixel = 100 / scale_;
    for (int ring = 1; ring <= rings; ++ring) {
        float distance = ring * outlineWidth_ / rings;
        // Labels sit on whole pixels, so any other distance would make one side thicker than the other.
        if (isGUI_ && distance > 0) distance = std::max(1.0f, std::round(distance / pixel)) * pixel;
        for (const Point& direction : OUTLINE_DIRECTIONS) {
            SetColor(color);
            draw(outline, x + direction.x * distance, y + direction.y * distance);
        }
    }
    SetColor(textColor);
    // Comes last so that it covers the inner part of the outline.
    draw(text, x, y);
}

}  // namespace framework
