#include "game/legacy/publisher/help_util_scene.h"

#include <cmath>

#include "game/legacy/publisher/plain_log.h"
#include "platform/input.h"

namespace legacy::publisher {
namespace {

constexpr float TOLERANCE = 0.0001f;
constexpr const char* PICK_CAMERA = "UI_ROOT/Camera";

bool Contains(const Rect& rect, const Vec3& point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
           point.y <= rect.y + rect.height;
}

}  // namespace

std::string HelpUtilScene::GetObjectFullName(const scene::SceneObject& object) {
    std::string path = object.name;
    for (const scene::SceneObject* up = object.Parent(); up; up = up->Parent()) path = up->name + "/" + path;
    return path;
}

void HelpUtilScene::SetRenderEnable(scene::SceneObject& object, bool flag) {
    if (object.renderer) object.renderer->enabled = flag;
    for (const auto& child : object.Children()) SetRenderEnable(*child, flag);
}

scene::SceneObject* HelpUtilScene::GetPickObject(const Vec3& screenPos) {
    scene::SceneObject* camera = scene::Scene3D::Find(PICK_CAMERA);
    if (!camera || !camera->ActiveInHierarchy() || !camera->camera) return nullptr;
    const auto hit =
        scene::Scene3D::Raycast(scene::Scene3D::ScreenPointToRay(*camera, {screenPos.x, screenPos.y, 0.0f}));
    return hit ? hit->collider : nullptr;
}

bool HelpUtilScene::FloatEquals(float a, float b) {
    return std::fabs(a - b) < TOLERANCE;
}

bool HelpUtilScene::Intersect(const Rect& rect, const Vec3& a, const Vec3& b, Vec3& crossPoint) {
    crossPoint = {};
    if (Contains(rect, a) == Contains(rect, b)) return false;
    const float xMin = rect.x, xMax = rect.x + rect.width, yMin = rect.y, yMax = rect.y + rect.height;
    if (FloatEquals(a.x, b.x)) {
        crossPoint.x = b.x;
        crossPoint.y = b.y > yMax ? yMax : yMin;
        return true;
    }
    if (FloatEquals(a.y, b.y)) {
        crossPoint.y = b.y;
        crossPoint.x = b.x > xMax ? xMax : xMin;
        return true;
    }
    const float k = (b.y - a.y) / (b.x - a.x);
    const float c = b.y - b.x * k;
    const float ratio = rect.height / rect.width;
    const bool rightwards = a.x < b.x;
    if (k > 0 && k > ratio) {
        crossPoint.y = rightwards ? yMax : yMin;
        crossPoint.x = (crossPoint.y - c) / k;
    } else if (k <= 0 && std::fabs(k) > ratio) {
        crossPoint.y = rightwards ? yMin : yMax;
        crossPoint.x = (crossPoint.y - c) / k;
    } else {
        crossPoint.x = rightwards ? xMax : xMin;
        crossPoint.y = c + k * crossPoint.x;
    }
    return true;
}

bool HelpUtilScene::GetButtonState(bool downOrUp) {
    const auto& touches = platform::Input::GetTouches();
    if (touches.empty()) return false;
    return touches.front().phase == (downOrUp ? platform::TouchPhase::Began : platform::TouchPhase::Ended);
}

Vec3 HelpUtilScene::GetButtonPosition() {
    const auto& touches = platform::Input::GetTouches();
    if (touches.empty()) return {};
    return {touches.front().position.x, touches.front().position.y, 0};
}

void HelpUtilScene::AndroidNativeCallStatic(const std::string& classFullname, const std::string& method,
                                            const std::vector<platform::ActivityArgument>& args) {
    // The desktop is the device here, not an editor: the call goes to the device's classes.
    platform::Activity::Current().CallStatic(classFullname, method, args);
    PlainLog(classFullname + " Method [" + method + "] called");
}

}  // namespace legacy::publisher
