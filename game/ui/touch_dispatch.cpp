// GameView: what a touch does, by the kind of region that it lands on.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_kinds.h"

namespace game {
namespace {

constexpr int DOWN = TouchEvent::TYPE_DOWN;
constexpr int UP = TouchEvent::TYPE_UP;
constexpr int ENTER = TouchEvent::TYPE_ENTER;
constexpr int CLICK = TouchEvent::TYPE_CLICK;
constexpr int ON = TouchEvent::TYPE_ON;

constexpr int NO_CURSOR = -1;

int KeyBit(int value) {
    return 1 << (value & 31);
}

/// One event on one region, with the handlers of all kinds.
class Touch : TouchIds {
public:
    Touch(GameView& view, const TouchEvent& e)
        : view_(view),
          canvas_(Canvas::GetInstance()),
          e_(e),
          region_(Require(e.component)),
          value_(region_.value) {}

    void Handle();

private:
    // ---- Values and keys ----

    bool Is(int type) const { return e_.type == type; }
    bool IsReleased() const { return Is(TouchEvent::TYPE_LOST) || Is(TouchEvent::TYPE_CANCEL); }
    /// A value without a type is the id of a key.
    bool IsKey() const { return (value_ & VALUE_KIND_MASK) == 0; }
    int Key() const { return GameView::GetKey(region_, value_ == 0 ? Canvas::KEY_SELECT : KeyBit(value_)); }
    int DecideKey() const { return GameView::GetKey(region_, Canvas::KEY_SELECT); }
    void Write() const { GameView::Set(value_, &region_); }
    void Write(int type, int value) const { GameView::Set(type, value, &region_); }
    void WriteOrClick() const { IsKey() ? canvas_.KeyClick(Key()) : Write(); }
    void WriteOrPress(bool pulse) const { IsKey() ? canvas_.KeyDown(Key(), pulse) : Write(); }

    // ---- Buttons ----

    /// The cursor follows the finger.
    void OnTouchRect_notSelect() const {
        if (Is(ENTER) || Is(UP)) Write();
    }

    /// The same, and lifting the finger clicks `key`.
    void OnTouchRect(int key) const {
        OnTouchRect_notSelect();
        if (Is(UP)) canvas_.KeyClick(key);
    }

    void OnTouchTitleMenu() const {
        TouchValueAccessor* top = GameView::GetTouchValueAccessor();
        if (Is(ENTER) && top) top->SetTouchValue(VALUE_SELMENU, value_);
        if (Is(UP)) canvas_.KeyClick(DecideKey());
    }

    void OnTouchKeyPress() const {
        if (Is(DOWN) || Is(ON)) WriteOrPress(Is(ON));
        if (IsReleased() && IsKey()) canvas_.KeyUp(Key());
    }

    void OnTouchMainMenu() const {
        if (!view_.GetComponentId(ID_SUBMENU)) return OnTouchRect(Canvas::KEY_SELECT);
        if (!Is(ENTER) && !Is(UP)) return;
        FormManager& forms = FormManager::GetInstance();
        for (const auto& form : forms.formStack_) {
            auto* menu = dynamic_cast<SubForm*>(form.get());
            if (!menu || menu->type_ != SubForm::TYPE_MAIN_MENU) continue;
            if (GameView::Get(*menu, value_) == IndexOfValue(value_)) return;
            if (forms.GetTopForm() != form) forms.Pop();
            return GameView::Set(*menu, value_, &region_);
        }
    }

    // ---- Arrows ----

    void EchoArrow(int texture, bool leftwards) const {
        constexpr float SPEED = 10;
        view_.AddEffect(TouchEffect::ID_BUTTON, region_.paintX, region_.paintY, texture, &region_).vx_ =
            leftwards ? -SPEED : SPEED;
    }

    void TurnPage() const {
        Write();
        canvas_.KeyClick(KeyBit(value_));
    }

    /// The key that a page arrow turns the page with.
    static int PageDirection(const TouchComponent& arrow) {
        const int value = arrow.value;
        if ((value & VALUE_KIND_MASK) == VALUE_PAGE && arrow.option && !arrow.option->args.IsEmpty()) {
            return arrow.option->args[0];
        }
        return value == 0 ? KEYID_LEFT : value == 1 ? KEYID_RIGHT : value;
    }

    void OnTouchDlgPage() const {
        if (!Is(CLICK)) return;
        TurnPage();
        const int direction = PageDirection(region_);
        if (direction == KEYID_LEFT) EchoArrow(GameView::TEX_LEFT_ARW_L, true);
        if (direction == KEYID_RIGHT) EchoArrow(GameView::TEX_RIGHT_ARW_L, false);
    }

    std::optional<int> ArrowKey() const {
        if (IsKey()) return Key();
        if (region_.id == ID_ARROWPRESS) return std::nullopt;
        return GameView::GetKey(region_,
                                region_.id == ID_ARROWPRESS_L ? Canvas::KEY_LEFT : Canvas::KEY_RIGHT);
    }

    void OnTouchArrowPress() const {
        const std::optional<int> key = ArrowKey();
        if (Is(DOWN) && !IsKey()) Write();
        if (Is(DOWN) && key) canvas_.KeyDown(*key);
        if (IsReleased() && key) canvas_.KeyUp(*key);
        if (Is(CLICK)) {
            EchoArrow(
                IsOneOf(region_.paintFrame, {0, 3}) ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L,
                value_ == KEYID_LEFT || region_.id == ID_ARROWPRESS_L);
        }
    }

    // ---- Rows and the mark ----

    bool IsMarked() const { return GameView::CheckMarker(region_.GetKey()); }

    /// The touch lifted off the control that the region stands for, on the room it reaches over beside it.
    bool IsOffFace() const {
        if (region_.faceWidth <= 0 || region_.faceHeight <= 0) return false;
        return !GameView::CheckHitPointRect(view_.lastTouchX, view_.lastTouchY, region_.faceX, region_.faceY,
                                            region_.faceWidth, region_.faceHeight);
    }

    /// Another region of the same kind could take the mark: the player has a choice to make.
    bool HasRival() const {
        return std::any_of(
            view_.components_.begin(), view_.components_.end(), [this](const TouchComponent* c) {
                return c != &region_ && c->id == region_.id && c->Check(TouchOption::FLAG_MARKER);
            });
    }

    /// True when the region takes the mark now. A region drawn selected holds the mark, so that a tap on its
    /// control answers at once; but where it reaches over something else, as a dialog's button reaches over
    /// the message, a tap there, beside the control, is no answer while there is a choice: it only takes the
    /// mark as a tap would, and the next tap answers.
    bool TakeMark() const {
        if (!region_.Check(TouchOption::FLAG_MARKER)) return false;
        if (IsMarked() && !(view_.markShown_ && IsOffFace() && HasRival())) return false;
        view_.markComponentKey_ = region_.GetKey();
        view_.markShown_ = false;
        return true;
    }

    /// Where rows can be marked, the first tap selects and the second decides.
    void OnTouchList() const {
        OnTouchRect_notSelect();
        if (Is(UP) && !TakeMark()) canvas_.KeyClick(DecideKey());
    }

    /// Holding the marked cell decides over and over.
    void OnTouchScrollList_repeat() const {
        bool& repeating = view_.isTouchOnStart_;
        OnTouchRect_notSelect();
        if (Is(UP) && !TakeMark() && repeating) {
            GameView::ClearMarker();
            repeating = false;
        }
        // A press also ends when its cell goes away under the finger, as when a refusal opens over the
        // shelf: the release then reaches another window, and the next tap must only select.
        if (Is(TouchEvent::TYPE_LEAVE) || Is(TouchEvent::TYPE_MOVE) || Is(TouchEvent::TYPE_CANCEL))
            repeating = false;
        if (!Is(ON)) return;
        Write();
        if (IsMarked()) repeating = true;
        if (!repeating) return;
        canvas_.KeyClick(DecideKey());
        view_.touchOn_x_ = e_.x;
        view_.touchOn_y_ = e_.y;
    }

    /// This region sees a touch first, and looks ahead at where else it lands.
    void OnTouchUnMarker() const {
        if (!Is(DOWN) && !Is(UP) && !Is(TouchEvent::TYPE_DRAG)) return;
        if (Is(DOWN)) view_.markComponentFrame_ = 0;
        const bool onScrollBar =
            std::any_of(SCROLL_BAR_KINDS.begin(), SCROLL_BAR_KINDS.end(),
                        [this](int kind) { return view_.GetTouchEventId(kind, e_.type); });
        if (onScrollBar && !Is(TouchEvent::TYPE_DRAG)) return;
        if (!view_.GetTouchEventKey(view_.markComponentKey_, e_.type)) GameView::ClearMarker();
    }

    // ---- Scrolling ----

    int ScrollArgument(ScrollArg slot) const {
        const Vector<int>& args = Require(region_.option).args;
        return slot == SCROLL_CURSOR_TYPE && args.Size() <= slot ? NO_CURSOR : args[slot];
    }

    int CellsPerLine() const {
        if (IsOneOf(region_.id, {ID_VSCROLLBAR_4LINE, ID_VSCROLLBTN_4LINE})) return 4;
        if (IsOneOf(region_.id, {ID_VSCROLLBAR_3LINE, ID_VSCROLLBTN_3LINE})) return 3;
        return region_.id == ID_VSCROLLBAR2 ? 2 : 1;
    }

    /// Where the thumb is dragged to, or a page on from where it is towards the track pressed.
    std::optional<int> ScrollTarget(int before) const {
        if (Is(TouchEvent::TYPE_WHEEL)) return before + e_.dy;
        const int visible = ScrollArgument(SCROLL_VISIBLE);
        switch (IndexOfValue(value_)) {
            case SCROLL_TRACK_ABOVE: return Is(DOWN) ? std::optional(before - visible) : std::nullopt;
            case SCROLL_TRACK_BELOW: return Is(DOWN) ? std::optional(before + visible) : std::nullopt;
            default:
                if (Is(TouchEvent::TYPE_GRID_DRAG)) return before + e_.dy;
                if (Is(TouchEvent::TYPE_CELL_DRAG) && e_.dy != std::numeric_limits<int>::max()) return e_.dy;
                return std::nullopt;
        }
    }

    /// The cursor moves with the page.
    void OnTouchVScrollBar() const {
        const int count = ScrollArgument(SCROLL_COUNT);
        const int before = GameView::Get(value_);
        const std::optional<int> target = ScrollTarget(before);
        if (!target) return;
        const int position = AppData::Clamp(*target, 0, count - ScrollArgument(SCROLL_VISIBLE));
        if (position == before) return;
        Write(value_, position);

        const int cursorType = ScrollArgument(SCROLL_CURSOR_TYPE);
        if (cursorType == NO_CURSOR) return;
        const int cursor = GameView::Get(cursorType) + CellsPerLine() * (position - before);
        Write(cursorType, CellsPerLine() == 1 ? AppData::Clamp(cursor, 0, count - 1) : std::max(cursor, 0));
    }

    /// The cursor moves by a line, and the page follows it.
    void OnTouchVScrollButton() const {
        if (Is(ON)) StepCursor(IndexOfValue(value_) == SCROLL_DOWN);
    }

    void StepCursor(bool down) const {
        const int cursorType = ScrollArgument(SCROLL_CURSOR_TYPE);
        if (cursorType == NO_CURSOR) return;
        const int count = ScrollArgument(SCROLL_COUNT), visible = ScrollArgument(SCROLL_VISIBLE);
        const int cells = CellsPerLine();

        int cursor = GameView::Get(cursorType);
        if (down ? cursor / cells < count - 1 : cursor >= cells) {
            cursor += down ? cells : -cells;
            Write(cursorType, cursor);
        }
        const int line = cursor / cells;
        const int before = GameView::Get(value_);
        const int showingCursor = std::min(std::max(before, line - visible + 1), line);
        const int top = AppData::Clamp(showingCursor, 0, count - visible);
        if (top != before) Write(value_, top);
    }

    // ---- The wheel ----

    /// The scroll bar of the region's form that stands beside it: the nearest of those level with it.
    const TouchComponent* ScrollBarBeside() const {
        const TouchComponent* nearest = nullptr;
        int nearestDistance = std::numeric_limits<int>::max();
        for (const TouchComponent* c : view_.components_) {
            if (!IsOneOf(c->id, SCROLL_BAR_KINDS) || !c->option || c->option->args.Size() <= SCROLL_VISIBLE ||
                c->form_.lock() != region_.form_.lock() || c->y + c->height <= region_.y ||
                region_.y + region_.height <= c->y) {
                continue;
            }
            const int distance = std::abs(c->x - (region_.x + region_.width / 2));
            if (distance < nearestDistance) nearest = c, nearestDistance = distance;
        }
        return nearest;
    }

    /// A notch of the wheel does what a row's drag of the list's scroll bar does; over a list that has no
    /// bar, it moves the cursor by a line as the list's auto-scroll areas do.
    void OnWheel() const {
        if (IsOneOf(region_.id, SCROLL_BAR_KINDS)) return OnTouchVScrollBar();
        if (region_.id == ID_TRACKBAR) return OnWheelTrackBar();
        if (region_.id == ID_DLGPAGE || region_.id == ID_TOUCH_BUTTON_KEY_UP) return OnWheelArrow();
        if (const TouchComponent* bar = ScrollBarBeside()) {
            TouchEvent step = e_;
            step.component = const_cast<TouchComponent*>(bar);
            return Touch(view_, step).OnTouchVScrollBar();
        }
        if (IsOneOf(region_.id, {ID_VSCROLLBTN, ID_VSCROLLBTN_3LINE, ID_VSCROLLBTN_4LINE})) {
            for (int notch = 0; notch < std::abs(e_.dy); ++notch) StepCursor(e_.dy > 0);
        }
    }

    /// A notch away from the player moves the knob one position up the bar, towards the player one down.
    void OnWheelTrackBar() const {
        const Vector<int>& cells = Require(region_.option).dragCell;
        const int last = cells[TouchOption::CELL_COLUMNS] - 1;
        const int before = GameView::Get(value_);
        const int position = AppData::Clamp(before - e_.dy, 0, last);
        if (position != before) Write(value_, position);
    }

    /// Which way a page arrow points: -1 left, 1 right, 0 neither.
    static int Pointing(const TouchComponent& arrow) {
        if (arrow.id == ID_DLGPAGE) {
            const int direction = PageDirection(arrow);
            return direction == KEYID_LEFT ? -1 : direction == KEYID_RIGHT ? 1 : 0;
        }
        // The arrow picture's frames go left, right, left lit, right lit.
        const Vector<int>* args = arrow.option ? &arrow.option->args : nullptr;
        if (!args || args->Size() <= TouchEffect::IMGTOUCHIDX_SEBF) return 0;
        return (*args)[TouchEffect::IMGTOUCHIDX_SEBF] % 2 == 0 ? -1 : 1;
    }

    /// The arrow that points the wheel's way turns, as a click on it would: this one, or of its window's
    /// others the one nearest it, on its own line first, so that of several pairs the one turned over turns.
    void OnWheelArrow() const {
        const int wanted = e_.dy > 0 ? 1 : -1;
        const auto centre = [](const TouchComponent& c) {
            return Point{2 * c.x + c.width, 2 * c.y + c.height};
        };
        const Point here = centre(region_);
        const TouchComponent* arrow = nullptr;
        std::pair<int, int> nearest{};
        for (const TouchComponent* c : view_.components_) {
            if (c->id != region_.id || !c->Check(TouchOption::FLAG_WHEEL) ||
                c->form_.lock() != region_.form_.lock() || Pointing(*c) != wanted) {
                continue;
            }
            const std::pair distance{std::abs(centre(*c).y - here.y), std::abs(centre(*c).x - here.x)};
            if (!arrow || distance < nearest) arrow = c, nearest = distance;
        }
        if (!arrow) return;
        TouchEvent press = e_;
        press.type = arrow->id == ID_DLGPAGE ? CLICK : UP;
        press.component = const_cast<TouchComponent*>(arrow);
        Touch(view_, press).Handle();
    }

    // ---- Developer buttons; their value is a set of keys ----

    void OnTouchDebugHold() const {
        if (Is(DOWN) || (Is(ON) && !canvas_.CheckKeyState(value_) && view_.CheckFirstTouch(region_.id))) {
            canvas_.KeyDown(value_);
        }
        if (IsReleased()) canvas_.KeyUp(value_);
    }

    void OnClickDebugButton() const {
        GamePad& pad = GamePad::GetInstance();
        if (region_.id == ID_DEBUG) canvas_.KeyClick(value_);
        if (region_.id == ID_HITTEST) pad.visibleTouchRange_ = !pad.visibleTouchRange_;
        if (region_.id == ID_HIDE) pad.hide_ = !pad.hide_;
        if (region_.id == ID_CAPTCHA) FormManager::GetInstance().Capture(&view_, {}, nullptr, false, true);
    }

    void OnTouch_test() const {
        if (Is(CLICK)) canvas_.KeyClick(Key());
        view_.supportPress_.Track(e_.type, view_.CheckFirstTouch(region_.id));
    }

    GameView& view_;
    Canvas& canvas_;
    const TouchEvent& e_;
    const TouchComponent& region_;
    const int value_;
};

void Touch::Handle() {
    if (Is(TouchEvent::TYPE_WHEEL)) return OnWheel();
    switch (region_.id) {
        case ID_TITLEMENU: return OnTouchTitleMenu();
        case ID_MAINMENU: return OnTouchMainMenu();
        case ID_DLGCMD:
        case ID_SUBMENU: return OnTouchRect(DecideKey());
        case ID_RECT:
        case ID_TOUCH_BUTTON:
        case ID_TOUCH_BUTTON2: return OnTouchRect(Canvas::KEY_SELECT);
        case ID_RECT_NOTSELECT:
        case ID_TOUCH_BUTTON_NOTSELECT:
        case ID_TOUCH_BUTTON2_NOTSELECT: return OnTouchRect_notSelect();

        case ID_KEYPRESS: return OnTouchKeyPress();
        case ID_KEYCLICK:
        case ID_PLUS:
        case ID_MINUS:
            if (Is(CLICK)) WriteOrClick();
            return;
        case ID_KEYDOWN:
            if (Is(DOWN)) WriteOrPress(true);
            return;
        case ID_KEYUP:
            if (Is(UP)) WriteOrPress(true);
            return;
        case ID_TOUCH_BUTTON_KEY_UP:
            if (Is(UP)) WriteOrClick();
            return;
        case ID_TOUCH_BUTTON_KEY_ON:
            if (Is(ON)) WriteOrClick();
            return;
        case ID_OVER:
            if (Is(ON)) Write();
            return;
        case ID_TRACKBAR:
            if (Is(TouchEvent::TYPE_CELL_DRAG)) Write(value_, e_.dx);
            return;

        case ID_DLGPAGE:
        case ID_ARROW:
        case ID_ARROW_UD:
        case ID_BUILD_SELECTMARK: return OnTouchDlgPage();
        case ID_ARROWPRESS2: return Is(ON) ? TurnPage() : OnTouchDlgPage();
        case ID_ARROWPRESS:
        case ID_ARROWPRESS_L:
        case ID_ARROWPRESS_R: return OnTouchArrowPress();

        case ID_DLGSEL:
        case ID_LIST:
        case ID_SLIST:
        case ID_SLIST2:
        case ID_SLIST_3LINE:
        case ID_SLIST_4LINE: return OnTouchList();
        case ID_SLIST_3LINE_REPEAT:
        case ID_SLIST_4LINE_REPEAT: return OnTouchScrollList_repeat();
        case ID_UNMARKER: return OnTouchUnMarker();

        case ID_VSCROLLBAR:
        case ID_VSCROLLBAR2:
        case ID_VSCROLLBAR3:
        case ID_VSCROLLBAR4:
        case ID_VSCROLLBAR_3LINE:
        case ID_VSCROLLBAR_4LINE: return OnTouchVScrollBar();
        case ID_VSCROLLBTN:
        case ID_VSCROLLBTN_3LINE:
        case ID_VSCROLLBTN_4LINE: return OnTouchVScrollButton();

        case ID_SKIP:
        case ID_DIALOG: return OnTouchDebugHold();
        case ID_DEBUG:
        case ID_HITTEST:
        case ID_CAPTCHA:
        case ID_HIDE:
            if (Is(CLICK)) OnClickDebugButton();
            return;
        case ID_TOUCH_TEST: return OnTouch_test();
        default: return;  // The form's own OnTouchEvent is all that the other kinds have.
    }
}

}  // namespace

void GameView::OnTouchEvent(const TouchEvent& e) {
    const auto top = std::dynamic_pointer_cast<MyFormBase>(FormManager::GetInstance().GetTopForm());
    if (top && !top->OnTouchEvent(e)) return;
    Touch(*this, e).Handle();
}

}  // namespace game
