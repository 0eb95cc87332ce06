/*
 * Matches a tag against a table of openings and keeps the characters after the opening as a raw
 * value, which the getters read as a number, colour, anchor or pictograph only when asked. Tags
 * are stripped in two ways: PlainText takes the typesetter's word for what a tag is, while
 * RemoveColorTag uses its own narrower scan.
 */
#include "framework/graphics/text_markup.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/typesetter.h"

namespace framework {
namespace {

using Kind = MarkupTag::Kind;

// A closing tag is listed with its ">", so nothing remains after it and its value is empty.
constexpr struct {
    std::string_view opening;
    Kind kind;
} TAG[] = {{"<co=", Kind::Color},       {"</co>", Kind::ColorEnd}, {"<si=", Kind::Size},
           {"</si>", Kind::SizeEnd},    {"<st=", Kind::Style},     {"</st>", Kind::StyleEnd},
           {"<bl=", Kind::Blink},       {"</bl>", Kind::BlinkEnd}, {"<po=", Kind::Position},
           {"<pic=", Kind::Pictograph}, {"<bo=", Kind::Border},    {"</bo>", Kind::BorderEnd}};

/// Of two letters for one direction the later in this table wins.
constexpr struct {
    char letter;
    int anchor;
} POSITION_LETTERS[] = {{'l', Graphics::ANCHOR_LEFT},   {'c', Graphics::ANCHOR_CENTER},
                        {'r', Graphics::ANCHOR_RIGHT},  {'t', Graphics::ANCHOR_TOP},
                        {'m', Graphics::ANCHOR_MIDDLE}, {'b', Graphics::ANCHOR_BOTTOM}};

constexpr int HORIZONTAL_ANCHORS = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT;
constexpr int VERTICAL_ANCHORS = Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;

// The order of the comma-separated arguments in a "<pic=" tag.
enum PictographArgument { ARG_KEY, ARG_FRAME, ARG_WAIT, ARG_X, ARG_Y, ARG_COUNT };

int NumberOrZero(std::string_view text, int radix = 10) {
    try {
        return text.empty() ? 0 : JInteger::ParseInt(text, radix);
    } catch (const std::exception&) {
        return 0;
    }
}

// Tells a missing argument from an unreadable one: "" gives nothing, while "x" gives 0.
std::optional<int> OptionalNumber(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(NumberOrZero(text));
}

/// The length of the colour tag that `text` starts with, or 0.
size_t ColorTagLength(std::string_view text) {
    constexpr std::string_view OPENING = "<co=";
    constexpr std::string_view CLOSING = "</co>";
    if (text.starts_with(CLOSING)) return CLOSING.size();
    if (!text.starts_with(OPENING)) return 0;
    const auto value = text.begin() + OPENING.size();
    const auto end =
        std::find_if_not(value, text.end(), [](unsigned char c) { return std::isalnum(c) || c == ','; });
    // Needs at least one letter, digit or comma and then ">" at once: "<co=ff0000>" gives 11, but
    // "<co=>" and "<co=ff 00>" give 0 and stay in the text.
    return end != value && end != text.end() && *end == '>' ? end + 1 - text.begin() : 0;
}

}  // namespace

std::optional<MarkupTag> MarkupTag::Parse(std::string_view text) {
    for (const auto& [opening, kind] : TAG) {
        if (!text.starts_with(opening)) continue;
        text.remove_prefix(opening.size());
        return MarkupTag{kind, std::string(text.substr(0, text.find('>')))};
    }
    return std::nullopt;
}

int MarkupTag::GetNumber() const {
    return NumberOrZero(value);
}

int MarkupTag::GetColor() const {
    // Without a comma the value is one hexadecimal number, so "ff8000" and "255,128,0" name the
    // same colour.
    if (value.find(',') == std::string::npos) return NumberOrZero(value, 16) | Graphics::BLACK;
    Vector<std::string> rgb = StringUtil::Split(value, ",");
    // Makes the three indexes below valid however many commas there are; a part left out reads as
    // 0.
    rgb.SetSize(3);
    return NumberOrZero(rgb[0]) << 16 | NumberOrZero(rgb[1]) << 8 | NumberOrZero(rgb[2]) | Graphics::BLACK;
}

int MarkupTag::GetAnchor() const {
    int parts = 0;
    for (const auto& [letter, anchor] : POSITION_LETTERS) {
        // The table's order decides, not the value's: "lr" and "rl" both give right, while "rb"
        // gives right and bottom.
        if (value.find(letter) != std::string::npos) parts = OverrideAnchor(parts, anchor);
    }
    return parts;
}

PictographTag MarkupTag::GetPictograph() const {
    Vector<std::string> args = StringUtil::Split(value, ",");
    // Arguments left off the end become empty strings, and so count as not given.
    args.SetSize(ARG_COUNT);
    std::optional<int> frame = args[ARG_FRAME] == "∞" ? Pictograph::ANIMATE : OptionalNumber(args[ARG_FRAME]);
    // An empty optional also compares as less, and resetting it changes nothing.
    if (frame < Pictograph::ANIMATE) frame.reset();
    return {args[ARG_KEY], frame, OptionalNumber(args[ARG_WAIT]), OptionalNumber(args[ARG_X]),
            OptionalNumber(args[ARG_Y])};
}

// An axis that `parts` does not name keeps its bits: left and top overridden by bottom gives left
// and bottom.
int OverrideAnchor(int anchor, int parts) {
    if (parts & HORIZONTAL_ANCHORS) anchor &= ~HORIZONTAL_ANCHORS;
    if (parts & VERTICAL_ANCHORS) anchor &= ~VERTICAL_ANCHORS;
    return anchor | parts;
}

std::string PlainText(std::string_view text) {
    // Done before the scan because "<br>" is not in the tag table and would be kept as letters.
    const std::string source = StringUtil::Replace(text, "<br>", "\n");
    std::string plain;
    for (size_t at = 0; at < source.size();) {
        const size_t tagLength = Typesetter::TagLengthAt(source, at);
        if (tagLength == 0) plain += source[at];
        // A length of 0 still moves on one byte, so the loop ends; letters of several bytes are
        // copied byte by byte.
        at += std::max<size_t>(1, tagLength);
    }
    return plain;
}

// Other tags stay: "<si=20><co=ff0000>A</co>" becomes "<si=20>A".
std::string TextLayout::RemoveColorTag(const std::string& text) {
    std::string plain;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t tagLength = ColorTagLength(rest);
        if (tagLength == 0) plain += rest.front();
        rest.remove_prefix(std::max<size_t>(1, tagLength));
    }
    return plain;
}

}  // namespace framework
