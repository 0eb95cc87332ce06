#pragma once

// The match: its rules and state machine, stepped frame by frame, and what the player sees of it, live or as
// a digest. Side 0 is always the club and bats first. `isDigest` asks for the value that the digest shows in
// place of the live one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"
#include "game/world/command_queue.h"

namespace game {

class GameManager {
public:
    // ---- Bases, positions and counts ----

    static constexpr int BASE_HOME = 0;
    static constexpr int BASE_1 = 1;
    static constexpr int BASE_2 = 2;
    static constexpr int BASE_3 = 3;
    static constexpr int BASE_MAX = 4;

    static constexpr int POSITION_PITCHER = 0;
    static constexpr int POSITION_CATCHER = 1;
    static constexpr int POSITION_1 = 2;
    static constexpr int POSITION_2 = 3;
    static constexpr int POSITION_3 = 4;
    static constexpr int POSITION_SHORT = 5;
    static constexpr int POSITION_LEFT = 6;
    static constexpr int POSITION_CENTER = 7;
    static constexpr int POSITION_RIGHT = 8;
    static constexpr int POSITION_MAX = 9;
    static constexpr int POSITION2_BATTER_R = 9;
    static constexpr int POSITION2_BATTER_L = 10;
    static constexpr int POSITION2_MAX = 11;

    /// The position whose point marks each base.
    static constexpr Array<int, 4> BASE_TO_POSITION_ID = {POSITION_CATCHER, POSITION_1, POSITION_2,
                                                          POSITION_3};
    static constexpr Array<const char*, 4> BASE_NAME = {"ﾎｰﾑﾍﾞｰｽ", "1塁", "2塁", "3塁"};
    static constexpr Array<const char*, 11> POSITION_NAME = {
        "POSITION_PITCHER", "POSITION_CATCHER",   "POSITION_1",        "POSITION_2",
        "POSITION_3",       "POSITION_SHORT",     "POSITION_LEFT",     "POSITION_CENTER",
        "POSITION_RIGHT",   "POSITION2_BATTER_R", "POSITION2_BATTER_L"};
    static constexpr Array<const char*, 11> POSITION_NAME_KANA = {
        "ﾋﾟｯﾁｬｰ", "ｷｬｯﾁｬｰ", "ﾌｧｰｽﾄ", "ｾｶﾝﾄﾞ",      "ｻｰﾄﾞ",      "ｼｮｰﾄ",
        "ﾚﾌﾄ",    "ｾﾝﾀｰ",   "ﾗｲﾄ",   "ﾊﾞｯﾀｰBOX_R", "ﾊﾞｯﾀｰBOX_L"};

    static constexpr int COUNTIDX_BALL = 0;
    static constexpr int COUNTIDX_STRIKE = 1;
    static constexpr int COUNTIDX_OUT = 2;
    static constexpr int COUNTIDX_MAX = 3;

    static constexpr int COUNTTYPE_BALL = 0;
    static constexpr int COUNTTYPE_STRIKE = 1;
    static constexpr int COUNTTYPE_OUT = 2;
    static constexpr int COUNTTYPE_BUNT_FALSE = 3;
    static constexpr int COUNTTYPE_FOUL = 4;

    static constexpr int ARYIDX_GAME = 0;
    static constexpr int ARYIDX_DIGEST = 1;
    static constexpr int ARYIDX_MAX = 2;

    static constexpr int TEAM_NUM = 2;
    static constexpr int SCORE_INNING_MAX = 100;
    static constexpr int CALLEDGAMESCORE = 10;
    static inline int GAME_INNING_SHORT_NUM = 6;  ///< The developer's menu changes it.
    static constexpr const char* GAME_INNING_SHORT_STR = "６回制";
    static constexpr Array<const char*, 2> GAME_INNING_SHORT_STR2 = {"6回試合", "9回試合"};

    // ---- Parameters, states and steps ----

    static constexpr int PARAMI_STATE = 0;
    static constexpr int PARAMI_STATECNT = 1;
    static constexpr int PARAMI_STEP = 2;
    static constexpr int PARAMI_STEPCNT = 3;
    static constexpr int PARAMI_STEPVALUE = 4;
    static constexpr int PARAMI_DEFFENCESTEP = 5;
    static constexpr int PARAMI_DEFFENCESTEPCNT = 6;
    static constexpr int PARAMI_DEFFENCE_START_OUTCOUNT = 7;
    static constexpr int PARAMI_DEFFENCE_START_BASENUM = 8;
    static constexpr int PARAMI_DEFFENCE_FROM_STEALBASE = 9;
    static constexpr int PARAMI_BALL_INFIELDCNT = 10;
    static constexpr int PARAMI_BALL_RELEASECNT = 11;
    static constexpr int PARAMI_FLAG = 12;
    static constexpr int PARAMI_MATCHINFO_MOVETYPE = 13;
    static constexpr int PARAMI_MATCHINFO_MOVETYPE_STEP = 14;
    static constexpr int PARAMI_MATCHINFO_MOVETYPE_DISPINFO_CNT = 15;
    static constexpr int PARAMI_MATCHINFO_PLAYERINFO_CNT = 16;
    static constexpr int PARAMI_MATCHINFO_PLAYERINFO_UPDOWNCNT = 17;
    static constexpr int PARAMI_MATCHINFO_FASTMODE = 18;
    static constexpr int PARAMI_INNING = 19;
    static constexpr int PARAMI_INNING_TERN = 20;
    static constexpr int PARAMI_INNING_DIGEST = 21;
    static constexpr int PARAMI_INNING_TERN_DIGEST = 22;
    static constexpr int PARAMI_DISPLOGO_STATE = 23;
    static constexpr int PARAMI_DISPLOGO_STATECNT = 24;
    static constexpr int PARAMI_DISPLOGO_INDEX = 25;
    static constexpr int PARAMI_DISPLOGO_VALUE = 26;
    static constexpr int PARAMI_BATTERINFO_STATE = 27;
    static constexpr int PARAMI_BATTERINFO_STATECNT = 28;
    static constexpr int PARAMI_PITCHERINFO_STATE = 29;
    static constexpr int PARAMI_PITCHERINFO_STATECNT = 30;
    static constexpr int PARAMI_SCRIPT_INSERTINDEX = 31;
    static constexpr int PARAMI_CUSTOMERNUM1 = 32;
    static constexpr int PARAMI_CUSTOMERNUM2 = 33;
    static constexpr int PARAMI_ASSISTVALUE1 = 34;
    static constexpr int PARAMI_ASSISTVALUE2 = 35;
    static constexpr int PARAMI_LOSING_DURING_MATCH = 36;
    static constexpr int PARAMI_DIGEST_INSTRUCTION_STATE = 37;
    static constexpr int PARAMI_DIGEST_INSTRUCTION_ID = 38;
    static constexpr int PARAMI_STDM_THROWBALLDATAID = 39;
    static constexpr int PARAMI_COACHDIRECT_CONFIRM = 40;
    static constexpr int PARAMI_COACHDIRECT_CNT = 41;
    static constexpr int PARAMI_GETSCORE_STATE = 42;
    static constexpr int PARAMI_GETSCORE_STATECNT = 43;
    static constexpr int PARAMI_GETSCORE_ADDTEAM = 44;
    static constexpr int PARAMI_ASSISTSEAT_STATE = 45;
    static constexpr int PARAMI_ASSISTSEAT_STATECNT = 46;
    static constexpr int PARAMI_ASSISTCHEER_STATE = 47;
    static constexpr int PARAMI_ASSISTCHEER_STATECNT = 48;
    static constexpr int PARAMI_WATCHMODE_START_FULL = 49;
    static constexpr int PARAMI_INNINGSTART_SCORE1 = 50;
    static constexpr int PARAMI_INNINGSTART_SCORE2 = 51;
    static constexpr int PARAMI_RESERVE_INSTRUCTION = 52;
    static constexpr int PARAMI_MAX = 53;

    static constexpr int FLAG_REMATCH_BATTER = 1;
    static constexpr int FLAG_NEXT_INNING = 2;
    static constexpr int FLAG_RESERVE_NEXTBATTER_WAIT = 4;
    static constexpr int FLAG_EDIT_CHANGEPOSITION_BATTER = 8;
    static constexpr int FLAG_EDIT_CHANGEPOSITION_PITCHER = 16;
    static constexpr int FLAG_EDIT_CHANGEPOSITION_DEFFENCE = 32;
    static constexpr int FLAG_DISP_SCOREBOARD = 64;
    /// By side: a runner was caught stealing for the third out, so the batter leads off the side's next half.
    static constexpr Array<int, TEAM_NUM> FLAG_BATTER_CUT_SHORT = {128, 256};
    /// The result window is open, or has been: the screen may step again once the windows that follow it
    /// close, and the match must not be ended twice.
    static constexpr int FLAG_RESULTS_OPENED = 512;
    /// The digest could not run this play to its end, so it stays live until the next pitch.
    static constexpr int FLAG_DIGEST_GAVE_UP = 1024;

    static constexpr int STATE_P00_START = 0;
    static constexpr int STATE_P01_BATTLE_PIC = 1;
    static constexpr int STATE_P02_STADIUM = 2;
    static constexpr int STATE_P03_EDIT = 3;
    static constexpr int STATE_P04_PRESTART = 4;
    static constexpr int STATE_P10_PLAYBALL = 5;
    static constexpr int STATE_P11_MATCH_MAIN = 6;
    static constexpr int STATE_P50_MINIGAME_INIT = 7;
    static constexpr int STATE_P51_MINIGAME_MAIN = 8;
    static constexpr int STATE_P60_CHFENCE_INIT = 9;
    static constexpr int STATE_P61_CHFENCE_MAIN = 10;

    // The pitch cycle.
    static constexpr int STEP_MAIN_P000_INIT_MATCH = 0;
    static constexpr int STEP_MAIN_P002_INIT_INING = 1;
    static constexpr int STEP_MAIN_P00_INIT_BATTER = 2;
    static constexpr int STEP_MAIN_P01_INIT_ONEBALL = 3;
    static constexpr int STEP_MAIN_P02_BATTER_SETUP = 4;
    static constexpr int STEP_MAIN_P03_DEFFENCE_SETUP = 5;
    static constexpr int STEP_MAIN_P04_RUNNER_SETUP = 6;
    static constexpr int STEP_MAIN_P11_PITCHER_SETUP = 7;
    static constexpr int STEP_MAIN_P12_BALL_RELEASE = 8;
    static constexpr int STEP_MAIN_P13_CATCHER_CATCH = 9;
    static constexpr int STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT = 10;
    static constexpr int STEP_MAIN_P15_CATCHER_CATCH_FOURBALL = 11;
    static constexpr int STEP_MAIN_P16_CATCHER_CATCH_DEADBALL = 12;
    static constexpr int STEP_MAIN_P17_CATCHER_CATCH_DEADBALL_GOBASE = 13;
    static constexpr int STEP_MAIN_P20_MAIN_DEFFENCE = 14;
    static constexpr int STEP_MAIN_P25_FOUL = 15;
    static constexpr int STEP_MAIN_P26_HOMERUN = 16;
    static constexpr int STEP_MAIN_P27_HOMERUN_AFTER = 17;
    static constexpr int STEP_MAIN_P30_BALL_RETURN = 18;
    static constexpr int STEP_MAIN_P40_TERNCHANGE_PRIPARE = 19;
    static constexpr int STEP_MAIN_P41_TERNCHANGE = 20;
    static constexpr int STEP_MAIN_P50_GAMESET_PRIPARE = 21;

    static constexpr int DEFFENCESTEP_P00_NONE = 0;
    static constexpr int DEFFENCESTEP_P01_FLY = 1;
    static constexpr int DEFFENCESTEP_P02_GROUNDER = 2;
    static constexpr int DEFFENCESTEP_P03_GROUNDER_OUTFIELD = 3;
    static constexpr int DEFFENCESTEP_P10_CATCH = 4;

    static constexpr int FINISHGAMEEND_CHTYPE_GETSCORE = 0;
    static constexpr int FINISHGAMEEND_CHTYPE_3OUT = 1;

    static constexpr int SCR_WAIT = 0;
    static constexpr int SCR_PRACTICE_BATTING = 1;

    static constexpr int MANAGERCALL_ATBATIN = 0;
    static constexpr int MANAGERCALL_INNING_START = 1;
    static constexpr int MANAGERCALL_SCORE_GLAD = 2;
    static constexpr int MANAGERCALL_SCORE_SAD = 3;

    // ---- The result of an at-bat ----

    static constexpr int BATTERRESULTP_PLAYERID = 0;
    static constexpr int BATTERRESULTP_TEAMID = 1;
    static constexpr int BATTERRESULTP_PLAYER_DATAID = 2;
    static constexpr int BATTERRESULTP_RESULT = 3;
    static constexpr int BATTERRESULTP_RESULT_STEALBASE = 4;
    static constexpr int BATTERRESULTP_RESULT_OUTFIELD_FLYOUT = 5;
    static constexpr int BATTERRESULTP_DIGESTRESULTMSGID = 6;
    static constexpr int BATTERRESULTP_RUNNER_BASE1 = 7;
    static constexpr int BATTERRESULTP_RUNNER_BASE2 = 8;
    static constexpr int BATTERRESULTP_RUNNER_BASE3 = 9;
    static constexpr int BATTERRESULTP_GET_SCORE = 10;
    static constexpr int BATTERRESULTP_GET_SCORE_STOCK = 11;
    static constexpr int BATTERRESULTP_GET_OUT = 12;
    static constexpr int BATTERRESULTP_FIRSTCATCH_POSITION = 13;
    static constexpr int BATTERRESULTP_FIRSTCATCH_POSX = 14;
    static constexpr int BATTERRESULTP_FIRSTCATCH_POSZ = 15;
    static constexpr int BATTERRESULTP_UPATERESULT = 16;
    static constexpr int BATTERRESULTP_MAX = 17;

    static constexpr int BATTERRESULT_HIT1 = 0;
    static constexpr int BATTERRESULT_HIT2 = 1;
    static constexpr int BATTERRESULT_HIT3 = 2;
    static constexpr int BATTERRESULT_RUNNINGHOMERUN = 3;
    static constexpr int BATTERRESULT_HOMERUN1 = 4;
    static constexpr int BATTERRESULT_HOMERUN2 = 5;
    static constexpr int BATTERRESULT_HOMERUN3 = 6;
    static constexpr int BATTERRESULT_HOMERUN4 = 7;
    static constexpr int BATTERRESULT_FOURBALL = 8;
    static constexpr int BATTERRESULT_DEADBALL = 9;
    static constexpr int BATTERRESULT_OUT = 10;
    static constexpr int BATTERRESULT_3STRIKE = 11;
    static constexpr int BATTERRESULT_ERROR = 12;
    static constexpr int BATTERRESULT_BUNT = 13;
    static constexpr int BATTERRESULT_SACRIFICE_FLY = 14;
    static constexpr int BATTERRESULT_MAX = 15;
    static constexpr Array<const char*, 15> BATTERRESULT_NAME = {
        "ヒット!",   "2ﾍﾞｰｽﾋｯﾄ!", "3ﾍﾞｰｽﾋｯﾄ!",   "ホームラン!", "ホームラン!",
        "2ﾗﾝﾎｰﾑﾗﾝ!", "3ﾗﾝﾎｰﾑﾗﾝ!", "満塁ﾎｰﾑﾗﾝ!!", "ﾌｫｱﾎﾞｰﾙ",     "ﾃﾞｯﾄﾞﾎﾞｰﾙ",
        "アウト",    "三振",      "エラー",      "ﾊﾞﾝﾄ成功",    "犠牲フライ"};
    /// The frame of each result's icon.
    static constexpr Array<int, 15> BATTERRESULT_SEBF = {11, 8, 7, 12, 12, 5, 6, 13, 3, 2, 10, 4, 9, 1, 0};

    // FROM_RUNNING decides the result from where the batter has got to.
    static constexpr int BATTERRESULTVALUE_FROM_RUNNING = -1;
    static constexpr int BATTERRESULTVALUE_RUNNINGHOMERUN = 0;
    static constexpr int BATTERRESULTVALUE_HOMERUN = 1;
    static constexpr int BATTERRESULTVALUE_FOURBALL = 2;
    static constexpr int BATTERRESULTVALUE_DEADBALL = 3;
    static constexpr int BATTERRESULTVALUE_3STRIKEOUT = 4;

    // ---- The digest ----

    static constexpr int DIGESTP_STATE = 0;
    static constexpr int DIGESTP_STATECNT = 1;
    static constexpr int DIGESTP_STATEVALUE = 2;
    static constexpr int DIGESTP_OLD_STATE = 3;
    static constexpr int DIGESTP_OLD_STATECNT = 4;
    static constexpr int DIGESTP_RECORDNUM = 5;
    static constexpr int DIGESTP_MSGSTATE = 6;
    static constexpr int DIGESTP_MSGSTATECNT = 7;
    static constexpr int DIGESTP_RESULTMSG_PRIORITY_MANAGER = 8;
    static constexpr int DIGESTP_RESULTMSG_PRIORITY_PLAYER = 9;
    static constexpr int DIGESTP_RESULTMSG_PRIORITY_ELSE = 10;
    static constexpr int DIGESTP_PLAYERCALL_TIME = 11;
    static constexpr int DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM = 12;
    static constexpr int DIGESTP_CHANCENOTICE_CHANCE_ACT = 13;
    static constexpr int DIGESTP_CHANCENOTICE_CHANCE_ACTNUM = 14;
    static constexpr int DIGESTP_CHANCENOTICE_PINCH_BATTERNUM = 15;
    static constexpr int DIGESTP_CHANCENOTICE_PINCH_ACT = 16;
    static constexpr int DIGESTP_CHANCENOTICE_PINCH_ACTNUM = 17;
    static constexpr int DIGESTP_CHANCENOTICE_CH_FIRST_CHANCE = 18;
    static constexpr int DIGESTP_CHANCENOTICE_CH_FIRST_PINCH = 19;
    static constexpr int DIGESTP_CHANCENOTICE_MOVESCENENUM = 20;
    static constexpr int DIGESTP_MAX = 21;

    static constexpr int DIGESTSTATE_P00_START = 0;
    static constexpr int DIGESTSTATE_P01_MATCHSTART = 1;
    static constexpr int DIGESTSTATE_P02_BATTERCALL = 2;
    static constexpr int DIGESTSTATE_P03_BATTERCALL_WAIT = 3;
    static constexpr int DIGESTSTATE_P09_UPDATE_TORESULT_NEWVER = 4;
    static constexpr int DIGESTSTATE_P10_CALL_PLAYER = 5;
    static constexpr int DIGESTSTATE_P11_NOTICE_OF_CHANCE = 6;
    static constexpr int DIGESTSTATE_P21_LOAD_RESULTMATCH = 7;
    static constexpr int DIGESTSTATE_P60_CALL_RESULT = 8;
    static constexpr int DIGESTSTATE_P70_TERNCHANGE_UPDATE = 9;
    static constexpr int DIGESTSTATE_P71_TERNCHANGE_WAIT = 10;
    static constexpr int DIGESTSTATE_P72_TERNCHANGE_WAIT2 = 11;
    static constexpr int DIGESTSTATE_P80_GAMESET_UPDATE = 12;
    static constexpr int DIGESTSTATE_P90_WAIT = 13;

    static constexpr int DIGESTPMSGSTATE_NORMAL = 0;
    static constexpr int DIGESTPMSGSTATE_WAIT = 1;
    static constexpr int DIGESTPMSGSTATE_MOVETATE = 2;
    static constexpr int DIGESTPMSGSTATE_MOVEYOKO = 3;

    static constexpr int BATTINGRECORD_NUM_MAX = 200;
    static constexpr int BATTINGRECORD_CHARA_PITCHER = 0;
    static constexpr int BATTINGRECORD_CHARA_CATCHER = 1;
    static constexpr int BATTINGRECORD_CHARA_BATTER = 2;
    static constexpr int BATTINGRECORD_CHARA_RUNNER1 = 3;
    static constexpr int BATTINGRECORD_CHARA_RUNNER2 = 4;
    static constexpr int BATTINGRECORD_CHARA_RUNNER3 = 5;
    static constexpr int BATTINGRECORD_BALL = 6;
    static constexpr int BATTINGRECORD_CHARA_MAX = 7;

    static constexpr int BATTINGRECORD_ARY_TEAMID = 0;
    static constexpr int BATTINGRECORD_ARY_PLAYERID = 1;
    static constexpr int BATTINGRECORD_ARY_SEBID = 2;
    static constexpr int BATTINGRECORD_ARY_ANIMEFRAME = 3;
    static constexpr int BATTINGRECORD_ARY_HAVEBALL = 4;
    static constexpr int BATTINGRECORD_ARY_MAX = 5;
    // From where a frame of the replay is recorded.
    static constexpr int SAVE_BDR_PLACE_00_PITCHER_SETUP = 0;
    static constexpr int SAVE_BDR_PLACE_01_BALL_RELEASE = 1;
    static constexpr int SAVE_BDR_PLACE_02_CATCHER_CATCH = 2;
    static constexpr int SAVE_BDR_PLACE_03_CATCHER_BATTEROUT = 3;
    static constexpr int SAVE_BDR_PLACE_04_CATCHER_FOURBALL = 4;
    static constexpr int SAVE_BDR_PLACE_05_CATCHER_DEADBALL = 5;
    static constexpr int SAVE_BDR_PLACE_06_MAIN_DEFFENCE = 6;
    static constexpr int SAVE_BDR_PLACE_07_CALLPLAYER = 7;

    static constexpr int DIGESTRESULTMSGTYPE_OUT_TOUCH = 0;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_FLY = 1;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_FLY_LINER = 2;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_GROUNDER = 3;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_BASE = 4;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_BUNT = 5;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_3BUNT = 6;
    static constexpr int DIGESTRESULTMSGTYPE_STEALBASE_OUT = 7;
    static constexpr int DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS = 8;
    static constexpr int DIGESTRESULTMSGTYPE_SACRIFICE_FLY = 9;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_3STRIKE = 10;
    static constexpr int DIGESTRESULTMSGTYPE_OUT_DOUBLEPLAY = 11;
    static constexpr int DIGESTRESULTMSGTYPE_BATTER_FOURBALL = 12;
    static constexpr int DIGESTRESULTMSGTYPE_BATTER_DEADBALL = 13;
    static constexpr int DIGESTRESULTMSGTYPE_CHANGE_TERN = 14;
    static constexpr int DIGESTRESULTMSGTYPE_HIT1_INFIELD = 15;
    static constexpr int DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_FRONT = 16;
    static constexpr int DIGESTRESULTMSGTYPE_HIT1_OUTFIELD_OVER = 17;
    static constexpr int DIGESTRESULTMSGTYPE_HIT2 = 18;
    static constexpr int DIGESTRESULTMSGTYPE_HIT3 = 19;
    static constexpr int DIGESTRESULTMSGTYPE_RUNNINGHOMERUN = 20;
    static constexpr int DIGESTRESULTMSGTYPE_HOMERUN = 21;
    static constexpr int DIGESTRESULTMSGTYPE_HOMERUN2 = 22;
    static constexpr int DIGESTRESULTMSGTYPE_HOMERUN3 = 23;
    static constexpr int DIGESTRESULTMSGTYPE_HOMERUN4 = 24;
    static constexpr int DIGESTRESULTMSGTYPE_FUKIDASHI = 25;

    static constexpr int DIGESTRESULTMSGIDX_TYPE = 0;
    static constexpr int DIGESTRESULTMSGIDX_POSITION = 1;
    static constexpr int DIGESTRESULTMSGIDX_BASE = 2;
    static constexpr int DIGESTRESULTMSGIDX_CNT = 3;
    static constexpr int DIGESTRESULTMSGIDX_OX = 4;
    static constexpr int DIGESTRESULTMSGIDX_OY = 5;
    static constexpr int DIGESTRESULTMSGIDX_OX2 = 6;
    static constexpr int DIGESTRESULTMSGIDX_OY2 = 7;
    static constexpr int DIGESTRESULTMSGIDX_H = 8;
    static constexpr int DIGESTRESULTMSGIDX_OX_BASE = 9;
    static constexpr int DIGESTRESULTMSGIDX_GETSCORE = 10;
    static constexpr int DIGESTRESULTMSGIDX_PLAYER_TEAMID = 11;
    static constexpr int DIGESTRESULTMSGIDX_PLAYER_PLAYERID = 12;
    static constexpr int DIGESTRESULTMSGIDX_DIGESTONLY = 13;
    static constexpr int DIGESTRESULTMSGIDX_FUKIDASHI_CHARA = 14;
    static constexpr int DIGESTRESULTMSGIDX_FUKIDASHI_TYPE = 15;
    static constexpr int DIGESTRESULTMSGIDX_FUKIDASHI_INDEX = 16;
    static constexpr int DIGESTRESULTMSGIDX_FUKIDASHI_SEB = 17;
    static constexpr int DIGESTRESULTMSGIDX_RIGHTICON = 18;
    static constexpr int DIGESTRESULTMSGIDX_OUTNUM = 19;
    static constexpr int DIGESTRESULTMSGIDX_MAX = 20;

    static constexpr int DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER = 0;
    static constexpr int DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE = 1;
    static constexpr int DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER = 2;

    static constexpr int DIGESTINSTRUCTION_STATE_NONE = 0;
    static constexpr int DIGESTINSTRUCTION_STATE_INSTRUCTION = 1;

    static constexpr int DIGESTINSTRUCTION_ID_BATTER_00_NORMAL = 0;
    static constexpr int DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN = 1;
    static constexpr int DIGESTINSTRUCTION_ID_BATTER_02_AURA = 2;
    static constexpr int DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL = 3;
    static constexpr int DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL = 4;
    static constexpr int DIGESTINSTRUCTION_ID_PITCHER_02_AURA = 5;

    static constexpr int EFFP_SHAKE_STATE = 0;
    static constexpr int EFFP_SHAKE_STATECNT = 1;
    static constexpr int EFFP_SHAKE_ADD_X = 2;
    static constexpr int EFFP_SHAKE_ADD_Y = 3;
    static constexpr int EFFP_RESULTSLIDE_STATE = 4;
    static constexpr int EFFP_RESULTSLIDE_STATECNT = 5;
    static constexpr int EFFP_RESULTSLIDE_VALUE = 6;
    static constexpr int EFFP_MAX = 7;

    static constexpr int EFFP_SHAKESTATE_NORMAL = 0;
    static constexpr int EFFP_SHAKESTATE_SHAKE = 1;
    static constexpr int EFFP_RESULTSLIDESTATE_NONE = 0;
    static constexpr int EFFP_RESULTSLIDESTATE_SLIDE = 1;

    // ---- The live view ----

    static constexpr int DISPLOGOSTATE_NONE = 0;
    static constexpr int DISPLOGOSTATE_DISP = 1;

    static constexpr int DISPLOGOIDX_OUT = 0;
    static constexpr int DISPLOGOIDX_CHANGE = 1;
    static constexpr int DISPLOGOIDX_FOUL = 2;
    static constexpr int DISPLOGOIDX_PLAYBALL = 3;
    static constexpr int DISPLOGOIDX_HOMERUN = 4;
    static constexpr int DISPLOGOIDX_GAMESET = 5;
    static constexpr int DISPLOGOIDX_GAMESET_TIME = 70;
    /// Steps for which each logo stays.
    static constexpr Array<int, 6> DISPLOGOTIME = {30, 30, 30, 30, 40, DISPLOGOIDX_GAMESET_TIME};

    static constexpr int BATTERINFOSTATE_P00_NONE = 0;
    static constexpr int BATTERINFOSTATE_P01_FADEIN = 1;
    static constexpr int BATTERINFOSTATE_P02_DISPA = 2;
    static constexpr int BATTERINFOSTATE_P03_DISPB = 3;
    static constexpr int BATTERINFOSTATE_P04_FADEOUT = 4;

    static constexpr int PITCHERINFOSTATE_P00_NONE = 0;
    static constexpr int PITCHERINFOSTATE_P01_FADEIN = 1;
    static constexpr int PITCHERINFOSTATE_P02_DISPA = 2;
    static constexpr int PITCHERINFOSTATE_P03_FADEOUT = 3;

    static constexpr int DRAW_BATTERINFO_DISPA = 0;
    static constexpr int DRAW_BATTERINFO_DISPB = 1;
    static constexpr int DRAW_BATTERINFO_DISPAB = 2;
    static constexpr int DRAW_BATTERINFO_DISPAB_DIGEST = 3;

    static constexpr int GETSCORE_STATE_NONE = 0;
    static constexpr int GETSCORE_STATE_DISP = 1;

    /// Home, first, second and third base on the count board's diamond.
    static constexpr Array<Point, 4> COUNTINFO_OFFPOS = {{38, 21}, {45, 14}, {38, 7}, {31, 14}};

    static constexpr int WINDOWINFO_LEFTBTM_ELEMENTID_RECORD = 0;
    static constexpr int WINDOWINFO_LEFTBTM_ELEMENTID_PLAYER = 1;
    static constexpr int WINDOWINFO_LEFTBTM_ELEMENTID_COUNT = 2;
    static constexpr int WINDOWINFO_LEFTBTM_ELEMENTID_CHEERTEAM = 3;
    static constexpr int WINDOWINFO_RIGHTBTM_ELEMENTID_PLAYER = 0;
    static constexpr int WINDOWINFO_RIGHTBTM_ELEMENTID_SLIDEMSG = 1;

    // Camera modes.
    static constexpr int MATCHINFOTYPE_AUTO = 0;
    static constexpr int MATCHINFOTYPE_MANUAL = 1;

    static constexpr int STADIUMAROUND_POSTYPE_START = 0;
    static constexpr int STADIUMAROUND_POSTYPE_END = 1;

    // The HUD's buttons; a button's touch value is its type times 10.
    static constexpr int MATCHINFO_TYPE_CHANGEMODE = 0;
    static constexpr int MATCHINFO_TYPE_PLAYERINFO = 1;
    static constexpr int MATCHINFO_TYPE_FASTMODE = 2;
    static constexpr int MATCHINFO_TYPE_MOVESCENE_MATCH = 3;
    static constexpr int MATCHINFO_TYPE_MENU_FROM_MATCH = 4;
    static constexpr int MATCHINFO_TYPE_MENU_FROM_DIGEST = 5;
    static constexpr int MATCHINFO_TYPE_MOVESCENE_DIGEST = 6;
    static constexpr int MATCHINFO_TYPE_COACH_DIRECT = 7;
    /// Touch margins of each button: left, right, top, bottom.
    static constexpr Array<Array<int, 4>, 8> MATCHINFO_MARGIN = {
        {4, 4, 4, 4}, {4, 4, 4, 4}, {4, 4, 4, 4},     {10, 10, 10, 10},
        {4, 4, 4, 4}, {4, 4, 4, 4}, {10, 10, 10, 10}, {10, 10, 10, 10}};

    static constexpr int MATCHINFO_TOUCHTYPE_CLICK = 0;
    static constexpr int MATCHINFO_TOUCHTYPE_ON = 1;
    static constexpr int MATCHINFO_TOUCHTYPE_LEAVE = 2;

    static constexpr Array<int, 2> MATCHINFOFASTMODE_DATA = {1, 6};
    static constexpr int MATCHINFO_PLAYERINFO_DISPTIME = 60;
    static constexpr int PLAYERINFO_UPDOWN_TIME = 5;
    static constexpr int CAMERA_MOVETYPE_DISPINFO_TIME = 20;

    static constexpr int ASSISTSEAT_STATE_NONE = 0;
    static constexpr int ASSISTSEAT_STATE_APPEAR = 1;
    static constexpr int ASSISTSEAT_STATE_MAIN = 2;
    static constexpr int ASSISTSEAT_STATE_DISAPPEAR = 3;

    static constexpr int ASSISTCHEER_STATE_STAND = 0;
    static constexpr int ASSISTCHEER_STATE_CHANCE = 1;
    static constexpr int ASSISTCHEER_STATE_GLAD = 2;
    static constexpr int ASSISTCHEER_STATE_GLAD_MINI = 3;
    static constexpr int ASSISTCHEER_STATE_GLAD_HOMERUN = 4;

    static constexpr int ASSIST_CHEER_FUKIDASHIID_NICEPLAY = 0;
    static constexpr int ASSIST_CHEER_FUKIDASHIID_HOMERUN = 1;
    static constexpr int ASSIST_CHEER_FUKIDASHIID_CHEER = 2;
    static constexpr int ASSIST_CHEER_FUKIDASHIID_SCORE = 3;
    static constexpr int ASSIST_CHEER_FUKIDASHIID_CHANCE = 4;
    static constexpr int ASSIST_CHEER_FUKIDASHIID_DEFFENCE_3STRIKE = 5;

    static constexpr int WORKI_ASSISTCHEER_EFF_FUKIDASHI_X = 0;
    static constexpr int WORKI_ASSISTCHEER_EFF_FUKIDASHI_Y = 1;
    static constexpr int WORKI_ASSISTCHEER_MAX = 2;

    static constexpr int GAMEMANAGER_EFFID_FIREWORK = 0;
    static constexpr int GAMEMANAGER_EFFID_FUKIDASHI = 1;
    static constexpr int GAMEMANAGER_EFFID_ASSIST = 2;

    static constexpr int CHANGEBGMPLACE_BATTER = 0;
    static constexpr int CHANGEBGMPLACE_SCENE_TO_DIGEST = 1;
    static constexpr int CHANGEBGMPLACE_SCENE_TO_FULL = 2;
    static constexpr int CHANGEBGMPLACE_INNING = 3;

    // ---- State ----

    /// Runs that have crossed the plate and may yet be cancelled by the third out.
    struct StockScore {
        int offenceTeamId = 0;
        int inningIndex = 0;
        int addValue = 0;
    };

    /// A motion as seen on screen. The sectors index Player::DIRECT8_CONVERT and DIRECT4_CONVERT.
    struct MoveDirect {
        int sector8 = 0;
        int sector4 = 0;
        int angle = 0;
    };

    /// One frame of the digest's replay, [BATTINGRECORD_CHARA_][BATTINGRECORD_ARY_].
    using BattingRecord = Array<Array<int, BATTINGRECORD_ARY_MAX>, BATTINGRECORD_CHARA_MAX>;
    using ResultMsg = Array<int, DIGESTRESULTMSGIDX_MAX>;

    /// Innings of the current match.
    static inline int GAME_INNING_NUM = 6;
    /// The goal of the automatic camera.
    static inline Point INIT_CAMERA_POS{};
    /// Where this repaint puts the digest's small field.
    static inline Point DIGEST_OFFPOS{};

    AppData* apdat_ = nullptr;
    UserData* udat_ = nullptr;
    Canvas* canvas_ = nullptr;
    GameView* view_ = nullptr;
    DigestMsgManager* digestMsgManager_ = nullptr;

    Array<int, PARAMI_MAX> paramI_{};
    /// Empty until the match starts.
    Vector<std::shared_ptr<Team>> teams_;
    /// The match ball comes first.
    Vector<std::shared_ptr<Ball>> ballList_;
    Vector<std::shared_ptr<Player>> refereeList_;
    Vector<std::shared_ptr<Player>> carList_;
    CommandQueue script_;
    /// A fielder stands on the base.
    Array<bool, BASE_MAX> isBaseOn_{};
    Array<Array<int, COUNTIDX_MAX>, ARYIDX_MAX> count_{};
    /// [ARYIDX_][inning][side].
    Array<Array<Array<int, TEAM_NUM>, SCORE_INNING_MAX>, ARYIDX_MAX> score_{};
    Vector<StockScore> stockScoreList_;
    Array<int, BATTERRESULTP_MAX> batterResultP_{};

    Array<int, DIGESTP_MAX> digestP_{};
    std::shared_ptr<Ball> digestBall_;
    /// Messages made in live play, and those made during the digest.
    Vector<ResultMsg> digestResultMsgList_;
    Vector<ResultMsg> digestResultMsgListStock_;
    Array<Bytes, 2> bin_matchData_;
    Array<BattingRecord, BATTINGRECORD_NUM_MAX> battingDispRecord_{};
    Array<Vector3D, BATTINGRECORD_NUM_MAX> battingDispRecord_ballPos_{};
    /// The wall clock in milliseconds that limits how long the digest may run ahead; tests set their own.
    std::function<int64_t()> wallClock_;
    /// When the digest began to run the engine ahead, in milliseconds.
    int64_t temp_updateTime = 0;
    int temp_oldUpdateFrameNum = 0;
    bool digestAllSkipMode_draw = false;
    Array<int, EFFP_MAX> effP_{};
    /// Each {kind, age, lifetime, values...}.
    Vector<Vector<int>> digestEffList_;

    Vector3D cameraInitPos;
    /// Each {GAMEMANAGER_EFFID_, age, lifetime, x, y, values...}.
    Vector<Vector<int>> gameManager_effect_;
    Array<int, WORKI_ASSISTCHEER_MAX> workI_assistCheer{};

    // ---- Life cycle, balls and sides: game_manager.cpp ----

    static GameManager& GetInstance();
    void Init();
    /// One engine step.
    void Update();
    void Update_common();
    void ChangeState(int state);
    bool IsState(int chState) const { return paramI_[PARAMI_STATE] == chState; }
    void Update_p00_start();
    void Update_p00_reStart_fromStartEdit();
    bool Update_p10_playball();
    void StartMatch();
    void CreateMap();
    void Set_positionPos();

    bool CheckFlag(int flag) const { return (paramI_[PARAMI_FLAG] & flag) != 0; }
    void OnFlag(int flag) { paramI_[PARAMI_FLAG] |= flag; }
    void OffFlag(int flag) { paramI_[PARAMI_FLAG] &= ~flag; }

    void AddScript(QueuedCommand script) {
        Enqueue(script_, paramI_[PARAMI_SCRIPT_INSERTINDEX], std::move(script));
    }
    void Script();
    void AddScript_wait(int wait);
    bool ProcScript_wait(QueuedCommand& script);

    std::shared_ptr<Ball> Generate_ball();
    /// The match ball; null before play starts.
    std::shared_ptr<Ball> GetBall() const;
    std::shared_ptr<Ball> GetBallFromUid(int ballUid) const;
    void RemoveAllBall();

    /// These three throw before the match has its teams.
    Team& GetOffenceTeam(bool isDigest = false) const;
    Team& GetDeffenceTeam(bool isDigest = false) const;
    Team& Get_userTeam() const;
    /// Null when no figure matches.
    std::shared_ptr<Player> GetPlayer(int teamId, int playerId) const;
    bool IsMyOffenceTern(bool isDigest) const;
    bool Is_playerOffence(const Player& player) const;
    bool Is_playerDeffence(const Player& player) const;
    void Proc_changeOffence();

    // ---- The pitch cycle: pitch_cycle.cpp ----

    void Update_p11_matchMain();
    void ChangeStep(int step);
    int GetStep() const { return paramI_[PARAMI_STEP]; }
    bool IsStep(int chStep) const { return GetStep() == chStep; }
    bool IsUnderStep(int chStep, bool isChValueInclude) const;
    void ChangeDeffenceStep(int deffenceStep);
    int GetDeffenceStep() const { return paramI_[PARAMI_DEFFENCESTEP]; }
    bool IsDeffenceStep(int chDeffenceStep) const { return GetDeffenceStep() == chDeffenceStep; }
    void Proc_batterSetUpFinish();
    bool IsBatterSetUpFinish();
    void Proc_deffenceMainSetUpFinish();
    bool IsDeffenceMainSetUpFinish();
    void Proc_GoBatterStep_fromBallReturn();
    /// Goes to the game-set step, and says so, when the match is over.
    bool Proc_finishGameEnd(int finishGameEnd_chType);

    // ---- Count and innings: innings.cpp ----

    int GetCount(int countIndex) const { return count_[ARYIDX_GAME][countIndex]; }
    void SetCount(int countIndex, int value) { count_[ARYIDX_GAME][countIndex] = value; }
    void AddCount(int countIndex, int value);
    void Proc_count(int countType);
    bool IsCountStrikeOut() const;
    bool IsCountFourBall() const;
    void Refresh_strikeBallCount();
    void Set_gameInningNum();
    bool Is_shortInningGame() const;
    /// Counted from 0.
    int Get_inning(bool isDigest = false) const {
        return paramI_[isDigest ? PARAMI_INNING_DIGEST : PARAMI_INNING];
    }
    /// The side at bat.
    int Get_inningTern(bool isDigest = false) const {
        return paramI_[isDigest ? PARAMI_INNING_TERN_DIGEST : PARAMI_INNING_TERN];
    }
    void Set_inning(bool isDigest, int value);
    void Add_inning(bool isDigest, int value);
    void Set_inningTern(bool isDigest, int value);
    void Add_inningTern(bool isDigest, int value);
    void ChangeInningTern();
    void Init_inning();
    void Init_batter();

    // ---- Runs and at-bat results: scoring.cpp, at_bat_result.cpp ----

    int GetScore(int inningIndex, int teamIndex) const;
    void SetScore(int inningIndex, int teamIndex, int value);
    void AddScore(int inningIndex, int teamIndex, int value);
    int GetScoreSum(int teamId) const;
    void Stock_score(int addValue);
    bool Is_addScoreAble() const;
    void Add_score(StockScore stock);
    void Update_stockScoreList();
    void Clear_stockScoreList();
    void Proc_updateInningStartScore();
    void Proc_updatePitcherWinInfo();
    bool IsExist_forceOutInfo() const;
    void Set_batterResult_start();
    void Set_batterResult_update(int batterResultPIndex, int value);
    void Update_baseOn();
    bool Is_fullBase(const Player& batter) const;
    bool IsBuntOut(const Player& batter) const;
    bool Is_deffence_from_stealBase() const;

    // ---- The end of the match: match_end.cpp ----

    bool IsFinishGame(bool isDigest, int finishGameEnd_chType) const;
    bool IsThere_draw() const;
    int Get_winTeamIndex() const;
    bool IsUserWinMatch() const;
    bool IsUserDrawMatch() const;
    bool IsUserLoseMatch() const;
    /// Writes the finished match back into the students, the club and the opponent.
    void Set_matchEndInfo();
    PlayerData* Get_winLosePitcherData() const;
    Vector<PlayerData*> Get_myTeam_joinBatterDataList() const;
    Vector<PlayerData*> Get_myTeam_joinPitcherDataList() const;
    Vector<PlayerData*> Get_myTeam_joinPlayerDataList() const;
    bool Is_equipSkillData_matchJoinMember(int effType) const;

    // ---- Fouls, home runs and directions: foul_lines.cpp ----

    bool IsFoulPos(const Vector3D& pos) const;
    /// `boundNum` is -1 when the caller does not count bounces.
    bool IsFoul(const Vector3D& pos, int boundNum) const;
    bool IsFoul_shortCut(const Vector3D& fallPos) const;
    bool IsInField(const Vector3D& pos) const;
    bool IsOutField(const Vector3D& pos) const;
    static bool IsInFieldPosition(int positionId);
    bool IsHomeRunAddress(Point address) const;
    bool IsHomeRun(const Vector3D& pos) const;
    bool IsHomeRunPos(const Vector3D& pos) const;
    bool Is_homeRun(const Vector3D& pos, bool isHitReflectMapchip, bool checkCatchPos, int boundNum) const;
    void Proc_chHomeRunAndFoul(const Vector3D& pos, bool isHitReflectMapchip, bool checkCatchPos,
                               int boundNum);
    void Proc_foul(bool isHitMapchip);
    /// Empty when the motion is too small to have a direction.
    static std::optional<MoveDirect> GetMoveDirect(const Vector3D& oldPos, const Vector3D& pos);
    static int GetReverseDirect(int direct);

    // ---- Umpires and calls: umpires.cpp ----

    std::shared_ptr<Player> Generate_referee();
    void SetInfo_referee(Player& referee, int baseId);
    /// The umpire nearest to `pos` makes a Player::REFEREECALL_.
    void Call_referee(int refereeCallId, const Vector3D& pos);
    void Add_callReferee_ternChange();
    bool IsExist_callReferee_ternChange() const;
    /// Forgets the call, so that the next change of sides gets its own.
    void Clear_callReferee_ternChange();
    void Call_manager(int managerCallId, Player* player);

    // ---- Chances, pinches and the conditions of skills: match_situation.cpp ----

    bool IsUserChance(bool isDigest = false) const;
    bool IsUserPinch(bool isDigest = false) const;
    bool Is_playerChance(const Player& player) const;
    bool Is_playerPinch(const Player& player) const;
    void Update_chancePinchFlag();
    bool Is_chanceFlag() const;
    bool Is_pinchFlag() const;
    void Reset_chancePinchFlag();
    void Add_chancePinchOutCnt();
    bool Is_skillOk_vsPitcherLRArm(const Player& batter) const;
    bool Is_skillOk_rhythmGood(const Player& batter) const;
    bool Is_skillOk_personal_leader(const Player& batter) const;
    bool Is_skillOk_myTeamLose(const Player& batter) const;
    bool Is_skillOk_vsBatterLRArm(const Player& pitcher) const;
    bool Is_customerNum_win(const Player& player) const;
    int Get_batterPlayer_scoreSub(const Player& player) const;
    bool Is_firstOneMatch_userAdvantage(const Player& player) const;
    bool IsJudge_weaknessRate() const;
    bool Is_reversedHomeRun_able(const Player& batter) const;

    // ---- Substitutions: substitutions.cpp ----

    void Update_edit_changePosition_flag();
    void Update_edit_changePosition(bool from_subForm);
    /// False, with nothing changed, when the edited line-up is incomplete.
    bool Proc_edit_changePosition();
    /// Grows by one with every line-up change put on the field, so that a picture of the field knows
    /// whether its figures still go by the names it shows.
    int lineUpChanges_ = 0;

    // ---- Test modes: test_modes.cpp ----

    std::shared_ptr<Player> Generate_car();
    void Update_p50_miniGame_init();
    void Update_p51_miniGame_main();
    void Update_p60_chFence_init();
    void Update_p61_chFence_main();

    // ---- Snapshots and the replay record: match_snapshot.cpp, digest_replay.cpp ----

    void SerializeMatchData(int dataIndex);
    void DeserializeMatchData(int dataIndex);
    void SerializeMatchData(OutputStream& os) const;
    void DeserializeMatchData(InputStream& is);
    void Save_battingDispRecord(int placeId);
    void Load_battingRecord(int index);

    // ---- Digest watching: digest.cpp ----

    bool IsDigest() const;
    bool IsDigest_shortCut() const { return IsDigest(); }
    bool IsDigestState(int chDigestState) const { return digestP_[DIGESTP_STATE] == chDigestState; }
    void ChangeDigestState(int digestState);
    void BackDigestState();
    void Update_digest();
    void _Update_digest();
    bool Is_digestSpeedUpMode() const;
    void Finish_digestSkipMode();
    void Proc_moveScene(bool digestToMain);
    bool Is_watchModeFullOnly() const;
    void Update_digestDispParam();
    void Update_digestDispInfo();
    void Proc_digestChangeTernParam();
    void On_digetAllSkipMode_draw();
    void Copy_digestMoveData(const Ball& ball);
    void Cal_updateTime_start();
    /// Real time since Cal_updateTime_start(), in frames.
    int Get_calUpdateTimeFrame(bool logout) const;

    // ---- Announcing plays: result_messages.cpp ----

    struct ResultMsgText {
        std::string text;
        int seb = 0;
        int sebF = 0;
        int faceFlag = 0;
        int charaType = 0;
    };
    struct ResultMsgEffect {
        int color = 0;
        int getScore = 0;
        bool slide = false;
        int damage = 0;
    };

    /// Also counts steals and ends the match on a walk-off hit.
    void Regist_digestResultMsg(int resultMsg_type, int resultMsg_positionId, int resultMsg_baseId,
                                Player* player);
    void Regist_digestResultMsg_fukidashi(int fukidashiCharaType, int fukidashiType, int fukidashiIndex,
                                          int charaSeb, Player* player, int isRightIcon);
    void Update_digestResultMsg();
    void Draw_digestResultMsg(Graphics& g, int baseOx, int baseOy);
    ResultMsgText Get_digestResultMsg(const ResultMsg& resultMsg) const;
    ResultMsgEffect Get_digestResultMsg_effInfo(const ResultMsg& resultMsg) const;
    int Get_digestResultMsg_priorityFukidashiChara() const;
    void LogOut_digestMsgList() const;

    // ---- The coach's instructions: coach_instructions.cpp ----

    /// Page 0 tells the situation and page 1 introduces the batter; empty when there is nothing to say.
    std::string Get_digestSceneMsg(int page);
    /// Without an id the last instruction's id is kept.
    void Change_digestInstructionState(int state, std::optional<int> digestInstructionId = {});
    /// The figure that the instruction in force was given to: the club's batter or pitcher; none without one.
    std::shared_ptr<Player> Get_digestInstructTarget() const;
    bool Is_digestInstruct_getBonus(const Player& player, int digestInstructionId) const;

    // ---- The digest screen: digest_draw.cpp, digest_effects.cpp ----

    /// `background` keeps the tiled backdrop from frame to frame.
    void Draw_digest(Graphics& g, KeptArea& background);
    void Draw_sceneTransition_mainToDigest(Graphics& g);
    Point Get_digest_btmInfoPos(bool isBatterInfoLeft, bool batterInfo) const;
    void Update_digestEffect();
    void Update_digestEffectList();
    void Draw_digestEffect(Graphics& g);
    void Change_effShakeState(int state);
    void Change_effResultSlideState(int state, int wait, int value);
    void Add_digestEffect_ballCharge(int color, int getScore);
    void Add_digestEffect_damage(int startPosX, int startPosY, int damage);
    void Add_digestEffect_damage2(int startPosX, int startPosY, int damage);

    // ---- Count board, scoreboards and logos: match_hud.cpp, scoreboards.cpp ----

    int GetDispCount(int countIndex) const { return count_[ARYIDX_DIGEST][countIndex]; }
    void SetDispCount(int countIndex, int value) { count_[ARYIDX_DIGEST][countIndex] = value; }
    void SetDispScore(int inningIndex, int teamIndex, int value);
    int GetDispScore(int inningIndex, int teamIndex) const;
    int GetDispScoreSum(int teamId) const;
    std::string Get_situation_outBaseInfo(bool is_outCountSpace) const;
    void Start_logo(int dispLogoIndex, int dispLogoValue = 0);
    void ChangeDispLogState(int dispLogoState);
    void Start_getScore(int addScoreTeamId);
    void Update_getScore();
    void Draw_countInfo(Graphics& g, int ox, int oy);
    void Draw_countOut(Graphics& g, int ox, int oy, int outNum, int anchor);
    void Draw_scoreBoardInfo(Graphics& g, int x, int y, bool isMatch);
    void Draw_scoreBoard(Graphics& g, int ox, int oy);
    void Draw_mainScore(Graphics& g, int ox, int oy);
    /// The inning index that column `cell` (0-9) of the line scores stands for: the boards turn a page of ten
    /// innings after the tenth.
    int Get_scoreBoardInning(int cell) const;
    /// Whether the line scores show a side's runs in an inning: those of past halves, 0 included, and those
    /// of the half being played once it has scored or is over. The half turns over only when the sides have
    /// walked off and on, so until then the half that has just ended is still the current one.
    bool Is_scoreBoardCellShown(int inning, int side) const;
    /// From the third out, or the end of the match, until the inning counts on.
    bool Is_halfInningOver() const;
    /// What the highlights' line score shows in a cell: a side that the match ended before it batted gets a
    /// cross in the last inning.
    static constexpr int LINESCORE_CELL_EMPTY = 0;
    static constexpr int LINESCORE_CELL_RUNS = 1;
    static constexpr int LINESCORE_CELL_NOT_BATTED = 2;
    int Get_lineScoreCell(int inning, int side) const;
    /// Whether the line score hatches its columns after the sixth, which a six-inning match plays only in
    /// extras.
    bool Is_scoreBoardInningShort() const;
    void Draw_dispLogo(Graphics& g);
    void Draw_getScore(Graphics& g);
    int GetWindowInfoBaseLeftBtmY(int elementId) const;
    int GetWindowInfoBaseRightBtmY(int elementId) const;
    void Proc_dispThrowBallInfo();

    // ---- The batter's and the pitcher's cards: player_cards.cpp ----

    void ChangeBatterInfoState(int state);
    void ChangePitcherInfoState(int state);
    void Update_playerInfo();
    void Draw_charaInfo(Graphics& g);
    void Draw_batterInfo_face(Graphics& g, int ox, int oy, Player& player);
    void Draw_batterInfo(Graphics& g, int ox, int oy, PlayerData& playerData, int mode);
    void Draw_pitcherInfo(Graphics& g, int ox, int oy, Player& pitcherPlayer, bool isDigest);
    void Draw_match_info_batter(Graphics& g, int ox, int oy, int sebF);
    void Draw_playerInfo_back2(Graphics& g, int ox, int oy, int w = 100, int h = 34);

    // ---- Camera work and the stadium intro: match_camera.cpp, stadium_intro.cpp ----

    bool IsCameraMoveAuto() const { return paramI_[PARAMI_MATCHINFO_MOVETYPE] == MATCHINFOTYPE_AUTO; }
    bool IsCameraMoveManual() const { return !IsCameraMoveAuto(); }
    /// Always false: every match starts with the automatic camera.
    static bool IsCameraMoveAutoDefault() { return false; }
    void Change_cameraMoveType(int moveType);
    Vector3D Get_cameraInitPos();
    void Update_camera();
    Vector3D Get_stadiumAround_cameraPos(int stadiumAround_posType);
    void Init_p02_stadium();
    void Update_p02_stadium();
    void Draw_stadiumAround(Graphics& g);
    void Draw_toMatch_cheerUp(Graphics& g, int ox, int oy);

    // ---- The cheer squad, effects and music: cheer_squad.cpp, match_effects.cpp ----

    /// The untranslated lines of an ASSIST_CHEER_FUKIDASHIID_ set.
    static Span<const char*> GetAssistCheerLines(int fukidashiId);
    void Init_assistCheer();
    void Change_assistSeatState(int state);
    void Change_assistCheerState(int state);
    void Update_assistSeat();
    void Update_assistCheer();
    void Regist_assistCheer(int assistCheerState, int fukidashiId, int wait = 0);
    /// The cheer squad's stand and, unless something drawn later is to take the gauge over it, its gauge.
    void Draw_assistCheer(Graphics& g, bool withGauge = true);
    /// The cheer gauge alone, where Draw_assistCheer puts it.
    void Draw_assistCheerGauge(Graphics& g);
    void Add_gameManager_effect(int effId, int wait, int time, int dx, int dy,
                                const Vector<int>& values = {});
    void Update_gameManager_effect();
    void Draw_gameManager_effect(Graphics& g);
    void Proc_matchChangeBgm(int changeBgmPlace);

    // ---- The scene and its buttons: match_scene.cpp, match_buttons.cpp ----

    void Draw(Graphics& g, bool isStaticRender);
    void Draw_windowInfo(Graphics& g);
    void Draw_miniGameInfo(Graphics& g);
    void Draw_cameraInfo(Graphics& g);
    void Update_matchInfo(int matchInfoType, int touchType);
    int GetCameraMoveFastModeValue() const;
    bool Is_matchScene_dispTouchButton() const;
    /// The watch-digest button takes the coach's place between two batters.
    bool Is_matchScene_dispDigestButton() const;
    int Get_matchScene_touchButtonSebF() const;
    bool Is_matchScene_moveInstructionWindow() const;
    void Proc_matchScene_moveInstructionWindow();
    void Push_matchResultWindow();
    void Proc_matchWindowClick();

private:
    static inline GameManager* instance = nullptr;
};

}  // namespace game
