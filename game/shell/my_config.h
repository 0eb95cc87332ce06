// The game's switches and product settings. They can be changed, because the developer menu does so.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/io/config.h"
#include "game/forward.h"

namespace game {

// Every member is static, so there is one set for the whole program and no object is needed. The
// constexpr members are fixed when compiling, while the inline ones are variables that can change
// during play. A member that shares its name with one in Config, such as PRINT, is a separate
// variable that hides it: writing MyConfig::PRINT later leaves Config::PRINT, which MyFormBase
// reads, as it was.
class MyConfig : public Config {
public:
    // Several switches below take their first value from these two.
    static constexpr bool DEBUG_AT_START = false;
    // This and DEBUG_AT_START must stay above the members that use them, because the initialiser
    // of a static member sees only what the class has declared before it. Both are compile-time
    // constants, so changing them takes a rebuild.
    static constexpr bool PTW_AT_START = false;

    // Handed to the framework's Config at start-up, APPLI_TYPE excepted
    static inline int APPLI_TYPE = 2;
    // The switches below copy DEBUG_AT_START and not this variable. Setting DEBUG during play
    // therefore leaves PRINT, DEBUG_CMD and the others at their old values; each has to be set by
    // itself.
    static inline bool DEBUG = DEBUG_AT_START;
    static inline bool PTW = PTW_AT_START;
    static inline bool COUNT_ENABLE = DEBUG_AT_START;
    static inline bool PRINT = DEBUG_AT_START;
    static inline bool DEBUG_CMD = DEBUG_AT_START;
    // Needs a debug start without PTW, as do the next two. With both constants true, DEBUG and PTW
    // start on but these three start off; with only DEBUG_AT_START true, all three start on.
    static inline bool USE_UNUSE_CHECK = DEBUG_AT_START && !PTW_AT_START;
    static inline bool SHOW_DEBUG = DEBUG_AT_START && !PTW_AT_START;
    static inline bool SHOW_FPS = DEBUG_AT_START && !PTW_AT_START;
    // A plain false, so a debug start does not turn it on along with SHOW_FPS.
    static inline bool SHOW_MEM = false;
    static inline bool EDITOR = false;
    static inline bool LOWDEPTH_TEST = false;
    static inline bool LOCALIZE_FONT_SCALE = false;
    static inline bool ICLOUD = false;
    static inline bool REGIST_ENABLE = false;
    // Not the same variable as ADMOB_ENABLE in OnlineLayer::Options. Both start false, and setting
    // one does not touch the other.
    static inline bool ADMOB_ENABLE = false;
    static inline bool FULLSCREEN = true;
    static inline bool TRACE_URL = true;
    static inline bool DEBUG_UID = true;
    static inline int LANGUAGE = -1;  ///< -1 follows the device.
    static inline int AD_SIZE = 0;
    static inline int PID = 107;
    static inline std::string AD_UNIT_ID = "ad-unit-2750813924073359/6428075129";
    static inline std::string UID = "93TgKxvRmeQs";  ///< The default of a setting.
    static inline std::string APPLI_NAME = "rodovovi";
    static inline std::string OUTPUT_CSV_NAME = "Persio";

    // The game's own settings
    static constexpr int PLAYER_USETENANT_COMBO_RATE = 50;
    // This and the next two are constexpr, unlike most switches here. They can't be assigned
    // during play, and a branch that tests one is settled when compiling.
    static constexpr bool DEBUG_CHECK_12_9 = false;
    static constexpr bool DEBUG_CHECK_TALKWINDOW = false;
    static constexpr bool DEBUG_CHECK_NEXUS7_DRAW = false;
    static inline std::string DEBUG_VERSION_STR = "version 2017/3/14_n";
    static inline std::string DEBUG_MAPMAIN_FILENAME = "mapMain01";
    // At 200, twelve months take 2,400 seconds, which is 40 minutes of play.
    static inline int DEBUG_CHECK_PLAYTIME_RATE = 200;  ///< Seconds of play in a month.
    static inline int RODOVOVIMATCHFORM_SCALE_MIN = 50;
    static inline int SUBFORM_TALKFORM_SPEED = 2000;
    // This and the two settings below start with ordinary numbers and have no marker for "none",
    // unlike the overrides at the end of the class.
    static inline float DEBUG_CHMODE_MATCH_BATTER_CH_GX = 1203;
    static inline float DEBUG_CHMODE_MATCH_BATTER_CH_GZ = 1852;
    static inline int DEBUG_CHMODE_MATCH_BATTER_CH_Y_DEGREE = 0;

    // Switches that are on in the product
    static inline bool DEBUG_CHECK_CAPTURE_EDIT_DISAPPEAR = true;
    // The switches of this group start from a literal true and not from DEBUG_AT_START, so they
    // are on in a normal start as well. The DEBUG_ prefix does not mean that a switch is off for
    // players; turning one off changes the product.
    static inline bool DEBUG_CHECK_CH_GRAPHICS_ELEMENT = true;
    static inline bool DEBUG_CHECK_DEPTHTEST = true;
    static inline bool DEBUG_CHECK_BUILD_SELECTBUTTON = true;
    static inline bool DEBUG_CHECK_MATCH_DIRECT_SOFTKEY = true;
    static inline bool DEBUG_WITHDRAWAL_MATCH_JOINNUM = true;
    static inline bool DEBUG_RECOMMAND_WINDOW = true;
    static inline bool DEBUG_DIGEST_SHORTCUT = true;
    static inline bool DEBUG_CHMODE_SCHOOL_PRACTICEGROUND_NOTUSE_3_3 = true;

    // Switches that are off in the product
    static inline bool DEBUG_PTW = false;
    static inline bool DEBUG_GAMEMODE_CH_NORMALGAMEPLAY = false;
    // Follows DEBUG_AT_START, while DEBUG_GAMEMODE_CH_NORMALGAMEPLAY above is a literal false. A
    // debug start thus turns this one on and leaves the other off.
    static inline bool DEBUG_GAMEMODE_CH_NORMALGAMEPLAY_ADDPLAYER = DEBUG_AT_START;
    static inline bool DEBUG_GAMEMODE_CH_NORMALGAMEPLAY_LVMAX = false;
    static inline bool DEBUG_CHECK_STUDENT_NOTSHOW = false;
    static inline bool DEBUG_LIST_UPDOWN_BUTTON = false;
    static inline bool DEBUG_DEFFENCE_MAX = false;
    // The game-mode switches are separate booleans and not one enumeration, so nothing in this
    // class stops two of them from being on together.
    static inline bool DEBUG_GAMEMODE_MATCH = false;
    static inline bool DEBUG_GAMEMODE_MINIGAME = false;
    static inline bool DEBUG_GAMEMODE_DIGEST = false;
    static inline bool DEBUG_GAMEMODE_DIGEST_CH_MAINFORM = false;
    static inline bool DEBUG_GAMEMODE_DIGEST_ALLSKIP = false;
    static inline bool DEBUG_GAMEMODE_DIGEST_NOTSPEEDUP = false;
    static inline bool DEBUG_GAMEMODE_CHECK_FENCE = false;
    static inline bool DEBUG_GAMEMODE_CHECK_BATTINGMATCH = false;
    static inline bool DEBUG_GAMEMODE_NOT_STADIUM = false;
    // On in a debug start, although DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1 and TEAM2 still hold -1
    // then. Code that reads the switch must still check each team's value for "none".
    static inline bool DEBUG_GAMEMODE_MATCH_SETEVA = DEBUG_AT_START;
    static inline bool DEBUG_GAMEMODE_TITLE_THROUGH = false;
    static inline bool DEBUG_GAMEMODE_NOTUSE_ATLAS = false;
    static inline bool DEBUG_GAMEMODE_CHECK_ATLAS = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_CH_BATTING = false;
    static inline bool DEBUG_CHMODE_MATCH_DEFFENCE_NOTMOVE = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_BOUND = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTING_CH_YOKO_RANDOM = false;
    static inline bool DEBUG_CHMODE_MATCH_POSITION = false;
    static inline bool DEBUG_CHMODE_MATCH_THROWGAP_FIX = false;
    static inline bool DEBUG_CHMODE_MATCH_ARRIVETIME = false;
    static inline bool DEBUG_CHMODE_MATCH_RUNNERTIME = false;
    static inline bool DEBUG_CHMODE_MATCH_CAMEA_NOTAUTO = false;
    static inline bool DEBUG_CHMODE_MATCH_CH_CLICK_MAINMATCH = false;
    static inline bool DEBUG_CHMODE_MATCH_CH_CLICK_DIGEST = false;
    static inline bool DEBUG_CHMODE_MATCH_TEST_RUNNER = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_FAST = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_REFLECTINFO = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_BALL = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_BALL_NORUNNER = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_BALL_RUNNERBASE2 = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_STRIKE = false;
    static inline bool DEBUG_CHMODE_MATCH_BALL_DEADBALL = false;
    // Setting this does not clear DEBUG_CHMODE_MATCH_BATTER_MUSTSWING, or the other way round.
    // Whoever sets one has to reset the other.
    static inline bool DEBUG_CHMODE_MATCH_BATTER_NOTSWING = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_MUSTSWING = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_MUSTWIFF = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_RANDOMSWING = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_BUNT = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_BUNT_ACT = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_BUNT_FALSE = false;
    static inline bool DEBUG_CHMODE_MATCH_BATTER_BUNT_FOUL = false;
    // One switch for each base, set independently, which gives eight combinations. BASE1 and BASE3
    // on with BASE2 off, for example, is a state of its own.
    static inline bool DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE1 = false;
    static inline bool DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE2 = false;
    static inline bool DEBUG_CHMODE_MATCH_RUNNER_EXIST_BASE3 = false;
    static inline bool DEBUG_CHMODE_MATCH_RUNNER_LEADLARGE = false;
    static inline bool DEBUG_CHMODE_MATCH_DEFFENCE_STARTWAITSAME = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_ROLECOLOR = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_FOULPOS = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_DIGESTMSG = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_MAPCHIPOUTLINE = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_BATTINGMATCHLOG = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_BALL_RECORD_RESULT = false;
    static inline bool DEBUG_CHMODE_MATCH_NOTDISP_HELMET = false;
    // Starts off only because DEBUG_AT_START is false. Five switches in this group depend on that
    // constant, so making it true turns them all on at once, whereas the literal false ones stay
    // off.
    static inline bool DEBUG_CHMODE_MATCH_SCENE_MENU_FINISHMATCH = DEBUG_AT_START;
    static inline bool DEBUG_CHMODE_MATCH_CH_SAVELOAD = false;
    static inline bool DEBUG_CHMODE_MATCH_CH_FINISHMATCH = false;
    static inline bool DEBUG_CHMODE_MATCH_BRACKBALLNUM_MAX = false;
    static inline bool DEBUG_CHMODE_MATCH_DISP_PHYSICALMETER_ALL = false;
    static inline bool DEBUG_CHMODE_MATCH_DIGESTSCENE_MSG = false;
    static inline bool DEBUG_CHMODE_DIGEST_USE_SKIPTHREAD = false;
    static inline bool DEBUG_CHMODE_DIGEST_ALWAYS_CHANCE = false;
    static inline bool DEBUG_CHMODE_SCHOOL_APPEAR_1GROUP_1 = false;
    static inline bool DEBUG_CHMODE_SCHOOL_APPEAR_1GROUP_2 = false;
    static inline bool DEBUG_CHMODE_SCHOOL_APPEAR_2HUMAN = false;
    static inline bool DEBUG_CHMODE_SCHOOL_TENANTUSEPLACE_ONLY1 = false;
    static inline bool DEBUG_CHMODE_SCHOOL_INIBUILD_INVERSION = false;
    static inline bool DEBUG_CHMODE_SCHOOL_TEST_LIGHT = false;
    static inline bool DEBUG_CHMODE_SCHOOL_CHARA_OVERLAPAPPEAR = false;
    static inline bool DEBUG_CHMODE_SCHOOL_CH_MENU_TEST = DEBUG_AT_START;
    static inline bool DEBUG_CHMODE_SCHOOL_BUILDNUM_LIMIT = false;
    static inline bool DEBUG_CHMODE_SCHOOL_CH_CLICK = false;
    static inline bool DEBUG_CHMODE_SCHOOL_BUILDCOST0 = false;
    static inline bool DEBUG_CHMODE_SCHOOL_TOURNAMENT_SPRING3_JOINOK = false;
    static inline bool DEBUG_CHMODE_SCHOOL_DORMITORY = DEBUG_AT_START;
    static inline bool DEBUG_CHMODE_SCHOOL_MANAGER_APPEAROK = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_MENU_TOURNAMENT = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_CHECK_TOURNAMENTJOINLIST = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_CHECK_SPONSOR = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_CHECK_WITHDRAWAL = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_CHECK_SHOP = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_CHECK_CLEARPOINT = false;
    static inline bool DEBUG_CHMODE_SUBWINDOW_JOINTOURNAMENT_ALLOK = false;
    static inline bool DEBUG_NOTDISP_DEBUGMODE_BOTTON = false;
    static inline bool DEBUG_TEMPWORK = false;
    static inline bool DEBUG_CH_MANAGER = false;
    static inline bool DEBUG_CH_TROPHY = false;

    // Overrides; -1 is none.
    static inline Array<int, 2> DEBUG_GAMEMODE_CH_NORMALGAMEPLAY_VIRTUALDAY = {-1, -1};
    // Compare with -1 and don't test for truth: -1 converts to true, and 0 converts to false
    // although it is not the marker for "none".
    static inline int DEBUG_CHECK_PRACTICEGROUND_SELECTABLE_TIME = -1;
    static inline int DEBUG_GAMEMODE_MATCH_TOURNAMENTDATAID = -1;
    // Gives 1 in a debug start and -1 otherwise. DEBUG_GAMEMODE_TITLE_THROUGH is false in both
    // cases, so having a slot here does not mean that the switch is on.
    static inline int DEBUG_GAMEMODE_TITLE_THROUGH_LOAD_SAVESLOT = DEBUG_AT_START ? 1 : -1;
    // Unlike its neighbours, this override is already in force after a debug start, with 3.
    static inline int DEBUG_CHMODE_MATCH_BATTER_CH_RESULT = DEBUG_AT_START ? 3 : -1;
    static inline int DEBUG_GAMEMODE_MATCH_SETEVA_TEAM1 = -1;
    static inline int DEBUG_GAMEMODE_MATCH_SETEVA_TEAM2 = -1;
    // A rate of 0 is a real override and differs from -1, which leaves the rate alone.
    static inline int DEBUG_CHMODE_MATCH_BATTER_RANDOMSWING_HOMERUNRATE = -1;
    static inline int DEBUG_CHMODE_MATCH_BATTER_RANDOMSWING_FOULRATE = -1;
    // Zero counts as an override here too. Setting COUNTBALL to 0 asks for a count of 0, while -1
    // asks for nothing; the strike and out counts work alike.
    static inline int DEBUG_CHMODE_MATCH_COUNTBALL = -1;
    static inline int DEBUG_CHMODE_MATCH_COUNTSTRIKE = -1;
    static inline int DEBUG_CHMODE_MATCH_COUNTOUT = -1;
    static inline int DEBUG_CHMODE_MATCH_CH_INNING = -1;
    static inline int DEBUG_CHMODE_MATCH_CH_INNINGTERN = -1;
    static inline int DEBUG_CHMODE_MATCH_CH_SCORE1 = -1;
    static inline int DEBUG_CHMODE_MATCH_CH_SCORE2 = -1;
    static inline int DEBUG_CHMODE_MATCH_STADIUM_ID = -1;
    static inline int DEBUG_CHMODE_MATCH_STEALBASE_STARTWAIT = -1;
    static inline int DEBUG_CHMODE_MATCH_STEALBASE_ACTRATE = -1;
    static inline int DEBUG_CHMODE_MATCH_STARTSCALE = -1;
    static inline int DEBUG_CHMODE_MATCH_CUSTOMER1 = -1;
    static inline int DEBUG_CHMODE_MATCH_CUSTOMER2 = -1;
    // Since 0 is a volume in its own right, "none" has to lie outside the range of volumes.
    static inline int DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_SE = -1;
    static inline int DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_BGM = -1;
    static inline int DEBUG_CH_BRAKBALLSTR = -1;
    static inline int DEBUG_CH_PERSONALITY_STR = -1;

    // Overrides for which -1 is a value; DATA_NG is none.
    static constexpr int DATA_NG = -9999;
    // Compare this group with DATA_NG itself. A test for -1 or for any negative number would drop
    // real overrides: -1 is a value to apply, and only -9999 means that nothing is set.
    static inline int DEBUG_CHMODE_MATCH_BATTING_CH_POWERRATE = DATA_NG;
    static inline int DEBUG_CHMODE_MATCH_BATTING_CH_TATE = DATA_NG;
    static inline int DEBUG_CHMODE_MATCH_BATTING_CH_YOKO = DATA_NG;
    static inline int DEBUG_CHMODE_MATCH_BATTING_CH_BSP_YOKO = DATA_NG;
    static inline int DEBUG_CHMODE_MATCH_THROWBALLDATA = DATA_NG;
    // An id of -1 can be forced here, so the check used for DEBUG_CHMODE_MATCH_STADIUM_ID does not
    // fit this one.
    static inline int DEBUG_CHMODE_SCHOOL_PRACTICE_ID = DATA_NG;
};

}  // namespace game
