/*
 * Fills a personality from one line of text and keeps its progress through a game. Load sets the
 * fixed fields, NewGame clears paramI_ and the state, and the row helpers save and restore the
 * object together with paramI_.
 */
#include "game/state/players/player_personality_data.h"

#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"

namespace game {

PlayerPersonalityData::PlayerPersonalityData(const std::string& src) {
    Load(src);
}

void PlayerPersonalityData::Load(const std::string& src) {
    TableLine line(src);
    // The calls consume the line from left to right, so their order must match its columns.
    id_ = line.NextInt();
    name_ = line.NextText();
    icon_ = line.NextInt();
    explain_ = line.NextText();
    sceneDigestMsg_connectionType_ = line.NextInt();
    str_matchUse_ = line.NextText();
    flag_ = line.NextInt();
}

void PlayerPersonalityData::Init() {
    paramI_ = {};
}

void PlayerPersonalityData::NewGame() {
    Init();
    ResetState();
    // Comes after the reset, which would otherwise undo it.
    if (Check(FLAG_INIT | FLAG_NEWGAME_SELECTABLE)) ChangeState(STATE_FINDED);
}

void PlayerPersonalityData::ChangeState(int state) {
    EnterState(state);
}

void PlayerPersonalityData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void PlayerPersonalityData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

}  // namespace game
