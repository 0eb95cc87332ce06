#pragma once

// The isometric camera of both maps, and the only place that converts between their coordinates:
//   address  a tile's column and row
//   global   world units, 100 to a tile; x and z on the ground, y the height
//   screen   pixels of the map picture at zoom 100, y upward
//   camera   pixels of the drawn view at zoom 100, y downward

#include <cstdint>
#include <memory>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class GameCamera {
public:
    static constexpr int CAMERASTATE_NORMAL = 0;
    static constexpr int CAMERASTATE_CHASE = 1;
    static constexpr int CAMERASTATE_MOVE = 2;

    static constexpr float MAP_STEP_GW = 100.0f;
    static constexpr float MAP_STEP_GH = 100.0f;
    static constexpr int WM_MAP_STEP_SW = 40;
    static constexpr int WM_MAP_STEP_SH = 19;
    static constexpr float WM_MAP_STEP_GW = 100.0f;
    static constexpr float WM_MAP_STEP_GH = 100.0f;
    static constexpr int CURSOR_MAX = 60;
    static constexpr float LIMIT_LEN_CHASEBALLAUTO = 85.0f;
    static constexpr float CAMERA_AUTOMOVE_SPEED = 10.0f;
    static constexpr int MAP_SCREEN_W1 = 480;
    static constexpr int MAP_SCREEN_W2 = 240;
    static constexpr int MAP_SCREEN_W = 720;
    static constexpr int MAP_SCREEN_H1 = 240;
    static constexpr int MAP_SCREEN_H2 = 120;
    static constexpr int MAP_SCREEN_H = 360;
    static constexpr Array<int, 4> CURSOR_LIMIT_OFF = {0, 5, 0, -5};
    static constexpr Vector3D CAMERA_INIT_POS_MAIN{716.0f, -50.0f, 0.0f};

    static inline int MAP_SCREEN_LEFT = -360;
    static inline int MAP_SCREEN_RIGHT = 360;
    static inline int MAP_SCREEN_TOP = 180;
    static inline int MAP_SCREEN_BOTTOM = -180;
    static inline bool CAMERA_LIMIT = true;
    static inline Vector3D CAMERA_BASE_GPOS;

    // The view being drawn, set by SetDrawCenter().
    static inline int DRAW_CENTER_X = 0;
    static inline int DRAW_CENTER_Y = 0;
    static inline int DRAW_VIEW_X = 0;
    static inline int DRAW_VIEW_Y = 0;
    static inline int DRAW_VIEW_W = 0;
    static inline int DRAW_VIEW_H = 0;

    static inline UserData* udat_ = nullptr;
    /// The screen position shown at the centre of the view.
    static inline Vector3D camera_pos;
    static inline Vector3D camera_old_pos;
    static inline Vector3D camera_cursor_pos;
    static inline Vector3D camera_pos_init_;
    static inline Point camera_spos{};
    /// The tile under the cursor.
    static inline Point camera_address{};
    /// The goal of a glide, as a screen position.
    static inline Vector3D camera_gpos;
    static inline Vector3D save_camera_pos_;
    static inline Vector3D save_camera_old_pos_;
    static inline Vector3D save_camera_cursor_pos_;
    /// Holds camera_pos while the static map picture is painted with the camera at the origin.
    static inline Vector3D staticRender_cameraPos_;

    AppData* apdat_ = nullptr;
    Canvas* canvas_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    Vector3D camera_v;
    int camera_state_ = CAMERASTATE_NORMAL;
    int cursorPressCnt_ = 0;
    int save_main_scale_ = 100;
    /// Frames since the cursor last moved; it shows while this is below CURSOR_MAX.
    int cursorCnt_ = 0;
    bool flg_disp = true;
    int64_t lastKeyTime_ = 0;
    int64_t diffKeyTime_ = 0;
    float cursorAccel_ = 1.0f;
    /// The limits in screen units: left-top, then right-bottom.
    Array<Point, 2> CAMERA_RECT = {{-120, 540}, {1650, -465}};
    /// The fling left by a released drag.
    Vector3D touchCameraSpeed_;
    Vector3D touchCameraDecimal_;

    // What is picked now, what was picked when the touch went down, and the pick before that. A pick stays
    // readable after it has left the map.
    std::shared_ptr<Player> subPlayer_;
    std::shared_ptr<Tenant> subTenant_;
    std::shared_ptr<Player> subPlayer_btm_;
    std::shared_ptr<Tenant> subTenant_btm_;
    std::shared_ptr<Player> old_subPlayer_;
    std::shared_ptr<Tenant> old_subTenant_;
    /// The same facility was touched twice in a row.
    bool subTenant_touchOk_ = false;
    /// Which of `subTenant_`'s marks the pick found on top, one of SchoolManager's TOUCHMARK_ values: the
    /// decide key does what that mark offers and nothing else.
    int subTenantMark_ = 0;
    Vector<std::shared_ptr<TAreaObject>> subTArea_nockBasket_objs_;

    // ---- Life cycle and saving: game_camera.cpp ----

    static GameCamera& GetInstance();
    void Init();
    static void SetDrawCenter(int viewX, int viewY, int viewW, int viewH);
    static void SetMapPosData();
    void SetMapMainBasePos();
    /// Sets camera_spos and camera_gpos to the point under the camera. With the camera at the origin, as for
    /// a static picture, this calls off a glide.
    static void RecordViewCentre();
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void SerializeMatchData(OutputStream& os) const;
    void DeserializeMatchData(InputStream& is);

    // ---- Conversions: game_camera_convert.cpp ----

    /// The whole pixel of a screen position.
    static Point ToPixel(const Vector3D& screen_pos);
    static Point ConvertGlobalToScreen(const Vector3D& global_pos);
    static Vector3D ConvertScreenToGlobal(Point screen_pos);
    static Vector3D ConvertScreenToGlobal(const Vector3D& screen_pos);
    /// The tile's low corner, on the ground.
    static Vector3D ConvertAddressToGlobal(int xi, int yi);
    static Vector3D ConvertAddressToGlobal(Point address) {
        return ConvertAddressToGlobal(address.x, address.y);
    }
    /// On the ball park's shifted grid while the match screen is open, else on the school's.
    static Point ConvertGlobalToAddress(const Vector3D& global_pos);
    static Point ConvertGlobalToAddressMain(const Vector3D& global_pos);
    /// The position inside the tile, 0 to 99.
    static Point ConvertGlobalToAddressInfo(const Vector3D& global_pos);
    /// The half-tile address.
    static Point ConvertGlobalToAddress2(const Vector3D& global_pos);
    /// The 20-unit cell inside the tile.
    static Point ConvertGlobalToAddressMN(const Vector3D& global_pos);
    static Point ConvertScreenToAddress(Point screen_pos);
    static Point ConvertScreenToAddress(const Vector3D& screen_pos);
    static Point ConvertScreenToAddress2(Point screen_pos);
    static Point ConvertScreenToAddress2(const Vector3D& screen_pos);
    static Point ConvertScreenToCamera(int sx, int sy);
    static Point ConvertScreenToCamera(Point screen_pos) {
        return ConvertScreenToCamera(screen_pos.x, screen_pos.y);
    }
    static Point ConvertScreenToCamera(const Vector3D& screen_pos);
    static Point ConvertScreenToCamera_staticRender(Point screen_pos);
    static Point ConvertGlobalToCamera(const Vector3D& global_pos);
    static Point ConvertGlobalToCamera_staticRender(const Vector3D& global_pos);
    static Point ConvertAddressToCamera(int xi, int yi);
    /// A point of the digest's small field, relative to GameManager::DIGEST_OFFPOS.
    static Point ConvertGlobalToCamera_digest(const Vector3D& global_pos);
    // The same projection for tiles of WM_MAP_STEP_SW x WM_MAP_STEP_SH pixels.
    static Vector3D ConvertScreenToGlobal_wm(Point screen_pos);
    static Point ConvertGlobalToScreen_wm(const Vector3D& global_pos);

    // ---- Movement, limits and cursor: game_camera_move.cpp ----

    void Update_cameraPos();
    void Update_normal_camera();
    void ChangeCameraState(int state) { camera_state_ = state; }
    void ChCameraRect();
    bool Is_drawAbleCursor() const;
    void DrawCursor(Graphics& g);
    static bool Is_inScreen(int sx, int sy);
    static bool ChDisplayable(int c_x, int c_y, int w, int h);
    void Save_cameraPos();
    void Back_cameraPos();
    void setCameraPosInit(const Vector3D& pos);
    void SetCameraPos(const Vector3D& pos);

    // ---- Picking: game_camera_pick.cpp ----

    void Collision(int cursor_sx, int cursor_sy, std::shared_ptr<Player> priorityPlayer);
    void Collision_everyFrame(int cursor_sx, int cursor_sy, std::shared_ptr<Player> priorityPlayer);
    std::shared_ptr<Player> Collision_player(int cursor_sx, int cursor_sy,
                                             std::shared_ptr<Player> priorityPlayer);

    // ---- The automatic match camera: game_camera_match.cpp ----

    /// True when the camera already stands on the goal.
    bool Update_autoMoveToGoalPos(Point goalPos, float speedRate = 1.0f);
    void Update_autoMoveToGoalPos_dispBasePos(Point goalPos, Point basePos);
    void Update_chaseBallAuto(Point spos);

private:
    static inline GameCamera* instance = nullptr;
};

}  // namespace game
