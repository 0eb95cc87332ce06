// A record of the texts on the screen, for whoever steers the game without eyes.
#pragma once

#include <string>
#include <vector>

#include "framework/base/point.h"
#include "framework/graphics/rectangle.h"
#include "platform/gpu/typeface.h"

namespace framework {

class Graphics;

/// A text as the player reads it, and the visible part of its box in logical pixels from the window's corner.
struct DrawnText {
    std::string text;
    float x = 0, y = 0, width = 0, height = 0;
    /// How much of its width and its height a clip hid.
    float cutWidth = 0, cutHeight = 0;
    /// Its place among the texts, figures and frames of the repaint, in drawing order.
    size_t order = 0;
    /// The rows that its letters' ink covers, in the same pixels; none (0 high) for a figure. The box above
    /// reaches down to the ink of a letter that hangs below the line.
    float inkY = 0, inkHeight = 0;
    /// The size of its letters, the height of one of its lines; the largest of its runs. 0 for a figure.
    float size = 0;
};

/// A plate, box, window or button that texts are drawn in, in logical pixels from the window's corner; a
/// mark drawn around what is chosen, whose lines lie inside its edges; the hand that points at it, with
/// all the room it takes as it bobs; or a gauge, which no label enters, though its figures stand on its rims.
struct DrawnFrame {
    enum Kind { BOX, BUTTON, WINDOW, MARK, POINTER, BAR };
    float x = 0, y = 0, width = 0, height = 0;
    Kind kind = BOX;
    /// Its place among the texts, figures and frames of the repaint, in drawing order.
    size_t order = 0;
};

/// A text that does not stand whole in its place, and why.
struct Misfit {
    DrawnText text;
    std::string reason;
};

class DrawnTexts {
public:
    /// Nothing is recorded until this is switched on.
    static void SetEnabled(bool enable);
    /// The texts of the last repaint in drawing order. Outlines and shadows are not listed apart, nor is a
    /// text that is clipped away.
    static const std::vector<DrawnText>& LastFrame();

    /// The plates, boxes, windows and buttons of the last repaint in drawing order.
    static const std::vector<DrawnFrame>& LastFrames();
    /// The figures drawn as pictures of digits in the last repaint, as they read, with their units.
    static const std::vector<DrawnText>& LastFigures();
    /// The texts of the last repaint that a clip cuts, that run out of the innermost frame drawn before them
    /// around their start, that a button meets without holding them whole, that stand in a button under a
    /// plate drawn after them, that the lines of a mark cross, or that run into a gauge. A window drawn over
    /// a text hides it with its buttons and marks, and is no fault of the text.
    static std::vector<Misfit> Misfits();

    static void BeginFrame();
    /// Notes one label; `at` and `clip` are in screen pixels.
    static void Add(const std::string& text, PointF at, const platform::TextStyle& style,
                    const Rectangle& clip);
    /// Notes a figure drawn as pictures, (x, y, w, h) in the coordinates being drawn in.
    static void AddFigure(Graphics& g, const std::string& figure, float x, float y, float width,
                          float height);
    /// Notes a frame or a button (x, y, w, h) in the coordinates being drawn in.
    static void AddFrame(Graphics& g, float x, float y, float width, float height,
                         DrawnFrame::Kind kind = DrawnFrame::BOX);
};

/// Makes one text of all the labels drawn while it lives: the runs and lines of a laid-out text.
class DrawnTextScope {
public:
    DrawnTextScope();
    ~DrawnTextScope();
    DrawnTextScope(const DrawnTextScope&) = delete;
    DrawnTextScope& operator=(const DrawnTextScope&) = delete;
};

}  // namespace framework
