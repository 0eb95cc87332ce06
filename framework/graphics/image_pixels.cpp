// Reading and writing an image's pixels. Callers count y from the top; textures from the bottom.
#include <stdexcept>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/ui_thread.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

using platform::Color;
using platform::Color32;
using platform::Texture2D;

constexpr int OPAQUE = 255;
/// Alphas below 1% count as clear.
constexpr int LEAST_VISIBLE_ALPHA = 3;

int BottomRow(const Texture2D& texture, int y, int h) {
    // Gives the block's lowest row, counted from the bottom: in a texture 100 high, y 10 and h 20
    // give 70. A single row passes h as 1.
    return texture.Height() - y - h;
}

template <class Pixel, class Convert>
void ReadBlock(const Image& image, int x, int y, int w, int h, std::vector<Pixel>& pixels, int off,
               Convert convert) {
    OnUiThread([&] {
        const Texture2D* texture = image.GetTexture2D();
        if (!texture) return;
        const std::vector<Color> block = texture->GetPixels(x, BottomRow(*texture, y, h), w, h);
        // Only an empty vector is sized here. Any other must already hold off + w * h entries, or
        // at() throws. Without a texture the vector is left as it was.
        if (pixels.empty()) pixels.resize(off + w * h);
        // Turns the rows over while keeping the columns: with w 4 and h 3, i = 1 in the top row
        // reads block index 9, in the last row of the block.
        for (int i = 0; i < w * h; ++i) pixels.at(off + i) = convert(block[(h - 1 - i / w) * w + i % w]);
    });
}

/// Whether there was a texture to write into.
template <class Pixel, class Convert>
bool WriteBlock(Image& image, int x, int y, int w, int h, const std::vector<Pixel>& pixels, int off,
                Convert convert) {
    return OnUiThread([&] {
        Texture2D* texture = image.GetTexture2D();
        if (!texture) return false;
        std::vector<Color> block(w * h);
        // The same mapping in the other direction. A source that is too short throws here, before
        // the texture has been touched.
        for (int i = 0; i < w * h; ++i) block.at((h - 1 - i / w) * w + i % w) = convert(pixels.at(off + i));
        texture->SetPixels(x, BottomRow(*texture, y, h), w, h, block);
        texture->Apply();
        return true;
    });
}

}  // namespace

void Image::SetAlpha(int alpha) {
    OnUiThread([&] {
        Texture2D* texture = GetTexture2D();
        // Without a texture alpha_ keeps its old value too, so the same call can still take effect
        // once there is one.
        if (!texture || alpha == alpha_) return;
        alpha_ = alpha;
        std::vector<Color> pixels = texture->GetPixels(0, 0, texture->Width(), texture->Height());
        // The alpha is replaced, not scaled, so differences between pixels are lost: 128 sets
        // about 0.502 everywhere.
        for (Color& pixel : pixels) pixel.a = static_cast<float>(alpha) / OPAQUE;
        texture->SetPixels(0, 0, texture->Width(), texture->Height(), pixels);
        texture->Apply();
        if (alpha >= OPAQUE) {
            // Forgets the cached type, so that the next GetAlphaType scans the texture again.
            alphaType_ = ALPHATYPE_UNKNOWN;
        } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
            alphaType_ = ALPHATYPE_TRANSPARENT;
        }
    });
}

int Image::GetAlphaType() {
    // The alpha set for the whole image outranks the cached type. At 0 no pixel is partly visible,
    // so alpha testing is enough.
    if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
    if (alpha_ < OPAQUE) return ALPHATYPE_TRANSPARENT;
    if (alphaType_ != ALPHATYPE_UNKNOWN) return alphaType_;
    // An image that is still to load must not be remembered as opaque.
    if (!image_) return ALPHATYPE_OPAQUE;
    // The scan result is kept until PixelsWritten or SetAlpha resets it.
    return alphaType_ = OnUiThread([&] { return ScanAlphaType(); });
}

int Image::ScanAlphaType() const {
    const auto* texture = dynamic_cast<const Texture2D*>(image_.get());
    if (!texture) return ALPHATYPE_OPAQUE;
    // The texture knows its alpha values without its pixels, which it may have let go after the upload.
    const std::bitset<256>& values = texture->AlphaValues();
    bool clear = false;
    bool translucent = false;
    // Alphas 0 to 2 count as clear and 3 to 254 as translucent. Values {0, 255} give ALPHATEST,
    // {0, 128, 255} OPATRANS, {0, 128} TRANSPARENT and {255} OPAQUE.
    for (int alpha = 0; alpha < OPAQUE; ++alpha)
        (alpha < LEAST_VISIBLE_ALPHA ? clear : translucent) |= values[alpha];
    if (translucent) return values[OPAQUE] ? ALPHATYPE_OPATRANS : ALPHATYPE_TRANSPARENT;
    return clear ? ALPHATYPE_ALPHATEST : ALPHATYPE_OPAQUE;
}

// Every writer below that changes pixels must end up here, or GetAlphaType goes on answering from
// the old pixels. Without a texture they skip it.
void Image::PixelsWritten() {
    alphaType_ = ALPHATYPE_UNKNOWN;
    pixelsWritten_ = true;
}

Color Image::GetPixel(int x, int y) const {
    const Texture2D* texture = GetTexture2D();
    // In a texture 64 high, y 0 reads row 63. A missing texture reads as white.
    return texture ? texture->GetPixel(x, BottomRow(*texture, y, 1)) : Color::White();
}

void Image::GetPixels(int x, int y, int w, int h, std::vector<Color>& pixels, int off) const {
    ReadBlock(*this, x, y, w, h, pixels, off, std::identity());
}

void Image::GetARGBPixels(int x, int y, int w, int h, std::vector<int>& pixels, int off) const {
    ReadBlock(*this, x, y, w, h, pixels, off, Graphics::ColorToArgb);
}

void Image::SetPixels(int x, int y, int w, int h, const std::vector<Color>& pixels, int off) {
    if (WriteBlock(*this, x, y, w, h, pixels, off, std::identity())) PixelsWritten();
}

void Image::SetARGBPixels(int x, int y, int w, int h, const std::vector<int>& pixels, int off) {
    if (WriteBlock(*this, x, y, w, h, pixels, off, Graphics::ArgbToColor)) PixelsWritten();
}

std::vector<Color32> Image::GetNativePixels(int x, int y, int w, int h) const {
    return OnUiThread([&] {
        const Texture2D* texture = GetTexture2D();
        // x and y are converted as elsewhere, but the rows of the result are not turned over as
        // ReadBlock does.
        return texture ? texture->GetPixels32(x, BottomRow(*texture, y, h), w, h) : std::vector<Color32>();
    });
}

void Image::SetNativePixels(int x, int y, int w, int h, const std::vector<Color32>& pixels) {
    OnUiThread([&] {
        if (Texture2D* texture = GetTexture2D()) {
            // Does not call Apply, unlike SetPixels, so several blocks can be written before one
            // call to Image::Apply.
            texture->SetPixels32(x, BottomRow(*texture, y, h), w, h, pixels);
            PixelsWritten();
        }
    });
}

void Image::Apply() {
    OnUiThread([&] {
        if (Texture2D* texture = GetTexture2D()) texture->Apply();
    });
}

void Image::Clear(int color) {
    Clear(0, 0, width_, height_, color);
}

void Image::Clear(int x, int y, int w, int h, int color) {
    Texture2D* texture = GetTexture2D();
    if (!texture) return;
    texture->Fill(x, BottomRow(*texture, y, h), w, h, Graphics::ArgbToColor(color));
    texture->Apply();
    PixelsWritten();
}

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
    // Thrown before any work starts, so an image in an atlas is left unchanged.
    if (atlasRegion_) throw std::logic_error("アトラス化されています");
    OnUiThread([&] {
        const Texture2D* old = GetTexture2D();
        if (!old) return;
        auto resized = std::make_shared<Texture2D>(width, height, old->Format(), old->Filter());
        for (int row = 0; row < height; ++row) {
            // Rows of the new texture run from the bottom, while srcY counts from the top. With an
            // old height of 100, srcY 20, srcHeight 40 and height 20, row 0 samples row 40 and row
            // 19 samples 78.
            const int sourceRow = old->Height() - srcY - srcHeight * (height - row) / height;
            const float v = static_cast<float>(sourceRow) / old->Height();
            for (int column = 0; column < width; ++column) {
                // Multiplies before dividing, so enlarging works in integers: from 10 to 40 wide,
                // column 7 reads source column 1.
                const float u = static_cast<float>(srcX + column * srcWidth / width) / old->Width();
                resized->SetPixel(column, row, old->GetPixelBilinear(u, v));
            }
        }
        resized->Apply();
        // Comes after all sampling, because `old` points to the texture being replaced.
        SetTexture(std::move(resized));
        PixelsWritten();
    });
}

void Image::SetFilterMode(Filter filterMode) {
    // Default is resolved first, since the cast below needs a filter whose number means the same
    // in both enums.
    const Filter filter = filterMode == Filter::Default ? DEFAULT_FILTER : filterMode;
    OnUiThread([&] {
        if (Texture2D* texture = GetTexture2D())
            texture->SetFilter(static_cast<platform::TextureFilter>(filter));
    });
}

}  // namespace framework
