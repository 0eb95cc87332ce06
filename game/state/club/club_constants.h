// Indices, kinds and fixed tables of the club state. Reach them through UserData.
#pragma once

#include "framework/base/array.h"
#include "game/forward.h"
#include "game/shell/colors.h"

namespace game {

// Everything here is a compile-time constant, so the struct holds no state. Most groups number the
// slots of an array or the entries of a table from 0. They are all plain int, so the compiler does
// not notice an index taken from the wrong group: TIMEDAY2_DISP_MINUTE and RESEARCHP_PLAY are both
// 2. When a group gains a member, its MAX or END value and the tables ordered by it have to grow
// too.
struct ClubConstants {
    // Slots of paramI_
    static constexpr int PARAMI_MONTHCNT = 0;
    static constexpr int PARAMI_MONTHCNT_OLD = 1;
    static constexpr int PARAMI_MATCHINFO_TOURNAMENTDATAID = 2;
    static constexpr int PARAMI_ENTRY_DISPCNT = 3;
    // The three CHARA slots are consecutive, so CHARA1 + n reaches them for n from 0 to 2.
    static constexpr int PARAMI_TRAINING_CHARA1 = 4;
    static constexpr int PARAMI_TRAINING_CHARA2 = 5;
    static constexpr int PARAMI_TRAINING_CHARA3 = 6;
    static constexpr int PARAMI_TRAINING_DATA = 7;
    static constexpr int PARAMI_TRAINING_NUM = 8;
    static constexpr int PARAMI_TEAM_WINNUM = 9;
    static constexpr int PARAMI_TEAM_WINNUM_MANAGER = 10;
    static constexpr int PARAMI_TEAM_LOSENUM = 11;
    static constexpr int PARAMI_TEAM_LOSENUM_MANAGER = 12;
    static constexpr int PARAMI_TEAM_CONTINUE_WINNUM = 13;
    static constexpr int PARAMI_TEAM_CONTINUE_LOSENUM = 14;
    static constexpr int PARAMI_TEAM_CONTINUE_LOSESTOP = 15;
    static constexpr int PARAMI_MENUOPENFLAG = 16;
    static constexpr int PARAMI_CAPTAIN_DATAID = 17;
    static constexpr int PARAMI_TEAMPARAM_STUDENT = 18;
    static constexpr int PARAMI_TEAMPARAM_ASSIST = 19;
    static constexpr int PARAMI_TEAMPARAM_NAMEVALUE = 20;
    static constexpr int PARAMI_TEAMPARAM_FAN = 21;
    static constexpr int PARAMI_CLUBINCOME_TOTAL = 22;
    static constexpr int PARAMI_CLUBINCOME_BASE = 23;
    static constexpr int PARAMI_WINDOWEFFECT_FADE = 24;
    // Holds the id of a managerData_ row. WriteManager stores it for the next game, and
    // ReadManager puts it back through Set_managerDataId.
    static constexpr int PARAMI_MANAGERDATAID = 25;
    static constexpr int PARAMI_EXTENDDATAID = 26;
    static constexpr int PARAMI_TOURNAMENT_AREA = 27;
    static constexpr int PARAMI_TOURNAMENT_LASTVICTORY = 28;
    static constexpr int PARAMI_YEAROFFINFO1 = 29;
    static constexpr int PARAMI_YEAROFFINFO2 = 30;
    static constexpr int PARAMI_YEAROFFINFO3 = 31;
    static constexpr int PARAMI_SEMESTER_NUM = 32;
    static constexpr int PARAMI_FINISHMATCH_BATTERRESULT = 33;
    static constexpr int PARAMI_PLAYERINFOALL_INFOCHANGEID = 34;
    static constexpr int PARAMI_SAVE_SCHOOL_CAMERA_PX = 35;
    static constexpr int PARAMI_SAVE_SCHOOL_CAMERA_PY = 36;
    static constexpr int PARAMI_COACH_GENDER = 37;
    static constexpr int PARAMI_TRAINING_ASSISTAURA = 38;
    static constexpr int PARAMI_NOTJOINMATCH_CONTINUEMONTH = 39;
    static constexpr int PARAMI_PRACTICE_AMOUNTLV = 40;
    static constexpr int PARAMI_PRACTICE_POLICY = 41;
    static constexpr int PARAMI_PRACTICEGROUND_NUM_RECORED = 42;
    static constexpr int PARAMI_PRACTICE_DECIDENUM = 43;
    static constexpr int PARAMI_PRACTICE_RANK_BATTING = 44;
    static constexpr int PARAMI_PRACTICE_RANK_PITCHER = 45;
    static constexpr int PARAMI_PRACTICE_RANK_DEFFENCE = 46;
    static constexpr int PARAMI_TENANT_BOUNSITEM_GETNUM = 47;
    static constexpr int PARAMI_WITHDRAW_NUM = 48;
    static constexpr int PARAMI_ITEMUSE_NUM = 49;
    // Four consecutive slots, as many as RESEARCHP_MAX: RP00 + 3 is 53, RP03.
    static constexpr int PARAMI_SELECTTENANTPOPULAR_RP00 = 50;
    static constexpr int PARAMI_SELECTTENANTPOPULAR_RP01 = 51;
    static constexpr int PARAMI_SELECTTENANTPOPULAR_RP02 = 52;
    static constexpr int PARAMI_SELECTTENANTPOPULAR_RP03 = 53;
    static constexpr int PARAMI_SPONSOR_NEGOTIATE_NUM = 54;
    static constexpr int PARAMI_SCHOOLP_LVUPEVENT_00 = 55;
    static constexpr int PARAMI_SCHOOLP_LVUPEVENT_01 = 56;
    static constexpr int PARAMI_SCHOOLP_LVUPEVENT_02 = 57;
    static constexpr int PARAMI_SCHOOLP_LVUPEVENT_03 = 58;
    static constexpr int PARAMI_FORMATION_INDEX = 59;
    static constexpr int PARAMI_SEMESTERREPORT_DISP_SPONSOR = 60;
    // Money comes first and the four points follow, the order of the COSTYTPE_ values, so the slot
    // is 61 plus the cost type: COSTYTPE_RP_PLAY, 3, gives 64, which is RP02. Adding a RESEARCHP_
    // kind instead would be one slot off, because those start at 0 with study.
    static constexpr int PARAMI_NOTENOUGH_COST_MONEY = 61;
    static constexpr int PARAMI_NOTENOUGH_COST_RP00 = 62;
    static constexpr int PARAMI_NOTENOUGH_COST_RP01 = 63;
    static constexpr int PARAMI_NOTENOUGH_COST_RP02 = 64;
    static constexpr int PARAMI_NOTENOUGH_COST_RP03 = 65;
    // One integer shared by the FLAG_ bits below. Set and clear single bits; storing a whole value
    // would wipe the others.
    static constexpr int PARAMI_FLAG = 66;
    static constexpr int PARAMI_PLAYERINFOALL_SORTID = 67;
    // Nine slots in three runs of three: batting, defence, growth, the row order of
    // RECOMMANDEDIT_W_FORMATION_NEWVER. The slot is 68 + 3 * run + letter, so DEFFENCE_B is 68 + 3
    // * 1 + 1 = 72.
    static constexpr int PARAMI_FORMATION_W_BATTING_A = 68;
    static constexpr int PARAMI_FORMATION_W_BATTING_B = 69;
    static constexpr int PARAMI_FORMATION_W_BATTING_C = 70;
    static constexpr int PARAMI_FORMATION_W_DEFFENCE_A = 71;
    static constexpr int PARAMI_FORMATION_W_DEFFENCE_B = 72;
    static constexpr int PARAMI_FORMATION_W_DEFFENCE_C = 73;
    static constexpr int PARAMI_FORMATION_W_GROW_A = 74;
    static constexpr int PARAMI_FORMATION_W_GROW_B = 75;
    static constexpr int PARAMI_FORMATION_W_GROW_C = 76;
    // One past the last slot, 76. A slot put in the middle moves all later numbers, so the ones
    // computed from a base have to be moved as whole runs.
    static constexpr int PARAMI_MAX = 77;

    // Bits of PARAMI_FLAG
    static constexpr int FLAG_TENANTMOVE = 1;
    static constexpr int FLAG_EXTEND_PERMIT = 2;
    // Each flag is a power of two, so that they combine without overlap: FLAG_TENANTMOVE and this
    // one together are 5. The next free bit is 8.
    static constexpr int FLAG_CONTINUE_GAMEPLAY = 4;

    static constexpr int PARAMS_PLAYDATALOG_CLUBINCOME = 0;
    static constexpr int PARAMS_MAX = 1;

    // Research points and school points
    static constexpr int RESEARCHP_STUDY = 0;
    static constexpr int RESEARCHP_SPORTS = 1;
    static constexpr int RESEARCHP_PLAY = 2;
    static constexpr int RESEARCHP_NATURE = 3;
    static constexpr int RESEARCHP_MAX = 4;
    // Has the same value as RESEARCHP_MAX, so it is one past the end of the tables with four
    // entries below. Code that accepts money as a kind must branch on it before it uses the kind
    // as an index.
    static constexpr int RESEARCHP_MONEY = 4;
    static constexpr Array<int, RESEARCHP_MAX> RESEARCHP_INITVALUE{};
    // In the order of the RESEARCHP_ kinds: study, sports, play, nature. RESEARCHP_PLAY, 2, picks
    // the third name.
    static constexpr Array<const char*, 4> RESEARCHP_NAME_POINT = {"勉強ﾎﾟｲﾝﾄ", "ｽﾎﾟｰﾂﾎﾟｲﾝﾄ", "遊びﾎﾟｲﾝﾄ",
                                                                   "自然ﾎﾟｲﾝﾄ"};
    static constexpr Array<const char*, 4> RESEARCHP_NAME_SHORT = {"勉強", "ｽﾎﾟｰﾂ", "遊び", "自然"};
    // Indexed by research point kind and worth the kind plus 2: nature, 3, gives 5. There is no
    // entry for RESEARCHP_MONEY.
    static constexpr Array<int, 4> CONVERT_RESEARCHP_TO_TENANTPARAMID = {2, 3, 4, 5};
    // Index within one school point's group of three values, not the kind of point.
    static constexpr int RESEARCHSCHOOLP_IDX_TENANTFIX = 0;
    static constexpr int RESEARCHSCHOOLP_IDX_VALUE = 1;
    static constexpr int RESEARCHSCHOOLP_IDX_EFFECTCNT = 2;
    static constexpr int RESEARCHSCHOOLP_IDX_MAX = 3;
    static constexpr int RESEARCHSCHOOLP_EFFECT_TIME = 20;
    static constexpr int RESEARCHSCHOOLP_EFFECT_TIME2 = 30;
    static constexpr int RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE_EFFECT = 0;
    static constexpr int RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE = 1;
    static constexpr int RESEARCHSCHOOLPOINT_UPDATETYPE_ADD = 2;
    static constexpr int SELECTTENANTPOPULAR_EFF_HOURNUM = 48;
    static constexpr int SELECTTENANTPOPULAR_SELECTVALUE_INIT = 10;
    static constexpr int SELECTTENANTPOPULAR_SELECTVALUE_ADD = 10;

    // Time of day
    static constexpr int TIMEDAY_NOW = 0;
    static constexpr int TIMEDAY_OLD = 1;
    static constexpr int TIMEDAY_MAX = 2;
    // A numbering of its own beside TIMEDAY_NOW and TIMEDAY_OLD: the array behind it needs
    // TIMEDAY2_MAX, 7, entries, not TIMEDAY_MAX, 2.
    static constexpr int TIMEDAY2_MINUTE = 0;
    static constexpr int TIMEDAY2_DISP_HOUR = 1;
    static constexpr int TIMEDAY2_DISP_MINUTE = 2;
    static constexpr int TIMEDAY2_TIMEDAY = 3;
    static constexpr int TIMEDAY2_LIGHT_ALPHA = 4;
    static constexpr int TIMEDAY2_NIGHT_STOP = 5;
    static constexpr int TIMEDAY2_TENANT_LIGHT = 6;
    static constexpr int TIMEDAY2_MAX = 7;
    static constexpr int TIMEDAY_LIGHTALPHA_COMMON = 0;
    static constexpr int TIMEDAY_LIGHTALPHA_BRIGHT = 1;
    static constexpr int TIMEDAY_LIGHTALPHA_INSCHOOL = 2;

    // Money
    static constexpr int RECORD_ID_TOURNAMENT = 0;
    static constexpr int RECORD_ID_TENANT = 1;
    static constexpr int RECORD_ID_CLUBINCOME = 2;
    static constexpr int RECORD_ID_SHOP = 3;
    static constexpr int RECORD_ID_ELSE = 4;
    // Not a kind but the number of kinds, and so the length of RECORD_NAME.
    static constexpr int RECORD_ID_END = 5;
    // In the order of the RECORD_ID_ values: RECORD_ID_SHOP, 3, picks the fourth name. A new kind
    // goes in before RECORD_ID_END and needs its name at the same place.
    static constexpr Array<const char*, 5> RECORD_NAME = {"大会", "施設", "部費", "ｼｮｯﾌﾟ", "その他"};
    // Money is 0 here but 4 among the RESEARCHP_ kinds. A point cost turns into its kind by taking
    // 1 off: COSTYTPE_RP_NATURE, 4, becomes RESEARCHP_NATURE, 3. Money would give -1, so it has to
    // be dealt with first.
    static constexpr int COSTYTPE_MONEY = 0;
    static constexpr int COSTYTPE_RP_STUDY = 1;
    static constexpr int COSTYTPE_RP_SPORTS = 2;
    static constexpr int COSTYTPE_RP_PLAY = 3;
    static constexpr int COSTYTPE_RP_NATURE = 4;
    static constexpr const char* STR_UNITS_OF_MONEY = "円";
    static constexpr int CLUBINCOME_SETINITVALUE = 1000;
    static constexpr int REVIEW_PRESENT_MONEY = 10000;

    // Rows and columns of semesterReportP_
    static constexpr int SEMESTERREPORTPIDX_PRI_VALUE = 0;
    static constexpr int SEMESTERREPORTPIDX_PRI_INCOME = 1;
    static constexpr int SEMESTERREPORTPIDX_TOTAL_VALUE = 2;
    static constexpr int SEMESTERREPORTPIDX_TOTAL_INCOME = 3;
    static constexpr int SEMESTERREPORTPIDX_ADD_VALUE = 4;
    static constexpr int SEMESTERREPORTPIDX_ADD_INCOME = 5;
    static constexpr int SEMESTERREPORTPIDX_MAX = 6;
    // The other axis of semesterReportP_, 13 entries against the 6 above, 78 cells in all. This
    // TOTAL is 0 and has nothing to do with the TOTAL pair of the first axis.
    static constexpr int SEMESTERREPORTPIDX2_TOTAL = 0;
    static constexpr int SEMESTERREPORTPIDX2_BASE = 1;
    static constexpr int SEMESTERREPORTPIDX2_FAN = 2;
    static constexpr int SEMESTERREPORTPIDX2_NAMEVALUE = 3;
    static constexpr int SEMESTERREPORTPIDX2_CLEVER = 4;
    static constexpr int SEMESTERREPORTPIDX2_PLAYERNUM = 5;
    static constexpr int SEMESTERREPORTPIDX2_TENANTNUM = 6;
    // Four consecutive entries, so 7 + n reaches them for n from 0 to 3, the range of the
    // RESEARCHP_ kinds.
    static constexpr int SEMESTERREPORTPIDX2_SCHOOLPOINT00 = 7;
    static constexpr int SEMESTERREPORTPIDX2_SCHOOLPOINT01 = 8;
    static constexpr int SEMESTERREPORTPIDX2_SCHOOLPOINT02 = 9;
    static constexpr int SEMESTERREPORTPIDX2_SCHOOLPOINT03 = 10;
    static constexpr int SEMESTERREPORTPIDX2_SPONSOR = 11;
    static constexpr int SEMESTERREPORTPIDX2_TOURNAMENTWINTOTAL = 12;
    static constexpr int SEMESTERREPORTPIDX2_MAX = 13;

    // Month report
    static constexpr int MONTHREPORT_STATE = 0;
    static constexpr int MONTHREPORT_STATECNT = 1;
    static constexpr int MONTHREPORT_P1_INCOME = 2;
    static constexpr int MONTHREPORT_P1_UPKEEP = 3;
    static constexpr int MONTHREPORT_P1_SUM = 4;
    // OLD and ADD list fan, assist and name value in the same order, so an ADD slot is its OLD
    // slot plus 3: assist is 6 and 9. That order is not the one of PARAMI_TEAMPARAM_, where assist
    // and name value come before fan, so the values have to be copied by name and not by a fixed
    // offset.
    static constexpr int MONTHREPORT_P2_TEAMPARAM_OLD_FAN = 5;
    static constexpr int MONTHREPORT_P2_TEAMPARAM_OLD_ASSIST = 6;
    static constexpr int MONTHREPORT_P2_TEAMPARAM_OLD_NAMEVALUE = 7;
    static constexpr int MONTHREPORT_P2_TEAMPARAM_ADD_FAN = 8;
    static constexpr int MONTHREPORT_P2_TEAMPARAM_ADD_ASSIST = 9;
    static constexpr int MONTHREPORT_P2_TEAMPARAM_ADD_NAMEVALUE = 10;
    static constexpr int MONTHREPORT_MAX = 11;
    static constexpr int MONTHREPORT_STATE_00_NOTDISP = 0;
    static constexpr int MONTHREPORT_STATE_01_WAIT = 1;
    static constexpr int MONTHREPORT_STATE_02_INCOMDE = 2;
    static constexpr int MONTHREPORT_STATE_03_TEAMPARAM = 3;
    static constexpr int MONTHREPORT_STATE_04_SCHEDULE = 4;
    // Its value is 5 in spite of the 99 in its name, which makes it the index of the last entry of
    // MONTHREPORT_ANIME_TIME. With the limits there, states 1 to 5 last 10 + 50 + 50 + 50 + 10 =
    // 170 frames. A state added before it needs a time inserted at the same place.
    static constexpr int MONTHREPORT_STATE_99_WAIT = 5;
    static constexpr int MONTHREPORT_ANIME_MOVETIME = 6;
    /// Frames per state; -1 is no limit.
    static constexpr Array<int, 6> MONTHREPORT_ANIME_TIME = {-1, 10, 50, 50, 50, 10};

    // Team parameters
    static constexpr int TEAMPARAMID_STUDENT = 0;
    static constexpr int TEAMPARAMID_ASSIST = 1;
    static constexpr int TEAMPARAMID_NAMEVALUE = 2;
    static constexpr int TEAMPARAMID_TEAMPOPULAR = 3;
    static constexpr int TEAMPARAMID_TEAMEVA = 4;
    static constexpr int TEAMPARAMID_AUDIENCE = 5;
    // Only the first three ids line up with paramI_: PARAMI_TEAMPARAM_STUDENT plus 0, 1 or 2 gives
    // student, assist and name value. Fan has to be mapped by hand, since 18 + 6 is 24,
    // PARAMI_WINDOWEFFECT_FADE, while its slot is 21. Ids 3 to 5 have no TEAMPARAM slot at all.
    static constexpr int TEAMPARAMID_FAN = 6;
    // In the order of the TEAMPARAMID_ values, with fan last.
    static constexpr Array<const char*, 7> TEAMPARAMID_NAME = {"生徒", "応援", "知名度", "チーム人気",
                                                               "総合", "観客", "ファン"};
    static constexpr int TEAMPARAM_DRAWTYPE_NAME = 0;
    static constexpr int TEAMPARAM_DRAWTYPE_NAME_SHADOW = 1;
    static constexpr int TEAMPARAM_DRAWTYPE_NAME_BOLD = 2;
    static constexpr int TEAMPARAM_DRAWTYPE_NOWVALUE = 3;
    // The BATTING entries are not one range: TEAMPARAM_MATCHINFO_LV, 1, lies between this one and
    // the next, so a test by lower and upper bound would catch it too.
    static constexpr int TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK = 0;
    static constexpr int TEAMPARAM_MATCHINFO_LV = 1;
    static constexpr int TEAMPARAM_MATCHINFO_BATTING_BATTINGRATE = 2;
    static constexpr int TEAMPARAM_MATCHINFO_BATTING_HR = 3;
    static constexpr int TEAMPARAM_MATCHINFO_BATTING_BATTINGSCORE = 4;
    static constexpr int TEAMPARAM_MATCHINFO_DEFFENCE_RANK = 5;
    static constexpr int TEAMPARAM_MATCHINFO_PITCHER_RANK = 6;

    // Menus
    static constexpr int MENUOPENID_00_TOURNAMENT = 0;
    static constexpr int MENUOPENID_01_PLAYER_DORMITORY = 1;
    static constexpr int MENUOPENID_02_SCHOOL_BUILD = 2;
    static constexpr int MENUOPENID_03_SCHOOL_ACTIVITY = 3;
    static constexpr int MENUOPENID_04_SCHOOL_SPONSOR = 4;
    static constexpr int MENUOPENID_05_SCHOOL_OFFICE = 5;
    static constexpr int MENUOPENID_06_SCHOOL_SHOP = 6;
    static constexpr int MENUOPENID_07_PLAYER_TRAINING = 7;
    static constexpr int MENUOPENID_08_PLAYER_EDIT = 8;
    static constexpr int MENUOPENID_09_TENANT_USEITEM = 9;
    // ReadCorners opens this menu when a corner found in an earlier game is carried over.
    static constexpr int MENUOPENID_10_SPECIALCONNER_DICTIONARY = 10;
    static constexpr int MENUOPENID_11_PLAYER_ITEM = 11;
    static constexpr int MENUOPENID_12_PLAYEREDIT_RECOMMAND = 12;
    static constexpr int MENUOPENID_13_PLAYEREDIT_FORMATION = 13;

    // Training and practice
    static constexpr int TRAININGP_LV = 0;
    static constexpr int TRAININGP_ACTNUM = 1;
    static constexpr int TRAININGP_MAX = 2;
    // The policy is the row number in PRACTICE_POLICY_NAME, PRACTICE_POLICY_EXPLAIN and
    // PRACTICE_POLICY_STATUSRATE, so the three tables have to keep this order.
    static constexpr int PRACTICEPOLICY_BATTING = 0;
    static constexpr int PRACTICEPOLICY_DEFFENCE = 1;
    static constexpr int PRACTICEPOLICY_PHYSICAL = 2;
    // The only policy whose row in PRACTICE_POLICY_STATUSRATE has no 0. The rows add up to 85, 85,
    // 65 and 90, so an entry is not a percentage of its row.
    static constexpr int PRACTICEPOLICY_ENTRUST = 3;
    static constexpr int PRACTICE_POLICY_INITVALUE = 0;
    // The middle of the five levels, where the two float rates below are 1.0 and the first select
    // rate is 100.
    static constexpr int PRACTICE_AMOUNTLV_INITVALUE = 2;
    static constexpr Array<const char*, 4> PRACTICE_POLICY_NAME = {"ﾊﾞｯﾃｨﾝｸﾞ重視", "守備重視", "基礎ﾄﾚｰﾆﾝｸﾞ",
                                                                   "調整重視"};
    static constexpr Array<const char*, 5> PRACTICE_AMOUNTLV_NAME = {"かんたん", "やさしい", "ふつう",
                                                                     "なかなか", "きびしい"};
    static constexpr Array<const char*, 4> PRACTICE_POLICY_EXPLAIN = {
        "ﾊﾞｯﾃｨﾝｸﾞ能力が\n上昇しやすいです", "守備能力が\n上昇しやすいです",
        "ｽﾀﾐﾅやｽﾋﾟｰﾄﾞが\n上昇しやすいです", "選手に調整を\nまかせます"};
    /// By policy, then by a student's parameter.
    static constexpr Array<Array<int, 8>, 4> PRACTICE_POLICY_STATUSRATE = {{10, 30, 30, 10, 0, 0, 0, 5},
                                                                           {10, 0, 0, 10, 20, 20, 20, 5},
                                                                           {20, 0, 20, 20, 0, 0, 0, 5},
                                                                           {10, 15, 15, 10, 10, 10, 10, 10}};
    // Indexed by practice level from 0 to 4, like the four tables after it. Level 2 is neutral,
    // level 0 cuts to 0.3 and level 4 doubles.
    static constexpr Array<float, 5> PRACTICE_AMOUNTLV_EXPRATE = {0.3f, 0.65f, 1.0f, 1.5f, 2.0f};
    // Also neutral at level 2, but closer to 1.0 at the top than the experience rate: 1.7 against
    // 2.0 at level 4.
    static constexpr Array<float, 5> PRACTICE_AMOUNTLV_PRACTICEEFFECT_RATE = {0.3f, 0.7f, 1.0f, 1.3f, 1.7f};
    static constexpr Array<int, 5> PRACTICE_AMOUNTLV_PRACTICEGROUND_MULTI_SELECTRATE = {40, 70, 100, 130,
                                                                                        160};
    // Half of the table above at each level, for example 65 for 130 at level 3. The two are
    // separate lists, so a change to one does not reach the other.
    static constexpr Array<int, 5> PRACTICE_AMOUNTLV_PRACTICEGROUND_MULTI_SELECTRATE_APPEAR = {20, 35, 50, 65,
                                                                                               80};
    static constexpr Array<int, 5> PRACTICE_AMOUNTLV_PRACTICETIME = {180, 210, 240, 270, 300};

    // Line-up
    static constexpr int FORMATION_NUM = 3;
    // Also the number of rows in RECOMMANDEDIT_ORDER_RATE. In each of those rows the three weights
    // add up to 1. Each of the three rank columns holds 1 to 9 once, so no two places share a
    // turn; in the first one the fourth place has rank 1 and the third place rank 2. Swap ranks
    // within a column when changing them.
    static constexpr int STARTMEMBER_NUM = 9;
    /// Batting, defence and growth weights, each by weight level.
    static constexpr Array<Array<float, 3>, 3> RECOMMANDEDIT_W_FORMATION_NEWVER = {
        {0.3f, 0.2f, 0.1f}, {0.55f, 0.375f, 0.2f}, {0.3f, 0.2f, 0.1f}};
    /// By school year less one, then by growth weight level.
    static constexpr Array<Array<int, 3>, 3> RECOMMANDEDIT_GROW_DATA = {
        {1000, 1000, 1000}, {300, 700, 1000}, {0, 300, 1000}};
    // Each row adds up to 1, apart from float rounding: 0.35 + 0.35 + 0.3 in the second. To raise
    // one entry, lower another in its row. The rows of RECOMMANDEDIT_W_FORMATION_NEWVER do not
    // keep this rule; its second adds up to 1.125.
    static constexpr Array<Array<float, 3>, 3> RECOMMANDEDIT_W_FORMATION = {
        {0.45f, 0.35f, 0.2f}, {0.35f, 0.35f, 0.3f}, {0.24999999f, 0.35f, 0.4f}};
    /// By batting place: the weights of meet, power and speed, then three ranks in the filling order.
    static constexpr Array<Array<float, 6>, 9> RECOMMANDEDIT_ORDER_RATE = {
        {0.4f, 0.2f, 0.4f, 4, 6, 4}, {0.5f, 0.2f, 0.3f, 6, 7, 8}, {0.5f, 0.3f, 0.2f, 2, 1, 3},
        {0.4f, 0.5f, 0.1f, 1, 2, 1}, {0.3f, 0.6f, 0.1f, 3, 3, 2}, {0.4f, 0.4f, 0.2f, 7, 5, 5},
        {0.4f, 0.3f, 0.3f, 5, 4, 6}, {0.4f, 0.3f, 0.3f, 8, 9, 7}, {0.4f, 0.3f, 0.3f, 9, 8, 9}};

    // Slots of tournamentJoinInfo_, and their values
    static constexpr int TOURNAMENTJOININFO_00_JOINSTATE = 0;
    static constexpr int TOURNAMENTJOININFO_01_JOINTOURNAMENTDATAID = 1;
    // The number in a name is not the slot: the results named 10 to 18 sit in slots 2 to 10, eight
    // lower.
    static constexpr int TOURNAMENTJOININFO_10_RESULT_T_SU1 = 2;
    static constexpr int TOURNAMENTJOININFO_11_RESULT_T_SU2 = 3;
    static constexpr int TOURNAMENTJOININFO_12_RESULT_T_SU3 = 4;
    static constexpr int TOURNAMENTJOININFO_13_RESULT_T_AU1 = 5;
    static constexpr int TOURNAMENTJOININFO_14_RESULT_T_AU2 = 6;
    static constexpr int TOURNAMENTJOININFO_15_RESULT_T_AU3 = 7;
    static constexpr int TOURNAMENTJOININFO_16_RESULT_T_SP3 = 8;
    static constexpr int TOURNAMENTJOININFO_17_RESULT_T_W = 9;
    static constexpr int TOURNAMENTJOININFO_18_RESULT_T_K = 10;
    // The length of the array, one past the last result slot, and not 99.
    static constexpr int TOURNAMENTJOININFO_99_MAX = 11;
    // Values for slot 0, TOURNAMENTJOININFO_00_JOINSTATE.
    static constexpr int TOURNAMENTJOININFO_JOINSTATE_NONE = 0;
    static constexpr int TOURNAMENTJOININFO_JOINSTATE_JOIN = 1;
    static constexpr int TOURNAMENTJOININFO_JOINSTATE_WITHDRAWAL = 2;
    static constexpr int TOURNAMENTJOININFO_RESULT_NONE = 0;
    static constexpr int TOURNAMENTJOININFO_RESULT_LOSE_LASTMATCH = 1;
    static constexpr int TOURNAMENTJOININFO_RESULT_LOSE_PRI_LASTMACH = 2;
    static constexpr int TOURNAMENTJOININFO_RESULT_LOSE_2ROUND = 3;
    static constexpr int TOURNAMENTJOININFO_RESULT_LOSE_1ROUND = 4;
    // The values do not rise or fall with success. From 1 to 4 the defeat comes earlier and
    // earlier, from the final back to the first round, and then 5 is the title. To find the better
    // of two results, treat victory apart and take the lower of the others, with 0 meaning that
    // there is none.
    static constexpr int TOURNAMENTJOININFO_RESULT_VICTORY = 5;
    static constexpr Array<const char*, 6> TOURNAMENTJOININFO_RESULT_STR = {"",          "準優勝",    "ﾍﾞｽﾄ4",
                                                                            "2回戦敗退", "1回戦敗退", "優勝"};
    static constexpr int DISPTOURNAMENTINFO_ID_WORLD = 0;
    static constexpr int DISPTOURNAMENTINFO_ID_ORVANE = 1;

    // Carry-over into a new game
    static constexpr int CONTINUEGAMEDATA_PLAYER_PARAM = 0;
    static constexpr int CONTINUEGAMEDATA_TENANT_LV = 1;
    // The count covers dormitories in the school as well as those not placed.
    static constexpr int CONTINUEGAMEDATA_TENANT_SPTENANT_HAVENUM = 2;
    static constexpr int CONTINUEGAMEDATA_FACE_DISCOVER = 3;
    static constexpr int CONTINUEGAMEDATA_PERSONALITY_DISCOVER = 4;
    static constexpr int CONTINUEGAMEDATA_SPCONNER_DISCOVER = 5;
    static constexpr int CONTINUEGAMEDATA_TRAININGCOMBI_DISCOVER = 6;
    // Carries which events have run; when read back, only those of the type that runs once are
    // marked.
    static constexpr int CONTINUEGAMEDATA_ROUNDPLAY_PARAM = 7;
    static constexpr int CONTINUEGAMEDATA_INT_VALUE = 8;
    // Not a kind: no row of CARRIED_BLOCKS has it. Reflect_continueGameData takes it as a request
    // for every block. A new kind must not reuse this value.
    static constexpr int CONTINUEGAMEDATA_ALL = 9;

    static constexpr int OPEN_GAMEELEMENTTYPE_NORMAL = 0;
    static constexpr int OPEN_GAMEELEMENTTYPE_LVMAX = 1;
    static constexpr int OPEN_GAMEELEMENTTYPE_LVMAX2 = 2;

    // Depth bands of the ball park
    static constexpr int DEPTH_RODOVOVI_00_GROUND = 0;
    // The bands are 100 apart, which leaves 99 depths between two of them for ordering things
    // inside a band.
    static constexpr int DEPTH_RODOVOVI_01_GROUND2 = 100;
    static constexpr int DEPTH_RODOVOVI_02_LINE = 200;
    static constexpr int DEPTH_RODOVOVI_03_BASE = 300;
    static constexpr int DEPTH_RODOVOVI_10_NORMAL = 400;

    // Widgets
    static constexpr int METERTYPE_PLAYERSTATUS = 0;
    static constexpr int METERTYPE_PLAYERSTATUS2 = 1;
    static constexpr int METERTYPE_PLAYERSTATUS2_SHORT = 2;
    static constexpr int METERTYPE_PITCHERPHYSICAL = 3;
    static constexpr int METERTYPE_PHYSICAL_MINI = 4;
    static constexpr int METERTYPE_PLAYERPARAM_RED = 5;
    static constexpr int METERTYPE_PLAYERPARAM_BLUE = 6;
    static constexpr int METERTYPE_PLAYER_TRAINING = 7;
    static constexpr int METERTYPE_PLAYER_TRAINING_SHORT = 8;
    static constexpr int METERTYPE_DORMITORY_BLUE = 9;
    static constexpr int METERTYPE_DORMITORY_YELLOW = 10;
    static constexpr int METERTYPE_ENERGY = 11;
    static constexpr int METERTYPE_ASSISTBAR = 12;
    static constexpr int METERTYPE_STATUSPOSITION_LV = 13;
    static constexpr int METERTYPE_ASSIST = 14;
    static constexpr int METERTYPE_ASSIST_NONMEGAPHONE = 15;
    static constexpr int METERTYPE_TRAINING_LV = 16;
    static constexpr int METERTYPE_TRAINING_UP = 17;
    static constexpr int METERTYPE_SCHOOLACTIVITY = 18;
    static constexpr int METERTYPE_SPONSOR_LV = 19;
    static constexpr int METERTYPE_STUDY = 20;
    static constexpr int METERTYPE_STUDY_RED = 21;
    static constexpr int METERTYPE_STUDY_LONG = 22;
    static constexpr int METERTYPE_SCHOOL_GETEXP = 23;
    static constexpr int METERTYPE_SCHOOL_POINT = 24;
    static constexpr int FADEEFFECT_OUT_BLACK = 0;
    static constexpr int FADEEFFECT_IN_BLACK = 1;
    static constexpr int P_W = 4;
    static constexpr int N = 5;
    // Red, green and blue as three separate numbers, while CR_COLOR holds whole colours packed by
    // OpaqueColor; the two forms cannot stand in for each other.
    static constexpr Array<int, 3> DRAW_LIGHTRECT_COLOR1 = {255, 187, 0};
    static constexpr Array<int, 3> DRAW_LIGHTRECT_COLOR2 = {255, 255, 0};
    static constexpr Array<int, 12> CR_COLOR = {OpaqueColor(255, 239, 2), OpaqueColor(255, 246, 119),
                                                OpaqueColor(255, 251, 191), OpaqueColor(255, 246, 119)};
    // Picks the first list in the CheerFrames tables; CHEER_CHARAID_MAN picks the second.
    static constexpr int CHEER_CHARAID_WOMAN = 0;
    static constexpr int CHEER_CHARAID_MAN = 1;
    /// Sprite frames per cheer character, each shown for four counts.
    using CheerFrames = Array<SmallList<int, 18>, 2>;
    // The lists differ in length: 18 frames for the woman and 8 for the man, so at four counts a
    // frame they run for 72 and 32 counts. Wrap each by its own size. The first already fills the
    // SmallList capacity of 18, so a longer one needs that raised.
    static constexpr CheerFrames CHEER_ANIME_SEBF = {{0, 1, 0, 1, 0, 2, 3, 4, 3, 4, 3, 4, 5, 4, 5, 4, 5, 2},
                                                     {0, 1, 2, 1, 2, 1, 2, 1}};
    // Both lists have 8 frames here, 32 counts, so the two characters stay in step. The man's
    // frames are the same as in CHEER_ANIME_SEBF.
    static constexpr CheerFrames CHEER_ANIME_SEBF2 = {{0, 4, 5, 4, 5, 4, 5, 4}, {0, 1, 2, 1, 2, 1, 2, 1}};
};

}  // namespace game
