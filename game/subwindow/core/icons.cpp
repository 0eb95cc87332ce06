// Every small icon of the game, and the badges and plates that go with them.

#include "framework/base/log.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
#include "resources/rodovovi_digest.h"

namespace game {
namespace {

using namespace window_kit;

// Wider than any sheet, so cell % columns is the cell itself and cell / columns is 0. With
// ONE_COLUMN it is the other way round, and the cells run straight down.
constexpr int ONE_ROW = 1 << 16;
constexpr int ONE_COLUMN = 1;

/// A picture of equal cells, numbered left to right and then down from `firstRow`.
struct IconSheet {
    // The SubForm::ICON_ value that picks this row. It should stand in one row only, since
    // DrawFromTables goes on after a match and would draw a second one over the first.
    int kind;
    int img;
    int w;
    int h;
    int columns = ONE_ROW;
    // Lets several kinds share one picture: the three ICON_RESEARCH kinds without a number read
    // rows 0, 1 and 2 of the same image.
    int firstRow = 0;
    // A function and not a pack, so the table can be constexpr and the pack is fetched when an
    // icon is drawn.
    ResourceManager& (*pack)() = GamePack;
};

// A row that stops early takes the defaults: a single row of cells, starting at row 0, from the
// game's pack. The season row has to spell out all its values to reach the last one, its pack.
constexpr IconSheet SHEETS[] = {
    {SubForm::ICON_SEASON, RESRODOVOVICOM_IMG_ICON_SEASON, 18, 18, ONE_ROW, 0, GameCommonPack},
    {SubForm::ICON_PLAYER_STATUS, RESRODOVOVI_IMG_ICON_STATUS, 15, 15},
    {SubForm::ICON_PLAYER_STATUS_MINI, RESRODOVOVI_IMG_ICON_STATUS_MINI, 9, 9},
    {SubForm::ICON_ITEMDATA, RESRODOVOVI_IMG_ICON_ITEM, 16, 16, 10},
    {SubForm::ICON_RESEARCH_NOTFRAME, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 15, ONE_ROW, 0},
    {SubForm::ICON_RESEARCH_WHITEFRAME, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 15, ONE_ROW, 1},
    {SubForm::ICON_RESEARCH_EXISTBACK, RESRODOVOVI_IMG_ICON_RESEARCH, 15, 15, ONE_ROW, 2},
    {SubForm::ICON_RESEARCH01_NOTFRAME, RESRODOVOVI_IMG_ICON_RESEARCH01, 15, 15, ONE_ROW, 0},
    {SubForm::ICON_RESEARCH01_WHITEFRAME, RESRODOVOVI_IMG_ICON_RESEARCH01, 15, 15, ONE_ROW, 1},
    {SubForm::ICON_SKILL, RESRODOVOVI_IMG_ICON_SKILL, 12, 12},
    {SubForm::ICON_MEDAL, RESRODOVOVI_IMG_ICON_MEDAL, 14, 14},
    {SubForm::ICON_CLUBACTIVITY2_16_16, RESRODOVOVI_IMG_ICON_CLUBACTIVITY, 16, 16, 11},
    {SubForm::ICON_SPONSOR_RESULT, RESRODOVOVI_IMG_ICON_SPONSOR_RESULT, 20, 20},
    {SubForm::ICON_SPONSOR_ITEM, RESRODOVOVI_IMG_ICON_SPONSOR_ITEM, 18, 18},
    {SubForm::ICON_SPONSOR_CHECK, RESRODOVOVI_IMG_ICON_SPONSOR_CHECK, 15, 15},
    {SubForm::ICON_SCHEDULE, RESRODOVOVI_IMG_ICON_SCHEDULE, 15, 15},
    {SubForm::ICON_AREASTR, RESRODOVOVI_IMG_ICON_AREA, 28, 16, ONE_COLUMN},
    {SubForm::ICON_TRAINING, RESRODOVOVI_IMG_ICON_TRAINING, 15, 15},
    {SubForm::ICON_BREAKBALL, RESRODOVOVI_IMG_ICON_BREAKBALL, 15, 15, 10},
    {SubForm::ICON_SEMESTER, RESRODOVOVI_IMG_ICON_SEMESTER, 16, 16},
    {SubForm::ICON_DEFFENCE_SPECIALTY, RESRODOVOVI_IMG_ICON_SPECIALTY, 10, 10},
    {SubForm::ICON_WINLOSE, RESRODOVOVI_IMG_ICON_WINLOSE, 28, 13, ONE_COLUMN},
    {SubForm::ICON_BUILDTAB, RESRODOVOVI_IMG_ICON_BUILDTAB, 15, 15},
    {SubForm::ICON_PERSONALITY, RESRODOVOVI_IMG_ICON_PERSONALITY, 14, 14, 10},
    {SubForm::ICON_DORMITORY, RESRODOVOVI_IMG_ICON_DORMITORY, 16, 16},
    {SubForm::ICON_DORMITORY_MEAL, RESRODOVOVI_IMG_ICON_DORMITORY_MEAL, 16, 16, 15},
    {SubForm::ICON_PLAYERINFO, RESRODOVOVI_IMG_ICON_PLAYERINFO, 18, 18, ONE_COLUMN},
};

/// The kinds that are a picture of their own.
constexpr struct {
    // These kinds ignore the icon index, because the whole picture is drawn.
    int kind;
    int img;
} SINGLE_ICONS[] = {
    {SubForm::ICON_BONTAI, RESRODOVOVI_IMG_ICON_BONTAI},
    {SubForm::ICON_MONEY, RESRODOVOVI_IMG_ICON_MONEY},
    {SubForm::ICON_MONEY01, RESRODOVOVI_IMG_ICON_MONEY01},
    {SubForm::ICON_ASSIST_MEGAPHONE, RESRODOVOVI_IMG_ICON_MEGAPHONE},
    {SubForm::ICON_TENANTDATA, RESRODOVOVI_IMG_ICON_TENANT},
    {SubForm::ICON_BTMBAR_RECOVER, RESRODOVOVI_IMG_ICON_RECOVER},
    {SubForm::ICON_BTMBAR_COOKING, RESRODOVOVI_IMG_ICON_COOKING},
};

// Frames for a negative index, which stands for no position; the long and the short icon keep
// theirs at different places.
constexpr int NO_POSITION_FRAME = 12;
constexpr int NO_POSITION_FRAME_LONG = 9;

// The first three cells are for slots without a skill and the styles follow them, so a skill with
// drawType_ 4 uses cell 7. Real ids are handled first because only they may index skillData_; a
// negative id that is neither of the two slot marks gives the blank cell.
int SkillCell(int skillId) {
    enum { BLANK, EMPTY_SLOT, LOCKED_SLOT, FIRST_STYLE };
    if (skillId >= 0) return FIRST_STYLE + AppData::GetInstance().skillData_[skillId].drawType_;
    if (skillId == PlayerData::SKILLSLOT_NONE) return EMPTY_SLOT;
    return skillId == PlayerData::SKILLSLOT_LOCK ? LOCKED_SLOT : BLANK;
}

// Turns the caller's index into a cell of the sheet. For items and club activities the index is a
// place in a data table and must be valid there; for most other kinds it is the cell number
// already.
int CellOf(int kind, int index) {
    switch (kind) {
        case SubForm::ICON_ITEMDATA: return AppData::GetInstance().itemData_[index].icon_;
        case SubForm::ICON_SKILL: return SkillCell(index);
        case SubForm::ICON_CLUBACTIVITY2_16_16:
            return AppData::GetInstance().clubActivityData_[index].Get_iconIndex();
        // The sheet has these two areas the other way round.
        case SubForm::ICON_AREASTR: return index == 2 ? 3 : index == 3 ? 2 : index;
        // Every dormitory shows the same cell, whatever index is passed.
        case SubForm::ICON_DORMITORY: return 0;
        default: return index;
    }
}

void DrawFromTables(Graphics& g, int x, int y, int kind, int index) {
    for (const IconSheet& sheet : SHEETS) {
        if (sheet.kind != kind) continue;
        const int cell = CellOf(kind, index);
        // Cell 23 of the item sheet, with ten columns of 16 pixels, is column 3 of row 2, so it is
        // copied from 48, 32.
        g.DrawImage(sheet.pack().GetImage(sheet.img), x, y, cell % sheet.columns * sheet.w,
                    (sheet.firstRow + cell / sheet.columns) * sheet.h, sheet.w, sheet.h);
    }
    // A kind found in neither table draws nothing and raises no error.
    for (const auto& icon : SINGLE_ICONS) {
        if (icon.kind == kind) DrawPicture(g, GamePack(), icon.img, x, y);
    }
}

void DrawRank(Graphics& g, int seb, int img, int rank, int x, int y) {
    // -1 means that there is no rank, and the place is left empty.
    if (rank == -1) return;
    try {
        DrawSprite(g, GameCommonPack(), seb, img, rank, x, y);
    } catch (const std::exception& error) {
        // A rank that can't be drawn is logged and skipped, so the rest of the window still gets
        // painted.
        Log::Info(error);
    }
}

void DrawManagerBadge(Graphics& g, int x, int y, std::optional<int> managerId) {
    g.SetColor(0, 142, 159);
    // The two outlines are each a pixel short on a different axis, which leaves the corner pixels
    // open and makes the badge look rounded.
    g.DrawRect(x + 1, y, 13, 15);
    g.DrawRect(x, y + 1, 15, 13);
    g.SetColor(0, 198, 222);
    g.FillRect(x + 1, y + 1, 14, 14);

    // The figure is placed at y + 21, below the badge, and the clip cuts off what falls outside,
    // so only its upper part shows. The clip comes after the frame so that it does not trim the
    // outline.
    const ClipScope clip(g, x, y, 15, 15);
    // With an id the picture comes from that manager's data; without one, the user's own data
    // draws its manager.
    if (managerId) {
        const ManagerData& manager = AppData::GetInstance().managerData_[*managerId];
        UserData::Draw_manager(g, x + 8, y + 21, 0, 0, 0, 0, manager.id_, manager.Get_bodyImg());
    } else {
        UserData::GetInstance().Draw_manager(g, x + 8, y + 21, 0, 0, 0, 0);
    }
}

void DrawSponsorFace(Graphics& g, int x, int y, int charaId, bool mirrored) {
    // As in the manager's badge, the figure stands lower than its 16-pixel square and is cut to
    // it.
    const ClipScope clip(g, x, y, 16, 16);
    SponsorData::Draw_sponsorChara(g, charaId, x + 8, y + 21, mirrored, 0);
}

// Any result other than AppData::WIN reads as a defeat.
void DrawWinLoseCaption(Graphics& g, int x, int y, int result) {
    const std::string caption = SubForm::LT(result == AppData::WIN ? "勝利" : "敗北");
    if (SubForm::Jp()) {
        SubForm::DrawString_colorAndFontSize(g, caption, x + 5, y + 2, AppData::COLOR_WHITE, 9,
                                             Graphics::ANCHOR_LEFT);
        return;
    }
    const int size = SubForm::Get_strFitLen_fontSize(g, caption, 9, 25, 7);
    // The picture is 28 pixels wide, so x + 14 is its middle. Smaller text moves down to stay
    // centred in height: size 7 starts one pixel lower than size 9.
    SubForm::DrawString_colorAndFontSize(g, caption, x + 14, y + (9 - size) / 2 + 2, AppData::COLOR_WHITE,
                                         size, Graphics::ANCHOR_CENTER);
}

}  // namespace

// Kinds with sprites or figures of their own are drawn in the switch and return; all others leave
// it and are looked up in the tables. managerId matters only for a club activity of the manager
// type.
void SubForm::Draw_icon(Graphics& g, int dx, int dy, int iconMode, int iconIndex,
                        std::optional<int> managerId) {
    switch (iconMode) {
        case ICON_PLAYER_DEFFENCE:
            return DrawSprite(g, GamePack(), RESRODOVOVI_SEB_ICON_DEFFENCE, RESRODOVOVI_IMG_ICON_DEFFENCE,
                              iconIndex < 0 ? NO_POSITION_FRAME : iconIndex, dx, dy);
        case ICON_PLAYER_DEFFENCE_LONG:
            return DrawSprite(g, GamePack(), RESRODOVOVI_SEB_ICON_DEFFENCE_LONG,
                              RESRODOVOVI_IMG_ICON_DEFFENCE_LONG,
                              iconIndex < 0 ? NO_POSITION_FRAME_LONG : iconIndex, dx, dy);
        case ICON_TROPHY:
            return DrawSprite(g, GamePack(), RESRODOVOVI_SEB_ICON_TROPHY, RESRODOVOVI_IMG_ICON_TROPHY,
                              iconIndex, dx, dy);
        case ICON_RANK:
            // The large rank sprite is drawn 6 pixels right of and 13 below the given point, the
            // mini one exactly at it.
            return DrawRank(g, RESRODOVOVICOM_SEB_ICON_RANK, RESRODOVOVICOM_IMG_ICON_RANK, iconIndex, dx + 6,
                            dy + 13);
        case ICON_RANK_MINI:
            return DrawRank(g, RESRODOVOVICOM_SEB_ICON_RANK_MINI, RESRODOVOVICOM_IMG_ICON_RANK_MINI,
                            iconIndex, dx, dy);
        case ICON_SPONSOR:
        case ICON_SPONSOR_INVERSION:
            return DrawSponsorFace(g, dx, dy, iconIndex, iconMode == ICON_SPONSOR_INVERSION);
        case ICON_CLUBACTIVITY2_16_16:
            // An activity of the manager type shows a face in place of its sheet icon; the rest go
            // on to the table.
            if (AppData::GetInstance().clubActivityData_[iconIndex].listUpType_ ==
                ClubActivityData::LISTUPTYPE_MANAGER) {
                return DrawManagerBadge(g, dx, dy, managerId);
            }
            break;
        case ICON_TENANTDATA:
            // The tenant icon is a single picture that ignores its index, so without this test it
            // would also appear where there is no tenant.
            if (iconIndex == -1) return;
            break;
    }
    DrawFromTables(g, dx, dy, iconMode, iconIndex);
    // The caption lies on the picture, so it has to come after the tables have drawn it.
    if (iconMode == ICON_WINLOSE) DrawWinLoseCaption(g, dx, dy, iconIndex);
}

void SubForm::Draw_schoolYear(Graphics& g, int ox, int oy, int schoolYear) {
    constexpr int YEARS = 3;
    // Years outside 1 to 3 have no badge, and stopping here also keeps the indexes below in range.
    if (schoolYear < 1 || schoolYear > YEARS) return;
    // A class keeps its colour as it moves up.
    const int color = UserData::GetInstance().paramI_[UserData::PARAMI_YEAROFFINFO1 + schoolYear - 1];
    /// As the badge reads, in Japanese and in English.
    constexpr Array<Array<const char*, 2>, YEARS> READINGS = {
        {{"1年", "1st"}, {"2年", "2nd"}, {"3年", "3rd"}}};
    try {
        // The frames come in groups of three years for each colour, so year 2 in colour 1 is frame
        // 1 + 3 = 4.
        const int frame = schoolYear - 1 + YEARS * color;
        DrawSprite(g, GamePack(), RESRODOVOVI_SEB_SCHOOLYEAR, RESRODOVOVI_IMG_SCHOOLYEAR, frame, ox, oy);
        const Seb::Bounds badge =
            Require(GamePack().GetSeb(RESRODOVOVI_SEB_SCHOOLYEAR)).GetBoundingRect(frame);
        // The badge is a picture with its text painted in, so its reading is recorded here along
        // with the area it covers.
        framework::DrawnTexts::AddFigure(g, READINGS[schoolYear - 1][En()], ox + badge.x, oy + badge.y,
                                         badge.w, badge.h);
    } catch (const std::exception& error) {
        Log::Info(error);
    }
}

void SubForm::Draw_editCategory(Graphics& g, int ox, int oy, const std::string& str, int width) {
    // The 59-pixel picture is passed as two ends of 5 pixels and a middle of 49, which lets the
    // plate take the width asked for. A width under 10 is less than the two ends need.
    AppData::GetInstance().Draw_extendImg_yoko(g, GamePack().GetImage(RESRODOVOVI_IMG_EDIT_CATEGORYBACK00),
                                               ox, oy, width, 15, {0, 0, 5, 15}, {5, 0, 49, 15},
                                               {54, 0, 5, 15});
    framework::DrawnTexts::AddFrame(g, ox, oy, width, 15);
    // Four pixels less than the plate leaves two free on each side of the centred text.
    const int size = Get_strFitLen_fontSize(g, str, 9, width - 4, 7);
    DrawString_colorAndFontSize(g, str, ox + width / 2, oy + (9 - size) / 2 + 3, AppData::COLOR_WHITE, size,
                                Graphics::ANCHOR_CENTER);
}

void SubForm::Draw_practicePolicy_meter(Graphics& g, int ox, int oy, int meterType, int num) {
    constexpr int PITCH = 6;
    Image* meter = GamePack().GetImage(RESRODOVOVI_IMG_PRACTICEPOLICY_METER);
    g.DrawImage(meter, ox, oy, 0, 0, 29, 9);
    // The filled marks lie in the picture's second row, one column for each meterType. Five marks
    // at a pitch of 6 span 4 * 6 + 5 = 29 pixels, just the width of the backing, so a num above 5
    // would run past it. Zero or less leaves the backing bare.
    for (int i = 0; i < num; ++i) g.DrawImage(meter, ox + PITCH * i, oy, meterType * PITCH, 9, 5, 9);
}

void SubForm::Draw_edit_order_arm(Graphics& g, int ox, int oy, int sebF) {
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_EDIT_ORDER_ARM, RESRODOVOVI_IMG_EDIT_ORDER_ARM, sebF, ox, oy);
    // Frame 0 is labelled as the right arm and any other frame as the left.
    DrawString_colorAndFontSize(g, LT(sebF == 0 ? "右" : "左"), ox + 17, oy + 2, AppData::COLOR_WHITE, 9,
                                Graphics::ANCHOR_LEFT);
}

void SubForm::Draw_battingOrder(Graphics& g, int ox, int oy, int order) {
    // A player outside the starting order gets neither number nor plate.
    if (order < 1 || order > UserData::STARTMEMBER_NUM) return;
    DrawPicture(g, DigestPack(), RESRODOVOVIDIGEST_IMG_BATTINGORDER_BACK, ox, oy);
    AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER18, order, ox + 2, oy + 2);
}

void SubForm::Draw_trophy(Graphics& g, int ox, int oy, int drawTrophyId) {
    // Uses another sheet than ICON_TROPHY in Draw_icon, and the id is the frame itself, with no
    // check for a missing trophy.
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_ICON_TROPHY2, RESRODOVOVI_IMG_ICON_TROPHY2, drawTrophyId, ox,
               oy);
}

}  // namespace game
