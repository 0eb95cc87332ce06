/*
 * Checks how a Seb reads animation bytes and what it then shows for a frame. The tests describe
 * layers as lists of SebKey, let a helper turn them into file bytes, build a Seb from those and
 * ask it for sprites or bounding boxes. The first tests cover decoding and rejection, the later
 * ones playback between keys, caching, mirroring and bounds. SetCacheSize and Reverse change the
 * Seb itself, so their place among the queries matters.
 */
#include "framework/graphics/seb.h"

#include <gtest/gtest.h>

#include "tests/support/framework/resource_files.h"

namespace framework {
namespace {

using test::SebFile;
using test::SebKey;

// The line comes last here but second in GetSprite. A line that shows nothing makes value() throw,
// which fails the test.
int Field(const Seb& seb, int frame, int field, int line = 0) {
    return seb.GetSprite(frame, line).value()[field];
}

TEST(SebFile, KeepsValuesOnBothSidesOfTheByteRanges) {
    const std::vector<SebKey> keys = {
        {.frame = 0, .tex = 127, .x = -128, .y = 127, .u = 255, .v = 1, .w = 255, .h = 2, .flags = 1},
        {.frame = 1, .tex = 128, .w = 3, .h = 4, .flags = 2},
        {.frame = 2, .tex = 1999, .x = 128, .y = -129, .u = 256, .v = -1, .w = 300, .h = 400},
        {.frame = 3, .tex = Seb::TEXID_HIDELINE, .x = 4, .u = -2, .v = 3, .w = 6},
        {.frame = 4, .tex = Seb::TEXID_HIDERECT, .w = 7, .h = 8}};
    const Seb seb(SebFile(5, {keys}));
    for (const SebKey& k : keys) {
        // Sprite puts u, v, w, h before x, y, unlike SebKey, and splits the flags: 2 gives 0 and
        // then 1.
        EXPECT_EQ(seb.GetSprite(k.frame, 0),
                  (Sprite{k.frame, k.tex, k.u, k.v, k.w, k.h, k.x, k.y, k.flags & 1, k.flags >> 1, 0, -1}))
            << k.frame;
    }
}

TEST(SebFile, KeepsColoursAndDropsAnOpaqueTranslucency) {
    const Seb seb(SebFile(3, {{{.frame = 0, .blend = 2, .color = 0x40112233},
                               {.frame = 1, .blend = 1, .color = 0xFF112233},
                               {.frame = 2, .tex = Seb::TEXID_FRECT, .color = 0xFF0000FF}}}));
    EXPECT_EQ(Field(seb, 0, Seb::SP_COLOR), 0x40112233);
    EXPECT_EQ(Field(seb, 0, Seb::SP_BLEND), Seb::BLEND_ADD);
    // This key was written with blend 1, but its alpha is 0xFF.
    EXPECT_EQ(Field(seb, 1, Seb::SP_BLEND), Seb::BLEND_OPAQUE);
    EXPECT_EQ(Field(seb, 2, Seb::SP_COLOR), static_cast<int>(0xFF0000FF));
}

TEST(SebFile, Version0HoldsAShapesColourInItsMirrorFields) {
    // The ten shorts of a key stand in Sprite's order up to the mirror fields. In the second key
    // these join into one colour: 0x8012 above 0xB456.
    const Seb seb(test::Shorts({1, 2,  2, 0,                         // layers, frames, keys, reserved
                                0, 5,  1, 2, 3, 4, 6, 7, 1,      0,  //
                                1, -2, 0, 0, 8, 9, 0, 0, 0x8012, 0xB456}));
    EXPECT_EQ(seb.GetSprite(0, 0), (Sprite{0, 5, 1, 2, 3, 4, 6, 7, 1, 0, 0, -1}));
    EXPECT_EQ(Field(seb, 1, Seb::SP_BLEND), Seb::BLEND_SUBTRACT);
    EXPECT_EQ(Field(seb, 1, Seb::SP_COLOR), static_cast<int>(0x8012B456));
}

TEST(SebFile, HoldsHundredsOfLargeKeysAndFrames) {
    std::vector<SebKey> keys;
    for (int i = 0; i < 600; ++i) keys.push_back({.frame = i, .x = 1000 + i, .w = 200, .h = 1});
    const Seb seb(SebFile(600, {keys}));
    for (const int i : {127, 128, 255, 256, 599})
        EXPECT_EQ(seb.GetBoundingRect(i), (Seb::Bounds{1000 + i, 0, 200, 1}));
}

TEST(SebFile, RejectsDamagedData) {
    const Bytes good = SebFile(2, {{{.frame = 0}, {.frame = 1}}});
    // Stops one short of the full size, so every proper prefix has to throw.
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_ANY_THROW(Seb(ByteView(good).first(size))) << size;
    EXPECT_ANY_THROW(Seb(Bytes{0xFE, 0, 0, 0, 0}));
    EXPECT_ANY_THROW(Seb(SebFile(-1, {})));
    // Keys of a layer out of frame order are refused.
    EXPECT_ANY_THROW(Seb(SebFile(2, {{{.frame = 1}, {.frame = 0}}})));
}

TEST(SebPlayback, MovesBetweenKeysAndShowsNothingOutsideThem) {
    const Seb seb(SebFile(8, {{}, {{.frame = 3, .tex = 1}, {.frame = 6, .tex = 2, .x = 10, .y = -10}}}));
    // x runs from 0 to 10 over three frames and is cut toward zero: 3.33 gives 3, 6.67 gives 6.
    // The negative y is cut the same way, to -3 and -6. The texture stays that of the earlier key
    // until frame 6.
    const struct { int frame, tex, x; } cases[] = {{3, 1, 0}, {4, 1, 3}, {5, 1, 6}, {6, 2, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(seb.GetSprite(c.frame, 1), (Sprite{c.frame, c.tex, 0, 0, 0, 0, c.x, -c.x, 0, 0, 0, -1}));
    }
    // Frame 7 is within the animation but past the last key. The result still has one empty entry
    // per layer.
    for (const int frame : {-1, 2, 7})
        EXPECT_EQ(seb.GetSprites(frame), (Vector<std::optional<Sprite>>::Filled(2)));
}

/// Callers that draw a figure's parts ask for the first line of each animation; a damaged file may have
/// fewer lines than the animation it stands for, or none.
TEST(SebPlayback, ALineThatTheAnimationDoesNotHaveShowsNothing) {
    for (const int lines : {0, 1}) {
        Seb seb(SebFile(2, std::vector<std::vector<SebKey>>(lines, {{.frame = 0}})));
        for (const int cache : {0, 2}) {
            seb.SetCacheSize(cache);
            for (const int line : {-1, lines, lines + 1})
                EXPECT_EQ(seb.GetSprite(0, line), std::nullopt) << lines << " " << cache << " " << line;
        }
    }
}

TEST(SebPlayback, ACacheAnswersAsDecodingWould) {
    Seb cached(SebFile(5, {{{.frame = 0}, {.frame = 4, .x = 8}}, {{.frame = 2, .tex = 3}}}));
    // Copied before the cache size is set, so it keeps the default.
    const Seb plain(cached);
    cached.SetCacheSize(2);
    // Mixes repeats, steps back and more distinct frames than the cache size of 2.
    for (const int frame : {1, 2, 1, 3, 2, 4, 0, 3, 3})
        EXPECT_EQ(cached.GetSprites(frame), plain.GetSprites(frame)) << frame;
}

TEST(SebPlayback, MirrorsAboutTheOriginEvenWhenCached) {
    Seb seb(SebFile(1, {{{.x = -8, .w = 16}},
                        {{.x = -8, .w = 15}},
                        {{.tex = Seb::TEXID_HIDELINE, .x = 4, .u = 2, .w = 6}}}));
    seb.SetCacheSize(2);
    // Fills the cache first, so that sprites kept from before Reverse would show up as wrong.
    seb.GetSprites(0);
    seb.Reverse(true, false);
    EXPECT_EQ(Field(seb, 0, Seb::SP_TRANS_X, 0), -8);
    // An odd width counts as the even number below it: 8 - 14 = -6.
    EXPECT_EQ(Field(seb, 0, Seb::SP_TRANS_X, 1), -6);
    // A line has its x, u and w negated, with no width subtracted.
    EXPECT_EQ(seb.GetSprite(0, 2), (Sprite{0, Seb::TEXID_HIDELINE, -2, 0, -6, 0, -4, 0, 1, 0, 0, -1}));
    // A copy does not take over the mirroring; layer 1 is asked because layer 0 has -8 either way.
    EXPECT_EQ(Field(Seb(seb), 0, Seb::SP_TRANS_X, 1), -8);
}

TEST(SebPlayback, BoundsSkipHiddenKindsAndCountEmptyFramesAsTheOrigin) {
    Seb seb(SebFile(2, {{{.x = 5, .y = 6, .w = 4, .h = 4}},
                        {{.x = 7, .y = 2, .w = 6, .h = 1}},
                        {{.frame = 0, .tex = Seb::TEXID_HIDERECT, .x = -50, .w = 99},
                         {.frame = 1, .tex = Seb::TEXID_NONE, .x = -50}}}));
    EXPECT_EQ(seb.GetBoundingRect(0), (Seb::Bounds{5, 2, 8, 8}));
    EXPECT_EQ(seb.GetBoundingRect(1), Seb::Bounds{});
    // Frame 1 shows nothing and counts as an empty box at 0, 0, which stretches the union from 5,
    // 2 back to the origin.
    EXPECT_EQ(seb.GetBoundingRect(), (Seb::Bounds{0, 0, 13, 10}));
    seb.Reverse(false, true);
    // The box from 2 to 10 becomes exactly -10 to -2, without the odd-size rounding seen in a
    // sprite's x.
    EXPECT_EQ(seb.GetBoundingRect(0), (Seb::Bounds{5, -10, 8, 8}));
}

}  // namespace
}  // namespace framework
