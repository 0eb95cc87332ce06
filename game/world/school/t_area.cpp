// TArea: the course of one practice, from the gathering to the experience it pays.
#include "game/world/school/t_area.h"

#include "framework/graphics/graphics.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/school/drill_table.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// Updates between the forming of the groups and the call to begin.
constexpr int PREPARE_TIME = 100;

/// The ground's practice effect (x) and the factor on experience that it gives (y).
constexpr PointF WEAK_GROUND{10, 1};
constexpr PointF STRONG_GROUND{500, 5};
// Drawn anew for each member, so two members of one practice can earn different amounts.
constexpr Array EXP_LUCK = {0.95f, 1.05f};
/// Percent chance that the experience goes to batting rather than to fielding, by the practice policy.
constexpr Array BATTING_EXP_CHANCE = {100, 0, 50, 50};

// Proc_finish leaves its members and groups in the lists, and they are cleared here on the next
// update. The minutes must restart too, or the next drill would end early.
void BeginGathering(TArea& area) {
    area.playerList_.Clear();
    area.standbyList_.Clear();
    area.tAreaGroupList_.Clear();
    area.paramI_[TArea::PARAMI_MINUTE_PROGRESS] = 0;
    area.ChangeState(TArea::STATE_P10_GATHER);
}

// The hour is checked after the groups are formed, so a gathering that fills up too late still
// goes to the finish instead of to the preparation.
void Gather(TArea& area) {
    if (area.Update_p10_gather()) {
        area.Create_tAreaGroup();
        area.ChangeState(TArea::STATE_P11_WAIT_PREPARE);
    }
    // With nobody here there is no one to send off, and the area stays in the gathering state
    // whatever the hour.
    if (area.playerList_.IsEmpty() && area.standbyList_.IsEmpty()) return;
    // Gathering needs both judgements to hold, while a running drill asks only for the second.
    if (!IsTime(RodovoviForm::TIMEJUDGE_PRACTICE_GATHER) || !IsTime(RodovoviForm::TIMEJUDGE_PRACTICE)) {
        area.ChangeState(TArea::STATE_P23_FINISH);
    }
}

void CallToBegin(TArea& area) {
    for (const auto& member : area.playerList_) {
        member->Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_PRACTICE_START);
    }
    area.ChangeState(TArea::STATE_P20_MOVEPOSITION);
    // The list is tested first because the introduction is given its first member. The second
    // event runs only if IntroduceOnce returns true.
    if (!area.playerList_.IsEmpty() &&
        IntroduceOnce(AppData::EVENT_INIT_PRACTICE_START, *area.playerList_[0],
                      SubForm::SPPROCTYPE_CHEER | SubForm::SPPROCTYPE_FACE_GLAD)) {
        area.apdat_->ExecEvent(AppData::EVENT_INIT_PRACTICE_START2);
    }
}

// Goes by whether FrontCommand finds something for a member, and compares no positions. An area
// without groups passes at once.
bool IsEveryoneInPlace(const TArea& area) {
    for (const auto& group : area.tAreaGroupList_) {
        if (FindFirst(group->playerList_, FrontCommand)) return false;
    }
    return true;
}

void BeginDrill(TArea& area) {
    // The policy is copied so that a change made by the club during the drill alters neither its
    // length nor the experience it pays.
    const UserData& udat = UserData::GetInstance();
    area.Set_practicePolicy_amountLv(udat.Get_practice_amountLv());
    area.Set_practicePolicy_policy(udat.Get_practice_policyId());
    area.SetScript_prepare();
    area.ChangeState(TArea::STATE_P22_MAIN);
}

// Runs on each update of the drill. Late-comers are let in before experience is stocked, and the
// drill ends when its minutes are used up or the practice hours are over, whichever comes first.
// The finish itself follows on the next update.
void RunDrill(TArea& area) {
    const int minutes = area.paramI_[TArea::PARAMI_MINUTE_PROGRESS] +=
        area.schoolManager_->Get_minute_progress();
    area.Join_practice_middle();
    for (const auto& member : area.playerList_) member->Stock_exp(1);
    if (minutes >= UserData::PRACTICE_AMOUNTLV_PRACTICETIME[area.Get_practicePolicy_amountLv()] ||
        !IsTime(RodovoviForm::TIMEJUDGE_PRACTICE)) {
        area.ChangeState(TArea::STATE_P23_FINISH);
    }
}

}  // namespace

// ---- The school's practice grounds ----

std::shared_ptr<TArea> SchoolManager::CreateTArea(Tenant& tenant) {
    const auto area = std::make_shared<TArea>();
    area->Set_tenant(tenant);
    // The uid is the smallest free one, so the area has to join the list below before another is
    // created, or both would get the same.
    area->paramI_[TArea::PARAMI_UID] = TArea::GetTArea_fromUId();
    area->address_ = tenant.address_;
    area->paramI_[TArea::PARAMI_PRACTICE_GROUNDTYPE] =
        tenant.GetType().mapchipPattern_ == TenantData::MAPCHIPPATTERN_3_3 ? TArea::PRACTICEGROUNDTYPE_3_3
                                                                           : TArea::PRACTICEGROUNDTYPE_4_4;
    // The facility's own tile is the one in the right-bottom corner.
    const Vector3D anchor = GameCamera::ConvertAddressToGlobal(tenant.address_);
    // The anchor is the left-bottom point of its tile: the right edge lies one tile further and
    // the ground extends left and up from there. With a side of 3 tiles and an anchor 10 tiles
    // along, it spans 8 to 11.
    const float side = GroundSide(*area) * TILE;
    const float right = anchor.x_ + TILE;
    const float bottom = anchor.z_;
    // In the order of the CONNERPOS_ indices: left-top, right-top, right-bottom, left-bottom.
    area->connerPos_ = {{right - side, 0, bottom + side},
                        {right, 0, bottom + side},
                        {right, 0, bottom},
                        {right - side, 0, bottom}};
    tAreaList_.Add(area);
    return area;
}

void SchoolManager::Proc_check_existPracticeGround() {
    const auto isGround = [](const Tenant& tenant) { return tenant.GetType().IsData_practiceGround(); };
    is_existPracticeGround_ = FindFirst(tenantList_, isGround) != nullptr;
}

// Prefers the first member of a practice between the move to positions and the main drill, both
// included. Failing that, it takes a school player who belongs to an area, and the result is null
// if there is none.
std::shared_ptr<Player> SchoolManager::Get_practiceStartPlayer() const {
    const auto underWay = FindFirst(tAreaList_, [](const TArea& area) {
        return !area.IsStateUnder(TArea::STATE_P20_MOVEPOSITION, false) &&
               area.IsStateUnder(TArea::STATE_P22_MAIN, true) && !area.playerList_.IsEmpty();
    });
    if (underWay) return underWay->playerList_[0];
    return FindFirst(playerList_, [](const Player& walker) {
        return walker.IsCharaTypeSchoolPlayer() && !walker.tArea_.expired();
    });
}

// ---- States ----

TArea::TArea() : apdat_(&AppData::GetInstance()), schoolManager_(&SchoolManager::GetInstance()) {}

// Puts everything back to the values of a new area, uid, corners and facility included, so the
// area must be set up again afterwards. The shared ownership of the object is not affected by the
// assignment.
void TArea::Init() {
    *this = TArea();
}

// Held weakly, so the area does not keep a removed facility alive. The tenant must already be
// owned by a shared pointer.
void TArea::Set_tenant(Tenant& tenant) {
    tenant_ = tenant.shared_from_this();
}

int TArea::GetTArea_fromUId() {
    return SmallestFreeId([](int uid) { return SchoolManager::GetInstance().GetTArea_fromUId(uid); });
}

void TArea::Update() {
    // Counted before the state is handled, so the first update in a state sees 1.
    // Update_p10_gather relies on this.
    const int count = ++paramI_[PARAMI_STATECNT];
    switch (paramI_[PARAMI_STATE]) {
        case STATE_P00_INIT: BeginGathering(*this); break;
        case STATE_P10_GATHER: Gather(*this); break;
        case STATE_P11_WAIT_PREPARE:
            if (count >= PREPARE_TIME) CallToBegin(*this);
            break;
        case STATE_P20_MOVEPOSITION:
            if (IsEveryoneInPlace(*this)) ChangeState(STATE_P21_PREPARE);
            break;
        case STATE_P21_PREPARE: BeginDrill(*this); break;
        case STATE_P22_MAIN: RunDrill(*this); break;
        case STATE_P23_FINISH: Proc_finish(); break;
    }
    // Groups are updated in whatever state the area is, including those formed a moment ago and
    // those of a practice that has just finished.
    for (const auto& group : tAreaGroupList_) group->Update();
}

// The count must restart with the state, since the waiting time and the choice of the drill are
// both timed by it.
void TArea::ChangeState(int state) {
    paramI_[PARAMI_STATE] = state;
    paramI_[PARAMI_STATECNT] = 0;
}

bool TArea::IsStateUnder(int state, bool isIncludeState) const {
    return paramI_[PARAMI_STATE] < state || (isIncludeState && IsState(state));
}

// While nobody is here the count is held at 0. The first update with a member therefore sees 1 and
// draws the drill, once per gathering unless everyone leaves again, and before the required number
// of members is asked for.
bool TArea::Update_p10_gather() {
    if (playerList_.IsEmpty()) {
        paramI_[PARAMI_STATECNT] = 0;
        return false;
    }
    if (paramI_[PARAMI_STATECNT] == 1) Decide_practice();
    if (playerList_.Size() < GetStartMinNum()) return false;
    // Counts gatherings that found enough members, not drills drawn. If the very first one fails,
    // the next still gets the swing drill.
    ++UserData::GetInstance().paramI_[UserData::PARAMI_PRACTICE_DECIDENUM];
    return true;
}

void TArea::Decide_practice() {
    const bool isFirstEver = UserData::GetInstance().paramI_[UserData::PARAMI_PRACTICE_DECIDENUM] == 0;
    // The drawn index is used directly as the practice id, so the columns of the rate table must
    // follow the order of the PRACTICE_ constants.
    paramI_[PARAMI_PRACTICE_ID] =
        isFirstEver ? PRACTICE_00_SWING
                    : GameUtil::GetAryRateIndex2(PRACTICE_SELECTRATE[Get_practicePolicy_policy()]);
}

// ---- The end of a practice ----

void TArea::Proc_finish(bool addExp) {
    // The lists of a practice that has just ended linger for a frame; those members have gone their ways.
    if (IsState(STATE_P00_INIT)) playerList_.Clear();
    // Late-comers still waiting are put in line first, so they are released and paid like the
    // others.
    for (const auto& lateComer : standbyList_) TakePlaceInLine(playerList_, *lateComer);
    standbyList_.Clear();

    for (int i = 0; i < playerList_.Size(); ++i) {
        Player& member = *playerList_[i];
        member.ClearScript();
        member.ChangeSeb(Player::SEB_CHARA_WALK);
        // The scripts of the drills test this link, and the swing drill stops repeating once it is
        // gone.
        member.tArea_.reset();
        member.ReleaseBall();
        // Worked out even when no experience is to be given, so the facility must still exist in
        // that case too.
        const float rate = Get_addExp_multiRate();
        const int kind = Get_addExp_lvParamIndex(member);
        member.Start_addExp(addExp ? rate : 0, kind, i, playerList_.Size());
    }
    Reorganize_group_finishPractice();
    // Leaders are known only after the regrouping above, so this has to be a second pass.
    for (const auto& member : playerList_) {
        if (member->IsGroupLeader()) member->Set_nextGoPlace(Player::GOTYPE_PRACTICEGROUND, false);
    }
    if (!playerList_.IsEmpty() && !apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_PRACTICE_END)) {
        apdat_->ExecEvent(AppData::EVENT_INIT_PRACTICE_END);
    }
    ChangeState(STATE_P00_INIT);
}

// Splits the members by where they go next, so that no group mixes those bound for the dormitory
// with the others. Each destination has to be set before it is read.
void TArea::Reorganize_group_finishPractice() {
    Walkers toDormitory, elsewhere;
    for (const auto& member : playerList_) {
        member->Set_nextGoPlace(Player::GOTYPE_PRACTICEGROUND, true);
        const bool turnsIn = member->paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX] == Player::GOTYPE_DORMITORY;
        (turnsIn ? toDormitory : elsewhere).Add(member);
    }
    schoolManager_->Reorganize_group(toDormitory, false, true);
    schoolManager_->Reorganize_group(elsewhere, false, false);
}

float TArea::Get_addExp_multiRate() const {
    const float effect = Require(tenant_.lock()).Get_practiceEffValue(Get_practicePolicy_amountLv());
    const float luck = DrawBetween(EXP_LUCK[0], EXP_LUCK[1]);
    // The two grounds are points on a line: an effect of 255, halfway between 10 and 500, gives a
    // factor of 3 before luck.
    return GameUtil::RateConvert(effect, WEAK_GROUND.x, STRONG_GROUND.x, WEAK_GROUND.y, STRONG_GROUND.y,
                                 false) *
           luck;
}

int TArea::Get_addExp_lvParamIndex(const Player& player) const {
    // Policy 0 pays batting and policy 1 fielding; under 2 and 3 each member has an even chance of
    // either.
    return Chance(BATTING_EXP_CHANCE[Get_practicePolicy_policy()])
               ? PlayerData::LVPARAMIDX_BATTER
               : StudentOf(player).Get_addExp_deffenceId();
}

// ---- Drawing ----

void TArea::Draw_insert(Graphics& g, bool isStaticRender) {
    const auto tenant = tenant_.lock();
    // Only moving pictures are skipped when the facility is out of the window. A static render
    // draws the groups regardless, and so does an area whose facility is gone.
    if (!isStaticRender && tenant && !UserData::GetInstance().Is_inWindow(*tenant)) return;
    for (const auto& group : tAreaGroupList_) group->Draw_insert(g, isStaticRender);
}

void TArea::Draw(Graphics& g) {
    g.SetColor(255, 0, 0);
    for (int i = 0; i < CONNERPOS_MAX; ++i) {
        const Point from = GameCamera::ConvertGlobalToCamera(connerPos_[i]);
        // The remainder joins the last corner to the first and closes the outline.
        const Point to = GameCamera::ConvertGlobalToCamera(connerPos_[(i + 1) % CONNERPOS_MAX]);
        g.DrawLine(from.x, from.y, to.x, to.y);
    }
}

}  // namespace game
