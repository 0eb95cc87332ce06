// Where a window is drawn, and whether it shows at all under other forms.

#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/core/window_traits.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace window_kit;

bool IsTalkType(int type) {
    return type == SubForm::TYPE_TALK || type == SubForm::TYPE_TALK_ALLDISP;
}

/// The school screen when it lies right under the window, with nothing between to hide its display.
const RodovoviForm* SchoolRightUnder(const SubForm& form) {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i > 0; --i) {
        if (forms.GetForm(i).get() != &form) continue;
        const auto& school = AppData::GetInstance().frmRodovovi_;
        return forms.GetForm(i - 1) == school ? school.get() : nullptr;
    }
    return nullptr;
}

/// A talk over the school map speaks of what the display shows, such as the next match at the top right, so
/// its body stands below the bars and banners that hang from the top rather than over them.
int TalkDrop(const SubForm& form, Point origin) {
    const RodovoviForm* school = IsTalkType(form.type_) ? SchoolRightUnder(form) : nullptr;
    if (!school) return 0;
    const Point at = origin + TALK_BODY_AT;
    return school->DropBelowTopCovers({static_cast<float>(at.x), static_cast<float>(at.y),
                                       static_cast<float>(TALK_BODY_SIZE.x),
                                       static_cast<float>(TALK_BODY_SIZE.y)});
}

Point OriginOf(const SubForm& form) {
    const int spareW = GameView::GetInstance().GetGameWidth() - LAYOUT_SIZE;
    const int spareH = GameView::GetInstance().GetGameHeight() - LAYOUT_SIZE;
    const WindowTraits traits = WindowTraits::Of(form.type_);
    if ((spareW <= 0 && spareH <= 0) || form.IsMenu() || traits.fullView) return {form.x_, form.y_};
    const Point centred{form.x_ + spareW / 2,
                        form.y_ + spareH / 2 - RodovoviForm::TOPBAR_H / 2 + traits.drop};
    return centred + Point{0, TalkDrop(form, centred)};
}

/// The line-up editor stays visible behind whatever is opened over it.
void DrawLineUpUnderlay(Graphics& g) {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const auto window = AsWindow(forms.GetForm(i));
        if (!window || !IsLineUpEditorType(window->type_) || !window->GetScreen()) continue;
        const OriginScope origin(g, 0, 0, false);
        window->GetScreen()->Draw(g);
        return;
    }
}

/// The highest form that no dialog covers: the form that the dialogs above it speak for.
std::shared_ptr<FormBase> FormUnderDialogs() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const auto window = AsWindow(forms.GetForm(i));
        if (!window || !IsDialogType(window->type_)) return forms.GetForm(i);
    }
    return nullptr;
}

struct OriginReset {
    Graphics& g;
    ~OriginReset() { g.SetOrigin(0, 0); }
};

}  // namespace

void SubForm::Draw(Graphics& g) {
    {
        const OriginScope screen(g, 0, 0, false);
        KeepBalloonsOffSoftKeys(g);
    }
    {
        const OriginReset reset{g};
        const Point origin = OriginOf(*this);
        g.SetOrigin(origin.x, origin.y);
        _draw(g);
        DrawEffect(g);
    }
    DrawSoftKeys(g);
}

void SubForm::_draw(Graphics& g) {
    if (!IsLineUpEditorType(type_)) DrawLineUpUnderlay(g);
    err_method = "_draw()";
    if (wait_ <= 0 && IsShown()) Require(screen_).Draw(g);
}

bool SubForm::IsShown() const {
    if (IsDrawWindow() || AppData::GetInstance().IsTopForm(this)) return true;
    // A question stays over the window that asks it, and that window stays as it was shown.
    if (!IsMenu() && !IsDialogType(type_) && FormUnderDialogs().get() == this) return true;
    // Below the top, a menu stays in sight under a sub-menu or a form that is no window; nothing else does.
    if (!IsMenu()) return false;
    const auto top = TopWindow();
    return !top || top->IsMenu();
}

bool SubForm::IsDrawWindow() const {
    const auto top = TopWindow();
    switch (type_) {
        case TYPE_TOURNAMENT_LIST:
        case TYPE_TOURNAMENT_LIST_AREA:
        case TYPE_TRAINING_TOP:
        case TYPE_ITEM_SELECT:
        case TYPE_PRACTICE_POLICY: return top && (top->type_ == TYPE_TALK || top->type_ == TYPE_WAIT);
        case TYPE_FADE_OUT:
        case TYPE_TOMATCH_02_MATCH:
        case TYPE_TOMATCH_03_SELECTMODE:
        case TYPE_FINISHMATCH_02_BONUS:
        case TYPE_SCENETRANSITION_DIGEST_TO_MAIN: return true;
        default: return IsPlayerListType(type_) && top && top->type_ == TYPE_SORT;
    }
}

bool SubForm::IsTopForm_subFormType() const {
    const auto top = TopWindow();
    return top && top->type_ == type_;
}

}  // namespace game
