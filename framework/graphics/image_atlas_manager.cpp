/*
 * Keeps a table of atlases in which the id is the index, and packs images into them singly or in
 * batches. A batch is sorted, placed in its first atlas, and whatever finds no room is carried on
 * to the following ids. Creating, releasing and disposing run through OnUiThread. While the
 * manager is disabled, CreateImageAtlas and the batch calls return without doing anything.
 */
#include "framework/graphics/image_atlas_manager.h"

#include "framework/base/log.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

/// Moves the images into atlas `id` and returns those it had no room for.
ImageArray PlaceAll(int id, const ImageArray& images) {
    ImageArray over;
    for (const auto& image : images) {
        // Only Over is collected: null entries and images that end in Failure drop out, so the
        // batch loop does not try them again.
        if (image && image->SetImageAtlasId(id) == Image::Result::Over) over.Add(image);
    }
    return over;
}

bool HasSize(const ImageAtlas& atlas, int width, int height) {
    return atlas.GetImage()->GetWidth() == width && atlas.GetImage()->GetHeight() == height;
}

}  // namespace

ImageAtlasManager& ImageAtlasManager::GetInstance() {
    if (!instance_) instance_ = new ImageAtlasManager;
    return *instance_;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                         Image::Filter filterMode) {
    if (!enable_) return;
    // Resolved before the comparison below, so that a request for Default can reuse an existing
    // ARGB32 atlas.
    if (format == Image::Format::Default) format = Image::Format::ARGB32;
    OnUiThread([&] {
        // Ids may leave gaps: id 3 in an empty table makes four slots, of which 0 to 2 stay null.
        if (id >= GetAtlasCount()) imageAtlas_.resize(id + 1);
        std::unique_ptr<ImageAtlas>& atlas = imageAtlas_.at(id);
        if (atlas) {
            atlas->AtlasToImages();
            Image& image = *atlas->GetImage();
            const auto oldFormat = static_cast<Image::Format>(Require(image.GetTexture2D()).Format());
            if (HasSize(*atlas, width, height) && oldFormat == format) {
                atlas->Reset();
                image.SetFilterMode(filterMode);
                return;
            }
            atlas->Dispose();
            // Emptied before the new atlas is made, so a creation that throws leaves a null slot
            // and not a disposed atlas.
            atlas.reset();
        }
        atlas = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
    });
}

void ImageAtlasManager::CheckAtlas(int id, int size) {
    const ImageAtlas* atlas = GetAtlas(id);
    if (atlas && (size < 1 || HasSize(*atlas, size, size))) return;
    const int side = size < 1 ? DEFAULT_SIZE : size;
    CreateImageAtlas(id, side, side);
}

int ImageAtlasManager::GetAtlasCount() const {
    return static_cast<int>(imageAtlas_.size());
}

ImageAtlas* ImageAtlasManager::GetAtlas(int id) const {
    return id >= 0 && id < GetAtlasCount() ? imageAtlas_[id].get() : nullptr;
}

Image::Result ImageAtlasManager::ImageToAtlas(int id, Image& image) {
    return OnUiThread([&] {
        try {
            if (!GetAtlas(id)) CreateImageAtlas(id, DEFAULT_SIZE, DEFAULT_SIZE);
            const AtlasRegion& region = Require(GetAtlas(id)).ImageToAtlas(image);
            return region.Hint || region.Valid ? Image::Result::Success : Image::Result::Over;
        } catch (const std::exception& error) {
            if (Config::PRINT) Log::Info(error);
            return Image::Result::Failure;
        }
    });
}

void ImageAtlasManager::ImageToAtlas(int id, int size, ImageArray images,
                                     const std::optional<std::string>& hint) {
    ImageToAtlas(id, 1, size, std::move(images), hint);
}

void ImageAtlasManager::ImageToAtlas(int id, int max, int size, ImageArray images,
                                     const std::optional<std::string>& hint) {
    if (!enable_) return;
    // Done before CheckAtlas, which would accept an existing atlas of any size for 0. Here 0 means
    // exactly 512, and a 1024 atlas is rebuilt.
    if (size < 1) size = DEFAULT_SIZE;
    CheckAtlas(id, size);
    // Has to follow CheckAtlas, which may replace the atlas. Atlases reached later in the loop get
    // no hint.
    if (hint) Require(GetAtlas(id)).SetHint(*hint);

    const int last = id + max - 1;
    ImageArray pending = PlaceAll(id, ImageAtlas::SortForAtlas(images));
    // Each atlas gets a second try after its height map is raised. With id 4 and max 2 the order
    // is 4, 4 raised, 5, 5 raised, then stop.
    while (!pending.IsEmpty()) {
        Require(GetAtlas(id)).RaiseHeightMap();
        pending = PlaceAll(id, pending);
        if (pending.IsEmpty() || id >= last) break;
        CheckAtlas(++id, size);
        pending = PlaceAll(id, pending);
    }
}

void ImageAtlasManager::AtlasToImage(Image& image) {
    OnUiThread([&] {
        if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(&image);
    });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
    OnUiThread([&] {
        if (image.atlasRegion_) image.atlasRegion_->Atlas->RemoveAtlas(image);
    });
}

void ImageAtlasManager::Dispose() {
    OnUiThread([&] {
        for (auto atlas = imageAtlas_.rbegin(); atlas != imageAtlas_.rend(); ++atlas) {
            if (*atlas) (*atlas)->Dispose();
            // The slots stay in the table as nulls, so GetAtlasCount does not change and an id can
            // be created again.
            atlas->reset();
        }
    });
}

}  // namespace framework
