/*
 * Shows a dialog by running a desktop program and turning its output into a list. The window
 * position goes first on the command line, then the caller's arguments; ParseAnswer splits the
 * output at spaces, strips quotes and decodes each item.
 */
#include "framework/native/editor_dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "framework/base/j_string.h"
#include "framework/native/plugin_call.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace framework::native {
namespace {

constexpr const char* PROGRAM = "EditorDialogs.exe";
constexpr int OFFSET_BELOW_CENTRE = 80;
// The length is given because a view made from the bare literal would stop at the NUL and be
// empty.
constexpr std::string_view ABSENT("\0", 1);

std::string_view WithoutQuotes(std::string_view item) {
    while (item.starts_with('"')) item.remove_prefix(1);
    while (item.ends_with('"')) item.remove_suffix(1);
    return item;
}

/// Unlike a web form's decoding, this keeps '+' and whatever is no valid escape.
std::string PercentDecode(std::string_view item) {
    std::string text;
    for (size_t i = 0; i < item.size(); ++i) {
        uint8_t byte = 0;
        const char* digits = item.data() + i + 1;
        // Both digits must lie inside the item and both must be hexadecimal: "%2B" becomes "+",
        // while "%4G" and a final "%4" stay as they are.
        const bool escaped = item[i] == '%' && i + 2 < item.size() &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        text += escaped ? static_cast<char>(byte) : item[i];
        if (escaped) i += 2;
    }
    return text;
}

}  // namespace

std::optional<StringList> Dialog::ShowEditorDialog(const Vector<std::string>& args) {
    return OnUiThread([&]() -> std::optional<StringList> {
        if (!Config::EDITOR) return std::nullopt;
        // A window of 1280 by 720 gives "640,440".
        const std::string position =
            fmt::format("{},{}", platform::Screen::GetWindowWidth() / 2,
                        platform::Screen::GetWindowHeight() / 2 + OFFSET_BELOW_CENTRE);
        std::vector<std::string> command{PROGRAM, position};
        command.insert(command.end(), args.begin(), args.end());
        return ParseAnswer(JString::GetSJIS(platform::RunProgram(command)));
    });
}

std::optional<StringList> Dialog::ParseAnswer(std::string_view output) {
    if (output == ABSENT) return std::nullopt;
    StringList items;
    // `<=` lets an empty last item count: "a " gives "a" and "", and empty output gives one empty
    // item.
    for (size_t start = 0; start <= output.size();) {
        const size_t end = std::min(output.find(' ', start), output.size());
        // Quotes go before decoding, so a quote sent as %22 survives.
        const std::string_view item = WithoutQuotes(output.substr(start, end - start));
        items.Add(item == ABSENT ? std::nullopt : std::optional(PercentDecode(item)));
        start = end + 1;
    }
    return items;
}

}  // namespace framework::native
