// One raw pointer event, in device pixels with the origin at the top left.
#pragma once

#include "framework/base/vector.h"

namespace framework {

// The index of the getters is a slot in pointerIds, not a finger id: with ids {3, 7}, GetX(1) is
// finger 7 and reads pointerPos[2]. The position getters check no bounds, so callers keep the
// index below GetPointerCount().
struct MotionEvent {
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;
    static constexpr int ACTION_MOVE = 2;
    static constexpr int ACTION_CANCEL = 3;
    static constexpr int ACTION_OUTSIDE = 4;
    static constexpr int ACTION_POINTER_DOWN = 5;
    static constexpr int ACTION_POINTER_UP = 6;
    static constexpr int ACTION_POINTER_1_DOWN = 5;
    // The codes of pointers 2 and 3 are those of pointer 1 plus 256 and 512: 5 + 256 = 261, 6 +
    // 512 = 518.
    static constexpr int ACTION_POINTER_2_DOWN = 261;
    static constexpr int ACTION_POINTER_3_DOWN = 517;
    static constexpr int ACTION_POINTER_1_UP = 6;
    static constexpr int ACTION_POINTER_2_UP = 262;
    static constexpr int ACTION_POINTER_3_UP = 518;

    int GetAction() const { return action; }
    float GetX(int index = 0) const { return pointerPos[index * 2]; }
    float GetY(int index = 0) const { return pointerPos[index * 2 + 1]; }
    float GetDeltaX(int index = 0) const { return Delta(index * 3); }
    float GetDeltaY(int index = 0) const { return Delta(index * 3 + 1); }
    float GetDeltaTime(int index = 0) const { return Delta(index * 3 + 2); }
    bool IsMousePointer() const { return isMousePointer; }
    int GetPointerCount() const { return pointerIds.Size(); }
    int GetPointerId(int index) const { return pointerIds[index]; }

    // Events are built by brace initialisation in this order, so moving a field changes what those
    // lists fill.
    int action = ACTION_DOWN;
    Vector<int> pointerIds = {};
    Vector<float> pointerPos = {};    ///< x, y per pointer
    Vector<float> pointerDelta = {};  ///< dx, dy, dt per pointer; empty for the mouse
    bool isMousePointer = false;

private:
    // Slots past the end read as 0, which lets the mouse leave its deltas out.
    float Delta(int slot) const { return slot < pointerDelta.Size() ? pointerDelta[slot] : 0; }
};

}  // namespace framework
