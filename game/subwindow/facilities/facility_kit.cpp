/*
 * Holds the drawing and key handling that the facility screens share. Captions and names go
 * through DrawLabel, which shrinks them to their room, and figures through DrawNumber or
 * DrawMoney. The cursor functions change the form's select_ and scrollValue_; the list and the
 * buttons read them to place rows, highlight and cursor. Touch areas are registered during drawing
 * and carry the same indices as the keys use, so a row or button that is not drawn registers none.
 */
#include "game/subwindow/facilities/facility_kit.h"

#include <algorithm>

#include "game/ui/loop_frame.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"

namespace game::facility_kit {
namespace {

/// English table texts ask to be centred in a box, but labels are placed by their anchor.
std::string AsOneLine(const std::string& text) {
    constexpr std::string_view CENTRED_IN_BOX = "<po=cm>";
    return SubForm::LT(text.starts_with(CENTRED_IN_BOX) ? text.substr(CENTRED_IN_BOX.size()) : text);
}

}  // namespace

void DrawLabel(Graphics& g, const std::string& text, int x, int y, const LabelStyle& style) {
    const std::string line = AsOneLine(text);
    // A room of 0 means no limit and keeps the size asked for. Otherwise the size is fitted to the
    // room, with FONT_LEAST as the lower limit.
    const int size = style.room > 0
                         ? SubForm::Get_strFitLen_fontSize(g, line, style.size, style.room, FONT_LEAST)
                         : style.size;
    // Keeps shrunken text in the middle of its line: a label of size 12 fitted to 8 moves down by
    // 2.
    y += (style.size - size) / 2;
    if (style.shadow != 0) {
        SubForm::DrawString2_shadow(g, line, x, y, style.color, style.shadow, size, style.anchor);
    } else {
        SubForm::DrawString2_colorAndFontSize(g, line, x, y, style.color, size, style.anchor);
    }
}

void DrawHeading(Graphics& g, const std::string& text, int x, int y, int room) {
    DrawLabel(g, text, x, y, {.color = WHITE, .room = room, .shadow = DEEP_BLUE});
}

int LabelWidth(Graphics& g, const std::string& text, int size) {
    // Measures the same cleaned text that DrawLabel draws, at full size. It knows nothing of a
    // room, so it fits only labels that are not shrunk.
    return SubForm::Get_strLen(g, AsOneLine(text), size);
}

void DrawNumber(Graphics& g, int digits, int value, int x, int y, int anchor) {
    AppData::GetInstance().DrawNumImage(g, digits, value, x, y, 0, anchor);
}

void DrawMoney(Graphics& g, int amount, int right, int y, int digits) {
    AppData::GetInstance().Draw_money(g, right, y, amount, digits, RIGHT);
}

void DrawTinyLevel(Graphics& g, int level, int x, int y) {
    constexpr int LEVEL_FRAME = 13;
    GameCommonPack().DrawSeb(g, x, y, DIGITS_TINY, LEVEL_FRAME);
    DrawNumber(g, DIGITS_TINY, level, x + 9, y, LEFT);
}

int StatFigure(int stat, int value) {
    // The cap comes before the conversion to a speed, so no value above the maximum reaches it.
    value = std::min(value, PlayerData::PARAMSTATUS_MAXVALUE);
    return stat == PlayerData::PARAM_STATUS_04_BALLSPEED ? PlayerData::Get_ballSpeed_fromParam(value) : value;
}

int StatFigureGain(int stat, int value, int gain) {
    if (stat != PlayerData::PARAM_STATUS_04_BALLSPEED) return gain;
    // Converts both ends and subtracts, because the gain in points is not a gain in speed. The cap
    // applies to both, so a value already at the maximum yields 0. Other figures return their gain
    // without a cap.
    return StatFigure(stat, value + gain) - StatFigure(stat, value);
}

void DrawStatFigure(Graphics& g, int digits, int stat, int value, int right, int y, bool unitAfter) {
    if (stat == PlayerData::PARAM_STATUS_04_BALLSPEED) {
        AppData& apdat = AppData::GetInstance();
        const int speed = StatFigure(stat, value);
        if (unitAfter) {
            // Makes the digits end at `right` and puts the unit behind them, so that speeds line
            // up with figures that have no unit. If the digits are 18 wide and `right` is 100,
            // drawing starts at 82. In the other case the unit is included in what ends at
            // `right`.
            apdat.Draw_speedValue(g, right - apdat.NumImageWidth(g, digits, speed), y, speed, digits, LEFT);
        } else {
            apdat.Draw_speedValue(g, right, y, speed, digits, RIGHT);
        }
    } else {
        DrawNumber(g, digits, StatFigure(stat, value), right, y);
    }
}

void DrawPlate(Graphics& g, int x, int y, int w, const std::string& caption) {
    SubForm::Draw_editCategory(g, x, y, SubForm::LT(caption), w);
}

void DrawHeaderBar(Graphics& g, int x, int y, int w) {
    constexpr int CAP = 6, MIDDLE = 36, HEIGHT = 16;
    // Splits the picture into two caps of 6 and a middle of 36, so only the middle has to stretch
    // and the ends keep their shape at any width.
    AppData::GetInstance().Draw_extendImg_yoko(g, GamePack().GetImage(RESRODOVOVI_IMG_SUBJECT_BAR), x, y, w,
                                               HEIGHT, {0, 0, CAP, HEIGHT}, {CAP, 0, MIDDLE, HEIGHT},
                                               {CAP + MIDDLE, 0, CAP, HEIGHT});
}

int DrawBottomBand(Graphics& g) {
    constexpr int CAP = 5, MIDDLE = 280, H = RodovoviForm::BTMBAR_H;
    const GameView& view = GameView::GetInstance();
    // Subtracting the origin keeps the band at the bottom of the screen wherever the window
    // stands. With a height of 240, a band of 20 and an origin of 30, top is 190, which is 220 on
    // screen. The caller gets the value in its own coordinates.
    const int top = view.GetGameHeight() - H - g.GetOriginY();
    const ImageExpandScope exact(0);
    AppData::GetInstance().Draw_extendImg_yoko(
        g, GameCommonPack().GetImage(RESRODOVOVICOM_IMG_BTMBAR), -g.GetOriginX(), top,
        view.GetGameWidth() + 1, H, {0, 0, CAP, H}, {CAP, 0, MIDDLE, H}, {CAP + MIDDLE, 0, CAP, H});
    return top;
}

void DrawImage(Graphics& g, int img, int x, int y) {
    DrawPicture(g, GamePack(), img, x, y);
}

void DrawFrame(Graphics& g, int seb, int frame, int x, int y) {
    GamePack().DrawSeb(g, x, y, seb, frame);
}

int Hop::Lift(int height) const {
    // framesLeft_ counts down while the parabola wants the time passed, hence the subtraction. At
    // rest the height is 0, so callers need not check first.
    return IsRunning() ? static_cast<int>(GameUtil::GetParabolaValue(height, TIME, TIME - framesLeft_)) : 0;
}

Pose Cheering(int count) {
    return {CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, LoopFrame(count, 12, 6), Player::FLAG_FACE_GLAD};
}

void DrawFigure(Graphics& g, PlayerData& student, Point feet, const Pose& pose) {
    Player::Draw_subWindow(g, feet.x, feet.y, FigureAnimation(pose.family, pose.facing), pose.frame, student,
                           FIGURE_WITHOUT_GEAR | pose.flags);
}

void DrawFigureWithShadow(Graphics& g, PlayerData& student, Point feet, const Pose& pose) {
    Player::Draw_shadow(g, feet.x, feet.y);
    DrawFigure(g, student, feet, pose);
}

void DrawCharacterHead(Graphics& g, int winCharaId, int x, int y, int size) {
    constexpr int FACE_HEIGHT = 14;
    const ClipScope clip(g, x, y, size, size);
    // The character is drawn 14 pixels below the middle of the square, which brings the face into
    // the clipped part and leaves the body outside.
    SubForm::Draw_windowChara(g, winCharaId, SubForm::WINDOWCHARA_SEB_TATI, 0, 0, x + size / 2,
                              y + size / 2 + FACE_HEIGHT);
}

void DrawPlaceInLineUp(Graphics& g, const PlayerData& member, int x, int y) {
    const int order = member.Get_order();
    SubForm::Draw_battingOrder(g, x, y, order + 1);
    // An order of -1 means no place in the line-up: the number drawn is then 0 and the icon -1,
    // whatever position the member plays. Otherwise the order counts from 0 and is shown from 1.
    SubForm::Draw_icon(g, x + 13, y, SubForm::ICON_PLAYER_DEFFENCE_LONG,
                       order == -1 ? -1 : member.Get_deffenceId());
}

bool DecideRepeated() {
    return Canvas::GetInstance().CheckKeyRepeat(Canvas::KEY_SELECT);
}

bool CycleSelection(SubForm& form, int first, int last) {
    const int step = VerticalKeyStep();
    // An empty list arrives as last = -1 and stops here, before the wrap could select a row that
    // does not exist.
    if (step == 0 || last < first) return false;
    const int next = form.select_ + step;
    // Wraps at both ends: in 0 to 4, a step down from 4 gives 0 and a step up from 0 gives 4. A
    // selection from outside the range also lands on one of the ends, or on the row it steps onto.
    form.select_ = next < first ? last : next > last ? first : next;
    return true;
}

void MoveGridCursor(SubForm& form, int count, int columns, int shown, int from) {
    const Canvas& canvas = Canvas::GetInstance();
    const int step = columns * VerticalKeyStep() + canvas.CheckKeyRepeat(Canvas::KEY_RIGHT) -
                     canvas.CheckKeyRepeat(Canvas::KEY_LEFT);
    if (step == 0 || count == 0) return;
    // If something other than a cell is selected, such as a button, the move starts from `from`.
    const int cell = form.select_ >= 0 && form.select_ < count ? form.select_ : from;
    // The grid stops at its ends instead of wrapping. With 10 cells in 4 columns, a step down from
    // cell 7 would reach 11 and lands on 9, the last cell.
    form.select_ = std::clamp(cell + step, 0, count - 1);
    const int line = form.select_ / columns;
    form.scrollValue_ = std::clamp(form.scrollValue_, line - shown + 1, line);
}

void DrawButton(Graphics& g, const SubForm& form, int x, int y, int w, int selectStrId, int index,
                TouchOption* option) {
    constexpr int HEIGHT = 18;
    const bool selected = form.select_ == index;
    // The index is joined to VALUE_SELECT by bits, so it must not use the bits of that flag.
    UserData::Draw_selectButton_touch(g, x, y, w, HEIGHT, selectStrId, selected, GameView::ID_TOUCH_BUTTON2,
                                      GameView::VALUE_SELECT | index, g.GetOriginX(), g.GetOriginY(), option);
    if (selected) SubForm::Draw_cursor(g, x - 2, y + HEIGHT / 2, form.frame_);
}

TouchOption* Reach(int margin, int sharedKind, int flags) {
    // A kind's collision bit is its number modulo 32.
    return TouchOption::Create(flags)
        ->Margin(margin, margin, margin, margin)
        ->Collision(1 << sharedKind % 32);
}

void AddHoldToDecide() {
    GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY | GameView::KEYID_SELECT,
                       TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));
}

void ListLayout::MoveCursor(SubForm& form, int count) const {
    // The scroll follows only when a key has moved the selection, so dragging the list is not
    // undone on the next frame.
    if (CycleSelection(form, 0, count - 1)) form.ScrollUpdate(count, shown);
}

void ListLayout::Draw(Graphics& g, const SubForm& form, int count,
                      const std::function<void(int, int)>& drawRow) const {
    // Only a list with more rows than fit gets the other kind of touch area.
    const int kind = count > shown ? GameView::ID_SLIST : GameView::ID_LIST;
    for (int index = form.scrollValue_; index < std::min(count, form.scrollValue_ + shown); ++index) {
        // Rows are placed relative to the scroll: with y 84, a pitch of 18 and a scroll of 2, row
        // 4 stands at 84 + 18 * 2 = 120.
        const int top = y + pitch * (index - form.scrollValue_);
        drawRow(index, top);
        // One pixel less than the pitch, so the areas of neighbouring rows do not touch.
        GameView::AddTouch(g, kind, x, top, w, pitch - 1, GameView::VALUE_SELECT | index,
                           TouchOption::Create(touchFlags));
        // Drawn after the row, so the row's own background cannot cover the cursor.
        if (index == form.select_) SubForm::Draw_cursor(g, x - 2, top + pitch / 2, form.frame_);
    }
    AppData::GetInstance().DrawVerticalScroll2(g, x + w + 5, y + 1, 5, Height() - 2, form.scrollValue_,
                                               count - 1, shown);
}

}  // namespace game::facility_kit
