// Which figure or facility lies under a touch or the cursor.
#include "framework/app/form_base.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

/// A touch counts this many pixels to each side of its point.
constexpr int TOUCH_REACH = 4;

int CurrentFormId() {
    return Require(FormManager::GetInstance().GetCurrentForm()).GetId();
}

bool IsTouched(const Player& player, Point touch) {
    if (player.CheckFlag(Player::FLAG_NOTDISP)) return false;
    const auto& box = Player::COLLISION_PLAYER_RECT;
    // Screen y runs upward, so the left-top corner lies at y plus the reach: a touch at (100, 50)
    // tests a square of 8 pixels from (96, 54). The figure's box is an offset from its screen
    // position.
    return GameUtil::ChRectHitRect(touch.x - TOUCH_REACH, touch.y + TOUCH_REACH, 2 * TOUCH_REACH,
                                   2 * TOUCH_REACH, player.screen_pos.x + box[0],
                                   player.screen_pos.y + box[1], box[2], box[3], true);
}

/// The mark drawn on top wins: waiting bonus items over a figure, a figure over a level-up sign, and that
/// over the facility on the tile. Only that mark answers, where a sign and the items overlap.
void PickAtSchool(GameCamera& camera, int sx, int sy, const std::shared_ptr<Player>& priorityPlayer) {
    const SchoolManager& school = *camera.schoolManager_;
    const SchoolManager::TouchMark mark = school.Get_topTouchMark(sx, sy);
    // Cleared before the search, so that each early return below leaves no facility or mark from
    // the last pick.
    camera.subTenant_ = nullptr;
    camera.subTenantMark_ = SchoolManager::TOUCHMARK_NONE;
    if (mark.kind == SchoolManager::TOUCHMARK_BONUSITEM) {
        camera.subTenant_ = mark.tenant;
        camera.subTenantMark_ = mark.kind;
        // Leaves the picked figure as it was. Collision() has cleared it beforehand, whereas a
        // pick made every frame keeps the earlier one.
        return;
    }

    camera.subPlayer_ = camera.Collision_player(sx, sy, priorityPlayer);
    // With a figure picked, the facility stays null and the mark stays at none.
    if (camera.subPlayer_) return;

    if (mark.kind == SchoolManager::TOUCHMARK_LVUP) {
        camera.subTenant_ = mark.tenant;
        camera.subTenantMark_ = mark.kind;
        return;
    }
    // The tile is counted from the map's base position, so that is taken off first. The unshifted
    // conversion fits because this runs for the school map alone.
    const Vector3D ground =
        GameUtil::Sub(GameCamera::ConvertScreenToGlobal(Point{sx, sy}), GameCamera::CAMERA_BASE_GPOS);
    const Point address = GameCamera::ConvertGlobalToAddressMain(ground);
    // A facility found through its tile carries no mark, unlike one found through a sign or items.
    camera.subTenant_ = school.GetTenantFromAddress(address.x, address.y);
}

}  // namespace

void GameCamera::Collision(int cursor_sx, int cursor_sy, std::shared_ptr<Player> priorityPlayer) {
    // The current form decides which figures can be hit. On a form other than these two, the
    // earlier picks stay untouched.
    const int form = CurrentFormId();
    if (form == AppData::FORMID_RODOVOVI_MATCH) {
        subPlayer_ = Collision_player(cursor_sx, cursor_sy, priorityPlayer);
    } else if (form == AppData::FORMID_RODOVOVI) {
        // Needed because the pick can return at the bonus items before it assigns a figure.
        subPlayer_ = nullptr;
        PickAtSchool(*this, cursor_sx, cursor_sy, priorityPlayer);
    }
}

void GameCamera::Collision_everyFrame(int cursor_sx, int cursor_sy, std::shared_ptr<Player> priorityPlayer) {
    // During a match nothing is picked here, so the figure chosen by the last Collision() stays.
    if (CurrentFormId() == AppData::FORMID_RODOVOVI)
        PickAtSchool(*this, cursor_sx, cursor_sy, priorityPlayer);
}

std::shared_ptr<Player> GameCamera::Collision_player(int cursor_sx, int cursor_sy,
                                                     std::shared_ptr<Player> priorityPlayer) {
    const auto hasPriority = [&](const Player& player) {
        // Priority goes to every figure with the same school id, not just to the given one.
        // Without a priority figure nobody has it.
        return priorityPlayer &&
               player.paramI_[Player::PARAMI_SCHOOLID] == priorityPlayer->paramI_[Player::PARAMI_SCHOOLID];
    };
    std::shared_ptr<Player> pick;
    const auto search = [&](const Vector<std::shared_ptr<Player>>& players) {
        for (const auto& player : players) {
            if (!IsTouched(*player, {cursor_sx, cursor_sy})) continue;
            // The first hit in list order stays, unless a later one has priority and it has not.
            // If A without priority and then B and C with it are touched, B is the result.
            if (!pick || (hasPriority(*player) && !hasPriority(*pick))) pick = player;
        }
    };

    const int form = CurrentFormId();
    if (form == AppData::FORMID_RODOVOVI_MATCH) {
        // One pick is shared by the searches of all teams, so a priority figure of a later team
        // can still replace a hit from an earlier one.
        for (const auto& team : GameManager::GetInstance().teams_) search(Require(team).playerList_);
    } else if (form == AppData::FORMID_RODOVOVI) {
        search(schoolManager_->playerList_);
    }
    // Null when nothing was touched, and also on any form other than the two maps.
    return pick;
}

}  // namespace game
