// The start and end of the plugin, and the device's values.
#include "framework/native/orvane_plugin.h"

#include <algorithm>
#include <cctype>

#include "framework/app/fep_panel.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_ex.h"
#include "framework/native/ad_mob_plugin.h"
#include "framework/native/display_metrics.h"
#include "framework/native/plugin_call.h"
#include "platform/engine.h"
#include "platform/screen.h"

namespace framework {
namespace {

using namespace native;
using platform::Plugin;
using platform::Screen;

constexpr int DEFAULT_SDK = 21;
constexpr const char* DEFAULT_RELEASE = "5.0";
// DEFAULT_RELEASE answers when there is no plugin; this one answers when a release has no digit or
// dot to read.
constexpr const char* UNREADABLE_RELEASE = "7.0";
/// Engines up to this version do not draw under the status bar.
constexpr int LAST_ENGINE_WITHOUT_STATUS_BAR = 529;

// Only a cache still holding `unread` costs a trip to the UI thread. The cache is loaded once into
// `value`, so a reset by another thread in between cannot make this return the marker. Two threads
// may both find it unread; both then ask and store.
template <class Read>
int Cached(std::atomic<int>& cache, int unread, Read read) {
    int value = cache;
    if (value == unread) cache = value = OnUiThread(read);
    return value;
}

// Takes unsigned char because std::isdigit is undefined for negative values, which a plain char
// beyond ASCII may have.
bool IsVersionCharacter(unsigned char c) {
    return std::isdigit(c) || c == '.';
}

}  // namespace

void OrvanePlugin::Init(int language, bool log) {
    AdMobPlugin::Init();
    TellPlugin(&Plugin::Init, language, log);
}

void OrvanePlugin::Finish() {
    TellPlugin(&Plugin::Finish);
}

int OrvanePlugin::GetSDK() {
    return Cached(sdk_, UNREAD, [] { return AskPlugin(DEFAULT_SDK, &Plugin::GetSdkLevel); });
}

std::optional<std::string> OrvanePlugin::GetRelease() {
    return OnUiThread([] {
        // release_ is not atomic, so it is tested and filled inside the UI thread's turn.
        if (!release_) release_ = AskPlugin(DEFAULT_RELEASE, &Plugin::GetRelease);
        return release_;
    });
}

std::string OrvanePlugin::GetReleaseNumber() {
    std::string release = GetRelease().value_or("");
    // "8.1.0-beta" becomes "8.1.0". A release named by a letter alone becomes empty and gets the
    // substitute, so callers that parse the parts find a number.
    std::erase_if(release, [](char c) { return !IsVersionCharacter(c); });
    return release.empty() ? UNREADABLE_RELEASE : release;
}

bool OrvanePlugin::IsTablet() {
    // Kept as 0 or 1, so that "no" differs from the unread marker -1.
    return Cached(isTablet_, UNREAD, [] { return AskPlugin(false, &Plugin::IsTablet) ? 1 : 0; }) == 1;
}

int OrvanePlugin::GetSystemBarHeight() {
    // The marker is INT_MAX here, so a negative answer can be cached like any other.
    return Cached(systemBarHeight_, UNREAD_SIGNED,
                  [] { return ToRenderPixels(AskPlugin(0, &Plugin::GetSystemBarHeight)); });
}

int OrvanePlugin::GetStatusBarHeight() {
    if (GetEngineVersion() <= LAST_ENGINE_WITHOUT_STATUS_BAR) return 0;
    // Asked afresh at each call, unlike the system bar's height, and a negative answer counts as
    // 0.
    return OnUiThread([] { return std::max(ToRenderPixels(AskPlugin(0, &Plugin::GetStatusBarHeight)), 0); });
}

int OrvanePlugin::GetStatusBarPosition() {
    return Cached(statusBarPosition_, UNREAD_SIGNED,
                  [] { return AskPlugin(0, &Plugin::GetStatusBarPosition); });
}

int OrvanePlugin::GetEngineVersion() {
    static const int version = ParseEngineVersion(platform::Engine::VERSION);
    return version;
}

int OrvanePlugin::ParseEngineVersion(std::string_view version) {
    // Stops at the first other character instead of filtering, so a suffix's digits stay out:
    // "5.3.4p1" gives 534.
    std::string digits(version.begin(), std::ranges::find_if_not(version, IsVersionCharacter));
    std::erase(digits, '.');
    return digits.empty() ? 0 : JInteger::ParseInt(digits);
}

void OrvanePlugin::Fullscreen(bool enable) {
    // A build configured as full-screen ignores requests to change it.
    if (Config::FULLSCREEN) return;
    OnUiThread([&] {
        Screen::SetFullscreen(enable);
        TellPlugin(&Plugin::Fullscreen, enable);
    });
}

bool OrvanePlugin::IsFullscreen() {
    return OnUiThread(Screen::IsFullscreen);
}

int OrvanePlugin::GetWidth() {
    // The assignment belongs to the last branch alone: with a panel open the stored width is
    // returned, otherwise it is refreshed first.
    return OnUiThread(
        [] { return FepPanel::Current() ? lastCanvasWidth_ : lastCanvasWidth_ = Screen::GetWidth(); });
}

int OrvanePlugin::GetHeight() {
    return OnUiThread(
        [] { return FepPanel::Current() ? lastCanvasHeight_ : lastCanvasHeight_ = Screen::GetHeight(); });
}

int OrvanePlugin::GetAppWidth() {
    // In the editor the cached value is discarded at each call, so the size is always read again.
    if (Config::EDITOR) appWidth_ = UNREAD;
    return Cached(appWidth_, UNREAD, [] {
        return HasPlugin() ? ToRenderPixels(ThePlugin().GetAppWidth()) : Screen::GetWidth();
    });
}

int OrvanePlugin::GetAppHeight() {
    if (Config::EDITOR) appHeight_ = UNREAD;
    return Cached(appHeight_, UNREAD, [] {
        return HasPlugin() ? ToRenderPixels(ThePlugin().GetAppHeight()) : Screen::GetHeight();
    });
}

void OrvanePlugin::UpdateAppSize() {
    // Unlike a phone's screen, a window can take any size at any time.
    const Point window{Screen::GetWindowWidth(), Screen::GetWindowHeight()};
    // The new size is stored in any case. On the first call there is no old one, so value_or makes
    // the comparison equal and nothing is reset.
    if (std::exchange(windowSize_, window).value_or(window) != window) {
        ResetResolution();
        DisplayMetrics::Update();
    }
    // After a reset there is nothing to turn; the next GetAppWidth or GetAppHeight reads the new
    // size.
    if (appWidth_ == UNREAD || appHeight_ == UNREAD) return;
    // A kept area of 1080 by 1920 on a screen now 1920 by 1080 is swapped, without asking the
    // plugin again.
    if ((Screen::GetWidth() < Screen::GetHeight()) != (appWidth_ < appHeight_)) {
        appWidth_ = appHeight_.exchange(appWidth_);
    }
}

void OrvanePlugin::ResetResolution() {
    appHeight_ = UNREAD;
    appWidth_ = UNREAD;
}

void OrvanePlugin::ForgetDeviceAnswers() {
    // Each value must get the same marker that its getter passes to Cached, or the marker itself
    // would be returned as an answer.
    sdk_ = isTablet_ = UNREAD;
    systemBarHeight_ = statusBarPosition_ = UNREAD_SIGNED;
    OnUiThread([] {
        release_.reset();
        packageName_.reset();
    });
    ResetResolution();
}

float OrvanePlugin::GetScaleRatio(int width, int height) {
    return OnUiThread([&] {
        // The kept ratio holds only while both the requested layout and the application's area are
        // unchanged.
        if (width == scaleRatioReqWidth_ && height == scaleRatioReqHeight_ &&
            GetAppWidth() == scaleRatioAppWidth_ && GetAppHeight() == scaleRatioAppHeight_) {
            return scaleRatio_;
        }
        // With an input panel open the ratio comes from the base of the last full computation, not
        // from the present area, and nothing is stored. The base is 0 until there has been one.
        if (FepPanel::Current() && scaleRatioBase_ > 0)
            return static_cast<float>(width * 100) / scaleRatioBase_;

        const int appWidth = GetAppWidth(), appHeight = GetAppHeight();
        // Without a plugin the smaller ratio wins, so the whole layout fits: 480 by 800 in 1080 by
        // 1920 gives 225 across and 240 down, hence 225.
        scaleRatio_ = HasPlugin() ? ThePlugin().GetScaleRatio(width, height) * ResolutionRatio() / 100
                                  : std::min(static_cast<float>(appHeight) * 100 / static_cast<float>(height),
                                             static_cast<float>(appWidth) * 100 / static_cast<float>(width));
        scaleRatioReqWidth_ = width;
        scaleRatioReqHeight_ = height;
        scaleRatioAppWidth_ = appWidth;
        scaleRatioAppHeight_ = appHeight;
        scaleRatioBase_ = static_cast<float>(width * 100) / scaleRatio_;
        return scaleRatio_;
    });
}

std::string OrvanePlugin::GetPackageName() {
    return OnUiThread([] {
        if (!packageName_) {
            packageName_ =
                AskPlugin(Config::EDITOR ? platform::Device::PACKAGE_NAME : "", &Plugin::GetPackageName);
        }
        return packageName_.value_or("");
    });
}

bool OrvanePlugin::SupportsDepth24() {
    return OnUiThread([] {
        if (!HasPlugin()) return true;
        // Lower-cased to match the lower-case name searched for. A missing list counts as empty
        // and so answers false, whereas having no plugin answers true.
        const std::string extensions = StringEx::ToLowerCase(ThePlugin().GetGlExtensions().value_or(""));
        return extensions.find("gl_oes_depth24") != std::string::npos;
    });
}

}  // namespace framework
