#pragma once

// Life on the school map: owns the walkers, their groups, the facilities and the practice areas, and steps
// them once per game update. Look-ups answer null when nothing matches.

#include <memory>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class SchoolManager {
public:
    static constexpr int PARAMI_STATE = 0;
    static constexpr int PARAMI_STATECNT = 1;
    static constexpr int PARAMI_APPEAR_RATE = 2;
    static constexpr int PARAMI_MINUTE_NOW = 3;
    static constexpr int PARAMI_MINUTE_OLD = 4;
    static constexpr int PARAMI_SCHOOLGATE_STATE = 5;
    static constexpr int PARAMI_SCHOOLGATE_STATECNT = 6;
    static constexpr int PARAMI_CHARATYPENUM_PLAYER = 7;
    static constexpr int PARAMI_CHARATYPENUM_STUDENT = 8;
    static constexpr int PARAMI_CHARATYPENUM_MANAGER = 9;
    static constexpr int PARAMI_CHARATYPENUM_TEACHER = 10;
    static constexpr int PARAMI_CHARATYPENUM_CHEER = 11;
    static constexpr int PARAMI_TENANT_LVUP_NOTDISPINFO_CNT = 12;
    static constexpr int PARAMI_MAX = 13;

    static constexpr int SCHOOLGATESTATE_CLOSE = 0;
    static constexpr int SCHOOLGATESTATE_CLOSE_TO_OPEN = 1;
    static constexpr int SCHOOLGATESTATE_OPEN = 2;
    static constexpr int SCHOOLGATESTATE_OPEN_TO_CLOSE = 3;
    // The wall that a gate stands in: the right-bottom one, or the left-bottom one.
    static constexpr int SCHOOLGATEDIRECT_RB = 0;
    static constexpr int SCHOOLGATEDIRECT_LB = 1;
    static constexpr int SCHOOLGATE_LEAF_NUM = 2;

    /// The tournaments whose entry is announced, and the event that announces each. The tournament table
    /// fills the first at boot.
    static inline Array<TournamentData*, 9> TOURNAMENTJOIN_CHECK_DATAS{};
    static constexpr Array<int, 9> TOURNAMENTJOIN_CHECK_EVENTID = {83, 84, 85, 86, 87, 88, 89, 90, 91};

    AppData* apdat_ = nullptr;
    UserData* udat_ = nullptr;
    Array<int, PARAMI_MAX> paramI_{};
    /// In order of arrival.
    Vector<std::shared_ptr<Player>> playerList_;
    Vector<std::shared_ptr<Group>> groupList_;
    /// In order of building.
    Vector<std::shared_ptr<Tenant>> tenantList_;
    Vector<std::shared_ptr<TArea>> tAreaList_;
    /// [gate][leaf].
    Vector<Vector<Vector3D>> schoolGatePos_;
    Vector<Vector<Vector3D>> schoolGateBasePos_;
    Vector<int> schoolGateDirect_;
    bool is_existPracticeGround_ = false;

    // ---- The frame and look-ups: school_manager.cpp ----

    static SchoolManager& GetInstance();
    void Init();
    void Update_main();
    void Update_build();
    void Draw_insert(Graphics& g, bool isStaticRender);
    void Set_minute_now(int minute);
    int Get_minute_progress() const;

    std::shared_ptr<Player> GetPlayer_fromSchoolId(int schoolId) const;
    std::shared_ptr<Group> GetGroup_fromUId(int groupUId) const;
    std::shared_ptr<Tenant> GetTenant_fromUId(int tenantUId) const;
    std::shared_ptr<TArea> GetTArea_fromUId(int tAreaUId) const;
    std::shared_ptr<Tenant> GetTenantFromAddress(int goalAddressX, int goalAddressY) const;
    std::shared_ptr<Player> Get_attendancePlayer() const;
    /// These two take their own reference, since the lists they empty may hold the last one.
    void Delete_player(std::shared_ptr<Player> player);
    void Delete_tenant(std::shared_ptr<Tenant> tenant);

    // ---- Tournament news: entry_announcements.cpp ----
    void AnnounceTournamentEntries();

    // ---- Saving: school_save.cpp ----

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

    // ---- Arrivals: arrivals.cpp ----

    void Update_appear();
    /// How busy the gate is with that many fans, 0 to 1000.
    int Get_eva_appearNum(int temp_fanNum) const;
    int Get_appearMaxNum(int temp_fanNum) const;
    int Get_passerAppearRate() const;
    void Set_appearPlayerDataList(Vector<PlayerData*>& appearAbleDataList, bool includePasser) const;
    bool Appear_oneGroup(int charaType, Vector<PlayerData*>& appearAbleDataList, int eva_appearNum);
    /// The new walker is on no list yet.
    std::shared_ptr<Player> AppearHuman(int charaType, int schoolId, int dataId);
    void SetInitPosData(Point appearAddress, Player& player);
    Point Get_appearAddress_rand() const;
    FaceImgData* Get_passerFaceImgData() const;
    void Update_charaTypeNum();

    // ---- Walking groups: grouping.cpp ----

    /// The lists are copies, since regrouping rewrites the groups they may come from.
    void Set_group(bool isUpdateLeaderPos, Vector<std::shared_ptr<Player>> players);
    void Reorganize_group(Vector<std::shared_ptr<Player>> playerList, bool isOne, bool isDormitoryGroup);
    void Reorganize_group_one(Player& player);
    void Delete_group(Player& player);

    // ---- Blocked routes: blocked_routes.cpp ----

    void Update_isNotRoute();
    void Update_isNotRoute_mapchip(bool isNotTenantIn);
    bool Is_school_notRoute() const;

    // ---- The gate and closing time: school_gate.cpp ----

    void Init_schoolGate();
    void Update_schoolGate();
    void ChangeSchoolGateState(int nextState);
    Vector3D Get_schoolGate_dispPos(int schoolGateId, int index, int direct) const;
    void Draw_schoolGate(Graphics& g);
    void Proc_checkHour_forceReturn(int chNum);

    // ---- Dormitories: dormitory_life.cpp ----

    void Set_startDormitoryPlayer();
    void Proc_dormitory_paramUp();

    // ---- What events point at and touches hit: school_marks.cpp ----

    std::shared_ptr<Player> Get_studyStartPlayer() const;
    std::optional<Point> Get_studyStartPlayerSPos() const;
    std::shared_ptr<Tenant> Get_haveBonusItemTenant() const;
    /// These leave `touchTenant` alone unless a mark is hit.
    void Proc_updateTouchLvUpTenant(float cursor_sx, float cursor_sy,
                                    std::shared_ptr<Tenant>& touchTenant) const;
    void Proc_updateTouchGetBonusItemTenant(float cursor_sx, float cursor_sy,
                                            std::shared_ptr<Tenant>& touchTenant) const;
    /// The marks over facilities that a touch can hit.
    static constexpr int TOUCHMARK_NONE = 0;
    static constexpr int TOUCHMARK_LVUP = 1;
    static constexpr int TOUCHMARK_BONUSITEM = 2;
    struct TouchMark {
        std::shared_ptr<Tenant> tenant;
        int kind = TOUCHMARK_NONE;
    };
    /// Of the marks under a point, the one drawn on top, so that a touch answers only what it shows.
    TouchMark Get_topTouchMark(float cursor_sx, float cursor_sy) const;

    // ---- Practice grounds: t_area.cpp ----

    std::shared_ptr<TArea> CreateTArea(Tenant& tenant);
    void Proc_check_existPracticeGround();
    std::shared_ptr<Player> Get_practiceStartPlayer() const;

private:
    static inline SchoolManager* instance = nullptr;
};

}  // namespace game
