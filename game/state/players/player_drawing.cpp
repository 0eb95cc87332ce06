// PlayerData: the labels and figures that every screen uses to show a student.
#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/world/game_util.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace window_kit;

// The full text size. Plate captions and parameter names start from it and may shrink when they
// have to fit a width.
constexpr int FONT_SIZE = 9;
constexpr int SMALL_FONT_SIZE = 7;

// The digits of averages.
constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER18;
// The step between neighbouring digits of an average. The two rate methods place their digits one
// at a time, so this has to match the pictures in DIGITS.
constexpr int AVERAGE_DIGIT_WIDTH = 7;
constexpr int POINT_FRAME = 10;
constexpr int LV_FRAME = 13;

// These values leave as plain ints through Get_meterColorIndex, so their order is part of what
// callers receive. Inserting one in the middle renumbers all that follow.
enum MeterColor { STAMINA, SPEED, CLEVER, BATTING, PITCHING, PITCHER_LV, CATCHER_LV, FIELDER_LV, BATTER_LV };
// Indexed by parameter id: entry 3 is SPEED for PARAM_STATUS_03_SPEED and entry 7 is CLEVER for
// PARAM_STATUS_07_CLEVER. Several parameters share a colour.
constexpr Array<int, PlayerData::PARAM_STATUS_MAX> PARAM_COLORS = {STAMINA,  BATTING,  BATTING,  SPEED,
                                                                   PITCHING, PITCHING, PITCHING, CLEVER};
// Indexed by level index. The last two entries share FIELDER_LV.
constexpr Array<int, PlayerData::LVPARAMIDX_MAX> LEVEL_COLORS = {BATTER_LV, PITCHER_LV, CATCHER_LV,
                                                                 FIELDER_LV, FIELDER_LV};

// Icon indexes follow another order than parameter ids, so PARAM_ICONS translates between them.
// Parameter 1, for instance, uses the icon numbered 06 in its name.
constexpr int ICONIDX_BREAKINGBALL = 7;
constexpr Array<int, PlayerData::PARAM_STATUS_MAX> PARAM_ICONS = {SubForm::ICONIDX_PLAYER_STATUS_00_STAMINA,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_06_MEAT,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_05_POWER,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_01_SPEED,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_03_BALLSPEED,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_04_CONTROL,
                                                                  ICONIDX_BREAKINGBALL,
                                                                  SubForm::ICONIDX_PLAYER_STATUS_02_CLEVER};

/// By level index; the batter has a picture of its own.
constexpr Array<int, PlayerData::LVPARAMIDX_MAX> LEVEL_LABEL_FRAMES = {0, 2, 3, 1, 0};

enum Ink { YELLOW, WHITE };

/// The text on a plate.
struct Caption {
    // Null means that the plate gets no caption; DrawCaption then returns without drawing.
    const char* text = nullptr;
    // Measured from the plate's left edge, not from the screen.
    int centerX = 0;
    // The room that the text is fitted to. DrawCaption ignores it in Japanese, and FitSize takes
    // -1 as no limit.
    int width = 0;
    Ink ink = WHITE;
};

/// By BATTERINFO_STR_ id. The two averages' plates are narrower than the others, so that a perfect
/// average's leading 1 stands clear of them; their captions are centred and fitted to that width.
constexpr Array<Caption, 14> BATTER_CAPTIONS = {
    {"打率", 10, 18, YELLOW}, {"ＨＲ", 11, 21, YELLOW}, {"盗塁", 11, 21, YELLOW}, {"打", 7, 13, WHITE},
    {"安", 7, 13, WHITE},     {"点", 7, 13, WHITE},     {"凡退", 11, 21, WHITE},  {"打率", 10, 18, WHITE},
    {"ＨＲ", 11, 21, WHITE},  {"盗塁", 11, 21, WHITE},  {"打点", 11, 21, YELLOW}, {"ｴﾗｰ", 11, 21, YELLOW},
    {"打点", 11, 21, WHITE},  {"ｴﾗｰ", 11, 21, WHITE}};

/// By PITCHERINFO_STR_ id; two of the plates speak for themselves.
constexpr Array<Caption, 10> PITCHER_CAPTIONS = {{"投球", 11, 21, YELLOW},
                                                 {},
                                                 {"Ｋ", 7, 13, WHITE},
                                                 {"四", 7, 13, WHITE},
                                                 {},
                                                 {"防御率", 16, 32, YELLOW},
                                                 {"三振(K)", 20, 39, WHITE},
                                                 {"四球(四)", 20, 39, WHITE},
                                                 {"勝ち数", 16, 32, YELLOW},
                                                 {"負け数", 16, 32, YELLOW}};

// Several captions share one frame, so the frame is stored here and cannot be derived from the id.
struct ProfilePlate {
    int frame;
    Caption caption;
};

/// By ELSE_STR_ id.
constexpr Array<ProfilePlate, 7> PROFILE_PLATES = {
    {0, {"成長", 11, 21, YELLOW}},  {1, {"守備", 11, 21, YELLOW}}, {2, {"利き腕", 16, 31, YELLOW}},
    {0, {"点数", 11, 21, YELLOW}},  {0, {"宿題", 11, 21, YELLOW}}, {0, {"性格", 11, 21, YELLOW}},
    {2, {"部員寮", 16, 31, YELLOW}}};

// The table type is left open so that the caption arrays and the Span in EntryOrZero can share one
// range check.
bool IsIndexOf(const auto& table, int index) {
    return index >= 0 && index < table.Size();
}

// An index outside the table gives 0, which is also a real value: the STAMINA colour or the first
// label frame. Callers cannot tell the fallback from a genuine 0.
int EntryOrZero(Span<int> table, int index) {
    return IsIndexOf(table, index) ? table[index] : 0;
}

/// The left edge of something `width` wide that is anchored at `x`.
int LeftEdge(int x, int width, int anchor) {
    // Centre is tested before right, so it wins if both bits are set; with neither, `x` is already
    // the left edge. The half is cut to a whole pixel: a width of 39 centred at 100 starts at 81.
    if (anchor & Graphics::ANCHOR_CENTER) return x - width / 2;
    return anchor & Graphics::ANCHOR_RIGHT ? x - width : x;
}

// A width of -1 switches fitting off and hands the size back unchanged.
int FitSize(Graphics& g, const std::string& text, int size, int width) {
    return width == -1 ? size : SubForm::Get_strFitLen_fontSize(g, text, size, width, SMALL_FONT_SIZE);
}

void DrawParamName(Graphics& g, const std::string& text, int x, int y, int style, int size) {
    const auto plain = [&](int color) {
        SubForm::DrawString_colorAndFontSize(g, text, x, y, color, size, Graphics::ANCHOR_LEFT);
    };
    const auto shadowed = [&](int color, int shadow) {
        SubForm::DrawString2_shadow(g, text, x, y, color, shadow, size, Graphics::ANCHOR_LEFT);
    };
    // There is no default case, so a style outside these four draws nothing.
    switch (style) {
        case PlayerData::COLOR_PARAMSTATUS_STR_GRAY:
            return shadowed(OpaqueColor(124, 125, 125), OpaqueColor(216, 217, 217));
        case PlayerData::COLOR_PARAMSTATUS_STR_WHITE: return plain(AppData::COLOR_WHITE);
        case PlayerData::COLOR_PARAMSTATUS_STR_WHITE_SHADOW:
            return shadowed(AppData::COLOR_WHITE, OpaqueColor(0, 118, 166));
        case PlayerData::COLOR_PARAMSTATUS_STR_BLACK: return plain(AppData::COLOR_BLACK);
    }
}

void DrawParamIcon(Graphics& g, int x, int y, int iconMode, int paramStatusId) {
    // The picture for all parameters together is the same in both icon modes, so `iconMode` has no
    // effect here.
    if (paramStatusId == PlayerData::PARAM_STATUS_ALL) {
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_ICON_STATUS_ALL, x, y);
    } else {
        SubForm::Draw_icon(g, x, y, iconMode, EntryOrZero(PARAM_ICONS, paramStatusId));
    }
}

void DrawDecimalPoint(Graphics& g, int x, int y) {
    DrawSprite(g, GameCommonPack(), DIGITS, RESRODOVOVICOM_IMG_NUMBER18, POINT_FRAME, x, y);
}

void DrawCaption(Graphics& g, int plateX, int plateY, const Caption& caption) {
    // Some pitcher plates carry no text, and this check has to come before the text is looked up.
    if (!caption.text) return;
    const std::string text = SubForm::LT(caption.text);
    // Japanese captions keep the full size; other languages are fitted to the width given in the
    // table.
    const int size = SubForm::Jp() ? FONT_SIZE : FitSize(g, text, FONT_SIZE, caption.width);
    const int x = plateX + caption.centerX;
    // Smaller text is moved down to stay in the middle of the plate: size 9 starts 2 pixels below
    // the plate's top, size 7 starts 3 below.
    const int y = plateY + (FONT_SIZE - size) / 2 + 2;
    if (caption.ink == YELLOW) {
        SubForm::DrawString2_shadow(g, text, x, y, OpaqueColor(255, 223, 8), OpaqueColor(1, 73, 176), size,
                                    Graphics::ANCHOR_CENTER);
    } else {
        SubForm::DrawString_colorAndFontSize(g, text, x, y, AppData::COLOR_WHITE, size,
                                             Graphics::ANCHOR_CENTER);
    }
}

/// A profile plate that grows to the left until its caption fits.
void DrawStretchedPlate(Graphics& g, int x, int y, Caption caption) {
    constexpr int WIDTH = 22;
    constexpr int HEIGHT = 12;
    constexpr int ROOM = 19;
    const std::string text = SubForm::LT(caption.text);
    // Measured at the size that DrawCaption picks outside Japanese, so the plate is stretched for
    // the text as it will be drawn.
    const int textWidth = SubForm::Get_strLen(g, text, FitSize(g, text, FONT_SIZE, caption.width));
    // Text of up to 19 pixels leaves the plate at its normal width. Text of 31 gives an extra 12:
    // the plate is 34 wide, starts at x - 12 and still ends at x + 22.
    const int extra = AppData::ClampMin(textWidth - ROOM, 0);
    AppData::GetInstance().Draw_extendImg_yoko(g, GamePack().GetImage(RESRODOVOVI_IMG_PLATE_PROFILE),
                                               x - extra, y, WIDTH + extra, HEIGHT, {0, 0, 2, HEIGHT},
                                               {2, 0, ROOM, HEIGHT}, {2 + ROOM, 0, 2, HEIGHT});
    // The table's centre is meant for the unstretched plate, so it is replaced in this function's
    // own copy of the caption; PROFILE_PLATES stays as it is.
    caption.centerX = (WIDTH + extra) / 2;
    DrawCaption(g, x - extra, y, caption);
}

}  // namespace

// `paramStatusId` indexes the name table directly and must be valid, whereas the icon methods fall
// back to the first icon. A `len` of -1 leaves the text unfitted.
void PlayerData::Draw_paramStatusStr(Graphics& g, int ox, int oy, int paramStatusId, int color_paramStatusStr,
                                     int len) {
    const std::string text = SubForm::LT(PARAM_STATUS_NAME_SHORT[paramStatusId]);
    // The name of PARAM_STATUS_07_CLEVER starts one size smaller than the others, even when no
    // width is given.
    const int size =
        FitSize(g, text, paramStatusId == PARAM_STATUS_07_CLEVER ? FONT_SIZE - 1 : FONT_SIZE, len);
    // Centres the text in a row 11 pixels high: sizes 9 and 8 are moved down by 1, size 7 by 2.
    DrawParamName(g, text, ox, oy + (11 - size) / 2, color_paramStatusStr, size);
}

// Starts from the small size and uses a fixed offset of 2 pixels, where Draw_paramStatusStr works
// its offset out from the final size.
void PlayerData::Draw_paramStatusStrMini(Graphics& g, int ox, int oy, int paramStatusId,
                                         int color_paramStatusStr, int len) {
    const std::string text = SubForm::LT(PARAM_STATUS_NAME_SHORT[paramStatusId]);
    DrawParamName(g, text, ox, oy + 2, color_paramStatusStr, FitSize(g, text, SMALL_FONT_SIZE, len));
}

void PlayerData::Draw_paramStatusIcon(Graphics& g, int ox, int oy, int paramStatusId) {
    DrawParamIcon(g, ox, oy, SubForm::ICON_PLAYER_STATUS, paramStatusId);
}

void PlayerData::Draw_paramStatusIcon_mini(Graphics& g, int ox, int oy, int paramStatusId) {
    DrawParamIcon(g, ox, oy, SubForm::ICON_PLAYER_STATUS_MINI, paramStatusId);
}

// The batter's entry in LEVEL_LABEL_FRAMES is not read, since the batter returns early; it only
// keeps the other entries at their index. An unknown index shows frame 0, the same as index 4.
void PlayerData::Draw_lvParamStr(Graphics& g, int ox, int oy, int lvParamIndex) {
    if (lvParamIndex == LVPARAMIDX_BATTER)
        return DrawPicture(g, GamePack(), RESRODOVOVI_IMG_LABEL_BATTER, ox, oy);
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_LABEL_DEFFENCE, RESRODOVOVI_IMG_LABEL_DEFFENCE,
               EntryOrZero(LEVEL_LABEL_FRAMES, lvParamIndex), ox, oy);
}

void PlayerData::Draw_lvParamStr_andExp(Graphics& g, int ox, int oy, int lvParamIndex, int anchor) {
    // 39 is the width of label and EXP mark together, so the anchor moves them as one. Anchored
    // right at 100, the label starts at 61 and the mark at 87.
    const int x = LeftEdge(ox, 39, anchor);
    Draw_lvParamStr(g, x, oy, lvParamIndex);
    DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_EXP, x + 26, oy + 3);
}

void PlayerData::Draw_lvParamStr_andLv(Graphics& g, int ox, int oy, int lvParamIndex, int lv) {
    Draw_lvParamStr(g, ox, oy, lvParamIndex);
    // For the outfield, the level mark and number move one pixel right while the label stays: the
    // mark is at ox + 22 and the number at ox + 31.
    const int x = lvParamIndex == LVPARAMIDX_DE_OUTFIELD ? ox + 1 : ox;
    DrawSprite(g, GameCommonPack(), RESRODOVOVICOM_SEB_NUMBER15, RESRODOVOVICOM_IMG_NUMBER15, LV_FRAME,
               x + 21, oy + 3);
    AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER15, lv, x + 30, oy + 3);
}

// Ids from PARAMID_LV upwards stand for levels, and their remainder is the level index: a
// remainder of 2 gives CATCHER_LV. Lower ids are looked up as parameters. An id that neither table
// knows gives STAMINA.
int PlayerData::Get_meterColorIndex(int paramStatusId) {
    if (paramStatusId >= TrainingData::PARAMID_LV)
        return EntryOrZero(LEVEL_COLORS, paramStatusId % TrainingData::PARAMID_LV);
    return EntryOrZero(PARAM_COLORS, paramStatusId);
}

// Type 0 gives PITCHER_LV whatever `paramId` is. Speed is shown in the BATTING colour here, while
// the overload with one argument gives it SPEED, so the two are not interchangeable.
int PlayerData::Get_meterColorIndex(int paramType, int paramId) {
    constexpr int LEVEL_GAIN = 0;
    if (paramType == LEVEL_GAIN) return PITCHER_LV;
    return paramId == PARAM_STATUS_03_SPEED ? BATTING : EntryOrZero(PARAM_COLORS, paramId);
}

int PlayerData::Get_barRate_param(int param, Span<int> barRateData) {
    // A caller's own range replaces the table. It needs at least two entries, the parameter values
    // that stand for 0 and 100.
    if (barRateData.Size() > 0)
        return GameUtil::RateConvert(param, barRateData[0], barRateData[1], 0, 100, true);
    // Starts at 0 and 0, so the first stretch of the curve runs from the origin to the table's
    // first row.
    Array<int, 2> from{};
    // Each row pairs a parameter value with a bar rate, and the rate is interpolated between
    // neighbouring rows. The rows must ascend by parameter value, because the search stops at the
    // first one above `param`. A value equal to a row's bound belongs to the stretch that starts
    // there.
    for (const auto& to : BARRATE_DATA) {
        if (param < to[0]) {
            const auto f = [](int value) { return static_cast<float>(value); };
            return static_cast<int>(
                GameUtil::RateConvert(f(param), f(from[0]), f(to[0]), f(from[1]), f(to[1]), true));
        }
        from = to;
    }
    // Reached when `param` is at or above the last row; the bar then stays at that row's rate.
    return from[1];
}

void PlayerData::Draw_batter_battingRate(Graphics& g, int ox, int oy, float battingRate, int anchor) {
    // The width is the point and three digits, 23 pixels. A perfect average's leading 1 is left
    // out of it, so the point keeps its column whatever the value.
    const int x = LeftEdge(ox, 2 + 3 * AVERAGE_DIGIT_WIDTH, anchor);
    // Cut, not rounded: 0.2857 becomes 285 and is drawn as 2, 8 and 5 after the point.
    const int thousandths = static_cast<int>(battingRate * 1000);
    AppData& apdat = AppData::GetInstance();
    DrawDecimalPoint(g, x, oy);
    // A perfect average begins with "10", which straddles the point.
    apdat.DrawNumImage(g, DIGITS, thousandths / 100, x + 2 - (thousandths >= 1000 ? AVERAGE_DIGIT_WIDTH : 0),
                       oy);
    apdat.DrawNumImage(g, DIGITS, thousandths % 100 / 10, x + 2 + AVERAGE_DIGIT_WIDTH, oy);
    apdat.DrawNumImage(g, DIGITS, thousandths % 10, x + 2 + 2 * AVERAGE_DIGIT_WIDTH, oy);
}

void PlayerData::Draw_pitcher_deffenceRate(Graphics& g, int ox, int oy, float pitcher_deffenceRate,
                                           int anchor) {
    // Two digits of 7 pixels and 3 more for the point.
    constexpr int FRACTION_WIDTH = 17;
    // Cut to hundredths like the batting average. 12.5 becomes 1250, which splits into 12, 5 and
    // 0.
    const int hundredths = static_cast<int>(pitcher_deffenceRate * 100);
    const int wholeWidth = AVERAGE_DIGIT_WIDTH * AppData::GetFig(hundredths / 100);
    // The whole part varies in length, so the point's place is worked out first and everything
    // else hangs on it. For 12.5 the whole part takes 14 pixels, and the fraction's digits end 10
    // and 17 pixels after the point's left edge.
    const int point = LeftEdge(ox, wholeWidth + FRACTION_WIDTH, anchor) + wholeWidth;
    const auto drawUpTo = [&](int value, int right) {
        AppData::GetInstance().DrawNumImage(g, DIGITS, value, right, oy, 0, Graphics::ANCHOR_RIGHT);
    };
    drawUpTo(hundredths / 100, point);
    DrawDecimalPoint(g, point, oy);
    drawUpTo(hundredths % 100 / 10, point + FRACTION_WIDTH - AVERAGE_DIGIT_WIDTH);
    drawUpTo(hundredths % 10, point + FRACTION_WIDTH);
}

void PlayerData::Draw_batterInfo_str(Graphics& g, int ox, int oy, int batterInfoStrId) {
    if (!IsIndexOf(BATTER_CAPTIONS, batterInfoStrId)) return;
    // The id is both the frame and the caption's index, so the sheet and BATTER_CAPTIONS must keep
    // the same order. The plate goes first because the caption lies on top of it.
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_PLATE_BATTER, RESRODOVOVI_IMG_PLATE_BATTER, batterInfoStrId, ox,
               oy);
    DrawCaption(g, ox, oy, BATTER_CAPTIONS[batterInfoStrId]);
}

void PlayerData::Draw_pitcherInfo_str(Graphics& g, int ox, int oy, int pitcherInfoStrId) {
    // Ids from here on use the sheet of long plates, whose frames count from 0 again. FIRST_LONG +
    // 2 is frame 2 there, while its caption is still looked up by the full id.
    constexpr int FIRST_LONG = PITCHERINFO_STR_DEFFENCE_RATE_BLUE;
    if (!IsIndexOf(PITCHER_CAPTIONS, pitcherInfoStrId)) return;
    if (pitcherInfoStrId < FIRST_LONG) {
        DrawSprite(g, GamePack(), RESRODOVOVI_SEB_PLATE_PITCHER, RESRODOVOVI_IMG_PLATE_PITCHER,
                   pitcherInfoStrId, ox, oy);
    } else {
        DrawSprite(g, GamePack(), RESRODOVOVI_SEB_PLATE_PITCHER_LONG, RESRODOVOVI_IMG_PLATE_PITCHER_LONG,
                   pitcherInfoStrId - FIRST_LONG, ox, oy);
    }
    DrawCaption(g, ox, oy, PITCHER_CAPTIONS[pitcherInfoStrId]);
}

void PlayerData::Draw_else_str(Graphics& g, int ox, int oy, int elseStrId) {
    // Read without a range check, unlike the batter and pitcher plates, so `elseStrId` must be
    // from 0 to 6.
    const ProfilePlate& plate = PROFILE_PLATES[elseStrId];
    // Only the English personality caption gets a plate that grows; the other captions shrink to
    // fit theirs.
    if (elseStrId == ELSE_STR_PERSONALITY_BLUE && SubForm::En())
        return DrawStretchedPlate(g, ox, oy, plate.caption);
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_PLATE_PROFILE, RESRODOVOVI_IMG_PLATE_PROFILE, plate.frame, ox,
               oy);
    DrawCaption(g, ox, oy, plate.caption);
}

void PlayerData::Draw_semesterUpDown(Graphics& g, int ox, int oy, int paramIndex, int now_order) const {
    if (paramIndex != PARAMI_SEMESTER_ORDER_BATTINGRATE && paramIndex != PARAMI_SEMESTER_ORDER_TESTRESULT)
        return;
    const int previous = paramI_[paramIndex];
    // -1 means that no earlier rank is stored, so there is nothing to compare with. An unchanged
    // rank shows no arrow either.
    if (previous == -1 || previous == now_order) return;
    DrawPicture(
        g, GamePack(),
        now_order < previous ? RESRODOVOVI_IMG_SUBWINDOW_UPARROW : RESRODOVOVI_IMG_SUBWINDOW_UPARROW01, ox,
        oy);
}

void PlayerData::Draw_deffenceLv(Graphics& g, int ox, int oy, int lvId, int sebId, int anchor, int hyphen_ox,
                                 int hyphen_oy) const {
    AppData& apdat = AppData::GetInstance();
    // Batting always shows its level. A defensive level shows only once the student has experience
    // there, and a hyphen takes its place until then; the hyphen offsets do not move the number.
    if (lvId == LVPARAMIDX_BATTER || Is_deffenceExperience(lvId)) {
        apdat.DrawNumImage(g, sebId, Get_lv(lvId), ox, oy, 0, anchor);
    } else {
        apdat.Draw_hyphen(g, ox + hyphen_ox + 1, oy + hyphen_oy + 2, sebId, anchor);
    }
}

}  // namespace game
