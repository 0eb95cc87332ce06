/*
 * Checks how a student's school and match stamina pools are sized, drained, carried over and
 * drawn. Set_matchPhysical fills the match pool from the school pool, Decrease_physical drains it
 * play by play, and Proc_updateSchoolPhysical_matchPhysicalRate then charges the school pool
 * according to what is left. The tests set the pools directly through references into the
 * student's parameters. The last test covers a separate matter, finding the dormitory a student
 * belongs to.
 */
#include <memory>

#include "framework/graphics/graphics.h"
#include "game/match/game_manager.h"
#include "game/state/facilities/tenant.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "resources/rodovovi.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;

class PlayerPhysical : public StudentTest {
protected:
    // The two values belong together: a stamina of 500 gives a maximum of 1000 + 2 x 500 = 2000,
    // so recomputing the maximum leaves it unchanged. Altering one alone would upset the numbers
    // expected below.
    PlayerPhysical() {
        student.paramStatus_[P::PARAM_STATUS_00_STAMINA] = 500;
        student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX] = 2000;
    }

    // Must stay declared before the two references below: members are initialised in declaration
    // order, and both bind into this student's parameters.
    P& student = AddStudent();
    int& school = student.paramI_[P::PARAMI_SCHOOL_PHYSICAL];
    int& match = student.paramI_[P::PARAMI_MATCH_PHYSICAL];
};

// Both pools run from 1000 at a stamina evaluation of 0 to 3000 at 1000: parameters of 0, 500 and 9999 are
// evaluations of 0, 500 and 900.
TEST_F(PlayerPhysical, BothPoolsGrowWithStaminaFromAThousand) {
    const struct { int stamina, most; } cases[] = {{0, 1000}, {500, 2000}, {9999, 2800}};
    for (const auto& c : cases) {
        student.paramStatus_[P::PARAM_STATUS_00_STAMINA] = c.stamina;
        student.flag_ = P::FLAG_CPUDATA;
        // The school maximum is computed on request, but the match maximum is a stored value
        // written by this call, so the call must come before the check.
        student.Set_matchPhysical();
        EXPECT_EQ((Array{student.Get_cal_schoolPhysicalMax(), student.paramI_[P::PARAMI_MATCH_PHYSICAL_MAX]}),
                  (Array{c.most, c.most}))
            << c.stamina;
    }
}

TEST_F(PlayerPhysical, SchoolPoolStaysInRangeAndIsTiredUpToThirtyFivePercent) {
    const struct {
        int add, left;
        // The steps run on from one another. The first overshoots and is cut to 2000; 720 is 36
        // percent and not tired, while 719 is 35.95 percent, which counts as 35 and is tired; the
        // last stops at 0 instead of going negative.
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
    // The match pool is still full, so the cost is the smallest one, 1 percent of 2000 = 20.
    EXPECT_EQ(school, 1980);

    match = 25;
    // Against an evaluation of 500 a swing costs the middle of its range of 5 to 15, so 25 drops
    // to 15. Giving up a run then costs 20, more than is left, and the pool stops at 0.
    student.Decrease_physical(P::DECREASEPHYSICAL_BATTER_SWING, 500, nullptr);
    EXPECT_EQ(match, 15);
    student.Decrease_physical(P::DECREASEPHYSICAL_PITCHER_LOSE_SCORE, 500, nullptr);
    EXPECT_EQ(match, 0);
    student.Proc_updateSchoolPhysical_matchPhysicalRate();
    // An empty match pool costs 20 percent of the school maximum, not of what is left in the pool:
    // 1980 - 400 = 1580.
    EXPECT_EQ(school, 1580);
}

TEST_F(PlayerPhysical, AWeakSchoolTiresFasterUnlessTheClubLeadsByTwo) {
    // A pitch against a batter of evaluation 500 costs 3 + 7 / 2 = 6; a weakness of w percent multiplies
    // that by 1 + 3w / 100.
    const struct {
        // The product is truncated: a weakness of 20 gives 6 x 1.6 = 9.6, a loss of 9. A lead of
        // one run (3-2) does not lift the penalty, a lead of two (4-2) does.
        int weakness, clubRuns, theirRuns, loss;
    } cases[] = {{50, 0, 0, 15},  {50, 3, 2, 15}, {50, 1, 4, 15}, {50, 4, 2, 6},
                 {100, 0, 0, 24}, {20, 2, 1, 9},  {0, 0, 0, 6}};
    GameManager& manager = GameManager::GetInstance();
    // Hides the fixture's pool reference of the same name, so within this test the name means the
    // team and not the student's school pool.
    TeamData school;
    for (const auto& c : cases) {
        school.weaknessRate_ = c.weakness;
        // The manager is a shared instance, so both sides' runs are set again in every round
        // rather than left over from the case before.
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

// Each kind of match loss, against the weakest and the strongest opponent.
TEST_F(PlayerPhysical, EachKindOfPlayCostsTheMatchPoolItsOwnRange) {
    const struct {
        // The loss grows in a straight line with the opponent's evaluation, least at 0 and most at
        // 1000, which is why the earlier tests get the midpoint at 500.
        int kind, least, most;
    } kinds[] = {{P::DECREASEPHYSICAL_BATTER_SWING, 5, 15},
                 {P::DECREASEPHYSICAL_PITCHER_THROWBALL, 3, 10},
                 {P::DECREASEPHYSICAL_PITCHER_HIT, 5, 15},
                 {P::DECREASEPHYSICAL_PITCHER_FOURBALL, 5, 15},
                 {P::DECREASEPHYSICAL_PITCHER_LOSE_SCORE, 10, 30}};
    for (const auto& k : kinds) {
        for (const auto& [opponent, loss] : {std::pair{0, k.least}, {1000, k.most}}) {
            match = 100;
            student.Decrease_physical(k.kind, opponent, nullptr);
            EXPECT_EQ(match, 100 - loss) << k.kind << " against " << opponent;
        }
    }
}

// What a match leaves of the school pool: 1 percent of the school maximum at a full match pool, 20 at an
// empty one, the steps between truncated; the maximum is first recomputed from the stamina of the day.
TEST_F(PlayerPhysical, AMatchCostsTheSchoolPoolByWhatItLeftOfTheMatchPool) {
    const struct {
        // The percentage is 20 - 19 x rate / 100, truncated. A rate of 90 gives 2.9, so 2 percent
        // of 2000 = 40; a rate of 50 gives 10.5, so 10 percent = 200.
        int matchRate, schoolLoss;
    } cases[] = {{100, 20}, {90, 40}, {50, 200}, {1, 380}, {0, 400}};
    for (const auto& c : cases) {
        // Deliberately out of date: stamina 500 makes the maximum 2000 again before the loss is
        // taken. A loss worked out from the old 1000 would be half as large.
        student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX] = 1000;
        school = 1000;
        // With a maximum of 100 the value of the match pool is also its percentage.
        student.paramI_[P::PARAMI_MATCH_PHYSICAL_MAX] = 100;
        match = c.matchRate;
        student.Proc_updateSchoolPhysical_matchPhysicalRate();
        EXPECT_EQ(student.paramI_[P::PARAMI_SCHOOL_PHYSICAL_MAX], 2000) << c.matchRate;
        EXPECT_EQ(school, 1000 - c.schoolLoss) << c.matchRate;
    }
}

// The drops of a tired student: three frames on each side of the head, at the walking figure's offsets, in
// the first nine ticks of every eighteen. Seen at full scale from (100, 200).
TEST_F(PlayerPhysical, ATiredStudentSweatsDropsByTickAndSide) {
    Graphics g;
    // 700 of 2000 is exactly 35 percent, the highest share that still counts as tired.
    school = 700;
    const struct {
        // The frame is (tick % 18) / 3, plus 3 for the facings on the other side: tick 20 is 2
        // into its cycle, frame 0, and tick 24 is 6 into it, frame 2 + 3 = 5.
        int tick, direct8, frame, x, y;
    } drops[] = {
        {0, Player::DIRECT_DOWN_RIGHT, 0, 90, 176}, {3, Player::DIRECT_UP_RIGHT, 1, 87, 178},
        {8, Player::DIRECT_DOWN, 2, 83, 179},       {20, Player::DIRECT_RIGHT, 0, 90, 176},
        {2, Player::DIRECT_DOWN_LEFT, 3, 105, 176}, {5, Player::DIRECT_UP_LEFT, 4, 107, 178},
        {6, Player::DIRECT_UP, 5, 109, 179},        {24, Player::DIRECT_LEFT, 5, 109, 179},
    };
    for (const auto& d : drops) {
        apdat.ClearZSortObjects();
        student.Draw_staminaSweat(g, 100, 200, true, d.tick, d.direct8, 100, 7, 255);
        const auto& objects = apdat.gameObjects_[AppData::ZLIST_TMP];
        // An assertion that ends the test, because the lines below read element 0 and must not do
        // so on an empty list.
        ASSERT_EQ(objects.Size(), 1) << d.tick;
        EXPECT_EQ(objects[0].type, AppData::GOBJTYPE_RODOVOVI_SEB_SCALE);
        EXPECT_EQ(objects[0].id, 0);
        EXPECT_EQ(objects[0].seb, RESRODOVOVI_SEB_EFFECT_SWEAT);
        EXPECT_EQ(objects[0].frame, d.frame) << d.tick << " facing " << d.direct8;
        EXPECT_EQ(objects[0].x, d.x) << d.tick << " facing " << d.direct8;
        EXPECT_EQ(objects[0].y, d.y) << d.tick << " facing " << d.direct8;
    }
    // Half scale halves the offset; the drops rest from the ninth tick on, and a rested student has none.
    apdat.ClearZSortObjects();
    student.Draw_staminaSweat(g, 100, 200, true, 0, Player::DIRECT_UP, 50, 7, 255);
    ASSERT_EQ(apdat.gameObjects_[AppData::ZLIST_TMP].Size(), 1);
    // Tick 0 facing up has the offset (5, -24). Half of it, truncated, is (2, -12), which gives
    // (102, 188).
    EXPECT_EQ(apdat.gameObjects_[AppData::ZLIST_TMP][0].x, 102);
    EXPECT_EQ(apdat.gameObjects_[AppData::ZLIST_TMP][0].y, 188);
    for (int tick : {9, 17}) {
        apdat.ClearZSortObjects();
        student.Draw_staminaSweat(g, 100, 200, true, tick, Player::DIRECT_UP, 100, 7, 255);
        EXPECT_EQ(apdat.gameObjects_[AppData::ZLIST_TMP].Size(), 0) << tick;
    }
    school = 720;
    apdat.ClearZSortObjects();
    student.Draw_staminaSweat(g, 100, 200, true, 0, Player::DIRECT_UP, 100, 7, 255);
    EXPECT_EQ(apdat.gameObjects_[AppData::ZLIST_TMP].Size(), 0);
}

TEST_F(PlayerPhysical, AStudentLivesInTheDormitoryOfTheStoredNumberOrInNone) {
    auto& facilities = SchoolManager::GetInstance().tenantList_;
    for (int uid : {4, 9}) {
        facilities.Add(std::make_shared<Tenant>());
        // The parameter array has to be sized before the uid is written into it.
        facilities.LastElement()->param_.ints.SetSize(Tenant::PARAMI_MAX);
        facilities.LastElement()->param_.ints[Tenant::PARAMI_UID] = uid;
    }
    const Tenant& four = *facilities[0];
    const Tenant& nine = *facilities[1];
    // Belonging depends on the stored number alone: 7 matches no tenant, so the student belongs to
    // a dormitory but no tenant is found. -1 stands for none.
    const struct {
        int uid;
        bool belongs, inFour, inNine;
        const Tenant* home;
    } cases[] = {{-1, false, false, false, nullptr},
                 {4, true, true, false, &four},
                 {9, true, false, true, &nine},
                 {7, true, false, false, nullptr}};
    for (const auto& c : cases) {
        student.paramI_[P::PARAMI_DORMITORY_TENANTUID] = c.uid;
        // The room index is the same in every case, even for -1, so it must not influence whether
        // or where the student belongs.
        student.paramI_[P::PARAMI_DORMITORY_ROOMINDEX] = 4;
        EXPECT_EQ(student.IsBelongDormitory(), c.belongs) << c.uid;
        EXPECT_EQ(student.IsMyBelongDormitory(four), c.inFour) << c.uid;
        EXPECT_EQ(student.IsMyBelongDormitory(nine), c.inNine) << c.uid;
        EXPECT_EQ(student.Get_belongDormitry().get(), c.home) << c.uid;
    }
    // The list sits in the shared SchoolManager and would carry these tenants into later tests.
    // The references to them must not be used after this.
    facilities.Clear();
}

}  // namespace
}  // namespace game
