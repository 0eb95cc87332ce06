// A student's figure, face and career figures as the player tables show them, judged by the pixels that
// the shipped pictures leave.
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/players/student_marks.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using namespace player_kit;

class StudentMarks : public GameTest, public framework::GlScreenTest {
protected:
    static constexpr int X = 100, MID = 120, BARE = 0x300, GLAD = 0x2000;

    /// The first member of a shipped new game.
    PlayerData& StartGame() {
        StartShippedGame(0);
        LoadFigurePacks();
        for (const int pack : {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE})
            LoadShippedPack(pack);
        return *UserData::GetInstance().playerDataList_[0];
    }

    /// The figure of a family facing the viewer, as the tables stand it.
    void DrawFigure(Graphics& g, Point feet, int family, int frame, int flags) {
        const int row = Require(CharaAnimeData::Get_charaAnimeData(family)).id_ + Player::DIRECT_DOWN_RIGHT;
        Player::Draw_subWindow(g, feet.x, feet.y, apdat.charaAnimeData_[row], frame, student, BARE | flags);
    }

    PlayerData& student = StartGame();
};

// A face is the head of the figure that stands 9 right of the box and 22 below its top, cut to 18 x 15: the
// walking figure, a pleased one waving with a glad face, or a downcast one sobbing a pixel left and two up,
// its gesture six updates a frame.
TEST_F(StudentMarks, AFaceIsTheHeadOfAFigureInTheMoodAsked) {
    const struct {
        Mood mood;
        int count, family, frame, flags;
        Point lift;
    } cases[] = {
        {Mood::NORMAL, 7, CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, 0, 0, {0, 0}},
        {Mood::PLEASED, 5, CharaAnimeData::CHARAANIME_OFFSETID_07_HEY, 0, GLAD, {0, 0}},
        {Mood::PLEASED, 7, CharaAnimeData::CHARAANIME_OFFSETID_07_HEY, 1, GLAD, {0, 0}},
        {Mood::DOWNCAST, 6, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, 1, 0, {-1, -2}},
        {Mood::DOWNCAST, 13, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, 0, 0, {-1, -2}},
    };
    for (const auto& c : cases) {
        const auto wanted = PaintedPixels([&](Graphics& g) {
            const ClipScope head(g, X, MID - 7, 18, 15);
            DrawFigure(g, Point{X + 9, MID - 7 + 22} + c.lift, c.family, c.frame, c.flags);
        });
        EXPECT_TRUE(PaintedPixels([&](Graphics& g) { DrawFace(g, student, X, MID, c.mood, c.count); }) ==
                    wanted)
            << "mood " << static_cast<int>(c.mood) << ", count " << c.count;
    }
}

// A student stands over his shadow, walking unless a pose is given.
TEST_F(StudentMarks, AStudentStandsOverHisShadowInThePoseGiven) {
    const Point feet{120, 160};
    const struct {
        Pose pose;
        int family, frame, flags;
    } cases[] = {
        {{}, CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, 0, 0},
        {{CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, 1, GLAD},
         CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER,
         1,
         GLAD},
    };
    for (const auto& c : cases) {
        const auto wanted = PaintedPixels([&](Graphics& g) {
            Player::Draw_shadow(g, feet.x, feet.y);
            DrawFigure(g, feet, c.family, c.frame, c.flags);
        });
        EXPECT_TRUE(PaintedPixels([&](Graphics& g) { DrawStudent(g, student, feet, c.pose); }) == wanted)
            << c.family;
    }
}

// Each career figure is its own record, innings being whole innings of three outs, and each has its own
// caption 6 above the middle of its row.
TEST_F(StudentMarks, EachCareerFigureReadsItsOwnRecordUnderItsOwnCaption) {
    using P = PlayerData;
    for (int record = 0; record < P::ALLRECORD_MAX; ++record) student.allRecord_[record] = 10 + record;
    student.allRecord_[P::ALLRECORD_PITCHER_OUTNUM] = 14;
    const auto batting = [](int id) {
        return [=](Graphics& g) { P::Draw_batterInfo_str(g, X, MID - 6, id); };
    };
    const auto pitching = [](int id) {
        return [=](Graphics& g) { P::Draw_pitcherInfo_str(g, X, MID - 6, id); };
    };
    const struct {
        Record::Kind kind;
        float value;
        Painter caption;
    } cases[] = {
        {Record::AVERAGE, student.Get_batter_battingRate(), batting(P::BATTERINFO_STR_BATTINGRATE_BLUE)},
        {Record::HOME_RUNS, 20, batting(P::BATTERINFO_STR_HOMERUN_BLUE)},
        {Record::RUNS, 19, batting(P::BATTERINFO_STR_BATTINGSCORE_BLUE)},
        {Record::EARNED_RUNS, student.Get_pitcher_deffenceRate(),
         pitching(P::PITCHERINFO_STR_DEFFENCE_RATE_BLUE)},
        {Record::WINS, 14, pitching(P::PITCHERINFO_STR_WINNUM_BLUE)},
        {Record::LOSSES, 15, pitching(P::PITCHERINFO_STR_LOSENUM_BLUE)},
        {Record::INNINGS, 4, pitching(P::PITCHERINFO_STR_INNINGNUM)},
        {Record::STRIKEOUTS, 12, pitching(P::PITCHERINFO_STR_3STRIKEOUTNUM)},
        {Record::WALKS, 16, pitching(P::PITCHERINFO_STR_4BALLNUM)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Record::Of(student, c.kind), c.value) << c.kind;
        const auto wanted = PaintedPixels(c.caption);
        EXPECT_TRUE(PaintedPixels([&](Graphics& g) { Record::DrawCaption(g, c.kind, X, MID); }) == wanted)
            << c.kind;
    }
}

}  // namespace
}  // namespace game
