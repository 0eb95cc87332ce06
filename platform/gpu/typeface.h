// Font assets and the measuring of text. Works without a GPU; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/color.h"
#include "platform/gpu/geometry.h"

namespace platform {

/// A font asset: font files in the order in which they are searched for a glyph. Lives as long as the
/// process.
class Typeface {
public:
    /// The asset at a path such as "Fonts/default" or "Fonts/default-ko"; null when there is none.
    static const Typeface* Load(std::string_view path);
    /// "Fonts/default".
    static const Typeface& Default();

    const std::string& Name() const { return name_; }
    const std::vector<int>& Faces() const { return faces_; }

private:
    Typeface(std::string name, std::vector<int> faces);

    std::string name_;
    std::vector<int> faces_;
};

enum class FontStyle { Plain, Bold, Italic };

/// How a label looks. A line of text is `fontSize` pixels high.
struct TextStyle {
    /// Null stands for the default typeface.
    const Typeface* font = nullptr;
    int fontSize = 12;
    FontStyle fontStyle = FontStyle::Plain;
    Color textColor = {0, 0, 0, 1};
};

/// Width (of the longest line) and height in pixels of a UTF-8 text.
Vec2 MeasureText(std::string_view text, const TextStyle& style);
/// The rows that a text's ink covers, in pixels from its top; `bottom` lies below the height that
/// MeasureText gives where a letter of the last line hangs under the baseline.
struct InkRows {
    float top = 0, bottom = 0;
};
InkRows MeasureInk(std::string_view text, const TextStyle& style);

}  // namespace platform
