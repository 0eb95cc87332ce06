#include "platform/gpu/glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct Ink {
    float left, right;
};

/// Where each glyph of `text` leaves ink on its line, in pixels from the line's start.
std::vector<Ink> InkOf(const std::string& text, int size) {
    std::vector<PlacedGlyph> placed;
    SetText(text, {.fontSize = size}, &placed);
    std::vector<Ink> ink;
    for (const PlacedGlyph& glyph : placed) {
        const GlyphBitmap bitmap = RenderGlyph(glyph.id, size, FontStyle::Plain);
        ink.push_back({glyph.x + bitmap.left, glyph.x + bitmap.left + bitmap.width});
    }
    return ink;
}

TEST(Glyphs, DrawACombiningMarkOnTheLetterBeforeIt) {
    // An acute, a cedilla, a diaeresis and a grave, each after its letter and before another.
    const char* const marked[] = {"e\u0301r", "c\u0327o", "i\u0308s", "a\u0300b"};
    for (const int size : {12, 24}) {
        for (const std::string text : marked) {
            const std::vector<Ink> ink = InkOf(text, size);
            ASSERT_EQ(ink.size(), 3u) << text;
            const float middle = (ink[1].left + ink[1].right) / 2;
            EXPECT_GE(middle, ink[0].left) << text << " at " << size;
            EXPECT_LE(middle, ink[0].right) << text << " at " << size;
            EXPECT_LT(ink[1].right, ink[2].left + (ink[2].right - ink[2].left) / 2) << text << " at " << size;
            // The mark takes no room: the next letter stands where it would without it.
            std::string bare = text;
            bare.erase(1, bare.size() - 2);
            EXPECT_FLOAT_EQ(InkOf(bare, size).back().left, ink[2].left) << text << " at " << size;
        }
    }
    // With no letter before it, a mark ends where the pen stands.
    EXPECT_LE(InkOf("\u0301", 12).front().right, 1);
}

TEST(Glyphs, DrawAByteThatIsNoPartOfALetterAsOneReplacementMark) {
    const auto glyphsOf = [](const std::string& text) {
        std::vector<PlacedGlyph> placed;
        const Vec2 size = SetText(text, {}, &placed);
        std::vector<uint32_t> indexes;
        for (const PlacedGlyph& glyph : placed) indexes.push_back(glyph.id.index);
        return std::pair(indexes, size.x);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"2\x8c%", "2\uFFFD%"}, {"2\xe3\x81%", "2\uFFFD%"}, {"\xff\xfe", "\uFFFD\uFFFD"}};
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(glyphsOf(bytes), glyphsOf(shown)) << shown;
}

}  // namespace
}  // namespace platform
