// Games played a long way in, made once per run of persio-bench and kept in its run folder.
#pragma once

#include <filesystem>

#include "tools/bench/benchmarks.h"

namespace bench {

/// The run's scratch folder, made by main before the benchmarks start.
void SetRunFolder(const std::filesystem::path& folder);
const std::filesystem::path& RunFolder();

/// The data folder of a game that autoplay has taken from a new game to April of school `year` (2 to 7).
/// The first call of a run plays it, in a process of its own.
std::filesystem::path GameInYear(int year);

/// Resident memory in megabytes at each April of that long game.
Json AprilResidentMegabytes();

}  // namespace bench
