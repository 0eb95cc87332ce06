/*
 * Builds animation, picture and pack files as bytes in memory. Numbers pass through Shorts, or
 * through Int for 32 bits, high byte first, and Join strings the pieces together, so the order of
 * its arguments is the file layout. Pictures go to the platform's PNG encoder instead.
 */
#include "tests/support/framework/resource_files.h"

#include "platform/gpu/bitmap.h"
#include "tests/support/framework/byte_literals.h"

namespace test {

using framework::Bytes;

namespace {

Bytes Int(size_t value) {
    // Shorts keeps the low 16 bits of each half, so 0x12345 becomes 00 01 23 45.
    return Shorts({static_cast<int>(value >> 16), static_cast<int>(value)});
}

// The record's length depends on `tex` and `blend`: a picture with blend 0 takes 18 bytes, with
// another blend 22, while tex -1 takes 13 and has no colour, u, v or flags.
Bytes KeyRecord(const SebKey& key) {
    const bool picture = key.tex >= 0;
    const bool colored = picture ? key.blend != 0 : key.tex <= -2 && key.tex >= -6;
    return Join({Shorts({key.frame, key.tex, key.x, key.y}), Bytes(1, key.blend),
                 colored ? Int(key.color) : Bytes(),
                 picture || key.tex == -8 ? Shorts({key.u, key.v}) : Bytes(), Shorts({key.w, key.h}),
                 Bytes(picture ? 1 : 0, key.flags)});
}

}  // namespace

Bytes Shorts(const std::vector<int>& values) {
    Bytes bytes;
    for (const int value : values) {
        bytes.push_back(value >> 8);
        bytes.push_back(value);
    }
    return bytes;
}

Bytes Join(const std::vector<Bytes>& pieces) {
    Bytes bytes;
    for (const Bytes& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

Bytes SebFile(int frames, const std::vector<std::vector<SebKey>>& layers) {
    std::vector<Bytes> pieces = {{0xFF}, Shorts({static_cast<int>(layers.size()), frames})};
    for (const std::vector<SebKey>& keys : layers) {
        pieces.push_back(Shorts({static_cast<int>(keys.size())}));
        for (const SebKey& key : keys) pieces.push_back(KeyRecord(key));
    }
    return Join(pieces);
}

Bytes PngFile(int width, int height, const std::vector<uint32_t>& pixels) {
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // The modulo repeats a short list, so `pixels` needs at least one entry.
        bitmap.pixels.push_back(
            platform::Color32::From(platform::Color::FromArgb(pixels[i % pixels.size()])));
    }
    return platform::EncodePng(bitmap);
}

Bytes PackFile(const std::vector<std::pair<std::string, Bytes>>& entries) {
    Bytes names, offsets, sizes, data;
    for (const auto& [name, content] : entries) {
        names = Join({names, Int(name.size()), framework::Ascii(name)});
        // Taken before `data` grows, so it points at the entry's length prefix, which the size
        // leaves out: contents of 3 and 5 bytes get offsets 0 and 7.
        offsets = Join({offsets, Int(data.size())});
        sizes = Join({sizes, Int(content.size())});
        data = Join({data, Int(content.size()), content});
    }
    return Join(
        {Int(0), Int(data.size()), Int(entries.size()), names, offsets, sizes, Bytes(entries.size()), data});
}

}  // namespace test
