// The decide key on a selected facility, from the school map.
#include "framework/app/canvas.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/world/game_camera.h"
#include "tests/support/game/facility_fixture.h"

namespace game {
namespace {

class FacilityTaps : public FacilityTest {
protected:
    FacilityTaps() {
        form.canvas_ = &canvas;
        // Past the first steps of a new game, in which facilities ignore the key.
        SetDate(0, calendar::MAY);
        // No event may start and take the step over.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size(), 1);
        // The selection follows the cursor only while the school screen is current, so a window keeps the
        // one that the test makes.
        FormManager::GetInstance().Push(std::make_shared<SubForm>(SubForm::TYPE_WAIT));
    }

    void PressDecide() {
        canvas.DecideKeyState();
        canvas.KeyClick(Canvas::KEY_SELECT);
        canvas.DecideKeyState();
    }

    RodovoviForm& form = *apdat.frmRodovovi_;
    Canvas& canvas = Canvas::GetInstance();
};

TEST_F(FacilityTaps, DecideLevelsUpOnceInAFastFrame) {
    TenantData& type = AddType();
    // Experience for two levels.
    type.paramI_[TenantData::PARAMI_EXP] = 2 * type.Get_needLvUpExp() + 100;
    const int level = type.paramI_[TenantData::PARAMI_LV];
    GameCamera::GetInstance().subTenant_ = Place(type, {2, 2});
    GameCamera::camera_address = {2, 2};

    PressDecide();
    // A frame at fast speed runs two steps, which see the same key.
    EXPECT_FALSE(form.Update_main());
    EXPECT_FALSE(form.Update_main());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_LV], level + 1);
}

}  // namespace
}  // namespace game
