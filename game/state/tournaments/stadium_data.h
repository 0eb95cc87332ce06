// A ball park.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

class StadiumData : public BaseData {
public:
    StadiumData() = default;
    explicit StadiumData(const std::string& src);
    void Load(const std::string& src);

    std::string name_;
    int fileNameId_ = 0;  ///< Number of its tile map.
    int drawPattern_ = 0;
    int groundPatternId_ = 0;
};

}  // namespace game
