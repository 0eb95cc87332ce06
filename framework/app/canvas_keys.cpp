// Canvas: from device keys to the key bits that forms poll.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/pointer_input.h"
#include "framework/app/surface_manager_base.h"
#include "framework/base/string_ex.h"
#include "framework/io/config.h"
#include "platform/input.h"

namespace framework {
namespace {

using platform::KeyCode;
using enum platform::KeyCode;

/// Keys that count as one; the first is the one reported.
struct KeyGroup {
    // Must not be empty: PollDeviceKeys reports keys[0] for the whole group, whichever member is
    // held.
    SmallList<KeyCode, 4> keys;
    // Config::DEBUG decides which of the two extra lists counts; the other is ignored. GetKeyID
    // makes the same choice for these keys and has to agree with the table.
    SmallList<KeyCode, 2> normalExtras = {};
    SmallList<KeyCode, 2> debugExtras = {};
};

// A group's position is its bit in onValidKeys_, which has room for 32 groups.
constexpr KeyGroup VALID_KEYS[] = {
    {{Keypad0}},
    {{Keypad1}},
    {{Keypad2}},
    {{Keypad3}},
    {.keys = {Keypad4}, .debugExtras = {LeftControl, RightControl}},
    {{Keypad5}},
    {.keys = {Keypad6}, .debugExtras = {LeftShift, RightShift}},
    {{Keypad7}},
    {{Keypad8}},
    {{Keypad9}},
    {{Asterisk}},
    {{Hash}},
    {{KeypadMultiply}},
    {{KeypadDivide}},
    {{UpArrow}},
    {{RightArrow}},
    {{DownArrow}},
    {{LeftArrow}},
    {{KeypadEnter, Space, Z, Return}},
    {.keys = {A}, .normalExtras = {LeftShift}},
    {.keys = {S, X}, .normalExtras = {RightShift}},
    {{Escape}},
    {{Home}},
};

bool AnyHeld(Span<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), platform::Input::GetKey);
}

bool IsHeld(const KeyGroup& group) {
    return AnyHeld(group.keys) || AnyHeld(Config::DEBUG ? group.debugExtras : group.normalExtras);
}

// Blocks until the work is done, so the key state is up to date when DecideKeyState or
// ClearKeyBuffer returns. Failures reach the caller.
void OnUiThread(std::function<void()> work) {
    Require(IApplication::GetCurrentApp()).RunOnUiThread(std::move(work), true);
}

}  // namespace

int Canvas::GetKeyID(int keyCode) {
    const auto code = static_cast<KeyCode>(keyCode);
    // Relies on consecutive values in both enumerations: Keypad7 becomes KEYID_0 + 7.
    if (code >= Keypad0 && code <= Keypad9) return KEYID_0 + keyCode - static_cast<int>(Keypad0);
    switch (code) {
        case Return:
        case Space:
        case Z:
        case KeypadEnter: return KEYID_SELECT;
        case Hash:
        case KeypadDivide: return KEYID_POUND;
        case Asterisk:
        case KeypadMultiply: return KEYID_ASTERISK;
        case A: return KEYID_SOFT1;
        case S:
        case X: return KEYID_SOFT2;
        case UpArrow: return KEYID_UP;
        case RightArrow: return KEYID_RIGHT;
        case DownArrow: return KEYID_DOWN;
        case LeftArrow: return KEYID_LEFT;
        case LeftShift: return Config::DEBUG ? KEYID_6 : KEYID_SOFT1;
        case RightShift: return Config::DEBUG ? KEYID_6 : KEYID_SOFT2;
        case LeftControl:
        case RightControl: return Config::DEBUG ? KEYID_4 : NO_KEY;
        default: return NO_KEY;
    }
}

void Canvas::DecideKeyState() {
    OnUiThread([this] {
        // Devices are polled first, so that presses found now count in this step rather than the
        // next.
        PollDeviceKeys();
        pointers_->Poll();

        // One-step presses are merged in and emptied at once. A KeyDown followed by KeyUp between
        // two steps is therefore still seen for one step.
        const int combined = keyStateWork_ | std::exchange(keyEventState_, 0);
        // A pulse is a bit that is down now, was up in the last step and is not barred. With
        // combined 6, keyState_ 2 and nothing barred, the pulse is 4. This must precede the update
        // of keyState_. Pulses left unconsumed from the last step are overwritten.
        keyPulse_ = combined & ~keyState_ & ~std::exchange(keyPulseInvalid_, 0);
        keyState_ = combined;
        // The first two soft keys are released after every step. As polling reports only changes,
        // holding such a key counts for a single step.
        keyStateWork_ &= ~(KEY_SOFT1 | KEY_SOFT2);
        keyBuffer_[keyBufIndex_] = combined;
        keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
    });
}

void Canvas::PollDeviceKeys() {
    uint32_t bit = 1;
    for (const KeyGroup& group : VALID_KEYS) {
        const bool held = IsHeld(group);
        // Only a change of the group's state raises an event. Sliding from Space to Z without a
        // gap raises none, as the group stays held.
        if (held != ((onValidKeys_ & bit) != 0)) {
            onValidKeys_ ^= bit;
            const int code = static_cast<int>(group.keys[0]);
            if (held) {
                OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code));
            } else {
                OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code));
            }
        }
        bit <<= 1;
    }
}

void Canvas::ClearKeyBuffer() {
    OnUiThread([this] {
        keyBuffer_.Fill(0);
        // onValidKeys_ is left as it is, so a key still held down raises no new press; it must be
        // released and pressed again.
        keyBufIndex_ = keyEventState_ = keyState_ = keyPulse_ = keyStateWork_ = 0;
        pointers_->Invalidate();
    });
}

bool Canvas::OnKeyDown(int keyCode, const KeyEvent& evt) {
    if (surfaceManager_) surfaceManager_->OnKeyDown(keyCode, evt);
    if (const int id = GetKeyID(keyCode); id != NO_KEY) {
        keyStateWork_ |= 1 << id;
        if (surfaceManager_) surfaceManager_->OnKeyDown(id);
    }
    // Escape has no KEYID_, so this is its only effect on the key bits.
    if (keyCode == static_cast<int>(Escape)) PressBackKey();
    return true;
}

bool Canvas::OnKeyUp(int keyCode, const KeyEvent&) {
    if (const int id = GetKeyID(keyCode); id != NO_KEY) {
        keyStateWork_ &= ~(1 << id);
        if (surfaceManager_) surfaceManager_->OnKeyUp(id);
    }
    return true;
}

// Labels are tried in order of registration, each against all four soft keys, and the first match
// wins. Without a match the form manager handles the key. Nothing happens during termination.
void Canvas::PressBackKey() {
    IApplication& app = Require(IApplication::GetCurrentApp());
    if (app.IsTermination()) return;
    for (const std::string& back : backSoftLabels_) {
        for (int i = 0; i < SOFT_KEY_COUNT; ++i) {
            const SoftLabel& shown = showSoftLabel_[i];
            if (!shown || StringEx::ToLowerCase(*shown) != back) continue;
            const int key = KEY_SOFT1 << i;
            // KeyDown also sets keyEventState_, so the press lasts one step even when the held bit
            // is cleared below.
            KeyDown(key, true);
            // No release follows for the back key, and only the first two soft keys let go by themselves.
            keyStateWork_ &= ~(key & (KEY_SOFT3 | KEY_SOFT4));
            return;
        }
    }
    if (FormManagerBase* forms = app.GetFormManager()) forms->ProcessBackKey();
}

void Canvas::KeyDown(int key, bool pulse) {
    // NO_KEY is -1, all bits set; without this check it would press every key.
    if (key == NO_KEY) return;
    keyEventState_ |= key;
    keyStateWork_ |= key;
    // Without `pulse` the bits are barred for the next step. After that keyState_ already holds
    // them, so the press yields no pulse until the key is released and pressed again.
    keyPulseInvalid_ = pulse ? keyPulseInvalid_ & ~key : keyPulseInvalid_ | key;
    if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::KeyUp(int key) {
    if (key == NO_KEY) return;
    keyStateWork_ &= ~key;
    if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyClick(int key) {
    if (key == NO_KEY) return;
    // keyStateWork_ is not touched, so no release is needed and a key already held stays held.
    keyEventState_ |= key;
    if (!surfaceManager_) return;
    surfaceManager_->OnKeyDown(key);
    surfaceManager_->OnKeyUp(key);
}

bool Canvas::CheckKeyPulse(int key) {
    const bool pressed = (keyPulse_ & key) != 0;
    // All queried bits are consumed: asking for two keys together uses up the pulses of both.
    keyPulse_ &= ~key;
    return pressed;
}

int Canvas::KeyHistory(int stepsAgo) const {
    // keyBufIndex_ is the slot to be written next, so 1 means the latest step: index 0 reads slot
    // 59. Beyond 60 steps the ring wraps round to newer entries.
    return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - stepsAgo % KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

bool Canvas::CheckKeyRepeat(int key, int interval) const {
    if ((KeyHistory(1) & key) == 0) return false;
    if ((KeyHistory(2) & key) == 0) return true;
    // With an interval of 10, steps 3 to 11 ago must show this key and no other. A press thus
    // reports on its first step, stays silent for nine, and reports on each step from the
    // eleventh. An interval of 1 reports on every step.
    for (int stepsAgo = 3; stepsAgo <= interval + 1; ++stepsAgo) {
        const int keys = KeyHistory(stepsAgo);
        if ((keys & ~key) != 0 || (keys & key) == 0) return false;
    }
    return true;
}

}  // namespace framework
