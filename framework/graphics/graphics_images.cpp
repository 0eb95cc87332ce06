// Drawing an Image: its clip, its flip and the pieces of its option data. Each ends as `_drawBitmap` calls.
#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/base/log.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/fault.h"

namespace framework {

using platform::Rect;

namespace {

bool CheckGiven(Nullable<Image> image) {
    if (image) return true;
    Log::Info("[drawImage] image=null");
    platform::ReportFault("a missing picture was drawn");
    return false;
}

/// Cuts one axis of a draw to the clip; false when nothing is left.
bool ClipAxis(float clipStart, float clipLength, bool mirrored, float& start, float& length, int& sourceStart,
              float& sourceLength) {
    // Example: start 10, length 100, source 0 with length 50, clip from 30 to 60. The overlap is
    // 30 to 60, s0 is 20 / 100 * 50 = 10 and s1 is 25, so the result is start 30, length 30,
    // source start 10 and source length 15.
    const float low = std::max(start, clipStart);
    const float high = std::min(start + length, clipStart + clipLength);
    const float s0 = sourceStart + (low - start) / length * sourceLength;
    const float s1 = sourceStart + (high - start) / length * sourceLength;
    // Written as a negation so that a NaN in either difference also ends here. A zero or negative
    // length leaves no overlap and is refused too. Nothing has been stored yet, so the arguments
    // keep their values.
    if (!(high - low > 0 && s1 - s0 > 0)) return false;
    const int cut = static_cast<int>(s0);
    // A mirrored draw shows the source from its far end, so the cut is taken from the opposite
    // side. In the example above the start becomes 0 + 0 + 50 - (10 + 15) = 25: the part 25 to 40
    // is the mirror image of 10 to 25.
    sourceStart =
        mirrored ? static_cast<int>(sourceStart + sourceStart + sourceLength - (cut + (s1 - s0))) : cut;
    sourceLength = s1 - s0;
    start = low;
    length = high - low;
    return true;
}

Matrix FlipMatrix(int flipmode, float pivotX, float pivotY) {
    if (flipmode == Graphics::FLIP_ROTATE_LEFT || flipmode == Graphics::FLIP_ROTATE_RIGHT) {
        return Matrix::RotateTemporary(-90, pivotX, pivotY);
    }
    // The flip mode is read as bits here, so both axes can be mirrored at once; an axis whose bit
    // is clear keeps the scale 1.
    return Matrix::ScaleTemporary(flipmode & Graphics::FLIP_HORIZONTAL ? -1 : 1,
                                  flipmode & Graphics::FLIP_VERTICAL ? -1 : 1, pivotX, pivotY);
}

/// The cell of option data that a source rectangle shows, and where the rectangle begins inside it.
struct CellWindow {
    Point cell;
    Point offset;
};

std::optional<CellWindow> FindCell(const Image& image, int sx, int sy, float swidth, float sheight) {
    if (image.HasSpriteCells()) {
        for (int i = 0; i < image.GetOptimizeSebCount(); ++i) {
            const Image::Cell cell = image.GetOptimizeSeb(i);
            // Sprite cells must match in position and size; a rectangle that covers just part of a
            // cell finds nothing. The match is the whole cell, so its offset stays zero, and its
            // index travels in cell.x.
            if (cell[Image::OPTSEB_U] == sx && cell[Image::OPTSEB_V] == sy &&
                cell[Image::OPTSEB_W] == swidth && cell[Image::OPTSEB_H] == sheight) {
                return CellWindow{{i, 0}, {}};
            }
        }
        return std::nullopt;
    }
    const int blockWidth = image.optimizeBlockWidth_;
    const int blockHeight = image.optimizeBlockHeight_;
    // The block sizes are divisors below, so a size under 1 has to leave first.
    if (blockWidth < 1 || blockHeight < 1) return std::nullopt;
    const int bx = sx / blockWidth;
    const int by = sy / blockHeight;
    if (bx < 0 || by < 0 || bx >= image.optimizeWidthNum_ || by >= image.optimizeHeightNum_)
        return std::nullopt;
    // With blocks of 64, an sx of 150 lies in column 2 at offset 22. Division truncates toward
    // zero, so an sx of -10 gives column 0 and offset -10.
    return CellWindow{{bx, by}, {sx - bx * blockWidth, sy - by * blockHeight}};
}

/// What one axis of a window shows of a piece.
struct PieceSpan {
    /// From the start of the window's destination.
    float shift = 0;
    float length;
    int sourceOffset = 0;
    float sourceLength;
};

// Cuts the window to the piece, in source and destination alike. Example: offset -8, window 32,
// piece 16, destination 64. The scale is 2, so the shift is 16, the length 48 and the source
// length 24. That is 8 more than the piece has, which leaves length 32 and source length 16.
// windowLength must not be zero; DrawPieces sees to that.
PieceSpan Overlap(int windowOffset, float windowLength, int pieceLength, float destinationLength) {
    const float scale = destinationLength / windowLength;
    PieceSpan span{.length = destinationLength, .sourceLength = windowLength};
    if (windowOffset < 0) {
        span.shift = scale * -windowOffset;
        span.length -= span.shift;
        span.sourceLength += windowOffset;
    } else {
        span.sourceOffset = windowOffset;
    }
    if (const float excess = span.sourceOffset + span.sourceLength - pieceLength; excess > 0) {
        span.length -= scale * excess;
        span.sourceLength = pieceLength - span.sourceOffset;
    }
    return span;
}

}  // namespace

void Graphics::DrawImage(Nullable<Image> image, float x, float y) {
    if (!CheckGiven(image)) return;
    image->CheckUse();
    if (image->optimizePass_ == 0) {
        // A positive standard size takes the place of the image's own size, for the destination
        // and the source rectangle both.
        const int width = image->standardWidth_ > 0 ? image->standardWidth_ : image->GetWidth();
        const int height = image->standardHeight_ > 0 ? image->standardHeight_ : image->GetHeight();
        _drawImage(image, x, y, width, height, 0, 0, width, height);
        return;
    }
    const int width = image->optimizeBlockWidth_;
    const int height = image->optimizeBlockHeight_;
    for (int row = 0; row < image->optimizeHeightNum_; ++row) {
        for (int column = 0; column < image->optimizeWidthNum_; ++column) {
            // Each block is drawn by a call of its own, because FindCell resolves a source
            // rectangle to a single cell. With blocks of 64, column 2 reads from 128 and lands at
            // x + 128.
            _drawImage(image, x + column * width, y + row * height, width, height, column * width,
                       row * height, width, height);
        }
    }
}

void Graphics::DrawImage(Nullable<Image> image, float dx, float dy, int sx, int sy, int width, int height) {
    DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(Nullable<Image> image, float dx, float dy, float width, float height, int sx,
                               int sy, int swidth, int sheight) {
    if (CheckGiven(image)) _drawImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
}

void Graphics::_drawImage(Nullable<Image> image, float dx, float dy, float width, float height, int sx,
                          int sy, float swidth, float sheight) {
    if (!image) return;
    image->CheckUse();
    Rect dst{dx, dy, width, height};
    // The clip rewrites dst and the source rectangle in place, and must come before the flip,
    // whose pivot is half of the source size that is left.
    if (!ApplyImageClip(*image, dst, sx, sy, swidth, sheight)) return;

    // Held in an optional so that the matrix stays pushed until the pieces are drawn, and nothing
    // is pushed when there is no flip.
    std::optional<MatrixScope> flipped;
    if (flipmode_ != FLIP_NONE) flipped.emplace(*this, FlipMatrix(flipmode_, swidth / 2, sheight / 2));
    if (image->optimizePass_ == 0) {
        _drawBitmap(*image, dst.x, dst.y, dst.width, dst.height, sx, sy, swidth, sheight);
    } else {
        DrawPieces(*image, dst, sx, sy, swidth, sheight);
    }
}

bool Graphics::ApplyImageClip(const Image& image, Rect& dst, int& sx, int& sy, float& swidth,
                              float& sheight) const {
    const Rect clip{imageClip_[0], imageClip_[1], imageClip_[2], imageClip_[3]};
    // NaN marks an unset value. An axis is clipped when both its start and its length are set, so
    // one axis can be clipped without the other.
    const bool horizontal = !std::isnan(clip.x) && !std::isnan(clip.width);
    const bool vertical = !std::isnan(clip.y) && !std::isnan(clip.height);
    if (!horizontal && !vertical) return true;
    // FindCell needs the exact rectangle of a sprite cell, and a cut one would match none. Such
    // images are therefore drawn without the image clip.
    if (image.optimizePass_ != 0 && image.HasSpriteCells()) {
        if (Config::PRINT && !imageClipWarning_) {
            imageClipWarning_ = true;
            // untranslated: a developer's hint, shown only with PRINT on
            OrvanePlugin::ShowToast("sebを使って最適化した画像に ImageClip は使えません。", 0);
        }
        return true;
    }
    // One axis with nothing left is enough to drop the whole draw.
    return (!horizontal ||
            ClipAxis(clip.x, clip.width, flipmode_ & FLIP_HORIZONTAL, dst.x, dst.width, sx, swidth)) &&
           (!vertical ||
            ClipAxis(clip.y, clip.height, flipmode_ & FLIP_VERTICAL, dst.y, dst.height, sy, sheight));
}

void Graphics::DrawPieces(Image& image, const Rect& dst, int sx, int sy, float swidth, float sheight) {
    const auto window = FindCell(image, sx, sy, swidth, sheight);
    // A rectangle without a cell draws nothing. The size test also keeps Overlap from dividing by
    // zero.
    if (!window || swidth <= 0 || sheight <= 0) return;
    for (int pass = 0; pass < image.optimizePass_; ++pass) {
        const auto found = image.GetOptimize(window->cell.x, window->cell.y, pass);
        Image* source = found ? image.GetPieceSource((*found)[Image::OPT_REF]) : nullptr;
        // A pass may have no piece for this cell, or a piece without a source; the remaining
        // passes are still drawn.
        if (!source) continue;
        const Image::Piece& piece = *found;
        const int pieceWidth = piece[Image::OPT_SRCW];
        const int pieceHeight = piece[Image::OPT_SRCH];
        // The window's offset is restated from the piece's own edge: a window that begins at 22 in
        // the cell, over a piece placed at 30, gives -8, so the piece starts inside the window.
        const PieceSpan across =
            Overlap(window->offset.x - piece[Image::OPT_X], swidth, pieceWidth, dst.width);
        const PieceSpan down =
            Overlap(window->offset.y - piece[Image::OPT_Y], sheight, pieceHeight, dst.height);

        // Under a local matrix the piece must turn about the window's corner, not about its own.
        PointF at{dst.x, dst.y};
        // Declared inside the loop so that each shift is undone before the next piece; otherwise
        // the shifts would add up.
        std::optional<MatrixScope> shifted;
        if (CheckLocalMatrix()) {
            shifted.emplace(*this, Matrix::TranslateTemporary(across.shift, down.shift));
        } else {
            at += {across.shift, down.shift};
        }
        _drawBitmap(*source, at.x, at.y, across.length, down.length,
                    piece[Image::OPT_SRCX] + across.sourceOffset, piece[Image::OPT_SRCY] + down.sourceOffset,
                    across.sourceLength, down.sourceLength);
        MarkDrawn(*source, pieceWidth * pieceHeight);
    }
}

// The area is the size of the full piece, however much of it the window showed.
void Graphics::MarkDrawn(Image& image, int area) {
    if (Config::COUNT_ENABLE) {
        ++Config::drawImageCount_;
        Config::drawImageArea_ += area;
        // Compared before checkCount_ is updated below, so a source image adds its area once for
        // as long as Config::checkCount_ keeps its value, however many of its pieces are drawn.
        if (image.checkCount_ != Config::checkCount_)
            Config::drawSourceImageArea_ += image.width_ * image.height_;
    }
    image.checkCount_ = Config::checkCount_;
}

void Graphics::ImageCheckUse(Nullable<Image> image) {
    if (image) image->CheckUse();
}

std::optional<Array<float, 4>> Graphics::GetImageClip() const {
    if (std::isnan(imageClip_[0])) return std::nullopt;
    return imageClip_;
}

void Graphics::ClearImageClip() {
    // NaN is not equal even to itself, so an unset clip has to be recognised with std::isnan, not
    // with a comparison.
    imageClip_.Fill(std::numeric_limits<float>::quiet_NaN());
}

}  // namespace framework
