// A type of facility, and the build mode that places them. Each group names the file that holds its bodies.
#pragma once

#include <memory>
#include <string>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/facilities/footprints.h"

namespace game {

// Holds one row of the facility table together with what the player has made of it, and beside the
// rows the single shared state of build mode. The table columns are read through the query
// methods, while level, experience and stock live in the slots of paramI_. The build commands are
// static and share one set of static fields, so there is one build operation at a time. Road
// commands take only the far end: the near end has to be stored first, through the matching
// first-select method, in firstSelectAddress.
class TenantData : public BaseData, public Footprints {
public:
    // Single bits, combined in one value and tested with Check. A new flag needs the next free
    // power of two, 4096.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_INIT_NEW = 2;
    static constexpr int FLAG_BUILDABLE = 4;
    static constexpr int FLAG_INVERSION = 8;
    static constexpr int FLAG_BUILDANIME = 16;
    static constexpr int FLAG_ROOT_GATE = 32;
    static constexpr int FLAG_PRACTICE_GROUND = 64;
    static constexpr int FLAG_DORMITORY = 128;
    static constexpr int FLAG_BUILD_PIECE = 256;
    static constexpr int FLAG_PRICE_TYPE = 512;
    static constexpr int FLAG_BUILDWINDOW_INFO = 1024;
    static constexpr int FLAG_NOTDISP_NOTROUTE = 2048;
    // A second set of bits, kept in spProcTypeFlag_ and tested with IsSpProc. The numbers overlap
    // those of FLAG_, so the two must not be mixed: 32 is FLAG_ROOT_GATE there and
    // SPPROCTYPE_WITHDRAWAL here.
    static constexpr int SPPROCTYPE_SCHOOL = 1;
    static constexpr int SPPROCTYPE_DRAW_GROUND = 2;
    static constexpr int SPPROCTYPE_DRAW_TENANTUSECHARA = 4;
    static constexpr int SPPROCTYPE_DRAW_FOURTAIN = 8;
    static constexpr int SPPROCTYPE_DRAW_WINDMILL = 16;
    static constexpr int SPPROCTYPE_WITHDRAWAL = 32;
    static constexpr int SPPROCTYPE_INITMAP_INVERSION = 64;
    static constexpr int STATE_NOTHAVE = 1;
    static constexpr int STATE_HAVE = 2;
    // The values have gaps, so they can be compared but do not serve as indexes into a packed
    // array.
    static constexpr int TYPE_ELSE = 0;
    static constexpr int TYPE_MAPOBJ = 2;
    static constexpr int TYPE_TENANT = 3;
    static constexpr int TYPE_ROAD = 6;
    static constexpr int TYPE_MYHOME = 12;
    static constexpr int TYPE_RESIDENT = 13;
    static constexpr int USETYPE_NONE = 0;
    static constexpr int USETYPE_TENANTIN = 1;
    static constexpr int USETYPE_STOP = 2;
    static constexpr int USETYPE_SCHOOL = 3;
    // STUDY to NATURE run in the same order as the TP_ values but one lower: sports is 2 here and
    // TP_SPORTS is 3. Passing one for the other picks the neighbouring kind.
    static constexpr int BUILD_CATEGORY_EQUIPMENT = 0;
    static constexpr int BUILD_CATEGORY_STUDY = 1;
    static constexpr int BUILD_CATEGORY_SPORTS = 2;
    static constexpr int BUILD_CATEGORY_PLAY = 3;
    static constexpr int BUILD_CATEGORY_NATURE = 4;
    // Indexes into xls_tenantParam_, which has TP_MAX entries. STUDY to NATURE must stay next to
    // each other, because EarnsResearchPoint tests them as one range.
    static constexpr int TP_PRICE = 0;
    static constexpr int TP_UPKEEP = 1;
    static constexpr int TP_STUDY = 2;
    static constexpr int TP_SPORTS = 3;
    static constexpr int TP_PLAY = 4;
    static constexpr int TP_NATURE = 5;
    static constexpr int TP_MAX = 6;
    static constexpr int TICOMBI_NORMAL = 0;
    static constexpr int TICOMBI_FAIL = 1;
    static constexpr int TICOMBI_SUCCESS = 2;
    static constexpr int TENANTLV_MIN = 1;
    static constexpr int TENANTLV_MAX = 10;
    static constexpr Array<int, 5> PARAMPLUSNUM_DATA = {10, 40, 80, 130, 180};

    // Slots of paramI_. The stock of pieces and the shop's new mark share one.
    static constexpr int PARAMI_EXP = 0;
    static constexpr int PARAMI_LV = 1;
    static constexpr int PARAMI_HAVENUM = 2;
    // A write through either name changes the other, so Add_haveNum on a type that keeps the mark
    // here would alter the mark.
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 2;
    static constexpr int PARAMI_ACTITEM_FLAG00 = 3;
    static constexpr int PARAMI_ACTITEM_FLAG01 = 4;
    static constexpr int PARAMI_ACTITEM_FLAG02 = 5;
    static constexpr int PARAMI_ACTITEM_FLAG03 = 6;
    static constexpr int PARAMI_ACTITEM_FLAG04 = 7;
    // The size of paramI_; a new slot has to raise it.
    static constexpr int PARAMI_MAX = 8;

    // How users are shown inside
    static constexpr int DISPINTENANT_PIDX_ACT = 0;
    static constexpr int DISPINTENANT_PIDX_DIRECT = 1;
    static constexpr int DISPINTENANT_PIDX_ROVE = 2;
    static constexpr int DISPINTENANT_PIDX_POSRATE_X = 3;
    static constexpr int DISPINTENANT_PIDX_POSRATE_Y = 4;
    // The first picture frame of the overlay; a negative value means that the facility has none.
    static constexpr int DISPINTENANT_PIDX_OVERLAP_SEBF = 5;
    // A value of 1 lets the overlay use its mirrored picture when the facility itself is turned.
    static constexpr int DISPINTENANT_PIDX_OVERLAP_INVERSION = 6;
    static constexpr int DISPINTENANT_P_ACT00_STOP = 0;
    static constexpr int DISPINTENANT_P_ACT01_CHEER = 1;
    static constexpr int DISPINTENANT_P_ACT02_RUN = 2;
    static constexpr int DISPINTENANT_P_ACT03_HIRUN = 3;
    static constexpr int DISPINTENANT_P_ACT04_WALK = 4;
    static constexpr int DISPINTENANT_P_ACT05_HELPJUMP = 5;
    static constexpr int DISPINTENANT_P_ACT06_SWING = 6;
    static constexpr int DISPINTENANT_P_ACT07_PITCHING = 7;
    static constexpr int DISPINTENANT_HELPJUMP_JUMP = 8;
    static constexpr Array<int, 3> DISPINTENANT_HELPJUMP_ANIME = {4, 12, 16};

    // Build mode
    static constexpr int TBMODE_B_TENANT = 0;
    static constexpr int TBMODE_B_ROAD1 = 1;
    static constexpr int TBMODE_B_ROAD2 = 2;
    static constexpr int TBMODE_D_TENANT = 3;
    static constexpr int TBMODE_D_ROAD1 = 4;
    static constexpr int TBMODE_D_ROAD2 = 5;
    static constexpr int TBMODE_M_TENANT1 = 6;
    static constexpr int TBMODE_M_TENANT2 = 7;
    // One text per TBMODE_ value, in the same order: entry 2, for the second step of laying a
    // road, asks how far to lay it. A mode that is added or moved needs its text at the same
    // position.
    static constexpr Array<const char*, 8> TBMODE_HELPMSGS = {
        "どこに建てますか",     "どこから敷きますか",   "どこまで敷きますか", "どこを撤去しますか",
        "どこから撤去しますか", "どこまで撤去しますか", "どれを移動しますか", "どこに移動しますか",
    };
    static constexpr const char* TBMODE_HELPMSG_BUILD = "建設しました";
    static constexpr const char* TBMODE_HELPMSG_BUILD_ROAD = "道を敷きました";
    static constexpr const char* TBMODE_HELPMSG_DESTRUCT = "撤去しました";
    static constexpr const char* TBMODE_HELPMSG_NOMONEY = "お金が足りません";
    static constexpr const char* TBMODE_HELPMSG_EXISTTENANT = "建設物があります";
    static constexpr const char* TBMODE_HELPMSG_NOTSELECT = "そこは建設できません";
    static constexpr const char* TBMODE_HELPMSG_OUTTOWN = "敷地内を選択してください";
    static constexpr const char* TBMODE_HELPMSG_NOT_DESTRUCT_SCHOOL = "学校は撤去できません";
    static constexpr const char* TBMODE_HELPMSG_NOT_MOVE_SCHOOL = "学校は配置替えできません";
    // Negative, so that it cannot be the index of a row. Code that takes an id from tenantBuildId
    // has to tell this value and TENANTMOVE_TENANTID apart before it looks up a row.
    static constexpr int DESTRUCT_TENANTID = -1;
    static constexpr int DESTRUCT_COST = 50;
    static constexpr const char* DESTRUCT_NAME = "撤去";
    static constexpr int TENANTMOVE_TENANTID = -2;
    static constexpr int TENANTMOVE_COST = 200;
    static constexpr const char* TENANTMOVE_NAME = "配置替え";

    // The row: tenant_data.cpp
    TenantData() = default;
    explicit TenantData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    static bool Is_existNewMark();
    static void Remove_newMark();
    bool IsData_practiceGround() const { return Check(FLAG_PRACTICE_GROUND); }
    bool IsData_dormitory() const { return Check(FLAG_DORMITORY); }
    bool IsData_gate() const { return Check(FLAG_ROOT_GATE); }
    bool IsData_school() const { return IsSpProc(SPPROCTYPE_SCHOOL); }
    // True when at least one bit of the mask is set, so a mask of two bits asks for either of
    // them, not for both.
    bool IsSpProc(int bit) const { return (spProcTypeFlag_ & bit) != 0; }
    /// A use earns the school point that useGetPointType_ names.
    bool EarnsResearchPoint() const { return useGetPointType_ >= TP_STUDY && useGetPointType_ <= TP_NATURE; }
    static int Get_buildNum(const TenantData& type);
    int Get_param(int tenantParamId) const;
    int Get_param(int tenantParamId, int lv) const;
    int Get_evaParam(int tenantParamId) const;
    static int Get_paramPlusNum(int value);
    // The common case, with isSpos false. The signs and the use display are both shifted by this
    // offset, which keeps them together above the facility.
    Point Get_drawOffsetPos(int inversion) const { return Get_drawOffsetPos(false, inversion); }
    Point Get_drawOffsetPos(bool isSpos, int inversion) const;
    int Get_needLvUpExp() const;
    void Add_exp(int add);
    bool Is_lvUpAble() const;
    void Proc_lvUp(Tenant* touchTenant);
    // Stores the level as given, so the caller has to keep it between TENANTLV_MIN and
    // TENANTLV_MAX.
    void SetLv(int lv) { paramI_[PARAMI_LV] = lv; }
    void LvUp();
    // Adds without an upper limit, and a negative count would lower the stock without a check.
    void Add_haveNum(int n) { paramI_[PARAMI_HAVENUM] += n; }
    void Sub_haveNum(int n);
    void Regist_actItem(const ItemData& item);
    bool Is_actItem(const ItemData& item) const;
    bool Is_itemUse_good(const ItemData& item) const;
    static void Proc_updateExistInfo();
    /// An undiscovered type that a leaver of this war potential may give, owned from now on whatever the
    /// leaver then gives; null when there is none.
    static TenantData* Get_tenantData_fromWarPotensial(int warPotensial);
    bool Is_associationRecommend() const;
    static bool Is_associationRecommend_buildCategory(int buildCategory, const TenantData& type);

    // Build mode and its commands: build_commands.cpp
    static std::shared_ptr<Tenant> Build(Point address, int tenantDataId, int inversion, bool mapRefresh,
                                         bool processBuild, bool virtualBuild = false);
    /// The number of tiles that take the road; likewise Proc_destructRoad for those that lose it.
    static int Proc_buildRoad(Point addressEnd, int tenantDataId, bool mapRefresh = true,
                              bool countOnly = false);
    static int Proc_destructRoad(Point addressEnd, bool countOnly);
    // The three first-select methods write the same field, so starting one operation replaces the
    // start point of another.
    static void BuildRoadFirstSelect(Point address) { firstSelectAddress = address; }
    static void DestructRoadFirstSelect(Point address) { firstSelectAddress = address; }
    static void MoveTenantFirstSelect(Point address) { firstSelectAddress = address; }
    static void DestructTenant(Point address, bool effect, bool virtualDestruct = false);
    static void ChangeTBMode(int nextMode);
    static void SetHelpMsgInit();
    static void SetHelpMsg(const std::string& helpMsg);
    static void UpdateHelpMsg();
    int GetBuildCost() const;
    static void Draw_roadDestructLine(Graphics& g, Point addressEnd);

    // Footprints and their pictures: footprints.cpp
    int GetMoundMapchipIndex() const;
    Point GetMoundOffPos() const;
    Span<FencePiece> GetFenceData() const;
    static void DrawMapchip2(Graphics& g, int px, int py, int tenantDataId, int tenantInversion,
                             bool disp_rodovoviForm);

    // Special rows, found by Setting
    static inline TenantData* data_dormitoryData = nullptr;
    static inline TenantData* data_practiceGround = nullptr;

    // State of build mode
    static inline int tenantBuildId = 0;
    // Static, so it belongs to build mode and not to the row through which it is reached.
    static inline int tenantBuildMode = TBMODE_B_TENANT;
    static inline int tenantBuildInversion = 0;
    static inline Point firstSelectAddress{};
    static inline std::string tbmode_helpMsg;
    static inline int tbmode_helpMsgCnt = 0;

    // Table columns
    std::string name_;
    // SPPROCTYPE_ bits. The fountain bit is tested before the windmill bit when drawing, so a row
    // with both shows only the fountain's motion.
    int spProcTypeFlag_ = 0;
    int icon_ = 0;
    int type_ = TYPE_ELSE;
    int useType_ = USETYPE_NONE;
    int buildCategory_ = 0;
    int buildCategoryOrder_ = 0;
    Vector<int> mapchipDataId_;  ///< One tile type per footprint cell.
    int mapchipPattern_ = 0;
    int mapchipIndex_ = 0;
    int buyCost_ = 0;
    int buildCost_ = 0;
    int buildCost_addRate_ = 0;        ///< Percent added per copy already placed.
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    int buildTime_ = 0;
    Vector<int> xls_setParam_;
    Array<Vector<int>, TP_MAX> xls_tenantParam_{};  ///< Each {at level 1, at level 10}.
    Array<int, 2> xls_lvUpNum_{};
    // A TP_ value. The default 0 is TP_PRICE, which lies outside the range from 2 to 5, so such a
    // row earns no research point.
    int useGetPointType_ = 0;
    int buildBonusType_ = 0;
    Vector<int> buildBonusLen_;
    Vector<int> useParamUp_paramStatusId_;
    int meterMaxBonus_itemDataId_ = 0;
    Vector<std::string> tenantUseFukidashi_;
    int recoverPhysicalRate_ = 0;
    std::string explain_;
    Vector<int> dispInTenant_param_;
    Vector<int> itemCombi_;  ///< TICOMBI_ values, by item type.
    Vector<int> itemCombi_data_good_;
    Vector<int> itemCombi_data_bad_;
    Vector<int> buildWindow_offPos_;

    // Starts as all zeros, so a fresh row has level 0, below TENANTLV_MIN, until a level is
    // written.
    Array<int, PARAMI_MAX> paramI_{};
    // As it is not saved, it has to be worked out again from the map after a game is loaded.
    bool isExist_ = false;  ///< One stands finished on the map; not saved.
};

}  // namespace game
