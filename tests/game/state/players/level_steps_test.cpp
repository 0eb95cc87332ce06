// Experience adds up across gains, and the batter's level opens skill slots.
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using LevelSteps = StudentTest;

TEST_F(LevelSteps, ExperienceGainedTwiceAddsUp) {
    P& student = AddStudent();
    student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + P::LVPARAMIDX_BATTER] = 0;
    student.Set_lv(P::LVPARAMIDX_BATTER, 1);
    student.Add_exp(P::LVPARAMIDX_BATTER, 50);
    student.Add_exp(P::LVPARAMIDX_BATTER, 50);
    // A second gain that overwrote the first would leave 50. The total of 100 is also not yet
    // enough to leave level 1.
    EXPECT_EQ((Array{student.Get_lv(P::LVPARAMIDX_BATTER), student.Get_exp(P::LVPARAMIDX_BATTER)}),
              (Array{1, 100}));
}

TEST_F(LevelSteps, OnlyTheBattersLevelOpensSkillSlots) {
    P& student = AddStudent();
    // All slots start locked, so that any slot opened later shows.
    student.skillSlot_.Fill(P::SKILLSLOT_LOCK);
    // Picks an index that is certain not to be the batter's. It has to be raised first, since the
    // batter's own level opens the slots and would hide a wrong opening.
    const int other = P::LVPARAMIDX_BATTER == 0 ? 1 : 0;
    student.Set_lv(other, P::LV_MAX2);
    EXPECT_EQ(student.skillSlot_[0], P::SKILLSLOT_LOCK);
    student.Set_lv(P::LVPARAMIDX_BATTER, P::LV_MAX2);
    for (const int slot : student.skillSlot_) EXPECT_EQ(slot, P::SKILLSLOT_NONE);
}

}  // namespace
}  // namespace game
