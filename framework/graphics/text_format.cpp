/*
 * Parses a format string into optional overrides and applies them to values that the caller passes
 * in. Init fills the fields, and GetXY and GetAnchor return the caller's own value where a field
 * was left empty.
 */
#include "framework/graphics/text_format.h"

#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/graphics/text_markup.h"

namespace framework {
namespace {

enum Field { SIZE_FIELD, X_FIELD, Y_FIELD, ANCHOR_FIELD, FIELD_COUNT };

/// In the order of Mode, from Add on.
constexpr std::string_view OPERATORS = "+-*/";

constinit TextFormat sharedFormat;

TextFormat::Coordinate ParseCoordinate(std::string_view field) {
    TextFormat::Mode mode = TextFormat::Mode::Absolute;
    // The field must not be empty here, which Init checks. A leading minus is an operator: "-5"
    // moves by 5 and is no negative position. The cast relies on OPERATORS and Mode keeping the
    // same order.
    if (const size_t op = OPERATORS.find(field.front()); op != std::string_view::npos) {
        mode = static_cast<TextFormat::Mode>(op + 1);
        field.remove_prefix(1);
    }
    // Kept in tenths, with further digits cut off: 1.25 becomes 12, read back as 1.2.
    return {mode, static_cast<int>(JFloat::ParseFloat(field) * 10)};
}

}  // namespace

const TextFormat* TextFormat::Create(const std::string& format) {
    sharedFormat.Init(format);
    return &sharedFormat;
}

void TextFormat::Init(const std::string& format) {
    *this = {};
    Vector<std::string> fields = StringUtil::Split(format, ",");
    // "10,,+2" stops before the anchor, so the list is brought to four fields before they are read
    // by index.
    fields.SetSize(FIELD_COUNT);
    if (!fields[SIZE_FIELD].empty()) font_ = JInteger::ParseInt(fields[SIZE_FIELD]);
    if (!fields[X_FIELD].empty()) x_ = ParseCoordinate(fields[X_FIELD]);
    if (!fields[Y_FIELD].empty()) y_ = ParseCoordinate(fields[Y_FIELD]);
    if (!fields[ANCHOR_FIELD].empty()) anchor_ = JInteger::ParseInt(fields[ANCHOR_FIELD]);
}

float TextFormat::GetXY(float basis, const std::optional<Coordinate>& elem) {
    if (!elem) return basis;
    const float value = static_cast<float>(elem->tenths) / 10;
    switch (elem->mode) {
        case Mode::Add: return basis + value;
        case Mode::Subtract: return basis - value;
        case Mode::Multiply: return value * basis;
        case Mode::Divide: return basis / value;
        case Mode::Absolute: break;
    }
    return value;
}

int TextFormat::GetAnchor(int anchor) const {
    return anchor_ == NONE ? anchor : OverrideAnchor(anchor, anchor_);
}

}  // namespace framework
