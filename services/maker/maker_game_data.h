// The maker's game-data script: rows of named columns per player, which a player writes for himself and
// anyone may read, search by conditions and closeness, or rank by a column.
#pragma once

namespace services {

class Host;

void StartMakerGameData(Host& host);

}  // namespace services
