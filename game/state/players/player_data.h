// A student: the table row and all that the game remembers of them. Each group names the file that holds its
// bodies.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/state/club/base_data.h"
#include "game/state/players/player_constants.h"
#include "game/state/players/training_data.h"

namespace game {

class PlayerData : public BaseData, public PlayerConstants {
public:
    using Params = Array<int, PARAM_STATUS_MAX>;

    struct KnownPitch {
        int dataId = 0;  ///< Row of the pitch table.
        int selectRate = 0;
    };

    struct AtBat {
        int result = 0;    ///< A BATTERRESULT_ value of the match engine.
        int getScore = 0;  ///< Runs batted in.
    };

    // Life cycle, names, looks and marks: player_data.cpp
    PlayerData() = default;
    explicit PlayerData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    /// Puts the row back to the table's values, names and outfit included.
    void NewGame();
    void ChangeState(int state);
    void ChangeAppearState(int appearState);
    bool IsLeftHandPlayer() const { return Check(FLAG_LEFTHAND_PLAYER); }
    bool IsManagerData() const { return Check(FLAG_MANAGER); }
    bool IsPasserData() const { return Check(FLAG_PASSER); }
    bool Is_cpuData() const { return Check(FLAG_CPUDATA); }
    static PlayerData* Get_managerData() { return data_managerData; }
    /// The names as this language writes them; name1_ and name2_ keep what the save holds.
    std::string GetName1() const;
    std::string GetName2() const;
    std::string GetFullName() const;
    int GetGender() const { return paramI_[PARAMI_GENDER]; }
    /// How the Japanese texts address the student after the name: "君" for a man, "さん" for a woman.
    std::string GetHonorific() const { return GetGender() == GENDER_MAN ? "君" : "さん"; }
    void SetGender(int gender) { paramI_[PARAMI_GENDER] = gender; }
    int GetBodyImg() const { return paramI_[PARAMI_IMG_BODY]; }
    void SetBodyImg(int img) { paramI_[PARAMI_IMG_BODY] = img; }
    int GetHatImg() const { return paramI_[PARAMI_IMG_HAT]; }
    void SetHatImg(int img) { paramI_[PARAMI_IMG_HAT] = img; }
    int GetGloveImg() const { return paramI_[PARAMI_IMG_GLOVE]; }
    void SetGloveImg(int img) { paramI_[PARAMI_IMG_GLOVE] = img; }
    int GetBatImg() const { return paramI_[PARAMI_IMG_BAT]; }
    void SetBatImg(int img) { paramI_[PARAMI_IMG_BAT] = img; }
    void SetFaceImgDataId(int id) { paramI_[PARAMI_IMG_FACEIMG_DATAID] = id; }
    FaceImgData& GetFaceImgData() const;
    void Proc_changeBodyImg(int changeBodyImg_type);
    static int Get_student_bodyImg(int gender, const FaceImgData* faceImgData);
    int Get_playerSchoolBodyImg() const;
    /// Dresses the row as player `teamIndex` of a school; `rename` also gives it that player's names, drawn
    /// from the school's names the first time and kept in the school from then on.
    void Set_teamDataImg(TeamData& teamData, int teamIndex, bool rename = true);
    /// Dresses the row as a school's player for one drawing; Back_teamDataImg undoes it.
    void Push_teamDataImg(const TeamData& teamData, int teamIndex);
    void Back_teamDataImg();
    std::string Get_comeFormStr() const;
    void SetTeamId(int teamId) { paramI_[PARAMI_TEAMID] = teamId; }
    bool Is_captainData() const;
    bool Is_heroData() const;
    static bool Is_existNewMark(bool isBenchMemberOnly = false);
    static void Remove_newMark();
    void Regist_matchJoin() { paramI_[PARAMI_MATCH_JOIN] = 1; }
    bool Is_matchJoin() const { return paramI_[PARAMI_MATCH_JOIN] == 1; }
    void Clear_matchJoin() { paramI_[PARAMI_MATCH_JOIN] = 0; }
    void Add_schoolYear();
    void Set_playerPersonalityData(int id) { paramI_[PARAMI_PERSONALITYDATAID] = id; }
    PlayerPersonalityData* Get_playerPersonalityData() const;

    // Save record: player_save.cpp
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    // Parameters, evaluations and growth: player_params.cpp
    int Get_lvParam(int lvParamIndex, int paramId, int lv) const;
    int Get_lvParam_add(int lvParamIndex, int paramId, int lv) const;
    void Update_paramStatus();
    int Get_paramStatus(int paramStatusId) const;
    void Add_paramStatus(int paramStatusId, int add);
    static int Convert_paramToEva(int param);
    static int Convert_lvToEva(int lv);
    int Get_evaParamStatus(int paramStatusId) const;
    int Get_evaParamStatus_batter() const;
    int Get_evaParamStatus_pitcher() const;
    int GetEva_speed() const;
    int GetEva_deffence() const;
    int GetEva_throwSpeed() const;
    int GetEva_throwControl() const;
    static int Get_rank_param(int param);
    static void Proc_updateGrowRank();
    int Convert_paramUpValue(int paramStatusId, int upParam) const;
    int Convert_paramUpValue_item(const ItemData& itemData, int value, int virtualDropNum) const;
    void Load_paramStatus_warPotential(const TeamData& teamData);
    static int Get_ballSpeed_fromParam(int param);
    int Get_cal_schoolPhysicalMax() const;

    // Levels, experience and positions: player_levels.cpp
    int Get_lv(int lvParamIndex) const { return lvParam_[lvParamIndex][LVPARAMIDX2_LV]; }
    int Get_exp(int lvParamIndex) const { return lvParam_[lvParamIndex][LVPARAMIDX2_EXP]; }
    void Add_lv(int lvParamIndex);
    void Set_lv(int lvParamIndex, int setValue);
    /// True when a level was gained.
    bool Add_exp(int lvParamIndex, int add);
    /// The experience that Add_exp stores for `add`: scaled by the aptitude for that level, and truncated.
    int Get_storedExp(int lvParamIndex, int add) const;
    static int Get_nextLvUpExp(int nowLv);
    bool AddExp_fmExp(int addExp);
    void Create_fmExpBonusList();
    int Get_deffence_specialInfo(int lvParamIndex) const;
    void Proc_deffenceExperience(int lvParamId);
    bool Is_deffenceExperience(int lvParamId) const;
    /// Where the student stands among `places`, or -1.
    int PlaceIn(Span<PlayerData*> places) const;
    /// -1 when not in the line-up; likewise Get_order.
    int Get_deffenceId() const;
    bool Is_deffencePitcher() const;
    int Get_order() const;
    static int Get_lvParamId_fromDeffenceId(int deffenceId);
    int Get_lvParam_indexId() const;
    int Get_lvParam_indexId(bool consider_matchSavePosition) const;
    int Get_lvParam_lv() const;
    int Get_deffenceTop_lvParamIndex() const;
    int Get_addExp_deffenceId() const;
    void Add_deffenceExp(int addDeffenceExp);

    // Physical strength and the dormitory: player_physical.cpp
    int Get_physicalRate(bool isMatch) const;
    bool Is_tired(bool isMatch) const;
    void Add_schoolPhysical(int add, bool tenantUseRecover);
    void Set_matchPhysical();
    void Decrease_physical(int decreasePhyId, int enemyEva, const TeamData* teamData);
    void Proc_updateSchoolPhysical_matchPhysicalRate();
    void Draw_staminaSweat(Graphics& g, int ox, int oy, bool insert, int updateCnt, int direct8, int scale,
                           int depth, int alpha) const;
    bool IsBelongDormitory() const;
    bool IsMyBelongDormitory(const Tenant& tenant) const;
    std::shared_ptr<Tenant> Get_belongDormitry() const;

    // Records, achievements and auras: player_records.cpp
    void AddMatchRecord(int totalRecordId, int addValue);
    void SetMatchRecord(int totalRecordId, int setValue);
    void Proc_updatePitcherWinInfo(int winInfo);
    void AddTodayRecord(int battingResult, int getScore);
    int Get_allRecord(int allRecordId) const { return allRecord_[allRecordId]; }
    void Add_allRecord(int allRecordIndex, int value);
    void Set_allRecord(int allRecordIndex, int value);
    void Reset_allRecord();
    static void Rotate_allRecordRecentData();
    float Get_batter_battingRate(int match_battingNum = 0, int match_hitNum = 0) const;
    float Get_pitcher_deffenceRate(int match_getOutNum = 0, int match_getEnemyScoreNum = 0) const;
    void Update_digestParam();
    int Get_matchExp(int matchResult) const;
    static int Get_battingRecord_order(int battingRecord_orderId, const PlayerData& playerData);
    bool IsAchive_cycleHits() const;
    bool IsAchive_grandSlam() const;
    bool IsAchive_homerun_first() const;
    bool IsAchive_homerun_topBatter() const;
    void On_archiveTrophy(int trophyDataId);
    bool Check_archiveTrophy(int trophyDataId) const;
    void Add_popoular(int add);
    void Start_matchAura(int auraId);
    void End_matchAura();
    static void End_matchAuraAll();
    int Get_matchAuraId() const { return paramI_[PARAMI_AURA_ID]; }
    void On_battingSccess() { is_battingSccess_ = true; }
    static void Clear_battingSuccess();
    void Record_itemDropNum(const ItemData& itemData, int dropNum);

    // Labels and figures for the screens; a `len` of -1 sets no width limit: player_drawing.cpp
    static void Draw_paramStatusStr(Graphics& g, int ox, int oy, int paramStatusId,
                                    int color_paramStatusStr = COLOR_PARAMSTATUS_STR_GRAY, int len = -1);
    static void Draw_paramStatusStrMini(Graphics& g, int ox, int oy, int paramStatusId,
                                        int color_paramStatusStr, int len);
    static void Draw_paramStatusIcon(Graphics& g, int ox, int oy, int paramStatusId);
    static void Draw_paramStatusIcon_mini(Graphics& g, int ox, int oy, int paramStatusId);
    static void Draw_lvParamStr(Graphics& g, int ox, int oy, int lvParamIndex);
    static void Draw_lvParamStr_andExp(Graphics& g, int ox, int oy, int lvParamIndex, int anchor);
    static void Draw_lvParamStr_andLv(Graphics& g, int ox, int oy, int lvParamIndex, int lv);
    static int Get_meterColorIndex(int paramStatusId);
    static int Get_meterColorIndex(int paramType, int paramId);
    /// `barRateData` is {low, high}, or empty for the standard scale.
    static int Get_barRate_param(int param, Span<int> barRateData = {});
    static void Draw_batter_battingRate(Graphics& g, int ox, int oy, float battingRate, int anchor);
    static void Draw_pitcher_deffenceRate(Graphics& g, int ox, int oy, float pitcher_deffenceRate,
                                          int anchor);
    static void Draw_batterInfo_str(Graphics& g, int ox, int oy, int batterInfoStrId);
    static void Draw_pitcherInfo_str(Graphics& g, int ox, int oy, int pitcherInfoStrId);
    static void Draw_else_str(Graphics& g, int ox, int oy, int elseStrId);
    void Draw_semesterUpDown(Graphics& g, int ox, int oy, int paramIndex, int now_order) const;
    void Draw_deffenceLv(Graphics& g, int ox, int oy, int lvId, int sebId, int anchor, int hyphen_ox,
                         int hyphen_oy) const;

    // School tests and homework: school_tests.cpp
    int Get_testScore() const;
    static int Get_testScore_termValue();
    int Get_homeworkNum(int testScore) const;
    bool Is_haveHomework() const { return paramI_[PARAMI_SEMESTER_HOMEWORKNUM] > 0; }
    void Set_testResult();
    int Get_testResultType() const;

    // Skills: player_skills.cpp
    void Set_skill_skillSlot(int index, int skillDataId);
    void Learn_skill(int skillId);
    bool Is_learnSkill(int skillId) const;
    void Proc_learnSkillNew(int skillId);
    bool Is_learnSkillNew(int skillId) const;
    bool IsExist_learnSkillNew() const;
    void Proc_removeLearnSkillNew();
    bool Is_equipSkill(int skillType) const;
    /// `paramStatusId` counts only for SkillData::EFFTYPE_PARAMUP.
    int Get_equipSkillValue(int skillType, std::optional<int> paramStatusId = {}) const;
    void Release_skillSlot(int batterLv);
    int Get_personalSkill_addValue(int paramStatusId, int addValue) const;

    // Pitches: player_pitches.cpp
    void Add_throwBallData(const ThrowBallData& throwBallData);
    bool Is_learnThrowballData(const ThrowBallData& throwBallData) const;
    std::optional<KnownPitch> GetThrowBallAry(const ThrowBallData& throwBallData) const;
    int Get_learnThrowBallNum() const;
    Vector<KnownPitch> Get_dispThrowBallList() const;
    int Get_dispThrowSpeed(const Ball* ball, const ThrowBallData& throwBallData) const;
    void Test_addThrowBallData();

    // Decisions during a match: game/match/player_decisions.cpp
    ThrowBallData& GetBattingThrowBallData(Player& pitcherPlayer, bool is_digestSceneMove);
    int GetPitcherCorseValue(const ThrowBallData& throwBallData);
    static bool IsSwingJudge(Player& batterPlayer, Player& pitcherPlayer);
    bool IsBattingMatchBallHit(Ball& ball);
    bool IsBuntAtBat(int battingOrder);
    bool IsActBunt(Player& batterPlayer);
    bool IsBuntSccess(Player& batterPlayer, Player& pitcherPlayer);
    static Vector3D Get_batting_fallPos(Ball& ball, Player& player);
    static int Get_batting_degreeY(Ball& ball, Player& player);
    int Get_batting_ballMoveTime(float dis);
    int GetDeffenceStartWait(int positionId);
    bool Is_lastBatting_outFieldFly();
    bool Is_actStealBase(int now_base);
    int Get_stealBase_startWait(int startBaseId);
    int GetSubEvaValue(int eva1, int eva2);
    int GetEva_ball_tate(Ball& ball);
    int GetEva_ball_yoko(Ball& ball);

    // Special rows, found by Setting
    static inline PlayerData* data_managerData = nullptr;
    static inline PlayerData* data_passerData = nullptr;
    static inline PlayerData* data_subWindowCharaData = nullptr;
    static inline PlayerData* data_heroData = nullptr;
    static inline Vector<PlayerData*> cpuDataList;

    /// The last batted ball, for the developer's display.
    static inline Array<int, 5> BATTING_CH_RESULTVALUE{};

    // Table columns. Names, gender, outfit and init_memberParam_ change in play and are saved.
    std::string name1_;  ///< Family name.
    std::string name2_;  ///< Given name.
    int xls_gender_ = GENDER_MAN;
    int bodyImg_ = 0;
    int faceImgDataId_ = 0;
    int hatImg_ = 0;
    int gloveImg_ = 0;
    int batImg_ = 0;
    int swingRateAdd_ = 0;
    Vector<int> init_param_;
    Vector<int> init_memberParam_;
    Vector<int> init_lv_;
    Vector<int> init_playerPersonalityDataId_;
    int xls_distributePoint_paramStatusMax_ = 0;
    Vector<int> xls_deffence_specialInfo_;
    Vector<int> xls_status_specialInfo_;
    Vector<int> xls_paramStatus_init_;
    Vector<int> xls_paramStatus_max_;
    Vector<int> init_learnThrowBallData_;
    int comeFrom_areaDataId_ = 0;
    int favor_itemDataId_ = 0;
    Vector<int> init_learnSkillData_;
    int growRank_ = 0;  ///< Worked out at boot.

    // Saved state
    Array<int, PARAMI_MAX> paramI_ = PARAMI_INITVALUE;
    Array<int, BATTERP_MAX> batterP_{};
    Array<int, PITCHERP_MAX> pitcherP_{};
    Array<int, BATTINGP_MAX> battingP_{};
    Vector<KnownPitch> throwBallAryList_;
    Array<int, MATCHRECORD_MAX> totalRecord_{};
    Array<int, MATCHRECORD_MAX> todayRecord_{};
    Vector<AtBat> todayRecord_aryList_;
    Array<Array<int, LVPARAMIDX2_MAX>, LVPARAMIDX_MAX> lvParam_{};
    Array<int, ALLRECORD_MAX> allRecord_{};
    Array<Array<int, ALLRECORD_MAX>, ALLRECORD_RECENTNUM> allRecord_recent_{};  ///< Newest first.
    Array<int, DIGESTP_MAX> digestP_{};
    Params paramStatus_{};
    Params paramStatus_add_{};
    Array<int, SKILLSLOT_NUM> skillSlot_ = {SKILLSLOT_NONE, SKILLSLOT_NONE, SKILLSLOT_NONE, SKILLSLOT_NONE,
                                            SKILLSLOT_NONE};
    Params paramStatus_init_{};
    Params paramStatus_max_{};
    Array<int, TrainingData::TRAINING_CATEGORY_MAX> trainingCategoryActNum_{};
    Vector<int> dropItemNum_;  ///< By item id.

    // Working values of whichever screen deals with the student
    Vector<int> workI_;
    Vector<Array<int, WORKI2_IDX_MAX>> workI2_;
    Vector<float> workF_;
    Vector<Vector<int>> workList_;
    std::string testComment_;  ///< Chosen by Set_testResult.
    int value1_ = 0;           ///< Sort key.
    bool is_battingSccess_ = false;

private:
    /// The table columns that change in play: names, gender, outfit and starting place.
    using TableValues = std::tuple<std::string, std::string, int, int, int, int, int, int, Vector<int>>;

    void RememberTableValues();
    void RestoreTableValues();

    std::optional<TableValues> tableValues_;
};

}  // namespace game
