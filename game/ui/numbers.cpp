// AppData: numbers drawn from the digit sheets, with their signs and units.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/ui/main_pack.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

// Frames of every sheet, beside the digits and AppData::NUMFRAME_
constexpr int FRAME_SEPARATOR = 10;
constexpr int FRAME_GOLD = 11;
constexpr int FRAME_YEN = 12;
constexpr int FRAME_PEOPLE = 18;
constexpr int FRAME_PERCENT = 19;
constexpr int FRAME_POINTS = 20;
constexpr int FRAME_SLASH = 22;
constexpr int FRAME_ROUNDS = 24;
// Frames of single sheets
constexpr int FRAME_COLON = 10;
constexpr int FRAME_HYPHEN = 11;
constexpr int FRAME_FULL_MARKS = 12;

/// Some labels are laid out in cells of this width whatever their sheet.
constexpr int FIXED_CELL = 8;
constexpr int GROUP_LENGTH = 3;
/// The width of the picture of km/h.
constexpr int SPEED_UNIT_WIDTH = 18;
/// The picture stands a pixel past the figures, one more than their cells and its width give: our km/h
/// lettering needs all 18 of its columns to keep k, m, / and h apart with their outlines, so it has no blank
/// column of its own, and drawn against the figures the outlines of the last figure and of the k ran together
/// into one blot.
constexpr int SPEED_UNIT_GAP = 1;
constexpr int SPEED_UNIT_ROOM = SPEED_UNIT_GAP + SPEED_UNIT_WIDTH;

class DigitSheet {
public:
    DigitSheet(Graphics& g, int seb)
        : g_(g), seb_(Require(Require(AppData::GetInstance().resRodovoviCom_).GetSeb(seb))) {}

    int Width(int frame = 0) const { return Require(seb_.GetSprite(frame, 0))[Seb::SP_W]; }
    int Height() const { return Require(seb_.GetSprite(0, 0))[Seb::SP_H]; }
    int WidthOf(int64_t value) const { return Cells(value) * Width(); }
    /// A minus sign takes a cell, as a digit does, so that a negative amount, such as a debt, does not read
    /// as a positive one.
    static int Cells(int64_t value) { return static_cast<int>(std::to_string(value).size()); }

    void DrawFrame(int frame, int x, int y) const { seb_.DrawFrame(g_, x, y, seb_.GetImages(), frame); }
    /// The characters from "0" on stand for the frames in their order.
    void DrawCharacter(char c, int x, int y) const {
        if (c == '-') DrawFrame(AppData::NUMFRAME_MINUS, x, y);
        if (c >= '0') DrawFrame(c - '0', x, y);
    }

    void DrawSeparated(int64_t value, int x, int y, int padding = 0, int commaPadding = 0) const {
        const int step = Width() + padding;
        const std::string figure = AppData::CommaSeparate(value);
        const int commas = static_cast<int>(std::ranges::count(figure, ','));
        framework::DrawnTexts::AddFigure(g_, figure, x, y,
                                         Cells(value) * step - padding + commas * commaPadding, Height());
        bool afterComma = false;
        for (const char c : AppData::CommaSeparate(value)) {
            if (c != ',') {
                if (afterComma) x += commaPadding;
                DrawCharacter(c, x, y);
                if (afterComma) DrawFrame(FRAME_SEPARATOR, x - 2, y);
                x += step;
            }
            afterComma = c == ',';
        }
    }
    void DrawEndingAt(int64_t value, int right, int y) const {
        DrawSeparated(value, right - WidthOf(value), y);
    }

private:
    Graphics& g_;
    const Seb& seb_;
};

/// Where a label of this width begins.
int LeftOf(int x, int width, int anchor) {
    if (anchor & Graphics::ANCHOR_CENTER) return x - width / 2;
    return anchor & Graphics::ANCHOR_RIGHT ? x - width : x;
}

/// Draws the number of a label whose unit takes `unitRoom`, and answers with the number's right end.
int DrawBeforeUnit(const DigitSheet& sheet, int dx, int dy, int64_t value, int unitRoom, int anchor) {
    const int left = LeftOf(dx, sheet.WidthOf(value) + unitRoom, anchor);
    sheet.DrawSeparated(value, left, dy);
    return left + sheet.WidthOf(value);
}

void DrawWithFixedCells(const DigitSheet& sheet, int dx, int dy, int64_t value, int unitFrame, int anchor) {
    const int unitAt = FIXED_CELL * DigitSheet::Cells(value) + 1;
    const int left = LeftOf(dx, unitAt + FIXED_CELL, anchor);
    sheet.DrawSeparated(value, left, dy);
    sheet.DrawFrame(unitFrame, left + unitAt, dy + 1);
}

void DrawSignedMoney(AppData& apdat, Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                     int signFrame) {
    const DigitSheet sheet(g, seb);
    const int width = sheet.WidthOf(value) + 18;
    const int left = LeftOf(dx, width, anchor);
    apdat.Draw_money(g, left + width, dy, value, seb, Graphics::ANCHOR_RIGHT);
    sheet.DrawFrame(signFrame, left, dy);
}

/// Each bold sheet with the narrower figures of its ink.
constexpr std::array<std::pair<int, int>, 5> NARROWER_FIGURES = {{
    {RESRODOVOVICOM_SEB_NUMBER08, RESRODOVOVICOM_SEB_NUMBER24},
    {RESRODOVOVICOM_SEB_NUMBER17, RESRODOVOVICOM_SEB_NUMBER25},
    {RESRODOVOVICOM_SEB_NUMBER01, RESRODOVOVICOM_SEB_NUMBER18},
    {RESRODOVOVICOM_SEB_NUMBER03, RESRODOVOVICOM_SEB_NUMBER14},
    {RESRODOVOVICOM_SEB_NUMBER04, RESRODOVOVICOM_SEB_NUMBER13},
}};

/// The outline of the white figures on blue, the only ones that stand across a meter's rim.
constexpr int SNOW_OUTLINE = OpaqueColor(31, 36, 98);
constexpr Array<int, 4> SNOW_SHEETS = {RESRODOVOVICOM_SEB_NUMBER05, RESRODOVOVICOM_SEB_NUMBER15,
                                       RESRODOVOVICOM_SEB_NUMBER17, RESRODOVOVICOM_SEB_NUMBER25};

/// The rim of a meter showed in the gap between two outlined figures and read as a decimal point ("54.8"
/// for 548), so figures across it stand on a patch of their own outline colour, a row short of their
/// cells at top and bottom.
void DrawRimPatch(Graphics& g, const DigitSheet& sheet, int seb, int left, int y, int width) {
    if (std::ranges::find(SNOW_SHEETS, seb) == SNOW_SHEETS.end()) {
        throw std::invalid_argument("digit sheet " + std::to_string(seb) + " has no patch for a meter's rim");
    }
    g.SetColor(SNOW_OUTLINE);
    g.FillRect(left, y + 1, width, sheet.Height() - 2);
}

void DrawOrderMark(Graphics& g, const DigitSheet& sheet, int x, int y) {
    constexpr int TALL_DIGITS = 12;
    g.DrawImage(MainImage(RESRODOVOVI_IMG_WND_ORDER), x, sheet.Height() == TALL_DIGITS ? y + 2 : y);
}

}  // namespace

int AppData::GetFig(int64_t value) {
    return value < 0 ? 1 : DigitSheet::Cells(value);
}

std::string AppData::CommaSeparate(int64_t value) {
    return MyFormBase::Comma(value);
}

void AppData::DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y) {
    DrawNumImage(g, seb, value, x, y, 0, Graphics::ANCHOR_LEFT);
}

int AppData::NumImageWidth(Graphics& g, int seb, int64_t value) {
    return DigitSheet(g, seb).WidthOf(value);
}

void AppData::DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding, int anchor) {
    DrawNumImage(g, seb, "", value, "", x, y, padding, anchor);
}

void AppData::DrawNumImage(Graphics& g, int seb, const std::string& header, int64_t value,
                           const std::string& footer, int x, int y, int padding, int anchor) {
    const DigitSheet sheet(g, seb);
    const std::string text = header + std::to_string(value) + footer;
    const int step = sheet.Width() + padding;
    x = LeftOf(x, static_cast<int>(text.size()) * step - padding, anchor);
    framework::DrawnTexts::AddFigure(g, text, x, y, static_cast<float>(text.size()) * step - padding,
                                     sheet.Height());
    for (const char c : text) {
        sheet.DrawCharacter(c, x, y);
        x += step;
    }
}

void AppData::DrawNumImageOnRim(Graphics& g, int seb, int64_t value, int x, int y, int anchor) {
    const DigitSheet sheet(g, seb);
    const int width = sheet.WidthOf(value);
    DrawRimPatch(g, sheet, seb, LeftOf(x, width, anchor), y, width);
    DrawNumImage(g, seb, value, x, y, 0, anchor);
}

void AppData::DrawNumImageIn(Graphics& g, int seb, int64_t value, int x, int y, int anchor, int room) {
    const auto narrower = std::ranges::find(NARROWER_FIGURES, seb, &std::pair<int, int>::first);
    if (NumImageWidth(g, seb, value) > room && narrower != NARROWER_FIGURES.end()) seb = narrower->second;
    DrawNumImage(g, seb, value, x, y, 0, anchor);
}

void AppData::DrawNumImageComma(Graphics& g, int seb, int64_t value, int x, int y, int padding,
                                int comma_padding, int anchor) {
    const DigitSheet sheet(g, seb);
    const int cells = DigitSheet::Cells(value);
    const int commas = (cells - (value < 0 ? 2 : 1)) / GROUP_LENGTH;
    const int width = cells * (padding + sheet.Width()) + commas * comma_padding - padding;
    // Unlike the labels, this takes the anchor as a whole and not bit by bit.
    if (anchor == Graphics::ANCHOR_CENTER || anchor == Graphics::ANCHOR_RIGHT) x = LeftOf(x, width, anchor);
    sheet.DrawSeparated(value, x, y, padding, comma_padding);
}

void AppData::Draw_money(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int room) {
    const auto width = [&](int sheet) {
        const DigitSheet digits(g, sheet);
        return digits.WidthOf(value) + digits.Width() + 1;
    };
    const auto narrower = std::ranges::find(NARROWER_FIGURES, seb, &std::pair<int, int>::first);
    if (width(seb) > room && narrower != NARROWER_FIGURES.end()) seb = narrower->second;
    Draw_money(g, dx, dy, value, seb, anchor);
}

void AppData::Draw_money(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, bool dispUnit) {
    const DigitSheet sheet(g, seb);
    const bool withUnit = dispUnit || Language::Japanese();
    const int end = DrawBeforeUnit(sheet, dx, dy, value, withUnit ? sheet.Width() + 1 : 0, anchor);
    if (withUnit) sheet.DrawFrame(Language::Japanese() ? FRAME_YEN : FRAME_GOLD, end + 1, dy);
}

void AppData::Draw_plusMoney(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    DrawSignedMoney(*this, g, dx, dy, value, seb, anchor, NUMFRAME_PLUS);
}

void AppData::Draw_minusMoney(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    DrawSignedMoney(*this, g, dx, dy, value, seb, anchor, NUMFRAME_MINUS);
}

void AppData::Draw_plusValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int plusFrame,
                             int plusPadding) {
    const DigitSheet sheet(g, seb);
    const int signRoom = sheet.Width() + plusPadding;
    const int left = LeftOf(dx, signRoom + sheet.WidthOf(value), anchor);
    sheet.DrawFrame(plusFrame, left, dy);
    // The smallest sheet has a plus sign where the others have their separator.
    if (seb == RESRODOVOVICOM_SEB_NUMBER15) {
        DrawNumImage(g, seb, value, left + signRoom, dy);
    } else {
        sheet.DrawSeparated(value, left + signRoom, dy);
    }
}

void AppData::Draw_minusValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int minusFrame,
                              int padding) {
    constexpr int FONT_DIGIT_WIDTH = 6;
    const DigitSheet sheet(g, seb);
    const int64_t amount = value < 0 ? -value : value;
    const int fontWidth = g.GetFont().StringWidth(std::to_string(amount));
    // A narrow font must not push the digits onto the sign.
    const int digits = std::max(fontWidth * sheet.Width() / FONT_DIGIT_WIDTH, sheet.WidthOf(amount));
    const int width = padding + sheet.Width() + digits;
    const int left = LeftOf(dx, width, anchor);
    sheet.DrawFrame(minusFrame, left, dy);
    sheet.DrawEndingAt(amount, left + width, dy);
}

void AppData::Draw_plus(Graphics& g, int dx, int dy, int num, int seb, int anchor, int padding) {
    const DigitSheet sheet(g, seb);
    const int step = sheet.Width(NUMFRAME_PLUS) + padding;
    const int left = LeftOf(dx, num * step - padding, anchor);
    for (int i = 0; i < num; ++i) sheet.DrawFrame(NUMFRAME_PLUS, left + i * step, dy);
}

void AppData::Draw_hyphen(Graphics& g, int ox, int oy, int /*seb*/, int anchor) {
    DigitSheet(g, RESRODOVOVICOM_SEB_NUMBER15).DrawFrame(FRAME_HYPHEN, LeftOf(ox, 5, anchor), oy);
}

void AppData::Draw_multiValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int sebF) {
    constexpr int SIGN_ROOM = 10;
    const DigitSheet sheet(g, seb);
    const int left = LeftOf(dx, SIGN_ROOM + sheet.WidthOf(value), anchor);
    sheet.DrawFrame(sebF, left, dy + 1);
    sheet.DrawSeparated(value, left + SIGN_ROOM, dy);
}

void AppData::Draw_divValue(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb, int anchor,
                            int padding) {
    const DigitSheet sheet(g, seb);
    const int width = sheet.WidthOf(value1) + sheet.WidthOf(value2) + 2 * padding + 7;
    const int left = LeftOf(dx, width, anchor);
    sheet.DrawSeparated(value1, left, dy);
    sheet.DrawFrame(FRAME_SLASH, left + sheet.WidthOf(value1) + padding, dy);
    sheet.DrawEndingAt(value2, left + width, dy);
}

void AppData::Draw_scoreValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    sheet.DrawFrame(FRAME_POINTS, DrawBeforeUnit(sheet, dx, dy, value, 11, anchor) + 1, dy);
}

void AppData::Draw_scoreValue_100(Graphics& g, int dx, int dy, int /*seb*/, int anchor) {
    // Only this sheet has the mark; the others keep their currency unit there.
    const DigitSheet sheet(g, RESRODOVOVICOM_SEB_NUMBER06);
    const int left = LeftOf(dx, 26, anchor);
    sheet.DrawFrame(FRAME_FULL_MARKS, left, dy);
    sheet.DrawFrame(FRAME_FULL_MARKS + 1, left + 16, dy);
}

void AppData::Draw_pointValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const int end = DrawBeforeUnit({g, seb}, dx, dy, value, 8, anchor);
    g.DrawImage(MainImage(RESRODOVOVI_IMG_SUBWINDOW_PT02), end + 1, dy + 1);
}

void AppData::Draw_ptValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const int end = DrawBeforeUnit({g, seb}, dx, dy, value, 10, anchor);
    const int mark =
        seb == RESRODOVOVICOM_SEB_NUMBER08 ? RESRODOVOVI_IMG_SUBWINDOW_PT01 : RESRODOVOVI_IMG_SUBWINDOW_PT00;
    g.DrawImage(MainImage(mark), end + 1, dy + (seb == RESRODOVOVICOM_SEB_NUMBER04 ? 2 : 1));
}

void AppData::Draw_orderValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    DrawOrderMark(g, sheet, DrawBeforeUnit(sheet, dx, dy, value, 11, anchor) + 1, dy);
}

void AppData::Draw_orderValue_en(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    const int markRoom = value < 10 ? 19 : 18;
    const int left = LeftOf(dx, markRoom + sheet.WidthOf(value), anchor);
    DrawOrderMark(g, sheet, left, dy);
    sheet.DrawSeparated(value, left + markRoom, dy);
}

void AppData::Draw_speedValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    const int end = DrawBeforeUnit(sheet, dx, dy, value, SPEED_UNIT_ROOM, anchor);
    Image* unit = MainImage(RESRODOVOVI_IMG_SUBWINDOW_STR01);
    // Our km/h is taller than the slim and the tiny figures: level with their top it hung below their foot,
    // under the rim of a meter that they stand across. Where it is the taller it stands on their foot; beside
    // figures as tall or taller it keeps their top.
    g.DrawImage(unit, end + SPEED_UNIT_GAP, dy + std::min(0, sheet.Height() - Require(unit).GetHeight()));
}

void AppData::Draw_speedValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int room) {
    const auto narrower = std::ranges::find(NARROWER_FIGURES, seb, &std::pair<int, int>::first);
    if (SpeedValueWidth(g, seb, value) > room && narrower != NARROWER_FIGURES.end()) seb = narrower->second;
    Draw_speedValue(g, dx, dy, value, seb, anchor);
}

int AppData::SpeedValueWidth(Graphics& g, int seb, int64_t value) {
    return DigitSheet(g, seb).WidthOf(value) + SPEED_UNIT_ROOM;
}

void AppData::Draw_speedValueOnRim(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    const int width = sheet.WidthOf(value) + SPEED_UNIT_ROOM;
    DrawRimPatch(g, sheet, seb, LeftOf(dx, width, anchor), dy, width);
    Draw_speedValue(g, dx, dy, value, seb, anchor);
}

void AppData::Draw_parsent(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    DrawWithFixedCells({g, seb}, dx, dy, value, FRAME_PERCENT, anchor);
}

void AppData::Draw_humanNum(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor) {
    const DigitSheet sheet(g, seb);
    if (Language::Japanese()) {
        DrawWithFixedCells(sheet, dx, dy, value, FRAME_PEOPLE, anchor);
    } else {
        sheet.DrawSeparated(value, LeftOf(dx, FIXED_CELL * DigitSheet::Cells(value), anchor), dy);
    }
}

void AppData::Draw_count_round(Graphics& g, int dx, int dy, int64_t value, int seb) {
    const DigitSheet sheet(g, seb);
    sheet.DrawEndingAt(value, dx - 9, dy);
    sheet.DrawFrame(FRAME_ROUNDS, dx - 9, dy);
}

void AppData::Draw_inningsPitched(Graphics& g, int dx, int dy, int64_t outs, int seb) {
    constexpr int OUTS_PER_INNING = 3;
    const int64_t innings = outs / OUTS_PER_INNING, thirds = outs % OUTS_PER_INNING;
    if (Language::Japanese()) {
        Draw_count_round(g, dx, dy, innings, seb);
        if (thirds != 0) Draw_divValue(g, dx + 1, dy, thirds, OUTS_PER_INNING, seb, Graphics::ANCHOR_LEFT, 0);
        return;
    }
    // Our English counter is the word IP, which reads only after the whole figure. It ends a gap before the
    // Japanese thirds would, so that it stands in one column on every line, clear of the next label.
    constexpr int GAP = 2;
    const DigitSheet sheet(g, seb);
    const int thirdsWidth = sheet.WidthOf(1) + sheet.WidthOf(OUTS_PER_INNING) + 7;
    const int mark = dx + 1 + thirdsWidth - GAP - sheet.Width(FRAME_ROUNDS);
    const int inningsEnd = mark - GAP - (thirds != 0 ? thirdsWidth + GAP : 0);
    sheet.DrawEndingAt(innings, inningsEnd, dy);
    if (thirds != 0) {
        Draw_divValue(g, inningsEnd + GAP, dy, thirds, OUTS_PER_INNING, seb, Graphics::ANCHOR_LEFT, 0);
    }
    sheet.DrawFrame(FRAME_ROUNDS, mark, dy);
}

void AppData::Draw_clock(Graphics& g, int dx, int dy, int hour, int minute, int seb, int anchor,
                         bool dispZero) {
    const DigitSheet sheet(g, seb);
    const int left = LeftOf(dx, 5 * FIXED_CELL, anchor);
    const auto endOfCell = [left](int cell) { return left + cell * FIXED_CELL; };
    if (hour <= 9 && dispZero) sheet.DrawEndingAt(0, endOfCell(1), dy);
    sheet.DrawEndingAt(hour, endOfCell(2), dy);
    DigitSheet(g, RESRODOVOVICOM_SEB_NUMBER02).DrawFrame(FRAME_COLON, endOfCell(2) + 2, dy);
    if (minute <= 9) sheet.DrawEndingAt(0, endOfCell(4), dy);
    sheet.DrawEndingAt(minute, endOfCell(5), dy);
}

}  // namespace game
