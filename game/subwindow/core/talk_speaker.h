// The speaker at the foot of a talk window.
#pragma once

#include "game/forward.h"

namespace game {

/// The figure and the name line at the foot of a talk window.
void DrawTalkSpeaker(Graphics& g, const SubForm& form);

}  // namespace game
