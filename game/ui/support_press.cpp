/*
 * Times a press from the button's events and opens the save-transfer form once it has lasted long
 * enough with the title form on top.
 */
#include "game/ui/support_press.h"

#include "framework/app/touch_event.h"
#include "framework/base/j_system.h"
#include "game/shell/app_data.h"
#include "game/shell/online_layer.h"

namespace game {

void SupportPress::Track(int eventType, bool held) {
    constexpr int HOLD_MILLIS = 5000;
    const int64_t now = JSystem::CurrentTimeMillis();
    if (eventType == TouchEvent::TYPE_DOWN) begin_ = now;
    if (eventType == TouchEvent::TYPE_LOST || eventType == TouchEvent::TYPE_CANCEL) begin_ = 0;
    if (eventType != TouchEvent::TYPE_ON || begin_ == 0 || !held || now - begin_ <= HOLD_MILLIS) return;
    if (AppData::GetInstance().GetTopFormId() != AppData::FORMID_TITLE) return;
    // Cleared before the push, so further TYPE_ON events of the same hold do not push the form
    // again.
    begin_ = 0;
    OnlineLayer::GetInstance().PushSaveTransferForm();
}

}  // namespace game
