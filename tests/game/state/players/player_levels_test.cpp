#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerLevels = StudentTest;
constexpr int GOOD = 0, NORMAL = 1, BAD = 2;

TEST_F(PlayerLevels, ExperienceIsScaledByAptitudeAndSpentOnLevels) {
    const struct {
        int index, aptitude, from, add, lv, exp;
        bool gained;
    } cases[] = {{0, NORMAL, 1, 1000, 3, 295, true},  {0, GOOD, 1, 100, 1, 100, false},
                 {0, BAD, 1, 100, 1, 85, false},      {3, GOOD, 1, 99, 1, 158, false},
                 {3, BAD, 1, 100, 1, 40, false},      {1, NORMAL, 1, 361, 2, 0, true},
                 {1, NORMAL, 99, 103262, 99, 1, true}};
    for (const auto& c : cases) {
        P& student = AddStudent();
        student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + c.index] = c.aptitude;
        student.Set_lv(c.index, c.from);
        EXPECT_EQ(student.Add_exp(c.index, c.add), c.gained) << &c - cases;
        EXPECT_EQ((Array{student.Get_lv(c.index), student.Get_exp(c.index)}), (Array{c.lv, c.exp}))
            << &c - cases;
    }
}

TEST_F(PlayerLevels, PreviewCountsUpWithoutTouchingTheStudent) {
    P& student = AddStudent();
    student.workI_ = {0, 0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(student.AddExp_fmExp(1000));
    EXPECT_EQ(student.workI_, (Vector{0, 0, 295, 3, 0, 0, 0}));
    EXPECT_EQ(student.Get_lv(P::LVPARAMIDX_BATTER), 1);
}

TEST_F(PlayerLevels, BestPositionGoesByLevelThenAptitudeThenAbility) {
    const struct {
        Array<int, 4> levels, aptitudes;
        int clever, best;
    } cases[] = {{{5, 5, 6, 5}, {GOOD, GOOD, BAD, GOOD}, 0, 3},
                 {{5, 5, 3, 5}, {BAD, BAD, GOOD, NORMAL}, 90, 4},
                 // The catcher takes part in the last step despite a worse aptitude.
                 {{5, 5, 3, 5}, {NORMAL, BAD, GOOD, NORMAL}, 90, 2},
                 {{5, 5, 3, 5}, {NORMAL, BAD, GOOD, NORMAL}, 0, 0}};
    for (const auto& c : cases) {
        P& student = AddStudent();
        for (int i = 0; i < 4; ++i) {
            student.Set_lv(1 + i, c.levels[i]);
            student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO01 + i] = c.aptitudes[i];
        }
        student.paramStatus_[P::PARAM_STATUS_07_CLEVER] = c.clever;
        EXPECT_EQ(student.Get_deffenceTop_lvParamIndex(), c.best) << &c - cases;
    }
}

TEST_F(PlayerLevels, AReplacedStarterStillEarnsForThePositionOfTheMatch) {
    const auto members = AddMembers(10);
    udat.Save_startMemberList();
    udat.Set_startMember(members[9], 7, 7);
    EXPECT_EQ(members[7]->Get_lvParam_indexId(true), P::LVPARAMIDX_DE_OUTFIELD);
    EXPECT_EQ(members[7]->Get_lvParam_indexId(), P::LVPARAMIDX_DE_PITCHER);
}

TEST_F(PlayerLevels, PracticeFavoursAStartersOwnPosition) {
    const P& catcher = *AddMembers(2)[1];
    Array<int, P::LVPARAMIDX_MAX> picks;
    for (int i = 0; i < 4000; ++i) ++picks[catcher.Get_addExp_deffenceId()];
    EXPECT_EQ(picks[P::LVPARAMIDX_BATTER], 0);
    EXPECT_NEAR(picks[P::LVPARAMIDX_DE_CATCHER], 2500, 150);
    EXPECT_NEAR(picks[P::LVPARAMIDX_DE_OUTFIELD], 500, 100);
}

}  // namespace
}  // namespace game
