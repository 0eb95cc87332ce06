/*
 * Holds one process-wide scene as a list of top objects that own their children, and answers
 * picking queries on it. A screen point becomes a ray through ViewDirection or ScreenToWorldPoint;
 * RaycastAll walks the tree with Collect, which tests colliders' world boxes with Enter, and
 * Raycast takes the nearest hit. New top objects come from Create or from a template through
 * Instantiate. Destroy only queues an object, and EndOfFrame must run for it to leave the scene.
 * The lists are plain globals, so calls must not overlap across threads.
 */
#include "game/legacy/publisher/scene_3d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace legacy::publisher::scene {
namespace {

constexpr const char* DOTTED_LINE = "Common/DottedLine";
constexpr const char* MAIN_TEXTURE = "_MainTex";

std::vector<std::shared_ptr<SceneObject>> roots;
// Weak, so that an object freed before the end of the frame, say along with its parent, simply
// drops out.
std::vector<std::weak_ptr<SceneObject>> doomed;
std::map<std::string, std::function<std::shared_ptr<SceneObject>()>> templates;

/// The game's dotted line: a line renderer whose dot texture repeats along it.
std::shared_ptr<SceneObject> MakeDottedLine() {
    auto object = std::make_shared<SceneObject>("DottedLine");
    object->line.emplace();
    object->line->startWidth = object->line->endWidth = 0.1f;
    object->line->sharedMaterial->textures[MAIN_TEXTURE] = {};
    return object;
}

void EnsureBuiltInTemplates() {
    if (templates.contains(DOTTED_LINE)) return;
    // Copies share the model's material, as copies of one asset do.
    const std::shared_ptr<SceneObject> model = MakeDottedLine();
    templates[DOTTED_LINE] = [model] { return model->Clone(); };
}

/// The entry distance of the ray into the box, if it meets it, and the face normal there.
std::optional<std::pair<float, glm::vec3>> Enter(const Ray& ray, const Box& box) {
    const glm::vec3 low = box.center - box.size * 0.5f, high = box.center + box.size * 0.5f;
    float near = -Scene3D::INFINITE, far = Scene3D::INFINITE;
    glm::vec3 normal{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A ray parallel to this pair of faces has no crossing to compute: it lies between them
        // all along or misses the box.
        if (direction == 0.0f) {
            if (origin < low[axis] || origin > high[axis]) return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin) / direction, t2 = (high[axis] - origin) / direction;
        float side = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            side = 1;
        }
        // The ray is inside the box only while it is between all three pairs of faces, so the
        // latest entry and the earliest exit count. A box at (0, 0, 5) of size 2 met from the
        // origin along +z gives 4 and 6 on the z axis, hence distance 4 and normal (0, 0, -1).
        if (t1 > near) {
            near = t1;
            normal = glm::vec3(0.0f);
            normal[axis] = side;
        }
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    if (far < 0) return std::nullopt;
    // A ray that starts inside meets the box where it starts.
    if (near < 0) return std::pair{0.0f, -ray.direction};
    return std::pair{near, normal};
}

void Collect(SceneObject& object, const Ray& ray, float maxDistance, int layerMask,
             std::vector<RaycastHit>& hits) {
    // An inactive object hides its whole subtree, whereas a layer outside the mask hides only the
    // object's own collider.
    if (!object.active) return;
    if (object.collider && (layerMask & (1 << object.layer))) {
        // The box tested is the axis-aligned one around the turned collider, so a unit cube turned
        // 45 degrees about y is hit as one about 1.41 wide.
        if (const auto entry = Enter(ray, object.WorldBox(object.collider->box));
            entry && entry->first <= maxDistance) {
            RaycastHit hit;
            // The entry is a multiple of the direction, so it is a distance only while the
            // direction has length 1.
            hit.distance = entry->first;
            hit.point = ray.origin + ray.direction * entry->first;
            hit.normal = entry->second;
            hit.collider = &object;
            hits.push_back(hit);
        }
    }
    for (const auto& child : object.Children()) Collect(*child, ray, maxDistance, layerMask, hits);
}

/// The camera's view direction through the screen point, with a forward component of 1.
glm::vec3 ViewDirection(const SceneObject& object, const glm::vec3& screenPos) {
    const Camera& camera = *object.camera;
    const float x = 2.0f * screenPos.x / static_cast<float>(camera.pixelWidth) - 1.0f;
    const float y = 2.0f * screenPos.y / static_cast<float>(camera.pixelHeight) - 1.0f;
    const float aspect = static_cast<float>(camera.pixelWidth) / static_cast<float>(camera.pixelHeight);
    // At 1280 x 720 and 60 degrees, the top right corner has x = y = 1 and gives about (1.03,
    // 0.58, 1) before the rotation.
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2.0f);
    const glm::quat rotation = object.Rotation();
    return rotation * glm::vec3(x * halfHeight * aspect, y * halfHeight, 1.0f);
}

const Camera& RequireCamera(const SceneObject& object) {
    if (!object.camera) throw std::logic_error(object.name + " has no camera");
    return *object.camera;
}

}  // namespace

SceneObject& SceneObject::AddChild(const std::string& childName) {
    auto child = std::make_shared<SceneObject>(childName);
    child->parent_ = this;
    children_.push_back(child);
    return *child;
}

void SceneObject::SetParent(SceneObject* newParent) {
    // Checked before anything changes: with a loop of parents the upward walks would not end, and
    // its objects would keep each other alive.
    for (SceneObject* up = newParent; up; up = up->parent_)
        if (up == this) throw std::invalid_argument(name + " cannot go below itself");
    std::shared_ptr<SceneObject> self;
    auto& from = parent_ ? parent_->children_ : roots;
    const auto found =
        std::ranges::find_if(from, [this](const auto& listed) { return listed.get() == this; });
    if (found == from.end()) throw std::logic_error(name + " is not in the scene");
    // This pointer keeps the object alive while its list entry, perhaps the only owner, is erased.
    self = *found;
    from.erase(found);
    parent_ = newParent;
    (newParent ? newParent->children_ : roots).push_back(std::move(self));
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != first) continue;
        // Only the first child of the name is followed; a later namesake is not tried if the rest
        // of the path fails there.
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Box SceneObject::WorldBox(const Box& local) const {
    const glm::mat4 world = LocalToWorld();
    glm::vec3 low{Scene3D::INFINITE}, high{-Scene3D::INFINITE};
    // Bits 0, 1 and 2 of the corner number pick the side on x, y and z: corner 5 is (+, -, +). All
    // eight are needed because a rotation can make any of them the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const glm::vec3 point = glm::vec3(world * glm::vec4(local.center + local.size * sign, 1.0f));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) * 0.5f, high - low};
}

bool SceneObject::ActiveInHierarchy() const {
    return active && (!parent_ || parent_->ActiveInHierarchy());
}

std::shared_ptr<SceneObject> SceneObject::Clone() const {
    auto copy = std::make_shared<SceneObject>(name);
    copy->tag = tag;
    copy->layer = layer;
    copy->active = active;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->renderer = renderer;
    copy->collider = collider;
    copy->camera = camera;
    copy->line = line;
    for (const auto& child : children_) {
        auto childCopy = child->Clone();
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& Scene3D::Create(const std::string& name) {
    roots.push_back(std::make_shared<SceneObject>(name));
    return *roots.back();
}

SceneObject* Scene3D::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name != first) continue;
        return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

const std::vector<std::shared_ptr<SceneObject>>& Scene3D::Roots() {
    return roots;
}

SceneObject* Scene3D::MainCamera() {
    SceneObject* found = nullptr;
    const std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        // Once `found` is set the remaining visits return at once, so the first match in
        // depth-first order wins.
        if (found || !object.active) return;
        if (object.camera && object.camera->enabled && object.tag == SceneObject::MAIN_CAMERA_TAG) {
            found = &object;
            return;
        }
        for (const auto& child : object.Children()) visit(*child);
    };
    for (const auto& root : roots) visit(*root);
    return found;
}

Ray Scene3D::ScreenPointToRay(const SceneObject& object, const glm::vec3& screenPos) {
    const Camera& camera = RequireCamera(object);
    if (camera.orthographic) {
        // Orthographic rays are parallel: the start moves with the screen point, on the plane
        // through the camera, and the direction stays.
        const glm::vec3 point = ScreenToWorldPoint(object, {screenPos.x, screenPos.y, 0.0f});
        return {point, glm::normalize(object.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f))};
    }
    return {object.Position(), glm::normalize(ViewDirection(object, screenPos))};
}

glm::vec3 Scene3D::ScreenToWorldPoint(const SceneObject& object, const glm::vec3& screenPos) {
    const Camera& camera = RequireCamera(object);
    // The forward component of 1 makes screenPos.z a depth along the view axis, not a length along
    // the slanted ray.
    if (!camera.orthographic) return object.Position() + ViewDirection(object, screenPos) * screenPos.z;
    const float x = 2.0f * screenPos.x / static_cast<float>(camera.pixelWidth) - 1.0f;
    const float y = 2.0f * screenPos.y / static_cast<float>(camera.pixelHeight) - 1.0f;
    const float aspect = static_cast<float>(camera.pixelWidth) / static_cast<float>(camera.pixelHeight);
    const glm::vec3 offset{x * camera.orthographicSize * aspect, y * camera.orthographicSize, screenPos.z};
    return object.Position() + object.Rotation() * offset;
}

std::vector<RaycastHit> Scene3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (const auto& root : roots) Collect(*root, ray, maxDistance, layerMask, hits);
    return hits;
}

std::optional<RaycastHit> Scene3D::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    // Among equal distances the first in scene order is kept.
    const auto nearest = std::ranges::min_element(hits, {}, &RaycastHit::distance);
    if (nearest == hits.end()) return std::nullopt;
    return *nearest;
}

void Scene3D::RegisterTemplate(const std::string& path, std::function<std::shared_ptr<SceneObject>()> make) {
    EnsureBuiltInTemplates();
    // A path registered before is replaced, the built-in dotted line included.
    templates[path] = std::move(make);
}

SceneObject* Scene3D::Instantiate(const std::string& path) {
    EnsureBuiltInTemplates();
    const auto found = templates.find(path);
    if (found == templates.end() || !found->second) return nullptr;
    roots.push_back(found->second());
    return roots.back().get();
}

void Scene3D::Detach(SceneObject& object) {
    auto& from = object.parent_ ? object.parent_->children_ : roots;
    // Taking the entry off the list drops the scene's ownership; unless someone else holds the
    // object, it is freed here and the caller's reference is dead.
    std::erase_if(from, [&object](const auto& listed) { return listed.get() == &object; });
}

void Scene3D::DestroyImmediate(SceneObject& object) {
    Detach(object);
}

void Scene3D::Destroy(SceneObject& object) {
    auto& from = object.parent_ ? object.parent_->children_ : roots;
    const auto found =
        std::ranges::find_if(from, [&object](const auto& listed) { return listed.get() == &object; });
    if (found != from.end()) doomed.push_back(*found);
}

void Scene3D::EndOfFrame() {
    const auto due = std::exchange(doomed, {});
    // The locked pointer keeps the object alive through Detach. If an object was queued twice and
    // the first round freed it, the second lock fails and the entry is skipped.
    for (const auto& weak : due)
        if (const auto object = weak.lock()) Detach(*object);
}

void Scene3D::Clear() {
    roots.clear();
    doomed.clear();
    // The next RegisterTemplate or Instantiate builds the dotted line anew with a fresh material,
    // so texture changes do not carry over.
    templates.clear();
}

}  // namespace legacy::publisher::scene
