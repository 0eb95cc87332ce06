// A small scene hierarchy of the kind a game engine keeps: named objects with a layer, a parent and
// children, a placement relative to the parent, and the world boxes of what they draw. Nothing is drawn;
// only the arithmetic of placements and the hierarchy are kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/legacy/publisher/transform_node.h"

namespace legacy::publisher {

/// An axis-aligned box by its centre and size.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, max - min};
    }
    bool operator==(const Bounds&) const = default;
};

/// A drawing component, with its box in world space.
struct Renderer {
    Bounds bounds;
    /// The engine's older particle system, whose boxes do not count towards an object's size.
    bool legacyParticles = false;
};

/// Parents own their children; a root is owned by whoever made it.
class SceneNode : public TransformNode<SceneNode> {
public:
    explicit SceneNode(std::string name) : name_(std::move(name)) {}
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    /// A new child, placed at its parent's origin.
    SceneNode& AddChild(std::string name);
    /// Moves under `parent` (none for a root), keeping the world placement. A root that is adopted hands
    /// its ownership from `owner` to the new parent.
    void SetParent(SceneNode* parent, std::unique_ptr<SceneNode> owner = nullptr);
    /// Detaches from the parent and gives up the children; the caller owns what it returns.
    std::unique_ptr<SceneNode> Detach();
    /// Removes this object and its descendants from the scene. A child is freed at once; a root only empties.
    void Destroy();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    SceneNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneNode>>& Children() const { return children_; }
    /// This object and every descendant, depth first, this object first.
    std::vector<SceneNode*> Hierarchy();

    std::vector<Renderer> renderers;

private:
    void Collect(std::vector<SceneNode*>& into);

    std::string name_;
    int layer_ = 0;
    SceneNode* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneNode>> children_;
};

}  // namespace legacy::publisher
