// Indices, kinds and fixed tables of a student's record. Reach them through PlayerData.
#pragma once

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

// Gives the numbers by which a student's integer arrays are read, together with fixed tables of
// weights, limits and captions. An index belongs to one array or one layout only: the same number
// means something else in the next group, and the compiler cannot tell them apart because they are
// plain ints. Where a group of indices ends in a _MAX, that is usually its length, though a few
// names with MAX are slots themselves. The tables rely on the order of the indices, so moving an
// index means moving its column or row too. The struct holds no state.
struct PlayerConstants {
    // Bits of flag_
    static constexpr int FLAG_INIT = 1;
    // Flags are single bits and can be combined: FLAG_LEFTHAND_PLAYER | FLAG_HERODATA is 258. The
    // next free bit is 512.
    static constexpr int FLAG_LEFTHAND_PLAYER = 2;
    static constexpr int FLAG_MANAGER = 4;
    static constexpr int FLAG_PASSER = 8;
    static constexpr int FLAG_SUBWINDOWCHARA = 16;
    static constexpr int FLAG_INITAPPEAR = 32;
    static constexpr int FLAG_CPUDATA = 64;
    static constexpr int FLAG_INIT_CAPTAINDATA = 128;
    static constexpr int FLAG_HERODATA = 256;

    // NOTAPPEAR is 0, the value that PARAMI_INITVALUE gives PARAMI_APPEAR_STATE.
    static constexpr int APPEARSTATE_NOTAPPEAR = 0;
    static constexpr int APPEARSTATE_APPEAR = 1;
    static constexpr int GENDER_MAN = 0;
    static constexpr int GENDER_WOMAN = 1;
    // Indexed by gender, so the order must follow GENDER_MAN and GENDER_WOMAN.
    static constexpr Array<const char*, 2> GENDER_STR = {"男性", "女性"};
    static constexpr int SCHOOLYEAR_MAX = 3;
    static constexpr int INITPARAM_SCHOOL_YEAR = 0;
    // The year is counted from 1, while the saved game year starts at 0;
    // UserData::Get_joinClubList adds 1 before comparing.
    static constexpr int INITPARAM_APPEAR_YEAR = 1;
    // Index into init_memberParam_. UserData::Proc_joinClub takes -2 there for the bench, and
    // other values below -1 for no position.
    static constexpr int INITMEMBERPARAM_DEFFENCE = 0;
    static constexpr int INITMEMBERPARAM_ORDER = 1;
    // Kinds for Proc_changeBodyImg; UserData uses the practice one for new members.
    static constexpr int CHANGEBODYIMG_TYPE_SCHOOL = 0;
    static constexpr int CHANGEBODYIMG_TYPE_PRACTICE = 1;
    // Being 0, "none" is also what a freshly initialised PARAMI_AURA_ID holds.
    static constexpr int AURAID_NONE = 0;
    static constexpr int AURAID_RED = 1;
    static constexpr int AURAID_BLUE = 2;

    // Slots of paramI_
    static constexpr int PARAMI_TEAMID = 0;
    // Starts at -1 through PARAMI_INITVALUE, while the room index after it starts at 0; a room
    // index of 0 alone therefore does not show that a student has a room.
    static constexpr int PARAMI_DORMITORY_TENANTUID = 1;
    static constexpr int PARAMI_DORMITORY_ROOMINDEX = 2;
    static constexpr int PARAMI_APPEAR_STATE = 3;
    static constexpr int PARAMI_GENDER = 4;
    static constexpr int PARAMI_IMG_BODY = 5;
    static constexpr int PARAMI_IMG_FACEIMG_DATAID = 6;
    static constexpr int PARAMI_IMG_HAT = 7;
    static constexpr int PARAMI_IMG_GLOVE = 8;
    static constexpr int PARAMI_IMG_BAT = 9;
    static constexpr int PARAMI_SCHOOL_PHYSICAL = 10;
    // A slot holding the student's own maximum, not a limit; the same goes for
    // PARAMI_MATCH_PHYSICAL_MAX. Current value and maximum sit side by side, 10 with 11 and 12
    // with 13.
    static constexpr int PARAMI_SCHOOL_PHYSICAL_MAX = 11;
    static constexpr int PARAMI_MATCH_PHYSICAL = 12;
    static constexpr int PARAMI_MATCH_PHYSICAL_MAX = 13;
    static constexpr int PARAMI_MATCH_JOIN = 14;
    static constexpr int PARAMI_AURA_ID = 15;
    static constexpr int PARAMI_AURA_FUKIDASHI = 16;
    static constexpr int PARAMI_AURA_PITCHER_MATCHNUM = 17;
    static constexpr int PARAMI_SCHOOLYEAR = 18;
    // Separate from PARAMI_POPULAR_3YEAR, which UserData::Replenish_stamem_lessThan9 sets to 0 for
    // a recruit while leaving this slot alone.
    static constexpr int PARAMI_POPULAR = 19;
    static constexpr int PARAMI_POPULAR_3YEAR = 20;
    static constexpr int PARAMI_GOODFRIEND = 21;
    // Four neighbouring slots, the shape that id_set works on. With this as the first slot, id 37
    // falls in slot 22 + 37 / 32 = 23, at bit 37 % 32 = 5.
    static constexpr int PARAMI_ARCHIVETROPHY_FLAG00 = 22;
    static constexpr int PARAMI_ARCHIVETROPHY_FLAG01 = 23;
    static constexpr int PARAMI_ARCHIVETROPHY_FLAG02 = 24;
    static constexpr int PARAMI_ARCHIVETROPHY_FLAG03 = 25;
    static constexpr int PARAMI_SCHOOL_BODYIMG_TYPE = 26;
    // Another block of four. Counted from here, id 100 falls in slot 27 + 3 = 30 at bit 4, so the
    // four must stay together and in order.
    static constexpr int PARAMI_SKILLLEARN_FLAG00 = 27;
    static constexpr int PARAMI_SKILLLEARN_FLAG01 = 28;
    static constexpr int PARAMI_SKILLLEARN_FLAG02 = 29;
    static constexpr int PARAMI_SKILLLEARN_FLAG03 = 30;
    // A parallel block, four slots after the one above, so the same id has the same word and bit
    // in both: id 100 is in slot 34 at bit 4.
    static constexpr int PARAMI_SKILLLEARN_NEW_FLAG00 = 31;
    static constexpr int PARAMI_SKILLLEARN_NEW_FLAG01 = 32;
    static constexpr int PARAMI_SKILLLEARN_NEW_FLAG02 = 33;
    static constexpr int PARAMI_SKILLLEARN_NEW_FLAG03 = 34;
    static constexpr int PARAMI_DEFFENCE_SPECIALINFO00 = 35;
    static constexpr int PARAMI_DEFFENCE_SPECIALINFO01 = 36;
    static constexpr int PARAMI_DEFFENCE_SPECIALINFO02 = 37;
    static constexpr int PARAMI_DEFFENCE_SPECIALINFO03 = 38;
    static constexpr int PARAMI_DEFFENCE_SPECIALINFO04 = 39;
    static constexpr int PARAMI_SUBWINDOW_COMMENTID = 40;
    // PlayerCommentData adds the MONTH1 and MONTH2 slots for its conditions on recent item use,
    // and does the same with the two training slots that follow.
    static constexpr int PARAMI_RECENT_ITEMUSENUM_MONTH1 = 41;
    static constexpr int PARAMI_RECENT_ITEMUSENUM_MONTH2 = 42;
    static constexpr int PARAMI_RECENT_TRAININGNUM_MONTH1 = 43;
    static constexpr int PARAMI_RECENT_TRAININGNUM_MONTH2 = 44;
    static constexpr int PARAMI_PERSONALITYDATAID = 45;
    // This and the next slot start at -1, so an order that has not been set differs from order 0.
    static constexpr int PARAMI_SEMESTER_ORDER_BATTINGRATE = 46;
    static constexpr int PARAMI_SEMESTER_ORDER_TESTRESULT = 47;
    static constexpr int PARAMI_SEMESTER_HOMEWORKNUM = 48;
    // A slot again, not a limit: the maximum that goes with PARAMI_SEMESTER_HOMEWORKNUM.
    static constexpr int PARAMI_SEMESTER_HOMEWORKNUM_MAX = 49;
    static constexpr int PARAMI_SEMESTER_TEMP_TESTSCORE = 50;
    static constexpr int PARAMI_SEMESTER_TEMP_HOMEWORKNUM = 51;
    static constexpr int PARAMI_SEMESTER_TEMP_GETSTUDYPOINT = 52;
    // UserData::Proc_joinClub adds one when a student really joins; a call for somebody who is
    // already a member does not count.
    static constexpr int PARAMI_JOINCLUB_NUM = 53;
    // One more than the last slot and the length of PARAMI_INITVALUE. A new slot takes this number
    // and raises it by one.
    static constexpr int PARAMI_MAX = 54;
    // Built at compile time: the braces set all slots to 0 and the three lines then put in -1. A
    // new slot that must not begin at 0 needs a line here.
    static constexpr Array<int, PARAMI_MAX> PARAMI_INITVALUE = [] {
        Array<int, PARAMI_MAX> values{};
        values[PARAMI_DORMITORY_TENANTUID] = -1;
        values[PARAMI_SEMESTER_ORDER_BATTINGRATE] = -1;
        values[PARAMI_SEMESTER_ORDER_TESTRESULT] = -1;
        return values;
    }();

    // The eight parameters
    static constexpr int PARAM_STATUS_00_STAMINA = 0;
    static constexpr int PARAM_STATUS_01_MEAT = 1;
    static constexpr int PARAM_STATUS_02_POWER = 2;
    static constexpr int PARAM_STATUS_03_SPEED = 3;
    static constexpr int PARAM_STATUS_04_BALLSPEED = 4;
    static constexpr int PARAM_STATUS_05_CONTROL = 5;
    static constexpr int PARAM_STATUS_06_BREAKINGBALL = 6;
    static constexpr int PARAM_STATUS_07_CLEVER = 7;
    // The number of parameters and the bound for loops over them, as in
    // UserData::Get_stamemParamAverage.
    static constexpr int PARAM_STATUS_MAX = 8;
    // Lies outside 0 to 7, so it cannot be taken for a single parameter; it must be handled before
    // anything is indexed with it.
    static constexpr int PARAM_STATUS_ALL = 99;
    // Also the last break point of PARAM_CONVERT_DATA and BARRATE_DATA; raising it alone would
    // leave values beyond the end of both tables.
    static constexpr int PARAMSTATUS_MAXVALUE = 9999;
    /// The top of the scale that evaluations are measured on.
    static constexpr int EVA_MAX = 1000;
    // In the order of the PARAM_STATUS_ indices: entry 4, 球速, is the ball speed. PARAM_STATUS_MAX
    // and this length have to stay equal.
    static constexpr Array<const char*, 8> PARAM_STATUS_NAME = {"体力", "打撃",   "長打",   "走力",
                                                                "球速", "ｺﾝﾄﾛｰﾙ", "変化球", "かしこさ"};
    // A copy of the names above, so a change there shows up here as well.
    static constexpr auto PARAM_STATUS_NAME_SHORT = PARAM_STATUS_NAME;
    /// Break points {parameter, evaluation}.
    static constexpr Array<Array<int, 2>, 3> PARAM_CONVERT_DATA = {{500, 500}, {1000, 800}, {9999, 900}};
    // Six rising limits that divide the parameters into seven bands; 200 lies between the third
    // limit, 170, and the fourth, 310.
    static constexpr Array<int, 6> PARAMRANK_DATA = {30, 80, 170, 310, 510, 780};
    /// Break points {parameter, percent of a meter}.
    static constexpr Array<Array<int, 2>, 3> BARRATE_DATA = {{500, 60}, {1000, 90}, {9999, 100}};
    /// Share of each level in each parameter; every column sums to 1.
    static constexpr Array<Array<float, 8>, 5> STATUSPARAM_WEIGHT = {
        {0.6f, 0.8f, 0.7f, 0.8f, 0.4f, 0.1f, 0.1f, 0.1f},
        {0.3f, 0, 0, 0, 0.1f, 0.9f, 0.9f, 0.9f},
        {0, 0, 0.1f, 0, 0.5f, 0, 0, 0},
        {0.1f, 0.2f, 0, 0.1f, 0, 0, 0, 0},
        {0, 0, 0.2f, 0.1f, 0, 0, 0, 0}};
    /// Rows are the batting, pitching and defence parts of a school's war potential.
    static constexpr Array<Array<float, 8>, 3> WARPOTENTIAL_DISTRIBUTE_RATE_STATUSPARAM = {
        {0.2f, 1, 1, 0.8f, 0, 0, 0, 0}, {0.6f, 0, 0, 0, 1, 1, 1, 0.2f}, {0.2f, 0, 0, 0.2f, 0, 0, 0, 0.8f}};
    // Columns are the LVPARAMIDX_ levels: batting takes the batter level, pitching the pitcher
    // level, and defence the catcher, infield and outfield levels. As in the table above, each
    // column sums to 1, so no level is counted twice.
    static constexpr Array<Array<float, 5>, 3> WARPOTENTIAL_DISTRIBUTE_RATE_LV = {
        {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 1, 1}};
    /// Percentage of the students in each growth rank.
    static constexpr Array<int, 7> GROWRANK_PARSENT = {18, 17, 16, 15, 14, 13, 7};

    // Rows and columns of lvParam_
    static constexpr int LVPARAMIDX_BATTER = 0;
    // From here to LVPARAMIDX_DE_OUTFIELD the defence levels run without a gap, after the batter
    // in row 0.
    static constexpr int LVPARAMIDX_DE_PITCHER = 1;
    static constexpr int LVPARAMIDX_DE_CATCHER = 2;
    static constexpr int LVPARAMIDX_DE_INFIELD = 3;
    static constexpr int LVPARAMIDX_DE_OUTFIELD = 4;
    static constexpr int LVPARAMIDX_MAX = 5;
    // In the order of the LVPARAMIDX_ rows: batter, pitcher, catcher, infield, outfield.
    static constexpr Array<const char*, 5> LVPARAMIDX_NAME = {"ﾊﾞｯﾀｰ", "投手", "捕手", "内野", "外野"};
    // The second index of lvParam_; the row above picks the role, and this picks the level, EXP or
    // EXPERIENCE within it.
    static constexpr int LVPARAMIDX2_LV = 0;
    static constexpr int LVPARAMIDX2_EXP = 1;
    static constexpr int LVPARAMIDX2_EXPERIENCE = 2;
    static constexpr int LVPARAMIDX2_MAX = 3;
    // Levels count from 1, so a row that is merely zeroed does not hold a valid level.
    static constexpr int LV_MIN = 1;
    static constexpr int LV_MAX1 = 30;
    static constexpr int LV_MAX2 = 99;

    // Aptitude, and its effect on experience
    static constexpr int DEFFENCE_SPECIALINFO_00_GOOD = 0;
    // The three values are also the indices of the two tables below, good first.
    static constexpr int DEFFENCE_SPECIALINFO_01_NORMAL = 1;
    static constexpr int DEFFENCE_SPECIALINFO_02_BAD = 2;
    // Factor by aptitude: an amount of 100 becomes 160 for good, 100 for normal and 40 for bad.
    static constexpr Array<float, 3> DEFFENCE_SPECIALINFO_RATE = {1.6f, 1.0f, 0.4f};
    // Also by aptitude. The entries sum to 60, so they are not percentages of one whole.
    static constexpr Array<int, 3> DEFFENCE_SPECIALINFO_ADDEXP_DISTRIBUTE_RATE = {30, 20, 10};

    // Skill slots
    static constexpr int SKILLSLOT_NUM = 5;
    // NONE and LOCK are negative to stay clear of skill ids counted from 0; a slot must be tested
    // for both before its value is used as an id.
    static constexpr int SKILLSLOT_NONE = -1;
    static constexpr int SKILLSLOT_LOCK = -2;
    // The personality has slot 0, and UserData::Set_captainData puts the captain's skill into slot
    // 1.
    static constexpr int SKILLSLOTID_PERSONALITY = 0;
    // One entry for each of the SKILLSLOT_NUM slots. With 0 throughout, below LV_MIN, no level is
    // too low for a slot.
    static constexpr Array<int, 5> SKILLSLOT_NEEDLV = {0, 0, 0, 0, 0};

    // Slots of totalRecord_ and todayRecord_
    static constexpr int MATCHRECORD_BATTINGNUM = 0;
    // A separate count beside MATCHRECORD_BATTINGNUM; a batting average must not mix the two.
    static constexpr int MATCHRECORD_BATTINGNUM_ALL = 1;
    static constexpr int MATCHRECORD_HITNUM = 2;
    static constexpr int MATCHRECORD_HOMERUNNUM = 3;
    static constexpr int MATCHRECORD_STOLENBASENUM = 4;
    static constexpr int MATCHRECORD_GETSCORE = 5;
    static constexpr int MATCHRECORD_BONTAI = 6;
    static constexpr int MATCHRECORD_PITCHER_THROWNUM = 7;
    static constexpr int MATCHRECORD_PITCHER_OUTNUM = 8;
    static constexpr int MATCHRECORD_PITCHER_ENEMY_GETSCORE = 9;
    static constexpr int MATCHRECORD_PITCHER_ENEMY_HITNUM = 10;
    static constexpr int MATCHRECORD_PITCHER_STRIKE3OUTNUM = 11;
    static constexpr int MATCHRECORD_PITCHER_FOURBALLNUM = 12;
    static constexpr int MATCHRECORD_PITCHER_WININFO = 13;
    // The same length as ALLRECORD_MAX, but with another order: slot 2 is hits here and strikeouts
    // in allRecord_. Copying one array over the other would fit and still be wrong.
    static constexpr int MATCHRECORD_MAX = 14;

    // Slots of allRecord_
    static constexpr int ALLRECORD_PITCHER_OUTNUM = 0;
    static constexpr int ALLRECORD_PITCHER_ENEMYSCORENUM = 1;
    static constexpr int ALLRECORD_PITCHER_STRIKE3OUTNUM = 2;
    static constexpr int ALLRECORD_PITCHER_MATCHNUM = 3;
    static constexpr int ALLRECORD_PITCHER_WINNUM = 4;
    static constexpr int ALLRECORD_PITCHER_LOSENUM = 5;
    static constexpr int ALLRECORD_PITCHER_FOURBALLNUM = 6;
    // Together with the hits in the next slot this gives the batting rate; PlayerCommentData sums
    // both over the recent records before dividing.
    static constexpr int ALLRECORD_BATTER_BATTINGNUM = 7;
    static constexpr int ALLRECORD_BATTER_HITNUM = 8;
    static constexpr int ALLRECORD_BATTER_GETSCORE = 9;
    static constexpr int ALLRECORD_BATTER_HOMERUNNUM = 10;
    static constexpr int ALLRECORD_BATTER_STOLENBASE = 11;
    static constexpr int ALLRECORD_BATTER_ERRORNUM = 12;
    static constexpr int ALLRECORD_PLAYER_JOINNUM = 13;
    static constexpr int ALLRECORD_MAX = 14;
    // Not a slot, although 5 is also the number of ALLRECORD_PITCHER_LOSENUM.
    static constexpr int ALLRECORD_RECENTNUM = 5;
    // Kinds of ranking, not slots of allRecord_, where 0 and 1 are pitching figures.
    static constexpr int BATTINGRECORD_ORDER_BATTINGRATE = 0;
    static constexpr int BATTINGRECORD_ORDER_HOMERUN = 1;

    // Slots of digestP_
    static constexpr int DIGESTP_TOTALR_BATTINGRATE = 0;
    // Slots 0 to 3 carry the TOTALR figures and 4 to 7 the TODAYR ones. GETSCORE occurs in both
    // halves, as 3 and as 6.
    static constexpr int DIGESTP_TOTALR_HOMERUNNUM = 1;
    static constexpr int DIGESTP_TOTALR_STOLENBASENUM = 2;
    static constexpr int DIGESTP_TOTALR_GETSCORE = 3;
    static constexpr int DIGESTP_TODAYR_BATTINGNUM = 4;
    static constexpr int DIGESTP_TODAYR_HITNUM = 5;
    static constexpr int DIGESTP_TODAYR_GETSCORE = 6;
    static constexpr int DIGESTP_TODAYR_BONTAI = 7;
    static constexpr int DIGESTP_MAX = 8;

    // Slots of the reserved arrays of the save record
    static constexpr int BATTERP_SWINGJUDGEVALUE = 0;
    // The BATTERP_, PITCHERP_ and BATTINGP_ groups each start again at 0 and differ in length, 4,
    // 6 and 5, so an index from one can run past the end of another.
    static constexpr int BATTERP_EVA_MEET = 1;
    static constexpr int BATTERP_EVA_POWER = 2;
    static constexpr int BATTERP_EVA_CLEVER = 3;
    static constexpr int BATTERP_MAX = 4;
    static constexpr int PITCHERP_CORSEVALUE = 0;
    static constexpr int PITCHERP_EVA_SPEED = 1;
    static constexpr int PITCHERP_EVA_TATE = 2;
    static constexpr int PITCHERP_EVA_YOKO = 3;
    static constexpr int PITCHERP_EVA_CONTROL = 4;
    static constexpr int PITCHERP_EVA_CLEVER = 5;
    static constexpr int PITCHERP_MAX = 6;
    static constexpr int BATTINGP_WHIFF = 0;
    static constexpr int BATTINGP_POWER = 1;
    static constexpr int BATTINGP_TATE = 2;
    static constexpr int BATTINGP_YOKO = 3;
    static constexpr int BATTINGP_SPEED = 4;
    static constexpr int BATTINGP_MAX = 5;

    // Physical strength
    static constexpr int DECREASEPHYSICAL_BATTER_SWING = 0;
    // The kind is the row of DECREASEPHYSICAL_DATA: kind 1, a thrown ball, costs 3 to 10, and kind
    // 4, a lost run, 10 to 30. A new kind needs a new row.
    static constexpr int DECREASEPHYSICAL_PITCHER_THROWBALL = 1;
    static constexpr int DECREASEPHYSICAL_PITCHER_HIT = 2;
    static constexpr int DECREASEPHYSICAL_PITCHER_FOURBALL = 3;
    static constexpr int DECREASEPHYSICAL_PITCHER_LOSE_SCORE = 4;
    /// {least, most} lost, by DECREASEPHYSICAL_ kind.
    static constexpr Array<Array<int, 2>, 5> DECREASEPHYSICAL_DATA = {
        {5, 15}, {3, 10}, {5, 15}, {5, 15}, {10, 30}};
    /// The maximum at stamina evaluation 0 and 1000.
    static constexpr Array<int, 2> STAMINA_DATA_SCHOOL = {1000, 3000};
    // The same ends as for school, but a table of its own, so either can change alone. On a
    // straight line between the ends, evaluation 500 gives 2000.
    static constexpr Array<int, 2> STAMINA_DATA_MATCH = {1000, 3000};
    static constexpr int STAMINA_TRAINING_DECRE_EXPRATE = 135;
    static constexpr int STAMINA_MONTH_RECOVER = 25;
    static constexpr int TIRED_TERM_VALUE = 35;

    // School tests
    static constexpr int TESTRESULT_MAXSCORE = 100;
    static constexpr int TESTRESULT_REDSCORE = 40;
    // Equal to TESTRESULT_REDSCORE but independent of it; changing one leaves the other at 40.
    static constexpr int TESTSCORE_REDSCORE = 40;
    // Kinds of result, not scores.
    static constexpr int TESTRESULT_TYPE_PERFECT = 0;
    static constexpr int TESTRESULT_TYPE_NORMAL = 1;
    static constexpr int TESTRESULT_TYPE_REDSCORE = 2;
    /// {pass line, good line} of cleverness, by the school's study level.
    static constexpr Array<Array<int, 2>, 11> TESTSCORE_ARY = {{5, 50},    {5, 50},    {30, 80},   {60, 120},
                                                               {100, 170}, {150, 230}, {200, 300}, {250, 400},
                                                               {300, 500}, {350, 700}, {400, 950}};

    // Pitching and batting
    static constexpr int CONTROLMENTAL_ADD = -30;
    /// Percent aimed at the strike zone, by balls then strikes. Includes CONTROLMENTAL_ADD.
    static constexpr Array<Array<int, 3>, 4> CONTROLMENTAL_STRIKERATE = {
        {30, 20, 10}, {40, 30, 20}, {50, 40, 30}, {70, 50, 40}};
    /// Weights of a narrow, a wide and a wild aim.
    static constexpr Array<int, 3> CONTROL_TYPE_ARY = {50, 35, 15};
    // By place in the batting order, counted from 0: the second batter has the highest value, 800,
    // and the third to fifth the lowest, 50.
    static constexpr Array<int, 9> EVA_BUNT_BATTING_ORDER = {400, 800, 50, 50, 50, 150, 220, 400, 400};
    // These are the columns of BATTING_DIRECT_RATEDATA. A grounder has the weights 60, 30 and 10,
    // so out of 100 it goes to BATTING_DIRECT_ALL 10 times, and a home run 2 times.
    static constexpr int BATTING_DIRECT_FIELD = 0;
    static constexpr int BATTING_DIRECT_FIELD_WIDE = 1;
    static constexpr int BATTING_DIRECT_ALL = 2;
    static constexpr int BATTING_DIRECT_MAX = 3;
    /// Weights of the BATTING_DIRECT_ spreads for a grounder, a hit and a home run.
    static constexpr Array<Array<int, 3>, 3> BATTING_DIRECT_RATEDATA = {
        {60, 30, 10}, {65, 30, 5}, {70, 28, 2}};
    /// At power 0 and 1000: {near distance, far distance, frames at near, frames at far}.
    static constexpr Array<Array<float, 4>, 2> BATTING_BALLMOVEDATA = {{100, 230, 6, 9},
                                                                       {104.99999237f, 310.5f, 6, 9}};

    // Post-match bonuses: the entries of workList_
    static constexpr int FMEXPARY_IDX_STATE = 0;
    // An entry of workList_ is itself a small array of FMEXPARY_IDX_MAX numbers, and these are its
    // positions.
    static constexpr int FMEXPARY_IDX_BONTAINUM = 1;
    static constexpr int FMEXPARY_IDX_ITEMID = 2;
    static constexpr int FMEXPARY_IDX_ITEMVALUE = 3;
    static constexpr int FMEXPARY_IDX_MAX = 4;
    // The two kinds of entry, a different set of numbers from the positions above.
    static constexpr int FMEXPSTATE_BONTAI = 0;
    static constexpr int FMEXPSTATE_ITEM = 1;
    // Also the index into FMEXPITEMID_DISTRIBUTE_RATE, so a new kind needs a share there.
    static constexpr int FMEXPITEMID_RESEARCHP = 0;
    static constexpr int FMEXPITEMID_ITEM = 1;
    static constexpr int FMEXPITEMID_ASSIST = 2;
    static constexpr int FMEXPITEMID_NONE = 3;
    // The shares sum to 90, not 100. Taken as weights, RESEARCHP gets 60 of 90, or two thirds, and
    // ITEM with 0 gets nothing.
    static constexpr Array<int, 4> FMEXPITEMID_DISTRIBUTE_RATE = {60, 0, 15, 15};
    static constexpr Array<int, 4> FMEXPBONUS_RESEARCHPOINT_RATE = {1, 4, 1, 1};
    static constexpr int FMEXPLVUPEFF_TIME = 10;

    // Layouts of workI_ and workI2_, one per screen
    static constexpr int WORKI_FMEXP_IDX_00_ADD_EXP = 0;
    // The layouts share the same array, so slot 0 is experience to add on one screen and a test
    // score on another. A screen has to fill its slots before it reads them.
    static constexpr int WORKI_FMEXP_IDX_01_ADD_EXP_CAL = 1;
    static constexpr int WORKI_FMEXP_IDX_02_EXP = 2;
    static constexpr int WORKI_FMEXP_IDX_03_LV = 3;
    static constexpr int WORKI_FMEXP_IDX_04_LVUPNUM = 4;
    static constexpr int WORKI_FMEXP_IDX_05_LVUPCNT = 5;
    static constexpr int WORKI_FMEXP_IDX_06_CAMERAMOVEX = 6;
    // Length of this layout, the longest but one of those for workI_; WORKI_MATCHBONUS_08_MAX is
    // 8.
    static constexpr int WORKI_FMEXP_IDX_99_MAX = 7;
    static constexpr int WORKI_ITEM_PHYSICAL_START = 0;
    static constexpr int WORKI_ITEM_PHYSICAL_END = 1;
    static constexpr int WORKI_ITEM_PHYSICAL_DISP = 2;
    static constexpr int WORKI_ITEM_PHYSICAL_RECOVERRATE = 3;
    // This MAX is slot 4 of the layout; the length is WORKI_ITEM_MAX, 5.
    static constexpr int WORKI_ITEM_PHYSICAL_MAX = 4;
    static constexpr int WORKI_ITEM_MAX = 5;
    // From here to WORKI2_IDX_MAX the indices are for workI2_, not workI_.
    static constexpr int WORKI2_IDX_VALUE = 0;
    static constexpr int WORKI2_IDX_VALUE_INIT = 1;
    // A slot that belongs to WORKI2_IDX_VALUE; the length of the layout is WORKI2_IDX_MAX, 9.
    static constexpr int WORKI2_IDX_VALUE_MAX = 2;
    static constexpr int WORKI2_IDX_ADD = 3;
    static constexpr int WORKI2_IDX_ADDCAL = 4;
    static constexpr int WORKI2_IDX_CNT = 5;
    static constexpr int WORKI2_IDX_LV = 6;
    static constexpr int WORKI2_IDX_LVUP = 7;
    static constexpr int WORKI2_IDX_LVUPCNT = 8;
    static constexpr int WORKI2_IDX_MAX = 9;
    static constexpr int WORKI_TESTRESULT_SCORE = 0;
    // A length of 1: this layout and the two after it use slot 0 alone.
    static constexpr int WORKI_TESTRESULT_MAX = 1;
    static constexpr int WORKI_JOINCLUB_FUKIDASHI = 0;
    static constexpr int WORKI_JOINCLUB_MAX = 1;
    static constexpr int WORKI_WITHDRAWALCLUB_FUKIDASHI = 0;
    static constexpr int WORKI_WITHDRAWALCLUB_MAX = 1;
    static constexpr int WORKI_SCHOOLACTIVITY_AFTER_TYPE = 0;
    // DATA and VALUE go with the TYPE in slot 0, so the three have to be set together.
    static constexpr int WORKI_SCHOOLACTIVITY_AFTER_DATA = 1;
    static constexpr int WORKI_SCHOOLACTIVITY_AFTER_VALUE = 2;
    static constexpr int WORKI_SCHOOLACTIVITY_AFTER_MAX = 3;
    // Values for the TYPE slot, not slots themselves; SCHOOLACTIVITY_AFTER_TYPE_MAX is how many
    // kinds there are.
    static constexpr int SCHOOLACTIVITY_AFTER_TYPE_PARAMUP = 0;
    static constexpr int SCHOOLACTIVITY_AFTER_TYPE_RECOVER = 1;
    static constexpr int SCHOOLACTIVITY_AFTER_TYPE_ASSIST = 2;
    static constexpr int SCHOOLACTIVITY_AFTER_TYPE_ITEM = 3;
    static constexpr int SCHOOLACTIVITY_AFTER_TYPE_MAX = 4;
    static constexpr int WORKI_MATCHBONUS_00_DEPTH = 0;
    static constexpr int WORKI_MATCHBONUS_01_PX = 1;
    static constexpr int WORKI_MATCHBONUS_02_PY = 2;
    static constexpr int WORKI_MATCHBONUS_03_CHARAANIMEDATAID = 3;
    static constexpr int WORKI_MATCHBONUS_04_CHARAANIMEINDEX = 4;
    static constexpr int WORKI_MATCHBONUS_05_DATAID = 5;
    static constexpr int WORKI_MATCHBONUS_06_FLAG = 6;
    static constexpr int WORKI_MATCHBONUS_07_SHADOW_PY = 7;
    // The length, in spite of its number in the name; the last slot is 7.
    static constexpr int WORKI_MATCHBONUS_08_MAX = 8;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_PSTATE = 0;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_PSTATECNT = 1;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_ENDTIME = 2;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_DX = 3;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_DY = 4;
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_APPLICANTBOOST = 5;
    // Length of the animation's layout; its slots are 0 to 5.
    static constexpr int WORKI_SCHOOLACTIVITYANIME_IDX_MAX = 6;

    // Captions and their styles
    static constexpr int COLOR_PARAMSTATUS_STR_GRAY = 0;
    // Styles, to be kept apart from the caption numbers that follow, which start at 0 as well.
    static constexpr int COLOR_PARAMSTATUS_STR_WHITE = 1;
    static constexpr int COLOR_PARAMSTATUS_STR_WHITE_SHADOW = 2;
    static constexpr int COLOR_PARAMSTATUS_STR_BLACK = 3;
    static constexpr int INFOSTR_AY = 1;
    // The blue and the plain form of a caption have separate numbers without a common distance:
    // batting rate is 0 and 7, but batting score is 10 and 12. The one cannot be worked out from
    // the other.
    static constexpr int BATTERINFO_STR_BATTINGRATE_BLUE = 0;
    static constexpr int BATTERINFO_STR_HOMERUN_BLUE = 1;
    static constexpr int BATTERINFO_STR_STEALBASE_BLUE = 2;
    static constexpr int BATTERINFO_STR_BATTINGNUM = 3;
    static constexpr int BATTERINFO_STR_HITNUM = 4;
    static constexpr int BATTERINFO_STR_SCORE = 5;
    static constexpr int BATTERINFO_STR_BONTAI = 6;
    static constexpr int BATTERINFO_STR_BATTINGRATE = 7;
    static constexpr int BATTERINFO_STR_HOMERUN = 8;
    static constexpr int BATTERINFO_STR_STEALBASE = 9;
    static constexpr int BATTERINFO_STR_BATTINGSCORE_BLUE = 10;
    static constexpr int BATTERINFO_STR_ERROR_BLUE = 11;
    static constexpr int BATTERINFO_STR_BATTINGSCORE = 12;
    static constexpr int BATTERINFO_STR_ERROR = 13;
    // A group of its own for pitchers. The throw count has a blue and a plain form, while
    // strikeouts and walks have a normal form, 2 and 3, and a long one, 6 and 7.
    static constexpr int PITCHERINFO_STR_THROWNUM_BLUE = 0;
    static constexpr int PITCHERINFO_STR_THROWNUM = 1;
    static constexpr int PITCHERINFO_STR_3STRIKEOUTNUM = 2;
    static constexpr int PITCHERINFO_STR_4BALLNUM = 3;
    static constexpr int PITCHERINFO_STR_INNINGNUM = 4;
    static constexpr int PITCHERINFO_STR_DEFFENCE_RATE_BLUE = 5;
    static constexpr int PITCHERINFO_STR_3STRIKEOUTNUM_LONG = 6;
    static constexpr int PITCHERINFO_STR_4BALLNUM_LONG = 7;
    static constexpr int PITCHERINFO_STR_WINNUM_BLUE = 8;
    static constexpr int PITCHERINFO_STR_LOSENUM_BLUE = 9;
    // Captions that belong to neither the batter nor the pitcher group, again counted from 0.
    static constexpr int ELSE_STR_GROW_BLUE = 0;
    static constexpr int ELSE_STR_DEFFENCE_BLUE = 1;
    static constexpr int ELSE_STR_DOMINANTARM_BLUE = 2;
    static constexpr int ELSE_STR_TESTSCORE = 3;
    static constexpr int ELSE_STR_HOMEWORK = 4;
    static constexpr int ELSE_STR_PERSONALITY_BLUE = 5;
    static constexpr int ELSE_STR_DORMITORY_BLUE = 6;
};

}  // namespace game
