// The match screen's life cycle, how many steps it runs in a frame, and its touches.
#include "game/match/rodovovi_match_form.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/j_system.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/sound_base.h"
#include "game/debug/debug_menu.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"

namespace game {
namespace {

constexpr Point MENU_POSITION{-1, 22};
constexpr int START_SCALE = 70;
constexpr int FAST_SPEED = 1;
constexpr int FAST_STEPS = 2;
constexpr int HURRIED_INTRO_STEPS = 2;
constexpr int DIGEST_STEPS = 10;
/// The least single steps of a frame while the form is asked to skip ahead.
constexpr int SKIP_STEPS = 3;
constexpr int VALUE_KIND_MASK = ~0xFFFF;
/// A match button's touch value is its type times this, plus the variant that is drawn.
constexpr int VALUES_PER_BUTTON = 10;

/// Kinds of touch value that this screen neither keeps nor passes on.
constexpr Array IGNORED_VALUES = {GameView::VALUE_SELECT,
                                  GameView::VALUE_SCROLL,
                                  GameView::VALUE_MATCHPOLICY_SELECT,
                                  GameView::VALUE_MATCHPOLICY_CANCEL,
                                  GameView::VALUE_MATCHITEM_SELECT,
                                  GameView::VALUE_MATCHITEM_CANCEL,
                                  GameView::VALUE_MATCHITEM_PAGE,
                                  GameView::VALUE_MATCHPOLICY,
                                  GameView::VALUE_MATCHITEM};

bool IsIgnoredValue(int type) {
    return std::ranges::count(IGNORED_VALUES, type & VALUE_KIND_MASK) > 0;
}

int StartState() {
    if (MyConfig::DEBUG_GAMEMODE_DIGEST) return RodovoviMatchForm::STATE_DIGEST;
    if (MyConfig::DEBUG_GAMEMODE_CHECK_FENCE) return RodovoviMatchForm::STATE_CHFENCE;
    if (MyConfig::DEBUG_GAMEMODE_MINIGAME) return RodovoviMatchForm::STATE_MINIGAME;
    return RodovoviMatchForm::STATE_RODOVOVI;
}

int DeveloperSpeedUp(Canvas& canvas) {
    if (!Config::DEBUG_CMD && !Config::PTW) return 1;
    if (canvas.CheckKeyState(Canvas::KEY_4)) return 10;
    if (canvas.CheckKeyState(Canvas::KEY_5)) return 20;
    return canvas.CheckKeyState(Canvas::KEY_6) ? 10 : 1;
}

int StepsThisFrame(const RodovoviMatchForm& form) {
    const GameManager& match = *form.gameManager_;
    const bool isLive =
        form.state_ == RodovoviMatchForm::STATE_RODOVOVI || form.state_ == RodovoviMatchForm::STATE_MAIN;
    int steps = isLive && form.apdat_->Save().ints[AppData::SAVEI_GAME_SPEED] == FAST_SPEED ? FAST_STEPS : 1;
    if (match.IsState(GameManager::STATE_P11_MATCH_MAIN))
        steps *= std::max(match.GetCameraMoveFastModeValue(), 1);
    if (match.IsState(GameManager::STATE_P02_STADIUM) && form.canvas_->CheckKeyState(Canvas::KEY_SELECT)) {
        steps = HURRIED_INTRO_STEPS;
    }
    steps *= DeveloperSpeedUp(*form.canvas_);
    if (form.isSkip()) steps = std::max(steps, SKIP_STEPS);
    return match.Is_digestSpeedUpMode() ? std::max(steps, DIGEST_STEPS) : steps;
}

void StepEngine(RodovoviMatchForm& form) {
    if (form.state_ == RodovoviMatchForm::STATE_DIGEST) {
        form.gameManager_->Update_digest();
    } else if (form.state_ >= RodovoviMatchForm::STATE_RODOVOVI) {
        form.gameManager_->Update();
    }
}

/// The engine's first step builds the park and the sides. Without them no match can be played, and staying
/// would repeat the error every frame, so a failure leads to the title, from where the last save can be
/// loaded.
void SetUpMatch(RodovoviMatchForm& form) {
    try {
        StepEngine(form);
    } catch (const std::exception&) {
        form.formMan_->ChangeCurrentForm(form.apdat_->frmTitle_);
        throw;
    }
    form.SetAllDraw();
}

void OnMatchButton(RodovoviMatchForm& form, const TouchEvent& e) {
    const TouchComponent& button = Require(e.component);
    const int type = button.value / VALUES_PER_BUTTON;
    GameManager& match = *form.gameManager_;
    if (e.type == TouchEvent::TYPE_ON) match.Update_matchInfo(type, GameManager::MATCHINFO_TOUCHTYPE_ON);
    if (e.type == TouchEvent::TYPE_LEAVE)
        match.Update_matchInfo(type, GameManager::MATCHINFO_TOUCHTYPE_LEAVE);
    if (e.type != TouchEvent::TYPE_CLICK) return;

    const auto& margin = GameManager::MATCHINFO_MARGIN[type];
    form.view_->AddEffect(TouchEffect::ID_MATCH_INFO, button.x + margin[0], button.y + margin[1], &button,
                          Vector<int>{button.value});
    match.Update_matchInfo(type, GameManager::MATCHINFO_TOUCHTYPE_CLICK);
    if (type == GameManager::MATCHINFO_TYPE_CHANGEMODE &&
        !form.apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_MATCH_BUTTONTOUCH_CAMERA)) {
        form.apdat_->ExecEvent(AppData::EVENT_INIT_MATCH_BUTTONTOUCH_CAMERA);
    }
}

using Form = RodovoviMatchForm;

constexpr Array<Array<int, 2>, Form::STATE_MAX> SoftLabelTable() {
    Array<Array<int, 2>, Form::STATE_MAX> labels{};
    labels[Form::STATE_MAIN] = {AppData::SOFT_TIME, AppData::SOFT_MENU_MINI};
    labels[Form::STATE_EDIT] = {AppData::SOFT_SAVE, AppData::SOFT_NONE};
    labels[Form::STATE_TENNIS] = {AppData::SOFT_RULE, AppData::SOFT_MENU_MINI};
    for (int state = Form::STATE_INPUTMOVE; state <= Form::STATE_DIGEST; ++state)
        labels[state] = {AppData::SOFT_NONE, AppData::SOFT_MODORU};
    return labels;
}

}  // namespace

const Array<Array<int, 2>, RodovoviMatchForm::STATE_MAX> RodovoviMatchForm::softLabels_ = SoftLabelTable();

RodovoviMatchForm::RodovoviMatchForm() : MyFormBase(FORM_ID) {}

bool RodovoviMatchForm::Init() {
    MyFormBase::Init();
    udat_ = &UserData::GetInstance();
    gameManager_ = &GameManager::GetInstance();
    menu_ = std::make_shared<SubForm>(SubForm::TYPE_MAIN_MENU, MENU_POSITION.x, MENU_POSITION.y);
    ClearScript();
    GameCamera::GetInstance().ChangeCameraState(GameCamera::CAMERASTATE_NORMAL);
    udat_->Proc_setPracticeBodyImg();
    ChangeState(StartState());
    ApplySoundLevel(SoundBase::TYPE_EFFECT, apdat_->sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL]);
    SetPinchValue(MyConfig::DEBUG_CHMODE_MATCH_STARTSCALE == -1 ? START_SCALE
                                                                : MyConfig::DEBUG_CHMODE_MATCH_STARTSCALE);
    apdat_->ClearPopupMessages();
    apdat_->RemoveEffect();
    InitOffscreen();
    SetAllDraw();
    return true;
}

bool RodovoviMatchForm::Finish() {
    GameCamera::GetInstance().subPlayer_.reset();
    AppData::GetInstance().map_.reset();
    if (offscreen_) offscreen_->Dispose();
    offscreen_.reset();
    JSystem::Gc();
    return true;
}

void RodovoviMatchForm::ChangeState(int state) {
    const auto& labels = softLabels_[state];
    SetSoftLabel(AppData::softLabels_[labels[0]], AppData::softLabels_[labels[1]]);
    state_ = state;
    stateCnt_ = 0;
    // The picture that a window on top keeps is drawn anew for the new state: the digest's has no park in it,
    // and the coach's window that takes the digest to live play would stand over an empty sky.
    pictureViewSize_ = {};
}

bool RodovoviMatchForm::Update() {
    const int64_t start = JSystem::CurrentTimeMillis();
    Advance(loopCounter_);
    Advance(frame_);
    const int steps = StepsThisFrame(*this);
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    if (state_ == STATE_RODOVOVI) GameCamera::GetInstance().Update_cameraPos();
    for (int step = 0; step < steps; ++step) {
        if (_update()) break;
    }
    proc_time = JSystem::CurrentTimeMillis() - start;
    return true;
}

bool RodovoviMatchForm::_update() {
    if (Config::DEBUG_CMD && canvas_->CheckKeyPulse(Canvas::KEY_0)) return Push(MakeDebugForm());
    Advance(stateCnt_);
    udat_->Update_isMatchForm();
    udat_->Update_isInclude_playerEdit();
    Update_common();
    if (gameManager_->IsState(GameManager::STATE_P00_START)) {
        SetUpMatch(*this);
    } else {
        StepEngine(*this);
    }
    // A window that the step opened (the match-start, instruction or result window) stops the match at once,
    // so that no further step of this frame runs behind it.
    return !apdat_->IsTopForm(this);
}

void RodovoviMatchForm::Update_common() {
    apdat_->Update_popupMessage();
}

bool RodovoviMatchForm::OnTouchEvent(const TouchEvent& e) {
    const TouchComponent& region = Require(e.component);
    switch (region.id) {
        case GameView::ID_CAMERA: OnTouchCamera(e); return false;
        case GameView::ID_MATCH_INFO: OnMatchButton(*this, e); break;
        case GameView::ID_TOUCH_BUTTON:
        case GameView::ID_TOUCH_BUTTON_KEY_UP:
            if (e.type == TouchEvent::TYPE_CLICK) {
                view_->AddEffect(TouchEffect::ID_IMG_TOUCH, 0, 0, &region, Require(region.option).args);
            }
            break;
    }
    return true;
}

int RodovoviMatchForm::GetTouchValue(int type, int index) {
    return IsIgnoredValue(type) ? 0 : MyFormBase::GetTouchValue(type, index);
}

void RodovoviMatchForm::SetTouchValue(int type, int value) {
    if (!IsIgnoredValue(type)) MyFormBase::SetTouchValue(type, value);
}

std::string RodovoviMatchForm::ToString() const {
    return fmt::format("RodovoviMatchForm:{}", state_);
}

}  // namespace game
