// Operations on scene objects: finding descendants by name or depth, the depth and path of an object,
// attaching to a new parent in five ways, destroying descendants, layers, and the box of what is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/legacy/publisher/scene_graph.h"

namespace legacy::publisher {

class ObjectUtil {
public:
    // Searches cover the hierarchy of `parent`, `parent` included.
    /// Letter case ignored; none for an empty name.
    static SceneNode* FindChildObject(SceneNode& parent, const std::string& name);
    /// Exact names, `depth` levels below `parent`.
    static SceneNode* FindChildObject(SceneNode& parent, const std::string& name, uint32_t depth);
    /// 0 is `parent` itself, 1 its children.
    static std::vector<SceneNode*> GetChildObjectsByDepth(SceneNode& parent, uint32_t depth);
    static std::vector<SceneNode*> FindChildObjects(SceneNode& parent, const std::string& name);
    /// The number of ancestors.
    static uint32_t GetTransformDepth(const SceneNode& trans);
    /// Names from the root down, joined with "/".
    static std::string GetTransRootPath(const SceneNode& trans);

    // Adopting keeps the world placement; each form then overwrites what it names. A root child hands its
    // ownership over with `owner`.
    static void AttachToParent(SceneNode& parent, SceneNode& child, glm::vec3 localPos, glm::quat localRot,
                               std::unique_ptr<SceneNode> owner = nullptr);
    static void AttachToParentAndResetLocalTrans(SceneNode& parent, SceneNode& child,
                                                 std::unique_ptr<SceneNode> owner = nullptr);
    static void AttachToParentAndResetLocalPosAndRotation(SceneNode& parent, SceneNode& child,
                                                          std::unique_ptr<SceneNode> owner = nullptr);
    static void AttachToParentAndKeepWorldTrans(SceneNode& parent, SceneNode& child,
                                                std::unique_ptr<SceneNode> owner = nullptr);
    static void AttachToParentAndKeepLocalTrans(SceneNode& parent, SceneNode& child,
                                                std::unique_ptr<SceneNode> owner = nullptr);
    static void UnifyWorldTrans(const SceneNode& src, SceneNode& dst);

    /// Every descendant goes; `parent` stays.
    static void DestroyChildObjects(SceneNode& parent);
    static void SetObjectLayer(SceneNode& obj, int layer);
    /// Per component: |b| where a is 0 or more, else b negated.
    static glm::vec3 KeepSign(const glm::vec3& a, const glm::vec3& b);
    /// The box around every renderer of the hierarchy but the older particles; none gives a box of size 0
    /// at the object's world position.
    static Bounds GetMaxBounds(SceneNode& obj);
};

}  // namespace legacy::publisher
