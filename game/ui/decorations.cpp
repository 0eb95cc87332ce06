// UserData: menu frames, moving borders, cost labels and the fade to black.
#include <algorithm>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr int BORDER = 2;

// The research costs must stay consecutive: this tests a range, and Draw_costType takes the
// distance from its start as the icon's index.
bool IsResearchCost(int costType) {
    return costType >= UserData::COSTYTPE_RP_STUDY && costType <= UserData::COSTYTPE_RP_NATURE;
}

/// The colour of place `i` of `total`: it swings between the two colours once in each quarter.
int LightColor(int i, int total) {
    // Dividing by total + 1 leaves the last place of a quarter in it, so the colour arrives fully.
    // With a total of 100, place 25 is still in quarter 0 at 25 of 25, and place 26 starts quarter
    // 1 at 1 of 25.
    const int quarter = 4 * i / (total + 1);
    const int length = total / 4;
    const auto& from = quarter % 2 == 0 ? UserData::DRAW_LIGHTRECT_COLOR1 : UserData::DRAW_LIGHTRECT_COLOR2;
    const auto& to = quarter % 2 == 0 ? UserData::DRAW_LIGHTRECT_COLOR2 : UserData::DRAW_LIGHTRECT_COLOR1;
    const auto channel = [&](int c) {
        return GameUtil::RateConvert(i - length * quarter, 0, length, from[c], to[c], true);
    };
    return Graphics::GetColorOfRGB(channel(0), channel(1), channel(2));
}

/// Fills place `p` of the border, counted clockwise from the top left; a side's first takes its corner too.
void FillBorderPlace(Graphics& g, int ox, int oy, int w, int h, int p) {
    const int right = ox + w - 1;
    const int bottom = oy + h - 1;
    // Captures `p` by reference, so it sees the place within the current side after the
    // subtractions below, and 0 means that side's first place.
    const auto fill = [&](Point corner, int x, int y, bool across) {
        g.FillRect(x, y, across ? 1 : BORDER, across ? BORDER : 1);
        if (p == 0) g.FillRect(corner.x, corner.y, 1, 1);
    };
    if (p < w - 2) return fill({ox, oy}, ox + p + 1, oy, true);
    p -= w - 2;
    if (p < h - 2) return fill({right, oy}, right - 1, oy + p + 1, false);
    p -= h - 2;
    if (p < w - 2) return fill({right, bottom}, right - 1 - p, bottom - 1, true);
    p -= w - 2;
    fill({ox, bottom}, ox, bottom - 1 - p, false);
}

/// A bar between two points of one side, on the border line and one pixel inward.
void FillLeg(Graphics& g, Point from, Point to, Point topLeft) {
    const Point low = {std::min(from.x, to.x), std::min(from.y, to.y)};
    if (from.y == to.y) {
        g.FillRect(low.x, low.y == topLeft.y ? low.y : low.y - 1, std::abs(to.x - from.x) + 1, BORDER);
    } else {
        g.FillRect(low.x == topLeft.x ? low.x : low.x - 1, low.y, BORDER, std::abs(to.y - from.y) + 1);
    }
}

void FillDash(Graphics& g, Point from, Point to, Point topLeft) {
    if (from == to) return;
    if (from.x == to.x || from.y == to.y) return FillLeg(g, from, to, topLeft);
    // Clockwise, a dash leaves the top or the bottom side when both its steps go the same way.
    const bool acrossFirst = (to.x > from.x) == (to.y > from.y);
    const Point corner = acrossFirst ? Point{to.x, from.y} : Point{from.x, to.y};
    FillLeg(g, from, corner, topLeft);
    FillLeg(g, corner, to, topLeft);
}

}  // namespace

void UserData::Draw_menuBack(Graphics& g, int ox, int oy, int w, int h) {
    framework::DrawnTexts::AddFrame(g, ox, oy, w, h);
    constexpr Array LINES = {OpaqueColor(255, 255, 255), OpaqueColor(43, 47, 48), OpaqueColor(180, 183, 187),
                             OpaqueColor(43, 47, 48)};
    constexpr int RIM = LINES.Size();
    for (int i = 0; i < RIM; ++i) {
        g.SetColor(LINES[i]);
        // The lines stop short of the corners, whose 4 by 4 pixels are left to the corner sprites,
        // frames 0 to 3 clockwise from the top left.
        g.FillRect(ox + RIM, oy + i, w - 2 * RIM, 1);
        g.FillRect(ox + w - 1 - i, oy + RIM, 1, h - 2 * RIM);
        g.FillRect(ox + RIM, oy + h - 1 - i, w - 2 * RIM, 1);
        g.FillRect(ox + i, oy + RIM, 1, h - 2 * RIM);
    }
    const int right = ox + w - RIM;
    const int bottom = oy + h - RIM;
    const Array<Point, 4> corners = {{ox, oy}, {right, oy}, {right, bottom}, {ox, bottom}};
    for (int i = 0; i < corners.Size(); ++i) {
        AppData::GetInstance().DrawSeb(g, corners[i].x, corners[i].y, MainSeb(RESRODOVOVI_SEB_MENU_CONNER),
                                       MainImage(RESRODOVOVI_IMG_MENU_CONNER), i);
    }
    g.SetColor(100, 100, 100, 127);
    g.FillRect(ox + RIM, oy + RIM, w - 2 * RIM, h - 2 * RIM);
}

void UserData::Draw_lightRect(Graphics& g, int ox, int oy, int w, int h, int updateCnt, int speedRate) {
    const int total = 2 * (w - 2) + 2 * (h - 2);
    for (int i = 0; i < total; ++i) {
        g.SetColor(LightColor(i, total));
        // The colours keep their order while their places move clockwise by speedRate per count.
        // If the border has no places, the loop never runs and the remainder is not taken.
        FillBorderPlace(g, ox, oy, w, h, (updateCnt * speedRate + i) % total);
    }
    framework::DrawnTexts::AddFrame(g, ox, oy, w, h, framework::DrawnFrame::MARK);
}

// Walks clockwise from four pixels past the top left corner. The far corner is ox + w, oy + h, so
// the outline is w + 1 pixels wide. With w = 20 and h = 10, count 0 gives (4, 0), and count 21
// gives (20, 5), relative to the origin.
Point UserData::GetPoint(int ox, int oy, int cnt, int w, int h) {
    // An empty outline has no length to take the remainder by.
    if (w + h == 0) return {ox, oy};
    const int along = (cnt + 4) % (2 * w + 2 * h);
    if (along < w) return {ox + along, oy};
    if (along < w + h) return {ox + w, oy + along - w};
    if (along < 2 * w + h) return {ox + 2 * w + h - along, oy + h};
    return {ox, oy + 2 * w + 2 * h - along};
}

void UserData::Draw_colorRect(Graphics& g, int ox, int oy, int cnt, int w, int h, int speed) {
    constexpr int COLORS = 4;
    constexpr int DASH_COUNTS = 4;
    const auto start = [&](int dash) {
        return GetPoint(ox, oy, speed * (cnt + DASH_COUNTS * dash) / 100, w, h);
    };
    // Whole sets of four colours, enough to go round at speed 100: w = 20 and h = 10 give 16
    // dashes of 4 pixels, 64 for an outline of 60.
    const int dashes = COLORS * ((w + h) / 8 + 1);
    for (int dash = 0; dash < dashes; ++dash) {
        g.SetColor(CR_COLOR[dash % COLORS]);
        FillDash(g, start(dash), start(dash + 1), {ox, oy});
    }
}

void UserData::Draw_costType(Graphics& g, int costType, int ox, int oy) {
    if (costType == COSTYTPE_MONEY) {
        SubForm::Draw_icon(g, ox, oy, SubForm::ICON_MONEY, 0);
    } else if (IsResearchCost(costType)) {
        SubForm::Draw_icon(g, ox, oy - 4, SubForm::ICON_RESEARCH_WHITEFRAME, costType - COSTYTPE_RP_STUDY);
    }
}

void UserData::Draw_costType_value(Graphics& g, int costType, int value, int ox, int oy, int seb,
                                   int anchor) {
    constexpr int ICON_ROOM = 17;
    AppData& apdat = AppData::GetInstance();
    if (costType == COSTYTPE_MONEY) return apdat.Draw_money(g, ox, oy, value, seb, anchor);
    if (!IsResearchCost(costType)) return;

    const Seb& digits = Require(Require(apdat.resRodovoviCom_).GetSeb(seb));
    // Takes every digit to be as wide as the first sprite. Value 250 with 8-pixel digits needs 3 *
    // 8 + 17 = 41 pixels, so centring moves it 20 to the left and right alignment 41.
    const int width = AppData::GetFig(value) * Require(digits.GetSprite(0, 0))[Seb::SP_W] + ICON_ROOM;
    if (anchor & Graphics::ANCHOR_CENTER) ox -= width / 2;
    if (anchor & Graphics::ANCHOR_RIGHT) ox -= width;
    Draw_costType(g, costType, ox, oy);
    apdat.DrawNumImage(g, seb, value, ox + ICON_ROOM, oy);
}

// Covers the whole view in black whose alpha runs from 0 to 255 when fading out, and back when
// fading in, over `time` counts. Any other effect keeps alpha 0.
void UserData::Draw_fadeEffect(Graphics& g, int cnt, int time, int fadeEffect) {
    int alpha = 0;
    if (fadeEffect == FADEEFFECT_OUT_BLACK) alpha = GameUtil::RateConvert(cnt, 0, time, 0, 255, true);
    if (fadeEffect == FADEEFFECT_IN_BLACK) alpha = GameUtil::RateConvert(cnt, 0, time, 255, 0, true);

    const GameView& view = GameView::GetInstance();
    // The view's corner must be the origin before the fill, or a shifted origin would leave part
    // of the view uncovered.
    const OriginScope origin(g, 0, 0, false);
    const ImageExpandScope exact(0);
    g.SetColor(0, 0, 0, alpha);
    g.FillRect(0, 0, view.GetGameWidth() + 1, view.GetGameHeight() + 1);
    // Puts back an opaque colour so that later drawing does not inherit the fade's alpha.
    g.SetColor(Graphics::BLACK);
}

}  // namespace game
