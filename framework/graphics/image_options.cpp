// Option files (".opt"), which describe an image as cells assembled from pieces of other images.
//
//   blocks:        u8 width, u8 height, s8 columns, s8 rows; per block: s8 count, pieces
//   sprite cells:  0xFF, s8 cells; per cell: s8 count, u8 U, V, W, H, pieces
//   a piece:       seven big-endian s16 in the order of the OPT_ indexes
#include <algorithm>
#include <stdexcept>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/data_input_stream.h"
#include "framework/graphics/image.h"

namespace framework {
namespace {

constexpr int SPRITE_CELL_LAYOUT = 0xFF;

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

    Vector<Vector<StoredPiece>> pieces;
    auto cells = Vector<Cell>::Filled(spriteCells ? columns : 0);
    int passes = 1;
    for (int i = 0; i < columns * rows; ++i) {
        const int count = ReadCount(in);
        if (spriteCells) {
            for (int& value : cells[i]) value = ReadUnsigned(in);
        }
        pieces.Add(ReadPieces(in, count));
        passes = std::max(passes, count);
    }

    optimizeBlockWidth_ = blockWidth;
    optimizeBlockHeight_ = blockHeight;
    optimizeWidthNum_ = spriteCells ? 0 : columns;
    optimizeHeightNum_ = spriteCells ? 0 : rows;
    optimizePass_ = passes;
    optimizeSeb_ = std::move(cells);
    optimize_ = std::move(pieces);
    images_ = Vector<std::weak_ptr<Image>>::From(images);
}

std::optional<Image::Piece> Image::GetOptimize(int bx, int by, int passIndex) const {
    const Vector<StoredPiece>& pieces = optimize_[bx + by * optimizeWidthNum_];
    if (passIndex >= pieces.Size()) return std::nullopt;
    Piece piece;
    std::copy_n(pieces[passIndex].begin(), OPT_END, piece.begin());
    return piece;
}

Image* Image::GetPieceSource(int ref) {
    if (ref == REF_SELF) return this;
    return ref >= 0 && ref < images_.Size() ? images_[ref].lock().get() : nullptr;
}

}  // namespace framework
