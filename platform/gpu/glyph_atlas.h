// One texture that holds the glyphs drawn lately. When it is full it starts again empty.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gpu/glyphs.h"
#include "platform/gpu/texture.h"

namespace platform {

class GlyphAtlas {
public:
    struct Quad {
        /// Pixels from the label's top-left corner.
        Rect area;
        Rect texcoords;
    };

    /// The quads that show a text from `Sheet`; valid until the next call.
    std::span<const Quad> Lay(std::string_view text, const TextStyle& style);
    Texture2D& Sheet() { return sheet_; }

private:
    static constexpr int SHEET_SIZE = 1024;

    /// False when the sheet ran out of room.
    bool TryLay(const TextStyle& style);
    /// The glyph's quad from its origin; null when there is no room for it.
    const Quad* Find(GlyphId id, const TextStyle& style);

    Texture2D sheet_{SHEET_SIZE, SHEET_SIZE};
    std::unordered_map<uint64_t, Quad> glyphs_;
    /// Glyphs fill a shelf from left to right; the next shelf lies above its tallest.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    std::vector<PlacedGlyph> placed_;
    std::vector<Quad> quads_;
};

}  // namespace platform
