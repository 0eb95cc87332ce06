// Materials: a generated shader bound to an image. They are the key by which primitives are batched.
#pragma once

#include <atomic>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/gpu/shader.h"

namespace framework {

class Graphics;
class Image;

class Material : public std::enable_shared_from_this<Material> {
public:
    /// What tells apart the materials of one image.
    struct Key {
        int nameId = 0;
        /// 0 unless the shader mixes a blend colour in.
        int blendColor = 0;
        int queueOffset = 0;

        // The defaulted comparison is taken for a literal 0 by mistake.
        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    Material(const platform::Shader& shader, Image* image);
    /// Starts with the parameters of `material`.
    Material(const platform::Material& material, Image* image);

    int RenderQueueOffset() const { return renderQueueOffset_; }
    void SetRenderQueueOffset(int offset) { renderQueueOffset_ = offset; }
    int RenderQueue() const { return shader_.RenderQueue() + renderQueueOffset_; }
    /// True before the first `GetMaterial` or `SetPass`, and after `Dispose`.
    bool IsDisposed() const { return material_ == nullptr; }
    /// True when it has an image that has been disposed or dropped.
    bool HasLostImage() const;

    const platform::Shader& GetShader() const { return shader_; }
    std::shared_ptr<Image> GetImage() const { return image_.lock(); }
    platform::Material& GetMaterial();
    /// Makes this the material of the drawing that follows; false when its image has no texture.
    bool SetPass(int pass = 0);
    void Dispose() {
        material_.reset();
        NoteLoss();
    }
    /// Grows whenever a material is disposed or an image disposed or dropped, so that a holder of materials
    /// need look for broken ones only when it has grown.
    static uint64_t Losses() { return losses_.load(std::memory_order_relaxed); }
    static void NoteLoss() { losses_.fetch_add(1, std::memory_order_relaxed); }

    Key key_;
    /// The shader ignores vertex colours.
    bool UntiColor = false;

private:
    const platform::Shader& shader_;
    std::weak_ptr<Image> image_;
    bool hasImage_;
    std::unique_ptr<platform::Material> material_;
    int renderQueueOffset_ = 0;
    static inline std::atomic<uint64_t> losses_ = 0;
};

/// Turns the state of a Graphics into a material, compiling shaders on demand. An image's materials live as
/// long as the image does.
class MaterialManager {
public:
    static MaterialManager& GetInstance();

    /// The material that clears.
    Material& GetMaterial(const Graphics& g, bool clearDepth, bool clearColor, bool clearStencil);
    Material& GetMaterial(const Graphics& g, Image* image, float alpha, bool clipRegion = false,
                          int opaTransOrder = -1, bool clearDepth = false, bool clearColor = false,
                          bool clearStencil = false);
    Material& GetMaterial(const Graphics& g, Image* image, std::span<const platform::Color> colors,
                          float alpha, bool clipRegion, int opaTransOrder, bool clearDepth, bool clearColor,
                          bool clearStencil);
    /// The variant of a material for another image.
    Material& GetMaterial(Material& material, Image* image);

private:
    using MaterialsByKey = std::map<Material::Key, std::shared_ptr<Material>>;
    struct ImageMaterials {
        std::weak_ptr<Image> image;
        MaterialsByKey materials;
    };

    MaterialsByKey& MaterialsOf(Image* image);

    static inline std::unique_ptr<MaterialManager> instance_;

    /// The materials without an image.
    MaterialsByKey empty_;
    std::unordered_map<const Image*, ImageMaterials> materlas_;
    size_t sweepSize_ = 0;
};

}  // namespace framework
