/*
 * Checks how a student's levels grow: how experience turns into levels for batting and the four
 * kinds of fielding, which kind a match position or practice trains, and which bonuses a match day
 * hands out. The tests add students through the fixture, write aptitudes, levels or match records
 * into them, and then call the method under test. Draws are handled in two ways: SetNextDraws
 * fixes them where the edges of a range matter, while large samples with a tolerance check the
 * proportions. Line-ups sit in udat, so the members must be added before a starter's position is
 * asked for.
 */
#include "game/match/game_manager.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerLevels = StudentTest;
// Aptitudes as paramI_ holds them. A lower number is the better aptitude, so a comparison must
// prefer the smaller value.
constexpr int GOOD = 0, NORMAL = 1, BAD = 2;

TEST_F(PlayerLevels, ExperienceIsScaledByAptitudeAndSpentOnLevels) {
    // Experience is scaled first and the levels are paid from the result. For index 3 a good
    // aptitude turns 99 into 158 (99 * 1.6 = 158.4, cut down) and a bad one 100 into 40. For index
    // 1, 361 pays for level 2 exactly and leaves 0. At 99 the level stays put, yet 103262 comes
    // down to 1 and the call still reports a gain.
    const struct {
        int index, aptitude, from, add, lv, exp;
        bool gained;
    } cases[] = {{0, NORMAL, 1, 1000, 3, 295, true},  {0, GOOD, 1, 100, 1, 100, false},
                 {0, BAD, 1, 100, 1, 85, false},      {3, GOOD, 1, 99, 1, 158, false},
                 {3, BAD, 1, 100, 1, 40, false},      {1, NORMAL, 1, 361, 2, 0, true},
                 {1, NORMAL, 99, 103262, 99, 1, true}};
    for (const auto& c : cases) {
        P& student = AddStudent();
        // The aptitude slots run in the same order as the levels, so one index picks both. It has
        // to be set before Add_exp, which scales by it.
        student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + c.index] = c.aptitude;
        student.Set_lv(c.index, c.from);
        EXPECT_EQ(student.Add_exp(c.index, c.add), c.gained) << &c - cases;
        EXPECT_EQ((Array{student.Get_lv(c.index), student.Get_exp(c.index)}), (Array{c.lv, c.exp}))
            << &c - cases;
    }
}

TEST_F(PlayerLevels, PreviewCountsUpWithoutTouchingTheStudent) {
    P& student = AddStudent();
    // The preview works in workI_ alone: slot 3 is the level, slot 2 the experience left over in
    // it. From level 1, 1000 ends at level 3 with 295 over, just as the real gain does in the
    // first case of the test above, while the student's own level stays at 1.
    student.workI_ = {0, 0, 0, 1, 0, 0, 0};
    EXPECT_TRUE(student.AddExp_fmExp(1000));
    EXPECT_EQ(student.workI_, (Vector{0, 0, 295, 3, 0, 0, 0}));
    EXPECT_EQ(student.Get_lv(P::LVPARAMIDX_BATTER), 1);
}

TEST_F(PlayerLevels, ThePreviewStopsAtTheLastLevel) {
    P& student = AddStudent();
    // One level short of the last, with far more experience than that level costs: the surplus
    // must not carry the count past 99.
    student.workI_ = {0, 0, 0, 98, 0, 0, 0};
    EXPECT_TRUE(student.AddExp_fmExp(1000000));
    EXPECT_EQ(student.workI_[P::WORKI_FMEXP_IDX_03_LV], 99);
}

TEST(PositionLevels, EachPositionTrainsItsOwnLevel) {
    // Anywhere off the field, the batter's level.
    using G = GameManager;
    // The lookup is static and needs no student, hence no fixture. Both -1 and a batter's position
    // fall through to the batter's level.
    const struct {
        Vector<int> positions;
        int lvParam;
    } groups[] = {
        {{G::POSITION_PITCHER}, P::LVPARAMIDX_DE_PITCHER},
        {{G::POSITION_CATCHER}, P::LVPARAMIDX_DE_CATCHER},
        {{G::POSITION_1, G::POSITION_2, G::POSITION_3, G::POSITION_SHORT}, P::LVPARAMIDX_DE_INFIELD},
        {{G::POSITION_LEFT, G::POSITION_CENTER, G::POSITION_RIGHT}, P::LVPARAMIDX_DE_OUTFIELD},
        {{-1, G::POSITION2_BATTER_R}, P::LVPARAMIDX_BATTER}};
    for (const auto& group : groups) {
        for (const int position : group.positions)
            EXPECT_EQ(P::Get_lvParamId_fromDeffenceId(position), group.lvParam) << position;
    }
}

TEST_F(PlayerLevels, BestPositionGoesByLevelThenAptitudeThenAbility) {
    // First row: level 6 wins outright, even with a bad aptitude. Second: kinds 1, 2 and 4 tie at
    // level 5 and the normal aptitude of 4 beats the two bad ones, so a cleverness of 90 is never
    // weighed. Third: 1 and 4 still tie after aptitude, and cleverness brings in the catcher, who
    // wins. Fourth: with every ability at 0 nobody stands out and the answer is 0.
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
            // Kinds 1 to 4 are the fielding ones; kind 0, the batter, is not set up as a
            // candidate.
            student.Set_lv(1 + i, c.levels[i]);
            student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO01 + i] = c.aptitudes[i];
        }
        student.paramStatus_[P::PARAM_STATUS_07_CLEVER] = c.clever;
        EXPECT_EQ(student.Get_deffenceTop_lvParamIndex(), c.best) << &c - cases;
    }
}

TEST_F(PlayerLevels, AtATieEachPositionIsToldByItsOwnParameter) {
    // Level and aptitude alike everywhere: ball speed tells the pitcher, cleverness the catcher, meet the
    // infield and power the outfield. The others' telling parameters stand between the rest and the best.
    const struct {
        int param, best;
    } cases[] = {{P::PARAM_STATUS_04_BALLSPEED, P::LVPARAMIDX_DE_PITCHER},
                 {P::PARAM_STATUS_07_CLEVER, P::LVPARAMIDX_DE_CATCHER},
                 {P::PARAM_STATUS_01_MEAT, P::LVPARAMIDX_DE_INFIELD},
                 {P::PARAM_STATUS_02_POWER, P::LVPARAMIDX_DE_OUTFIELD}};
    for (const auto& c : cases) {
        P& student = AddStudent();
        for (int i = 0; i < 4; ++i) {
            student.Set_lv(1 + i, 5);
            student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO01 + i] = NORMAL;
        }
        student.paramStatus_.Fill(10);
        // The order matters: all four telling parameters rise to 50 first, and only then does the
        // case's own one go to 90, or this loop would pull it back down.
        for (const auto& other : cases) student.paramStatus_[other.param] = 50;
        student.paramStatus_[c.param] = 90;
        EXPECT_EQ(student.Get_deffenceTop_lvParamIndex(), c.best) << c.param;
    }
}

TEST_F(PlayerLevels, AReplacedStarterStillEarnsForThePositionOfTheMatch) {
    const auto members = AddMembers(10);
    // The list has to be saved before the swap. Passing true asks for the position in that saved
    // list, so the player taken out of place 7 still counts as an outfielder; without it the
    // current line-up decides.
    udat.Save_startMemberList();
    udat.Set_startMember(members[9], 7, 7);
    EXPECT_EQ(members[7]->Get_lvParam_indexId(true), P::LVPARAMIDX_DE_OUTFIELD);
    EXPECT_EQ(members[7]->Get_lvParam_indexId(), P::LVPARAMIDX_DE_PITCHER);
}

TEST_F(PlayerLevels, PracticeFavoursAStartersOwnPosition) {
    const P& catcher = *AddMembers(2)[1];
    Array<int, P::LVPARAMIDX_MAX> picks;
    // The expected counts fit half the picks going to the starter's own kind and half being spread
    // evenly over the four fielding kinds: 2000 + 2000 / 4 = 2500 for the catcher and 500 for each
    // of the others. The tolerances are about five standard deviations wide, so a chance failure
    // is very unlikely.
    for (int i = 0; i < 4000; ++i) ++picks[catcher.Get_addExp_deffenceId()];
    EXPECT_EQ(picks[P::LVPARAMIDX_BATTER], 0);
    EXPECT_NEAR(picks[P::LVPARAMIDX_DE_CATCHER], 2500, 150);
    EXPECT_NEAR(picks[P::LVPARAMIDX_DE_OUTFIELD], 500, 100);
}

// Off the line-up, practice picks a fielding kind by its aptitude's weight: 30 good, 20 normal, 10 bad. Here
// the pitcher is good, the catcher normal, the infield bad and the outfield good, 90 in all.
TEST_F(PlayerLevels, AptitudeWeighsWhichFieldingKindPracticeTrains) {
    P& student = AddStudent();
    // The first entry is the batter's. It adds nothing to the total, which is 30 + 20 + 10 + 30 =
    // 90.
    const int aptitude[] = {P::DEFFENCE_SPECIALINFO_01_NORMAL, P::DEFFENCE_SPECIALINFO_00_GOOD,
                            P::DEFFENCE_SPECIALINFO_01_NORMAL, P::DEFFENCE_SPECIALINFO_02_BAD,
                            P::DEFFENCE_SPECIALINFO_00_GOOD};
    for (int kind = 0; kind < P::LVPARAMIDX_MAX; ++kind)
        student.paramI_[P::PARAMI_DEFFENCE_SPECIALINFO00 + kind] = aptitude[kind];
    // The first and last draw of each kind's range, so a boundary that is off by one fails.
    const struct {
        int draw, kind;
    } cases[] = {{0, P::LVPARAMIDX_DE_PITCHER},   {29, P::LVPARAMIDX_DE_PITCHER},
                 {30, P::LVPARAMIDX_DE_CATCHER},  {49, P::LVPARAMIDX_DE_CATCHER},
                 {50, P::LVPARAMIDX_DE_INFIELD},  {59, P::LVPARAMIDX_DE_INFIELD},
                 {60, P::LVPARAMIDX_DE_OUTFIELD}, {89, P::LVPARAMIDX_DE_OUTFIELD}};
    for (const auto& c : cases) {
        SetNextDraws({{90, c.draw}});
        EXPECT_EQ(student.Get_addExp_deffenceId(), c.kind) << c.draw;
    }
}

// Against a school 200 stronger nothing weighs 0, so a bonus is research points below a draw of 60 and assist
// from 60 to 74; research points are study below 1 of 7, sports to 4, then play and nature.
TEST_F(PlayerLevels, EachBonusKindAndEachResearchKindHasItsOwnDraws) {
    MeetOpponent(300, 500);
    P& student = AddStudent();
    // One at-bat without a hit is one out, and so exactly one bonus to draw for.
    student.AddMatchRecord(P::MATCHRECORD_BATTINGNUM, 1);
    const struct {
        int kindDraw, researchDraw, kind, research;
    } cases[] = {{0, 0, P::FMEXPITEMID_RESEARCHP, 0},  {59, 1, P::FMEXPITEMID_RESEARCHP, 1},
                 {30, 4, P::FMEXPITEMID_RESEARCHP, 1}, {30, 5, P::FMEXPITEMID_RESEARCHP, 2},
                 {30, 6, P::FMEXPITEMID_RESEARCHP, 3}, {60, 0, P::FMEXPITEMID_ASSIST, 0},
                 {74, 0, P::FMEXPITEMID_ASSIST, 0}};
    for (const auto& c : cases) {
        // Each pair is the size of the range and the draw taken from it. The sizes are the sums of
        // the weights: 60 + 15 = 75 for the kind, 1 + 4 + 1 + 1 = 7 for the research points.
        SetNextDraws({{75, c.kindDraw}, {7, c.researchDraw}});
        student.Create_fmExpBonusList();
        // The same student gets a new list in each case, and its size stays 1 because the list is
        // rebuilt rather than added to.
        ASSERT_EQ(student.workList_.Size(), 1);
        EXPECT_EQ(student.workList_[0][P::FMEXPARY_IDX_ITEMID], c.kind) << c.kindDraw;
        EXPECT_EQ(student.workList_[0][P::FMEXPARY_IDX_ITEMVALUE], c.research)
            << c.kindDraw << " " << c.researchDraw;
    }
}

TEST_F(PlayerLevels, EachOutOfTheDayEarnsOneBonusUpToFive) {
    MeetOpponent(300, 300);
    const auto members = AddMembers(4);
    // Outs are at-bats less hits: 4 - 1 gives 3 bonuses, 8 - 0 is cut to 5, and 2 - 4 is negative
    // and must give an empty list.
    const struct { int atBats, hits, bonuses; } days[] = {{3, 3, 0}, {4, 1, 3}, {8, 0, 5}, {2, 4, 0}};
    for (int i = 0; i < 4; ++i) {
        members[i]->AddMatchRecord(P::MATCHRECORD_BATTINGNUM, days[i].atBats);
        members[i]->AddMatchRecord(P::MATCHRECORD_HITNUM, days[i].hits);
    }
    for (int i = 0; i < 4; ++i) {
        P& member = *members[i];
        member.Create_fmExpBonusList();
        ASSERT_EQ(member.workList_.Size(), days[i].bonuses) << i;
        for (const auto& bonus : member.workList_) {
            EXPECT_EQ(bonus.Size(), P::FMEXPARY_IDX_MAX);
            EXPECT_EQ(bonus[P::FMEXPARY_IDX_STATE], P::FMEXPSTATE_BONTAI);
            // Every entry carries the size of the whole list, not its own place in it.
            EXPECT_EQ(bonus[P::FMEXPARY_IDX_BONTAINUM], days[i].bonuses);
            const int kind = bonus[P::FMEXPARY_IDX_ITEMID];
            // Only research points have a kind, from 0 to 3, in the value slot; for the others it
            // must be 0.
            const int most = kind == P::FMEXPITEMID_RESEARCHP ? 3 : 0;
            EXPECT_NE(kind, P::FMEXPITEMID_ITEM);
            EXPECT_GE(bonus[P::FMEXPARY_IDX_ITEMVALUE], 0);
            EXPECT_LE(bonus[P::FMEXPARY_IDX_ITEMVALUE], most) << kind;
        }
    }
}

TEST_F(PlayerLevels, BonusesAreResearchPointsAssistOrNothingAndNothingIsRarerAgainstTheStronger) {
    // Out of 10000 bonuses: research points weigh 60, assist 15, nothing 30 percent of a weight that runs
    // from 15 for an even match to 3 (so 0) for an opponent 200 stronger and 25 for one 200 weaker.
    const struct {
        int opponent, gamer, research, assist, nothing;
    } cases[] = {{300, 0, 7595, 1899, 506},
                 {400, 0, 7792, 1948, 260},
                 {500, 0, 8000, 2000, 0},
                 {100, 0, 7317, 1829, 854},
                 {300, 300, 6897, 1724, 1379}};
    // The weight of nothing is cut to a whole number. Even match: 30 percent of 15 is 4.5, so 4,
    // and 4 of 60 + 15 + 4 = 79 makes 506 in 10000. At 100 stronger it is 2.7, so 2 of 77, or 260.
    // The gamer skill of 300 triples the 4 that is left after cutting: 12 of 87 gives 1379.
    for (const auto& c : cases) {
        MeetOpponent(300, c.opponent);
        P& student = AddStudent();
        if (c.gamer) student.Learn_skill(AddSkill(SkillData::EFFTYPE_PERSONAL_GAMER, c.gamer).id_);
        // Five outs fill a list with five bonuses, and 2000 lists make the 10000 that the expected
        // counts are based on.
        student.AddMatchRecord(P::MATCHRECORD_BATTINGNUM, 5);
        Array<int, 4> kinds;
        Array<int, 4> researchKinds;
        for (int list = 0; list < 2000; ++list) {
            student.Create_fmExpBonusList();
            for (const auto& bonus : student.workList_) {
                const int kind = bonus[P::FMEXPARY_IDX_ITEMID];
                ++kinds[kind];
                if (kind == P::FMEXPITEMID_RESEARCHP) ++researchKinds[bonus[P::FMEXPARY_IDX_ITEMVALUE]];
            }
        }
        EXPECT_NEAR(kinds[P::FMEXPITEMID_RESEARCHP], c.research, 200) << c.opponent;
        EXPECT_EQ(kinds[P::FMEXPITEMID_ITEM], 0) << c.opponent;
        EXPECT_NEAR(kinds[P::FMEXPITEMID_ASSIST], c.assist, 150) << c.opponent;
        // The added 1 keeps the tolerance above zero where no empty bonus is expected at all.
        EXPECT_NEAR(kinds[P::FMEXPITEMID_NONE], c.nothing, c.nothing / 5 + 1) << c.opponent;
        // Sports points come four times as often as each of the other three.
        const int research = kinds[P::FMEXPITEMID_RESEARCHP];
        // Measured against the research points really drawn, so chance in the number of those does
        // not add to the error here.
        EXPECT_NEAR(researchKinds[1], research * 4 / 7, research / 20) << c.opponent;
        for (const int kind : {0, 2, 3})
            EXPECT_NEAR(researchKinds[kind], research / 7, research / 30) << kind;
    }
}

}  // namespace
}  // namespace game
