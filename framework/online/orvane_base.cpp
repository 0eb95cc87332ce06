#include "framework/online/orvane_base.h"

#include <algorithm>
#include <utility>

#include "framework/online/notify_manager.h"

namespace framework {
namespace {

/// Stands in until the game has registered its service object; it has no state to save.
class OrvaneDummy : public OrvaneBase {
public:
    void Save() override {}
    void SaveAll() override {}
};

}  // namespace

OrvaneBase& OrvaneBase::GetInstance() {
    if (instance_) return *instance_;
    if (!dummy_) dummy_ = new OrvaneDummy();
    return *dummy_;
}

void OrvaneBase::SetReserveSave(bool all) {
    reserveSave = std::max(reserveSave.load(), all ? RESERVE_SAVE_ALL : RESERVE_SAVE);
}

void OrvaneBase::SetGameState(bool playing) {
    NotifyManager* notifications = NotifyManager::GetInstance();
    if (std::exchange(isPlaying_, playing) == playing || !notifications) return;
    if (playing) {
        notifications->DoCancel();
    } else {
        notifications->DoNotify();
    }
}

}  // namespace framework
