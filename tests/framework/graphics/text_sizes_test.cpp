/*
 * Compares MeasureTextSize with a direct platform::MeasureText for texts that differ in one
 * property at a time.
 */
#include "framework/graphics/text_sizes.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(TextSizes, AreRememberedForTheTextSizeAndStyleButNotTheColour) {
    using platform::FontStyle;
    const platform::Color red{1, 0, 0, 1};
    // The fifth case repeats the first after others have been measured, so a remembered size must
    // not have been overwritten by another size, style or a text of equal length.
    const struct {
        const char* text;
        int fontSize;
        FontStyle fontStyle;
    } cases[] = {{"Practice", 12, FontStyle::Plain}, {"Practice", 24, FontStyle::Plain},
                 {"Practice", 12, FontStyle::Bold},  {"Practise", 12, FontStyle::Plain},
                 {"Practice", 12, FontStyle::Plain}, {"1\n2", 12, FontStyle::Plain}};
    for (const auto& c : cases) {
        const platform::TextStyle style{nullptr, c.fontSize, c.fontStyle};
        const platform::Vec2 expected = platform::MeasureText(c.text, style);
        const platform::Vec2 size = MeasureTextSize(c.text, style);
        EXPECT_EQ(size.x, expected.x) << c.text << " " << c.fontSize;
        EXPECT_EQ(size.y, expected.y) << c.text << " " << c.fontSize;
        // Colour does not affect the extent, so the red text must have the width of the uncoloured
        // one.
        const platform::Vec2 coloured = MeasureTextSize(c.text, {nullptr, c.fontSize, c.fontStyle, red});
        EXPECT_EQ(coloured.x, expected.x) << c.text;
    }
}

}  // namespace
}  // namespace framework
