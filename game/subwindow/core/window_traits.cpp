/*
 * Maps a window's type number to its soft key labels and its place on the view, and sorts types
 * into the groups that other code asks about. Everything is a pure function of the number, with no
 * state and no order of calls. The groups are written out apart from the table, so a new type may
 * need an entry in both.
 */
#include "game/subwindow/core/window_traits.h"

#include "game/subwindow/core/sub_form.h"

namespace game {

// Groups the types by identical result. The labels are only what is shown: BackRepeated in
// window_kit reads the right soft key without looking here, so a type without a right label does
// not by itself switch that key off.
WindowTraits WindowTraits::Of(int type) {
    // The braces below fill the members in order: left label, right label, full view, drop.
    // Members left out keep their defaults, centred and with no drop. A window with a drop
    // therefore has to spell out !FULL_VIEW to reach the fourth place.
    constexpr bool FULL_VIEW = true;
    // The counters end 36 pixels down; the bottom bar begins 22 pixels above the foot of the view.
    constexpr int BELOW_POINT_COUNTERS = 6;
    switch (type) {
        case SubForm::TYPE_DIALOG:
        case SubForm::TYPE_MAIN_MENU:
        case SubForm::TYPE_CONFIG:
        case SubForm::TYPE_MANUAL:
        case SubForm::TYPE_SAVE:
        case SubForm::TYPE_NEWS:
        case SubForm::TYPE_WAIT:
        case SubForm::TYPE_NO_MYMENU:
        case SubForm::TYPE_SAVE_MENU:
        case SubForm::TYPE_MENU_TOURNAMENT:
        case SubForm::TYPE_MENU_PLAYER:
        case SubForm::TYPE_MENU_SCHOOL:
        case SubForm::TYPE_MENU_INFO:
        case SubForm::TYPE_MENU_SYSTEM:
        case SubForm::TYPE_DORMITORY_LIST:
        case SubForm::TYPE_DORMITORY_ITEM_SELECT:
        case SubForm::TYPE_DORMITORY_TENANT_SELECT:
        case SubForm::TYPE_TOURNAMENT_LIST:
        case SubForm::TYPE_TOURNAMENT_LIST_AREA:
        case SubForm::TYPE_TOURNAMENT_INFO:
        case SubForm::TYPE_TOURNAMENT_ENEMYLIST:
        case SubForm::TYPE_TOURNAMENT_ABSTENTION:
        case SubForm::TYPE_PLAYER_INFO_CAPTAIN:
        case SubForm::TYPE_PLAYER_INFO_JOINCLUB:
        case SubForm::TYPE_PLAYER_INFODIRECT:
        case SubForm::TYPE_PLAYER_CHANGE_NAME:
        case SubForm::TYPE_PLAYER_EXPLAIN:
        case SubForm::TYPE_PLAYER_INFO_MANAGER:
        case SubForm::TYPE_TENANT_INFO:
        case SubForm::TYPE_TENANT_ITEM_SELECT:
        case SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER:
        case SubForm::TYPE_SHOP_TOP:
        case SubForm::TYPE_ITEM_SELECT:
        case SubForm::TYPE_SKILL_SELECT:
        case SubForm::TYPE_SCHOOLACTIVITY_SELECT:
        case SubForm::TYPE_SCHOOLACTIVITY_DECIDE:
        case SubForm::TYPE_SCHOOLACTIVITY_AFTER:
        case SubForm::TYPE_SPONSOR_LIST:
        case SubForm::TYPE_SPONSOR_DECIDE:
        case SubForm::TYPE_YEAR_SCHEDULE:
        case SubForm::TYPE_EXTEND_CONFIRM:
        case SubForm::TYPE_ASSIST_CHEER:
        case SubForm::TYPE_SCHOOL_INFO:
        case SubForm::TYPE_SCHOOL_INFO_TROPHY:
        case SubForm::TYPE_NEWGAME_TOP:
        case SubForm::TYPE_NEWGAME_CREATE:
        case SubForm::TYPE_PRACTICE_POLICY:
        case SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST:
        case SubForm::TYPE_SPECIALCONNER_DICTIONARY:
        case SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER:
        case SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST:
        case SubForm::TYPE_TRAININGCOMBI_DICTIONARY:
        case SubForm::TYPE_TRAININGCOMBI_DICTIONARY_DISCOVER:
        case SubForm::TYPE_REVIEW:
        case SubForm::TYPE_SORT:
        case SubForm::TYPE_RECOMMAND_EDIT: return {AppConstants::SOFT_NONE, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_MATCH_MENU:
        case SubForm::TYPE_MATCH_MENU_DIGEST:
        case SubForm::TYPE_SCHOOL_MENU:
        case SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN:
            // The labels of the group above, but laid out over the whole view.
            return {AppConstants::SOFT_NONE, AppConstants::SOFT_MODORU, FULL_VIEW};

        case SubForm::TYPE_TOMATCH_02_MATCH:
        case SubForm::TYPE_TOMATCH_03_SELECTMODE:
        case SubForm::TYPE_FINISHMATCH_00_VICTORY:
        case SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH:
        case SubForm::TYPE_FINISHMATCH_02_BONUS:
        case SubForm::TYPE_FINISHMATCH_03_MATCHBONUS:
        case SubForm::TYPE_FINISHMATCH_04_EXP:
        case SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER:
            // These have the labels of the default, yet must be listed: without an entry they
            // would be centred like an ordinary window.
            return {AppConstants::SOFT_NONE, AppConstants::SOFT_NONE, FULL_VIEW};

        case SubForm::TYPE_PLAYER_EDIT:
        case SubForm::TYPE_PLAYER_EDIT_FROM_MATCH:
            return {AppConstants::SOFT_CHANGE, AppConstants::SOFT_MODORU, FULL_VIEW};

        case SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER:
            // Stands apart from the pitcher's result above because it has a left label as well.
            return {AppConstants::SOFT_CHANGE, AppConstants::SOFT_NONE, FULL_VIEW};

        case SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT:
        case SubForm::TYPE_PLAYER_INFOALL_CAPTAIN:
            return {AppConstants::SOFT_CHANGE, AppConstants::SOFT_NONE};

        case SubForm::TYPE_PLAYER_INFOALL:
        case SubForm::TYPE_PLAYER_INFOALL_BENCH:
        case SubForm::TYPE_PLAYER_INFOALL_JOINCLUB:
        case SubForm::TYPE_PLAYER_INFOALL_DORMITORY:
        case SubForm::TYPE_TRAINING_SELECT_PLAYER:
        case SubForm::TYPE_SHOP_SELECT:
        case SubForm::TYPE_ITEM_PLAYER_LIST: return {AppConstants::SOFT_CHANGE, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_BUILD:
            return {AppConstants::SOFT_INFO, AppConstants::SOFT_MODORU, !FULL_VIEW, BELOW_POINT_COUNTERS};

        // The event frames with their picture stand 173 to 179 pixels tall.
        case SubForm::TYPE_TOURNAMENT_ANNOUNCE:
            // Differs from the large first group in the drop alone.
            return {AppConstants::SOFT_NONE, AppConstants::SOFT_MODORU, !FULL_VIEW, BELOW_POINT_COUNTERS};
        case SubForm::TYPE_EVENT:
        case SubForm::TYPE_EVENT_DATA_YOROKOBI:
        case SubForm::TYPE_GETOBJ_EVENT:
        case SubForm::TYPE_SPONSOR_ANIME:
        case SubForm::TYPE_SPONSOR_PARAMUP:
        case SubForm::TYPE_SPONSOR_CONTRACT:
        case SubForm::TYPE_TOMATCH_00_BUS:
            // In a view 240 pixels high, a frame of 179 centred would start at 30 and run into the
            // counters, which end at 36. Dropped by 6 it covers 36 to 215, and still clears the
            // bottom bar, which begins at 218.
            return {AppConstants::SOFT_NONE, AppConstants::SOFT_NONE, !FULL_VIEW, BELOW_POINT_COUNTERS};

        case SubForm::TYPE_DORMITORY_INFO:
        case SubForm::TYPE_SKILL_TOP: return {AppConstants::SOFT_REMOVE, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_PLAYER_INFO:
        case SubForm::TYPE_TRAINING_SELECT_TRAINING:
            return {AppConstants::SOFT_EXPLAIN, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_PLAYER_INFO_CONFIRM: return {AppConstants::SOFT_EDIT, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_TRAINING_TOP: return {AppConstants::SOFT_COMBI, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_TOURNAMENT_INFO_CONFIRM:
            return {AppConstants::SOFT_ABSTENTION, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_ASSOCIATION_ROOM:
        case SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT:
            return {AppConstants::SOFT_TROPHY, AppConstants::SOFT_MODORU};

        case SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM:
            // The right key carries a label of its own here in place of the usual SOFT_MODORU.
            return {AppConstants::SOFT_NONE, AppConstants::SOFT_SEEOFF};

        case SubForm::TYPE_FORMULA_JOINCLUB: return {AppConstants::SOFT_NONE, AppConstants::SOFT_SKIP};

        // The switch is over a plain int, so a type that was forgotten above is not reported when
        // compiling; it simply shows no labels and is centred. TYPE_REPORT and TYPE_CLEARPOINT
        // come here.
        default: return {};
    }
}

bool IsPlayerListType(int type) {
    // The first test is a range over the type numbers, so it depends on their order: a type
    // numbered between the two ends counts as a player list, whatever it shows.
    return (type >= SubForm::TYPE_PLAYER_INFOALL && type <= SubForm::TYPE_PLAYER_INFOALL_DORMITORY) ||
           type == SubForm::TYPE_TRAINING_SELECT_PLAYER || type == SubForm::TYPE_ITEM_PLAYER_LIST;
}

bool IsLineUpEditorType(int type) {
    return type == SubForm::TYPE_PLAYER_EDIT || type == SubForm::TYPE_PLAYER_EDIT_FROM_MATCH;
}

bool IsDialogType(int type) {
    // All three are in the first group of WindowTraits::Of, centred with a right label.
    // TYPE_SAVE_MENU is not among them, although its name is close.
    return type == SubForm::TYPE_DIALOG || type == SubForm::TYPE_SAVE || type == SubForm::TYPE_NO_MYMENU;
}

// Having no soft labels is not enough to belong here: TYPE_SPONSOR_ANIME and TYPE_SPONSOR_CONTRACT
// share their traits with TYPE_SPONSOR_PARAMUP but are not in this list. The reverse does hold:
// none of the types listed has a right label in WindowTraits::Of, and a type added here should
// keep to that.
bool IsClosedByDecideAlone(int type) {
    switch (type) {
        case SubForm::TYPE_CLEARPOINT:
        case SubForm::TYPE_REPORT:
        case SubForm::TYPE_SEMESTER_REPORT_NEWVER:
        case SubForm::TYPE_TRAINING_ANIME:
        case SubForm::TYPE_GETOBJ_EVENT:
        case SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP:
        case SubForm::TYPE_SPONSOR_PARAMUP: return true;
        default: return false;
    }
}

}  // namespace game
