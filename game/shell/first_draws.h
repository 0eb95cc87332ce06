// The kinds of draw that the title, the school map and a match make first, which the GPU is given to
// rehearse while the game boots.
#pragma once

namespace game {

/// Starts the rehearsal and returns at once.
void RehearseFirstDraws();

}  // namespace game
