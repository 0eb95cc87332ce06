/*
 * Reads the ball park's tile types from text and, once the table is complete, lets Setting() pick
 * out the grounds by flag.
 */
#include "game/world/mapchip_rodovovi_match_data.h"

#include "game/shell/app_data.h"
#include "game/state/club/table_line.h"

namespace game {

MapchipRodovoviMatchData::MapchipRodovoviMatchData(const std::string& src) {
    Load(src);
}

// One call per column, in table order; a swapped pair would shift values into the wrong fields
// without any type error between numbers.
void MapchipRodovoviMatchData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    img_ = line.NextInt();
    seb_ = line.NextInt();
    spProcType_ = line.NextInt();
    dataIndex_ = line.NextInt();
    depthInfo_ = line.NextInt();
    addDepth_ = line.NextInt();
    reflectInfo_ = line.NextInts();
    flag_ = line.NextInt();
}

void MapchipRodovoviMatchData::Setting() {
    const Table<MapchipRodovoviMatchData>& types = AppData::GetInstance().mapchipRodovoviMatchData_;
    data_soil = types.LastWithFlag(FLAG_MAPCHIPDATA_SOIL);
    data_grass = types.LastWithFlag(FLAG_MAPCHIPDATA_GRASS);
    data_snow = types.LastWithFlag(FLAG_MAPCHIPDATA_SNOWGROUND);
    // Rebuilt from empty, so running Setting() again does not duplicate the entries.
    data_stripeGrassList.Clear();
    for (MapchipRodovoviMatchData& type : types) {
        if (type.Check(FLAG_MAPCHIPDATA_STRIPE)) data_stripeGrassList.Add(&type);
    }
}

}  // namespace game
