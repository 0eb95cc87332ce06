// The timing and the body sheet of an animation. Its id is a figure's SEB_CHARA_ number.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class CharaAnimeSebData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_THROWDATA = 2;
    static constexpr int FLAG_LEFT_HAND = 4;
    static constexpr int FLAG_HIGHTOUCHRUN = 8;
    static constexpr int FLAG_SWING = 16;
    static constexpr int ANIMEDATA_SEARCH_8DIRECT = 0;
    static constexpr int ANIMEDATA_SEARCH_4DIRECT = 1;
    static constexpr int ANIMEDATA_SEARCH_1DIRECT = 2;
    static constexpr int ANIMEDATA_SEARCH_2DIRECT_UPDOWN = 3;
    static constexpr int ANIMEDATA_SEARCH_6DIRECT_NOTUPDOWN = 4;
    static constexpr int ANIMEDATA_SEARCH_6DIRECT_NOTLEFTRIGHT = 5;

    CharaAnimeSebData() = default;
    explicit CharaAnimeSebData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();

    // Special rows, found by Setting
    static inline CharaAnimeSebData* data_throwData = nullptr;
    static inline CharaAnimeSebData* data_highTouchRunData = nullptr;
    static inline CharaAnimeSebData* data_swingData = nullptr;

    std::string name_;
    int seb_ = 0;
    Vector<int> animeFrame_;  ///< The count at which each frame ends.
    int animeDataSearch_ = ANIMEDATA_SEARCH_8DIRECT;
};

}  // namespace game
