#include "game/legacy/publisher/dotted_lines.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "online/publisher/debug.h"

namespace legacy::publisher {
namespace {

/// pi / 180 as the engine's float constant.
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr int FULL_TURN = 360;

scene::SceneObject& RequireMainCamera() {
    scene::SceneObject* camera = scene::Scene3D::MainCamera();
    if (!camera) throw std::logic_error("the scene has no main camera");
    return *camera;
}

scene::Ray RayThrough(const glm::vec3& screenPos) {
    return scene::Scene3D::ScreenPointToRay(RequireMainCamera(), screenPos);
}

}  // namespace

scene::SceneObject& GraphicsTools::DrawDottedLine(const std::vector<glm::vec3>& points, float startW,
                                                  float endW, const scene::Colour& startCol,
                                                  const scene::Colour& endCol) {
    scene::SceneObject& object = ManualCreateObject(DOTTED_LINE, "LineInst", true);
    if (!object.line) throw std::logic_error(std::string(DOTTED_LINE) + " has no line renderer");
    scene::LineRenderer& line = *object.line;
    line.useWorldSpace = false;
    line.startWidth = startW;
    line.endWidth = endW;
    line.startColor = startCol;
    line.endColor = endCol;
    line.SetVertexCount(points.size());
    line.sharedMaterial->textures[MAIN_TEXTURE] = {{0.0f, 0.0f}, {static_cast<float>(points.size()), 1.0f}};
    for (size_t i = 0; i < points.size(); ++i) line.SetPosition(i, points[i]);
    return object;
}

scene::SceneObject& GraphicsTools::DrawDottedCircle(const glm::vec3& center, float radius, int degSpace,
                                                    float startW, float endW) {
    if (degSpace <= 0) throw std::invalid_argument("a ring needs a positive step in degrees");
    const int steps = FULL_TURN / degSpace;
    std::vector<glm::vec3> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = static_cast<float>(degSpace) * (static_cast<float>(i) * DEG_TO_RAD);
        points.emplace_back(center.x + std::cos(angle) * radius, center.y,
                            center.z + std::sin(angle) * radius);
    }
    return DrawDottedLine(points, startW, endW, scene::Colour(1.0f), scene::Colour(1.0f));
}

scene::SceneObject& GraphicsTools::ManualCreateObject(const std::string& path, const std::string& name,
                                                      bool dontDestroyOnLoad) {
    scene::SceneObject* copy = scene::Scene3D::Instantiate(path);
    if (!copy) {
        online::publisher::Debug::LogError("Load Res Failed :" + path);
        throw std::runtime_error("no scene template " + path);
    }
    copy->name = name;
    if (dontDestroyOnLoad) copy->dontDestroyOnLoad = true;
    return *copy;
}

void GraphicsTools::ManualDestroyObject(scene::SceneObject& go, bool immediate) {
    if (immediate) {
        scene::Scene3D::DestroyImmediate(go);
    } else {
        scene::Scene3D::Destroy(go);
    }
}

int SceneQueryUtil::HitInfoComparer::Compare(const scene::RaycastHit& x, const scene::RaycastHit& y) const {
    if (x.distance < y.distance) return -1;
    if (x.distance > y.distance) return 1;
    return 0;
}

scene::SceneObject* SceneQueryUtil::PickObject(const glm::vec3& screenPos) {
    const auto hit = scene::Scene3D::Raycast(RayThrough(screenPos));
    return hit ? hit->collider : nullptr;
}

scene::SceneObject* SceneQueryUtil::PickObject(const glm::vec3& screenPos, const std::string& tagMask) {
    const std::vector<scene::RaycastHit> hits = scene::Scene3D::RaycastAll(RayThrough(screenPos));
    _mHitInfoList.clear();
    for (const scene::RaycastHit& hit : hits)
        if (hit.collider->tag == tagMask) _mHitInfoList.push_back(hit);
    std::ranges::stable_sort(_mHitInfoList, HitInfoComparer());
    return _mHitInfoList.empty() ? nullptr : _mHitInfoList.front().collider;
}

std::vector<scene::SceneObject*> SceneQueryUtil::PickObjects(const glm::vec3& screenPos,
                                                             const std::string& tagMask) {
    std::vector<scene::SceneObject*> picked;
    for (const scene::RaycastHit& hit : scene::Scene3D::RaycastAll(RayThrough(screenPos)))
        if (hit.collider->tag == tagMask) picked.push_back(hit.collider);
    return picked;
}

glm::vec3 SceneQueryUtil::GetWorldPos(const glm::vec3& screenPos) {
    const scene::SceneObject& camera = RequireMainCamera();
    return scene::Scene3D::ScreenToWorldPoint(camera,
                                              {screenPos.x, screenPos.y, std::fabs(camera.Position().z)});
}

}  // namespace legacy::publisher
