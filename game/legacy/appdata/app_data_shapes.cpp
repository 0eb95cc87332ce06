// Plain shapes of the game-wide data object: rounded rectangles, solid and dotted lines, nested frames,
// framed fills, a banded vertical gradation, a ring on the map's ground and one form of the command label.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/app_data.h"
#include "game/world/game_camera.h"

namespace legacy::appdata {

namespace {

constexpr int GRADATION_BAND = 4;

float Float(int v) {
    return static_cast<float>(v);
}

/// The four quarter arcs of a box with rounded corners, each in a square of side 2r: `arc`(x, y, side,
/// start).
template <class Arc>
void Corners(int x, int y, int w, int h, int r, Arc arc) {
    // With x = 10, w = 40 and r = 5 the side is 10, so the right-hand squares start at 40 and end
    // at 50, which is x + w.
    const int d = 2 * r;
    // The start angles run counter-clockwise from the right: 90 begins the top left quarter, 180
    // the bottom left, 0 the top right and 270 the bottom right.
    arc(x, y, d, 90);
    arc(x, y + h - d, d, 180);
    arc(x + w - d, y, d, 0);
    arc(x + w - d, y + h - d, d, 270);
}

}  // namespace

void AppDataExtension::DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
    // The straight sides stop `r` short of each corner, where the arcs take over, so `r` should be
    // at most half of the smaller side. With x = 10, w = 40 and r = 5 the top edge runs from 15 to
    // 45.
    g.DrawLine(Float(x), Float(y + r), Float(x), Float(y + h - r));
    g.DrawLine(Float(x + w), Float(y + r), Float(x + w), Float(y + h - r));
    g.DrawLine(Float(x + r), Float(y), Float(x + w - r), Float(y));
    g.DrawLine(Float(x + r), Float(y + h), Float(x + w - r), Float(y + h));
    Corners(x, y, w, h, r, [&](int ax, int ay, int d, int start) {
        g.DrawArc(Float(ax), Float(ay), Float(d), Float(d), start, 90);
    });
}

void AppDataExtension::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
    // Four edge strips and the middle form a cross whose pieces meet without overlapping, and the
    // quarter discs fill the corners left free. A translucent colour is therefore not laid twice
    // over the same area.
    g.FillRect(Float(x), Float(y + r), Float(r), Float(h - 2 * r));
    g.FillRect(Float(x + w - r), Float(y + r), Float(r), Float(h - 2 * r));
    g.FillRect(Float(x + r), Float(y), Float(w - 2 * r), Float(r));
    g.FillRect(Float(x + r), Float(y + h - r), Float(w - 2 * r), Float(r));
    g.FillRect(Float(x + r), Float(y + r), Float(w - 2 * r), Float(h - 2 * r));
    Corners(x, y, w, h, r, [&](int ax, int ay, int d, int start) {
        g.FillArc(Float(ax), Float(ay), Float(d), Float(d), start, 90);
    });
}

void AppDataExtension::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    // The colour stays set on `g` after the call; DrawDotLine leaves its own in the same way.
    g.SetColor(color);
    g.DrawLine(Float(x1), Float(y1), Float(x2), Float(y2));
}

void AppDataExtension::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    // From 0 to 8 the dashes start at 0, 3 and 6, and nothing is drawn when x2 is not above x1.
    // Each dash goes from y1 to y2 by itself, so a level line needs both to be equal.
    for (int a = x1; a < x2; a += 3) g.DrawLine(Float(a), Float(y1), Float(a + 1), Float(y2));
}

void AppDataExtension::DrawRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
    apdat_.DrawRect(g, x, y, width, height, color1);
    // One pixel further in on each side means 2 less in width and height, which keeps the frames
    // concentric; DrawRect3 goes in by one more.
    apdat_.DrawRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void AppDataExtension::DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                                 int color3) {
    DrawRect2(g, x, y, width, height, color1, color2);
    apdat_.DrawRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void AppDataExtension::FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                                 int color3) {
    // An outline reaches x + width, a fill stops one short of it, hence the different amounts
    // taken off. At x = 0 and width 10 the frames lie at 0 and 9, then 1 and 8, and the fill
    // covers 2 to 7.
    apdat_.DrawRect(g, x, y, width - 1, height - 1, color1);
    apdat_.DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
    apdat_.FillRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void AppDataExtension::FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                                 int color3, int color4) {
    apdat_.DrawRect(g, x, y, width - 1, height - 1, color1);
    apdat_.DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
    // The third frame lies at 2 and 7 for a width of 10, which leaves 3 to 6 for the fill; a width
    // or height of 6 or less leaves it no room.
    apdat_.DrawRect(g, x + 2, y + 2, width - 5, height - 5, color3);
    apdat_.FillRect(g, x + 3, y + 3, width - 6, height - 6, color4);
}

void AppDataExtension::FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1,
                                      int color2, int color3) {
    apdat_.DrawRect(g, x, y, width - 1, height - 1, color1);
    DrawLine(g, x + 1, y + height - 2, x + width - 2, y + height - 2, color2);
    DrawLine(g, x + width - 2, y + 1, x + width - 2, y + height - 2, color2);
    // The fill ends one pixel before the two `color2` lines, so it does not paint over them
    // although it comes last. For a width of 10 it covers 1 to 7, the right-hand line stands at 8
    // and the outline at 9.
    apdat_.FillRect(g, x + 1, y + 1, width - 3, height - 3, color3);
}

void AppDataExtension::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h, int sr,
                                     int sg, int sb, int dr, int dg, int db) {
    if (w < 1 || h < 1) return;
    // The division is a whole-number one, and the added 1 keeps it from being zero for heights
    // below 4. It also keeps the last band short of the end colour: with h = 40 and sy = 0 there
    // are 11 steps but 10 bands, so the last has moved 9/11 of the way.
    const double steps = h / GRADATION_BAND + 1;
    const std::array<double, 3> step{(dr - sr) / steps, (dg - sg) / steps, (db - sb) / steps};
    const int skipped = sy / GRADATION_BAND;
    std::array<double, 3> colour{sr + skipped * step[0], sg + skipped * step[1], sb + skipped * step[2]};
    bool first = true;
    for (int y = dy; y < dy + h;) {
        // A large `sy` can carry the colour past its end value and out of the range of a channel,
        // so it is held to 0 to 255 before use.
        for (double& c : colour) c = std::clamp(c, 0.0, 255.0);
        g.SetColor(framework::Graphics::GetColorOfRGB(
            static_cast<int>(colour[0]), static_cast<int>(colour[1]), static_cast<int>(colour[2])));
        // The last band is cut to the rows that are left, so nothing is painted below dy + h: with
        // h = 10 and sy = 0 the bands are 4, 4 and 2 rows.
        int band = std::min(GRADATION_BAND, dy + h - y);
        if (first && sy % GRADATION_BAND != 0) band = std::min(sy % GRADATION_BAND, dy + h - y);
        first = false;
        g.FillRect(Float(dx), Float(y), Float(w), Float(band));
        for (int i = 0; i < 3; ++i) colour[i] += step[i];
        y += band;
    }
}

void AppDataExtension::Draw_circle_gpos(Graphics& g, const framework::Vector3D& centerPos, float len) {
    const auto onGround = [&](int degrees) {
        // The remainder turns 360 into 0, so the end of the last side is computed exactly like the
        // start of the first and the ring closes.
        const float radians = static_cast<float>(degrees % 360 * std::numbers::pi / 180.0);
        // The height is set to 0, so only x and z of the centre matter.
        return framework::Vector3D(centerPos.x_ + len * std::cos(radians), 0,
                                   centerPos.z_ + len * std::sin(radians));
    };
    for (int i = 0; i < DRAWCIRCLE_DIV_NUM; ++i) {
        // The 36 degrees belong to ten sides; a different DRAWCIRCLE_DIV_NUM needs a different
        // angle, or the ring stays open or overlaps itself.
        const framework::Point from = game::GameCamera::ConvertGlobalToCamera(onGround(36 * i));
        const framework::Point to = game::GameCamera::ConvertGlobalToCamera(onGround(36 * (i + 1)));
        g.SetColor(255, 0, 0);
        g.DrawLine(Float(from.x), Float(from.y), Float(to.x), Float(to.y), 2);
    }
}

framework::Rectangle AppDataExtension::DrawCommand(Graphics& g, const std::string& str, int x, int y,
                                                   int anchor, bool active, int margin, bool cursor,
                                                   game::MyFormBase* form, int frame, int activeColor) {
    // The live form takes one more argument ahead of the text, which is null here; its rectangle
    // is returned unchanged.
    return apdat_.DrawCommand(g, nullptr, str, x, y, anchor, active, margin, cursor, form, frame,
                              activeColor);
}

}  // namespace legacy::appdata
