#include "framework/app/surface_manager_base.h"

#include <algorithm>
#include <tuple>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"

namespace framework {
namespace {

constexpr int OVERLAY_OPACITY = 32;

template <class Visit>
void FromTop(const Vector<SurfaceBase*>& surfaces, Visit visit) {
    for (int i = surfaces.Size() - 1; i >= 0; --i) visit(*surfaces[i]);
}

FormManagerBase* Forms() {
    IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetFormManager() : nullptr;
}

void DrawRegion(Graphics& g, const SurfaceBase& surface, const TouchComponent& c) {
    const auto scaled = [&](int units) { return static_cast<int>(surface.GetScaleRatio() / 100 * units); };
    const int left = surface.GetX() + scaled(c.x);
    const int top = surface.GetY() + scaled(c.y);
    g.SetColor(Graphics::AQUA);
    g.SetRenderMode(Graphics::OP_ADD, OVERLAY_OPACITY, 255 - OVERLAY_OPACITY);
    g.FillRect(left, top, scaled(c.width), scaled(c.height));
    g.SetRenderMode();
    g.SetColor(Graphics::RED);
    g.DrawRect2(left, top, scaled(c.width), scaled(c.height));
}

struct Area {
    int left, top, width, height;
};

/// A region that is dragged over cells, as a slider's knob along its bar, takes the wheel over all of them:
/// the pointer rests on the bar rather than on the knob.
Area WheelArea(const TouchComponent& region) {
    const Vector<int>* cells = region.option ? &region.option->dragCell : nullptr;
    if (!cells || cells->Size() <= TouchOption::CELL_H)
        return {region.x, region.y, region.width, region.height};
    const int left = std::min(region.x, (*cells)[TouchOption::CELL_X]);
    const int top = std::min(region.y, (*cells)[TouchOption::CELL_Y]);
    const int right =
        std::max(region.x + region.width, (*cells)[TouchOption::CELL_X] + (*cells)[TouchOption::CELL_W]);
    const int bottom =
        std::max(region.y + region.height, (*cells)[TouchOption::CELL_Y] + (*cells)[TouchOption::CELL_H]);
    return {left, top, right - left, bottom - top};
}

/// Over a window's other regions, its list or page arrows nearest the point take the wheel: a scroll bar
/// level with the point first, as what it scrolls stands there, then the nearest edge, then the nearest
/// centre, so that of two regions that the point lies beside the one level with it wins.
template <class OnTop>
TouchComponent* NearestWheelRegion(const std::vector<TouchComponent*>& regions, float x, float y,
                                   OnTop onTop) {
    TouchComponent* nearest = nullptr;
    std::tuple<bool, int64_t, int64_t> nearestDistance{};
    for (TouchComponent* region : regions) {
        if (!region->Check(TouchOption::FLAG_WHEEL) || !onTop(*region)) continue;
        const Point at = Require(region->surface_).ToLocal(x, y);
        const auto [left, top, width, height] = WheelArea(*region);
        const int64_t outsideX = std::max({left - at.x, at.x - (left + width - 1), 0});
        const int64_t outsideY = std::max({top - at.y, at.y - (top + height - 1), 0});
        // Twice the offsets from the centre, which keeps them whole.
        const int64_t offCentreX = 2 * at.x - (2 * left + width);
        const int64_t offCentreY = 2 * at.y - (2 * top + height);
        const bool beside = region->Check(TouchOption::FLAG_WHEEL_LEVEL) && outsideY == 0;
        const std::tuple distance{!beside, outsideX * outsideX + outsideY * outsideY,
                                  offCentreX * offCentreX + offCentreY * offCentreY};
        if (!nearest || distance < nearestDistance) nearest = region, nearestDistance = distance;
    }
    return nearest;
}

/// True when the point lies within the box round the regions of `top`: inside the window, though perhaps
/// on a part of it that holds no region of its own, such as the rule between two parts of a list.
bool WithinWindow(const std::vector<TouchComponent*>& regions, float x, float y, const FormBase* top) {
    int left = 0, upper = 0, right = 0, lower = 0;
    bool any = false;
    for (const TouchComponent* region : regions) {
        if (!top || region->form_.expired() || region->form_.lock().get() != top) continue;
        const Point at = Require(region->surface_).ToLocal(x, y);
        // Each region in the point's own frame of reference, which is the surface's.
        const int l = region->x - at.x, u = region->y - at.y;
        const int r = l + region->width, d = u + region->height;
        left = any ? std::min(left, l) : l;
        upper = any ? std::min(upper, u) : u;
        right = any ? std::max(right, r) : r;
        lower = any ? std::max(lower, d) : d;
        any = true;
    }
    return any && left <= 0 && upper <= 0 && right > 0 && lower > 0;
}

}  // namespace

void SurfaceManagerBase::ClearTouchComponent() {
    FromTop(surfaceList_, [](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
    TouchOption::ReleasePool();
    FromTop(surfaceList_, [&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
    FromTop(surfaceList_, [&](SurfaceBase& surface) { surface.EndTouchRegist(g); });
}

void SurfaceManagerBase::OnReceiveTouchEvent(const MotionEvent& evt) {
    FromTop(surfaceList_, [&](SurfaceBase& surface) { surface.OnReceiveTouchEvent(evt); });
}

bool SurfaceManagerBase::OfferWheel(float x, float y, int notches) {
    // The regions in the order a dispatch offers them a touch.
    std::vector<TouchComponent*> regions;
    for (SurfaceBase* surface : surfaceList_) {
        std::vector<TouchComponent*> own(surface->components_.begin(), surface->components_.end());
        std::stable_sort(own.begin(), own.end(), TouchComponent::HasLowerPriority);
        regions.insert(regions.end(), own.begin(), own.end());
    }
    std::stable_sort(regions.begin(), regions.end(), TouchComponent::HasLowerPriority);
    const FormManagerBase* forms = Forms();
    const auto onTop = [top = forms ? forms->GetTopForm() : nullptr, forms](const TouchComponent& region) {
        return !forms || region.form_.expired() || region.form_.lock() == top;
    };
    const auto under = std::find_if(regions.rbegin(), regions.rend(), [&](const TouchComponent* region) {
        const Point at = Require(region->surface_).ToLocal(x, y);
        return SurfaceBase::CheckHitPointRect(at.x, at.y, region->x, region->y, region->width,
                                              region->height) &&
               !region->Check(TouchOption::FLAG_THROUGH);
    });
    const bool hit = under != regions.rend();
    // A screen at the bottom with nothing to zoom, as the title, takes the wheel as a window does.
    const std::shared_ptr<FormBase> top = forms ? forms->GetTopForm() : nullptr;
    const bool overWindow =
        top && ((forms->GetFormsNum() > 1 && top != forms->GetForm(0)) || !top->ZoomsByWheel());
    // What lies under a window is out of the wheel's reach, as it is out of a finger's; but where the window
    // itself lies over it, with no region of its own there, the notch is the window's.
    const bool beneath = hit && !onTop(**under);
    if (beneath && !(overWindow && WithinWindow(regions, x, y, forms->GetTopForm().get()))) return true;
    TouchComponent* taker = hit && !beneath && (*under)->Check(TouchOption::FLAG_WHEEL) ? *under : nullptr;
    // Elsewhere on a window, its list or page arrows nearest the pointer take the wheel. The screen at the
    // bottom, the map or the field, is zoomed by it, unless it has nothing to zoom.
    if (!taker && overWindow) taker = NearestWheelRegion(regions, x, y, onTop);
    if (!taker) return beneath;
    Require(taker->surface_).QueueWheel(taker->GetKey(), notches);
    return true;
}

void SurfaceManagerBase::OnKeyDown(int key) {
    FromTop(surfaceList_, [&](SurfaceBase& surface) {
        surface.NoteKeyPress();
        surface.OnKeyDown(key);
    });
}

void SurfaceManagerBase::OnKeyDown(int keyCode, const KeyEvent& evt) {
    FromTop(surfaceList_, [&](SurfaceBase& surface) {
        surface.NoteKeyPress();
        surface.OnKeyDown(keyCode, evt);
    });
}

void SurfaceManagerBase::OnKeyUp(int key) {
    FromTop(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyUp(key); });
}

void SurfaceManagerBase::DoEvents() {
    components_.clear();
    for (SurfaceBase* surface : surfaceList_) {
        surface->DoBegin();
        components_.insert(components_.end(), surface->components_.begin(), surface->components_.end());
    }
    // Among equal priorities, the region drawn on top comes first.
    std::stable_sort(components_.begin(), components_.end(), TouchComponent::HasLowerPriority);
    // Every surface hears the same pointer, so any of them tells what its events do.
    if (!surfaceList_.IsEmpty()) OfferTouch(*surfaceList_[0]);
    FromTop(surfaceList_, [](SurfaceBase& surface) { surface.DoEnd(); });

    if (Config::DEBUG && !surfaceList_.IsEmpty() && MeasuringTool::IsShiftHeld()) {
        measuringTool_.Update(*surfaceList_[0], MeasuringTool::ReadMouse(*surfaceList_[0]));
    } else {
        measuringTool_.Deselect();
    }
}

/// A touch belongs to the form it went down on: once that form has closed, or another has come on top of it,
/// the rest of the touch reaches nothing, neither the new top form nor the map below. A touch that went down
/// on a button that takes no press yet belongs to none: its lifting is no click either. Nor does the second
/// click of a double-click on a window that the first closed, when it lands before the screen below has
/// put up its buttons again: it is meant for the window, and lifts onto nothing. A press that came while
/// another form stood on top, as one that a window opened over in the step that read it, was meant for that
/// form: it reaches nothing from its start.
void SurfaceManagerBase::OfferTouch(const SurfaceBase& pointer) {
    const FormManagerBase* forms = Forms();
    const bool begins = pointer.BeginsTouch();
    if (begins && forms) {
        const auto top = forms->GetTopForm();
        touchOwner_ = TouchOwner{top, top};
        // What the step that changed the stack has dropped, the press could reach in this dispatch no more
        // than the stack's new top, which has not been drawn yet: from the next dispatch on it is lost.
        if (pointer.PressedOver().lock() != top) touchOwner_->form.reset();
    }
    const bool ends = pointer.EndsTouch();
    if (!begins && IsTouchLost()) {
        for (SurfaceBase* surface : surfaceList_) surface->CancelTouch();
    } else {
        bool taken = false;
        for (auto c = components_.rbegin(); c != components_.rend() && !taken; ++c) {
            SurfaceBase& surface = Require((*c)->surface_);
            taken = surface.DoEvent(**c);
            if (!taken) continue;
            if (begins && touchOwner_ && surface.PressFellOnDeafButton()) {
                touchOwner_->form.reset();
            } else if (begins && touchOwner_ && !(*c)->form_.expired()) {
                touchOwner_->form = (*c)->form_;
            }
        }
        const auto followsClosingClick = [](const SurfaceBase* s) { return s->PressFollowsClosingClick(); };
        if (begins && touchOwner_ && !taken &&
            std::any_of(surfaceList_.begin(), surfaceList_.end(), followsClosingClick)) {
            touchOwner_->form.reset();
        }
    }
    if (ends) touchOwner_.reset();
}

bool SurfaceManagerBase::IsTouchLost() const {
    const FormManagerBase* forms = Forms();
    if (!forms || !touchOwner_) return false;
    const auto owner = touchOwner_->form.lock();
    if (!owner || !forms->IsOpen(*owner)) return true;
    const auto top = forms->GetTopForm();
    return top != owner && top != touchOwner_->topAtDown.lock();
}

void SurfaceManagerBase::Draw(Graphics& g) {
    for (SurfaceBase* surface : surfaceList_) {
        g.ResetRender();
        currentSurface_ = surface;
        const ScopeExit drawn([] { currentSurface_ = nullptr; });
        surface->OnDraw(g);
    }
    if (Config::DEBUG && !surfaceList_.IsEmpty()) measuringTool_.Draw(g, *surfaceList_[0]);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
    for (const SurfaceBase* surface : surfaceList_) {
        for (int i = surface->GetComponentLength() - 1; i >= 0; --i)
            DrawRegion(g, *surface, *surface->GetComponent(i));
    }
}

}  // namespace framework
