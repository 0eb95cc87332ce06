// The plugin's device values, storage and phone services. Its dialogs are in plugin_dialogs.cpp.
#include "platform/plugin.h"

#include <SDL_power.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/screen.h"

namespace platform {
namespace {

// A recent system, so that callers take none of their paths for old and slow phones.
constexpr int SDK_LEVEL = 28;
// Android 9 is the release of SDK level 28, so the two change together.
constexpr const char* RELEASE = "9";
constexpr float DENSITY = 1.6f;
constexpr int DENSITY_DPI = 240;
constexpr int STATUS_BAR_NONE = -1;
constexpr int FULL_BATTERY = 100;
constexpr size_t MAX_NOTED_CALLS = 64;

// Null until the first Get() and again after Install(nullptr).
std::unique_ptr<Plugin> installed;

}  // namespace

std::string PackStringList(const std::vector<std::optional<std::string>>& items) {
    std::string packed;
    for (const auto& item : items) {
        // Comparing addresses finds the first item, so a comma stands before every later one,
        // absent items included. That keeps absent apart from empty: "a,b", an absent item and ""
        // become |a\,b|,,||.
        if (&item != items.data()) packed += ',';
        if (!item) continue;
        packed += '|';
        for (const char c : *item) {
            if (c == ',' || c == '&' || c == '@' || c == '\\') packed += '\\';
            packed += c;
        }
        packed += '|';
    }
    return packed;
}

Plugin& Plugin::Get() {
    if (!installed) installed = std::make_unique<Plugin>();
    return *installed;
}

void Plugin::Install(std::unique_ptr<Plugin> plugin) {
    // The previous plugin is destroyed here with its noted calls and panels, so a reference from
    // Get() must not be kept across this call.
    installed = std::move(plugin);
}

Plugin::~Plugin() = default;

void Plugin::Init(int language, bool log) {
    SetLanguage(language);
    log_ = log;
}

void Plugin::Finish() {
    Note("finish");
}

void Plugin::SetLanguage(int language) {
    japanese_ = language == 0;
}

void Plugin::Note(std::string call) {
    // Logging comes first, because the last line moves the text away.
    if (log_) Device::Log("plugin: " + call);
    // Dropping the oldest call at 64 keeps the list bounded however long the game runs.
    if (notedCalls_.size() == MAX_NOTED_CALLS) notedCalls_.erase(notedCalls_.begin());
    notedCalls_.push_back(std::move(call));
}

// Device values

int Plugin::GetSdkLevel() {
    return SDK_LEVEL;
}
std::optional<std::string> Plugin::GetRelease() {
    return RELEASE;
}
bool Plugin::IsTablet() {
    return false;
}
int Plugin::GetSystemBarHeight() {
    return 0;
}
int Plugin::GetStatusBarHeight() {
    return 0;
}
int Plugin::GetStatusBarPosition() {
    return STATUS_BAR_NONE;
}
void Plugin::Fullscreen(bool enable) {
    Note(fmt::format("fullscreen {}", enable));
}
int Plugin::GetAppWidth() {
    return Screen::GetAreaWidth();
}
int Plugin::GetAppHeight() {
    return Screen::GetAreaHeight();
}

float Plugin::GetScaleRatio(int width, int height) {
    // The smaller percentage wins, so that the layout fits both ways: 960 x 640 in a window of
    // 1920 x 1080 gives 200 across and 168.75 down, hence 168.75. The size comes from the virtual
    // getters, so overriding those changes this result too.
    return std::min(static_cast<float>(GetAppWidth()) * 100 / static_cast<float>(width),
                    static_cast<float>(GetAppHeight()) * 100 / static_cast<float>(height));
}

std::optional<std::string> Plugin::GetPackageName() {
    return Device::PACKAGE_NAME;
}

// OpenGL ES 3 always has 24-bit depth buffers.
std::optional<std::string> Plugin::GetGlExtensions() {
    return "GL_OES_depth24";
}

DisplayInfo Plugin::GetDisplayInfo() {
    const int width = GetAppWidth(), height = GetAppHeight();
    // The values are matched to the fields by position. With no system bars, the real size repeats
    // the app's size.
    return {DENSITY, DENSITY_DPI, width, height, DENSITY, Screen::DPI, Screen::DPI, width, height};
}

Locale Plugin::GetDefaultLocale() {
    return Device::GetLocale();
}
std::string Plugin::GetDefaultTimeZone() {
    return Device::GetTimeZoneId();
}
int Plugin::GetRawOffset(const std::string& zoneId) {
    return Device::GetRawUtcOffset(zoneId);
}
int64_t Plugin::GetFreeMemory() {
    return Device::GetFreeMemory();
}

std::array<int, 2> Plugin::GetBatteryInfo() {
    // Asking the system is slow, and the game asks whenever it draws.
    constexpr int64_t REFRESH_MILLIS = 60'000;
    // Under a virtual clock the system is not asked and the initial value stays, discharging at
    // 100, so results don't depend on the machine. Otherwise the deadline starts at 0, which makes
    // the first call take a reading.
    if (!Clock::IsVirtual() && Clock::UptimeMillis() >= nextBatteryReading_) {
        nextBatteryReading_ = Clock::UptimeMillis() + REFRESH_MILLIS;
        int percent = -1;
        const bool charging = SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_CHARGING;
        // SDL leaves the level at -1 when it can't tell, as on a machine without a battery; that
        // counts as full.
        battery_ = {charging ? BATTERY_CHARGING : BATTERY_DISCHARGING, percent < 0 ? FULL_BATTERY : percent};
    }
    return battery_;
}

// Storage and clock

void Plugin::PutPreference(const std::string& key, std::span<const uint8_t> data) {
    BytePreferences::Put(key, data);
}

bool Plugin::ExistPreference(const std::string& key) {
    return BytePreferences::Has(key);
}

std::optional<std::vector<uint8_t>> Plugin::GetPreference(const std::string& key) {
    return BytePreferences::Get(key);
}

std::optional<std::string> Plugin::GetPreferenceKeys() {
    const auto keys = BytePreferences::GetKeys();
    return PackStringList({keys.begin(), keys.end()});
}

bool Plugin::SaveToSd(const std::string& name, std::span<const uint8_t> data) {
    // The name is appended to the path as it stands, so it is checked first. A refused name gives
    // false without a log line, unlike a failed write.
    if (!Files::IsContained(name)) return false;
    try {
        Files::Write(Device::GetDataFolder() + "/sd/" + name, data);
        return true;
    } catch (const FileError& e) {
        Device::Log(e.what());
        return false;
    }
}

void Plugin::SetClockTime(int64_t time, int /*precision*/) {
    // Keeping the difference lets the set clock run on by itself: 1,000,000 set at an uptime of
    // 5,000 stores 995,000, and at an uptime of 8,000 GetClockTime() answers 1,003,000.
    clockAtStartUp_ = time - Clock::UptimeMillis();
}

int64_t Plugin::GetClockTime() {
    return clockAtStartUp_ ? *clockAtStartUp_ + Clock::UptimeMillis() : Clock::NowMillis();
}

// Services of a phone

void Plugin::CancelNotifications(bool shown, bool alarms) {
    Note(fmt::format("cancelNotifications {} {}", shown, alarms));
}

std::optional<std::string> Plugin::GetGcmRegistrationId() {
    return std::nullopt;
}
std::vector<std::string> Plugin::GetNotificationData() {
    return {};
}
void Plugin::RemoveNotificationData() {
    Note("removeNotificationData");
}
int Plugin::GetNotificationFilter() {
    return 0;
}
void Plugin::SetNotificationBackground(bool enable) {
    Note(fmt::format("setNotificationBackground {}", enable));
}
std::optional<std::string> Plugin::GetInstallReferrer() {
    return std::nullopt;
}

void Plugin::Vibrator(const std::vector<int64_t>& pattern) {
    Note(fmt::format("vibrator {}", fmt::join(pattern, ",")));
}

std::shared_ptr<AdView> Plugin::CreateAdView(int size, const std::string& unitId, bool fullscreen) {
    Note(fmt::format("createTovikADView {} {} {}", size, unitId, fullscreen));
    return std::make_shared<AdView>();
}

void Plugin::RemoveAdView() {
    Note("removeAdMobView");
}

// The game's own plugin

void Plugin::InitGame(int language, bool log) {
    // The qualified name runs this class's Init() even where a subclass overrides it.
    Plugin::Init(language, log);
}
void Plugin::FinishGame() {
    DisposeWebBox();
}
void Plugin::LaunchMailer(const std::string& subject, const std::string& text) {
    // Only the subject is noted, which keeps the mail's text out of the log.
    Note("launchMailer " + subject);
    constexpr std::string_view BREAK = "<br>";
    std::string body = text;
    // The search resumes just after the line break put in, so marks that follow each other
    // directly are all replaced. Only the exact lower-case spelling matches.
    for (size_t at = body.find(BREAK); at != body.npos; at = body.find(BREAK, at + 1)) {
        body.replace(at, BREAK.size(), "\n");
    }
    if (!Device::OpenMail(subject, body))
        throw NothingOpensError("no mail program could be opened", subject + "\n\n" + body);
}
void Plugin::CreateWebBox() {
    Note("create");
}

void Plugin::SetWebBoxRect(int x, int y, int width, int height) {
    Note(fmt::format("setViewRect {} {} {} {}", x, y, width, height));
}

void Plugin::LoadWebBoxUrl(const std::string& url) {
    // Only the part before '?' is noted; without one, find() gives npos and the whole address is
    // kept.
    Note("loadUrl " + url.substr(0, url.find('?')));
}
bool Plugin::IsWebBoxVisible() {
    return webBoxVisible_;
}
void Plugin::SetWebBoxVisible(bool visible) {
    webBoxVisible_ = visible;
}
void Plugin::DisposeWebBox() {
    webBoxVisible_ = false;
}

}  // namespace platform
