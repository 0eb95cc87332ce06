// The on-screen keys beside or below the game view.
#pragma once

#include "framework/app/surface_base.h"
#include "framework/graphics/nullable.h"
#include "game/forward.h"
#include "game/ui/support_press.h"
#include "game/ui/texture_sheet.h"

namespace game {

class GamePad : public SurfaceBase {
public:
    static constexpr int MODE_FULL = 0;
    static constexpr int MODE_PLAIN = 1;
    static constexpr int MODE_OVERLAP = 2;
    static constexpr int DEBUG_BUTTON_HIDE = 0;
    static constexpr int DEBUG_BUTTON_ALL = 1;
    static constexpr int DEBUG_BUTTON_SKIP = 2;
    static constexpr int DEBUG_BUTTON_END = 3;
    static constexpr int ID_SOFT1 = 0;
    static constexpr int ID_SOFT2 = 1;
    static constexpr int ID_SOFT3 = 2;
    static constexpr int ID_SOFT4 = 3;
    static constexpr int ID_SOFTM = 4;
    static constexpr int ID_WEB = 5;
    static constexpr int ID_UP = 6;
    static constexpr int ID_DOWN = 7;
    static constexpr int ID_LEFT = 8;
    static constexpr int ID_RIGHT = 9;
    static constexpr int ID_SELECT = 10;
    static constexpr int ID_DEBUG = 11;
    static constexpr int ID_SKIP = 12;
    static constexpr int ID_DIALOG = 13;
    static constexpr int ID_HITTEST = 14;
    static constexpr int ID_SLOW = 15;
    static constexpr int ID_OPTION = 16;
    static constexpr int ID_LAYOUT = 17;
    static constexpr int ID_PAUSE = 18;
    static constexpr int ID_CAPTCHA = 19;
    static constexpr int ID_HIDE = 20;
    static constexpr int ID_PAD_ON = 21;
    static constexpr int ID_PAD_OFF = 22;

    // Heights, in the units of the pad's pictures
    static constexpr int SIZE_FULL = 160;
    static constexpr int SIZE_PLAIN = 65;
    static constexpr int SIZE_PLAIN_MIN = 40;

    struct DivisionArea {
        float start, end, middle;
    };

    GamePad();
    static GamePad& GetInstance();
    static void Load(JarInflater& jar);

    void OnTouchEvent(const TouchEvent& evt) override;
    void Draw(Graphics& g) override;
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}

    /// The pad's pictures are 320 units wide where the game view is 240.
    static float GetPadScale();

    /// Draws and places a button that presses the keys `value`; without `enable` it is only shown, dimmed.
    void AddTouch(Nullable<Graphics> g, float x, float y, int id, int value = 0, bool enable = true);
    /// `imgId` is a row of pad_textures.h.
    void DrawImage(Graphics& g, float x, float y, int imgId) const;
    void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) const;
    /// The time of day, to the left of `x`; in twelve hours outside Japanese.
    void DrawWatch(Graphics& g, float x, float y) const;
    void DrawBattery(Graphics& g, float x, float y) const;
    /// One of `max` equal cells between `left` and `right`.
    static DivisionArea GetDivisionArea(float left, float right, float padding, int index, int max);

    int GetMode() const { return mode_; }
    void SetMode(int mode) { mode_ = mode; }
    int GetLayoutMode() const { return layoutMode_; }
    void SetLayoutMode(int mode);
    int GetOptionPage() const { return optionPage_; }
    void SetOptionPage(int page) { optionPage_ = page; }

    int mode_ = MODE_OVERLAP;

    // Developer aids
    static inline int debugButtonMode_ = DEBUG_BUTTON_ALL;
    bool visibleTouchRange_ = false;
    bool hideDebugButton_ = false;
    bool hide_ = false;
    int optionPage_ = 0;
    int optionPageMax_ = 2;
    int layoutMode_ = 0;

private:
    // game_pad_buttons.cpp
    void DrawButton(Graphics& g, float x, float y, int id) const;
    void DrawInactiveButton(Graphics& g, float x, float y, int id) const;
    void PlaceButton(float x, float y, int id, int value);
    void OnClick(const TouchComponent& c);
    void OnHoldKey(const TouchEvent& evt);
    void AddButtonEffect(const TouchComponent& c);

    static inline GamePad* instance_ = nullptr;
    TextureSheet textures_;
    SupportPress sitePress_;
};

}  // namespace game
