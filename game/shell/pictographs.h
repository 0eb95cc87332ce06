// The small pictures that texts can show inline, registered by name.
#pragma once

#include "game/forward.h"

namespace game {

/// Names the small pictures that texts show with <pic=key>. Throws unless their packs are loaded.
void RegisterPictographs(const AppData& apdat);

}  // namespace game
