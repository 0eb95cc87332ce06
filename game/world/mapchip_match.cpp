/*
 * Sets up a ball park tile and resolves its type ids to rows of the park's own tile table.
 */
#include "game/world/mapchip_match.h"

#include "game/shell/app_data.h"

namespace game {

MapchipMatch::MapchipMatch(int addressX, int addressY) {
    Init(addressX, addressY);
}

void MapchipMatch::Init(int addressX, int addressY) {
    apdat_ = &AppData::GetInstance();
    address_ = {addressX, addressY};
    paramI_ = {};
    spos_ = {};
    reflectInfo_ = {};
}

// The loaded and the drawn type start out equal; they have separate cells so that one can change
// without the other.
void MapchipMatch::SetDataId(int dataId) {
    paramI_[PARAMI_DATAID_BASE] = dataId;
    paramI_[PARAMI_DATAID_DISP] = dataId;
}

MapchipRodovoviMatchData* MapchipMatch::GetMapchipRodovoviMatchData(bool chDispOnly) const {
    return &apdat_->mapchipRodovoviMatchData_[paramI_[chDispOnly || !HasFence() ? PARAMI_DATAID_DISP
                                                                                : PARAMI_DATAID_FENCE]];
}

// Copies as many values as the row has, at most four; an empty list leaves the tile's values
// unchanged.
void MapchipMatch::Copy_reflectInfo(const MapchipRodovoviMatchData& row) {
    for (int i = 0; i < row.reflectInfo_.Size(); ++i) reflectInfo_[i] = row.reflectInfo_[i];
}

}  // namespace game
