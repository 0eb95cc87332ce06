// One entry of the school-year calendar.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

class YearScheduleData : public BaseData {
public:
    YearScheduleData() = default;
    explicit YearScheduleData(const std::string& src);
    void Load(const std::string& src);

    /// The name with the club's area filled in.
    std::string Get_name() const;

    std::string name_;
    int month_ = 0;  ///< 0 is January.
    int iconIndex_ = 0;
    int type_ = 0;
    int holdTime_ = 0;  ///< Hour of the day.
};

}  // namespace game
