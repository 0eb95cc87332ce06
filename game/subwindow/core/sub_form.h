#pragma once

// Every secondary window of the game. A SubForm is what an opener deals with: it makes one of a TYPE_, fills
// in the subjects, pushes it, and reads result_ once it has closed (a dialog's chosen button or the type's
// own answer; -1 after the back key). What a type does and shows is its SubScreen (sub_screen.h). The static
// members are the drawing kit that all screens share.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/graphics/rectangle.h"
#include "game/forward.h"
#include "game/shell/my_form_base.h"

namespace game {

class SubForm : public MyFormBase {
public:
    static constexpr int FORM_ID = 3;

    // ---- Window types ----

    static constexpr int TYPE_TALK = 0;
    static constexpr int TYPE_TALK_ALLDISP = 1;
    static constexpr int TYPE_DIALOG = 2;
    static constexpr int TYPE_MAIN_MENU = 3;
    static constexpr int TYPE_EVENT = 4;
    static constexpr int TYPE_EVENT_DATA_YOROKOBI = 5;
    static constexpr int TYPE_CONFIG = 6;
    static constexpr int TYPE_MANUAL = 7;
    static constexpr int TYPE_SAVE = 8;
    static constexpr int TYPE_NEWS = 9;
    static constexpr int TYPE_WAIT = 10;
    static constexpr int TYPE_CLEARPOINT = 11;
    static constexpr int TYPE_ENDING = 12;
    static constexpr int TYPE_NO_MYMENU = 13;
    static constexpr int TYPE_SAVE_MENU = 14;
    static constexpr int TYPE_FADEIN = 15;
    static constexpr int TYPE_FADEOUT = 16;
    static constexpr int TYPE_FADE_OUT = 17;
    static constexpr int TYPE_FADE_IN = 18;
    static constexpr int TYPE_FADE_OUT2 = 19;
    static constexpr int TYPE_FADE_IN2 = 20;
    static constexpr int TYPE_REPORT = 21;
    static constexpr int TYPE_CHANGE_RODOVOVIFORM = 22;
    static constexpr int TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP = 23;
    static constexpr int TYPE_CHANGE_TENNISFORM = 24;
    static constexpr int TYPE_CHANGE_BGM_MAIN = 25;
    static constexpr int TYPE_MATCH_MENU = 26;
    static constexpr int TYPE_MATCH_MENU_DIGEST = 27;
    static constexpr int TYPE_SCHOOL_MENU = 28;
    static constexpr int TYPE_BUILD = 29;
    static constexpr int TYPE_MENU_TOURNAMENT = 30;
    static constexpr int TYPE_MENU_PLAYER = 31;
    static constexpr int TYPE_MENU_SCHOOL = 32;
    static constexpr int TYPE_MENU_INFO = 33;
    static constexpr int TYPE_MENU_SYSTEM = 34;
    static constexpr int TYPE_PLAYER_EDIT = 35;
    static constexpr int TYPE_PLAYER_EDIT_FROM_MATCH = 36;
    static constexpr int TYPE_DORMITORY_LIST = 37;
    static constexpr int TYPE_DORMITORY_INFO = 38;
    static constexpr int TYPE_DORMITORY_ITEM_SELECT = 39;
    static constexpr int TYPE_DORMITORY_TENANT_SELECT = 40;
    static constexpr int TYPE_TOMATCH_00_BUS = 41;
    static constexpr int TYPE_TOMATCH_01_STUDIUM = 42;
    static constexpr int TYPE_TOMATCH_02_MATCH = 43;
    static constexpr int TYPE_TOMATCH_03_SELECTMODE = 44;
    static constexpr int TYPE_FINISHMATCH_00_VICTORY = 45;
    static constexpr int TYPE_FINISHMATCH_01_RESULT_MATCH = 46;
    static constexpr int TYPE_FINISHMATCH_02_BONUS = 47;
    static constexpr int TYPE_FINISHMATCH_03_MATCHBONUS = 48;
    static constexpr int TYPE_FINISHMATCH_04_EXP = 49;
    static constexpr int TYPE_FINISHMATCH_05_RESULT_BATTER = 50;
    static constexpr int TYPE_FINISHMATCH_06_RESULT_PITCHER = 51;
    static constexpr int TYPE_FINISHMATCH_065_TOURNAMENT_RESULT = 52;
    static constexpr int TYPE_FINISHMATCH_07_ELSEINFO = 53;
    static constexpr int TYPE_SCENETRANSITION_DIGEST_TO_MAIN = 54;
    static constexpr int TYPE_TOURNAMENT_LIST = 55;
    static constexpr int TYPE_TOURNAMENT_LIST_AREA = 56;
    static constexpr int TYPE_TOURNAMENT_INFO = 57;
    static constexpr int TYPE_TOURNAMENT_INFO_CONFIRM = 58;
    static constexpr int TYPE_TOURNAMENT_ENEMYLIST = 59;
    static constexpr int TYPE_TOURNAMENT_ANNOUNCE = 60;
    static constexpr int TYPE_TOURNAMENT_ABSTENTION = 61;
    static constexpr int TYPE_TOURNAMENT_JOIN_CONFIRM = 62;
    static constexpr int TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO = 63;
    static constexpr int TYPE_ASSOCIATION_ROOM = 64;
    static constexpr int TYPE_ASSOCIATION_ROOM_FROMEVENT = 65;
    static constexpr int TYPE_SEMESTER_REPORT_NEWVER = 66;
    static constexpr int TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER = 67;
    static constexpr int TYPE_SEMESTER_REPORT_TESTRESULT = 68;
    static constexpr int TYPE_SEMESTER_REPORT_TESTRESULT_BOTU = 69;
    static constexpr int TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER = 70;
    static constexpr int TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER_REDSCORE = 71;
    static constexpr int TYPE_PLAYER_INFO = 72;
    static constexpr int TYPE_PLAYER_INFO_CONFIRM = 73;
    static constexpr int TYPE_PLAYER_INFO_CAPTAIN = 74;
    static constexpr int TYPE_PLAYER_INFO_JOINCLUB = 75;
    static constexpr int TYPE_PLAYER_INFODIRECT = 76;
    static constexpr int TYPE_PLAYER_CHANGE_NAME = 77;
    static constexpr int TYPE_PLAYER_EXPLAIN = 78;
    static constexpr int TYPE_PLAYER_INFOALL = 79;
    static constexpr int TYPE_PLAYER_INFOALL_BENCH = 80;
    static constexpr int TYPE_PLAYER_INFOALL_CAPTAIN = 81;
    static constexpr int TYPE_PLAYER_INFOALL_JOINCLUB = 82;
    static constexpr int TYPE_PLAYER_INFOALL_DORMITORY = 83;
    static constexpr int TYPE_PLAYER_INFO_MANAGER = 84;
    static constexpr int TYPE_PLAYER_INFO_MANAGER_SELECT = 85;
    static constexpr int TYPE_TRAINING_TOP = 86;
    static constexpr int TYPE_TRAINING_SELECT_PLAYER = 87;
    static constexpr int TYPE_TRAINING_SELECT_TRAINING = 88;
    static constexpr int TYPE_TRAINING_ANIME = 89;
    static constexpr int TYPE_FORMULA_JOINCLUB = 90;
    static constexpr int TYPE_FORMULA_WITHDRAWALCLUB = 91;
    static constexpr int TYPE_TENANT_INFO = 92;
    static constexpr int TYPE_TENANT_ITEM_SELECT = 93;
    static constexpr int TYPE_TENANT_ITEM_SELECT_NEWVER = 94;
    static constexpr int TYPE_TENANT_ITEM_ANIME = 95;
    static constexpr int TYPE_SHOP_TOP = 96;
    static constexpr int TYPE_SHOP_SELECT = 97;
    static constexpr int TYPE_ITEM_PLAYER_LIST = 98;
    static constexpr int TYPE_ITEM_SELECT = 99;
    static constexpr int TYPE_ITEM_ANIME = 100;
    static constexpr int TYPE_SKILL_TOP = 101;
    static constexpr int TYPE_SKILL_SELECT = 102;
    static constexpr int TYPE_SCHOOLACTIVITY_SELECT = 103;
    static constexpr int TYPE_SCHOOLACTIVITY_DECIDE = 104;
    static constexpr int TYPE_SCHOOLACTIVITY_ANIME = 105;
    static constexpr int TYPE_SCHOOLACTIVITY_AFTER = 106;
    static constexpr int TYPE_GETOBJ_EVENT = 107;
    static constexpr int TYPE_EVENT_SCHOOLPOINT_LVUP = 108;
    static constexpr int TYPE_SPONSOR_LIST = 109;
    static constexpr int TYPE_SPONSOR_DECIDE = 110;
    static constexpr int TYPE_SPONSOR_ANIME = 111;
    static constexpr int TYPE_SPONSOR_PARAMUP = 112;
    static constexpr int TYPE_SPONSOR_CONTRACT = 113;
    static constexpr int TYPE_YEAR_SCHEDULE = 114;
    static constexpr int TYPE_EXTEND_CONFIRM = 115;
    static constexpr int TYPE_ASSIST_CHEER = 116;
    static constexpr int TYPE_SCHOOL_INFO = 117;
    static constexpr int TYPE_SCHOOL_INFO_TROPHY = 118;
    static constexpr int TYPE_NEWGAME_TOP = 119;
    static constexpr int TYPE_NEWGAME_CREATE = 120;
    static constexpr int TYPE_PRACTICE_POLICY = 121;
    static constexpr int TYPE_SPECIALCONNER_DICTIONARY_LIST = 122;
    static constexpr int TYPE_SPECIALCONNER_DICTIONARY = 123;
    static constexpr int TYPE_SPECIALCONNER_DICTIONARY_DISCOVER = 124;
    static constexpr int TYPE_TRAININGCOMBI_DICTIONARY_LIST = 125;
    static constexpr int TYPE_TRAININGCOMBI_DICTIONARY = 126;
    static constexpr int TYPE_TRAININGCOMBI_DICTIONARY_DISCOVER = 127;
    static constexpr int TYPE_REVIEW = 128;
    static constexpr int TYPE_SORT = 129;
    static constexpr int TYPE_RECOMMAND_EDIT = 130;
    static constexpr int TYPE_MAX = 131;

    // ---- Talks, reports and events ----

    static constexpr int TALK_CHARATYPE_HISHO = 0;
    static constexpr int TALK_CHARATYPE_PLAYER = 1;
    static constexpr int TALK_CHARATYPE_PLAYER_CAPTAIN = 2;
    static constexpr int TALK_CHARATYPE_ACORN = 3;
    static constexpr int TALK_CHARATYPE_ASSOCIATION = 4;
    static constexpr int TALK_CHARATYPE_TEAM = 5;
    static constexpr int TALK_CHARATYPE_TENNIS_SPONSOR = 1002;
    static constexpr int TALK_CHARATYPE_TENNIS_MERCHANT = 1008;
    static constexpr int TALK_CHARATYPE_TENNIS_BRUNO = 1009;

    // How the speaker of a talk acts.
    static constexpr int SPPROCTYPE_CHEER = 0x1;
    static constexpr int SPPROCTYPE_HIRUN = 0x2;
    static constexpr int SPPROCTYPE_CRY = 0x4;
    static constexpr int SPPROCTYPE_RUN = 0x8;
    static constexpr int SPPROCTYPE_STUDY = 0x10;
    static constexpr int SPPROCTYPE_FACE_GLAD = 0x400;
    static constexpr int SPPROCTYPE_FACE_SAD = 0x800;
    static constexpr int SPPROCTYPE_FACE_SURPRIZE = 0x1000;
    static constexpr int SPPROCTYPE_MANAGER_APPLAUSE = 0x100000;
    static constexpr int SPPROCTYPE_ASSOCIATION_APPLAUSE = 0x40000000;
    static constexpr int SPPROCTYPE_ASSOCIATION_GOOD = static_cast<int>(0x80000000u);

    static constexpr int REPORT_TRAINING_LVUP = 1;
    static constexpr int REPORT_SPONSOR_DISCOVER = 3;
    static constexpr int REPORT_DISCOVER_TRACOMBI = 6;
    static constexpr int REPORT_TOURNAMENT_DISCOVER = 14;
    static constexpr int REPORT_TRAINING_BREAKBALL_GET = 15;
    static constexpr int REPORT_TRAINING_SKILL_GET = 16;
    static constexpr Array<const char*, 17> REPORT_NAME = {
        "0:未使用",       "1:特訓LvUp", "2:未使用",    "3:地元協力発見", "4:未使用",     "5:未使用",
        "6:特訓相性発見", "7:未使用",   "8:未使用",    "9:未使用",       "10:未使用",    "11:未使用",
        "12:未使用",      "13:未使用",  "14:大会発見", "15:変化球習得",  "16:スキル習得"};

    static constexpr int EVENT_HAPPY = 0;
    static constexpr int EVENT_UNHAPPY = 1;
    static constexpr int EVENT_SPECIAL = 2;
    static constexpr int EVENT_END = 3;

    static constexpr int MATCHRESULT_WON = 0;
    static constexpr int MATCHRESULT_LOST = 1;
    static constexpr int MATCHRESULT_DRAWN = 2;

    static constexpr int FADE_TIME_V = 12;
    static constexpr int UPARROW_STARTVALUE = 200;

    // ---- Menus ----

    static constexpr int MENU_CONTINUE = 0;
    static constexpr int MENU_NEWGAME = 1;
    static constexpr int MENU_DELETE = 2;
    static constexpr int MENU_MAIN_TOURNAMENT = 3;
    static constexpr int MENU_MAIN_BUILD = 4;
    static constexpr int MENU_MAIN_PLAYER = 5;
    static constexpr int MENU_MAIN_SCHOOL = 6;
    static constexpr int MENU_MAIN_INFO = 7;
    static constexpr int MENU_PLAYER_TRAINING = 13;
    static constexpr int MENU_PLAYER_ITEM = 14;
    static constexpr int MENU_PLAYER_EDIT = 15;
    static constexpr int MENU_PLAYER_PRACTICEPOLICY = 16;
    static constexpr int MENU_PLAYER_DORMITORY = 17;
    static constexpr int MENU_SCHOOL_BUILD = 19;
    static constexpr int MENU_SCHOOL_MANAGER = 20;
    static constexpr int MENU_SCHOOL_SPONSOR = 21;
    static constexpr int MENU_SCHOOL_OFFICE = 22;
    static constexpr int MENU_SCHOOL_SHOP = 23;
    static constexpr int MENU_INFO_TEAM = 24;
    static constexpr int MENU_INFO_PLAYERALL = 25;
    static constexpr int MENU_INFO_MANAGER = 26;
    static constexpr int MENU_INFO_SPECIALCONNER_DICTIONARY = 27;
    static constexpr int MENU_SYSTEM_SITE = 37;
    static constexpr int MENU_SYSTEM_TEST = 36;
    /// By menu id; unused ids have no text.
    static constexpr Array<const char*, 38> MENU_STR = {
        "続きから", "最初から", "削除する",   "試合",         "建設",         "選手",
        "校内",     "アイテム", "ｼｽﾃﾑ",       "野球試合",     "ｾｰﾌﾞﾃﾞｰﾀ送信", "大会一覧",
        "",         "特別練習", "ｱｲﾃﾑを使う", "編成",         "練習方針",     "部員寮",
        "",         "建設",     "校内活動",   "地元協力",     "校長室",       "ショップ",
        "学校情報", "選手一覧", "ﾏﾈｰｼﾞｬｰ",    "専門ｺｰﾅｰ辞典", "ﾄﾛﾌｨｰ閲覧室",  "年間ｽｹｼﾞｭｰﾙ",
        "セーブ",   "設定変更", "遊び方",     "ハイスコア",   "ｹﾞｰﾑ終了",     "",
        "",         "サイトへ"};
    /// The label under each frame of the main menu's icons; the last frame is the locked icon.
    static constexpr Array<const char*, 6> MENUICON_STR = {"大会", "選手", "学校", "情報", "建設", ""};

    // ---- Icons, characters and buttons ----

    static constexpr int ICON_SEASON = 0;
    static constexpr int ICON_BONTAI = 1;
    static constexpr int ICON_PLAYER_STATUS = 2;
    static constexpr int ICON_PLAYER_STATUS_MINI = 3;
    static constexpr int ICON_PLAYER_DEFFENCE = 4;
    static constexpr int ICON_PLAYER_DEFFENCE_LONG = 5;
    static constexpr int ICON_TROPHY = 6;
    static constexpr int ICON_RANK = 7;
    static constexpr int ICON_RANK_MINI = 8;
    static constexpr int ICON_ITEMDATA = 9;
    static constexpr int ICON_RESEARCH_NOTFRAME = 10;
    static constexpr int ICON_RESEARCH_WHITEFRAME = 11;
    static constexpr int ICON_RESEARCH_EXISTBACK = 12;
    static constexpr int ICON_RESEARCH01_NOTFRAME = 13;
    static constexpr int ICON_RESEARCH01_WHITEFRAME = 14;
    static constexpr int ICON_SKILL = 15;
    static constexpr int ICON_MEDAL = 16;
    static constexpr int ICON_MONEY = 17;
    static constexpr int ICON_MONEY01 = 18;
    static constexpr int ICON_CLUBACTIVITY2_16_16 = 19;
    static constexpr int ICON_SPONSOR = 20;
    static constexpr int ICON_SPONSOR_INVERSION = 21;
    static constexpr int ICON_SPONSOR_UNFINDED = 22;
    static constexpr int ICON_SPONSOR_RESULT = 23;
    static constexpr int ICON_SPONSOR_ITEM = 24;
    static constexpr int ICON_SPONSOR_CHECK = 25;
    static constexpr int ICON_SCHEDULE = 26;
    static constexpr int ICON_AREASTR = 27;
    static constexpr int ICON_ASSIST_MEGAPHONE = 28;
    static constexpr int ICON_TRAINING = 29;
    static constexpr int ICON_TENANTDATA = 30;
    static constexpr int ICON_BREAKBALL = 31;
    static constexpr int ICON_SEMESTER = 32;
    static constexpr int ICON_DEFFENCE_SPECIALTY = 33;
    static constexpr int ICON_WINLOSE = 34;
    static constexpr int ICON_BUILDTAB = 35;
    static constexpr int ICON_PERSONALITY = 36;
    static constexpr int ICON_DORMITORY = 37;
    static constexpr int ICON_DORMITORY_MEAL = 38;
    static constexpr int ICON_PLAYERINFO = 39;
    static constexpr int ICON_BTMBAR_RECOVER = 40;
    static constexpr int ICON_BTMBAR_COOKING = 41;

    static constexpr int ICONIDX_PLAYER_STATUS_00_STAMINA = 0;
    static constexpr int ICONIDX_PLAYER_STATUS_01_SPEED = 1;
    static constexpr int ICONIDX_PLAYER_STATUS_02_CLEVER = 2;
    static constexpr int ICONIDX_PLAYER_STATUS_03_BALLSPEED = 3;
    static constexpr int ICONIDX_PLAYER_STATUS_04_CONTROL = 4;
    static constexpr int ICONIDX_PLAYER_STATUS_05_POWER = 5;
    static constexpr int ICONIDX_PLAYER_STATUS_06_MEAT = 6;

    static constexpr int WINDOWCHARA_PRESIDENT = 0;
    static constexpr int WINDOWCHARA_SECRETARY = 1;
    static constexpr int WINDOWCHARA_ASSOCIATION = 2;
    static constexpr int WINDOWCHARA_BRUNO = 3;
    static constexpr int WINDOWCHARA_ACORN = 4;

    static constexpr int WINDOWCHARA_SEB_TATI = 0;
    static constexpr int WINDOWCHARA_SEB_WALK = 1;
    static constexpr int WINDOWCHARA_SEB_APPLAUSE = 2;
    static constexpr int WINDOWCHARA_SEB_PASS = 3;
    static constexpr int WINDOWCHARA_SEB_CHEER = 4;
    static constexpr int WINDOWCHARA_SEB_SAD = 5;
    static constexpr int WINDOWCHARA_SEB_ASSOCIATION_GOOD = 6;

    static constexpr int DRAWTROPHY_COPPER = 0;
    static constexpr int DRAWTROPHY_SILVER = 1;
    static constexpr int DRAWTROPHY_GOLD = 2;

    static constexpr int CURSOR_NONE = 0;
    static constexpr int CURSOR_RIGHT = 1;
    static constexpr int CURSOR_LEFT = 2;

    static constexpr int COLOR_MRW00 = 0;
    static constexpr int COLOR_MRW01 = 1;

    static constexpr Array<int, 4> HOPPINGJUMP_TIME = {4, 6, 10, 12};
    static constexpr int HOPPINGJUMP_H = 3;

    static constexpr int SELECT_STRID_COMMON00_ACT = 0;
    static constexpr int SELECT_STRID_COMMON00_ACT2 = 1;
    static constexpr int SELECT_STRID_EDIT00 = 2;
    static constexpr int SELECT_STRID_EDIT01 = 3;
    static constexpr int SELECT_STRID_EDIT02 = 4;
    static constexpr int SELECT_STRID_EDIT02_B = 5;
    static constexpr int SELECT_STRID_EDIT03 = 6;
    static constexpr int SELECT_STRID_DORMITORY00 = 7;
    static constexpr int SELECT_STRID_DORMITORY01 = 8;
    static constexpr int SELECT_STRID_TOMATCH00 = 9;
    static constexpr int SELECT_STRID_TOMATCH01 = 10;
    static constexpr int SELECT_STRID_TOMATCH02 = 11;
    static constexpr int SELECT_STRID_DIGEST_BATTER_SELECT00 = 12;
    static constexpr int SELECT_STRID_DIGEST_BATTER_SELECT01 = 13;
    static constexpr int SELECT_STRID_DIGEST_BATTER_SELECT02 = 14;
    static constexpr int SELECT_STRID_DIGEST_PITCHER_SELECT00 = 15;
    static constexpr int SELECT_STRID_DIGEST_PITCHER_SELECT01 = 16;
    static constexpr int SELECT_STRID_DIGEST_PITCHER_SELECT02 = 17;
    static constexpr int SELECT_STRID_SCENE_DIGEST_BTM00 = 18;
    static constexpr int SELECT_STRID_SCENE_DIGEST_BTM01 = 19;
    static constexpr int SELECT_STRID_TOURNAMENT00 = 20;
    static constexpr int SELECT_STRID_TOURNAMENT01 = 21;
    static constexpr int SELECT_STRID_ASSOCIATIONROOM00 = 22;
    static constexpr int SELECT_STRID_ASSOCIATIONROOM01 = 23;
    static constexpr int SELECT_STRID_CHARAINFO00 = 24;
    static constexpr int SELECT_STRID_CHARAINFO01 = 25;
    static constexpr int SELECT_STRID_BUILD00 = 26;
    static constexpr int SELECT_STRID_BUILD01 = 27;
    static constexpr int SELECT_STRID_BUILD02 = 28;
    static constexpr int SELECT_STRID_YES = 29;
    static constexpr int SELECT_STRID_NO = 30;
    static constexpr int SELECT_STRID_ROGER = 31;
    static constexpr int SELECT_STRID_OK = 32;
    static constexpr int SELECT_STRID_SPONSOR_DECIDE = 33;
    static constexpr int SELECT_STRID_PLAYER_ALL = 34;
    static constexpr int SELECT_STRID_PLAYER_ITEM = 35;
    static constexpr int SELECT_STRID_PLAYER_SKILL = 36;
    static constexpr int SELECT_STRID_PLAYER_CHANGENAME = 37;
    static constexpr int SELECT_STRID_GAMESTART = 38;
    static constexpr int SELECT_STRID_CREATE = 39;
    static constexpr int SELECT_STRID_NOMINATE = 40;
    static constexpr int SELECT_STRID_PRIPARE = 41;
    static constexpr int SELECT_STRID_DISPCHANGE = 42;
    static constexpr int SELECT_STRID_PLAYERDIRECT = 43;
    static constexpr int SELECT_STRID_DORMITORY_CHANGENAME = 44;
    static constexpr int SELECT_STRID_MOVE = 45;
    static constexpr int SELECT_STRID_CLUBACTIVITY = 46;
    static constexpr int SELECT_STRID_SETTING = 47;
    static constexpr int SELECT_STRID_PLAYERALL = 48;
    static constexpr Array<const char*, 49> SELECT_STR_DATA = {"実行",
                                                               "実行する",
                                                               "打順変更",
                                                               "守備位置変更",
                                                               "投手変更",
                                                               "代打",
                                                               "決定",
                                                               "部員一覧",
                                                               "ｱｲﾃﾑを使う",
                                                               "編成確認",
                                                               "じっくり観戦",
                                                               "ダイジェスト観戦",
                                                               "フルスイングだ！",
                                                               "つないでいこう！",
                                                               "選手にまかせる",
                                                               "速球で勝負！",
                                                               "変化球で勝負！",
                                                               "安全に行こう",
                                                               "戻る",
                                                               "タイム",
                                                               "大会に申し込む",
                                                               "参加校一覧",
                                                               "校長の一言",
                                                               "校長にお願い",
                                                               "追跡する",
                                                               "指示を出す",
                                                               "",
                                                               "",
                                                               "",
                                                               "はい",
                                                               "いいえ",
                                                               "了解",
                                                               "ＯＫ",
                                                               "いざ出陣",
                                                               "選手一覧",
                                                               "アイテムを使う",
                                                               "スキル変更",
                                                               "名前変更",
                                                               "開始する",
                                                               "作成",
                                                               "指名する",
                                                               "近日ｵｰﾌﾟﾝ",
                                                               "表示切換",
                                                               "指示を出す",
                                                               "建物名変更",
                                                               "寮の場所へ",
                                                               "校内活動をする",
                                                               "設定する",
                                                               "選手一覧"};

    // ---- What openers and screens agree on ----

    static constexpr int ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA = 0;
    static constexpr int ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA_GET = 1;
    static constexpr int ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA = 2;
    static constexpr int ANIME_GETOBJEVENT_TYPE_CAPTAIN_NOMINATE = 3;

    static constexpr int ANIME_GETOBJEVENT_CHARATYPE_PLAYER = 0;
    static constexpr int ANIME_GETOBJEVENT_CHARATYPE_PLAYER_NOTCAPTAIN = 1;
    static constexpr int ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION = 2;

    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_ITEM = 0;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_RESEARCHPOINT = 1;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_TENANT = 2;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT = 3;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR = 4;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY = 5;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_PLAYER = 6;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_EXTEND = 7;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE = 8;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_MONEY = 9;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_TRAINING = 10;
    static constexpr int ANIME_GETOBJEVENT_PRIZETYPE_ELSE = 11;

    static constexpr int SHOPTYPE_BUY = 0;
    static constexpr int SHOPTYPE_SELL = 1;
    static constexpr int SHOPTYPE_ASSOCIATION = 2;

    static constexpr int ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT = 0;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_SPONSOR = 1;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_TENANT = 2;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY = 3;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_ITEM = 4;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_TRAINING = 5;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_MAX = 6;
    static constexpr int ASSOCIATIONSHOP_OBJTYPE_ELSE = 100;
    static constexpr int ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND = 0;
    static constexpr int ASSOCIATIONSHOP_OBJDATAID_EDIT_FORMATION = 1;
    static constexpr int ASSOCIATIONSHOP_ELSE_COSTTYPE = 2;
    static constexpr int ASSOCIATIONSHOP_ELSE_COSTVALUE = 10;

    static constexpr int SHOPASSOCIATION_NEWMARK_STATE_NOT_LISTUP = 0;
    static constexpr int SHOPASSOCIATION_NEWMARK_STATE_LISTUP_NEW = 1;
    static constexpr int SHOPASSOCIATION_NEWMARK_STATE_LISTUP = 2;
    static constexpr int SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW = 0;
    static constexpr int SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUP = 1;

    static constexpr int YEARSCHEDULE_DISPTYPE_YEAR = 0;
    static constexpr int YEARSCHEDULE_DISPTYPE_SEMESTER = 1;

    static constexpr int PLAYERINFOALL_NEWVER_PAGE_00_TOP = 0;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_01_BATTER = 1;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_02_PITCER = 2;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_03_DEFFENCE = 3;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_04_PERSONALITY = 4;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_05_TEST = 5;
    static constexpr int PLAYERINFOALL_NEWVER_PAGE_MAX = 6;

    static constexpr int SORTID_ORDER = 0;
    static constexpr int SORTID_SCHOOLYEAR = 1;
    static constexpr int SORTID_LV_BATTER = 2;
    static constexpr int SORTID_BATTER_BATTINGRATE = 3;
    static constexpr int SORTID_BATTER_HR = 4;
    static constexpr int SORTID_LV_DE_PITCHER = 5;
    static constexpr int SORTID_LV_DE_CATCHER = 6;
    static constexpr int SORTID_LV_DE_INFIELD = 7;
    static constexpr int SORTID_LV_DE_OUTFIELD = 8;
    static constexpr int SORTID_PHYSICAL = 9;
    static constexpr int SORTID_CLEVER = 10;
    static constexpr int SORTID_MAX = 11;

    static constexpr int EDIT_OPTIONBUTTON_TYPE_RECOMMAND = 0;
    static constexpr int EDIT_OPTIONBUTTON_TYPE_FORMATION = 1;
    static constexpr int EDIT_OPTIONBUTTON_TYPE_PLAYERALL = 3;
    static constexpr int EDIT_OPTIONBUTTON_TYPE_BENCH = 4;
    // Widths and heights.
    static constexpr Point EDIT_OPTIONBUTTON_RECT_RECOMMAND{36, 27};
    static constexpr Point EDIT_OPTIONBUTTON_RECT_FORMATION{80, 21};
    static constexpr Point EDIT_OPTIONBUTTON_RECT_PLAYERALL{54, 21};

    static constexpr int WORKI_NEWGAMETOP_UNIFORM_INDEX = 0;
    static constexpr int WORKI_NEWGAMETOP_COACH_GENDER = 1;
    static constexpr int WORKI_NEWGAMETOP_AREA = 2;
    static constexpr int WORKI_NEWGAMETOP_MAX = 3;

    // PARAM00 is the first of the eight parameters' added points.
    static constexpr int WORKI_NEWGAME_CREATE_FACEDATAID = 0;
    static constexpr int WORKI_NEWGAME_CREATE_PERSONALITYDATAID = 1;
    static constexpr int WORKI_NEWGAME_CREATE_DEFFENCE_INDEX = 2;
    static constexpr int WORKI_NEWGAME_CREATE_CHANG_NAME1 = 3;
    static constexpr int WORKI_NEWGAME_CREATE_CHANG_NAME2 = 4;
    static constexpr int WORKI_NEWGAME_CREATE_PARAM00 = 5;
    static constexpr int WORKI_NEWGAME_CREATE_MAX = 13;

    // Thresholds of the dormitory's bonus meters.
    static constexpr Array<int, 6> DORMITORY_INFO_METERNUM_LVPARAM = {1, 50, 110, 180, 260, 350};
    static constexpr Array<int, 6> DORMITORY_INFO_METERNUM_PLAYERPARAM = {1, 6, 13, 22, 33, 46};

    /// Weights of the number of applicants for a club activity, at its weakest and at its strongest.
    static constexpr Array<int, 4> SCHOOLACTIVITY_RATE_MIN = {70, 15, 10, 5};
    static constexpr Array<int, 4> SCHOOLACTIVITY_RATE_MAX = {0, 30, 35, 35};

    /// Tab-separated values for the placeholders <0>, <1>... of a text.
    using TextArgs = std::optional<std::string>;

    /// One page of TYPE_EVENT.
    struct EventPage {
        int kind = EVENT_HAPPY;
        int data = 0;
        std::string text;
    };

    /// The subject of TYPE_EVENT_DATA_YOROKOBI.
    struct MatchResult {
        int tournamentId = 0;
        int result = MATCHRESULT_WON;
        int round = 0;
    };

    /// What TYPE_GETOBJ_EVENT hands over, and who does.
    struct Prize {
        int prizeType = ANIME_GETOBJEVENT_PRIZETYPE_ITEM;
        /// Mostly a table row; the kind of research point, or the amount of money.
        int value1 = 0;
        /// The amount of research points.
        int value2 = 0;
        int charaType = ANIME_GETOBJEVENT_CHARATYPE_PLAYER;
        /// The giving student's row.
        int charaValue = 0;
    };

    /// One favour that the principal offers.
    struct ShopAssociationRow {
        int objType = ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT;
        int objDataId = 0;
        /// The school point whose level put the row on offer, or -1, and that level.
        int schoolLvRpId = -1;
        int schoolLvValue = 0;
    };

    /// One icon collected during a club activity: an ICON_ kind and its index.
    struct ActivityIcon {
        int kind = 0;
        int data = 0;
    };

    // ---- State shared by all windows ----

    static inline AppData* apdat_ = nullptr;
    static inline UserData* udat_ = nullptr;
    static inline SchoolManager* schoolManager_ = nullptr;
    static inline GameManager* gameManager_ = nullptr;

    /// Each {effect id, frame counter, values...}; the counter is negative while the effect waits.
    static inline Vector<Vector<int>> effect_;

    // The coin shop's flags, cleared by every new window.
    static inline bool goCoinShop_Install_ = false;
    static inline bool shopping_top = false;
    static inline int WINDOW_OFFSET_Y = 0;

    // The batch of items being used: the kinds still to come, the units not yet thrown, and all units.
    static inline Vector<ItemData*> itemUseList_;
    static inline int itemUseNum_ = 0;
    static inline int itemUseSum_ = 0;

    // Remembered only while windows stay open: the school screen resets both.
    static inline int PLAYERINFOALL_NEWVER_PAGE_SAVE = 0;
    static inline Array<int, 3> TOURNAMENT_LIST_AREA_ANOUNCENUM{};

    // The choices for a new game. The two names are the school's and its short form.
    static inline Array<int, WORKI_NEWGAMETOP_MAX> workI_newGameTop_{};
    static inline Array<std::string, 2> workS_newGameTop_;
    static inline Array<int, WORKI_NEWGAME_CREATE_MAX> workI_newGameCreate_{};

    // ---- Set by the opener ----

    int type_ = TYPE_TALK;
    int x_ = 0;
    int y_ = 0;
    /// Their meaning is the type's. Touch regions can set them too.
    int value1_ = 0;
    int value2_ = 0;
    int value3_ = 0;
    /// Updates to let pass before the window starts.
    int wait_ = 0;
    /// Touches are ignored for half a second from this time, in milliseconds; 0 for never.
    int64_t touchInvalidTime_ = 0;
    /// Tells an opener's dialogs apart.
    int dialogId_ = -1;
    int reportId_ = 0;
    /// The prompt under a player list.
    std::string btmStr_;
    /// For a window that acts on the one that opened it.
    std::weak_ptr<SubForm> opener_;

    // The subjects of the window.
    std::shared_ptr<Player> player_;
    std::shared_ptr<Tenant> tenant_;
    PlayerData* playerData_ = nullptr;
    TournamentData* tournamentData_ = nullptr;
    ItemData* itemData_ = nullptr;
    TrainingData* trainingData_ = nullptr;
    TenantData* tenantData_ = nullptr;
    ExtendData* extendData_ = nullptr;
    SkillData* skillData_ = nullptr;
    SpecialConnerData* specialConnerData_ = nullptr;
    TrainingCombiData* trainingCombiData_ = nullptr;
    ThrowBallData* throwBallData_ = nullptr;
    ClubActivityData* clubActivityData_ = nullptr;
    SponsorData* sponsorData_ = nullptr;
    /// The new members, or the participants of a club activity.
    Vector<PlayerData*> playerDataList_;
    /// What a club activity's run hands to its summary.
    Vector<ActivityIcon> schoolActivity_anime_getIconObj;
    MatchResult matchResult_;

    // ---- Set by the factories ----

    /// A dialog's message, or the body of a piece of news.
    std::string text_;
    /// The headline of a piece of news.
    std::string name_;
    Vector<std::string> selectButtons_;
    /// The pages of a talk.
    Vector<std::string> textAry_;
    TextArgs talkArg_;
    /// The talk record that follows the last page; -1 for none.
    int nextIndex_ = -1;
    int humanCharaType_ = TALK_CHARATYPE_HISHO;
    int humanCharaIndex_ = 0;
    int spProcType_ = 0;
    Vector<EventPage> eventPages_;
    int getObjEventType_ = ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA;
    Prize prize_;

    // ---- Running state; touch regions set the first five ----

    int select_ = 0;
    /// The first visible row of a list.
    int scrollValue_ = 0;
    int page_ = 0;
    int page2_ = 0;
    int udArrowCnt = UPARROW_STARTVALUE;
    /// 1 in the first update. Screens may restart it.
    int frame_ = 0;
    int frame2_ = 0;
    /// Played at the next update; -1 for none.
    int jingle_ = -1;
    bool untilActiveHide_ = true;
    int processStep_ = 0;
    int processStepCnt_ = 0;
    /// How far the window has got, for error reports.
    std::string err_method;
    int err_line = 0;
    // Where the last touch on the map behind the window went down.
    bool touchDragCamera_ = false;
    static inline Point touch_startDragPos{};
    static inline Point touch_startDragSPosCenter{};

    // ---- Life cycle and dispatch: sub_form.cpp ----

    explicit SubForm(int type = TYPE_TALK);
    SubForm(int type, int value1);
    SubForm(int type, int x, int y);
    ~SubForm() override;
    static void Setting();

    bool Init() override;
    bool Update() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    std::string ToString() const override;

    /// Null until Init().
    SubScreen* GetScreen() const { return screen_.get(); }
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    bool IsMenu() const;
    void NextProcessStep();

    // ---- Factories, each beside its screen; the caller pushes the window ----

    /// `buttons` are tab-separated; none gives a single button that acknowledges.
    static std::shared_ptr<SubForm> MakeDialog(const std::string& text, const std::string& buttons = "",
                                               int defaultSelect = 0);
    static std::shared_ptr<SubForm> MakeNoMymenu(const std::string& text);
    void InitDialog(const std::string& text, const std::string& buttons);
    static std::shared_ptr<SubForm> MakeWait(int wait);
    static std::shared_ptr<SubForm> MakeTalkForm(int msgId, const TextArgs& arg);
    /// `text` is a talk record, whose speaker fields are not read.
    static std::shared_ptr<SubForm> MakeTalkForm(const std::string& text, const TextArgs& arg, int charaType,
                                                 int charaIndex, int spProcType);
    /// `text` is only the tab-separated pages.
    static std::shared_ptr<SubForm> MakeTalkForm2(const std::string& text, const TextArgs& arg, int charaType,
                                                  int charaIndex, int spProcType);
    static std::shared_ptr<SubForm> MakeTalkFormAllDisp(const std::string& text, const TextArgs& arg);
    /// Without `arg` the placeholder is the school's name.
    static std::shared_ptr<SubForm> MakeNews(int id, const TextArgs& arg);
    static std::shared_ptr<SubForm> MakeEvent(const std::string& text, const TextArgs& arg);
    static std::shared_ptr<SubForm> Make_getObj_event(int getObjEventType, const Prize& prize);

    // ---- Input: sub_form_input.cpp ----

    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    /// Reached only when no soft key shows a back label.
    bool ProcessBackKey() override;
    void ScrollControl(int num, int showMax);
    void ScrollUpdate(int num, int showMax);
    void ScrollUpdate(int num, int showMax, int value);
    void OnTouchCamera(const TouchEvent& e);
    /// Moves the cursor and centres the camera on it, both within the camera's limits.
    static void SetCameraPosition(int x, int y);
    static void SetCursorPosition(int x, int y);

    // ---- Soft keys: soft_keys.cpp ----

    /// The left key, the right key, and the raised key above the left one.
    static constexpr int SOFTKEY_LEFT = 0;
    static constexpr int SOFTKEY_RIGHT = 1;
    static constexpr int SOFTKEY_RAISED = 2;

    /// Shows the soft-key labels of the window's type.
    void SetSoftlabel();
    static void Draw_softLabel(Graphics& g, int softLabelIndex, const std::string& str, int type);

    // ---- The drawing pass: sub_form_draw.cpp ----

    void Draw(Graphics& g) override;
    bool IsDrawWindow() const;
    bool IsTopForm_subFormType() const;

    // ---- Backdrops and panels: backdrops.cpp ----

    static constexpr int SUBWINDOWBACK_EDIT = 0;
    static constexpr int SUBWINDOWBACK_RESULT = 1;

    static void Init_subWindowBack(int subWindowBackId);
    static void Finish_subWindowBack();
    static void Draw_subWindowBack(Graphics& g, int backType);
    static void Draw_subWindowBack_toOffscreen(Graphics& g, int backType);
    static void Draw_subWindowBack_toOffscreen(Graphics& g, int backType, int ox, int oy, int w, int h);
    static void Draw_fadeOutImg(Graphics& g, int dx, int dy, int w, int h, bool useCliping = true);
    static void Draw_backBlackAlpha(Graphics& g);
    static void Draw_miniRectWindow(Graphics& g, int ox, int oy, int w, int h, int colorPattern);
    /// The frame of the event windows, for other screens. It lives in event_scene.cpp, beside those windows.
    void Draw_tempEventWindow(Graphics& g, const std::string& titleStr, bool backMini);

    // ---- Effects over the windows: window_effects.cpp ----

    /// `wait` is the number of updates before an effect starts.
    static void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2 = 0, int value3 = 0);
    static void AddEffectVStopYoko(int id, int sx, int sy, int wait, int value, int value2 = 0,
                                   int value3 = 0);
    static void AddEffectVelocity(int id, int sx, int sy, int wait, int value);
    static void AddEffectAnime(int id, int sx, int sy, int wait, int value);
    static void AddEffectIconMove(int id, int x1, int y1, int x2, int y2, int iconType, int iconIndex,
                                  int wait, int moveTime, int moveH);
    static void AddEffectPanelGet(int sx, int sy, int imageValue, int wait, int rare);
    static void RemoveEffect();
    static void UpdateEffect();
    static void DrawEffect(Graphics& g);

    // ---- Icons and plates: icons.cpp ----

    /// `managerId` picks the figure of a manager's club activity; by default it is the club's own manager.
    static void Draw_icon(Graphics& g, int dx, int dy, int iconMode, int iconIndex,
                          std::optional<int> managerId = {});
    static void Draw_schoolYear(Graphics& g, int ox, int oy, int schoolYear);
    static void Draw_editCategory(Graphics& g, int ox, int oy, const std::string& str, int width);
    static void Draw_practicePolicy_meter(Graphics& g, int ox, int oy, int meterType, int num);
    static void Draw_edit_order_arm(Graphics& g, int ox, int oy, int sebF);
    static void Draw_battingOrder(Graphics& g, int ox, int oy, int order);
    static void Draw_trophy(Graphics& g, int ox, int oy, int drawTrophyId);

    // ---- Text and balloons: captions.cpp ----

    struct CaptionColors {
        int text = 0;
        int shadow = 0;
    };

    static int Get_strLen(Graphics& g, const std::string& str, int fontSize);
    /// Where a line of text stands so that its letters' ink, tails below the line and all, is centred on
    /// the middle of the pixel row `mid`.
    static int Get_strInkCentredTop(Graphics& g, const std::string& str, int fontSize, int mid);
    /// The largest font size from `initFontSize` down at which `str` fits into `termLen` pixels.
    static int Get_strFitLen_fontSize(Graphics& g, const std::string& str, int initFontSize, int termLen,
                                      int minFontSize);
    static int Get_strFitLen_fontSize_test(Graphics& g, const std::string& str, int initFontSize, int termLen,
                                           int minFontSize);
    static void DrawString_colorAndFontSize(Graphics& g, const std::string& str, int ox, int oy, int color,
                                            int fontSize, int anchor);
    static void DrawString2_colorAndFontSize(Graphics& g, const std::string& str, int ox, int oy, int color,
                                             int fontSize, int anchor);
    static void DrawString2_shadow(Graphics& g, const std::string& str, int ox, int oy, int color1,
                                   int color2, int fontSize, int anchor);
    /// True when an entered text was refused as too long.
    static bool Proc_en_chStrLen(const std::string& str, int max);
    static void DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy);
    /// The frame of the balloon that DrawFukidashi draws at (dx, dy).
    static RectangleF Get_fukidashiFrame(Graphics& g, const std::string& str, int dx, int dy);
    static void DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy, int len);
    static void DrawFukidashi(Graphics& g, const std::string& str, int dx, int dy, int len, int color);
    static void DrawFukidashi_height18(Graphics& g, const std::string& str, int ox, int oy,
                                       std::optional<CaptionColors> colors = {});
    static void DrawFukidashi_height18_back(Graphics& g, int ox, int oy, int len);

    // ---- Characters in windows: window_characters.cpp ----

    static void Draw_windowChara(Graphics& g, int winCharaId, int winCharaSeb, int direct4, int cnt, int dx,
                                 int dy, int flag = 0);
    static void Draw_windowChara_sebF(Graphics& g, int winCharaId, int winCharaSeb, int direct4, int sebF,
                                      int dx, int dy, int flag = 0);
    /// The height of a hop at that frame, 0 or negative.
    static int Get_hoppingJumpAy(int updateCnt);
    static Vector<PlayerData*> Get_randomPlayerDataList(int captainData_insertIndex, int num);

    // ---- The bottom message box: bottom_message.cpp ----

    static void Draw_btmMsg(Graphics& g, const std::string& str, int dy);
    static void Draw_btmMsg(Graphics& g, const std::string& str, int dy, bool flgSelect, bool flgCursor);
    static void Draw_btmMsg(Graphics& g, const std::string& str, int dy, bool flgSelect, int cursor,
                            int color);
    static void Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy);
    static void Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                            bool flgCursor);
    static void Draw_btmMsg(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect, int cursor,
                            int color);
    static void Draw_btmMsg_touchOne(Graphics& g, const std::string& str, int dy, bool flgSelect, int cursor,
                                     int color, int touchIndex, bool touchFRect = false);
    static void Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, int touchSelectIndex);
    static void Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                                  bool flgCursor, int touchSelectIndex);
    static void Draw_btmMsg_touch(Graphics& g, const std::string& str, int dx, int dy, bool flgSelect,
                                  int cursor, int color, int touchSelectIndex, TouchOption* tp);
    static void Draw_btmMsg_touch_cursorRight(Graphics& g, const std::string& str, int dx, int dy,
                                              bool flgSelect, bool flgCursor, int touchSelectIndex);

    // ---- Command labels, which answer with their rectangle: window_commands.cpp ----

    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, bool active, bool cursor);
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                          bool cursor);
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                          int margin, bool cursor);
    Rectangle DrawCommand(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y, int anchor,
                          bool active, int margin, bool cursor);
    Rectangle DrawCommand_fixedWidth(Graphics& g, const std::string& str, int x, int y, int w, int anchor,
                                     bool active, bool cursor);
    Rectangle DrawCommand_fixedWidth(Graphics& g, const TextFormat* tf, const std::string& str, int x, int y,
                                     int w, int anchor, bool active, bool cursor);

    // ---- Cursors and arrows: cursors.cpp ----

    static void Draw_cursor(Graphics& g, int ox, int oy, int cnt, bool isRight = true);
    static void Draw_cursorDown(Graphics& g, int ox, int oy, int cnt);
    /// The mark that invites a tap to go on.
    static void Draw_btmCursor(Graphics& g, int dx, int dy, int frame);
    void Draw_btmCursor(Graphics& g, int dx, int dy) const { Draw_btmCursor(g, dx, dy, frame_); }
    static void Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax,
                                   int updateCnt);
    static void Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax,
                                   bool pageMax2_update, int updateCnt, int touchRangeType);
    /// The region is a GameView::ID_TOUCH_BUTTON_KEY_UP that sets VALUE_PAGE, unless the last two say
    /// otherwise.
    static void Draw_arrowButton(Graphics& g, int ox, int oy, int pageId, bool isLeft, int selectId,
                                 int margin_left, int margin_right, int margin_top, int margin_btm,
                                 bool drawOnly, std::optional<int> gameViewId = {},
                                 std::optional<int> gameViewValue = {});

    // ---- Marks on menu entries: menu_marks.cpp ----

    /// True while the icon is locked.
    static bool Is_mainMenuIcon_question(int mainMenuId);
    static bool Is_menuNewMark(int menuId);
    static void Draw_menuAbleValue(Graphics& g, int ox, int oy, int menuId);
    static void Draw_newMark(Graphics& g, int dx, int dy);
    /// The low form of the new mark, for a row with no room for the other.
    static void Draw_smallNewMark(Graphics& g, int dx, int dy);
    static void Draw_getMark(Graphics& g, int dx, int dy);

    // ---- Lent by the match screens: ../match/ ----

    /// The scale in percent at step `cnt` of a pulse, given as rows of {steps, peak}.
    static int Get_scaleValue_animeAry(Span<Array<int, 2>> animeAry, int cnt);
    /// `isDrawEvent` draws only the picture, without a touch region.
    static void Draw_edit_optionButton(Graphics& g, int ox, int oy, int optionType, int gameValue,
                                       bool isDrawEvent);

    // ---- Lent by the player screens: ../players/ ----

    static void Sort_playerList(Vector<PlayerData*>& ary, int sortId);
    static int Get_trainingMeter_paramId(int index);

    // ---- The principal's catalogue: game/state/facilities/shop_catalogue.cpp ----

    static Vector<ShopAssociationRow> Get_shopAssociationList();
    /// Whether Get_shopAssociationList has anything, found without making the whole list.
    static bool IsExist_shopAssociationList();
    static bool IsNew_shopAssociationListAry(const ShopAssociationRow& row);
    static bool IsExistNew_shopAssociationList();
    static void Update_shopAssociationNewMarkInfo(int updateType);

    // ---- Lent by the school screens: ../school/ ----

    /// The club activities on offer now.
    static Vector<ClubActivityData*> Create_clubActivityList();
    /// Applies the choices of the new-game screens to a fresh game.
    static void Proc_newGame_refrectInfo();

private:
    void _draw(Graphics& g);
    bool IsShown() const;
    /// The soft keys that the window shows, each by its index and its label.
    std::vector<std::pair<int, std::string>> ShownSoftKeys() const;
    /// Notes the boxes of the window's soft keys, which are drawn over its body, for the balloons of the body
    /// to keep off from the window's first repaint on.
    void KeepBalloonsOffSoftKeys(Graphics& g) const;
    void DrawSoftKeys(Graphics& g) const;

    std::unique_ptr<SubScreen> screen_;
};

}  // namespace game
