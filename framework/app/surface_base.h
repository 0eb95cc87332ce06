// A rectangle of the screen with coordinates of its own. Touch regions are registered on it while it is
// drawn; the next dispatch turns the pointer events received meanwhile into TouchEvents on those regions.
// Everything here runs on the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/key_event.h"
#include "framework/app/motion_event.h"
#include "framework/app/pinch_tracker.h"
#include "framework/app/touch_component.h"
#include "framework/app/touch_event.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"

namespace framework {

class Graphics;

class SurfaceBase {
public:
    /// Matches every event type in GetTouchEventId and GetTouchEventKey.
    static constexpr int ANY_TYPE = -1;

    virtual ~SurfaceBase() = default;

    // What a surface provides
    virtual void OnTouchEvent(const TouchEvent& evt) = 0;
    virtual void Draw(Graphics& g) = 0;
    virtual bool IsGameSurface() = 0;
    /// Drops state that a change of orientation invalidates.
    virtual void RotateClear() = 0;
    virtual void OnKeyDown(int /*key*/) {}
    virtual void OnKeyDown(int /*keyCode*/, const KeyEvent&) {}
    void OnKeyUp(int /*key*/) {}
    virtual bool CanRegistComponent() { return true; }

    // Geometry, in device pixels (surface_base.cpp)
    int GetX() const { return x_; }
    int GetY() const { return y_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetLocation(int x, int y);
    void SetSize(int width, int height);
    void SetHeight(int height) { height_ = height; }
    float GetScaleRatio() const { return scaleRatio_; }
    void SetScaleRatio(float scale) { scaleRatio_ = scale; }
    /// The size in logical units at the scale being drawn with.
    int GetGameWidth() const { return ToGameSize(width_); }
    int GetGameHeight() const { return ToGameSize(height_); }
    /// A device position in local units, truncated.
    Point ToLocal(float x, float y) const;

    void OnDraw(Graphics& g);

    // Regions (surface_base.cpp)
    virtual void BeginTouchRegist(Graphics& g);
    virtual void EndTouchRegist(Graphics& g);
    /// Registration is open, or an off-screen target is being drawn.
    bool registTouch() const;
    /// Null while registration is closed.
    TouchComponent* AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                      TouchOption* option);
    /// The caller keeps `component` alive for as long as it is registered or touched.
    TouchComponent* AddTouchComponent(TouchComponent* component);
    void ClearTouchComponent();
    int GetComponentLength() const { return components_.Size(); }
    TouchComponent* GetComponent(int index) const { return components_[index]; }
    TouchComponent* GetComponent(int id, int value) const;
    TouchComponent* GetComponentId(int id) const;
    bool ExistTouchComponent(const TouchComponent& component) const;

    // Recognition (touch_recognition.cpp)
    virtual void OnReceiveTouchEvent(const MotionEvent& evt);
    /// How far a finger's position is moved in y, in device pixels.
    int GetTouchOffset() const;
    virtual void DoBegin();
    /// Tests the touch against one region; true consumes it.
    virtual bool DoEvent(TouchComponent& c);
    virtual void DoEnd();
    /// The region gets the wheel's notches in the next dispatch, if it is still registered then.
    void QueueWheel(int64_t key, int notches) { wheel_.emplace_back(key, notches); }
    /// A key went down: what opens next came at the player's bidding.
    void NoteKeyPress();

    /// The region is held now.
    bool CheckTouch(int id, int value) const;
    /// The touch went down on the region and has not left it.
    bool CheckFirstTouch(int id, int value) const;
    bool CheckFirstTouch(int id) const;
    /// The finger is down on a region that it went down on and has not left, of any id but `except`.
    bool HoldsPressBesides(int except) const;
    bool IsTouch() const { return touch_; }
    /// Pointer events since the last dispatch put a finger down.
    bool BeginsTouch() const;
    /// They lift the finger or cancel the touch.
    bool EndsTouch() const;
    /// The touch that began since the last dispatch went down on a button that takes no press yet; the rest
    /// of it is meant for what stood there as well.
    bool PressFellOnDeafButton() const { return deafPress_; }
    /// The touch that began since the last dispatch is the second click of a double-click whose first closed
    /// the window it fell on: it is meant for that window alone, whatever has come or is still to come under
    /// it.
    bool PressFollowsClosingClick() const;
    /// The form that was on top when the touch that began since the last dispatch went down; none without a
    /// form stack.
    const std::weak_ptr<FormBase>& PressedOver() const { return pressedOver_; }
    /// Lets go of the regions under the touch: in this dispatch they are cancelled, and nothing else.
    void CancelTouch();
    /// Look ahead at the events of this dispatch that are still to be delivered.
    const TouchEvent* GetTouchEventId(int id, int type) const;
    const TouchEvent* GetTouchEventKey(int64_t key, int type) const;
    static bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
        return rcx <= x && x < rcx + rcw && rcy <= y && y < rcy + rch;
    }

    Vector<TouchComponent*> components_;  ///< in registration order until a dispatch sorts them
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    float scaleRatio_ = 100;        ///< percent
    Graphics* graphics_ = nullptr;  ///< set while OnDraw runs
    bool registTouch_ = false;
    int lastTouchX = 0;  ///< local position of the latest pointer event
    int lastTouchY = 0;

private:
    /// A region under the current touch.
    struct TouchPoint {
        TouchPoint(TouchComponent& region, Point at);

        int64_t key;
        PointF position;
        PointF dragBase;
        TouchComponent* component;
    };
    using TouchList = std::vector<TouchPoint>;

    /// The first pointer of an event, with the touch offset applied.
    struct MotionEventRecord {
        int action;
        float x, y;
        float deltaX, deltaY, deltaTime;
    };

    static constexpr int NO_COMPONENT = -1;

    /// A form as the touch bookkeeping knows it: compared only, never followed, and never mistaken for a
    /// later form that the allocator puts at the same address.
    struct FormRef {
        std::weak_ptr<FormBase> form;
        bool operator==(const FormRef& other) const {
            return !form.owner_before(other.form) && !other.form.owner_before(form);
        }
    };
    /// Where a region of a form stood at the latest dispatch that had it there. A region with another key on
    /// the same rectangle is the same button showing another look.
    struct RegionSpot {
        int64_t key;
        FormRef form;
        int x, y, width, height;
        int64_t firstSeen;      ///< milliseconds
        int64_t firstDispatch;  ///< the number of the dispatch that first had it
        int64_t lastSeen;       ///< milliseconds
        int64_t dispatch;       ///< the number of the latest dispatch that had it
    };
    /// A form on the stack, open since a dispatch.
    struct OpenForm {
        FormRef form;
        int64_t since;
        int64_t sinceMillis;
        bool unbidden;  ///< it came up over another form, and not just after a press, lift or key
    };

    int ToGameSize(int pixels) const;
    Point ToLocal(const MotionEventRecord& record) const { return ToLocal(record.x, record.y); }
    void Record(const MotionEvent& evt);
    void CancelUnregistered(TouchList& list);
    void HoldPressOnGoneRegion();
    void EndHeldPress();
    void Cancel(TouchList& list);
    void Queue(int type, TouchComponent& c, Point delta = {});
    void QueueMove(TouchComponent& c, Point at);
    void QueueUp(TouchComponent& c, Point at);
    void QueueDown(TouchComponent& c, Point at);
    void QueueDrag(TouchComponent& c, TouchPoint& pressed, Point at);
    void QueuePinch(TouchComponent& c, size_t firstEvent);
    bool WentDownOn(const TouchComponent& c) const;
    void QueueLeaves();
    /// Before the dispatch's own events are queued: the cancelled lists.
    bool CancelledInThisDispatch(int64_t key) const;
    void UpdateHeldRegions();
    void InsertOnEvents(size_t firstEvent);
    void StampPositions();
    void ExpireTouchDownId();
    void NoteRegionSpots();
    bool WasThere(const RegionSpot& spot) const;
    void NoteOpenForms(int64_t dispatch, int64_t now);
    const OpenForm* FindOpen(const FormRef& form) const;
    /// `press` is where the touch went down.
    bool TookAnothersPlace(const TouchComponent& c, Point press) const;
    bool FollowsOpeningClick(const TouchComponent& c, Point press) const;
    /// The region's window came up on its own a moment ago.
    bool CameUnbidden(const TouchComponent& c) const;
    void NoteInput();
    bool IsAtLatestPress(Point press) const;
    bool Uncovers(const FormRef& form, const RegionSpot& gone) const;
    bool WentWithItsWindow(const RegionSpot& gone, int64_t now) const;

    std::vector<std::unique_ptr<TouchComponent>> componentBuffer_;
    TouchList startTouchList_;  ///< pressed and not yet left
    TouchList lastTouchList_;   ///< held after the last dispatch
    /// Pressed at the dispatch before its region went, and waiting for the lift that the device holds back:
    /// the press, and the hold.
    TouchList heldPress_;
    TouchList heldTouch_;
    int touchDownComponentId_ = NO_COMPONENT;
    bool delayEraseTouchDownComponentId_ = false;
    bool touch_ = false;
    std::vector<TouchEvent> touchEvents_;     ///< in delivery order
    std::vector<TouchEvent> taskBuffer_;      ///< queued by DoEvent
    std::optional<MotionEventRecord> start_;  ///< first since the last dispatch
    std::optional<MotionEventRecord> last_;   ///< latest since the last dispatch
    std::optional<MotionEventRecord> last2_;  ///< latest of an earlier dispatch
    std::vector<MotionEvent> delay_;          ///< received while a dispatch runs
    bool lock_ = false;                       ///< a dispatch is running
    PinchTracker pinch_;
    /// Region keys and the wheel's notches for each, to be dispatched next.
    std::vector<std::pair<int64_t, int>> wheel_;
    std::vector<RegionSpot> regionSpots_;
    int64_t dispatches_ = 0;
    std::vector<OpenForm> openForms_;
    /// The latest press, lift or key; milliseconds.
    std::optional<int64_t> lastInputMillis_;
    /// The region that the latest touch went down on; compared only, never followed.
    int64_t lastPressKey_ = 0;
    FormRef lastPressForm_;
    int64_t lastPressMillis_ = 0;
    int64_t lastPressDispatch_ = 0;
    Point lastPressPoint_;
    bool deafPress_ = false;  ///< in this dispatch
    std::weak_ptr<FormBase> pressedOver_;
};

}  // namespace framework
