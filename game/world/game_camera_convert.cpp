// The isometric projection. Every conversion to whole numbers truncates toward zero.
#include <cmath>

#include "game/state/club/user_data.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/map_main.h"

namespace game {
namespace {

constexpr float TILE = GameCamera::MAP_STEP_GW;
// Serves both as the ball park's shift and as the size of a half-tile address.
constexpr float HALF_TILE = TILE / 2;
constexpr float CELL = TILE / 5;
/// Pixels that one tile step moves across, and up or down.
constexpr int STEP_ACROSS = MapMain::STEP_W / 2;
// Both steps are whole-number halves. Growing x moves a point right and down, growing z moves it
// right and up.
constexpr int STEP_UP = MapMain::STEP_H / 2;

/// Pixels that one base line spans on the digest's small field, which shows heights at half their size.
constexpr Point DIGEST_BASE_LINE{64, 33};
constexpr int DIGEST_HEIGHT_PERCENT = 50;

Point Truncated(float x, float y) {
    return {static_cast<int>(x), static_cast<int>(y)};
}

// Inverts the projection for a point on the ground. The height can't be recovered, so y comes back
// as 0 and the pixel of a raised point yields the ground behind it. With tiles of 40 by 19, pixel
// (40, 19) gives x = (40 - 40) * 100 / 40 = 0 and z = (19 + 19) * 100 / 19 = 200. Copying the
// pixel into floats first keeps the divisions from dropping fractions.
Vector3D Unproject(Point screen_pos, int tileW, int tileH) {
    const float sx = screen_pos.x;
    const float sy = screen_pos.y;
    return {(sx - sy * tileW / tileH) * TILE / tileW, 0, (sy + sx * tileH / tileW) * TILE / tileH};
}

/// The ball park's tiles lie half a tile off the school's.
Vector3D OnCurrentGrid(Vector3D pos) {
    // The position is a copy, so the caller's vector keeps its value. With the match screen open,
    // (150, 0, 60) becomes (100, 0, 110) and falls in tile (1, 1), while at school it falls in (1,
    // 0).
    if (UserData::GetInstance().IsMatchForm()) pos.Add(-HALF_TILE, 0, HALF_TILE);
    return pos;
}

}  // namespace

Point GameCamera::ToPixel(const Vector3D& screen_pos) {
    return Truncated(screen_pos.x_, screen_pos.y_);
}

Point GameCamera::ConvertGlobalToScreen(const Vector3D& global_pos) {
    const auto [x, y, z] = global_pos;
    // The height loses its fraction before it is added, one pixel to a unit, while the ground
    // terms are summed first and cut once.
    return Truncated(x * STEP_ACROSS / TILE + z * STEP_ACROSS / TILE,
                     z * STEP_UP / TILE + x * -STEP_UP / TILE + std::trunc(y));
}

Vector3D GameCamera::ConvertScreenToGlobal(Point screen_pos) {
    return Unproject(screen_pos, MapMain::STEP_W, MapMain::STEP_H);
}

Vector3D GameCamera::ConvertScreenToGlobal(const Vector3D& screen_pos) {
    // Dropping the fraction first makes positions within one pixel convert to the same ground
    // point.
    return ConvertScreenToGlobal(ToPixel(screen_pos));
}

Vector3D GameCamera::ConvertScreenToGlobal_wm(Point screen_pos) {
    return Unproject(screen_pos, WM_MAP_STEP_SW, WM_MAP_STEP_SH);
}

Point GameCamera::ConvertGlobalToScreen_wm(const Vector3D& global_pos) {
    const auto [x, y, z] = global_pos;
    // Divides in floats, so half of the odd tile height stays 9.5 until the final cut: z = 100
    // alone gives (20, 9), and x = 100 alone gives (20, -9).
    return Truncated((x + z) * WM_MAP_STEP_SW / (2 * WM_MAP_STEP_GW),
                     (z - x) * WM_MAP_STEP_SH / (2 * WM_MAP_STEP_GH) + std::trunc(y));
}

Vector3D GameCamera::ConvertAddressToGlobal(int xi, int yi) {
    return {xi * MAP_STEP_GW, 0, yi * MAP_STEP_GH};
}

Point GameCamera::ConvertGlobalToAddress(const Vector3D& global_pos) {
    return ConvertGlobalToAddressMain(OnCurrentGrid(global_pos));
}

Point GameCamera::ConvertGlobalToAddressMain(const Vector3D& global_pos) {
    // Since the cut goes toward zero, x = 250 gives column 2, but x = -30 gives column 0 as well;
    // a result of 0 does not prove that the point is on the map.
    return Truncated(global_pos.x_ / TILE, global_pos.z_ / TILE);
}

Point GameCamera::ConvertGlobalToAddressInfo(const Vector3D& global_pos) {
    const Vector3D pos = OnCurrentGrid(global_pos);
    // fmod keeps the sign of its input, so the range of 0 to 99 needs a position that is not
    // negative after the shift.
    return Truncated(std::fmod(pos.x_, TILE), std::fmod(pos.z_, TILE));
}

Point GameCamera::ConvertGlobalToAddress2(const Vector3D& global_pos) {
    // Works on the unshifted position even during a match: x = 175 gives 3.
    return Truncated(global_pos.x_ / HALF_TILE, global_pos.z_ / HALF_TILE);
}

Point GameCamera::ConvertGlobalToAddressMN(const Vector3D& global_pos) {
    const Point tile = ConvertGlobalToAddressMain(global_pos);
    // Measures from the tile's low corner: x = 270 lies in tile 2, 70 units in, which is cell 3 of
    // 0 to 4.
    return Truncated((global_pos.x_ - tile.x * TILE) / CELL, (global_pos.z_ - tile.y * TILE) / CELL);
}

Point GameCamera::ConvertScreenToAddress(Point screen_pos) {
    return ConvertGlobalToAddress(ConvertScreenToGlobal(screen_pos));
}

Point GameCamera::ConvertScreenToAddress(const Vector3D& screen_pos) {
    return ConvertScreenToAddress(ToPixel(screen_pos));
}

Point GameCamera::ConvertScreenToAddress2(Point screen_pos) {
    return ConvertGlobalToAddress2(ConvertScreenToGlobal(screen_pos));
}

Point GameCamera::ConvertScreenToAddress2(const Vector3D& screen_pos) {
    return ConvertScreenToAddress2(ToPixel(screen_pos));
}

Point GameCamera::ConvertScreenToCamera(int sx, int sy) {
    // The camera is cut to whole pixels before it is subtracted, so all points converted in a
    // frame shift by the same whole amount.
    return ConvertScreenToCamera_staticRender(Point{sx, sy} - ToPixel(camera_pos));
}

Point GameCamera::ConvertScreenToCamera(const Vector3D& screen_pos) {
    return ConvertScreenToCamera(ToPixel(screen_pos));
}

Point GameCamera::ConvertScreenToCamera_staticRender(Point screen_pos) {
    // Turns the y axis over. With a view at y 0, 240 high and a centre of 120, a point 30 above
    // the centre lands at 240 - 120 - 30 = 90. The view's values must have been set before
    // drawing.
    return {screen_pos.x + DRAW_CENTER_X, DRAW_VIEW_Y + DRAW_VIEW_H - DRAW_CENTER_Y - screen_pos.y};
}

Point GameCamera::ConvertGlobalToCamera(const Vector3D& global_pos) {
    return ConvertScreenToCamera(ConvertGlobalToScreen(global_pos));
}

Point GameCamera::ConvertGlobalToCamera_staticRender(const Vector3D& global_pos) {
    return ConvertScreenToCamera_staticRender(ConvertGlobalToScreen(global_pos));
}

Point GameCamera::ConvertAddressToCamera(int xi, int yi) {
    return ConvertGlobalToCamera(ConvertAddressToGlobal(xi, yi));
}

Point GameCamera::ConvertGlobalToCamera_digest(const Vector3D& global_pos) {
    const auto [x, y, z] = global_pos;
    const float lift = std::trunc(y * DIGEST_HEIGHT_PERCENT / 100);
    const float baseLine = TILE * Map::BASE_MAPCHIPNUM;
    // Without this check an unset base line would divide by zero; only the height is left to show.
    if (baseLine == 0) return Truncated(0, -lift);
    // One full base line along x moves the point by (64, 33), and one along z by (64, -33). The
    // height is halved and cut, so y = 25 lifts it 12 pixels.
    return Truncated(x * DIGEST_BASE_LINE.x / baseLine + z * DIGEST_BASE_LINE.x / baseLine,
                     z * -DIGEST_BASE_LINE.y / baseLine + x * DIGEST_BASE_LINE.y / baseLine - lift);
}

}  // namespace game
