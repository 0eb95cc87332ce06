// SurfaceBase: geometry, drawing and the registration of regions.
#include "framework/app/surface_base.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"

namespace framework {
namespace {

// Locks a region and its option, so that AddTouchComponent does not hand the object out again
// while something still points to it.
void Retain(TouchComponent& c) {
    c.isLock = true;
    if (c.option) c.option->Lock = true;
}

/// The form whose drawing registers regions now.
std::shared_ptr<FormBase> DrawingForm() {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    return forms ? forms->GetCurrentForm() : nullptr;
}

}  // namespace

void SurfaceBase::SetLocation(int x, int y) {
    x_ = x;
    y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// At scale 150, 1080 pixels are 720 units. If the Graphics draws at 75 instead, the divisor is 75
// * 100 / 150 = 50 and the result 720 * 100 / 50 = 1440. Outside OnDraw only the surface's own
// scale counts.
int SurfaceBase::ToGameSize(int pixels) const {
    const int base = static_cast<int>(static_cast<float>(pixels * 100) / scaleRatio_ + 0.01f);
    if (!graphics_ || graphics_->GetScale() == scaleRatio_) return base;
    return static_cast<int>(base * 100 / (graphics_->GetScale() * 100 / scaleRatio_));
}

Point SurfaceBase::ToLocal(float x, float y) const {
    const float scale = scaleRatio_ / 100;
    return {static_cast<int>((x - x_) / scale), static_cast<int>((y - y_) / scale)};
}

void SurfaceBase::OnDraw(Graphics& g) {
    graphics_ = &g;
    // Unbinds even when Draw throws, so graphics_ never outlasts the call.
    const ScopeExit unbind([this] { graphics_ = nullptr; });
    Draw(g);
}

// Unlocks first and then locks again whatever is still referred to: the regions registered so far
// and those in the four touch lists. The other order would free regions that a finger is on.
// Objects with a hasCount of 1 or more keep their lock as it is.
void SurfaceBase::BeginTouchRegist(Graphics&) {
    for (const auto& c : componentBuffer_) {
        if (c->hasCount < 1) c->isLock = false;
    }
    // A region under a finger keeps its contents, although it is registered anew as another object.
    for (TouchComponent* c : components_) Retain(*c);
    for (const TouchPoint& point : startTouchList_) Retain(*point.component);
    for (const TouchPoint& point : lastTouchList_) Retain(*point.component);
    for (const TouchPoint& point : heldPress_) Retain(*point.component);
    for (const TouchPoint& point : heldTouch_) Retain(*point.component);
    registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics&) {
    registTouch_ = false;
}

bool SurfaceBase::HoldsPressBesides(int except) const {
    return touch_ &&
           std::any_of(startTouchList_.begin(), startTouchList_.end(),
                       [&](const TouchPoint& point) { return TouchComponent::GetId(point.key) != except; });
}

bool SurfaceBase::registTouch() const {
    const Graphics* target = Graphics::GetCurrent();
    return registTouch_ || (target && !target->IsGUI());
}

TouchComponent* SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                               TouchOption* option) {
    if (!registTouch()) return nullptr;
    // Takes the first unlocked object and grows the buffer only when there is none. The buffer
    // holds pointers, so growing it does not move regions that the lists refer to.
    const auto free =
        std::find_if(componentBuffer_.begin(), componentBuffer_.end(), [](auto& c) { return !c->isLock; });
    TouchComponent& c = free != componentBuffer_.end()
                            ? **free
                            : *componentBuffer_.emplace_back(std::make_unique<TouchComponent>());
    c.Init();
    c.surface_ = this;
    c.id = id;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.value = value;
    c.option = option;
    // Without the lock, the next call in the same drawing would take this object again.
    c.isLock = true;
    return AddTouchComponent(&c);
}

TouchComponent* SurfaceBase::AddTouchComponent(TouchComponent* component) {
    if (!registTouch()) return nullptr;
    Require(component).form_ = DrawingForm();
    // The component is returned even when the surface refuses it here, so a result that is not
    // null does not prove that it is in components_.
    if (CanRegistComponent()) components_.Add(component);
    return component;
}

// Empties the list only; the objects stay in componentBuffer_ for reuse.
void SurfaceBase::ClearTouchComponent() {
    components_.Clear();
}

// With duplicates the first in the list wins, so the answer can change once a dispatch has sorted
// it.
TouchComponent* SurfaceBase::GetComponent(int id, int value) const {
    for (TouchComponent* c : components_) {
        if (c->id == id && c->value == value) return c;
    }
    return nullptr;
}

TouchComponent* SurfaceBase::GetComponentId(int id) const {
    for (TouchComponent* c : components_) {
        if (c->id == id) return c;
    }
    return nullptr;
}

// Compares id and value, not the address: a region registered anew as another object still exists.
bool SurfaceBase::ExistTouchComponent(const TouchComponent& component) const {
    return GetComponent(component.id, component.value) != nullptr;
}

}  // namespace framework
