/*
 * Queues page views as finished addresses, keeps the queue in the preferences and sends it in
 * order from a background thread. Setup must succeed in finding a collector address first; until
 * then page views are discarded and nothing is saved. It refills the queue from the last run, or
 * queues an install hit on the first, and starts the sender. QueueHit adds to the end, Run takes
 * from the front, and both save after a change. lock_ guards the queue, while sending_ keeps a
 * second sender from starting.
 */
#include "framework/online/analytics_tracker.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include "framework/app/application.h"
#include "framework/base/clock_time.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_random.h"
#include "framework/base/j_system.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/http.h"
#include "framework/text/language.h"

#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "platform/preferences.h"

namespace framework {
namespace {

/// Its value is a version character, then one line per hit: address, retries and date, between tabs.
constexpr const char* QUEUE_KEY = "_AnalyticsTracker";
// One character, since Restore cuts off exactly one. It also makes the text of an empty queue
// non-empty, which is how Setup tells a later run from the first.
constexpr const char* QUEUE_VERSION = "1";
constexpr const char* HIT_TYPE_PAGEVIEW = "pageview";
constexpr int UUID_BYTES = 16;
constexpr int TOAST_LONG = 1;

std::string SettingOr(const std::string& current, const char* key) {
    return current.empty() ? platform::Preferences::GetString(key) : current;
}

}  // namespace

void AnalyticsTracker::ReadSettings() {
    COLLECTOR_URL = SettingOr(COLLECTOR_URL, "ANALYTICS_COLLECTOR_URL");
    SITE_URL = SettingOr(SITE_URL, "ANALYTICS_SITE_URL");
    PROPERTY_ID = SettingOr(PROPERTY_ID, "ANALYTICS_PROPERTY_ID");
}

void AnalyticsTracker::Setup() {
    ReadSettings();
    // The address is tested first, so a call without one leaves isSetup_ false and a later call
    // can still succeed. The flag is set before the queue is filled because Save does nothing
    // without it.
    if (COLLECTOR_URL.empty() || isSetup_.exchange(true)) return;
    try {
        const std::string saved = platform::Preferences::GetString(QUEUE_KEY);
        if (saved.empty()) {
            TrackInstall();
        } else {
            Restore(saved);
        }
        DispatchPageView();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void AnalyticsTracker::Restore(const std::string& saved) {
    const std::lock_guard guard(lock_);
    analyticsBuffer_.Clear();
    // Reads what SavedText wrote. The text to show for an unsent hit is not part of it, so
    // restored hits fail silently.
    for (const std::string& line : StringUtil::Split(saved.substr(1), "\n")) {
        const auto cells = StringUtil::Split(line, "\t");
        analyticsBuffer_.Add({cells[0], JInteger::ParseInt(cells[1]), JLong::ParseLong(cells[2])});
    }
}

void AnalyticsTracker::TrackInstall() {
    const std::string referrer = OrvanePlugin::GetInstallReferrer().value_or("");
    // QueueHit takes lock_ again on this thread while it is held here, so the lock has to allow
    // its owner to enter twice.
    const std::lock_guard guard(lock_);
    analyticsBuffer_.Clear();
    if (!referrer.empty()) {
        QueueHit(true, PROPERTY_ID, {"referrer", referrer});
    } else if (Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID && !Config::DEBUG) {
        QueueHit(true, PROPERTY_ID, {"noreferrer", JLocale::GetDefault().ToString()});
    }
    // Saves even when no hit was queued, so the next run finds a text and does not count as an
    // install.
    Save();
}

void AnalyticsTracker::TrackPageView(bool packageName, const std::string& id, const Vector<std::string>& p) {
    if (isSetup_) QueueHit(packageName, id, p);
}

void AnalyticsTracker::TrackRequestedPageView(bool packageName, const std::string& id,
                                              const Vector<std::string>& p, std::string_view toldWhenUnsent) {
    if (isSetup_) QueueHit(packageName, id, p, toldWhenUnsent);
}

void AnalyticsTracker::QueueHit(bool packageName, const std::string& id, const Vector<std::string>& p,
                                std::string_view toldWhenUnsent) {
    std::string path = fmt::format("{}", fmt::join(p, "/"));
    // Parts "shop" and "buy" give "/shop/buy"; with the package name in front it is
    // "/com.example.game/shop/buy". A first part with its own slash gets no second one.
    if (!path.starts_with("/")) path.insert(0, "/");
    if (packageName) path = "/" + OrvanePlugin::GetPackageName() + path;
    JRandom random(JSystem::CurrentTimeMillis() & 0xffffffff);
    // The mask clears the sign bit, so the number is never negative: -1 becomes 2147483647.
    const int cacheBuster = random.NextInt() & 0x7fffffff;
    // Encoding the path also keeps tabs and line breaks in it from being read as separators in the
    // saved queue.
    const std::string url =
        fmt::format("{}?&v=1&tid={}&cid={}&t={}&dl={}&an={}&dp={}&z={}", COLLECTOR_URL, id, MakeClientId(),
                    HIT_TYPE_PAGEVIEW, Encode(SITE_URL), GetApplicationName(), Encode(path), cacheBuster);
    {
        const std::lock_guard guard(lock_);
        analyticsBuffer_.Add({url, 0, ClockTime::GetTime(), std::string(toldWhenUnsent)});
    }
    Save();
}

std::string AnalyticsTracker::SavedText() {
    const std::lock_guard guard(lock_);
    std::string text = QUEUE_VERSION;
    for (int i = 0; i < analyticsBuffer_.Size(); ++i) {
        const AnalyticsData& hit = analyticsBuffer_[i];
        text += fmt::format("{}{}\t{}\t{}", i == 0 ? "" : "\n", hit.Url, hit.Retry, hit.Date);
    }
    return text;
}

void AnalyticsTracker::Save() {
    if (!isSetup_) return;
    try {
        // Built before the UI thread is asked, so the sender never holds the lock while it waits.
        const std::string text = SavedText();
        const auto write = [text] { platform::Preferences::SetString(QUEUE_KEY, text); };
        if (IApplication* app = IApplication::GetCurrentApp()) {
            app->RunOnUiThread(write, true);
        } else {
            write();
        }
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

void AnalyticsTracker::Run() {
    while (true) {
        std::string url;
        {
            const std::lock_guard guard(lock_);
            if (analyticsBuffer_.IsEmpty()) break;
            url = analyticsBuffer_[0].Url;
        }
        try {
            // Sent without the lock, so new hits can be queued while the network is slow.
            HttpObject(false).Connect(url, std::nullopt, false);
            {
                const std::lock_guard guard(lock_);
                // The queue may have been cleared or refilled during the sending, so the front is
                // removed only if it is still the hit that went out.
                if (!analyticsBuffer_.IsEmpty() && analyticsBuffer_[0].Url == url)
                    analyticsBuffer_.RemoveElementAt(0);
            }
            Save();
        } catch (const std::exception& e) {
            // The hits behind the first wait for it, so none that the player asked for went out either.
            Vector<std::string> told;
            {
                const std::lock_guard guard(lock_);
                if (!analyticsBuffer_.IsEmpty()) ++analyticsBuffer_[0].Retry;
                for (AnalyticsData& hit : analyticsBuffer_) {
                    // Taking the text out of the hit means it is shown for the first failure and
                    // not for later retries. Equal texts from several hits make one toast.
                    std::string text = std::exchange(hit.toldWhenUnsent, {});
                    if (!text.empty() && !told.Contains(text)) told.Add(std::move(text));
                }
            }
            Save();
            Log::Info(e);
            // The toasts come after the lock is released, as ShowToast may wait for the UI thread.
            for (const std::string& text : told)
                OrvanePlugin::ShowToast(Language::TranslateText(text), TOAST_LONG);
            break;
        }
    }
    // Both ways out of the loop lead here, so the next DispatchPageView can start a new sender
    // that begins with the hit that failed.
    sending_ = false;
}

std::string AnalyticsTracker::MakeClientId() {
    Array<uint8_t, UUID_BYTES> bytes{};
    RAND_bytes(bytes.data(), UUID_BYTES);
    // The upper half of the byte is replaced and the lower kept: 0xab becomes 0x4b. In byte 8 the
    // top two bits become 10, so 0xff turns into 0xbf.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the variant of RFC 4122
    std::string id;
    for (int i = 0; i < UUID_BYTES; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += "-";
        id += fmt::format("{:02x}", bytes[i]);
    }
    return id;
}

std::string AnalyticsTracker::Encode(const std::string& url) {
    constexpr std::string_view KEPT = "-_.!~*'()";
    std::string escaped;
    for (const char c : url) {
        // Where char is signed, a byte above 0x7f would be negative and print with a minus sign.
        // As unsigned bytes, a two-byte character such as é becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool alphanumeric =
            (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
        if (alphanumeric || KEPT.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string AnalyticsTracker::GetApplicationName() {
    const std::string package = OrvanePlugin::GetPackageName();
    const size_t dot = package.rfind('.');
    return dot == std::string::npos ? package : package.substr(dot + 1);
}

void AnalyticsTracker::DispatchPageView() {
    const std::lock_guard guard(lock_);
    // The exchange stands last so that sending_ is set only when a thread is really started; Run
    // clears it again.
    if (isSetup_ && !analyticsBuffer_.IsEmpty() && !sending_.exchange(true)) JThread(Run).Start();
}

}  // namespace framework
