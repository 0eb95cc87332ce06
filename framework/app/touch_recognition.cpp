// SurfaceBase: from pointer events to the TouchEvents of one dispatch.
#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/surface_base.h"
#include "framework/base/j_system.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace framework {
namespace {

/// A finger aims above the point it covers: the offset is TOUCH_OFFSET / OFFSET_UNITS_PER_INCH inch.
constexpr int TOUCH_OFFSET = -18;
constexpr int OFFSET_UNITS_PER_INCH = 320;
/// Lifting nearer than this to the press point is a click; local units.
constexpr int CLICK_DISTANCE = 15;
/// A button that comes up where another button of its screen stood a moment before takes no press for this
/// long: the press was aimed at the one that went. For as long after a click closed a window, a press within
/// CLICK_DISTANCE of the click is the second click of a double-click, and not meant for what the window
/// uncovered there, as a screen's button under a window's Back. Both count from the swap, as a talk that
/// opens over the school map takes no touch for its first half second, however long the first press was held.
constexpr int64_t SWAPPED_REGION_DEAF_MILLIS = 500;
/// A window that comes up on its own, as a talk that starts at an hour or a tip on a timer, takes no press
/// for as long as the deaf time after it came: nobody can have seen it yet, and the press was aimed at what
/// stood there. One that comes up within this many milliseconds of the player's latest press, lift or key
/// came at their bidding, as the screens answer within a few frames, and answers at once.
constexpr int64_t BIDDEN_WINDOW_MILLIS = 250;
/// The device lets a button come up no sooner than two samples after it went down (Input), and so a click
/// that was over before the next frame reaches the regions this many dispatches after its press; at the frame
/// rate, within this many milliseconds. A lift that comes later was the finger's own.
constexpr int64_t HELD_LIFT_DISPATCHES = 2;
constexpr int64_t HELD_LIFT_MILLIS = 250;

template <class List>
auto* FindKey(List& list, int64_t key) {
    const auto found = std::find_if(list.begin(), list.end(), [&](auto& point) { return point.key == key; });
    return found != list.end() ? &*found : nullptr;
}

bool Contains(const TouchComponent& c, Point p) {
    return SurfaceBase::CheckHitPointRect(p.x, p.y, c.x, c.y, c.width, c.height);
}

std::weak_ptr<FormBase> TopForm() {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    return forms ? forms->GetTopForm() : nullptr;
}

int GridSteps(float distance, float grid) {
    return grid > 0 ? static_cast<int>(distance / grid) : 0;
}

/// The cell at `offset` along one axis of `dragCell`; a merged run of cells counts as one.
int CellIndex(const Vector<int>& dragCell, int offset, int length, int cells) {
    int index = 0;
    if (cells >= 2 && length != 0) index = static_cast<int>(offset / (static_cast<float>(length) / cells));
    if (dragCell.Size() > TouchOption::CELL_MERGE_LENGTH) {
        const int mergeStart = dragCell[TouchOption::CELL_MERGE_START];
        const int mergeLength = dragCell[TouchOption::CELL_MERGE_LENGTH];
        if (index >= mergeStart + mergeLength) {
            index += 1 - mergeLength;
        } else if (index > mergeStart) {
            index = mergeStart;
        }
    }
    return std::max(0, std::min(index, cells - 1));
}

Point CellAt(const Vector<int>& cell, Point at) {
    using enum TouchOption::DragCell;
    return {CellIndex(cell, at.x - cell[CELL_X], cell[CELL_W], cell[CELL_COLUMNS]),
            CellIndex(cell, at.y - cell[CELL_Y], cell[CELL_H], cell[CELL_ROWS])};
}

bool IsPositive(const TouchEvent& evt) {
    return evt.IsPositive();
}

template <class Spot, class Region>
bool SameRectangle(const Spot& spot, const Region& c) {
    return spot.x == c.x && spot.y == c.y && spot.width == c.width && spot.height == c.height;
}

template <class Spot>
bool SameKey(const Spot& a, const Spot& b) {
    return a.form == b.form && a.key == b.key;
}

template <class Spot>
bool SameSpot(const Spot& a, const Spot& b) {
    return SameKey(a, b) && SameRectangle(a, b);
}

template <class Spot>
bool Overlaps(const Spot& spot, const TouchComponent& c) {
    return spot.x < c.x + c.width && c.x < spot.x + spot.width && spot.y < c.y + c.height &&
           c.y < spot.y + spot.height;
}

}  // namespace

SurfaceBase::TouchPoint::TouchPoint(TouchComponent& region, Point at)
    : key(region.GetKey()),
      position{static_cast<float>(at.x), static_cast<float>(at.y)},
      dragBase(position),
      component(&region) {}

void SurfaceBase::OnReceiveTouchEvent(const MotionEvent& evt) {
    if (lock_) {
        delay_.push_back(evt);
    } else {
        Record(evt);
    }
}

void SurfaceBase::Record(const MotionEvent& evt) {
    const int offset = evt.isMousePointer ? 0 : GetTouchOffset();
    last_ = {evt.action,      evt.GetX(),      evt.GetY() + offset,
             evt.GetDeltaX(), evt.GetDeltaY(), evt.GetDeltaTime()};
    if (!start_) start_ = last_;
    if (evt.action == MotionEvent::ACTION_DOWN) pressedOver_ = TopForm();
    pinch_.Track(evt, offset);
}

int SurfaceBase::GetTouchOffset() const {
    const float resolution = Require(IApplication::GetCurrentApp()).GetResolutionScaleRatio();
    int offset =
        static_cast<int>(resolution * (TOUCH_OFFSET * platform::Screen::DPI / OFFSET_UNITS_PER_INCH) / 100);
    const Canvas& canvas = Canvas::GetInstance();
    if (!canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0) offset -= canvas.GetStatusBarHeight();
    return offset;
}

void SurfaceBase::DoBegin() {
    lock_ = true;
    deafPress_ = false;
    touchEvents_.clear();
    taskBuffer_.clear();
    HoldPressOnGoneRegion();
    CancelUnregistered(startTouchList_);
    CancelUnregistered(lastTouchList_);
    std::stable_sort(components_.begin(), components_.end(), TouchComponent::HasLowerPriority);
    NoteRegionSpots();
    if (last_) {
        const Point at = ToLocal(*last_);
        lastTouchX = at.x;
        lastTouchY = at.y;
    }
}

/// A list is kept whole for as long as one of its regions is still registered.
void SurfaceBase::CancelUnregistered(TouchList& list) {
    for (const TouchComponent* c : components_) {
        if (FindKey(list, c->GetKey())) return;
    }
    Cancel(list);
}

/// A quick click on a button that went in a frame after its press was made on the button as it stood: its
/// lift is only late. So the press is kept, though its region has gone, until the lift has had the time to
/// come.
void SurfaceBase::HoldPressOnGoneRegion() {
    if (startTouchList_.empty() || dispatches_ - lastPressDispatch_ >= HELD_LIFT_DISPATCHES) return;
    const auto registered = [&](const TouchList& list) {
        return std::any_of(components_.begin(), components_.end(),
                           [&](const TouchComponent* c) { return FindKey(list, c->GetKey()); });
    };
    if (registered(startTouchList_)) return;
    heldPress_ = std::exchange(startTouchList_, {});
    // The hold goes with them only where the whole of it would be cancelled.
    if (registered(lastTouchList_)) return;
    const auto held =
        std::stable_partition(lastTouchList_.begin(), lastTouchList_.end(),
                              [&](const TouchPoint& point) { return !FindKey(heldPress_, point.key); });
    heldTouch_.assign(held, lastTouchList_.end());
    lastTouchList_.erase(held, lastTouchList_.end());
}

/// The lift at the press clicks the kept regions as any lift does; anything else, or no lift in time, cancels
/// them.
void SurfaceBase::EndHeldPress() {
    const bool inPlace =
        !last_ || std::all_of(heldPress_.begin(), heldPress_.end(), [&](const TouchPoint& point) {
            const Point at = ToLocal(*last_);
            const float dx = point.position.x - at.x, dy = point.position.y - at.y;
            return dx * dx + dy * dy < CLICK_DISTANCE * CLICK_DISTANCE;
        });
    const bool lifted = last_ && last_->action == MotionEvent::ACTION_UP;
    const bool inTime = JSystem::CurrentTimeMillis() - lastPressMillis_ <= HELD_LIFT_MILLIS;
    if (lifted && inPlace && inTime) {
        for (const TouchPoint& point : heldPress_) {
            for (const int type :
                 {TouchEvent::TYPE_CLICK, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE, TouchEvent::TYPE_LOST})
                touchEvents_.push_back({.type = type, .component = point.component});
        }
        heldPress_.clear();
        heldTouch_.clear();
    } else if (lifted || !inPlace || !inTime || dispatches_ - lastPressDispatch_ >= HELD_LIFT_DISPATCHES) {
        Cancel(heldPress_);
        Cancel(heldTouch_);
    }
}

void SurfaceBase::Cancel(TouchList& list) {
    for (; !list.empty(); list.pop_back()) {
        touchEvents_.push_back({.type = TouchEvent::TYPE_CANCEL, .component = list.back().component});
    }
}

void SurfaceBase::CancelTouch() {
    Cancel(startTouchList_);
    Cancel(lastTouchList_);
    Cancel(heldPress_);
    Cancel(heldTouch_);
}

bool SurfaceBase::DoEvent(TouchComponent& c) {
    if (!last_) return false;
    const Point at = ToLocal(*last_);
    if (!Contains(c, at)) return false;
    const bool pressedOnAnotherKind = last_->action != MotionEvent::ACTION_DOWN &&
                                      touchDownComponentId_ != NO_COMPONENT && touchDownComponentId_ != c.id;
    if (c.Check(TouchOption::FLAG_SAME_ID) && pressedOnAnotherKind) return false;
    // Nothing under it answers either, unless it lets touches through: the press was meant for what stood
    // there.
    if (start_->action == MotionEvent::ACTION_DOWN &&
        (TookAnothersPlace(c, ToLocal(*start_)) || FollowsOpeningClick(c, ToLocal(*start_)) ||
         CameUnbidden(c))) {
        deafPress_ = !c.Check(TouchOption::FLAG_THROUGH);
        return deafPress_;
    }

    const size_t firstEvent = taskBuffer_.size();
    switch (last_->action) {
        case MotionEvent::ACTION_MOVE: QueueMove(c, at); break;
        case MotionEvent::ACTION_UP: QueueUp(c, at); break;
        case MotionEvent::ACTION_DOWN: QueueDown(c, at); break;
        default: break;
    }
    QueuePinch(c, firstEvent);
    return !c.Check(TouchOption::FLAG_THROUGH);
}

void SurfaceBase::Queue(int type, TouchComponent& c, Point delta) {
    if (type == TouchEvent::TYPE_DOWN) {
        touchDownComponentId_ = c.id;
        lastPressKey_ = c.GetKey();
        lastPressForm_ = {c.form_};
        lastPressMillis_ = JSystem::CurrentTimeMillis();
        lastPressDispatch_ = dispatches_;
        lastPressPoint_ = ToLocal(*start_);
    }
    taskBuffer_.push_back({.type = type, .dx = delta.x, .dy = delta.y, .component = &c});
}

/// The touch began since the last dispatch, and inside the region.
bool SurfaceBase::WentDownOn(const TouchComponent& c) const {
    return start_->action == MotionEvent::ACTION_DOWN && Contains(c, ToLocal(*start_));
}

void SurfaceBase::QueueDown(TouchComponent& c, Point at) {
    if (FindKey(lastTouchList_, c.GetKey())) return;
    Queue(TouchEvent::TYPE_ENTER, c);
    if (FindKey(startTouchList_, c.GetKey())) return;
    Queue(TouchEvent::TYPE_DOWN, c);
    startTouchList_.emplace_back(c, at);
}

void SurfaceBase::QueueMove(TouchComponent& c, Point at) {
    const int64_t key = c.GetKey();
    if (!FindKey(lastTouchList_, key)) {
        Queue(TouchEvent::TYPE_ENTER, c);
        if (!WentDownOn(c)) return;
        Queue(TouchEvent::TYPE_DOWN, c);
        Queue(TouchEvent::TYPE_DRAG, c, at - ToLocal(*start_));
        std::erase_if(startTouchList_, [&](const TouchPoint& point) { return point.key == key; });
        startTouchList_.emplace_back(c, at);
    } else if (TouchPoint* pressed = FindKey(startTouchList_, key)) {
        QueueDrag(c, *pressed, at);
    } else {
        Queue(TouchEvent::TYPE_MOVE, c);
    }
}

void SurfaceBase::QueueUp(TouchComponent& c, Point at) {
    if (!FindKey(lastTouchList_, c.GetKey())) {
        // The region was never held, so DoEnd will not report it as left.
        const bool tapped = WentDownOn(c);
        Queue(tapped ? TouchEvent::TYPE_DOWN : TouchEvent::TYPE_ENTER, c);
        if (tapped) Queue(TouchEvent::TYPE_CLICK, c);
        Queue(TouchEvent::TYPE_UP, c);
        Queue(TouchEvent::TYPE_LEAVE, c);
        if (tapped) Queue(TouchEvent::TYPE_LOST, c);
        return;
    }
    if (TouchPoint* pressed = FindKey(startTouchList_, c.GetKey())) {
        const float dx = pressed->position.x - at.x;
        const float dy = pressed->position.y - at.y;
        if (dx * dx + dy * dy < CLICK_DISTANCE * CLICK_DISTANCE) {
            Queue(TouchEvent::TYPE_CLICK, c);
        } else {
            QueueDrag(c, *pressed, at);
        }
    }
    Queue(TouchEvent::TYPE_UP, c);
}

void SurfaceBase::QueueDrag(TouchComponent& c, TouchPoint& pressed, Point at) {
    if (const TouchOption* option = c.option) {
        const Point steps{GridSteps(at.x - pressed.dragBase.x, option->dragGridW),
                          GridSteps(at.y - pressed.dragBase.y, option->dragGridH)};
        if (steps != Point{}) {
            pressed.dragBase += {steps.x * option->dragGridW, steps.y * option->dragGridH};
            return Queue(TouchEvent::TYPE_GRID_DRAG, c, steps);
        }
        if (!option->dragCell.IsEmpty())
            return Queue(TouchEvent::TYPE_CELL_DRAG, c, CellAt(option->dragCell, at));
    }
    Queue(TouchEvent::TYPE_DRAG, c,
          {static_cast<int>(at.x - pressed.position.x), static_cast<int>(at.y - pressed.position.y)});
}

/// Pinch events follow the region's positive events.
void SurfaceBase::QueuePinch(TouchComponent& c, size_t firstEvent) {
    if (pinch_.pinchDistance_ == 0) return;
    for (const Point finger : pinch_.pinchStartPoint_) {
        if (!Contains(c, ToLocal(finger.x, finger.y))) return;
    }
    auto position = std::find_if_not(taskBuffer_.begin() + firstEvent, taskBuffer_.end(), IsPositive);
    TouchEvent evt{.type = TouchEvent::TYPE_PINCH_START,
                   .pinchPointBegin_ = pinch_.pinchStartPoint_,
                   .pinchPointNow_ = Require(pinch_.pinchPointer_),
                   .component = &c};
    if (pinch_.pinchStart_) position = taskBuffer_.insert(position, evt) + 1;
    evt.type = TouchEvent::TYPE_PINCH;
    evt.pinch = static_cast<int>(pinch_.pinchDistance_ / (scaleRatio_ / 100));
    taskBuffer_.insert(position, evt);
    pinch_.pinchDistance_ = 0;
}

void SurfaceBase::DoEnd() {
    EndHeldPress();
    const size_t cancelCount = touchEvents_.size();
    if (last_) {
        QueueLeaves();
        UpdateHeldRegions();
        pinch_.pinchStart_ = false;
        touchEvents_.insert(touchEvents_.end(), taskBuffer_.begin(), taskBuffer_.end());
    }
    InsertOnEvents(cancelCount);
    for (const auto& [key, notches] : std::exchange(wheel_, {})) {
        const auto c = std::find_if(components_.begin(), components_.end(),
                                    [&key = key](const TouchComponent* r) { return r->GetKey() == key; });
        if (c != components_.end())
            touchEvents_.push_back({.type = TouchEvent::TYPE_WHEEL, .dy = notches, .component = *c});
    }
    StampPositions();

    // A handler may look ahead in the list, so an event leaves it before it is delivered.
    while (!touchEvents_.empty()) {
        const TouchEvent evt = touchEvents_.front();
        touchEvents_.erase(touchEvents_.begin());
        OnTouchEvent(evt);
    }

    NoteInput();
    if (last_) last2_ = last_;
    start_.reset();
    last_.reset();
    lock_ = false;
    for (const MotionEvent& evt : delay_) Record(evt);
    delay_.clear();
    ExpireTouchDownId();
}

void SurfaceBase::QueueLeaves() {
    for (auto point = lastTouchList_.rbegin(); point != lastTouchList_.rend(); ++point) {
        const auto latest =
            std::find_if(taskBuffer_.rbegin(), taskBuffer_.rend(),
                         [&](const TouchEvent& evt) { return evt.component->GetKey() == point->key; });
        const bool hasEvent = latest != taskBuffer_.rend();
        if (hasEvent && latest->IsPositive()) continue;
        const auto position = hasEvent ? latest.base() : taskBuffer_.end();
        TouchComponent* region =
            GetComponent(TouchComponent::GetId(point->key), static_cast<int>(point->key));
        if (!region) {
            // Its window closed under the finger while other regions stay held: the kept record hears that
            // the touch is over, so that a key it holds is let go; once, if its press is not cancelled yet.
            if (!CancelledInThisDispatch(point->key)) {
                taskBuffer_.insert(position,
                                   {.type = TouchEvent::TYPE_CANCEL, .component = point->component});
            }
            continue;
        }
        const auto leave =
            taskBuffer_.insert(position, {.type = TouchEvent::TYPE_LEAVE, .component = region});
        if (FindKey(startTouchList_, point->key)) {
            taskBuffer_.insert(leave + 1, {.type = TouchEvent::TYPE_LOST, .component = region});
        }
    }
}

bool SurfaceBase::CancelledInThisDispatch(int64_t key) const {
    return std::any_of(touchEvents_.begin(), touchEvents_.end(), [&](const TouchEvent& evt) {
        return evt.type == TouchEvent::TYPE_CANCEL && evt.component->GetKey() == key;
    });
}

void SurfaceBase::UpdateHeldRegions() {
    touch_ = last_->action == MotionEvent::ACTION_DOWN || last_->action == MotionEvent::ACTION_MOVE;
    lastTouchList_.clear();
    for (TouchComponent* c : components_) {
        const auto holds = [&](const TouchEvent& evt) { return evt.component == c && evt.IsPositive(); };
        if (touch_ && std::any_of(taskBuffer_.begin(), taskBuffer_.end(), holds)) {
            lastTouchList_.emplace_back(*c, ToLocal(*last_));
        }
    }
    std::erase_if(startTouchList_,
                  [&](const TouchPoint& point) { return !FindKey(lastTouchList_, point.key); });
}

void SurfaceBase::InsertOnEvents(size_t firstEvent) {
    for (const TouchPoint& point : lastTouchList_) {
        auto position = std::find_if(touchEvents_.begin() + firstEvent, touchEvents_.end(), IsPositive);
        if (position != touchEvents_.end()) ++position;
        touchEvents_.insert(position, {.type = TouchEvent::TYPE_ON, .component = point.component});
    }
}

void SurfaceBase::StampPositions() {
    const auto& record = last_ ? last_ : last2_;
    if (!record) return;
    const Point at = ToLocal(*record);
    const bool timed = record->deltaTime > 0;
    for (TouchEvent& evt : touchEvents_) {
        if (evt.type == TouchEvent::TYPE_CANCEL) continue;
        evt.x = at.x;
        evt.y = at.y;
        evt.speedX = timed ? record->deltaX / record->deltaTime : 0;
        evt.speedY = timed ? record->deltaY / record->deltaTime : 0;
    }
}

/// The id outlives the last finger by one dispatch.
void SurfaceBase::ExpireTouchDownId() {
    if (delayEraseTouchDownComponentId_) {
        touchDownComponentId_ = NO_COMPONENT;
        delayEraseTouchDownComponentId_ = false;
    } else if (touchDownComponentId_ != NO_COMPONENT && platform::Input::GetTouchCount() == 0 &&
               !platform::Input::GetMouseButton(platform::MouseButton::Left)) {
        delayEraseTouchDownComponentId_ = true;
    }
}

/// Every region keeps the moment it came up for as long as its key stays, wherever it moves. A region with a
/// key that was not there takes the moment over from a region that has gone from its very rectangle: it is
/// that button in another look, as a list's row showing another entry. What went and was not taken over stays
/// known for the deaf time. None of it depends on the order in which the regions were registered.
void SurfaceBase::NoteRegionSpots() {
    const int64_t now = JSystem::CurrentTimeMillis();
    const int64_t dispatch = ++dispatches_;
    NoteOpenForms(dispatch, now);
    std::vector<RegionSpot> spots;
    for (const TouchComponent* c : components_) {
        const RegionSpot seen{.key = c->GetKey(),
                              .form = {c->form_},
                              .x = c->x,
                              .y = c->y,
                              .width = c->width,
                              .height = c->height,
                              .firstSeen = now,
                              .firstDispatch = dispatch,
                              .lastSeen = now,
                              .dispatch = dispatch};
        if (std::none_of(spots.begin(), spots.end(), [&](const RegionSpot& s) { return SameSpot(s, seen); }))
            spots.push_back(seen);
    }
    const auto stays = [&](const RegionSpot& before) {
        return std::any_of(spots.begin(), spots.end(),
                           [&](const RegionSpot& s) { return SameKey(s, before); });
    };
    const auto takesOver = [&](const RegionSpot& spot, const RegionSpot& before) {
        return SameKey(spot, before) ||
               (spot.form == before.form && SameRectangle(spot, before) && !WasThere(spot) && !stays(before));
    };
    for (RegionSpot& spot : spots) {
        const RegionSpot* came = nullptr;
        for (const RegionSpot& before : regionSpots_) {
            if (!takesOver(spot, before) || (came && came->firstSeen <= before.firstSeen)) continue;
            came = &before;
        }
        if (!came) continue;
        spot.firstSeen = came->firstSeen;
        spot.firstDispatch = came->firstDispatch;
    }
    for (const RegionSpot& before : regionSpots_) {
        // A clock set back leaves nothing of the future.
        if (now - before.lastSeen > SWAPPED_REGION_DEAF_MILLIS || before.lastSeen > now) continue;
        if (std::none_of(spots.begin(), spots.end(),
                         [&](const RegionSpot& s) { return takesOver(s, before); }))
            spots.push_back(before);
    }
    regionSpots_ = std::move(spots);
}

/// The region's key was there at an earlier dispatch.
bool SurfaceBase::WasThere(const RegionSpot& spot) const {
    return std::any_of(regionSpots_.begin(), regionSpots_.end(),
                       [&](const RegionSpot& before) { return SameKey(spot, before); });
}

void SurfaceBase::NoteOpenForms(int64_t dispatch, int64_t now) {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    if (!forms) return;
    std::erase_if(openForms_, [&](const OpenForm& open) {
        return std::none_of(forms->formStack_.begin(), forms->formStack_.end(), [&](const auto& form) {
            return FormRef{form} == open.form && forms->IsOpen(*form);
        });
    });
    // The input of this dispatch is not yet noted: a press that meets a window opened since the last one did
    // not open it. The screen at the bottom comes over nothing.
    const bool bidden = lastInputMillis_ && now - *lastInputMillis_ <= BIDDEN_WINDOW_MILLIS;
    bool over = false;
    for (const auto& form : forms->formStack_) {
        if (!forms->IsOpen(*form)) continue;
        if (!FindOpen({form})) openForms_.push_back({{form}, dispatch, now, over && !bidden});
        over = true;
    }
}

/// After the dispatch, so that its own press counts only for the windows that come later.
void SurfaceBase::NoteInput() {
    const auto pressesOrLifts = [](const std::optional<MotionEventRecord>& record) {
        return record &&
               (record->action == MotionEvent::ACTION_DOWN || record->action == MotionEvent::ACTION_UP);
    };
    if (pressesOrLifts(start_) || pressesOrLifts(last_)) lastInputMillis_ = JSystem::CurrentTimeMillis();
}

void SurfaceBase::NoteKeyPress() {
    lastInputMillis_ = JSystem::CurrentTimeMillis();
}

/// A clock set back leaves no window deaf.
bool SurfaceBase::CameUnbidden(const TouchComponent& c) const {
    const OpenForm* open = FindOpen({c.form_});
    if (!open || !open->unbidden) return false;
    const int64_t shown = JSystem::CurrentTimeMillis() - open->sinceMillis;
    return 0 <= shown && shown < SWAPPED_REGION_DEAF_MILLIS;
}

const SurfaceBase::OpenForm* SurfaceBase::FindOpen(const FormRef& form) const {
    const auto open =
        std::find_if(openForms_.begin(), openForms_.end(), [&](const OpenForm& f) { return f.form == form; });
    return open != openForms_.end() ? &*open : nullptr;
}

/// The press fell, within the deaf time, on the place of a button of the region's own form that had gone from
/// there just before the region came, or on what a window closed by a click has just uncovered.
bool SurfaceBase::TookAnothersPlace(const TouchComponent& c, Point press) const {
    const int64_t now = JSystem::CurrentTimeMillis();
    const FormRef form{c.form_};
    const auto self = std::find_if(regionSpots_.begin(), regionSpots_.end(), [&](const RegionSpot& s) {
        return s.dispatch == dispatches_ && s.key == c.GetKey() && s.form == form && SameRectangle(s, c);
    });
    if (self == regionSpots_.end()) return false;
    const bool fresh = now - self->firstSeen < SWAPPED_REGION_DEAF_MILLIS;
    return std::any_of(regionSpots_.begin(), regionSpots_.end(), [&](const RegionSpot& s) {
        if (s.dispatch == dispatches_ || !Overlaps(s, c)) return false;
        // A button that went while the region stood there already left it no place to take; and a press
        // beside where it stood was aimed at the newcomer, as at a row drawn selected the moment it came.
        if (s.form == form) {
            return fresh && s.dispatch < self->firstDispatch &&
                   s.lastSeen >= self->firstSeen - SWAPPED_REGION_DEAF_MILLIS &&
                   CheckHitPointRect(press.x, press.y, s.x, s.y, s.width, s.height);
        }
        return IsAtLatestPress(press) && WentWithItsWindow(s, now) && Uncovers(form, s);
    });
}

/// The region is the catch-all of a window, the lowest of its regions, as the place beside a menu that closes
/// it, and the press lands, within the deaf time after the window opened, where the click that opened it went
/// down: the second click of a double-click on the button that opens the window, which would close it again.
/// The window's own buttons answer such a press, as a window's Back standing where its opener stood.
bool SurfaceBase::FollowsOpeningClick(const TouchComponent& c, Point press) const {
    if (!c.Check(TouchOption::FLAG_MIN_PRIORITY) || !IsAtLatestPress(press)) return false;
    const OpenForm* open = FindOpen({c.form_});
    return open && open->since > lastPressDispatch_ &&
           JSystem::CurrentTimeMillis() - open->sinceMillis < SWAPPED_REGION_DEAF_MILLIS;
}

bool SurfaceBase::PressFollowsClosingClick() const {
    if (!start_ || start_->action != MotionEvent::ACTION_DOWN) return false;
    const int64_t now = JSystem::CurrentTimeMillis();
    if (!IsAtLatestPress(ToLocal(*start_))) return false;
    return std::any_of(regionSpots_.begin(), regionSpots_.end(), [&](const RegionSpot& s) {
        return s.dispatch != dispatches_ && WentWithItsWindow(s, now);
    });
}

/// The press lands where the latest one went down. How soon it follows is counted from the moment the
/// window went (`WentWithItsWindow`), not from the first press: a first click held a while leaves the second
/// as little time as a quick one.
bool SurfaceBase::IsAtLatestPress(Point press) const {
    const Point step = press - lastPressPoint_;
    return step.x * step.x + step.y * step.y < CLICK_DISTANCE * CLICK_DISTANCE;
}

/// The latest touch went down on the button that has just gone, and the button's window has closed since.
bool SurfaceBase::WentWithItsWindow(const RegionSpot& gone, int64_t now) const {
    return now - gone.lastSeen < SWAPPED_REGION_DEAF_MILLIS && gone.form != FormRef{} &&
           gone.key == lastPressKey_ && gone.form == lastPressForm_ && !FindOpen(gone.form);
}

/// The region's form stood under the window of the button that went with it: as a window's Back, clicked,
/// uncovers the button of the screen below. A window that opens over its screen covers the screen's buttons,
/// which do not go; a window that a click opens in the place of another is new; and what a key uncovers was
/// never clicked: all of them answer at once.
bool SurfaceBase::Uncovers(const FormRef& form, const RegionSpot& gone) const {
    const OpenForm* under = FindOpen(form);
    return under && under->since <= gone.dispatch;
}

bool SurfaceBase::BeginsTouch() const {
    return (start_ && start_->action == MotionEvent::ACTION_DOWN) ||
           (last_ && last_->action == MotionEvent::ACTION_DOWN);
}

bool SurfaceBase::EndsTouch() const {
    return last_ && (last_->action == MotionEvent::ACTION_UP || last_->action == MotionEvent::ACTION_CANCEL);
}

bool SurfaceBase::CheckTouch(int id, int value) const {
    return FindKey(lastTouchList_, TouchComponent::GetKey(id, value)) != nullptr;
}

bool SurfaceBase::CheckFirstTouch(int id, int value) const {
    return FindKey(startTouchList_, TouchComponent::GetKey(id, value)) != nullptr;
}

bool SurfaceBase::CheckFirstTouch(int id) const {
    return std::any_of(startTouchList_.begin(), startTouchList_.end(),
                       [&](const TouchPoint& point) { return TouchComponent::GetId(point.key) == id; });
}

const TouchEvent* SurfaceBase::GetTouchEventId(int id, int type) const {
    for (const TouchEvent& evt : touchEvents_) {
        if (evt.component->id == id && (type == ANY_TYPE || evt.type == type)) return &evt;
    }
    return nullptr;
}

const TouchEvent* SurfaceBase::GetTouchEventKey(int64_t key, int type) const {
    for (const TouchEvent& evt : touchEvents_) {
        if (evt.component->GetKey() == key && (type == ANY_TYPE || evt.type == type)) return &evt;
    }
    return nullptr;
}

}  // namespace framework
