/*
 * Builds a native message dialog from translated texts and, after a positive answer, opens the
 * address that came with the message. SetText and SetButtons only store what Show later uses.
 */
#include "framework/app/dialog.h"

#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "framework/base/string_util.h"
#include "framework/graphics/text_markup.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"

namespace framework {

Dialog::Dialog(int type, const std::string& title) : type_(type), title_(Language::TranslateText(title)) {}

void Dialog::SetText(const std::string& msg) {
    const auto pieces = StringUtil::Split(msg, "\t");
    msg_ = pieces.IsEmpty() ? "" : PlainText(Language::TranslateText(pieces[0]));
    // The address stays untranslated, and a message without a tab clears the one set before.
    url_ = pieces.Size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

int Dialog::Show() {
    std::optional<std::string> buttons;
    if (cmds_) buttons = fmt::format("{}", fmt::join(*cmds_, ","));
    const int answer = OrvanePlugin::ShowDialog(type_, title_, msg_, buttons, focusedButton_);
    if (url_ && (answer == BUTTON_OK || answer == BUTTON_YES)) Canvas::OpenBrowser(*url_);
    return answer;
}

}  // namespace framework
