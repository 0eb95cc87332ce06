// The school screen's life cycle, its states and the order of one frame step.
#include "game/ui/rodovovi_form.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/app/canvas.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/config.h"
#include "game/debug/debug_menu.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/state/club/tutorial_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

// Clears the low 16 bits of a touch value's type, so that 0x30005 and 0x30000 count as the same
// kind.
constexpr int VALUE_KIND_MASK = ~0xFFFF;
constexpr int NO_IMAGE = -1;
constexpr int FAST_SPEED = 1;
constexpr int FAST_STEPS_PER_FRAME = 2;
constexpr int BACK_KEY_DELAY = 10;
constexpr int QUIT_DELAY = 2;
constexpr Point MENU_POSITION{0, 25};
constexpr int ERRFUNC_UPDATE = 1;
constexpr int ERRLINE_STEP = 1;

/// Screen units that a glide covers in one step; it slows as it nears its goal.
float GlideStep(float distance) {
    constexpr float NEAR = 10, FAR = 150, SLOWEST = 5, FASTEST = 26;
    if (distance < NEAR) return SLOWEST;
    if (distance > FAR) return FASTEST;
    // Rises in a straight line and meets both limits without a jump: 10 units give 5, 150 give 26,
    // and 80 give 70 * 21 / 140 + 5 = 15.5.
    return (distance - NEAR) * (FASTEST - SLOWEST) / (FAR - NEAR) + SLOWEST;
}

// Needs a tenant with at least one tile. The position table is indexed by row first, so y comes
// before x.
Point CentreOfFirstTile(const Tenant& tenant) {
    const Point tile = Require(tenant.mapchips_[0]).address_;
    return MapMain::MAPCHIP_SPOS[tile.y][tile.x] + Point{MapMain::STEP_W / 2, -MapMain::STEP_H / 2};
}

void ReleaseCameraPicks() {
    GameCamera& camera = GameCamera::GetInstance();
    camera.subPlayer_.reset();
    camera.subTenant_.reset();
    camera.subTArea_nockBasket_objs_.Clear();
}

// Called in each step that gets this far, so the check for an earlier run is what keeps the event
// from repeating.
void RunOpeningEvent(AppData& apdat, const UserData& udat) {
    if (apdat.CheckAlreadyEvent(AppData::EVENT_NEWGAME)) return;
    apdat.ExecEvent(AppData::EVENT_NEWGAME,
                    fmt::format("{}\t{}\t{}", apdat.Save().strs[AppData::SAVES_NAME],
                                udat.Get_managerData().GetFullName(), udat.Get_captainData().GetFullName()));
}

// These values are static and outlive the windows that use them. Clearing them in each step means
// they last only while this screen is not being stepped.
void ForgetWindowPages() {
    SubForm::PLAYERINFOALL_NEWVER_PAGE_SAVE = 0;
    SubForm::TOURNAMENT_LIST_AREA_ANOUNCENUM.Fill(0);
}

void GiveReviewReward(AppData& apdat) {
    int& given = apdat.sysSave_.ints[AppData::SYSSAVEI_REVIEWED_GET_PREZENT];
    if (apdat.sysSave_.ints[AppData::SYSSAVEI_REVIEWED] != 1 || given == 1) return;
    // Set before the event starts, through a reference into the system save, so that the next step
    // does not give the reward again.
    given = 1;
    apdat.ExecEvent(AppData::EVENT_REVIEW_RECEIVE);
}

/// A broken effect must not stop the game, so it takes the other effects with it instead.
void StepEffects(AppData& apdat) {
    try {
        apdat.UpdateEffect();
    } catch (const std::exception& error) {
        // The next step then starts from an empty list instead of meeting the same broken effect
        // again.
        AppData::effect_.Clear();
        Log::Info(error);
    }
}

}  // namespace

RodovoviForm::RodovoviForm() : MyFormBase(FORM_ID) {}

// Gives a pair of indexes into softLabels_, in the order in which ChangeState passes them to
// SetSoftLabel. A state without its own case shows no labels.
Array<int, 2> RodovoviForm::GetSoftLabels(int state) {
    switch (CheckIndex(state, STATE_MAX)) {
        case STATE_MAIN: return {AppData::SOFT_SAVE, AppData::SOFT_SYSTEM};
        case STATE_INPUTMOVE: return {AppData::SOFT_JUMP, AppData::SOFT_MODORU};
        case STATE_BUILD: return {AppData::SOFT_NONE, AppData::SOFT_MODORU};
        default: return {AppData::SOFT_NONE, AppData::SOFT_NONE};
    }
}

void RodovoviForm::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
    scale_ = 100;
    // OnCameraPinch holds full size over a band as wide as the padding. Starting in its middle, a
    // pinch has to travel half the padding in either direction before the zoom changes.
    pinchScaleValue_ = scale_ + PINCH_SACLE_PADDING / 2;
    for (auto& phase : DAYTIME_DATA) {
        const int units = phase[DAYTIMEPARAMIDX_TIME] * calendar::HOUR_UNITS;
        // Rounds up, so a phase that ends inside a frame still gets that frame: with a frame time
        // of 100, 1000 units make 10 frames and 1001 make 11. Only this derived column is written,
        // so running Setting again gives the same result.
        phase[DAYTIMEPARAMIDX_MONTHFRAMENUM] = (units + AppData::FRAME_TIME1 - 1) / AppData::FRAME_TIME1;
    }
}

bool RodovoviForm::Init() {
    MyFormBase::Init();
    udat_ = &UserData::GetInstance();
    schoolManager_ = &SchoolManager::GetInstance();
    view_ = &GameView::GetInstance();
    // The camera is shared, so a chase left over from earlier has to be ended here.
    GameCamera::GetInstance().camera_state_ = GameCamera::CAMERASTATE_NORMAL;
    menu_ = std::make_shared<SubForm>(SubForm::TYPE_MAIN_MENU, MENU_POSITION.x, MENU_POSITION.y);
    canvas_->DecideKeyState();
    MapMain::UpdateMapGround();
    ChangeState(STATE_MAIN);
    SetAllDraw();
    ClearScript();
    udat_->Play_schoolBgm();
    canvas_->SetLinearFilterEnable(false);
    apdat_->RemoveEffect();
    InitOffscreen();
    timeEffect_ = {0, 125, 125, 0, 0, 0, 127};
    return true;
}

bool RodovoviForm::Finish() {
    ReleaseCameraPicks();
    if (offscreen_) offscreen_->Dispose();
    // InitOffscreen returns early while a picture exists, so the pointer must be emptied for the
    // next Init to create a new one.
    offscreen_.reset();
    JSystem::Gc();
    return true;
}

// Entering the current state again is not ignored: it starts the state, its step and both counters
// afresh.
void RodovoviForm::ChangeState(int state) {
    const auto labels = GetSoftLabels(state);
    SetSoftLabel(AppData::softLabels_[labels[0]], AppData::softLabels_[labels[1]]);
    state_ = state;
    stateCnt_ = 0;
    ChangeStep(0);
    if (state == STATE_RIDE_BUS) ReleaseCameraPicks();
}

void RodovoviForm::ChangeStep(int step) {
    step_ = step;
    stepCnt_ = 0;
}

bool RodovoviForm::Update() {
    const int64_t start = JSystem::CurrentTimeMillis();
    Advance(loopCounter_);
    Advance(frame_);
    // Decided once before the loop. The second step is therefore still run if the first one
    // changes the state, unless that step returns true or another form has come to the top.
    const bool fast = state_ == STATE_MAIN && calendar::Saved(AppData::SAVEI_GAME_SPEED) == FAST_SPEED;
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    errFunc_ = ERRFUNC_UPDATE;
    errLine_ = 0;
    // Moves once a frame, not once a step, so the fast game speed does not speed up the camera. In
    // the glide states GlideCamera moves the view instead.
    if (state_ == STATE_MAIN || state_ == STATE_BUILD) GameCamera::GetInstance().Update_cameraPos();

    // Cleared once a frame and not once a step, so what the first of two fast steps sets here
    // still holds in the second.
    keysHandled_ = false;
    for (int step = 0; step < (fast ? FAST_STEPS_PER_FRAME : 1); ++step) {
        // The clock and school life open windows too, and time must stand still under those.
        if (_update() || !apdat_->IsTopForm(this)) break;
    }
    // A button that was pressed but not acted on must not decide what a later key does.
    if (!view_->IsTouch()) mainMenu_ = MAINMENU_00_MATCH;
    proc_time = JSystem::CurrentTimeMillis() - start;
    return true;
}

// Returns true to end the frame's steps, as when a window is pushed or the forms are removed. The
// effects, the late states, the popups and the clock are then skipped for this step.
bool RodovoviForm::_update() {
    errLine_ = ERRLINE_STEP;
    Advance(stateCnt_);
    ++stepCnt_;
    if (Config::DEBUG_CMD && canvas_->CheckKeyPulse(Canvas::KEY_0)) return Push(MakeDebugForm());

    udat_->Update_isMatchForm();
    udat_->Update_isInclude_playerEdit();
    if (topBar_colon_notDispCnt_ > 0) --topBar_colon_notDispCnt_;
    RunOpeningEvent(*apdat_, *udat_);
    Proc_setTermScriptParam();
    TutorialData::Update_tutorial();
    ForgetWindowPages();
    GiveReviewReward(*apdat_);

    switch (state_) {
        case STATE_MAIN:
        case STATE_INPUTMOVE:
            if (Update_main()) return true;
            break;
        case STATE_BUILD: Update_build(); break;
        case STATE_APPLI_QUIT:
            if (stateCnt_ >= QUIT_DELAY) return formMan_->RemoveAllForms();
            break;
        case STATE_CAMERA_MOVE_PLAYER:
        case STATE_CAMERA_MOVE_TENANT:
        case STATE_CAMERA_MOVE_POS:
            // A false result means that the target is gone: the screen returns to its main state
            // and this step ends before the clock can advance.
            if (Update_cameraMove()) break;
            ChangeState(STATE_MAIN);
            return false;
    }

    StepEffects(*apdat_);
    Update_lateState();
    apdat_->Update_popupMessage();
    // Tests the state as the step has left it: a glide that has just arrived in the main state
    // advances the clock at once, while a step that leaves the main state does not.
    if (state_ == STATE_MAIN) AdvanceClock();
    return false;
}

bool RodovoviForm::Update_cameraMove() {
    GameCamera& camera = GameCamera::GetInstance();
    // Kept in a local because ChangeState overwrites state_ before the last test below.
    const int move = state_;
    if (move == STATE_CAMERA_MOVE_PLAYER && !camera.subPlayer_) return false;
    if (move == STATE_CAMERA_MOVE_TENANT) {
        if (!camera.subTenant_) return false;
        // Worked out again in each step, so the glide follows the facility's present place.
        CAMERA_MOVE_SPOS = CentreOfFirstTile(*camera.subTenant_);
    }
    if (!GlideCamera(move == STATE_CAMERA_MOVE_PLAYER ? camera.subPlayer_->screen_pos : CAMERA_MOVE_SPOS)) {
        return true;
    }
    ChangeState(STATE_MAIN);
    // A chase needs a second glide, from the position to a figure. If no figure is found, the next
    // step sees the empty pointer and falls back to the main state.
    if (move == STATE_CAMERA_MOVE_POS && camera.camera_state_ == GameCamera::CAMERASTATE_CHASE) {
        camera.subPlayer_ = schoolManager_->Get_attendancePlayer();
        ChangeState(STATE_CAMERA_MOVE_PLAYER);
    }
    return true;
}

bool RodovoviForm::GlideCamera(Point goal) {
    Vector3D& centre = GameCamera::camera_pos;
    Vector3D& cursor = GameCamera::camera_cursor_pos;
    const float dx = goal.x - centre.x_;
    const float dy = goal.y - centre.y_;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = GlideStep(distance);
    cursor.Set(goal.x, goal.y, cursor.z_);
    // Ends the glide on the exact goal instead of overshooting it. As a step is never below 5, a
    // distance of zero is caught here too, which keeps the divisions below from dividing by zero.
    if (distance < step) {
        centre.Set(goal.x, goal.y, centre.z_);
        return true;
    }
    Vector3D& velocity = GameCamera::GetInstance().camera_v;
    // Splits the step along the direction to the goal: 30 across and 40 down are 50 away, which
    // gives a step of 11 and a velocity of 6.6 and 8.8.
    velocity.Set(step * dx / distance, step * dy / distance, velocity.z_);
    centre.Add(velocity);
    cursor.Add(velocity);
    return false;
}

void RodovoviForm::Update_lateState() {
    switch (state_) {
        case STATE_EXTEND: Update_extend(); break;
        case STATE_INPUTMOVE:
            if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) ChangeState(STATE_MAIN);
            break;
        case STATE_BACK:
            // The key is ignored until the counter reaches the delay, so a press still held on
            // entry does not close the state at once.
            if (stateCnt_ >= BACK_KEY_DELAY && canvas_->CheckKeyRepeat(Canvas::KEY_SELECT)) {
                ChangeState(STATE_MAIN);
            }
            break;
    }
}

void RodovoviForm::AdvanceClock() {
    const int addTime = Proc_hourUpdate(GetProgressTime());
    int& monthCnt = udat_->paramI_[UserData::PARAMI_MONTHCNT];
    // The old value is stored before the addition, so the two counters enclose just the frames
    // that this step has added.
    udat_->paramI_[UserData::PARAMI_MONTHCNT_OLD] = monthCnt;
    // Time short of a whole frame adds nothing to the count, while ProgressTime still receives all
    // of it.
    monthCnt += addTime / AppData::FRAME_TIME1;
    ProgressTime(addTime);
}

// Touches on the map are passed on and answered with false; all other regions give true, whether
// or not they add an effect.
bool RodovoviForm::OnTouchEvent(const TouchEvent& e) {
    const TouchComponent& region = Require(e.component);
    switch (region.id) {
        case GameView::ID_CAMERA: OnTouchCamera(e); return false;
        case GameView::ID_TOUCH_BUTTON:
        case GameView::ID_TOUCH_BUTTON_KEY_UP:
            if (e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_CLICK) {
                view_->AddEffect(TouchEffect::ID_IMG_TOUCH, 0, 0, NO_IMAGE, &region).arg_ =
                    Require(region.option).args;
            }
            break;
        case GameView::ID_BUILD_SELECTMARK: {
            const Point mark = udat_->touch_buildSelectMark_effectInfo;
            view_->AddEffect(TouchEffect::ID_BUILD_SELECTMARK, mark.x, mark.y, NO_IMAGE, &region);
            break;
        }
    }
    return true;
}

int RodovoviForm::GetTouchValue(int type, int index) {
    const int kind = type & VALUE_KIND_MASK;
    // The main menu's value is held by this form and ignores the index. Other kinds go to the base
    // class with the low bits of the type removed.
    return kind == GameView::VALUE_MAINMENU ? mainMenu_ : MyFormBase::GetTouchValue(kind, index);
}

void RodovoviForm::SetTouchValue(int type, int value) {
    const int kind = type & VALUE_KIND_MASK;
    if (kind == GameView::VALUE_MAINMENU) {
        mainMenu_ = value;
    } else {
        MyFormBase::SetTouchValue(kind, value);
    }
}

std::string RodovoviForm::ToString() const {
    // The error fields name the phase entered last: 1 for the update, 2 for drawing and -1 once
    // drawing has finished.
    return fmt::format("RodovoviForm:{},{},{}", state_, errFunc_, errLine_);
}

}  // namespace game
