// The panel on which the player enters a name.
#pragma once

#include <string>

#include "framework/app/main_panel.h"
#include "game/forward.h"

namespace game {

class MainPanel : public framework::MainPanel {
public:
    static constexpr int DEFAULT_MAX_LENGTH = 14;

    MainPanel() = default;
    MainPanel(const std::string& label, const std::string& defaultText, int maxLength = DEFAULT_MAX_LENGTH)
        : framework::MainPanel(label, defaultText, maxLength) {}
};

}  // namespace game
