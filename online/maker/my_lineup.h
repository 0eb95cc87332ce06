// The game's house-advert line-up: one advert at a time.
#pragma once

#include <memory>

#include "framework/online/lineup_manager.h"

namespace online::maker {

class MyLineup : public framework::LineupManager {
public:
    /// Created and registered on the first call.
    static MyLineup& GetInstance();

    /// Picks one advert; blocks on the network.
    void Start() { LineupManager::Start(1); }

private:
    MyLineup() = default;

    static inline std::unique_ptr<MyLineup> instance_;
};

}  // namespace online::maker
