// Pictures in main memory, and their file formats.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gpu/color.h"

namespace platform {

/// Pixels row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    /// Throws std::out_of_range outside the picture.
    Color32 At(int x, int y) const;
    void FlipRows();
};

/// Decodes a PNG, GIF or JPEG file; throws std::runtime_error when the bytes are none of these.
Bitmap DecodeImage(std::span<const uint8_t> file);

struct PictureSize {
    int width = 0;
    int height = 0;
};
/// Decodes a file as DecodeImage does, only to check it, and gives its size.
PictureSize CheckImage(std::span<const uint8_t> file);

std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace platform
