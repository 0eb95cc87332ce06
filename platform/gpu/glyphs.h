// The glyphs of the font files, read with FreeType.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gpu/typeface.h"

namespace platform {

/// The font files, as the indexes that a Typeface lists.
enum FontFace {
    FACE_GOTHIC,
    FACE_GOTHIC_FIXED,
    FACE_CJK_JAPANESE,
    FACE_CJK_KOREAN,
    FACE_CJK_SIMPLIFIED,
    FACE_CJK_TRADITIONAL
};

struct GlyphId {
    int face = FACE_GOTHIC;
    uint32_t index = 0;
};

/// A glyph and where its origin lies: x from the start of its line, in pixels.
struct PlacedGlyph {
    GlyphId id;
    float x;
    int line;
};

/// Coverage of a glyph, top row first; `left` and `top` lead from its origin to the first pixel, y up.
struct GlyphBitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

/// Where the baseline lies in a line, as a share of the font size, which puts kanji in its middle.
constexpr float BASELINE = 0.86f;

/// Sets a UTF-8 text and gives its size; appends the glyphs that leave ink to `placed` when that is given.
/// Widths grow in proportion to the font size, and a space is as wide as a full stop.
Vec2 SetText(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>* placed);

GlyphBitmap RenderGlyph(GlyphId id, int size, FontStyle style);

/// The rows that the ink of a text's letters covers as they are drawn, in pixels from the text's top: the
/// bottom lies past the height of its lines where a letter hangs below the baseline (g, j, p, q, y). Both
/// are 0 for a text without ink.
InkRows InkOf(std::string_view text, const TextStyle& style);

}  // namespace platform
