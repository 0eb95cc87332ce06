// One touch region. A surface hands them out from its pool anew in every draw pass.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "framework/app/touch_option.h"

namespace framework {

class FormBase;
class SurfaceBase;

class TouchComponent {
public:
    static constexpr int NO_PAINT = std::numeric_limits<int>::max();

    TouchComponent() = default;
    /// The copy is locked, owns a copy of the option and belongs to no pool.
    TouchComponent(const TouchComponent& copy);

    void Init() { *this = TouchComponent(); }
    void SetPaint(int x, int y);
    void SetPaint(int x, int y, int frame);

    /// Regions with equal keys are the same region from one draw pass to the next.
    int64_t GetKey() const { return GetKey(id, value); }
    static int64_t GetKey(int id, int value) { return int64_t{id} << 32 | static_cast<uint32_t>(value); }
    static int GetId(int64_t key) { return static_cast<int>(key >> 32); }
    bool Check(int bit) const { return option != nullptr && (option->flag & bit) != 0; }
    /// A region of higher priority is offered a touch earlier.
    int GetPriority() const;
    static bool HasLowerPriority(const TouchComponent* a, const TouchComponent* b);

    SurfaceBase* surface_ = nullptr;
    std::weak_ptr<FormBase> form_;  ///< the form that registered it
    int id = -1;                    ///< the region's kind
    int x = 0;                      ///< the hit rectangle, in the surface's local units
    int y = 0;
    int width = 0;
    int height = 0;
    int value = 0;
    TouchOption* option = nullptr;
    int paintX = NO_PAINT;  ///< where the owner paints feedback
    int paintY = NO_PAINT;
    int paintFrame = 0;
    /// The control that a region reaching beyond it stands for, in the same units; empty when the region is
    /// the control itself.
    int faceX = 0;
    int faceY = 0;
    int faceWidth = 0;
    int faceHeight = 0;
    bool isLock = false;  ///< taken from the pool
    int hasCount = 0;     ///< drawn images that carry it

private:
    TouchComponent& operator=(TouchComponent&&) = default;

    std::unique_ptr<TouchOption> ownedOption_;
};

}  // namespace framework
