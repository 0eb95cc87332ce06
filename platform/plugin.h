#pragma once

// The native plugin that the framework's bridges call: device values, dialogs, the preference store and
// the services of a phone. This class is the desktop's answer to each call; a test overrides what it needs.
// Main thread only. Sizes are device pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/device.h"

namespace platform {

struct PanelAnswer;

/// Texts packed into one: items are wrapped in '|' and joined by ',', with '\' before each of , & @ \ in
/// them. An absent item is written as nothing.
std::string PackStringList(const std::vector<std::optional<std::string>>& items);

/// A banner advert. The desktop has no advert network, so it never loads.
class AdView {
public:
    virtual ~AdView() = default;
    virtual bool IsLoad() { return false; }
};

struct DisplayInfo {
    float density = 0;
    int densityDpi = 0;
    int widthPixels = 0;
    int heightPixels = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;
    int realWidth = 0;  ///< system bars included
    int realHeight = 0;
};

struct InputPanelRequest {
    std::string title;
    std::string text;
    int mode = 0;
    std::string positive;
    std::string negative;
    int maxLength = 0;
};

class Plugin {
public:
    static constexpr int DIALOG_INFO = 0;
    static constexpr int DIALOG_WARNING = 1;
    static constexpr int DIALOG_ERROR = 2;
    static constexpr int DIALOG_YES_NO = 3;
    static constexpr int DIALOG_YES_NO_CANCEL = 4;

    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;
    static constexpr int BUTTON_YES = 4;
    static constexpr int BUTTON_NO = 8;

    static constexpr int BATTERY_CHARGING = 2;
    static constexpr int BATTERY_DISCHARGING = 3;

    static Plugin& Get();
    /// Null goes back to the desktop's own.
    static void Install(std::unique_ptr<Plugin> plugin);
    virtual ~Plugin();

    /// `language` (0 Japanese, 1 English) picks the plugin's own captions; with `log` it logs the calls
    /// that a desktop cannot carry out.
    virtual void Init(int language, bool log);
    virtual void Finish();
    /// Follows a later switch of language.
    void SetLanguage(int language);

    // Device values.
    virtual int GetSdkLevel();
    virtual std::optional<std::string> GetRelease();
    virtual bool IsTablet();
    virtual int GetSystemBarHeight();
    virtual int GetStatusBarHeight();
    virtual int GetStatusBarPosition();
    virtual void Fullscreen(bool enable);
    virtual int GetAppWidth();
    virtual int GetAppHeight();
    /// Percent at which a layout of this size fills the window.
    virtual float GetScaleRatio(int width, int height);
    virtual std::optional<std::string> GetPackageName();
    virtual std::optional<std::string> GetGlExtensions();
    virtual DisplayInfo GetDisplayInfo();
    virtual Locale GetDefaultLocale();
    virtual std::string GetDefaultTimeZone();
    virtual int GetRawOffset(const std::string& zoneId);
    virtual int64_t GetFreeMemory();
    /// Charge status and level in percent.
    virtual std::array<int, 2> GetBatteryInfo();

    // Dialogs and panels. Results with several texts are packed string lists.
    /// `buttons` are captions joined by ',' that replace the type's own; Enter starts on the one at
    /// `focusedButton`. Answers a BUTTON_ code.
    virtual int ShowDialog(int type, const std::string& title, const std::string& message,
                           const std::optional<std::string>& buttons, int focusedButton = 0);
    /// `duration`: 0 short, 1 long.
    virtual void ShowToast(const std::string& text, int duration);
    virtual std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode);
    virtual std::optional<std::string> ShowInputPanel(const InputPanelRequest& request);
    virtual void StartInputPanel(const InputPanelRequest& request);
    virtual bool IsInputPanelFinish();
    virtual std::optional<std::string> GetInputPanelResult();
    virtual void StartLanguagePanel(const std::vector<std::string>& languages, int index,
                                    const std::string& customPackLocation, int mode);
    virtual bool IsLanguagePanelFinish();
    virtual std::optional<std::string> GetLanguagePanelResult();

    // Storage and clock.
    virtual void PutPreference(const std::string& key, std::span<const uint8_t> data);
    virtual bool ExistPreference(const std::string& key);
    virtual std::optional<std::vector<uint8_t>> GetPreference(const std::string& key);
    virtual std::optional<std::string> GetPreferenceKeys();
    /// Writes into sd/ of the data folder; false when that fails.
    virtual bool SaveToSd(const std::string& name, std::span<const uint8_t> data);
    virtual void SetClockTime(int64_t time, int precision);
    virtual int64_t GetClockTime();

    // Services of a phone: the desktop keeps their state and notes the call.
    virtual void CancelNotifications(bool shown, bool alarms);
    virtual std::optional<std::string> GetGcmRegistrationId();
    virtual std::vector<std::string> GetNotificationData();
    virtual void RemoveNotificationData();
    virtual int GetNotificationFilter();
    virtual void SetNotificationBackground(bool enable);
    virtual std::optional<std::string> GetInstallReferrer();
    virtual void Vibrator(const std::vector<int64_t>& pattern);
    virtual std::shared_ptr<AdView> CreateAdView(int size, const std::string& unitId, bool fullscreen);
    virtual void RemoveAdView();

    // The game's own plugin.
    virtual void InitGame(int language, bool log);
    virtual void FinishGame();
    /// 1 when the player asks to clear the log, else 0.
    virtual int ShowPurchaseLog(const std::string& title, int count, const std::string& text, bool isHistory);
    /// A new mail in the player's mail program; the text's "<br>" are line breaks. Throws
    /// NothingOpensError, with the mail as the player would paste it, when no mail program could be opened.
    virtual void LaunchMailer(const std::string& subject, const std::string& text);
    virtual void CreateWebBox();
    virtual void SetWebBoxRect(int x, int y, int width, int height);
    virtual void LoadWebBoxUrl(const std::string& url);
    virtual bool IsWebBoxVisible();
    virtual void SetWebBoxVisible(bool visible);
    virtual void DisposeWebBox();

    /// The latest calls that were only noted, oldest first.
    const std::vector<std::string>& GetNotedCalls() const { return notedCalls_; }

private:
    /// The list of languages, which may lead on to asking for the address of a pack.
    struct LanguagePanel {
        int languageCount = 0;
        std::string packLocation{};
        std::shared_ptr<const PanelAnswer> list{};
        std::shared_ptr<const PanelAnswer> location{};
    };

    void AskPackLocation();
    void Note(std::string call);
    const char* Caption(const char* japanese, const char* english) const;

    bool japanese_ = false;
    bool log_ = false;
    bool webBoxVisible_ = false;
    std::array<int, 2> battery_{BATTERY_DISCHARGING, 100};
    int64_t nextBatteryReading_ = 0;
    /// What the clock that was set would have shown at start-up.
    std::optional<int64_t> clockAtStartUp_;
    std::shared_ptr<const PanelAnswer> inputPanel_;
    LanguagePanel language_;
    std::vector<std::string> notedCalls_;
};

}  // namespace platform
