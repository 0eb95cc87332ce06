// Figures over a run of frame times.
#pragma once

#include <string>
#include <vector>

#include "tools/bench/benchmarks.h"

namespace bench {

/// Adds `<prefix>_frames`, `<prefix>_mean_ms` and `<prefix>_p99_ms` for `times`, in milliseconds.
void DescribeFrameTimes(const std::string& prefix, std::vector<double> times, Json& figures);

/// Milliseconds rounded to a tenth.
double Tenths(double milliseconds);

}  // namespace bench
