/*
 * Paints students' figures, captions and icons to a test screen and reads the pixels back.
 * Position is checked through the bounds of the painted area, and content by comparing whole
 * pictures: one drawn by the method under test, one drawn directly with the expected icon, frame
 * or number. The bounds describe the latest painting, so they are read before the next picture is
 * drawn. Several tests also require neighbouring pictures to differ or to contain ink, because two
 * blank ones would match. The meter colours are plain lookups and need no screen.
 */
#include <vector>

#include "framework/io/resource_manager.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/players/training_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;

class PlayerDrawing : public GlScreenTest, public StudentTest {
protected:
    PlayerDrawing() {
        // The digits, captions and labels are pictures from these two packs, so they are loaded
        // before a test paints.
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    // Returns the bounds of what the painter drew. A width of 0 means that nothing was drawn.
    Rectangle InkOf(const Painter& paint) {
        Paint(paint);
        return Ink();
    }
};

TEST_F(PlayerDrawing, AveragesEndAtARightAnchorAndGrowToTheLeft) {
    constexpr int RIGHT = Graphics::ANCHOR_RIGHT;
    const auto batting = [&](float rate) {
        return InkOf([&](Graphics& g) { P::Draw_batter_battingRate(g, 100, 10, rate, RIGHT); });
    };
    const auto era = [&](float rate) {
        return InkOf([&](Graphics& g) { P::Draw_pitcher_deffenceRate(g, 100, 10, rate, RIGHT); });
    };
    // Numbers of different length must all end at x = 100, give or take a pixel.
    for (const Rectangle& ink : {batting(0.25f), batting(1), era(3), era(22.5f)})
        EXPECT_NEAR(ink.right, 100, 1);
    EXPECT_LT(batting(1).left, batting(0.25f).left);
    // 22.5 has one digit more than 3 before the point, which moves its left edge from 76 to 69.
    EXPECT_NEAR(era(22.5f).left, 69, 1);
    EXPECT_NEAR(era(3).left, 76, 1);
}

// The shown digits are cut off after the last one, not rounded: one hit in six is .166 and four runs in
// seventeen innings are 2.11.
TEST_F(PlayerDrawing, AveragesShowTheirDigitsCutOffNotRounded) {
    // Returns the whole screen as pixels, row by row, so two texts are equal only if each digit
    // and its position match.
    const auto picture = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    const auto batting = [&](float rate) {
        return picture([&](Graphics& g) { P::Draw_batter_battingRate(g, 100, 10, rate, 0); });
    };
    const auto era = [&](float rate) {
        return picture([&](Graphics& g) { P::Draw_pitcher_deffenceRate(g, 100, 10, rate, 0); });
    };
    const P& student = AddStudent();
    // Each case sets the value shown beside one that can only give the cut-off digits and one that
    // gives the rounded digits. 0.1661 is used, not 0.166, so that a float slightly below the
    // decimal cannot change the last digit. For the pitcher, 51 outs are 17 innings, and 4 * 9 /
    // 17 = 2.117 must read 2.11, not 2.12.
    const struct {
        std::vector<int> shown, cutOff, rounded;
    } cases[] = {
        {batting(student.Get_batter_battingRate(6, 1)), batting(0.1661f), batting(0.1671f)},
        {batting(student.Get_batter_battingRate(3, 2)), batting(0.6661f), batting(0.6671f)},
        {batting(0.9999f), batting(0.9991f), batting(1)},
        {era(student.Get_pitcher_deffenceRate(51, 4)), era(2.111f), era(2.121f)},
        {era(student.Get_pitcher_deffenceRate(81, 20)), era(6.661f), era(6.671f)},
        {era(9.999f), era(9.991f), era(10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.cutOff);
        // Shows that the two spellings look different on screen; otherwise the comparison before
        // it would prove little.
        EXPECT_NE(c.shown, c.rounded);
    }
}

TEST_F(PlayerDrawing, ATiredStudentSweatsHalfTheTimeBehindTheHead) {
    P& student = AddStudent();
    // Only the tick and the facing vary; the figure stays at x = 100, which makes 100 the line
    // between its two sides.
    const auto sweat = [&](int tick, int facing) {
        return InkOf(
            [&](Graphics& g) { student.Draw_staminaSweat(g, 100, 100, false, tick, facing, 100, 0, 255); });
    };
    // The student has not been tired out yet, so nothing is drawn at the start.
    EXPECT_EQ(sweat(0, 0).Width(), 0);
    student.Add_schoolPhysical(-5000, false);
    EXPECT_GT(sweat(8, 0).Width(), 0);
    // With facing 0 the drops lie left of the figure and with facing 1 right of it. They show at
    // ticks 8 and 18 but not at 9.
    EXPECT_LT(sweat(8, 0).right, 100);
    EXPECT_GT(sweat(18, 1).left, 100);
    EXPECT_EQ(sweat(9, 0).Width(), 0);
}

TEST_F(PlayerDrawing, ATrainingShowsItsPitchItsRecoveryOrItsOwnIconByItsNumber) {
    // A pitch's own icon (set 31), the recovery icon (40), a parameter icon below 100 (2) and a cell of the
    // training sheet (29) from 100 on.
    const auto picture = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    ThrowBallData& pitch = AddRow(apdat.throwBallData_);
    pitch.throwBallSeb_ = 3;
    // The first three cases share icon number 5, so only the pitch and the recovery value decide
    // between them. From 100 on, the hundred is taken off: 103 is cell 3 and 100 is cell 0.
    const struct {
        int icon, recovery;
        bool pitched;
        int set, index;
    } cases[] = {{5, 0, true, 31, 3}, {5, 20, false, 40, 0},  {5, 0, false, 2, 5},
                 {7, 0, false, 2, 7}, {103, 0, false, 29, 3}, {100, 0, false, 29, 0}};
    std::vector<std::vector<int>> shown;
    for (const auto& c : cases) {
        TrainingData& training = AddRow(apdat.trainingData_);
        training.icon_ = c.icon;
        training.recoverValue_ = c.recovery;
        // The pitch is referred to by id and -1 means none; its own picture number, 3, becomes the
        // index in set 31.
        training.throwBallDataId_ = c.pitched ? pitch.id_ : -1;
        const auto expected = picture([&](Graphics& g) { SubForm::Draw_icon(g, 40, 40, c.set, c.index); });
        // Reads the bounds of the expected picture just painted, so it has to come before the next
        // line paints again.
        EXPECT_GT(Ink().Width(), 0) << c.set << " " << c.index;
        EXPECT_TRUE(picture([&](Graphics& g) { training.Draw_icon(g, 40, 40); }) == expected)
            << c.icon << " " << c.recovery << " " << c.pitched;
        shown.push_back(expected);
    }
    // Each expected picture must differ from the one before, so that drawing the same icon for
    // every training would fail.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_FALSE(shown[i] == shown[i - 1]) << i;
}

// Each caption that the screens name draws the plate and the words of its number in the caption tables: the
// batter's 0 to 13, the pitcher's 0 to 9 and the profile's 0 to 6; and each text style of a parameter's name
// is the style of its number, gray 0, white 1, white shadowed 2 and black 3.
TEST_F(PlayerDrawing, EachNamedCaptionDrawsTheCaptionOfItsNumber) {
    const auto picture = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        // Reads only the top left 80 by 30 pixels, where captions drawn at 10, 10 appear; i % 80
        // is the column and i / 80 the row.
        for (int i = 0; i < 80 * 30; ++i) pixels.push_back(At(i % 80, i / 80));
        return pixels;
    };
    const struct {
        const char* family;
        // A plain function pointer, so the entry for the text styles can be a lambda only because
        // it captures nothing.
        void (*draw)(Graphics&, int, int, int);
        std::vector<int> names;
    } families[] = {
        {"batter",
         P::Draw_batterInfo_str,
         {P::BATTERINFO_STR_BATTINGRATE_BLUE, P::BATTERINFO_STR_HOMERUN_BLUE,
          P::BATTERINFO_STR_STEALBASE_BLUE, P::BATTERINFO_STR_BATTINGNUM, P::BATTERINFO_STR_HITNUM,
          P::BATTERINFO_STR_SCORE, P::BATTERINFO_STR_BONTAI, P::BATTERINFO_STR_BATTINGRATE,
          P::BATTERINFO_STR_HOMERUN, P::BATTERINFO_STR_STEALBASE, P::BATTERINFO_STR_BATTINGSCORE_BLUE,
          P::BATTERINFO_STR_ERROR_BLUE, P::BATTERINFO_STR_BATTINGSCORE, P::BATTERINFO_STR_ERROR}},
        {"pitcher",
         P::Draw_pitcherInfo_str,
         {P::PITCHERINFO_STR_THROWNUM_BLUE, P::PITCHERINFO_STR_THROWNUM, P::PITCHERINFO_STR_3STRIKEOUTNUM,
          P::PITCHERINFO_STR_4BALLNUM, P::PITCHERINFO_STR_INNINGNUM, P::PITCHERINFO_STR_DEFFENCE_RATE_BLUE,
          P::PITCHERINFO_STR_3STRIKEOUTNUM_LONG, P::PITCHERINFO_STR_4BALLNUM_LONG,
          P::PITCHERINFO_STR_WINNUM_BLUE, P::PITCHERINFO_STR_LOSENUM_BLUE}},
        {"profile",
         P::Draw_else_str,
         {P::ELSE_STR_GROW_BLUE, P::ELSE_STR_DEFFENCE_BLUE, P::ELSE_STR_DOMINANTARM_BLUE,
          P::ELSE_STR_TESTSCORE, P::ELSE_STR_HOMEWORK, P::ELSE_STR_PERSONALITY_BLUE,
          P::ELSE_STR_DORMITORY_BLUE}},
        {"style",
         [](Graphics& g, int ox, int oy, int style) {
             // Parameter and width are fixed, leaving the style as the only thing that changes the
             // picture.
             P::Draw_paramStatusStr(g, ox, oy, P::PARAM_STATUS_01_MEAT, style, 40);
         },
         {P::COLOR_PARAMSTATUS_STR_GRAY, P::COLOR_PARAMSTATUS_STR_WHITE,
          P::COLOR_PARAMSTATUS_STR_WHITE_SHADOW, P::COLOR_PARAMSTATUS_STR_BLACK}},
    };
    for (const auto& f : families) {
        std::vector<int> before;
        for (int number = 0; number < static_cast<int>(f.names.size()); ++number) {
            const auto expected = picture([&](Graphics& g) { f.draw(g, 10, 10, number); });
            // The first number is compared with an empty list and always passes; from the second
            // on, a caption that repeats its neighbour fails.
            EXPECT_FALSE(expected == before) << f.family << " " << number << " looks like the one before";
            // The position in the list is the expected number, so a constant with another value
            // draws another caption and fails.
            EXPECT_TRUE(picture([&](Graphics& g) { f.draw(g, 10, 10, f.names[number]); }) == expected)
                << f.family << " " << number;
            before = expected;
        }
    }
}

// The meter colours by parameter and by level kind, and of a gain, where speed takes the batting colour.
TEST(PlayerMeterColours, EachParameterAndLevelKindHasItsColour) {
    // Ids from 0 are parameters and ids from 100 are level kinds, so 103 is kind 3. Ids outside
    // the known ones, such as 105 and -1, get colour 0.
    const struct {
        int id, colour;
    } single[] = {{0, 0},   {1, 3},   {2, 3},   {3, 1},   {4, 4},   {5, 4},   {6, 4},   {7, 2}, {8, 0},
                  {100, 8}, {101, 5}, {102, 6}, {103, 7}, {104, 7}, {105, 0}, {203, 7}, {-1, 0}};
    for (const auto& c : single) EXPECT_EQ(P::Get_meterColorIndex(c.id), c.colour) << c.id;
    // Type 0 gives colour 5 whatever the id. Type 1 follows the parameter colours above except for
    // id 3, which is 1 there and 3 here.
    const struct {
        int type, id, colour;
    } gains[] = {{0, 3, 5}, {0, 7, 5}, {1, 0, 0}, {1, 1, 3}, {1, 2, 3}, {1, 3, 3},
                 {1, 4, 4}, {1, 5, 4}, {1, 6, 4}, {1, 7, 2}, {1, 8, 0}, {2, 3, 3}};
    for (const auto& c : gains)
        EXPECT_EQ(P::Get_meterColorIndex(c.type, c.id), c.colour) << c.type << " " << c.id;
}

// Each parameter shows the icon of its own number in the sub-window icon set, large and small; a level kind
// shows the batter's own label or the fielding label's frame of its kind.
TEST_F(PlayerDrawing, EachParameterAndLevelKindShowsItsOwnIconOrLabel) {
    const auto picture = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    // The position is the parameter and the value its icon: parameter 1 shows icon 6, so the two
    // orders differ and neither list can be changed alone.
    const int icons[] = {0, 6, 5, 1, 3, 4, 7, 2};
    for (int id = 0; id < 8; ++id) {
        for (const int mode : {SubForm::ICON_PLAYER_STATUS, SubForm::ICON_PLAYER_STATUS_MINI}) {
            const auto expected =
                picture([&](Graphics& g) { SubForm::Draw_icon(g, 20, 20, mode, icons[id]); });
            EXPECT_GT(Ink().Width(), 0) << id;
            const auto shown = picture([&](Graphics& g) {
                if (mode == SubForm::ICON_PLAYER_STATUS)
                    P::Draw_paramStatusIcon(g, 20, 20, id);
                else
                    P::Draw_paramStatusIcon_mini(g, 20, 20, id);
            });
            EXPECT_TRUE(shown == expected) << id << " in mode " << mode;
        }
    }
    // The batter's label is a picture of its own, while the other kinds are frames of one shared
    // sheet, so it is compared separately.
    EXPECT_TRUE(picture([&](Graphics& g) { P::Draw_lvParamStr(g, 20, 20, P::LVPARAMIDX_BATTER); }) ==
                picture([&](Graphics& g) {
                    window_kit::DrawPicture(g, window_kit::GamePack(), RESRODOVOVI_IMG_LABEL_BATTER, 20, 20);
                }));
    // Frames do not follow the order of the kinds: kind 1 is frame 2 and kind 3 is frame 1. Kind 7
    // does not exist and falls back to frame 0, the same as kind 4.
    const struct { int level, frame; } labels[] = {{1, 2}, {2, 3}, {3, 1}, {4, 0}, {7, 0}};
    for (const auto& c : labels) {
        const auto expected = picture([&](Graphics& g) {
            window_kit::DrawSprite(g, window_kit::GamePack(), RESRODOVOVI_SEB_LABEL_DEFFENCE,
                                   RESRODOVOVI_IMG_LABEL_DEFFENCE, c.frame, 20, 20);
        });
        EXPECT_GT(Ink().Width(), 0) << c.level;
        EXPECT_TRUE(picture([&](Graphics& g) { P::Draw_lvParamStr(g, 20, 20, c.level); }) == expected)
            << c.level;
    }
}

}  // namespace
}  // namespace game
