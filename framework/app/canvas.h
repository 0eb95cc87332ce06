// The display and input hub: turns the engine's keys, touches and mouse into key bits and MotionEvents,
// brackets every paint, keeps the soft-key labels and fronts a few device services.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/key_event.h"
#include "framework/app/key_ids.h"
#include "framework/base/array.h"
#include "framework/base/vector.h"

namespace framework {

class AdMobView;
class Font;
class Graphics;
class PointerInput;
class SurfaceManagerBase;
struct MotionEvent;

class Canvas : public KeyIds {
public:
    /// A soft-key caption; an absent one hides the key.
    using SoftLabel = std::optional<std::string>;

    // A key set is an int of these bits; a query asks whether any of its bits is set.
    static constexpr int KEY_0 = 1 << KEYID_0;
    static constexpr int KEY_1 = 1 << KEYID_1;
    static constexpr int KEY_2 = 1 << KEYID_2;
    static constexpr int KEY_3 = 1 << KEYID_3;
    static constexpr int KEY_4 = 1 << KEYID_4;
    static constexpr int KEY_5 = 1 << KEYID_5;
    static constexpr int KEY_6 = 1 << KEYID_6;
    static constexpr int KEY_7 = 1 << KEYID_7;
    static constexpr int KEY_8 = 1 << KEYID_8;
    static constexpr int KEY_9 = 1 << KEYID_9;
    static constexpr int KEY_ASTERISK = 1 << KEYID_ASTERISK;
    static constexpr int KEY_POUND = 1 << KEYID_POUND;
    static constexpr int KEY_LEFT = 1 << KEYID_LEFT;
    static constexpr int KEY_UP = 1 << KEYID_UP;
    static constexpr int KEY_RIGHT = 1 << KEYID_RIGHT;
    static constexpr int KEY_DOWN = 1 << KEYID_DOWN;
    static constexpr int KEY_SELECT = 1 << KEYID_SELECT;
    static constexpr int KEY_SOFT1 = 1 << KEYID_SOFT1;
    static constexpr int KEY_SOFT2 = 1 << KEYID_SOFT2;
    static constexpr int KEY_SOFT3 = 1 << KEYID_SOFT3;
    static constexpr int KEY_SOFT4 = 1 << KEYID_SOFT4;
    static constexpr int KEY_USER1 = 1 << KEYID_USER1;
    static constexpr int KEY_USER2 = 1 << KEYID_USER2;
    static constexpr int KEY_USER3 = 1 << KEYID_USER3;
    static constexpr int KEY_USER4 = 1 << KEYID_USER4;
    static constexpr int KEY_USER5 = 1 << KEYID_USER5;
    static constexpr int KEY_USER6 = 1 << KEYID_USER6;

    static constexpr int SOFT_KEY_1 = 0;
    static constexpr int SOFT_KEY_2 = 1;
    static constexpr int SOFT_KEY_3 = 2;
    static constexpr int SOFT_KEY_4 = 3;
    static constexpr int SOFT_KEY_COUNT = 4;
    static constexpr int KEYBUFFER_SIZE = 60;
    static constexpr int NO_KEY = -1;
    static constexpr int ALL_MESHES = -1;

    static Canvas& GetInstance();
    /// Null when there is no hub yet and `make` is false.
    static Canvas* GetInstance(bool make) { return make ? &GetInstance() : instance_; }

    // Painting (canvas_paint.cpp)
    /// Opens the screen paint.
    Graphics* BeginPaint() { return BeginPaint(graphics_, ALL_MESHES); }
    /// A null `g` asks for the screen, and gives null while that is being painted.
    Graphics* BeginPaint(Graphics* g, int meshId);
    Graphics* BeginAlterStaticRender(Graphics* g, int meshId);
    void EndPaint() { EndPaint(graphics_, ALL_MESHES); }
    void EndPaint(Graphics* g, int meshId);
    void EndAlterStaticRender(Graphics* g, int meshId);
    void SetBackground(int color) { background_ = color; }
    void SetBackColor(int color) { background_ = color; }
    /// Filtering is a property of each texture, so there is nothing to switch.
    void SetLinearFilterEnable(bool) {}
    /// The window is never multisampled.
    bool IsLinearFilterEnable() const { return false; }

    // Soft labels (canvas.cpp)
    /// The labels take effect at the next UpdateSoftLabel.
    void SetSoftLabel(SoftLabel sk1, SoftLabel sk2, SoftLabel sk3 = {}, SoftLabel sk4 = {});
    void UpdateSoftLabel() { showSoftLabel_ = softLabel_; }
    SoftLabel GetSoftLabel(int id) const { return showSoftLabel_[id]; }
    SoftLabel GetSoftLabelL() const { return showSoftLabel_[SOFT_KEY_1]; }
    SoftLabel GetSoftLabelR() const { return showSoftLabel_[SOFT_KEY_2]; }
    /// The back key presses whichever soft key shows a registered label.
    void RegistBackSoftLabel(const std::string& label);

    // Keys (canvas_keys.cpp)
    bool OnKeyDown(int keyCode, const KeyEvent& evt);
    bool OnKeyUp(int keyCode, const KeyEvent& evt);
    /// The KEYID_ of an engine key code, or NO_KEY.
    static int GetKeyID(int keyCode);
    /// Samples keys and mouse for one step.
    void DecideKeyState();
    /// Forgets all keys, and ignores touches until every finger is lifted.
    void ClearKeyBuffer();
    bool CheckKeyState(int key) const { return (keyState_ & key) != 0; }
    /// Consumes the press, so that it is reported once.
    bool CheckKeyPulse(int key);
    bool CheckKeyRepeat(int key) const { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
    /// True on the first step of a press, and on every step once it has been held alone for `interval`.
    bool CheckKeyRepeat(int key, int interval) const;
    int GetKeypadState() const { return keyStateWork_; }
    void KeyDown(int key, bool pulse = true);
    void KeyUp(int key);
    /// Holds the keys for exactly one step.
    void KeyClick(int key);
    void SetKeyRepeatInterval(int frame) { defaultKeyRepeatInterval_ = frame; }
    void SetKeyDoubleInterval(int frame) { defaultKeyDoubleInterval_ = frame; }

    // Touches (canvas.cpp)
    void OnInputUpdate();
    bool OnTouchEvent(const MotionEvent& evt);
    /// True when a region under the point scrolls by the wheel and takes the notches.
    bool OnWheel(float x, float y, int notches);
    void SetSurfaceManager(SurfaceManagerBase* manager) { surfaceManager_ = manager; }
    SurfaceManagerBase* GetSurfaceManager() const { return surfaceManager_; }

    // Screen and device (canvas.cpp)
    int GetWidth() const;
    int GetHeight() const;
    int GetWidth2() const { return GetWidth(); }
    int GetHeight2() const { return GetHeight(); }
    /// Makes GetHeight follow the width in this proportion.
    void SetAspectRatio(int width, int height);
    void SetAspectRatio() { aspectRatio_.reset(); }
    bool IsFullscreen() const;
    /// Ignored during a screen capture.
    void Fullscreen(bool enable);
    int GetStatusBarPosition() const;
    int GetStatusBarHeight() const;
    bool IsGetStatusBarHeight() const { return true; }
    bool IsGetStatusBarPosition() const { return false; }
    static void Vibrator(int64_t ms);
    std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode);
    /// Queues the creation of the banner view; false when none is to be made.
    bool UpdateAdMobView();
    AdMobView* GetAdMobView() const { return admobView_.get(); }

    // The browser (canvas_browser.cpp)
    /// Opens an http, https or market address outside the application. Never throws.
    static bool OpenBrowser(const std::string& url);
    static inline int lastOpenBrowserFrame_ = -1;
    /// Settings: the iOS store's page of an application, up to its id.
    static inline std::string APP_STORE_URL;
    static inline std::string APP_STORE_URL_JA;

private:
    Canvas();
    ~Canvas();
    void Init();
    Graphics* OpenPaint(Graphics* g, int meshId, bool beginMeshes);
    void ClosePaint(Graphics& g, int meshId, bool alterStatic);
    static void TestDepthBuffer();
    void PollDeviceKeys();
    void PressBackKey();
    int KeyHistory(int stepsAgo) const;

    static inline Canvas* instance_ = nullptr;

    std::unique_ptr<Graphics> graphicsBuffer_;  ///< the screen target, shared by all frames
    Graphics* graphics_ = nullptr;              ///< the screen target while it is being painted
    int background_ = 0;
    std::unique_ptr<Font> defaultFont_;
    SurfaceManagerBase* surfaceManager_ = nullptr;
    std::unique_ptr<PointerInput> pointers_;
    std::optional<float> aspectRatio_;  ///< height per 100 units of width
    std::shared_ptr<AdMobView> admobView_;
    bool updateAdMobViewRun_ = false;

    Array<SoftLabel, SOFT_KEY_COUNT> softLabel_ = {};
    Array<SoftLabel, SOFT_KEY_COUNT> showSoftLabel_ = {};
    Vector<std::string> backSoftLabels_;  ///< lower case

    uint32_t onValidKeys_ = 0;  ///< one bit per key group held at the last poll
    Array<int, KEYBUFFER_SIZE> keyBuffer_ = {};
    int keyBufIndex_ = 0;
    int keyStateWork_ = 0;     ///< held now
    int keyState_ = 0;         ///< decided for this step
    int keyPulse_ = 0;         ///< newly pressed and not yet consumed
    int keyPulseInvalid_ = 0;  ///< must not pulse in the next step
    int keyEventState_ = 0;    ///< pressed for exactly one step
    int defaultKeyRepeatInterval_ = 10;
    int defaultKeyDoubleInterval_ = 4;
};

}  // namespace framework
