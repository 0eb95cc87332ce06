#pragma once

// One tile of the ball park.

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "game/forward.h"
#include "game/world/mapchip_rodovovi_match_data.h"

namespace game {

class MapchipMatch {
public:
    static constexpr int PARAMI_DATAID_BASE = 0;
    static constexpr int PARAMI_DATAID_DISP = 1;
    static constexpr int PARAMI_DATAID_FENCE = 2;
    static constexpr int PARAMI_MAX = 3;
    static constexpr int NO_TYPE = -1;

    AppData* apdat_ = nullptr;
    Point address_{};
    /// Tile types: as loaded, as drawn, and the fence that stands here (-1 for none).
    Array<int, PARAMI_MAX> paramI_{};
    Point spos_{};
    Array<int, MapchipRodovoviMatchData::REFLECTINFO_P99_MAX> reflectInfo_{};

    MapchipMatch(int addressX, int addressY);
    void Init(int addressX, int addressY);
    void SetDataId(int dataId);
    bool HasFence() const { return paramI_[PARAMI_DATAID_FENCE] != NO_TYPE; }
    /// The ground that is drawn or, unless `chDispOnly`, the fence where there is one.
    MapchipRodovoviMatchData* GetMapchipRodovoviMatchData(bool chDispOnly) const;
    void Copy_reflectInfo(const MapchipRodovoviMatchData& row);
};

}  // namespace game
