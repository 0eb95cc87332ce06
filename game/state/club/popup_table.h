// The popup messages, indexed by POPUPID_. Reach them through UserData.
#pragma once

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

// A popup id is nothing but a position in the arrays below, which hold the text, the wait and the
// stay of each message. A new popup therefore needs an entry at the same position in each of them,
// and inserting an id in the middle shifts all that follow.
struct PopupTable {
    // Stays for 36 frames; the other messages all stay for 60.
    static constexpr int POPUPID_MATCH_FOUL = 0;
    static constexpr int POPUPID_MATCH_HOMERUN = 1;
    static constexpr int POPUPID_TOURNAMENT_ENTRY = 2;
    // Same text as POPUPID_TOURNAMENT_ENTRY, but it waits 21 frames in place of 1.
    static constexpr int POPUPID_TOURNAMENT_ENTRY_AUTO = 3;
    static constexpr int POPUPID_TOURNAMENT_JOINABLE = 4;
    static constexpr int POPUPID_TOURNAMENT_JOINABLE_ONEMATCH = 5;
    // Takes three values, the last being the winner, and waits 10 frames.
    static constexpr int POPUPID_TOURNAMENT_RESULT = 6;
    // Takes the number of new members, whereas POPUPID_ADD_NEWPLAYER2 takes the name of a single
    // one.
    static constexpr int POPUPID_ADD_NEWPLAYER = 7;
    static constexpr int POPUPID_ADD_NEWPLAYER2 = 8;
    // Takes the player's name, what has gone up, and the new level, in that order.
    static constexpr int POPUPID_PLAYER_LVUP = 9;
    // Takes the menu's name; this is the message AnnounceMenu uses unless the row names another.
    static constexpr int POPUPID_ADD_MENU = 10;
    static constexpr int POPUPID_ADD_MONEY = 11;
    static constexpr int POPUPID_UPKEEPCOST = 12;
    // Reports club money received, while POPUPID_CLUBINCOME_ANNOUNCE tells the new amount of the
    // club income.
    static constexpr int POPUPID_GET_CLUBINCOME = 13;
    static constexpr int POPUPID_START_SEMESTER = 14;
    static constexpr int POPUPID_CLUBINCOME_ANNOUNCE = 15;
    static constexpr int POPUPID_GET_RESEARCHPOINT = 16;
    static constexpr int POPUPID_ACTABLE_EXTEND = 17;
    static constexpr int POPUPID_ACTABLE_TENANTMOVE = 18;
    static constexpr int POPUPID_CHANGE_MANAGER = 19;
    static constexpr int POPUPID_CHANGE_CAPTAIN = 20;
    static constexpr int POPUPID_WITHDRAWALCLUB = 21;
    static constexpr int POPUPID_SEASONAL_CHANGE_CLOTHES = 22;
    static constexpr int POPUPID_EDIT_CHANGE_BATTER = 23;
    static constexpr int POPUPID_EDIT_CHANGE_PITCHER = 24;
    static constexpr int POPUPID_EDIT_CHANGE_DEFFENCE = 25;
    static constexpr int POPUPID_ADD_SCHOOLYEAR = 26;
    static constexpr int POPUPID_ADD_CLUBACTIVITY = 27;
    static constexpr int POPUPID_ADD_CLUBACTIVITY_WELCOMEPARTY = 28;
    // Has the same text as POPUPID_ADD_CLUBACTIVITY, so a change of wording for both has to be
    // made twice.
    static constexpr int POPUPID_ADD_TRAINING = 29;
    static constexpr int POPUPID_ADD_TENANT = 30;
    static constexpr int POPUPID_TENANT_LVUP = 31;
    static constexpr int POPUPID_GET_ITEM = 32;
    // Takes the item and then the count. POPUPID_GET_ITEM takes the item alone, and
    // POPUPID_GET_ITEM_ALL takes only the total gathered from the facilities.
    static constexpr int POPUPID_GET_ITEM_MULTI = 33;
    static constexpr int POPUPID_GET_ITEM_ALL = 34;
    static constexpr int POPUPID_VACATION_SUMMER = 35;
    static constexpr int POPUPID_PRACTICE_AMOUNT = 36;
    static constexpr int POPUPID_PRACTICE_POLICY = 37;
    static constexpr int POPUPID_SEMESTER_TEST_ANOUNCE = 38;
    // Waits 77 frames. If it is queued together with POPUPID_SEMESTER_TEST_ANOUNCE, that one has
    // waited 1 and stayed 60 by then, so the two do not overlap.
    static constexpr int POPUPID_SEMESTER_TEST_ANOUNCE2 = 39;
    static constexpr int POPUPID_SCHOOLACTIVITY_TENANTPOPULAR = 40;
    // Used for the lineup buttons, whose text speaks of a lineup function instead of a menu.
    static constexpr int POPUPID_ADD_EDITCOMMAND = 41;
    // The highest id, 42, which is why the text, wait and stay arrays have 43 entries.
    static constexpr int POPUPID_TOURNAMENT_ENTRY_1MATCH = 42;

    static constexpr int PUP_C_HISHO = 0;
    static constexpr int PUP_C_ACORN = 1;
    static constexpr int PUP_C_MERCHANT = 2;

    // `<0>`, `<1>` and so on stand for the values given with the message, `<co=...>` colours the
    // text up to `</co>`, and `<pic=...>` names a picture. POPUPID_ADD_MENU with 大会 reads "ﾒﾆｭｰ
    // 大会が追加されました!", with the menu's name in colour. The order of the strings must follow the ids,
    // as nothing else links them.
    static constexpr Array<const char*, 43> POPUP_MEM = {
        "ファールボールにご注意ください",
        "ホームランです!!",
        "<co=0064FF><0></co>にｴﾝﾄﾘｰしました!",
        "<co=0064FF><0></co>にｴﾝﾄﾘｰしました!",
        "今年度の<co=0064FF><0></co>に出場可能です!",
        "<co=0064FF><0></co>と対戦可能になりました!",
        "<0><co=0064FF><1></co>は<2>が優勝!",
        "新入部員が<co=0064FF><0></co>人増えました!",
        "<0>君が入部しました!",
        "<0>君が<1>Lv<co=0064FF><2></co>になりました!",
        "ﾒﾆｭｰ <co=0064FF><0></co>が追加されました!",
        "<co=0064FF><0></co>を入手しました",
        "維持費 <0>支払いました",
        "部費 <co=0064FF><0></co>GET!",
        "<0><co=0064FF><1></co>が始まりました!",
        "部費が<co=0064FF><0></co>になりました!",
        "<0>を<co=0064FF><1></co>入手しました!",
        "<co=0064FF>敷地拡張</co>が可能になりました!",
        "<co=0064FF>配置替え</co>が可能になりました!",
        "<co=0064FF>ﾏﾈｰｼﾞｬｰ</co>が代わりました!",
        "<co=0064FF>新ｷｬﾌﾟﾃﾝ</co>が誕生しました!",
        "3年生の<co=FF032D><0></co>人が引退しました",
        "衣替えの時期になりました",
        "ﾊﾞｯﾀｰを交代しました。",
        "投手を交代しました。",
        "守備位置を変更しました。",
        "生徒たちが進級しました。",
        "<co=0064FF><0></co>を実行可能になりました!",
        "<co=0064FF><0></co>を開きましょう!",
        "<co=0064FF><0></co>を実行可能になりました!",
        "<co=0064FF><0></co>を建設可能になりました!",
        "<0> <co=0064FF><1></co>にｱｯﾌﾟ",
        "<co=0064FF><0></co>を入手しました!",
        "<co=0064FF><0></co>を<co=0064FF><1></co>個入手しました!",
        "施設から<co=0064FF>ｱｲﾃﾑ</co>を<co=0064FF><0></co>個獲得しました!",
        "<pic=season16_01>夏休みになりました!",
        "練習量を<0><1>に変更",
        "練習内容を<0>に変更",
        "今月は<0>学期末テストがあります!",
        "テストの<co=FF032D>赤点ライン</co>は<0><1>が目安です",
        "<0>部門の施設が利用率UPです!",
        "編成の<co=0064FF><0></co>が使用可能になりました!",
        "練習試合ｴﾝﾄﾘｰﾎﾟｯﾌﾟｱｯﾌﾟ",
    };
    /// Frames in the queue before the message shows.
    static constexpr Array<int, 43> POPUP_WAIT = {5, 5, 1, 21, 1, 1, 10, 1, 1, 1,  1, 1, 1, 1, 1,
                                                  1, 1, 1, 1,  1, 1, 1,  1, 1, 1,  1, 1, 1, 1, 1,
                                                  1, 1, 1, 1,  5, 1, 1,  1, 1, 77, 1, 1, 1};
    /// Frames that the message stays.
    static constexpr Array<int, 43> POPUP_TIME = {36, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60,
                                                  60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60,
                                                  60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
    // The empty braces make every entry 0, the same number as PUP_C_HISHO.
    static constexpr Array<int, 44> POPUP_CHARAID{};
};

}  // namespace game
