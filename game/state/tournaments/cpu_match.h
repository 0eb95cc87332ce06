// A match between two computer teams: the chances and runs of one plate appearance.
#pragma once

namespace game {

class TeamData;

struct CpuChances {
    int hit = 0;
    int homeRun = 0;
};

/// The percent chances of a hit and of a home run for the batter of `slot` against `fielding`.
CpuChances CpuPlateChances(const TeamData& batting, int slot, const TeamData& fielding);
/// The runs that a hit brings home, drawn by their weights.
int DrawCpuHitRuns();
/// The runs that a home run brings home, drawn by their weights.
int DrawCpuHomeRunRuns();

}  // namespace game
