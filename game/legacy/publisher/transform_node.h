// The placement of an object in a hierarchy: a position, a rotation and a scale relative to its parent,
// and the world placement they add up to. Both scene hierarchies of the publisher layer place their
// objects with it; `Node` gives its parent, or null at the top, through `Parent()`.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace legacy::publisher {

template <class Node>
class TransformNode {
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    /// Translation, then rotation, then scale.
    glm::mat4 LocalMatrix() const {
        return glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
               glm::scale(glm::mat4(1.0f), localScale);
    }
    glm::mat4 LocalToWorld() const {
        const Node* parent = ParentNode();
        return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    }
    glm::vec3 WorldPosition() const {
        const Node* parent = ParentNode();
        return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
    }
    glm::quat WorldRotation() const {
        const Node* parent = ParentNode();
        return parent ? parent->WorldRotation() * localRotation : localRotation;
    }
    /// The product of the scales on the way down, which is exact only while no rotation skews them.
    glm::vec3 WorldScale() const {
        const Node* parent = ParentNode();
        return parent ? parent->WorldScale() * localScale : localScale;
    }
    void SetWorldPosition(const glm::vec3& position) {
        const Node* parent = ParentNode();
        localPosition =
            parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(position, 1.0f)) : position;
    }
    void SetWorldRotation(const glm::quat& rotation) {
        const Node* parent = ParentNode();
        localRotation = parent ? glm::inverse(parent->WorldRotation()) * rotation : rotation;
    }

private:
    const Node* ParentNode() const { return static_cast<const Node*>(this)->Parent(); }
};

}  // namespace legacy::publisher
