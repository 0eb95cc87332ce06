// The club and the school in the game being played. Each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/state/club/club_constants.h"
#include "game/state/club/popup_table.h"
#include "game/state/tournaments/tournament_entry.h"

namespace game {

class UserData : public ClubConstants, public PopupTable {
public:
    /// Nine students by defence position or by batting place; null is an empty place.
    using StartMembers = Array<PlayerData*, STARTMEMBER_NUM>;
    /// Student ids of the saved formations; -1 is an empty place.
    using Formations = Array<Array<int, STARTMEMBER_NUM>, FORMATION_NUM>;
    using SchoolPoints = Array<Array<int, RESEARCHP_MAX>, RESEARCHSCHOOLP_IDX_MAX>;

    struct MoneyRecord {
        int income = 0;
        int expense = 0;
    };

    /// A kind of facility that students favour for a while after a club activity.
    struct TenantPopularPick {
        int researchPointId = 0;
        int hourNum = 0;  ///< Hours since the pick.
    };

    // Life cycle: club/user_data.cpp
    static UserData& GetInstance();
    void Init();
    void NewGame();
    void Update_common();
    void Update_isMatchForm();
    void Update_isInclude_playerEdit();
    void Update_school();
    bool IsMatchForm() const { return isMatchForm_; }
    bool IsInclude_playerEdit() const { return isInclude_playerEdit_; }
    void Play_schoolBgm();
    void Draw_watch(int drawPlace, Graphics& g, int ox, int oy);

    // Save blocks: club/club_save.cpp
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Serialize_monthPlayData(OutputStream& os) const;
    void Deserialize_monthPlayData(InputStream& is);
    void LogOut_monthPlayData(int saveSlot);

    // Time of day and the school camera: club/time_of_day.cpp
    int Get_timeDisp(int hour) const;
    std::string Get_timeStr(int hour) const;
    int Get_timeStrSebF(int hour) const;
    int Get_semesterNumber() const;
    int Get_semesterNumber(int dispMonth) const;
    int Get_timeDayLightAlpha(int kind) const;
    int Get_timeDay_lightAlpha_id(int addressX, int addressY) const;
    int Get_timeDay_lightAlpha_id(const Player& player) const;
    void Save_schoolCameraPos();
    void Reflect_schoolCameraPos();
    void Cal_updateTime_start();
    void Cal_updateTime_end(const std::string& logo);

    // Menus and unlocks: club/menu_flags.cpp
    bool Is_menuOpenFlag(int menuOpenId, bool isNew = false) const;
    void On_menuOpenFlag(int menuOpenId, bool isNew);
    void Off_menuOpenFlag(int menuOpenId, bool isNew);
    void Open_menu(int menuOpenId, bool dispNew, bool dispPopup);
    AreaData& Get_myArea() const;
    bool Is_review() const;
    bool Is_review_getPrezent() const;
    bool Is_associationShop_open() const { return paramI_[PARAMI_SEMESTER_NUM] > 1; }

    // Money records, costs and research points: club/costs.cpp
    void recordAddMoney(int recordId, int64_t value);
    void recordSubMoney(int recordId, int64_t value);
    void recordReset();
    bool CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId);
    /// Whether the club could pay now. Unlike the check above it counts no shortage, so screens may ask it
    /// while they draw.
    bool CanPay_costType_value(int costType, int value) const;
    bool ChPayResearchPoint(int researchId, int cost) const;
    /// Points earned in play stop at 999. An addition never takes away points that the club holds
    /// beyond that, which only the shop's coins can bring.
    void AddResearchPoint(int researchId, int add);
    /// The same with its own limit, for the shop's coins.
    void AddResearchPoint(int researchId, int add, int most);
    void SubResearchPoint(int researchId, int sub);
    int Get_topResearchPointId() const;

    // Club income and its reports: club/club_income.cpp, club/month_report.cpp
    int Get_clubIncome() const { return paramI_[PARAMI_CLUBINCOME_TOTAL]; }
    void Update_clubIncome();
    void Add_clubIncocme(int add);
    void Set_clubIncome_initValue();
    void Update_semesterReportValue();
    void Set_semesterReport_sponsor(const SponsorData* sponsorData);
    int Get_semesterReport_sponsorDataId() const { return paramI_[PARAMI_SEMESTERREPORT_DISP_SPONSOR]; }
    void Set_monthReport();
    void Change_monthReportState(int nextState);
    void Draw_monthReport(Graphics& g);

    // Team parameters; only the name value is kept by area: club/team_params.cpp
    int Get_teamParam(int teamParamId, std::optional<int> areaId = {}) const;
    void Add_teamParam(int teamParamId, int add, std::optional<int> areaId = {});
    int Get_teamParamAssist_max() const;
    int Get_teamParamMax(int teamParamId) const;
    int Get_teamParamAssist_rate() const;
    int Get_sumClever() const;

    // School year and semester: club/school_year.cpp
    void Add_schoolYear();
    void Proc_rotate_yearOffInfo();
    void Regist_actClubActivityDataList(ClubActivityData& clubActivityData);
    void Clear_actClubActivityDataList();
    bool Is_summerVacation() const;

    // Carry-over into a new game: club/carry_over.cpp
    void Set_continueGameData();
    void Reflect_continueGameData(int continueGameDataId);

    // Membership and practice: players/membership.cpp
    Vector<PlayerData*> Get_joinClubList();
    void Proc_joinClub(bool setXlsData, PlayerData& playerData);
    void Proc_withdrawalClub(PlayerData& playerData);
    void Replenish_stamem_lessThan9();
    PlayerData& Get_captainData() const;
    void Set_captainData(int captainDataId);
    bool IsExist_captainData() const;
    PlayerData& Get_heroData() const;
    ManagerData& Get_managerData() const;
    void Set_managerDataId(int managerDataId);
    int Get_coach_bodyImg() const;
    int Get_coach_faceImgDataId() const;
    int Get_practice_amountLv() const { return paramI_[PARAMI_PRACTICE_AMOUNTLV]; }
    void Set_practice_amountLv(int amountLv) { paramI_[PARAMI_PRACTICE_AMOUNTLV] = amountLv; }
    int Get_practice_policyId() const { return paramI_[PARAMI_PRACTICE_POLICY]; }
    void Set_practice_pollicyId(int policyId) { paramI_[PARAMI_PRACTICE_POLICY] = policyId; }
    void Set_practice_rank();
    void Proc_setPracticeBodyImg();
    /// Dresses the computer's players as that school's. A match names them once, at its start: the windows
    /// after it dress them again but keep the names that the match showed.
    void Set_cpuImg(TeamData& teamData, bool rename = true);

    // Line-up and formations: players/line_up.cpp
    void Set_startMember(PlayerData* playerData, int deffenceId, int order);
    PlayerData* Get_playerData_deffenceId(int deffenceId) const;
    PlayerData* Get_playerData_order(int order) const;
    /// -1 when all nine are filled.
    static int FirstEmptyPlace(const StartMembers& places);
    void Replenish_matchStartMember();
    void Save_startMemberList();
    void Back_startMemberList();
    void Proc_formation_save();
    void Proc_formation_save(int formationIndex);
    void Proc_formation_saveAll();
    void Proc_formation_load();
    void Proc_formation_load(int formationIndex);
    void Proc_formation_changeFormationIndex();
    PlayerData* Get_pitcherData() const;
    PlayerData* Get_bataterData() const;
    bool Is_existStartMember_battingRateLow() const;
    int Get_stamemParamAverage() const;

    // Recommended line-up: players/recommended_line_up.cpp
    void Proc_setRecommandEdit();
    void Proc_setRecommandEdit_newVer();

    // School points: facilities/school_points.cpp
    int Get_researchSchoolPoint_value(int researchPointId) const;
    int Get_researchSchoolPoint_lv(int researchPointId) const;
    int Get_researchSchoolPoint_lv(int researchPointId, int value) const;
    int Get_researchSchoolPoint_meterRate(int researchPointId) const;
    int Get_researchSchoolPoint_meterRate(int researchPointId, int value, int now_lv) const;
    int Get_researchSchoolPoint_meterIndex(int researchPointId) const;
    void Add_researchSchoolPoint(int researchId, int researchSchoolPointIndex, int add);
    void Sub_researchSchoolPoint(int researchId, int researchSchoolPointIndex, int sub);
    void Update_researchSchoolPoint_tenantFix(int updateType, Tenant* buildTenant = nullptr);
    void Start_researchSchoolPoint_effect(int researchPointId, bool isAdd);
    void Update_researchSchoolPoint_effect();
    void Reset_researchSchoolPoint_effect();
    void Proc_setBuildSchoolPoint(Point address, TenantData* tenantData, int inversion);
    void Proc_setBuildSchoolPoint_roadOne(Point address, TenantData* tenantData, int inversion);
    void Proc_setBuildSchoolPoint_road(Point address, TenantData* tenantData, int inversion);
    void Set_selectTenantPopular(int researchPointId);
    void Proc_update_selectTenantValueRp();
    int Get_sumAssist() const;
    void Build_practiceGround();
    void Proc_returnTenantMapchip();

    // Site extension: facilities/site_extension.cpp
    void Proc_extend(ExtendData& extendData);
    void End_extend();
    void Draw_extendArea(Graphics& g, Point address);

    // Dormitories: facilities/dormitory.cpp
    void Proc_returnDormitoryRegist();

    // Route search: game/world/route_search.cpp
    std::optional<Point> Get_nearAddress(Point start_address, const Vector3D& now_pos) const;

    // The club's entries and its next match: tournaments/entry_list.cpp, tournaments/area_data.cpp
    TeamData& Get_myTeamData() const;
    std::string Get_tournamentAreaStr() const;
    bool Is_tournamentEntry(int tournamentDataId) const;
    bool IsAlreadyEntry_tournament(const TournamentData& tournamentData, int ch_month) const;
    bool Is_tournamentEntry_tournamentFormal() const;
    TournamentData* Get_tournamentEntry_first_tournamentFormal() const;
    TournamentData* Get_matchTournamentData() const;
    TeamData* Get_matchTeamData() const;
    /// {the club, its opponent}
    Array<TeamData*, 2> Get_matchTeamDatas() const;

    // Entering and the schedule: tournaments/schedule.cpp
    void Entry_tournament(TournamentData& tournamentData, int entryYear, int entryMonth, int entryHour,
                          int entryJoinCost);
    /// Also forgets the announcement of the entry while it waits to be shown, once no other entry of the
    /// tournament is left.
    void CancelEntry_tournament(TournamentData& tournamentData, int entry_month, int entry_hour);
    /// The popup that tells of an entry on the map.
    static void Announce_tournamentEntry(const TournamentData& tournamentData);
    void Update_entryListOrder();
    void Add_tournamentSchedule(TournamentData& tournamentData, int year, int month, int hour, int joinCost,
                                bool isOverLapOk = false);
    void Remove_tournamentSchedule(const TournamentData& tournamentData, int entryMonth, int entryHour);
    bool IsExist_tournamentSchedule(const TournamentData& tournamentData) const;
    bool IsExist_tournamentSchedule(const TournamentData& tournamentData, int entryMonth) const;
    void Update_tournamentScheduleMonth();
    void Proc_tournamentAutoEntry(bool ch_term = true, TournamentData* ch_tournamentData = nullptr);
    void Proc_returnSummerG3TournamentEntry();
    void Init_tournamentJoinInfo();
    void Change_tournamentJoinInfo_joinState(int next_state, const TournamentData* tournamentData);
    int Get_joinAbleTournamentNum();
    bool Is_dispTournamentInfo(int chId) const;

    // Results: tournaments/finish_match.cpp, tournaments/team_summary.cpp
    void Finish_tournament();
    /// Null clears the results of every tournament.
    void Init_tournamentJoin_result(const TournamentData* tournamentData);
    void Regist_tournamentJoinInfo_result(const TournamentData& tournamentData, bool isWin);
    int Get_tournamentInfo_result(const TournamentData& tournamentData, int semesterNumber) const;
    void Logout_tournamentResult() const;
    /// Every TEAMPARAM_MATCHINFO_ figure but the batting average, which is not a whole number.
    int Get_teamParam_matchInfo(int teamParam_matchInfo_id, int tempValue = 0) const;
    float Get_teamParam_battingRate() const;
    bool Is_matchSetEva(int teamIndex) const;

    // Meters: game/ui/meters.cpp
    /// `row` picks the colour in the styles that have several.
    static void Draw_meter(Graphics& g, int ox, int oy, int meterType, int value, int row = 0);

    // Buttons; a null option gives the usual margins: game/ui/buttons.cpp
    static void Draw_selectButton_back(Graphics& g, int ox, int oy, int len, bool select);
    static void Draw_selectButton(Graphics& g, int ox, int oy, int len, const std::string& str, bool select);
    static void Draw_selectButton_scale(Graphics& g, int ox, int oy, int len, const std::string& str,
                                        bool select, float scale);
    static void Draw_selectButton_touch(Graphics& g, int ox, int oy, int w, int h, int selectStrId,
                                        bool select, int gameViewId, int gameValue, int originX, int originY,
                                        bool touch = true, TouchOption* opt = nullptr);
    static void Draw_selectButton_touch(Graphics& g, int ox, int oy, int w, int h, int selectStrId,
                                        bool select, int gameViewId, int gameValue, int originX, int originY,
                                        TouchOption* opt);
    static void Draw_touchButton(Graphics& g, int ox, int oy, int w, int h, int resourceManagerId, int imgId,
                                 int sebId, int sebF, int gameViewId, int gameValue, int originX, int originY,
                                 TouchOption* opt = nullptr);

    // Frames, costs and fades: game/ui/decorations.cpp
    static void Draw_menuBack(Graphics& g, int ox, int oy, int w, int h);
    void Draw_lightRect(Graphics& g, int ox, int oy, int w, int h, int updateCnt, int speedRate);
    void Draw_colorRect(Graphics& g, int ox, int oy, int cnt, int w, int h, int speed = 200);
    static Point GetPoint(int ox, int oy, int cnt, int w, int h);
    void Draw_costType(Graphics& g, int costType, int ox, int oy);
    void Draw_costType_value(Graphics& g, int costType, int value, int ox, int oy, int seb, int anchor);
    void Start_windowEffect_fade() { paramI_[PARAMI_WINDOWEFFECT_FADE] = 1; }
    void Finish_windowEffect_fade() { paramI_[PARAMI_WINDOWEFFECT_FADE] = 0; }
    bool Is_windowEffect_fade() const { return paramI_[PARAMI_WINDOWEFFECT_FADE] == 1; }
    void Draw_fadeEffect(Graphics& g, int cnt, int time, int fadeEffect);

    // What is on screen: game/ui/visibility.cpp
    bool Is_inWindow(int dx, int dy, int w, int h) const;
    bool Is_inWindow(Point address) const;
    bool Is_inWindow(const Player& player) const;
    bool Is_inWindow(const Tenant& tenant) const;
    static void Cnt_chIsNot_inWindowCnt() { ++CH_ISNOT_INWIDNOW_CNT; }
    static void LogOut_chIsNot_inWindowCnt() { CH_ISNOT_INWIDNOW_CNT = 0; }

    // Manager, coach and cheer squad: game/ui/portraits.cpp
    void Draw_manager(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag);
    static void Draw_manager(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag,
                             int managerDataId, int bodyImg);
    void Draw_teacher(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag);
    static void Draw_cheerAnime(Graphics& g, int ox, int oy, int charaId, int direct4, int frame,
                                const CheerFrames& cheerAnimeSebF = CHEER_ANIME_SEBF);
    static void Draw_cheerAnimeSebF(Graphics& g, int ox, int oy, int charaId, int direct4, int sebF);
    static void Draw_teamParam(Graphics& g, int ox, int oy, int value, int anchor, int teamParamId,
                               int teamParam_drawType, Span<int> ary = {});

    // Developer short cuts: game/debug/open_everything.cpp
    void Proc_openGameElement(int open_gameElementType);
    void Cancel_schoolPointLvUpEvent();

    // Saved state, in the order of the save block
    Array<int, PARAMI_MAX> paramI_{};
    Array<int, RESEARCHP_MAX> researchPoint_{};
    SchoolPoints researchSchoolPoint_{};
    StartMembers startMemberData_deffence_{};
    StartMembers startMemberData_order_{};
    Vector<PlayerData*> benchList_;
    StartMembers save_startMemberData_deffence_{};
    StartMembers save_startMemberData_order_{};
    Vector<PlayerData*> save_benchList_;
    Vector<PlayerData*> playerDataList_;           ///< The members, in joining order.
    Vector<TournamentEntry> tournamentEntryList_;  ///< In match order.
    Array<Array<int, TIMEDAY2_MAX>, TIMEDAY_MAX> timeDay_{};
    Array<Array<MoneyRecord, RECORD_ID_END>, 12> records_{};  ///< By month; 0 is January.
    Vector<Array<int, TRAININGP_MAX>> trainingP_;             ///< By training category.
    Array<int, MONTHREPORT_MAX> monthReport_{};
    Array<Vector<TournamentEntry>, 12> tournamentScheduleAry_{};  ///< By month; 0 is January.
    Array<int, TOURNAMENTJOININFO_99_MAX> tournamentJoinInfo_{};
    Array<int, 12> nameValueArea_{};  ///< By area id.
    Array<Array<int, SEMESTERREPORTPIDX2_MAX>, SEMESTERREPORTPIDX_MAX> semesterReportP_{};
    Vector<ClubActivityData*> actClubActiivtyDataList_;  ///< Held this semester.
    Vector<std::string> recordMonthPlayDataList_;
    std::string recordMonthPlayData_tournamentResult_;
    Vector<TenantPopularPick> selectTenantPopularAryList_;
    Formations formation_deffence_{};
    Formations formation_order_{};

    // Not saved
    Array<std::string, PARAMS_MAX> paramS_{};
    SchoolPoints recordMonthPlayData_researchSchoolPointAdd_{};
    Point touch_buildSelectMark_effectInfo{};
    Point touch_buildCloseMark_effectInfo{};
    bool isMatchForm_ = false;
    bool isInclude_playerEdit_ = false;
    int64_t temp_updateTime1 = 0;
    int64_t temp_updateTime2 = 0;
    Vector<int64_t> temp_updateTimeList;
    static inline Array<int, RESEARCHP_MAX> researchSchoolPoint_old{};
    /// What the build under the cursor would change.
    static inline Array<int, RESEARCHP_MAX> researchSchoolPoint_add{};
    static inline bool MONTHREPORT_TEST = false;
    static inline int CH_ISNOT_INWIDNOW_CNT = 0;

private:
    static inline UserData* instance = nullptr;
};

}  // namespace game
