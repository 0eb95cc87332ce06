// Page views, queued on the device and sent to an analytics collector. While no collector is set, the
// tracker stays off: nothing is recorded and nothing is sent.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "framework/base/vector.h"

namespace framework {

class AnalyticsTracker {
public:
    struct AnalyticsData {
        std::string Url;
        int Retry = 0;
        int64_t Date = 0;
        /// Told to the player, once, when this hit cannot be sent; not saved with the queue.
        std::string toldWhenUnsent{};
    };

    /// Once per run: restores the saved queue, or on the first run reports where the install came from.
    static void Setup();
    /// Starts the sender when hits are queued and none runs.
    static void DispatchPageView();
    /// Queues one hit for the page whose path is made of `p`, under the property `id`.
    static void TrackPageView(bool packageName, const std::string& id, const Vector<std::string>& p);
    /// As TrackPageView, for a hit the player asked for: `toldWhenUnsent`, a built-in text, is shown to
    /// them when the hit cannot be sent now. It stays queued, and goes with the next dispatch.
    static void TrackRequestedPageView(bool packageName, const std::string& id, const Vector<std::string>& p,
                                       std::string_view toldWhenUnsent);

    /// A new random client id: 36 characters, lower-case hexadecimal groups of 8-4-4-4-12.
    static std::string MakeClientId();
    /// Escapes all but letters, digits and - _ . ! ~ * ' ( ).
    static std::string Encode(const std::string& url);
    /// The package name after its last ".".
    static std::string GetApplicationName();
    /// The queue as it is saved.
    static std::string SavedText();

    // Settings, read at Setup from those of the same names when empty.
    /// "ANALYTICS_COLLECTOR_URL": the address of the collector's collect endpoint.
    static inline std::string COLLECTOR_URL;
    /// "ANALYTICS_SITE_URL": the maker's web site, reported as the document location.
    static inline std::string SITE_URL;
    /// "ANALYTICS_PROPERTY_ID": the framework's own property id.
    static inline std::string PROPERTY_ID;

private:
    static void ReadSettings();
    static void Save();
    static void Restore(const std::string& saved);
    static void TrackInstall();
    static void QueueHit(bool packageName, const std::string& id, const Vector<std::string>& p,
                         std::string_view toldWhenUnsent = {});
    /// The sender: sends the hits oldest first until one fails, then clears `sending_`.
    static void Run();

    static inline std::recursive_mutex lock_;
    static inline Vector<AnalyticsData> analyticsBuffer_;
    static inline std::atomic<bool> isSetup_ = false;
    static inline std::atomic<bool> sending_ = false;
};

}  // namespace framework
