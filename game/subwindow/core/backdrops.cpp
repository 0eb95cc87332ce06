// What lies behind a window's contents: tiled patterns, veils and the small picture frame.

#include <algorithm>

#include "framework/app/application.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/offscreen.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

// Keeps the channels apart so that a gradient can blend each by itself.
struct Rgb {
    int r, g, b;
};

// The three lines of the border run from the outside in. They are packed colours, while the ends
// of the fill stay as channels for blending.
struct PanelColors {
    int edge;
    int firstOutline;
    int secondOutline;
    Rgb top;
    Rgb bottom;
};

/// By COLOR_MRW pattern.
constexpr Array<PanelColors, 2> PANEL_COLORS = {
    {OpaqueColor(122, 85, 12),
     OpaqueColor(253, 246, 135),
     OpaqueColor(241, 213, 103),
     {244, 255, 203},
     {255, 241, 113}},
    {OpaqueColor(116, 87, 19),
     OpaqueColor(224, 183, 72),
     OpaqueColor(175, 129, 54),
     {252, 255, 232},
     {255, 251, 146}},
};

std::shared_ptr<Offscreen> offscreen_subWindowBack_;
// The render callback has no parameter for the pattern, so the id waits here until the callback
// runs.
int offscreen_subWindowBackId_ = 0;

// Any type other than edit and result gets the ball pattern.
Image& PatternOf(int backType) {
    int img = RESRODOVOVI_IMG_BALL00;
    if (backType == SubForm::SUBWINDOWBACK_EDIT) img = RESRODOVOVI_IMG_SUBWINDOW_PATTERN_EDIT;
    if (backType == SubForm::SUBWINDOWBACK_RESULT) img = RESRODOVOVI_IMG_SUBWINDOW_PATTERN_RESULT;
    return Require(GamePack().GetImage(img));
}

// Draws whole tiles only and does not clip, so the last column and row may reach past the area.
void Tile(Graphics& g, Image& pattern, int ox, int oy, int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            g.DrawImage(pattern, ox + column * pattern.GetWidth(), oy + row * pattern.GetHeight());
        }
    }
}

// Paints the picture while it is still empty and returns whether it did. Once filled it is left
// alone, so the tiles are not drawn again for each frame.
bool StaticRender_subWindowBack(Graphics& g, Offscreen& offscreen) {
    if (!offscreen.IsEmpty()) return false;
    SubForm::Draw_subWindowBack_toOffscreen(g, offscreen_subWindowBackId_);
    return true;
}

// Takes the size from the view when called, so the picture matches the game area. The format has
// no alpha, as the pattern is meant to lie behind everything.
void GetLayoutMethod_subWindowBack(int& width, int& height, Image::Format& format,
                                   Image::Filter& filterMode) {
    width = GameView::GetInstance().GetGameWidth();
    height = GameView::GetInstance().GetGameHeight();
    format = Image::Format::RGB24;
    filterMode = Image::Filter::Point;
}

}  // namespace

// The id must be stored before the picture is created, because painting reads it.
void SubForm::Init_subWindowBack(int subWindowBackId) {
    offscreen_subWindowBackId_ = subWindowBackId;
    const auto create = [] {
        offscreen_subWindowBack_ =
            Offscreen::CreateOffscreen(nullptr, StaticRender_subWindowBack, GetLayoutMethod_subWindowBack, 0);
    };
    // Creation is handed to the UI thread. The lambda captures nothing and writes only the file's
    // own pointer, so it holds no reference to this call's locals.
    Require(IApplication::GetCurrentApp()).RunOnUiThread(create, true);
}

// Can be called without a picture or twice in a row. Dispose frees the picture itself, since reset
// alone would only drop this one reference.
void SubForm::Finish_subWindowBack() {
    if (offscreen_subWindowBack_) offscreen_subWindowBack_->Dispose();
    offscreen_subWindowBack_.reset();
}

// Subtracting the origin starts the pattern at the corner of the view, wherever the window has
// moved its origin. The extra column and row fill what the division cuts off: a view 240 wide with
// a pattern of 32 gives 7 + 1 tiles, which cover 256.
void SubForm::Draw_subWindowBack(Graphics& g, int backType) {
    const GameView& view = GameView::GetInstance();
    Image& pattern = PatternOf(backType);
    Tile(g, pattern, -g.GetOriginX(), -g.GetOriginY(), view.GetGameWidth() / pattern.GetWidth() + 1,
         view.GetGameHeight() / pattern.GetHeight() + 1);
    // It hides whatever was drawn before, as a veil over the view does.
    framework::DrawnTexts::AddFrame(g, -g.GetOriginX(), -g.GetOriginY(), view.GetGameWidth(),
                                    view.GetGameHeight(), framework::DrawnFrame::WINDOW);
    // Uses the same rectangle as the frame above, so both records cover exactly the tiled view.
    framework::BalloonRoom::Cover(g, -g.GetOriginX(), -g.GetOriginY(), view.GetGameWidth(),
                                  view.GetGameHeight());
}

// Paints the pattern alone. Unlike Draw_subWindowBack it reports no frame and no cover, since
// nothing reaches the screen yet.
void SubForm::Draw_subWindowBack_toOffscreen(Graphics& g, int backType) {
    const GameView& view = GameView::GetInstance();
    Draw_subWindowBack_toOffscreen(g, backType, -g.GetOriginX(), -g.GetOriginY(), view.GetGameWidth(),
                                   view.GetGameHeight());
}

void SubForm::Draw_subWindowBack_toOffscreen(Graphics& g, int backType, int ox, int oy, int w, int h) {
    Image& pattern = PatternOf(backType);
    // An area lower than one pattern still gets a row: 20 / 32 is 0 and is raised to 1.
    Tile(g, pattern, ox, oy, w / pattern.GetWidth() + 1, std::max(h / pattern.GetHeight(), 1));
}

// A scene change has no picture of its own: the fade that follows it is the school screen's. With clipping,
// the clip is pushed and popped again round nothing.
void SubForm::Draw_fadeOutImg(Graphics& g, int dx, int dy, int w, int h, bool useCliping) {
    if (useCliping) const ClipScope clip(g, dx, dy, w, h);
}

// Black at an alpha of 180, so what was drawn before stays dimly visible.
void SubForm::Draw_backBlackAlpha(Graphics& g) {
    FillView(g, Graphics::GetColorOfRGB(0, 0, 0, 180));
}

// The panel starts one pixel below oy and ends on row oy + h. colorPattern indexes PANEL_COLORS
// unchecked and must be 0 or 1.
void SubForm::Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern) {
    const PanelColors& colors = PANEL_COLORS[colorPattern];
    g.SetColor(colors.edge);
    // The horizontal edges stop one pixel short of each side and the vertical ones run between
    // them, which leaves the four corners open and looks rounded.
    g.FillRect(ox + 1, oy + 1, w - 2, 1);
    g.FillRect(ox + 1, oy + h, w - 2, 1);
    g.FillRect(ox, oy + 2, 1, h - 2);
    g.FillRect(ox + w - 1, oy + 2, 1, h - 2);
    g.SetColor(colors.firstOutline);
    g.DrawRect(ox + 1, oy + 2, w - 3, h - 3);
    g.SetColor(colors.secondOutline);
    g.DrawRect(ox + 2, oy + 3, w - 5, h - 5);

    // Three border lines above and three below leave h - 6 rows, numbered from 0. A height of 26
    // gives rows 0 to 19, and below a height of 7 nothing is filled.
    const int lastRow = h - 7;
    for (int row = 0; row <= lastRow; ++row) {
        // Row 0 has the top colour and the last row the bottom one. Multiplying before dividing
        // keeps the steps fine in integers: red from 244 to 255 at row 10 of 19 is 244 + 110 / 19
        // = 249. The max avoids a division by zero when there is just one row.
        const auto blend = [&](int Rgb::*channel) {
            return colors.top.*channel +
                   (colors.bottom.*channel - colors.top.*channel) * row / std::max(lastRow, 1);
        };
        g.SetColor(blend(&Rgb::r), blend(&Rgb::g), blend(&Rgb::b));
        g.FillRect(ox + 3, oy + 4 + row, w - 6, 1);
    }
}

}  // namespace game
