/*
 * Answers from a map of earlier measurements and asks the platform only when the same text,
 * typeface, size and style have not been met since the map was last emptied.
 */
#include "framework/graphics/text_sizes.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace framework {
namespace {

/// Past this many, the sizes are dropped, so that changing numbers cannot pile up.
constexpr size_t MOST_REMEMBERED = 1024;

struct Measured {
    std::string text;
    // Compared and hashed by address, not by what the typeface contains.
    const platform::Typeface* font;
    int fontSize;
    platform::FontStyle fontStyle;

    bool operator==(const Measured&) const = default;
};

struct MeasuredHash {
    // Must use no field that the equality ignores, or equal keys could hash differently and be
    // missed.
    size_t operator()(const Measured& key) const {
        size_t hash = std::hash<std::string>{}(key.text);
        for (const size_t part : {std::hash<const void*>{}(key.font), std::hash<int>{}(key.fontSize),
                                  std::hash<int>{}(static_cast<int>(key.fontStyle))}) {
            hash ^= part + 0x9e3779b9 + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};

// UI thread only.
std::unordered_map<Measured, platform::Vec2, MeasuredHash> sizes;

}  // namespace

platform::Vec2 MeasureTextSize(std::string_view text, const platform::TextStyle& style) {
    Measured key{std::string(text), style.font, style.fontSize, style.fontStyle};
    if (const auto known = sizes.find(key); known != sizes.end()) return known->second;
    const platform::Vec2 size = platform::MeasureText(text, style);
    // Emptied before the insertion, so the new size survives and the map never exceeds the limit.
    if (sizes.size() >= MOST_REMEMBERED) sizes.clear();
    sizes.emplace(std::move(key), size);
    return size;
}

}  // namespace framework
