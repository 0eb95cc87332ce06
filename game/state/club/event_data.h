// An event: a condition script and a command script. Also holds the vocabulary of all scripts.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"
#include "game/state/club/table.h"

namespace game {

// Both scripts are lists of number lines whose first number tells the kind. Conditions and
// commands are numbered separately, so a line that starts with 1 is TERM_MONEY in termsScript_ but
// SCR_EVENT in execsScript_. Nothing in a line says which set it belongs to; that follows only
// from the script that holds it.
class EventData : public BaseData {
public:
    // Also the type of an event that has not been loaded.
    static constexpr int TYPE_SYSTEM = 0;
    static constexpr int TYPE_ROUNDPLAY_ONE = 1;

    // Condition kinds
    static constexpr int TERM_NG = 0;
    // Script text holds these values as bare numbers, so a constant can be renamed freely, but a
    // new value changes the meaning of every script that uses the old one.
    static constexpr int TERM_MONEY = 1;
    // Not the same condition as TERM_EVENT_EXECUTE, which is 39.
    static constexpr int TERM_EVENT = 2;
    static constexpr int TERM_YEAR = 3;
    // MONTH and MONTH_ONLY are two conditions with numbers of their own, so a script has to pick
    // the one it means.
    static constexpr int TERM_MONTH = 4;
    static constexpr int TERM_MONTH_ONLY = 5;
    static constexpr int TERM_WEEK = 6;
    static constexpr int TERM_HOUR = 7;
    static constexpr int TERM_MINUTE = 8;
    static constexpr int TERM_EXTEND = 9;
    static constexpr int TERM_TEAMPARAM_FANNUM = 10;
    static constexpr int TERM_TEAMPARAM_ASSIST = 11;
    static constexpr int TERM_TEAMPARAM_NAMEVALUE = 12;
    static constexpr int TERM_TEAMPARAM_NAMEVALUE_AREA = 13;
    static constexpr int TERM_TEAMPARAM_NAMEVALUE_DIS = 14;
    static constexpr int TERM_TOURNAMENT_WINNUM = 15;
    static constexpr int TERM_TOURNAMENT_LOSENUM = 16;
    static constexpr int TERM_TOURNAMENT_VICTORY = 17;
    static constexpr int TERM_TOURNAMENT_MATCHNUM = 18;
    static constexpr int TERM_TOTAL_MATCHNUM = 19;
    static constexpr int TERM_SEMESTER_NUM = 20;
    static constexpr int TERM_TENANT_EXIST = 21;
    static constexpr int TERM_TENANT_BONUSITEM_GETNUM = 22;
    static constexpr int TERM_TERMRANKING_AREA = 23;
    static constexpr int TERM_TERMRANKING_COUNTRY = 24;
    static constexpr int TERM_WITHDRAW_NUM = 25;
    static constexpr int TERM_EXTEND_NUM = 26;
    static constexpr int TERM_SEASON = 27;
    static constexpr int TERM_EXIST_BUILDABLE_TENANT = 28;
    static constexpr int TERM_EXIST_ASSOCIATIONSHOP_LIST = 29;
    static constexpr int TERM_OPEN_ASSOCIATIONSHOP = 30;
    static constexpr int TERM_CLUBPLAYER_NUM = 31;
    // The PLAYERCOMMENT conditions take 32 to 38 in one run.
    static constexpr int TERM_PLAYERCOMMENT_RECENT_JOINNUM = 32;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_BATTINGRATE = 33;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_SCORE = 34;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_HR = 35;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_PHYSICALRATE = 36;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_NUM_USEITEM = 37;
    static constexpr int TERM_PLAYERCOMMENT_RECENT_NUM_TRAINING = 38;
    static constexpr int TERM_EVENT_EXECUTE = 39;
    static constexpr int TERM_TRAINING_NUM = 40;
    static constexpr int TERM_ITEMUSE_NUM = 41;
    static constexpr int TERM_SPONSOR_NEGOTIATE_NUM = 42;
    static constexpr int TERM_SPONSOR_NEGOTIATE_ABLENUM = 43;
    static constexpr int TERM_MENUOPEN = 44;
    // The highest condition so far. The numbers run from 0 without a gap, so 46 is the next one
    // free.
    static constexpr int TERM_NOTENOUGH_COST = 45;

    // Command opcodes
    static constexpr int SCR_MONEY = 0;
    // The commands start again from 0, so their values overlap those of the conditions.
    // CheckScript compares plain integers and cannot notice a TERM_ constant passed for a command.
    static constexpr int SCR_EVENT = 1;
    static constexpr int SCR_TALK = 2;
    static constexpr int SCR_TALK_TEAM = 3;
    static constexpr int SCR_TALK_TOURNAMENT = 4;
    static constexpr int SCR_NEWS = 5;
    static constexpr int SCR_EVTMSG = 6;
    static constexpr int SCR_DELAY = 7;
    static constexpr int SCR_WAIT = 8;
    static constexpr int SCR_FLAG_ON = 9;
    static constexpr int SCR_FLAG_OFF = 10;
    static constexpr int SCR_TOURNAMENT_ENTRY = 11;
    static constexpr int SCR_SUBWINDOW_JOINCLUB_FORMULA = 12;
    static constexpr int SCR_MENU_OPEN = 13;
    static constexpr int SCR_FADEIN = 14;
    static constexpr int SCR_FADEOUT = 15;
    static constexpr int SCR_GET_RESEARCHPOINT = 16;
    static constexpr int SCR_ASSOCIATION_PRESENT = 17;
    static constexpr int SCR_GETEVENT_PLAYER = 18;
    static constexpr int SCR_GETEVENT_ASSOCIATION = 19;
    // Distinct from SCR_SUBWINDOW_TESTRESULT, which is 24; the two are easy to confuse when
    // writing a script.
    static constexpr int SCR_SUBWINDOW_SEMESTERREPORT_TESTRESULT = 20;
    static constexpr int SCR_SUBWINDOW_SEMESTERREPORT = 21;
    static constexpr int SCR_SUBWINDOW_ASSOCIATIONROOM = 22;
    static constexpr int SCR_SUBWINDOW_SCHEDULE = 23;
    static constexpr int SCR_SUBWINDOW_TESTRESULT = 24;
    static constexpr int SCR_SUBWINDOW_SHOP = 25;
    static constexpr int SCR_SUBWINDOW_SHOP_BUY = 26;
    static constexpr int SCR_SUBWINDOW_WITHDRAWALCLUB = 27;
    static constexpr int SCR_SUBWINDOW_CHANGE_MANAGER = 28;
    static constexpr int SCR_SUBWINDOW_CHANGE_CAPTAIN = 29;
    static constexpr int SCR_TOURNAMENT_WIN = 30;
    static constexpr int SCR_TOURNAMENT_LOSE = 31;
    static constexpr int SCR_TOURNAMENT_DRAW = 32;
    static constexpr int SCR_TOURNAMENT_SCHEDULE_ADD = 33;
    static constexpr int SCR_BGM_SCHOOL = 34;
    static constexpr int SCR_TOURNAMENT_JOINABLE1 = 35;
    static constexpr int SCR_TOURNAMENT_ENTRYCONFIRM = 36;
    static constexpr int SCR_RESET_TRAINING_NUM = 37;
    static constexpr int SCR_RESET_ITEMUSE_NUM = 38;
    static constexpr int SCR_CAMERAMOVE_STUDY = 39;
    static constexpr int SCR_CAMERAMOVE_PRACTICE = 40;
    static constexpr int SCR_CAMERAMOVE_TENANTITEM = 41;
    static constexpr int SCR_CAMERAMOVE_ATTENDANCE = 42;
    // The highest command so far; 44 is the next one free.
    static constexpr int SCR_SUBWINDOW_REVIEW = 43;

    // The club's own menus are numbered by UserData::MENUOPENID_, not by these.
    static constexpr int MENUOPENID_TOURNAMENT = 0;
    // These values overlap both the conditions and the commands, and only their place in a script
    // line tells them apart.
    static constexpr int MENUOPENID_TOURNAMENT_DOUBLES = 1;
    static constexpr int MENUOPENID_TOURNAMENT_TEAMCONPENTITION = 2;
    static constexpr int MENUOPENID_CLUBACTIVITY = 3;
    static constexpr int MENUOPENID_SPONSOR = 4;
    static constexpr int MENUOPENID_TOURNAMENTGRADE = 5;
    static constexpr int MENUOPENID_SHOP = 6;
    static constexpr int MENUOPENID_TENANT_STRENGTH = 7;

    // Leaves an empty row with id and scripts unset, to be filled by Load.
    EventData() = default;
    // Explicit, so that a string passed where an event is expected does not silently become one.
    explicit EventData(const std::string& src);
    // Takes id, name, type, conditions and commands in that order, which has to match the columns
    // of the table.
    void Load(const std::string& src);

    // Entries are separated by "&" and the numbers in an entry by ",". It touches no event, so it
    // can be used for any script text.
    static Script ReadScript(const std::string& source);
    // True if at least one entry starts with scrId, wherever it stands; false for an empty script.
    // The arguments after the first number are not compared.
    static bool CheckScript(const Script& script, int scrId);
    /// Index of the first row with this id, or -1.
    static int Search(const Table<EventData>& events, int id);
    // Replaces the whole table with the pieces of src between "<br>" marks, so a second call drops
    // the strings of the first.
    static void LoadStringTable(const std::string& src);

    // One copy for the whole program, not one per event. A string is found by its position, so
    // inserting one in the source text shifts all that follow.
    static inline Vector<std::string> stringTable_;

    std::string name_;
    int type_ = TYPE_SYSTEM;
    // The conditions of the event, one per line, with the kind first and its arguments after it.
    Script termsScript_;
    // The commands of the event in the order of the source text, in the same layout.
    Script execsScript_;
};

}  // namespace game
