// OrvaneBase: the start-up step, which gives the service its settings and its saved state and then logs
// in off the UI thread.
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/online/orvane_base.h"

namespace framework {

void OrvaneBase::Initialize(const Settings& settings, const std::optional<Bytes>& record) {
    {
        const std::lock_guard lock(stateLock_);
        host_.Set(settings.host);
        commonServer_ = settings.commonServer;
        paymentHost_ = settings.paymentHost;
    }
    {
        const std::lock_guard lock(commonServerLock_);
        COMMON_SERVER.reset();
    }
    appliVersion_ = settings.appliVersion;
    networkLevel_ = settings.networkLevel;
    accountType_ = ACCOUNT_UNDECIDED;
    // The subclass's parts exist before the record is handed to them, so that what it read stays.
    OnInit();
    if (record && !record->empty()) {
        try {
            Load(*record);
        } catch (const std::exception& e) {
            // A damaged record starts a new state; the old bytes stay in the save until the next write.
            Log::Info("the service state could not be read: ", e);
        }
    }
    init_ = true;
}

void OrvaneBase::StartService() {
    if (!init_) throw InvalidOperationException("the service starts only after Initialize");
    if (HasHost()) {
        try {
            ConnectLogin(false, false);
        } catch (const std::exception& e) {
            Log::Info("login: ", e);
        }
    }
    try {
        OnStart();
    } catch (const std::exception& e) {
        Log::Info("service start: ", e);
    }
    start_ = true;
}

}  // namespace framework
