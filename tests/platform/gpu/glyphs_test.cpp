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
    // An acute, a cedilla, a diaeresis and a grave, each after its letter and before another, at the start of
    // a line and further on.
    const char* const marked[] = {"e\u0301r", "c\u0327o",    "i\u0308s",
                                  "a\u0300b", "Joue\u0301r", "x\nmc\u0327a"};
    for (const int size : {12, 24}) {
        for (const std::string text : marked) {
            const std::vector<Ink> all = InkOf(text, size);
            ASSERT_GE(all.size(), 3u) << text;
            // The letter, its mark and the letter after them.
            const std::vector<Ink> ink(all.end() - 3, all.end());
            const float middle = (ink[1].left + ink[1].right) / 2;
            EXPECT_GE(middle, ink[0].left) << text << " at " << size;
            EXPECT_LE(middle, ink[0].right) << text << " at " << size;
            EXPECT_LT(ink[1].right, ink[2].left + (ink[2].right - ink[2].left) / 2) << text << " at " << size;
            // The mark takes no room: the next letter stands where it would without it.
            std::string bare = text;
            bare.erase(bare.size() - 3, 2);
            EXPECT_FLOAT_EQ(InkOf(bare, size).back().left, ink[2].left) << text << " at " << size;
        }
    }
    // With no letter before it on its line, a mark ends where the pen stands.
    EXPECT_LE(InkOf("\u0301", 12).front().right, 1);
    EXPECT_LE(InkOf("x\n\u0301", 12).back().right, 1);
    // A mark that the face gives room of its own is drawn where the pen stands, as a letter is.
    std::vector<PlacedGlyph> placed;
    const float kana = SetText("\u304B", {}, nullptr).x;
    const Vec2 voiced = SetText("\u304B\u3099", {}, &placed);
    ASSERT_EQ(placed.size(), 2u);
    if (voiced.x > kana) EXPECT_FLOAT_EQ(placed[1].x, kana);
    EXPECT_EQ(placed[1].line, 0);
    SetText("x\ny", {}, &placed);
    EXPECT_EQ(placed.back().line, 1);
    EXPECT_EQ(SetText("x\ny", {}, nullptr).y, 24);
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
