/*
 * Sends page views to the framework's tracker, reading the property id from the preferences at
 * each call unless the caller supplies one.
 */
#include "online/maker/analytics.h"

#include <fmt/format.h>

#include "framework/online/analytics_tracker.h"
#include "platform/preferences.h"

namespace online::maker::analytics {

std::string AnalyticsTracker::PropertyId() {
    return platform::Preferences::GetString(PROPERTY_ID_SETTING);
}

void AnalyticsTracker::TrackPageView(bool packageName, const framework::Vector<std::string>& p) {
    TrackPageViewId(packageName, PropertyId(), p);
}

void AnalyticsTracker::TrackPageViewId(bool packageName, const std::string& id,
                                       const framework::Vector<std::string>& p) {
    // The tracker gets a list of one element: the parts "shop" and "item" arrive as "shop/item",
    // and an empty list as one empty string.
    framework::AnalyticsTracker::TrackPageView(packageName, id, {fmt::format("{}", fmt::join(p, "/"))});
}

}  // namespace online::maker::analytics
