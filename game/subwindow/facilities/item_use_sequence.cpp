/*
 * Plays an item's use as a run of phases, each lasting Length() frames, and draws the gain and the
 * prompt to suit the phase. Update calls the given step and enters the next phase when the current
 * one has run out. It answers true only for a press once RESULT has run its length.
 */
#include "game/subwindow/facilities/item_use_sequence.h"

#include <algorithm>

#include "framework/base/graph.h"

namespace game::facility_kit {

// 1 to 3 units give 5, 4 to 6 give 4, 7 to 9 give 3, and more give 2.
int ItemUseSequence::ThrowInterval(int units) {
    constexpr int SLOWEST = 5, FASTEST = 2, UNITS_PER_STEP = 3;
    return std::clamp(SLOWEST - (units - 1) / UNITS_PER_STEP, FASTEST, SLOWEST);
}

bool ItemUseSequence::Update(const std::function<void(bool skip)>& step) {
    constexpr int HURRIED_STEPS = 4;
    Canvas& canvas = Canvas::GetInstance();
    const int steps = canvas.CheckKeyState(Canvas::KEY_SELECT) ? HURRIED_STEPS : 1;
    const bool pressed = canvas.CheckKeyPulse(Canvas::KEY_SELECT);
    for (int i = 0; i < steps; ++i) {
        if (i > 0) SubForm::UpdateEffect();
        SubForm::Advance(frame_);
        step(pressed);
        // A press jumps to the phase's last frame; during the throw it is left to `step` to act on
        // it.
        if (pressed && phase_ != THROW && phase_ != RESULT) frame_ = std::max(frame_, Length() - 1);
        if (frame_ < Length()) continue;
        if (phase_ == RESULT) return pressed;
        phase_ = static_cast<Phase>(phase_ + 1);
        frame_ = 0;
        // Drops the remaining hurried steps, so that a new phase is not rushed within the call
        // that enters it.
        break;
    }
    return false;
}

void ItemUseSequence::DrawGain(Graphics& g, int gain, int right, int y) const {
    constexpr int SLIDE = -20, EDGING = 80;
    if (phase_ < APPEAR || gain <= 0) return;
    const int offset = phase_ == APPEAR ? Graph::Easing(SLIDE, 0, Length(), frame_, EDGING) : 0;
    AppData::GetInstance().Draw_plusValue(g, right + offset, y, gain, DIGITS_GOLD, RIGHT);
}

void ItemUseSequence::DrawPrompt(Graphics& g, int x, int y) const {
    if (IsFinished()) SubForm::Draw_btmCursor(g, x, y, FramesFinished());
    AddHoldToDecide();
}

}  // namespace game::facility_kit
