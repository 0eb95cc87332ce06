/*
 * Lays out a text as quads over a shared sheet, rendering a glyph only when its key is not in the
 * cache yet. `Lay` places the text's glyphs, then `TryLay` looks up each one through `Find`, which
 * packs new bitmaps onto shelves. If the sheet is full, the cache and the shelves are reset
 * together and the text is laid once more.
 */
#include "platform/gpu/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int MAX_FONT_SIZE = 512;

uint64_t KeyOf(GlyphId id, const TextStyle& style) {
    // Glyph index from bit 32, font size from bit 16, face from bit 8, style below.
    // `MAX_FONT_SIZE` keeps the size within its 16 bits.
    return uint64_t{id.index} << 32 | style.fontSize << 16 | id.face << 8 | static_cast<int>(style.fontStyle);
}

}  // namespace

std::span<const GlyphAtlas::Quad> GlyphAtlas::Lay(std::string_view text, const TextStyle& style) {
    if (style.fontSize < 1 || style.fontSize > MAX_FONT_SIZE) return {};
    placed_.clear();
    SetText(text, style, &placed_);
    if (!TryLay(style)) {
        glyphs_.clear();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
        TryLay(style);
    }
    sheet_.Apply();
    return quads_;
}

bool GlyphAtlas::TryLay(const TextStyle& style) {
    quads_.clear();
    const float baseline = std::round(style.fontSize * BASELINE);
    for (const PlacedGlyph& glyph : placed_) {
        const Quad* found = Find(glyph.id, style);
        if (!found) return false;
        Quad& quad = quads_.emplace_back(*found);
        quad.area.x += std::round(glyph.x);
        quad.area.y += baseline + glyph.line * style.fontSize;
    }
    return true;
}

const GlyphAtlas::Quad* GlyphAtlas::Find(GlyphId id, const TextStyle& style) {
    const uint64_t key = KeyOf(id, style);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;

    const GlyphBitmap bitmap = RenderGlyph(id, style.fontSize, style.fontStyle);
    if (shelfX_ + bitmap.width > SHEET_SIZE) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (bitmap.width > SHEET_SIZE || shelfY_ + bitmap.height > SHEET_SIZE) return nullptr;

    std::vector<Color32> pixels;
    pixels.reserve(bitmap.coverage.size());
    // Coverage comes top row first but v grows upwards on the sheet, so the bottom row goes in
    // first.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            pixels.push_back({255, 255, 255, bitmap.coverage[y * bitmap.width + x]});
        }
    }
    sheet_.SetPixels32(shelfX_, shelfY_, bitmap.width, bitmap.height, pixels);

    const float width = bitmap.width, height = bitmap.height, texel = 1.0f / SHEET_SIZE;
    // `top` counts up from the baseline and `area` counts down: at size 20 the baseline is 17, so
    // a top of 15 puts the quad at y 2.
    const Quad quad = {{static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top), width, height},
                       {shelfX_ * texel, shelfY_ * texel, width * texel, height * texel}};
    shelfX_ += bitmap.width;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return &(glyphs_[key] = quad);
}

}  // namespace platform
