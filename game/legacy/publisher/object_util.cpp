#include "game/legacy/publisher/object_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace legacy::publisher {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Levels from `top` down to `node`, which lies in its hierarchy.
uint32_t LevelsBelow(const SceneNode& top, const SceneNode* node) {
    uint32_t levels = 0;
    for (; node && node != &top; node = node->Parent()) ++levels;
    return levels;
}

}  // namespace

SceneNode* ObjectUtil::FindChildObject(SceneNode& parent, const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (SceneNode* node : parent.Hierarchy()) {
        if (Lower(node->Name()) == wanted) return node;
    }
    return nullptr;
}

SceneNode* ObjectUtil::FindChildObject(SceneNode& parent, const std::string& name, uint32_t depth) {
    for (SceneNode* node : GetChildObjectsByDepth(parent, depth)) {
        if (node->Name() == name) return node;
    }
    return nullptr;
}

std::vector<SceneNode*> ObjectUtil::GetChildObjectsByDepth(SceneNode& parent, uint32_t depth) {
    std::vector<SceneNode*> found;
    for (SceneNode* node : parent.Hierarchy()) {
        if (LevelsBelow(parent, node) == depth) found.push_back(node);
    }
    return found;
}

std::vector<SceneNode*> ObjectUtil::FindChildObjects(SceneNode& parent, const std::string& name) {
    std::vector<SceneNode*> found;
    if (name.empty()) return found;
    const std::string wanted = Lower(name);
    for (SceneNode* node : parent.Hierarchy()) {
        if (Lower(node->Name()) == wanted) found.push_back(node);
    }
    return found;
}

uint32_t ObjectUtil::GetTransformDepth(const SceneNode& trans) {
    uint32_t depth = 0;
    for (const SceneNode* up = trans.Parent(); up; up = up->Parent()) ++depth;
    return depth;
}

std::string ObjectUtil::GetTransRootPath(const SceneNode& trans) {
    std::string path = trans.Name();
    for (const SceneNode* up = trans.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

void ObjectUtil::AttachToParent(SceneNode& parent, SceneNode& child, glm::vec3 localPos, glm::quat localRot,
                                std::unique_ptr<SceneNode> owner) {
    child.SetParent(&parent, std::move(owner));
    child.localPosition = localPos;
    child.localRotation = localRot;
}

void ObjectUtil::AttachToParentAndResetLocalTrans(SceneNode& parent, SceneNode& child,
                                                  std::unique_ptr<SceneNode> owner) {
    AttachToParentAndResetLocalPosAndRotation(parent, child, std::move(owner));
    child.localScale = glm::vec3(1);
}

void ObjectUtil::AttachToParentAndResetLocalPosAndRotation(SceneNode& parent, SceneNode& child,
                                                           std::unique_ptr<SceneNode> owner) {
    AttachToParent(parent, child, glm::vec3(0), glm::quat(1, 0, 0, 0), std::move(owner));
}

void ObjectUtil::AttachToParentAndKeepWorldTrans(SceneNode& parent, SceneNode& child,
                                                 std::unique_ptr<SceneNode> owner) {
    const glm::vec3 position = child.WorldPosition();
    const glm::quat rotation = child.WorldRotation();
    child.SetParent(&parent, std::move(owner));
    child.SetWorldPosition(position);
    child.SetWorldRotation(rotation);
}

void ObjectUtil::AttachToParentAndKeepLocalTrans(SceneNode& parent, SceneNode& child,
                                                 std::unique_ptr<SceneNode> owner) {
    AttachToParent(parent, child, child.localPosition, child.localRotation, std::move(owner));
}

void ObjectUtil::UnifyWorldTrans(const SceneNode& src, SceneNode& dst) {
    dst.SetWorldPosition(src.WorldPosition());
    dst.SetWorldRotation(src.WorldRotation());
}

void ObjectUtil::DestroyChildObjects(SceneNode& parent) {
    // Each child takes its own descendants with it.
    while (!parent.Children().empty()) parent.Children().back()->Destroy();
}

void ObjectUtil::SetObjectLayer(SceneNode& obj, int layer) {
    for (SceneNode* node : obj.Hierarchy()) node->SetLayer(layer);
}

glm::vec3 ObjectUtil::KeepSign(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) result[i] = a[i] >= 0 ? std::abs(b[i]) : -b[i];
    return result;
}

Bounds ObjectUtil::GetMaxBounds(SceneNode& obj) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    glm::vec3 min(INF), max(-INF);
    bool any = false;
    for (SceneNode* node : obj.Hierarchy()) {
        for (const Renderer& renderer : node->renderers) {
            if (renderer.legacyParticles) continue;
            min = glm::min(min, renderer.bounds.Min());
            max = glm::max(max, renderer.bounds.Max());
            any = true;
        }
    }
    return any ? Bounds::FromMinMax(min, max) : Bounds{obj.WorldPosition(), glm::vec3(0)};
}

}  // namespace legacy::publisher
