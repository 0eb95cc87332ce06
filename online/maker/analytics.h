// The game's page views: the framework's tracker under the game's own property id.
#pragma once

#include <string>

#include "framework/base/vector.h"

namespace online::maker::analytics {

class AnalyticsTracker {
public:
    /// "ANALYTICS_GAME_PROPERTY_ID": the game's property id at the collector.
    static constexpr const char* PROPERTY_ID_SETTING = "ANALYTICS_GAME_PROPERTY_ID";

    static std::string PropertyId();
    static void TrackPageView(bool packageName, const framework::Vector<std::string>& p);
    /// The parts are joined with "/" into one path.
    static void TrackPageViewId(bool packageName, const std::string& id,
                                const framework::Vector<std::string>& p);
    /// The game leaves its hits for the framework's next dispatch.
    static void DispatchPageView() {}
};

}  // namespace online::maker::analytics
