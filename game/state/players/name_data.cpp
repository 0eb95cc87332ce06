/*
 * Reads one pool of names from a table line; Load takes the cells in column order, so both must
 * change together.
 */
#include "game/state/players/name_data.h"

#include "game/state/club/table_line.h"

namespace game {

NameData::NameData(const std::string& src) {
    Load(src);
}

void NameData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    name1_ = line.NextTexts();
    name2_ = line.NextTexts();
    flag_ = line.NextInt();
}

void NameData::ChangeState(int state) {
    EnterState(state);
}

}  // namespace game
