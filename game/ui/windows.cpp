// AppData: the standard window, panels and plain rectangles.
#include "framework/base/exceptions.h"

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

/// Windows are laid out on a square of this size.
constexpr int LAYOUT_SIZE = 240;
// Windows and their titles are both centred on this x, 120, which is why a title needs no x of its
// own.
constexpr int CENTER = LAYOUT_SIZE / 2;
constexpr int TITLE_BAR_HEIGHT = 19;

// Covers `width` with three slices of the bar image: a left cap, a middle and a right cap. Up to
// 180 the slices are fixed at 47, 135 and 48 wide; from 181 on they are worked out from the
// image's own width. Without the image the bar is left out, and DrawWindow still draws the title.
void DrawTitleBar(AppData& apdat, Graphics& g, int left, int top, int width) {
    constexpr int WIDEST_TILED = 180;
    constexpr int CAP = 10;
    constexpr int H = TITLE_BAR_HEIGHT;
    Image* bar = MainImage(RESRODOVOVI_IMG_SUBWINDOW_BAR);
    if (!bar) return;
    if (width <= WIDEST_TILED) {
        apdat.Draw_extendImg_yoko(g, bar, left, top, width, H, {0, 0, 47, H}, {47, 0, 135, H},
                                  {182, 0, 48, H});
        return;
    }
    // Our bar is narrower than the widest window, so its even middle is repeated between the end caps
    // rather than cut once from its centre.
    const int barWidth = bar->GetWidth();
    // For an image 230 wide the middle starts at 10 and is 210 wide, and the right cap starts at
    // 220.
    const AppData::Slice middle = {CAP, 0, barWidth - 2 * CAP, H};
    apdat.Draw_extendImg_yoko(g, bar, left, top, width, H, {0, 0, CAP, H}, middle,
                              {barWidth - CAP, 0, CAP, H});
}

// The title is translated before it is measured, so that the size is fitted to the words that are
// drawn.
void DrawTitle(Graphics& g, const std::string& title, int top) {
    constexpr int LARGEST = 12, SMALLEST_MEASURED = 8, ROOM = 133;
    g.SetColor(0, 50, 150);
    const std::string text = MyFormBase::LT(title);
    const int size = SubForm::Get_strFitLen_fontSize(g, text, LARGEST, ROOM, SMALLEST_MEASURED);
    // Must stay paired with BackFontSize below.
    MyFormBase::PushFontSize(g, size);
    // Centres the size within 13 rows that start 3 below `top`: size 12 gives top + 3, size 8
    // gives top + 5.
    const int y = top + (13 - size) / 2 + 3;
    g.DrawString(text, CENTER, y, Graphics::ANCHOR_CENTER);
    MyFormBase::BackFontSize(g);
}

/// A one-pixel frame without its corner pixels.
void DrawEdges(Graphics& g, int x, int y, int w, int h) {
    // With x = 0 and w = 10 the rows run from 1 to 8, while the side columns stand at 0 and 9.
    g.FillRect(x + 1, y, w - 2, 1);
    g.FillRect(x + 1, y + h - 1, w - 2, 1);
    g.FillRect(x, y + 1, 1, h - 2);
    g.FillRect(x + w - 1, y + 1, 1, h - 2);
}

// The points go clockwise from the top left, and each point's index also picks its piece of `seb`,
// so their order must not change.
void DrawCorners(const ResourceManager& pack, Graphics& g, int seb, int x1, int y1, int x2, int y2) {
    const Array<Point, 4> corners = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < corners.Size(); ++i) pack.DrawSeb(g, corners[i].x, corners[i].y, seb, i);
}

}  // namespace

// `top` shifts the window from its centred place. A window shorter than the room under the top
// bar, or any window when `chHeight` is false, is centred in that room and moved down by `off_y`;
// otherwise it is centred on the whole square and `off_y` has no effect.
void AppData::DrawWindow(Graphics& g, int width, int height, int top, const std::optional<std::string>& title,
                         int off_y, bool chHeight) {
    const bool belowTopBar = height < LAYOUT_SIZE - RodovoviForm::TOPBAR_H || !chHeight;
    // `off_y` is doubled because the sum is halved: 5 moves the middle by 5.
    const int middle = belowTopBar ? (RodovoviForm::TOPBAR_H + 2 * off_y + LAYOUT_SIZE) / 2 : CENTER;
    const int x = CENTER - width / 2;
    const int y = top + middle - height / 2;

    if (Image* back = Require(resRodovoviCom_).GetImage(RESRODOVOVICOM_IMG_SUBWINDOW_BACK)) {
        g.DrawScaledImage(back, x, y, width, height, 0, 0, back->GetWidth(), back->GetHeight());
    }
    DrawRect(g, x, y, width - 1, height - 1, OpaqueColor(0, 77, 150));
    // Recorded ahead of the return below, so that a window without a title is noted too.
    framework::DrawnTexts::AddFrame(g, x, y, width, height, framework::DrawnFrame::WINDOW);
    framework::BalloonRoom::Cover(g, x, y, width, height);
    if (!title) return;
    DrawTitleBar(*this, g, x, y, width);
    DrawTitle(g, *title, y);
    // A balloon on the bar reads as standing over the title, however clear of its words: it keeps off the
    // whole bar, as a figure's greeting drawn at the bar's height goes above it, off the figure's face.
    framework::BalloonRoom::KeepOff(g, x, y, width, TITLE_BAR_HEIGHT);
}

// x2 and y2 lie one past the edges: from 10 to 110 the box is 100 wide, with its side edges at 10
// and 109. The corner pieces go last, over the ends of the lines.
void AppData::DrawBox(Graphics& g, int x1, int y1, int x2, int y2) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    framework::DrawnTexts::AddFrame(g, x1, y1, w, h);
    FillRect(g, x1 + 1, y1 + 1, w - 2, h - 2, COLOR_WHITE);
    g.SetColor(194, 196, 204);
    DrawEdges(g, x1, y1, w, h);
    g.DrawRect2(x1 + 2, y1 + 2, w - 4, h - 4);
    DrawCorners(Require(resRodovovi_), g, RESRODOVOVI_SEB_SUBWINDOW_CONNER, x1, y1, x2, y2);
}

// Sits half the top bar's height lower than the y values passed in, with its height unchanged.
void AppData::DrawBox_talk(Graphics& g, int x1, int y1, int x2, int y2) {
    // The corner pieces cover all that the plain box rounds.
    const int top = y1 + RodovoviForm::TOPBAR_H / 2;
    const int bottom = top + y2 - y1;
    DrawBox_talkPlain(g, x1, top, x2, bottom);
    DrawCorners(Require(resRodovovi_), g, RESRODOVOVI_SEB_SUBWINDOW_CONNER01, x1, top, x2, bottom);
}

// Builds the rounded box by painting ever smaller areas over each other, so the order matters.
// Three dark fills step the corners in by 2, 1 and 0 pixels; the lighter fills then leave a dark
// outline one pixel wide, and the white leaves a one-pixel rim inside that.
void AppData::DrawBox_talkPlain(Graphics& g, int x1, int y1, int x2, int y2) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    framework::DrawnTexts::AddFrame(g, x1, y1, w, h);
    g.SetColor(67, 67, 67);
    g.FillRect(x1 + 2, y1, w - 4, h);
    g.FillRect(x1 + 1, y1 + 1, w - 2, h - 2);
    g.FillRect(x1, y1 + 2, w, h - 4);
    g.SetColor(226, 226, 226);
    g.FillRect(x1 + 2, y1 + 1, w - 4, 1);
    g.FillRect(x1 + 1, y1 + 2, w - 2, h - 4);
    FillRect(g, x1 + 2, y1 + h - 2, w - 4, 1, OpaqueColor(199, 198, 198));
    FillRect(g, x1 + 2, y1 + 2, w - 4, h - 4, COLOR_WHITE);
}

void AppData::DrawRect(Graphics& g, int x, int y, int width, int height, int color) {
    g.SetColor(color);
    g.DrawRect(x, y, width, height);
}

void AppData::FillRect(Graphics& g, int x, int y, int width, int height, int color) {
    g.SetColor(color);
    g.FillRect(x, y, width, height);
}

// The border gets one less than the size because its far lines fall at x + width - 1: for x = 0
// and width 10 they stand at 0 and 9, and the inside fills 1 to 8.
void AppData::FillRect2(Graphics& g, int x, int y, int width, int height, int borderColor, int insideColor) {
    DrawRect(g, x, y, width - 1, height - 1, borderColor);
    FillRect(g, x + 1, y + 1, width - 2, height - 2, insideColor);
}

// Answers the start and end of cell `index`, counted from 0. From 0 to 100 with padding 5 and
// three cells, each is (100 - 10) / 3 = 30 wide, and cell 1 runs from 35 to 65. What the division
// drops stays unused at the right.
AppData::Division AppData::GetEvenlyDivisionArea(int left, int right, int padding, int index, int max) {
    if (max < 1) throw ArgumentException("a span needs at least one cell");
    const int cell = (right - left - padding * (max - 1)) / max;
    const int start = left + index * (padding + cell);
    return {start, start + cell};
}

}  // namespace game
