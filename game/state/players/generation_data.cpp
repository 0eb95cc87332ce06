/*
 * Fills an age group from one table line, whose cells Load takes in a fixed order, and hands the
 * whole object to WriteRow and ReadRow for the save.
 */
#include "game/state/players/generation_data.h"

#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"

namespace game {

GenerationData::GenerationData(const std::string& src) {
    Load(src);
}

void GenerationData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    icon_ = line.NextInt();
    flag_ = line.NextInt();
}

void GenerationData::Init() {
    new_ = false;
}

void GenerationData::NewGame() {
    Init();
}

// Assigns state_ directly, without the EnterState call that ManagerData and NameData use.
void GenerationData::ChangeState(int state) {
    state_ = state;
}

void GenerationData::Serialize(OutputStream& os) const {
    WriteRow(os, *this);
}

void GenerationData::Deserialize(InputStream& is) {
    ReadRow(is, *this);
}

}  // namespace game
