// Game-wide numbers and labels. Reach them through AppData.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

// Holds nothing but constants, so it has no state and needs no instance. Two groups, RSRES_ and
// SOFT_, are indexes into the table that follows them; a number and its entry must change
// together.
struct AppConstants {
    static constexpr int APPLI_VERSION = 100;
    /// Boots between two registrations with the maker's service.
    static constexpr int REGIST_WAIT = 8;

    static constexpr int FORMID_BOOT = 0;
    static constexpr int FORMID_TITLE = 1;
    static constexpr int FORMID_RANK = 2;
    // Must stay unique to SubForm: AppData::RemoveAllMenuForms casts a form with this number to
    // that class unchecked.
    static constexpr int FORMID_SUB = 3;
    static constexpr int FORMID_DEBUG = 4;
    static constexpr int FORMID_PRINT = 5;
    static constexpr int FORMID_FRIEND = 6;
    static constexpr int FORMID_RODOVOVI = 7;
    static constexpr int FORMID_RODOVOVI_MATCH = 8;

    // Records of the resource store, and their packs
    static constexpr int RSRES_TEST = 0;
    // SlotOf in app_data.cpp has a slot for fifteen of the twenty records. The test, xls, title,
    // sound and map records have none, so AppData::GetResourceManager gives null for them.
    static constexpr int RSRES_COM = 1;
    static constexpr int RSRES_XLS = 2;
    static constexpr int RSRES_TITLE = 3;
    static constexpr int RSRES_SOUND = 4;
    static constexpr int RSRES_RODOVOVI = 5;
    static constexpr int RSRES_RODOVOVI_BODY = 6;
    static constexpr int RSRES_RODOVOVI_HEAD = 7;
    static constexpr int RSRES_RODOVOVI_HELMET = 8;
    static constexpr int RSRES_RODOVOVI_GLOVE = 9;
    static constexpr int RSRES_RODOVOVI_BAT = 10;
    static constexpr int RSRES_RODOVOVI_MAPCHIP = 11;
    static constexpr int RSRES_RODOVOVI_MAPCHIPMAIN = 12;
    static constexpr int RSRES_RODOVOVI_MAPCHIPEQUIPMENT = 13;
    static constexpr int RSRES_RODOVOVI_MAP = 14;
    static constexpr int RSRES_RODOVOVI_REFEREE = 15;
    static constexpr int RSRES_RODOVOVI_DIGEST = 16;
    static constexpr int RSRES_RODOVOVI_COM = 17;
    static constexpr int RSRES_RODOVOVI_HUMAN_BODY = 18;
    static constexpr int RSRES_RODOVOVI_EVENT = 19;
    // Indexed by RSRES_, with the extension left off: AppData::LoadTitlePack turns entry 3 into
    // "title.dat". AppData::InitStorage hands the list over in this order, so an entry out of
    // place would put a record's number on another name.
    static constexpr Array<const char*, 20> RSFILENAMESS = {"test",
                                                            "common",
                                                            "xls",
                                                            "title",
                                                            "sound",
                                                            "rodovovi",
                                                            "rodovovi_body",
                                                            "rodovovi_head",
                                                            "rodovovi_helmet",
                                                            "rodovovi_glove",
                                                            "rodovovi_bat",
                                                            "rodovovi_mapchip",
                                                            "rodovovi_mapchipMain",
                                                            "rodovovi_mapchipEquipment",
                                                            "rodovovi_map",
                                                            "rodovovi_referee",
                                                            "rodovovi_digest",
                                                            "rodovovi_com",
                                                            "rodovovi_human_body",
                                                            "rodovovi_event"};

    // Soft keys. The labels are stored and compared untranslated.
    static constexpr int SOFT_NONE = 0;
    static constexpr int SOFT_END = 1;
    static constexpr int SOFT_MODORU = 2;
    static constexpr int SOFT_SAVE = 3;
    // The same word as SOFT_SAVE in half-width letters; to a comparison they are two different
    // labels.
    static constexpr int SOFT_SAVE_MINI = 4;
    static constexpr int SOFT_MENU_MINI = 5;
    static constexpr int SOFT_SITE = 6;
    static constexpr int SOFT_SYSTEM = 7;
    static constexpr int SOFT_CHANGE = 8;
    static constexpr int SOFT_REMOVE = 9;
    static constexpr int SOFT_EXPLAIN = 10;
    static constexpr int SOFT_DESTRUCT = 11;
    static constexpr int SOFT_BENCH = 12;
    static constexpr int SOFT_EDIT = 13;
    static constexpr int SOFT_DEBUG = 14;
    static constexpr int SOFT_TIME = 15;
    static constexpr int SOFT_ALL = 16;
    static constexpr int SOFT_COMBI = 17;
    static constexpr int SOFT_ABSTENTION = 18;
    static constexpr int SOFT_SKIP = 19;
    static constexpr int SOFT_RENAME = 20;
    static constexpr int SOFT_INFO = 21;
    static constexpr int SOFT_GET = 22;
    static constexpr int SOFT_JUMP = 23;
    static constexpr int SOFT_CHASE = 24;
    static constexpr int SOFT_RULE = 25;
    static constexpr int SOFT_INVERSION = 26;
    static constexpr int SOFT_TROPHY = 27;
    static constexpr int SOFT_SEEOFF = 28;
    static constexpr int SOFT_CHANGE_BATTER = 29;
    static constexpr int SOFT_CHANGE_DEFFENCE = 30;
    static constexpr int SOFT_SORT = 31;
    // Indexed by SOFT_, so all 32 entries must keep their places. AppData::IsPushSoftLabel
    // compares this text with what the canvas shows on its soft keys: SOFT_MODORU, 2, looks for
    // 「戻る」. Two entries with the same text could not be told apart.
    static constexpr Array<const char*, 32> softLabels_ = {
        "",     "終了",    "戻る", "セーブ", "ｾｰﾌﾞ",   "ﾒﾆｭｰ", "ｻｲﾄ",      "システム",
        "切替", "外す",    "説明", "撤去",   "ﾍﾞﾝﾁ",   "編成", "debug",    "タイム",
        "一覧", "相性",    "棄権", "ｽｷｯﾌﾟ",  "改名",   "情報", "GET!!",    "ｼﾞｬﾝﾌﾟ",
        "追跡", "ﾙｰﾙ説明", "反転", "ﾄﾛﾌｨｰ",  "見送る", "代打", "守備交代", "並び替え"};

    // Calendar. The clock counts units, WEEK_SECOND to a week.
    static constexpr int WEEK_SECOND = 108000;
    // Used as the number of weeks in a month: AppData::Set_daySeconde takes 108000 * 4 = 432000
    // clock units for one month.
    static constexpr int WEEKDAY_NUM = 4;
    // Months are counted from 0, so March is 2 and December is 11, as AppData::GetSeason has it.
    static constexpr int MONTHS_IN_YEAR = 12;
    // Frames in a second of real time, as the clock reckons it: a month of 240 seconds is 240 * 20
    // = 4800 frames, and 432000 / 4800 moves the clock on by 90 units a frame.
    static constexpr int BASE_FRAMERATE = 20;
    static constexpr int ENDING_YEAR = 7;
    static constexpr int STAY_WEEK = 2;
    /// These two go by a month of 240 seconds, whatever DAY_SECOND1 is set to.
    static constexpr int MONTH_FRAMENUM = 4800;
    // A twenty-fourth of MONTH_FRAMENUM: 4800 / 24 = 200.
    static constexpr int ONEHOUR_FRAMENUM = 200;
    // Spring is also what AppData::GetSeason answers while there is no save.
    static constexpr int SEASON_SPRING = 0;
    static constexpr int SEASON_SUMMER = 1;
    static constexpr int SEASON_AUTUMN = 2;
    static constexpr int SEASON_WINTER = 3;

    // Kinds of data and special values
    static constexpr int DATA_CHIP = 0;
    static constexpr int DATA_EVENT = 1;
    static constexpr int DATA_TALK = 2;
    static constexpr int DATA_FURNITURE = 3;
    static constexpr int DATA_FURNITURESET = 4;
    static constexpr int DATA_LINEUP = 5;
    static constexpr int DATA_NONE = -1;
    static constexpr int DATA_NG = -9999;
    // Counting starts from 0 again here, and once more at DATA_USERTEAM. A bare 0 may therefore be
    // DATA_CHIP, DATA_SOCCER or DATA_USERTEAM, and only the place where it is used tells which.
    static constexpr int DATA_SOCCER = 0;
    static constexpr int DATA_TENNIS = 1;
    static constexpr int DATA_USERTEAM = 0;
    static constexpr int DATA_START = 999;
    static constexpr int EVA_MAX = 1000;
    static constexpr int GAMEEVA_MAX = 100;
    static constexpr int PLAY_BONUS_MAX = 10;
    static constexpr int SELECT_OK = 99;
    static constexpr int TALK_STR_OFFSET = 3;
    static constexpr int OFF_M_SY = 100;
    static constexpr int DRAWCIRCLE_DIV_NUM = 10;
    static constexpr float TICKET_UKETORI_BONUS_PERCENT = 0.2f;
    // Equal to DATA_NONE when compared, but only one byte wide. Streams usually treat int8_t as a
    // character, so convert it to int before printing.
    static constexpr int8_t ERR_NUM = -1;

    static constexpr int NO = 0;
    static constexpr int YES = 1;
    static constexpr int OFF = 0;
    static constexpr int ON = 1;
    static constexpr int WIN = 0;
    static constexpr int LOSE = 1;
    static constexpr int DRAW = 2;
    static constexpr int RESULT_NG = 0;
    static constexpr int RESULT_OK = 1;
    // Runs the other way from WIN and LOSE above, where 0 is the win, so a value of one set must
    // not be passed where the other is expected. This set agrees with RESULT_NG and RESULT_OK.
    static constexpr int RESULT_LOSE = 0;
    static constexpr int RESULT_WIN = 1;
    // Clockwise from up, so (d + 1) % 4 is the next facing clockwise and (d + 2) % 4 the opposite
    // one: DIRECT_RIGHT, 1, leads to DIRECT_LEFT, 3. Player has a set of its own that includes
    // diagonals; the two must not be mixed.
    static constexpr int DIRECT_UP = 0;
    static constexpr int DIRECT_RIGHT = 1;
    static constexpr int DIRECT_DOWN = 2;
    static constexpr int DIRECT_LEFT = 3;
    static constexpr int QUALITY_HI = 0;
    static constexpr int QUALITY_MIDDLE = 1;
    static constexpr int QUALITY_LOW = 2;
    // Ascends from low to high, while QUALITY_ above descends from high to low.
    static constexpr int DRAWQUALITY_LOW = 0;
    static constexpr int DRAWQUALITY_HIGH = 1;
    static constexpr int SENDSTATE_WAIT = 0;
    static constexpr int SENDSTATE_CONNECTING = 1;
    static constexpr int MANUAL_SPEXPLAINTYPE_00_PARAM_STAMINA = 0;
    static constexpr int MANUAL_SPEXPLAINTYPE_01_PARAM_MEAT = 1;
    static constexpr int MANUAL_SPEXPLAINTYPE_02_PARAM_POWER = 2;
    static constexpr int MANUAL_SPEXPLAINTYPE_03_PARAM_SPEED = 3;
    static constexpr int MANUAL_SPEXPLAINTYPE_04_PARAM_BALLSPEED = 4;
    static constexpr int MANUAL_SPEXPLAINTYPE_05_PARAM_CONTROL = 5;
    static constexpr int MANUAL_SPEXPLAINTYPE_06_PARAM_BREAKBALL = 6;
    static constexpr int MANUAL_SPEXPLAINTYPE_07_PARAM_CLEVER = 7;

    // Requests to the maker's service
    static constexpr int CGI_REGIST = 0;
    static constexpr int CGI_RANKING = 1;
    static constexpr int CGI_REGIST_SCORE = 2;
    static constexpr int CGI_GET_SCORE = 3;
    static constexpr int PHPSECURE_KEY = 0;
    static constexpr int PHPSECURE_KEYWORD = 1;

    // Popups and help messages
    static constexpr int POPUP_BASETIME = 60;
    static constexpr int POPUPMSG_DISPNUM = 2;
    static constexpr int POPUPMSG_WIDTH = 200;
    static constexpr int POPUPMSG_HEIGHT = 18;
    static constexpr int POPUPMSG_FADETIME = 8;
    static constexpr int POPUPMSG_LEN_LEFTSPACE = 10;
    static constexpr Array<int, 3> POPUPMSG_LEN_RIGHTSPACE2 = {-4, 16, 32};
    // Equals the last entry of POPUPMSG_LEN_RIGHTSPACE2. Together with a left space of 10 it
    // leaves 158 of the width of 200.
    static constexpr int POPUPMSG_LEN_RIGHTSPACE = 32;
};

}  // namespace game
