// What a touch region is and what it sets. Reach these through GameView.
#pragma once

#include "framework/app/key_ids.h"
#include "game/forward.h"

namespace game {

/// Holds the key ids too, since a key region carries one as its value.
struct TouchIds : framework::KeyIds {
    // Kinds of region
    static constexpr int ID_TITLEMENU = 0;
    // The kind numbers are positions in TOUCHPARAMS, so renumbering one means moving its row
    // there. Kind 1, for example, reads the second row, with margins 100, 100, 120 and 20.
    static constexpr int ID_DLGPAGE = 1;
    static constexpr int ID_DLGCMD = 2;
    static constexpr int ID_DLGSEL = 3;
    // Unlike the other three key kinds, this one has collision off in TOUCHPARAMS.
    static constexpr int ID_KEYCLICK = 4;
    static constexpr int ID_KEYPRESS = 5;
    static constexpr int ID_KEYDOWN = 6;
    static constexpr int ID_KEYUP = 7;
    static constexpr int ID_MAINMENU = 8;
    static constexpr int ID_SUBMENU = 9;
    // Belongs to LIST_ROW_KINDS but not to the rows that ScrollList gathers, so it gets no edge
    // widening and no auto-scroll areas.
    static constexpr int ID_LIST = 10;
    // The one row kind that ScrollList widens, both at the list's edges and when the scroll bar is
    // idle. Its right margin of -10 pulls the region in on that side.
    static constexpr int ID_SLIST = 11;
    static constexpr int ID_VSCROLLBAR = 12;
    // An auto-scroll area above or below a list, not a button on the bar. It exists only while an
    // edge row or the area itself is touched.
    static constexpr int ID_VSCROLLBTN = 13;
    // ScrollList passes over this bar, so it neither supplies auto-scroll areas nor gets moved
    // aside when idle.
    static constexpr int ID_VSCROLLBAR2 = 14;
    static constexpr int ID_VSCROLLBAR3 = 15;
    // Three cells make a line: with indexes 0 to 11, cells 0 to 2 are the first line and 9 to 11
    // the last.
    static constexpr int ID_SLIST_3LINE = 16;
    // ScrollList treats it as ID_SLIST_3LINE, with the same area kind and the same three cells to
    // a line.
    static constexpr int ID_SLIST_3LINE_REPEAT = 17;
    static constexpr int ID_VSCROLLBAR_3LINE = 18;
    static constexpr int ID_VSCROLLBTN_3LINE = 19;
    static constexpr int ID_VSCROLLBAR4 = 20;
    static constexpr int ID_SLIST_4LINE = 21;
    static constexpr int ID_SLIST_4LINE_REPEAT = 22;
    static constexpr int ID_VSCROLLBAR_4LINE = 23;
    static constexpr int ID_VSCROLLBTN_4LINE = 24;
    // Covers the whole view and is added when some region can be marked. Its option lets it carry
    // FLAG_THROUGH.
    static constexpr int ID_UNMARKER = 25;
    static constexpr int ID_CAMERA = 26;
    static constexpr int ID_ARROW = 27;
    static constexpr int ID_TRACKBAR = 28;
    static constexpr int ID_PLUS = 29;
    static constexpr int ID_MINUS = 30;
    static constexpr int ID_OVER = 31;
    static constexpr int ID_ARROWPRESS = 32;
    static constexpr int ID_ARROWPRESS_L = 33;
    static constexpr int ID_ARROWPRESS_R = 34;
    static constexpr int ID_NOTES = 35;
    static constexpr int ID_ARROW_UD = 36;
    static constexpr int ID_RECT = 37;
    static constexpr int ID_RECT_NOTSELECT = 38;
    // Neither this kind nor ID_VSCROLLBAR5 is in SCROLL_BAR_KINDS, so ScrollList does not take
    // them for the list's bar.
    static constexpr int ID_VSCROLLBAR4_2 = 39;
    static constexpr int ID_VSCROLLBAR5 = 40;
    // Counts when the first and last rows are sought, but is not widened itself.
    static constexpr int ID_SLIST2 = 41;
    static constexpr int ID_ARROW2 = 42;
    static constexpr int ID_DLGPAGE2 = 43;
    static constexpr int ID_ARROWPRESS2 = 44;
    static constexpr int ID_DRUG_CLICK = 45;
    static constexpr int ID_DRUG_SEL = 46;
    // The only kind that shares overlaps yet may reach past the edges of the view.
    static constexpr int ID_ENTER = 47;
    static constexpr int ID_UP = 48;
    static constexpr int ID_DEBUG = 49;
    static constexpr int ID_SKIP = 50;
    static constexpr int ID_DIALOG = 51;
    static constexpr int ID_HITTEST = 52;
    static constexpr int ID_SLOW = 53;
    static constexpr int ID_CAPTCHA = 54;
    static constexpr int ID_HIDE = 55;
    // A region kind, numbered apart from the effect ids: TouchEffect::ID_MATCH_INFO is 5.
    static constexpr int ID_MATCH_INFO = 56;
    static constexpr int ID_TOUCH_BUTTON = 57;
    static constexpr int ID_TOUCH_BUTTON_NOTSELECT = 58;
    static constexpr int ID_TOUCH_BUTTON2 = 59;
    static constexpr int ID_TOUCH_BUTTON2_NOTSELECT = 60;
    static constexpr int ID_TOUCH_BUTTON_KEY_UP = 61;
    static constexpr int ID_TOUCH_BUTTON_KEY_ON = 62;
    static constexpr int ID_TOUCH_TEST = 63;
    // The highest kind, 64, which is why TOUCHPARAMS has 65 rows. A further kind needs a row and a
    // larger array.
    static constexpr int ID_BUILD_SELECTMARK = 64;

    // Value types. A region's value is one of them plus an index in the lower 16 bits.
    static constexpr int VALUE_KEY = 0x10000;
    // With index 5 the value is 0x20005, and IndexOfValue returns 5. Indexes must fit in -32768 to
    // 32767.
    static constexpr int VALUE_SELECT = 0x20000;
    // Types are numbers, not flags: 0x30000 holds the bits of both VALUE_KEY and VALUE_SELECT, so
    // compare the whole upper part rather than testing a bit.
    static constexpr int VALUE_SELMENU = 0x30000;
    static constexpr int VALUE_SCROLL = 0x40000;
    static constexpr int VALUE_BUILDCATEGORY = 0x50000;
    static constexpr int VALUE_QUALITY = 0x60000;
    static constexpr int VALUE_GAMESPEED = 0x70000;
    static constexpr int VALUE_BGM_VOLUME = 0x80000;
    static constexpr int VALUE_SE_VOLUME = 0x90000;
    static constexpr int VALUE_CURRENCY = 0xA0000;
    static constexpr int VALUE_ORIENTATION = 0xB0000;
    static constexpr int VALUE_UDARROWCNT = 0xC0000;
    static constexpr int VALUE_ORVANEAD = 0xD0000;
    static constexpr int VALUE_EDIT_MENU = 0xE0000;
    static constexpr int VALUE_EDIT_FORMENU = 0xF0000;
    // From here the type number needs more than four bits, so a mask of 0xF0000 would read this
    // one as zero.
    static constexpr int VALUE_EDIT_FCHA = 0x100000;
    static constexpr int VALUE_EDIT_FCHA2 = 0x110000;
    static constexpr int VALUE_EDIT_FTYPE = 0x120000;
    static constexpr int VALUE_EDIT_MEMCHA = 0x130000;
    static constexpr int VALUE_EDIT_MEMCHA2 = 0x140000;
    static constexpr int VALUE_EDIT_FORMENU_SCROLL = 0x150000;
    static constexpr int VALUE_PAGE = 0x160000;
    static constexpr int VALUE_PAGE2 = 0x170000;
    static constexpr int VALUE_VALUE1 = 0x180000;
    static constexpr int VALUE_VALUE2 = 0x190000;
    static constexpr int VALUE_VALUE3 = 0x1A0000;
    static constexpr int VALUE_TITLE_AD_OFF = 0x1B0000;
    static constexpr int VALUE_PRESS_FAQ = 0x1C0000;
    static constexpr int VALUE_SELECT2 = 0x1D0000;
    static constexpr int VALUE_TOP_MENU_SELECT = 0x1E0000;
    static constexpr int VALUE_RANK_MENU_SELECT = 0x1F0000;
    static constexpr int VALUE_FOR_RENT = 0x200000;
    static constexpr int VALUE_MATCHPOLICY_SELECT = 0x210000;
    static constexpr int VALUE_MATCHPOLICY_CANCEL = 0x220000;
    static constexpr int VALUE_MATCHITEM_SELECT = 0x230000;
    static constexpr int VALUE_MATCHITEM_CANCEL = 0x240000;
    static constexpr int VALUE_MATCHITEM_PAGE = 0x250000;
    static constexpr int VALUE_SHOTINFO = 0x260000;
    static constexpr int VALUE_MATCHPOLICY = 0x270000;
    static constexpr int VALUE_MATCHITEM = 0x280000;
    static constexpr int VALUE_MAINMENU = 0x290000;
    static constexpr int VALUE_EDIT_SELECT_TOP = 0x2A0000;
    static constexpr int VALUE_EDIT_SELECT_TOP_DISP = 0x2B0000;
    static constexpr int VALUE_EDIT_SELECT_ORDER = 0x2C0000;
    // The highest type; the next free one is 0x2E0000, since types go up in steps of 0x10000.
    static constexpr int VALUE_EDIT_SELECT_DEFFENCE = 0x2D0000;
};

}  // namespace game
