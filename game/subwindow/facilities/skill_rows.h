#pragma once
// What the skill overview and the skill choice both draw.

#include "game/state/players/skill_data.h"
#include "game/subwindow/facilities/facility_kit.h"

namespace game::facility_kit {

constexpr Point SKILL_ROW{217, 21};
constexpr int SKILL_ROW_PITCH = 22;

void DrawSkillOwner(Graphics& g, PlayerData& member, Point feet);
/// `slotValue` is a skill id or SKILLSLOT_NONE.
void DrawSkillRow(Graphics& g, const PlayerData& member, int slotValue, bool selected, int x, int y);
void DrawLockedSkillRow(Graphics& g, const std::string& text, int x, int y);
/// The panel at the foot of the window.
void DrawSkillExplanation(Graphics& g, const std::string& text, int x, int y, int w, int h);

}  // namespace game::facility_kit
