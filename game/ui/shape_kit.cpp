/*
 * Draws outlines, framed boxes, bands and a vertical colour ramp from the line and rectangle calls
 * of Graphics. The framed shapes are put together from the one-colour routines, the outline first
 * and then the parts further in, and each part sets its own colour. The ramp instead fills one
 * strip after another and moves its colour on by a fixed step. Nothing is kept between calls
 * except the colour left in the Graphics object.
 */
#include "game/ui/shape_kit.h"

#include <algorithm>

namespace game {
namespace {

constexpr int BAND = 4;
constexpr int DASH_STEP = 3;

}  // namespace

template <typename Real>
void ShapeKit<Real>::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    g.DrawLine(x1, y1, x2, y2, 1);
}

template <typename Real>
void ShapeKit<Real>::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    // From 0 to 7 the dashes start at 0, 3 and 6. Each runs from y1 to y2, so the line is level
    // only when the two are equal.
    for (int x = x1; x < x2; x += DASH_STEP) g.DrawLine(x, y1, x + 1, y2, 1);
}

template <typename Real>
void ShapeKit<Real>::DrawRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    g.DrawRect(x, y, w, h);
}

template <typename Real>
void ShapeKit<Real>::DrawRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    DrawRect(g, x, y, w, h, color1);
    // With w 10 the outer frame covers columns 0 to 10 and this one 1 to 9, so the two touch
    // without overlapping.
    DrawRect(g, x + 1, y + 1, w - 2, h - 2, color2);
}

template <typename Real>
void ShapeKit<Real>::DrawRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRect2(g, x, y, w, h, color1, color2);
    DrawRect(g, x + 2, y + 2, w - 4, h - 4, color3);
}

template <typename Real>
void ShapeKit<Real>::FillRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    g.FillRect(x, y, w, h);
}

template <typename Real>
void ShapeKit<Real>::FillRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    // One is taken off because DrawRect covers a pixel more than its size. With w 10 the outline
    // lies on columns 0 and 9 and the fill on 1 to 8.
    DrawRect(g, x, y, w - 1, h - 1, color1);
    FillRect(g, x + 1, y + 1, w - 2, h - 2, color2);
}

template <typename Real>
void ShapeKit<Real>::FillRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    DrawRect(g, x + 1, y + 1, w - 3, h - 3, color2);
    FillRect(g, x + 2, y + 2, w - 4, h - 4, color3);
}

template <typename Real>
void ShapeKit<Real>::FillRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3,
                               int color4) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    DrawRect(g, x + 1, y + 1, w - 3, h - 3, color2);
    DrawRect(g, x + 2, y + 2, w - 5, h - 5, color3);
    FillRect(g, x + 3, y + 3, w - 6, h - 6, color4);
}

template <typename Real>
void ShapeKit<Real>::FillRectShadow(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                                    int color3) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    // The shadow takes the last row and column inside the outline, and the fill stops before them.
    // With w 10 the fill covers columns 1 to 7, the shadow 8 and the outline 9.
    DrawLine(g, x + 1, y + h - 2, x + w - 2, y + h - 2, color2);
    DrawLine(g, x + w - 2, y + 1, x + w - 2, y + h - 2, color2);
    FillRect(g, x + 1, y + 1, w - 3, h - 3, color3);
}

template <typename Real>
void ShapeKit<Real>::DrawObi(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    FillRect(g, x, y, w, 1, color1);
    FillRect(g, x, y + 1, w, h - 2, color2);
    FillRect(g, x, y + h - 1, w, 1, color1);
}

template <typename Real>
void ShapeKit<Real>::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h, int sr,
                                   int sg, int sb, int dr, int dg, int db) {
    if (w < 1 || h < 1) return;
    // The division h / BAND is in whole numbers. A height of 10 gives 3 steps, so red from 0 to 90
    // is drawn as 0, 30 and 60 in strips of 4, 4 and 2 rows.
    const Real steps = static_cast<Real>(h / BAND + 1);
    const Real step[3] = {static_cast<Real>(dr - sr) / steps, static_cast<Real>(dg - sg) / steps,
                          static_cast<Real>(db - sb) / steps};
    const Real behind = static_cast<Real>(sy / BAND);
    Real colour[3] = {static_cast<Real>(sr) + step[0] * behind, static_cast<Real>(sg) + step[1] * behind,
                      static_cast<Real>(sb) + step[2] * behind};
    const int end = dy + h;
    int band = sy % BAND != 0 ? sy % BAND : BAND;
    for (int y = dy; y < end;) {
        // A component that reaches a limit stays there for the bands that follow.
        for (Real& component : colour) component = std::clamp(component, Real{0}, Real{255});
        g.SetColor(Graphics::GetColorOfRGB(static_cast<int>(colour[0]), static_cast<int>(colour[1]),
                                           static_cast<int>(colour[2])));
        // The last strip is cut at the lower edge, so nothing is drawn beyond h.
        const int drawn = std::min(band, end - y);
        g.FillRect(dx, y, w, drawn);
        y += drawn;
        band = BAND;
        for (int i = 0; i < 3; ++i) colour[i] += step[i];
    }
}

// The templates are defined in this file, so other files can link only to the types instantiated
// here. A further type needs a line here and its extern counterpart in the header.
template struct ShapeKit<float>;
template struct ShapeKit<double>;

}  // namespace game
