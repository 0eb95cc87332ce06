// What tells the player that a menu entry is locked, holds something new, or has things waiting.

#include <algorithm>

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace window_kit;

/// A list entry's badge sits this much further right than an icon's.
constexpr int LIST_BADGE_OFFSET = 49;
/// The plate shows at least this much of itself on each side of its count.
constexpr int BADGE_MARGIN = 2;

// Used both to measure the count and to draw it in Draw_menuAbleValue; with two different digit
// sets the plate would not fit its number.
constexpr int BADGE_DIGITS = RESRODOVOVICOM_SEB_NUMBER15;

/// Draws the round badge plate, or for `stretch` > 0 a plate that many pixels wider: its middle column
/// repeated, the left end where the round plate stands and the right end moved out.
void DrawBadgePlate(Graphics& g, int x, int y, int stretch) {
    Image& plate = Require(GamePack().GetImage(RESRODOVOVI_IMG_MENU_BADGE));
    // Reports the full stretched width, not that of the picture alone.
    framework::BalloonRoom::NoteBubble(g, x, y, plate.GetWidth() + stretch, plate.GetHeight());
    if (stretch == 0) return g.DrawImage(&plate, x, y);
    // With an odd width the spare pixel goes to the right end: 15 splits into 7 and 8.
    const int middle = plate.GetWidth() / 2, height = plate.GetHeight();
    {
        // The block ends this clip before the strips are drawn, because they lie outside its area.
        const ClipScope leftEnd(g, x, y, middle, height);
        g.DrawImage(&plate, x, y);
    }
    for (int column = 0; column < stretch; ++column) {
        // Clip and picture move together, so each strip shows the same column of the picture. With
        // middle 7 and column 3, the strip is at x + 10 and the picture at x + 3, which again
        // shows column 7.
        const ClipScope strip(g, x + middle + column, y, 1, height);
        g.DrawImage(&plate, x + column, y);
    }
    // Starts right where the last strip ends, so the parts add up to the plate's width plus
    // stretch, with no gap.
    const ClipScope rightEnd(g, x + middle + stretch, y, plate.GetWidth() - middle, height);
    g.DrawImage(&plate, x + stretch, y);
}

/// A mark stuck on an entry's corner, over the frame of the selected entry.
void DrawMark(Graphics& g, int img, int x, int y) {
    if (const Image* mark = GamePack().GetImage(img)) {
        framework::BalloonRoom::NoteBubble(g, x, y, mark->GetWidth(), mark->GetHeight());
    }
    DrawPicture(g, GamePack(), img, x, y);
}

bool IsOpen(int menuOpenId) {
    return UserData::GetInstance().Is_menuOpenFlag(menuOpenId, false);
}

// Asks for the same id as IsOpen, but with true. The main menu passes that same true to
// Off_menuOpenFlag when it opens tournaments or the build menu.
bool IsNew(int menuOpenId) {
    return UserData::GetInstance().Is_menuOpenFlag(menuOpenId, true);
}

// Calls Is_menuNewMark, which calls this for the player, school and info icons. The recursion ends
// because the lists there name sub-menu entries, whose cases do not come back here; listing a main
// icon under itself would never end.
bool AnyNewMark(std::initializer_list<int> menuIds) {
    for (const int menuId : menuIds) {
        if (SubForm::Is_menuNewMark(menuId)) return true;
    }
    return false;
}

// Adds up pieces, not kinds: three of one item and two of another make 5.
int CountHeldItems() {
    int count = 0;
    for (const ItemData& item : AppData::GetInstance().itemData_)
        count += item.paramI_[ItemData::PARAMI_HAVENUM];
    return count;
}

// Tests each activity alone against what the club has now. If 100 is in hand, two activities at 60
// of the same cost type count as 2, though both cannot be paid.
int CountPossibleActivities() {
    int count = 0;
    for (const ClubActivityData* activity : SubForm::Create_clubActivityList()) {
        // A badge is drawn on every repaint, so it must not count as a failed payment.
        if (!activity->Is_act_semeter() &&
            UserData::GetInstance().CanPay_costType_value(activity->costType_, activity->Get_cost()))
            ++count;
    }
    return count;
}

// Gives 0, which means no badge, for entries without a count and for those whose feature is not
// open yet. The flag is tested first, so nothing is counted for a closed feature.
int BadgeCount(int menuId) {
    switch (menuId) {
        case SubForm::MENU_MAIN_TOURNAMENT:
            return IsOpen(UserData::MENUOPENID_00_TOURNAMENT)
                       ? UserData::GetInstance().Get_joinAbleTournamentNum()
                       : 0;
        case SubForm::MENU_PLAYER_ITEM:
            return IsOpen(UserData::MENUOPENID_11_PLAYER_ITEM) ? CountHeldItems() : 0;
        case SubForm::MENU_SCHOOL_MANAGER:
            return IsOpen(UserData::MENUOPENID_03_SCHOOL_ACTIVITY) ? CountPossibleActivities() : 0;
        default: return 0;
    }
}

/// How much wider than the round plate a count needs its plate to be.
int BadgeStretch(int plateWidth, int countWidth) {
    // A plate 15 wide with a count 18 wide needs 18 + 4 - 15 = 7 more pixels; a count 9 wide would
    // give -2, which becomes 0 and keeps the round plate.
    return std::max(countWidth + 2 * BADGE_MARGIN - plateWidth, 0);
}

}  // namespace

// Build hangs on one flag, while the school icon stays locked only as long as all four of its
// features are closed. The other icons are never locked; the main menu answers for closed
// tournaments with an event instead.
bool SubForm::Is_mainMenuIcon_question(int mainMenuId) {
    if (mainMenuId == MENU_MAIN_BUILD) return !IsOpen(UserData::MENUOPENID_02_SCHOOL_BUILD);
    return mainMenuId == MENU_MAIN_SCHOOL && !IsOpen(UserData::MENUOPENID_03_SCHOOL_ACTIVITY) &&
           !IsOpen(UserData::MENUOPENID_04_SCHOOL_SPONSOR) &&
           !IsOpen(UserData::MENUOPENID_05_SCHOOL_OFFICE) && !IsOpen(UserData::MENUOPENID_06_SCHOOL_SHOP);
}

// Main icons for player, school and info gather the marks of their entries, so a mark inside a
// sub-menu also shows on the icon leading to it. A new sub-menu entry has to be added to its
// icon's list as well as given a case of its own.
bool SubForm::Is_menuNewMark(int menuId) {
    switch (menuId) {
        case MENU_MAIN_TOURNAMENT:
            // The open test covers both sources, so a new schedule puts no mark on tournaments
            // that are still closed.
            return IsOpen(UserData::MENUOPENID_00_TOURNAMENT) &&
                   (IsNew(UserData::MENUOPENID_00_TOURNAMENT) || TournamentData::Is_existScheduleNew());
        case MENU_MAIN_BUILD:
            return IsOpen(UserData::MENUOPENID_02_SCHOOL_BUILD) &&
                   (IsNew(UserData::MENUOPENID_02_SCHOOL_BUILD) || TenantData::Is_existNewMark());
        case MENU_MAIN_PLAYER:
            return AnyNewMark(
                {MENU_PLAYER_TRAINING, MENU_PLAYER_ITEM, MENU_PLAYER_EDIT, MENU_PLAYER_DORMITORY});
        case MENU_MAIN_SCHOOL:
            return AnyNewMark(
                {MENU_SCHOOL_MANAGER, MENU_SCHOOL_SPONSOR, MENU_SCHOOL_OFFICE, MENU_SCHOOL_SHOP});
        case MENU_MAIN_INFO: return AnyNewMark({MENU_INFO_PLAYERALL, MENU_INFO_SPECIALCONNER_DICTIONARY});
        case MENU_PLAYER_TRAINING:
            return IsNew(UserData::MENUOPENID_07_PLAYER_TRAINING) || TrainingData::IsExistNew();
        case MENU_PLAYER_ITEM:
            return IsNew(UserData::MENUOPENID_11_PLAYER_ITEM) || ItemData::Is_existNewMark();
        case MENU_PLAYER_EDIT:
            return IsNew(UserData::MENUOPENID_08_PLAYER_EDIT) || PlayerData::Is_existNewMark();
        case MENU_PLAYER_DORMITORY: return IsNew(UserData::MENUOPENID_01_PLAYER_DORMITORY);
        case MENU_SCHOOL_MANAGER:
            return IsNew(UserData::MENUOPENID_03_SCHOOL_ACTIVITY) || ClubActivityData::Is_existNewMark();
        case MENU_SCHOOL_SPONSOR: return IsNew(UserData::MENUOPENID_04_SCHOOL_SPONSOR);
        case MENU_SCHOOL_OFFICE:
            return IsNew(UserData::MENUOPENID_05_SCHOOL_OFFICE) || IsExistNew_shopAssociationList();
        case MENU_SCHOOL_SHOP: return IsNew(UserData::MENUOPENID_06_SCHOOL_SHOP);
        // The same test also feeds MENU_PLAYER_EDIT, so one new player marks both the player and
        // the info icon.
        case MENU_INFO_PLAYERALL: return PlayerData::Is_existNewMark();
        case MENU_INFO_SPECIALCONNER_DICTIONARY:
            // Here the open test guards only IsExistNew; the entry's own new flag is enough by
            // itself.
            return IsNew(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY) ||
                   (IsOpen(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY) &&
                    SpecialConnerData::IsExistNew());
        default: return false;
    }
}

void SubForm::Draw_menuAbleValue(Graphics& g, int ox, int oy, int menuId) {
    // The new mark takes precedence over the count, and BadgeCount is not even called while it
    // shows.
    const int count = Is_menuNewMark(menuId) ? 0 : BadgeCount(menuId);
    if (count == 0) return;
    // The tournament count is the one badge that sits on an icon; the other two belong to list
    // entries and move right.
    const int x = menuId == MENU_MAIN_TOURNAMENT ? ox : ox + LIST_BADGE_OFFSET;
    AppData& apdat = AppData::GetInstance();
    const int stretch = BadgeStretch(Require(GamePack().GetImage(RESRODOVOVI_IMG_MENU_BADGE)).GetWidth(),
                                     apdat.NumImageWidth(g, BADGE_DIGITS, count));
    DrawBadgePlate(g, x, oy, stretch);
    // Moves the centre of the number by half the stretch so that it stays in the middle of the
    // wider plate; a stretch of 7 moves it by 3.
    apdat.DrawNumImage(g, BADGE_DIGITS, count, x + 7 + stretch / 2, oy + 4, 0, Graphics::ANCHOR_CENTER);
}

void SubForm::Draw_newMark(Graphics& g, int dx, int dy) {
    DrawMark(g, RESRODOVOVI_IMG_NEW_MARK, dx, dy);
}

void SubForm::Draw_smallNewMark(Graphics& g, int dx, int dy) {
    DrawMark(g, RESRODOVOVI_IMG_NEW_MARK_SMALL, dx, dy);
}

void SubForm::Draw_getMark(Graphics& g, int dx, int dy) {
    DrawMark(g, RESRODOVOVI_IMG_GET_MARK, dx, dy);
}

}  // namespace game
