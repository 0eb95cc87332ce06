/*
 * Reads and formats the build time and opens a package's page in a store app through a link filled
 * in by text replacement.
 */
#include "game/shell/lib.h"

#include <fmt/chrono.h>

#include "framework/app/canvas.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/device.h"

namespace game {

int64_t Lib::GetApkBuildTime() {
    constexpr int SHORT_TOAST = 0;
    const int64_t time = platform::Device::GetBuildTime();
    // A negative time means unknown and gets no toast.
    if (time >= 0 && Config::DEBUG) {
        // untranslated: shown only in a debug build
        OrvanePlugin::ShowToast(fmt::format("ビルド時刻: {0}", FormatDateString(time)), SHORT_TOAST);
    }
    return time;
}

std::string Lib::FormatDateString(int64_t timeVal) {
    // Integer division drops the milliseconds, so 1999 counts as second 1; the text is in local
    // time.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(timeVal / 1000)));
}

void Lib::OpenGooglePlayBrowser(const std::string& destPackageName, const std::string& srcPackageName,
                                const std::string& referrerName) {
    // `<0>` is left for StringUtil::Replace, as fmt fills only the braces. The escaped %3D and %26
    // keep the whole referrer one parameter.
    const std::string link = fmt::format(
        "market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D{}_{}"
        "%26utm_campaign%3Dbanner",
        srcPackageName.substr(srcPackageName.rfind('.') + 1), referrerName);
    Canvas::OpenBrowser(StringUtil::Replace(link, destPackageName));
}

void Lib::OpenAmazonStoreBrowser(const std::string& destPackageName, const std::string& /*srcPackageName*/,
                                 const std::string& /*referrerName*/) {
    Canvas::OpenBrowser(StringUtil::Replace("amzn://apps/android?p=<0>", destPackageName));
}

}  // namespace game
