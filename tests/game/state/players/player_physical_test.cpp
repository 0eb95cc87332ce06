#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;

class PlayerPhysical : public StudentTest {
protected:
    PlayerPhysical() {
        student.paramStatus_[P::PARAM_STATUS_00_STAMINA] = 500;
        student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX] = 2000;
    }

    P& student = AddStudent();
    int& school = student.paramI_[P::PARAMI_SCHOOL_PHYSICAL];
    int& match = student.paramI_[P::PARAMI_MATCH_PHYSICAL];
};

TEST_F(PlayerPhysical, SchoolPoolStaysInRangeAndIsTiredUpToThirtyFivePercent) {
    const struct {
        int add, left;
        bool tired;
    } steps[] = {{5000, 2000, false}, {-1280, 720, false}, {-1, 719, true}, {-5000, 0, true}};
    for (const auto& step : steps) {
        student.Add_schoolPhysical(step.add, false);
        EXPECT_EQ(school, step.left);
        EXPECT_EQ(student.Is_tired(false), step.tired) << step.left;
    }
}

TEST_F(PlayerPhysical, AWornOutStudentStartsAMatchLowButAnOpponentNever) {
    const struct {
        int flag, school, match;
    } cases[] = {{0, 2000, 2000}, {0, 0, 800}, {P::FLAG_CPUDATA, 0, 2000}};
    for (const auto& c : cases) {
        student.flag_ = c.flag;
        school = c.school;
        student.Set_matchPhysical();
        EXPECT_NEAR(match, c.match, 1);
    }
}

TEST_F(PlayerPhysical, AMatchDrainsItsPoolAndThenTheSchoolPool) {
    school = 2000;
    student.Set_matchPhysical();
    student.Proc_updateSchoolPhysical_matchPhysicalRate();
    EXPECT_EQ(school, 1980);

    match = 25;
    student.Decrease_physical(P::DECREASEPHYSICAL_BATTER_SWING, 500, nullptr);
    EXPECT_EQ(match, 15);
    student.Decrease_physical(P::DECREASEPHYSICAL_PITCHER_LOSE_SCORE, 500, nullptr);
    EXPECT_EQ(match, 0);
    student.Proc_updateSchoolPhysical_matchPhysicalRate();
    EXPECT_EQ(school, 1580);
}

}  // namespace
}  // namespace game
