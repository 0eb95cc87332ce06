/*
 * Holds the drawing, paying and key handling that the school's windows share, mostly as thin
 * layers over AppData, UserData, SubForm and GameView. Nothing is stored here: the cursor and the
 * scroll position live in the caller's SubForm, and a scene's timing in its SceneClock. Text given
 * to DrawText, TextWidth, DrawSpeech and DrawRemark is put through SubForm::LT inside, so callers
 * pass the untranslated string. Rows and buttons register their touch areas as they are drawn, so
 * they must be drawn in each frame in which they should respond.
 */
#include "game/subwindow/school/school_kit.h"

#include <algorithm>

#include "resources/rodovovi_digest.h"
#include "resources/rodovovi_event.h"

namespace game::school_kit {
namespace {

constexpr int BUTTON_WIDTH = 73;
constexpr int BUTTON_HEIGHT = 18;

// The two public callers both ask for an explanation and differ only in `pay`, which decides
// whether the cost is also taken.
bool CheckPay(int costType, int cost, bool explain, bool pay) {
    return UserData::GetInstance().CheckPay_costType_value(costType, cost, explain, pay,
                                                           UserData::RECORD_ID_ELSE);
}

}  // namespace

void DrawText(Graphics& g, const std::string& text, int x, int y, const LabelStyle& style) {
    const std::string shown = SubForm::LT(text);
    int size = style.size;
    // A room of 0 means no limit. Otherwise the font shrinks towards FONT_LEAST until the text
    // fits.
    if (style.room > 0) {
        // The colour tags are removed for measuring only, since they take no space on the screen.
        // The text drawn below still has them.
        size = SubForm::Get_strFitLen_fontSize(g, AppData::Get_removeColorTagStr(shown), size, style.room,
                                               FONT_LEAST);
        // Moves smaller text down by half the difference to keep it centred in its row: from size
        // 12 to 9 it drops by 3 / 2 = 1 pixel.
        y += (style.size - size) / 2;
    }
    if (style.shadow != 0) {
        SubForm::DrawString2_shadow(g, shown, x, y, style.color, style.shadow, size, style.anchor);
    } else {
        SubForm::DrawString2_colorAndFontSize(g, shown, x, y, style.color, size, style.anchor);
    }
}

// Measures at exactly the given size, without the shrinking that DrawText applies when a style has
// a room.
int TextWidth(Graphics& g, const std::string& text, int size) {
    return SubForm::Get_strLen(g, SubForm::LT(text), size);
}

void DrawNumber(Graphics& g, int digits, int64_t value, int x, int y, int anchor) {
    AppData::GetInstance().DrawNumImage(g, digits, value, x, y, 0, anchor);
}

void DrawTinyGain(Graphics& g, int value, int x, int y, int anchor) {
    constexpr int PLUS_FRAME = 10;
    AppData::GetInstance().Draw_plusValue(g, x, y, value, DIGITS_TINY, anchor, PLUS_FRAME, 0);
}

int TinyGainWidth(Graphics& g, int value) {
    AppData& apdat = AppData::GetInstance();
    // The plus sign takes a digit's cell.
    return apdat.NumImageWidth(g, DIGITS_TINY, 0) + apdat.NumImageWidth(g, DIGITS_TINY, value);
}

void DrawLevel(Graphics& g, int level, int x, int y) {
    constexpr int LEVEL_FRAME = 13;
    DrawSprite(g, GameCommonPack(), DIGITS_TINY, RESRODOVOVICOM_IMG_NUMBER15, LEVEL_FRAME, x, y + 2);
    DrawNumber(g, RESRODOVOVICOM_SEB_NUMBER13, level, x + 10, y);
}

void DrawAssistPoints(Graphics& g, int x, int y, int anchor) {
    UserData::Draw_teamParam(g, x, y, UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_ASSIST),
                             anchor, UserData::TEAMPARAMID_ASSIST, UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
}

bool CanPay(int costType, int cost) {
    // Unlike the two functions below, this asks for no explanation, so it suits code that only
    // needs to know, such as drawing.
    return UserData::GetInstance().CanPay_costType_value(costType, cost);
}

bool CanPayOrExplain(int costType, int cost) {
    return CheckPay(costType, cost, true, false);
}

// This call also takes the cost, so a caller must not charge for it again.
bool PayOrExplain(int costType, int cost) {
    return CheckPay(costType, cost, true, true);
}

void MoveCursorByKeys(SubForm& form, int count, int shown) {
    // Without a key the list stays where the scroll bar has put it.
    if (VerticalKeyStep() != 0) form.ScrollControl(count, shown);
}

void ChooseButtonByKeys(SubForm& form) {
    const Canvas& canvas = Canvas::GetInstance();
    // Left and right together cancel out. With two buttons either key means the other one, so
    // select_ must be 0 or 1 on entry: a 2 would become -1.
    if (canvas.CheckKeyRepeat(Canvas::KEY_LEFT) != canvas.CheckKeyRepeat(Canvas::KEY_RIGHT))
        form.select_ = 1 - form.select_;
}

// The end is exclusive. With 12 rows, a scroll of 8 and 5 shown, it is 12 rather than 13, so rows
// 8 to 11 are drawn.
int VisibleEnd(const SubForm& form, int count, int shown) {
    return std::min(count, form.scrollValue_ + shown);
}

void AddRowTouch(Graphics& g, int x, int y, int w, int h, int index, bool scrolls, bool marked) {
    // The index is merged into the same integer as VALUE_SELECT, so it must stay below that flag's
    // bits.
    GameView::AddTouch(g, scrolls ? GameView::ID_SLIST : GameView::ID_LIST, x, y, w, h,
                       GameView::VALUE_SELECT | index,
                       marked ? TouchOption::Create(TouchOption::FLAG_MARKER) : nullptr);
}

void DrawScrollBar(Graphics& g, const SubForm& form, int x, int y, int h, int count, int shown) {
    // The bar takes the last row's index, not the number of rows: 12 rows pass 11, and an empty
    // list passes -1.
    AppData::GetInstance().DrawVerticalScroll2(g, x, y, 5, h, form.scrollValue_, count - 1, shown);
}

void AddHoldToDecide() {
    GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY | GameView::KEYID_SELECT);
}

void DrawButton(Graphics& g, const SubForm& form, int x, int y, int selectStrId, int index,
                TouchOption* option) {
    // The same index marks the button as selected and is sent when it is touched, so it must match
    // the values that select_ takes.
    const bool selected = form.select_ == index;
    UserData::Draw_selectButton_touch(g, x, y, BUTTON_WIDTH, BUTTON_HEIGHT, selectStrId, selected,
                                      GameView::ID_TOUCH_BUTTON2, GameView::VALUE_SELECT | index,
                                      g.GetOriginX(), g.GetOriginY(), option);
    if (selected) SubForm::Draw_cursor(g, x, y + BUTTON_HEIGHT / 2, form.frame_);
}

void DrawYesNoButtons(Graphics& g, const SubForm& form, int y) {
    DrawButton(g, form, 30, y, SubForm::SELECT_STRID_YES, BUTTON_YES);
    DrawButton(g, form, 138, y, SubForm::SELECT_STRID_NO, BUTTON_NO);
}

void DrawScenePrompt(Graphics& g, const SceneClock& clock, int x, int y) {
    if (clock.IsWaiting()) SubForm::Draw_btmCursor(g, x, y, clock.Overtime());
    // Added from the first frame, well before the cursor shows, because SceneClock also uses a
    // press to skip a step.
    AddTapToDecide();
}

void DrawFigure(Graphics& g, PlayerData& student, int x, int y, const Pose& pose) {
    // The lift is added to y here alone. With y at 140 and a lift of -6 the figure stands at 134,
    // while DrawFigureWithShadow leaves the shadow at 140.
    Player::Draw_subWindow(g, x, y + pose.lift, FigureAnimation(pose.family, pose.facing), pose.frame,
                           student, FIGURE_WITHOUT_GEAR | pose.flags);
}

void DrawFigureWithShadow(Graphics& g, PlayerData& student, int x, int y, const Pose& pose) {
    // The shadow comes first so that the figure covers it.
    Player::Draw_shadow(g, x, y);
    DrawFigure(g, student, x, y, pose);
}

int StageLeft() {
    // The stage picture is centred on the screen, so its left edge follows from its width. Figures
    // placed from here move with the stage if the picture changes.
    return CENTER_X - Require(EventPack().GetImage(RESRODOVOVIEVENT_IMG_BACK04)).GetWidth() / 2;
}

void DrawOnlookers(Graphics& g, int y, bool cheering, int frame) {
    int x = StageLeft();
    for (const int chara : {MANAGER, COACH}) {
        // Stepping before drawing puts the first onlooker one pitch in from the stage's edge and
        // the second two pitches in.
        x += FIGURE_PITCH;
        // Until they cheer, the onlookers hold frame 0 of the walk, whatever frame the caller
        // passes.
        SubForm::Draw_windowChara_sebF(g, chara, cheering ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK,
                                       FACING_RIGHT, cheering ? frame : 0, x, y,
                                       FIGURE_WITHOUT_GEAR | (cheering ? Player::FLAG_FACE_GLAD : 0));
    }
}

void DrawPrincipal(Graphics& g, int x, int y, bool applauding, int count) {
    SubForm::Draw_windowChara(g, PRINCIPAL,
                              applauding ? SubForm::WINDOWCHARA_SEB_APPLAUSE : SubForm::WINDOWCHARA_SEB_TATI,
                              FACING_LEFT, count, x, y);
}

void DrawSpeech(Graphics& g, const std::string& text, int x, int y) {
    SubForm::DrawFukidashi_height18(
        g, SubForm::LT(text), x, y,
        SubForm::CaptionColors{OpaqueColor(0, 20, 213), OpaqueColor(158, 158, 158)});
}

void DrawRemark(Graphics& g, const std::string& text, int x, int y, int padding, int size) {
    constexpr int CAP = 10, MIDDLE = 96, HEIGHT = 14;
    // The caps keep their 10 pixels and the middle part stretches. A text 50 wide with a padding
    // of 20 makes a balloon 70 wide. The width must be measured at the size used for drawing
    // below.
    AppData::GetInstance().Draw_extendImg_yoko(g, DigestPack().GetImage(RESRODOVOVIDIGEST_IMG_REMARK_BALLOON),
                                               x, y, TextWidth(g, text, size) + padding, HEIGHT,
                                               {0, 0, CAP, HEIGHT}, {CAP, 0, MIDDLE, HEIGHT},
                                               {CAP + MIDDLE, 0, CAP, HEIGHT});
    // Half the padding goes to the left, rounded up, so 7 gives 4. Text smaller than FONT_SMALL
    // moves down by the difference, which keeps its lower edge level.
    DrawText(g, text, x + (padding + 1) / 2, y + 3 + FONT_SMALL - size,
             {.color = AppData::COLOR_FUKIDASHI1, .size = size, .shadow = AppData::COLOR_FUKIDASHI2});
}

}  // namespace game::school_kit
