// A report card: what it plays as it opens, when it takes a tap, and what closing it does to the game.

#include "framework/graphics/drawn_texts.h"
#include "game/state/club/event_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/state/players/training_data.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

// Opens report windows over a small hand-built game state, then checks either what closing them
// changed or the frames they drew. OpenReport resets the cup and the schedule, adds a new pitch
// and skill, and hands all the news to one form; UpdatesToClose then taps it away, and the tests
// read the student, the cup, the schedule and the event counters. OpenReport must come first,
// since the pointers the checks use are null until then. ReportDrawing reuses the same steps but
// paints the card instead of tapping it.
class Report : public WindowDriver<TournamentTest> {
protected:
    // The loop stops once EVENT_INIT_LEARN_SKILL is a valid index, and the counters are sized only
    // after it, so that each event row has one.
    Report() : student(AddStudent()) {
        while (apdat.eventData_.Size() <= AppData::EVENT_INIT_LEARN_SKILL) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        apdat.resSound_ = CountedSounds();
    }

    /// About a pitch and a skill of its own, and the autumn cup, not found yet.
    std::shared_ptr<SubForm> OpenReport(int reportId) {
        // New rows on every call: the student is shared by all cases of a test, so a pitch or
        // skill learnt from an earlier report can't pass for this one's.
        pitch = &AddRow(apdat.throwBallData_);
        skill = &AddSkill(0, 0);
        // Undoes what an earlier tournament report left behind; without it the cases that follow
        // one would seem to have scheduled the cup themselves.
        Cup(AUTUMN1).state_ = 0;
        Cup(AUTUMN1).paramI_[T::PARAMI_SCHEDULE_NEW] = 0;
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        const auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
        // The form gets the pitch, the skill and the cup whatever its kind, so a report that
        // applied news of another kind would show up in the checks.
        report->reportId_ = reportId;
        report->playerData_ = &student;
        report->throwBallData_ = pitch;
        report->skillData_ = skill;
        report->tournamentData_ = &Cup(AUTUMN1);
        // The hour, which comes back as the 13 in the schedule entries expected below.
        report->value1_ = 13;
        return Open(report);
    }

    /// Taps once an update until the report closes; the number of updates it took.
    int UpdatesToClose() {
        int updates = 0;
        // The top window is looked at before each tap, so a report that closes in the 15th update
        // gives 15. The limit of 100 makes a report that never closes fail the comparison instead
        // of hanging the test.
        for (; TopType() == SubForm::TYPE_REPORT && updates < 100; ++updates) {
            canvas.KeyClick(DECIDE);
            Wait(1);
            canvas.DecideKeyState();
        }
        return updates;
    }

    bool KnowsThePitch() const {
        for (const PlayerData::KnownPitch& known : student.Get_dispThrowBallList()) {
            if (known.dataId == pitch->id_) return true;
        }
        return false;
    }

    PlayerData& student;
    ThrowBallData* pitch = nullptr;
    SkillData* skill = nullptr;
};

TEST_F(Report, EachKindPlaysItsCueTakesItsTapsAndAppliesOnlyItsOwnNews) {
    using S = SubForm;
    const struct {
        int reportId;
        int sound;
        int updates;  // Input is locked for 14 updates; the 15th tap only ends a newcomer's entrance.
        bool pitch, skill, scheduled;
    } cases[] = {
        {S::REPORT_TRAINING_LVUP, RESSOUND_SND_SE_PINGPONG, 15, false, false, false},
        {S::REPORT_SPONSOR_DISCOVER, RESSOUND_SND_SE_PINGPONG, 16, false, false, false},
        {S::REPORT_DISCOVER_TRACOMBI, RESSOUND_SND_SE_PINGPONG, 15, false, false, false},
        {S::REPORT_TOURNAMENT_DISCOVER, RESSOUND_SND_SE_PINGPONG, 16, false, false, true},
        {S::REPORT_TRAINING_BREAKBALL_GET, RESSOUND_SND_SE_PINGPONG, 15, true, false, false},
        {S::REPORT_TRAINING_SKILL_GET, RESSOUND_SND_JINGLE_HAPPY_SHORT, 15, false, true, false},
    };
    // The skill report has to stay last: the event counters are not reset between cases, so a row
    // after it would expect 0 and find 1.
    for (const auto& c : cases) {
        apdat.resSound_ = CountedSounds();
        const auto report = OpenReport(c.reportId);
        EXPECT_EQ(UpdatesToClose(), c.updates) << c.reportId;
        // The bool is compared as a number: the expected sound must have started exactly once, and
        // the other one not at all.
        for (const int sound : {RESSOUND_SND_SE_PINGPONG, RESSOUND_SND_JINGLE_HAPPY_SHORT})
            EXPECT_EQ(Counted(*apdat.resSound_, sound).starts, sound == c.sound)
                << c.reportId << " " << sound;
        EXPECT_EQ(KnowsThePitch(), c.pitch) << c.reportId;
        EXPECT_EQ(student.Is_learnSkill(skill->id_), c.skill) << c.reportId;
        EXPECT_EQ(Cup(AUTUMN1).state_ == T::STATE_FINDED, c.scheduled) << c.reportId;
        EXPECT_EQ(Cup(AUTUMN1).paramI_[T::PARAMI_SCHEDULE_NEW], c.scheduled) << c.reportId;
        int entries = 0;
        for (const auto& month : udat.tournamentScheduleAry_) entries += month.Size();
        // Counted over all months, so a second entry fails as much as a missing one does.
        EXPECT_EQ(entries, c.scheduled) << c.reportId;
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_LEARN_SKILL], c.skill) << c.reportId;
        if (c.skill) {
            // The first skill learnt through a report explains skills; the next does not again.
            OpenReport(c.reportId);
            UpdatesToClose();
            EXPECT_TRUE(student.Is_learnSkill(skill->id_));
            EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_LEARN_SKILL], 1);
        }
    }
}

// The save counts the year and the month from 0; the schedule from 1. The challenge comes next month.
TEST_F(Report, AChallengeIsScheduledForNextMonthAtTheReportsHour) {
    // Saved year 2 and month 11 are the third year's twelfth month, so the challenge falls in
    // month 1 of year 4.
    const struct {
        int year, month;  // as saved
        TournamentEntry entry;
    } cases[] = {
        {0, 3, {0, 1, 5, 13, 0}},
        {2, 10, {0, 3, 12, 13, 0}},
        {2, 11, {0, 4, 1, 13, 0}},
    };
    for (const auto& c : cases) {
        for (auto& month : udat.tournamentScheduleAry_) month.Clear();
        apdat.Save().ints[AppData::SAVEI_YEAR] = c.year;
        apdat.Save().ints[AppData::SAVEI_MONTH] = c.month;
        OpenReport(SubForm::REPORT_TOURNAMENT_DISCOVER);
        UpdatesToClose();
        TournamentEntry expected = c.entry;
        // The table leaves the id at 0, because the cup's id is read from the fixture.
        expected.dataId = Cup(AUTUMN1).id_;
        // The whole month is compared, so it may hold nothing besides this entry.
        EXPECT_EQ(udat.tournamentScheduleAry_[c.entry.month - 1], Vector<TournamentEntry>{expected})
            << c.year << "/" << c.month;
    }
}

// GlScreenTest comes first among the bases, so it is constructed before Report and destroyed after
// it.
class ReportDrawing : public framework::GlScreenTest, public Report {
protected:
    ReportDrawing() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        StandFigures(12);
        PlayerData::data_passerData = PlayerData::data_subWindowCharaData = &student;
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = AddRow(apdat.managerData_).id_;
        Club().faceImgDataIds_ = {0};
        framework::DrawnTexts::SetEnabled(true);
    }
    // The switch is static and would outlast the fixture; the destructor turns it off even when an
    // ASSERT leaves the test early.
    ~ReportDrawing() override { framework::DrawnTexts::SetEnabled(false); }
};

// The card is 210 wide and 112 high, its box from (19, 97) to (221, 183); a learnt pitch's card is 17 higher
// for the row of the student's pitches, and its box starts 8 higher.
TEST_F(ReportDrawing, APitchsCardAloneGrowsForItsRowOfPitches) {
    using S = SubForm;
    AddRow(apdat.trainingData_);
    AddRow(apdat.sponsorData_);
    AddRow(apdat.trainingCombiData_);
    for (int id = 0; id < 10; ++id) AddRow(apdat.throwBallData_);
    const struct {
        int reportId, extra;
    } cases[] = {
        {S::REPORT_TRAINING_LVUP, 0},           {S::REPORT_SPONSOR_DISCOVER, 0},
        {S::REPORT_DISCOVER_TRACOMBI, 0},       {S::REPORT_TOURNAMENT_DISCOVER, 0},
        {S::REPORT_TRAINING_BREAKBALL_GET, 17}, {S::REPORT_TRAINING_SKILL_GET, 0},
    };
    for (const auto& c : cases) {
        const auto report = OpenReport(c.reportId);
        // OpenReport leaves these three unset, so they are filled in before the card is drawn.
        report->trainingData_ = &apdat.trainingData_[0];
        report->sponsorData_ = &apdat.sponsorData_[0];
        report->trainingCombiData_ = &apdat.trainingCombiData_[0];
        // Longer than the 14 locked updates, and with no tap, so the card is still open when it is
        // painted.
        Wait(20);
        Paint([&](Graphics& g) { report->Draw(g); });
        std::vector<std::array<float, 4>> windows, boxes;
        for (const auto& f : framework::DrawnTexts::LastFrames()) {
            // A window's position is dropped and only its size compared; a box keeps both.
            if (f.kind == framework::DrawnFrame::WINDOW) windows.push_back({0, 0, f.width, f.height});
            if (f.kind == framework::DrawnFrame::BOX) boxes.push_back({f.x, f.y, f.width, f.height});
        }
        // Whole-number division is meant: 17 / 2 gives 8, so the box starts at 89 instead of 97
        // and, 103 high, ends at 192 instead of 183.
        const float up = c.extra / 2;
        EXPECT_EQ(windows, (std::vector<std::array<float, 4>>{{0, 0, 210, 112.0f + c.extra}})) << c.reportId;
        // Stops here when no box was drawn, as boxes[0] would then read past the end.
        ASSERT_FALSE(boxes.empty()) << c.reportId;
        EXPECT_EQ(boxes[0], (std::array<float, 4>{19, 97 - up, 202, 86.0f + c.extra})) << c.reportId;
        // No tap has closed the card, so it is taken off by hand before the next case opens its
        // own.
        forms.Pop();
        forms.ExecuteInitAndFinish();
    }
}

}  // namespace
}  // namespace game
