// A student's figure, face and career figures as the player tables show them, judged by the pixels that
// the shipped pictures leave.
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_personality_data.h"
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
        for (const int pack :
             {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE, AppData::RSRES_RODOVOVI_DIGEST})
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

// Each badge of a table's row stands at its own offset from the row's left or right and middle: the captain's
// mark over a face's corner, the school year, the batting order with the position or the position alone, the
// stamina meter, the personality or a dash, the dormitory or "なし" in grey, the level label and level, the
// aptitude, the parameter's icon, value and grade or the pitch speed alone, and a test score in red below 40
// and as a hundred from 100.
TEST_F(StudentMarks, EachBadgeStandsAtItsOwnPlaceInTheRow) {
    using P = PlayerData;
    constexpr int RIGHT_EDGE = 200, LEVEL = P::LVPARAMIDX_DE_CATCHER;
    PlayerData& captain = UserData::GetInstance().Get_captainData();
    // The fourth batter, and a member on the bench.
    UserData& udat = UserData::GetInstance();
    PlayerData* batter = udat.playerDataList_[1];
    PlayerData* bench = udat.playerDataList_[2];
    udat.startMemberData_order_ = {};
    udat.startMemberData_order_[3] = batter;
    ASSERT_NE(&captain, bench);
    const PlayerPersonalityData& personality = Require(student.Get_playerPersonalityData());
    ASSERT_FALSE(student.Get_belongDormitry());
    student.paramI_[P::PARAMI_SCHOOLYEAR] = 2;
    student.paramI_[P::PARAMI_POPULAR] = 5;
    EXPECT_EQ(SchoolYearOf(student), 2);
    const int meterValue = student.Get_physicalRate(UserData::GetInstance().IsMatchForm());
    const int power = student.Get_paramStatus(P::PARAM_STATUS_02_POWER);
    const int speed = student.Get_paramStatus(P::PARAM_STATUS_04_BALLSPEED);
    const struct {
        const char* what;
        Painter drawn, byHand;
    } cases[] = {
        {"captain", [&](Graphics& g) { DrawCaptainMark(g, captain, X, MID); },
         [&](Graphics& g) { DrawMark(g, RESRODOVOVI_IMG_CAPTAIN_MARK, X + 12, MID - 6); }},
        {"not the captain", [&](Graphics& g) { DrawCaptainMark(g, *bench, X, MID); }, [](Graphics&) {}},
        {"school year", [&](Graphics& g) { DrawSchoolYear(g, 2, X, MID); },
         [&](Graphics& g) { SubForm::Draw_schoolYear(g, X, MID - 5, 2); }},
        {"batting order", [&](Graphics& g) { DrawLineUpPlace(g, *batter, X, MID); },
         [&](Graphics& g) {
             SubForm::Draw_battingOrder(g, X, MID - 6, 4);
             DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, batter->Get_deffenceId(), X + 12, MID);
         }},
        {"bench", [&](Graphics& g) { DrawLineUpPlace(g, *bench, X, MID); },
         [&](Graphics& g) {
             DrawIcon(g, SubForm::ICON_PLAYER_DEFFENCE, bench->Get_deffenceId(), X + 6, MID);
         }},
        {"stamina", [&](Graphics& g) { DrawStaminaMeter(g, student, X, MID); },
         [&](Graphics& g) {
             UserData::Draw_meter(g, X, MID - 7, UserData::METERTYPE_PHYSICAL_MINI, meterValue);
         }},
        {"level label", [&](Graphics& g) { DrawLevelLabel(g, LEVEL, X, MID); },
         [&](Graphics& g) { P::Draw_lvParamStr(g, X, MID - 5, LEVEL); }},
        {"level", [&](Graphics& g) { DrawLevelOf(g, student, LEVEL, RIGHT_EDGE, MID); },
         [&](Graphics& g) {
             student.Draw_deffenceLv(g, RIGHT_EDGE, MID - 4, LEVEL, DIGITS_LEVEL, RIGHT, -2, -1);
         }},
        {"aptitude", [&](Graphics& g) { DrawAptitude(g, student, LEVEL, X, MID); },
         [&](Graphics& g) {
             DrawIcon(g, SubForm::ICON_DEFFENCE_SPECIALTY, student.Get_deffence_specialInfo(LEVEL), X, MID);
         }},
        {"parameter icon", [&](Graphics& g) { DrawParamIcon(g, P::PARAM_STATUS_02_POWER, X, MID); },
         [&](Graphics& g) { P::Draw_paramStatusIcon(g, X - 7, MID - 7, P::PARAM_STATUS_02_POWER); }},
        {"parameter", [&](Graphics& g) { DrawParam(g, student, P::PARAM_STATUS_02_POWER, RIGHT_EDGE, MID); },
         [&](Graphics& g) {
             DrawNumber(g, power, RIGHT_EDGE - 14, MID, RIGHT);
             DrawIcon(g, SubForm::ICON_RANK, P::Get_rank_param(power), RIGHT_EDGE - 13, MID);
         }},
        {"pitch speed",
         [&](Graphics& g) { DrawParam(g, student, P::PARAM_STATUS_04_BALLSPEED, RIGHT_EDGE, MID); },
         [&](Graphics& g) {
             apdat.Draw_speedValue(g, RIGHT_EDGE, MID - 4, P::Get_ballSpeed_fromParam(speed), DIGITS_WHITE,
                                   RIGHT);
         }},
        {"score 100", [&](Graphics& g) { DrawTestScore(g, 100, RIGHT_EDGE, MID); },
         [&](Graphics& g) { apdat.Draw_scoreValue_100(g, RIGHT_EDGE, MID - 5, DIGITS_NORMAL, RIGHT); }},
        {"score 40", [&](Graphics& g) { DrawTestScore(g, 40, RIGHT_EDGE, MID); },
         [&](Graphics& g) { apdat.Draw_scoreValue(g, RIGHT_EDGE, MID - 5, 40, DIGITS_NORMAL, RIGHT); }},
        {"score 39", [&](Graphics& g) { DrawTestScore(g, 39, RIGHT_EDGE, MID); },
         [&](Graphics& g) { apdat.Draw_scoreValue(g, RIGHT_EDGE, MID - 5, 39, DIGITS_WARNING, RIGHT); }},
        {"personality", [&](Graphics& g) { DrawPersonality(g, student, X, MID, {}); },
         [&](Graphics& g) {
             DrawIcon(g, SubForm::ICON_PERSONALITY, personality.icon_, X, MID);
             Write(g, personality.name_, X + 17, MID, {});
         }},
        {"no dormitory", [&](Graphics& g) { DrawDormitoryName(g, student, X, MID, 60); },
         [&](Graphics& g) { Write(g, "なし", X, MID, {.color = AppData::COLOR_GRAY}); }},
        {"homework", [&](Graphics& g) { Draw_homeworkMark(g, X, MID); },
         [&](Graphics& g) {
             const Pen pen{.color = WHITE, .room = 30};
             const int width = std::max(44, WidthOf(g, "宿題", pen) + 23), left = X + 44 - width;
             DrawCategory(g, "", left, MID + 7, width);
             GamePack().DrawSeb(g, left + 4, MID, RESRODOVOVI_SEB_HOMEWORK_MARK, 0);
             Write(g, "宿題", left + 19, MID + 7, pen);
         }},
        {"study level", [&](Graphics& g) { DrawStudyLevel(g, X, MID); },
         [&](Graphics& g) {
             DrawBand(g, {X, MID - 8, 70, 17});
             DrawIcon(g, SubForm::ICON_RESEARCH_EXISTBACK, UserData::RESEARCHP_STUDY, X + 1, MID);
             Write(g, "勉強", X + 17, MID, {.color = WHITE, .room = 23});
             DrawLevel(g, udat.Get_researchSchoolPoint_lv(UserData::RESEARCHP_STUDY), X + 40, MID);
         }},
        {"score 99", [&](Graphics& g) { DrawTestScore(g, 99, RIGHT_EDGE, MID); },
         [&](Graphics& g) { apdat.Draw_scoreValue(g, RIGHT_EDGE, MID - 5, 99, DIGITS_NORMAL, RIGHT); }},
    };
    // On a white row, where black writing shows.
    const auto onPaper = [&](const Painter& paint) {
        return PaintedPixels([&](Graphics& g) {
            g.SetColor(AppData::COLOR_WHITE);
            g.FillRect(0, 0, SIZE, SIZE);
            paint(g);
        });
    };
    for (const auto& c : cases) {
        const auto wanted = onPaper(c.byHand);
        EXPECT_TRUE(onPaper(c.drawn) == wanted) << c.what;
    }
}

}  // namespace
}  // namespace game
