// Overrides of a text's size, position and anchor that apply outside Japanese.
#pragma once

#include <optional>
#include <string>

namespace framework {

/// Written as "size,x,y,anchor"; an empty field overrides nothing. A coordinate that starts with
/// one of + - * / works on the caller's own: "10,,+2" is size 10, two pixels lower.
class TextFormat {
public:
    static constexpr int NONE = -1;

    enum class Mode { Absolute, Add, Subtract, Multiply, Divide };
    struct Coordinate {
        Mode mode = Mode::Absolute;
        int tenths = 0;
    };

    /// The one shared instance, set up anew: use it before the next call.
    static const TextFormat* Create(const std::string& format);
    /// Throws on a field that is no number.
    void Init(const std::string& format);

    int GetFont() const { return font_; }
    float GetX(float x) const { return GetXY(x, x_); }
    float GetY(float y) const { return GetXY(y, y_); }
    static float GetXY(float basis, const std::optional<Coordinate>& elem);
    int GetAnchor(int anchor) const;

private:
    int font_ = NONE;
    std::optional<Coordinate> x_;
    std::optional<Coordinate> y_;
    int anchor_ = NONE;
};

}  // namespace framework
