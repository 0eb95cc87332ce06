// Outlines, framed fills, bands, lines and a stepped vertical ramp, as the store and friends screens draw
// them. Each routine leaves the graphics' colour at the last one it used.
#pragma once

#include "framework/graphics/graphics.h"

namespace game {

using framework::Graphics;

/// `Real` is the precision in which the ramp steps its colours.
template <typename Real>
struct ShapeKit {
    /// Colours are Graphics colour values. DrawRect and the insets of DrawRect2 and DrawRect3 take the sizes
    /// of Graphics::DrawRect, one pixel more than given; the framed fills cover exactly w x h.
    static void DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
    /// 2-pixel dashes with 1-pixel gaps, from x1 while x < x2.
    static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
    static void DrawRect(Graphics& g, int x, int y, int w, int h, int color);
    static void DrawRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2);
    static void DrawRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static void FillRect(Graphics& g, int x, int y, int w, int h, int color);
    static void FillRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2);
    static void FillRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static void FillRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3,
                          int color4);
    /// Outline color1, a shadow color2 along the bottom and the right, fill color3.
    static void FillRectShadow(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    /// A band: a line color1 at the top and the bottom, color2 between.
    static void DrawObi(Graphics& g, int x, int y, int w, int h, int color1, int color2);
    /// A vertical ramp in 4-pixel bands from the start colour towards the end colour, which it never
    /// reaches: h / 4 + 1 steps, each band clamped to 0..255 and the next one stepped from there. sy / 4
    /// steps are already behind, and the first band is sy mod 4 pixels high when that is not 0. sx is not
    /// used.
    static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr, int sg,
                              int sb, int dr, int dg, int db);
};

extern template struct ShapeKit<float>;
extern template struct ShapeKit<double>;

}  // namespace game
