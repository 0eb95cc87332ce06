// An age group with its icon.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

// One row of the age group table; id_, flag_ and state_ come from BaseData.
class GenerationData : public BaseData {
public:
    // A bit of flag_, so a further flag would take the value 2.
    static constexpr int FLAG_INIT = 1;

    GenerationData() = default;
    explicit GenerationData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    std::string name_;
    int icon_ = 0;
};

}  // namespace game
