// Invisible windows. Each waits its turn on the stack, between the windows of an event, and then does one
// thing.

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

/// Frames, by value1_.
constexpr Array<int, 3> SCENE_CHANGE_TIME = {60, 60, 90};

class CueScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // A type without a case here does nothing, so its window would not leave the stack by itself.
    void Update() override {
        switch (form_.type_) {
            case SubForm::TYPE_WAIT: return CountDown();
            case SubForm::TYPE_FADE_OUT: return LeaveScene();
            case SubForm::TYPE_FADE_IN: return EnterScene();
            case SubForm::TYPE_CHANGE_RODOVOVIFORM: return ReturnToSchool();
            // The camera is back in its normal state and base position before the school form
            // becomes current.
            case SubForm::TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP: ResetCamera(); return ReturnToSchool();
            case SubForm::TYPE_CHANGE_BGM_MAIN: return PlaySchoolMusic();
        }
    }

private:
    void CountDown() {
        // The count drops before the test, so a value1_ of 3 pops on the third update, and 1, 0 or
        // a negative value pops on the first.
        if (--form_.value1_ < 1) form_.Pop();
    }

    void LeaveScene() {
        // value1_ is an index here, not a count, and must be 0 to 2; a 2 holds the window until
        // frame 90.
        if (form_.frame_ < SCENE_CHANGE_TIME[form_.value1_]) return;
        udat_.Start_windowEffect_fade();
        form_.Pop();
    }

    void EnterScene() {
        udat_.Finish_windowEffect_fade();
        RodovoviForm& school = Require(apdat_.frmRodovovi_);
        school.isUpdateStaticRender = true;
        school.updateStaticRenderNum = 2;
        form_.Pop();
    }

    static void ResetCamera() {
        GameCamera& camera = GameCamera::GetInstance();
        camera.ChangeCameraState(GameCamera::CAMERASTATE_NORMAL);
        camera.SetMapMainBasePos();
    }

    // Switches the current form and, unlike the other cues, does not call form_.Pop().
    void ReturnToSchool() { FormManager::GetInstance().ChangeCurrentForm(apdat_.frmRodovovi_); }

    void PlaySchoolMusic() {
        udat_.Play_schoolBgm();
        form_.Pop();
    }
};

}  // namespace

std::shared_ptr<SubForm> SubForm::MakeWait(int wait) {
    auto form = std::make_shared<SubForm>(TYPE_WAIT);
    form->wait_ = wait;
    return form;
}

std::unique_ptr<SubScreen> MakeCueScreen(SubForm& form) {
    return std::make_unique<CueScreen>(form);
}

}  // namespace game
