/*
 * Checks how tagged text is wrapped, coloured, placed, shrunk, typed out and cached, and how fonts
 * choose their size and face. Many tests lay a text out with Lay, then compare the lines that
 * Lines reads back from its blocks, or a width with Width, so that few expectations depend on real
 * glyph sizes. Language, font scale and the cache are static state that tests change midway, so
 * the order of the statements in a test matters.
 */
#include "framework/graphics/text_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_format.h"
#include "framework/text/language.h"
#include "platform/clock.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

class Layout : public testing::Test {
protected:
    /// Fonts at their neutral scale, which also empties the cache of measured texts.
    ~Layout() override { Font::SetScale(100); }

    // Each test starts in English and may then assign the language directly. The destructor's body
    // runs before this member is destroyed, so the scale is reset while the test's own language
    // still holds.
    const test::ValueScope<std::atomic<int>> language_{Language::language_, Language::ENGLISH};

    static float Width(const std::string& text) { return Font().StringWidthF(text); }

    // A side of -1 means no box, so the text is neither wrapped nor squeezed.
    static TextLayout Lay(const std::string& text, float w = -1, float h = -1, bool shrink = false) {
        TextLayout layout(shrink, true);
        layout.SetSize(w, h);
        layout.SetText(text);
        return layout;
    }

    /// The text of each line, top to bottom, joined by "|".
    static std::string Lines(const TextLayout& layout) {
        // The key is the vertical centre of a block, as blocks of different sizes on one line have
        // different tops: one 12 high at y 6 and one 24 high at y 0 both give 12. Blocks with the
        // same key are joined in the order of textBlocks_, not by x.
        std::map<float, std::string> lines;
        for (const auto& block : layout.textBlocks_)
            lines[block.y_ + block.font_.GetHeight() / 2] += block.text_;
        std::string joined;
        for (const auto& [y, line] : lines) joined += (joined.empty() ? "" : "|") + line;
        return joined;
    }
};

TEST_F(Layout, WrapsEnglishAtSpacesAndJapaneseAnywhere) {
    // Room for five zeros and a pixel for rounding. A space at the break stays on its line if it
    // fits and vanishes if the line is full; a word of seven zeros is cut after the fifth, and its
    // rest shares a line with the next word.
    const float box = Width("00000") + 1;
    EXPECT_EQ(Lines(Lay("000 111", box, 99)), "000 |111");
    EXPECT_EQ(Lines(Lay("00000 111", box, 99)), "00000|111");
    EXPECT_EQ(Lines(Lay("0000000 1", box, 99)), "00000|00 1");
    EXPECT_EQ(Lines(Lay("0 <co=FF0000>11</co>", box, 99)), "0 11");
    Language::language_ = Language::JAPANESE;
    // The line breaks before the last kana because the box is full there, not back at the space.
    EXPECT_EQ(Lines(Lay("あい うえお", Width("あい うえ") + 1, 99)), "あい うえ|お");
}

TEST_F(Layout, KeepsACombiningMarkWithItsLetterAndGivesItNoRoom) {
    // The box holds just the four letters, so the accent stays on the first line only if it counts
    // as no width.
    const float box = Width("Joue") + 1;
    EXPECT_EQ(Lines(Lay("Joue\u0301r", box, 99)), "Joue\u0301|r");
    EXPECT_EQ(Lines(Lay("Joue\u0301<co=FF0000>r</co>", -1, -1)), "Joue\u0301r");
    // Here the closing tag parts the mark from its letter, and the two must still end up on one
    // line in order.
    EXPECT_EQ(Lines(Lay("Jou<co=FF0000>e</co>\u0301", -1, -1)), "Joue\u0301");
    EXPECT_EQ(Lines(Lay("\u0301e", -1, -1)), "\u0301e");
    EXPECT_FLOAT_EQ(Lay("Joue\u0301r").GetTextWidthF(), Width("Jouer"));
    Language::language_ = Language::JAPANESE;
    EXPECT_EQ(Lines(Lay("Joue\u0301r", box, 99)), "Joue\u0301|r");
    EXPECT_EQ(Lines(Lay("あc\u0327", Width("あc") + 1, 99)), "あc\u0327");
}

TEST_F(Layout, ShowsWhatIsNoTagAndIgnoresBadValues) {
    const std::string filler(32, 'x');
    // Brackets around no tag are shown as they stand, but the one before 32 letters loses its
    // opening bracket. A known tag with an unusable value disappears and changes nothing.
    const std::pair<std::string, std::string> cases[] = {{"a<0>b<c", "a<0>b<c"},
                                                         {"a<" + filler + ">", "a" + filler + ">"},
                                                         {"a<br>b\nc", "a|b|c"},
                                                         {"<st=9>a<si=-1>b<si=99999>c<bl=x>d", "abcd"},
                                                         {"0000000000<si=6>1", "00000000001"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(Lines(Lay(text)), shown);
    EXPECT_EQ(Lay("<si=-1>a").GetRenderingFontSize(), 12);
    EXPECT_EQ(TextLayout::RemoveColorTag("<co=1,2,3>a</co>b<co=-1><co=>"), "ab<co=-1><co=>");
}

TEST_F(Layout, ReadsColoursInBothNotations) {
    // Missing or unreadable parts count as 0. A part above 255 is not clamped: 256 as green is
    // 0x100, which shifted by eight bits becomes 1 in red.
    const std::pair<std::string, uint32_t> cases[] = {{"ff8000", 0xFFFF8000}, {"255,128,0", 0xFFFF8000},
                                                      {"1,2", 0xFF010200},    {"0,256,0", 0xFF010000},
                                                      {"1,x", 0xFF010000},    {"x", 0xFF000000}};
    for (const auto& [value, color] : cases) {
        const TextLayout layout = Lay("<co=" + value + "><bo=" + value + ">a</co></bo>b");
        EXPECT_EQ(layout.textBlocks_.at(0).color_, static_cast<int>(color)) << value;
        EXPECT_EQ(layout.textBlocks_.at(0).borderColor_, static_cast<int>(color)) << value;
        EXPECT_EQ(layout.textBlocks_.at(1).color_, Graphics::BLACK);
        EXPECT_FALSE(layout.textBlocks_.at(1).borderColor_);
    }
}

TEST_F(Layout, PlacesTheTextInItsBox) {
    const float w = Width("ab");
    // With one line of 12 in a box of 50, the bottom gives y 50 - 12 = 38. Of several horizontal
    // letters the last wins. Without a box the text is placed around the origin, hence -6. Three
    // lines in a height of 12 start at 0 instead of above the box, and 12 beside 24 is centred at
    // 6.
    const struct {
        const char* text;
        float boxW, boxH, x, y;
    } cases[] = {{"<po=rb>ab", 100, 50, 100 - w, 38},
                 {"<po=lcr>ab", 100, 50, 100 - w, 0},
                 {"<po=cm>ab", -1, -1, -w / 2, -6},
                 {"<po=m>ab<br>c<br>d", 100, 12, 0, 0},
                 {"ab<si=1>c", 100, 50, 0, 6}};
    for (const auto& c : cases) {
        const TextLayout layout = Lay(c.text, c.boxW, c.boxH);
        EXPECT_FLOAT_EQ(layout.textBlocks_.at(0).x_, c.x) << c.text;
        EXPECT_FLOAT_EQ(layout.textBlocks_.at(0).y_, c.y) << c.text;
        EXPECT_EQ(layout.overArea_, c.boxH == 12) << c.text;
    }
}

TEST_F(Layout, ShrinksToFitAndStopsAtOnePixel) {
    // Three lines of 12 need 36; at size 8 they need 24, which is accepted for a height of 23.
    TextLayout layout = Lay("a<br>b<br>c", 100, 23, true);
    EXPECT_EQ(layout.GetRenderingFontSize(), 8);
    EXPECT_EQ(layout.height_, 24);
    // A new text starts from the full size again, not from the 8 reached before.
    layout.SetText("a");
    EXPECT_EQ(layout.GetRenderingFontSize(), 12);

    Font::SetScale(150);
    EXPECT_EQ(Lay("a").GetRenderingFontSize(), 12);
    // Four lines cannot fit in one pixel even at size 1, so the search has to end there.
    EXPECT_EQ(Lay("a<br>b<br>c<br>d", 100, 1, true).GetRenderingFontSize(), 1);
}

TEST_F(Layout, APictographTakesItsFramesWidthAndOneKeystroke) {
    const auto seb =
        std::make_shared<Seb>(test::SebFile(2, {{{.w = 10, .h = 9}, {.frame = 1, .w = 20, .h = 9}}}));
    TextLayout::AddPictograph("p", seb, 0, 1, 1, 0, 2);
    // A width is the frame's own plus 3, so 13 or 23. Frame numbers past either end take the
    // nearest frame, and an unreadable one takes the first. In the fifth case 17 is 13 with a 1
    // replaced by 5. An unknown name takes no width but still counts as a character.
    const std::pair<std::string, float> cases[] = {
        {"<pic=p>", 13},      {"<pic=p,9>", 23},     {"<pic=p,∞>", 23}, {"<pic=p,-2>", 13},
        {"<pic=p,x,,5>", 17}, {"<si=1><pic=p>", 26}, {"<pic=q>", 0}};
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(Lay(text).GetTextWidthF(), width) << text;
        EXPECT_EQ(Lay(text + "あ").length_, 2) << text;
    }
}

TEST_F(Layout, TypesOneCharacterEvery50Milliseconds) {
    platform::Clock::UseVirtual(1);
    TextLayout layout = Lay("<co=FF0000>あ</co><br>いう");
    // The position counts thousandths of a character, and tags and line breaks add nothing to it.
    // The first character appears at once, before any time has passed.
    for (const int typed : {1, 2, 3}) {
        EXPECT_FALSE(layout.IsEnd());
        layout.Frame();
        EXPECT_EQ(layout.pos_, typed * 1000);
        platform::Clock::Advance(50);
    }
    EXPECT_TRUE(layout.IsEnd());

    layout.SetSpeed(1000);
    layout.SetText("abcd");
    layout.Flush();
    layout.Frame();
    EXPECT_TRUE(layout.IsEnd()) << "a skipped text stays complete";
}

TEST_F(Layout, TheCacheKeepsTwentyTextsUntilTheLanguageChanges) {
    const auto measure = [](int n) { TextLayout::StringWidthF(nullptr, Font(), std::to_string(n)); };
    const auto cached = [](int n) {
        return TextLayout::SearchCache(std::to_string(n), 1000, 12, Graphics::BLACK, 0, 17, Font::SIZE_SMALL,
                                       100);
    };
    for (int n = 0; n < 20; ++n) measure(n);
    // Measuring 5 again adds no entry, so 0 survives until the twenty-first text. It goes then
    // although it was looked up just before: a lookup does not renew an entry.
    measure(5);
    EXPECT_TRUE(cached(0));
    measure(20);
    EXPECT_FALSE(cached(0));
    EXPECT_TRUE(cached(1));

    Language::language_ = Language::JAPANESE;
    // Until now only 0 had been pushed out, so 10 is missing because of the language alone.
    measure(0);
    EXPECT_FALSE(cached(10));
}

TEST_F(Layout, FontsFollowPresetsScaleFormatAndReduction) {
    Font font;
    EXPECT_EQ(font.StringWidthF("a  "), font.StringWidthF("a.."));
    font.SetSize(Font::SIZE_MEDIUM, true);
    EXPECT_EQ(font.GetHeight(), 24);
    EXPECT_EQ(font.StringWidthF(TextFormat::Create("12"), "00"), Width("00"));
    // Tags have no width, and of several lines the widest counts.
    EXPECT_EQ(font.StringWidth2(nullptr, "<co=1>0</co><br>00"), font.StringWidth("00"));

    const float unreduced = font.StringWidthF("00");
    const LocalizeSettingScope reduce(true);
    EXPECT_LT(font.StringWidthF("00"), unreduced);
    Language::language_ = Language::JAPANESE;
    // In Japanese neither the format's 12 nor the reduction applies, which leaves the width of the
    // full size 24.
    EXPECT_EQ(font.StringWidthF(TextFormat::Create("12"), "00"), unreduced);

    Font::SetScale(150);
    font.AdjustFontSize(100);
    // 24 at a scale of 150 gives 36.
    EXPECT_EQ(font.GetHeight(), 36);
}

TEST_F(Layout, FontsTakeTheFaceOfTheLanguageAndFollowAChange) {
    // The code is matched without regard to case or outer spaces. A region with a face of its own
    // comes before the bare language, and an unlisted language gets the default.
    const struct {
        const char* packCode;
        int language;
        const char* face;
    } cases[] = {{" KO-kr ", Language::ENGLISH, "Fonts/default-ko"},
                 {"zh-TW", Language::ENGLISH, "Fonts/default-zh-tw"},
                 {"zh-CN", Language::ENGLISH, "Fonts/default-zh"},
                 {"fr-FR", Language::ENGLISH, "Fonts/default"},
                 {"ko", Language::ENGLISH, "Fonts/default-ko"},
                 {"", Language::JAPANESE, "Fonts/default"}};
    // Made once before the loop, so it passes only if a font looks its face up anew after each
    // change.
    const Font earlier;
    for (const auto& c : cases) {
        Language::langPackCode_ = c.packCode;
        Language::language_ = c.language;
        EXPECT_EQ(Font::GetFontKey(Font::GetDefaultGUIFont()), c.face) << c.packCode;
        EXPECT_EQ(Font::GetFontKey(earlier.GetFont()), c.face) << "a font made before follows " << c.packCode;
    }
    Language::langPackCode_.clear();
}

TEST(TextFormat, OverridesOnlyTheFieldsItHas) {
    // A size of -1 means none was given. A sign or operator works on the caller's value, a bare
    // number replaces it. The anchor replaces only the bits of its own axis: 17 is 16 + 1, so 4
    // gives 16 + 4 = 20 and 32 gives 32 + 1 = 33.
    const struct {
        const char* format;
        int size;
        float x, y;
        int anchor;
    } cases[] = {{"", -1, 10, 10, 17},
                 {"10,,+2", 10, 10, 12, 17},
                 {", 12.34 ,-3,4", -1, 12.3f, 7, 20},
                 {",*2,/2,32,9", -1, 20, 5, 33}};
    for (const auto& c : cases) {
        const TextFormat& format = *TextFormat::Create(c.format);
        EXPECT_EQ(format.GetFont(), c.size) << c.format;
        EXPECT_FLOAT_EQ(format.GetX(10), c.x) << c.format;
        EXPECT_FLOAT_EQ(format.GetY(10), c.y) << c.format;
        EXPECT_EQ(format.GetAnchor(17), c.anchor) << c.format;
    }
    EXPECT_ANY_THROW(TextFormat::Create("big"));
}

}  // namespace
}  // namespace framework
