// The atlases by id. Every change is made on the UI thread, so any thread may ask for one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/image_atlas.h"

namespace framework {

class ImageAtlasManager {
public:
    static constexpr int DEFAULT_SIZE = 512;

    static ImageAtlasManager& GetInstance();

    void SetEnable(bool enable) { enable_ = enable; }
    bool IsEnable() const { return enable_; }

    /// An existing atlas of this id first gives its images back.
    void CreateImageAtlas(int id, int width, int height, Image::Format format = Image::Format::Default,
                          Image::Filter filterMode = Image::Filter::Default);
    /// Makes sure that atlas `id` exists, `size` pixels square; below 1, any size will do.
    void CheckAtlas(int id, int size);
    int GetAtlasCount() const;
    /// Null for an id that has no atlas.
    ImageAtlas* GetAtlas(int id) const;

    Image::Result ImageToAtlas(int id, Image& image);
    void ImageToAtlas(int id, int size, ImageArray images, const std::optional<std::string>& hint);
    /// Packs a batch into atlases `id` to `id + max - 1`; what does not fit keeps its own texture.
    void ImageToAtlas(int id, int max, int size, ImageArray images, const std::optional<std::string>& hint);
    void AtlasToImage(Image& image);
    void RemoveAtlas(Image& image);
    void Dispose();

private:
    static inline ImageAtlasManager* instance_ = nullptr;

    std::vector<std::unique_ptr<ImageAtlas>> imageAtlas_;
    bool enable_ = true;
};

}  // namespace framework
