// Dialogs, the window form and the touch commands of the form base.
#include "framework/app/touch_option.h"
#include "framework/base/require.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/appdata/form_base_extension.h"
#include "game/legacy/util/lib.h"
#include "game/shell/app_data.h"
#include "game/shell/colors.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "resources/common.h"

namespace legacy::appdata {

using framework::Require;
using framework::TouchOption;
using game::GameView;
using game::RESCOM_SEB_FINGER_L;
using game::RESCOM_SEB_SELECTOR_ARROW;

namespace {

// Extra reach of a touch area around the rectangle, left, right, top and bottom.
constexpr int WIDE_MARGIN[] = {20, 20, 10, 10};
// Three offsets of 12 draws each make a full arrow cycle of 36 draws.
constexpr int DRAWS_PER_ARROW_STEP = 12;
// Frames of the selector arrows in the common pack.
constexpr int SELECTOR_ARROW_RIGHT = 1;
constexpr int SELECTOR_ARROW_LEFT = 3;

TouchOption* Wide(TouchOption* option) {
    return option->Margin(WIDE_MARGIN[0], WIDE_MARGIN[1], WIDE_MARGIN[2], WIDE_MARGIN[3]);
}

/// A plain option with the marker when `marker` is 0.
TouchOption* MarkedUnless(int marker, int extra = 0) {
    // `extra` holds flags that apply whatever the marker says; a non-zero marker leaves just
    // those.
    return TouchOption::Create(extra | (marker != 0 ? 0 : TouchOption::FLAG_MARKER));
}

}  // namespace

bool FormBaseExtension::Push(const std::string& text, const std::string& cmds, int defaultSelect) {
    // The form keeps the dialog in its own field, replacing the one held before, so it can still
    // be reached after the push.
    form_.dialog_ = game::SubForm::MakeDialog(text, cmds, defaultSelect);
    return form_.Push(form_.dialog_);
}

bool FormBaseExtension::Pop(int result) {
    // The result is stored before the pop, so it is already in place for whatever runs during it.
    form_.result_ = result;
    return form_.Pop();
}

game::MyFormBase::WindowMetrics FormBaseExtension::DrawWindow(Graphics& g, int width, int height,
                                                              const std::string& title, int sideSpace,
                                                              int topSpace, int bottomSpace,
                                                              int /*barArwSpace*/, int flag) {
    return form_.DrawWindow2(g, width, height, title, sideSpace, topSpace, bottomSpace, 0, flag, 0);
}

const FormBaseExtension::TouchCommand& FormBaseExtension::Camera(int value, int8_t marker) {
    // Camera and Slist fill the same shared array and return a reference to it. A caller that
    // keeps the result of Camera(1, 0) and then calls Camera(2, 0) reads 2 through both; copy it
    // to keep it.
    touchCommand = {GameView::ID_DRUG_CLICK, value, marker};
    return touchCommand;
}

const FormBaseExtension::TouchCommand& FormBaseExtension::Slist(int value, int8_t marker) {
    touchCommand = {GameView::ID_SLIST, value, marker};
    return touchCommand;
}

// Cancelling on a form also covers its direct child, but not forms further down. The parent is
// held weakly, so a parent that is gone counts as not cancelling.
bool FormBaseExtension::TouchesCancelled() const {
    if (form_.touchCommandCnacel_) return true;
    const auto parent = form_.parent_.lock();
    return parent && parent->touchCommandCnacel_;
}

const FormBaseExtension::Area& FormBaseExtension::AddTouch(Graphics& g, int x, int y, int w, int h,
                                                           const TouchCommand* command) {
    // Stored before anything else, so the returned area is right even on the paths that register
    // nothing. The next call overwrites it.
    touchArea = {x, y, w, h};
    if (!command) return touchArea;
    const int kind = (*command)[0];
    const int value = (*command)[1];
    const int marker = (*command)[2];
    // Stays null for the enter kind, and for list and up areas whose marker is non-zero; the view
    // then gets no option at all.
    TouchOption* option = nullptr;
    switch (kind) {
        case GameView::ID_DLGSEL:
            option = Wide(marker != 0 ? TouchOption::Create()
                                      : TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT));
            break;
        case GameView::ID_KEYCLICK: option = Wide(TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)); break;
        case GameView::ID_SLIST:
        case GameView::ID_UP:
            // These two take their marker from the shared command that Slist fills.
            option = touchCommand[2] != 0 ? nullptr : TouchOption::Create(TouchOption::FLAG_MARKER);
            break;
        case GameView::ID_DRUG_CLICK:
            // A cancelled form still gets its rectangle back, but no drag area is registered.
            if (TouchesCancelled()) return touchArea;
            option = MarkedUnless(marker, TouchOption::FLAG_THROUGH);
            break;
        case GameView::ID_DRUG_SEL: option = Wide(MarkedUnless(marker)); break;
        case GameView::ID_ENTER: break;
        default: return touchArea;
    }
    GameView::AddTouch(g, kind, x, y, w, h, value, option);
    return touchArea;
}

void FormBaseExtension::FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h, bool finger,
                                        const TouchCommand* touch) {
    if (const auto* visible = util::Lib::ClipArea(g, x, y, w, h)) {
        // Copied out before the next call, so the area no longer depends on the storage behind the
        // returned pointer. A null pointer skips the registration.
        const Area clipped = *visible;
        AddTouch(g, clipped, touch);
    }
    if (!focus) return;
    g.SetColor(game::Colors::COLOR_COMMAND_BG);
    // The highlight uses the full rectangle, not the clipped one that was registered, and is drawn
    // even if no part was registered.
    g.FillRect(x, y, w, h);
    if (finger) {
        game::AppData& apdat = *form_.apdat_;
        // The finger points from just right of the area at half its height: for x 10, y 40, width
        // 100 and height 20 it is placed at 113, 50.
        Require(apdat.resCom_).DrawSeb(g, x + w + 3, y + h / 2, RESCOM_SEB_FINGER_L);
    }
}

void FormBaseExtension::DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch) {
    // Gives 0 for draws 0 to 11, 1 up to 23, 2 up to 35 and then 0 again. It is subtracted on the
    // left and added on the right, so both arrows move outwards together.
    const int b = form_.draw_ / DRAWS_PER_ARROW_STEP % 3;
    framework::ResourceManager& common = Require(form_.apdat_->resCom_);
    if (addTouch) {
        framework::Seb& arrows = Require(common.GetSeb(RESCOM_SEB_SELECTOR_ARROW));
        // In this branch the view receives the arrow sheet and frame along with the area, and the
        // plain drawing below is skipped. The margins reach 50 pixels outwards but only 10 towards
        // the selector's middle, which leaves the space between the arrows freer for other areas.
        GameView::AddTouch(g, GameView::ID_ARROWPRESS, x - b, y, arrows, SELECTOR_ARROW_LEFT,
                           GameView::KEYID_LEFT, TouchOption::Create()->Margin(50, 10, 50, 50));
        GameView::AddTouch(g, GameView::ID_ARROWPRESS, x + w + b - 2, y, arrows, SELECTOR_ARROW_RIGHT,
                           GameView::KEYID_RIGHT, TouchOption::Create()->Margin(10, 50, 50, 50));
        return;
    }
    common.DrawSeb(g, static_cast<float>(x - b), static_cast<float>(y), RESCOM_SEB_SELECTOR_ARROW,
                   SELECTOR_ARROW_LEFT);
    common.DrawSeb(g, static_cast<float>(x + w + b), static_cast<float>(y), RESCOM_SEB_SELECTOR_ARROW,
                   SELECTOR_ARROW_RIGHT);
}

}  // namespace legacy::appdata
