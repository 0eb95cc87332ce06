// Special training, from the slots to the gains, and the combinations that raise them.
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/players/training_run.h"
#include "game/world/game_util.h"
#include "platform/clock.h"
#include "tests/game/subwindow/players/player_window_fixture.h"

namespace game {
namespace {

// Positions of select_ on the training window. The member slots take 0 to 2, so the training box
// follows them at 3.
constexpr int TRAINING_BOX = 3, START = 4, CHEER_SWITCH = 5;
constexpr int BATTER = PlayerData::LVPARAMIDX_BATTER;
constexpr int CLEVER = PlayerData::PARAM_STATUS_07_CLEVER;

// Tests a training from the window that starts it to the gains in the members' records. A
// TrainingRun can be built on a bare wait window, so tests about numbers step it directly, while
// tests about choices and payment press keys on the real windows. In a run, rows_ is indexed by
// parameter and gains by slot, so gains[1] belongs to members[1].
class Training : public PlayerWindowTest {
protected:
    /// Every member has the personality that it asks for.
    TrainingCombiData& AddCombination(int flag = 0) {
        TrainingCombiData& row = AddRow(apdat.trainingCombiData_);
        row.flag_ = flag;
        row.combiType_ = TrainingCombiData::COMBITYPE_PERSONALITY;
        row.combiData_ = {0, 0, 0};
        // Raises a cheered gain from 31 to 46 in the first test. The other effects stay zero, so
        // the gain is all that the tests see change.
        row.effValue_ = {0, 30, 0, 0, 0, 0, 0, 0};
        // The price matters to the dictionary test, where 9 points buy nothing and 10 are spent to
        // the last.
        row.discoverCost_ = 10;
        // This changes the fixture's shared members, so the combination is met whichever three of
        // them fill the slots.
        for (PlayerData* member : members) member->Set_playerPersonalityData(0);
        return row;
    }

    // Builds a run with the cheer on and without the training window, so neither sports points nor
    // assist are needed. Each call opens another wait window, and the run reads the members as
    // they stand at that moment.
    TrainingRun CheeredRun() { return {*Open(SubForm::MakeWait(0)), true, {}}; }
    int Assist() const { return udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST]; }
};

TEST_F(Training, AuraCombinationAndTirednessScaleTheGainInThatOrder) {
    training.paramUpValue_[BATTER] = 10;
    // Tires the third member, whose gain then comes to half of the first member's, rounded down:
    // 31 becomes 15.
    members[2]->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 1;
    const TrainingRun plain = CheeredRun();
    EXPECT_EQ(plain.rows_[0].gains[0].add, 31);
    EXPECT_EQ(plain.rows_[0].gains[2].add, 15);

    AddCombination();
    const TrainingRun combined = CheeredRun();
    EXPECT_EQ(combined.rows_[0].gains[0].add, 46);
    // Shows that tiredness is applied last. Half of the combined 46 is 23, while raising the
    // already halved 15 by half would give 22.
    EXPECT_EQ(combined.rows_[0].gains[2].add, 23);
}

// Aptitude changes how much of the 155 is kept, and not equally for every kind. A good pitcher
// keeps 155 x 1.6 = 248 and a bad outfielder 155 x 0.4 = 62, but a bad batter still keeps 131. The
// same figure must appear as the planned gain, at the end of the count-up and in the record.
TEST_F(Training, TheGainShownIsTheExperienceThatTheAptitudeLetsTheMemberKeep) {
    constexpr int GOOD = 0, NORMAL = 1, BAD = 2;
    // The cheered aura makes 50 into 155, which no level-up of a level-1 member interrupts.
    const struct {
        int kind, aptitude, kept;
    } cases[] = {{BATTER, GOOD, 155},
                 {BATTER, NORMAL, 155},
                 {BATTER, BAD, 131},
                 {PlayerData::LVPARAMIDX_DE_PITCHER, GOOD, 248},
                 {PlayerData::LVPARAMIDX_DE_CATCHER, NORMAL, 155},
                 {PlayerData::LVPARAMIDX_DE_OUTFIELD, BAD, 62}};
    training.flag_ = TrainingData::FLAG_TRAINING_ONLYONE;
    for (const auto& c : cases) {
        PlayerData& member = *members[1];
        member.paramI_[PlayerData::PARAMI_DEFFENCE_SPECIALINFO00 + c.kind] = c.aptitude;
        // The first three cases all train the batter. Without this reset the second would end at
        // 155 + 155 = 310, and the third would pass the 361 at which level 2 begins.
        member.lvParam_[c.kind][PlayerData::LVPARAMIDX2_EXP] = 0;
        // A fresh vector drops the 50 that the previous case left under another kind.
        training.paramUpValue_ = Vector<int>::Filled(13);
        training.paramUpValue_[c.kind] = 50;

        TrainingRun run = CheeredRun();
        // A reference into the run, so that shown can be read again after the steps have moved it.
        const TrainingRun::Gain& gain = run.rows_[0].gains[1];
        EXPECT_EQ(gain.add, c.kept) << &c - cases;
        while (!run.IsFinished()) run.Step(false);
        EXPECT_EQ(gain.shown, c.kept) << &c - cases;
        // The steps so far have moved the display alone. This one closes the run and writes the
        // gain to the member.
        run.Step(true);
        EXPECT_EQ(member.Get_exp(c.kind), c.kept) << &c - cases;
        EXPECT_EQ(member.Get_lv(c.kind), 1) << &c - cases;
    }
}

TEST_F(Training, ACountUpThatEndsExactlyOnALevelShowsTheNextLevelAsTheRecordHasIt) {
    training.flag_ = TrainingData::FLAG_TRAINING_ONLYONE;
    training.paramUpValue_[BATTER] = 50;
    PlayerData& member = *members[1];
    // Level 1 ends at 361 experience and the cheered gain is 155, so starting from 206 lands
    // exactly on the boundary. The display must then read level 2 with 0, not level 1 with 361.
    member.lvParam_[BATTER][PlayerData::LVPARAMIDX2_EXP] = 361 - 155;

    TrainingRun run = CheeredRun();
    while (!run.IsFinished()) run.Step(false);
    const TrainingRun::Gain& gain = run.rows_[0].gains[1];
    EXPECT_EQ((Array{gain.level, gain.shown}), (Array{2, 0}));
    run.Step(true);
    EXPECT_EQ((Array{member.Get_lv(BATTER), member.Get_exp(BATTER)}), (Array{2, 0}));
}

TEST_F(Training, ACheerGivesEveryoneTheAuraWithoutADraw) {
    training.paramUpValue_[BATTER] = 10;
    // The window is opened before the draws are restarted, so that nothing drawn by opening it can
    // count against the run. CheeredRun would open it in between.
    SubForm& form = *Open(SubForm::MakeWait(0));
    // Puts the generator back to one fixed start. The clock is set first, so that the random state
    // is begun anew under the same time in both rounds.
    const auto restartDraws = [] {
        platform::Clock::UseVirtual(7);
        GameUtil::ForgetRandom();
    };
    const auto nextDraws = [] {
        Vector<int> draws;
        for (int i = 0; i < 4; ++i) draws.Add(GameUtil::Random(1000));
        return draws;
    };
    restartDraws();
    const Vector<int> untouched = nextDraws();

    restartDraws();
    const TrainingRun run{form, true, {}};
    // A single draw inside the constructor would shift this sequence by one against the untouched
    // one. Four draws out of 1000 make an accidental match very unlikely.
    EXPECT_EQ(nextDraws(), untouched)
        << "a level gain alone draws nothing, and neither does the cheered aura";
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(run.HasAura(slot)) << slot;
}

TEST_F(Training, TheMainRowsParameterIsWrittenOnceAndOnlyAtTheEnd) {
    // The vector holds the level kinds first and the status parameters after them, so a status
    // index is offset by LVPARAMIDX_MAX.
    training.paramUpValue_[PlayerData::LVPARAMIDX_MAX + CLEVER] = 100;
    training.flag_ = TrainingData::FLAG_TRAINING_ONLYONE;
    TrainingRun run = CheeredRun();
    const int gain = run.rows_[0].gains[1].add;
    // With a gain of zero the later comparisons would hold even if nothing were ever written.
    ASSERT_GT(gain, 0);

    int steps = 0;
    // Step returns true when it closes the run, so it must stay false through all 120 steps of the
    // animation.
    for (; !run.IsFinished(); ++steps) ASSERT_FALSE(run.Step(false));
    EXPECT_EQ(steps, 30 + 25 + 65) << "one swing of 24 steps and its pop-up make the meter phase";
    EXPECT_EQ(run.rows_[0].gains[1].shown, gain);
    EXPECT_EQ(members[1]->paramStatus_add_[CLEVER], 0);

    EXPECT_TRUE(run.Step(true));
    EXPECT_EQ(members[1]->paramStatus_add_[CLEVER], gain);
    // Under FLAG_TRAINING_ONLYONE the first slot's member gets nothing.
    EXPECT_EQ(members[0]->paramStatus_add_[CLEVER], 0);
}

// Experience and a parameter rise in the same run. The pitcher's 200 becomes 620 when cheered,
// enough to pass level 1's 361, and a new level raises control too. The count-up leaves that extra
// share out, so the record ends higher than the figure shown, and the next run has to start from
// the record.
TEST_F(Training, ARunCountsUpTheTrainingsOwnGainAndTheNextStartsFromWhatWasWritten) {
    constexpr int PITCHER = PlayerData::LVPARAMIDX_DE_PITCHER;
    constexpr int CONTROL = PlayerData::PARAM_STATUS_05_CONTROL;
    constexpr int CONTROL_ROW = 5;
    training.paramUpValue_[PITCHER] = 200;
    training.paramUpValue_[PlayerData::LVPARAMIDX_MAX + CONTROL] = 5;
    PlayerData& member = *members[1];
    member.paramStatus_init_[CONTROL] = 101;
    member.paramStatus_max_[CONTROL] = 391;
    member.Update_paramStatus();
    // Read after Update_paramStatus, so that it reflects the init and max values set just above.
    const int before = member.Get_paramStatus(CONTROL);

    TrainingRun first = CheeredRun();
    const TrainingRun::Gain& control = first.rows_[CONTROL_ROW].gains[1];
    ASSERT_GT(control.add, 0);
    while (!first.IsFinished()) first.Step(false);
    EXPECT_EQ(control.shown, before + control.add);
    EXPECT_TRUE(first.Step(true));
    ASSERT_GT(member.Get_lv(PITCHER), 1) << "620 experience at least: a level or more";
    EXPECT_GT(member.Get_paramStatus(CONTROL), before + control.add)
        << "the levels' share of the parameters lands when the gains are written";

    const TrainingRun second = CheeredRun();
    EXPECT_EQ(second.rows_[CONTROL_ROW].gains[1].shown, member.Get_paramStatus(CONTROL));
}

TEST_F(Training, APressDuringTheCountUpEndsTheCountUpAndLeavesItsResultOnView) {
    constexpr int CONTROL = PlayerData::PARAM_STATUS_05_CONTROL;
    constexpr int CONTROL_ROW = 5;
    training.paramUpValue_[PlayerData::LVPARAMIDX_MAX + CONTROL] = 5;
    training.flag_ = TrainingData::FLAG_TRAINING_ONLYONE;
    PlayerData& member = *members[1];
    member.paramStatus_init_[CONTROL] = 101;
    member.paramStatus_max_[CONTROL] = 391;
    member.Update_paramStatus();
    // Pressed as a click comes: the key is down in the frame of the press.
    for (const TrainingRun::Phase pressedIn : {TrainingRun::FINISHANIME, TrainingRun::CNTANIME}) {
        // Read anew in each round, because closing the previous run has already written its gain
        // to this member.
        const int before = member.Get_paramStatus(CONTROL);
        TrainingRun run = CheeredRun();
        const TrainingRun::Gain& control = run.rows_[CONTROL_ROW].gains[1];
        // A gain of 1 has no value between its start and its end, so a press could not be seen to
        // cut the count short.
        ASSERT_GT(control.add, 1);
        while (run.phase_ != pressedIn || run.count_ < 1) ASSERT_FALSE(run.Frame(false, false));
        ASSERT_FALSE(run.Frame(true, true)) << pressedIn << ": one press does not also close the run";
        while (!run.IsFinished()) ASSERT_FALSE(run.Frame(false, false)) << pressedIn;
        EXPECT_EQ(control.shown, before + control.add) << pressedIn;
        // Ending the count-up early changes the display alone. The record waits for the second
        // press, which closes the run.
        EXPECT_EQ(member.Get_paramStatus(CONTROL), before) << pressedIn;
        EXPECT_TRUE(run.Frame(true, true)) << pressedIn;
        EXPECT_EQ(member.Get_paramStatus(CONTROL), control.shown) << pressedIn;
    }
}

TEST_F(Training, TheBallSpeedGainIsShownInTheKmPerHourThatTheLineShows) {
    constexpr int BALL_SPEED = PlayerData::PARAM_STATUS_04_BALLSPEED;
    constexpr int BALL_SPEED_ROW = 4;
    training.paramUpValue_[PlayerData::LVPARAMIDX_MAX + BALL_SPEED] = 40;
    PlayerData& member = *members[1];
    member.paramStatus_init_[BALL_SPEED] = 250;
    member.paramStatus_max_[BALL_SPEED] = 999;
    member.Update_paramStatus();
    // Speeds are compared after conversion. The gain in km/h is the difference between two
    // converted stats, which is why shown is converted as a whole below and figureAdd is not
    // derived from add.
    const int before = PlayerData::Get_ballSpeed_fromParam(member.Get_paramStatus(BALL_SPEED));

    TrainingRun run = CheeredRun();
    const TrainingRun::Gain& ball = run.rows_[BALL_SPEED_ROW].gains[1];
    ASSERT_GT(ball.add, ball.figureAdd) << "several points of the stat to each km/h";
    while (!run.IsFinished()) run.Step(false);
    EXPECT_EQ(PlayerData::Get_ballSpeed_fromParam(ball.shown), before + ball.figureAdd);
    EXPECT_GT(ball.figureAdd, 0);
    const TrainingRun::Gain& control = run.rows_[5].gains[1];
    EXPECT_EQ(control.figureAdd, control.add) << "every other stat's gain is shown as it stands";
}

TEST_F(Training, TheCheerIsPaidOnlyWhenSwitchedOnAndAffordable) {
    // Each run costs 3 points, so 9 pay for exactly three and the fourth start is refused.
    SportsPoints() = 9;
    // A cheer costs 20. The 39 pay for one and leave 19, one short of a second, so the third run
    // goes uncheered.
    udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST] = 39;
    udat.paramI_[UserData::PARAMI_TRAINING_ASSISTAURA] = 0;
    Open(SubForm::TYPE_TRAINING_TOP);
    const struct {
        bool flipSwitch;
        int cheered, assistLeft;
    } runs[] = {{false, 0, 39}, {true, 1, 19}, {false, 0, 19}};
    for (const auto& run : runs) {
        if (run.flipSwitch) Choose(CHEER_SWITCH);
        Choose(START);
        ASSERT_EQ(TopType(), SubForm::TYPE_TRAINING_ANIME);
        EXPECT_EQ(window_kit::TopWindow()->value1_, run.cheered);
        EXPECT_EQ(Assist(), run.assistLeft);
        PressThrough();
    }
    EXPECT_EQ(SportsPoints(), 0);
    EXPECT_EQ(members[2]->paramI_[PlayerData::PARAMI_RECENT_TRAININGNUM_MONTH1], 3);

    Choose(START);
    EXPECT_EQ(TopType(), SubForm::TYPE_TRAINING_TOP);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_NOT_RP_SPORTS));
}

TEST_F(Training, TheArrowKeysWalkTheMembersThenTheTrainingThenTheStart) {
    // One continuous walk, each press starting where the last one ended. With no assist, RIGHT
    // from the third member wraps to the first. With 20, the price of a cheer, the same key
    // reaches the cheer switch instead.
    const struct {
        int assist, key, chosen;
    } presses[] = {{0, RIGHT, 1},          {0, RIGHT, 2},          {0, RIGHT, 0}, {0, DOWN, TRAINING_BOX},
                   {0, DOWN, START},       {0, DOWN, 0},           {0, LEFT, 2},  {0, UP, START},
                   {20, UP, TRAINING_BOX}, {20, UP, CHEER_SWITCH}, {20, LEFT, 2}, {20, RIGHT, CHEER_SWITCH}};
    Open(SubForm::TYPE_TRAINING_TOP);
    for (const auto& press : presses) {
        udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST] = press.assist;
        Press({press.key});
        EXPECT_EQ(window_kit::TopWindow()->select_, press.chosen) << &press - presses;
    }
}

TEST_F(Training, NothingIsPaidWithAnEmptySlotOrChosenFromAnEmptyList) {
    SportsPoints() = 9;
    // With two members for three slots, the start can fill the first slot with member 1 but must
    // leave the third empty, so no points are taken.
    udat.playerDataList_.SetSize(2);
    SetSlots({-1, 0, -1});
    // With its one training not yet found the list is empty, and deciding there must leave the
    // window open.
    training.state_ = TrainingData::STATE_UNFINDED;
    Open(SubForm::TYPE_TRAINING_TOP);
    Choose(START);
    EXPECT_EQ(Slots(), (Vector<int>{1, 0, -1}));
    EXPECT_EQ(SportsPoints(), 9);

    Choose(TRAINING_BOX);
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_TRAINING_SELECT_TRAINING);
}

TEST_F(Training, AFinishedCategoryLevelUnlocksAndChoosesTheNextTraining) {
    // One finished run is now enough to complete the category's level.
    training.categoryLvUpNum_ = 1;
    TrainingData& next = AddTraining();
    next.categoryLv_ = 2;
    next.state_ = TrainingData::STATE_UNFINDED;
    Open(SubForm::TYPE_TRAINING_ANIME);
    PressThrough();
    ASSERT_EQ(TopType(), SubForm::TYPE_REPORT);
    EXPECT_EQ(window_kit::TopWindow()->trainingData_, &next);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TRAINING_DATA], next.id_);
    // The count of runs starts again from zero for the new level.
    EXPECT_EQ(udat.trainingP_[0][UserData::TRAININGP_ACTNUM], 0);
}

TEST_F(Training, PickingAMemberOfAnIdleSlotEmptiesAndRefillsThatSlot) {
    training.flag_ = TrainingData::FLAG_TRAINING_ONLYONE;
    Open(SubForm::TYPE_TRAINING_TOP);
    Choose(1);
    Press({DOWN, DECIDE});
    // Member 2 is picked for the middle slot while sitting in the third. That slot is idle in a
    // one-member training, so it gives him up and is refilled with member 1, who has just been
    // displaced.
    EXPECT_EQ(Slots(), (Vector<int>{0, 2, 1}));
}

TEST_F(Training, ACombinationIsBoughtReportedAndThenFillsTheSlots) {
    AddCombination(TrainingCombiData::FLAG_NOTUSE);
    const TrainingCombiData& combination = AddCombination();
    // These differ from the expected 0, 1, 2, so the final check can tell that the combination
    // filled the slots.
    SetSlots({6, 7, 8});
    SportsPoints() = 9;
    Open(SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST);
    // One point short of the price: the purchase is refused and the combination stays unfound.
    Press({DECIDE, DECIDE});
    EXPECT_EQ(combination.state_, TrainingCombiData::STATE_UNFINDED);

    SportsPoints() = 10;
    Press({DECIDE, DECIDE});
    EXPECT_EQ(SportsPoints(), 0);
    ASSERT_EQ(TopType(), SubForm::TYPE_REPORT);
    EXPECT_EQ(window_kit::TopWindow()->trainingCombiData_, &combination) << "the unused row is not listed";
    PressThrough();
    ASSERT_EQ(TopType(), SubForm::TYPE_TRAININGCOMBI_DICTIONARY);
    Press({DECIDE});
    EXPECT_EQ(Slots(), (Vector<int>{0, 1, 2}));
    EXPECT_EQ(TopType(), NO_WINDOW);
}

}  // namespace
}  // namespace game
