// The commands that wait, point, press keys and type.
#include <fmt/format.h>

#include "tools/drive/commands.h"

namespace drive {
namespace {

using platform::KeyCode;
using enum platform::KeyCode;

/// The centre soft key of a keypad is its decide key.
constexpr std::pair<std::string_view, KeyCode> KEYS[] = {
    {"up", UpArrow},  {"down", DownArrow}, {"left", LeftArrow},     {"right", RightArrow}, {"decide", Return},
    {"back", Escape}, {"soft-left", A},    {"soft-centre", Return}, {"soft-right", S},     {"0", Keypad0},
    {"1", Keypad1},   {"2", Keypad2},      {"3", Keypad3},          {"4", Keypad4},        {"5", Keypad5},
    {"6", Keypad6},   {"7", Keypad7},      {"8", Keypad8},          {"9", Keypad9},        {"*", Asterisk},
    {"#", Hash},
};

// Gathers the names as it searches, so that a failed search can list them all; each brings its own
// blank, which is why the message has none before the list.
KeyCode KeyNamed(const std::string& name) {
    std::string names;
    for (const auto& [known, code] : KEYS) {
        if (known == name) return code;
        names += fmt::format(" {}", known);
    }
    throw CommandError(fmt::format("no key is called \"{}\"; the keys are{}", name, names));
}

}  // namespace

Task<> Wait(Call& call) {
    // The count is read before the driver's task exists, so a bad argument throws out of this call
    // and no frame is spent.
    return call.driver.Wait(call.Count());
}
Task<> WaitText(Call& call) {
    return call.driver.WaitText(call.Text());
}
Task<> Tap(Call& call) {
    return call.driver.Tap(call.Position());
}
Task<> TapText(Call& call) {
    return call.driver.TapText(call.Text());
}
Task<> Down(Call& call) {
    return call.driver.Down(call.Position());
}
Task<> Move(Call& call) {
    return call.driver.Move(call.Position());
}
Task<> Up(Call& call) {
    return call.driver.Up();
}
Task<> Wheel(Call& call) {
    // A whole number, not a count, so the wheel can turn either way: -3 passes.
    return call.driver.Wheel(call.Integer());
}
Task<> Key(Call& call) {
    return call.driver.Key(KeyNamed(call.Text()));
}
Task<> Type(Call& call) {
    // Hands on the argument as it is, so an empty text reaches the driver, where Text() would
    // throw.
    return call.driver.Type(call.argument);
}

}  // namespace drive
