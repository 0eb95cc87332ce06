/*
 * Looks up font assets in a fixed table and passes text measuring on to the glyph code, where a
 * null third argument to SetText asks for the size alone.
 */
#include "platform/gpu/typeface.h"

#include <utility>

#include "platform/gpu/glyphs.h"

namespace platform {

Typeface::Typeface(std::string name, std::vector<int> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {}

const Typeface* Typeface::Load(std::string_view path) {
    // Built once, on the first call, and never changed, so the pointers handed out stay valid.
    static const Typeface ASSETS[] = {
        {"Fonts/default", {FACE_GOTHIC, FACE_CJK_JAPANESE}},
        {"Fonts/default-ko", {FACE_CJK_KOREAN, FACE_GOTHIC}},
        {"Fonts/default-zh", {FACE_CJK_SIMPLIFIED, FACE_GOTHIC}},
        {"Fonts/default-zh-tw", {FACE_CJK_TRADITIONAL, FACE_GOTHIC}},
    };
    for (const Typeface& asset : ASSETS) {
        if (asset.name_ == path) return &asset;
    }
    return nullptr;
}

const Typeface& Typeface::Default() {
    // Dereferenced unchecked, so the table in Load must keep this exact path.
    return *Load("Fonts/default");
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
    return SetText(text, style, nullptr);
}

InkRows MeasureInk(std::string_view text, const TextStyle& style) {
    return InkOf(text, style);
}

}  // namespace platform
