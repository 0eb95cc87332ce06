// A region of the country that schools belong to.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class AreaData : public BaseData {
public:
    static constexpr int FLAG_TEST_INITAREA = 1;
    static constexpr int FLAG_AREA_ALL = 2;
    static constexpr int FLAG_AREA_WORLD = 4;
    static constexpr int FLAG_AREA_USERAREA = 8;
    static constexpr int FLAG_INIT_SELECTABLE = 16;
    /// Ranking bands: {percent of the schools or -1, fixed rank, percent of the best rival's war potential}.
    static constexpr Array<Array<int, 3>, 11> AREAORDER_DATA = {
        {100, 300, 0}, {100, 300, 0}, {70, 150, 30}, {50, 100, 45}, {30, 50, 60}, {10, 30, 75},
        {-1, 10, 90},  {-1, 5, 95},   {-1, 3, 100},  {-1, 2, 105},  {-1, 1, 110}};

    AreaData() = default;
    explicit AreaData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void ChangeState(int state);

    int Get_nameValueDisRate_value(const AreaData& toAreaData, int baseNameValue) const;
    /// The club's estimated rank in an area, or in the whole country for -1.
    static int Get_order(int areaId);

    /// The player's own area for the id of the placeholder row; any other id stays.
    static int Resolve(int areaId);
    /// `text` with the name of the player's area in place of its area tokens.
    static std::string WithAreaName(const std::string& text);

    // Special rows, found by Setting
    static inline AreaData* data_allArea = nullptr;
    static inline AreaData* data_worldArea = nullptr;
    static inline AreaData* data_userArea = nullptr;  ///< Stands for the area that the player chose.

    std::string name_;
    Vector<int> dis_;  ///< Distance to each area, by id.
    int newGame_dispRank_ = 0;
    std::string newGame_comment_;
    int schoolNum_ = 0;
    int entryBandIndex_ = 0;
    Vector<int> team_warPotentialDistribute_;
    std::string nameStr_en;
};

}  // namespace game
