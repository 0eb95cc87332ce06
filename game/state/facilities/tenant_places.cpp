// Tenant: where walkers stand. Users shown inside, the entry tiles, and the spots for cheering at practice.
#include <cstdlib>

#include "game/shell/app_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/game_util.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/player.h"
#include "game/world/school/t_area.h"

namespace game {
namespace {

// Puts walkers on the map in two ways. For a facility that draws its users, Init_dispInTenant
// stores where the walker stood, Update_dispInTenant poses the walker anew on each call, and
// Update_dispInTenant_out puts the stored position back, so the three have to run in that order.
// The walker itself carries the shown flag, the frame counter and the stored position. The other
// half answers questions about tiles: where a facility can be entered, and where and facing which
// way a spectator stands at a practice ground, both worked out from offsets to the facility's
// address.
constexpr int SHOWN_INSIDE = Player::SCHOOLPARAMI_USETENANT_DISPINTENANT;
constexpr int FRAMES_SHOWN = Player::SCHOOLPARAMI_USETENANT_DISPINTENANTCNT;
constexpr int SHOWN_DEPTH = 416;
// The position rates of a facility type are hundredths of a tile, which is why mirroring subtracts
// from this.
constexpr int TILE_UNITS = 100;
constexpr int FOUR_WAYS = 4;

// Frames between two turns of a walker who looks to and fro
constexpr int TURN_FRAMES = 16;
constexpr int CHEER_TURN_FRAMES = 24;
// One full jump cycle; entries 0 and 1 of the same table are the ticks of take-off and landing
// within it.
constexpr int JUMP_FRAMES = TenantData::DISPINTENANT_HELPJUMP_ANIME[2];
/// The tick of the cheer at which the arms are up.
constexpr int ARMS_UP_TICK = 6;

/// Indices into the footprint.
constexpr Array SCHOOL_DOORS = {3, 5};

// A tile relative to the facility's address, and the direction a spectator on it faces.
struct CheerSpot {
    Point offset;
    int direct = 0;
};
/// Around the small ground, then the large one.
constexpr Array<SmallList<CheerSpot, 16>, 2> PRACTICEGROUND_CHEER_ADDRESS = {
    // clang-format off
    {{{-2, 3}, 1}, {{-1, 3}, 1}, {{0, 3}, 1},
     {{1, 2}, 3}, {{1, 1}, 3}, {{1, 0}, 3},
     {{0, -1}, 2}, {{-1, -1}, 2}, {{-2, -1}, 2},
     {{-3, 0}, 0}, {{-3, 1}, 0}, {{-3, 2}, 0}},
    {{{-3, 4}, 1}, {{-2, 4}, 1}, {{-1, 4}, 1}, {{0, 4}, 1},
     {{1, 3}, 3}, {{1, 2}, 3}, {{1, 1}, 3}, {{1, 0}, 3},
     {{0, -1}, 2}, {{-1, -1}, 2}, {{-2, -1}, 2}, {{-3, -1}, 2},
     {{-4, 0}, 0}, {{-4, 1}, 0}, {{-4, 2}, 0}, {{-4, 3}, 0}},
    // clang-format on
};
/// Percent that the nearest free spot is taken rather than the next.
constexpr int NEAR_SPOT_CHANCE = 25;

// Users shown inside

bool ShowsUsers(const Tenant& tenant) {
    return tenant.GetType().IsSpProc(TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA);
}

int Mirrored(int direct) {
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3; a value outside the four ways, such as
    // -1, passes through unchanged.
    return direct >= 0 && direct < FOUR_WAYS ? direct ^ 1 : direct;
}

void PlaceInside(const Tenant& tenant, Player& player) {
    const TenantData& type = tenant.GetType();
    Point at{type.dispInTenant_param_[TenantData::DISPINTENANT_PIDX_POSRATE_X],
             type.dispInTenant_param_[TenantData::DISPINTENANT_PIDX_POSRATE_Y]};
    const bool oneTileWide = TenantData::SETMAPCHIP_SIZE[type.mapchipPattern_] <= 2;
    // A turned facility turns the point with it: {30, 80} becomes {20, 30}. Larger footprints keep
    // the point as it is.
    if (tenant.GetInversion() == 1 && oneTileWide) at = {TILE_UNITS - at.y, at.x};
    // Starts again from the tile's own position on each call, so the offset added below does not
    // pile up from frame to frame.
    player.pos_ = GameCamera::ConvertAddressToGlobal(tenant.address_);
    player.pos_.Add(at.x, 0, at.y);
}

bool IsInSchoolUniform(const Player& player) {
    // Whoever is not a school player counts as being in uniform, so the two running acts in
    // AnimationOf show them walking.
    return !player.IsCharaTypeSchoolPlayer() ||
           Require(player.GetPlayerData()).paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE] ==
               PlayerData::CHANGEBODYIMG_TYPE_SCHOOL;
}

int AnimationOf(int act, const Player& player) {
    switch (act) {
        case TenantData::DISPINTENANT_P_ACT00_STOP:
        case TenantData::DISPINTENANT_P_ACT04_WALK: return Player::SEB_CHARA_WALK;
        case TenantData::DISPINTENANT_P_ACT01_CHEER:
        case TenantData::DISPINTENANT_P_ACT05_HELPJUMP: return Player::SEB_CHARA_CHEER;
        case TenantData::DISPINTENANT_P_ACT02_RUN:
            return IsInSchoolUniform(player) ? Player::SEB_CHARA_WALK : Player::SEB_CHARA_RUN;
        case TenantData::DISPINTENANT_P_ACT03_HIRUN:
            return IsInSchoolUniform(player) ? Player::SEB_CHARA_WALK : Player::SEB_CHARA_HIGHTOUCH_RUN;
        default: return Player::SEB_CHARA_RUN;
    }
}

int TurnFramesOf(int act) {
    if (act == TenantData::DISPINTENANT_P_ACT01_CHEER) return CHEER_TURN_FRAMES;
    // Two whole jumps to a turn, so the walker turns as a new jump cycle begins and not halfway
    // through one.
    return act == TenantData::DISPINTENANT_P_ACT05_HELPJUMP ? 2 * JUMP_FRAMES : TURN_FRAMES;
}

/// Sets the tick of a swing or a pitch, and answers with its animation.
int StepDrill(Player& player, bool swing, int frame) {
    TrainingData drill;
    drill.practiceType_ = swing ? TrainingData::PRACTICETYPE_SWING : TrainingData::PRACTICETYPE_PITCHING;
    const TrainingData::AnimeStep step = drill.Get_training_animeDataAry(frame);
    const auto& timing =
        Require(swing ? CharaAnimeSebData::data_swingData : CharaAnimeSebData::data_throwData);
    // The drill's step names an entry of the timing table, and the tick is set to one below it: an
    // entry of 12 gives tick 11.
    player.paramI_[Player::PARAMI_SEBCNT] =
        timing.animeFrame_[step[TrainingData::PRACTICE_ANIMEIDX_ANIMEINDEX]] - 1;
    return step[TrainingData::PRACTICE_ANIMEIDX_SEB];
}

void StepJump(Player& player, int frame) {
    const int takeOff = TenantData::DISPINTENANT_HELPJUMP_ANIME[0];
    const int landing = TenantData::DISPINTENANT_HELPJUMP_ANIME[1];
    const int t = frame % JUMP_FRAMES;
    const bool airborne = t >= takeOff && t < landing;
    // The height is measured from take-off: with take-off at 4 and landing at 12, tick 7 is point
    // 3 of a curve 8 long. On the ground it is put back to 0.
    player.pos_.y_ = airborne ? GameUtil::GetParabolaValue(TenantData::DISPINTENANT_HELPJUMP_JUMP,
                                                           landing - takeOff, t - takeOff)
                              : 0;
    player.paramI_[Player::PARAMI_SEBCNT] = airborne ? ARMS_UP_TICK : 0;
}

bool IsAthletic(int seb) {
    return seb == Player::SEB_CHARA_RUN || seb == Player::SEB_CHARA_HIGHTOUCH_RUN ||
           seb == Player::SEB_CHARA_THROW || seb == Player::SEB_CHARA_SWING1;
}

// Cheering spots

Span<CheerSpot> CheerSpots(const Tenant& tenant) {
    const TenantData& type = tenant.GetType();
    // An empty span makes the callers' loops run zero times, so other facilities simply have no
    // cheering spots.
    if (!type.IsData_practiceGround()) return {};
    return PRACTICEGROUND_CHEER_ADDRESS[type.mapchipPattern_ == TenantData::MAPCHIPPATTERN_3_3 ? 0 : 1];
}

void SortNearestFirst(Vector<Point>& spots, Point from) {
    // Steps along the two axes, not the straight line: a spot 2 across and 1 down is 3 away.
    const auto distance = [&](Point spot) { return std::abs(spot.x - from.x) + std::abs(spot.y - from.y); };
    ExchangeSort(spots, [&](Point a, Point b) { return distance(a) < distance(b); });
}

bool IsFree(Point address) {
    const MapchipMain& tile = MapMain::GetMapchip(address);
    const MapchipMainData* top = tile.GetMapchipMainData();
    // A tile without map data of its own counts as free; what rules a tile out is a facility on it
    // or an object that blocks the route.
    return !tile.GetTenant() && !(top && top->IsSpProc(MapchipMainData::SPPROCTYPE_OBJECT_NOTROUTE));
}

}  // namespace

void Tenant::Init_dispInTenant(Player& player) {
    if (!ShowsUsers(*this)) return;
    // Has to be stored before the first Update_dispInTenant, which overwrites the position.
    player.savePos_dispInTenant_ = player.pos_;
    player.schoolParamI_[SHOWN_INSIDE] = 1;
    player.schoolParamI_[FRAMES_SHOWN] = 0;
}

void Tenant::Update_dispInTenant(Player& player) {
    if (!ShowsUsers(*this)) return;
    // Counted up before use, so the first frame shown is 1.
    const int frame = ++player.schoolParamI_[FRAMES_SHOWN];
    const Vector<int>& show = GetType().dispInTenant_param_;
    const int act = show[TenantData::DISPINTENANT_PIDX_ACT];
    const bool swing = act == TenantData::DISPINTENANT_P_ACT06_SWING;
    const bool drill = swing || act == TenantData::DISPINTENANT_P_ACT07_PITCHING;
    // Comes before StepJump, which then sets the height on top of this position.
    PlaceInside(*this, player);

    int direct = show[TenantData::DISPINTENANT_PIDX_DIRECT];
    if (GetInversion() == 1) direct = Mirrored(direct);
    // With 16 frames to a turn, frames 1 to 15 face the given way, 16 to 31 the mirrored way, and
    // 32 turns back. In a turned facility this second mirroring undoes the first.
    if (show[TenantData::DISPINTENANT_PIDX_ROVE] == 1 && frame / TurnFramesOf(act) % 2 == 1)
        direct = Mirrored(direct);

    int seb = AnimationOf(act, player);
    if (drill && player.IsCharaTypeSchoolPlayer()) {
        seb = StepDrill(player, swing, frame);
        // A swing has one fixed direction, whatever the type's direction, the facility's
        // orientation or the roving say.
        if (swing) direct = Player::DIRECT_DOWN_RIGHT;
    } else if (drill || act == TenantData::DISPINTENANT_P_ACT00_STOP) {
        // Setting the tick to 0 on each frame holds the animation at its start. Walkers who are
        // not school players end up here in the drills, since they have no swing or pitch of their
        // own.
        player.paramI_[Player::PARAMI_SEBCNT] = 0;
    } else if (act == TenantData::DISPINTENANT_P_ACT05_HELPJUMP) {
        StepJump(player, frame);
    }
    // Checked after the animation is settled, so it also catches the run that AnimationOf gives by
    // default, as for a passer at a drill.
    if (player.IsCharaTypeSchoolPasser() && IsAthletic(seb)) seb = Player::SEB_CHARA_WALK;

    if (!player.IsSeb(seb)) player.ChangeSeb(seb);
    player.ChangeDirect4(direct);
    player.ChangeDirect8(direct);
    if (!drill) player.OnFlag(Player::FLAG_FACE_GLAD);
}

void Tenant::Update_dispInTenant_out(Player& player) {
    // The flag lets the stored position be used once per visit; without it a second call, or one
    // without Init_dispInTenant, would move the walker to an outdated place.
    if (!ShowsUsers(*this) || player.schoolParamI_[SHOWN_INSIDE] != 1) return;
    player.schoolParamI_[SHOWN_INSIDE] = 0;
    player.pos_ = player.savePos_dispInTenant_;
    player.ChangeSeb(Player::SEB_CHARA_WALK);
}

int Tenant::Get_dispInTenant_depth() const {
    if (!ShowsUsers(*this)) return 0;
    return Require(MapMain::GetMapchip(address_).GetMapchipMainData()).addDepth_ + campus::Depth(address_) +
           SHOWN_DEPTH;
}

Vector<Point> Tenant::Get_tenantInAddressList() const {
    Vector<Point> entries;
    if (GetType().IsData_school()) {
        // Relies on the tiles being listed in footprint order, the order in which
        // CheckAgainstTables compares them on loading.
        for (const int door : SCHOOL_DOORS) entries.Add(mapchips_[door]->address_);
    } else {
        for (const MapchipMain* tile : mapchips_) entries.Add(tile->address_);
    }
    return entries;
}

Vector<Point> Tenant::Get_tenantInAddressList_practiceGroundCheer(bool useAbleOne, bool nearDis_rand,
                                                                  const Player* player) const {
    Vector<Point> spots;
    for (const CheerSpot& spot : CheerSpots(*this)) {
        // Spots beyond the map's edge are dropped here, before IsFree looks up their tiles.
        if (MapMain::IsInMap(address_ + spot.offset)) spots.Add(address_ + spot.offset);
    }
    // Without useAbleOne the caller gets the whole ring, occupied tiles included, in table order.
    if (!useAbleOne) return spots;

    if (nearDis_rand) {
        // A player is required in this mode, as distances are measured from that player's tile.
        SortNearestFirst(spots, Require(player).address_);
    } else {
        ExchangeShuffle(spots);
    }
    for (const Point spot : spots) {
        // In the nearest-first mode each free spot gets its own draw: the first is taken at 25
        // percent, the second at 75 x 25, about 19 percent. With four free spots all draws fail
        // about 32 times in 100, and the list comes back empty. In the shuffled mode the first
        // free spot is taken at once.
        if (IsFree(spot) && (!nearDis_rand || GameUtil::Random(100) < NEAR_SPOT_CHANCE)) return {spot};
    }
    return {};
}

int Tenant::Get_practiceGround_cheerDirect(const Tenant& tenant, Point player_address) {
    for (const CheerSpot& spot : CheerSpots(tenant)) {
        if (tenant.address_ + spot.offset == player_address) return spot.direct;
    }
    // Also the answer for a facility that is no practice ground; callers must not use it as a
    // direction.
    return -1;
}

int Tenant::Get_practiceCheer_playerSchoolId() const {
    const auto area = GetTArea();
    // No practice area, or one with nobody in it, gives -1; otherwise one of its players is drawn
    // at random.
    if (!area || area->playerList_.IsEmpty()) return -1;
    return area->playerList_[GameUtil::Random(area->playerList_.Size())]->paramI_[Player::PARAMI_SCHOOLID];
}

}  // namespace game
