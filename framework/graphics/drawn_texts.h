// A record of the texts on the screen, for whoever steers the game without eyes.
#pragma once

#include <string>
#include <vector>

#include "framework/base/point.h"
#include "framework/graphics/rectangle.h"
#include "platform/gpu/typeface.h"

namespace framework {

/// A text as the player reads it, and the visible part of its box in logical pixels from the window's corner.
struct DrawnText {
    std::string text;
    float x = 0, y = 0, width = 0, height = 0;
};

class DrawnTexts {
public:
    /// Nothing is recorded until this is switched on.
    static void SetEnabled(bool enable);
    /// The texts of the last repaint in drawing order. Outlines and shadows are not listed apart, nor is a
    /// text that is clipped away.
    static const std::vector<DrawnText>& LastFrame();

    static void BeginFrame();
    /// Notes one label; `at` and `clip` are in screen pixels.
    static void Add(const std::string& text, PointF at, const platform::TextStyle& style,
                    const Rectangle& clip);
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
