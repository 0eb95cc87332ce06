/*
 * Keeps the map camera's position in its several coordinate forms, the bounds of the map and view,
 * and a second, saved set of positions with a zoom. The single instance is made and reset on first
 * use. Moving code changes `camera_pos`; the pixel and global forms follow only when
 * RecordViewCentre is called. Saving writes the live state first and the saved set after it, and
 * loading must read in that same order, refusing positions that are out of range.
 */
#include "game/world/game_camera.h"

#include <cmath>

#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

constexpr int NORMAL_SCALE = 100;
/// Far beyond any map, and well within what can be turned into pixels.
constexpr float FARTHEST_POSITION = 1e7f;

void WritePoint(OutputStream& os, Point point) {
    StreamUtil::WriteInt(os, point.x);
    StreamUtil::WriteInt(os, point.y);
}

Point ReadPoint(InputStream& is) {
    const int x = StreamUtil::ReadInt(is);
    const int y = StreamUtil::ReadInt(is);
    return {x, y};
}

Vector3D ReadPosition(InputStream& is) {
    const Vector3D pos = StreamUtil::ReadVector3D(is);
    for (const float value : {pos.x_, pos.y_, pos.z_}) {
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // along with infinity and values beyond the limit.
        if (!(std::abs(value) <= FARTHEST_POSITION))
            throw IOException("the saved camera is nowhere near the map");
    }
    return pos;
}

}  // namespace

// The pointer is set before the other singletons are fetched, so a call back into here meanwhile
// finds this object rather than making a second. Init comes last, once the links are in place.
GameCamera& GameCamera::GetInstance() {
    if (!instance) {
        instance = new GameCamera;
        instance->apdat_ = &AppData::GetInstance();
        instance->canvas_ = &Canvas::GetInstance();
        udat_ = &UserData::GetInstance();
        instance->schoolManager_ = &SchoolManager::GetInstance();
        instance->Init();
    }
    return *instance;
}

void GameCamera::Init() {
    camera_pos = camera_old_pos = camera_cursor_pos = camera_pos_init_ = CAMERA_INIT_POS_MAIN;
    save_camera_pos_ = save_camera_old_pos_ = save_camera_cursor_pos_ = CAMERA_INIT_POS_MAIN;
    save_main_scale_ = NORMAL_SCALE;
    camera_spos = camera_address = {};
    camera_v = camera_gpos = {};
    camera_state_ = CAMERASTATE_NORMAL;
    cursorPressCnt_ = 0;
    CAMERA_BASE_GPOS = ConvertScreenToGlobal(Point{});
}

void GameCamera::SetDrawCenter(int viewX, int viewY, int viewW, int viewH) {
    DRAW_VIEW_X = viewX;
    DRAW_VIEW_Y = viewY;
    DRAW_VIEW_W = viewW;
    DRAW_VIEW_H = viewH;
    DRAW_CENTER_X = (viewX + viewW) / 2;
    DRAW_CENTER_Y = (viewY + viewH) / 2;
}

// Centres the map on the origin with y growing upwards. Right and bottom are derived from the
// opposite side, so an odd size loses no pixel: a width of 101 gives -50 and 51. The map's width
// and height must be set first.
void GameCamera::SetMapPosData() {
    MAP_SCREEN_LEFT = MAP_SCREEN_W / -2;
    MAP_SCREEN_RIGHT = MAP_SCREEN_W + MAP_SCREEN_LEFT;
    MAP_SCREEN_TOP = MAP_SCREEN_H / 2;
    MAP_SCREEN_BOTTOM = MAP_SCREEN_TOP - MAP_SCREEN_H;
}

// Takes the present position as the old one and asks for the static part of the map to be drawn
// again.
void GameCamera::SetMapMainBasePos() {
    camera_old_pos = camera_pos;
    MapMain::RequestStaticRedraw();
}

// The global position is computed from the pixel one, so the two agree and the pixel one must be
// set first.
void GameCamera::RecordViewCentre() {
    camera_spos = ToPixel(camera_pos);
    camera_gpos = ConvertScreenToGlobal(camera_spos);
}

void GameCamera::Serialize(OutputStream& os) const {
    SerializeMatchData(os);
    StreamUtil::WriteInt(os, cursorPressCnt_);
    StreamUtil::WriteVector3D(os, save_camera_pos_);
    StreamUtil::WriteVector3D(os, save_camera_old_pos_);
    StreamUtil::WriteVector3D(os, save_camera_cursor_pos_);
    StreamUtil::WriteInt(os, save_main_scale_);
}

// Fields are replaced as they are read, so an exception leaves the earlier ones already changed.
void GameCamera::Deserialize(InputStream& is) {
    DeserializeMatchData(is);
    cursorPressCnt_ = StreamUtil::ReadInt(is);
    save_camera_pos_ = ReadPosition(is);
    save_camera_old_pos_ = ReadPosition(is);
    save_camera_cursor_pos_ = ReadPosition(is);
    // Checked in a local first, so that a zoom of zero or less never reaches the field.
    const int scale = StreamUtil::ReadInt(is);
    if (scale <= 0) throw IOException("the saved camera has no zoom");
    save_main_scale_ = scale;
}

// The live state alone; Serialize adds the press count and the saved set. Any change of order or
// type here must be made in DeserializeMatchData too.
void GameCamera::SerializeMatchData(OutputStream& os) const {
    StreamUtil::WriteVector3D(os, camera_pos);
    StreamUtil::WriteVector3D(os, camera_old_pos);
    StreamUtil::WriteVector3D(os, camera_cursor_pos);
    StreamUtil::WriteVector3D(os, camera_pos_init_);
    WritePoint(os, camera_spos);
    WritePoint(os, camera_address);
    StreamUtil::WriteVector3D(os, camera_v);
    StreamUtil::WriteVector3D(os, camera_gpos);
    StreamUtil::WriteInt(os, camera_state_);
}

void GameCamera::DeserializeMatchData(InputStream& is) {
    camera_pos = ReadPosition(is);
    camera_old_pos = ReadPosition(is);
    camera_cursor_pos = ReadPosition(is);
    camera_pos_init_ = ReadPosition(is);
    camera_spos = ReadPoint(is);
    camera_address = ReadPoint(is);
    // `camera_v` and `camera_gpos` pass the same range check as the positions.
    camera_v = ReadPosition(is);
    camera_gpos = ReadPosition(is);
    camera_state_ = StreamUtil::ReadInt(is);
}

}  // namespace game
