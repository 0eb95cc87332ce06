#include "framework/graphics/typesetter.h"

#include <algorithm>

#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/utf8.h"
#include "framework/text/language.h"
#include "platform/letters.h"

namespace framework {
namespace {

using Kind = MarkupTag::Kind;

constexpr size_t NOT_FOUND = std::string::npos;
/// Larger sizes in a tag are ignored, like negative ones.
constexpr int MAX_FONT_SIZE = 512;
/// UTF-8 spells everything above U+00FF with a first byte from this one up.
constexpr unsigned char FIRST_BEYOND_LATIN1 = 0xC4;

/// Any other tag counts as characters when a word is measured ahead.
constexpr std::string_view TAGS_INSIDE_WORDS[] = {"<co=", "<si=", "<st=", "<po=", "<bl=", "</"};

bool IsBeyondLatin1(const std::string& character) {
    return !character.empty() && static_cast<unsigned char>(character.front()) >= FIRST_BEYOND_LATIN1;
}

/// Where content of this extent starts in a box; without a box the anchor point is the origin.
float AlignedStart(float box, float extent, bool centred, bool flushWithEnd) {
    const float room = (box == TextLayout::UNBOUNDED ? 0 : box) - extent;
    return centred ? room * 0.5f : flushWithEnd ? room : 0;
}

}  // namespace

std::string Typesetter::SourceOf(const std::string& text) {
    return StringUtil::Replace(Language::TranslateText(text, true), "<br>", "\n");
}

size_t Typesetter::TagLengthAt(std::string_view source, size_t at) {
    const size_t close = source[at] == '<' ? source.find('>', at) : NOT_FOUND;
    if (close == NOT_FOUND) return 0;
    const std::string_view text = source.substr(at, close + 1 - at);
    // Too long for a tag: only the "<" is dropped.
    if (StringEx::Length(text) > MarkupTag::MAX_LENGTH) return 1;
    return MarkupTag::Parse(text) ? text.size() : 0;
}

Typesetter::Result Typesetter::Run(const TextLayout& layout, const Font& font) {
    return Run(layout, font, SourceOf(layout.text_));
}

Typesetter::Result Typesetter::Run(const TextLayout& layout, const Font& font, std::string source) {
    Typesetter typesetter(layout, font, std::move(source));
    typesetter.ReadAll();
    typesetter.PlaceLine();
    typesetter.AlignVertically();
    return std::move(typesetter.result_);
}

Typesetter::Typesetter(const TextLayout& layout, const Font& font, std::string source)
    : layout_(layout),
      baseFont_(font),
      source_(std::move(source)),
      font_(font),
      color_(layout.color_),
      anchor_(layout.anchor_),
      spacesEndWords_(!Language::IsJapaneseStyleTextLayout()),
      wordWrap_(spacesEndWords_ && layout.multiLine_ && source_.find(' ') != NOT_FOUND),
      lineHeight_(font.GetHeight()) {
    font_.AdjustFontSize(layout.scaleRatio_);
    Font::LT_DISABLE_TEXTLAYOUT = true;
    result_.lines.push_back({});
}

Typesetter::~Typesetter() {
    Font::LT_DISABLE_TEXTLAYOUT = false;
}

void Typesetter::ReadAll() {
    // Each pass reads a tag or a letter, at least one byte, whatever the bytes: the loop ends.
    while (at_ < source_.size()) {
        if (ReadTag()) {
            previous_.clear();
        } else {
            AddCharacter();
        }
    }
}

bool Typesetter::ReadTag() {
    const size_t length = TagLengthAt(source_, at_);
    if (length <= 1) {
        at_ += length;
        return length == 1;
    }
    tagStart_ = at_;
    at_ += length - 1;
    ApplyTag(*MarkupTag::Parse(std::string_view(source_).substr(tagStart_, length)));
    needsNewBlock_ = true;
    ++at_;
    return true;
}

void Typesetter::ApplyTag(const MarkupTag& tag) {
    switch (tag.kind) {
        case Kind::Color: color_ = tag.GetColor(); break;
        case Kind::ColorEnd: color_ = layout_.color_; break;
        case Kind::Size: SetRunSize(tag.GetNumber()); break;
        case Kind::SizeEnd: SetRunSize(baseFont_.GetSize()); break;
        case Kind::Style:
            if (const int style = tag.GetNumber();
                style >= Font::STYLE_PLAIN && style <= Font::STYLE_ITALIC) {
                font_.SetStyle(style);
            }
            break;
        case Kind::StyleEnd: font_.SetStyle(baseFont_.GetStyle()); break;
        case Kind::Blink: blink_ = tag.GetNumber(); break;
        case Kind::BlinkEnd: blink_ = 0; break;
        case Kind::Position:
            anchor_ = OverrideAnchor(anchor_, tag.GetAnchor());
            lineTop_ = 0;
            break;
        case Kind::Pictograph: AddPictograph(tag.GetPictograph()); break;
        case Kind::Border: borderColor_ = tag.GetColor(); break;
        case Kind::BorderEnd: borderColor_.reset(); break;
    }
}

void Typesetter::SetRunSize(int size) {
    if (size < 0 || size > MAX_FONT_SIZE) return;
    font_.SetSize(size, true);
    lineHeight_ = std::max(lineHeight_, font_.GetHeight());
}

void Typesetter::AddCharacter() {
    const std::string character = CharacterAt(at_);
    const bool combining = IsCombining(character);
    const bool newline = character == "\n";
    const bool space = character == " ";
    float width = combining || newline || character == "\r" ? 0 : MeasureNext(character);

    const bool overflows = !combining && Overflows(width);
    const bool hangs = overflows && layout_.format_ && (character == "、" || character == "。");
    const bool breaksWord = !space && BreaksBeforeWord(at_);
    const bool breaks = newline || breaksWord || (overflows && !hangs);
    if (space && spacesEndWords_) {
        atWordStart_ = true;
        if (breaks) width = 0;
    }
    if (breaks) {
        BreakLine(newline ? at_ + character.size() : at_, !newline);
        if (width > 0) width = MeasureNext(character);
    }

    if (width > 0 || combining) {
        TextLayout::TextBlock& block = OpenBlock();
        block.text_ += std::exchange(unmeasured_, "") + character;
        if (!combining && !hangs) {
            measured_ += character;
            Advance(block, width);
        }
    } else {
        unmeasured_ += character;
    }
    previous_ = character;
    at_ += character.size();
}

void Typesetter::AddPictograph(PictographTag tag) {
    const Pictograph* pictograph = TextLayout::GetPictograph(tag.key);
    const float width = pictograph ? pictograph->GetWidth(tag, font_.GetHeight()) : 0;
    const bool breaksWord = BreaksBeforeWord(at_);
    if (breaksWord || Overflows(width)) BreakLine(tagStart_, true);

    needsNewBlock_ = true;
    TextLayout::TextBlock& block = OpenBlock();
    block.isPictograph_ = true;
    block.pictographParam_ = std::move(tag);
    block.borderColor_.reset();
    Advance(block, width);
}

std::string Typesetter::CharacterAt(size_t at) const {
    // One letter as the line breaks read it, so that a line starts where they look for one: a byte that is
    // no part of a whole sequence is a letter of its own, which the face draws as one replacement mark.
    std::string_view rest = std::string_view(source_).substr(at);
    const size_t size = rest.size();
    TakeCodePoint(rest);
    return source_.substr(at, size - rest.size());
}

bool Typesetter::IsCombining(const std::string& character) const {
    // A mark that takes no room stays with its letter, in its block and on its line, whatever the letter is
    // ("e" and an acute), and is kept after a tag or at the start of a text, where it has none.
    std::string_view code = character;
    const bool mark = platform::IsCombiningMark(TakeCodePoint(code));
    return (mark || (IsBeyondLatin1(character) && IsBeyondLatin1(previous_))) &&
           font_.StringWidthF(previous_ + character) == font_.StringWidthF(previous_);
}

float Typesetter::MeasureNext(const std::string& character) const {
    if (needsNewBlock_) return font_.StringWidthF(character);
    return font_.StringWidthF(measured_ + character) - result_.blocks.back().width_;
}

float Typesetter::MeasureWord(size_t at) const {
    float width = 0;
    while (at < source_.size() && source_[at] != ' ' && source_[at] != '\n') {
        const std::string_view rest = std::string_view(source_).substr(at);
        const bool tag = std::any_of(std::begin(TAGS_INSIDE_WORDS), std::end(TAGS_INSIDE_WORDS),
                                     [&](std::string_view opening) { return rest.starts_with(opening); });
        if (const size_t close = tag ? rest.find('>') : NOT_FOUND; close != NOT_FOUND) {
            at += close + 1;
            continue;
        }
        const std::string character = CharacterAt(at);
        width += font_.StringWidthF(character);
        at += character.size();
    }
    return width;
}

bool Typesetter::Overflows(float width) const {
    return layout_.multiLine_ && layout_.width_ != TextLayout::UNBOUNDED &&
           lineWidth_ + width > layout_.width_;
}

bool Typesetter::BreaksBeforeWord(size_t at) {
    if (!wordWrap_ || !std::exchange(atWordStart_, false)) return false;
    if (layout_.width_ == TextLayout::UNBOUNDED || !Overflows(MeasureWord(at))) return false;
    // A first word wider than the box would leave an empty line: wrap by character instead.
    if (at == 0) wordWrap_ = false;
    return wordWrap_;
}

TextLayout::TextBlock& Typesetter::OpenBlock() {
    if (std::exchange(needsNewBlock_, false)) {
        result_.blocks.emplace_back(font_, color_, blink_).borderColor_ = borderColor_;
        measured_.clear();
        unmeasured_.clear();
    }
    return result_.blocks.back();
}

void Typesetter::Advance(TextLayout::TextBlock& block, float width) {
    block.width_ += width;
    lineWidth_ += width;
    result_.width = std::max(result_.width, lineWidth_);
}

void Typesetter::PlaceLine() {
    const bool right = anchor_ & Graphics::ANCHOR_RIGHT;
    float x = AlignedStart(layout_.width_, lineWidth_, !right && (anchor_ & Graphics::ANCHOR_CENTER), right);
    for (; lineStart_ < result_.blocks.size(); ++lineStart_) {
        TextLayout::TextBlock& block = result_.blocks[lineStart_];
        block.x_ = x;
        block.y_ = lineTop_ + (lineHeight_ - block.font_.GetHeight()) / 2;
        block.length_ = block.isPictograph_ ? 1 : StringEx::Length(block.text_);
        x += block.width_;
    }
    lineTop_ += lineHeight_;
}

void Typesetter::BreakLine(size_t nextLineStart, bool wrapped) {
    result_.lines.push_back({nextLineStart, wrapped});
    PlaceLine();
    lineTop_ += layout_.lineSpace_;
    lineWidth_ = 0;
    lineHeight_ = font_.GetHeight();
    needsNewBlock_ = true;
}

void Typesetter::AlignVertically() {
    float offset = AlignedStart(layout_.height_, lineTop_, anchor_ & Graphics::ANCHOR_MIDDLE,
                                anchor_ & Graphics::ANCHOR_BOTTOM);
    // A text taller than its box keeps its first line in sight.
    if (layout_.height_ != TextLayout::UNBOUNDED) offset = std::max(0.0f, offset);
    for (TextLayout::TextBlock& block : result_.blocks) block.y_ += offset;
}

}  // namespace framework
