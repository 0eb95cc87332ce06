#include "game/shell/my_config.h"
#include "game/world/game_util.h"
#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using PlayerSkills = StudentTest;

TEST_F(PlayerSkills, OnlySlottedSkillsTakeEffectAndEachIsLearntOnce) {
    P& student = AddStudent();
    for (int i = 0; i < 6; ++i)
        student.Learn_skill(AddSkill(SkillData::EFFTYPE_PARAMUP, 10, P::PARAM_STATUS_03_SPEED).id_);
    EXPECT_EQ(student.skillSlot_, (Array{1, 2, 3, 4, 5}));
    EXPECT_TRUE(student.Is_learnSkillNew(6));
    EXPECT_TRUE(student.IsExist_learnSkillNew());
    EXPECT_EQ(student.paramStatus_[P::PARAM_STATUS_03_SPEED], 50);

    student.Proc_removeLearnSkillNew();
    student.Learn_skill(6);
    EXPECT_FALSE(student.IsExist_learnSkillNew());
}

TEST_F(PlayerSkills, TheCaptainsSkillAndItsBonusPassToTheNextCaptain) {
    const auto members = AddMembers(2);
    members[0]->Add_paramStatus(P::PARAM_STATUS_01_MEAT, 100);
    udat.Set_captainData(0);
    udat.Set_captainData(1);
    EXPECT_FALSE(members[0]->Is_equipSkill(SkillData::EFFTYPE_CAPTAIN));
    EXPECT_EQ(members[0]->skillSlot_[1], P::SKILLSLOT_NONE) << "the old captain's slot is free, not locked";
    EXPECT_EQ(members[0]->paramStatus_[P::PARAM_STATUS_01_MEAT], 100);
    EXPECT_EQ(members[1]->skillSlot_[1], SkillData::data_captain->id_);
    EXPECT_TRUE(udat.IsExist_captainData());
}

TEST_F(PlayerSkills, TalentsMultiplyTheGainsOfTheirOwnParameters) {
    P& student = AddStudent();
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PERSONAL_WRESTLER, 150).id_);
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PERSONAL_OCEAN_MAN, 200).id_);
    AddSkill(SkillData::EFFTYPE_PERSONAL_DILIGENCE, 300);
    const P::Params expected{30, 10, 15, 20, 10, 10, 10, 10};
    for (int id = 0; id < P::PARAM_STATUS_MAX; ++id)
        EXPECT_EQ(student.Get_personalSkill_addValue(id, 10), expected[id]) << id;

    int sum = 0;
    for (int i = 0; i < 1000; ++i) sum += student.Get_personalSkill_addValue(P::PARAM_STATUS_02_POWER, 1);
    EXPECT_NEAR(sum, 1500, 70);
}

TEST_F(PlayerSkills, PitchesAreKnownOnceAndShownInDisplayOrder) {
    AddRows(apdat.throwBallData_,
            {"1\tFork\t9\t30\t2\t1&1\t1&1&1&1\t60\t\t90&140\t\t\t\t\t\t0\t8&2\ta>b<br>c\t0",
             "2\tCurve\t4\t50\t1\t1&1\t1&1&1&1\t60\t\t80&120\t\t\t\t\t\t0\t8&2\ta>b<br>c\t0"});
    ThrowBallData::Setting();
    P& student = AddStudent();
    student.Test_addThrowBallData();
    Vector<int> shown;
    for (const auto& pitch : student.Get_dispThrowBallList()) shown.Add(pitch.dataId);
    EXPECT_EQ(shown, (Vector{0, 2, 1}));
    EXPECT_EQ(student.GetThrowBallAry(apdat.throwBallData_[2])->selectRate, 50);
    EXPECT_NEAR(student.Get_dispThrowSpeed(nullptr, apdat.throwBallData_[1]), 90, 5);
    EXPECT_EQ(ThrowBallData::GetSpeedEva(100), 250);
}

// Each talent alone, at 200, doubles the gains of its own parameters (stamina, meet, power, speed, ball
// speed, control, breaking ball, cleverness) and no others.
TEST_F(PlayerSkills, EachTalentDoublesTheGainsOfItsOwnParametersOnly) {
    const struct {
        int effType;
        P::Params gains;
    } talents[] = {
        {SkillData::EFFTYPE_PERSONAL_DILIGENCE, {10, 10, 10, 10, 10, 10, 10, 20}},
        {SkillData::EFFTYPE_PERSONAL_WRESTLER, {20, 10, 20, 10, 10, 10, 10, 10}},
        {SkillData::EFFTYPE_PERSONAL_SNOW_MAN, {10, 10, 10, 10, 20, 20, 10, 10}},
        {SkillData::EFFTYPE_PERSONAL_OCEAN_MAN, {20, 10, 10, 20, 10, 10, 10, 10}},
        {SkillData::EFFTYPE_PERSONAL_KYUSHU_BOYS, {20, 20, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& talent : talents) {
        P& student = AddStudent();
        student.Learn_skill(AddSkill(talent.effType, 200).id_);
        for (int id = 0; id < P::PARAM_STATUS_MAX; ++id)
            EXPECT_EQ(student.Get_personalSkill_addValue(id, 10), talent.gains[id])
                << talent.effType << ", " << id;
    }
}

// The developer's menu may force a skill on for everybody, but only while its commands are switched on, and
// only for that skill's effect; a skill left unforced (-1) or forced off (0) is equipped only from a slot.
TEST_F(PlayerSkills, ASkillForcedOnByTheDeveloperCountsOnlyWhileHisCommandsAreOn) {
    const bool commands = MyConfig::DEBUG_CMD;
    P& student = AddStudent();
    SkillData& calm = AddSkill(SkillData::EFFTYPE_PERSONAL_CALM, 150);
    AddSkill(SkillData::EFFTYPE_PERSONAL_IDOL, 150).DEBUG_ISSKILL_EQUIP = 0;
    const struct {
        bool commands;
        int forced;
        bool calm, idol;
    } cases[] = {
        {true, 1, true, false}, {true, -1, false, false}, {true, 0, false, false}, {false, 1, false, false}};
    for (const auto& c : cases) {
        MyConfig::DEBUG_CMD = c.commands;
        calm.DEBUG_ISSKILL_EQUIP = c.forced;
        EXPECT_EQ(student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_CALM), c.calm) << c.commands << c.forced;
        EXPECT_EQ(student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_IDOL), c.idol) << c.commands << c.forced;
    }
    MyConfig::DEBUG_CMD = commands;
}

// A multiplied gain keeps its whole part and rounds its hundredths up by chance: 1 x 150 % is 2 on a draw
// of 0 to 49 of a hundred, and 1 from 50 on.
TEST_F(PlayerSkills, ATalentsFractionOfAGainIsRoundedUpByAHundredSidedDraw) {
    P& student = AddStudent();
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PERSONAL_WRESTLER, 150).id_);
    for (const auto& [draw, gain] : {std::pair{0, 2}, {49, 2}, {50, 1}, {99, 1}}) {
        SetNextDraws({{100, draw}});
        EXPECT_EQ(student.Get_personalSkill_addValue(P::PARAM_STATUS_02_POWER, 1), gain) << draw;
    }
}

// Reaching a level opens only the locked slots whose level has come; a slot with a skill keeps it.
TEST_F(PlayerSkills, ALevelOpensLockedSlotsAndLeavesSkillsInPlace) {
    P& student = AddStudent();
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PARAMUP, 10, P::PARAM_STATUS_03_SPEED).id_);
    student.skillSlot_[2] = P::SKILLSLOT_LOCK;
    student.Release_skillSlot(1);
    EXPECT_EQ(student.skillSlot_, (Array{1, -1, -1, -1, -1}));
}

// Without a talent the gain stands and no chance is drawn for it.
TEST_F(PlayerSkills, AGainWithoutATalentDrawsNoChance) {
    P& student = AddStudent();
    SetNextDraws({{100, 42}});
    EXPECT_EQ(student.Get_personalSkill_addValue(P::PARAM_STATUS_02_POWER, 7), 7);
    EXPECT_EQ(GameUtil::Random(100), 42);
}

// A skill's value belongs to the table: the first row of its effect, and for a parameter's rise the first
// row that raises that parameter (stamina when none is named); an effect without a row is worth nothing.
TEST_F(PlayerSkills, TheTableGivesEachEffectTheValueOfItsFirstRow) {
    AddSkill(SkillData::EFFTYPE_PARAMUP, 30, P::PARAM_STATUS_03_SPEED);
    AddSkill(SkillData::EFFTYPE_PARAMUP, 40, P::PARAM_STATUS_00_STAMINA);
    AddSkill(SkillData::EFFTYPE_PERSONAL_CALM, 150);
    AddSkill(SkillData::EFFTYPE_PARAMUP, 50, P::PARAM_STATUS_03_SPEED);
    AddSkill(SkillData::EFFTYPE_PERSONAL_CALM, 170);
    const struct {
        int effType, stat, value;
    } cases[] = {{SkillData::EFFTYPE_PARAMUP, P::PARAM_STATUS_03_SPEED, 30},
                 {SkillData::EFFTYPE_PARAMUP, P::PARAM_STATUS_00_STAMINA, 40},
                 {SkillData::EFFTYPE_PARAMUP, P::PARAM_STATUS_02_POWER, 0},
                 {SkillData::EFFTYPE_PERSONAL_CALM, P::PARAM_STATUS_03_SPEED, 150},
                 {SkillData::EFFTYPE_CAPTAIN, 0, 110},
                 {SkillData::EFFTYPE_PERSONAL_IDOL, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(SkillData::Get_skillValue(c.effType, c.stat), c.value) << c.effType;
    EXPECT_EQ(SkillData::Get_skillValue(SkillData::EFFTYPE_PARAMUP), 40);
}

TEST_F(PlayerSkills, ARowReadsEveryColumnInItsPlace) {
    const SkillData skill("7\tSprint\t2\t1\t3\t4\t1\t3\t25\t2\tRuns\t6\t3");
    EXPECT_EQ((Array{skill.id_, skill.rank_, skill.type_, skill.drawType_, skill.drawStarNum_, skill.effType_,
                     skill.effType2_, skill.effValue_, skill.playerPersonalityDataId_, skill.headdressChara_,
                     skill.flag_}),
              (Array{7, 2, 1, 3, 4, 1, 3, 25, 2, 6, 3}));
    EXPECT_EQ(skill.name_, "Sprint");
    EXPECT_EQ(skill.explain_, "Runs");
}

// A ball speed is rated from the slowest pitch of the table (0) to the fastest (1000).
TEST_F(PlayerSkills, ABallSpeedIsRatedBetweenTheSlowestAndTheFastestPitch) {
    AddRows(apdat.throwBallData_, {"1\tFork\t9\t30\t2\t1&1\t1&1&1&1\t60\t\t90&140\t\t\t\t\t\t0\t8&2\ta\t0",
                                   "2\tCurve\t4\t50\t1\t1&1\t1&1&1&1\t60\t\t80&120\t\t\t\t\t\t0\t8&2\ta\t0"});
    ThrowBallData::Setting();
    for (const auto& [speed, eva] : {std::pair{70, 0}, {80, 0}, {100, 250}, {160, 1000}, {200, 1000}})
        EXPECT_EQ(ThrowBallData::GetSpeedEva(speed), eva) << speed;
}

// The speed shown for a pitch eases from its slowest, at no ball speed, towards its fastest, give or take 5;
// the parameters 500 and 9999 are the evaluations 500 and 900.
TEST_F(PlayerSkills, AShownPitchSpeedEasesWithBallSpeedGiveOrTakeFive) {
    AddRows(apdat.throwBallData_, {"1\tShoot\t9\t30\t2\t1&1\t1&1&1&1\t60\t\t80&160\t\t\t\t\t\t0\t8&2\ta\t0"});
    P& student = AddStudent();
    student.paramStatus_[P::PARAM_STATUS_05_CONTROL] = 9999;
    const struct {
        int ballSpeed, draw, shown;
    } cases[] = {{0, 5, 80}, {0, 0, 75}, {500, 5, 137}, {500, 10, 142}, {9999, 0, 152}};
    for (const auto& c : cases) {
        student.paramStatus_[P::PARAM_STATUS_04_BALLSPEED] = c.ballSpeed;
        SetNextDraws({{11, c.draw}});
        EXPECT_EQ(student.Get_dispThrowSpeed(nullptr, apdat.throwBallData_[1]), c.shown) << c.ballSpeed;
    }
}

TEST_F(PlayerSkills, APersonalitysStateComesBackFromASave) {
    PlayerPersonalityData& calm = apdat.playerPersonalityData_[1];
    calm.ChangeState(PlayerPersonalityData::STATE_FINDED);
    calm.paramI_[PlayerPersonalityData::PARAMI_ACTINFO] = 3;
    const Bytes saved = SavedBytes(calm);
    PlayerPersonalityData loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.state_, PlayerPersonalityData::STATE_FINDED);
    EXPECT_EQ(loaded.paramI_[PlayerPersonalityData::PARAMI_ACTINFO], 3);
}

}  // namespace
}  // namespace game
