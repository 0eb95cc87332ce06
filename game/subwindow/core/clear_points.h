#pragma once
// What the club's final state is worth at the end of the game.

#include <cstdint>

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

class ClearPoints {
public:
    enum Item {
        CPOINT_P00_FAN,
        CPOINT_P01_NAMEVALUE,
        CPOINT_P02_PLAYER_LV,
        CPOINT_P03_SUMMER_G3_VICTORYNUM,
        CPOINT_P04_SCHOOL_LV_STUDY,
        CPOINT_P05_SCHOOL_LV_SPORTS,
        CPOINT_P06_SCHOOL_LV_PLAY,
        CPOINT_P07_SCHOOL_LV_NATURE,
        CPOINT_P08_ROUND_PLAY,
        CPOINT_MAX
    };
    using Values = Array<int, CPOINT_MAX>;

    struct Row {
        const char* name = "";
        const char* unit = "";
        int value = 0;
        int64_t points = 0;
    };

    /// Measures the game in play.
    static Values Measure();

    explicit ClearPoints(const Values& values);

    /// The bonus for playing again is a row only from the second clear.
    int Size() const { return ClearNum() < 2 ? CPOINT_P08_ROUND_PLAY : CPOINT_MAX; }
    const Row& operator[](int item) const { return rows_[item]; }
    /// In percent of the other rows' points.
    int GetRoundPlayBonusRate() const { return (ClearNum() - 1) * 20; }

private:
    int ClearNum() const { return rows_[CPOINT_P08_ROUND_PLAY].value; }

    Array<Row, CPOINT_MAX> rows_;
};

}  // namespace game
