#pragma once
// Which bases a side's runners started the pitch on.

#include "game/match/team.h"
#include "game/world/player.h"

namespace game {

struct BaseRunners {
    explicit BaseRunners(const Team& offence) {
        for (const auto& player : offence.offencePlayerList_) {
            if (!player->IsRunner()) continue;
            ++count;
            const int base = player->runP_[Player::RUNP_BASE_START];
            if (base >= 1 && base < occupied.Size()) occupied[base] = true;
        }
    }

    int InScoringPosition() const { return occupied[2] + occupied[3]; }
    bool AreLoaded() const { return occupied[1] && occupied[2] && occupied[3]; }

    /// By base number; home is never occupied.
    Array<bool, 4> occupied{};
    int count = 0;
};

}  // namespace game
