// The 3D scene that the publisher layer's picking and line helpers work on, beside the placement-only
// hierarchy of the object operations: named objects with a tag, a layer, a parent and a transform, and
// optionally a mesh renderer, a box collider, a camera or a line renderer; rays from a camera through a
// screen point and the colliders they meet; copies made from named templates; destruction at once or at
// the end of the frame. Nothing here draws.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/legacy/publisher/transform_node.h"

namespace legacy::publisher::scene {

/// Red, green, blue and alpha in 0 .. 1.
using Colour = glm::vec4;

struct Ray {
    glm::vec3 origin{0.0f};
    /// Of length 1.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

/// An axis-aligned box by its centre and its full size.
struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

class SceneObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    int triangleIndex = -1;
    float distance = 0;
    glm::vec2 textureCoord{0.0f};
    /// The object whose collider was hit.
    SceneObject* collider = nullptr;
};

struct MeshRenderer {
    bool enabled = true;
    /// In the object's own coordinates.
    Box localBounds;
};

struct BoxCollider {
    Box box;
};

struct TextureTransform {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
};

/// Shared by every line made from one template.
struct Material {
    std::map<std::string, TextureTransform> textures;
};

struct LineRenderer {
    bool useWorldSpace = true;
    float startWidth = 1, endWidth = 1;
    Colour startColor{1.0f}, endColor{1.0f};
    std::vector<glm::vec3> positions;
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();

    void SetVertexCount(size_t count) { positions.resize(count); }
    /// Throws for an index past the vertex count.
    void SetPosition(size_t index, const glm::vec3& position) { positions.at(index) = position; }
};

/// A perspective camera looking along its object's forward axis (+z), or an orthographic one.
struct Camera {
    bool enabled = true;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height seen, in world units, when orthographic.
    float orthographicSize = 5;
    int pixelWidth = 1280, pixelHeight = 720;
};

class SceneObject : public TransformNode<SceneObject> {
public:
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    explicit SceneObject(std::string name) : name(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    SceneObject& AddChild(const std::string& childName);
    /// Moves the object under `newParent` (null: to the top of the scene), keeping its local transform.
    void SetParent(SceneObject* newParent);
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    /// The descendant reached by names joined by '/'; the empty path is the object itself.
    SceneObject* FindChild(std::string_view path);

    glm::vec3 Position() const { return WorldPosition(); }
    glm::quat Rotation() const { return WorldRotation(); }
    /// The world box around the renderer's or the collider's local box.
    Box WorldBox(const Box& local) const;
    bool ActiveInHierarchy() const;
    /// A copy of the object and its descendants, without a parent.
    std::shared_ptr<SceneObject> Clone() const;

    std::string name;
    std::string tag = UNTAGGED;
    int layer = 0;
    bool active = true;
    bool dontDestroyOnLoad = false;
    std::optional<MeshRenderer> renderer;
    std::optional<BoxCollider> collider;
    std::optional<Camera> camera;
    std::optional<LineRenderer> line;

private:
    friend class Scene3D;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
};

class Scene3D {
public:
    /// The layer that rays of the default layers pass through.
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float INFINITE = std::numeric_limits<float>::infinity();

    static SceneObject& Create(const std::string& name);
    /// A path of names from a top object down, joined by '/'.
    static SceneObject* Find(std::string_view path);
    static const std::vector<std::shared_ptr<SceneObject>>& Roots();
    /// The first active, enabled camera tagged "MainCamera", or null.
    static SceneObject* MainCamera();

    /// The ray from the camera's position through the screen point (pixels, origin at the bottom left).
    static Ray ScreenPointToRay(const SceneObject& camera, const glm::vec3& screenPos);
    /// The point that the camera shows at the screen point, `screenPos.z` in front of it.
    static glm::vec3 ScreenToWorldPoint(const SceneObject& camera, const glm::vec3& screenPos);
    /// Every collider of an active object on the layers, in the order of the scene.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE,
                                              int layerMask = DEFAULT_RAYCAST_LAYERS);
    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE,
                                             int layerMask = DEFAULT_RAYCAST_LAYERS);

    /// Templates of objects by resource path; a copy is placed at the top of the scene.
    static void RegisterTemplate(const std::string& path, std::function<std::shared_ptr<SceneObject>()> make);
    /// Null when there is no template of that path.
    static SceneObject* Instantiate(const std::string& path);

    static void DestroyImmediate(SceneObject& object);
    /// At the end of the frame.
    static void Destroy(SceneObject& object);
    static void EndOfFrame();
    /// Objects and templates; the dotted-line template comes back.
    static void Clear();

private:
    static void Detach(SceneObject& object);
};

}  // namespace legacy::publisher::scene
