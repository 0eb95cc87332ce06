// A facility standing on the school map. Each group names the file that holds its bodies.
#pragma once

#include <memory>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/io/property.h"
#include "game/forward.h"

namespace game {

class Tenant : public std::enable_shared_from_this<Tenant> {
public:
    static constexpr int STATE_VACANT = 0;
    static constexpr int STATE_TENANT = 1;
    static constexpr int STATE_BUILD = 2;
    static constexpr int STATE_DESTRUCT = 3;
    static constexpr int STATE_STRENGH = 4;
    static constexpr int DESTRUCT_TIME = 12;

    // Slots of param_
    static constexpr int PARAMI_UID = 0;
    static constexpr int PARAMI_STATE = 1;
    static constexpr int PARAMI_STATECNT = 2;
    static constexpr int PARAMI_DATAID = 3;
    static constexpr int PARAMI_BUILDTIME = 4;
    static constexpr int PARAMI_NAMEVALUE = 5;
    static constexpr int PARAMI_INVERSION = 6;
    static constexpr int PARAMI_DORMITORY_UID = 7;
    static constexpr int PARAMI_DORMITORY_PARAMUP_FLAG = 8;
    static constexpr int PARAMI_DORMITORY_ITEMID00 = 9;
    static constexpr int PARAMI_DORMITORY_ITEMID01 = 10;
    static constexpr int PARAMI_DORMITORY_ITEMID02 = 11;
    static constexpr int PARAMI_FLAG = 12;
    static constexpr int PARAMI_BUILDBONUSAROUND_CNT = 13;
    static constexpr int PARAMI_TENANTUSE_STATE = 14;
    static constexpr int PARAMI_TENANTUSE_STATECNT = 15;
    static constexpr int PARAMI_TENANTUSE_RESULT = 16;
    static constexpr int PARAMI_TENANTUSE_METER_VALUE = 17;
    static constexpr int PARAMI_TENANTUSE_METER_VALUE_INIT = 18;
    static constexpr int PARAMI_TENANTUSE_METER_ADD = 19;
    static constexpr int PARAMI_TENANTUSE_METER_ADD_REST = 20;
    static constexpr int PARAMI_TENANTUSE_GETBONUS_HAVENUM = 21;
    static constexpr int PARAMI_TENANTUSE_GETBONUS_GETNUM = 22;
    static constexpr int PARAMI_TENANTUSE_GETBONUS_CNT = 23;
    static constexpr int PARAMI_TENANTUSE_GETPOINT_CNT = 24;
    static constexpr int PARAMI_TENANTUSE_GETPOINT_ADD = 25;
    static constexpr int PARAMI_GETBONUS_EFF_STATE = 26;
    static constexpr int PARAMI_GETBONUS_EFF_STATECNT = 27;
    static constexpr int PARAMI_GETBONUS_EFF_START_HAVENUM = 28;
    static constexpr int PARAMI_SPECIALCONNER_FLAG00 = 29;
    static constexpr int PARAMI_SPECIALCONNER_FLAG01 = 30;
    static constexpr int PARAMI_SPECIALCONNER_FLAG02 = 31;
    static constexpr int PARAMI_SPECIALCONNER_FLAG03 = 32;
    static constexpr int PARAMI_SPECIALCONNER_FLAG04 = 33;
    static constexpr int PARAMI_SPECIALCONNER_CHECK = 34;
    static constexpr int PARAMI_MAX = 35;
    static constexpr int PARAMS_DORMITORY_NAME = 0;
    static constexpr int PARAMS_MAX = 1;
    /// Bit of PARAMI_FLAG: no path leads here from the school gate.
    static constexpr int FLAG_NOTROUTE = 1;

    // Columns of record_
    static constexpr int RECORDIDX_INCOME = 0;
    static constexpr int RECORDIDX_UPKEEP = 1;
    static constexpr int RECORDIDX_USENUM = 2;
    static constexpr int RECORDIDX_END = 3;

    // Rows and columns of tenantParam_
    static constexpr int TENANTPARAMIDX_OLD = 0;
    static constexpr int TENANTPARAMIDX_ADD_ITEM = 1;
    static constexpr int TENANTPARAMIDX_ADD_BONUS = 2;
    static constexpr int TENANTPARAMIDX_MAX = 3;
    static constexpr int TENANTPARAM_USEINCOME = 0;
    static constexpr int TENANTPARAM_UPKEEP = 1;
    static constexpr int TENANTPARAM_STUDY = 2;
    static constexpr int TENANTPARAM_SPORTS = 3;
    static constexpr int TENANTPARAM_PLAY = 4;
    static constexpr int TENANTPARAM_NATURE = 5;
    static constexpr int TENANTPARAM_MAX = 6;
    static constexpr const char* PRACTICE_EFFECT_STR = "練習効果";
    static constexpr const char* RODOVOVIASSIST_STR = "野球熱";
    static constexpr int AROUNDEFF_IDX_TYPE = 0;
    static constexpr int AROUNDEFF_IDX_VALUE = 1;
    static constexpr int AROUNDEFF_MAX = 2;
    static constexpr Array<int, 4> BUILDAROUNDBONUS_EFFECT = {4, 8, 12, 16};

    // Use by students
    static constexpr int TENANTUSE_ANIME_00_NONE = 0;
    static constexpr int TENANTUSE_ANIME_01_WAIT = 1;
    static constexpr int TENANTUSE_ANIME_02_METER = 2;
    static constexpr int TENANTUSE_ANIME_03_WAIT = 3;
    static constexpr int TENANTUSE_ANIME_04_METERADD = 4;
    static constexpr int TENANTUSE_ANIME_05_WAIT = 5;
    static constexpr Array<int, 6> TENANTUSE_ANIME_TIME = {-99, 0, 0, 10, 50, 20};
    static constexpr int TENANT_USETIME_STOP_ANIME_00_WAIT = 0;
    static constexpr int TENANT_USETIME_STOP_ANIME_01_FUKIDASHI = 1;
    static constexpr int TENANT_USETIME_STOP_ANIME_02_WAIT = 2;
    static constexpr int TENANT_USETIME_STOP_ANIME_03_EFFECT = 3;
    static constexpr int TENANT_USETIME_STOP_ANIME_04_WAIT = 4;
    static constexpr int USE_TPLAYER_MAX = 3;
    static constexpr int USETENANT_BAR_W = 51;
    static constexpr int USETENANT_BAR_H = 18;
    static constexpr int USETENANT_DISPNUM_MAX = 12;
    static constexpr int TENANTUSE_METER_MAX = 100;
    static constexpr int TENANTUSE_METERNUM_MAX = 15;
    static constexpr int TENANTUSE_GETPOINT_ANIME_H = 17;
    static constexpr int DRAW_CNT = 4;
    /// Meter gain of one use, by group size less one.
    static constexpr Array<int, 4> TENANTUSE_METERADD_BASE = {10, 25, 40, 55};
    static constexpr Array<int, 2> TENANTUSE_GETPOINT_ANIME_TIME = {7, 23};
    /// Weights of a member showing 0 to 5 raises after a use.
    static constexpr Array<int, 6> USEGETPOINTYPE_RATE_ARY = {25, 40, 25, 10, 5, 1};

    // Bonus items
    static constexpr int GETBONUS_EFFSTATE_NONE = 0;
    static constexpr int GETBONUS_EFFSTATE_EFFECT = 1;
    static constexpr int GETBONUS_EFFSTATE_WAIT = 2;
    static constexpr int GETBONUS_EFF_CHECK_TIME = 5;
    static constexpr int TENANTUSE_BONUSITEM_H = 4;
    static constexpr Array<int, 5> TENANTUSE_BONUSITEM_ANIME = {8, 14, 22, 28, 108};
    /// Height of a waiting item: {while idle, while in use}.
    static constexpr Array<int, 2> TENANTUSE_BONUSITEM_OY_SPOS = {-13, 17};
    static constexpr Array<int, 2> TENANTUSE_BONUSITEM_OY_CPOS = {13, -17};

    // Dormitories
    static constexpr int DORMITORY_ROOM_NUM = 4;
    static constexpr int DORMITORY_WINDOWP_STATE = 0;
    static constexpr int DORMITORY_WINDOWP_STATECNT = 1;
    static constexpr int DORMITORY_WINDOWP_MAX = 2;
    static constexpr int DORMITORY_WINDOWPSTATE_CLOSE = 0;
    static constexpr int DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN = 1;
    static constexpr int DORMITORY_WINDOWPSTATE_OPEN = 2;
    static constexpr int DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE = 3;
    static constexpr Array<int, 4> DORMITORY_WINDOWPTIME = {0, 10, 0, 10};
    static constexpr int DORMITORYCURTAIN_PROCTYPE_IN = 0;
    static constexpr int DORMITORYCURTAIN_PROCTYPE_OUT = 1;
    static constexpr int DORMITORYCURTAIN_PROCTYPE_SLEEP = 2;
    static constexpr int DORMITORYCURTAIN_PROCTYPE_WAKEUP = 3;
    /// Steps {frames, picture frame or -1} of the mark over a sleeper.
    static constexpr Array<Array<int, 2>, 6> DORMITORY_SLEEPEFF_DATA = {{10, -1}, {4, 0}, {4, 1},
                                                                        {20, 2},  {4, 1}, {4, 0}};

    // Balloons and marks
    static constexpr int FUKIDASHITYPE_OPEN = 0;
    static constexpr int FUKIDASHITYPE_SPECIALCONNER = 1;
    static constexpr int FUKIDASHITYPE_PRACTICEUP = 2;
    static constexpr int FUKIDASHITYPE_TENANTPARAMUP = 3;
    static constexpr int FUKIDASHITYPE_LVUP = 4;
    static constexpr int FUKIDASHITYPE_OPEN_MOVEFINISH = 5;
    static constexpr int FUKIDASHITYPE_GENEUP = 6;
    static constexpr int FUKIDASHITYPE_CLEAR = 7;
    static constexpr int FUKIDASHITYPE_UP_PRICE = 8;
    static constexpr int FUKIDASHITYPE_UP_QUALITY = 9;
    static constexpr int FUKIDASHITYPE_UP_CHARM = 10;
    static constexpr int FUKIDASHITYPE_DOWN_PRICE = 11;
    static constexpr int FUKIDASHITYPE_DOWN_QUALITY = 12;
    static constexpr int FUKIDASHITYPE_DOWN_CHARM = 13;
    static constexpr int FUKIDASHITYPE_EQUIP_STOCK = 14;
    static constexpr int FUKIDASHITYPE_POPULAR_UP = 15;
    static constexpr int FUKIDASHITYPE_SPCORNER = 16;
    static constexpr int FUKIDASHITYPE_UP_POPULAR = 17;
    /// Lifetime in frames, by FUKIDASHITYPE_.
    static constexpr Array<int, 16> TF_END_TIME = {44, 44, 44, 44, 40, 44, 43, 43,
                                                   43, 43, 43, 43, 60, 40, 38, 40};
    static constexpr Array<int, 5> FUKIDASHI_EFF_OPEN_TIME = {4, 8, 12, 16, 44};
    static constexpr Array<int, 7> FUKIDASHI_EFF_TEFF_UP_TIME = {2, 4, 6, 9, 12, 15, 43};
    static constexpr Array<int, 7> FUKIDASHI_EFF_TEFF_DOWN_TIME = {2, 4, 6, 9, 12, 15, 43};
    static constexpr Array<int, 4> FUKIDASHI_EFF_TEFF_LVUP_TIME = {4, 8, 12, 22};
    static constexpr int TENANT_FUKIDASHI_00_NOTROUTE = 0;
    static constexpr int TENANTEFFECT_STAY_TYPE_LVUP = 0;
    static constexpr int TENANTEFFECT_STAY_TYPE_NOTROUTE = 1;
    static constexpr Array<int, 5> NOTROUTE_ANIME = {8, 14, 22, 28, 108};

    // Columns of workI2_
    static constexpr int WORKI2_IDX_VALUE = 0;
    static constexpr int WORKI2_IDX_ADD = 1;
    static constexpr int WORKI2_IDX_ADDCAL = 2;
    static constexpr int WORKI2_IDX_CNT = 3;
    static constexpr int WORKI2_IDX_LV = 4;
    static constexpr int WORKI2_IDX_LVUP = 5;
    static constexpr int WORKI2_IDX_MAX = 6;

    struct Fukidashi {
        int type = 0;
        int cnt = 0;
        int value1 = 0;
    };

    /// A bonus received from a neighbour.
    struct AroundBonus {
        int dataId = 0;     ///< The giver's facility type.
        int bonusType = 0;  ///< A TENANTPARAM_ index.
        int bonusAdd = 0;
    };

    // The record: tenant.cpp
    Tenant();
    ~Tenant();
    void Init(int tenantDataId = 0, Point baseAddress = {});
    void ChangeState(int state);
    TenantData* GetTenantData() const;
    /// The type of a facility that must have one.
    TenantData& GetType() const;
    int GetUId() const { return param_.ints[PARAMI_UID]; }
    int GetInversion() const { return param_.ints[PARAMI_INVERSION]; }
    bool IsState(int state) const { return param_.ints[PARAMI_STATE] == state; }
    bool IsInUse() const { return param_.ints[PARAMI_TENANTUSE_STATE] != TENANTUSE_ANIME_00_NONE; }
    /// The screen position above the roof, where marks and effects appear.
    Point GetPictureSpos() const;
    static int GetTenantUId();
    static int GetDormitoryTenantUId();
    std::shared_ptr<TArea> GetTArea() const { return tArea_.lock(); }
    bool Is_sameTenant(const Tenant& tenant) const;
    int Get_tenantResearchPointId() const;
    static int Get_tenantParamId_fromReserarchPointId(int researchPointId);
    void Regist_specialConnerData(const SpecialConnerData& specialConnerData);
    bool Is_specialConnerData(const SpecialConnerData& specialConnerData) const;
    void Clear_specialConnerData();

    // Saving, and carrying the state across a move: tenant_save.cpp
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();
    static void Save_tenantMoveParam(const Tenant& srcTenant);
    static void Load_tenantMoveParam(Tenant& dstTenant);

    // The frame step, building and demolition: tenant_update.cpp
    void Update();
    void Update_common();
    void Finish_build();
    void BuildTenant(int tenantDataId);
    void DestructTenant();
    void StrenghTenant();
    void SetRecordData(int recordIdx, int value);
    int Get_buildAnimeIndex() const;
    int Get_buildAnimeIndex(int cnt) const;

    // Parameters and neighbour bonuses: tenant_params.cpp
    int Get_param(int tenantParamId, bool includeBonus = true) const;
    int Get_evaParam(int tenantParamId) const;
    int Get_oldParam(int id) const { return tenantParam_[TENANTPARAMIDX_OLD][id]; }
    void Set_oldParam(int id, int value) { tenantParam_[TENANTPARAMIDX_OLD][id] = value; }
    void Set_param_bonus(int id, int value) { tenantParam_[TENANTPARAMIDX_ADD_BONUS][id] = value; }
    void Add_param_bonus(int id, int add) { tenantParam_[TENANTPARAMIDX_ADD_BONUS][id] += add; }
    void Add_param_itemUp(int id, int add) { tenantParam_[TENANTPARAMIDX_ADD_ITEM][id] += add; }
    void Record_itemDropNum(const ItemData& itemData, int dropNum);
    static void Update_tenantParamAll(bool effect, Tenant* buildTenant, bool updateSpConnerData = true);
    void Distribute_buildAroundBonus(Tenant& to_Tenant);
    void Start_buildAroundBonusEff();
    void Proc_setAroundTenantList();
    int Get_practiceEffValue(int amountLv) const;
    static int Get_practiceEffValue(const Tenant& tenant, int amountLv, int study, int sports, int play,
                                    int nature);
    int Convert_paramUpValue(int tenantParamId, int upParam) const;
    int Convert_paramUpValue_item(const ItemData& itemData, int value, int virtualDropNum) const;

    // Bonus items: tenant_bonus_items.cpp
    void Change_getBonus_effState(int state);
    void Proc_getTenantBonusItem();
    void Update_getBonus_eff();
    static void Proc_getBonusItem_collectAll();

    // Use by students: tenant_use.cpp
    bool SetTenantIn(Player& player);
    bool SetTenantOut(Player* player);
    void OutUserTPlayers();
    void Init_tenantUse();
    /// True on the frame that the use ends.
    bool Update_tenantUse();
    void Change_tenantUseState(int nextState);
    static int Get_tenantUse_meterNum(int value);
    void Proc_useTenantGetPoint(Player* effect_player);
    int Get_useTenant_dispNumMinIndex() const;

    // Users shown inside, entry tiles and cheering spots: tenant_places.cpp
    void Init_dispInTenant(Player& player);
    void Update_dispInTenant(Player& player);
    void Update_dispInTenant_out(Player& player);
    int Get_dispInTenant_depth() const;
    Vector<Point> Get_tenantInAddressList() const;
    Vector<Point> Get_tenantInAddressList_practiceGroundCheer(bool useAbleOne, bool nearDis_rand,
                                                              const Player* player) const;
    static int Get_practiceGround_cheerDirect(const Tenant& tenant, Point player_address);
    int Get_practiceCheer_playerSchoolId() const;

    // Dormitories: dormitory.cpp
    void Init_dormitory();
    void Update_dormitory();
    void SetDormitoryOut();
    void Regist_dormitoryPlayerData(PlayerData& playerData);
    void Regist_dormitoryPlayerData(PlayerData& playerData, int roomIndex);
    void Remove_dormitoryPlayerData(int roomIndex);
    void RemoveAll_dormitoryPlayerData();
    void RemoveAll_dormitoryPlayerData(const PlayerData& playerData);
    int Get_dormitoryRoomEmptryIndex() const;
    bool Is_dormitoryRoomMax() const;
    int Get_dormitoryRoomIndex(const Player& player) const;
    std::shared_ptr<Player> Get_dormitoryUserPlayer(int roomIndex) const;
    void ChangeDormitoryWindowPState(int roomIndex, int changeWindowPState);
    void Proc_dormitoryCurtain(Player& player, int procType);
    bool Is_curtainClose(int roomIndex) const;
    Point Get_curtainMoveOffPos(int roomIndex, int curtainIndex) const;
    int Get_useDormitory_recoverRate() const;
    int Get_dormitory_upKeepCost(bool chPayMoneyFlag) const;
    int Get_dormitory_comfort() const;
    int Get_dormitoryBonusParam(int paramUpType, int paramUpId, bool chPayMoneyFlag) const;

    // Drawing: tenant_drawing.cpp
    void Draw_insert(Graphics& g, bool isStaticRender);
    void Draw_insert_tenantEffect(Graphics& g);
    void Draw_insert_tenantEffect_stay(Graphics& g);
    /// How far the level-up sign stands above its own place, clear of the display of who uses the facility;
    /// 0 while that display shows nothing. Where the sign is drawn is where it is touched.
    int Get_lvUpMarkRise() const;
    /// How far the level-up sign moves, in the map's pixels (y downward), so as not to stand under the
    /// display's bars, banners and menu column drawn over the map, with room for its hop. It is touched
    /// there.
    Point Get_lvUpMarkClearance() const;
    /// The depths at which the level-up sign and the waiting bonus items are drawn: the deeper lies on top.
    int Get_lvUpMarkDepth() const;
    int Get_bonusItemDepth() const;
    void Draw_insert_buildAroundBonusEff(Graphics& g);
    void Draw_dynamicRender(Graphics& g);
    void Draw_tenantUse(Graphics& g, int ox, int oy);
    void Draw_tenantUseOrder(Graphics& g, Player& player, Point screen_pos, int drawCnt);

    // Speech balloons: tenant_balloons.cpp
    void Regist_fukidashi(int type, int value);
    void Update_fukidashi();
    /// Draws the first queued announcement.
    void Draw_fukidasi(Graphics& g);
    /// Draws a TENANT_FUKIDASHI_ warning.
    void Draw_fukidashi(Graphics& g, int ox, int oy, int tenantFukidashiId);
    void Draw_cursorInfo(Graphics& g);

    /// The facility addresses listed in the school map's file.
    static inline Vector<Point> MAINMAP_ADDRESS;

    // Saved state
    Point address_{};  ///< The anchor tile.
    Vector<std::shared_ptr<Player>> usePlayerList_;
    Vector<std::shared_ptr<Player>> orderPlayerList_;  ///< The queue.
    Array<PlayerData*, DORMITORY_ROOM_NUM> dormitoryPlayerDatas_{};
    Array<Array<int, RECORDIDX_END>, 12> record_{};  ///< By month; 0 is January.
    Property param_;
    Vector<Vector<int>> aroundEffList_;
    std::weak_ptr<TArea> tArea_;
    Vector<Fukidashi> fukidashiList_;
    Vector<MapchipMain*> mapchips_;  ///< In footprint order.
    Vector<Array<int, DORMITORY_WINDOWP_MAX>> dormitory_windowP_;
    Array<Array<int, TENANTPARAM_MAX>, TENANTPARAMIDX_MAX> tenantParam_{};
    Vector<int> dropItemNum_;  ///< By item id.
    Vector<AroundBonus> buildAroundBonusList_;

    // Not saved
    int value1_ = 0;  ///< The practice effect before the last recomputation.
    Vector<Array<int, WORKI2_IDX_MAX>> workI2_;
    Vector<std::weak_ptr<Tenant>> aroundTenantList_;
    Vector<std::weak_ptr<Tenant>> work_specialConnerTenantList_;

private:
    std::unique_ptr<Balloon> balloon_;
    Vector<int> deserializeFinal_usePlayer_schoolId;
    Vector<int> deserializeFinal_orderPlayer_schoolId;
    int deserializeFinal_tArea_uid = -1;
};

}  // namespace game
