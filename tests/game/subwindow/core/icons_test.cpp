// Each small icon is one cell of its sheet, or a whole picture: the cell that a kind and an index pick.

#include <gtest/gtest.h>

#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

// Compares pixels: each test paints the expected picture with plain image calls or a fixed
// position, paints again through the SubForm call under test, and wants both results equal. The
// two packs loaded by the constructor hold the sheets that both paintings draw from, so a changed
// sheet changes both sides alike, and only a wrong choice of sheet, cell or place fails.
class Icons : public GameTest, public framework::GlScreenTest {
protected:
    Icons() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }
    // The two offsets differ, so an icon drawn with x and y swapped would land elsewhere and fail
    // the comparison.
    static constexpr int X = 20;
    static constexpr int Y = 30;
};

// Most rows use an index above 0, because at index 0 a kind that ignored its index would still hit
// the first cell.
TEST_F(Icons, AKindCutsTheCellOfItsSheetThatTheIndexPicks) {
    // Sheet, index and the cell it gives: a column steps sx, a row steps sy, a grid of n wraps after n.
    const struct {
        int kind, index;
        // Image numbers belong to one pack, so this must agree with the prefix of img: true for
        // RESRODOVOVICOM, false for RESRODOVOVI.
        bool common;
        // For the three ICON_RESEARCH kinds the index picks the column and the kind picks the row:
        // index 1 gives sx 15 in each, with sy 0, 15 or 30. Personality 11 lands at 14, 14, the
        // second column of the second row, as in a grid ten wide.
        int img, sx, sy, w, h;
    } cases[] = {
        {SubForm::ICON_SEASON, 1, true, RESRODOVOVICOM_IMG_ICON_SEASON, 18, 0, 18, 18},
        {SubForm::ICON_PLAYER_STATUS, 1, false, RESRODOVOVI_IMG_ICON_STATUS, 15, 0, 15, 15},
        {SubForm::ICON_PLAYER_STATUS_MINI, 1, false, RESRODOVOVI_IMG_ICON_STATUS_MINI, 9, 0, 9, 9},
        {SubForm::ICON_RESEARCH_NOTFRAME, 1, false, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 0, 15, 15},
        {SubForm::ICON_RESEARCH_WHITEFRAME, 1, false, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 15, 15, 15},
        {SubForm::ICON_RESEARCH_EXISTBACK, 1, false, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 30, 15, 15},
        {SubForm::ICON_RESEARCH01_NOTFRAME, 1, false, RESRODOVOVI_IMG_ICON_RESEARCH01, 15, 0, 15, 15},
        {SubForm::ICON_RESEARCH01_WHITEFRAME, 1, false, RESRODOVOVI_IMG_ICON_RESEARCH01, 15, 15, 15, 15},
        {SubForm::ICON_MEDAL, 1, false, RESRODOVOVI_IMG_ICON_MEDAL, 14, 0, 14, 14},
        {SubForm::ICON_SPONSOR_RESULT, 1, false, RESRODOVOVI_IMG_ICON_SPONSOR_RESULT, 20, 0, 20, 20},
        {SubForm::ICON_SPONSOR_ITEM, 1, false, RESRODOVOVI_IMG_ICON_SPONSOR_ITEM, 18, 0, 18, 18},
        {SubForm::ICON_SPONSOR_CHECK, 0, false, RESRODOVOVI_IMG_ICON_SPONSOR_CHECK, 0, 0, 15, 15},
        {SubForm::ICON_SCHEDULE, 1, false, RESRODOVOVI_IMG_ICON_SCHEDULE, 15, 0, 15, 15},
        {SubForm::ICON_AREASTR, 1, false, RESRODOVOVI_IMG_ICON_AREA, 0, 16, 28, 16},
        // The sheet has areas 2 and 3 the other way round.
        {SubForm::ICON_AREASTR, 2, false, RESRODOVOVI_IMG_ICON_AREA, 0, 48, 28, 16},
        {SubForm::ICON_AREASTR, 3, false, RESRODOVOVI_IMG_ICON_AREA, 0, 32, 28, 16},
        {SubForm::ICON_TRAINING, 1, false, RESRODOVOVI_IMG_ICON_TRAINING, 15, 0, 15, 15},
        {SubForm::ICON_BREAKBALL, 1, false, RESRODOVOVI_IMG_ICON_BREAKBALL, 15, 0, 15, 15},
        {SubForm::ICON_SEMESTER, 1, false, RESRODOVOVI_IMG_ICON_SEMESTER, 16, 0, 16, 16},
        {SubForm::ICON_DEFFENCE_SPECIALTY, 1, false, RESRODOVOVI_IMG_ICON_SPECIALTY, 10, 0, 10, 10},
        {SubForm::ICON_BUILDTAB, 0, false, RESRODOVOVI_IMG_ICON_BUILDTAB, 0, 0, 15, 15},
        {SubForm::ICON_PERSONALITY, 11, false, RESRODOVOVI_IMG_ICON_PERSONALITY, 14, 14, 14, 14},
        {SubForm::ICON_DORMITORY, 3, false, RESRODOVOVI_IMG_ICON_DORMITORY, 0, 0, 16, 16},
        {SubForm::ICON_DORMITORY_MEAL, 1, false, RESRODOVOVI_IMG_ICON_DORMITORY_MEAL, 16, 0, 16, 16},
        {SubForm::ICON_PLAYERINFO, 0, false, RESRODOVOVI_IMG_ICON_PLAYERINFO, 0, 0, 18, 18},
    };
    for (const auto& c : cases) {
        Image* sheet = (c.common ? window_kit::GameCommonPack() : window_kit::GamePack()).GetImage(c.img);
        const auto expected =
            PaintedPixels([&](Graphics& g) { g.DrawImage(sheet, X, Y, c.sx, c.sy, c.w, c.h); });
        // Two blank paintings would compare equal, so the expected cell must have left some ink.
        // This has to stand before the next painting, while Ink() still tells of the expected one.
        EXPECT_NE(Ink(), framework::Rectangle()) << "kind " << c.kind << " index " << c.index << " is blank";
        EXPECT_EQ(PaintedPixels([&](Graphics& g) { SubForm::Draw_icon(g, X, Y, c.kind, c.index); }), expected)
            << "kind " << c.kind << " index " << c.index;
    }
}

// Index 2 is passed on purpose: if it shifted the source or picked a cell, the result would differ
// from the picture drawn without a source rectangle.
TEST_F(Icons, AKindOfOnePictureDrawsItWholeWhateverTheIndex) {
    const struct {
        int kind, img;
    } cases[] = {
        {SubForm::ICON_BONTAI, RESRODOVOVI_IMG_ICON_BONTAI},
        {SubForm::ICON_MONEY, RESRODOVOVI_IMG_ICON_MONEY},
        {SubForm::ICON_MONEY01, RESRODOVOVI_IMG_ICON_MONEY01},
        {SubForm::ICON_ASSIST_MEGAPHONE, RESRODOVOVI_IMG_ICON_MEGAPHONE},
        {SubForm::ICON_TENANTDATA, RESRODOVOVI_IMG_ICON_TENANT},
        {SubForm::ICON_BTMBAR_RECOVER, RESRODOVOVI_IMG_ICON_RECOVER},
        {SubForm::ICON_BTMBAR_COOKING, RESRODOVOVI_IMG_ICON_COOKING},
    };
    for (const auto& c : cases) {
        Image* picture = window_kit::GamePack().GetImage(c.img);
        const auto expected = PaintedPixels([&](Graphics& g) { g.DrawImage(picture, X, Y); });
        // Unlike the check in the sheet test, a blank picture here ends the whole test, leaving
        // the later kinds untried.
        ASSERT_NE(Ink(), framework::Rectangle()) << "kind " << c.kind;
        EXPECT_EQ(PaintedPixels([&](Graphics& g) { SubForm::Draw_icon(g, X, Y, c.kind, 2); }), expected)
            << "kind " << c.kind;
    }
}

// A flying icon goes along its line, c of its frames in; the arcing kind is lifted by the arc's height, which
// for a height of 10 over 10 frames is 10 at its fourth frame.
TEST_F(Icons, AFlyingIconFollowsItsLineAndTheArcingOneIsLifted) {
    constexpr int FROM_X = 20, TO_X = 120, LINE_Y = 100, TIME = 10, HEIGHT = 10, FRAMES = 4;
    const struct {
        // Pixels by which the icon stands above the line: the arcing one is expected at y 100 - 10
        // = 90, the other at 100.
        int id, lift;
    } cases[] = {{AppData::EFID_SUBWINDOW_ICON_MOVE, 0}, {AppData::EFID_SUBWINDOW_ICON_MOVE_PARABOLA, 10}};
    for (const auto& c : cases) {
        // DrawEffect is not told which effect to draw, so one left from the case before would show
        // up in this picture too.
        SubForm::RemoveEffect();
        // Both kinds are given the same HEIGHT, so the straight one also has to show that it
        // leaves the height unused.
        SubForm::AddEffectIconMove(c.id, FROM_X, LINE_Y, TO_X, LINE_Y, SubForm::ICON_MONEY, 0, 0, TIME,
                                   HEIGHT);
        for (int i = 0; i < FRAMES; ++i) SubForm::UpdateEffect();
        // Multiplied before divided, as these are whole numbers: 20 + 100 * 4 / 10 is 60, while 4
        // / 10 taken first would be 0 and leave x at 20.
        const int x = FROM_X + (TO_X - FROM_X) * FRAMES / TIME;
        EXPECT_EQ(PaintedPixels([](Graphics& g) { SubForm::DrawEffect(g); }), PaintedPixels([&](Graphics& g) {
                      SubForm::Draw_icon(g, x, LINE_Y - c.lift, SubForm::ICON_MONEY, 0);
                  }))
            << c.id;
    }
    // After 4 of its 10 frames the last icon is still on its way, and the loop clears only at its
    // start.
    SubForm::RemoveEffect();
}

}  // namespace
}  // namespace game
