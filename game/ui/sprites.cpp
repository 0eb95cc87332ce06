// AppData: pictures stretched by repeating their middle, and animation frames drawn with a chosen picture.
#include <algorithm>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"

namespace game {
namespace {

using Slice = AppData::Slice;

// Scales are in percent, so this one means natural size.
constexpr int FULL_SIZE = 100;

void DrawSlice(Graphics& g, Nullable<Image> img, int x, int y, Slice slice) {
    g.DrawImage(img, x, y, slice.sx, slice.sy, slice.sw, slice.sh);
}

/// Covers `length` from `start` with pieces of at most `tile`, and answers with the end.
template <typename DrawPiece>
int Tile(int start, int length, int tile, DrawPiece draw) {
    // A negative length counts as 0, so when the two ends alone exceed the wanted size, the far
    // end follows directly on the near one.
    const int end = start + std::max(length, 0);
    // The last piece is cut, not squeezed: start 10, length 25 and tile 10 give pieces at 10, 20
    // and 30 with sizes 10, 10 and 5, and the answer is 35. A tile of 0 would never advance, so it
    // draws nothing.
    for (int at = start; at < end && tile > 0; at += tile) draw(at, std::min(tile, end - at));
    return end;
}

// Calls `draw` for one line of the frame, or for all of them in ascending order, so that higher
// lines cover lower ones. A null `seb`, a missing sprite and a negative texture id are passed
// over.
template <typename DrawLine>
void ForEachShownLine(Nullable<Seb> seb, int frame, int lineNo, DrawLine draw) {
    if (!seb) return;
    const bool all = lineNo == Seb::ALL_LINES;
    const int end = all ? seb->GetLayersNum() : lineNo + 1;
    for (int line = all ? 0 : lineNo; line < end; ++line) {
        const auto sprite = seb->GetSprite(frame, line);
        if (sprite && (*sprite)[Seb::SP_TEX_ID] >= 0) draw(*sprite);
    }
}

void DrawSprite(Graphics& g, Nullable<Image> img, int x, int y, const Sprite& sp) {
    DrawSlice(g, img, x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y],
              {sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]});
}

void DrawScaledSprite(Graphics& g, Nullable<Image> img, int x, int y, int w, int h, const Sprite& sp) {
    g.DrawScaledImage(img, x, y, w, h, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
}

}  // namespace

// The ends keep their size and the centre repeats between them. The centre's height is taken from
// `left`, not from `center`.
void AppData::Draw_extendImg_yoko(Graphics& g, Nullable<Image> img, int ox, int oy, int w, int /*h*/,
                                  Slice left, Slice center, Slice right) {
    DrawSlice(g, img, ox, oy, left);
    const int end = Tile(ox + left.sw, w - left.sw - right.sw, center.sw, [&](int x, int cut) {
        DrawSlice(g, img, x, oy, {center.sx, center.sy, cut, left.sh});
    });
    DrawSlice(g, img, end, oy, right);
}

void AppData::Draw_extendImg_tate(Graphics& g, Nullable<Image> img, int ox, int oy, int /*w*/, int h,
                                  Slice top, Slice center, Slice bottom) {
    DrawSlice(g, img, ox, oy, top);
    const int end = Tile(oy + top.sh, h - top.sh - bottom.sh, center.sh, [&](int y, int cut) {
        DrawSlice(g, img, ox, y, {center.sx, center.sy, top.sw, cut});
    });
    DrawSlice(g, img, ox, end, bottom);
}

// Builds the picture from rows, each drawn by Draw_extendImg_yoko. Columns give the widths and
// `sx`, rows the heights and, below the top row, `sy`. With `oy` 0, `h` 50, `top` and `bottom` 8
// high and `middle` 16, the middle rows begin at 8, 24 and 40, the last cut to 2, and the bottom
// row at 42.
void AppData::Draw_extendImg_tateYoko(Graphics& g, Nullable<Image> img, int ox, int oy, int w, int h,
                                      Slice left, Slice center, Slice right, Slice top, Slice middle,
                                      Slice bottom) {
    // Without `sy` each column starts at its own.
    const auto drawRow = [&](int y, std::optional<int> sy, int height) {
        const auto cell = [&](Slice column) {
            return Slice{column.sx, sy.value_or(column.sy), column.sw, height};
        };
        Draw_extendImg_yoko(g, img, ox, y, w, height, cell(left), cell(center), cell(right));
    };
    drawRow(oy, std::nullopt, top.sh);
    const int end = Tile(oy + top.sh, h - top.sh - bottom.sh, middle.sh,
                         [&](int y, int cut) { drawRow(y, middle.sy, cut); });
    drawRow(end, bottom.sy, bottom.sh);
}

// Draws at natural size and does not read SP_REVERS_U, which only the overload with a scale does.
void AppData::DrawSeb(Graphics& g, int x, int y, Nullable<Seb> seb, Nullable<Image> img, int frame) {
    ForEachShownLine(seb, frame, Seb::ALL_LINES, [&](const Sprite& sp) { DrawSprite(g, img, x, y, sp); });
}

void AppData::DrawSeb(Graphics& g, int x, int y, int scale, Nullable<Seb> seb, Nullable<Image> img, int frame,
                      int lineNo) {
    const auto scaled = [scale](int length) { return length * scale / FULL_SIZE; };
    ForEachShownLine(seb, frame, lineNo, [&](const Sprite& sp) {
        // Lives until the lambda returns, so it covers both ways of drawing below and ends before
        // the next sprite.
        std::optional<FlipScope> mirrored;
        if (sp[Seb::SP_REVERS_U] == 1) mirrored.emplace(g, Graphics::FLIP_HORIZONTAL);
        if (scale == FULL_SIZE) return DrawSprite(g, img, x, y, sp);
        const int w = sp[Seb::SP_W];
        const int h = sp[Seb::SP_H];
        // The scaled sprite is centred on `x`: 40 wide at scale 50, it starts at `x` - 10 and is
        // 20 wide.
        DrawScaledSprite(g, img, x - scaled(w / 2), y + scaled(sp[Seb::SP_TRANS_Y] / 2) - scaled(h / 2),
                         scaled(w), scaled(h), sp);
    });
}

// Takes the pictures from `seb` itself. A width or height of -1 keeps the sprite's own, and the
// sprite's offset is not scaled.
void AppData::DrawSebScale(Graphics& g, int x, int y, Nullable<Seb> seb, int frame, int width, int height) {
    ForEachShownLine(seb, frame, Seb::ALL_LINES, [&](const Sprite& sp) {
        // `seb` is not null here, since ForEachShownLine returns before its first call for a null
        // one.
        DrawScaledSprite(g, seb->GetSpriteImage(seb->GetImages(), sp), x + sp[Seb::SP_TRANS_X],
                         y + sp[Seb::SP_TRANS_Y], width == -1 ? sp[Seb::SP_W] : width,
                         height == -1 ? sp[Seb::SP_H] : height, sp);
    });
}

}  // namespace game
