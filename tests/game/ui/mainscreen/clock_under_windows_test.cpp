// A window that the school screen opens stands the clock and school life at once, even within a frame.
#include "framework/app/canvas.h"
#include "game/shell/form_manager.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/calendar.h"
#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

class ClockUnderWindows : public SchoolLifeTest {
protected:
    ClockUnderWindows() {
        form.canvas_ = &canvas;
        form.view_ = &GameView::GetInstance();
        forms.Push(apdat.frmRodovovi_);
        form.ChangeState(RodovoviForm::STATE_MAIN);
        // Mid-morning, when an hour's work is far off.
        const int units = 10 * calendar::HOUR_UNITS;
        apdat.Save().ints[AppData::SAVEI_WEEK] = units / AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_TIME] = units % AppData::WEEK_SECOND;
        apdat.Save().ints[AppData::SAVEI_GAME_SPEED] = 1;
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size(), 1);
        // The rankings that the screen refreshes in every step want a club and a country.
        AddRow(apdat.areaData_);
        AreaData::data_worldArea = &AddRow(apdat.areaData_);
        TeamData::data_heroTeamData = &AddRow(apdat.teamData_);
    }

    ~ClockUnderWindows() override {
        // The camera and these pointers outlive the game that the fixture tears down.
        camera.subPlayer_.reset();
        camera.camera_state_ = GameCamera::CAMERASTATE_NORMAL;
        AreaData::data_worldArea = nullptr;
        TeamData::data_heroTeamData = nullptr;
    }

    int SchoolSteps() const { return school.paramI_[SchoolManager::PARAMI_STATECNT]; }
    int Time() { return apdat.Save().ints[AppData::SAVEI_TIME]; }

    RodovoviForm& form = *apdat.frmRodovovi_;
    GameCamera& camera = GameCamera::GetInstance();
    FormManager& forms = FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
};

TEST_F(ClockUnderWindows, FigureWindowEndsAFastFrame) {
    camera.subPlayer_ = AddWalker({3, 4});
    camera.camera_state_ = GameCamera::CAMERASTATE_CHASE;
    const int steps = SchoolSteps();
    const int time = Time();

    canvas.DecideKeyState();
    canvas.KeyClick(Canvas::KEY_SELECT);
    canvas.DecideKeyState();
    form.Update();

    ASSERT_EQ(forms.GetFormsNum(), 2);
    EXPECT_EQ(static_cast<SubForm&>(*forms.GetTopForm()).type_, SubForm::TYPE_PLAYER_INFO);
    // The step that opened the window ran to its end; the frame's second step did not run under it.
    EXPECT_EQ(SchoolSteps(), steps + 1);
    EXPECT_EQ(Time(), time + AppData::FRAME_TIME1);
}

}  // namespace
}  // namespace game
