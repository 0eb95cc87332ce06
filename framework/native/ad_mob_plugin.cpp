/*
 * Forwards banner requests to the native plugin on the UI thread. Init must run first: until it
 * has copied the configuration's switch into bound_, no view is created or removed.
 */
#include "framework/native/ad_mob_plugin.h"

#include "framework/base/log.h"
#include "framework/native/plugin_call.h"

namespace framework {

using namespace native;

void AdMobPlugin::Init() {
    if (HasPlugin()) bound_ = Config::ADMOB_ENABLE;
}

std::shared_ptr<platform::AdView> AdMobPlugin::CreateAdMobView(int adSize, const std::string& adUnitId) {
    if (Config::PRINT) Log::Info("AdMobPlugin CreateAdMobView(" + adUnitId + ")");
    return OnUiThread([&] {
        AdSize = adSize;
        return HasPlugin() && bound_ ? ThePlugin().CreateAdView(adSize, adUnitId, Config::FULLSCREEN)
                                     : nullptr;
    });
}

void AdMobPlugin::RemoveAdMobView(std::shared_ptr<platform::AdView> view) {
    OnUiThread([&] {
        if (HasPlugin() && bound_) ThePlugin().RemoveAdView();
        // Drops this call's own reference on the UI thread; the caller's copy keeps the view alive
        // until it is reset too.
        view.reset();
    });
}

bool AdMobPlugin::IsLoad(const std::shared_ptr<platform::AdView>& view) {
    return OnUiThread([&] { return HasPlugin() && view && view->IsLoad(); });
}

}  // namespace framework
