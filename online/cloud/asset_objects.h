// The objects that bundles and built-in resources hold: texts, textures, materials, animation clips and
// object templates, a small tree of named nodes with a renderer's material slots and an animation
// component where the template asks for them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/bytes.h"

namespace online::cloud {

using framework::Bytes;
using framework::ByteView;

class AssetObject {
public:
    virtual ~AssetObject() = default;
    /// The run-time type name under which handlers are registered.
    virtual std::string TypeName() const = 0;
    /// A copy that shares nothing that a caller may change.
    virtual std::shared_ptr<AssetObject> Clone() const = 0;
    /// Whoever still holds a destroyed object must stop using it.
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

    std::string name;

private:
    bool destroyed_ = false;
};

class TextAsset : public AssetObject {
public:
    static constexpr const char* TYPE = "TextAsset";
    std::string TypeName() const override { return TYPE; }
    std::shared_ptr<AssetObject> Clone() const override { return std::make_shared<TextAsset>(*this); }
    std::string GetText() const { return std::string(bytes.begin(), bytes.end()); }

    Bytes bytes;
};

class Texture : public AssetObject {
public:
    static constexpr const char* TYPE = "Texture2D";
    std::string TypeName() const override { return TYPE; }
    std::shared_ptr<AssetObject> Clone() const override { return std::make_shared<Texture>(*this); }

    Bytes bytes;
};

class Material : public AssetObject {
public:
    static constexpr const char* TYPE = "Material";
    std::string TypeName() const override { return TYPE; }
    std::shared_ptr<AssetObject> Clone() const override { return std::make_shared<Material>(*this); }
    /// Null clears the property.
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures[property] = std::move(texture);
    }

    std::map<std::string, std::shared_ptr<Texture>> textures;
};

class AnimationClip : public AssetObject {
public:
    static constexpr const char* TYPE = "AnimationClip";
    std::string TypeName() const override { return TYPE; }
    std::shared_ptr<AssetObject> Clone() const override { return std::make_shared<AnimationClip>(*this); }

    Bytes bytes;
};

struct Renderer {
    /// A bundle or a manifest naming more slots than this is wrong, and never sizes a list.
    static constexpr int MAX_MATERIAL_SLOTS = 256;
    /// Empty slots are null.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
};

struct Animation {
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& clipName) {
        clips[clipName] = std::move(clip);
    }
};

/// An object template: a named node with children, found below it by paths of names.
class Node : public AssetObject {
public:
    static constexpr const char* TYPE = "GameObject";
    std::string TypeName() const override { return TYPE; }
    std::shared_ptr<AssetObject> Clone() const override;

    Node& AddChild(const std::string& childName);
    /// The descendant reached by names joined by '/', or null; the empty path is the node itself.
    Node* FindChild(std::string_view path);
    /// The node that a path from the root names: its first segment is the root's name in lower case.
    Node* GetTransFromRoot(std::string_view path);

    std::optional<Renderer> renderer;
    std::optional<Animation> animation;
    std::vector<std::shared_ptr<Node>> children;
};

}  // namespace online::cloud
