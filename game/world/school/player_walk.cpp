// Player: one outing on the school map. The walker finds a route, walks it, queues, goes in and is handed to
// the facility, which lets it out again.
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

constexpr int FAILURES_BEFORE_GOING_HOME = 2;
constexpr int PAUSE_AFTER_FAILURE = 10;
// Percent. It applies to a facility's own remarks; a combo remark is made without a draw.
constexpr int FACILITY_REMARK_CHANCE = 40;
/// The useGetPointType_ of the first kind of research point.
constexpr int FIRST_POINT_TYPE = 2;
/// Updates for which stat icons make way for a speech bubble.
constexpr int BUBBLE_TIME = 30;
/// Where in a tile the three columns and rows of its goal types lie.
constexpr Array GOAL_OFFSETS = {10, 50, 90};

// Turns a route tile into a ground position. Without a map chip the walker aims at the middle of
// the tile.
Vector3D AimPoint(Point address) {
    Point offset{TILE / 2, TILE / 2};
    if (const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(address)) {
        // The goal types are laid out like the keys of a numeric keypad.
        const int key = Require(tile->GetMapchipMainData()).goalType_ - MapchipMain::GOALPOSTYPE_1_L_B;
        // Key 5, for example, gives column 5 % 3 = 2 and row 5 / 3 = 1, so the offset is (90, 50).
        // A goal type outside the nine keys gives the tile's corner, offset (0, 0).
        offset = key >= 0 && key < 9 ? Point{GOAL_OFFSETS[key % 3], GOAL_OFFSETS[key / 3]} : Point{};
    }
    return Vector3D(address.x * TILE + offset.x, 0, address.y * TILE + offset.y);
}

// The three commands run in this order: wait for a turn, disappear inside, then be handed to the
// facility. Each relies on the one before it having finished.
void QueueVisit(Player& walker) {
    walker.AddScript_tenant_order();
    walker.AddScript_tenant_in();
    walker.AddScript_tenant_use();
}

std::shared_ptr<Tenant> VisitedTenant(const Player& walker) {
    // The facility the walker is already registered with wins over the one at its goal address.
    const auto tenant = walker.tenant_.lock();
    return tenant ? tenant : GoalTenant(walker);
}

/// The result of a command that gives up: its queue has been replaced.
bool GiveUp(Player& walker) {
    walker.GoHome();
    return false;
}

void EnterSchool(Player& leader, const std::shared_ptr<Tenant>& building) {
    // Collected before the regrouping, so that everyone who arrived together is registered with
    // the building.
    const Walkers members = GroupMembersOrSelf(leader);
    SchoolManager::GetInstance().Reorganize_group_one(leader);
    for (const auto& member : members) {
        member->tenant_ = building;
        building->SetTenantIn(*member);
        if (member->IsCharaTypeSchoolPlayer()) {
            IntroduceOnce(AppData::EVENT_INIT_STUDY_START, *member,
                          SubForm::SPPROCTYPE_STUDY | SubForm::SPPROCTYPE_FACE_GLAD);
        }
    }
}

/// True when the walker has something to say about the facility it leaves.
bool RemarkOn(Player& walker, const TenantData& type) {
    if (walker.CheckFlag(Player::FLAG_USETENANT_COMBO)) {
        // Point types start at 2, so type 2 becomes kind 0 and picks the RP00 bubble. Other types
        // outside the range stay silent and do not fall back to the facility's own remark.
        const int kind = type.useGetPointType_ - FIRST_POINT_TYPE;
        if (kind < 0 || kind >= UserData::RESEARCHP_MAX) return false;
        walker.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_USETENANTCOMBO_RP00 + kind);
        return true;
    }
    // The empty test comes first because the next line draws an index from the list's size.
    if (type.tenantUseFukidashi_.IsEmpty() || !Chance(FACILITY_REMARK_CHANCE)) return false;
    walker.AddEffectFukidashiStr(type.id_, GameUtil::Random(type.tenantUseFukidashi_.Size()), 0);
    return true;
}

}  // namespace

// The order matters: the script decides on the movement, Move carries it out, and the tile and
// screen positions are then derived from the final position. Until then a script sees the tile of
// the previous update, unless it recomputes address_ itself.
void Player::Update_school() {
    Update_common();
    Script();
    if (CheckFlag(FLAG_NORMALMOVE)) Move();
    address_ = GameCamera::ConvertGlobalToAddress(pos_);
    screen_pos = GameCamera::ConvertGlobalToScreen(pos_);
}

void Player::Proc_setMoveDirect_inSchool() {
    if (!UserData::GetInstance().IsMatchForm() && tArea_.expired()) ChangeDirect8(paramI_[PARAMI_DIRECT4]);
}

// ---- Finding the way ----

void Player::AddScript_setNextGoPlace(int old_goType) {
    AddScript({SCR_SET_NEXTGOPLACE, old_goType});
}

bool Player::ProcScript_setNextGoPlace(QueuedCommand& script) {
    Set_nextGoPlace(script[1], false);
    return true;
}

void Player::AddScript_goPlace_regist(int goType) {
    AddScript({SCR_GOPLACE_REGIST, goType});
}

// Looks for a route to the goal type. On success it stores the type and queues the walk. The first
// failure empties the queue, waits 10 and chooses again; the second sends the walker home.
bool Player::ProcScript_goPlace_regist(QueuedCommand& script) {
    const int goType = script[1];
    if (SetGoTenant(goType)) {
        // ProcScript_goPlace_move branches on this stored value, not on its own argument, so it
        // has to be set before the walk ends.
        schoolParamI_[SCHOOLPARAMI_GOTYPE] = goType;
        AddScript_goPlace_move(goType);
        Proc_useTenantAfter_fukidashi();
        return true;
    }
    const int failures = ++schoolParamI_[SCHOOLPARAMI_ROUTESEARCH_FALSENUM];
    if (failures >= FAILURES_BEFORE_GOING_HOME) return GiveUp(*this);
    ClearScript();
    AddScript_wait(PAUSE_AFTER_FAILURE);
    Set_nextGoPlace(failures, false);
    return false;
}

void Player::Proc_useTenantAfter_fukidashi() {
    // The walker has not set off yet, so its current tile is still that of the facility it has
    // just used. On a tile without one, nothing is shown.
    const auto tenant = SchoolManager::GetInstance().GetTenantFromAddress(address_.x, address_.y);
    if (!tenant) return;
    const TenantData& type = tenant->GetType();
    // Icons wait 30 updates if a bubble was shown and start at once otherwise.
    const int delay = RemarkOn(*this, type) ? BUBBLE_TIME : 0;

    if (type.useParamUp_paramStatusId_.IsEmpty() || !IsCharaTypeSchoolPlayer()) return;
    const int statusId = DrawOne(type.useParamUp_paramStatusId_);
    // The drawn index is itself the number of icons, so index 0 shows none. The number also
    // selects the gap: two icons after a bubble appear at 30 and at 30 plus the gap for two.
    const int icons = GameUtil::GetAryRateIndex2(Tenant::USEGETPOINTYPE_RATE_ARY);
    for (int i = 0; i < icons; ++i) {
        Add_effect(EFFID_PRACTICE_PARAMUP, delay + i * PRACTICEGROUNDCHEER_CHEER_UPNUM_WAIT[icons],
                   {statusId});
    }
}

// ---- Walking ----

void Player::AddScript_goPlace_move(int goType) {
    AddScript({SCR_GOPLACE_MOVE, goType});
}

// Runs until the route is walked, then queues whatever the goal type calls for. New commands are
// added before true is returned, so the walker has its next step waiting when this one ends.
bool Player::ProcScript_goPlace_move(QueuedCommand& script) {
    if (!Proc_moveRoute()) return false;

    const auto tenant = GoalTenant(*this);
    // A goal without a facility counts as not closed, which lets walkers leave the school or reach
    // a cheering spot.
    const bool closed = tenant && !tenant->IsState(Tenant::STATE_TENANT);
    switch (schoolParamI_[SCHOOLPARAMI_GOTYPE]) {
        case GOTYPE_RETURN:
            for (const auto& member : GroupMembersOrSelf(*this)) member->OnFlag(FLAG_SCHOOL_DELETE);
            OnFlag(FLAG_ANIME);
            break;
        case GOTYPE_DORMITORY:
            if (closed) return GiveUp(*this);
            QueueVisit(*this);
            break;
        case GOTYPE_PRACTICEGROUND:
            closed ? Set_nextGoPlace(GOTYPE_PRACTICEGROUND, false) : AddScript_practice_in();
            break;
        case GOTYPE_PRACTICEGROUND_CHEER: AddScript_practiceGroundCheer_moveCheerPos(); break;
        case GOTYPE_TENANT:
        case GOTYPE_TENANT_SCHOOL: closed ? Set_nextGoPlace(script[1], false) : QueueVisit(*this); break;
    }
    return true;
}

// Advances along routeData_ one waypoint at a time and answers true when the last is done. The
// index lives in schoolParamI_, so it survives between updates. An empty route is finished on the
// first call.
bool Player::Proc_moveRoute() {
    int& index = schoolParamI_[SCHOOLPARAMI_ROUTEINDEX];
    if (index < routeData_.Size()) {
        goalPos_ = AimPoint(routeData_[index]);
        if (!SteerInStride(*this, goalPos_, 1.0f, false)) {
            // Standing anywhere on the goal tile is enough to complete the current waypoint, even
            // if its exact aim point has not been reached. The tile is recomputed here because
            // Update_school does so only after the script.
            address_ = GameCamera::ConvertGlobalToAddress(pos_);
            const Point goal{schoolParamI_[SCHOOLPARAMI_USETENANT_AX],
                             schoolParamI_[SCHOOLPARAMI_USETENANT_AY]};
            if (address_ != goal) return false;
        }
    }
    // With three waypoints the index goes 0, 1, 2, and reaching 3 ends the walk. The velocity is
    // cleared then, so the walker does not drift on.
    if (++index < routeData_.Size()) return false;
    v_ = {};
    return true;
}

// ---- At the facility ----

void Player::AddScript_tenant_order() {
    AddScript({SCR_TENANT_ORDER, 0});
}

bool Player::ProcScript_tenant_order(QueuedCommand&) {
    const auto tenant = VisitedTenant(*this);
    if (!tenant) return GiveUp(*this);
    const TenantData& type = tenant->GetType();
    // This test must precede the closing-time test. GoHome sends residents here at night, and
    // giving up would send them straight back to the same place.
    if (type.IsData_dormitory()) return true;
    if (IsTime(RodovoviForm::TIMEJUDGE_SCHOOLGATE_CLOSE_PRI)) return GiveUp(*this);
    // The school building obeys closing time but has no queue, so a whole group can enter
    // together.
    if (type.IsData_school()) return true;

    // A turn comes when the walker is first in line and nobody is using the facility. Meanwhile
    // the command returns false and is tried again, with the walker's animation switched off.
    if (TakePlaceInLine(tenant->orderPlayerList_, *this) > 0 || !tenant->usePlayerList_.IsEmpty()) {
        OffFlag(FLAG_ANIME);
        return false;
    }
    // The line must be left here, or the walker would remain at its head and block those behind.
    tenant->orderPlayerList_.Remove(this);
    return true;
}

void Player::AddScript_tenant_in() {
    AddScript({SCR_TENANT_IN, 0});
}

bool Player::ProcScript_tenant_in(QueuedCommand& script) {
    const auto tenant = VisitedTenant(*this);
    if (!tenant) return GiveUp(*this);
    const int useType = tenant->GetType().useType_;
    if (useType == TenantData::USETYPE_TENANTIN || useType == TenantData::USETYPE_STOP) return true;

    // The leader hides itself first, because the check below waits for all members, the leader
    // included.
    OnFlag(FLAG_NOTDISP);
    const Walkers members = GroupMembersOrSelf(*this);
    // The argument counts the runs of this command. Followers get their order on the first run
    // only; repeating it would clear their scripts each time and they would not get inside.
    if (++script[1] == 1) {
        for (const auto& follower : members) {
            if (follower.get() == this) continue;
            follower->ClearScript();
            follower->AddScript_follow_leader_tenantIn();
        }
    }
    if (FindFirst(members, [](const Player& member) { return !member.CheckFlag(FLAG_NOTDISP); }))
        return false;

    // Reached once, after the last member has vanished, so the whole group starts its lesson in
    // the same update.
    if (useType == TenantData::USETYPE_SCHOOL) {
        for (const auto& member : members) member->Init_schoolStudy();
    }
    return true;
}

void Player::AddScript_tenant_use() {
    AddScript({SCR_TENANT_USE});
}

bool Player::ProcScript_tenant_use(QueuedCommand& script) {
    const auto tenant = GoalTenant(*this);
    if (!tenant) return GiveUp(*this);
    // From here on the walker is tied to the facility itself, and VisitedTenant finds it without
    // the goal address.
    tenant_ = tenant;
    if (tenant->GetType().IsData_school()) {
        EnterSchool(*this, tenant);
    } else {
        tenant->SetTenantIn(*this);
    }
    // Handing the walker over can change its queue, so the queue is asked whether this command is
    // still in it. An empty queue counts as finished.
    return script_.IsEmpty() || IsStillRunning(*this, script);
}

}  // namespace game
