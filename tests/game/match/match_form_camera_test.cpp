/*
 * Drives the match screen's camera with made-up touch events and checks the pinch zoom, the
 * dragging of the field and the glide after the finger lifts. The fixture puts the form into a
 * state that takes camera touches, and the events go straight to OnTouchCamera. Zoom and camera
 * position carry over from event to event, so the order of the touches matters.
 */
#include "framework/app/touch_event.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/world/game_camera.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class MatchCamera : public GameTest {
protected:
    MatchCamera() {
        form.gameManager_ = &GameManager::GetInstance();
        form.gameManager_->paramI_[GameManager::PARAMI_MATCHINFO_MOVETYPE] =
            GameManager::MATCHINFOTYPE_MANUAL;
        form.state_ = RodovoviMatchForm::STATE_MINIGAME;
        GameCamera::CAMERA_LIMIT = false;
    }

    void Touch(int type, int x = 0, int y = 0, int dx = 0) {
        TouchEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.dx = dx;
        form.OnTouchCamera(e);
    }

    void PinchTo(int value) {
        TouchEvent e;
        e.type = TouchEvent::TYPE_PINCH;
        // A pinch event carries a change, not a position, so the value already reached is taken
        // off.
        e.pinch = value - form.pinchScaleValue_;
        form.OnTouchCamera(e);
    }

    RodovoviMatchForm form;
    GameCamera& camera = GameCamera::GetInstance();
};

// Pinch values from 100 to 140 rest at zoom 100, and beyond that the zoom is 40 less: 141 gives
// 101. The ends are 50 and 200. The rows depend on their order, since 140 needs no redraw only
// because the zoom was 100 before it.
TEST_F(MatchCamera, ThePinchZoomRestsAtFullSize) {
    const struct {
        int pinch, zoom;
        bool redraws;
    } cases[] = {{10, 50, true}, {100, 100, true}, {140, 100, false}, {141, 101, true}, {300, 200, true}};
    for (const auto& c : cases) {
        form.isUpdateStaticRender = false;
        PinchTo(c.pinch);
        EXPECT_EQ(form.scale_, c.zoom) << c.pinch;
        EXPECT_EQ(form.isUpdateStaticRender, c.redraws) << c.pinch;
    }
}

TEST_F(MatchCamera, TheFieldFollowsAFingerThatLeavesItsDeadZoneAndGlidesOn) {
    PinchTo(50);
    GameCamera::camera_pos = {500, 20, 0};
    Touch(TouchEvent::TYPE_DOWN, 100, 100);
    Touch(TouchEvent::TYPE_GRID_DRAG, 103, 103, 3);
    EXPECT_EQ(GameCamera::camera_pos, Vector3D(500, 20, 0));
    // Four pixels leave the dead zone, and the whole way from the first touch counts. At zoom 50 a
    // pixel is two units, so (4, 3) moves the camera by (-8, +6).
    Touch(TouchEvent::TYPE_GRID_DRAG, 104, 103, 1);
    EXPECT_EQ(GameCamera::camera_pos, Vector3D(492, 26, 0));
    Touch(TouchEvent::TYPE_UP, 104, 103);
    // The glide takes its speed from the last drag alone: 1 pixel at zoom 50 gives -2.
    EXPECT_EQ(camera.touchCameraSpeed_, Vector3D(-2, 0, 0));
}

}  // namespace
}  // namespace game
