// The camera's frame: keys, edge scrolling, the fling, gliding and chasing, and the limits on all of them.
#include <algorithm>
#include <cmath>

#include "framework/app/canvas.h"
#include "framework/base/j_system.h"
#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_match.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "resources/common.h"

namespace game {
namespace {

constexpr float FRAME_MILLIS = 50;
constexpr int64_t LONGEST_FRAME_MILLIS = 1000;
/// Slow frames lengthen the cursor's steps, up to this factor.
constexpr float CURSOR_ACCEL_MAX = 2;

/// The cursor's steps until a key has been held for so many frames.
struct SpeedBand {
    int untilFrame;
    int diagonal;
    int straight;
};

// The first band that fits is taken, so they must stay in order of rising frame limits. The speeds
// are pixels per frame.
constexpr Array<SpeedBand, 2> STARTING_SPEEDS = {{3, 4, 3}, {20, 8, 6}};
constexpr SpeedBand FULL_SPEED{0, 10, 12};

// A building dragged this near the view's edge scrolls the map; the bottom bar takes up more.
constexpr int SCROLL_EDGE = 24;
constexpr int SCROLL_EDGE_BOTTOM = 46;

constexpr float FLING_DECAY = 1.75f;
constexpr float FLING_REST = 0.5f;

// A glide slows from its top speed to its least as the goal comes from far to near.
constexpr float GLIDE_NEAR = 10;
constexpr float GLIDE_FAR = 150;
constexpr float GLIDE_SPEED_MIN = 10;
constexpr float GLIDE_SPEED_MAX = 50;

/// How far beyond the outermost tiles the limit rectangle reaches.
constexpr int LIMIT_MARGIN = 120;
// Indexes of CURSOR_LIMIT_OFF.
constexpr int LIMIT_TOP = 0;
constexpr int LIMIT_BOTTOM = 1;
constexpr int LIMIT_LEFT = 2;
constexpr int LIMIT_RIGHT = 3;

struct Directions {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    bool Any() const { return up || down || left || right; }
};

RodovoviForm& SchoolScreen() {
    return Require(AppData::GetInstance().frmRodovovi_);
}

Directions HeldArrows(const Canvas& canvas) {
    return {canvas.CheckKeyState(Canvas::KEY_UP), canvas.CheckKeyState(Canvas::KEY_DOWN),
            canvas.CheckKeyState(Canvas::KEY_LEFT), canvas.CheckKeyState(Canvas::KEY_RIGHT)};
}

bool IsDraggingBuilding() {
    // The view is tested first because it may be null; a true result therefore also meets what
    // WithTouchedEdges() requires.
    const GameView* view = SurfaceManager::view_;
    return view && view->CheckFirstTouch(GameView::ID_CAMERA) && !SchoolScreen().isBuildTrack_ &&
           SchoolScreen().touchBuildDrag_;
}

Directions WithTouchedEdges(Directions keys) {
    const GameView& view = Require(SurfaceManager::view_);
    // Touches add to the held keys and never cancel one. Touch coordinates run downward, so a
    // small y means the upper edge.
    keys.up |= view.lastTouchY < SCROLL_EDGE;
    keys.down |= view.lastTouchY > RodovoviForm::VIEW_H - SCROLL_EDGE_BOTTOM;
    keys.left |= view.lastTouchX < SCROLL_EDGE;
    keys.right |= view.lastTouchX > RodovoviForm::VIEW_W - SCROLL_EDGE;
    return keys;
}

SpeedBand SpeedAfter(int heldFrames, float accel) {
    for (const SpeedBand& band : STARTING_SPEEDS) {
        // A larger factor shortens the bands as well as lengthening the steps, so slow frames
        // reach full speed after about the same time. At factor 2 the limits of 3 and 20 frames
        // become 1 and 10.
        if (heldFrames <= static_cast<int>(band.untilFrame / accel)) return band;
    }
    return FULL_SPEED;
}

/// Diagonal steps follow the edges of the tiles: two across, one up.
Point CursorStep(Directions keys, int heldFrames, float accel) {
    const SpeedBand speed = SpeedAfter(heldFrames, accel);
    // With opposite keys held, right beats left and up beats down.
    const int dx = keys.right ? 1 : keys.left ? -1 : 0;
    const int dy = keys.up ? 1 : keys.down ? -1 : 0;
    if (dx != 0 && dy != 0) {
        // The vertical part is halved after the cut to whole pixels: a speed of 8 at factor 1.5
        // gives 12 across and 6 up.
        const int diagonal = static_cast<int>(speed.diagonal * accel);
        return {dx * diagonal, dy * (diagonal / 2)};
    }
    const int straight = static_cast<int>(speed.straight * accel);
    return {dx * straight, dy * straight};
}

void Fling(GameCamera& camera) {
    Vector3D& speed = camera.touchCameraSpeed_;
    // Both parts must be exactly zero for the fling to be over, which is why the decay below snaps
    // small speeds to zero.
    if (speed.x_ == 0 && speed.z_ == 0) return;
    Vector3D& travel = camera.touchCameraDecimal_;
    travel.Add(speed);
    // The vertical speed is kept in z and runs downward, so its sign turns for the screen's upward
    // y.
    GameCamera::camera_cursor_pos.Add(std::trunc(travel.x_), -std::trunc(travel.z_), 0);
    // The cursor leads and the camera is set onto it, as with a step by key.
    GameCamera::camera_pos = GameCamera::camera_cursor_pos;
    travel = {};
    ++camera.cursorPressCnt_;

    const auto decayed = [](float value) {
        // A speed of 3 falls to 1.71, 0.98 and 0.56, and then to 0, since 0.32 is below the
        // resting limit.
        const float slower = value / FLING_DECAY;
        return std::abs(slower) < FLING_REST ? 0 : slower;
    };
    speed = {decayed(speed.x_), speed.y_ / FLING_DECAY, decayed(speed.z_)};
}

bool IsAtOrigin(const Vector3D& pos) {
    return pos.x_ == 0 && pos.z_ == 0;
}

/// False when the glide was called off.
bool Glide(GameCamera& camera) {
    const Vector3D goal = GameCamera::camera_gpos;
    if (IsAtOrigin(goal)) {
        camera.camera_state_ = GameCamera::CAMERASTATE_NORMAL;
        return false;
    }
    const Vector3D way = GameUtil::Sub(goal, GameCamera::camera_pos);
    const float distance =
        static_cast<float>(std::sqrt(static_cast<double>(way.x_ * way.x_ + way.y_ * way.y_)));
    const float speed =
        GameUtil::RateConvert(distance, GLIDE_NEAR, GLIDE_FAR, GLIDE_SPEED_MIN, GLIDE_SPEED_MAX, true);
    // When the rest of the way is shorter than this frame's step, the camera is put exactly on the
    // goal; a full step would carry it past and back again.
    if (distance < speed) {
        // Up to here only the camera has moved. Landing brings the cursor along, which keeps the
        // first normal frame from jumping back to the old cursor.
        camera.SetCameraPos({goal.x_, goal.y_, GameCamera::camera_cursor_pos.z_});
        camera.camera_state_ = GameCamera::CAMERASTATE_NORMAL;
    } else {
        camera.camera_v = {speed * way.x_ / distance, speed * way.y_ / distance, 0};
        GameCamera::camera_pos.Add(camera.camera_v);
    }
    return true;
}

void EndChase(GameCamera& camera) {
    camera.subPlayer_ = nullptr;
    camera.camera_state_ = GameCamera::CAMERASTATE_NORMAL;
}

/// False when the figure stands nowhere.
bool Chase(GameCamera& camera) {
    // On any other state of the school screen the chase waits without ending, and the caller still
    // refreshes the cursor's tile.
    if (SchoolScreen().state_ != RodovoviForm::STATE_MAIN) return true;
    if (!camera.subPlayer_) {
        EndChase(camera);
        return true;
    }
    // A figure at the ground's origin counts as having no place, and following it would throw the
    // view there.
    if (IsAtOrigin(camera.subPlayer_->pos_)) {
        EndChase(camera);
        return false;
    }
    const Point spos = GameCamera::ConvertGlobalToScreen(camera.subPlayer_->pos_);
    camera.SetCameraPos(Vector3D(spos.x, spos.y, 0));
    // Comes after the move because ending the chase clears the figure. One that has left the list
    // can still be read through the shared pointer, so the camera goes to its last position before
    // letting go.
    if (!camera.schoolManager_->playerList_.Contains(camera.subPlayer_)) EndChase(camera);
    return true;
}

/// Left-top and right-bottom of the map's tiles with the margin around them.
Array<Point, 2> LimitRect(const AppData& apdat, bool isMatch) {
    const auto sposAt = [&](int x, int y) {
        return isMatch ? Map::GetMapchip({x, y}).spos_ : MapMain::MAPCHIP_SPOS[y][x];
    };
    // The grid must already hold at least one row with a tile, or these indexes become -1.
    const int lastY = (isMatch ? apdat.mapchipMatch_.Size() : MapMain::MAPCHIP_SPOS.Size()) - 1;
    const int lastX = (isMatch ? GridWidth(apdat.mapchipMatch_) : MapMain::MAPCHIP_SPOS[0].Size()) - 1;
    // The four corner tiles are the extremes of the diamond: (0, 0) lies furthest left, (0, lastY)
    // highest, (lastX, lastY) furthest right and (lastX, 0) lowest.
    return {{sposAt(0, 0).x - LIMIT_MARGIN, sposAt(0, lastY).y + LIMIT_MARGIN},
            {sposAt(lastX, lastY).x + LIMIT_MARGIN, sposAt(lastX, 0).y - LIMIT_MARGIN}};
}

/// When the bounds cross, the upper one wins.
void Confine(float& value, float lower, float upper) {
    // std::clamp would be undefined for crossed bounds. Here a lower bound of 10 and an upper one
    // of 8 give 8.
    value = std::min(std::max(value, lower), upper);
}

}  // namespace

// Runs the frame in a fixed order: time first, because the key steps depend on it, then the
// movement of the current state, then the cursor's tile from the final position.
void GameCamera::Update_cameraPos() {
    const int64_t now = JSystem::CurrentTimeMillis();
    // The first call measures from time 0 and is cut to a second; a clock set back counts as no
    // time at all.
    diffKeyTime_ = std::clamp<int64_t>(now - lastKeyTime_, 0, LONGEST_FRAME_MILLIS);
    lastKeyTime_ = now;
    // Frames of up to 50 ms give factor 1, 75 ms gives 1.5, and 100 ms or more gives 2.
    cursorAccel_ = std::clamp(diffKeyTime_ / FRAME_MILLIS, 1.0f, CURSOR_ACCEL_MAX);
    camera_old_pos = camera_pos;

    if (cursorCnt_ < CURSOR_MAX) ++cursorCnt_;
    // Reset after counting, so a held arrow leaves the count at 0 and the cursor shows in this
    // same frame.
    if (HeldArrows(*canvas_).Any()) cursorCnt_ = 0;

    switch (camera_state_) {
        case CAMERASTATE_MOVE:
            // A glide that was called off, like a chase that lost its figure's place, ends the
            // frame here and leaves the cursor's pixel and tile as they were.
            if (!Glide(*this)) return;
            break;
        case CAMERASTATE_CHASE:
            if (!Chase(*this)) return;
            break;
        case CAMERASTATE_NORMAL:
            Update_normal_camera();
            // Only the normal state is held to the limits. A glide or chase may stand beyond them
            // until the first normal frame pulls the camera back.
            ChCameraRect();
            break;
        default: break;
    }
    camera_spos = ToPixel(camera_cursor_pos);
    camera_address = ConvertScreenToAddress(camera_spos);
}

void GameCamera::Update_normal_camera() {
    const bool isDragging = IsDraggingBuilding();
    const Directions arrows = HeldArrows(*canvas_);
    const Point step =
        CursorStep(isDragging ? WithTouchedEdges(arrows) : arrows, cursorPressCnt_, cursorAccel_);
    camera_v = Vector3D(step.x, step.y, 0);
    if (step == Point{}) {
        // Letting go starts the next press at the slowest band again. A fling moves the map only
        // while no key or edge does, and waits with its speed unchanged meanwhile.
        cursorPressCnt_ = 0;
        Fling(*this);
        return;
    }
    // Counted after the step was chosen, so the first frame of a press is looked up as 0.
    ++cursorPressCnt_;
    camera_cursor_pos.Add(camera_v);
    if (isDragging) {
        // While a building is dragged, both move by the same step and the cursor keeps its
        // distance from the view's centre. Otherwise the camera is centred on the cursor.
        camera_pos.Add(camera_v);
    } else {
        camera_pos = camera_cursor_pos;
    }
}

void GameCamera::ChCameraRect() {
    if (!CAMERA_LIMIT) return;
    const bool isMatch = udat_->IsMatchForm();
    // Worked out anew on each call, so the limits follow a change of screen or of the map's size.
    CAMERA_RECT = LimitRect(*apdat_, isMatch);
    const auto [left, top] = CAMERA_RECT[0];
    const auto [right, bottom] = CAMERA_RECT[1];
    // Takes the margin off again: the view's centre stops at the outermost tiles, while the cursor
    // may enter the margin. The camera must be confined first, because the cursor's bounds are
    // built around it.
    Confine(camera_pos.x_, left + LIMIT_MARGIN, right - LIMIT_MARGIN);
    Confine(camera_pos.y_, bottom + LIMIT_MARGIN, top - LIMIT_MARGIN);

    const int halfW = (isMatch ? RodovoviMatchForm::GAME_VIEW_W : RodovoviForm::GAME_VIEW_W) / 2;
    const int halfH = (isMatch ? RodovoviMatchForm::GAME_VIEW_H : RodovoviForm::GAME_VIEW_H) / 2;
    const int viewTop = isMatch ? RodovoviMatchForm::VIEW_Y : 0;
    Vector3D& cursor = camera_cursor_pos;
    Confine(cursor.x_, camera_pos.x_ - halfW, camera_pos.x_ + halfW);
    // With y upward, the strip above the match view lowers only the upper bound.
    Confine(cursor.y_, camera_pos.y_ - halfH, halfH - viewTop + camera_pos.y_);
    // The map's own limits come last and so win over the view's. The offsets pull the right edge
    // in by 5 and raise the bottom by 5.
    Confine(cursor.x_, left + CURSOR_LIMIT_OFF[LIMIT_LEFT], right + CURSOR_LIMIT_OFF[LIMIT_RIGHT]);
    Confine(cursor.y_, bottom + CURSOR_LIMIT_OFF[LIMIT_BOTTOM], top + CURSOR_LIMIT_OFF[LIMIT_TOP] - viewTop);
}

bool GameCamera::Is_drawAbleCursor() const {
    const int form = apdat_->GetTopFormId();
    const bool isOnMap = form == AppData::FORMID_RODOVOVI || form == AppData::FORMID_RODOVOVI_MATCH;
    return isOnMap && flg_disp && cursorCnt_ < CURSOR_MAX;
}

void GameCamera::DrawCursor(Graphics& g) {
    if (!Is_drawAbleCursor()) return;
    // The camera is already subtracted here, so the conversion that does not subtract it again is
    // the right one.
    const Point at =
        ConvertScreenToCamera_staticRender(ToPixel(GameUtil::Sub(camera_cursor_pos, camera_pos)));
    const int scale = SchoolScreen().scale_;
    // Multiplies before dividing, so that whole-number division does not lose the scale: 50 at
    // zoom 150 becomes 75.
    g.DrawImage(Require(apdat_->resCom_).GetImage(RESCOM_IMG_MAP_CURSOR), at.x * scale / 100,
                at.y * scale / 100);
}

bool GameCamera::Is_inScreen(int sx, int sy) {
    const RodovoviForm& screen = SchoolScreen();
    const auto isWithin = [&](float offset, int extent) {
        return static_cast<int>(std::abs(offset)) * 100 / screen.scale_ <= extent / 2;
    };
    return isWithin(camera_pos.x_ - sx, screen.GetGameWidth()) &&
           isWithin(camera_pos.y_ - sy, screen.GetGameHeight());
}

bool GameCamera::ChDisplayable(int c_x, int c_y, int w, int h) {
    // Allows the full size on both sides, whichever corner or centre the point stands for. With w
    // = 40, a point at x = -40 still counts and one at -41 does not.
    return c_x + w >= 0 && c_y + h >= 0 && RodovoviForm::GAME_VIEW_W >= c_x - w &&
           RodovoviForm::GAME_VIEW_H >= c_y - h;
}

void GameCamera::Save_cameraPos() {
    // There is one slot, so a second save replaces the first. The position also becomes the
    // initial one, which restoring does not undo.
    save_camera_pos_ = camera_pos;
    save_camera_old_pos_ = camera_old_pos;
    save_camera_cursor_pos_ = camera_cursor_pos;
    save_main_scale_ = SchoolScreen().scale_;
    setCameraPosInit(camera_pos);
}

void GameCamera::Back_cameraPos() {
    // Expects an earlier save; without one the positions are the vectors' defaults. The camera's
    // state is not part of what is restored.
    camera_pos = save_camera_pos_;
    camera_old_pos = save_camera_old_pos_;
    camera_cursor_pos = save_camera_cursor_pos_;
    SchoolScreen().scale_ = save_main_scale_;
}

void GameCamera::setCameraPosInit(const Vector3D& pos) {
    camera_pos_init_ = pos;
}

void GameCamera::SetCameraPos(const Vector3D& pos) {
    // Both must be set together: the next normal step puts the camera on the cursor and would undo
    // a move of the camera alone.
    camera_pos = camera_cursor_pos = pos;
}

}  // namespace game
