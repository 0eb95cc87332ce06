/*
 * Turns picture files into rows of Color32 and back through SDL and SDL_image. Decode is the
 * shared first step: it wraps the bytes in a stream, lets LoadSurface pick a decoder by content
 * and returns an owned surface. CheckImage takes only its size, while DecodeImage converts it to
 * RGBA and copies the pixels. EncodePng goes the other way, collecting the output in a vector
 * through AppendToBytes.
 */
#include "platform/gpu/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

std::once_flag decodersSetUp;

/// The picture reader sets its decoders up on first use without a lock, and pictures are decoded on
/// several threads at once, so the first use is made here, once.
void SetUpDecoders() {
    std::call_once(decodersSetUp, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Each test looks at the leading bytes and puts the stream back, so the next one starts at the
// same place. The 0 leaves closing the stream to the caller.
SDL_Surface* LoadSurface(SDL_RWops* stream) {
    SetUpDecoders();
    if (IMG_isPNG(stream)) return IMG_LoadTyped_RW(stream, 0, "PNG");
    if (IMG_isGIF(stream)) return IMG_LoadTyped_RW(stream, 0, "GIF");
    if (IMG_isJPG(stream)) return IMG_LoadTyped_RW(stream, 0, "JPG");
    SDL_SetError("not a PNG, GIF or JPEG file");
    return nullptr;
}

size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
}

Surface Decode(std::span<const uint8_t> file) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (file.empty() || file.size() > INT_MAX)
        throw std::runtime_error("cannot decode a picture: bad length");
    // The stream reads straight from `file` without a copy, so it must not outlive this call; the
    // decoded surface has its own pixels.
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    Surface loaded(stream ? LoadSurface(stream.get()) : nullptr, SDL_FreeSurface);
    if (!loaded) Fail("cannot decode a picture");
    return loaded;
}

}  // namespace

Color32 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the bitmap");
    return pixels[y * width + x];
}

void Bitmap::FlipRows() {
    // The middle row of an odd height stays where it is: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        const auto row = pixels.begin() + top * width;
        std::swap_ranges(row, row + width, pixels.begin() + bottom * width);
    }
}

PictureSize CheckImage(std::span<const uint8_t> file) {
    const Surface loaded = Decode(file);
    return {loaded->w, loaded->h};
}

Bitmap DecodeImage(std::span<const uint8_t> file) {
    const Surface loaded = Decode(file);
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, which is the layout of
    // Color32, so rows can be copied unchanged.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail("cannot convert a picture");

    Bitmap bitmap{rgba->w, rgba->h, std::vector<Color32>(static_cast<size_t>(rgba->w) * rgba->h)};
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (size_t y = 0; y < static_cast<size_t>(bitmap.height); ++y) {
        // `pitch`, the bytes from one surface row to the next, may include padding, while the
        // bitmap's rows are packed; hence one copy per row.
        std::memcpy(bitmap.pixels.data() + y * bitmap.width, rows + y * rgba->pitch,
                    bitmap.width * sizeof(Color32));
    }
    return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels, so `pixels` must hold width * height entries. The
    // cast only satisfies SDL's signature, as saving reads them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.width,
                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::vector<uint8_t> file;
    // Lives on the stack with `write` as its only callback, so nothing may seek, read or close
    // through it; the 0 passed when saving keeps it from being closed.
    SDL_RWops sink{};
    sink.write = AppendToBytes;
    sink.hidden.unknown.data1 = &file;
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) Fail("cannot encode a PNG");
    return file;
}

}  // namespace platform
