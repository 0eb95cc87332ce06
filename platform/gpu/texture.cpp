/*
 * Keeps a picture as an encoded file, a single colour or written pixels, and makes pixels from the
 * first two only when they are needed. Pixel reads call RestorePixels, while writes call
 * TakePixels, which also drops the file or colour; filling the whole texture just replaces the
 * source. Written rows gather in one range until Apply renews the version and makes an upload due.
 * Answers about alpha are cached until the next write. Even const reads may change pixels and
 * caches, so threads sharing a texture need a lock.
 */
#include "platform/gpu/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "platform/gpu/bitmap.h"
#include "platform/gpu/renderer.h"

namespace platform {
namespace {

void CheckSize(int width, int height) {
    if (width < 0 || height < 0 || width > Texture::MAX_SIZE || height > Texture::MAX_SIZE) {
        throw std::invalid_argument("bad texture size");
    }
}

bool HasAlpha(TextureFormat format) {
    return format == TextureFormat::ARGB32 || format == TextureFormat::ARGB4444;
}

/// The version last given to any texture.
constinit std::atomic<uint64_t> lastVersion = 0;
constinit std::atomic<uint64_t> fileDecodes = 0;

/// What a shader that keeps only the translucent pixels takes for opaque.
constexpr float NEARLY_OPAQUE = 0.99f;

Color Mix(const Color& a, const Color& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

/// The pixels of a file, bottom row first, opaque in a format without alpha.
Bitmap DecodeForTexture(std::span<const uint8_t> file, TextureFormat format) {
    Bitmap bitmap = DecodeImage(file);
    bitmap.FlipRows();
    if (!HasAlpha(format)) {
        for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    }
    return bitmap;
}

}  // namespace

Texture::Texture(int width, int height, TextureFilter filter)
    : width_(width), height_(height), filter_(filter) {
    CheckSize(width, height);
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, TextureFilter filter)
    : Texture(width, height, filter),
      format_(format),
      fill_(Color32{0, 0, 0, static_cast<uint8_t>(HasAlpha(format) ? 0 : 255)}) {}

void Texture2D::LoadImage(std::span<const uint8_t> file) {
    // Most pictures are never drawn in a session, so their pixels wait in the file.
    const PictureSize size = CheckImage(file);
    // Both checks come before the first change, so a bad or oversized file leaves the texture as
    // it was.
    CheckSize(size.width, size.height);
    width_ = size.width;
    height_ = size.height;
    pixels_ = {};
    fill_.reset();
    translucentBlocks_.clear();
    alphaValues_.reset();
    file_.assign(file.begin(), file.end());
    resource_.reset();
    changedBegin_ = changedEnd_ = 0;
    // No rows are marked above, so a later Apply alone would not renew the version.
    version_ = NextVersion();
}

std::vector<uint8_t> Texture2D::EncodeToPng() const {
    RestorePixels();
    Bitmap bitmap{width_, height_, pixels_};
    bitmap.FlipRows();
    return EncodePng(bitmap);
}

Color Texture2D::GetPixel(int x, int y) const {
    RestorePixels();
    // Only a texture without area still has no pixels here. Its last row or column would be -1,
    // and std::clamp needs its bounds in order.
    if (pixels_.empty()) return {};
    return pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float x = std::clamp(u, 0.0f, 1.0f) * width_;
    const float y = std::clamp(v, 0.0f, 1.0f) * height_;
    // At width 4, u 0.375 gives x 1.5, an even mix of columns 1 and 2. At u 1, GetPixel clamps
    // columns 4 and 5 both to 3.
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const auto row = [&](int at) { return Mix(GetPixel(left, at), GetPixel(left + 1, at), x - left); };
    return Mix(row(bottom), row(bottom + 1), y - bottom);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    TakePixels();
    Store(x, y, Color32::From(color));
    MarkRows(y, 1);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int width, int height) const {
    const std::vector<Color32> stored = GetPixels32(x, y, width, height);
    std::vector<Color> colors(stored.size());
    std::ranges::transform(stored, colors.begin(), &Color32::ToColor);
    return colors;
}

void Texture2D::SetPixels(int x, int y, int width, int height, std::span<const Color> colors) {
    std::vector<Color32> stored(colors.size());
    std::ranges::transform(colors, stored.begin(), Color32::From);
    SetPixels32(x, y, width, height, stored);
}

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int width, int height) const {
    CheckBlock(x, y, width, height);
    RestorePixels();
    std::vector<Color32> block(width * height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels_.begin() + (y + row) * width_ + x, width, block.begin() + row * width);
    }
    return block;
}

void Texture2D::SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors) {
    // Checked before TakePixels, so that a refused block leaves the file or colour in place as the
    // source.
    CheckBlock(x, y, width, height);
    if (std::ssize(colors) < width * height) throw std::out_of_range("too few pixels for the block");
    TakePixels();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            Store(x + column, y + row, colors[row * width + column]);
    }
    MarkRows(y, height);
}

void Texture2D::Fill(int x, int y, int width, int height, const Color& color) {
    CheckBlock(x, y, width, height);
    Color32 pixel = Color32::From(color);
    if (!HasAlpha(format_)) pixel.a = 255;
    // CheckBlock lets a block of full size start only at (0, 0), so the size alone shows that
    // every pixel is covered and the old ones need not be made.
    if (width == width_ && height == height_) {
        pixels_ = {};
        file_ = {};
        fill_ = pixel;
        translucentBlocks_.clear();
        alphaValues_.reset();
        return MarkRows(0, height_);
    }
    TakePixels();
    for (int row = y; row < y + height; ++row) std::fill_n(pixels_.begin() + row * width_ + x, width, pixel);
    MarkRows(y, height);
}

void Texture2D::ReadPixels(int x, int y, int width, int height) {
    CheckBlock(0, 0, width, height);
    SetPixels32(0, 0, width, height, Renderer::ReadPixels(x, y, width, height));
}

void Texture2D::Apply() {
    // The range is not emptied here. With no rows written the version stays, and pictures drawn
    // from this texture still count as current.
    uploadDue_ = changedBegin_ < changedEnd_;
    if (uploadDue_) version_ = NextVersion();
}

uint64_t Texture2D::NextVersion() {
    return ++lastVersion;
}

void Texture2D::CheckBlock(int x, int y, int width, int height) const {
    // Subtracting from the size cannot overflow, as x + width could for a huge width. At texture
    // width 10 and x 8, a width of 2 passes and 3 throws.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > width_ - x || height > height_ - y) {
        throw std::out_of_range("block outside the texture");
    }
}

// Callers have checked the position and called TakePixels; nothing here guards against missing
// pixels.
void Texture2D::Store(int x, int y, Color32 color) {
    if (!HasAlpha(format_)) color.a = 255;
    pixels_[y * width_ + x] = color;
}

void Texture2D::TakePixels() {
    // Must come first: the next two lines drop what the pixels are made from.
    RestorePixels();
    file_ = {};
    fill_.reset();
    translucentBlocks_.clear();
    alphaValues_.reset();
}

const std::bitset<256>& Texture2D::AlphaValues() const {
    if (alphaValues_) return *alphaValues_;
    if (!HoldsPixels() && fill_) return alphaValues_.emplace().set(fill_->a);
    const bool held = HoldsPixels();
    RestorePixels();
    LearnAlphaValues();
    // Pixels that are on the GPU already and can be made again need not stay for this.
    if (!held && resource_) pixels_ = {};
    return *alphaValues_;
}

// The pixels must be held by now. Reading an empty vector would cache a set without values, which
// would stay until the next write.
void Texture2D::LearnAlphaValues() const {
    if (alphaValues_) return;
    std::array<bool, 256> seen{};
    for (const Color32& pixel : pixels_) seen[pixel.a] = true;
    std::bitset<256>& values = alphaValues_.emplace();
    for (size_t alpha = 0; alpha < seen.size(); ++alpha) values[alpha] = seen[alpha];
}

uint64_t Texture2D::FileDecodes() {
    return fileDecodes;
}

bool Texture2D::HasTranslucentPixels(int x, int y, int width, int height) const {
    const int left = std::max(x, 0), bottom = std::max(y, 0);
    const int right = std::min(x + width, width_), top = std::min(y + height, height_);
    if (right <= left || top <= bottom) return false;
    if (translucentBlocks_.empty()) FindTranslucentPixels();
    // Rounded up so that a narrower last column of squares counts: width 20 gives 3.
    const int across = (width_ + TRANSLUCENT_BLOCK - 1) / TRANSLUCENT_BLOCK;
    for (int row = bottom / TRANSLUCENT_BLOCK; row <= (top - 1) / TRANSLUCENT_BLOCK; ++row) {
        for (int column = left / TRANSLUCENT_BLOCK; column <= (right - 1) / TRANSLUCENT_BLOCK; ++column) {
            // The answer is by whole squares: a translucent pixel outside the asked block counts
            // too when it shares a square with it.
            if (translucentBlocks_[row * across + column]) return true;
        }
    }
    return false;
}

void Texture2D::FindTranslucentPixels() const {
    const bool held = HoldsPixels();
    RestorePixels();
    const int across = (width_ + TRANSLUCENT_BLOCK - 1) / TRANSLUCENT_BLOCK;
    const int down = (height_ + TRANSLUCENT_BLOCK - 1) / TRANSLUCENT_BLOCK;
    translucentBlocks_.assign(static_cast<size_t>(std::max(across * down, 1)), false);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color32 pixel = pixels_[static_cast<size_t>(y) * width_ + x];
            // Alpha 1 to 252 counts as translucent: 252 / 255 is about 0.988, while 253 / 255 is
            // about 0.992 and passes for opaque.
            if (pixel.a > 0 && pixel.a / 255.0f <= NEARLY_OPAQUE) {
                translucentBlocks_[(y / TRANSLUCENT_BLOCK) * across + x / TRANSLUCENT_BLOCK] = true;
            }
        }
    }
    // Looking must not keep in memory what the file holds.
    if (!held) {
        // Learned while the pixels are at hand, so that AlphaValues need not decode the file
        // again. A fill colour answers that without pixels.
        if (!fill_) LearnAlphaValues();
        pixels_ = {};
    }
}

void Texture2D::RestorePixels() const {
    if (HoldsPixels()) return;
    if (fill_) {
        pixels_.assign(static_cast<size_t>(width_) * height_, *fill_);
    } else {
        pixels_ = DecodeForTexture(file_, format_).pixels;
        ++fileDecodes;
    }
}

void Texture2D::ReleaseRemadePixels() {
    // Pixels stay when there is no file or colour to make them from, and while written rows still
    // wait for Apply or for the upload.
    if ((file_.empty() && !fill_) || uploadDue_ || changedBegin_ < changedEnd_) return;
    if (!fill_) LearnAlphaValues();
    pixels_ = {};
}

void Texture2D::MarkRows(int y, int height) {
    const bool first = changedBegin_ == changedEnd_;
    // One range covers all writes, with the rows between them: rows 2 to 4 and then row 10 give 2
    // up to 11. Equal ends mean that nothing is marked.
    changedBegin_ = first ? y : std::min(changedBegin_, y);
    changedEnd_ = first ? y + height : std::max(changedEnd_, y + height);
}

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format, TextureFilter filter)
    : Texture(width, height, filter), format_(format) {}

// Only the GPU side goes; size, format and filter stay.
void RenderTexture::Release() {
    resource_.reset();
}

}  // namespace platform
