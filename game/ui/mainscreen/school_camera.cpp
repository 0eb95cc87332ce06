// Touches on the map: dragging the view or the build cursor, tapping what stands there, and pinching to zoom.
#include <cstdlib>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/game_view.h"
#include "game/ui/map_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "platform/input.h"

namespace game {
namespace {

using namespace map_view;

// Zoom, in percent
constexpr int SCALE_MIN_NARROW = 60;
constexpr int SCALE_MIN_WIDE = 75;
constexpr int NARROW_VIEW_WIDTH = 240;

/// The figure being followed wins over others under the same finger.
void Pick(GameCamera& camera, Point at, std::shared_ptr<Player> followed) {
    // Outside a chase no figure is preferred, even if one is still selected from before.
    const bool chasing = camera.camera_state_ == GameCamera::CAMERASTATE_CHASE;
    camera.Collision(at.x, at.y, chasing ? std::move(followed) : nullptr);
}

// Runs when the finger goes down. It marks whether the facility found was already the selected
// one, which IsFirstLookAtFacility reads when the tap ends.
void SelectUnderFinger(GameCamera& camera, Point at) {
    camera.old_subTenant_ = camera.subTenant_;
    camera.subTenant_touchOk_ = false;
    Pick(camera, at, camera.subPlayer_);
    // Compares ids and not pointers, and needs both picks to exist, so a first touch or one on
    // empty ground leaves the mark false.
    camera.subTenant_touchOk_ = camera.old_subTenant_ && camera.subTenant_ &&
                                camera.old_subTenant_->param_.ints[Tenant::PARAMI_UID] ==
                                    camera.subTenant_->param_.ints[Tenant::PARAMI_UID];
    // These copies keep what lay under the finger when it went down, as OnCameraTap clears the
    // selection and picks again.
    camera.subPlayer_btm_ = camera.subPlayer_;
    camera.subTenant_btm_ = camera.subTenant_;
    if (camera.subPlayer_) {
        GameView::GetInstance().AddEffect(TouchEffect::ID_HUMAN, 0, 0, -1, nullptr).arg_ = camera.subPlayer_;
    }
}

/// The first tap on a facility only brings it into view, unless it has something to hand over.
bool IsFirstLookAtFacility(const GameCamera& camera) {
    if (camera.subPlayer_ || !camera.subTenant_ || camera.subTenant_touchOk_) return false;
    // A facility that can go up a level or holds a bonus is not held back, so its first tap
    // already acts as the select key.
    return !Require(camera.subTenant_->GetTenantData()).Is_lvUpAble() &&
           camera.subTenant_->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] <= 0;
}

}  // namespace

int RodovoviForm::GetGameWidth() const {
    // Zooming out takes in more of the map: with full size as 100, a view 480 wide covers 640
    // units at a scale of 75.
    return GameView::GetInstance().GetGameWidth() * FULL_SIZE / scale_;
}

int RodovoviForm::GetGameHeight() const {
    return GameView::GetInstance().GetGameHeight() * FULL_SIZE / scale_;
}

int RodovoviForm::GetScaleMin() const {
    // A view exactly 240 wide still counts as narrow and may go down to 60; a wider one stops at
    // 75.
    return GameView::GetInstance().GetGameWidth() <= NARROW_VIEW_WIDTH ? SCALE_MIN_NARROW : SCALE_MIN_WIDE;
}

int RodovoviForm::GetScaleMax() const {
    return SCALE_MAX;
}

void RodovoviForm::SetScale(int scale) {
    scale = AppData::Clamp(scale, GetScaleMin(), GetScaleMax());
    // Draw calls this for every repaint with the current scale. Without the early return, each of
    // them would request the static layer again. The clamp above still takes effect when the view
    // has widened: a scale of 60 then becomes 75.
    if (scale == scale_) return;
    scale_ = scale;
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    SetAllDraw();
}

void RodovoviForm::SetCursorPosition(int x, int y) {
    GameCamera::camera_cursor_pos.Set(x, y, GameCamera::camera_cursor_pos.z_);
    GameCamera::GetInstance().ChCameraRect();
}

void RodovoviForm::SetCameraPosition(int x, int y) {
    GameCamera::camera_pos.Set(x, y, GameCamera::camera_cursor_pos.z_);
    SetCursorPosition(x, y);
}

void RodovoviForm::OnTouchCamera(const TouchEvent& e) {
    GameCamera& camera = GameCamera::GetInstance();
    switch (e.type) {
        case TouchEvent::TYPE_DOWN: OnCameraDown(e); break;
        case TouchEvent::TYPE_GRID_DRAG: OnCameraDrag(e); break;
        case TouchEvent::TYPE_UP:
            camera.flg_disp = true;
            // Only a touch without recorded drag steps restarts the cursor's counter.
            if (touchCameraPoint_.IsEmpty()) camera.cursorCnt_ = 0;
            break;
        case TouchEvent::TYPE_CLICK:
            camera.flg_disp = true;
            // A pinch records no drag steps, and a finger that stayed put would otherwise pick what lies
            // under it.
            if (touchCameraPoint_.IsEmpty() && !touchPinched_) OnCameraTap(e);
            break;
        case TouchEvent::TYPE_PINCH: OnCameraPinch(e); break;
    }
}

void RodovoviForm::OnCameraDown(const TouchEvent& e) {
    GameCamera& camera = GameCamera::GetInstance();
    const Point touched = TouchedPosition(e, scale_);
    touchCameraPoint_.Clear();
    // Dragging the map is the default; only a press on the build cursor's own tile changes it. The
    // lock holds back any drag until the finger has left the dead zone.
    touchDragCamera_ = buildLock_ = true;
    touchBuildDrag_ = isBuildTrack_ = touchPinched_ = false;
    touchBuildDragFrame_ = 0;
    buildDownX_ = e.x;
    buildDownY_ = e.y;
    // The finger and the camera are both remembered as they were at the press, so that
    // OnCameraDrag can measure from the start and rounding does not add up from one event to the
    // next.
    touch_startDragPos = ToMapUnits(e.x, e.y, scale_);
    touch_startDragSPosCenter = {static_cast<int>(GameCamera::camera_pos.x_),
                                 static_cast<int>(GameCamera::camera_pos.y_)};
    SetCursorPosition(touched.x, touched.y);

    if (state_ == STATE_BUILD) {
        const Point tile = GameCamera::ConvertScreenToAddress(touched);
        // A press outside the map leaves the defaults in place, so it drags the view even while
        // building.
        if (!MapMain::IsInMap(tile)) return;
        // The cursor's tile is worked out anew only by the camera's next update.
        touch_posAddress_old = GameCamera::camera_address;
        touchBuildDrag_ = tile == touch_posAddress_old;
        touchDragCamera_ = !touchBuildDrag_;
    } else if (state_ == STATE_MAIN || state_ == STATE_INPUTMOVE) {
        SelectUnderFinger(camera, touched);
    }
    camera.flg_disp = false;
}

void RodovoviForm::OnCameraDrag(const TouchEvent& e) {
    // With a second finger down the movement belongs to a pinch.
    if (platform::Input::GetTouchCount() > 1) return;
    if (buildLock_ && std::abs(buildDownX_ - e.x) <= DEAD_ZONE && std::abs(buildDownY_ - e.y) <= DEAD_ZONE)
        return;
    // Stays open until the next press, so a finger that returns to its starting point keeps
    // dragging.
    buildLock_ = false;
    if (touchDragCamera_) {
        const Point moved = ToMapUnits(e.x, e.y, scale_) - touch_startDragPos;
        // The view moves against the finger across, but with it in y: from a centre of 500, 400, a
        // movement of 30, 20 gives 470, 420.
        SetCameraPosition(touch_startDragSPosCenter.x - moved.x, touch_startDragSPosCenter.y + moved.y);
    }
    if (touchBuildDrag_) {
        const Point touched = TouchedPosition(e, scale_);
        SetCursorPosition(touched.x, touched.y);
    }
    // The newest step goes to the front, so cutting the list to size drops the oldest. A list that
    // is not empty also tells OnTouchCamera that the touch was a drag and not a tap.
    touchCameraPoint_.InsertElementAt(ToMapUnits(e.dx, e.dy, scale_), 0);
    if (touchCameraPoint_.Size() > DRAG_STEPS_KEPT) touchCameraPoint_.SetSize(DRAG_STEPS_KEPT);
}

void RodovoviForm::OnCameraTap(const TouchEvent& e) {
    if (MyConfig::DEBUG_CHMODE_SCHOOL_CH_CLICK) Proc_windowClick();
    GameCamera& camera = GameCamera::GetInstance();
    const Point touched = TouchedPosition(e, scale_);
    // The selection is emptied before the new pick, but the old figure is kept, so that Pick can
    // still prefer it during a chase.
    camera.old_subPlayer_ = std::exchange(camera.subPlayer_, nullptr);
    camera.subTenant_.reset();
    camera.subTArea_nockBasket_objs_.Clear();
    Pick(camera, touched, camera.old_subPlayer_);

    const bool building = state_ == STATE_BUILD;
    const bool newTile = GameCamera::ConvertScreenToAddress(touched) != touch_posAddress_old;
    // Sends the camera to the touched point without selecting anything. While building, this holds
    // for a tap on any new tile; otherwise only for the first look at a facility.
    if (newTile && (building || IsFirstLookAtFacility(camera))) {
        camera.camera_state_ = GameCamera::CAMERASTATE_MOVE;
        GameCamera::camera_gpos.Set(touched.x, touched.y, GameCamera::camera_gpos.z_);
    } else if (building || camera.subPlayer_ || camera.subTenant_ ||
               ExtendData::Get_extendData(GameCamera::camera_address)) {
        // Hands the tap on as a press of the select key. While building, a second tap on the same
        // tile confirms it even if nothing stands there.
        Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    }
}

void RodovoviForm::OnCameraPinch(const TouchEvent& e) {
    // Neither kind of drag resumes when one finger is lifted; only the next press sets them again.
    touchBuildDrag_ = touchDragCamera_ = false;
    touchPinched_ = true;
    pinchScaleValue_ =
        AppData::Clamp(pinchScaleValue_ + e.pinch, GetScaleMin(), SCALE_MAX + PINCH_SACLE_PADDING);
    // Makes the zoom rest at full size: with a full size of 100 and a padding of 20, values from
    // 100 to 120 all give 100, 130 gives 110 and 90 stays 90.
    SetScale(pinchScaleValue_ > FULL_SIZE ? std::max(pinchScaleValue_ - PINCH_SACLE_PADDING, FULL_SIZE)
                                          : pinchScaleValue_);
}

// Called for a tap only while its debug switch is on. It passes over figures that are not school
// players, and the tap then goes on as usual.
void RodovoviForm::Proc_windowClick() {
    constexpr int TEST_EXPERIENCE = 500;
    for (const auto& walker : SchoolManager::GetInstance().playerList_) {
        if (!walker->IsCharaTypeSchoolPlayer()) continue;
        walker->Stock_exp(TEST_EXPERIENCE);
        walker->Start_addExp(1, Require(walker->GetPlayerData()).Get_lvParam_indexId(), 0, 1);
    }
    Log::Info("test experience given to every member on the map");
}

}  // namespace game
