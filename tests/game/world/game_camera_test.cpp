/*
 * Checks the camera's conversions between world, screen, view and tile coordinates, its movement
 * by keys, fling, glide and automatic travel, its limits at the edges of the map, and its save
 * record. Much of GameCamera's state is static, so the fixture puts position, limit and view size
 * back before a test starts. Hold sets the keys and StepAfter runs the frames; tests of movement
 * compare whole pixels or the position after a known number of calls.
 */
#include "game/world/game_camera.h"

#include <limits>

#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "game/state/club/user_data.h"
#include "game/ui/rodovovi_form.h"
#include "tests/support/game/map_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

/// A camera at the origin, free of limits, with a view of 400 x 201.
class Camera : public SchoolMapTest {
protected:
    Camera() {
        camera.apdat_ = &apdat;
        camera.canvas_ = &Canvas::GetInstance();
        GameCamera::udat_ = &UserData::GetInstance();
        camera.Init();
        camera.SetCameraPos({});
        GameCamera::CAMERA_LIMIT = false;
        RodovoviForm::GAME_VIEW_W = 400;
        RodovoviForm::GAME_VIEW_H = 201;
        GameCamera::SetDrawCenter(0, 0, 400, 201);
        // The canvas outlives a test: no key of an earlier one is still held.
        Hold(0);
    }

    // Also sets the press counter to 0, so that a case starts at the slowest speed and not at the
    // one the case before had reached.
    void Hold(int keys) {
        camera.canvas_->ClearKeyBuffer();
        camera.canvas_->KeyDown(keys);
        camera.canvas_->DecideKeyState();
        camera.cursorPressCnt_ = 0;
    }

    /// How far the camera has moved in the last of so many frames.
    Point StepAfter(int frames) {
        // Set again in each frame, so only the last step is measured; `frames` must be at least 1.
        Point before;
        for (int i = 0; i < frames; ++i) {
            before = GameCamera::ToPixel(GameCamera::camera_pos);
            camera.Update_normal_camera();
        }
        return GameCamera::ToPixel(GameCamera::camera_pos) - before;
    }

    GameCamera camera;
};

TEST_F(Camera, ProjectsTowardZero) {
    // The rows fit x = 0.3 * (x + z) and y = 0.15 * (z - x) + height, cut toward zero. World x 333
    // gives 99.9 and -49.95, hence (99, -49); rounding down would give -50.
    const struct {
        Vector3D global;
        Point screen;
    } cases[] = {{{100, 0, 200}, {90, 15}},
                 {{333, 0, 0}, {99, -49}},
                 {{-50, 0, 0}, {-15, 7}},
                 {{50, 75.9f, 50}, {30, 75}}};
    for (const auto& c : cases) EXPECT_EQ(GameCamera::ConvertGlobalToScreen(c.global), c.screen);
    EXPECT_EQ(GameCamera::ConvertScreenToGlobal(Point{90, 15}), Vector3D(100, 0, 200));
    EXPECT_EQ(GameCamera::ConvertScreenToAddress(GameCamera::CAMERA_INIT_POS_MAIN), (Point{13, 10}));
    EXPECT_EQ(GameCamera::ConvertGlobalToAddressMN({179, 0, 280}), (Point{3, 4}));
    EXPECT_EQ(GameCamera::ConvertGlobalToCamera_digest({700, 21, 0}), (Point{64, 23}));

    // The camera is cut to pixel (50, -20), so the point is 3 to the right and 4 above it. From
    // the middle of the view, 200 across and 101 down, that is (203, 97), as y grows downward
    // there. The static version takes the offset (3, 4) itself and must agree.
    camera.SetCameraPos({50.9f, -20.9f, 0});
    EXPECT_EQ(GameCamera::ConvertScreenToCamera(53, -16), (Point{203, 97}));
    EXPECT_EQ(GameCamera::ConvertScreenToCamera_staticRender({3, 4}), (Point{203, 97}));
}

TEST_F(Camera, ShiftsTheGridByHalfATileInAMatch) {
    EXPECT_EQ(GameCamera::ConvertGlobalToAddress({149, 0, 50}), (Point{1, 0}));
    // In a match 50 is taken from x and added to z. (149, 50) becomes (99, 100), which is tile (0,
    // 1) with (99, 0) left over inside it.
    UserData::GetInstance().isMatchForm_ = true;
    EXPECT_EQ(GameCamera::ConvertGlobalToAddress({149, 0, 50}), (Point{0, 1}));
    EXPECT_EQ(GameCamera::ConvertGlobalToAddressInfo({149, 0, 50}), (Point{99, 0}));
}

TEST_F(Camera, SpeedsUpWhileAKeyIsHeld) {
    // The frame counts lie next to changes of speed: a diagonal step goes from 4 to 8 between
    // frames 4 and 5, and a straight one is 6 in frame 21 but 12 in frame 22. Diagonals keep y at
    // half of x, the slope of the tiles' edges. With up and down both held, up wins.
    const struct {
        int keys, frames;
        Point step;
    } cases[] = {{Canvas::KEY_RIGHT | Canvas::KEY_UP, 4, {4, 2}},
                 {Canvas::KEY_RIGHT | Canvas::KEY_DOWN, 5, {8, -4}},
                 {Canvas::KEY_LEFT | Canvas::KEY_DOWN, 22, {-10, -5}},
                 {Canvas::KEY_LEFT, 21, {-6, 0}},
                 {Canvas::KEY_UP | Canvas::KEY_DOWN, 22, {0, 12}}};
    for (const auto& c : cases) {
        Hold(c.keys);
        EXPECT_EQ(StepAfter(c.frames), c.step) << c.frames;
    }
    camera.cursorAccel_ = 2;
    Hold(Canvas::KEY_RIGHT);
    EXPECT_EQ(StepAfter(3), (Point{12, 0}));
}

TEST_F(Camera, AFlingDiesAway) {
    camera.touchCameraSpeed_ = {10, 0, 10};
    for (const int step : {10, 5, 3, 1, 1, 0}) EXPECT_EQ(StepAfter(1), (Point{step, -step}));
    // The speed has to end at exactly zero, so that no fraction is left to move the camera later.
    EXPECT_EQ(camera.touchCameraSpeed_, Vector3D());
}

TEST_F(Camera, AGlideSlowsDownAndTakesTheCursorAlongAtTheEnd) {
    GameCamera::camera_gpos = {200, 0, 0};
    camera.ChangeCameraState(GameCamera::CAMERASTATE_MOVE);
    for (const float x : {50.0f, 100.0f, 135.71f}) {
        camera.Update_cameraPos();
        EXPECT_NEAR(GameCamera::camera_pos.x_, x, 0.01);
    }
    // The cursor stays behind during the glide and jumps to the goal once the state is back to
    // normal.
    EXPECT_EQ(GameCamera::camera_cursor_pos, Vector3D());
    for (int i = 0; i < 4; ++i) camera.Update_cameraPos();
    EXPECT_EQ(camera.camera_state_, GameCamera::CAMERASTATE_NORMAL);
    EXPECT_EQ(GameCamera::camera_cursor_pos, Vector3D(200, 0, 0));
}

TEST_F(Camera, StaysOverTheMapWithTheCursorInView) {
    LayOut({"....", "....", "...."});
    GameCamera::CAMERA_LIMIT = true;
    camera.SetCameraPos({999, 999, 0});
    camera.ChCameraRect();
    EXPECT_EQ(GameCamera::camera_pos, Vector3D(150, 45, 0));
    // The cursor is pulled in to 115 right of the camera and 100 above it: 150 + 115 = 265 and 45
    // + 100 = 145. On the other side the margins are 120 and 100.
    EXPECT_EQ(GameCamera::camera_cursor_pos, Vector3D(265, 145, 0));

    camera.SetCameraPos({-999, -999, 0});
    camera.ChCameraRect();
    EXPECT_EQ(GameCamera::camera_pos, Vector3D(0, -30, 0));
    EXPECT_EQ(GameCamera::camera_cursor_pos, Vector3D(-120, -130, 0));
}

TEST_F(Camera, ReportsItsArrivalOneCallLaterAndKeepsABaseInSight) {
    // A call moves at most 10. The third one arrives but still returns false; the fourth finds
    // nothing left to do and returns true.
    for (const float x : {10, 20, 25}) {
        EXPECT_FALSE(camera.Update_autoMoveToGoalPos({25, 0}));
        EXPECT_EQ(GameCamera::camera_pos.x_, x);
    }
    EXPECT_TRUE(camera.Update_autoMoveToGoalPos({25, 0}));
    camera.Update_autoMoveToGoalPos_dispBasePos({25, 0}, {-75, 85});
    // Stopping at x 10 instead of the goal 25 keeps the base at -75 within 85 of the camera.
    EXPECT_EQ(GameCamera::camera_pos, Vector3D(10, 0, 0));
}

TEST_F(Camera, EveryFieldComesBackFromTheSaveInItsOwnPlace) {
    float next = 1;
    const auto distinct = [&] {
        // The three fractions differ, so a swapped axis or a value cut to a whole number shows up
        // in the bytes.
        const Vector3D position{next + 0.5f, next + 1.25f, next + 2.75f};
        next += 3;
        return position;
    };
    using C = GameCamera;
    for (Vector3D* position : {&C::camera_pos, &C::camera_old_pos, &C::camera_cursor_pos,
                               &camera.camera_pos_init_, &camera.camera_v, &C::camera_gpos,
                               &C::save_camera_pos_, &C::save_camera_old_pos_, &C::save_camera_cursor_pos_}) {
        *position = distinct();
    }
    C::camera_spos = {101, 102};
    C::camera_address = {103, 104};
    camera.camera_state_ = C::CAMERASTATE_CHASE;
    camera.cursorPressCnt_ = 105;
    camera.save_main_scale_ = 106;
    const Bytes saved = SavedBytes(camera);

    // Wipes the fields first; otherwise one that the load skips would still hold the right value,
    // and the static ones are shared.
    camera.Init();
    camera.SetCameraPos({});
    LoadBytes(camera, saved);
    EXPECT_EQ(SavedBytes(camera), saved);
}

TEST_F(Camera, SurvivesASaveOf136BytesAndRefusesNonsense) {
    camera.SetCameraPos({1, 2, 0});
    camera.save_main_scale_ = 150;
    const Bytes saved = SavedBytes(camera);
    // Nine vectors of 12 bytes and seven numbers of 4: 108 + 28 = 136.
    EXPECT_EQ(saved.size(), 136u);
    camera.Init();
    LoadBytes(camera, saved);
    EXPECT_EQ(SavedBytes(camera), saved);

    camera.save_main_scale_ = 0;
    EXPECT_THROW(LoadBytes(camera, SavedBytes(camera)), IOException);
    camera.Init();
    // Comparisons with NaN are false, so a plain test for "too small or too large" would let it
    // through.
    GameCamera::camera_pos.x_ = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(LoadBytes(camera, SavedBytes(camera)), IOException);
}

}  // namespace
}  // namespace game
