// Tenant: the frame step, construction and demolition.
#include <cstdlib>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/facilities/visitors.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/group.h"
#include "game/world/school/t_area.h"

namespace game {
namespace {

// Drives a facility frame by frame and starts its building, strengthening and demolition. Update
// advances the state counter first, so the later steps compare against the current frame, then
// does the work common to all states, then either waits out the demolition or goes on to
// construction and the users. A school teaches its whole list at once, while other facilities
// apart from dormitories serve the first user until that use is over. ChangeState marks each
// switch of state.
constexpr int SITE_PICTURES = 3;
constexpr int STATIC_RENDER_PASSES = 2;
/// The hint about bonus items waits while a walker is fewer tiles away than this.
constexpr int HINT_CLEARANCE = 2;

void RepaintMap() {
    RodovoviForm& screen = Require(AppData::GetInstance().frmRodovovi_);
    screen.isUpdateStaticRender = true;
    screen.updateStaticRenderNum = STATIC_RENDER_PASSES;
}

void StepConstruction(Tenant& tenant) {
    const int frame = tenant.param_.ints[Tenant::PARAMI_STATECNT];
    // Compares this frame's picture with the last one's, so the map is redrawn just when the
    // picture changes and not on each frame.
    if (tenant.Get_buildAnimeIndex(frame - 1) != tenant.Get_buildAnimeIndex(frame)) RepaintMap();
    if (frame >= tenant.param_.ints[Tenant::PARAMI_BUILDTIME]) tenant.Finish_build();
}

void StepLessons(Tenant& tenant) {
    // A copy, so that sending users out inside the loop cannot shift the list being walked.
    const visitors::Walkers users = tenant.usePlayerList_;
    for (int i = users.Size() - 1; i >= 0; --i) {
        Player& user = *users[i];
        user.OnFlag(Player::FLAG_NOTDISP);
        if (!user.Update_schoolStudy()) continue;
        tenant.SetTenantOut(&user);
        // Experience counts heads: a group of three leaving adds three.
        tenant.GetType().Add_exp(visitors::GroupSize(user, 0));
    }
}

void HideGroup(const Player& user, bool leaderStaysVisible) {
    const auto group = user.group_.lock();
    if (!group) return;
    for (int slot = 0; slot < group->sub_.Size(); ++slot) {
        Player* member = group->sub_[slot].get();
        if (!member) continue;
        // Slot 0 is the leader, who stays in sight where the facility draws its users; the other
        // members are hidden in any case.
        if (slot == 0 && leaderStaysVisible) {
            member->OffFlag(Player::FLAG_NOTDISP);
        } else {
            member->OnFlag(Player::FLAG_NOTDISP);
        }
    }
}

void RefreshGroup(const Player& user, int percent) {
    const auto group = user.group_.lock();
    if (!group || percent <= 0) return;
    // Taken once before the loop, so the leader and the members get the same delay.
    const int wait = visitors::QueuedWait(user);
    for (int slot = 0; slot < group->sub_.Size(); ++slot) {
        Player* member = group->sub_[slot].get();
        // A member for whom RecoverStrength answers false gets no effect.
        if (!member || !visitors::RecoverStrength(*member, percent)) continue;
        if (slot == 0) {
            member->AddScript_effect(Player::EFFID_RECOVER_PHYSICAL, wait);
        } else {
            member->Add_effect(Player::EFFID_RECOVER_PHYSICAL, wait);
        }
    }
}

void ServeFirstUser(Tenant& tenant) {
    TenantData& type = tenant.GetType();
    // Held by value, so the walker can still be used after SetTenantOut has taken it off the list.
    // The list must not be empty, which Update checks.
    const auto user = tenant.usePlayerList_.FirstElement();
    if (type.useType_ == TenantData::USETYPE_STOP) {
        user->paramI_[Player::PARAMI_SEBCNT] = 0;
    } else {
        HideGroup(*user, type.IsSpProc(TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA));
    }

    // A reference into the walker, so the count belongs to the visitor and not to the facility.
    int& framesInside = user->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_CNT];
    // The use starts on the count of 1, which is why the count is set back to 0 at the end: the
    // next visit begins at 1 again.
    if (++framesInside == 1) tenant.Init_tenantUse();
    if (!tenant.Update_tenantUse()) return;

    tenant.SetTenantOut(user.get());
    RefreshGroup(*user, type.recoverPhysicalRate_);
    framesInside = 0;
    type.Add_exp(visitors::GroupSize(*user, 0));
}

bool IsAnyWalkerNear(Point address) {
    for (const auto& walker : SchoolManager::GetInstance().playerList_) {
        const Point away = walker->address_ - address;
        // Counts the tile itself and the four beside it; a diagonal neighbour is 2 away and does
        // not hold the hint back.
        if (std::abs(away.x) + std::abs(away.y) < HINT_CLEARANCE) return true;
    }
    return false;
}

void HintAtFirstBonusItem(const Tenant& tenant) {
    if (tenant.param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] < 1) return;
    // Waits until nobody is using the facility or queueing for it.
    if (tenant.IsInUse() || !tenant.orderPlayerList_.IsEmpty()) return;
    AppData& apdat = AppData::GetInstance();
    if (apdat.CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM) || IsAnyWalkerNear(tenant.address_))
        return;
    apdat.ExecEvent(AppData::EVENT_INIT_TENANT_BONUSITEM);
    apdat.ExecEvent(AppData::EVENT_INIT_TENANT_BONUSITEM2);
}

}  // namespace

void Tenant::Update() {
    MyFormBase::Advance(param_.ints[PARAMI_STATECNT]);
    Update_common();
    Update_dormitory();
    if (IsState(STATE_DESTRUCT)) {
        if (param_.ints[PARAMI_STATECNT] >= DESTRUCT_TIME) ChangeState(STATE_VACANT);
        // A facility being torn down serves nobody and builds nothing, but its common work above
        // still ran.
        return;
    }

    const TenantData* type = GetTenantData();
    // A plot without a type has nothing further to do.
    if (!type) return;
    if (IsState(STATE_BUILD)) StepConstruction(*this);
    if (type->useType_ == TenantData::USETYPE_SCHOOL) {
        StepLessons(*this);
    } else if (!type->IsData_dormitory() && !usePlayerList_.IsEmpty()) {
        ServeFirstUser(*this);
    }
}

void Tenant::Update_common() {
    if (param_.ints[PARAMI_BUILDBONUSAROUND_CNT] > 0) --param_.ints[PARAMI_BUILDBONUSAROUND_CNT];
    // Counts just the frames in which the facility is not in use.
    if (!IsInUse()) ++param_.ints[PARAMI_TENANTUSE_GETBONUS_CNT];
    Update_getBonus_eff();
    Update_fukidashi();
    HintAtFirstBonusItem(*this);
}

void Tenant::Finish_build() {
    ChangeState(STATE_TENANT);
    RepaintMap();
    Regist_fukidashi(FUKIDASHITYPE_OPEN, 0);

    AppData& apdat = AppData::GetInstance();
    const TenantData& type = GetType();
    if (type.IsData_practiceGround()) {
        UserData::GetInstance().Build_practiceGround();
    } else if (type.IsData_dormitory() && !apdat.CheckAlreadyEvent(AppData::EVENT_INIT_DORMITORY_BUILD)) {
        // The explanation is shown for the first dormitory only; the event check keeps later ones
        // quiet.
        apdat.ExecEvent(AppData::EVENT_INIT_DORMITORY_BUILD, Require(TenantData::data_dormitoryData).name_);
    }
}

void Tenant::BuildTenant(int tenantDataId) {
    // The type is set before the state changes, so construction starts with its data in place.
    param_.ints[PARAMI_DATAID] = tenantDataId;
    ChangeState(STATE_BUILD);
}

void Tenant::DestructTenant() {
    ChangeState(STATE_DESTRUCT);
    if (const auto area = GetTArea()) area->Proc_finish(false);
    OutUserTPlayers();
}

void Tenant::StrenghTenant() {
    ChangeState(STATE_STRENGH);
    OutUserTPlayers();
}

void Tenant::SetRecordData(int recordIdx, int value) {
    // Adds to the row of the current month, so several calls within a month build up one total.
    record_[AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH]][recordIdx] += value;
}

int Tenant::Get_buildAnimeIndex() const {
    return Get_buildAnimeIndex(param_.ints[PARAMI_STATECNT]);
}

int Tenant::Get_buildAnimeIndex(int cnt) const {
    // With a build time of 89 the span is 90, about 30 frames to each of the three pictures. The
    // end of the span would give 3, which the clamp below brings back to 2, the last index.
    const int third =
        GameUtil::RateConvert(cnt, 0, param_.ints[PARAMI_BUILDTIME] + 1, 0, SITE_PICTURES, true);
    return AppData::ClampMax(third, SITE_PICTURES - 1);
}

}  // namespace game
