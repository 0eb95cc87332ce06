// School information: how the school stands.
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"
#include "game/world/school/school_manager.h"

namespace game::school_info {
namespace {

using namespace school_kit;

/// A row of the right-hand table: its label's band, then the cell of its figure, which ends at VALUE_RIGHT.
constexpr int LABEL_X = 107, VALUE_X = 161, VALUE_RIGHT = 222;

// The rows lie 13 apart, at 93, 106 and 119. The panel ends at 88 + 45 = 133, exactly where the
// panel of the school points begins, so a further row would run into that one.
void DrawReputation(Graphics& g) {
    Fill(g, 15, 88, 90, 45, OpaqueColor(35, 109, 220));
    int y = 93;
    for (const int id :
         {UserData::TEAMPARAMID_FAN, UserData::TEAMPARAMID_ASSIST, UserData::TEAMPARAMID_NAMEVALUE}) {
        DrawText(g, UserData::TEAMPARAMID_NAME[id], 22, y,
                 {.color = WHITE, .size = FONT_SMALL, .shadow = OpaqueColor(0, 61, 152)});
        UserData::Draw_teamParam(g, 97, y, UserData::GetInstance().Get_teamParam(id), RIGHT, id,
                                 UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
        y += 13;
    }
}

void DrawSchoolPoints(Graphics& g) {
    const UserData& udat = UserData::GetInstance();
    Fill(g, 15, 133, 90, 68, STRIPE);
    for (int id = 0; id < UserData::RESEARCHP_MAX; ++id) {
        // With four kinds the rows start at 135, 151, 167 and 183, and the last ends at 199, just
        // inside the panel's end at 201.
        const int y = 135 + 16 * id;
        const int value = udat.Get_researchSchoolPoint_value(id);
        // The level is worked out from the value just read, so that the two figures in a row
        // agree.
        const int level = udat.Get_researchSchoolPoint_lv(id, value);
        SubForm::Draw_icon(g, 16, y, SubForm::ICON_RESEARCH_EXISTBACK, id);
        // The value rests on the meter's lower rim, inside its frame, with the fill showing above it.
        const Point meter{33, y + 2}, valueInMeter{40, 4};
        UserData::Draw_meter(g, meter.x, meter.y, UserData::METERTYPE_PLAYERSTATUS2,
                             udat.Get_researchSchoolPoint_meterRate(id), SCHOOL_POINT_METER_ROW[id]);
        AppData::GetInstance().DrawNumImageOnRim(g, DIGITS_SMALL, value, meter.x + valueInMeter.x,
                                                 meter.y + valueInMeter.y, RIGHT);
        // Centred two pixels right of the panel's 90, so that a two-digit level keeps clear of the meter.
        constexpr int LEVEL_CENTRE = 92;
        // "Lv" takes 10 pixels and each digit 7. Level 5 is 17 wide and starts at 92 - 8 = 84;
        // level 12 is 24 wide and starts at 92 - 12 = 80, ending at 104 within the panel's 105.
        DrawLevel(g, level, LEVEL_CENTRE - (10 + 7 * AppData::GetFig(level)) / 2, y + 3);
    }
}

void DrawMatches(Graphics& g) {
    const int wins = UserData::GetInstance().paramI_[UserData::PARAMI_TEAM_WINNUM];
    const int losses = UserData::GetInstance().paramI_[UserData::PARAMI_TEAM_LOSENUM];
    Fill(g, 159, 90, 66, 15, STRIPE);
    SubForm::Draw_editCategory(g, 107, 90, SubForm::LT("試合数"), 55);
    // The total is not stored but added up, so it cannot disagree with the two figures below it.
    DrawNumber(g, DIGITS_NORMAL, wins + losses, 200, 93, RIGHT);
    GamePack().DrawSeb(g, 203, 92, RESRODOVOVI_SEB_RECORD_UNIT, 0);
    SubForm::Draw_icon(g, 129, 112, SubForm::ICON_WINLOSE, AppData::WIN);
    DrawNumber(g, DIGITS_NORMAL, wins, 196, 114, RIGHT);
    SubForm::Draw_icon(g, 129, 126, SubForm::ICON_WINLOSE, AppData::LOSE);
    DrawNumber(g, DIGITS_NORMAL, losses, 196, 128, RIGHT);
}

void DrawLabel(Graphics& g, const char* label, int y) {
    constexpr int BAND = OpaqueColor(30, 65, 190);
    Fill(g, LABEL_X, y - 2, VALUE_X - LABEL_X, 12, BAND);
    // The band covers y - 2 to y + 9. This line carries its lowest pixel row on beneath the value,
    // up to and including VALUE_RIGHT, which is the reason for the + 1.
    Fill(g, LABEL_X, y + 9, VALUE_RIGHT + 1 - LABEL_X, 1, BAND);
    // The two frames divide the row at VALUE_X: 54 pixels for the label and 62 for the value.
    framework::DrawnTexts::AddFrame(g, LABEL_X, y - 2, VALUE_X - LABEL_X, 12);
    framework::DrawnTexts::AddFrame(g, VALUE_X, y - 2, VALUE_RIGHT + 1 - VALUE_X, 12);
    // The room of 51 stops the text at 160, one pixel short of the value's cell.
    DrawText(g, label, 109, y - 1, {WHITE, FONT_SMALL, LEFT, 51, LABEL_SHADOW});
}

// The number sits two pixels above y, level with the top of the band; the money row, which does
// not come through here, keeps the same offset with 146 against 148.
void DrawCount(Graphics& g, const char* label, int count, int y) {
    DrawLabel(g, label, y);
    DrawNumber(g, DIGITS_BLUE, count, VALUE_RIGHT, y - 2, RIGHT);
}

}  // namespace

void DrawSchoolName(Graphics& g) {
    const std::string& name = AppData::GetInstance().Save().strs[AppData::SAVES_NAME];
    DrawText(g, name, CENTER_X, 71, {NAVY, FONT_NORMAL, CENTER});
    // The name is centred, so its left edge lies half its width from the middle, and the emblem is
    // set off from there. The width has to be measured in the font size the name is drawn in, or
    // the emblem drifts into the name or away from it.
    DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SCHOOL_EMBLEM,
                (SubForm::Jp() ? 102 : 100) - TextWidth(g, name, FONT_NORMAL) / 2, 68);
}

// The box goes first because everything else is drawn on top of it. The four table rows are 13
// apart, from 148 to 187.
void Draw_school_info_p00_top(Graphics& g) {
    AppData& apdat = AppData::GetInstance();
    const UserData& udat = UserData::GetInstance();
    apdat.DrawBox(g, 12, 85, 228, 204);
    DrawSchoolName(g);
    DrawReputation(g);
    DrawSchoolPoints(g);
    DrawMatches(g);

    int contracts = 0;
    // Each sponsor under contract adds one, as true counts as 1 in the sum.
    for (const SponsorData& sponsor : apdat.sponsorData_) contracts += sponsor.IsContract();
    DrawLabel(g, "部費", 148);
    // Money needs its own formatting and a width limit of 222 - 161 = 61 pixels, so this row pairs
    // DrawLabel with Draw_money and does not use DrawCount.
    apdat.Draw_money(g, VALUE_RIGHT, 146, udat.Get_clubIncome(), DIGITS_BLUE, RIGHT, VALUE_RIGHT - VALUE_X);
    DrawCount(g, "部員数", udat.playerDataList_.Size(), 161);
    DrawCount(g, "施設数", SchoolManager::GetInstance().tenantList_.Size(), 174);
    DrawCount(g, SponsorData::DEBUG_SPONSOR_NAME_LONG, contracts, 187);
}

}  // namespace game::school_info
