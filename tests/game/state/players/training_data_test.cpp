/*
 * Tests what a training does for a student, how it is animated, and how three students form a
 * combination. Trainings are mostly parsed from one table row and then run on a student, and what
 * a student learns is seen through the report forms that FormManager collects. The animation tests
 * turn a running frame count into a step and a tick within it, for each practice type. The
 * combination tests give three club members years and personalities, then ask which combination
 * fits them and whom one proposes.
 */
#include "game/state/players/training_data.h"

#include "game/shell/form_manager.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/game/student_fixture.h"

namespace game {
namespace {

using P = PlayerData;
using Training = StudentTest;

// Tabs part the columns, & the values within one and # the entries of a list. The third column
// holds two amounts above zero, 5 and 3, and the skills to learn are {1, 10, 0} and {2, 20, 0}.
// The empty column before them is the list of pitches.
constexpr const char* BULLPEN =
    "0\tBullpen\t0&5&0&0&0&0&3&0&0&0&0&0&0\t2\t4\t7\t3\t0\t2\t12\t90\t-1\t\t1&10&0#2&20&0\t2&30\t0\tThrow\t1";

TEST_F(Training, ListsWhatItRaisesAndTheAuraTriplesIt) {
    TrainingData training(BULLPEN);
    training.NewGame();
    EXPECT_EQ(training.state_, TrainingData::STATE_FINDED);
    EXPECT_FALSE(training.IsNew());
    EXPECT_TRUE(training.learnThrowBallInfo_.IsEmpty());
    EXPECT_EQ(training.learnSkillInfo_[1], (Vector{2, 20, 0}));
    EXPECT_EQ(training.Get_training_upParamNum(), 2);
    // Asking past the two raised parameters gives -1 rather than failing.
    EXPECT_EQ((Array{training.Get_training_paramId(0), training.Get_training_paramId(1),
                     training.Get_training_paramId(2)}),
              (Array{101, 1, -1}));
    // The row's 5 is tripled to 15 by the aura, the last argument.
    EXPECT_EQ(training.Get_training_paramUpValue(ParamUpTypes::PARAMUPTYPE_LVPARAM, 1, &AddStudent(), true),
              15);
    // Without the aura the row's 3 comes back as it is, and no student is needed for it.
    EXPECT_EQ(training.Get_training_paramUpValue(ParamUpTypes::PARAMUPTYPE_STATUSPARAM, 1, nullptr, false),
              3);
}

TEST_F(Training, TheChanceToLearnGrowsWithPracticeAndAbility) {
    TrainingData training(BULLPEN);
    P& student = AddStudent();
    // The first skill of the row is already known, so the reports can only come from the second
    // one.
    student.Learn_skill(AddSkill(SkillData::EFFTYPE_PERSONAL_CALM, 0).id_);
    const SkillData& unknown = AddSkill(SkillData::EFFTYPE_PERSONAL_IDOL, 0);
    FormManager& forms = FormManager::GetInstance();
    const struct {
        int runs, meet;
        bool aura;
        int percent;
    } cases[] = {{0, 199, true, 0}, {20, 0, false, 7}, {20, 1000, false, 15}, {40, 2000, true, 22}};
    // Zero runs give no chance at all, even with the aura. With 20 runs the chance grows from 7 to
    // 15 percent as the ability goes from 0 to 1000.
    for (const auto& c : cases) {
        student.trainingCategoryActNum_[training.categoryIndex_] = c.runs;
        student.paramStatus_[P::PARAM_STATUS_01_MEAT] = c.meet;
        // Reports of earlier cases stay open, so only the growth in the number of forms counts.
        const int before = forms.GetFormsNum();
        for (int i = 0; i < 2000; ++i) training.Proc_learnSkill(student, c.aura);
        // Out of 2000 tries, a chance of 7 percent should open 20 * 7 = 140 reports, give or take
        // 28. At 0 percent the tolerance is 0 too, so not one report may open.
        EXPECT_NEAR(forms.GetFormsNum() - before, 20 * c.percent, 4 * c.percent) << c.percent;
    }
    // The last case has left its reports open, and the top one is checked. The cast to a reference
    // throws if that form is no SubForm.
    const auto& report = dynamic_cast<const SubForm&>(*forms.GetTopForm());
    EXPECT_EQ(report.type_, SubForm::TYPE_REPORT);
    EXPECT_EQ(report.reportId_, SubForm::REPORT_TRAINING_SKILL_GET);
    EXPECT_EQ(report.skillData_, &unknown);
    // The report alone does not teach the skill. That is why the same student could be tried 2000
    // times above without the chance changing.
    EXPECT_FALSE(student.Is_learnSkill(unknown.id_));
}

TEST_F(Training, APitchLearntIsReportedAsAPitch) {
    // The second of two pitches is taught, and practised to the full after 10 runs.
    TrainingData training(BULLPEN);
    // This unused pitch takes the first row, so a report that wrongly named the first pitch would
    // be noticed.
    AddRow(apdat.throwBallData_);
    const ThrowBallData& taught = AddRow(apdat.throwBallData_);
    training.learnThrowBallInfo_ = {{taught.id_, 10, 0}};
    P& student = AddStudent();
    student.trainingCategoryActNum_[training.categoryIndex_] = 10;
    student.paramStatus_.Fill(2000);
    FormManager& forms = FormManager::GetInstance();
    const int before = forms.GetFormsNum();
    // Even the best chance is below certainty, so the training is tried until the first report
    // opens. Stopping there leaves that report on top.
    for (int i = 0; i < 2000 && forms.GetFormsNum() == before; ++i)
        training.Proc_learnThrowBall(student, true);
    // Ends the test when no try succeeded, since the top form would then be no report of a pitch.
    ASSERT_GT(forms.GetFormsNum(), before);
    const auto& report = dynamic_cast<const SubForm&>(*forms.GetTopForm());
    EXPECT_EQ((Array{report.type_, report.reportId_}),
              (Array{SubForm::TYPE_REPORT, SubForm::REPORT_TRAINING_BREAKBALL_GET}));
    EXPECT_EQ(report.throwBallData_, &taught);
}

TEST_F(Training, AnimationsLoopThroughTheirSteps) {
    TrainingData training;
    // The length of one full cycle in frames, indexed by practice type.
    const Array cycles{24, 32, 26, 50, 34, 31, 24, 30, 25, 52, 48};
    for (int type = 0; type < cycles.Size(); ++type) {
        training.practiceType_ = type;
        EXPECT_EQ(training.Get_training_animeSumTime(), cycles[type]) << type;
    }
    // Each case sits on or next to a step's edge. Type 0 at count 31 is 7 frames into its second
    // cycle of 24; the first step lasts 7 frames, so tick 0 of the second step is shown. Type 5 at
    // count 30 is 30 - 10 - 1 = 19, the last tick of a step of 20 frames.
    const struct {
        int type, count;
        TrainingData::AnimeStep step;
        int tick;
    } cases[] = {{0, 31, {21, 7, 0, 1, 1, 0, 0}, 0}, {3, 41, {15, 0, 0, 4, 1, 1, 0}, 1},
                 {4, 16, {4, 1, 1, 18, 0, 0, 0}, 0}, {5, 30, {33, 7, 0, 20, 1, 0, 0}, 19},
                 {7, 14, {17, 1, 1, 2, 2, 1, 0}, 0}, {8, 20, {9, 1, 1, 9, 1, 0, 10}, 4}};
    for (const auto& c : cases) {
        training.practiceType_ = c.type;
        EXPECT_EQ(training.Get_training_animeDataAry(c.count), c.step) << c.type;
        EXPECT_EQ(training.Get_training_animeCnt(c.count), c.tick) << c.type;
    }
}

TEST_F(Training, EveryPracticeTypeShowsItsOwnMotionStepByStep) {
    // (sprite set, 8-way, 4-way, frames, sprite frame, glove, jump) of every step, in order.
    using Step = TrainingData::AnimeStep;
    const auto repeat = [](Vector<Step> steps, int times) {
        Vector<Step> all;
        for (int i = 0; i < times; ++i)
            for (const Step& step : steps) all.Add(step);
        return all;
    };
    // Eight steps run twice through the sprite frames 0 to 3, so dash(4) lasts 32 frames and
    // dash(2) lasts 16.
    const auto dash = [](int frames) {
        Vector<Step> steps;
        for (int f = 0; f < 8; ++f) steps.Add({2, 1, 1, frames, f % 4, 0, 0});
        return steps;
    };
    // The steps come in by value, so the last one is added to a copy.
    const auto then = [](Vector<Step> steps, const Step& last) {
        steps.Add(last);
        return steps;
    };
    // The position in this table is the practice type, so a new type needs its entry at the
    // matching place. The frames of an entry add up to its cycle: the first has 7 + 1 + 1 + 15 =
    // 24.
    const Vector<Step> table[] = {
        {{21, 7, 0, 7, 0, 0, 0}, {21, 7, 0, 1, 1, 0, 0}, {21, 7, 0, 1, 2, 0, 0}, {21, 7, 0, 15, 3, 0, 0}},
        dash(4),
        {{17, 1, 1, 7, 0, 1, 0}, {17, 1, 1, 2, 1, 1, 0}, {17, 1, 1, 2, 2, 1, 0}, {17, 1, 1, 15, 3, 1, 0}},
        {{15, 1, 1, 15, 0, 1, 0},
         {15, 1, 1, 4, 1, 1, 0},
         {15, 1, 1, 6, 0, 1, 0},
         {15, 0, 0, 15, 0, 1, 0},
         {15, 0, 0, 4, 1, 1, 0},
         {15, 0, 0, 6, 0, 1, 0}},
        then(dash(2), {4, 1, 1, 18, 0, 0, 0}),
        {{21, 7, 0, 10, 0, 0, 0}, {21, 7, 0, 1, 1, 0, 0}, {33, 7, 0, 20, 1, 0, 0}},
        repeat(
            {{21, 7, 0, 2, 0, 0, 0}, {21, 7, 0, 1, 1, 0, 0}, {21, 7, 0, 1, 2, 0, 0}, {21, 7, 0, 4, 3, 0, 0}},
            3),
        repeat(
            {{17, 1, 1, 2, 0, 1, 0}, {17, 1, 1, 2, 1, 1, 0}, {17, 1, 1, 2, 2, 1, 0}, {17, 1, 1, 4, 3, 1, 0}},
            3),
        then(dash(2), {9, 1, 1, 9, 1, 0, 10}),
        {{2, 1, 1, 52, 0, 0, 0}},
        repeat({{9, 1, 1, 8, 0, 0, 0}, {9, 1, 1, 8, 1, 0, 0}}, 3),
    };
    TrainingData training;
    for (int type = 0; type <= TrainingData::PRACTICETYPE_GLADCHEER; ++type) {
        training.practiceType_ = type;
        Vector<Step> shown;
        Vector<int> ticks;
        for (int count = 0; count < training.Get_training_animeSumTime(); ++count) {
            const int tick = training.Get_training_animeCnt(count);
            // Tick 0 marks the start of a step. Going by the tick and not by a change of content
            // keeps two equal steps in a row apart.
            if (tick == 0) shown.Add(training.Get_training_animeDataAry(count));
            ticks.Add(tick);
        }
        EXPECT_EQ(shown, table[type]) << type;
        // Every step lasts its frames, and the loop starts over with the first.
        int at = 0;
        // The count in at runs on across the steps, so a step that is too long or too short shifts
        // all the ticks after it.
        for (const Step& step : table[type]) {
            for (int tick = 0; tick < step[TrainingData::PRACTICE_ANIMEIDX_TIME]; ++tick, ++at) {
                // Stops before reading past the recorded ticks when the table's steps last longer
                // than the cycle.
                ASSERT_LT(at, ticks.Size()) << type;
                EXPECT_EQ(ticks[at], tick) << type;
            }
        }
        EXPECT_EQ(at, ticks.Size()) << type;
        // Here at is one full cycle, so the count must wrap round to the first step.
        EXPECT_EQ(training.Get_training_animeDataAry(at), table[type][0]) << type;
    }
}

class TrainingCombi : public StudentTest {
protected:
    TrainingCombi() {
        // Row 1 goes by school years and row 2 by personalities. Wanted years count from 0, so
        // 0&0&1 means two first years and a second year. Row 0 wants the same years as row 1, yet
        // the tests expect row 1 to be the one found.
        AddRows(apdat.trainingCombiData_,
                {"0\tUnused\t0\t0&0&1\t5\t10\t2", "1\tYears\t0\t0&0&1\t0&0&25\t10\t0",
                 "2\tKindred\t1\t1&1&2\t0&0\t10\t0"});
    }

    void Describe(Array<int, 3> years, Array<int, 3> personalities) {
        // The years given here count from 1, as the students store them, one more than in the
        // combination's row.
        for (int i = 0; i < 3; ++i) {
            trio[i]->paramI_[P::PARAMI_SCHOOLYEAR] = years[i];
            trio[i]->Set_playerPersonalityData(personalities[i]);
        }
    }

    // Although declared last, the members are added before the constructor's body puts in the
    // combinations.
    const Vector<P*> trio = AddMembers(3);
};

TEST_F(TrainingCombi, AStudentStandsForAWholeYearButOnePersonality) {
    // Years 1, 3, 2 fit row 1, as the single first year answers for both places that want one; 1,
    // 1, 3 fail for lack of a second year. Row 2 wants personality 1 twice, so 1, 2, 0 is not
    // enough, while 2, 1, 1 fits in any order.
    const struct {
        Array<int, 3> years, personalities;
        int combi;
    } cases[] = {{{1, 3, 2}, {0, 0, 0}, 1}, {{1, 1, 3}, {1, 2, 0}, -1}, {{3, 3, 3}, {2, 1, 1}, 2}};
    for (const auto& c : cases) {
        Describe(c.years, c.personalities);
        EXPECT_EQ(TrainingCombiData::Get_trainingCombiData_termOk(trio[0], trio[1], trio[2]),
                  apdat.trainingCombiData_.Find(c.combi));
        EXPECT_EQ(apdat.trainingCombiData_[2].Is_combiOk_memberAll(), c.combi == 2);
    }
    // The row's 0&0&25 is read by position: the value 25 stands at index 2, which is the status it
    // raises.
    EXPECT_EQ(apdat.trainingCombiData_[1].Get_add_playerStatusId(), 2);
    EXPECT_EQ(apdat.trainingCombiData_[1].Get_add_playerStatusValue(), 25);
}

TEST_F(TrainingCombi, ProposesAMemberTwiceOnlyWhenNobodyElseFits) {
    TrainingCombiData& combi = apdat.trainingCombiData_[1];
    const struct {
        Array<int, 3> years, proposed;
    } cases[] = {{{2, 1, 1}, {1, 2, 0}}, {{3, 1, 3}, {1, 1, -1}}};
    for (const auto& c : cases) {
        Describe(c.years, {});
        combi.Proc_setCombiMember(false);
        EXPECT_EQ(combi.combiMember_, c.proposed);
    }
}

TEST_F(TrainingCombi, TheThreeChosenForTrainingAreProposedInTheirSlots) {
    // The combination wants a second, a third and a first year, and the three chosen for training are the
    // first, second and third years, in their slots.
    Describe({1, 2, 3}, {});
    UserData& udat = UserData::GetInstance();
    udat.paramI_[UserData::PARAMI_TRAINING_CHARA1] = trio[0]->id_;
    udat.paramI_[UserData::PARAMI_TRAINING_CHARA2] = trio[1]->id_;
    udat.paramI_[UserData::PARAMI_TRAINING_CHARA3] = trio[2]->id_;
    TrainingCombiData& combi = apdat.trainingCombiData_[1];
    // Wanted years count from 0, so these are the second, third and first year, in an order unlike
    // that of the chosen three.
    combi.combiData_ = {1, 2, 0};
    combi.Proc_setCombiMember(true);
    EXPECT_EQ(combi.combiMember_, (Array{trio[1]->id_, trio[2]->id_, trio[0]->id_}));
}

TEST_F(TrainingCombi, OnlyACombinationMarkedForTheStartIsKnownInANewGame) {
    // Flags read from the rows are cleared first, so that FLAG_INIT on row 1 is the only
    // difference between the combinations.
    for (TrainingCombiData& combi : apdat.trainingCombiData_) combi.flag_ = 0;
    apdat.trainingCombiData_[1].flag_ = TrainingCombiData::FLAG_INIT;
    for (TrainingCombiData& combi : apdat.trainingCombiData_) combi.NewGame();
    EXPECT_EQ((Array{apdat.trainingCombiData_[0].state_, apdat.trainingCombiData_[1].state_}),
              (Array{TrainingCombiData::STATE_UNFINDED, TrainingCombiData::STATE_FINDED}));
}

}  // namespace
}  // namespace game
