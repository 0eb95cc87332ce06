#include <algorithm>

#include "framework/text/language.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using SchoolTests = StudentTest;

TEST_F(SchoolTests, OnlyARedScoreBringsHomework) {
    PlayerData& student = AddStudent();
    const struct {
        int score, homework, grade;
    } cases[] = {{0, 70, PlayerData::TESTRESULT_TYPE_REDSCORE},
                 {39, 11, PlayerData::TESTRESULT_TYPE_REDSCORE},
                 {40, 0, PlayerData::TESTRESULT_TYPE_NORMAL},
                 {99, 0, PlayerData::TESTRESULT_TYPE_NORMAL},
                 {100, 0, PlayerData::TESTRESULT_TYPE_PERFECT}};
    for (const auto& c : cases) {
        student.workI_ = {c.score};
        EXPECT_EQ(student.Get_homeworkNum(c.score), c.homework) << c.score;
        EXPECT_EQ(student.Get_testResultType(), c.grade) << c.score;
    }
}

// Each study level's pass line, and the score of a cleverness on its pass line and on its good line, with the
// draws in the middle of both spreads and no luck: 40 and 85. Parameters of 834 and 9999 are evaluations of
// 700 and 900; 900, the highest, falls short of the top good line of 950. Above level 10 the top row holds.
TEST_F(SchoolTests, EachStudyLevelSetsItsPassLineAndItsGoodLine) {
    for (const int points : {0, 100, 200, 300}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    PlayerData& student = AddStudent();
    const struct {
        int lv, pass, good, goodScore;
    } rows[] = {{0, 5, 50, 85},    {1, 5, 50, 85},    {2, 30, 80, 85},     {3, 60, 120, 85},
                {4, 100, 170, 85}, {5, 150, 230, 85}, {6, 200, 300, 85},   {7, 250, 400, 85},
                {8, 300, 500, 85}, {9, 350, 834, 85}, {10, 400, 9999, 80}, {12, 400, 9999, 80}};
    for (const auto& row : rows) {
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_STUDY] =
            100 * row.lv;
        EXPECT_EQ(PlayerData::Get_testScore_termValue(), row.pass) << row.lv;
        for (const auto& [clever, score] : {std::pair{row.pass, 40}, {row.good, row.goodScore}}) {
            student.paramStatus_[PlayerData::PARAM_STATUS_07_CLEVER] = clever;
            const int spread =
                std::max(student.Get_evaParamStatus(PlayerData::PARAM_STATUS_07_CLEVER) / 10, 10);
            SetNextDraws({{spread, spread / 2}, {10, 5}, {4, 0}});
            EXPECT_EQ(student.Get_testScore(), score) << row.lv << ", " << clever;
        }
    }
    // The top good line is never reached, but it shapes the scores below it: an evaluation of 510 (a
    // parameter of 517) is a fifth of the way from the pass line of 400 to the good line of 950, 49.
    udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_STUDY] = 1000;
    student.paramStatus_[PlayerData::PARAM_STATUS_07_CLEVER] = 517;
    SetNextDraws({{51, 25}, {10, 5}, {4, 0}});
    EXPECT_EQ(student.Get_testScore(), 49);
}

// Scores at study level 4 (pass line 100, good line 170): half the pass line and below score 0, the pass line
// 40, the good line 85 and twice the good line 100. The cleverness is spread by a tenth of itself, at least
// 10, and the score by 10, and up to 3 of luck is added, never beyond 100.
TEST_F(SchoolTests, AScoreRisesWithClevernessFromHalfThePassLineToTwiceTheGoodLine) {
    for (const int points : {0, 100, 200, 300}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
    udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_STUDY] = 400;
    PlayerData& student = AddStudent();
    const struct {
        int clever, cleverDraw, scoreDraw, luck, score;
    } cases[] = {{40, 5, 5, 0, 0},     {75, 5, 5, 0, 20},    {135, 6, 5, 0, 62},  {255, 12, 5, 0, 92},
                 {400, 20, 5, 0, 100}, {135, 0, 0, 3, 56},   {135, 12, 9, 3, 73}, {5, 0, 0, 0, 0},
                 {5, 9, 9, 3, 7},      {400, 39, 9, 3, 100}, {400, 20, 0, 0, 95}};
    for (const auto& c : cases) {
        student.paramStatus_[PlayerData::PARAM_STATUS_07_CLEVER] = c.clever;
        SetNextDraws({{std::max(c.clever / 10, 10), c.cleverDraw}, {10, c.scoreDraw}, {4, c.luck}});
        EXPECT_EQ(student.Get_testScore(), c.score)
            << c.clever << " drawn " << c.cleverDraw << ", " << c.scoreDraw;
    }
}

TEST_F(SchoolTests, TheOneStepReportDrawsAnEasedScoreAndOneOfThreeComments) {
    PlayerData& student = AddStudent();
    const struct {
        int scoreDraw, score, commentDraw;
        const char* comment;
    } cases[] = {{0, 0, 0, "むずかしい"},       {50, 66, 29, "むずかしい"},  {23, 33, 0, "むずかしい"},
                 {99, 100, 30, "よくできた"},   {99, 100, 59, "よくできた"}, {20, 29, 60, "よくわからない"},
                 {20, 29, 99, "よくわからない"}};
    for (const auto& c : cases) {
        SetNextDraws({{100, c.scoreDraw}, {100, c.commentDraw}});
        student.Set_testResult();
        EXPECT_EQ(student.workI_[PlayerData::WORKI_TESTRESULT_SCORE], c.score) << c.scoreDraw;
        EXPECT_EQ(student.testComment_, framework::Language::LT(c.comment)) << c.commentDraw;
    }
}

}  // namespace
}  // namespace game
