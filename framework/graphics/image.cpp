/*
 * Manages pictures whose textures are built on first use and dropped when idle. An image starts
 * from bytes, a file name or a ready texture; Use() has LoadTexture() decode a source on the UI
 * thread, enter the image in a shared list and put it back into its atlas. UnuseExpirationImages()
 * walks that list: images with a source lose just their texture and can load again, while created
 * ones are disposed for good. DropTexture() gives up texture, list entry, atlas region and counted
 * area together, which keeps these four in step.
 */
#include "framework/graphics/image.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include "framework/app/touch_component.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/graphics/material.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "platform/fault.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

/// The side of an image known only by its file name.
constexpr int UNLOADED_SIDE = 240;
// A decode that runs out of memory is tried once more before the error is passed on.
constexpr int DECODE_ATTEMPTS = 2;

/// The images that can expire, in order of addition. Never destroyed: images may outlive main().
Vector<Image*>& SourceImageList() {
    // Holds plain pointers without owning them. The destructor unlists the image through
    // DropTexture(), so no entry outlives its image.
    static auto* list = new Vector<Image*>;
    return *list;
}

}  // namespace

Image::Image(std::shared_ptr<platform::Texture> texture) {
    SetTexture(std::move(texture));
}

Image::Image(Bytes src, Format format, Filter filterMode)
    : requestFormat_(format), requestFilter_(filterMode), src_(std::move(src)) {
    // Reads src_, as src has just been moved from. The size is thus known before anything is
    // decoded.
    const AreaSize size = GetAreaSize(src_);
    width_ = size.width;
    height_ = size.height;
}

Image::Image(std::string file, std::string paletteFile, Format format, Filter filterMode)
    : Image(ASSET_STORE, 0, std::move(file), std::move(paletteFile), format, filterMode) {}

// Reads no file yet, so width and height stay at the placeholder until LoadTexture() has run.
Image::Image(int rsId, int rcId, std::string file, std::string paletteFile, Format format, Filter filterMode)
    : width_(UNLOADED_SIDE),
      height_(UNLOADED_SIDE),
      requestFormat_(format),
      requestFilter_(filterMode),
      file_(std::move(file)),
      paletteFile_(std::move(paletteFile)),
      rsId_(rsId),
      rcId_(rcId) {}

Image::~Image() {
    DropTexture();
    Material::NoteLoss();
}

std::shared_ptr<Image> Image::CreateImage(int width, int height, Format format, Filter filterMode) {
    return OnUiThread([&] {
        // Default means RGB24 here, unlike in CreateTexture(), which would take DEFAULT_FORMAT.
        auto image = std::make_shared<Image>(
            CreateTexture(width, height, format == Format::Default ? Format::RGB24 : format, filterMode));
        image->isCreateImage_ = true;
        // Drawn pixels have no source to be loaded from again, so the image does not expire until
        // SetExpiration() allows it.
        image->lockExpiration_ = true;
        image->List();
        return image;
    });
}

std::shared_ptr<Image> Image::Load(ByteView data, Format format, Filter filterMode) {
    return Load(Decode(data, format, filterMode));
}

Image::Decoded Image::Decode(ByteView data, Format format, Filter filterMode) {
    // The alpha type is taken now because the finished image does not keep these bytes.
    return {DecodeByteArray(data, format, filterMode), GetAlphaType(data)};
}

std::shared_ptr<Image> Image::Load(Decoded decoded) {
    return OnUiThread([&] {
        auto image = std::make_shared<Image>(std::move(decoded.texture));
        image->alphaType_ = decoded.alphaType;
        return image;
    });
}

// Does nothing if the texture is there or no source exists, so it can be called again at will.
void Image::Use() {
    if (!image_ && HasSource()) OnUiThread([this] { LoadTexture(); });
}

// Reports a failed load instead of throwing, so image_ can still be null afterwards and callers
// have to test it.
void Image::CheckUse() {
    if (image_ || IsInAtlas()) return;
    try {
        Use();
    } catch (const std::exception& error) {
        if (Config::PRINT) Log::Info("imageCheckUse", error);
        const std::string what = origin_.empty() ? "[" + name_ + "] " + file_ : origin_;
        platform::ReportFault("unreadable picture " + what + ": " + error.what());
    }
}

std::optional<Bytes> Image::ReadSourceFile(const std::string& name) const {
    if (rsId_ == ASSET_STORE) return Storage::Read(Storage::MEDIA_ASSETS, false, name);
    const JarInflater& jar = ResourceManager::OpenJarCache(rsId_, rcId_);
    return jar.Exist(name) ? jar.GetData(name) : std::nullopt;
}

void Image::LoadTexture() {
    // Bytes held in memory take precedence over the file name.
    std::optional<Bytes> bytes = src_.empty() ? ReadSourceFile(file_) : src_;
    if (!bytes) {
        if (Config::PRINT) Log::Info("Image.use() 失敗 [" + name_ + "] file=" + file_);
        platform::ReportFault("missing picture " + file_);
        // A missing file is not an exception: image_ stays null and the next Use() tries again.
        return;
    }
    // Applied to the encoded bytes, so it has to come before decoding. A palette file that cannot
    // be read counts as empty.
    if (!paletteFile_.empty()) OverwritePaletteData(*bytes, ReadSourceFile(paletteFile_).value_or(Bytes()));

    // Replaces the placeholder size with the real one.
    SetTexture(DecodeByteArray(*bytes, requestFormat_, requestFilter_));
    // A type learned from pixels written since the last load no longer holds for the file's.
    if (std::exchange(pixelsWritten_, false)) alphaType_ = ALPHATYPE_UNKNOWN;
    // A type that is already known survives a reload and is not worked out again.
    if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(*bytes);
    List();
    if (!file_.empty() && optimizePass_ == 0) {
        if (const auto options = ReadSourceFile(GetOptionFile(file_))) LoadOptimize(*options, {});
    }
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    // DropTexture() gives up the region but not the id, which is how a reloaded image finds its
    // way back to its atlas.
    if (imageAtlasId_ != NO_ATLAS && atlases.IsEnable()) atlases.ImageToAtlas(imageAtlasId_, *this);
}

// Leaves an image alone that was handed a ready texture, since it has no source to rebuild it
// from.
void Image::Unuse() {
    if (image_ && (isCreateImage_ || HasSource())) DropTexture();
}

void Image::DropTexture() {
    // Spares the trip to the UI thread when there is nothing to give up.
    if (!image_ && !isListed_ && !atlasRegion_) return;
    OnUiThread([this] {
        Release();
        Unlist();
        ImageAtlasManager::GetInstance().RemoveAtlas(*this);
        SetCountedArea(0);
    });
}

void Image::Release() {
    OnUiThread([this] {
        // A render texture is released explicitly; other textures just lose this reference.
        if (auto* target = dynamic_cast<platform::RenderTexture*>(image_.get())) target->Release();
        image_.reset();
    });
}

// Final, unlike Unuse(): the bytes and file names go too, so a later Use() finds no source and
// loads nothing.
void Image::Dispose() {
    DropTexture();
    images_.Clear();
    optimize_.Clear();
    optimizeEx_.Clear();
    optimizeAccess_.Clear();
    optimizeAccessL_.Clear();
    optimizeSeb_.Clear();
    optimizeSebEx_.Clear();
    optimizePass_ = 0;
    src_ = Bytes();
    file_.clear();
    paletteFile_.clear();
    for (const TouchTask& task : touchTasks_) {
        // Gives back the counts that these tasks hold on their components and options, which must
        // happen before the list is cleared.
        --task.Component->hasCount;
        if (task.Component->option) --task.Component->option->hasCount;
    }
    touchTasks_.Clear();
    width_ = 0;
    height_ = 0;
    isDisposed_ = true;
    Material::NoteLoss();
}

void Image::SetExpiration(bool yes, int validateFrames) {
    if (!HasSource() && !isCreateImage_) {
        // Marks an image without a source, so that expiry disposes it rather than calling Unuse(),
        // which would do nothing.
        isForceExpiration_ = true;
        OnUiThread([&] {
            if (!yes) {
                Unlist();
            } else if (image_) {
                List();
            }
        });
    }
    lockExpiration_ = !yes;
    localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() {
    const Vector<Image*>& list = SourceImageList();
    // Runs backwards because dropping an image removes its entry; the indices still to be visited
    // do not shift.
    for (int i = list.Size() - 1; i >= 0; --i) {
        Image& image = *list[i];
        const int local = image.localSourceImageValidateFrames_;
        const int frames = local == DEFAULT_EXPIRY ? sourceImageValidateFrames_ : local;
        // A limit of zero or less means no expiry. With a limit of 60, a difference of 60 still
        // stays and 61 goes.
        if (frames <= 0 || image.lockExpiration_ || Config::checkCount_ - image.checkCount_ <= frames)
            continue;
        if (image.isCreateImage_ || image.isForceExpiration_) {
            image.Dispose();
        } else {
            image.Unuse();
        }
    }
}

void Image::List() {
    // Renewed even if the image is already listed, so a reload starts the waiting time again.
    checkCount_ = Config::checkCount_;
    if (!std::exchange(isListed_, true)) SourceImageList().Add(this);
}

void Image::Unlist() {
    if (std::exchange(isListed_, false)) SourceImageList().Remove(this);
}

// Loads the texture first, takes the image out of its present atlas and then puts it into the new
// one. The id is kept even if loading fails, so a later load can still place the image.
Image::Result Image::SetImageAtlasId(int id) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (!atlases.IsEnable()) return Result::Failure;
    CheckUse();
    atlases.AtlasToImage(*this);
    imageAtlasId_ = id;
    if (id == NO_ATLAS) return Result::Success;
    return image_ ? atlases.ImageToAtlas(id, *this) : Result::Failure;
}

bool Image::IsInAtlas() const {
    return atlasRegion_ && atlasRegion_->IsValid();
}

std::shared_ptr<Graphics> Image::GetGraphics() {
    // Gives null when no texture is loaded. The Graphics receives a plain pointer, so the image
    // has to outlive it.
    return OnUiThread([this] { return image_ ? std::make_shared<Graphics>(this) : nullptr; });
}

// Null means no texture is loaded; a texture of another kind, such as a render target, throws.
platform::Texture2D* Image::GetTexture2D() const {
    auto* texture = dynamic_cast<platform::Texture2D*>(image_.get());
    if (image_ && !texture) throw std::logic_error("2Dテクスチャ以外に対して呼び出されました");
    return texture;
}

std::string Image::ToString() const {
    return "[" + name_ + "] Image";
}

void Image::SetStandardResolution(int width, int height) {
    standardWidth_ = width;
    standardHeight_ = height;
}

void Image::SetTexture(std::shared_ptr<platform::Texture> texture) {
    // The size is read before the pointer is moved away.
    width_ = Require(texture).Width();
    height_ = texture->Height();
    image_ = std::move(texture);
    if (Config::COUNT_ENABLE) SetCountedArea(width_ * height_);
}

void Image::SetCountedArea(int area) {
    // Adds only the difference, so replacing a texture does not count it twice: going from 100 by
    // 100 to 50 by 50 changes the total by -7500.
    Config::createImageArea_ += area - std::exchange(countedArea_, area);
}

std::shared_ptr<platform::Texture2D> Image::CreateTexture(int width, int height, Format format,
                                                          Filter filter) {
    return std::make_shared<platform::Texture2D>(
        width, height,
        static_cast<platform::TextureFormat>(format == Format::Default ? DEFAULT_FORMAT : format),
        static_cast<platform::TextureFilter>(filter == Filter::Default ? DEFAULT_FILTER : filter));
}

std::shared_ptr<platform::Texture2D> Image::DecodeByteArray(ByteView data, Format format, Filter filter) {
    for (int attempt = 1;; ++attempt) {
        try {
            // The starting size is a dummy; SetTexture() later asks the loaded texture for its
            // dimensions.
            auto texture = CreateTexture(1, 1, format, filter);
            texture->LoadImage(data);
            return texture;
        } catch (const std::bad_alloc&) {
            if (attempt == DECODE_ATTEMPTS) throw;
        }
    }
}

// Rounds up: 5 becomes 8 and 8 stays 8. Zero and negative values come back unchanged.
int Image::GetPowerOf2Value(int value) {
    return value < 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

bool Image::IsAlphaFormat(Format format) {
    return format != Format::RGB24 && format != Format::RGB565;
}

bool Image::IsRenderTextureFormatSupported(Format format) {
    return format == Format::ARGB32 || format == Format::ARGB4444 || format == Format::RGB565;
}

platform::RenderTextureFormat Image::GetRenderTextureFormat(Format format) {
    switch (format) {
        case Format::ARGB4444: return platform::RenderTextureFormat::ARGB4444;
        case Format::RGB565: return platform::RenderTextureFormat::RGB565;
        // Formats without a counterpart of their own become ARGB32, so test with
        // IsRenderTextureFormatSupported() where the difference matters.
        default: return platform::RenderTextureFormat::ARGB32;
    }
}

}  // namespace framework
