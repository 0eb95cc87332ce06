/*
 * Gathers small helpers for the people walking about the school: time checks, access to groups and
 * lines, the state of a command queue, and tenants by tile. Most of them only read shared state
 * through AppData and SchoolManager. LeavePlaces is the broad exception, as it takes a walker out
 * of his drill, his tenant and the waiting lines in one go.
 */
#include "game/world/school/walkers.h"

#include <cstdlib>

#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/group.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"

namespace game::school {

bool IsTime(int timeJudgeId) {
    return Require(AppData::GetInstance().frmRodovovi_).Is_timeJudge(timeJudgeId);
}

bool IsFirstMonth() {
    // Months are counted from 0, which makes April 3; the first year is 0 likewise.
    constexpr int APRIL = 3;
    const auto& saved = AppData::GetInstance().Save().ints;
    return saved[AppData::SAVEI_YEAR] == 0 && saved[AppData::SAVEI_MONTH] == APRIL;
}

// Answers with a copy without empty entries, so callers may regroup the walkers while going
// through it. A walker without a group gives an empty list.
Walkers GroupMembers(const Player& walker) {
    const auto group = walker.group_.lock();
    if (!group) return {};
    Walkers members = group->sub_;
    members.RemoveIf([](const auto& member) { return !member; });
    return members;
}

Walkers GroupMembersOrSelf(Player& walker) {
    Walkers members = GroupMembers(walker);
    // Makes sure the walker himself is included, so the result is never empty.
    if (!members.Contains(&walker)) members.Add(walker.shared_from_this());
    return members;
}

// Joining twice keeps the first place. The answer counts from 0, the head of the line.
int TakePlaceInLine(Walkers& line, Player& walker) {
    if (!line.Contains(&walker)) line.Add(walker.shared_from_this());
    return line.IndexOf(&walker);
}

// The queue still owns the command, so the pointer is good only while the command stays queued.
const QueuedCommand* FrontCommand(const Player& walker) {
    return walker.script_.IsEmpty() ? nullptr : walker.script_[0].get();
}

bool IsStillRunning(const Player& walker, const QueuedCommand& command) {
    // Compares addresses, not contents: an equal command queued later does not pass for this one.
    return FrontCommand(walker) == &command;
}

void LeavePlaces(Player& walker) {
    if (const auto area = walker.tArea_.lock()) {
        // One member leaving moves the whole area to its finishing state, not just his own part.
        area->ChangeState(TArea::STATE_P23_FINISH);
        area->Remove_playerList(walker);
        walker.ReleaseBall();
        walker.ChangeSeb(Player::SEB_CHARA_WALK);
    }
    if (const auto tenant = walker.tenant_.lock()) tenant->SetTenantOut(&walker);

    const SchoolManager& manager = SchoolManager::GetInstance();
    // Someone standing by may have no tArea_ yet, so every area's line is searched instead of only
    // his own.
    for (const auto& area : manager.tAreaList_) area->standbyList_.Remove(&walker);
    for (const auto& tenant : manager.tenantList_) tenant->orderPlayerList_.Remove(&walker);
}

bool SteerInStride(Player& walker, const Vector3D& goal, float speedRate, bool stopAtGoal) {
    // The step counter is put back after steering, so that setting a new course does not disturb
    // the walking animation.
    const int stride = walker.paramI_[Player::PARAMI_SEBCNT];
    const bool arrived = walker.SetMoveParam(goal, speedRate, stopAtGoal);
    walker.paramI_[Player::PARAMI_SEBCNT] = stride;
    return arrived;
}

// Answers true only on the call that ran the event, so a caller can tell a fresh introduction from
// an old one.
bool IntroduceOnce(int eventId, const Player& speaker, int manner) {
    AppData& apdat = AppData::GetInstance();
    if (apdat.CheckAlreadyEvent(eventId)) return false;
    apdat.ExecuteScript(apdat.eventData_[eventId].execsScript_, true, {}, {}, 0,
                        SubForm::TALK_CHARATYPE_PLAYER, speaker.paramI_[Player::PARAMI_PLAYERDATAID], manner);
    ++apdat.eventNum_[eventId];
    return true;
}

// Steps along rows and columns, without diagonals: from (2, 3) to (4, 2) is 3.
int TileDistance(Point a, Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::shared_ptr<Tenant> TenantOnTile(Point address) {
    const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(address);
    // Null both when there is no tile at the address and when the tile has no tenant.
    return tile ? tile->GetTenant() : nullptr;
}

// Goes by the address the walker has stored as his goal, not by where he stands now.
std::shared_ptr<Tenant> GoalTenant(const Player& walker) {
    return SchoolManager::GetInstance().GetTenantFromAddress(
        walker.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AX],
        walker.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_AY]);
}

Point MarkOrigin(const Tenant& tenant) {
    // The table is indexed by row first, so y comes before x; the offset depends on which way
    // round the tenant is built.
    return MapMain::MAPCHIP_SPOS[tenant.address_.y][tenant.address_.x] +
           tenant.GetType().Get_drawOffsetPos(true, tenant.GetInversion());
}

}  // namespace game::school
