// Textures: pictures kept in memory and mirrored on the GPU, and targets that can be drawn into.
// Rows run from the bottom: y 0 is the last row of the picture. Own them by std::shared_ptr; dropping the
// last reference destroys the texture. They need no GPU to be made, read or written.
// A picture loaded from a file, or of one colour, and not written since keeps only the file or the colour,
// and makes its pixels again for a read or an upload.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/gpu/color.h"

namespace platform {

/// Pixels are always stored with 8 bits a channel; the formats without alpha read back opaque.
enum class TextureFormat { ARGB4444 = 2, RGB24 = 3, ARGB32 = 5, RGB565 = 7 };
enum class TextureFilter { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class RenderTextureFormat { ARGB32, ARGB4444, RGB565 };

/// What a back end keeps on the GPU for a texture or a shader.
class GpuResource {
public:
    virtual ~GpuResource() = default;
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The largest width or height; the constructors throw std::invalid_argument beyond it and below 0.
    static constexpr int MAX_SIZE = 8192;

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter filter);

protected:
    Texture(int width, int height, TextureFilter filter);

    int width_;
    int height_;
    TextureFilter filter_;
    std::unique_ptr<GpuResource> resource_;

    friend class GlBackend;
};

/// A picture. Writes become visible in drawing after `Apply`.
class Texture2D final : public Texture {
public:
    /// The side of the squares in which translucent pixels are looked for.
    static constexpr int TRANSLUCENT_BLOCK = 8;

    /// Starts transparent black (opaque black in a format without alpha).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32,
              TextureFilter filter = TextureFilter::Point);

    TextureFormat Format() const { return format_; }

    /// Replaces size and pixels by those of a PNG, GIF or JPEG file; throws std::runtime_error on bad bytes.
    void LoadImage(std::span<const uint8_t> file);
    std::vector<uint8_t> EncodeToPng() const;

    /// Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    /// Samples at texture coordinates 0 to 1, where (0, 0) is the centre of the first pixel.
    Color GetPixelBilinear(float u, float v) const;
    /// Does nothing outside the texture.
    void SetPixel(int x, int y, const Color& color);

    /// Blocks are given bottom row first. A block that leaves the texture throws std::out_of_range.
    std::vector<Color> GetPixels(int x, int y, int width, int height) const;
    void SetPixels(int x, int y, int width, int height, std::span<const Color> colors);
    std::vector<Color32> GetPixels32(int x, int y, int width, int height) const;
    void SetPixels32(int x, int y, int width, int height, std::span<const Color32> colors);
    void Fill(int x, int y, int width, int height, const Color& color);
    /// Whether a block, given from its bottom-left corner and cut to the texture, has a pixel that is neither
    /// clear nor 99% opaque, which a blended pass for the translucent pixels would draw.
    bool HasTranslucentPixels(int x, int y, int width, int height) const;
    /// Whether the pixels are in main memory rather than only in the file or the colour they are made from.
    bool HoldsPixels() const { return !pixels_.empty() || width_ * height_ == 0; }
    /// Which alpha values, 0 to 255, the pixels have. Learned before pixels made from the file are let go,
    /// so that asking after an upload makes no pixels again.
    const std::bitset<256>& AlphaValues() const;
    /// How many times any texture has made its pixels from its file.
    static uint64_t FileDecodes();

    /// Copies a block of the active render target, given from its bottom-left corner, to (0, 0).
    void ReadPixels(int x, int y, int width, int height);

    void Apply();
    /// Names the pixels that drawing shows, as no other texture's pixels are ever named, even one made where
    /// this one was in memory: a picture drawn from this texture again looks the same while it stays.
    uint64_t Version() const { return version_; }

private:
    void CheckBlock(int x, int y, int width, int height) const;
    void Store(int x, int y, Color32 color);
    void MarkRows(int y, int height);
    /// Before a write: the pixels are ours from now on, and the file no longer describes them.
    void TakePixels();
    /// Makes the pixels again when they were let go.
    void RestorePixels() const;
    /// After an upload, lets the pixels go when they can be made again.
    void ReleaseRemadePixels();
    void FindTranslucentPixels() const;
    void LearnAlphaValues() const;
    static uint64_t NextVersion();

    TextureFormat format_;
    /// The encoded picture while the pixels are still the file's; else empty.
    std::vector<uint8_t> file_;
    /// The colour of every pixel, while no other has been written.
    std::optional<Color32> fill_;
    /// Empty while they can be made from the file or the colour.
    mutable std::vector<Color32> pixels_;
    /// The rows written since the last upload are `changedBegin_` up to `changedEnd_`.
    int changedBegin_ = 0;
    int changedEnd_ = 0;
    bool uploadDue_ = false;
    uint64_t version_ = NextVersion();
    /// By blocks of TRANSLUCENT_BLOCK pixels, bottom row first: whether the block has a translucent pixel.
    /// Empty until asked for and after every write.
    mutable std::vector<bool> translucentBlocks_;
    /// Empty until learned and after every write.
    mutable std::optional<std::bitset<256>> alphaValues_;

    friend class GlBackend;
};

/// A target to draw into, with a 24-bit depth buffer and a stencil buffer.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  TextureFilter filter = TextureFilter::Point);

    RenderTextureFormat Format() const { return format_; }
    bool SupportsStencil() const { return true; }
    /// Gives the GPU memory back; the picture is lost.
    void Release();

private:
    RenderTextureFormat format_;
};

}  // namespace platform
