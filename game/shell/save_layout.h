// Where things are in the record stores, the system save and a game save. Reach it through AppData.
#pragma once

#include "game/forward.h"

namespace game {

struct SaveLayout {
    static constexpr int SAVEDATA_VERSION = 101;

    // Record stores and their records
    static constexpr int RS_SYSTEM = 0;
    static constexpr int RS_RESOURCE = 1;
    static constexpr int RS_MARKET = 2;
    static constexpr int RS_FRIEND = 3;
    static constexpr int RSSYS_SYSSAVE = 0;
    static constexpr int RSSYS_SAVE1 = 1;
    static constexpr int RSSYS_SAVE2 = 2;
    static constexpr int RSSYS_AUTO1 = 3;
    static constexpr int RSSYS_AUTO2 = 4;
    static constexpr int RSSYS_SIZE_SYSSAME = 30720;
    static constexpr int RSSYS_SIZE_SAVE1 = 512000;
    static constexpr int RSFRI_SAVE = 0;

    // System save: integers
    static constexpr int SYSSAVEI_VER = 0;
    static constexpr int SYSSAVEI_SAVEVERSION = 1;
    static constexpr int SYSSAVEI_FLAG = 2;
    static constexpr int SYSSAVEI_DLCNT = 3;
    static constexpr int SYSSAVEI_BGM_LEVEL = 4;
    static constexpr int SYSSAVEI_SE_LEVEL = 5;
    static constexpr int SYSSAVEI_REGIST_WAIT = 6;
    static constexpr int SYSSAVEI_SAVE1_DATE = 7;
    static constexpr int SYSSAVEI_SAVE2_DATE = 8;
    static constexpr int SYSSAVEI_CURRENT_SAVE = 9;
    static constexpr int SYSSAVEI_OPEN_HIGHSPEED = 10;
    static constexpr int SYSSAVEI_TROPHY = 11;
    static constexpr int SYSSAVEI_PLAY_BONUS_TICKET = 12;
    static constexpr int SYSSAVEI_PLAY_BONUS_TIME = 13;
    static constexpr int SYSSAVEI_ENDING = 14;
    static constexpr int SYSSAVEI_CLEARNUM = 15;
    static constexpr int SYSSAVEI_CLEARPOINT_AREA = 16;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA00 = 17;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA01 = 18;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA02 = 19;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA03 = 20;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA04 = 21;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA05 = 22;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA06 = 23;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA07 = 24;
    static constexpr int SYSSAVEI_CLEARPOINT_PDATA08 = 25;
    static constexpr int SYSSAVEI_FIRST_BOOT = 26;
    static constexpr int SYSSAVEI_BOOT_NUM = 27;
    static constexpr int SYSSAVEI_AUTO1_DATE = 28;
    static constexpr int SYSSAVEI_AUTO2_DATE = 29;
    static constexpr int SYSSAVEI_SCREEN_ORIENTATION = 30;
    static constexpr int SYSSAVEI_CURRENCY = 31;
    static constexpr int SYSSAVEI_PADMODE = 32;
    static constexpr int SYSSAVEI_REVIEWED = 34;
    static constexpr int SYSSAVEI_REVIEWED_GET_PREZENT = 35;
    static constexpr int SYSSAVEI_END = 36;
    static constexpr int SYSSAVE_FLAG_RES_DOWNLOADED = 1;

    // System save: 64-bit integers
    static constexpr int SYSSAVEL_HIGHSCORE = 0;
    static constexpr int SYSSAVEL_NET_HIGHSCORE = 1;
    static constexpr int SYSSAVEL_MONEY_HIGHSCORE = 2;
    static constexpr int SYSSAVEL_MONEY_NET_HIGHSCORE = 3;
    static constexpr int SYSSAVEL_NBWIN_HIGHSCORE = 4;
    static constexpr int SYSSAVEL_NBWIN_NET_HIGHSCORE = 5;
    static constexpr int SYSSAVEL_NB_LASTRECOVER_SECOND = 6;
    static constexpr int SYSSAVEL_NB_SEV_SECOND = 7;
    static constexpr int SYSSAVEL_NB_DEV_SECOND = 8;
    static constexpr int SYSSAVEL_RANK_TOP_SCORE = 9;
    static constexpr int SYSSAVEL_RANK_MYRANK = 10;
    static constexpr int SYSSAVEL_RANK_MAX = 11;
    static constexpr int SYSSAVEL_END = 12;

    // System save: texts
    static constexpr int SYSSAVES_HIGHSCORE_NAME = 0;
    static constexpr int SYSSAVES_MONEY_HIGHSCORE_NAME = 1;
    static constexpr int SYSSAVES_SAVE1_NAME = 2;
    static constexpr int SYSSAVES_SAVE2_NAME = 3;
    static constexpr int SYSSAVES_SAVE1_MONEY = 4;
    static constexpr int SYSSAVES_SAVE2_MONEY = 5;
    static constexpr int SYSSAVES_AUTO1_NAME = 6;
    static constexpr int SYSSAVES_AUTO2_NAME = 7;
    static constexpr int SYSSAVES_AUTO1_MONEY = 8;
    static constexpr int SYSSAVES_AUTO2_MONEY = 9;
    static constexpr int SYSSAVES_ERROR = 10;
    static constexpr int SYSSAVES_ERROR_MATCH = 11;
    static constexpr int SYSSAVES_UIM = 12;
    static constexpr int SYSSAVES_USER_ID = 13;
    static constexpr int SYSSAVES_BOOT_TIMEZONE = 14;
    static constexpr int SYSSAVES_TIME_ZONE = 15;
    static constexpr int SYSSAVES_END = 16;

    // System save: byte blocks
    static constexpr int SYSSAVEB_PLAYER_PARAM = 0;
    static constexpr int SYSSAVEB_TENANT_LV = 1;
    static constexpr int SYSSAVEB_TENANT_SPTENANT_HAVENUM = 2;
    static constexpr int SYSSAVEB_FACE_DISCOVER = 3;
    static constexpr int SYSSAVEB_PERSONALITY_DISCOVER = 4;
    static constexpr int SYSSAVEB_SPCONNER_DISCOVER = 5;
    static constexpr int SYSSAVEB_TRAININGCOMBI_DISCOVER = 6;
    static constexpr int SYSSAVEB_ROUNDPLAY_PARAM = 7;
    static constexpr int SYSSAVEB_ORVANE_SERVICE = 8;
    static constexpr int SYSSAVEB_INT_VALUE = 9;
    static constexpr int SYSSAVEB_IMG_ATLAS = 10;
    static constexpr int SYSSAVEB_END = 11;
    static constexpr int SYSSAVEP_END = 0;

    // Game save: integers
    static constexpr int SAVEI_SAVEVER = 0;
    static constexpr int SAVEI_YEAR = 1;
    static constexpr int SAVEI_MONTH = 2;
    static constexpr int SAVEI_WEEK = 3;
    static constexpr int SAVEI_TIME = 4;
    static constexpr int SAVEI_TIME_OLD = 5;
    static constexpr int SAVEI_GAMESEC = 6;
    static constexpr int SAVEI_FLAG = 7;
    static constexpr int SAVEI_RIDE_TALK_CHARA = 8;
    static constexpr int SAVEI_SHOTINFO = 9;
    static constexpr int SAVEI_QUALITY = 10;
    static constexpr int SAVEI_GAME_SPEED = 11;
    static constexpr int SAVEI_MINUTE_COUNTER = 12;
    static constexpr int SAVEI_GAMEMODE = 13;
    static constexpr int SAVEI_GO_DMARKET = 14;
    static constexpr int SAVEI_WINNUM_FRIEND = 15;
    static constexpr int SAVEI_WINNUM_NB = 16;
    static constexpr int SAVEI_FIRST_INSTALL_BONUS = 17;
    static constexpr int SAVEI_ENDING = 18;
    static constexpr int SAVEI_CLEARNUM = 19;
    static constexpr int SAVEI_END = 20;

    // Game save: the money, the school's name, and the nested record of the events' run counts
    static constexpr int SAVEL_MONEY = 0;
    static constexpr int SAVEL_END = 1;
    static constexpr int SAVES_NAME = 0;
    static constexpr int SAVES_END = 1;
    static constexpr int SAVEP_EVENT_NUM = 0;
    static constexpr int SAVEP_END = 3;

    // Game save: byte blocks
    static constexpr int SAVEB_DATA_CLUBACTIVITYDATA = 0;
    static constexpr int SAVEB_DATA_EXTENDDATA = 1;
    static constexpr int SAVEB_DATA_ITEMDATA = 2;
    static constexpr int SAVEB_DATA_DORMITORYMEALDATA = 3;
    static constexpr int SAVEB_DATA_MANAGERDATA = 4;
    static constexpr int SAVEB_DATA_PLAYERDATA = 5;
    static constexpr int SAVEB_DATA_SCHOOLPOINTLVUPDATA = 6;
    static constexpr int SAVEB_DATA_NAMEVALUEBONUSDATA = 7;
    static constexpr int SAVEB_DATA_SPONSORDATA = 8;
    static constexpr int SAVEB_DATA_TEAMDATA = 9;
    static constexpr int SAVEB_DATA_TENANTDATA = 10;
    static constexpr int SAVEB_DATA_TOURNAMENTDATA = 11;
    static constexpr int SAVEB_DATA_TRAININGDATA = 12;
    static constexpr int SAVEB_DATA_ASSOCIATIONCOMMENTDATA = 13;
    static constexpr int SAVEB_DATA_PLAYERCOMMENTDATA = 14;
    static constexpr int SAVEB_DATA_PLAYERPERSONALITYDATA = 15;
    static constexpr int SAVEB_DATA_SPECIALCONNERDATA = 16;
    static constexpr int SAVEB_DATA_TRAININGCOMBIDATA = 17;
    static constexpr int SAVEB_DATA_TUTORIALDATA = 18;
    static constexpr int SAVEB_GAME_CAMERA = 19;
    static constexpr int SAVEB_GAME_MAPCHIPMAIN = 20;
    static constexpr int SAVEB_GAME_SCHOOLMANAGER = 21;
    static constexpr int SAVEB_GAME_USERDATA = 22;
    static constexpr int SAVEB_GAME_USERDATA_MONTHPLAYDATA = 23;
    static constexpr int SAVEB_GAME_DELAY_EVENTS = 24;
    static constexpr int SAVEB_DATA_FACEIMG = 25;
    /// The maker-service object's part of this game (the store's game-only products); saves made before it
    /// lack it.
    static constexpr int SAVEB_ORVANE_SERVICE = 26;
    /// The names of the schools' players whom the club has met; saves made before it lack it.
    static constexpr int SAVEB_DATA_TEAMDATA_CPUNAMES = 27;
    static constexpr int SAVEB_END = 28;

    // Each of the two slots has a manual and an automatic save, which the system save describes.
    static constexpr int SLOT_NUM = 2;
    static constexpr int NO_SAVE_DATE = -1;
    /// A date is year x 10000 + month x 100 + week, all counted from 0.
    static constexpr int DATE_YEAR = 10000;
    static constexpr int DATE_MONTH = 100;
    static constexpr const char* NO_RECORD_NAME = "記録がありません";

    /// Endings of the names under which a save is kept before its record is written over: one that could
    /// not be read, and a good one that a new game or a received save takes the place of.
    static constexpr const char* DAMAGED_ENDING = ".damaged";
    static constexpr const char* REPLACED_ENDING = ".replaced";

    struct SavePlace {
        int record;  ///< In RS_SYSTEM.
        int date;    ///< In the system save's integers.
        int name;    ///< In its texts.
        int money;   ///< In its texts.
    };
    static constexpr SavePlace PlaceOf(int slot, bool isAuto) {
        if (isAuto) {
            return {RSSYS_AUTO1 + slot, SYSSAVEI_AUTO1_DATE + slot, SYSSAVES_AUTO1_NAME + slot,
                    SYSSAVES_AUTO1_MONEY + slot};
        }
        return {RSSYS_SAVE1 + slot, SYSSAVEI_SAVE1_DATE + slot, SYSSAVES_SAVE1_NAME + slot,
                SYSSAVES_SAVE1_MONEY + slot};
    }
};

}  // namespace game
