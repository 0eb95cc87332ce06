// Tolerant readers of one text cell of the publisher layer: numbers, flags, lists, vectors, colours and
// enumeration names, each with a fallback instead of a failure. Lists are cut at every comma, untrimmed.
// A missing cell (std::nullopt) differs from an empty one: no list at all against one empty element.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/geometry.h"

namespace legacy::publisher {

using Cell = std::optional<std::string_view>;

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

/// Components in 0 .. 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

/// White with no alpha: the colour that stands for "none".
inline constexpr Color INVALID_COLOR{1.0f, 1.0f, 1.0f, 0.0f};

namespace text_values {

/// Decimal, with blanks around and a leading sign; the default when it is none, out of range or else.
int32_t ParseDecInt(Cell str, int32_t defVal);
/// Hexadecimal digits without sign or prefix, read as 32-bit two's complement ("ffffffff" is -1).
int32_t ParseHexInt(Cell str, int32_t defVal);
/// Any number style of the fixed number format: blanks, a leading or trailing sign, parentheses for a
/// negative value, a decimal point, group commas, an exponent and the currency sign "¤".
double ParseDouble(Cell str, double defVal);
float ParseFloat(Cell str, float defVal);
/// The words true or false in any case, blanks around.
bool ParseBool(Cell str, bool defVal);

std::vector<float> ParseFloatList(Cell str, float defVal);
std::vector<int32_t> ParseDecIntList(Cell str, int32_t defVal);
std::vector<int32_t> ParseHexIntList(Cell str, int32_t defVal);
std::vector<int32_t> ParseEnumList(Cell str, int32_t defVal,
                                   std::optional<std::span<const std::string>> enumVals);

/// Cells past the needed count are ignored; a short or missing text gives the fixed value; a needed cell
/// that is no number throws FormatException, one out of the float range OverflowException.
Color ParseColor(Cell str);
Rect ParseRect(Cell str);
Vec2 ParseVec2(Cell str);
Vec3 ParseVec3(Cell str);

/// The index of the first name equal to `str`, case counting.
int32_t ParseEnum(Cell str, int32_t defVal, std::optional<std::span<const std::string>> enumVals);
std::string ParseEnumStr(int32_t val, std::optional<std::span<const std::string>> enumVals);
/// `enumName` "." name; a missing `enumName` counts as empty.
std::string ParseEnumFullStr(int32_t val, std::optional<std::span<const std::string>> enumVals,
                             std::optional<std::string_view> enumName);

/// With `prcSpcChar`, the tokens "#quot#", "#lt#", "#gt#", "#amp#", "#apos#" become their characters,
/// one token after another through the whole text.
std::string ParseStr(Cell str, std::string_view defValue, bool prcSpcChar);
std::string Null2Empty(Cell str);

/// The cells of a list: cut at every comma, nothing trimmed, empty cells kept.
std::vector<std::string_view> SplitCells(std::string_view str);

}  // namespace text_values
}  // namespace legacy::publisher
