/*
 * Checks how a student's eight parameters are built, shown and raised, and how opponents and
 * growth ranks are derived from strength and potential. A parameter is put together from the
 * shares its levels give, plus what training added, then captaincy, then skills; tiredness and
 * aura come in only when it is read through Get_paramStatus. Most expected values are whole
 * numbers cut down at each step, so the order of multiplying, adding and rounding is part of what
 * is tested. The fixture supplies the shared udat and apdat, which hold the match flags, the
 * captain and the player rows.
 */
#include <map>
#include <set>

#include "game/state/tournaments/team_data.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerParams = StudentTest;
constexpr int STAMINA = P::PARAM_STATUS_00_STAMINA;
constexpr int MEET = P::PARAM_STATUS_01_MEAT;

// Gathers the distinct results of 500 calls. Comparing the set for equality demands both that each
// expected value turns up and that no other does; a result with a chance of one in five is
// practically certain to appear in that many calls.
std::set<int> Outcomes(auto draw) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(draw());
    return seen;
}

TEST(PlayerScales, CompressHighParameters) {
    // The evaluation equals the parameter up to 500, then gains 0.6 a point up to 1000: 780 gives
    // 500 + 280 * 0.6 = 668. The bar spends 60 percent on the first 500, 30 on the next 500 and
    // the last 10 on the rest: 780 gives 60 + 280 * 30 / 500 = 76.8, cut to 76. Input below 0
    // counts as 0, and both scales are full at 9999.
    const struct {
        int param, eva, rank, bar;
    } cases[] = {{-5, 0, 0, 0},       {29, 29, 0, 3},      {30, 30, 1, 3},    {500, 500, 4, 60},
                 {750, 650, 5, 75},   {780, 668, 6, 76},   {999, 799, 6, 89}, {1000, 800, 6, 90},
                 {9999, 900, 6, 100}, {12000, 900, 6, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(P::Convert_paramToEva(c.param), c.eva) << c.param;
        EXPECT_EQ(P::Get_rank_param(c.param), c.rank) << c.param;
        EXPECT_EQ(P::Get_barRate_param(c.param), c.bar) << c.param;
    }
    // With a range of its own the bar is linear: 150 lies halfway from 100 to 200.
    EXPECT_EQ(P::Get_barRate_param(150, {100, 200}), 50);
}

TEST(PlayerScales, EachRankBeginsAtItsOwnThreshold) {
    // The grade icon beside a parameter: thresholds 30, 80, 170, 310, 510 and 780.
    const int thresholds[] = {30, 80, 170, 310, 510, 780};
    // Each threshold is tried from both sides: 29 is still rank 0 and 30 already rank 1, up to
    // 780, which opens rank 6.
    for (int rank = 0; rank < 6; ++rank) {
        EXPECT_EQ(P::Get_rank_param(thresholds[rank] - 1), rank) << thresholds[rank];
        EXPECT_EQ(P::Get_rank_param(thresholds[rank]), rank + 1) << thresholds[rank];
    }
}

TEST_F(PlayerParams, LevelsGiveTheirShareOfACurveThatDoublesAfterThirty) {
    P& student = AddStudent();
    constexpr int BALL_SPEED = P::PARAM_STATUS_04_BALLSPEED;
    // The numbers make the steps easy to follow. Half of 101 is 50.5, and half the maximum is
    // reached at level 30, so each level up to there adds (195.5 - 50.5) / 29 = 5: level 2 has
    // 55.5, shown as 55. From 30 to 99 the value doubles to 391. Level 0 counts as level 1.
    student.paramStatus_init_[BALL_SPEED] = 101;
    student.paramStatus_max_[BALL_SPEED] = 391;
    // The catcher's level carries half of it.
    const struct { int lv, share; } cases[] = {{0, 50}, {1, 50}, {2, 55}, {30, 195}, {99, 391}};
    for (const auto& c : cases)
        EXPECT_EQ(student.Get_lvParam(P::LVPARAMIDX_DE_CATCHER, BALL_SPEED, c.lv), c.share) << c.lv;
    student.Update_paramStatus();
    // The batter's, pitcher's and catcher's shares at level 1. Each is cut down before they are
    // summed (40.4, 10.1 and 50.5), so the total is 100 and not the starting 101.
    EXPECT_EQ(student.paramStatus_[BALL_SPEED], 40 + 10 + 50);
    // What a level-up adds is the step to it; reaching the first level adds nothing.
    const struct {
        // The step is the difference of two values already cut down, so level-ups add up to
        // exactly what the level gives.
        int lv, added;
    } steps[] = {{1, 0}, {2, 5}, {30, 195 - student.Get_lvParam(P::LVPARAMIDX_DE_CATCHER, BALL_SPEED, 29)}};
    for (const auto& c : steps)
        EXPECT_EQ(student.Get_lvParam_add(P::LVPARAMIDX_DE_CATCHER, BALL_SPEED, c.lv), c.added) << c.lv;
}

// At level 1 a parameter's starting value is shared out among the five kinds of level by the table's
// weights, each column of which sums to one.
TEST_F(PlayerParams, EachKindOfLevelTakesItsShareOfEveryParameter) {
    // Rows are the kinds of level, columns the parameters, in thousandths. With a starting value
    // of 1000 each weight is directly the expected share.
    constexpr int SHARE[P::LVPARAMIDX_MAX][P::PARAM_STATUS_MAX] = {{600, 800, 700, 800, 400, 100, 100, 100},
                                                                   {300, 0, 0, 0, 100, 900, 900, 900},
                                                                   {0, 0, 100, 0, 500, 0, 0, 0},
                                                                   {100, 200, 0, 100, 0, 0, 0, 0},
                                                                   {0, 0, 200, 100, 0, 0, 0, 0}};
    P& student = AddStudent();
    student.paramStatus_init_.Fill(1000);
    for (int kind = 0; kind < P::LVPARAMIDX_MAX; ++kind) {
        for (int param = 0; param < P::PARAM_STATUS_MAX; ++param)
            EXPECT_NEAR(student.Get_lvParam(kind, param, P::LV_MIN), SHARE[kind][param], 1)
                << kind << ", " << param;
    }
}

// A parameter, and what training has added to it, stop at 9999.
TEST_F(PlayerParams, AParameterStopsAtItsCeiling) {
    P& student = AddStudent();
    student.paramStatus_[MEET] = 9990;
    student.paramStatus_add_[MEET] = 9995;
    // The current value and the trained part are capped separately: 10040 and 10045 both become
    // 9999.
    student.Add_paramStatus(MEET, 50);
    EXPECT_EQ((Array{student.paramStatus_[MEET], student.paramStatus_add_[MEET]}), (Array{9999, 9999}));
}

TEST_F(PlayerParams, CaptaincyMultipliesBeforeSkillsAddAndNothingGoesBelowZero) {
    P& student = AddStudent();
    student.Add_paramStatus(MEET, 333);
    udat.Set_captainData(student.id_);
    // 333 * 1.1 = 366.3, cut to 366. A skill of 50 then makes 416; adding it before the captain's
    // tenth would give 421.
    EXPECT_EQ(student.paramStatus_[MEET], 366);
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PARAMUP, 50, MEET).id_);
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PITCHER_WILD_DEAD_BALL, 0).id_);
    // No update is called here, so learning a skill must refresh the parameters itself. The second
    // skill takes 150 from a control of 0, which stays at 0 instead of going negative.
    EXPECT_EQ(student.paramStatus_, (P::Params{0, 416, 0, 0, 150, 0, 150, 0}));
}

TEST_F(PlayerParams, APitchersSkillsAddAndTakeFixedPoints) {
    using S = SkillData;
    const struct {
        Vector<int> skills;
        P::Params params;
    } cases[] = {
        // stamina, meet, power, speed, ball speed, control, breaking ball, clever
        {{}, {300, 310, 320, 330, 340, 350, 360, 370}},
        {{S::EFFTYPE_PITCHER_STRONG_ARM}, {300, 310, 320, 330, 490, 320, 360, 370}},
        {{S::EFFTYPE_PITCHER_PRECISION_MACHINE}, {300, 310, 320, 330, 310, 500, 360, 370}},
        {{S::EFFTYPE_PITCHER_MAGICIAN_PITCHER}, {300, 310, 320, 330, 310, 350, 510, 370}},
        {{S::EFFTYPE_PITCHER_WILD_DEAD_BALL}, {300, 310, 320, 330, 490, 200, 510, 370}},
        {{S::EFFTYPE_PITCHER_DUAL_WIELD}, {300, 460, 470, 330, 440, 450, 460, 370}},
        {{S::EFFTYPE_PITCHER_STRONG_ARM, S::EFFTYPE_PITCHER_MAGICIAN_PITCHER},
         {300, 310, 320, 330, 460, 320, 510, 370}},
        // The other pitcher's skills act in the match only.
        {{S::EFFTYPE_PITCHER_STRIKEOUTS_MACHINE, S::EFFTYPE_PITCHER_RHYTHM_GOOD},
         {300, 310, 320, 330, 340, 350, 360, 370}},
    };
    for (const auto& c : cases) {
        P& student = AddStudent();
        // Every parameter starts with a different value, so a bonus that lands on the wrong one
        // shows up in the result.
        for (int id = 0; id < P::PARAM_STATUS_MAX; ++id) student.Add_paramStatus(id, 300 + 10 * id);
        // Several skills simply add up: strong arm and magician together move ball speed by +150
        // and -30, from 340 to 460, while each keeps its other effect.
        for (const int effType : c.skills) student.Learn_skill(AddSkill(effType, 0).id_);
        student.Update_paramStatus();
        EXPECT_EQ(student.paramStatus_, c.params) << &c - cases;
    }
}

TEST_F(PlayerParams, TirednessAndAuraCountOnlyOnTheField) {
    P& student = AddStudent();
    // A pool of 100 at most, so the cases' 0 and 100 are an exhausted and a fully rested player.
    student.paramI_[P::PARAMI_MATCH_PHYSICAL_MAX] = 100;
    const struct {
        bool match, editing;
        // An empty pool takes meet from 610 to 396 but leaves stamina alone. The last two rows
        // combine an empty pool with an aura, and the base must still come back unchanged, because
        // either the match form is off or the player editor is open.
        int pool, aura, id, base, shown;
    } cases[] = {{true, false, 0, P::AURAID_NONE, MEET, 610, 396},
                 {true, false, 0, P::AURAID_NONE, STAMINA, 610, 610},
                 {true, false, 100, P::AURAID_BLUE, MEET, 500, 725},
                 {true, false, 100, P::AURAID_RED, MEET, 2000, 2150},
                 {false, false, 0, P::AURAID_BLUE, MEET, 600, 600},
                 {true, true, 0, P::AURAID_BLUE, MEET, 600, 600}};
    for (const auto& c : cases) {
        udat.isMatchForm_ = c.match;
        udat.isInclude_playerEdit_ = c.editing;
        student.paramI_[P::PARAMI_MATCH_PHYSICAL] = c.pool;
        student.Start_matchAura(c.aura);
        // The base goes in last, after the aura has been started, so the value read below starts
        // from exactly this number.
        student.paramStatus_[c.id] = c.base;
        EXPECT_EQ(student.Get_paramStatus(c.id), c.shown) << &c - cases;
    }
}

TEST_F(PlayerParams, GainsScaleWithTalentAndRoomGiveOrTakeOne) {
    P& student = AddStudent();
    const struct {
        // A raw gain of 22 in each row. More talent raises it (33 at a maximum of 1000, 16 at 300)
        // and lack of room shrinks it, though a student already at the maximum still gains about
        // 4. A maximum of 0 must be handled too and gives about 2.
        int top, now, gain;
    } cases[] = {{600, 180, 22}, {1000, 0, 33}, {300, 0, 16}, {600, 600, 4}, {0, 0, 2}};
    for (const auto& c : cases) {
        student.paramStatus_max_[MEET] = c.top;
        student.paramStatus_[MEET] = c.now;
        EXPECT_EQ(Outcomes([&] { return student.Convert_paramUpValue(MEET, 22); }),
                  (std::set{c.gain - 1, c.gain, c.gain + 1}))
            << c.top;
    }
}

TEST_F(PlayerParams, AGainIsOneMoreAQuarterOfTheTimeAndOneLessAFifth) {
    // Out of 10000 gains of 22 at full room: 26 percent are 23 and 22 percent 21.
    P& student = AddStudent();
    // With this maximum and nothing reached yet, the raw 22 comes out as 16, so 17 is the gain
    // that is one more and 15 the one that is one less.
    student.paramStatus_max_[MEET] = 300;
    student.paramStatus_[MEET] = 0;
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[student.Convert_paramUpValue(MEET, 22)];
    EXPECT_NEAR(counts[17], 2600, 200);
    EXPECT_NEAR(counts[15], 2200, 200);
    EXPECT_NEAR(counts[16], 5200, 250);
}

TEST_F(PlayerParams, EachEvaluationReadsItsOwnParameters) {
    // Below 500 a parameter is its own evaluation; a level's evaluation is full only at the 99th, and the
    // throws weigh the fielding level twice as much as the parameter.
    P& student = AddStudent();
    // All eight values differ, so a mean that reads a wrong parameter fails. Batting takes meet,
    // power and speed (100), pitching ball speed, control and breaking ball (260); stamina and
    // cleverness belong to neither.
    student.paramStatus_ = {50, 60, 90, 150, 210, 240, 330, 420};
    EXPECT_EQ(student.Get_evaParamStatus_batter(), (60 + 90 + 150) / 3);
    EXPECT_EQ(student.Get_evaParamStatus_pitcher(), (210 + 240 + 330) / 3);
    EXPECT_EQ(student.GetEva_speed(), 150);
    // Taken from the method rather than written out, so the two checks below test only the 80 to
    // 40 weighting.
    const int fielding = student.GetEva_deffence();
    EXPECT_EQ(student.GetEva_throwSpeed(), (fielding * 80 + 210 * 40) / 120);
    EXPECT_EQ(student.GetEva_throwControl(), (fielding * 80 + 240 * 40) / 120);
    EXPECT_EQ(P::Convert_lvToEva(99), P::EVA_MAX);
    EXPECT_LT(P::Convert_lvToEva(98), P::EVA_MAX);
}

TEST_F(PlayerParams, AnItemWearsOffWithRepetition) {
    P& student = AddStudent();
    const ItemData& item = apdat.itemData_[1];
    student.Record_itemDropNum(item, 5);
    // The last argument counts the repetitions. At 0 the gain passes through as exactly 22,
    // without the one more or less of other gains; at 16 it has worn down to 4 or 5.
    EXPECT_EQ(Outcomes([&] { return student.Convert_paramUpValue_item(item, 22, 0); }), std::set{22});
    EXPECT_EQ(Outcomes([&] { return student.Convert_paramUpValue_item(item, 22, 16); }), (std::set{4, 5}));
}

TEST_F(PlayerParams, GrowthRanksGoByPotentialAndTheRestIsTopRank) {
    // Shares are cut to whole students and the remainder goes to the top rank. For ten, 18 to 13
    // percent each come to a single student for ranks 0 to 5, which leaves four for rank 6.
    for (int i = 0; i < 10; ++i) AddStudent().xls_distributePoint_paramStatusMax_ = 100 - i;
    AddStudent().flag_ = P::FLAG_PASSER;
    // Opponents, managers and the window's own characters are no students to rank either.
    for (const int flag : {P::FLAG_CPUDATA, P::FLAG_MANAGER, P::FLAG_SUBWINDOWCHARA}) {
        P& outsider = AddStudent();
        outsider.flag_ = flag;
        // More potential than any student has: if these rows were ranked, they would take the top
        // places and push the others down.
        outsider.xls_distributePoint_paramStatusMax_ = 1000;
    }
    P::Proc_updateGrowRank();
    Vector<int> ranks;
    for (const P& row : apdat.playerData_) ranks.Add(row.growRank_);
    EXPECT_EQ(ranks, (Vector{6, 6, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0}));
}

TEST_F(PlayerParams, AHundredStudentsFillTheGrowthRanksByTheirShares) {
    // From the least potential up: 18, 17, 16, 15, 14, 13 and 7 in a hundred.
    for (int i = 0; i < 100; ++i) AddStudent().xls_distributePoint_paramStatusMax_ = i;
    // The shares add up to 100, so here nothing is left over and the top rank gets just its 7.
    P::Proc_updateGrowRank();
    Array<int, 7> counts{};
    for (const P& row : apdat.playerData_) ++counts[row.growRank_];
    EXPECT_EQ(counts, (Array<int, 7>{18, 17, 16, 15, 14, 13, 7}));
}

TEST_F(PlayerParams, OpponentsTakeTheirSchoolsStrengths) {
    P& opponent = AddStudent();
    TeamData school;
    school.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500;
    // The strength is the mean of the three parts, so they share 3 * 500 = 1500 as 2 : 1 : 0,
    // which makes batting 1000, pitching 500 and defence 0. Speed is 0.8 batting and 0.2 defence,
    // hence 800. The levels follow a curve that starts slowly: 1000 gives 54, but half of that
    // only 17.
    school.xls_warPotential_distribute_ = {2, 1, 0};
    opponent.Load_paramStatus_warPotential(school);
    EXPECT_EQ(opponent.paramStatus_[MEET], 1000);
    EXPECT_EQ(opponent.paramStatus_[P::PARAM_STATUS_05_CONTROL], 500);
    EXPECT_NEAR(opponent.paramStatus_[P::PARAM_STATUS_03_SPEED], 800, 1);
    // Halfway: 1 + 53 * (0.5 - 60 / 314.16).
    EXPECT_EQ((Array{opponent.Get_lv(0), opponent.Get_lv(1), opponent.Get_lv(2)}), (Array{54, 17, 1}));
}

// A school of 700 split 1 : 2 : 4 has batting 300, pitching 600 and defence 1200. Each parameter is their
// mean by its column of weights, and each kind of level follows one part: the batter's batting, the pitcher's
// pitching and the three fielders' defence.
TEST_F(PlayerParams, EveryParameterAndLevelOfAnOpponentWeighsItsSchoolsThreeParts) {
    const auto school = [](int strength, Vector<int> split) {
        TeamData team;
        team.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = strength;
        team.xls_warPotential_distribute_ = split;
        return team;
    };
    P& opponent = AddStudent();
    opponent.Load_paramStatus_warPotential(school(700, {1, 2, 4}));
    constexpr int PARAMS[P::PARAM_STATUS_MAX] = {660, 300, 300, 480, 600, 600, 600, 1080};
    for (int param = 0; param < P::PARAM_STATUS_MAX; ++param)
        EXPECT_NEAR(opponent.paramStatus_add_[param], PARAMS[param], 1) << param;

    // With an even split each part equals the strength, so this returns the level that belongs to
    // a given part without writing the curve out. It adds a student on every call while opponent
    // is still in use, so adding rows must leave earlier references valid.
    const auto levelsAt = [&](int strength) {
        P& even = AddStudent();
        even.Load_paramStatus_warPotential(school(strength, {1, 1, 1}));
        return even.Get_lv(P::LVPARAMIDX_BATTER);
    };
    // The part behind each kind, in the order of the levels. The batter's level serves as the
    // yardstick for all of them, so the five kinds must share one curve.
    const int part[P::LVPARAMIDX_MAX] = {300, 600, 1200, 1200, 1200};
    for (int kind = 0; kind < P::LVPARAMIDX_MAX; ++kind)
        EXPECT_EQ(opponent.Get_lv(kind), levelsAt(part[kind])) << kind;
}

}  // namespace
}  // namespace game
