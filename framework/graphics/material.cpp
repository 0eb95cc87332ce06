/*
 * Turns the state of a Graphics into a material and hands back the same one while that state and
 * image stay the same. A shader builder reduces the state to a name id, which with the blend
 * colour and queue offset forms the key into the map kept for the image. A miss finds the shader
 * by name or registers it, then stores a new material under that key. The platform material behind
 * it is made only when first asked for, and reads its blend colour from `key_`, so the key must be
 * set before then.
 */
#include "framework/graphics/material.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/shader_builder.h"
#include "platform/gpu/renderer.h"

namespace framework {

Material::Material(const platform::Shader& shader, Image* image)
    : shader_(shader), hasImage_(image != nullptr) {
    // Held weakly, so a material never keeps its image alive; the image must already be owned by a
    // shared_ptr.
    if (image) image_ = image->shared_from_this();
}

Material::Material(const platform::Material& material, Image* image)
    : Material(Require(material.shader), image) {
    material_ = std::make_unique<platform::Material>(material);
}

bool Material::HasLostImage() const {
    if (!hasImage_) return false;
    const auto image = image_.lock();
    return !image || image->IsDisposed();
}

platform::Material& Material::GetMaterial() {
    if (!material_) {
        material_ = std::make_unique<platform::Material>();
        material_->shader = &shader_;
        if (key_.nameId & ShaderBuilder::NAMEBIT_BLEND) {
            const platform::Color blend = Graphics::ArgbToColor(key_.blendColor);
            material_->blendColor = {blend.r, blend.g, blend.b, 1};
            material_->blendAlpha = blend.a;
        }
    }
    // Fetched anew on each call, so a texture that the image has since exchanged is picked up.
    if (const auto image = image_.lock()) material_->mainTexture = image->GetImage();
    return *material_;
}

bool Material::SetPass(int) {
    const platform::Material& material = GetMaterial();
    platform::Renderer::SetPass(material);
    return !hasImage_ || !material.mainTexture.expired();
}

MaterialManager& MaterialManager::GetInstance() {
    if (!instance_) instance_ = std::make_unique<MaterialManager>();
    return *instance_;
}

MaterialManager::MaterialsByKey& MaterialManager::MaterialsOf(Image* image) {
    if (!image) return empty_;
    // An entry whose image is gone belongs to an earlier owner of the same address.
    const auto found = materlas_.find(image);
    // An expired entry falls through and is overwritten below, so a new image never inherits
    // materials bound to a dead one.
    if (found != materlas_.end() && !found->second.image.expired()) return found->second.materials;

    // Sweeping only once the map has doubled keeps the cost per insertion low: with 100 images
    // left alive, the next sweep waits for 200 entries.
    if (materlas_.size() >= sweepSize_) {
        std::erase_if(materlas_, [](const auto& entry) { return entry.second.image.expired(); });
        sweepSize_ = materlas_.size() * 2;
    }
    return (materlas_[image] = {image->shared_from_this(), {}}).materials;
}

Material& MaterialManager::GetMaterial(const Graphics& g, bool clearDepth, bool clearColor,
                                       bool clearStencil) {
    return GetMaterial(g, nullptr, {}, 1, false, -1, clearDepth, clearColor, clearStencil);
}

Material& MaterialManager::GetMaterial(const Graphics& g, Image* image, float alpha, bool clipRegion,
                                       int opaTransOrder, bool clearDepth, bool clearColor,
                                       bool clearStencil) {
    return GetMaterial(g, image, {}, alpha, clipRegion, opaTransOrder, clearDepth, clearColor, clearStencil);
}

Material& MaterialManager::GetMaterial(const Graphics& g, Image* image,
                                       std::span<const platform::Color> colors, float alpha, bool clipRegion,
                                       int opaTransOrder, bool clearDepth, bool clearColor,
                                       bool clearStencil) {
    ShaderBuilder builder;
    builder.Init(g, image, colors, alpha, clipRegion, opaTransOrder, clearDepth, clearColor, clearStencil);
    const int nameId = builder.GetNameId();
    const int step = builder.inOrder ? g.GetMeshManager().InOrderStep() : 0;
    // Without the blend bit the colour is keyed as 0, so that states differing only in an unused
    // colour share one material.
    const Material::Key key{nameId, nameId & ShaderBuilder::NAMEBIT_BLEND ? g.blendRgba_ : 0,
                            g.GetRenderQueue() + step};
    std::shared_ptr<Material>& material = MaterialsOf(image)[key];
    if (material) return *material;

    ShaderManager& shaders = ShaderManager::GetInstance();
    const platform::Shader* shader = shaders.Find(builder.GetName());
    material = std::make_shared<Material>(shader ? *shader : shaders.Regist(builder.ToShader()), image);
    material->key_ = key;
    material->UntiColor = builder.untiColor;
    material->SetRenderQueueOffset(key.queueOffset);
    return *material;
}

Material& MaterialManager::GetMaterial(Material& material, Image* image) {
    // Keeps the original alive: MaterialsOf may sweep out the entry that owns it.
    const auto original = material.shared_from_this();
    std::shared_ptr<Material>& variant = MaterialsOf(image)[original->key_];
    if (variant) return *variant;
    variant = std::make_shared<Material>(original->GetMaterial(), image);
    variant->key_ = original->key_;
    variant->SetRenderQueueOffset(original->RenderQueueOffset());
    return *variant;
}

}  // namespace framework
