// A pose of the head, and its sheet.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

class CharaFaceSebData : public BaseData {
public:
    CharaFaceSebData() = default;
    explicit CharaFaceSebData(const std::string& src);
    void Load(const std::string& src);

    std::string name_;
    int seb_ = 0;
};

}  // namespace game
