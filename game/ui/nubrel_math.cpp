/*
 * Tests rays against single planes and convex volumes, and takes the planes of such a volume from
 * a camera. The volume test builds on the single-plane one and on GetSide. Planes from
 * CalcFrustumPlanes point inwards, so they go with `normalIsOutside` false.
 */
#include "game/ui/nubrel_math.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

namespace game {
namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();

float SignedDistance(const NubrelMath::Plane& plane, glm::vec3 point) {
    return glm::dot(plane.normal, point) + plane.distance;
}

}  // namespace

NubrelMath::PlaneSide NubrelMath::GetSide(const Plane& plane, glm::vec3 rkPoint) {
    const float distance = SignedDistance(plane, rkPoint);
    if (distance < 0) return PlaneSide::NEGATIVE_SIDE;
    return distance > 0 ? PlaneSide::POSITIVE_SIDE : PlaneSide::NO_SIDE;
}

bool NubrelMath::Intersects(const Ray& ray, const Plane& plane, float& distance) {
    const float approach = glm::dot(plane.normal, ray.direction);
    // A parallel ray counts as a miss even when it lies in the plane; the check also avoids a
    // division by zero.
    distance = approach == 0 ? -INFINITE : -SignedDistance(plane, ray.origin) / approach;
    return distance >= 0;
}

bool NubrelMath::Intersects(const Ray& ray, const Vector<Plane>& planeList, bool normalIsOutside,
                            float& distance) {
    const PlaneSide outside = normalIsOutside ? PlaneSide::POSITIVE_SIDE : PlaneSide::NEGATIVE_SIDE;
    float entry = 0, exit = INFINITE;
    distance = 0;
    for (const Plane& plane : planeList) {
        float t = 0;
        const bool meets = Intersects(ray, plane, t);
        // From outside a plane the ray must cross it to get in, so the farthest such crossing is
        // the entry. Planes crossed from within limit the exit: entries at 2 and 5 with an exit at
        // 4 are a miss.
        if (GetSide(plane, ray.origin) == outside) {
            if (!meets) return false;
            entry = std::max(entry, t);
        } else if (meets) {
            exit = std::min(exit, t);
        }
    }
    distance = exit < entry ? -INFINITE : entry;
    return exit >= entry;
}

glm::mat4 NubrelMath::MakeViewMatrix(glm::vec3 position, glm::quat orientation) {
    glm::mat4 view = glm::transpose(ToRotationMatrix(orientation));
    // The fourth column is still (0, 0, 0, 1) when the right side is computed, so this gives the
    // rotated negative position.
    view[3] = view * glm::vec4(-position, 1);
    return view;
}

Vector<NubrelMath::Plane> NubrelMath::CalcFrustumPlanes(const Camera& cam) {
    const glm::mat4 m = cam.projection * MakeViewMatrix(cam.position, cam.rotation);
    const glm::vec4 x = glm::row(m, 0), y = glm::row(m, 1), z = glm::row(m, 2), w = glm::row(m, 3);
    Vector<Plane> planes;
    for (const glm::vec4 row : {w + z, w - z, w + x, w - x, w - y, w + y}) {
        // Dividing all four terms by the normal's length keeps the plane where it is and makes
        // SignedDistance a true distance.
        const float length = glm::length(glm::vec3(row));
        planes.Add({glm::vec3(row) / length, row.w / length});
    }
    return planes;
}

}  // namespace game
