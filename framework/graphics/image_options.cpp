// Option files (".opt"), which describe an image as cells assembled from pieces of other images.
//
//   blocks:        u8 width, u8 height, s8 columns, s8 rows; per block: s8 count, pieces
//   sprite cells:  0xFF, s8 cells; per cell: s8 count, u8 U, V, W, H, pieces
//   a piece:       seven big-endian s16 in the order of the OPT_ indexes
//
// Most pieces fit in seven bytes, so they are kept that way and only the rest in 16 bits.
#include <algorithm>
#include <stdexcept>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/data_input_stream.h"
#include "framework/graphics/image.h"

namespace framework {
namespace {

constexpr int SPRITE_CELL_LAYOUT = 0xFF;
constexpr int NO_PIECE = -1;
/// Marks an entry of the 16-bit index, or of the byte index, that names a piece of the wide table.
constexpr int WIDE_ENTRY = 0x8000;
constexpr int WIDE_BYTE_ENTRY = 0x80;
/// The byte index serves while no table holds a piece beyond this place.
constexpr int LAST_BYTE_PLACE = 126;
/// Places that the 16-bit index can tell from -1 and from each other.
constexpr int MAX_COMPACT_PIECES = WIDE_ENTRY;
constexpr int MAX_WIDE_PIECES = WIDE_ENTRY - 1;
/// A sprite cell whose U is this is kept in `optimizeSebEx_`.
constexpr int WIDE_CELL = 0xFF;

using StoredPiece = Array<int16_t, Image::OPT_END>;

int ReadUnsigned(DataInputStream& in) {
    return in.ReadByte() & 0xFF;
}

int ReadCount(DataInputStream& in) {
    const int count = in.ReadByte();
    if (count < 0) throw std::runtime_error("image option file: negative count");
    return count;
}

Vector<StoredPiece> ReadPieces(DataInputStream& in, int count) {
    auto pieces = Vector<StoredPiece>::Filled(count);
    for (StoredPiece& piece : pieces) {
        for (int16_t& value : piece) value = in.ReadShort();
    }
    return pieces;
}

/// Whether the piece survives being kept in bytes: the source number signed, the rest unsigned. A sprite
/// cell's source number must be 0 to 127, so that it reads back as it was.
bool FitsInBytes(const StoredPiece& piece, bool spriteCells) {
    const int ref = piece[Image::OPT_REF];
    if (spriteCells ? ref < 0 || ref > INT8_MAX : ref < INT8_MIN || ref > INT8_MAX) return false;
    return std::all_of(piece.begin() + 1, piece.end(), [](int value) { return value >= 0 && value <= 0xFF; });
}

/// The tables that reading fills, kept apart until the whole file has been read.
struct Tables {
    Vector<int8_t> compact;
    Vector<int16_t> wide;
    Vector<int16_t> access;

    int Add(const StoredPiece& piece, bool spriteCells) {
        if (FitsInBytes(piece, spriteCells)) {
            if (compact.Size() / Image::OPT_END == MAX_COMPACT_PIECES)
                throw std::runtime_error("image option file: too many pieces");
            const int place = compact.Size() / Image::OPT_END;
            for (const int16_t value : piece) compact.Add(static_cast<int8_t>(value));
            return place;
        }
        if (wide.Size() / Image::OPT_END == MAX_WIDE_PIECES)
            throw std::runtime_error("image option file: too many pieces");
        const int place = wide.Size() / Image::OPT_END;
        for (const int16_t value : piece) wide.Add(value);
        return place | WIDE_ENTRY;
    }

    int LastPlace() const { return std::max(compact.Size(), wide.Size()) / Image::OPT_END - 1; }
};

Image::Piece CompactPiece(const Vector<int8_t>& table, int place) {
    Image::Piece piece;
    for (int i = 0; i < Image::OPT_END; ++i) {
        const int8_t value = table[place * Image::OPT_END + i];
        piece[i] = i == Image::OPT_REF ? value : static_cast<uint8_t>(value);
    }
    return piece;
}

Image::Piece WidePiece(const Vector<int16_t>& table, int place) {
    Image::Piece piece;
    for (int i = 0; i < Image::OPT_END; ++i) piece[i] = table[place * Image::OPT_END + i];
    return piece;
}

}  // namespace

std::string Image::GetOptionFile(const std::string& file) {
    const std::string name = file.substr(0, file.find(','));
    return name.substr(0, name.rfind('.')) + ".opt";
}

void Image::LoadOptimize(ByteView data, const ImageArray& images) {
    ByteArrayInputStream stream(data);
    LoadOptimize(stream, images);
}

void Image::LoadOptimize(InputStream& stream, const ImageArray& images) {
    DataInputStream in(stream);
    const int first = ReadUnsigned(in);
    const bool spriteCells = first == SPRITE_CELL_LAYOUT;
    const int blockWidth = spriteCells ? -1 : first;
    const int blockHeight = spriteCells ? -1 : ReadUnsigned(in);
    if (blockWidth == 0 || blockHeight == 0) throw std::runtime_error("image option file: empty blocks");
    const int columns = ReadCount(in);
    const int rows = spriteCells ? 1 : ReadCount(in);

    Vector<Vector<StoredPiece>> cells;
    Vector<uint8_t> cellRects;
    Vector<int16_t> wideCellRects;
    int passes = 1;
    for (int i = 0; i < columns * rows; ++i) {
        const int count = ReadCount(in);
        if (spriteCells) {
            Cell rect;
            for (int& value : rect) value = ReadUnsigned(in);
            if (rect[OPTSEB_U] == WIDE_CELL) {
                cellRects.Add(WIDE_CELL);
                cellRects.Add(static_cast<uint8_t>(wideCellRects.Size() / OPTSEB_END));
                cellRects.Add(0);
                cellRects.Add(0);
                for (const int value : rect) wideCellRects.Add(static_cast<int16_t>(value));
            } else {
                for (const int value : rect) cellRects.Add(static_cast<uint8_t>(value));
            }
        }
        cells.Add(ReadPieces(in, count));
        passes = std::max(passes, count);
    }

    Tables tables;
    tables.access = Vector<int16_t>::Filled(passes * cells.Size(), NO_PIECE);
    for (int cell = 0; cell < cells.Size(); ++cell) {
        for (int pass = 0; pass < cells[cell].Size(); ++pass)
            tables.access[pass + passes * cell] =
                static_cast<int16_t>(tables.Add(cells[cell][pass], spriteCells));
    }

    const bool byteIndex = tables.LastPlace() <= LAST_BYTE_PLACE;
    optimizeBlockWidth_ = blockWidth;
    optimizeBlockHeight_ = blockHeight;
    optimizeWidthNum_ = spriteCells ? 0 : columns;
    optimizeHeightNum_ = spriteCells ? 0 : rows;
    optimizePass_ = passes;
    optimizeSeb_ = std::move(cellRects);
    optimizeSebEx_ = std::move(wideCellRects);
    optimize_ = std::move(tables.compact);
    optimizeEx_ = std::move(tables.wide);
    optimizeAccess_.Clear();
    optimizeAccessL_.Clear();
    if (byteIndex) {
        for (const int entry : tables.access) {
            const bool wide = entry != NO_PIECE && (entry & WIDE_ENTRY);
            optimizeAccess_.Add(static_cast<int8_t>(wide ? (entry & 0x7F) | WIDE_BYTE_ENTRY : entry));
        }
    } else {
        optimizeAccessL_ = std::move(tables.access);
    }
    images_ = Vector<std::weak_ptr<Image>>::From(images);
}

std::optional<Image::Piece> Image::GetOptimize(int bx, int by, int passIndex) const {
    if (passIndex < 0 || passIndex >= optimizePass_) return std::nullopt;
    const int entry = passIndex + optimizePass_ * (bx + by * optimizeWidthNum_);
    return optimizeAccessL_.IsEmpty() ? GetOptimize(optimizeAccess_[entry])
                                      : GetOptimize(optimizeAccessL_[entry]);
}

Image::Piece Image::GetOptimize(int type, int index) const {
    return type == OPTIMIZE_COMPACT ? CompactPiece(optimize_, index) : WidePiece(optimizeEx_, index);
}

std::optional<Image::Piece> Image::GetOptimize(int8_t access) const {
    if (access == NO_PIECE) return std::nullopt;
    return access < 0 ? GetOptimize(OPTIMIZE_WIDE, access & 0x7F) : GetOptimize(OPTIMIZE_COMPACT, access);
}

std::optional<Image::Piece> Image::GetOptimize(int16_t access) const {
    if (access == NO_PIECE) return std::nullopt;
    return access < 0 ? GetOptimize(OPTIMIZE_WIDE, access & 0x7FFF) : GetOptimize(OPTIMIZE_COMPACT, access);
}

Image::Cell Image::GetOptimizeSeb(int index) const {
    Cell cell;
    if (optimizeSeb_[index * OPTSEB_END] == WIDE_CELL) {
        const int place = optimizeSeb_[index * OPTSEB_END + 1];
        for (int i = 0; i < OPTSEB_END; ++i) cell[i] = optimizeSebEx_[place * OPTSEB_END + i];
    } else {
        for (int i = 0; i < OPTSEB_END; ++i) cell[i] = optimizeSeb_[index * OPTSEB_END + i];
    }
    return cell;
}

Image* Image::GetPieceSource(int ref) {
    if (ref == REF_SELF) return this;
    return ref >= 0 && ref < images_.Size() ? images_[ref].lock().get() : nullptr;
}

}  // namespace framework
