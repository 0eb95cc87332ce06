// A pool of names for the players of other schools.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class NameData : public BaseData {
public:
    NameData() = default;
    explicit NameData(const std::string& src);
    void Load(const std::string& src);
    void ChangeState(int state);

    std::string name_;
    Vector<std::string> name1_;  ///< Family names.
    Vector<std::string> name2_;  ///< Given names.
};

}  // namespace game
