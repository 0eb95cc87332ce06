/*
 * Keeps the game's one stack of screens and lets a talk window react to what was on top before it.
 * Each PreUpdate compares the top form with the id, type and speaker remembered from the previous
 * call, then overwrites them, so the comparison has to come first. A request to quit goes to the
 * base class or to the online layer, as an option decides.
 */
#include "game/shell/form_manager.h"

#include "framework/base/j_system.h"
#include "game/shell/app_constants.h"
#include "game/shell/online_layer.h"
#include "game/subwindow/core/sub_form.h"

namespace game {

namespace {

/// Frames between two talks, so that the change of speaker shows.
constexpr int SPEAKER_CHANGE_WAIT = 5;

}  // namespace

FormManager::FormManager() {
    SetTargetFps(AppConstants::BASE_FRAMERATE);
}

FormManager& FormManager::GetInstance() {
    if (!instance_) instance_ = new FormManager;
    return *instance_;
}

void FormManager::PreUpdate() {
    FormManagerBase::PreUpdate();
    const auto top = GetTopForm();
    // With no form the remembered values stay, so the next form is compared with the last one that
    // existed.
    if (!top) return;

    if (top->GetId() == AppConstants::FORMID_SUB) {
        // The cast is unchecked: the id alone vouches that the form is a SubForm.
        const auto window = std::static_pointer_cast<SubForm>(top);
        const bool isTalk =
            window->type_ == SubForm::TYPE_TALK || window->type_ == SubForm::TYPE_TALK_ALLDISP;
        if (isTalk && lastTopFormId_ == AppConstants::FORMID_SUB && window->type_ == lastTopFormType_ &&
            window->humanCharaIndex_ != lastTopFormChara_) {
            window->wait_ = SPEAKER_CHANGE_WAIT;
        } else if (isTalk && lastTopFormId_ == AppConstants::FORMID_RODOVOVI) {
            // A tap meant for the map must not skip the first page.
            window->touchInvalidTime_ = JSystem::CurrentTimeMillis();
        }
        lastTopFormType_ = window->type_;
        lastTopFormChara_ = window->humanCharaIndex_;
    }
    lastTopFormId_ = top->GetId();
}

bool FormManager::DoTerminationDialog() {
    OnlineLayer& online = OnlineLayer::GetInstance();
    online.LogWarning("DoTerminationDialog");
    if (!online.GetOptions().B_NeedCallSDKQuit) return FormManagerBase::DoTerminationDialog();
    online.DoSDKCallQuit();
    return false;
}

}  // namespace game
