// A window's life: construction, start, the work that every update shares, and the end.

#include "game/subwindow/core/sub_form.h"

#include <utility>

#include "framework/app/canvas.h"
#include "framework/graphics/seb.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/core/window_traits.h"
#include "game/world/school/school_manager.h"
#include "resources/common.h"

namespace game {
namespace {

void AnimateFingers() {
    for (const int finger : {RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R, RESCOM_SEB_FINGER_D}) {
        if (Seb* seb = window_kit::CommonPack().GetSeb(finger)) seb->Frame();
    }
}

}  // namespace

SubForm::SubForm(int type) : MyFormBase(FORM_ID), type_(type) {
    goCoinShop_Install_ = false;
    shopping_top = false;
}

SubForm::SubForm(int type, int value1) : SubForm(type) {
    value1_ = value1;
}

SubForm::SubForm(int type, int x, int y) : SubForm(type) {
    x_ = x;
    y_ = y;
}

SubForm::~SubForm() = default;

void SubForm::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
    schoolManager_ = &SchoolManager::GetInstance();
    gameManager_ = &GameManager::GetInstance();
    workI_newGameTop_ = {};
    workS_newGameTop_ = {};
    workI_newGameCreate_ = {};
}

bool SubForm::Init() {
    err_method = "init()";
    MyFormBase::Init();
    // A key that is still held from the opener must not act on this window.
    Canvas::GetInstance().DecideKeyState();
    jingle_ = -1;
    frame_ = 0;
    SetSoftlabel();
    screen_ = MakeScreen(*this);
    screen_->Init();
    return true;
}

bool SubForm::Update() {
    untilActiveHide_ = false;
    // The window that a dialog speaks for is no main window, and is drawn only when every form is.
    if (IsDialogType(type_)) FormManager::GetInstance().DrawAllForms();
    if (wait_ > 0) {
        FormManager::GetInstance().DrawAllForms();
        if (--wait_ > 0) return true;
    }

    Advance(loopCounter_);
    if (jingle_ != -1) AppData::GetInstance().PlayJingle(std::exchange(jingle_, -1));
    err_method = "update()";
    Advance(frame_);
    Advance(frame2_);
    UserData::GetInstance().Update_isMatchForm();
    UserData::GetInstance().Update_isInclude_playerEdit();
    UpdateEffect();
    AnimateFingers();

    Require(screen_).Update();
    // After a change of form, the new form gets its first update in this same step.
    return type_ != TYPE_CHANGE_RODOVOVIFORM && type_ != TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP;
}

bool SubForm::Finish() {
    RemoveEffect();
    if (screen_) screen_->Finish();
    // The victory screen borrows the title's pack for its backdrop.
    if (type_ == TYPE_FINISHMATCH_00_VICTORY) AppData::GetInstance().resTitle_.reset();
    return true;
}

std::string SubForm::ToString() const {
    return "SubForm:" + std::to_string(type_) + "," + err_method + "," + std::to_string(err_line);
}

bool SubForm::IsMenu() const {
    return type_ == TYPE_MAIN_MENU || type_ == TYPE_SAVE_MENU ||
           (type_ >= TYPE_MENU_TOURNAMENT && type_ <= TYPE_MENU_SYSTEM);
}

void SubForm::NextProcessStep() {
    ++processStep_;
    processStepCnt_ = 0;
}

}  // namespace game
