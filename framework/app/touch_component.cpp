/*
 * Copies touch regions and ranks them for dispatch: flags in the option decide first, then whether
 * an image carries the region.
 */
#include "framework/app/touch_component.h"

namespace framework {
namespace {

constexpr int PRIORITY_CARRIED = -10;
constexpr int PRIORITY_MIN = 0;
constexpr int PRIORITY_NORMAL = 1;
constexpr int PRIORITY_MAX = 2;
constexpr int PRIORITY_TOP = 3;

}  // namespace

// hasCount is not copied, so the copy of a carried region without priority flags ranks as 1, not
// -10.
TouchComponent::TouchComponent(const TouchComponent& copy)
    : surface_(copy.surface_),
      form_(copy.form_),
      id(copy.id),
      x(copy.x),
      y(copy.y),
      width(copy.width),
      height(copy.height),
      value(copy.value),
      paintX(copy.paintX),
      paintY(copy.paintY),
      paintFrame(copy.paintFrame),
      faceX(copy.faceX),
      faceY(copy.faceY),
      faceWidth(copy.faceWidth),
      faceHeight(copy.faceHeight),
      isLock(true) {
    if (copy.option) ownedOption_ = std::make_unique<TouchOption>(*copy.option);
    option = ownedOption_.get();
}

void TouchComponent::SetPaint(int x, int y) {
    paintX = x;
    paintY = y;
}

void TouchComponent::SetPaint(int x, int y, int frame) {
    SetPaint(x, y);
    paintFrame = frame;
}

int TouchComponent::GetPriority() const {
    // The first flag found wins: with both the top and the min bit set, the result is 3.
    if (Check(TouchOption::FLAG_TOP_PRIORITY)) return PRIORITY_TOP;
    if (Check(TouchOption::FLAG_MAX_PRIORITY)) return PRIORITY_MAX;
    if (Check(TouchOption::FLAG_MIN_PRIORITY)) return PRIORITY_MIN;
    return hasCount >= 1 ? PRIORITY_CARRIED : PRIORITY_NORMAL;
}

// Strict, so a stable sort keeps regions of equal rank in their order.
bool TouchComponent::HasLowerPriority(const TouchComponent* a, const TouchComponent* b) {
    return a->GetPriority() < b->GetPriority();
}

}  // namespace framework
