/*
 * Steps the school map once per update and finds things in its lists. An update lets newcomers in,
 * then steps the walkers, the facilities and the practice areas, and after them the gate, the club
 * and whatever is tied to a moment of the day. The clock is held as a new and an old minute, so a
 * span can be read across midnight. Taking out a walker or a facility first undoes the ties that
 * others have with it, and only then drops it from the owning list.
 */
#include "game/world/school/school_manager.h"

#include "game/shell/app_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/mapchip_main.h"
#include "game/world/school/group.h"
#include "game/world/school/t_area.h"
#include "game/world/school/walkers.h"
#include "resources/sound.h"

namespace game {

using namespace school;

namespace {

constexpr int MINUTES_PER_DAY = 1440;

void UpdateWalkers(SchoolManager& manager) {
    // Runs from the back, since Delete_player() shortens the list. With walkers A, B and C,
    // deleting B at index 1 moves C down to 1, and the loop goes on to A at 0, so nobody is
    // skipped or stepped twice.
    for (int i = manager.playerList_.Size() - 1; i >= 0; --i) {
        const auto walker = manager.playerList_[i];
        walker->Update_school();
        if (walker->CheckFlag(Player::FLAG_SCHOOL_DELETE)) manager.Delete_player(walker);
    }
}

/// By index and with a reference of its own, since a step may change the list.
template <class T>
void UpdateEach(const Vector<std::shared_ptr<T>>& list) {
    // The size is read again on each pass, so an element that a step adds at the end is still
    // updated in this round.
    for (int i = 0; i < list.Size(); ++i) {
        const auto element = list[i];
        element->Update();
    }
}

void UpdateClub(UserData& udat) {
    udat.Update_school();
    udat.Update_researchSchoolPoint_effect();
    if (udat.Is_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD)) SchoolPointLvUpData::Check_lvUp();
    NameValueBonusData::Check_nameValueBonusGet();
    TenantData::Proc_updateExistInfo();
}

void RunDailyMoments(SchoolManager& manager) {
    AppData& apdat = AppData::GetInstance();
    const bool morning = IsTime(RodovoviForm::TIMEJUDGE_SCHOOL_CHIME_MORNING);
    // The chime sounds morning and night alike; the blocked-route event and the holiday message
    // belong to the morning alone.
    if (morning || IsTime(RodovoviForm::TIMEJUDGE_SCHOOL_CHIME_NIGHT)) apdat.PlaySe(RESSOUND_SND_SE_CHIME);
    if (morning && manager.Is_school_notRoute()) apdat.ExecEvent(AppData::EVENT_NOT_GOTO_SCHOOL);
    if (morning && UserData::GetInstance().Is_summerVacation()) {
        apdat.AddPopupMessage(UserData::POPUPID_VACATION_SUMMER);
    }
    if (IsTime(RodovoviForm::TIMEJUDGE_DORMITORY_PARAMUP)) manager.Proc_dormitory_paramUp();
    if (IsTime(RodovoviForm::TIMEJUDGE_TOUNAMENT_ENTRY_ANNOUNCE)) manager.AnnounceTournamentEntries();
}

/// Closes the gap that a follower leaves, or those behind it would have nobody to follow.
void LeaveFile(Player& follower) {
    // A walker without a group, or whose group is already gone, has no file to leave.
    const auto group = follower.group_.lock();
    if (!group) return;
    group->sub_.Remove(&follower);
    follower.group_.reset();
    // Orders are dealt out again from 0. If the second of three followers leaves, the third goes
    // from order 2 to 1. Empty places are passed over, as loading can leave them in the list.
    for (int i = 0; i < group->sub_.Size(); ++i) {
        if (group->sub_[i]) group->sub_[i]->schoolParamI_[Player::SCHOOLPARAMI_GROUPORDER] = i;
    }
}

}  // namespace

SchoolManager& SchoolManager::GetInstance() {
    if (!instance) {
        // The pointer is set before Init() runs, so a call back to GetInstance() from there finds
        // this object instead of making another.
        instance = new SchoolManager();
        instance->Init();
    }
    return *instance;
}

void SchoolManager::Init() {
    *this = SchoolManager();
    // The assignment above resets every field, these pointers included, so they have to be set
    // after it.
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
}

void SchoolManager::Update_main() {
    ++paramI_[PARAMI_STATECNT];
    if (paramI_[PARAMI_TENANT_LVUP_NOTDISPINFO_CNT] > 0) --paramI_[PARAMI_TENANT_LVUP_NOTDISPINFO_CNT];
    Proc_check_existPracticeGround();
    // Comes before the walkers are stepped, so that anyone it adds to the list moves in the same
    // update.
    Update_appear();
    UpdateWalkers(*this);
    UpdateEach(tenantList_);
    UpdateEach(tAreaList_);
    Update_schoolGate();
    UpdateClub(*udat_);
    RunDailyMoments(*this);
}

void SchoolManager::Update_build() {
    // A reduced step: walkers, practice areas, the gate, the counters and the daily moments all
    // stand still.
    for (const auto& tenant : tenantList_) tenant->Update_common();
    udat_->Update_researchSchoolPoint_effect();
}

void SchoolManager::Draw_insert(Graphics& g, bool isStaticRender) {
    if (isStaticRender) return;
    for (const auto& walker : playerList_) walker->Draw_insert(g, false);
    for (const auto& tenant : tenantList_) tenant->Draw_insert(g, false);
    for (const auto& area : tAreaList_) area->Draw_insert(g, false);
    Draw_schoolGate(g);
}

void SchoolManager::Set_minute_now(int minute) {
    // The exchange stores the new minute and hands back the one it replaces. A second call with
    // the same minute therefore makes the progress 0.
    paramI_[PARAMI_MINUTE_OLD] = std::exchange(paramI_[PARAMI_MINUTE_NOW], minute);
}

int SchoolManager::Get_minute_progress() const {
    const int minutes = paramI_[PARAMI_MINUTE_NOW] - paramI_[PARAMI_MINUTE_OLD];
    // A negative difference means that midnight has passed: from 1438 to 3 gives -1435, and adding
    // 1440 makes it 5 minutes.
    return minutes < 0 ? minutes + MINUTES_PER_DAY : minutes;
}

std::shared_ptr<Player> SchoolManager::GetPlayer_fromSchoolId(int schoolId) const {
    return FindFirst(playerList_, [=](const Player& walker) { return SchoolIdOf(walker) == schoolId; });
}

std::shared_ptr<Group> SchoolManager::GetGroup_fromUId(int groupUId) const {
    return FindFirst(groupList_, [=](const Group& group) { return group.uid_ == groupUId; });
}

std::shared_ptr<Tenant> SchoolManager::GetTenant_fromUId(int tenantUId) const {
    return FindFirst(tenantList_, [=](const Tenant& tenant) { return tenant.GetUId() == tenantUId; });
}

std::shared_ptr<TArea> SchoolManager::GetTArea_fromUId(int tAreaUId) const {
    return FindFirst(tAreaList_,
                     [=](const TArea& area) { return area.paramI_[TArea::PARAMI_UID] == tAreaUId; });
}

std::shared_ptr<Tenant> SchoolManager::GetTenantFromAddress(int goalAddressX, int goalAddressY) const {
    return FindFirst(tenantList_, [=](const Tenant& tenant) {
        // Any tile that the facility covers will do as the goal, not just its own address.
        for (const MapchipMain* tile : tenant.mapchips_) {
            if (tile && tile->address_ == Point{goalAddressX, goalAddressY}) return true;
        }
        return false;
    });
}

std::shared_ptr<Player> SchoolManager::Get_attendancePlayer() const {
    return FindFirst(playerList_, [](const Player& walker) { return walker.IsCharaTypeSchoolPlayer(); });
}

void SchoolManager::Delete_player(std::shared_ptr<Player> player) {
    LeavePlaces(*player);
    // Residents who follow another into a dormitory are listed there without knowing it.
    for (const auto& tenant : tenantList_) tenant->usePlayerList_.Remove(player.get());
    Delete_group(*player);
    LeaveFile(*player);
    playerList_.Remove(player.get());
    // Comes after the removal, so that the counts by kind are taken without this walker.
    Update_charaTypeNum();
}

void SchoolManager::Delete_tenant(std::shared_ptr<Tenant> tenant) {
    if (const auto area = tenant->GetTArea()) {
        // Goes through a copy, as going home may take a walker off the area's own list. Members
        // who by now belong to another area are left alone.
        for (const auto& member : Walkers(area->playerList_)) {
            if (member->tArea_.lock() == area) member->GoHome();
        }
        for (const auto& lateComer : Walkers(area->standbyList_)) lateComer->GoHome();
        tAreaList_.Remove(area.get());
    }
    tenantList_.Remove(tenant.get());
}

}  // namespace game
