// How much a facility's rest gives back, by the school's nature level.
#include "game/state/facilities/school_point_lv_up_data.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;

// The threshold rows added here fix the levels: 0 and 150 points reach the first two rows, 250 the
// third and 350 the fourth.
class PhysicalRecovery : public StudentTest {
protected:
    PhysicalRecovery() {
        for (const int points : {0, 100, 200, 300}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
        // The highest value a case reaches is 640, so a maximum of 2000 cannot cut a gain short.
        student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX] = 2000;
    }

    P& student = AddStudent();
    // Refers into student, so it must stay declared after it: members are initialised in
    // declaration order.
    int& school = student.paramI_[P::PARAMI_SCHOOL_PHYSICAL];
};

TEST_F(PhysicalRecovery, EachNatureLevelAboveTheFirstAddsAFifthToAFacilitysRest) {
    const struct {
        int naturePoints;
        bool atFacility;
        int gained;
    } cases[] = {{0, true, 100}, {150, true, 100}, {250, true, 120}, {350, true, 140}, {350, false, 100}};
    for (const auto& c : cases) {
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_NATURE] =
            c.naturePoints;
        // The cases share one student, so each starts again from 500.
        school = 500;
        student.Add_schoolPhysical(100, c.atFacility);
        EXPECT_EQ(school, 500 + c.gained) << c.naturePoints << " " << c.atFacility;
    }
}

TEST_F(PhysicalRecovery, AStudentWithoutAMaximumYetIsGivenOneFirst) {
    student.paramStatus_[P::PARAM_STATUS_00_STAMINA] = 500;
    // A gain capped by this zero would leave school at 0; the expected 10 shows the maximum is
    // filled in first.
    student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX] = 0;
    school = 0;
    student.Add_schoolPhysical(10, false);
    EXPECT_EQ(school, 10);
    EXPECT_EQ(student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX], student.Get_cal_schoolPhysicalMax());
}

}  // namespace
}  // namespace game
