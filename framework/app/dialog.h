// A modal message dialog. Show blocks until the user answers.
#pragma once

#include <optional>
#include <string>

#include "framework/base/vector.h"

namespace framework {

class Dialog {
public:
    static constexpr int DIALOG_INFO = 0;
    static constexpr int DIALOG_WARNING = 1;
    static constexpr int DIALOG_ERROR = 2;
    static constexpr int DIALOG_YESNO = 3;
    static constexpr int DIALOG_YESNOCANCEL = 4;

    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;
    static constexpr int BUTTON_YES = 4;

    Dialog(int type, const std::string& title);

    /// An address after a tab is opened on a positive answer.
    void SetText(const std::string& msg);
    void SetButtons(Vector<std::string> buttons) { cmds_ = std::move(buttons); }
    /// The button, by its place in the row, that the keys start on; the first unless set.
    void SetFocusedButton(int index) { focusedButton_ = index; }
    int Show();

private:
    int type_;
    std::string title_;
    std::string msg_;
    std::optional<Vector<std::string>> cmds_;
    std::optional<std::string> url_;
    int focusedButton_ = 0;
};

}  // namespace framework
