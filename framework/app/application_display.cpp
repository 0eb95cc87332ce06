// IApplication: resolution, scale, orientation and the device queries.
#include <algorithm>
#include <cmath>

#include "framework/app/application.h"
#include "framework/app/fep_panel.h"
#include "framework/io/config.h"
#include "framework/native/display_metrics.h"
#include "framework/native/orvane_plugin.h"

namespace framework {
namespace {

using platform::Orientation;
using platform::Screen;

constexpr int METRICS_REFRESH_MILLIS = 1000;
constexpr int RESOLUTION_SETTLE_EVENTS = 10;
constexpr int QUARTER_TURN_DEGREES = 90;
// The index is the number of quarter turns; GetOrientation searches by value and SetOrientation
// looks up by index, so the order must hold.
constexpr Array BY_QUARTER_TURNS{Orientation::Portrait, Orientation::LandscapeRight,
                                 Orientation::PortraitUpsideDown, Orientation::LandscapeLeft};

int AtFullResolution(int pixels, float ratio) {
    // 540 pixels at 50 percent give 1080. The 0.01 keeps a quotient that lands just below a whole
    // number from losing a pixel to the cast.
    return static_cast<int>(pixels * 100.0 / ratio + 0.01);
}

}  // namespace

int IApplication::GetWidth() const {
    return OrvanePlugin::GetAppWidth();
}
int IApplication::GetHeight() const {
    return OrvanePlugin::GetAppHeight();
}
int IApplication::GetWidth2() const {
    return AtFullResolution(GetWidth(), resolutionScaleRatio_);
}
int IApplication::GetHeight2() const {
    return AtFullResolution(GetHeight(), resolutionScaleRatio_);
}

float IApplication::GetScaleRatio(bool forceAuto) const {
    if (forceAuto || !fixedScaleRatio_)
        return OrvanePlugin::GetScaleRatio(IsLandscapeArea() ? NARROWEST_VIEW : BASE_SIZE, BASE_SIZE);
    // The fixed scale is kept for full resolution and converted here: 200 at a resolution of 50
    // percent gives 100.
    return *fixedScaleRatio_ * resolutionScaleRatio_ / 100;
}

void IApplication::SetScaleRatio(float scaleRatio) {
    fixedScaleRatio_ = std::isnan(scaleRatio) ? std::nullopt : std::optional(scaleRatio);
}

void IApplication::SetResolutionScaleRatio(float scaleRatio) {
    if (resolutionScaleMax_) scaleRatio = std::min(scaleRatio, *resolutionScaleMax_);
    // Compared with the pending request if there is one. At 100 with 50 pending, asking for 50
    // again does nothing, while asking for 100 makes a new request.
    if (scaleRatio == (changeResolution_ ? changeResolution_->scaleRatio : resolutionScaleRatio_)) return;

    const auto scaled = [&](int pixels) {
        // Goes back to full resolution first, so that repeated changes do not multiply: 540 pixels
        // at 50 percent stand for 1080, and 75 percent of that is 810.
        return static_cast<int>(scaleRatio * (pixels * 100 / resolutionScaleRatio_) / 100 + 0.01f);
    };
    const auto request = [&] {
        const Point size{scaled(Screen::GetWidth()), scaled(Screen::GetHeight())};
        // Recorded before the screen is asked, because UpdateResolution compares the screen with
        // it. If the size already matches, the change is applied at once, otherwise in a later
        // frame.
        changeResolution_ = {size, scaleRatio};
        Screen::SetResolution(size.x, size.y);
        UpdateResolution();
    };
    // The lambdas hold references to this call's locals, so the call has to wait until the request
    // has run.
    RunOnUiThread(request, true);
}

/// Halves the resolution as nearly as a whole number of pixels per logical pixel allows.
float IApplication::GetHalfResolutionScaleRatio() const {
    const int shortSide = std::min(GetWidth2(), GetHeight2());
    const int halfPercent = shortSide * 100 / (2 * BASE_SIZE);
    // Rounds up to whole pixels. A short side of 1080 gives 225, then 3, so 720 of 1080 or about
    // 66.7 percent; 960 gives 200, then 2, exactly 50. A side under 240 would pass 100 and is
    // capped.
    const int multiple = (halfPercent + 99) / 100;
    return std::min(static_cast<float>(multiple * BASE_SIZE) * 100.0f / shortSide, 100.0f);
}

void IApplication::UpdateResolution() {
    OrvanePlugin::UpdateAppSize();
    // Polled from the update and GUI calls. Until the screen reports the requested size, the old
    // ratio stays in force, so sizes and ratio keep matching.
    if (!changeResolution_ || changeResolution_->size != Point{Screen::GetWidth(), Screen::GetHeight()})
        return;
    resolutionScaleRatio_ = changeResolution_->scaleRatio;
    changeResolution_.reset();
    DisplayMetrics::Update();
    OrvanePlugin::ResetResolution();
    resolutionChangedWait_ = RESOLUTION_SETTLE_EVENTS;
}

void IApplication::RefreshDisplayMetrics(int64_t now) {
    // While a panel is up the time stamp stays as it was, so the first update after it closes
    // refreshes if over a second has gone by.
    if (now - lastUpdateDisplayMetrics_ <= METRICS_REFRESH_MILLIS || FepPanel::Current()) return;
    DisplayMetrics::Update();
    lastUpdateDisplayMetrics_ = now;
}

bool IApplication::IsSide() const {
    return GetOrientation() % 2 == 1;
}

int IApplication::GetOrientation() const {
    const auto* found = std::find(BY_QUARTER_TURNS.begin(), BY_QUARTER_TURNS.end(), Screen::GetOrientation());
    // An orientation outside the table counts as portrait, 0.
    return found == BY_QUARTER_TURNS.end() ? 0 : static_cast<int>(found - BY_QUARTER_TURNS.begin());
}

void IApplication::SetOrientation(int orientation) {
    // 270 becomes 3, while 2 is no multiple of 90 and stays 2. 360 becomes 4 and -90 becomes -1,
    // both outside the table, so they select automatic rotation.
    const int turns =
        orientation % QUARTER_TURN_DEGREES == 0 ? orientation / QUARTER_TURN_DEGREES : orientation;
    const bool known = turns >= 0 && turns < BY_QUARTER_TURNS.Size();
    Screen::SetOrientation(known ? BY_QUARTER_TURNS[turns] : Orientation::AutoRotation);
}

bool IApplication::IsAutoOrientation() const {
    return Screen::IsAutoRotating();
}
void IApplication::ResetOrientation() {
    Screen::SetOrientation(defaultOrientation_);
}

std::string IApplication::GetSourceURL() const {
    return Config::URL_PACKAGE;
}
std::string IApplication::GetPackageName() const {
    return OrvanePlugin::GetPackageName();
}
int IApplication::GetBattery() const {
    return OrvanePlugin::GetBatteryInfo()[OrvanePlugin::BATTERY_LEVEL];
}

bool IApplication::IsBatteryCharging() const {
    return OrvanePlugin::GetBatteryInfo()[OrvanePlugin::BATTERY_STATUS] ==
           OrvanePlugin::BATTERY_STATUS_CHARGING;
}

bool IApplication::IsTablet() {
    // Asked of the plugin once and then remembered, as is the bar height below; a later change
    // does not show.
    if (!isTabletResult_) isTabletResult_ = OrvanePlugin::IsTablet();
    return *isTabletResult_;
}

int IApplication::GetSystemBarHeight() {
    if (!getSystemBarHeightResult_) getSystemBarHeightResult_ = OrvanePlugin::GetSystemBarHeight();
    return *getSystemBarHeightResult_;
}

}  // namespace framework
