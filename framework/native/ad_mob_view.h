// The holder of the process's one banner view.
#pragma once

#include "framework/native/ad_mob_plugin.h"

namespace framework {

class AdMobView {
public:
    explicit AdMobView(std::shared_ptr<platform::AdView> admob) { admob_ = std::move(admob); }

    bool IsLoad() const { return AdMobPlugin::IsLoad(admob_); }

    void Dispose() {
        AdMobPlugin::RemoveAdMobView(admob_);
        admob_.reset();
    }

private:
    static inline std::shared_ptr<platform::AdView> admob_;
};

}  // namespace framework
