// Preferences, clock, battery, notifications, captures and vibration.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/j_calendar.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/native/plugin_call.h"
#include "platform/files.h"

namespace framework {
namespace {

using native::AskPlugin;
using native::HasPlugin;
using native::OnUiThread;
using native::TellPlugin;
using native::ThePlugin;
using platform::Plugin;

// Puts the current local time into a file name in one of two ways. A name without a dot is taken
// as an extension, so "png" becomes the date followed by ".png". In a name with a dot each
// "{date}" is replaced, and a name without that mark stays as it is. The parts are padded with
// zeros to a fixed 15 characters, so names sort by time. Months count from 0, hence the added 1.
std::string DatedName(const std::string& file) {
    const JCalendar now = JCalendar::GetInstance();
    const std::string date =
        fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Get(JCalendar::YEAR),
                    now.Get(JCalendar::MONTH) + 1, now.Get(JCalendar::DAY_OF_MONTH),
                    now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE), now.Get(JCalendar::SECOND));
    const bool isExtension = file.find('.') == std::string::npos;
    return StringUtil::Replace(isExtension ? date + "." + file : file, "{date}", date);
}

void SaveInEditor(const std::string& folder, const std::string& file, ByteView data) {
    // The folder brings its own leading slash, as in "/sd"; the slash before the name is added
    // here.
    const std::string path =
        Require(IApplication::GetCurrentApp()).GetDataPath() + folder + "/" + DatedName(file);
    platform::Files::Write(path, data);
    Log::Info(path);
}

}  // namespace

void OrvanePlugin::PutPreference(const std::string& key, ByteView data) {
    // On the calling thread: it may hold a lock that the UI thread is waiting for.
    if (HasPlugin()) ThePlugin().PutPreference(key, data);
}

std::optional<Bytes> OrvanePlugin::GetPreference(const std::string& key) {
    return OnUiThread([&] {
        // Existence is asked first, in the same hop to the UI thread, so a key that was never
        // stored gives an absent value.
        return HasPlugin() && ThePlugin().ExistPreference(key) ? ThePlugin().GetPreference(key)
                                                               : std::nullopt;
    });
}

std::optional<StringList> OrvanePlugin::GetPreferenceKeys() {
    return OnUiThread([] {
        // Without the plugin the list is empty but present; with it, the list is absent if the
        // plugin returns no text.
        return HasPlugin() ? native::StringUtil::GetStrArray(ThePlugin().GetPreferenceKeys()) : StringList();
    });
}

bool OrvanePlugin::SetClockTime(int64_t time, int precision) {
    TellPlugin(&Plugin::SetClockTime, time, precision);
    // Tells whether there was a plugin to pass the time to, not whether the plugin accepted it.
    return HasPlugin();
}

int64_t OrvanePlugin::GetClockTime() {
    return AskPlugin(JSystem::CurrentTimeMillis(), &Plugin::GetClockTime);
}

Array<int, 2> OrvanePlugin::GetBatteryInfo() {
    // The bare braces compile because AskPlugin takes the type of its fallback from the method
    // instead of deducing it from the argument.
    const auto [status, level] = AskPlugin({0, 0}, &Plugin::GetBatteryInfo);
    return {status, level};
}

void OrvanePlugin::CancelNotifications(bool notify, bool ararm) {
    // With neither kind chosen there is nothing to cancel, and the hop to the UI thread is spared.
    if (notify || ararm) TellPlugin(&Plugin::CancelNotifications, notify, ararm);
}

std::optional<std::string> OrvanePlugin::GetGCMRegistrationId() {
    return AskPlugin(std::nullopt, &Plugin::GetGcmRegistrationId);
}

Vector<std::string> OrvanePlugin::GetNotificationData() {
    return Vector<std::string>::From(AskPlugin({}, &Plugin::GetNotificationData));
}

void OrvanePlugin::RemoveNotificationData() {
    TellPlugin(&Plugin::RemoveNotificationData);
}

int OrvanePlugin::GetNotificationFilter() {
    return AskPlugin(0, &Plugin::GetNotificationFilter);
}

void OrvanePlugin::SetNotificationBackground(bool enable) {
    TellPlugin(&Plugin::SetNotificationBackground, enable);
}

// Without a key the whole text comes back; with one, the value of the first pair of that name,
// exactly as it stands in the text. In "utm_source=a&utm_medium=b" the key utm_medium fails on the
// first pair, start moves to 13, the next equals sign is at 23 and the value is the one character
// at 24.
std::optional<std::string> OrvanePlugin::GetInstallReferrer(const std::optional<std::string>& key) {
    const auto referrer = AskPlugin(std::nullopt, &Plugin::GetInstallReferrer);
    if (!referrer || !key) return referrer;
    for (size_t start = 0, equals; (equals = referrer->find('=', start)) != std::string::npos;) {
        // The last pair has no "&" after it; find then gives npos, and min turns that into the end
        // of the text.
        const size_t end = std::min(referrer->find('&', equals), referrer->size());
        if (StringEx::Trim(referrer->substr(start, equals - start)) == *key) {
            return referrer->substr(equals + 1, end - equals - 1);
        }
        // After the last pair this lies one past the size, where find gives npos and ends the
        // loop.
        start = end + 1;
    }
    return std::nullopt;
}

bool OrvanePlugin::SaveToSd(const std::string& file, ByteView data, std::string& save) {
    save = OnUiThread([&] {
        if (Config::EDITOR) SaveInEditor("/sd", file, data);
        const std::string name = DatedName(file);
        return HasPlugin() && ThePlugin().SaveToSd(name, data) ? name : "";
    });
    // Success means that the plugin saved the file. The copy written in the editor does not count,
    // so the result there is false and save is empty.
    return !save.empty();
}

bool OrvanePlugin::SaveToTmpCaptureDirectory(const std::string& file, ByteView data, std::string& save) {
    OnUiThread([&] {
        if (Config::EDITOR) SaveInEditor("/tmp/capture", file, data);
    });
    // The answer is the same in every build, also after the editor has written its file, so
    // callers get no name to work with.
    save.clear();
    return false;
}

void OrvanePlugin::Vibrator(const Vector<int64_t>& pattern) {
    TellPlugin(&Plugin::Vibrator, std::vector<int64_t>(pattern.begin(), pattern.end()));
}

}  // namespace framework
