// What can be told from the first bytes of a GIF, PNG or JPEG file.
#include <algorithm>
#include <string_view>

#include "framework/base/log.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"

namespace framework {
namespace {

// Offsets from the start of the file. The size is two 16-bit numbers, and byte 13 is the first
// after the header, where a global colour table starts.
constexpr size_t GIF_SIZE_AT = 6;
constexpr size_t GIF_FLAGS_AT = 10;
constexpr size_t GIF_HEADER_END = 13;
constexpr uint8_t GIF_EXTENSION = 0x21;
constexpr uint8_t GIF_DESCRIPTOR = 0x2C;
constexpr size_t GIF_DESCRIPTOR_SIZE = 10;
constexpr uint8_t GIF_HAS_COLOR_TABLE = 0x80;

// The 8-byte signature and the first chunk's length and type, 4 bytes each, come before the width.
constexpr size_t PNG_SIZE_AT = 16;
constexpr size_t PNG_COLOR_TYPE_AT = 25;
constexpr uint8_t PNG_GRAY = 0;
constexpr uint8_t PNG_RGB = 2;
constexpr uint8_t PNG_PALETTE = 3;

constexpr int JPEG_BASELINE_FRAME = 0xFFC0;
constexpr int BYTES_PER_COLOR = 3;

bool HasSignature(ByteView data, std::string_view signature) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size()).starts_with(signature);
}

// The caller must have checked that `at + 1` is inside the data. Bytes 40 01 give 0x0140, which is
// 320.
int LittleEndian16(ByteView data, size_t at) {
    return data[at] | data[at + 1] << 8;
}
int BigEndian16(ByteView data, size_t at) {
    return data[at] << 8 | data[at + 1];
}
int BigEndian32(ByteView data, size_t at) {
    return BigEndian16(data, at) << 16 | BigEndian16(data, at + 2);
}

Image::AreaSize GetJpegSize(ByteView data) {
    // Starts behind the two signature bytes. A segment's length counts itself but not its marker,
    // hence the + 2: length 16 at offset 2 leads to 20. The bound of 9 bytes covers the last read,
    // at + 8, and the step is at least 2, so the walk ends even on a zero length.
    for (size_t at = 2; at + 9 <= data.size(); at += BigEndian16(data, at + 2) + 2) {
        if (BigEndian16(data, at) == JPEG_BASELINE_FRAME) {
            // The height is stored before the width, so the reads are swapped to return width
            // first.
            return {BigEndian16(data, at + 7), BigEndian16(data, at + 5)};
        }
    }
    return {};
}

std::optional<Image::PaletteInfo> GetColorTable(ByteView data, uint8_t flags, size_t offset) {
    // The low three bits give the table size: 0 means 2 colours, 7 means 256. A 256-colour table
    // at offset 13 needs 781 bytes of data, and a table that is cut short is refused whole.
    const int colors = 2 << (flags & 7);
    if (!(flags & GIF_HAS_COLOR_TABLE) || offset + colors * BYTES_PER_COLOR > data.size())
        return std::nullopt;
    return Image::PaletteInfo{static_cast<int>(offset), colors};
}

std::optional<Image::PaletteInfo> GetGifPalette(ByteView data) {
    if (data.size() <= GIF_HEADER_END) return std::nullopt;
    if (data[GIF_FLAGS_AT] & GIF_HAS_COLOR_TABLE)
        return GetColorTable(data, data[GIF_FLAGS_AT], GIF_HEADER_END);

    // Without a global table, the first image's own table is used, which lies behind any
    // extensions.
    size_t at = GIF_HEADER_END;
    while (at + 2 < data.size() && data[at] == GIF_EXTENSION) {
        // Skips introducer, label, size byte and data, then a closing zero. An extension at 13
        // with 4 data bytes leads to 20, and past the zero to 21.
        at += data[at + 2] + 3;
        if (at < data.size() && data[at] == 0) ++at;
    }
    const size_t tableAt = at + GIF_DESCRIPTOR_SIZE;
    // The length is tested first, which also keeps data[at] in range. The descriptor's last byte
    // holds its flags.
    if (tableAt > data.size() || data[at] != GIF_DESCRIPTOR) return std::nullopt;
    return GetColorTable(data, data[tableAt - 1], tableAt);
}

}  // namespace

std::string Image::GetFileFormat(ByteView data) {
    if (HasSignature(data, "GIF")) return "gif";
    if (HasSignature(data, "\x89PNG\r\n\x1A\n")) return "png";
    if (HasSignature(data, "\xFF\xD8")) return "jpg";
    return "";
}

Image::AreaSize Image::GetAreaSize(ByteView data) {
    const std::string format = GetFileFormat(data);
    if (format == "gif" && data.size() >= GIF_SIZE_AT + 4) {
        return {LittleEndian16(data, GIF_SIZE_AT), LittleEndian16(data, GIF_SIZE_AT + 2)};
    }
    if (format == "png" && data.size() >= PNG_SIZE_AT + 8) {
        return {BigEndian32(data, PNG_SIZE_AT), BigEndian32(data, PNG_SIZE_AT + 4)};
    }
    return format == "jpg" ? GetJpegSize(data) : AreaSize{};
}

int Image::GetAlphaType(ByteView data) {
    const std::string format = GetFileFormat(data);
    if (format == "gif") return ALPHATYPE_ALPHATEST;
    if (format == "jpg") return ALPHATYPE_OPAQUE;
    // Judged from the header alone. Colour types not listed below stay UNKNOWN, the value on which
    // the member GetAlphaType scans the texture.
    if (format != "png" || data.size() <= PNG_COLOR_TYPE_AT) return ALPHATYPE_UNKNOWN;
    switch (data[PNG_COLOR_TYPE_AT]) {
        case PNG_GRAY:
        case PNG_RGB: return ALPHATYPE_OPAQUE;
        case PNG_PALETTE: return ALPHATYPE_ALPHATEST;
        default: return ALPHATYPE_UNKNOWN;
    }
}

std::optional<Image::PaletteInfo> Image::GetPaletteInfo(ByteView data) {
    const std::string format = GetFileFormat(data);
    if (format == "gif") return GetGifPalette(data);
    if (format == "png" && Config::DEBUG) Log::Info("getPaletteInfo:PNGは対応していません");
    return std::nullopt;
}

void Image::OverwritePaletteData(Bytes& image, ByteView palette) {
    OverwritePaletteData(image, palette, 0, 0, static_cast<int>(palette.size()) / BYTES_PER_COLOR);
}

void Image::OverwritePaletteData(Bytes& image, ByteView palette, int imageOffset, int paletteOffset,
                                 int colors) {
    const std::optional<PaletteInfo> table = GetPaletteInfo(image);
    if (!table || imageOffset < 0 || paletteOffset < 0) return;
    // Offsets and counts are in colours, not bytes. This goes negative when paletteOffset lies
    // past the palette's end, and the count check below then returns.
    const int available = static_cast<int>(palette.size()) / BYTES_PER_COLOR - paletteOffset;
    // Clamped to the table, which GetColorTable has found to lie inside the image: 256 colours at
    // imageOffset 10 of a 16-colour table write 6.
    const int count = std::min({colors, available, table->colors - imageOffset});
    if (count <= 0) return;
    std::copy_n(palette.begin() + paletteOffset * BYTES_PER_COLOR, count * BYTES_PER_COLOR,
                image.begin() + table->offset + imageOffset * BYTES_PER_COLOR);
}

}  // namespace framework
