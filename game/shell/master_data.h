// Reading the master-data archive into AppData's tables.
#pragma once

#include <functional>

#include "game/forward.h"

namespace game {

/// Replaces every row table and text table, calling `step` before each but the first. A missing entry or a
/// bad line throws an error that names it.
void LoadMasterTables(AppData& apdat, const JarInflater& archive, const std::function<void()>& step);

/// Lets the row classes find their special rows. Runs once all tables are loaded.
void LinkMasterTables();

}  // namespace game
