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

}  // namespace
}  // namespace game
