/*
 * Holds one kind of ball park tile: its picture, its depth and the wall that a ball or figure can
 * meet. Rows are filled by Load(), after which Setting() points the statics at the soil, grass and
 * snow rows and lists the striped ones. Tiles refer to rows by id and copy the wall values through
 * MapchipMatch::Copy_reflectInfo().
 */
#pragma once

// A tile type of the ball park: one row of mapchip_rodovoviMatch.txt.

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/state/club/base_data.h"

namespace game {

class MapchipRodovoviMatchData : public BaseData {
public:
    // Bits of flag_, a numbering apart from MapchipMainData's: 2 is grass here and a seasonal
    // ground there.
    static constexpr int FLAG_GROUND = 1;
    static constexpr int FLAG_MAPCHIPDATA_GRASS = 2;
    static constexpr int FLAG_MAPCHIPDATA_SOIL = 4;
    static constexpr int FLAG_MAPCHIPDATA_STRIPE = 8;
    static constexpr int FLAG_GROUND_MATCH = 16;
    static constexpr int FLAG_FENCE = 32;
    static constexpr int FLAG_ALLGROUNDDATA = 64;
    static constexpr int FLAG_MAPCHIPDATA_SNOWGROUND = 128;
    static constexpr int FLAG_MAPCHIPDATA_BENCH = 256;
    static constexpr int FLAG_MAPCHIPDATA_BENCH_OVERLAP = 512;
    static constexpr int FLAG_SCOREBOARD_SCORESTART = 1024;
    static constexpr int FLAG_HOMERUNOK = 2048;
    static constexpr int FLAG_FOULSKIP = 4096;

    static constexpr int SPPROCTYPE_SCOREBOARD_WATCH = 1;

    static constexpr int DEPTHINFO_GROUND = 0;
    static constexpr int DEPTHINFO_TENANT = 1;

    // Positions inside reflectInfo_. P99_MAX also sizes the tile's own copy, so a row may list at
    // most four values.
    static constexpr int REFLECTINFO_P00_TYPE = 0;
    static constexpr int REFLECTINFO_P01_VALUE = 1;
    static constexpr int REFLECTINFO_P02_HEIGHT = 2;
    static constexpr int REFLECTINFO_P03_DEGREE = 3;
    static constexpr int REFLECTINFO_P99_MAX = 4;

    // Which part of a tile is solid.
    static constexpr int REFLECTINFO_TYPE_NONE = 0;
    // The value stored at REFLECTINFO_P00_TYPE. It doubles as the index into REFLECTINFO_TYPENAME,
    // so both lists have to keep the same order.
    static constexpr int REFLECTINFO_TYPE_X_UP = 1;
    static constexpr int REFLECTINFO_TYPE_X_DOWN = 2;
    static constexpr int REFLECTINFO_TYPE_Z_UP = 3;
    static constexpr int REFLECTINFO_TYPE_Z_DOWN = 4;
    static constexpr int REFLECTINFO_TYPE_SUM_UP = 5;
    static constexpr int REFLECTINFO_TYPE_SUM_DOWN = 6;
    static constexpr int REFLECTINFO_TYPE_ZUP_X = 7;
    static constexpr int REFLECTINFO_TYPE_XUP_Z = 8;
    // Nine entries for types 0 to 8; type 5 reads "SUM_UP". A further type needs its name here and
    // a larger size.
    static constexpr Array<const char*, 9> REFLECTINFO_TYPENAME = {
        "none", "X_UP", "X_DOWN", "Z_UP", "Z_DOWN", "SUM_UP", "SUM_DOWN", "ZUP_X", "XUP_Z"};

    // Null until Setting() has run, and afterwards still null if no row carries the flag.
    static inline MapchipRodovoviMatchData* data_soil = nullptr;
    static inline MapchipRodovoviMatchData* data_grass = nullptr;
    static inline MapchipRodovoviMatchData* data_snow = nullptr;
    static inline Vector<MapchipRodovoviMatchData*> data_stripeGrassList;

    std::string name_;
    int img_ = 0;
    int seb_ = 0;
    int spProcType_ = 0;
    int dataIndex_ = 0;
    int depthInfo_ = DEPTHINFO_GROUND;
    int addDepth_ = 0;
    /// By REFLECTINFO_P; empty for a tile without a wall.
    Vector<int> reflectInfo_;

    MapchipRodovoviMatchData() = default;
    explicit MapchipRodovoviMatchData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();

    // True when at least one of the given bits is set in the row.
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
};

}  // namespace game
