// What touches set on a window, its touch hook, and list scrolling.

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/core/window_traits.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"

namespace game {
namespace {

constexpr int BUILD_TAB_NUM = 5;
constexpr int ARROW_ECHO_SPEED = 10;

int KindOf(int touchValue) {
    return touchValue & VALUE_KIND_MASK;
}

/// The member that a kind of touch value reads and sets; null when the window has none.
int* TouchCellOf(SubForm& form, int kind) {
    // A cell offered by the window's screen comes first, so a screen can keep a kind of value for
    // itself and hide the form's own member of that kind. The switch below is reached only without
    // a screen or when the screen answers null.
    if (int* cell = form.GetScreen() ? form.GetScreen()->TouchCell(kind) : nullptr) return cell;
    switch (kind) {
        case GameView::VALUE_SELECT: return &form.select_;
        case GameView::VALUE_SCROLL: return &form.scrollValue_;
        // Build tabs and pages share page_, so a window can hold one or the other, not both at
        // once.
        case GameView::VALUE_BUILDCATEGORY:
        case GameView::VALUE_PAGE: return &form.page_;
        case GameView::VALUE_PAGE2: return &form.page2_;
        case GameView::VALUE_VALUE1: return &form.value1_;
        case GameView::VALUE_VALUE2: return &form.value2_;
        case GameView::VALUE_VALUE3: return &form.value3_;
        default: return nullptr;
    }
}

// A save that throws is logged and goes no further, so the touch that asked for it is still
// handled to its end.
void SaveQuietly() {
    try {
        AppData::GetInstance().SaveGame(false);
    } catch (const std::exception& error) {
        Log::Info(error);
    }
}

// Only a release or a click is echoed. The effect takes its arguments from the component's option,
// so a component without one gets no echo.
void EchoButton(const TouchEvent& e, int effectId) {
    if (e.type != TouchEvent::TYPE_UP && e.type != TouchEvent::TYPE_CLICK) return;
    if (!e.component->option) return;
    GameView::GetInstance().AddEffect(effectId, 0, 0, -1, e.component).arg_ = e.component->option->args;
}

// Scroll and selection go back to the first row because they belong to the list of the tab being
// left. The tab changes even when no touch region is found for it; only the effect is then
// skipped.
void SwitchBuildTab(SubForm& form, int tab) {
    form.page_ = tab;
    form.scrollValue_ = 0;
    form.select_ = 0;
    GameView& view = GameView::GetInstance();
    if (const auto* region = view.GetComponent(GameView::ID_DLGSEL, GameView::VALUE_BUILDCATEGORY | tab)) {
        view.AddEffect(TouchEffect::ID_BUILDTAB, region->paintX, region->paintY, -1, region);
    }
}

/// True when the touch was on the build menu's tabs or their arrows.
bool TakeBuildTabTouch(SubForm& form, const TouchEvent& e) {
    const TouchComponent& region = *e.component;
    if (region.id == GameView::ID_ARROW && e.type == TouchEvent::TYPE_CLICK) {
        const bool left = region.value == GameView::KEYID_LEFT;
        const int picture = left ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
        GameView::GetInstance()
            .AddEffect(TouchEffect::ID_BUTTON, region.paintX, region.paintY, picture, &region)
            .vx_ = left ? -ARROW_ECHO_SPEED : ARROW_ECHO_SPEED;
        // Adding BUILD_TAB_NUM first keeps the left step from going negative: from tab 0 it gives
        // (0 + 5 - 1) % 5 = 4, and the right step from tab 4 gives (4 + 5 + 1) % 5 = 0.
        SwitchBuildTab(form, (form.page_ + BUILD_TAB_NUM + (left ? -1 : 1)) % BUILD_TAB_NUM);
        return true;
    }
    if (region.id != GameView::ID_DLGSEL || KindOf(region.value) != GameView::VALUE_BUILDCATEGORY)
        return false;
    // The kind bits were matched just above, so taking them off leaves the tab number that
    // SwitchBuildTab joins on with an OR.
    const int tab = region.value - GameView::VALUE_BUILDCATEGORY;
    // Entering counts as well as releasing, so a finger sliding along the tabs switches them.
    // Touching the current tab must not switch, or its scroll and selection would be lost. Either
    // way the touch counts as taken.
    if ((e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_ENTER) && tab != form.page_) {
        SwitchBuildTab(form, tab);
    }
    return true;
}

/// The upper limit wins when the two cross.
float Limit(float value, int low, int high) {
    // With value 7, low 10 and high 4, max gives 10 and min then gives 4. std::clamp would be
    // undefined for such crossed limits, which SetCameraPosition can produce when the camera area
    // is smaller than the view.
    return std::min<float>(std::max<float>(value, low), high);
}

}  // namespace

// The index matters only to the base class, which answers for kinds that have no cell here.
int SubForm::GetTouchValue(int type, int index) {
    const int* cell = TouchCellOf(*this, KindOf(type));
    return cell ? *cell : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
    const int kind = KindOf(type);
    // Cells are tried first, so the branches below see only kinds that neither the screen nor the
    // form stores. VALUE_PRESS_FAQ stores nothing: setting it is a request to save, and the value
    // is ignored.
    if (int* cell = TouchCellOf(*this, kind)) {
        *cell = value;
    } else if (kind == GameView::VALUE_UDARROWCNT) {
        udArrowCnt = value;
    } else if (kind == GameView::VALUE_PRESS_FAQ) {
        SaveQuietly();
    } else {
        MyFormBase::SetTouchValue(type, value);
    }
}

// A window that is only read shows no back key, and the back key would otherwise do nothing there, while
// the decide key closes it: there the back key closes it too, as the decide key does, so that whatever
// closing it settles is settled either way.
bool SubForm::ProcessBackKey() {
    // The key click goes to the shared canvas, not to this window, so it is sent only while this
    // window is on top; otherwise another form could take it.
    if (IsClosedByDecideAlone(type_) && AppData::GetInstance().IsTopForm(this)) {
        Canvas::GetInstance().KeyClick(Canvas::KEY_SELECT);
    }
    return !CheckMainWindow();
}

bool SubForm::OnTouchEvent(const TouchEvent& e) {
    switch (Require(e.component).id) {
        case GameView::ID_CAMERA: OnTouchCamera(e); return false;
        case GameView::ID_TOUCH_BUTTON:
        case GameView::ID_TOUCH_BUTTON_NOTSELECT:
        case GameView::ID_TOUCH_BUTTON_KEY_UP: EchoButton(e, TouchEffect::ID_IMG_TOUCH); return true;
        case GameView::ID_TOUCH_BUTTON2:
        case GameView::ID_TOUCH_BUTTON2_NOTSELECT: EchoButton(e, TouchEffect::ID_IMG_TOUCH2); return true;
        // The type test comes first, so tab handling runs for the build window alone. A touch it
        // takes gives false, as a camera touch does.
        default: return type_ != TYPE_BUILD || !TakeBuildTabTouch(*this, e);
    }
}

// Notes where the finger and the camera were when the drag began, the camera cut to whole numbers.
// Later events leave this starting point alone.
void SubForm::OnTouchCamera(const TouchEvent& e) {
    if (e.type != TouchEvent::TYPE_DOWN) return;
    touchDragCamera_ = true;
    touch_startDragPos = {e.x, e.y};
    touch_startDragSPosCenter = {static_cast<int>(GameCamera::camera_pos.x_),
                                 static_cast<int>(GameCamera::camera_pos.y_)};
}

// The camera centre stays half a view inside the area, while the cursor has its own offsets, so
// near an edge the two can part. Vertically the top is the larger number, which is why bottom
// gives the low limit.
void SubForm::SetCameraPosition(int x, int y) {
    constexpr int HALF_VIEW = window_kit::LAYOUT_SIZE / 2;
    const auto [left, top] = GameCamera::GetInstance().CAMERA_RECT[0];
    const auto [right, bottom] = GameCamera::GetInstance().CAMERA_RECT[1];
    const auto& off = GameCamera::CURSOR_LIMIT_OFF;
    GameCamera::camera_pos.x_ = Limit(x, left + HALF_VIEW, right - HALF_VIEW);
    GameCamera::camera_pos.y_ = Limit(y, bottom + HALF_VIEW, top - HALF_VIEW);
    GameCamera::camera_cursor_pos.x_ = Limit(x, left + off[2], right + off[3]);
    GameCamera::camera_cursor_pos.y_ = Limit(y, bottom + off[1], top + off[0]);
}

// Unlike SetCameraPosition, this applies no limits. The screen position must be set before the
// global one, which is converted from it.
void SubForm::SetCursorPosition(int x, int y) {
    GameCamera::camera_cursor_pos.x_ = x;
    GameCamera::camera_cursor_pos.y_ = y;
    GameCamera::camera_spos = {x, y};
    GameCamera::camera_gpos = GameCamera::ConvertScreenToGlobal_wm(GameCamera::camera_spos);
}

void SubForm::ScrollControl(int num, int showMax) {
    // An empty list leaves here, before the remainders below would divide by zero.
    if (num < 1) return;
    const Canvas& canvas = Canvas::GetInstance();
    if (canvas.CheckKeyRepeat(Canvas::KEY_UP)) {
        // Adding num makes the selection wrap upwards: with 8 rows, row 0 goes to (8 + 0 - 1) % 8
        // = 7.
        select_ = (num + select_ - 1) % num;
    } else if (canvas.CheckKeyRepeat(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % num;
    }
    ScrollUpdate(num, showMax);
}

void SubForm::ScrollUpdate(int num, int showMax) {
    ScrollUpdate(num, showMax, select_);
}

// Moves the scroll just far enough to show the row. With 10 rows, 4 shown and scroll 0, row 6
// gives scroll 3, showing rows 3 to 6; going back to row 1 then gives scroll 1.
void SubForm::ScrollUpdate(int num, int showMax, int value) {
    if (num < 1) return;
    if (value >= scrollValue_ + showMax) scrollValue_ = value - showMax + 1;
    if (value < scrollValue_) scrollValue_ = value;
    // Pulls the scroll back when the list has shrunk: scroll 3 with 4 shown of 5 rows becomes 1. A
    // list shorter than the window goes to 0, not below.
    if (scrollValue_ >= 1 && scrollValue_ + showMax > num) scrollValue_ = std::max(0, num - showMax);
}

}  // namespace game
