// The store screens' shapes, read back from a real GL screen.
#include <gtest/gtest.h>

#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "game/shell/settings.h"
#include "online/store/forms/billing_form.h"
#include "tests/support/framework/gl_screen.h"

namespace online::store {
namespace {

using G = framework::Graphics;

constexpr int RED = G::GetColorOfRGB(255, 0, 0);
constexpr int GREEN = G::GetColorOfRGB(0, 255, 0);
constexpr int BLUE = G::GetColorOfRGB(0, 0, 255);

class ShopShapes : public framework::GlScreenTest {};

struct Pixel {
    int x, y, rgb;
};

TEST_F(ShopShapes, FramedFillsStepInOnePixelPerColour) {
    Paint([](G& g) {
        BillingForm::FillRect3(g, 10, 10, 8, 6, RED, GREEN, BLUE);
        BillingForm::FillRectShadow(g, 40, 10, 6, 5, RED, GREEN, BLUE);
        BillingForm::DrawObi(g, 60, 10, 5, 4, RED, BLUE);
    });
    const Pixel pixels[] = {
        // FillRect3 covers 10..17 x 10..15.
        {10, 10, 0xFF0000},
        {17, 15, 0xFF0000},
        {18, 16, 0},
        {11, 11, 0x00FF00},
        {16, 14, 0x00FF00},
        {12, 12, 0x0000FF},
        {15, 13, 0x0000FF},
        // FillRectShadow covers 40..45 x 10..14, its shadow on row 13 and column 44.
        {40, 10, 0xFF0000},
        {45, 14, 0xFF0000},
        {41, 13, 0x00FF00},
        {44, 11, 0x00FF00},
        {41, 11, 0x0000FF},
        {43, 12, 0x0000FF},
        // DrawObi: rows 10 and 13 are lines, 11 and 12 the fill.
        {60, 10, 0xFF0000},
        {64, 13, 0xFF0000},
        {62, 11, 0x0000FF},
        {62, 12, 0x0000FF},
        {65, 11, 0},
    };
    for (const Pixel& p : pixels) EXPECT_TRUE(Shows(p.x, p.y, p.rgb)) << p.x << "," << p.y;
}

TEST_F(ShopShapes, DashesAreTwoPixelsWithAOnePixelGap) {
    Paint([](G& g) { BillingForm::DrawDotLine(g, 10, 80, 20, 80, RED); });
    const int lit[] = {10, 11, 13, 14, 16, 17, 19, 20};
    const int dark[] = {9, 12, 15, 18, 21};
    for (const int x : lit) EXPECT_TRUE(Shows(x, 80, 0xFF0000)) << x;
    for (const int x : dark) EXPECT_TRUE(Shows(x, 80, 0)) << x;
}

TEST_F(ShopShapes, LoadBarFillsItsShareOfSixtyPixels) {
    Paint([](G& g) {
        BillingForm::Draw_loadBar(g, 20, 50, 1, 2);
        BillingForm::Draw_loadBar(g, 20, 100, 5, 0);  // no total: nothing
    });
    const Pixel pixels[] = {
        {19, 48, 0x202321}, {80, 57, 0x202321}, {20, 50, 0xFF687A}, {49, 50, 0xFF687A},
        {50, 50, 0x202321}, {20, 54, 0xA92100}, {20, 100, 0},
    };
    for (const Pixel& p : pixels) EXPECT_TRUE(Shows(p.x, p.y, p.rgb)) << p.x << "," << p.y;
}

TEST_F(ShopShapes, RampStepsEveryFourPixelsFromWhereItStarts) {
    Paint([](G& g) {
        // 12 rows make 4 steps of 30 red and 15 green.
        BillingForm::DrawGradation(g, 100, 100, 0, 0, 4, 12, 0, 0, 0, 120, 60, 0);
        // Started 6 rows in: one step behind, and a first band of 2 rows.
        BillingForm::DrawGradation(g, 120, 100, 0, 6, 4, 12, 0, 0, 0, 120, 60, 0);
        // Past the end colour, the bands stay at the limit.
        BillingForm::DrawGradation(g, 140, 100, 0, 0, 4, 8, 250, 0, 0, 400, 0, 0);
    });
    const Pixel pixels[] = {
        {100, 100, 0x000000}, {101, 103, 0x000000}, {100, 104, 0x1E0F00}, {100, 108, 0x3C1E00},
        {100, 111, 0x3C1E00}, {100, 112, 0},        {120, 100, 0x1E0F00}, {120, 101, 0x1E0F00},
        {120, 102, 0x3C1E00}, {120, 105, 0x3C1E00}, {120, 106, 0x5A2D00}, {140, 103, 0xFA0000},
        {140, 105, 0xFF0000},
    };
    for (const Pixel& p : pixels) EXPECT_TRUE(Shows(p.x, p.y, p.rgb)) << p.x << "," << p.y;
}

TEST_F(ShopShapes, TheAdRemovalMarkFillsTheBoxItIsGiven) {
    // The shipped packs are read as the game reads them, which is how the game's data leaves these switches.
    framework::Encrypter::SetEncryptionKey(game::Settings::RecordKey());
    framework::AssetReader::SetSecurity({}, true);
    Paint([](G& g) { EXPECT_TRUE(BillingForm::DrawAdOffButtoan(g, 50, 40, 30, 26, 0).has_value()); });
    const framework::Rectangle ink = Ink();
    EXPECT_EQ(ink.left, 50);
    EXPECT_EQ(ink.top, 40);
    EXPECT_EQ(ink.right, 80);
    EXPECT_EQ(ink.bottom, 66);
}

}  // namespace
}  // namespace online::store
