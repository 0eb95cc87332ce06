/*
 * Finds the default locale on first use, from the preference or else the device, and keeps it for
 * the rest of the run.
 */
#include "framework/base/j_locale.h"

#include <mutex>
#include <optional>

#include "framework/base/string_util.h"
#include "framework/native/java_plugin.h"
#include "platform/preferences.h"

namespace framework {

namespace {

std::mutex defaultLocaleLock;
std::optional<JLocale> defaultLocale;

JLocale FindDefaultLocale() {
    const auto emulated = StringUtil::Split(platform::Preferences::GetString("LANGUAGE_EMULATION"), "-");
    if (!emulated.IsEmpty()) return {emulated[0], emulated.Size() > 1 ? emulated[1] : ""};
    const auto device = JavaPlugin::GetDefaultLocale();
    return {device[0], device[1]};
}

}  // namespace

const JLocale& JLocale::GetDefault() {
    std::unique_lock lock(defaultLocaleLock);
    if (defaultLocale) return *defaultLocale;

    // The plugin waits for the UI thread, which may be asking too.
    lock.unlock();
    JLocale found = FindDefaultLocale();
    lock.lock();
    // Another thread may have stored its result while the lock was free. The first one stays,
    // because references to it may already have been handed out.
    if (!defaultLocale) defaultLocale = std::move(found);
    return *defaultLocale;
}

}  // namespace framework
