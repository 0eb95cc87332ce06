/*
 * Keeps what one tile of the map knows: its tile types, the facility standing on it, its state and
 * the scratch fields of the route search. The types are ids, so a tile's traits are reached
 * through GetMapchipMainData(). The scratch fields say nothing before a search has run: cost_
 * starts at 0, not at COST_UNREACHED. The old_ fields hold a single saved set, so trial placements
 * bracketed by Push_buildParam() and Back_buildParam() have no room to nest.
 */
#pragma once

// One tile of the school map.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class MapchipMain {
public:
    static constexpr int MAPCHIPDATAID_IDX_TOP = 0;
    static constexpr int MAPCHIPDATAID_IDX_GROUND = 1;
    // Sizes mapchipDataId_, whose initialiser spells out one -1 per slot; a further slot needs its
    // own -1 there, since 0 could be taken for a row id.
    static constexpr int MAPCHIPDATAID_IDX_MAX = 2;

    static constexpr int STATE_LOADED = 0;
    static constexpr int STATE_TENANT = 1;
    static constexpr int STATE_MAPCHIPOBJ = 2;
    static constexpr int STATE_ROAD = 3;
    static constexpr int STATE_PLAIN = 4;

    static constexpr int PARAMI_EDGE_FLAG = 0;
    static constexpr int PARAMI_INSCHOOLINFO = 1;
    static constexpr int PARAMI_MAX = 2;

    static constexpr int ROUTESTATE_NOTPASS = 0;
    static constexpr int ROUTESTATE_ROAD = 1;
    static constexpr int ROUTESTATE_PLAIN = 2;
    static constexpr int ROUTESTATE_NOTIN = 3;
    static constexpr int ROUTESTATE_PASS = 4;

    // The nine spots run row by row from 1: (type - 1) % 3 is the column and (type - 1) / 3 the
    // row, so 6 gives column 2 and row 1, R_C. 0, the default of MapchipMainData::goalType_, is
    // none of them.
    static constexpr int GOALPOSTYPE_1_L_B = 1;
    static constexpr int GOALPOSTYPE_2_C_B = 2;
    static constexpr int GOALPOSTYPE_3_R_B = 3;
    static constexpr int GOALPOSTYPE_4_L_C = 4;
    static constexpr int GOALPOSTYPE_5_C_C = 5;
    static constexpr int GOALPOSTYPE_6_R_C = 6;
    static constexpr int GOALPOSTYPE_7_L_T = 7;
    static constexpr int GOALPOSTYPE_8_C_T = 8;
    static constexpr int GOALPOSTYPE_9_R_T = 9;

    /// cost_ of a tile that the last route search did not reach.
    static constexpr int COST_UNREACHED = 2147483647;

    AppData* apdat_ = nullptr;
    Point address_{};
    /// Tile types by MAPCHIPDATAID_IDX_; -1 is an empty slot.
    Array<int, MAPCHIPDATAID_IDX_MAX> mapchipDataId_ = {-1, -1};
    std::shared_ptr<Tenant> tenant_;
    int tenantDataId_ = 0;
    int state_ = STATE_LOADED;
    int stateCnt_ = 0;
    int mapchipFrame_ = 0;
    int mapchipInversion_ = 0;
    int flag_ = 0;
    Array<int, PARAMI_MAX> paramI_{};

    // The route search's working data, overwritten by every search.
    int cost_ = 0;
    bool done_ = false;
    // Points at another tile without owning it, so it holds only while that tile stays where it is
    // in memory.
    MapchipMain* from_ = nullptr;
    int haveCost_ = 0;
    /// Per GameUtil::DIRECT side: leaving the tile that way is blocked.
    Array<bool, 4> isNotRoute_{};

    MapchipMain(int addressX, int addressY);
    void Init(int addressX, int addressY);

    void SetDataId(int dataId, int dataIndex = MAPCHIPDATAID_IDX_TOP);
    /// Null for an empty slot.
    MapchipMainData* GetMapchipMainData(int dataIndex = MAPCHIPDATAID_IDX_TOP) const;
    MapchipMainData* Get_roadMapchipMainData() const;
    // Hands out a shared owner, so the caller keeps the facility alive even if the tile is given
    // another one meanwhile.
    std::shared_ptr<Tenant> GetTenant() const { return tenant_; }
    // Replaces tenant_ alone; tenantDataId_, state_ and mapchipFrame_ keep their values.
    void SetTenant(std::shared_ptr<Tenant> tenant) { tenant_ = std::move(tenant); }
    void ChangeState(int nextState);

    void BuildTenant(std::shared_ptr<Tenant> tenant, int tenantDataId, int mapchipFrame,
                     int mapchipMainDataId);
    void BuildRoad(int tenantDataId);
    void BuildBackObj(int mapchipMainDataId);
    void DestructTenant(bool effect, bool virtualDestructTenant = false);
    void DestructRoad();
    bool Is_buildAble_road(int tenantDataId_buildRoad) const;
    /// Remember and restore the tile around a trial placement.
    void Push_buildParam();
    void Back_buildParam();

    void Update_haveCost();
    void SetCenterPos(Vector3D& out_pos) const;
    void LogOut_mapchipDataName() const;

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

private:
    int deserializeFinal_tenant_uid = -1;
    int old_tenantUid = 0;
    int old_tenantDataId = 0;
    int old_mapchipFrame = 0;
    int old_mapchipMainDataId_top = 0;
    int old_mapchipMainDataId_ground = 0;
    int old_state = 0;
};

}  // namespace game
