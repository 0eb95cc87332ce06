// Player: where a walker goes next. First the kind of place is drawn, then its tiles, then the route.
#include <algorithm>
#include <numeric>

#include "framework/base/log.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/route_search.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

using Tenants = Vector<std::shared_ptr<Tenant>>;
using GoTypeWeights = Array<int, Player::GOTYPE_MAX>;

// Facility, school building, home, dormitory, practice, cheering
constexpr GoTypeWeights GOTYPERATE_BASEDATA_PLAYER = {100, 10, 20, 30, 100, 0};
// Guests have no weight for practice or the dormitory. A guest who lives in the dormitory gets
// there through the fallback at the end of WeighGoTypes.
constexpr GoTypeWeights GOTYPERATE_BASEDATA_GUEST = {150, 10, 20, 0, 0, 80};
constexpr int STAFF_CHEER_BONUS = 200;
constexpr int AFTER_STUDY_PRACTICE_BONUS = 50;

/// Percent of arrivals who head for class: at an unknown school, and at a famous one.
constexpr Array CLASS_FIRST_CHANCE = {50, 10};
constexpr int COMBO_CHANCE = 50;
/// A combination is looked for this many tiles to each side.
constexpr int COMBO_REACH = 2;
// Limits the search for a distant exit, since the exits may all lie close to the walker.
constexpr int WAY_OUT_DRAWS = 5;
constexpr int SHORTEST_WAY_OUT = 3;

// Map units per update
constexpr float WALK_ACCELERATION = 4.0f;
constexpr float WALK_TOP_SPEED = 10.0f;

// ---- The kind of place ----

/// Staff stay on into the evening for as long as somebody practises.
bool MayStayOut(const Player& walker) {
    if (IsTime(RodovoviForm::TIMEJUDGE_SELECTABLE_TENANT)) return true;
    const auto isInUse = [](const TArea& area) { return !area.playerList_.IsEmpty(); };
    // The practice hours alone are not enough: at least one area must have a member on it.
    return IsStaff(walker) && IsTime(RodovoviForm::TIMEJUDGE_PRACTICE) &&
           FindFirst(SchoolManager::GetInstance().tAreaList_, isInUse);
}

// Starts from the base weights, strikes out what is barred, then applies bonuses and rates. The
// order matters: bonuses are added only to weights still above zero, so they cannot bring back a
// barred place.
GoTypeWeights WeighGoTypes(const Player& walker, int previous) {
    const PlayerData& student = StudentOf(walker);
    const bool isMember = walker.IsCharaTypeSchoolPlayer();
    const bool isResident = student.IsBelongDormitory();
    const bool hasGround = SchoolManager::GetInstance().is_existPracticeGround_;

    GoTypeWeights weights = isMember ? GOTYPERATE_BASEDATA_PLAYER : GOTYPERATE_BASEDATA_GUEST;
    // References into the array, so that changes made through these names reach the returned
    // weights.
    int& practice = weights[Player::GOTYPE_PRACTICEGROUND];
    int& cheer = weights[Player::GOTYPE_PRACTICEGROUND_CHEER];
    // A resident goes back to the dormitory and the others go home, so one of the two is struck
    // out for each walker.
    weights[isResident ? Player::GOTYPE_RETURN : Player::GOTYPE_DORMITORY] = 0;
    if (!hasGround || student.Is_haveHomework()) practice = 0;
    if (!hasGround || isMember) cheer = 0;
    // Facilities and going home are missing here on purpose: they may follow themselves.
    for (const int notTwice : {Player::GOTYPE_TENANT_SCHOOL, Player::GOTYPE_DORMITORY,
                               Player::GOTYPE_PRACTICEGROUND, Player::GOTYPE_PRACTICEGROUND_CHEER}) {
        if (previous == notTwice) weights[notTwice] = 0;
    }

    // Raises a staff member's weight from 80 to 280.
    if (IsStaff(walker) && cheer > 0) cheer += STAFF_CHEER_BONUS;
    if (isMember) {
        if (previous == Player::GOTYPE_TENANT_SCHOOL && practice > 0 &&
            IsTime(RodovoviForm::TIMEJUDGE_SELECTABLE_TENANT)) {
            // Added before the practice rate is applied, so it is scaled too: 100 + 50 = 150,
            // which a rate of 50 percent would turn into 75.
            practice += AFTER_STUDY_PRACTICE_BONUS;
        }
        const int amountLv = UserData::GetInstance().Get_practice_amountLv();
        practice = practice * UserData::PRACTICE_AMOUNTLV_PRACTICEGROUND_MULTI_SELECTRATE[amountLv] / 100;
    }

    if (!MayStayOut(walker)) {
        // After hours the only ways left are home and the dormitory.
        weights[Player::GOTYPE_TENANT] = weights[Player::GOTYPE_TENANT_SCHOOL] = practice = cheer = 0;
    }
    if (walker.IsPasser()) practice = weights[Player::GOTYPE_DORMITORY] = 0;
    // The draw needs a weight above zero. A resident who was last in the dormitory and may not
    // stay out has none left: going home is struck out for residents and the dormitory for
    // repetition. He is sent to the dormitory again.
    if (weights == GoTypeWeights{})
        weights[isResident ? Player::GOTYPE_DORMITORY : Player::GOTYPE_RETURN] = 1;
    return weights;
}

void SayWhereTo(Player& walker, int goType) {
    // The go types without a case are left without a balloon.
    switch (goType) {
        case Player::GOTYPE_TENANT_SCHOOL:
            return walker.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_TENANTOUT_SCHOOL);
        case Player::GOTYPE_PRACTICEGROUND:
            return walker.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_TENANTOUT_PRACTICE);
        case Player::GOTYPE_RETURN:
            return walker.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_TENANTOUT_RETURN);
    }
}

// ---- Its tiles ----

Tenants TenantsWhere(auto matches) {
    Tenants tenants;
    for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
        if (matches(*tenant)) tenants.Add(tenant);
    }
    return tenants;
}

/// Places with a go type of their own.
bool IsSpecialPlace(const TenantData& type) {
    return type.IsData_dormitory() || type.IsData_practiceGround() || type.IsData_school();
}

bool IsOpenToVisit(const Tenant& tenant) {
    return !tenant.GetType().IsData_gate() && !IsSpecialPlace(tenant.GetType()) &&
           (tenant.param_.ints[Tenant::PARAMI_FLAG] & Tenant::FLAG_NOTROUTE) == 0;
}

// Get_useTenantCombo compares these records with the ones stored by Set_useTenantfInfo, so both
// must build them here. As the type is part of the record, another kind of facility on the same
// tile counts as unvisited.
Player::UseTenantParam UseRecordOf(const Tenant& tenant) {
    return {tenant.address_.x, tenant.address_.y, Player::USETENANTPARAMTYPE_TENANT, tenant.GetType().id_};
}

// The list must not be empty, as its first entry is the fallback.
std::shared_ptr<Tenant> DrawByPopularity(const Tenants& tenants) {
    Vector<int> weights;
    for (const auto& tenant : tenants) {
        const int kind = tenant->Get_tenantResearchPointId();
        const bool hasKind = kind >= 0 && kind < UserData::RESEARCHP_MAX;
        // A facility without a valid kind gets weight 0 and can win only as the fallback.
        weights.Add(
            hasKind ? UserData::GetInstance().paramI_[UserData::PARAMI_SELECTTENANTPOPULAR_RP00 + kind] : 0);
    }
    // At least 1 is passed even when the weights add up to 0; no weight then exceeds the draw, and
    // the first facility is taken.
    int draw = GameUtil::Random(std::max(std::accumulate(weights.begin(), weights.end(), 0), 1));
    for (int i = 0; i < tenants.Size(); ++i) {
        // With weights 3, 0 and 5, a draw of 4 passes the first and becomes 1, passes the second,
        // and picks the third because 1 is below 5.
        if (draw < weights[i]) return tenants[i];
        draw -= weights[i];
    }
    return tenants[0];
}

std::shared_ptr<Tenant> ChooseFacility(Player& walker) {
    const auto here = SchoolManager::GetInstance().GetTenantFromAddress(walker.address_.x, walker.address_.y);
    // A combination goes before popularity. Its flag is cleared by DecideNextPoint ahead of this
    // call, so it stands for the current trip alone.
    if (const auto combo = here ? walker.Get_useTenantCombo(*here) : nullptr) {
        walker.OnFlag(Player::FLAG_USETENANT_COMBO);
        return combo;
    }
    // The facility on the walker's own tile is left out; when there is none, the comparison with
    // null excludes nothing.
    const Tenants tenants =
        TenantsWhere([&](const Tenant& tenant) { return IsOpenToVisit(tenant) && &tenant != here.get(); });
    return tenants.IsEmpty() ? nullptr : DrawByPopularity(tenants);
}

std::shared_ptr<Tenant> ChoosePracticeGround() {
    const Tenants grounds = TenantsWhere([](const Tenant& tenant) {
        const TenantData& type = tenant.GetType();
        return type.IsData_practiceGround() && !(MyConfig::DEBUG_CHMODE_SCHOOL_PRACTICEGROUND_NOTUSE_3_3 &&
                                                 type.mapchipPattern_ == TenantData::MAPCHIPPATTERN_3_3);
    });
    return grounds.IsEmpty() ? nullptr : DrawOne(grounds);
}

Point ChooseWayOut(const Player& walker) {
    Point exit;
    for (int draw = 0; draw < WAY_OUT_DRAWS; ++draw) {
        exit = SchoolManager::GetInstance().Get_appearAddress_rand();
        // Takes the first exit at least 3 tiles away. If five draws find none, the last one is
        // used however near it is, so there is always a way out.
        if (TileDistance(exit, walker.address_) >= SHORTEST_WAY_OUT) break;
    }
    return exit;
}

Vector<Point> ChooseCheeringTiles(Player& walker) {
    const auto ground = ChoosePracticeGround();
    if (!ground) return {};
    Vector<Point> tiles = ground->Get_tenantInAddressList_practiceGroundCheer(true, true, &walker);
    // The second argument is dropped only when the first request finds no tile.
    if (tiles.IsEmpty()) tiles = ground->Get_tenantInAddressList_practiceGroundCheer(true, false, &walker);
    tiles.RemoveIf([](Point tile) { return !MapMain::Is_inSchool(tile); });
    // The goal will be a free tile beside the ground, which cannot name the ground itself. The uid
    // is therefore kept here for the cheering commands, and only if there is a tile to stand on.
    if (!tiles.IsEmpty()) walker.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_TENANTUID] = ground->GetUId();
    return tiles;
}

// A missing tenant becomes an empty list, which DecideNextPoint reports as failure.
Vector<Point> EntrancesOf(const std::shared_ptr<Tenant>& tenant) {
    return tenant ? tenant->Get_tenantInAddressList() : Vector<Point>();
}

// Returns every acceptable goal tile; the route search then settles on one of them.
Vector<Point> ChooseGoalTiles(Player& walker, int goType) {
    const Tenants& tenants = SchoolManager::GetInstance().tenantList_;
    const auto isSchool = [](const Tenant& tenant) { return tenant.GetType().IsData_school(); };
    const auto isOwnDormitory = [&](const Tenant& tenant) {
        return tenant.GetType().IsData_dormitory() && StudentOf(walker).IsMyBelongDormitory(tenant);
    };
    switch (goType) {
        case Player::GOTYPE_TENANT: return EntrancesOf(ChooseFacility(walker));
        case Player::GOTYPE_TENANT_SCHOOL: return EntrancesOf(FindFirst(tenants, isSchool));
        case Player::GOTYPE_RETURN: return {ChooseWayOut(walker)};
        case Player::GOTYPE_DORMITORY: return EntrancesOf(FindFirst(tenants, isOwnDormitory));
        case Player::GOTYPE_PRACTICEGROUND: return EntrancesOf(ChoosePracticeGround());
        case Player::GOTYPE_PRACTICEGROUND_CHEER: return ChooseCheeringTiles(walker);
        default: return {};
    }
}

}  // namespace

int Player::GetPlayerSchoolId() {
    return SmallestFreeId([](int id) { return SchoolManager::GetInstance().GetPlayer_fromSchoolId(id); });
}

// The first trip of a new arrival, drawn without WeighGoTypes: class first, then practice or
// cheering, and a facility when neither comes about.
int Player::Get_appear_goType(int charaType) {
    const SchoolManager& manager = SchoolManager::GetInstance();
    const UserData& udat = UserData::GetInstance();
    const int scale = manager.Get_eva_appearNum(udat.Get_teamParam(UserData::TEAMPARAMID_FAN));
    // The chance falls from 50 percent at a scale of 0 to 10 percent at 1000.
    if (Chance(GameUtil::RateConvert(scale, 0, 1000, CLASS_FIRST_CHANCE[0], CLASS_FIRST_CHANCE[1], true))) {
        return GOTYPE_TENANT_SCHOOL;
    }
    const bool keen = Chance(
        UserData::PRACTICE_AMOUNTLV_PRACTICEGROUND_MULTI_SELECTRATE_APPEAR[udat.Get_practice_amountLv()]);
    // Keenness counts for nothing without a practice ground or during the first month.
    if (!keen || !manager.is_existPracticeGround_ || IsFirstMonth()) return GOTYPE_TENANT;
    return charaType == CHARATYPE_SCHOOL_PLAYER ? GOTYPE_PRACTICEGROUND : GOTYPE_PRACTICEGROUND_CHEER;
}

// With reserve set, a go type is drawn and stored without moving the walker. The next call without
// it uses that type up, unless he comes from the dormitory, in which case a new one is drawn.
void Player::Set_nextGoPlace(int old_goType, bool reserve) {
    const bool useReserved =
        paramI_[PARAMI_RESERVE_GOTYPE] == 1 && !reserve && old_goType != GOTYPE_DORMITORY;
    int goType = paramI_[PARAMI_RESERVE_GOTYPEINDEX];
    if (!useReserved) {
        goType = GameUtil::GetAryRateIndex2(WeighGoTypes(*this, old_goType));
        // The wish to cheer is fulfilled by this draw, so it must not raise the weight again.
        if (goType == GOTYPE_PRACTICEGROUND_CHEER) schoolParamI_[SCHOOLPARAMI_GO_PRACTICEGROUND_CHEER] = 0;
    }

    // Also clears a reservation that was passed over, so it cannot turn up on a later trip.
    paramI_[PARAMI_RESERVE_GOTYPE] = reserve;
    if (reserve) {
        paramI_[PARAMI_RESERVE_GOTYPEINDEX] = goType;
        return;
    }
    SayWhereTo(*this, goType);
    AddScript_goPlace_regist(goType);
}

// Picks goal tiles, searches a route to one of them and stores it. On false the caller has no new
// route, though the goal tiles and the combination flag may already have changed.
bool Player::SetGoTenant(int goType) {
    try {
        if (!DecideNextPoint(goType)) return false;
        RouteSearch& search = RouteSearch::GetInstance();
        const auto goal = search.RouteSearchMain(this, address_, go_address2);
        if (!goal || !search.SetRouteData_mn(*this, address_, *goal)) return false;
        // Comes last, so that a place the walker cannot reach is not recorded as visited.
        Set_useTenantfInfo(*goal);
        return true;
    } catch (const std::exception& error) {
        // An exception from the search counts as having found no route, so one walker's failure
        // does not spread to the caller.
        Log::Error("a walker's route search failed", error);
        return false;
    }
}

bool Player::DecideNextPoint(int goType) {
    // Must come before the choice, which may set the flag again.
    OffFlag(FLAG_USETENANT_COMBO);
    go_address2 = ChooseGoalTiles(*this, goType);
    return !go_address2.IsEmpty();
}

// Looks for an unvisited facility nearby with the same point type as the one just used. Null means
// no combination, either by chance or for want of a candidate.
std::shared_ptr<Tenant> Player::Get_useTenantCombo(Tenant& now_useTenant) {
    const TenantData& usedType = now_useTenant.GetType();
    if (IsSpecialPlace(usedType) || !Chance(COMBO_CHANCE)) return nullptr;

    Tenants candidates;
    // Covers 5 by 5 tiles centred on the walker, not on the facility, which may be larger than one
    // tile.
    for (int dy = -COMBO_REACH; dy <= COMBO_REACH; ++dy) {
        for (int dx = -COMBO_REACH; dx <= COMBO_REACH; ++dx) {
            const auto tenant = TenantOnTile(address_ + Point{dx, dy});
            if (!tenant || tenant->Is_sameTenant(now_useTenant) || !IsOpenToVisit(*tenant)) continue;
            if (tenant->GetType().useGetPointType_ != usedType.useGetPointType_) continue;
            // A large facility turns up on several tiles; listing it once keeps its size from
            // improving its odds.
            if (candidates.Contains(tenant.get()) || useTenantParamList_.Contains(UseRecordOf(*tenant)))
                continue;
            candidates.Add(tenant);
        }
    }
    return candidates.IsEmpty() ? nullptr : DrawOne(candidates);
}

void Player::Set_useTenantfInfo(Point goal_address) {
    const auto tenant = TenantOnTile(goal_address);
    schoolParamI_[SCHOOLPARAMI_USETENANT_AX] = goal_address.x;
    schoolParamI_[SCHOOLPARAMI_USETENANT_AY] = goal_address.y;
    schoolParamI_[SCHOOLPARAMI_USETENANT_CNT] = 0;
    schoolParamI_[SCHOOLPARAMI_USETENANT_SCHOOLDISPID] = 0;
    schoolParamI_[SCHOOLPARAMI_USETENANT_TYPE] = 0;
    schoolParamI_[SCHOOLPARAMI_USETENANT_DATAID] = tenant ? tenant->GetType().id_ : 0;
    // A free goal tile leaves the uid alone: for a cheerer it names the practice ground.
    if (tenant) {
        schoolParamI_[SCHOOLPARAMI_USETENANT_TENANTUID] = tenant->GetUId();
        useTenantParamList_.Add(UseRecordOf(*tenant));
    } else if (MapMain::IsInMap(goal_address)) {
        // Goals outside the map, such as a way out may be, are not recorded.
        useTenantParamList_.Add({goal_address.x, goal_address.y, USETENANTPARAMTYPE_ROUTE, 0});
    }
}

void Player::Init_useTenantParamList() {
    // Forgets the visits, so that the same facilities can form combinations again.
    useTenantParamList_.Clear();
}

float Player::GetMoveSpeed_school() const {
    return WALK_ACCELERATION;
}

float Player::GetMoveSpeedMax_school() const {
    return WALK_TOP_SPEED;
}

}  // namespace game
