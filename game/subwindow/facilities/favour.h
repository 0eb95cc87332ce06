#pragma once
// One row of the principal's catalogue, whatever table it comes from.

#include <optional>
#include <string>

#include "game/subwindow/core/sub_form.h"

namespace game {

struct Favour {
    /// As the row stands now.
    static Favour Of(const SubForm::ShopAssociationRow& row);

    std::string name;
    std::string description;
    /// A SubForm::ANIME_GETOBJEVENT_PRIZETYPE_.
    int prizeType = 0;
    /// A UserData::COSTYTPE_.
    int costType = 0;
    int cost = 0;
    bool obtained = false;
    /// For what the club owns by the piece.
    std::optional<int> held{};
};

}  // namespace game
