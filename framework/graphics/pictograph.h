#pragma once
// The small pictures that a text shows in line, and the tag that places one.
#include <memory>
#include <optional>
#include <string>

#include "framework/base/point.h"
#include "framework/graphics/matrix.h"

namespace framework {

class Graphics;
class Seb;

/// The arguments of one <pic=key,frame,wait,x,y>; those it leaves out are the pictograph's own.
struct PictographTag {
    std::string key;
    std::optional<int> frame;
    std::optional<int> wait;
    std::optional<int> x;
    std::optional<int> y;
};

/// A small picture that a text shows in line with <pic=key>.
struct Pictograph {
    /// As a frame: step through all of them.
    static constexpr int ANIMATE = -1;
    /// The font height that offsets and margins are given for.
    static constexpr int DESIGN_SIZE = 12;

    Pictograph(std::string key, std::shared_ptr<framework::Seb> seb, int frame, int wait, int x, int y,
               int margin);

    /// The room it takes in a line of this font height.
    int GetWidth(const PictographTag& tag, int fontHeight) const;
    /// The frame to show after the text has been drawn `draws` times.
    int GetFrame(const PictographTag& tag, int draws) const;
    /// Whether any of the frame lies between the rows `top` and `bottom`, counted from the line's top.
    bool ReachesRows(const PictographTag& tag, int frame, int fontHeight, float top, float bottom) const;
    void Draw(Graphics& g, const PictographTag& tag, int frame, int fontHeight, PointF at) const;
    /// False once its pack has been disposed of.
    bool HasFrames() const;

    std::string key_;
    std::shared_ptr<framework::Seb> Seb;
    int Frame;
    /// Draws per animation step, at least 1.
    int Wait;
    int X;
    int Y;
    int Margin;
    Matrix Transform;
};

}  // namespace framework
