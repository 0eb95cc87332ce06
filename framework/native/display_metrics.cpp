/*
 * Keeps one set of display values, filled at the first Get and replaced by each Update. On Android
 * they come from the plugin, with sizes converted to render pixels; elsewhere the density is fixed
 * and the size is the screen's.
 */
#include "framework/native/display_metrics.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/native/plugin_call.h"
#include "platform/screen.h"

namespace framework {
namespace {

using native::ToRenderPixels;

constexpr float DEFAULT_DENSITY = 1.6f;
constexpr int DEFAULT_DPI = 240;
/// From release 4.4 on, a full-screen application also covers the system bars.
constexpr int FIRST_IMMERSIVE_RELEASE = 440;

/// 4.4.2 is 442.
int ReleaseAsNumber() {
    // "4.4" gives 440, just enough for the immersive rule, and "7.0" gives 700. Parts after the
    // third are ignored.
    constexpr Array WEIGHTS{100, 10, 1};
    const auto parts = StringUtil::Split(OrvanePlugin::GetReleaseNumber(), ".");
    int number = 0;
    for (int i = 0; i < parts.Size() && i < WEIGHTS.Size(); ++i)
        number += WEIGHTS[i] * JInteger::ParseInt(parts[i]);
    return number;
}

}  // namespace

DisplayMetrics::Values& DisplayMetrics::Get() {
    if (!filled_) Update();
    return values_;
}

void DisplayMetrics::Update() {
    filled_ = true;
    if (platform::Device::GetPlatform() != platform::RuntimePlatform::Android) {
        // Height stands before width, as in Values. Both are ints, so swapping them would compile
        // unnoticed.
        values_ = {DEFAULT_DENSITY,
                   DEFAULT_DPI,
                   platform::Screen::GetHeight(),
                   platform::Screen::GetWidth(),
                   DEFAULT_DENSITY,
                   DEFAULT_DENSITY,
                   DEFAULT_DENSITY};
        return;
    }
    const platform::DisplayInfo display = native::ThePlugin().GetDisplayInfo();
    values_ = {display.density,
               display.densityDpi,
               ToRenderPixels(display.heightPixels),
               ToRenderPixels(display.widthPixels),
               display.scaledDensity,
               display.xdpi,
               display.ydpi};
    // The sizes set above are replaced only when both hold, as only then does the application
    // reach under the system bars.
    if (ReleaseAsNumber() >= FIRST_IMMERSIVE_RELEASE && OrvanePlugin::IsFullscreen()) {
        values_.widthPixels = ToRenderPixels(display.realWidth);
        values_.heightPixels = ToRenderPixels(display.realHeight);
    }
}

}  // namespace framework
