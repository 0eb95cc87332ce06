/*
 * Answers locale, time zone and memory questions from the native plugin, with a fallback for
 * builds that have none. The first argument of AskPlugin is that fallback.
 */
#include "framework/native/java_plugin.h"

#include "framework/native/plugin_call.h"
#include "framework/native/utc_offset_table.h"

namespace framework {

using namespace native;
using platform::Plugin;

Array<std::string, 2> JavaPlugin::GetDefaultLocale() {
    const platform::Locale locale = AskPlugin({"ja", "JP"}, &Plugin::GetDefaultLocale);
    return {locale.language, locale.country};
}

std::string JavaPlugin::GetDefaultTimeZone() {
    return AskPlugin("Asia/Tokyo", &Plugin::GetDefaultTimeZone);
}

int JavaPlugin::GetUtcOffset(const std::string& timezone) {
    return OnUiThread([&] {
        if (HasPlugin()) return ThePlugin().GetRawOffset(timezone);
        // Built at the first question asked without a plugin, then kept for the life of the
        // process.
        static const UtcOffsetTable utcOffsetTable = CreateUtcOffsetTable();
        const auto entry = utcOffsetTable.find(timezone);
        return entry == utcOffsetTable.end() ? 0 : entry->second;
    });
}

int64_t JavaPlugin::FreeMemory() {
    return AskPlugin(platform::Device::GetFreeMemory(), &Plugin::GetFreeMemory);
}

}  // namespace framework
