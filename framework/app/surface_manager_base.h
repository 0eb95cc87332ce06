// The application's surfaces: their drawing order and the order in which their regions get a touch.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/app/measuring_tool.h"
#include "framework/app/surface_base.h"
#include "framework/base/vector.h"

namespace framework {

class Graphics;

class SurfaceManagerBase {
public:
    virtual ~SurfaceManagerBase() = default;

    /// Sets every surface's location, size and scale for the current screen.
    virtual void AdjustSurfaceLayout() = 0;
    virtual void Draw(Graphics& g);
    /// Draws every registered region as an overlay.
    virtual void DrawComponents(Graphics& g);

    Vector<SurfaceBase*>& GetSurfaceList() { return surfaceList_; }
    /// The surface being drawn, or null.
    static SurfaceBase* CurrentSurface() { return currentSurface_; }
    static bool IsAutoGLRender() { return false; }

    void ClearTouchComponent();
    void BeginTouchRegist(Graphics& g);
    void EndTouchRegist(Graphics& g);
    /// One touch dispatch over all surfaces.
    void DoEvents();
    void OnReceiveTouchEvent(const MotionEvent& evt);
    /// A wheel turned at the point, which has the engine's origin. Over the top form, the topmost region
    /// there takes it when it scrolls by the wheel, else the form's nearest region that does; over a form
    /// below the top one, nothing does. False leaves the wheel to be a pinch: where nothing is, or over a top
    /// form that nothing of scrolls by the wheel.
    bool OfferWheel(float x, float y, int notches);
    void OnKeyDown(int key);
    void OnKeyDown(int keyCode, const KeyEvent& evt);
    void OnKeyUp(int key);

    Vector<SurfaceBase*> surfaceList_;  ///< bottom first; the surfaces outlive the manager's use

private:
    /// The form that a touch in progress went down on, and the form that was on top then.
    struct TouchOwner {
        std::weak_ptr<FormBase> form;
        std::weak_ptr<FormBase> topAtDown;
    };

    void OfferTouch(const SurfaceBase& pointer);
    bool IsTouchLost() const;

    static inline SurfaceBase* currentSurface_ = nullptr;

    std::optional<TouchOwner> touchOwner_;  ///< none while no touch is down, or without a form stack

    std::vector<TouchComponent*> components_;  ///< reused by every dispatch
    MeasuringTool measuringTool_;
};

}  // namespace framework
