// Tenant: walkers coming in and going out, and the timed use that pays the fee and fills the meter.
#include <algorithm>

#include "framework/base/graph.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/facilities/visitors.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/group.h"

namespace game {
namespace {

// Below zero, so the count in Get_useTenant_dispNumMinIndex passes over whoever holds it.
constexpr int NO_SEAT = -1;
constexpr int EXIT_WAIT = 5;
/// A class leaves in dribs and drabs, up to this many frames later.
constexpr int SCHOOL_EXIT_SPREAD = 15;

struct Curve {
    int from;
    int to;
    int length;
    int edging;

    int At(int x) const { return Graph::Easing(from, to, length, x, edging); }
};
/// Percent of the meter gain, by how busy the gate is: a well-known club fills each meter more slowly.
constexpr Curve METER_RATE{80, 20, 800, 20};
/// Percent, by the facility's own point.
constexpr Curve POINT_CHANCE{50, 80, 300, 100};
// The draw strays from its base by a fifth, but by no less than 2: base 30 gives a spread of 6,
// base 5 gives 2 instead of 1.
constexpr int METER_SPREAD_DIVISOR = 5;
constexpr int METER_SPREAD_MIN = 2;
constexpr int GETPOINT_ADD_MAX = 3;

// Where effects start, from the picture's position. A point rises from the mark that earned it.
constexpr int FIRST_MARK_X = -31;
constexpr int LAST_MARK_X = 24;
constexpr int POINT_EFFECT_Y = -25;
constexpr int SPARKLE_Y = 15;
constexpr int SPARKLE_SOUND_Y = 10;

// Coming in

/// The resident's own greeting, then the hint that follows it; the two run once, together.
void GreetFirstReturn(const PlayerData& resident) {
    AppData& apdat = AppData::GetInstance();
    // RETURN2 stands for the pair, so this one lookup also keeps the RETURN1 script from being
    // repeated.
    if (apdat.CheckAlreadyEvent(AppData::EVENT_INIT_DORMITORY_RETURN2)) return;
    apdat.ExecuteScript(apdat.eventData_[AppData::EVENT_INIT_DORMITORY_RETURN1].execsScript_, true, {}, {}, 0,
                        SubForm::TALK_CHARATYPE_PLAYER, resident.id_);
    apdat.ExecEvent(AppData::EVENT_INIT_DORMITORY_RETURN2);
}

// Takes in the whole group at once, then splits it. Residents join the user list one by one and
// those who live elsewhere are sent home; without a group nobody is added.
void EnterDormitory(Tenant& dormitory, Player& player) {
    const auto group = player.group_.lock();
    // A copy, since sending somebody home regroups.
    const visitors::Walkers slots = group ? group->sub_ : visitors::Walkers();
    for (int slot = 0; slot < slots.Size(); ++slot) {
        const auto& member = slots[slot];
        if (!member) continue;
        const PlayerData& student = Require(member->GetPlayerData());
        if (!student.IsMyBelongDormitory(dormitory)) {
            member->GoHome();
            continue;
        }
        // A second entry for the same member would make ReleaseAll send that walker out twice.
        if (!dormitory.usePlayerList_.Contains(member)) dormitory.usePlayerList_.Add(member);
        dormitory.Proc_dormitoryCurtain(*member, Tenant::DORMITORYCURTAIN_PROCTYPE_IN);
        if (slot == 0) GreetFirstReturn(student);
    }
    SchoolManager::GetInstance().Reorganize_group_one(player);
}

// School passers get no desk unless they are managers or teachers; everyone who is not a passer
// gets one.
bool SitsAtDesk(const Player& player) {
    return !player.IsCharaTypeSchoolPasser() || player.IsCharaTypeSchoolManager() ||
           player.IsCharaTypeSchoolTeacher();
}

// Going out

void SetOff(Player& player, int wait, int oldGoType) {
    // This clears the queue, so it has to come before Set_nextGoPlace, or anything that call
    // queues would be lost.
    visitors::ReappearAfter(player, wait);
    player.Set_nextGoPlace(oldGoType, false);
    player.schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] = 0;
}

void LeaveOneByOne(Player& player) {
    // Read before the regrouping, like the member list, since the whole class goes where its
    // leader was heading.
    const int goType = player.schoolParamI_[Player::SCHOOLPARAMI_GOTYPE];
    const visitors::Walkers members = visitors::GroupMembers(player);
    SchoolManager::GetInstance().Reorganize_group_one(player);
    for (const auto& member : members) {
        SetOff(*member, EXIT_WAIT + GameUtil::Random(SCHOOL_EXIT_SPREAD), goType);
        visitors::ChangeIntoPracticeWear(*member);
    }
}

// Keeps the group whole. The walker must be the leader in slot 0: it gets the wait and the
// destination, while the others are shown at once and merely follow.
void LeaveTogether(Player& player) {
    SetOff(player, EXIT_WAIT, player.schoolParamI_[Player::SCHOOLPARAMI_GOTYPE]);
    const auto group = player.group_.lock();
    for (int slot = 1; group && slot < group->sub_.Size(); ++slot) {
        Player* follower = group->sub_[slot].get();
        if (!follower) continue;
        follower->OffFlag(Player::FLAG_NOTDISP);
        follower->ClearScript();
        follower->AddScript_follow_leader();
        follower->schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] = 0;
    }
}

// Works from a copy, because SetTenantOut removes each walker from usePlayerList_, which may be
// the very list passed in. The copy also keeps the walkers alive until the loop is done.
void ReleaseAll(Tenant& tenant, visitors::Walkers& list) {
    const visitors::Walkers walkers = list;
    for (int i = walkers.Size() - 1; i >= 0; --i) tenant.SetTenantOut(walkers[i].get());
    list.Clear();
}

// The use

int DrawMeterGain(int groupSize) {
    const auto& bases = Tenant::TENANTUSE_METERADD_BASE;
    // Needs a group size of at least 1, as 0 would index -1. Sizes beyond the table use its last
    // entry: with four entries, a group of six reads index 3.
    const int base = bases[std::min(groupSize, bases.Size()) - 1];
    const int spread = std::max(base / METER_SPREAD_DIVISOR, METER_SPREAD_MIN);
    const int draw = GameUtil::Random(2 * spread);
    const int fans = UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_FAN);
    const int rate = METER_RATE.At(SchoolManager::GetInstance().Get_eva_appearNum(fans));
    // Worked in whole numbers: base 20, spread 4, draw 3 and rate 50 give 19 * 50 / 100 = 9. The
    // floor of 1 keeps a small base at a low rate from adding nothing.
    return std::max((base - spread + draw) * rate / 100, 1);
}

// The group of the first user pays, one price per slot: a price of 30 and four slots make 120.
// With nobody in the list, one price is taken.
void TakeFee(const Tenant& tenant) {
    const int payers =
        tenant.usePlayerList_.IsEmpty() ? 1 : visitors::GroupSize(*tenant.usePlayerList_[0], 1);
    const int fee = tenant.Get_param(TenantData::TP_PRICE) * payers;
    if (fee <= 0) return;
    AppData& apdat = AppData::GetInstance();
    const Point at = tenant.GetPictureSpos();
    apdat.AddEffectVStop(AppData::EFID_GET_MONEY, at.x, at.y, 0, {fee});
    apdat.AddMoney(fee, UserData::RECORD_ID_TENANT);
}

void EarnPoint(int researchPointId) {
    UserData& udat = UserData::GetInstance();
    udat.AddResearchPoint(researchPointId, 1);
    udat.Add_researchSchoolPoint(researchPointId, UserData::RESEARCHSCHOOLP_IDX_VALUE, 1);
}

void EarnPointAtMark(const Tenant& tenant, int mark) {
    const int researchPointId = tenant.Get_tenantResearchPointId();
    const int markX =
        GameUtil::RateConvert(mark, 0, Tenant::TENANTUSE_METERNUM_MAX, FIRST_MARK_X, LAST_MARK_X, true);
    const Point at = tenant.GetPictureSpos() + Point{markX, POINT_EFFECT_Y};
    AppData::GetInstance().AddEffectVStop(AppData::EFID_RODOVOVI_GET_RESEARCHPOINT, at.x, at.y, 0,
                                          {researchPointId});
    EarnPoint(researchPointId);
}

void EarnBonusItem(Tenant& tenant) {
    Vector<int>& ints = tenant.param_.ints;
    // Takes off one full meter instead of setting zero, so the surplus counts towards the next
    // item: were full 100, a meter of 104 would keep 4.
    ints[Tenant::PARAMI_TENANTUSE_METER_VALUE] -= Tenant::TENANTUSE_METER_MAX;
    ++ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM];
    // GETNUM counts the items of this use, as Init_tenantUse sets it to 0; HAVENUM is not reset
    // there and runs on.
    ++ints[Tenant::PARAMI_TENANTUSE_GETBONUS_GETNUM];
    ints[Tenant::PARAMI_TENANTUSE_GETBONUS_CNT] = Tenant::TENANTUSE_BONUSITEM_ANIME[2];
    ints[Tenant::PARAMI_TENANTUSE_GETPOINT_CNT] = Tenant::TENANTUSE_GETPOINT_ANIME_TIME[1];

    AppData& apdat = AppData::GetInstance();
    const Point at = tenant.GetPictureSpos();
    apdat.AddEffectAnime(AppData::EFID_RODOVOVI_KIRAN, at.x, at.y + SPARKLE_Y, 0, 0);
    if (GameCamera::Is_inScreen(at.x, at.y + SPARKLE_SOUND_Y)) apdat.PlaySe(RESSOUND_SND_SE_KIRAN1);
}

void FillMeter(Tenant& tenant, int frame, int frames) {
    Vector<int>& ints = tenant.param_.ints;
    int& meter = ints[Tenant::PARAMI_TENANTUSE_METER_VALUE];
    int& rest = ints[Tenant::PARAMI_TENANTUSE_METER_ADD_REST];
    // The + 1 makes the steps large enough to spend the gain in time, and the last frame takes
    // whatever is left. A gain of 25 over 10 frames goes in as eight steps of 3, one of 1 and a
    // last one of 0.
    const int step =
        frame >= frames ? rest : std::min(ints[Tenant::PARAMI_TENANTUSE_METER_ADD] / frames + 1, rest);
    const int oldMark = Tenant::Get_tenantUse_meterNum(meter);
    meter += step;
    rest -= step;

    const int mark = Tenant::Get_tenantUse_meterNum(meter);
    // Only a newly reached even mark earns: going from 5 to 6 does, from 6 to 7 does not.
    if (mark > oldMark && mark % 2 == 0 && tenant.GetType().EarnsResearchPoint())
        EarnPointAtMark(tenant, mark);
    // Comes last, since taking the item lowers the meter and the marks must be judged on the
    // filled one.
    if (meter >= Tenant::TENANTUSE_METER_MAX) EarnBonusItem(tenant);
}

}  // namespace

bool Tenant::SetTenantIn(Player& player) {
    const TenantData& type = GetType();
    // A dormitory takes in the whole group by itself; elsewhere just the given walker joins the
    // list.
    if (type.IsData_dormitory()) {
        EnterDormitory(*this, player);
        return true;
    }
    if (type.IsData_school()) {
        // Chosen before the walker joins the list, or the seat number left from an earlier visit
        // would be counted too.
        player.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID] =
            SitsAtDesk(player) ? Get_useTenant_dispNumMinIndex() : NO_SEAT;
    }
    usePlayerList_.Add(player.shared_from_this());
    return true;
}

bool Tenant::SetTenantOut(Player* player) {
    if (!player) return false;
    // Holds the walker for the rest of the method, as the list entry removed below may be the last
    // other owner.
    const auto walker = player->shared_from_this();
    Update_dispInTenant_out(*walker);
    for (const auto& member : visitors::GroupMembers(*walker)) {
        Proc_dormitoryCurtain(*member, DORMITORYCURTAIN_PROCTYPE_OUT);
    }
    usePlayerList_.RemoveElement(walker);
    walker->tenant_.reset();

    if (GetType().IsData_school()) {
        LeaveOneByOne(*walker);
    } else {
        LeaveTogether(*walker);
    }
    return true;
}

void Tenant::OutUserTPlayers() {
    ReleaseAll(*this, usePlayerList_);
    ReleaseAll(*this, orderPlayerList_);
}

// Prepares one run of the timed use; Update_tenantUse then plays it frame by frame and moves
// METER_ADD_REST into the meter. An empty list leaves the state untouched.
void Tenant::Init_tenantUse() {
    if (usePlayerList_.IsEmpty()) return;
    Player& leader = *usePlayerList_[0];
    Change_tenantUseState(TENANTUSE_ANIME_01_WAIT);
    const int groupSize = visitors::GroupSize(leader, 1);
    if (groupSize == 0) return;

    const int gain = DrawMeterGain(groupSize);
    Vector<int>& ints = param_.ints;
    ints[PARAMI_TENANTUSE_METER_VALUE_INIT] = ints[PARAMI_TENANTUSE_METER_VALUE];
    ints[PARAMI_TENANTUSE_METER_ADD] = gain;
    ints[PARAMI_TENANTUSE_METER_ADD_REST] = gain;
    ints[PARAMI_TENANTUSE_GETBONUS_GETNUM] = 0;
    ints[PARAMI_TENANTUSE_GETPOINT_CNT] = 0;
    ints[PARAMI_TENANTUSE_GETPOINT_ADD] = 1 + GameUtil::Random(GETPOINT_ADD_MAX);
    Init_dispInTenant(leader);
}

// Each call is one frame, and true comes back only on the frame that ends the use. A state lasts
// as many frames as TENANTUSE_ANIME_TIME gives it, then the next one starts; after 05_WAIT comes
// NONE.
bool Tenant::Update_tenantUse() {
    if (!IsInUse()) return false;
    const int state = param_.ints[PARAMI_TENANTUSE_STATE];
    const int frame = ++param_.ints[PARAMI_TENANTUSE_STATECNT];
    const int frames = TENANTUSE_ANIME_TIME[state];
    if (param_.ints[PARAMI_TENANTUSE_GETPOINT_CNT] > 0) --param_.ints[PARAMI_TENANTUSE_GETPOINT_CNT];

    // The counter is raised before it is read, so the first frame is 1 and the fee is taken once
    // in each run.
    if (state == TENANTUSE_ANIME_01_WAIT && frame == 1) TakeFee(*this);
    if (state == TENANTUSE_ANIME_04_METERADD) FillMeter(*this, frame, frames);
    if (frame >= frames) {
        const bool over = state >= TENANTUSE_ANIME_05_WAIT;
        // Needs the TENANTUSE_ANIME numbers to follow one another without gaps.
        Change_tenantUseState(over ? TENANTUSE_ANIME_00_NONE : state + 1);
        if (over) return true;
    }
    if (!usePlayerList_.IsEmpty()) Update_dispInTenant(*usePlayerList_[0]);
    return false;
}

void Tenant::Change_tenantUseState(int nextState) {
    param_.ints[PARAMI_TENANTUSE_STATE] = nextState;
    param_.ints[PARAMI_TENANTUSE_STATECNT] = 0;
}

int Tenant::Get_tenantUse_meterNum(int value) {
    return GameUtil::RateConvert(value, 0, TENANTUSE_METER_MAX, 0, TENANTUSE_METERNUM_MAX, true);
}

void Tenant::Proc_useTenantGetPoint(Player* effect_player) {
    const TenantData& type = GetType();
    if (!type.EarnsResearchPoint()) return;
    // With a chance of 60, a draw of 59 earns the point and a draw of 60 does not.
    if (GameUtil::Random(100) >= POINT_CHANCE.At(Get_param(type.useGetPointType_))) return;
    const int researchPointId = Get_tenantResearchPointId();
    if (effect_player) effect_player->Add_effect(Player::EFFID_GET_RESEARCHPOINT, 0, {researchPointId});
    EarnPoint(researchPointId);
}

// Finds the seat with the fewest users; on a tie the lowest number wins, as min_element returns
// the first. Counts of 1, 0, 0 give seat 1.
int Tenant::Get_useTenant_dispNumMinIndex() const {
    Array<int, USETENANT_DISPNUM_MAX> seated{};
    for (const auto& user : usePlayerList_) {
        const int seat = user->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID];
        if (seat >= 0 && seat < seated.Size()) ++seated[seat];
    }
    return static_cast<int>(std::min_element(seated.begin(), seated.end()) - seated.begin());
}

}  // namespace game
