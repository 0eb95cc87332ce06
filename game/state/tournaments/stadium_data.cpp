/*
 * Fills a ball park from one table row; the reads follow the order of the columns, so neither may
 * be changed without the other.
 */
#include "game/state/tournaments/stadium_data.h"

#include "game/state/club/table_line.h"

namespace game {

StadiumData::StadiumData(const std::string& src) {
    Load(src);
}

void StadiumData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    fileNameId_ = line.NextInt();
    drawPattern_ = line.NextInt();
    groundPatternId_ = line.NextInt();
    flag_ = line.NextInt();
}

}  // namespace game
