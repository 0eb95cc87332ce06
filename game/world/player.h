/*
 * Declares the one class behind all figures, with most of its state in integer arrays indexed by
 * named constants, so that a prefix such as RUNP_ tells which array a constant belongs to.
 * Setting() prepares the shared statics, the constructor blanks a figure through Init(), and
 * SetPlayerId() gives it a row and a team. In a match Update() drives each frame; on the school
 * map Update_school() takes that place. Links to the team, ball, group and facility are weak, so
 * each use has to cope with one that has gone.
 */
#pragma once

// Every walking figure: students on the school map, players and umpires in a match. A figure acts through its
// command queue: AddScript_x() queues a command and ProcScript_x() runs one frame of it, answering true once
// it has finished. Figures are always owned by std::shared_ptr.

#include <memory>
#include <string>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"
#include "game/world/command_queue.h"

namespace game {

// shared_from_this() works only once a std::shared_ptr owns the figure, so nothing that runs
// inside the constructor, Init() included, may call it.
class Player : public std::enable_shared_from_this<Player> {
public:
    // ---- Parameters, kinds and flags ----

    static constexpr int PARAMI_PLAYERDATAID = 0;
    // Used directly as an index into GameManager::teams_ when SetPlayerId() links the team.
    static constexpr int PARAMI_TEAMID = 1;
    static constexpr int PARAMI_PLAYERID = 2;
    static constexpr int PARAMI_SCHOOLID = 3;
    static constexpr int PARAMI_BATTINGORDER = 4;
    // One of CHARATYPE_. Init() sets it to 0, which is CHARATYPE_PLAYER, so a figure of another
    // kind must be given its type after Init().
    static constexpr int PARAMI_CHARATYPE = 5;
    static constexpr int PARAMI_SEB = 6;
    // Ticks since the animation set was chosen. Update_common() raises it before the frame's
    // command runs, so a set started by ChangeSeb() during a command shows tick 0 in that frame.
    static constexpr int PARAMI_SEBCNT = 7;
    // For a passer-by this always follows PARAMI_DIRECT4, since ChangeDirect8() and
    // ChangeDirect4() both copy the four-way value into it.
    static constexpr int PARAMI_DIRECT8 = 8;
    static constexpr int PARAMI_DIRECT4 = 9;
    // All FLAG_ bits in one int; read and change them through CheckFlag(), OnFlag() and OffFlag()
    // so that the neighbouring bits survive.
    static constexpr int PARAMI_FLAG = 10;
    // The place where AddScript() puts a new command. Init() sets it to APPEND_COMMANDS and not to
    // 0.
    static constexpr int PARAMI_SCRIPT_INSERTINDEX = 11;
    // Starts at -1, not 0, so a figure that has been given no position is not mistaken for the
    // holder of the first one.
    static constexpr int PARAMI_DEFFENCE_POSITION = 12;
    static constexpr int PARAMI_DEFFENCE_CATCH_NEARINDEX = 13;
    static constexpr int PARAMI_CONTINUE_MOVEFINISHCNT = 14;
    static constexpr int PARAMI_DIGEST_DISP = 15;
    static constexpr int PARAMI_DIGEST_SEBID = 16;
    static constexpr int PARAMI_DIGEST_ANIMEFRAME = 17;
    static constexpr int PARAMI_DIGEST_DRAWCHARAID = 18;
    static constexpr int PARAMI_EFFECT_POSX = 19;
    static constexpr int PARAMI_EFFECT_POSY = 20;
    static constexpr int PARAMI_RESERVE_GOTYPE = 21;
    static constexpr int PARAMI_RESERVE_GOTYPEINDEX = 22;
    // Sizes both paramI_ and the table of starting values that Init() copies. A parameter added
    // above it starts at 0 unless that table says otherwise.
    static constexpr int PARAMI_MAX = 23;

    static constexpr int PARAMF_CATCH_BALL_PY = 0;
    static constexpr int PARAMF_MAX = 1;

    static constexpr int CHARATYPE_PLAYER = 0;
    static constexpr int CHARATYPE_REFEREE = 1;
    static constexpr int CHARATYPE_MANAGER = 2;
    static constexpr int CHARATYPE_CAR = 3;
    static constexpr int CHARATYPE_SCHOOL_PLAYER = 4;
    // The passer-by kinds start here and end at CHARATYPE_SCHOOL_CHEER. IsCharaTypeSchoolPasser()
    // tests that range, so a new kind placed between 5 and 8 would count as a passer-by.
    static constexpr int CHARATYPE_SCHOOL_STUDENT = 5;
    static constexpr int CHARATYPE_SCHOOL_MANAGER = 6;
    static constexpr int CHARATYPE_SCHOOL_TEACHER = 7;
    static constexpr int CHARATYPE_SCHOOL_CHEER = 8;
    // Counts the school kinds, 4 to 8, club members included; it is a number of kinds and not a
    // CHARATYPE_ value.
    static constexpr int CHARATYPESCHOOL_MAX = 5;
    static constexpr int CHARATYPESCHOOL_DISPID_OFF = 10000;

    // Without this bit Update() skips Move() for the frame, so velocity and position stay
    // untouched. The flags occupy bits 0 to 27 of an int; a new one has to take a free higher bit.
    static constexpr int FLAG_NORMALMOVE = 0x1;
    static constexpr int FLAG_MOVE_CHANGEDIRECT = 0x2;
    // Makes Move() drop the velocity after the step, so the figure does not glide on. It takes
    // effect only for a figure that moves in the plain walk or run set, because Move() returns
    // earlier for the others.
    static constexpr int FLAG_MOVE_STOPV = 0x4;
    static constexpr int FLAG_MOTION_SPEEDUP = 0x8;
    static constexpr int FLAG_RUNNER_DELETE = 0x10;
    // Lets Move() keep 0.91 of the ground velocity per frame in place of 0.6, so after three
    // frames a slide still has about three quarters of its speed and a run about a fifth.
    static constexpr int FLAG_SLIDING_FRICTION = 0x20;
    static constexpr int FLAG_HIGHTOUCHRUN = 0x40;
    static constexpr int FLAG_RUNNER_OUT = 0x80;
    // Set means hidden. For club members both gear bits are worked out anew each frame from the
    // drill, so a change made by hand lasts until the next Update_common().
    static constexpr int FLAG_NOTDISP_GLOVE = 0x100;
    static constexpr int FLAG_NOTDISP_HELMET = 0x200;
    static constexpr int FLAG_DISP_CHARAONLY = 0x400;
    static constexpr int FLAG_FACEONLY = 0x800;
    static constexpr int FLAG_FACEHELMETONLY = 0x1000;
    // Cleared by Update_common() on every frame, so whatever wants the glad face has to set it
    // again each time.
    static constexpr int FLAG_FACE_GLAD = 0x2000;
    static constexpr int FLAG_FACE_SURPRISE = 0x4000;
    // Cleared at the start of a club member's frame, after the greeting at the gate has been
    // handled.
    static constexpr int FLAG_FACE_BOW = 0x8000;
    static constexpr int FLAG_BUNT_ATBAT = 0x10000;
    static constexpr int FLAG_NOTDISP = 0x20000;
    // Switched on at the start of each frame; to hold a figure still, it has to be cleared again
    // after Update_common().
    static constexpr int FLAG_ANIME = 0x40000;
    static constexpr int FLAG_SCHOOL_PASSER = 0x80000;
    static constexpr int FLAG_SCHOOL_DELETE = 0x100000;
    static constexpr int FLAG_SCHOOL_ACT_GREET = 0x200000;
    static constexpr int FLAG_BODYIMG_TYPE_SEIFUKU = 0x400000;
    static constexpr int FLAG_BODYIMG_PRACTICE_WEAR = 0x800000;
    static constexpr int FLAG_BODYIMG_MATCH_UNIFORM = 0x1000000;
    static constexpr int FLAG_TEACHER_WOMAN = 0x2000000;
    static constexpr int FLAG_SUBWINDOW_YALE = 0x4000000;
    static constexpr int FLAG_USETENANT_COMBO = 0x8000000;

    // Facings. The first four are also the four-way facings.
    static constexpr int DIRECT_DOWN_RIGHT = 0;
    static constexpr int DIRECT_DOWN_LEFT = 1;
    static constexpr int DIRECT_UP_RIGHT = 2;
    static constexpr int DIRECT_UP_LEFT = 3;
    // From here on the values are eight-way only. DIRECT4_CONVERT yields none of them, and a
    // four-way facing may be stored as an eight-way one but not the reverse.
    static constexpr int DIRECT_DOWN = 4;
    static constexpr int DIRECT_UP = 5;
    static constexpr int DIRECT_LEFT = 6;
    static constexpr int DIRECT_RIGHT = 7;
    /// Screen sectors, clockwise from up, as facings.
    static constexpr Array<int, 8> DIRECT8_CONVERT = {DIRECT_UP,         DIRECT_UP_RIGHT, DIRECT_RIGHT,
                                                      DIRECT_DOWN_RIGHT, DIRECT_DOWN,     DIRECT_DOWN_LEFT,
                                                      DIRECT_LEFT,       DIRECT_UP_LEFT};
    // Quadrants clockwise, starting with the upper right: sector 0 is up right, 1 down right, 2
    // down left and 3 up left.
    static constexpr Array<int, 4> DIRECT4_CONVERT = {DIRECT_UP_RIGHT, DIRECT_DOWN_RIGHT, DIRECT_DOWN_LEFT,
                                                      DIRECT_UP_LEFT};
    /// The ground step (x, z) of each facing.
    static constexpr Array<PointF, 8> DIRECT8_POS_OFF = {
        {1, 0}, {0, -1}, {0, 1}, {-1, 0}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {-0.7f, -0.7f}, {0.7f, 0.7f}};

    // An _L set directly follows its plain twin, so 17 is the throw and 18 its _L form; 8 to 14,
    // 37 and 38 have no twin. Move() compares with the plain walk and run only, so code that
    // stores an _L value in PARAMI_SEB would lose the turning and base running done there.
    static constexpr int SEB_CHARA_WALK = 0;
    static constexpr int SEB_CHARA_WALK_L = 1;
    static constexpr int SEB_CHARA_RUN = 2;
    static constexpr int SEB_CHARA_RUN_L = 3;
    static constexpr int SEB_CHARA_SLIDING = 4;
    static constexpr int SEB_CHARA_SLIDING_L = 5;
    static constexpr int SEB_CHARA_HEADSLIDING = 6;
    static constexpr int SEB_CHARA_HEADSLIDING_L = 7;
    static constexpr int SEB_CHARA_CARRYSMB_ONSHOULDER = 8;
    static constexpr int SEB_CHARA_CHEER = 9;
    static constexpr int SEB_CHARA_GIVE = 10;
    static constexpr int SEB_CHARA_HIGHTOUCH = 11;
    static constexpr int SEB_CHARA_HIGHTOUCH_RUN = 12;
    static constexpr int SEB_CHARA_BOW = 13;
    static constexpr int SEB_CHARA_CRY = 14;
    static constexpr int SEB_CHARA_DEFENCE = 15;
    static constexpr int SEB_CHARA_DEFENCE_L = 16;
    static constexpr int SEB_CHARA_THROW = 17;
    static constexpr int SEB_CHARA_THROW_L = 18;
    static constexpr int SEB_CHARA_BATTING = 19;
    static constexpr int SEB_CHARA_BATTING_L = 20;
    static constexpr int SEB_CHARA_SWING1 = 21;
    static constexpr int SEB_CHARA_SWING1_L = 22;
    static constexpr int SEB_CHARA_SWING2 = 23;
    static constexpr int SEB_CHARA_SWING2_L = 24;
    static constexpr int SEB_CHARA_DEADBALL = 25;
    static constexpr int SEB_CHARA_DEADBALL_L = 26;
    static constexpr int SEB_CHARA_WHIFF1 = 27;
    static constexpr int SEB_CHARA_WHIFF1_L = 28;
    static constexpr int SEB_CHARA_WHIFF2 = 29;
    static constexpr int SEB_CHARA_WHIFF2_L = 30;
    static constexpr int SEB_CHARA_WHIFF3 = 31;
    static constexpr int SEB_CHARA_WHIFF3_L = 32;
    static constexpr int SEB_CHARA_BUNT = 33;
    static constexpr int SEB_CHARA_BUNT_L = 34;
    static constexpr int SEB_CHARA_CATCHER = 35;
    static constexpr int SEB_CHARA_CATCHER_L = 36;
    static constexpr int SEB_CHARA_APPLAUSE = 37;
    static constexpr int SEB_CHARA_TEACH = 38;
    static constexpr int SEB_CHARA_MAX = 39;

    // A numbering of its own that overlaps SEB_CHARA_: 2 is the run there and SETUP here. The
    // number can be read only together with the kind of figure it belongs to.
    static constexpr int SEB_REFEREE_WALK = 0;
    static constexpr int SEB_REFEREE_RUN = 1;
    static constexpr int SEB_REFEREE_SETUP = 2;
    static constexpr int SEB_REFEREE_OUT = 3;
    static constexpr int SEB_REFEREE_SAFE = 4;
    static constexpr int SEB_REFEREE_TIME = 5;
    static constexpr int SEB_REFEREE_PLAYBALL = 6;

    /// The ticks at which the frames of the sped-up run end.
    static constexpr Array<int, 4> RUNMOTION_SPEEDUP_ARY = {2, 4, 6, 8};

    // ---- Commands ----

    static constexpr int SCR_WAIT = 0;
    // Each number names a command kind and the values run without gaps from 0 to SCR_MAX - 1. A
    // new kind goes before SCR_MAX, which has to be raised with it.
    static constexpr int SCR_WAITSTOP = 1;
    static constexpr int SCR_WAITSTOP_SEB = 2;
    static constexpr int SCR_FLAG_ON = 3;
    static constexpr int SCR_FLAG_OFF = 4;
    static constexpr int SCR_CHANGE_SEB = 5;
    static constexpr int SCR_CHANGE_DIRECT8 = 6;
    static constexpr int SCR_CHANGE_DIRECT4 = 7;
    static constexpr int SCR_CATCH_BALL = 8;
    static constexpr int SCR_THROW_BALL = 9;
    static constexpr int SCR_RETURN_TO_PITCHER = 10;
    static constexpr int SCR_PITCHER_WAIT = 11;
    static constexpr int SCR_PITCHER_SETUP = 12;
    static constexpr int SCR_CATCHER_WAIT = 13;
    static constexpr int SCR_CATCHER_NEXTDECIDE = 14;
    static constexpr int SCR_MOVE_GOALPOS = 15;
    static constexpr int SCR_BATTER_SETUP_BATTING = 16;
    static constexpr int SCR_BATTER_SWING = 17;
    static constexpr int SCR_RUNNER_CHANGESTATE = 18;
    static constexpr int SCR_RUNNER_OUT = 19;
    static constexpr int SCR_RUNNER_HOMEIN = 20;
    static constexpr int SCR_RUNNER_SLIDING = 21;
    static constexpr int SCR_RUNNER_HEADSLIDING = 22;
    static constexpr int SCR_GOPLACE_REGIST = 23;
    static constexpr int SCR_GOPLACE_MOVE = 24;
    static constexpr int SCR_TENANT_ORDER = 25;
    static constexpr int SCR_TENANT_IN = 26;
    static constexpr int SCR_TENANT_USE = 27;
    static constexpr int SCR_PRACTICE_IN = 28;
    static constexpr int SCR_FOLLOW_LEADER = 29;
    static constexpr int SCR_FOLLOW_LEADER_TENANTIN = 30;
    static constexpr int SCR_PRACTICE_MOVE_IDLY = 31;
    static constexpr int SCR_PRACTICE_MOVE_IDLYWAIT = 32;
    static constexpr int SCR_PRACTICE_BALL_CATCH = 33;
    static constexpr int SCR_PRACTICE_BALL_THROW = 34;
    static constexpr int SCR_PRACTICE_BALL_RELEASE = 35;
    static constexpr int SCR_PRACTICE_00_SWING = 36;
    static constexpr int SCR_PRACTICE_00_SWINGADJUST = 37;
    static constexpr int SCR_PRACTICE_01_CATCHBALL_STANDBY = 38;
    static constexpr int SCR_PRACTICE_02_BATTING = 39;
    static constexpr int SCR_PRACTICE_03_DASH_ORDER = 40;
    static constexpr int SCR_PRACTICE_03_DASH_RUN = 41;
    static constexpr int SCR_PRACTICE_04_KNOCK_KNOCKER = 42;
    static constexpr int SCR_PRACTICE_04_KNOCK_DEFFENCE = 43;
    static constexpr int SCR_PRACTICE_04_KNOCK_SETTING = 44;
    static constexpr int SCR_PRACTICE_05_BUNT_THROW = 45;
    static constexpr int SCR_PRACTICE_05_BUNT_BATTER = 46;
    static constexpr int SCR_PRACTICE_06_SLIDING_ORDER = 47;
    static constexpr int SCR_PRACTICE_06_SLIDING_RUN = 48;
    static constexpr int SCR_GROUNDCHEER_MOVECHEERPOS = 49;
    static constexpr int SCR_GROUNDCHEER_WAIT = 50;
    static constexpr int SCR_GROUNDCHEER_PARAMUP = 51;
    static constexpr int SCR_FUKIDASHI = 52;
    static constexpr int SCR_EFFECT = 53;
    static constexpr int SCR_SET_NEXTGOPLACE = 54;
    static constexpr int SCR_CHEER_JUMP = 55;
    static constexpr int SCR_MAX = 56;

    // ---- Parts of the sprite ----

    static constexpr int PARTS_BODY = 0;
    static constexpr int PARTS_HEAD = 1;
    static constexpr int PARTS_HELMET = 2;
    static constexpr int PARTS_GLOVE = 3;
    static constexpr int PARTS_BAT = 4;

    // Same parts and order as PARTS_, so the two numberings agree. These values are also the bit
    // positions in the DRAW_DPROOTFLAG_ masks below: the glove, 3, is bit 0x08.
    static constexpr int DPROOT_BODY = 0;
    static constexpr int DPROOT_HEAD = 1;
    static constexpr int DPROOT_HELMET = 2;
    static constexpr int DPROOT_GLOVE = 3;
    static constexpr int DPROOT_BAT = 4;
    static constexpr int DPROOT_MAX = 5;

    // Masks of parts, one bit per DPROOT_: all, the body alone, all but the body.
    static constexpr int DRAW_DPROOTFLAG_MAX = 0x1F;
    // P1 and P2 share no bit and together give 0x1F, so drawing once with each covers every part
    // exactly once. A sixth part would be bit 0x20, which both the full mask and P2 would have to
    // take in.
    static constexpr int DRAW_DPROOTFLAG_P1 = 0x01;
    static constexpr int DRAW_DPROOTFLAG_P2 = 0x1E;

    /// The touch box around screen_pos: x offset, y offset, width, height.
    static constexpr Array<int, 4> COLLISION_PLAYER_RECT = {-10, 30, 20, 30};

    // ---- Speech bubbles and effects ----

    static constexpr int FUKIDASHI_REFEREE_OUT = 0;
    // The kinds come in blocks: 0 to 11 for umpires, 12 to 43 for players, 44 to 47 for managers
    // and 48 to 61 for the school map. The umpire block follows the order of REFEREECALL_, so
    // inserting a kind there would break the match.
    static constexpr int FUKIDASHI_REFEREE_SAFE = 1;
    static constexpr int FUKIDASHI_REFEREE_TIME = 2;
    static constexpr int FUKIDASHI_REFEREE_PLAYBALL = 3;
    static constexpr int FUKIDASHI_REFEREE_FOUL = 4;
    static constexpr int FUKIDASHI_REFEREE_STRIKE = 5;
    static constexpr int FUKIDASHI_REFEREE_BALL = 6;
    static constexpr int FUKIDASHI_REFEREE_COUNT_BATTEROUT = 7;
    static constexpr int FUKIDASHI_REFEREE_COUNT_FOURBALL = 8;
    static constexpr int FUKIDASHI_REFEREE_COUNT_DEADBALL = 9;
    static constexpr int FUKIDASHI_REFEREE_TERNCHANGE = 10;
    static constexpr int FUKIDASHI_REFEREE_GAMESET = 11;
    static constexpr int FUKIDASHI_PLAYER_HOMERUN = 12;
    static constexpr int FUKIDASHI_PLAYER_HIT = 13;
    static constexpr int FUKIDASHI_PLAYER_STRIKE_MISS = 14;
    static constexpr int FUKIDASHI_PLAYER_STRIKE_SWING = 15;
    static constexpr int FUKIDASHI_PLAYER_STRIKE_FOUL = 16;
    static constexpr int FUKIDASHI_PLAYER_BALL_MISS = 17;
    static constexpr int FUKIDASHI_PLAYER_BALL_MISS_2STRIKE = 18;
    static constexpr int FUKIDASHI_PLAYER_3STRIKE = 19;
    static constexpr int FUKIDASHI_PLAYER_FOURBALL = 20;
    static constexpr int FUKIDASHI_PLAYER_DEADBALL = 21;
    static constexpr int FUKIDASHI_PLAYER_GROUNDEROUT = 22;
    static constexpr int FUKIDASHI_PLAYER_AURA_BATTER = 23;
    static constexpr int FUKIDASHI_PLAYER_AURA_PITCHER = 24;
    static constexpr int FUKIDASHI_PLAYER_RUNNER_BASESTEAL = 25;
    static constexpr int FUKIDASHI_PLAYER_RUNNER_GO_HOMEBASE = 26;
    static constexpr int FUKIDASHI_PLAYER_RUNNER_ARRIVE_HOMEBASE = 27;
    static constexpr int FUKIDASHI_PLAYER_GO_BATTERBOX = 28;
    static constexpr int FUKIDASHI_PLAYER_GO_BATTERBOX_CHANCE = 29;
    static constexpr int FUKIDASHI_PLAYER_BATTING_GROUNDER = 30;
    static constexpr int FUKIDASHI_PLAYER_BATTING_HIT = 31;
    static constexpr int FUKIDASHI_PLAYER_BATTING_HOMERUN = 32;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_3STRIKE = 33;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_4BALL = 34;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_PINCH_STRIKE = 35;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_PINCH_BALL = 36;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_PINCH_3STRIKE = 37;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL = 38;
    static constexpr int FUKIDASHI_PLAYER_PITCHER_PINCH_4BALL_SCORE = 39;
    static constexpr int FUKIDASHI_PLAYER_DEFFENCE_FLYOK = 40;
    static constexpr int FUKIDASHI_PLAYER_DEFFENCE_FLY_BOUND_CATCH = 41;
    static constexpr int FUKIDASHI_PLAYER_DEFFENCE_THROW_GROUNDER = 42;
    static constexpr int FUKIDASHI_PLAYER_DEFFENCE_THROW_STEALBASE = 43;
    static constexpr int FUKIDASHI_MANAGER_ATBATIN = 44;
    static constexpr int FUKIDASHI_MANAGER_INNING_START = 45;
    static constexpr int FUKIDASHI_MANAGER_SCORE_GLAD = 46;
    static constexpr int FUKIDASHI_MANAGER_SCORE_SAD = 47;
    static constexpr int FUKIDASHI_SCHOOL_GOODMORNING = 48;
    static constexpr int FUKIDASHI_SCHOOL_SLEEP = 49;
    static constexpr int FUKIDASHI_SCHOOL_PRACTICE_CHEER = 50;
    static constexpr int FUKIDASHI_SCHOOL_PRACTICE_CHEER_MANAGER = 51;
    static constexpr int FUKIDASHI_SCHOOL_PRACTICE_START = 52;
    static constexpr int FUKIDASHI_SCHOOL_GREET_MORNING = 53;
    static constexpr int FUKIDASHI_SCHOOL_GREET_NOON = 54;
    static constexpr int FUKIDASHI_SCHOOL_TENANTOUT_RETURN = 55;
    static constexpr int FUKIDASHI_SCHOOL_TENANTOUT_PRACTICE = 56;
    static constexpr int FUKIDASHI_SCHOOL_TENANTOUT_SCHOOL = 57;
    // The four combo kinds, 58 to 61, are consecutive and should stay so, in step with the number
    // in their names.
    static constexpr int FUKIDASHI_SCHOOL_USETENANTCOMBO_RP00 = 58;
    static constexpr int FUKIDASHI_SCHOOL_USETENANTCOMBO_RP01 = 59;
    static constexpr int FUKIDASHI_SCHOOL_USETENANTCOMBO_RP02 = 60;
    static constexpr int FUKIDASHI_SCHOOL_USETENANTCOMBO_RP03 = 61;
    static constexpr int FUKIDASHI_MAX = 62;

    // Stored as the first value of an entry in effectList_.
    static constexpr int EFFID_PRACTICE_PARAMUP = 0;
    static constexpr int EFFID_GET_RESEARCHPOINT = 1;
    static constexpr int EFFID_GET_ASSISTPOINT = 2;
    static constexpr int EFFID_RECOVER_PHYSICAL = 3;

    // ---- School life ----

    static constexpr int SCHOOLPARAMI_GROUPORDER = 0;
    // Shares its cell with SCHOOLPARAMI_ROUTESEARCH_FALSENUM below, so after failed searches the
    // number found here need not be the GOTYPE_ that was written. Storing a go type in turn resets
    // the count of failures.
    static constexpr int SCHOOLPARAMI_GOTYPE = 1;
    static constexpr int SCHOOLPARAMI_ROUTEINDEX = 2;
    static constexpr int SCHOOLPARAMI_USETENANT_AX = 3;
    static constexpr int SCHOOLPARAMI_USETENANT_AY = 4;
    static constexpr int SCHOOLPARAMI_USETENANT_TYPE = 5;
    static constexpr int SCHOOLPARAMI_USETENANT_DATAID = 6;
    static constexpr int SCHOOLPARAMI_USETENANT_CNT = 7;
    static constexpr int SCHOOLPARAMI_USETENANT_SCHOOLDISPID = 8;
    static constexpr int SCHOOLPARAMI_USETENANT_TENANTUID = 9;
    static constexpr int SCHOOLPARAMI_USETENANT_DISPINTENANT = 10;
    static constexpr int SCHOOLPARAMI_USETENANT_DISPINTENANTCNT = 11;
    static constexpr int SCHOOLPARAMI_DORMITORY_USECNT = 12;
    static constexpr int SCHOOLPARAMI_TAREAGROUP_ID = 13;
    // The member's place within its drill group. In the knock drill index 0 is the batter, which
    // also decides between helmet and glove.
    static constexpr int SCHOOLPARAMI_TAREAGROUP_INDEX = 14;
    static constexpr int SCHOOLPARAMI_TAREAGROUP_ORDERID = 15;
    static constexpr int SCHOOLPARAMI_PASSER_BODY_IMG = 16;
    static constexpr int SCHOOLPARAMI_PASSER_FACEIMG_DATAID = 17;
    static constexpr int SCHOOLPARAMI_PASSER_GENDER = 18;
    static constexpr int SCHOOLPARAMI_PRACTICECHEER_ROOPNUM = 19;
    static constexpr int SCHOOLPARAMI_GETEXP_STATE = 20;
    static constexpr int SCHOOLPARAMI_GETEXP_STATECNT = 21;
    static constexpr int SCHOOLPARAMI_GETEXP_ADDEXP = 22;
    static constexpr int SCHOOLPARAMI_GETEXP_ADDEXP_REST = 23;
    static constexpr int SCHOOLPARAMI_GETEXP_LVUP_CNT = 24;
    static constexpr int SCHOOLPARAMI_GETEXP_LVPARAMINDEX = 25;
    static constexpr int SCHOOLPARAMI_GETEXP_FIRST_WAIT = 26;
    static constexpr int SCHOOLPARAMI_GETEXP_STOCKEXP = 27;
    static constexpr int SCHOOLPARAMI_GO_PRACTICEGROUND_CHEER = 28;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_STATE = 29;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_STATECNT = 30;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE1 = 31;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE2 = 32;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE3 = 33;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_RESULT = 34;
    static constexpr int SCHOOLPARAMI_SCHOOLSTUDY_ADDPARAM = 35;
    static constexpr int SCHOOLPARAMI_GATECLOSE_SPEEDUPMODE = 36;
    // Sizes schoolParamI_, which Init() fills with zeros, so each of these parameters has to read
    // 0 as its resting state.
    static constexpr int SCHOOLPARAMI_MAX = 37;
    /// Deliberately the go type's cell: failed searches raise it until blocked tile sides are ignored, which
    /// is what frees a trapped walker.
    static constexpr int SCHOOLPARAMI_ROUTESEARCH_FALSENUM = SCHOOLPARAMI_GOTYPE;

    // Used with GOTYPE_NAME, whose entries stand in this order; 3 is the dormitory in both.
    static constexpr int GOTYPE_TENANT = 0;
    static constexpr int GOTYPE_TENANT_SCHOOL = 1;
    static constexpr int GOTYPE_RETURN = 2;
    static constexpr int GOTYPE_DORMITORY = 3;
    static constexpr int GOTYPE_PRACTICEGROUND = 4;
    static constexpr int GOTYPE_PRACTICEGROUND_CHEER = 5;
    // GOTYPE_NAME spells its size as 6 and does not use this constant, so a seventh go type means
    // changing both and adding a name.
    static constexpr int GOTYPE_MAX = 6;
    // untranslated: names for developers
    static constexpr Array<const char*, 6> GOTYPE_NAME = {"施設", "学校",         "帰宅",
                                                          "寮",   "練習グランド", "練習グランド_応援"};

    // Positions inside one UseTenantParam; the first two together form a tile address.
    static constexpr int USETENANTPARAM_ADDRESS_X = 0;
    static constexpr int USETENANTPARAM_ADDRESS_Y = 1;
    static constexpr int USETENANTPARAM_TYPE = 2;
    static constexpr int USETENANTPARAM_DATA = 3;
    static constexpr int USETENANTPARAM_MAX = 4;

    static constexpr int USETENANTPARAMTYPE_TENANT = 0;
    static constexpr int USETENANTPARAMTYPE_ROUTE = 1;

    // The number in a name is not the value: two names begin with 00, so 01_PHASE1 is 2 and
    // 05_RESULT is 6. Compare with the constants and not with the digits.
    static constexpr int SCHOOLSTUDY_ANIME_00_NONE = 0;
    static constexpr int SCHOOLSTUDY_ANIME_00_WAIT = 1;
    static constexpr int SCHOOLSTUDY_ANIME_01_PHASE1 = 2;
    static constexpr int SCHOOLSTUDY_ANIME_02_PHASE2 = 3;
    static constexpr int SCHOOLSTUDY_ANIME_03_PHASE3 = 4;
    static constexpr int SCHOOLSTUDY_ANIME_04_WAIT = 5;
    static constexpr int SCHOOLSTUDY_ANIME_05_RESULT = 6;

    static constexpr int SCHOOLSTUDY_STUDYTYPE_NORMAL = 0;
    static constexpr int SCHOOLSTUDY_STUDYTYPE_SLEEP = 1;

    static constexpr int SCHOOLSTUDY_RESULT_NORMAL = 0;
    static constexpr int SCHOOLSTUDY_RESULT_BAD = 1;
    static constexpr int SCHOOLSTUDY_RESULT_GOOD = 2;

    // 015 is a step between 01 and 02. From there on the value is one more than the number in the
    // name, so 04_METER is 5.
    static constexpr int GETEXP_STATE_00_NONE = 0;
    static constexpr int GETEXP_STATE_01_NOTDISPWAIT = 1;
    static constexpr int GETEXP_STATE_015_WAIT = 2;
    static constexpr int GETEXP_STATE_02_EFFAPPEAR = 3;
    static constexpr int GETEXP_STATE_03_EFFWAIT = 4;
    static constexpr int GETEXP_STATE_04_METER = 5;
    static constexpr int GETEXP_STATE_05_WAIT = 6;

    /// Frames between two rising stat icons, by the number of icons.
    static constexpr Array<int, 6> PRACTICEGROUNDCHEER_CHEER_UPNUM_WAIT = {1, 1, 10, 6, 3, 3};

    // ---- Match roles ----

    static constexpr int BATTERP_STATE = 0;
    static constexpr int BATTERP_STATECNT = 1;
    static constexpr int BATTERP_SWINGTYPE = 2;
    static constexpr int BATTERP_ISBUNT = 3;
    static constexpr int BATTERP_ISHIT = 4;
    static constexpr int BATTERP_MAX = 5;

    // The swing type indexes three tables: the animation set, the cell timing and the moment of
    // impact. A bunt, 2, gives SEB_CHARA_BUNT, cells ending at 0 and 14, and impact at frame 7. A
    // new type needs an entry at the same place in each.
    static constexpr int BATTERPSWINGTYPE_NORMAL = 0;
    static constexpr int BATTERPSWINGTYPE_BIG = 1;
    static constexpr int BATTERPSWINGTYPE_BUNT = 2;
    static constexpr int BATTERPSWINGTYPE_WHIFF1 = 3;
    static constexpr int BATTERPSWINGTYPE_WHIFF2 = 4;
    static constexpr int BATTERPSWINGTYPE_WHIFF3 = 5;
    static constexpr int BATTERPSWINGTYPE_DEADBALL = 6;
    static constexpr int BATTERPSWINGTYPE_NOTSWING = 7;
    // NOTSWING, the last entry, borrows the set of the normal swing, but its timing row has a
    // single cell that ends at 30, so the set alone does not tell whether the batter swings.
    static constexpr Array<int, 8> BATTERPSWINGTYPE_SEB = {
        SEB_CHARA_SWING1, SEB_CHARA_SWING2, SEB_CHARA_BUNT,     SEB_CHARA_WHIFF1,
        SEB_CHARA_WHIFF2, SEB_CHARA_WHIFF3, SEB_CHARA_DEADBALL, SEB_CHARA_SWING1};
    /// The frame at which each cell of a swing ends.
    static constexpr Array<SmallList<int, 6>, 8> BATTERPSWINGTYPE_ANIME = {
        {0, 2, 4, 14},         {0, 2, 4, 6, 14}, {0, 14},    {0, 2, 4, 6, 6, 21},
        {0, 2, 4, 14, 22, 47}, {0, 35},          {0, 4, 19}, {30}};
    /// The frame of each swing at which the bat meets the ball.
    static constexpr Array<int, 8> BATTERPSWINGTYPE_IMPACTTIME = {1, 3, 7, 1, 1, -12, 2, 0};

    // Layout of the array that GetBatterSwingAry() returns; P99_MAX is its length.
    static constexpr int SWING_P00_TIME_START = 0;
    static constexpr int SWING_P01_TIME_HITFRAME = 1;
    static constexpr int SWING_P02_TIME_FINISH = 2;
    static constexpr int SWING_P03_SEB = 3;
    static constexpr int SWING_P04_SEBF = 4;
    static constexpr int SWING_P99_MAX = 5;

    // Layout of the array that GetPitcherThrowAry() returns. It has no animation set entry, so
    // from index 3 on it differs from the SWING_ layout.
    static constexpr int THROW_P00_TIME_START = 0;
    static constexpr int THROW_P01_TIME_RELEASE = 1;
    static constexpr int THROW_P02_TIME_FINISH = 2;
    static constexpr int THROW_P03_SEBF = 3;
    static constexpr int THROW_P99_MAX = 4;
    /// The frame at which each cell of the throwing motion ends.
    static constexpr Array<int, 4> THROW_BASEDATA = {0, 6, 9, 23};

    static constexpr int RUNP_STATE = 0;
    // Raised by Update_common() on each frame for any figure that runs it, whether or not it is on
    // the bases.
    static constexpr int RUNP_STATECNT = 1;
    static constexpr int RUNP_MOVEPOINTINDEX = 2;
    static constexpr int RUNP_BASE_START = 3;
    static constexpr int RUNP_BASE_ARRIVE = 4;
    static constexpr int RUNP_BASE_PROCESS = 5;
    static constexpr int RUNP_BASE_PROCESS_ALL = 6;
    static constexpr int RUNP_BASE_PROCESS_ALL_OLD = 7;
    static constexpr int RUNP_BASE_NEXT = 8;
    static constexpr int RUNP_BASE_NEXTCNT = 9;
    static constexpr int RUNP_BASE_NEXT_BASE_START = 10;
    static constexpr int RUNP_BASE_NEXT_BASE_GOAL = 11;
    static constexpr int RUNP_BASE_NEXT_BASE_PROCESS = 12;
    static constexpr int RUNP_RETURN_FLYOUT = 13;
    static constexpr int RUNP_RUNNERID = 14;
    // Consecutive frames on a base, counted in Update_common() for match players: 1 on the first
    // frame, 0 while off base.
    static constexpr int RUNP_ONBASE_CNT = 15;
    static constexpr int RUNP_UNCHANGEPOS_CNT = 16;
    // Four neighbouring cells, home first and then bases 1 to 3, so the order must be kept if they
    // are ever reached by adding to this index.
    static constexpr int RUNP_ARRIVETIME_BASE_H = 17;
    static constexpr int RUNP_ARRIVETIME_BASE_1 = 18;
    static constexpr int RUNP_ARRIVETIME_BASE_2 = 19;
    static constexpr int RUNP_ARRIVETIME_BASE_3 = 20;
    // The base under the player before this frame's step, or -1. Comparing it with the base after
    // the step tells whether the step reached or left one. Init() leaves it at 0, so it means
    // something only after the first match frame.
    static constexpr int RUNP_PRIMOVE_ONBASEID = 21;
    static constexpr int RUNP_ONBASE_SAFEFLAG = 22;
    static constexpr int RUNP_GOBASE = 23;
    static constexpr int RUNP_GOBASE_CNT = 24;
    static constexpr int RUNP_GOBASE_CHANGENUM = 25;
    static constexpr int RUNP_STEALBASE_ACT = 26;
    static constexpr int RUNP_STEALBASE_WAIT = 27;
    static constexpr int RUNP_FUKIDASHI_GO_HOMEBASE = 28;
    static constexpr int RUNP_MAX = 29;

    // The zero state, so Init() puts every figure here, fielders included. It does not prove that
    // the figure is at bat; IsBatter() asks IsFirstRunner() and not this value.
    static constexpr int RUNPSTATE_BATTER = 0;
    static constexpr int RUNPSTATE_RUNNER = 1;
    static constexpr int RUNPSTATE_OUT = 2;
    static constexpr int RUNPSTATE_HOMEIN = 3;

    static constexpr int BALLHOLDERP_STATE = 0;
    static constexpr int BALLHOLDERP_STATECNT = 1;
    static constexpr int BALLHOLDERP_GOCHARAID = 2;
    static constexpr int BALLHOLDERP_GOPOSITIONID = 3;
    static constexpr int BALLHOLDERP_MOVETYPE = 4;
    static constexpr int BALLHOLDERP_STEALBASE_THROWWAIT = 5;
    static constexpr int BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK = 6;
    static constexpr int BALLHOLDERP_MAX = 7;

    // The zero state that Init() leaves.
    static constexpr int BALLHOLDERSTATE_NONE = 0;
    static constexpr int BALLHOLDERSTATE_FIXACT = 1;

    static constexpr int BALLHOLDER_ACT_MOVETORUNNER = 0;
    static constexpr int BALLHOLDER_ACT_MOVETOBASE = 1;
    static constexpr int BALLHOLDER_ACT_THROW = 2;
    static constexpr int BALLHOLDER_ACT_THROW_RELAY = 3;
    static constexpr int BALLHOLDER_ACT_WAIT = 4;

    // The same three values in the same order as BALLHOLDERP_GOCHARAID to BALLHOLDERP_MOVETYPE, so
    // entry i here corresponds to cell i + 2 there.
    static constexpr int THROWBALLINFO_GOCHARAID = 0;
    static constexpr int THROWBALLINFO_GOPOSITIONID = 1;
    static constexpr int THROWBALLINFO_MOVETYPE = 2;
    static constexpr int THROWBALLINFO_MAX = 3;

    // Each type has a handler among the Proc_catchBall_ methods, from Proc_catchBall_fly() to
    // Proc_catchBall_grounder_ver2(); a new type needs one too.
    static constexpr int DEFFENCE_CATCHTYPE_FLY = 0;
    static constexpr int DEFFENCE_CATCHTYPE_BASE = 1;
    static constexpr int DEFFENCE_CATCHTYPE_BASE_AROUND = 2;
    static constexpr int DEFFENCE_CATCHTYPE_CHARA = 3;
    static constexpr int DEFFENCE_CATCHTYPE_CHARA_AROUND = 4;
    static constexpr int DEFFENCE_CATCHTYPE_GROUNDER = 5;

    static constexpr int REFEREEP_STATE = 0;
    static constexpr int REFEREEP_STATECNT = 1;
    static constexpr int REFEREEP_STATEVALUE1 = 2;
    static constexpr int REFEREEP_BASEID = 3;
    static constexpr int REFEREEP_REFEREEID = 4;
    static constexpr int REFEREEP_MAX = 5;

    static constexpr int REFEREESTATE_STAND = 0;
    static constexpr int REFEREESTATE_SETUP = 1;
    static constexpr int REFEREESTATE_CALL = 2;

    // The index into both tables below, which hold twelve entries each; a new call has to be added
    // to the two of them at the same place.
    static constexpr int REFEREECALL_OUT = 0;
    static constexpr int REFEREECALL_SAFE = 1;
    static constexpr int REFEREECALL_TIME = 2;
    static constexpr int REFEREECALL_PLAYBALL = 3;
    static constexpr int REFEREECALL_FOUL = 4;
    static constexpr int REFEREECALL_STRIKE = 5;
    static constexpr int REFEREECALL_BALL = 6;
    static constexpr int REFEREECALL_COUNT_BATTEROUT = 7;
    static constexpr int REFEREECALL_COUNT_FOURBALL = 8;
    static constexpr int REFEREECALL_COUNT_DEADBALL = 9;
    static constexpr int REFEREECALL_TERNCHANGE = 10;
    static constexpr int REFEREECALL_GAMESET = 11;
    // Several calls share a pose, so the pose does not identify the call: a foul, 4, uses the safe
    // pose, while strike and ball both use the setup pose. The bubble tells them apart.
    static constexpr Array<int, 12> REFEREECALL_SEB = {
        SEB_REFEREE_OUT,   SEB_REFEREE_SAFE,  SEB_REFEREE_TIME,  SEB_REFEREE_PLAYBALL,
        SEB_REFEREE_SAFE,  SEB_REFEREE_SETUP, SEB_REFEREE_SETUP, SEB_REFEREE_OUT,
        SEB_REFEREE_SETUP, SEB_REFEREE_SETUP, SEB_REFEREE_TIME,  SEB_REFEREE_OUT};
    // At present each call maps to the bubble of the same number, 7 to 7 for instance. Going
    // through the table keeps the calls working should the bubbles be renumbered.
    static constexpr Array<int, 12> REFEREECALL_FUKIDASHI = {FUKIDASHI_REFEREE_OUT,
                                                             FUKIDASHI_REFEREE_SAFE,
                                                             FUKIDASHI_REFEREE_TIME,
                                                             FUKIDASHI_REFEREE_PLAYBALL,
                                                             FUKIDASHI_REFEREE_FOUL,
                                                             FUKIDASHI_REFEREE_STRIKE,
                                                             FUKIDASHI_REFEREE_BALL,
                                                             FUKIDASHI_REFEREE_COUNT_BATTEROUT,
                                                             FUKIDASHI_REFEREE_COUNT_FOURBALL,
                                                             FUKIDASHI_REFEREE_COUNT_DEADBALL,
                                                             FUKIDASHI_REFEREE_TERNCHANGE,
                                                             FUKIDASHI_REFEREE_GAMESET};

    static constexpr int CARP_STATE = 0;
    static constexpr int CARP_STATECNT = 1;
    static constexpr int CARP_ROTATE = 2;
    static constexpr int CARP_MAX = 3;

    // ---- Speeds and reaches, in world units ----

    /// Share of the ground velocity that is kept each frame.
    static constexpr Vector3D MOVE_A_RATE{0.6f, 0.0f, 0.6f};
    /// Speed at evaluation 0 and at 1000.
    static constexpr Array<float, 2> SPEED_DATA = {6.0f, 10.0f};
    static constexpr float SPEED_MAX_RATE = 2.5f;
    static constexpr float SPEED_SPEEDUP_RATE = 1.5f;
    static constexpr float DEFFENCE_MOVEPOSITIONPOS_DEFAULT = 1.3f;
    static constexpr float MOVE_GOAL_LEN = 5.0f;
    static constexpr float BASE_AROUND_LEN = 15.0f;
    static constexpr float COLLISION_TOUCH_LEN = 30.0f;
    static constexpr float BALL_CATCH_ABLE_HEIGHT = 25.0f;
    static constexpr float BALL_CATCH_ABLE_LEN = 30.0f;
    // The two fielding reaches are exactly half of the general ones above, 12.5 to 25 and 15 to
    // 30; keep that in mind when changing one pair.
    static constexpr float BALL_CATCH_ABLE_HEIGHT_DEFFENCE = 12.5f;
    static constexpr float BALL_CATCH_ABLE_LEN_DEFFENCE = 15.0f;
    static constexpr float BALL_HEIGHT_BTMCATCH = 7.0f;
    static constexpr int COLLISION_TYPE_BALLHOLDER_TOUCH = 0;
    static constexpr int DEFFENCEPOSLIST_SIZE = 10;

    // ---- State ----

    using ThrowBallInfo = Array<int, THROWBALLINFO_MAX>;
    using UseTenantParam = Array<int, USETENANTPARAM_MAX>;

    // Null until Setting() has run. GetPlayerData() asks AppData for its instance and so does not
    // depend on it.
    static inline AppData* apdat_ = nullptr;
    static inline UserData* udat_ = nullptr;
    /// The figure lent to every portrait.
    static inline std::shared_ptr<Player> TEMP_DRAW_OBJ;

    // Both managers are fetched by Init(), and so by the constructor, which means that they are
    // already set when Setting() has not run.
    GameManager* gameManager_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;

    // x and z lie on the ground and y is the height. Move() never leaves y below 0.
    Vector3D pos_;
    // The position before the last step. Move() writes it, so on a frame without FLAG_NORMALMOVE
    // it still holds the older value.
    Vector3D old_pos_;
    Vector3D goalPos_;
    // Distance per frame. Move() applies friction before the step, so a value set by a command is
    // not the distance that is covered in that frame.
    Vector3D v_;
    // Move() uses only the y part, as gravity for a jump, and clears it on landing.
    Vector3D a_;
    // Derived from pos_ after the move in Update(). Code that sets pos_ directly leaves this and
    // addressInfo_ out of date until they are worked out again.
    Point address_{};
    Point addressInfo_{};
    Point screen_pos{};
    // The zeros here last only until the constructor's Init() puts in the real starting values.
    Array<int, PARAMI_MAX> paramI_{};
    Array<float, PARAMF_MAX> paramF_{};
    CommandQueue script_;
    /// Each {effect id, frame counter, values...}; the counter is negative while the effect waits.
    Vector<Vector<int>> effectList_;
    /// Each {kind, frame counter, time, id, line, ...}.
    Vector<Vector<int>> fukidashiList_;
    // An expired pointer means that the figure holds no ball, so a ball that is destroyed counts
    // as let go without any clean-up here.
    std::weak_ptr<Ball> haveBall_;
    /// The speed in each of the first frames of a run.
    Vector<float> moveSpeedAry_;

    // In a match.
    std::weak_ptr<Team> team_;
    // These five arrays hold the state of the match roles side by side. Init() zeroes them all, so
    // the 0 constant of each role is its starting state.
    Array<int, BATTERP_MAX> batterP_{};
    Array<int, RUNP_MAX> runP_{};
    Array<int, BALLHOLDERP_MAX> ballHolderP_{};
    Array<int, REFEREEP_MAX> refereeP_{};
    Array<int, CARP_MAX> carP_{};
    // Set back to the figure's own position at the start of each match frame, so a value from a
    // ground-ball chase holds only for the frame in which it was worked out.
    Vector3D grounderCatchPos_;
    Vector3D digestPos_;
    // Weak, so runners who refer to one another do not keep each other alive.
    std::weak_ptr<Player> frontRunner;
    /// The latest targets of a ground-ball chase, oldest first.
    Vector<Vector3D> deffencePosList;

    // On the school map.
    Array<int, SCHOOLPARAMI_MAX> schoolParamI_{};
    // The three links on the map are weak: a facility may be pulled down or a group dissolved
    // while the figure still walks, so lock() has to be checked before use.
    std::weak_ptr<Group> group_;
    std::weak_ptr<Tenant> tenant_;
    std::weak_ptr<TArea> tArea_;
    Vector3D savePos_dispInTenant_;
    /// The tiles to walk, without the start tile.
    Vector<Point> routeData_;
    /// The goal tiles of the next route search.
    Vector<Point> go_address2;
    Vector<UseTenantParam> useTenantParamList_;

    // ---- Identity, frame step and facing: world/player.cpp ----

    Player();
    // Call it once before portraits are drawn, because it creates TEMP_DRAW_OBJ. It constructs a
    // Player, so the game and school managers must be available.
    static void Setting();
    // Also usable to recycle a figure. It does not choose a character type or a player row; those
    // are the caller's next steps.
    void Init();
    void SetPlayerId(int playerDataId, int teamId, int playerId, int battingOrder);
    // Returns a pointer to the shared row and not a copy, so a change made through it is seen by
    // everything else that uses the row.
    PlayerData* GetPlayerData() const;
    // Goes through GetTeam() and so throws in the same case.
    TeamData* GetTeamData() const;
    /// Throws for a figure that is on no side.
    Team& GetTeam() const { return Require(team_.lock()); }
    std::string Get_debug_playerInfo(const std::string& firstMsg) const;

    // Given several bits at once it is true when any of them is set. To ask for both of two flags,
    // test them one by one.
    bool CheckFlag(int flag) const { return (paramI_[PARAMI_FLAG] & flag) != 0; }
    void OnFlag(int flag) { paramI_[PARAMI_FLAG] |= flag; }
    void OffFlag(int flag) { paramI_[PARAMI_FLAG] &= ~flag; }

    // Also true for a figure fresh from Init(), because its type is 0.
    bool IsCharaTypePlayer() const { return paramI_[PARAMI_CHARATYPE] == CHARATYPE_PLAYER; }
    bool IsCharaTypeReferee() const { return paramI_[PARAMI_CHARATYPE] == CHARATYPE_REFEREE; }
    bool IsCharaTypeSchoolPlayer() const { return paramI_[PARAMI_CHARATYPE] == CHARATYPE_SCHOOL_PLAYER; }
    bool IsCharaTypeSchoolManager() const { return paramI_[PARAMI_CHARATYPE] == CHARATYPE_SCHOOL_MANAGER; }
    bool IsCharaTypeSchoolTeacher() const { return paramI_[PARAMI_CHARATYPE] == CHARATYPE_SCHOOL_TEACHER; }
    /// Any walker of the school map who is not a club member.
    bool IsCharaTypeSchoolPasser() const {
        return paramI_[PARAMI_CHARATYPE] >= CHARATYPE_SCHOOL_STUDENT &&
               paramI_[PARAMI_CHARATYPE] <= CHARATYPE_SCHOOL_CHEER;
    }
    /// The figure uses the student row that all passers-by share.
    bool IsPasser() const;
    bool IsLeftHandPlayer() const;

    /// One frame of a match player.
    void Update();
    // Prepares the frame and is kept apart from Update() so that other frame steps can share it.
    // It takes no step itself, but it does raise the counters, so it must run once per frame.
    void Update_common();
    // Relies on the flags that Update_common() has just renewed; called alone, it would use those
    // of the previous frame.
    void Move();
    // Meant for a figure with a team, since it fetches the team first and throws without one. It
    // has an effect only while that team is fielding.
    void Proc_moveAfter();
    void ChangeSeb(int seb);
    // Takes the number of a cell and not a tick, and depends on the animation set already chosen.
    void SetSebF(int animeFrame);
    bool IsSeb(int chSeb) const { return paramI_[PARAMI_SEB] == chSeb; }
    // For a passer-by this cannot change the facing; use ChangeDirect4(), which sets both values.
    void ChangeDirect8(int direct8);
    void ChangeDirect4(int direct4);
    void SetDirectFrom2Pos(const Vector3D& fromPos, const Vector3D& toPos);

    // ---- The command queue: world/player_commands.cpp ----

    void AddScript(QueuedCommand script) {
        // The place comes from the figure and not from the caller, so the same AddScript_x() call
        // can add behind the queue or in front of commands that already wait, depending on
        // PARAMI_SCRIPT_INSERTINDEX.
        Enqueue(script_, paramI_[PARAMI_SCRIPT_INSERTINDEX], std::move(script));
    }
    // Emptying the queue also means that, in a match, the figure asks the team for an instruction
    // on its next Update().
    void ClearScript();
    /// Runs commands from the front until one has to wait.
    void Script();
    void Remove_batterSwing();
    void Remove_waitScript_catchBall();
    void AddScript_wait(int wait);
    // Like the other ProcScript_ methods it takes the queued command by reference, so a command
    // can keep its progress, such as frames left, in its own record between frames.
    bool ProcScript_wait(QueuedCommand& script);
    void AddScript_waitStop(int wait);
    bool ProcScript_waitStop(QueuedCommand& script);
    void AddScript_waitStopSeb(int wait, int seb, int animeIndex);
    bool ProcScript_waitStopSeb(QueuedCommand& script);
    void AddScript_flagOn(int flag);
    bool ProcScript_flagOn(QueuedCommand& script);
    void AddScript_flagOff(int flag);
    bool ProcScript_flagOff(QueuedCommand& script);
    void AddScript_changeSeb(int seb);
    bool ProcScript_changeSeb(QueuedCommand& script);
    void AddScript_changeDirect8(int direct8);
    bool ProcScript_changeDirect8(QueuedCommand& script);
    void AddScript_changeDirect4(int direct4);
    bool ProcScript_changeDirect4(QueuedCommand& script);

    // ---- Saving: world/player_save.cpp ----

    void Serialize(OutputStream& os) const;
    // The first of two loading steps. It can read only the ids of linked objects, because those
    // objects may not have been loaded yet.
    void Deserialize(InputStream& is);
    // Must wait until all linked objects exist, since it turns the stored ids back into weak
    // pointers.
    void Deserialize_final();

    // ---- Sprites and the scene list: world/player_draw.cpp ----

    static CharaAnimeSebData* GetCharaAnimeSebData(int seb, bool isHighTouchRun, bool isLeftHandPlayer);
    CharaAnimeSebData* GetCharaAnimeSebData() const;
    /// Null when the set has no row for that facing.
    static CharaAnimeData* GetCharaAnimeData(const CharaAnimeSebData& set, int direct8, int direct4);
    CharaAnimeData* GetCharaAnimeData(int direct8, int direct4) const;
    CharaAnimeData* GetCharaAnimeData() const;
    int GetCharaAnimeFrame() const;
    int GetCharaAnimeFrame(int updateCnt) const;

    /// Draws one frame with the feet at (ox, oy).
    void Draw(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame, int scale = 100,
              int draw_dpRootFlag = DRAW_DPROOTFLAG_MAX);
    /// Everything that floats above the figure.
    void Draw_bright(Graphics& g, int ox, int oy);
    static void Draw_shadow(Graphics& g, int ox, int oy);
    /// With `insert` the aura joins the scene list just behind `depth`; otherwise it is drawn at once.
    static void Draw_aura(Graphics& g, int ox, int oy, int updateCnt, bool insert, int auraId, int depth = 0);
    /// `chMode` marks the test car.
    void Draw_insert(Graphics& g, bool isDigest, bool chMode = false);

    // ---- Name plate and portraits: world/player_portrait.cpp ----

    void Draw_cursorInfo(Graphics& g, int ox, int oy);
    static void Draw_subWindow(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame,
                               PlayerData& playerData, int flag);
    // The overloads are static because they need no figure of their own: portraits borrow
    // TEMP_DRAW_OBJ. That figure is shared, so whatever dresses it has to be followed by its
    // portrait before the next one is prepared.
    static void Draw_subWindow(Graphics& g, int ox, int oy, PlayerData& playerData, int seb, int direct8,
                               int direct4, int frame, bool isLeftHandPlayer, int flag);
    static void Draw_subWindow(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame);
    /// Dresses TEMP_DRAW_OBJ for the next portrait of a passer-by.
    static void Set_passerParam(int bodyImg, int faceImgDataId);

    // ---- Speech bubbles: world/player_bubbles.cpp ----

    /// The untranslated lines of a FUKIDASHI_ row.
    static Span<const char*> GetFukidashiLines(int fukidashiId);
    void Regist_charaFukidashi_player(int charaFukidashiId);
    void Regist_charaFukidashi_player(int charaFukidashiId, int wait);
    void Regist_charaFukidashi(int charaFukidashiId, int charaFukidashiIndex, int wait);
    void AddEffectFukidashi(int fukidashiTime, int fukidashiId, int fukidashiIndex, int wait, int jampMode);
    void AddEffectFukidashiStr(int tenantDataId, int tenantFukidashiStrId, int wait);
    void AddEffectFukidashiParamUp(int paramStatusId, int upValue, int wait);
    // Queues the bubble, so it waits for the commands before it; AddEffectFukidashi() works
    // outside the queue.
    void AddScript_fukidashi(int fukidashiId, int wait);
    bool ProcScript_fukidashi(QueuedCommand& script);
    // Runs at the start of each frame from Update_common(), before any command, so a bubble added
    // by a command is first advanced on the next frame.
    void Update_fukidashi();
    void Draw_fukidashi(Graphics& g, int dx, int dy);
    static void Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, int fukidashiId, int fukidashiIndex);
    static void Draw_charaFukidasi_cpos_str(Graphics& g, int dx, int dy, const std::string& str);
    static void Draw_charaFukidasi_cpos_paramUp(Graphics& g, int dx, int dy, int paramStatusId, int addValue);

    // ---- Effects: world/player_effects.cpp ----

    void Add_effect(int effectId, int wait, const Vector<int>& values = {});
    // The queued counterpart of Add_effect(), for an effect that must come after earlier commands.
    void AddScript_effect(int effectId, int wait);
    bool ProcScript_effect(QueuedCommand& script);
    // Advances the counters in effectList_ once per frame. An entry that waits has a negative
    // counter, so a wait is over when the counter has climbed to 0.
    void Update_effect();
    void Draw_effect(Graphics& g, int ox, int oy);

    // ---- Walking groups: world/school/player_follow.cpp ----

    void AddScript_follow_leader();
    bool ProcScript_follow_leader(QueuedCommand& script);
    void AddScript_follow_leader_tenantIn();
    bool IsGroupLeader() const;

    // ---- Where to go: world/school/player_destination.cpp ----

    /// The smallest school id that no walker carries.
    static int GetPlayerSchoolId();
    static int Get_appear_goType(int charaType);
    void Set_nextGoPlace(int old_goType, bool reserve);
    /// True when the walker now has a route.
    bool SetGoTenant(int goType);
    bool DecideNextPoint(int goType);
    std::shared_ptr<Tenant> Get_useTenantCombo(Tenant& now_useTenant);
    void Set_useTenantfInfo(Point goal_address);
    void Init_useTenantParamList();
    float GetMoveSpeed_school() const;
    float GetMoveSpeedMax_school() const;

    // ---- Walking and using facilities: world/school/player_walk.cpp ----

    void Update_school();
    void AddScript_goPlace_regist(int goType);
    bool ProcScript_goPlace_regist(QueuedCommand& script);
    void AddScript_goPlace_move(int goType);
    bool ProcScript_goPlace_move(QueuedCommand& script);
    void AddScript_tenant_order();
    bool ProcScript_tenant_order(QueuedCommand& script);
    void AddScript_tenant_in();
    bool ProcScript_tenant_in(QueuedCommand& script);
    void AddScript_tenant_use();
    bool ProcScript_tenant_use(QueuedCommand& script);
    void AddScript_setNextGoPlace(int old_goType);
    bool ProcScript_setNextGoPlace(QueuedCommand& script);
    /// True once the last tile of the route is passed.
    bool Proc_moveRoute();
    void Proc_useTenantAfter_fukidashi();
    // Called at the end of each turn along the motion, after both facings are set, so whatever it
    // chooses replaces them.
    void Proc_setMoveDirect_inSchool();

    // ---- The gate and going home: world/school/player_home.cpp ----

    void Greet_schoolGate();
    void GoHome();
    bool Is_gateClose_speedUpReturnMode();
    bool Is_move_schoolOut() const;

    // ---- Study: world/school/player_study.cpp, study_window.cpp ----

    void Init_schoolStudy();
    /// True on the update that ends the study.
    bool Update_schoolStudy();
    void Change_schoolStudyState(int nextState);
    void Draw_schoolStudy(Graphics& g, int ox, int oy);
    static void Draw_schoolStudy2(Graphics& g, int ox, int oy, int updateCnt, PlayerData& playerData);
    static void Draw_homework_fukidashi(Graphics& g, int ox, int oy, Player& player);

    // ---- Experience from practice: world/school/player_experience.cpp ----

    void Stock_exp(int stockExp);
    void Start_addExp(float addExp_multiRate, int addExp_lvParamIndex, int charaIndex, int charaMax);
    // Called every frame, but for club members only; passers-by and match players never get here
    // through Update_common().
    void Update_addExp();
    void Draw_addExp(Graphics& g, int ox, int oy);
    /// The experience balloon stands over the member, where the homework balloon would be.
    bool Is_addExpShown() const;
    void Change_addExpState(int nextState);

    // ---- Drills: world/school/player_drills.cpp, *_drills.cpp, knock_drill.cpp ----

    std::shared_ptr<TArea> GetTArea() const;
    std::shared_ptr<Player> GetThrowBallTarget() const;
    bool IsCatchBall_school(const Ball* ball) const;
    void ThrowBall_practice(Ball* ball);
    void Knock_deffence();
    void AddScript_practice_in();
    bool ProcScript_practice_in(QueuedCommand& script);
    void AddScript_practice_moveIdly();
    bool ProcScript_practice_moveIdly(QueuedCommand& script);
    void AddScript_practice_moveIdlyWait(int waitTime);
    bool ProcScript_practice_moveIdlyWait(QueuedCommand& script);
    void AddScript_practice_ball_catch();
    bool ProcScript_practice_ball_catch(QueuedCommand& script);
    void AddScript_practice_ball_throw();
    bool ProcScript_practice_ball_throw(QueuedCommand& script);
    void AddScript_practice_ball_release();
    bool ProcScript_practice_ball_release(QueuedCommand& script);
    void AddScript_practice_00_swing();
    bool ProcScript_practice_00_swing(QueuedCommand& script);
    void AddScript_practice_00_swingAdjust();
    bool ProcScript_practice_00_swingAdjust(QueuedCommand& script);
    void AddScript_practice_01_catchBall_standby();
    bool ProcScript_practice_01_catchBall_standby(QueuedCommand& script);
    void AddScript_practice_02_batting();
    bool ProcScript_practice_02_batting(QueuedCommand& script);
    void AddScript_practice_03_dash_order();
    bool ProcScript_practice_03_dash_order(QueuedCommand& script);
    void AddScript_practice_03_dash_run();
    bool ProcScript_practice_03_dash_run(QueuedCommand& script);
    void AddScript_practice_04_knock_knocker();
    bool ProcScript_practice_04_knock_knocker(QueuedCommand& script);
    void AddScript_practice_04_knock_deffence();
    bool ProcScript_practice_04_knock_deffence(QueuedCommand& script);
    void AddScript_practice_04_knock_setting();
    bool ProcScript_practice_04_knock_setting(QueuedCommand& script);
    void AddScript_practice_05_bunt_throw();
    bool ProcScript_practice_05_bunt_throw(QueuedCommand& script);
    void AddScript_practice_05_bunt_batter();
    bool ProcScript_practice_05_bunt_batter(QueuedCommand& script);
    void AddScript_practice_06_sliding_order();
    bool ProcScript_practice_06_sliding_order(QueuedCommand& script);
    void AddScript_practice_06_sliding_run(int goalIndex);
    bool ProcScript_practice_06_sliding_run(QueuedCommand& script);

    // ---- Cheering at practice: world/school/player_cheer.cpp ----

    int Get_practiceGroundCheer_goRateValue() const;
    void AddScript_practiceGroundCheer_moveCheerPos();
    bool ProcScript_practiceGroundCheer_moveCheerPos(QueuedCommand& script);
    void AddScript_practiceGroundCheer_wait();
    bool ProcScript_practiceGroundCheer_wait(QueuedCommand& script);
    void AddScript_practiceGroundCheer_paramUp(int tenantUid, int player_schoolId, int paramUpId, int wait);
    bool ProcScript_practiceGroundCheer_paramUp(QueuedCommand& script);
    void AddScript_cheer_jump();
    bool ProcScript_cheer_jump(QueuedCommand& script);

    // ---- Running to a point and collisions: match/player_movement.cpp ----

    float GetMoveSpeed() const;
    float GetMoveSpeed(int eva) const;
    float GetMoveSpeedMax() const;
    float GetMoveSpeedMax(int eva) const;
    /// One frame's push toward the goal; true once there. The goal is a copy, since callers pass goalPos_.
    bool SetMoveParam(Vector3D goalPos, float multiSpeed = 1.0f, bool goalStop = true);
    // Has no default arguments, so a call reaches it only when all four are given; fewer arguments
    // choose the overload above.
    bool SetMoveParam(Vector3D goalPos, float multiSpeed, bool goalStop, int speedEva);
    void Set_moveSpeedAry();
    // The goal is passed in whole units, so a coordinate of 12.7 arrives as 12. A goal that needs
    // the fraction has to be handled through SetMoveParam().
    void AddScript_moveGoalPos(int gx, int gz, bool isStop = false, float speedRate = 1.0f);
    bool ProcScript_moveGoalPos(QueuedCommand& script);
    // The last step of Update(), so it sees this figure after its move, while figures later in the
    // update order have not moved yet.
    void Collision_chara();
    void Proc_collisionHit(int type, Player& touched);
    // Proc_moveAfter() calls it for the fielding side and only during STEP_MAIN_P20_MAIN_DEFFENCE,
    // so batters and runners are not held by walls through that path.
    void Reflect_mapchip();
    bool IsSamePositionPlayer(const Player& player) const;
    Team& GetEnemyTeam() const;

    // ---- Pitching and batting: match/player_pitching.cpp, player_batting.cpp ----

    void AddScript_pitcherWait();
    bool ProcScript_pitcherWait(QueuedCommand& script);
    void AddScript_pitcherSetUp();
    bool ProcScript_pitcherSetUp(QueuedCommand& script);
    void AddScript_catcherWait();
    bool ProcScript_catcherWait(QueuedCommand& script);
    void AddScript_catcherNextDecide();
    bool ProcScript_catcherNextDecide(QueuedCommand& script);
    void AddScript_setUpBatting();
    bool ProcScript_setUpBatting(QueuedCommand& script);
    void AddScript_batterSwing();
    bool ProcScript_batterSwing(QueuedCommand& script);
    // Like the other Proc_instruction_ methods that FollowInstruction() calls, it runs on each
    // frame on which the team gives this instruction and the queue is empty, so it has to bear
    // being repeated.
    void Proc_instruction_batter();
    void Set_batterPParam();
    Array<int, SWING_P99_MAX> GetBatterSwingAry(int cnt) const;
    Array<int, THROW_P99_MAX> GetPitcherThrowAry(int cnt) const;
    void Batting();
    void Start_batting();
    void Start_batting_reMatch();
    bool IsBuntSwing() const;
    bool IsSwingSeb() const;

    // ---- Fielding positions and the change of sides: match/player_positions.cpp ----

    bool IsPitcher() const;
    bool IsCatcher() const;
    bool IsFirst() const;
    bool IsSecond() const;
    bool IsThird() const;
    bool IsShort() const;
    bool IsLeft() const;
    bool IsCenter() const;
    bool IsRight() const;
    bool IsInFieldPlayer() const;
    bool IsOutFieldPlayer() const;
    std::string GetMyPositionName() const;
    std::string GetMyPositionNameKana() const;
    Vector3D GetMyBenchPos() const;
    bool Proc_deffence_movePositionPos(float moveSpeedRate = DEFFENCE_MOVEPOSITIONPOS_DEFAULT);
    void Update_deffencePos(Vector3D deffencePos);
    void Proc_instruction_ternChange();
    bool IsFinish_ternChangeMove(int stepValue);

    // ---- Catching: match/player_fielding.cpp, player_catching.cpp ----

    /// Frames needed to run `dis`.
    int GetMoveArriveTime(float dis) const;
    int GetCatchBallTime() const;
    int GetDeffenceCatchType(Ball& ball);
    void Proc_instruction_ballCatch();
    void Proc_instruction_ballCatch_pitcherThrow();
    void Proc_instruction_deffence();
    void Proc_catchBall_fly();
    void Proc_catchBall_base();
    void Proc_catchBall_baseAround();
    void Proc_catchBall_chara();
    void Proc_catchBall_charaAround();
    void Proc_catchBall_grounder_ver2();
    // Takes a uid and not a pointer, so the queued command does not keep the ball alive and the
    // ball has to be looked up again when the command runs.
    void AddScript_catchBall(int ballUid);
    bool ProcScript_catchBall(QueuedCommand& script);
    void HaveBall(Ball& ball);
    void ReleaseBall();
    void ChangeBallHolderState(int ballHolderState);

    // ---- The ball holder and throws: match/ball_holder.cpp, player_throwing.cpp ----

    void Proc_instruction_ballHolderDecide();
    void Proc_ballHolder();
    // Returns the choice by value in the THROWBALLINFO_ layout.
    ThrowBallInfo GetThrowBallInfo();
    Vector3D GetGoalPosFromThrowBallInfo(const ThrowBallInfo& throwBallInfo, bool isDeadBall);
    float GetThrowSpeed() const;
    float GetThrowDisMax() const;
    int GetDeffenceEva() const;
    Array<int, 4> GetThrowBallReleaseAnime() const;
    int GetThrowBallReleaseTime(bool isEndTime = false) const;
    bool IsFastArrive_ballThanMove(const Vector3D& catchPos, const Player& movePlayer, int extraFrames) const;
    bool IsFastArrive_MovethanMove(const Vector3D& goalPos, const Player& movePlayer) const;
    bool IsFastArrive_moveThanBall(const Vector3D& catchPos, const Player& catchPlayer) const;
    void AddScript_throwBall(bool isExistGap);
    bool ProcScript_throwBall(QueuedCommand& script);
    void AddScript_returnToPitcher();
    bool ProcScript_returnToPitcher(QueuedCommand& script);
    void ThrowBall(bool isPitcher, bool isExistGap);

    // ---- Base running: match/player_running.cpp ----

    void ChangeRunState(int runState);
    void StartRunning();
    void Set_baseStart(int baseId);
    /// `baseProcess` is how far toward the base to stand, in percent.
    void SetRunningNextBase(int goBaseId, int startBaseId, int baseProcess);
    void SetRunnningOnBase(int baseId, bool resetSpeed);
    void Reset_goBaseInfo();
    // Progress is not kept in step with pos_ by itself. Code that moves a runner by hand has to
    // call this afterwards, as Move() does through its base path step.
    void Update_baseProcess();
    // True for RUNPSTATE_RUNNER alone. A player marked out or home no longer counts, so Move()
    // stops treating him as a runner on the base path.
    bool IsRunner() const { return runP_[RUNP_STATE] == RUNPSTATE_RUNNER; }
    bool Is_stealBaseAct() const { return runP_[RUNP_STEALBASE_ACT] == 1; }
    bool IsFirstRunner() const;
    // The batter is the first runner, so the two names ask one question. That is why the home-run
    // step gives FLAG_HIGHTOUCHRUN to the man who was at bat.
    bool IsBatter() const { return IsFirstRunner(); }
    bool IsOnBase(int baseId) const;
    bool IsOnBase() const;
    // IsOnBase(baseId) can hold for one base at a time in normal play, but code that needs a fixed
    // choice should not count on it; the frame step takes the lowest number.
    int GetOnBaseId() const;
    bool IsRunningGoFront() const;
    bool IsExistNearRunner(int termProcessDis) const;
    /// Whether the move from `from` to here took the runner nearer, along the base path, to a team-mate who
    /// is now less than termProcessDis away.
    bool IsClosingOnRunner(const Vector3D& from, int termProcessDis) const;
    bool IsExistFrontRunnerOnBaseWait();
    bool IsActSliding() const;
    void Proc_instruction_runner();
    void Proc_instruction_out();
    void Proc_instruction_homeIn();
    // Its frame step is ProcScript_runnerChangeState(), with the words in another order.
    void AddScript_changeRunPState(int runState);
    bool ProcScript_runnerChangeState(QueuedCommand& script);
    // Called straight from the team's instruction. The command it queues keeps the queue busy, so
    // the instruction is not asked for again while the runner leaves.
    void AddScript_runnerOut();
    bool ProcScript_runnerOut(QueuedCommand& script);
    void AddScript_runnerHomeIn();
    bool ProcScript_runnerHomeIn(QueuedCommand& script);
    void AddScript_runnerSliding(const Vector3D& goalPos, int baseId);
    bool ProcScript_runnerSliding(QueuedCommand& script);
    void AddScript_runnerHeadSliding(const Vector3D& goalPos, int baseId);
    bool ProcScript_runnerHeadSliding(QueuedCommand& script);

    // ---- Umpires: match/umpires.cpp ----

    void Update_referee();
    void ChangeRefereeState(int refereeState, int stateValue);
    void Draw_referee(Graphics& g, int ox, int oy, int img, int seb, int frame);
    static void Draw_subWindow_referee(Graphics& g, int ox, int oy, int sebId, int cnt, int direct8);

    // ---- Drawing in a match: match/match_scene.cpp, player_balloon.cpp ----

    void Draw_referee_insert(Graphics& g);
    void Draw_cursorInfo_match(Graphics& g, int ox, int oy);

    // ---- Snapshots for the digest: match/match_snapshot.cpp, match/digest_replay.cpp ----

    void SerializeMatchData(OutputStream& os) const;
    void DeserializeMatchData(InputStream& is);
    void Set_digestParam();

    // ---- The test cars: match/test_modes.cpp ----

    void Update_car();
    void Update_car_chFence();
    void Draw_car_insert(Graphics& g);
    void Draw_car(Graphics& g, int ox, int oy, int img, int seb, int frame);

private:
    // Read by Deserialize() and resolved by Deserialize_final(); -1 for none.
    int deserializeFinal_teamId = -1;
    // -1 stands for no link, as 0 may be a real uid. The ids matter only between the two loading
    // steps; in play the weak pointers are used.
    int deserializeFinal_haveBall_uid = -1;
    int deserializeFinal_group_uid = -1;
    int deserializeFinal_tenant_uid = -1;
    int deserializeFinal_tArea_uid = -1;
};

}  // namespace game
