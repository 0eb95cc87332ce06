#include "platform/gpu/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/letters.h"

namespace platform {
namespace {

struct FontFile {
    const char* path;
    int index;
};

constexpr const char* NOTO_SANS_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
/// By FontFace.
constexpr FontFile FONT_FILES[] = {
    {"/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf", 0},
    {"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", 0},
    {NOTO_SANS_CJK, 0},
    {NOTO_SANS_CJK, 1},
    {NOTO_SANS_CJK, 2},
    {NOTO_SANS_CJK, 3},
};

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// How much thicker bold strokes are, in ems.
constexpr float BOLD_WEIGHT = 1.0f / 24;
/// The slant of italics, 16.16 fixed point.
constexpr FT_Fixed ITALIC_SLANT = 0x3600;

struct Character {
    GlyphId id;
    /// In ems.
    float advance = 0;
    /// Where the ink begins after the origin, and how wide it is, in ems.
    float inkLeft = 0, inkWidth = 0;
};

class FontLibrary {
public:
    /// Never destroyed, like the typefaces that it serves.
    static FontLibrary& Shared() {
        static auto* library = new FontLibrary;
        return *library;
    }

    /// Opened at first need; null when the file is not installed.
    FT_Face Face(int face) {
        auto& slot = faces_[face];
        if (!slot) {
            FT_Face opened = nullptr;
            const bool failed = FT_New_Face(library_, FONT_FILES[face].path, FONT_FILES[face].index, &opened);
            slot = failed ? nullptr : opened;
        }
        return *slot;
    }

    const Character& Find(const Typeface& typeface, char32_t code) {
        auto& characters = characters_[&typeface];
        if (const auto found = characters.find(code); found != characters.end()) return found->second;
        return characters[code] = Search(typeface, code);
    }

private:
    FontLibrary() {
        if (FT_Init_FreeType(&library_)) throw std::runtime_error("cannot start FreeType");
    }

    Character Search(const Typeface& typeface, char32_t code) {
        // Tables and meters are laid out for digits half an em wide.
        if (code >= '0' && code <= '9' && Face(FACE_GOTHIC_FIXED)) {
            return Measure({FACE_GOTHIC_FIXED, FT_Get_Char_Index(Face(FACE_GOTHIC_FIXED), code)});
        }
        std::optional<GlyphId> missing;
        for (const int face : typeface.Faces()) {
            if (!Face(face)) continue;
            if (const FT_UInt index = FT_Get_Char_Index(Face(face), code)) return Measure({face, index});
            if (!missing) missing = {face, 0};
        }
        if (!missing) throw std::runtime_error("no font found: install fonts-vlgothic and fonts-noto-cjk");
        return Measure(*missing);
    }

    Character Measure(GlyphId id) {
        const FT_Face face = Face(id.face);
        const auto ems = [&](FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; };
        FT_Fixed advance = 0;
        FT_Get_Advance(face, id.index, FT_LOAD_NO_SCALE, &advance);
        Character character{id, ems(advance)};
        if (!FT_Load_Glyph(face, id.index, FT_LOAD_NO_SCALE)) {
            character.inkLeft = ems(face->glyph->metrics.horiBearingX);
            character.inkWidth = ems(face->glyph->metrics.width);
        }
        return character;
    }

    FT_Library library_ = nullptr;
    std::array<std::optional<FT_Face>, std::size(FONT_FILES)> faces_;
    std::map<const Typeface*, std::unordered_map<char32_t, Character>> characters_;
};

/// Half-width katakana, which a half-width sound mark after them voices.
bool IsHalfWidthKana(char32_t code) {
    return code >= U'\uFF66' && code <= U'\uFF9D';
}

bool IsHalfWidthSoundMark(char32_t code) {
    return code == U'\uFF9E' || code == U'\uFF9F';
}

/// A half-width sound mark inks only the left half of its cell, which left a gap after the letter that it
/// voices
/// ("ﾊﾞ ｯﾄ"). After a half-width kana it is drawn onto the letter's shoulder and takes the room of its ink
/// alone, so that the two read as one letter. In ems.
constexpr float SOUND_MARK_PULL = 0.06f;
constexpr float SOUND_MARK_ADVANCE = 0.26f;

/// Takes one character off the front; a broken sequence gives the replacement character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

Vec2 SetText(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>* placed) {
    FontLibrary& library = FontLibrary::Shared();
    const Typeface& typeface = style.font ? *style.font : Typeface::Default();
    const float size = static_cast<float>(std::max(style.fontSize, 0));
    const float extra = style.fontStyle == FontStyle::Bold ? BOLD_WEIGHT : 0;
    float x = 0;
    float width = 0;
    int line = 0;
    char32_t previous = 0;
    // The room of the last letter that took some, from its origin, in pixels.
    float letterAt = 0, letterRoom = 0;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        const bool voicing = IsHalfWidthSoundMark(code) && IsHalfWidthKana(previous);
        previous = code;
        if (code == '\n') {
            x = 0;
            letterRoom = 0;
            ++line;
        }
        if (code < ' ') continue;
        const Character& character = library.Find(typeface, code == ' ' ? '.' : code);
        float at = voicing ? x - SOUND_MARK_PULL * size : x;
        // Some faces draw a combining mark where the next letter stands ("Joue\u0301r" had its acute over
        // the "r"): its ink is centred over the letter before it, or ends where the pen is at a line's start.
        if (character.advance == 0 && IsCombiningMark(code)) {
            const float ink = character.inkWidth * size;
            at = (letterRoom > 0 ? letterAt + (letterRoom - ink) / 2 : x - ink) - character.inkLeft * size;
        }
        if (placed && code != ' ') placed->push_back({character.id, at, line});
        if (voicing) {
            x = at + (SOUND_MARK_ADVANCE + extra) * size;
        } else if (character.advance > 0) {
            letterAt = x;
            letterRoom = (character.advance + extra) * size;
            x += letterRoom;
        }
        width = std::max(width, x);
    }
    return {width, (line + 1) * size};
}

GlyphBitmap RenderGlyph(GlyphId id, int size, FontStyle style) {
    const FT_Face face = FontLibrary::Shared().Face(id.face);
    if (FT_Set_Pixel_Sizes(face, 0, size)) return {};
    if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) return {};
    const FT_GlyphSlot glyph = face->glyph;
    if (style == FontStyle::Bold) {
        const auto weight = static_cast<FT_Pos>(size * BOLD_WEIGHT * 64);
        FT_Outline_EmboldenXY(&glyph->outline, weight, weight / 2);
    } else if (style == FontStyle::Italic) {
        const FT_Matrix slant = {0x10000, ITALIC_SLANT, 0, 0x10000};
        FT_Outline_Transform(&glyph->outline, &slant);
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL)) return {};

    GlyphBitmap bitmap{glyph->bitmap_left,
                       glyph->bitmap_top,
                       static_cast<int>(glyph->bitmap.width),
                       static_cast<int>(glyph->bitmap.rows),
                       {}};
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = glyph->bitmap.buffer + y * glyph->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

InkRows InkOf(std::string_view text, const TextStyle& style) {
    // The rows of a glyph's ink above and below the baseline, by glyph and style, as RenderGlyph draws them.
    struct Rows {
        int above, below;
    };
    static auto& rows = *new std::unordered_map<uint64_t, Rows>;
    std::vector<PlacedGlyph> placed;
    SetText(text, style, &placed);
    const int size = std::max(style.fontSize, 0);
    const float baseline = std::round(size * BASELINE);
    std::optional<InkRows> ink;
    for (const PlacedGlyph& glyph : placed) {
        const uint64_t key = uint64_t{glyph.id.index} << 32 | uint64_t(size) << 16 | glyph.id.face << 8 |
                             static_cast<int>(style.fontStyle);
        auto found = rows.find(key);
        if (found == rows.end()) {
            const GlyphBitmap bitmap = RenderGlyph(glyph.id, size, style.fontStyle);
            found = rows.emplace(key, Rows{bitmap.top, bitmap.height - bitmap.top}).first;
        }
        if (found->second.above + found->second.below <= 0) continue;
        const float line = glyph.line * size + baseline;
        const InkRows own{line - found->second.above, line + found->second.below};
        ink = ink ? InkRows{std::min(ink->top, own.top), std::max(ink->bottom, own.bottom)} : own;
    }
    return ink.value_or(InkRows{});
}

}  // namespace platform
