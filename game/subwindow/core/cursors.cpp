// Pointing fingers, the mark that invites a tap, and page arrows.

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/seb.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_effect.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace window_kit;

// Each lit arrow comes two frames after its plain one, and ARROW_PLATE is the backing drawn under
// a title-bar arrow.
enum ArrowFrame { ARROW_LEFT, ARROW_RIGHT, ARROW_LEFT_LIT, ARROW_RIGHT_LIT, ARROW_PLATE };

constexpr int ARROW_SIZE = 15;

/// How far a title-bar arrow's touch area reaches past its picture.
struct ArrowReach {
    // Outward is the side facing the window's edge and inward the side facing the title.
    // Draw_titleBarArrow turns them into left and right margins, so one row serves both arrows:
    // type 1 gives the left arrow 80 and 40, and the right arrow 40 and 80.
    int outward, inward, top, bottom;
};
/// By touch range type.
constexpr Array<ArrowReach, 2> ARROW_REACH = {{80, 60, 45, 45}, {80, 40, 45, 20}};

/// How far a finger moves toward its target and back.
constexpr int BOB_REACH = 2;

/// Pixels that a finger has moved toward its target: out for the second half of each period.
int Bob(int cnt) {
    constexpr int PERIOD = 6;
    const int phase = cnt % PERIOD;
    // The remainder keeps the sign of cnt, so a counter below zero needs the second test. Counts 0
    // to 2 give 0, 3 to 5 give 2, and -4 gives 2 as well.
    return phase >= PERIOD / 2 || phase <= -PERIOD / 2 ? BOB_REACH : 0;
}

int ArrowFrameOf(bool isLeft, bool lit) {
    if (isLeft) return lit ? ARROW_LEFT_LIT : ARROW_LEFT;
    return lit ? ARROW_RIGHT_LIT : ARROW_RIGHT;
}

void DrawArrow(Graphics& g, int x, int y, int frame) {
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_SUBWINDOW_ARROW, RESRODOVOVI_IMG_SUBWINDOW_ARROW, frame, x, y);
}

void DrawTouchableArrow(Graphics& g, int x, int y, bool isLeft, int kind, int value, TouchOption* option) {
    // The touch is looked up by the same kind and value that the button is registered with below,
    // so the arrow lights up for its own button; changing one without the other would break that
    // link.
    const int frame = ArrowFrameOf(isLeft, GameView::GetInstance().CheckTouch(kind, value));
    DrawArrow(g, x, y, frame);
    UserData::Draw_touchButton(g, x, y, ARROW_SIZE, ARROW_SIZE, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI,
                               RESRODOVOVI_IMG_SUBWINDOW_ARROW, RESRODOVOVI_SEB_SUBWINDOW_ARROW, frame, kind,
                               value, g.GetOriginX(), g.GetOriginY(), option);
}

}  // namespace

void SubForm::Draw_cursor(Graphics& g, int ox, int oy, int cnt, bool isRight) {
    const int x = isRight ? ox - 8 + Bob(cnt) : ox - 3 - Bob(cnt);
    const int frame = isRight ? 0 : 1;
    GameCommonPack().DrawSeb(g, x, oy - 5, RESRODOVOVICOM_SEB_FINGER_R, frame);
    // The hand takes its room at either end of its bob.
    const Seb::Bounds hand =
        Require(GameCommonPack().GetSeb(RESRODOVOVICOM_SEB_FINGER_R)).GetBoundingRect(frame);
    // This is the leftmost place the hand reaches. Pointing right it starts at ox - 8 and moves
    // away from there, but pointing left it starts at ox - 3 and moves to ox - 5. Widening by
    // BOB_REACH then covers both ends, so the recorded frame stays still while the hand moves.
    const int rest = isRight ? ox - 8 : ox - 3 - BOB_REACH;
    framework::DrawnTexts::AddFrame(g, rest + hand.x, oy - 5 + hand.y, hand.w + BOB_REACH, hand.h,
                                    framework::DrawnFrame::POINTER);
}

void SubForm::Draw_cursorDown(Graphics& g, int ox, int oy, int cnt) {
    DrawPicture(g, GameCommonPack(), RESRODOVOVICOM_IMG_FINGER_D, ox - 4, oy - 8 + Bob(cnt));
}

void SubForm::Draw_btmCursor(Graphics& g, int dx, int dy, int frame) {
    constexpr int BLINK_TIME = 25;
    constexpr int SHOWN_TIME = 15;
    // Within each 25 frames the mark shows for frames 0 to 14 and is gone for 15 to 24, so a
    // caller that counts from zero sees it at once.
    if (frame % BLINK_TIME < SHOWN_TIME)
        DrawSprite(g, CommonPack(), RESCOM_SEB_ARROW01, RESCOM_IMG_ARROW01, 0, dx, dy);
}

void SubForm::Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax,
                                 int updateCnt) {
    Draw_titleBarArrow(g, windowW, windowH, page, pageMax, false, updateCnt, 0);
}

void SubForm::Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax,
                                 bool /*pageMax2_update*/, int updateCnt, int touchRangeType) {
    // With no page there is nowhere to turn to, and the wrap below would divide by zero.
    if (pageMax < 1) return;
    // The type is used as an index without a check, so it must be 0 or 1.
    const ArrowReach& reach = ARROW_REACH[touchRangeType];
    const int sway = updateCnt % 20 < 10 ? 1 : 0;
    for (const bool isLeft : {true, false}) {
        const int direction = isLeft ? -1 : 1;
        // Measured from the window's left edge, a window 230 wide has its arrows at 3 and 209.
        const int x = CENTER_X - windowW / 2 + (isLeft ? 3 : windowW - 21);
        const int y = 134 - windowH / 2;
        TouchOption* option =
            TouchOption::Create()->Margin(isLeft ? reach.outward : reach.inward,
                                          isLeft ? reach.inward : reach.outward, reach.top, reach.bottom);
        // The plate stays at x while the arrow over it sways by a pixel, so it has to be drawn
        // first.
        DrawArrow(g, x, y, ARROW_PLATE);
        // Adding pageMax keeps the remainder from going negative. With three pages, left from page
        // 0 gives (0 + 3 - 1) % 3 = 2, and right from page 2 gives 0. The page shares an integer
        // with VALUE_PAGE, so it must stay clear of that flag's bits.
        DrawTouchableArrow(g, x + direction * sway, y, isLeft, GameView::ID_TOUCH_BUTTON_KEY_UP,
                           GameView::VALUE_PAGE | (page + pageMax + direction) % pageMax, option);
    }
}

void SubForm::Draw_arrowButton(Graphics& g, int ox, int oy, int pageId, bool isLeft, int selectId,
                               int margin_left, int margin_right, int margin_top, int margin_btm,
                               bool drawOnly, std::optional<int> gameViewId,
                               std::optional<int> gameViewValue) {
    // A button that is only drawn registers no touch area and stays unlit even under a finger.
    if (drawOnly) return DrawArrow(g, ox, oy, ArrowFrameOf(isLeft, false));
    // A kind's collision bit is its number modulo 32.
    constexpr int BUTTON_KINDS =
        1 << GameView::ID_TOUCH_BUTTON_KEY_UP % 32 | 1 << GameView::ID_TOUCH_BUTTON2 % 32;
    const int key = GameView::VALUE_KEY | (isLeft ? GameView::KEYID_LEFT : GameView::KEYID_RIGHT);
    // Besides its main value, the button carries the matching arrow key and the row it belongs to,
    // selectId.
    TouchOption* option = TouchOption::Create()
                              ->Margin(margin_left, margin_right, margin_top, margin_btm)
                              ->ExtendValues(Vector<int>{key, GameView::VALUE_SELECT | selectId})
                              ->Collision(BUTTON_KINDS);
    // A caller may replace the kind and the flag separately, but pageId is merged into whichever
    // flag is used.
    DrawTouchableArrow(g, ox, oy, isLeft, gameViewId.value_or(GameView::ID_TOUCH_BUTTON_KEY_UP),
                       gameViewValue.value_or(GameView::VALUE_PAGE) | pageId, option);
}

}  // namespace game
