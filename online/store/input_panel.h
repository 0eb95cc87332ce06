// The game's text-entry panel: the framework's name-entry panel under the game's own name.
#pragma once

#include <optional>
#include <string>

#include "framework/app/main_panel.h"

namespace online::store {

class InputPanel : public framework::MainPanel {
public:
    InputPanel() = default;
    InputPanel(const std::string& label, const std::string& defaultText, int maxLength, int inputMode,
               const std::optional<std::string>& itemName)
        : MainPanel(label, defaultText, maxLength, inputMode, itemName) {}
};

}  // namespace online::store
