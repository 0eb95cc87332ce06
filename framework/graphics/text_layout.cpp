/*
 * Lays text out as blocks and types them out over time. SetText has Typesetter build the blocks
 * and, with `autoScale_` and a positive height, shrinks the font until they fit. Frame turns
 * elapsed time into `pos_`, and Draw spends that many characters over the blocks in order. A
 * change of graphics scale makes Draw lay the text out again first.
 */
#include "framework/graphics/text_layout.h"

#include <algorithm>
#include <limits>

#include "framework/base/j_system.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/line_breaks.h"
#include "framework/graphics/typesetter.h"
#include "framework/io/config.h"
#include "framework/text/language.h"

namespace framework {
namespace {

/// Typewriter positions per character; also the default speed.
constexpr int STEPS_PER_CHARACTER = 1000;
/// The time in which the typewriter advances by its speed.
constexpr int TICK_MILLIS = 50;
/// Extra clip height for the descenders of Latin letters.
constexpr int DESCENDER_ROOM = 2;

void CountUp(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

/// Where the transform would stretch glyphs wider than tall, narrows them back.
void KeepGlyphsUpright(Graphics& g, const Font& font, std::optional<MatrixScope>& scope) {
    if (!g.CheckLocalMatrix()) return;
    // A cell stretched to twice its width at the same height gives a ratio of 1 / 2, so it is
    // drawn half as wide. Cells stretched taller, with a ratio above 1, are left alone.
    const RectangleF cell = g.GetTransRectGUI(0, 0, font.GetWidth(), font.GetHeight());
    const float ratio = (cell.Height() / font.GetHeight()) / (cell.Width() / font.GetWidth());
    if (ratio < 1) scope.emplace(g, Matrix::ScaleTemporary(ratio, 1));
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
    Init();
}

void TextLayout::Init() {
    font_ = Font();
    SetFontSize(Font::SIZE_SMALL);
    color_ = Graphics::BLACK;
    text_.clear();
    SetSize(UNBOUNDED, UNBOUNDED);
    pos_ = 0;
    speed_ = STEPS_PER_CHARACTER;
    beginTime_ = 0;
    lineSpace_ = Graphics::GetLineSpace();
    anchor_ = Graphics::ANCHOR_DEFAULT;
    textWidth_ = 0;
    format_ = false;
    multiLine_ = true;
    scaleRatio_ = Font::GetDisplayScale();
}

void TextLayout::Dispose() {
    textBlocks_.clear();
    font_.Dispose();
    text_.clear();
}

void TextLayout::SetSize(float w, float h) {
    width_ = w;
    height_ = requestedHeight_ = h;
}

void TextLayout::SetFontSize(int size) {
    adjustFontSize_ = false;
    requestedFontSize_ = size;
    font_.SetSize(size, true);
}

void TextLayout::SetSpeed(int speed) {
    speed_ = Language::Japanese() ? speed : speed * 3 / 2;
}

void TextLayout::SetTextCheckSize(int size) {
    if (Config::DEBUG) textCheckSize_ = size;
}

void TextLayout::SetText(const std::string& text) {
    text_ = text;
    pos_ = 0;
    beginTime_ = 0;
    // `adjustFontSize_` keeps a second SetText from taking the scale off again; SetFontSize clears
    // it along with setting a fresh size.
    if (!adjustFontSize_ && multiLine_) {
        // Wrapped text ignores the font scale: once to take it off, once because SetSize puts it back.
        const int scale = Font::requestFontScale_;
        font_.SetSize(font_.GetHeight() * 100 / scale * 100 / scale, false);
        adjustFontSize_ = true;
    }
    fittedFontSize_.reset();
    _makeTextBlocks();
    if (autoScale_ && height_ > 0) ShrinkToFit();
}

void TextLayout::ShrinkToFit() {
    const auto tooLarge = [this] {
        return multiLine_ ? height_ + 1 < GetHeight() : width_ > 0 && width_ < textWidth_;
    };
    const bool preset = font_.usePreset_ && font_.GetSize() >= 0 && font_.GetSize() < Font::HEIGHT.Size();
    // Goes down a pixel at a time and lays out anew each time, since a smaller font may also break
    // lines elsewhere. A preset size is only an index, so it is first looked up in pixels. Size 1
    // is the floor, whether or not the text fits.
    for (int size = preset ? Font::HEIGHT[font_.GetSize()] : font_.GetSize(); size > 1 && tooLarge();) {
        fittedFontSize_ = --size;
        _makeTextBlocks();
    }
    if (multiLine_) height_ = std::max<float>(height_, GetHeight());
}

void TextLayout::_makeTextBlocks() {
    // Works on a copy, so that neither the fitted nor the localized size is carried into the next
    // layout.
    Font font(font_);
    if (fittedFontSize_) font.SetSize(*fittedFontSize_, false);
    if (localizeFontEnable_ && font.IsNeedLocalizeScale()) font.SetSize(font.GetLocalizeScale(), true);
    const LocalizeSettingScope noSecondReduction(false);
    Typesetter::Result result = cleanBreaks_ && Language::IsJapaneseStyleTextLayout()
                                    ? LayOutWithCleanBreaks(*this, font)
                                    : Typesetter::Run(*this, font);
    textBlocks_ = std::move(result.blocks);
    textWidth_ = result.width;

    length_ = 0;
    overArea_ = false;
    const bool bounded = width_ != UNBOUNDED && height_ != UNBOUNDED;
    for (const TextBlock& block : textBlocks_) {
        length_ += block.length_;
        overArea_ |=
            bounded && (block.x_ + block.width_ > width_ || block.y_ + block.font_.GetHeight() > height_);
    }
}

void TextLayout::ChangeScale(float scaleRatio) {
    // Asked before the new layout, while `length_` still belongs to the old one. The test of
    // `pos_` is needed because an empty text counts as ended even at position 0.
    const bool complete = pos_ > 0 && IsEnd();
    scaleRatio_ = scaleRatio;
    _makeTextBlocks();
    // Lines may now break at other spaces, which changes the number of characters.
    if (complete) Flush();
}

int TextLayout::GetHeight() const {
    float bottom = 0;
    for (const TextBlock& block : textBlocks_) {
        if (!block.text_.empty()) bottom = std::max(bottom, block.y_ + block.font_.GetHeight());
    }
    // Rounds up, but forgives less than about a tenth of a pixel: 20.25 gives 21, 20.05 gives 20.
    return static_cast<int>(bottom + 0.9f);
}

int TextLayout::GetRenderingFontSize() const {
    return textBlocks_.empty() ? -1 : textBlocks_.front().font_.GetHeight();
}

void TextLayout::Frame() {
    const int64_t now = JSystem::CurrentTimeMillis();
    // Starting one tick in the past shows something at once: at speed 1000 the first call gives 50
    // * 1000 / 50 = 1000, one whole character.
    if (beginTime_ == 0) beginTime_ = now - TICK_MILLIS;
    pos_ = static_cast<int>(
        std::clamp<int64_t>((now - beginTime_) * speed_ / TICK_MILLIS, 0, length_ * STEPS_PER_CHARACTER));
    for (TextBlock& block : textBlocks_) {
        // With `blink_` at 30 the counter runs from 0 to 59, and the text shows while it is below
        // 30.
        if (block.blink_ > 0) block.blinkCnt_ = (block.blinkCnt_ + 1) % (int64_t{2} * block.blink_);
    }
    CountUp(frame_);
}

void TextLayout::Flush() {
    pos_ = length_ * STEPS_PER_CHARACTER;
    // Rounded up, so that the next Frame finds the text complete however soon it comes.
    const int speed = std::max(1, speed_);
    // Ten characters at speed 1500 need (10000 * 50 + 1499) / 1500 = 334 ms, which Frame turns
    // into 10020 and clamps to 10000; 333 ms would give only 9990.
    beginTime_ = JSystem::CurrentTimeMillis() - (int64_t{pos_} * TICK_MILLIS + speed - 1) / speed;
}

bool TextLayout::IsEnd() const {
    return pos_ >= length_ * STEPS_PER_CHARACTER;
}

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
    std::optional<MatrixScope> upright;
    KeepGlyphsUpright(g, font_, upright);
    const LocalCoordinationScope local(g, dx, dy);
    const AutoTextLayoutScope plainRuns(false);
    // Has to come before the loop, because it replaces `textBlocks_` and may change `pos_`.
    if (g.GetScale() != scaleRatio_) ChangeScale(g.GetScale());
    const LocalizeSettingScope noSecondReduction(false);
    DrawDebugFrames(g, dx, dy);

    std::optional<ClipScope> clip;
    if (overArea_) {
        clip.emplace(g, dx, dy, width_,
                     height_ + (!Language::Japanese() && height_ > 0 ? DESCENDER_ROOM : 0));
    }
    const DrawnTextScope oneText;
    // Only whole characters are drawn: a `pos_` of 2500 gives 2. A block returns what it used even
    // if it was hidden or outside the box, so blinking or scrolling does not shift what is typed
    // in later blocks.
    int left = pos_ / STEPS_PER_CHARACTER;
    for (const TextBlock& block : textBlocks_) {
        if (left <= 0) break;
        left -= block.Draw(g, *this, dx, dy - scrollV, dy, height_, left);
    }
    CountUp(draw_);
}

void TextLayout::DrawDebugFrames(Graphics& g, float dx, float dy) const {
    if (width_ == UNBOUNDED || height_ == UNBOUNDED) return;
    const auto frame = [&](int color, int gap) {
        const ColorScope colored(g, color);
        g.DrawRect2(dx - gap, dy - gap, width_ + 2 * gap, height_ + 2 * gap);
    };
    if (renderRectVisible_) frame(Graphics::LIME, 2);
    if (textCheckSize_ == 0 || !autoScale_) return;
    const int smallest = textCheckSize_ == -1 ? font_.GetHeight() : textCheckSize_;
    const int shown = GetRenderingFontSize();
    if (shown != -1 && shown < smallest && shown != font_.GetHeight()) {
        frame(Graphics::RED, 2);
        frame(Graphics::RED, 3);
    }
}

int TextLayout::TextBlock::Draw(Graphics& g, const TextLayout& parent, float x, float y, float boxY,
                                float boxH, int len) const {
    if (len <= 0) return 0;
    // The box's rows, counted from the top of this block.
    const bool bounded = boxH != UNBOUNDED;
    // Scrolled by 30 in a box at 100, a block at `y_` 0 starts at 70, so `top` is 30 and text 16
    // high is skipped; at `y_` 20, `top` is 10 and it is drawn.
    const float top = boxY - (y + y_);
    const float bottom = top + boxH;

    PointF at{x, y};
    std::optional<MatrixScope> offset;
    // The block's offset goes either into the matrix or into `at`, never both, or it would be
    // moved twice.
    if (g.CheckLocalMatrix()) {
        offset.emplace(g, Matrix::TranslateTemporary(x_, y_));
    } else {
        at += {x_, y_};
    }

    const int height = font_.GetHeight();
    if (!isPictograph_) {
        const bool lit = blink_ < 1 || blinkCnt_ < blink_;
        if (lit && (!bounded || (height >= top && bottom >= 0))) DrawText(g, at, len);
    } else if (const Pictograph* picture = GetPictograph(pictographParam_.key);
               picture && picture->HasFrames() && IsPictographVisible()) {
        const int frame = picture->GetFrame(pictographParam_, parent.draw_);
        if (!bounded || picture->ReachesRows(pictographParam_, frame, height, top, bottom)) {
            picture->Draw(g, pictographParam_, frame, height, at);
        }
    }
    return std::min(len, length_);
}

void TextLayout::TextBlock::DrawText(Graphics& g, PointF at, int len) const {
    const std::string shown = len < length_ ? StringEx::SubstringJ(text_, 0, len) : text_;
    g.SetColor(color_);
    if (borderColor_) {
        // DrawStringBold is passed no font, so the block's own is set on `g` around the call.
        const FontScope font(g, font_);
        g.DrawStringBold(shown, at.x, at.y, *borderColor_);
    } else {
        font_.Draw(g, shown, at.x, at.y);
    }
}

}  // namespace framework
