// The sizes of texts in a style, remembered: a repaint measures the same labels several times over.
#pragma once

#include <string_view>

#include "platform/gpu/typeface.h"

namespace framework {

/// What platform::MeasureText answers, which depends on the text, the typeface, its size and its style but
/// not on the colour. UI thread only.
platform::Vec2 MeasureTextSize(std::string_view text, const platform::TextStyle& style);

}  // namespace framework
