/*
 * Picks a handler by the run-time type name of a loaded object and lets it build a copy with the
 * dependents bound. CreateAsset packs its arguments into a ProcessData, which the handler both
 * reads from and reports through, by setting the cloned flag. Both handlers work alike: clone,
 * restore the name, then walk the manifest's dependent entries and look each one up in the map of
 * loaded objects. Entries that cannot be resolved are passed over, so a partly bound copy is a
 * possible result.
 */
#include "online/cloud/resources/asset_creator.h"

#include <algorithm>

#include "online/cloud/manifest.h"

namespace online::cloud {

namespace {

/// The dependent object of that asset name, or nothing when the map lacks it.
const std::shared_ptr<AssetObject>* Dependent(const DependObjects& objects, const std::string& name) {
    // Null means that the name is absent. A name that is present with a null object still yields a
    // pointer, so callers must test the cast result where null matters.
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : &found->second;
}

}  // namespace

void AssetCreator::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _processor.Register(Node::TYPE, CreateTemplate);
    _processor.Register(Material::TYPE, CreateMaterial);
}

std::shared_ptr<AssetObject> AssetCreator::CreateAsset(const std::string& assetFile,
                                                       const std::shared_ptr<AssetObject>& assetObject,
                                                       const DependObjects& dependObjects,
                                                       const Manifest* manifest, bool& clonedObject) {
    Initialize();
    ProcessData data(assetFile, assetObject, dependObjects, manifest);
    std::shared_ptr<AssetObject> result = _processor.Process(data);
    // Read only after Process, because the handler sets the flag. It stays false when no handler
    // matches, which tells the caller that the result is the loaded object itself.
    clonedObject = data.IsCloned();
    return result;
}

std::shared_ptr<AssetObject> AssetCreator::CreateTemplate(ProcessData& data) {
    // The unchecked cast holds because this handler is registered under Node::TYPE alone.
    const auto copy = std::static_pointer_cast<Node>(data.GetAssetObject()->Clone());
    copy->name = data.GetAssetObject()->name;
    data.IsCloned(true);
    const Asset* asset = data.ManifestInst() ? data.ManifestInst()->GetAsset(data.AssetFile()) : nullptr;
    if (!asset) return copy;
    for (int i = 0; i < asset->GetDependMatCount(); ++i) {
        const DependentMaterial& entry = *asset->GetDependMatByIndex(i);
        const auto* object = Dependent(data.GetDependObjects(), entry.Asset);
        // The range test must precede the cast to size_t below, where a negative index would turn
        // into a huge size.
        if (!object || entry.MaterialIndex < 0 || entry.MaterialIndex >= Renderer::MAX_MATERIAL_SLOTS)
            continue;
        Node* child = copy->GetTransFromRoot(entry.TransformPath);
        if (!child || !child->renderer) continue;
        std::vector<std::shared_ptr<Material>> materials = child->renderer->sharedMaterials;
        // Grows the list but never shrinks it: with 1 material and index 2 the size becomes max(1,
        // 3) = 3, and slot 1 stays empty. With 4 materials and index 2 it remains 4.
        materials.resize(std::max(materials.size(), static_cast<size_t>(entry.MaterialIndex) + 1));
        materials[static_cast<size_t>(entry.MaterialIndex)] = std::dynamic_pointer_cast<Material>(*object);
        child->renderer->sharedMaterials = std::move(materials);
    }
    for (int i = 0; i < asset->GetDependAnimCount(); ++i) {
        const DependentAnimation& entry = *asset->GetDependAnimByIndex(i);
        const auto* object = Dependent(data.GetDependObjects(), entry.Asset);
        if (!object) continue;
        Node* child = copy->GetTransFromRoot(entry.TransformPath);
        // An object of another type casts to null and is skipped, so AddClip is never handed a
        // null clip.
        const auto clip = std::dynamic_pointer_cast<AnimationClip>(*object);
        if (!child || !child->animation || !clip) continue;
        child->animation->AddClip(clip, entry.AnimationName);
    }
    return copy;
}

std::shared_ptr<AssetObject> AssetCreator::CreateMaterial(ProcessData& data) {
    const auto copy = std::static_pointer_cast<Material>(data.GetAssetObject()->Clone());
    copy->name = data.GetAssetObject()->name;
    data.IsCloned(true);
    const Asset* asset = data.ManifestInst() ? data.ManifestInst()->GetAsset(data.AssetFile()) : nullptr;
    if (!asset) return copy;
    for (int i = 0; i < asset->GetDependTexCount(); ++i) {
        const DependentTexture& entry = *asset->GetDependTexByIndex(i);
        if (const auto* object = Dependent(data.GetDependObjects(), entry.Asset)) {
            copy->SetTexture(entry.PropertyName, std::dynamic_pointer_cast<Texture>(*object));
        }
    }
    return copy;
}

}  // namespace online::cloud
