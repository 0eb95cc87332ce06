// Breaks a marked-up text into lines and blocks, and places them in the layout's box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/text_markup.h"

namespace framework {

/// Makes one pass over one text.
class Typesetter {
public:
    struct Line {
        /// The byte of the source at which the line begins.
        size_t start = 0;
        /// Whether the box's width ended the line before, rather than a line break.
        bool wrapped = false;
    };

    struct Result {
        std::vector<TextLayout::TextBlock> blocks;
        /// Of the widest line.
        float width = 0;
        std::vector<Line> lines;
    };

    /// The text that a layout reads: translated, with newlines for its line breaks.
    static std::string SourceOf(const std::string& text);
    /// The bytes at `at` that are read as a tag and take no room of their own; 0 for a character.
    static size_t TagLengthAt(std::string_view source, size_t at);

    /// `font` is the one outside size and style tags.
    static Result Run(const TextLayout& layout, const Font& font);
    /// As above, on a source already translated and with newlines for its breaks.
    static Result Run(const TextLayout& layout, const Font& font, std::string source);

private:
    Typesetter(const TextLayout& layout, const Font& font, std::string source);
    ~Typesetter();

    void ReadAll();
    bool ReadTag();
    void ApplyTag(const MarkupTag& tag);
    void SetRunSize(int size);
    void AddCharacter();
    void AddPictograph(PictographTag tag);

    std::string CharacterAt(size_t at) const;
    bool IsCombining(const std::string& character) const;
    float MeasureNext(const std::string& character) const;
    float MeasureWord(size_t at) const;
    bool Overflows(float width) const;
    bool BreaksBeforeWord(size_t at);

    TextLayout::TextBlock& OpenBlock();
    void Advance(TextLayout::TextBlock& block, float width);
    void PlaceLine();
    void BreakLine(size_t nextLineStart, bool wrapped);
    void AlignVertically();

    const TextLayout& layout_;
    const Font& baseFont_;
    const AutoTextLayoutScope plainWidths_{false};
    /// Translated, with newlines for its line breaks.
    const std::string source_;
    /// The byte being read.
    size_t at_ = 0;
    /// Where the tag being applied begins.
    size_t tagStart_ = 0;
    std::string previous_;

    Font font_;
    int color_;
    std::optional<int> borderColor_;
    int blink_ = 0;
    int anchor_;

    const bool spacesEndWords_;
    bool wordWrap_;
    bool atWordStart_ = true;
    bool needsNewBlock_ = true;
    /// The last block's characters that have a width.
    std::string measured_;
    /// Characters without a width; they join the block only if more of it follows.
    std::string unmeasured_;

    size_t lineStart_ = 0;
    float lineWidth_ = 0;
    float lineTop_ = 0;
    int lineHeight_;
    Result result_;
};

}  // namespace framework
