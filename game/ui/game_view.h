// The surface that the forms are drawn on. Screens register touch regions here while they draw, and
// a touched region sets a value on the top form or presses a key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/app/surface_base.h"
#include "framework/graphics/nullable.h"
#include "framework/graphics/rectangle.h"
#include "game/forward.h"
#include "game/ui/support_press.h"
#include "game/ui/texture_sheet.h"
#include "game/ui/touch_ids.h"

namespace game {

class GameView : public SurfaceBase, public TouchIds {
public:
    // Rows of the texture table
    static constexpr int TEX_LEFT_ARW = 0;
    static constexpr int TEX_RIGHT_ARW = 1;
    static constexpr int TEX_LEFT_ARW_L = 2;
    static constexpr int TEX_RIGHT_ARW_L = 3;
    static constexpr int TEX_MINUS = 4;
    static constexpr int TEX_PLUS = 5;
    static constexpr int TEX_MINUS_L = 6;
    static constexpr int TEX_PLUS_L = 7;
    static constexpr int TEX_MARKER_LEFT = 8;
    static constexpr int TEX_MARKER_CENTER = 9;
    static constexpr int TEX_MARKER_RIGHT = 10;
    static constexpr int TEX_TRACK_BAR = 11;
    static constexpr int TEX_NOTES = 12;
    static constexpr int TEX_UP_ARW = 13;
    static constexpr int TEX_DOWN_ARW = 14;
    static constexpr int TEX_UP_ARW_L = 15;
    static constexpr int TEX_DOWN_ARW_L = 16;
    static constexpr int TEX_SELECT_BUILDMARK = 17;

    struct ScrollThumb {
        int top = 0;
        int height = 0;
    };

    GameView();
    static GameView& GetInstance();
    static void Load(JarInflater& jar);

    void OnTouchEvent(const TouchEvent& e) override;
    void EndTouchRegist(Graphics& g) override;
    void Draw(Graphics& g) override;
    bool IsGameSurface() override { return true; }
    void RotateClear() override { ClearMarker(); }
    using SurfaceBase::OnKeyDown;
    /// Any key, from the keyboard or clicked by a touch, clears the mark and forgets where the last held
    /// press was; a repeating press sets its point again after its click, so a key alone has no point.
    void OnKeyDown(int /*key*/) override {
        ClearMarker();
        touchOn_x_ = touchOn_y_ = NO_TOUCH_POINT;
    }

    int GetSideSoftWidth() const;
    static int GetKey(const TouchComponent& c, int defaultKey);
    static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    // Registration; the answer is null when nothing was registered.
    /// Covers the whole view.
    static TouchComponent* AddTouch(int id, int value = 0, TouchOption* opt = nullptr);
    static TouchComponent* AddTouch(int id, TouchOption& opt) { return AddTouch(id, 0, &opt); }
    static TouchComponent* AddTouch(Nullable<Graphics> g, int id, int x, int y, int w, int h, int value = 0,
                                    TouchOption* opt = nullptr);
    /// Draws the part of `img` at u, v and covers it.
    static TouchComponent* AddTouch(Graphics& g, int id, Image& img, int x, int y, int u, int v, int w, int h,
                                    int value = 0, TouchOption* opt = nullptr);
    /// Draws the kind's control and covers the sprite frame.
    static TouchComponent* AddTouch(Nullable<Graphics> g, int id, int x, int y, Seb& seb, int frame,
                                    int value = 0, TouchOption* opt = nullptr);
    /// Draws now, into an off-screen picture, and registers at the next AddDelayTouches.
    static void AddTouchDelay(Graphics& g, int id, int x, int y, Seb& seb, int frame, int value,
                              TouchOption* opt);
    static void AddDelayTouches(Graphics& g);
    static void AddTouchDebugCMD(Graphics& g);

    // The values of the top form, or of the accessor given
    static TouchValueAccessor* GetTouchValueAccessor();
    static int Get(int type);
    static int Get(TouchValueAccessor& va, int type);
    static void Set(int value, const TouchComponent* c);
    static void Set(int type, int value, const TouchComponent* c);
    static void Set(TouchValueAccessor& va, int value, const TouchComponent* c);
    static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c);
    /// Makes a region's value of a value type and an index.
    static int Join(int type, int v);

    // The mark on the selected region
    static void ClearMarker();
    /// Gives the mark to a region that its screen already shows as the selected one.
    static void SetMarker(int id, int value);
    static bool CheckMarker(int id, int value);
    static bool CheckMarker(int64_t key);

    // Drawing
    /// Paints over the mark's frame when the region (id, value) bears it, else at once: what a screen shows
    /// above its marked row, a balloon, stays whole where the frame spreads out across it.
    static void DrawOverMarker(Graphics& g, int id, int value, std::function<void(Graphics&)> paint);
    static void DrawImage(Graphics& g, float x, float y, int imgId);
    static void DrawImage(Graphics& g, int id, int x, int y, int frame, int value);
    static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
    static RectangleF GetImageRect(int imgId);
    /// Nothing when the thumb would be too small to show.
    static std::optional<ScrollThumb> DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value,
                                                         int maximum, int largeChange, bool touch);
    /// Starts touch feedback that shows a TEX_ picture, or none for -1; set `arg_` for anything else.
    TouchEffect& AddEffect(int id, int x, int y, int imgId, const TouchComponent* c);
    TouchEffect& AddEffect(int id, int x, int y, const TouchComponent* c, TouchEffect::Arg arg);

    int64_t markComponentKey_ = -1;
    /// The mark came from how the region is drawn (it opened selected, or a key moved there), not from a tap.
    bool markShown_ = false;
    int markComponentFrame_ = 0;
    bool isTouchOnStart_ = false;  ///< A held press is clicking over and over.
    /// Off the view: no held press has clicked since the last key.
    static constexpr int NO_TOUCH_POINT = -1;
    int touchOn_x_ = NO_TOUCH_POINT;  ///< Where that press is.
    int touchOn_y_ = NO_TOUCH_POINT;
    int loopFrame_ = 0;
    SupportPress supportPress_;

private:
    /// A region on its way into the registry: `x` to `h` are the rectangle as it is drawn.
    struct Request {
        int id, x, y, w, h, value;
        TouchOption* opt;
    };
    struct MarkerRecord {
        int id, x, y, w, h;
        float scale;
        /// The bubbles drawn before the region: those drawn after it stand over its frame.
        size_t bubblesBefore;
    };
    struct OverMarker {
        int originX, originY;
        float scale;
        std::function<void(Graphics&)> paint;
    };

    // touch_registration.cpp
    TouchComponent* _addTouch(Graphics* g, Request request);
    void PrepareControl(Graphics& g, Request& request);
    TouchComponent* Register(Graphics* g, Request request);
    void PrepareScrollBar(Graphics& g, Request& request);
    void AddTrack(Graphics& g, const Request& bar, const ScrollThumb& thumb);
    Rectangle MakeTouchRect(Request& request);

    // touch_controls.cpp
    void DrawSpriteControl(Graphics& g, int id, int x, int y, int frame, int value);
    void DrawFeedback(Graphics& g, const Request& request, Point origin);
    void PaintMarkers(Graphics& g);

    static inline GameView* instance_ = nullptr;
    TextureSheet textures_;
    bool addScrollMargin_ = false;  ///< The last scroll bar asked for wider rows.
    Vector<MarkerRecord> delayPaintBuffer_;
    /// Every region of this draw pass that could carry the marker, which the marker's frame keeps clear of.
    Vector<MarkerRecord> markableRegions_;
    /// The drawn tracks of this draw pass's scroll bars: a list's frame keeps within the height of its bar.
    Vector<MarkerRecord> scrollTracks_;
    Vector<OverMarker> overMarkers_;  ///< Painted after the frames, in the order they came.
    Vector<Request> delayTouches_;
};

}  // namespace game
