// Small pictures, animations and packs, written in memory.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/base/bytes.h"

namespace test {

/// One key frame of an animation file.
struct SebKey {
    int frame = 0;
    int tex = 0;
    int x = 0;
    int y = 0;
    int u = 0;
    int v = 0;
    int w = 0;
    int h = 0;
    int blend = 0;
    uint32_t color = 0;
    int flags = 0;
};

/// Each value as a big-endian 16-bit number.
framework::Bytes Shorts(const std::vector<int>& values);
framework::Bytes Join(const std::vector<framework::Bytes>& pieces);

framework::Bytes SebFile(int frames, const std::vector<std::vector<SebKey>>& layers);
/// Colours are 0xAARRGGBB, row by row from the top; a short list repeats.
framework::Bytes PngFile(int width, int height, const std::vector<uint32_t>& pixels = {0xFFFFFFFF});
framework::Bytes PackFile(const std::vector<std::pair<std::string, framework::Bytes>>& entries);

}  // namespace test
