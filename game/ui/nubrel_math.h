// Rays, planes and a camera's view frustum, for picking in three dimensions.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class NubrelMath {
public:
    enum class PlaneSide { NO_SIDE, POSITIVE_SIDE, NEGATIVE_SIDE, BOTH_SIDE };

    /// The points p where dot(normal, p) + distance is 0.
    struct Plane {
        glm::vec3 normal;
        float distance;
    };
    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;
    };
    struct Camera {
        glm::mat4 projection{1};
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };

    static PlaneSide GetSide(const Plane& plane, glm::vec3 rkPoint);
    /// `distance` is along the ray: negative for a plane behind it, minus infinity for a parallel one.
    static bool Intersects(const Ray& ray, const Plane& plane, float& distance);
    /// Against the convex volume that the planes bound; on a hit `distance` is where the ray enters it.
    static bool Intersects(const Ray& ray, const Vector<Plane>& planeList, bool normalIsOutside,
                           float& distance);
    static glm::mat4 ToRotationMatrix(glm::quat quat) { return glm::mat4_cast(quat); }
    static glm::mat4 MakeViewMatrix(glm::vec3 position, glm::quat orientation);
    /// Near, far, left, right, top and bottom, with unit normals that point inwards.
    static Vector<Plane> CalcFrustumPlanes(const Camera& cam);
};

}  // namespace game
