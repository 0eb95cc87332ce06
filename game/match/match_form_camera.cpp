// Touches on the field: dragging the view, picking a player and pinching to zoom.
#include <algorithm>
#include <cstdlib>

#include "framework/app/canvas.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/my_config.h"
#include "game/ui/game_view.h"
#include "game/ui/map_view.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "platform/input.h"

namespace game {

using namespace map_view;

// Turns touches on the field into camera moves, zoom changes and player picks. A press stores the
// finger's place and the camera's place, a drag sets the camera from those two, and the release
// decides whether it glides on. Sizes are the view's pixels times FULL_SIZE over scale_, so
// doubling the scale halves the part of the park in view. Zoom requests go through SetScale, which
// keeps the cached view size and the static layer in step with scale_.
int RodovoviMatchForm::GetGameWidth() const {
    return (GameView::GetInstance().GetGameWidth() - VIEW_X) * FULL_SIZE / scale_;
}

int RodovoviMatchForm::GetGameHeight() const {
    return (GameView::GetInstance().GetGameHeight() - VIEW_Y) * FULL_SIZE / scale_;
}

int RodovoviMatchForm::GetScaleMin() const {
    return MyConfig::RODOVOVIMATCHFORM_SCALE_MIN;
}

int RodovoviMatchForm::GetScaleMax() const {
    return SCALE_MAX;
}

// Refills one member on every call and returns a reference to it, so a result that is held changes
// with the next call.
const Array<int, 2>& RodovoviMatchForm::GetScaleRange() {
    getScaleRange_tmp = {GetScaleMin(), GetScaleMax()};
    return getScaleRange_tmp;
}

void RodovoviMatchForm::SetScale(int scale) {
    const auto& range = GetScaleRange();
    scale = std::clamp(scale, range[0], range[1]);
    if (scale == scale_) return;
    scale_ = scale;
    // The sizes divide by scale_, so they can be taken only after it is stored.
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
    SetAllDraw();
}

// Keeps the raw pinch value apart from the scale, so that the zoom rests at FULL_SIZE for a
// stretch of PINCH_SACLE_PADDING. Half a padding above FULL_SIZE still gives FULL_SIZE, and the
// top raw value gives exactly GetScaleMax().
void RodovoviMatchForm::SetPinchValue(int value) {
    pinchScaleValue_ = std::clamp(value, GetScaleMin(), GetScaleMax() + PINCH_SACLE_PADDING);
    SetScale(pinchScaleValue_ > FULL_SIZE ? std::max(pinchScaleValue_ - PINCH_SACLE_PADDING, FULL_SIZE)
                                          : pinchScaleValue_);
}

void RodovoviMatchForm::SetCursorPosition(int x, int y) {
    if (gameManager_->IsCameraMoveAuto()) return;
    GameCamera::camera_cursor_pos.Set(x, y, GameCamera::camera_cursor_pos.z_);
    GameCamera::GetInstance().ChCameraRect();
}

void RodovoviMatchForm::SetCameraPosition(int x, int y) {
    if (gameManager_->IsCameraMoveAuto()) return;
    GameCamera::camera_pos.Set(x, y, GameCamera::camera_cursor_pos.z_);
    SetCursorPosition(x, y);
}

void RodovoviMatchForm::OnTouchCamera(const TouchEvent& e) {
    switch (e.type) {
        case TouchEvent::TYPE_DOWN: OnCameraDown(e); break;
        case TouchEvent::TYPE_GRID_DRAG: OnCameraDrag(e); break;
        case TouchEvent::TYPE_UP: OnCameraUp(e); break;
        case TouchEvent::TYPE_CLICK:
            if (state_ == STATE_DIGEST) canvas_->KeyClick(Canvas::KEY_SELECT);
            if (MyConfig::DEBUG_CHMODE_MATCH_CH_SAVELOAD) gameManager_->Proc_matchWindowClick();
            break;
        case TouchEvent::TYPE_PINCH:
            SetPinchValue(pinchScaleValue_ + e.pinch);
            // The finger left after a pinch must not pull the view, so dragging stays off until
            // the next press.
            touchDragCamera_ = false;
            break;
    }
}

void RodovoviMatchForm::OnCameraDown(const TouchEvent& e) {
    GameCamera& camera = GameCamera::GetInstance();
    const Point touched = TouchedPosition(e, scale_);
    // OnCameraUp takes an empty list to mean that no drag happened.
    touchCameraPoint_.Clear();
    camera.touchCameraSpeed_ = {};
    touchDragCamera_ = buildLock_ = true;
    buildDownX_ = e.x;
    buildDownY_ = e.y;
    touch_startDragPos = ToMapUnits(e.x, e.y - VIEW_Y, scale_);
    touch_startDragSPosCenter = {static_cast<int>(GameCamera::camera_pos.x_),
                                 static_cast<int>(GameCamera::camera_pos.y_)};

    const bool isLive = state_ == STATE_RODOVOVI;
    // Has no effect while the camera moves by itself; such a press is passed to the engine as a
    // click below.
    if (isLive) SetCursorPosition(touched.x, touched.y);
    if (gameManager_->IsCameraMoveAuto()) {
        gameManager_->Update_matchInfo(GameManager::MATCHINFO_TYPE_CHANGEMODE,
                                       GameManager::MATCHINFO_TOUCHTYPE_CLICK);
    }
    if (!isLive) return;
    camera.Collision(touched.x, touched.y, nullptr);
    if (camera.subPlayer_) view_->AddEffect(TouchEffect::ID_HUMAN, 0, 0, nullptr, camera.subPlayer_);
}

void RodovoviMatchForm::OnCameraDrag(const TouchEvent& e) {
    if (platform::Input::GetTouchCount() > 1) return;
    // Holds the view still until the finger is more than DEAD_ZONE away on either axis; after
    // that, coming back near the start still drags.
    if (buildLock_ && std::abs(buildDownX_ - e.x) <= DEAD_ZONE && std::abs(buildDownY_ - e.y) <= DEAD_ZONE)
        return;
    buildLock_ = false;
    if (touchDragCamera_) {
        // Measured from the press and not from the last event, so rounding does not add up. From a
        // camera at (100, 100), a move of (10, 5) gives (90, 105).
        const Point moved = ToMapUnits(e.x, e.y - VIEW_Y, scale_) - touch_startDragPos;
        SetCameraPosition(touch_startDragSPosCenter.x - moved.x, touch_startDragSPosCenter.y + moved.y);
    }
    touchCameraPoint_.InsertElementAt(ToMapUnits(e.dx, e.dy, scale_), 0);
    // The newest step is at the front, so the cut drops the oldest.
    if (touchCameraPoint_.Size() > DRAG_STEPS_KEPT) touchCameraPoint_.SetSize(DRAG_STEPS_KEPT);
}

void RodovoviMatchForm::OnCameraUp(const TouchEvent& e) {
    GameCamera& camera = GameCamera::GetInstance();
    camera.flg_disp = true;
    if (touchCameraPoint_.IsEmpty()) {
        camera.cursorCnt_ = 0;
    } else if (touchDragCamera_) {
        const Point glide = ToMapUnits(e.dx, e.dy, scale_) - touchCameraPoint_.FirstElement();
        // The vertical part of the glide goes into the third component.
        camera.touchCameraSpeed_.Set(glide.x, 0, glide.y);
        camera.touchCameraDecimal_ = {};
    }
}

}  // namespace game
