// The base of the game's screens, with the text and window helpers that they share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/form_base.h"
#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

class MyFormBase : public FormBase {
public:
    static constexpr int TITLE_HEIGHT = 18;
    /// Sound levels run from 0 to 5.
    static constexpr int VOLUME_PER_LEVEL = 51;
    static constexpr int WNDFLAG_LEFT_ARW = 1;
    static constexpr int WNDFLAG_RIGHT_ARW = 2;
    static constexpr int WNDFLAG_BOX = 4;

    // Slots of a WindowMetrics
    static constexpr int WNDRET_TOP = 0;
    static constexpr int WNDRET_RIGHT = 1;
    static constexpr int WNDRET_BOTTOM = 2;
    static constexpr int WNDRET_LEFT = 3;
    static constexpr int WNDRET_WIDTH = 4;
    static constexpr int WNDRET_HEIGHT = 5;
    static constexpr int WNDRET_BOX_TOP = 6;
    static constexpr int WNDRET_BOX_RIGHT = 7;
    static constexpr int WNDRET_BOX_BOTTOM = 8;
    static constexpr int WNDRET_BOX_LEFT = 9;
    static constexpr int WNDRET_BOX_WIDTH = 10;
    static constexpr int WNDRET_BOX_HEIGHT = 11;
    static constexpr int WNDRET_BOX_END = 12;
    using WindowMetrics = Array<int, WNDRET_BOX_END>;

    explicit MyFormBase(int id) : FormBase(id) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    /// False keeps the touch from the game view's own handling.
    virtual bool OnTouchEvent(const TouchEvent& /*e*/) { return true; }

    /// Goes by form id, so every sub-window counts as top while any is.
    bool IsTopForm() const;
    /// This very form is on top and the application has the focus.
    bool Active() const;

    using FormBase::Push;
    /// Pushes a message dialog.
    bool Push(const std::string& text);
    /// Pushes a dialog with tab-separated buttons, and keeps it in dialog_.
    bool Push(const std::string& text, const std::string& cmds);

    // Text in the current language. The tab-separated parts of `arg` fill <0>, <1> and so on.
    static std::string LT(const std::string& text);
    static std::string LT(const std::string& text, const std::string& arg);
    static std::string LT(const std::string& text, int64_t arg);
    static std::string LT(const std::string& text, int arg) { return LT(text, int64_t{arg}); }
    /// Drops the empty parts before numbering them.
    static std::string LT2(const std::string& text, const std::string& arg);
    static const TextFormat* LF(const std::string& format);
    static bool Jp();
    static bool En();

    static std::string Unit(int64_t value, bool cs);
    static std::string Comma(int64_t value) { return Unit(value, true); }
    static std::string Format(int v, int len);
    /// A game date from the save's year counter and month index: its columns kept in Japanese, a sentence
    /// with bare numbers in English.
    static std::string DateText(int year, int month);
    static std::string YEN(const std::string& text, int64_t value, bool comma = true);

    /// Steps a frame counter, which wraps to 0 instead of overflowing.
    static void Advance(int& counter) { counter = (counter + 1) % INT32_MAX; }
    /// Sets the volume and the mute switch of a SoundBase::TYPE_ from a sound level.
    static void ApplySoundLevel(int soundType, int level);
    /// Draws the buttons of the soft keys that have a label.
    static void DrawSoftKeys(Graphics& g);

    /// Only one size is remembered, so the pair does not nest.
    static void PushFontSize(Graphics& g, int size);
    static void BackFontSize(Graphics& g);

    WindowMetrics DrawWindow(Graphics& g, int width, int height, const std::optional<std::string>& title,
                             int sideSpace, int topSpace, int bottomSpace, int flag);
    WindowMetrics DrawWindow2(Graphics& g, int width, int height, const std::optional<std::string>& title,
                              int sideSpace, int topSpace, int bottomSpace, int barArwSpace, int flag,
                              int ay);
    static int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
    static int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }

    // Bound by Init
    IApplication* app_ = nullptr;
    AppData* apdat_ = nullptr;
    Canvas* canvas_ = nullptr;
    FormManager* formMan_ = nullptr;
    GameView* view_ = nullptr;
    GamePad* pad_ = nullptr;

    int update_ = 0;  ///< Counts the updates.
    int draw_ = 0;    ///< Counts the draws.
    std::shared_ptr<SubForm> dialog_;
    int result_ = -1;
    int arwFrame_ = 0;
    int loopCounter_ = 0;
    bool touchCommandCnacel_ = false;
    std::weak_ptr<MyFormBase> parent_;

    static inline int fontSize_ = 0;
};

}  // namespace game
