#pragma once
// Those who retire from the club this year, and the presents that they leave behind.

#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

struct Leaver {
    /// The third-years, most popular first, and then the manager if she is one. Of the game it changes only
    /// the facility types that the choice of presents finds: they are owned from then on.
    static Vector<Leaver> ThisYear();

    bool IsManager() const { return student == nullptr; }
    const std::string& PresentName() const;
    void DeliverPresent() const;

    PlayerData* student = nullptr;
    const char* farewell = "";
    /// The present is one or the other.
    TenantData* facility = nullptr;
    ItemData* item = nullptr;
};

}  // namespace game
