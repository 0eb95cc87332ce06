/*
 * Keeps a tree of nodes in which a child is owned by its parent's list and points back through
 * parent_. AddChild, Detach and SetParent change both links together. SetParent takes ownership
 * through Detach or from the caller, then rebuilds the local placement from the world one.
 */
#include "game/legacy/publisher/scene_graph.h"

#include <algorithm>
#include <stdexcept>

namespace legacy::publisher {

SceneNode& SceneNode::AddChild(std::string name) {
    children_.push_back(std::make_unique<SceneNode>(std::move(name)));
    children_.back()->parent_ = this;
    return *children_.back();
}

std::unique_ptr<SceneNode> SceneNode::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moved out first, since erasing the entry while it still owned the node would free it.
    std::unique_ptr<SceneNode> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneNode::SetParent(SceneNode* parent, std::unique_ptr<SceneNode> owner) {
    for (const SceneNode* up = parent; up; up = up->parent_) {
        if (up == this)
            throw std::invalid_argument("SceneNode: " + name_ + " cannot go under its own descendant");
    }
    // Read while the old parent is still in place, as the move changes what they are based on.
    const glm::vec3 position = WorldPosition();
    const glm::quat rotation = WorldRotation();
    const glm::vec3 scale = WorldScale();
    std::unique_ptr<SceneNode> self = parent_ ? Detach() : std::move(owner);
    if (parent) {
        if (!self) throw std::invalid_argument("SceneNode: adopting the root " + name_ + " needs its owner");
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    }
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    localScale = parent ? scale / parent->WorldScale() : scale;
}

void SceneNode::Destroy() {
    children_.clear();
    // The returned owner is dropped, which frees this node, so nothing may touch it afterwards.
    if (parent_) Detach();
}

std::vector<SceneNode*> SceneNode::Hierarchy() {
    std::vector<SceneNode*> nodes;
    Collect(nodes);
    return nodes;
}

void SceneNode::Collect(std::vector<SceneNode*>& into) {
    into.push_back(this);
    for (const auto& child : children_) child->Collect(into);
}

}  // namespace legacy::publisher
