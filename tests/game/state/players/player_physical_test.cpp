#include "game/match/game_manager.h"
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

TEST_F(PlayerPhysical, AWeakSchoolTiresFasterUnlessTheClubLeadsByTwo) {
    // A pitch against a batter of evaluation 500 costs 3 + 7 / 2 = 6; a weakness of w percent multiplies
    // that by 1 + 3w / 100.
    const struct {
        int weakness, clubRuns, theirRuns, loss;
    } cases[] = {{50, 0, 0, 15},  {50, 3, 2, 15}, {50, 1, 4, 15}, {50, 4, 2, 6},
                 {100, 0, 0, 24}, {20, 2, 1, 9},  {0, 0, 0, 6}};
    GameManager& manager = GameManager::GetInstance();
    TeamData school;
    for (const auto& c : cases) {
        school.weaknessRate_ = c.weakness;
        manager.SetScore(0, 0, c.clubRuns);
        manager.SetScore(0, 1, c.theirRuns);
        match = 100;
        student.Decrease_physical(P::DECREASEPHYSICAL_PITCHER_THROWBALL, 500, &school);
        EXPECT_EQ(match, 100 - c.loss) << c.weakness << " at " << c.clubRuns << "-" << c.theirRuns;
    }
    // Without the school's data the plain loss applies.
    match = 100;
    student.Decrease_physical(P::DECREASEPHYSICAL_PITCHER_HIT, 500, nullptr);
    EXPECT_EQ(match, 90);
}

}  // namespace
}  // namespace game
