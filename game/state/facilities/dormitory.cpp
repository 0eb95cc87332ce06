// Dormitories: the rooms, their curtains, the residents' day, and what the meal and equipment give and cost.
#include <algorithm>
#include <utility>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/facilities/visitors.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/group.h"

namespace game {
namespace {

// Stands for an empty slot, for no room and for a student without a dormitory.
constexpr int NONE = AppData::DATA_NONE;
constexpr const char* DEFAULT_NAME = "野球部員寮<0>";

/// Frames that a resident stays in, whatever the time of day.
constexpr int SHORTEST_STAY = 100;
/// Frames between two residents who leave alone.
constexpr int LEAVING_GAP = 5;
constexpr int GREETING_WAIT = 5;
constexpr int GREETING_SPREAD = 10;
/// How far the left and the right curtain slide open.
constexpr Array<Point, 2> CURTAIN_OPEN_OFFSET = {{-7, 4}, {7, -4}};

// Slot 0 holds an id from the meal table, slots 1 and 2 ids from the item table. Code that reads a
// slot must pick the table to match.
constexpr int MEAL_SLOT = 0;
constexpr int SLOT_NUM = 3;
/// Percent of the meal's recovery that one stay gives.
constexpr int STAY_RECOVERY_PERCENT = 30;
constexpr int EXP_PER_COMFORT = 20;
/// The meal weighs 1 and each of the thirteen raises 0.1, summed in single precision.
constexpr float COMFORT_WEIGHTS = 2.3000002f;
constexpr int COMFORT_FULL = 50;

// A facility whose type is missing counts as no dormitory.
bool IsDormitory(const Tenant& tenant) {
    const TenantData* type = tenant.GetTenantData();
    return type && type->IsData_dormitory();
}

// Needs the window entries that Init_dormitory makes.
int WindowState(const Tenant& dormitory, int room) {
    return dormitory.dormitory_windowP_[room][Tenant::DORMITORY_WINDOWP_STATE];
}

// Meal and equipment

/// NONE for an empty slot, and with `paidOnly` for one that was not paid for.
int SlotContent(const Tenant& dormitory, int slot, bool paidOnly) {
    // One bit for each slot, the meal in bit 0. A flag of 5 means that slots 0 and 2 are paid, so
    // with paidOnly slot 1 gives NONE.
    const bool paid = (dormitory.param_.ints[Tenant::PARAMI_DORMITORY_PARAMUP_FLAG] & 1 << slot) != 0;
    return paid || !paidOnly ? dormitory.param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00 + slot] : NONE;
}

// May be null; the callers take that as no recovery and no comfort.
const DormitoryMealData* Meal(const Tenant& dormitory) {
    return AppData::GetInstance().dormitoryMealData_.Find(SlotContent(dormitory, MEAL_SLOT, false));
}

// The residents' day

void GoOut(Tenant& dormitory, Player& resident) {
    // Steps out from where the group's leader stands. The group is held weakly and may be gone, in
    // which case the position stays.
    if (const auto group = resident.group_.lock(); group && group->leader_)
        resident.pos_ = group->leader_->pos_;
    dormitory.SetTenantOut(&resident);
    if (const int percent = dormitory.Get_useDormitory_recoverRate(); percent > 0) {
        // The whole group recovers, not just this resident. A member for whom RecoverStrength
        // returns false shows no effect.
        for (const auto& member : visitors::GroupMembers(resident)) {
            if (!visitors::RecoverStrength(*member, percent)) continue;
            member->AddScript_effect(Player::EFFID_RECOVER_PHYSICAL, visitors::QueuedWait(*member));
        }
    }
    resident.Init_useTenantParamList();
}

void Sleep(Tenant& dormitory, Player& resident) {
    resident.OnFlag(Player::FLAG_FACE_BOW);
    const int room = dormitory.Get_dormitoryRoomIndex(resident);
    // Waits for a fully open curtain, so one that is still opening finishes its slide first. Once
    // it starts to close, later calls leave it alone.
    if (room != NONE && WindowState(dormitory, room) == Tenant::DORMITORY_WINDOWPSTATE_OPEN) {
        dormitory.Proc_dormitoryCurtain(resident, Tenant::DORMITORYCURTAIN_PROCTYPE_SLEEP);
    }
}

void StepResidents(Tenant& dormitory) {
    if (dormitory.usePlayerList_.IsEmpty()) return;
    const RodovoviForm& clock = Require(AppData::GetInstance().frmRodovovi_);
    const bool goOut = clock.Is_timeJudge(RodovoviForm::TIMEJUDGE_DORMITORY_GOOUT);
    const bool sleep = clock.Is_timeJudge(RodovoviForm::TIMEJUDGE_DORMITORY_SLEEP);
    const bool sleepStart = clock.Is_timeJudge(RodovoviForm::TIMEJUDGE_DORMITORY_SLEEPSTART);
    const bool wakeUp = clock.Is_timeJudge(RodovoviForm::TIMEJUDGE_DORMITORY_WAKEUP);

    // A copy, so that the loop does not depend on usePlayerList_ staying the same while residents
    // go out.
    const visitors::Walkers residents = dormitory.usePlayerList_;
    // Done for everyone before the loop, so that the flag is not put back on a resident whom GoOut
    // has just let out.
    for (const auto& resident : residents) resident->OnFlag(Player::FLAG_NOTDISP);
    for (int i = residents.Size() - 1; i >= 0; --i) {
        Player& resident = *residents[i];
        // Counts up on each call. From a count of 0, the first 99 calls end here and the hundredth
        // lets the resident follow the clock, curtains included.
        if (++resident.schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] < SHORTEST_STAY) continue;
        if (goOut) {
            GoOut(dormitory, resident);
        } else if (sleep) {
            Sleep(dormitory, resident);
        }
        // Checked apart from going out: the curtain is found by the student's room, so it also
        // moves for a resident who has just left.
        if (sleepStart) {
            dormitory.Proc_dormitoryCurtain(resident, Tenant::DORMITORYCURTAIN_PROCTYPE_SLEEP);
        } else if (wakeUp) {
            dormitory.Proc_dormitoryCurtain(resident, Tenant::DORMITORYCURTAIN_PROCTYPE_WAKEUP);
        }
    }
}

void StepWindows(Tenant& dormitory) {
    for (int room = 0; room < dormitory.dormitory_windowP_.Size(); ++room) {
        const int state = WindowState(dormitory, room);
        const int frame = ++dormitory.dormitory_windowP_[room][Tenant::DORMITORY_WINDOWP_STATECNT];
        // Only the two sliding states move on when their time is up. An open or closed window
        // keeps counting without effect until a change of state sets its count back to 0.
        if (frame < Tenant::DORMITORY_WINDOWPTIME[state]) continue;
        if (state == Tenant::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN) {
            dormitory.ChangeDormitoryWindowPState(room, Tenant::DORMITORY_WINDOWPSTATE_OPEN);
        } else if (state == Tenant::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE) {
            dormitory.ChangeDormitoryWindowPState(room, Tenant::DORMITORY_WINDOWPSTATE_CLOSE);
        }
    }
}

// The morning

bool HasHomework(const std::shared_ptr<Player>& walker) {
    return Require(walker->GetPlayerData()).Is_haveHomework();
}

// Ends the stay and resets its count for the next one. It must run before the morning's scripts
// are added, because it clears the script list.
void StepOutside(Player& walker) {
    walker.tenant_.reset();
    walker.schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] = 0;
    walker.OffFlag(Player::FLAG_NOTDISP);
    walker.ClearScript();
}

void SayGoodMorning(Player& walker) {
    walker.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_GOODMORNING,
                                        GREETING_WAIT + GameUtil::Random(GREETING_SPREAD));
}

// Sends the walkers off at intervals, with waits of 5, 10, 15 and so on. Those with homework are
// sent to the school building, and the first in the list greets.
void LeaveOneByOne(const visitors::Walkers& walkers) {
    for (int i = 0; i < walkers.Size(); ++i) {
        Player& walker = *walkers[i];
        StepOutside(walker);
        visitors::ReappearAfter(walker, (i + 1) * LEAVING_GAP);
        if (HasHomework(walkers[i])) {
            walker.AddScript_goPlace_regist(Player::GOTYPE_TENANT_SCHOOL);
        } else {
            walker.Set_nextGoPlace(Player::GOTYPE_DORMITORY, false);
        }
        visitors::ChangeIntoPracticeWear(walker);
        if (i == 0) SayGoodMorning(walker);
    }
}

void LeaveAsOneGroup(const Tenant& dormitory) {
    visitors::Walkers walkers = dormitory.usePlayerList_;
    const auto room = [&](const auto& walker) { return dormitory.Get_dormitoryRoomIndex(*walker); };
    // Sorted by room before the group is formed, because the loop below lets the first walker
    // choose the way and makes the others follow.
    ExchangeSort(walkers, [&](const auto& a, const auto& b) { return room(a) > room(b); });
    SchoolManager::GetInstance().Set_group(true, walkers);

    for (int i = 0; i < walkers.Size(); ++i) {
        Player& walker = *walkers[i];
        StepOutside(walker);
        if (i == 0) {
            walker.Set_nextGoPlace(Player::GOTYPE_DORMITORY, false);
            SayGoodMorning(walker);
        } else {
            walker.AddScript_follow_leader();
        }
    }
}

}  // namespace

// Gives a new dormitory its number, the default meal, two empty equipment slots and one window
// entry for each room. The default meal must be loaded by then.
void Tenant::Init_dormitory() {
    const int number = GetDormitoryTenantUId();
    param_.ints[PARAMI_DORMITORY_UID] = number;
    param_.ints[PARAMI_DORMITORY_ITEMID00] = Require(DormitoryMealData::data_dormitoryMealDefault).id_;
    param_.ints[PARAMI_DORMITORY_ITEMID01] = NONE;
    param_.ints[PARAMI_DORMITORY_ITEMID02] = NONE;
    // Names count from 1: dormitory number 0 is shown as 1.
    param_.strs[PARAMS_DORMITORY_NAME] = MyFormBase::LT(DEFAULT_NAME, number + 1);
    dormitory_windowP_ = decltype(dormitory_windowP_)::Filled(DORMITORY_ROOM_NUM);
}

// Moves the residents' and the windows' counts on by one step, so it has to be called once a
// frame. Other facilities are left alone.
void Tenant::Update_dormitory() {
    if (!IsDormitory(*this)) return;
    StepResidents(*this);
    StepWindows(*this);
}

// Empties the dormitory in the morning. The curtains of the leaving residents close, then
// everybody goes as one group, or singly if even one of them has homework.
void Tenant::SetDormitoryOut() {
    if (usePlayerList_.IsEmpty()) return;
    const visitors::Walkers residents = usePlayerList_;
    visitors::Walkers everyone;
    for (int i = residents.Size() - 1; i >= 0; --i) {
        Proc_dormitoryCurtain(*residents[i], DORMITORYCURTAIN_PROCTYPE_OUT);
        // Gathered before the groups are broken up below; afterwards the members could no longer
        // be found through the residents.
        for (const auto& member : visitors::GroupMembers(*residents[i])) everyone.Add(member);
    }

    if (std::any_of(everyone.begin(), everyone.end(), HasHomework)) {
        for (const auto& resident : residents) SchoolManager::GetInstance().Reorganize_group_one(*resident);
        LeaveOneByOne(everyone);
    } else {
        LeaveAsOneGroup(*this);
    }
    // Cleared last, as LeaveAsOneGroup still reads the list.
    usePlayerList_.Clear();
}

// Rooms

void Tenant::Regist_dormitoryPlayerData(PlayerData& playerData) {
    if (!Is_dormitoryRoomMax()) Regist_dormitoryPlayerData(playerData, Get_dormitoryRoomEmptryIndex());
}

// Puts the student in the room and keeps both sides in step: the room points to the student, and
// the student's record holds this facility's id and the room. A former occupant loses the room.
void Tenant::Regist_dormitoryPlayerData(PlayerData& playerData, int roomIndex) {
    // Both removals come before the new values are written, since they reset the record of the
    // student they remove. This also covers a student who moves within the same dormitory or
    // already has this room.
    Remove_dormitoryPlayerData(roomIndex);
    if (const auto oldHome = playerData.Get_belongDormitry())
        oldHome->RemoveAll_dormitoryPlayerData(playerData);
    playerData.paramI_[PlayerData::PARAMI_DORMITORY_TENANTUID] = GetUId();
    playerData.paramI_[PlayerData::PARAMI_DORMITORY_ROOMINDEX] = roomIndex;
    dormitoryPlayerDatas_[roomIndex] = &playerData;
}

void Tenant::Remove_dormitoryPlayerData(int roomIndex) {
    PlayerData* resident = std::exchange(dormitoryPlayerDatas_[roomIndex], nullptr);
    if (!resident) return;
    resident->paramI_[PlayerData::PARAMI_DORMITORY_TENANTUID] = NONE;
    // Room 0 is a real room, so it is the NONE above that tells that the student has no dormitory.
    resident->paramI_[PlayerData::PARAMI_DORMITORY_ROOMINDEX] = 0;
}

void Tenant::RemoveAll_dormitoryPlayerData() {
    for (int room = 0; room < DORMITORY_ROOM_NUM; ++room) Remove_dormitoryPlayerData(room);
}

// Clears each room that points to this very student.
void Tenant::RemoveAll_dormitoryPlayerData(const PlayerData& playerData) {
    for (int room = 0; room < DORMITORY_ROOM_NUM; ++room) {
        if (dormitoryPlayerDatas_[room] == &playerData) Remove_dormitoryPlayerData(room);
    }
}

// The lowest free room, or NONE when the dormitory is full.
int Tenant::Get_dormitoryRoomEmptryIndex() const {
    for (int room = 0; room < DORMITORY_ROOM_NUM; ++room) {
        if (!dormitoryPlayerDatas_[room]) return room;
    }
    return NONE;
}

bool Tenant::Is_dormitoryRoomMax() const {
    return Get_dormitoryRoomEmptryIndex() == NONE;
}

// Matches the walker to a room by student id, whether or not the walker is inside. Gives NONE for
// somebody who has no room here.
int Tenant::Get_dormitoryRoomIndex(const Player& player) const {
    for (int room = 0; room < DORMITORY_ROOM_NUM; ++room) {
        const PlayerData* resident = dormitoryPlayerDatas_[room];
        if (resident && resident->id_ == player.paramI_[Player::PARAMI_PLAYERDATAID]) return room;
    }
    return NONE;
}

// The room's resident while inside, otherwise null, even if the room is taken.
std::shared_ptr<Player> Tenant::Get_dormitoryUserPlayer(int roomIndex) const {
    for (const auto& user : usePlayerList_) {
        if (Get_dormitoryRoomIndex(*user) == CheckIndex(roomIndex, DORMITORY_ROOM_NUM)) return user;
    }
    return nullptr;
}

// Brings the students' records back in line with the rooms. The room list wins: a student whose
// record does not name this dormitory is registered again in the room that lists them.
void UserData::Proc_returnDormitoryRegist() {
    for (const auto& dormitory : campus::Tenants()) {
        if (!IsDormitory(*dormitory)) continue;
        for (int room = 0; room < Tenant::DORMITORY_ROOM_NUM; ++room) {
            PlayerData* resident = dormitory->dormitoryPlayerDatas_[room];
            if (resident && !resident->IsMyBelongDormitory(*dormitory)) {
                dormitory->Regist_dormitoryPlayerData(*resident, room);
            }
        }
    }
}

// Curtains

void Tenant::ChangeDormitoryWindowPState(int roomIndex, int changeWindowPState) {
    // Each new state starts at frame 0. Without window entries, as in a trial build, nothing
    // happens.
    if (!dormitory_windowP_.IsEmpty()) dormitory_windowP_[roomIndex] = {changeWindowPState, 0};
}

void Tenant::Proc_dormitoryCurtain(Player& player, int procType) {
    const int room = IsDormitory(*this) ? Get_dormitoryRoomIndex(player) : NONE;
    if (room == NONE) return;
    const int state = WindowState(*this, room);
    // An opening curtain counts as open and a closing one as closed, so repeating the same request
    // does not restart the slide.
    const bool open = state == DORMITORY_WINDOWPSTATE_OPEN || state == DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN;
    if (open && (procType == DORMITORYCURTAIN_PROCTYPE_OUT || procType == DORMITORYCURTAIN_PROCTYPE_SLEEP)) {
        ChangeDormitoryWindowPState(room, DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE);
    }
    if (!open && (procType == DORMITORYCURTAIN_PROCTYPE_IN || procType == DORMITORYCURTAIN_PROCTYPE_WAKEUP)) {
        ChangeDormitoryWindowPState(room, DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN);
    }
}

// True only once the curtain has come to rest; a sliding one is not closed yet.
bool Tenant::Is_curtainClose(int roomIndex) const {
    return IsDormitory(*this) && WindowState(*this, roomIndex) == DORMITORY_WINDOWPSTATE_CLOSE;
}

// How far to shift a curtain from its closed place. Closed and open return early, so just the two
// sliding states reach the division and need a time above zero.
Point Tenant::Get_curtainMoveOffPos(int roomIndex, int curtainIndex) const {
    if (!IsDormitory(*this) || Is_curtainClose(roomIndex)) return {};
    const Point open = CURTAIN_OPEN_OFFSET[curtainIndex];
    const int state = WindowState(*this, roomIndex);
    if (state == DORMITORY_WINDOWPSTATE_OPEN) return open;

    const int frames = DORMITORY_WINDOWPTIME[state];
    const int frame = AppData::Clamp(dormitory_windowP_[roomIndex][DORMITORY_WINDOWP_STATECNT], 0, frames);
    const Point slid{open.x * frame / frames, open.y * frame / frames};
    // Closing runs the same way backwards. For the left curtain at frame 5 of 10, opening gives
    // (-3, 2) and closing (-4, 2), as whole-number division drops the fraction.
    return state == DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN ? slid : open - slid;
}

// Meal and equipment

int Tenant::Get_useDormitory_recoverRate() const {
    const DormitoryMealData* meal = Meal(*this);
    // A meal rate of 50 gives 15. A rate of 3 or less comes out as 0, and GoOut then skips the
    // recovery.
    return meal ? meal->recoverPhysicalRate_ * STAY_RECOVERY_PERCENT / 100 : 0;
}

// The building's own upkeep plus that of the filled slots. With chPayMoneyFlag, slots that were
// not paid for add nothing.
int Tenant::Get_dormitory_upKeepCost(bool chPayMoneyFlag) const {
    if (!IsDormitory(*this)) return 0;
    const AppData& apdat = AppData::GetInstance();
    int cost = Get_param(TenantData::TP_UPKEEP);
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        const int id = SlotContent(*this, slot, chPayMoneyFlag);
        if (id == NONE) continue;
        cost += slot == MEAL_SLOT ? apdat.dormitoryMealData_[id].Get_dormitory_upKeepCost()
                                  : apdat.itemData_[id].Get_dormitory_upKeepCost();
    }
    return cost;
}

// Adds up what the meal and the equipment give to one parameter. A meal that raises it by 5 and an
// item that raises it by 10 make 15.
int Tenant::Get_dormitoryBonusParam(int paramUpType, int paramUpId, bool chPayMoneyFlag) const {
    const AppData& apdat = AppData::GetInstance();
    int sum = 0;
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        const int id = SlotContent(*this, slot, chPayMoneyFlag);
        if (id == NONE) continue;
        const Vector<ParamUp> raises = slot == MEAL_SLOT
                                           ? apdat.dormitoryMealData_[id].Get_paramUpList_player()
                                           : apdat.itemData_[id].Get_paramUpList_player(nullptr);
        for (const ParamUp& raise : raises) {
            if (raise.type == paramUpType && raise.paramId == paramUpId) sum += raise.value;
        }
    }
    return sum;
}

int Tenant::Get_dormitory_comfort() const {
    const DormitoryMealData* meal = IsDormitory(*this) ? Meal(*this) : nullptr;
    // Without a meal there is no comfort, whatever the equipment gives.
    if (!meal) return 0;
    int sum = meal->recoverPhysicalRate_;
    for (int id = 0; id < PlayerData::LVPARAMIDX_MAX; ++id) {
        // Divided parameter by parameter, so remainders are lost: 30 in each of two parameters
        // adds 1 + 1, not 3. Slots that were not paid for count here too.
        sum += Get_dormitoryBonusParam(ParamUpTypes::PARAMUPTYPE_LVPARAM, id, false) / EXP_PER_COMFORT;
    }
    for (int id = 0; id < PlayerData::PARAM_STATUS_MAX; ++id) {
        sum += Get_dormitoryBonusParam(ParamUpTypes::PARAMUPTYPE_STATUSPARAM, id, false);
    }
    // A recovery of 50, 3 from levels and 5 from status make 58, which the weights bring down to
    // 25, halfway up the scale that ends at COMFORT_FULL.
    return GameUtil::RateConvert(static_cast<int>(sum / COMFORT_WEIGHTS), 0, COMFORT_FULL, 0,
                                 AppData::EVA_MAX, true);
}

}  // namespace game
