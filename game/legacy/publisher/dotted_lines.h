// Dotted lines and rings made as scene objects from the line template "Common/DottedLine", and the scene
// objects under a screen position along a ray from the main camera.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/legacy/publisher/scene_3d.h"

namespace legacy::publisher {

struct GraphicsTools {
    static constexpr const char* DOTTED_LINE = "Common/DottedLine";
    static constexpr const char* MAIN_TEXTURE = "_MainTex";
    static inline scene::SceneObject* graphicsRoot = nullptr;
    static inline float initWidth = 0.1f;

    /// In the object's own coordinates; the dot texture repeats once per point, on every dotted line,
    /// since they share the template's material.
    static scene::SceneObject& DrawDottedLine(const std::vector<glm::vec3>& points, float startW, float endW,
                                              const scene::Colour& startCol, const scene::Colour& endCol);
    /// A white ring in the plane y = center.y, a point every `degSpace` degrees (which must be positive);
    /// it closes only when `degSpace` divides 360.
    static scene::SceneObject& DrawDottedCircle(const glm::vec3& center, float radius, int degSpace,
                                                float startW, float endW);
    static scene::SceneObject* DrawDottedRectangle(const glm::vec3&, float, float, float, float, float) {
        return nullptr;
    }
    static void DrawDottedCube(const glm::vec3&, float) {}
    static void DrawDottedSphere(const glm::vec3&, float) {}

    /// A copy of the template at `path`; throws, after logging, when there is none.
    static scene::SceneObject& ManualCreateObject(const std::string& path, const std::string& name,
                                                  bool dontDestroyOnLoad);
    static void ManualDestroyObject(scene::SceneObject& go, bool immediate);
};

struct SceneQueryUtil {
    /// Nearest first.
    struct HitInfoComparer {
        int Compare(const scene::RaycastHit& x, const scene::RaycastHit& y) const;
        bool operator()(const scene::RaycastHit& x, const scene::RaycastHit& y) const {
            return Compare(x, y) < 0;
        }
    };

    /// The object of the first collider hit; null when nothing is hit. Throws without a main camera.
    static scene::SceneObject* PickObject(const glm::vec3& screenPos);
    /// The nearest hit object tagged exactly `tagMask`.
    static scene::SceneObject* PickObject(const glm::vec3& screenPos, const std::string& tagMask);
    /// Every hit object tagged `tagMask`, once per collider, in the order of the hits.
    static std::vector<scene::SceneObject*> PickObjects(const glm::vec3& screenPos,
                                                        const std::string& tagMask);
    /// What the main camera shows there, as far in front as the camera is from z = 0.
    static glm::vec3 GetWorldPos(const glm::vec3& screenPos);

private:
    static inline std::vector<scene::RaycastHit> _mHitInfoList;
};

}  // namespace legacy::publisher
