// How each kind of touch region reaches beyond what is drawn, and the families that the kinds form.
#pragma once

#include "framework/base/array.h"
#include "game/ui/touch_ids.h"

namespace game {

struct TouchParams {
    int left, right, top, bottom;  ///< Margins; a negative one shrinks the region.
    bool collision;                ///< Overlapping regions of the kind share the overlap.
    bool screen;                   ///< The region ends at the edges of the view.
};

/// By kind.
inline constexpr Array<TouchParams, 65> TOUCHPARAMS = {
    {10, 10, 10, 10, true, true},     // ID_TITLEMENU
    {100, 100, 120, 20, true, true},  // ID_DLGPAGE
    {31, 31, 18, 18, true, true},     // ID_DLGCMD
    {16, 16, 8, 8, true, true},       // ID_DLGSEL
    {0, 0, 0, 0, false, true},        // ID_KEYCLICK
    {0, 0, 0, 0, true, true},         // ID_KEYPRESS
    {0, 0, 0, 0, true, true},         // ID_KEYDOWN
    {0, 0, 0, 0, true, true},         // ID_KEYUP
    {40, 40, 10, 10, true, true},     // ID_MAINMENU
    {5, 40, 10, 10, true, true},      // ID_SUBMENU
    {240, 240, 10, 10, true, true},   // ID_LIST
    {0, -10, 3, 3, true, true},       // ID_SLIST
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR
    {0, 0, 0, 0, false, false},       // ID_VSCROLLBTN
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR2
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR3
    {0, 0, 0, 0, true, true},         // ID_SLIST_3LINE
    {0, 0, 0, 0, true, true},         // ID_SLIST_3LINE_REPEAT
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR_3LINE
    {0, 0, 0, 0, false, false},       // ID_VSCROLLBTN_3LINE
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR4
    {0, 0, 0, 0, true, true},         // ID_SLIST_4LINE
    {0, 0, 0, 0, true, true},         // ID_SLIST_4LINE_REPEAT
    {20, 40, 0, 0, false, true},      // ID_VSCROLLBAR_4LINE
    {0, 0, 0, 0, false, false},       // ID_VSCROLLBTN_4LINE
    {0, 0, 0, 0, false, true},        // ID_UNMARKER
    {0, 0, 0, 0, false, true},        // ID_CAMERA
    {0, 0, 0, 0, true, true},         // ID_ARROW
    {0, 0, 0, 0, false, false},       // ID_TRACKBAR
    {0, 0, 0, 0, true, true},         // ID_PLUS
    {0, 0, 0, 0, true, true},         // ID_MINUS
    {0, 0, 0, 0, true, true},         // ID_OVER
    {0, 0, 0, 0, true, true},         // ID_ARROWPRESS
    {0, 0, 0, 0, true, true},         // ID_ARROWPRESS_L
    {0, 0, 0, 0, true, true},         // ID_ARROWPRESS_R
    {0, 0, 0, 0, true, true},         // ID_NOTES
    {0, 0, 0, 0, true, true},         // ID_ARROW_UD
    {0, 0, 0, 0, true, true},         // ID_RECT
    {0, 0, 0, 0, true, true},         // ID_RECT_NOTSELECT
    {20, 20, 0, 0, false, true},      // ID_VSCROLLBAR4_2
    {20, 20, 0, 0, false, true},      // ID_VSCROLLBAR5
    {0, 0, 0, 0, true, true},         // ID_SLIST2
    {0, 0, 0, 0, true, true},         // ID_ARROW2
    {120, 120, 120, 20, true, true},  // ID_DLGPAGE2
    {0, 0, 0, 0, true, true},         // ID_ARROWPRESS2
    {10, 10, 5, 5, true, true},       // ID_DRUG_CLICK
    {0, 0, 0, 0, true, true},         // ID_DRUG_SEL
    {10, 10, 10, 10, true, false},    // ID_ENTER
    {0, 0, 0, 0, true, true},         // ID_UP
    {0, 0, 0, 0, false, false},       // ID_DEBUG
    {0, 0, 0, 0, false, false},       // ID_SKIP
    {0, 0, 0, 0, false, false},       // ID_DIALOG
    {0, 0, 0, 0, false, false},       // ID_HITTEST
    {0, 0, 0, 0, false, false},       // ID_SLOW
    {0, 0, 0, 0, false, false},       // ID_CAPTCHA
    {0, 0, 0, 0, false, false},       // ID_HIDE
    {0, 0, 0, 0, false, false},       // ID_MATCH_INFO
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON_NOTSELECT
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON2
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON2_NOTSELECT
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON_KEY_UP
    {0, 0, 0, 0, true, true},         // ID_TOUCH_BUTTON_KEY_ON
    {0, 0, 0, 0, true, true},         // ID_TOUCH_TEST
    {0, 0, 0, 0, true, true},         // ID_BUILD_SELECTMARK
};

inline constexpr Array SCROLL_BAR_KINDS{TouchIds::ID_VSCROLLBAR,  TouchIds::ID_VSCROLLBAR2,
                                        TouchIds::ID_VSCROLLBAR3, TouchIds::ID_VSCROLLBAR_3LINE,
                                        TouchIds::ID_VSCROLLBAR4, TouchIds::ID_VSCROLLBAR_4LINE};

/// Rows that scroll with a scroll bar beside them, or that fit in their window, and the auto-scroll areas
/// over their first and last rows.
inline constexpr Array LIST_ROW_KINDS{TouchIds::ID_LIST,
                                      TouchIds::ID_SLIST,
                                      TouchIds::ID_SLIST2,
                                      TouchIds::ID_SLIST_3LINE,
                                      TouchIds::ID_SLIST_3LINE_REPEAT,
                                      TouchIds::ID_SLIST_4LINE,
                                      TouchIds::ID_SLIST_4LINE_REPEAT,
                                      TouchIds::ID_VSCROLLBTN,
                                      TouchIds::ID_VSCROLLBTN_3LINE,
                                      TouchIds::ID_VSCROLLBTN_4LINE};

/// Slots of a scroll bar's arguments. Lists of several cells to a line count lines.
enum ScrollArg { SCROLL_COUNT, SCROLL_VISIBLE, SCROLL_CURSOR_TYPE };

/// The index of an auto-scroll area's value.
enum ScrollDirection { SCROLL_UP, SCROLL_DOWN };

/// The index of a scroll bar's value: its thumb, or the track on either side of it.
enum ScrollPart { SCROLL_THUMB, SCROLL_TRACK_ABOVE, SCROLL_TRACK_BELOW };

constexpr bool IsOneOf(int kind, Span<int> kinds) {
    for (const int candidate : kinds) {
        if (candidate == kind) return true;
    }
    return false;
}

/// The index of a region's value, which is signed.
constexpr int IndexOfValue(int value) {
    return static_cast<short>(value);
}

}  // namespace game
