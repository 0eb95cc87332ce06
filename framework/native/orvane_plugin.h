// The framework's door to the native plugin. Any thread may call; the work is done on the UI thread and the
// caller waits for it. In builds without the plugin every call answers a fixed default.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/point.h"
#include "framework/native/string_list.h"

namespace framework {

class OrvanePlugin {
public:
    static constexpr int BATTERY_STATUS = 0;
    static constexpr int BATTERY_LEVEL = 1;
    static constexpr int BATTERY_STATUS_CHARGING = 2;

    static void Init(int language, bool log);
    static void Finish();

    // Device values; sizes are render pixels.

    static int GetSDK();
    static std::optional<std::string> GetRelease();
    /// Only the digits and dots of the release.
    static std::string GetReleaseNumber();
    static bool IsTablet();
    static int GetSystemBarHeight();
    static int GetStatusBarHeight();
    static int GetStatusBarPosition();
    /// The digits of the engine's version: 4.7.2 is 472.
    static int GetEngineVersion();
    static int ParseEngineVersion(std::string_view version);
    static void Fullscreen(bool enable);
    static bool IsFullscreen();
    /// The screen's size; it holds still while an input panel is open.
    static int GetWidth();
    static int GetHeight();
    static int GetAppWidth();
    static int GetAppHeight();
    /// Follows a turned screen or a resized window.
    static void UpdateAppSize();
    static void ResetResolution();
    /// The device's answers are asked for once and kept; after this, the plugin now installed is asked again.
    static void ForgetDeviceAnswers();
    /// The percentage at which a layout of this size fills the application's area.
    static float GetScaleRatio(int width, int height);
    /// Empty when unknown.
    static std::string GetPackageName();
    static bool IsWeakDrawDevice() { return false; }
    static bool SupportsDepth24();

    // Dialogs and panels. In a panel's result item 0 is present when confirmed and item 1 is the text.

    /// `buttons` are captions joined by ','; the keys start on the one at `focusedButton`. Answers 1 OK,
    /// 2 cancel, 4 yes or 8 no.
    static int ShowDialog(int type, const std::string& title, const std::string& msg,
                          const std::optional<std::string>& buttons, int focusedButton = 0);
    static void ShowToast(const std::string& text, int duration);
    /// Tells the player that nothing on the device opened a page or a mail: `reason`, a built-in text, and
    /// `shown` below it. `copy` goes on the clipboard for the player to paste into a program of their own.
    static void ShowNothingOpened(std::string_view reason, const std::string& shown, const std::string& copy);
    static std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode);
    static std::optional<StringList> ShowFepPanel(const std::string& title, const std::string& text, int mode,
                                                  const std::string& positive, const std::string& negative,
                                                  int maxLength);
    static void StartFepPanel(const std::string& title, const std::string& text, int mode,
                              const std::string& positive, const std::string& negative, int maxLength);
    static bool IsFepPanelFinish();
    static std::optional<StringList> GetFepPanelResult();
    static void StartLanguagePanel(const Vector<std::string>& languages, int index,
                                   const std::string& customPackLocation, int mode);
    static bool IsLanguagePanelFinish();
    /// Item 0: absent when cancelled, else the chosen index, -1 (download the pack at item 1),
    /// -2 (make a template from the language of item 1) or -3 (open the help page).
    static std::optional<StringList> GetLanguagePanelResult();

    // Storage, clock and services.

    static void PutPreference(const std::string& key, ByteView data);
    static std::optional<Bytes> GetPreference(const std::string& key);
    static std::optional<StringList> GetPreferenceKeys();
    /// False when the plugin keeps no clock.
    static bool SetClockTime(int64_t time, int precision);
    static int64_t GetClockTime();
    static Array<int, 2> GetBatteryInfo();
    /// `notify`: those already shown; `ararm`: those still to come.
    static void CancelNotifications(bool notify, bool ararm);
    static std::optional<std::string> GetGCMRegistrationId();
    static Vector<std::string> GetNotificationData();
    static void RemoveNotificationData();
    static int GetNotificationFilter();
    static void SetNotificationBackground(bool enable);
    /// The value of `key` in the referrer, or the whole referrer without a key.
    static std::optional<std::string> GetInstallReferrer(const std::optional<std::string>& key = {});
    /// "{date}" in `file` becomes the time; a name without '.' is an extension. `save` gets the name used.
    static bool SaveToSd(const std::string& file, ByteView data, std::string& save);
    static bool SaveToTmpCaptureDirectory(const std::string& file, ByteView data, std::string& save);
    /// Milliseconds, alternately pause and vibration.
    static void Vibrator(const Vector<int64_t>& pattern);

private:
    static constexpr int UNREAD = -1;
    static constexpr int UNREAD_SIGNED = INT_MAX;

    static inline std::atomic<int> sdk_ = UNREAD;
    static inline std::atomic<int> isTablet_ = UNREAD;
    static inline std::atomic<int> systemBarHeight_ = UNREAD_SIGNED;
    static inline std::atomic<int> statusBarPosition_ = UNREAD_SIGNED;
    static inline std::atomic<int> appWidth_ = UNREAD;
    static inline std::atomic<int> appHeight_ = UNREAD;

    // The rest is touched only on the UI thread.
    static inline std::string fepTitle_, fepText_, fepPositive_, fepNegative_;
    static inline std::optional<StringList> langPanelResult_;
    static inline std::optional<std::string> release_;
    static inline std::optional<std::string> packageName_;
    static inline int lastCanvasWidth_ = 0, lastCanvasHeight_ = 0;
    /// As of the last UpdateAppSize.
    static inline std::optional<Point> windowSize_;
    static inline float scaleRatio_ = 0;
    static inline int scaleRatioReqWidth_ = 0, scaleRatioReqHeight_ = 0;
    static inline int scaleRatioAppWidth_ = 0, scaleRatioAppHeight_ = 0;
    static inline float scaleRatioBase_ = 0;
};

}  // namespace framework
