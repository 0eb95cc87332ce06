// Inside the development editor, dialogs are shown by a separate desktop program.
#pragma once

#include "framework/native/string_list.h"

namespace framework::native {

class Dialog {
public:
    /// Runs the program and returns its answer; no list outside the editor or when it gives none.
    static std::optional<StringList> ShowEditorDialog(const Vector<std::string>& args);
    /// Decodes what the program wrote: percent-encoded items between spaces, NUL for an absent one.
    static std::optional<StringList> ParseAnswer(std::string_view output);
};

}  // namespace framework::native
