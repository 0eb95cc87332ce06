/*
 * Turns a position in the world into the screen point of a thing, its shadow on the ground below
 * and its depth, either on the map or in the digest's field.
 */
#include "game/world/scene_place.h"

#include "game/match/game_manager.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

/// Puts a thing in front of the ground tile that it stands on.
constexpr int DEPTH_ABOVE_GROUND = 401;
constexpr int DIGEST_SCALE = 50;

Point OnDigestField(const Vector3D& pos) {
    const Point point = GameCamera::ConvertGlobalToCamera_digest(pos);
    return {point.x + GameManager::DIGEST_OFFPOS.x, point.y + GameManager::DIGEST_OFFPOS.y};
}

}  // namespace

ScenePlace::ScenePlace(const Vector3D& pos, bool isDigest) {
    if (isDigest) {
        point = OnDigestField(pos);
        shadow = OnDigestField(OnGround(pos));
        // The digest takes the depth straight from the shadow: a shadow at y 200 gives 200 + 401 =
        // 601.
        depth = shadow.y + DEPTH_ABOVE_GROUND;
        scale = DIGEST_SCALE;
    } else {
        point = GameCamera::ConvertGlobalToCamera(pos);
        shadow = GameCamera::ConvertGlobalToCamera(OnGround(pos));
        depth = GameCamera::ConvertGlobalToCamera_staticRender(OnGround(pos)).y + DEPTH_ABOVE_GROUND;
    }
}

}  // namespace game
