// The screen effects and how each one moves. Reach them through AppData.
#pragma once

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

// An EFID_ number is the index of its row in EFFECT_DATA, so a new effect needs an id and a row at
// the same position, and an insertion in the middle renumbers those after it.
struct EffectPresets {
    // Motions; -1 moves nothing.
    static constexpr int EFTYPE_NO = 0;
    // The one motion that changes y in Step: the acceleration is added to the speed and the speed
    // taken from y until ED_TIME is reached.
    static constexpr int EFTYPE_VSTOP = 1;
    static constexpr int EFTYPE_VSTOP_YOKO = 2;
    static constexpr int EFTYPE_PARABOLA = 3;
    static constexpr int EFTYPE_VELOCITY = 4;
    // Step only counts these. A picture drawn by DrawAnimation stays at its place and takes its
    // frame from the count.
    static constexpr int EFTYPE_ANIME = 5;
    static constexpr int EFTYPE_H_FUKIDASHI = 6;
    static constexpr int EFTYPE_HEART = 7;
    static constexpr int EFTYPE_HEART2 = 8;
    static constexpr int EFTYPE_COIN_AROUND = 9;
    static constexpr int EFTYPE_MOVEPOS = 10;
    // The one row with this motion lives a single frame, so Step removes it on the first step
    // after its wait.
    static constexpr int EFTYPE_SOUND_SE = 11;
    static constexpr int EFTYPE_ADD_ASSIST = 12;
    static constexpr int EFDISX_HEART = 6;
    static constexpr int EFDISY_HEART = 10;

    static constexpr int EFID_BALLMOVE = 0;
    static constexpr int EFID_MINIGAME_SCORE = 1;
    static constexpr int EFID_GET_RESEARCH_POINT = 2;
    static constexpr int EFID_SMOKE = 3;
    static constexpr int EFID_GUESTPARAMUP = 4;
    static constexpr int EFID_GUESTPARAMUP2 = 5;
    // Takes the amount in values[0]. Besides the smoke, it is the one effect that DrawEffect_scale
    // shows.
    static constexpr int EFID_GET_MONEY = 6;
    static constexpr int EFID_MATCH_STR_OUT = 7;
    static constexpr int EFID_MATCH_OUT_FALLPOINT = 8;
    static constexpr int EFID_PRACTICE_ELEVATIONOK = 9;
    static constexpr int EFID_PRACTICE_SATISFYLVUP = 10;
    static constexpr int EFID_PRACTICE_GO_MINIGAME = 11;
    static constexpr int EFID_PRACTICE_GUEST_PRESENT = 12;
    static constexpr int EFID_KIRAN1 = 13;
    static constexpr int EFID_KIRAN1_CPOS = 14;
    static constexpr int EFID_KIRAN2 = 15;
    static constexpr int EFID_KIRAN3 = 16;
    // Step plays a sound for this id and for the next one when their count is 1.
    static constexpr int EFID_WIN_KIRAN_EFF00 = 17;
    static constexpr int EFID_WIN_KIRAN_EFF00_SE2 = 18;
    static constexpr int EFID_WIN_KIRAN_EFF01 = 19;
    static constexpr int EFID_WIN_KIRAN_EFF02 = 20;
    static constexpr int EFID_WIN_KIRAN_EFF03 = 21;
    static constexpr int EFID_GET_RP = 22;
    static constexpr int EFID_GET_TRESURE = 23;
    static constexpr int EFID_MATCH_SMOKE = 24;
    static constexpr int EFID_SUBWINDOW_KIRAN = 25;
    static constexpr int EFID_SUBWINDOW_KIRAN_SE = 26;
    static constexpr int EFID_SUBWINDOW_TRAINING_PARAMUP = 27;
    static constexpr int EFID_SUBWINDOW_SUKA = 28;
    static constexpr int EFID_SUBWINDOW_WITHDRAWALCLUB_BONUS = 29;
    static constexpr int EFID_SUBWINDOW_ICON = 30;
    static constexpr int EFID_SUBWINDOW_ICON_MOVE = 31;
    static constexpr int EFID_SUBWINDOW_ICON_MOVE_PARABOLA = 32;
    static constexpr int EFID_SUBWINDOW_SUB_ASSIST = 33;
    static constexpr int EFID_SUBWINDOW_SUB_ITEMUSENUM = 34;
    static constexpr int EFID_SOUND_SE = 35;
    static constexpr int EFID_RECOVER_PHYSICAL = 36;
    static constexpr int EFID_ADD_ASSIST = 37;
    static constexpr int EFID_WIN_GETPANEL = 38;
    static constexpr int EFID_WIN_GETPANELITEM = 39;
    static constexpr int EFID_WIN_GETPANELITEM_EFF = 40;
    static constexpr int EFID_H_FUKIDASHI = 41;
    static constexpr int EFID_H_FUKIDASHI_STR = 42;
    static constexpr int EFID_H_FUKIDASHI_PARAMUP = 43;
    static constexpr int EFID_RODOVOVI_GET_RESEARCHPOINT = 44;
    // Takes three values: the kind of bonus, the parameter id and the amount.
    static constexpr int EFID_RODOVOVI_GET_BONUSPARAM = 45;
    static constexpr int EFID_RODOVOVI_GET_DORMITORYMEAL = 46;
    // Takes two values, the icon mode and the icon index, where the two effects before it take the
    // index alone.
    static constexpr int EFID_RODOVOVI_GET_ICON = 47;
    static constexpr int EFID_RODOVOVI_KIRAN = 48;
    // Sizes EFFECT_DATA and ends the loop of SetEffectData, so it must stay one above the last id.
    static constexpr int EFID_MAX = 49;

    // Columns of EFFECT_DATA: the motion, its distance in pixels and its frames, and the frames of life
    static constexpr int ED_TYPE = 0;
    // SetEffectData turns this into hundredths and keeps the sign: -15 for GET_MONEY becomes
    // -1500. Step uses the speeds worked out from it, not this column.
    static constexpr int ED_DIS = 1;
    // A VSTOP effect moves while its count is between 0 and ED_TIME - 1, then stands still:
    // MINIGAME_SCORE moves for 10 steps and stays for 18 more.
    static constexpr int ED_TIME = 2;
    // An effect is removed as its count reaches this. With 0, as for PRACTICE_GO_MINIGAME, an
    // effect that had to wait is gone before it can be drawn.
    static constexpr int ED_END = 3;
    // Rows are found by position alone and the names beside them are only notes, so the order must
    // follow the EFID_ numbers.
    static constexpr Array<Array<int, 4>, EFID_MAX> EFFECT_DATA = {
        {-1, 30, 20, 20},  // BALLMOVE
        {1, 15, 10, 28},   // MINIGAME_SCORE
        {1, 15, 10, 28},   // GET_RESEARCH_POINT
        {5, 0, 12, 12},    // SMOKE
        {1, 26, 5, 23},    // GUESTPARAMUP
        {5, 26, 5, 23},    // GUESTPARAMUP2
        {1, -15, 6, 21},   // GET_MONEY
        {1, -15, 6, 10},   // MATCH_STR_OUT
        {1, 0, 6, 10},     // MATCH_OUT_FALLPOINT
        {5, 15, 12, 39},   // PRACTICE_ELEVATIONOK
        {5, 15, 12, 39},   // PRACTICE_SATISFYLVUP
        {5, 0, 0, 0},      // PRACTICE_GO_MINIGAME
        {5, 0, 0, 0},      // PRACTICE_GUEST_PRESENT
        {5, 0, 12, 12},    // KIRAN1
        {5, 0, 12, 12},    // KIRAN1_CPOS
        {5, 0, 6, 6},      // KIRAN2
        {5, 0, 6, 6},      // KIRAN3
        {5, 0, 12, 12},    // WIN_KIRAN_EFF00
        {5, 0, 6, 6},      // WIN_KIRAN_EFF00_SE2
        {5, 0, 12, 12},    // WIN_KIRAN_EFF01
        {5, 0, 12, 12},    // WIN_KIRAN_EFF02
        {5, 0, 9, 9},      // WIN_KIRAN_EFF03
        {0, 30, 20, 20},   // GET_RP
        {1, 3, 6, 24},     // GET_TRESURE
        {5, 0, 6, 6},      // MATCH_SMOKE
        {5, 0, 8, 8},      // SUBWINDOW_KIRAN
        {5, 0, 8, 8},      // SUBWINDOW_KIRAN_SE
        {1, 15, 10, 15},   // SUBWINDOW_TRAINING_PARAMUP
        {5, 0, 10, 10},    // SUBWINDOW_SUKA
        {1, 19, 10, 28},   // SUBWINDOW_WITHDRAWALCLUB_BONUS
        {1, 19, 10, 28},   // SUBWINDOW_ICON
        {5, 19, 10, 28},   // SUBWINDOW_ICON_MOVE
        {5, 19, 10, 28},   // SUBWINDOW_ICON_MOVE_PARABOLA
        {1, 19, 10, 28},   // SUBWINDOW_SUB_ASSIST
        {5, 0, 2, 2},      // SUBWINDOW_SUB_ITEMUSENUM
        {11, 0, 1, 1},     // SOUND_SE
        {5, 0, 12, 12},    // RECOVER_PHYSICAL
        {12, 0, 1, 1},     // ADD_ASSIST
        {-1, 30, 20, 20},  // WIN_GETPANEL
        {1, 15, 7, 25},    // WIN_GETPANELITEM
        {5, 0, 12, 12},    // WIN_GETPANELITEM_EFF
        {1, 5, 7, 25},     // H_FUKIDASHI
        {1, 5, 7, 25},     // H_FUKIDASHI_STR
        {1, 5, 7, 25},     // H_FUKIDASHI_PARAMUP
        {1, -24, 10, 28},  // RODOVOVI_GET_RESEARCHPOINT
        {1, -15, 10, 28},  // RODOVOVI_GET_BONUSPARAM
        {1, -15, 10, 28},  // RODOVOVI_GET_DORMITORYMEAL
        {1, -15, 10, 28},  // RODOVOVI_GET_ICON
        {5, 0, 0, 9},      // RODOVOVI_KIRAN
    };

    // The rise of a research-point gain
    static constexpr Array<int, 2> EFF_RPUP_TIME = {6, 30};
    static constexpr Array<int, 2> EFF_RPUP_DY = {-16, -26};

    // Effects inside sub-windows, and their phases
    static constexpr int EFF_SHOOT = 0;
    static constexpr int EFF_CHARGE = 1;
    // These numbers are separate from the EFID_ ones and do not index EFFECT_DATA: this is 2,
    // while EFID_GET_TRESURE is 23.
    static constexpr int EFF_GET_TRESURE = 2;
    static constexpr int EFF_TRA_UP = 3;
    static constexpr int EFF_TRA_LVUP = 4;
    static constexpr int EFF_TRA_GETEXP = 5;
    static constexpr int EFF_TRA_DECRETIRED = 6;
    static constexpr int EFF_TRA_DECRETIRED_SPOS = 7;
    static constexpr int EFF_TRA_GETMONEY = 8;
    static constexpr int EFF_WIN_GETPANEL = 9;
    static constexpr int EFF_MAX = 10;
    static constexpr int GETEXP_P0_WAIT = 0;
    static constexpr int GETEXP_P1_APPEAR = 1;
    static constexpr int GETEXP_P2_WAIT = 2;
    static constexpr int GETEXP_P3_MWAIT = 3;
    static constexpr int GETEXP_P4_MANIME = 4;
    static constexpr int GETEXP_P5_MWAIT2 = 5;
    // The first three phases share the P0 in their names but have the values 0, 1 and 2, so P3 to
    // P5 keep the same numbers as in GETEXP.
    static constexpr int DECRETIRED_P0_EFF1 = 0;
    static constexpr int DECRETIRED_P0_EFF2 = 1;
    static constexpr int DECRETIRED_P0_EFF3 = 2;
    static constexpr int DECRETIRED_P3_MWAIT = 3;
    static constexpr int DECRETIRED_P4_MANIME = 4;
    static constexpr int DECRETIRED_P5_MWAIT2 = 5;
};

/// A running effect on the map.
struct ScreenEffect {
    // Indexes EFFECT_DATA directly, so it must lie between 0 and EFID_MAX - 1.
    int id = 0;
    // Starts at minus the wait and goes up by one each step: a wait of 5 starts at -5, and the
    // effect can first be drawn after five steps.
    int cnt = 0;  ///< Below 0 the effect is still waiting.
    int x = 0;
    int y = 0;  ///< Hundredths of a pixel for an effect that rises, else pixels.
    // Hundredths of a pixel per step. It is subtracted from y, so a positive speed moves the
    // effect up the screen.
    int speed = 0;
    // Added before each move, so the first move already uses the starting speed plus the
    // acceleration.
    int acceleration = 0;
    // The meaning of each entry depends on the id, and the caller must pass as many as the drawing
    // of that id reads.
    Vector<int> values;  ///< The caller's.
};

}  // namespace game
