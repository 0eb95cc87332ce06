// What the older code adds to the form base: money and number texts, a dialog push with a default choice,
// a pop with a result, and a small scheme of touch commands that name the kind of a touch area and its
// value. It works on a live form; the shared command and area arrays are overwritten by every call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/forward.h"
#include "game/legacy/util/secure_numbers.h"
#include "game/shell/my_form_base.h"

namespace legacy::appdata {

using framework::Graphics;

class FormBaseExtension {
public:
    /// { kind, value, marker }: a touch-area kind of the game view, the 16-bit index it reports, a flag.
    using TouchCommand = std::array<int, 3>;
    using Area = std::array<int, 4>;

    explicit FormBaseExtension(game::MyFormBase& form) : form_(form) {}

    // ---- Money and number texts: form_base_texts.cpp ----

    static std::string Yen(int64_t value) { return Yen(value, true); }
    static std::string Yen(int64_t value, bool cs);
    /// The yen text: neither form divides the value.
    static std::string Manyen(int64_t value) { return Yen(value, true); }
    static std::string Manyen(int64_t value, bool /*omit*/) { return Yen(value, true); }
    /// `value` is already counted in ten thousands.
    static std::string Manyen(int64_t value, bool omit, bool cs);
    static std::string UNI(const std::string& text, int64_t value) { return UNI(text, value, true); }
    /// The number and `text` in Japanese; elsewhere ten thousands become "k" and other units are dropped.
    static std::string UNI(const std::string& text, int64_t value, bool comma);
    // Right-aligned to `len` bytes; a longer text comes back unchanged.
    static std::string Format(const std::string& str, int len) { return Format(str, len, ' '); }
    static std::string Format(const std::string& str, int len, char padding);
    static std::string Format(int v, int len, char padding) {
        return Format(std::to_string(v), len, padding);
    }
    static std::string Format(int64_t v, int len) { return Format(std::to_string(v), len, ' '); }
    static std::string Format(int64_t v, int len, char padding) {
        return Format(std::to_string(v), len, padding);
    }
    /// Fills "<0>", "<1>" ... from the tab-separated `arg`, each part translated.
    static std::string Replace(const std::string& text, const std::string& arg);
    static std::string Replace(const std::string& text, const std::string& oldStr, const std::string& newStr);
    static std::string LT(const std::string& text, const util::ExInt& num);

    // ---- Dialogs, windows and touch commands: form_base_touches.cpp ----

    bool Push(const std::string& text, const std::string& cmds, int defaultSelect);
    bool Pop(int result);
    static bool Check(int flag, int bit) { return (flag & bit) != 0; }
    /// A kind already in the upper 16 bits joined with a 16-bit index.
    static int Tv(int type, int value) { return type | (value & 0xFFFF); }
    game::MyFormBase::WindowMetrics DrawWindow(Graphics& g, int width, int height, const std::string& title,
                                               int sideSpace, int topSpace, int bottomSpace, int barArwSpace,
                                               int flag);

    static const TouchCommand& Camera(int value, int8_t marker);
    static const TouchCommand& Slist(int value) { return Slist(value, 1); }
    static const TouchCommand& Slist(int value, int8_t marker);
    const Area& AddTouch(Graphics& g, const Area& area, const TouchCommand* command) {
        return AddTouch(g, area[0], area[1], area[2], area[3], command);
    }
    /// Stores the rectangle and registers it for `command`; an absent command or an unknown kind only stores.
    const Area& AddTouch(Graphics& g, int x, int y, int w, int h, const TouchCommand* command);
    void FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h, const TouchCommand* touch) {
        FillCommandArea(g, focus, x, y, w, h, true, touch);
    }
    /// Registers the visible part of the area and, when focused, fills it and points at it.
    void FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h, bool finger,
                         const TouchCommand* touch);
    void DrawLRArrow(Graphics& g, int x, int y, int w) { DrawLRArrow(g, x, y, w, true); }
    /// The arrows of a selector, moving out and back every 12 draws.
    void DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch);

    static const TouchCommand& SharedCommand() { return touchCommand; }

private:
    bool TouchesCancelled() const;

    game::MyFormBase& form_;
    static inline TouchCommand touchCommand{};
    static inline Area touchArea{};
};

}  // namespace legacy::appdata
