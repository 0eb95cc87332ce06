// A one-line speech balloon whose tail points down at an anchor point.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/graphics/rectangle.h"

namespace framework {

class Graphics;
class Seb;

class Balloon {
public:
    /// Draws the contents of the side spaces; `y` is the top of the text line.
    using BalloonRender =
        std::function<void(Graphics& g, float y, const RectangleF& left, const RectangleF& right)>;
    /// Maps a corner of the clip or of a mask into the coordinates being drawn in.
    using PointMapper = std::function<PointF(PointF)>;

    static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
    static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
    static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
    static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
    static constexpr int DEFAULT_FONT_SIZE = 9;

    Balloon(const std::string& text, int color);
    void Init(const std::string& text, int color);
    void Init(const Balloon& from);

    const std::string& GetText() const { return text_; }
    /// Stores the text translated.
    void SetText(const std::string& text);
    void SetShadow(bool show, int color);
    void SetSpace(int left, int right, int top, int bottom, BalloonRender render);
    /// Side spaces as wide as the icons drawn in them; either may be null.
    void SetSpace(std::shared_ptr<framework::Seb> leftSeb, int leftFrame,
                  std::shared_ptr<framework::Seb> rightSeb, int rightFrame, int top, int bottom,
                  BalloonRender render);
    /// Keeps the balloon off a rectangle: it is cut back, or hidden where no clean cut exists.
    void AddMask(int x, int y, int width, int height);
    void SetClip(int x, int y, int width, int height);

    /// The frame's edges when the tail points at (x, y), at scale 1; the tail hangs below them.
    RectangleF FrameAt(Graphics& g, float x, float y) const;
    /// On an image target the balloon is recorded, and appears when that image is drawn.
    void Draw(Graphics& g, float x, float y, const PointMapper& matrix = nullptr);
    /// Tiles a frame's first sprite over a rectangle; a side of -1 is one tile.
    static void DrawRepeat(Graphics& g, float x, float y, int width, int height, const framework::Seb& seb,
                           int frame);

    int TextColor = COLOR_BLACK;
    float Scale = 1;
    /// Frames 0 to 8 are the nine parts of the frame, 9 is the tail. Null draws the text alone.
    std::shared_ptr<framework::Seb> Seb;
    int FontSize = DEFAULT_FONT_SIZE;
    /// A second scale, set while a recorded balloon is replayed.
    float scale2_ = 1;
    bool isTail_ = true;

private:
    struct Layout;
    struct SideIcon {
        std::shared_ptr<framework::Seb> seb;
        int frame = 0;
    };

    Balloon() = default;
    void Record(Graphics& g, float x, float y) const;
    Layout Measure(Graphics& g, PointF anchor) const;
    /// Moves the frame inside the view and off the titles and buttons that balloons keep off.
    Layout Place(Graphics& g, Layout layout) const;
    std::optional<RectangleF> FindVisibleArea(const Layout& layout, PointF target,
                                              const PointMapper& matrix) const;
    void DrawFrame(Graphics& g, const Layout& layout) const;
    void DrawText(Graphics& g, const Layout& layout) const;
    void DrawSideSpaces(Graphics& g, const Layout& layout) const;

    std::string text_;
    int leftSpace_ = 0;
    int rightSpace_ = 0;
    int topSpace_ = 0;
    int bottomSpace_ = 0;
    bool isClip_ = false;
    int shadowColor_ = COLOR_SHADOW;
    bool isShadow_ = true;
    SideIcon leftIcon_;
    SideIcon rightIcon_;
    BalloonRender render_;
    Vector<RectangleF> maskList_;
    RectangleF clip_;
};

}  // namespace framework
