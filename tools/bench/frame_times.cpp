/*
 * Condenses a list of frame times into a count, a mean and a 99th percentile, rounded for the
 * report.
 */
#include "tools/bench/frame_times.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace bench {

double Tenths(double milliseconds) {
    return std::round(10 * milliseconds) / 10;
}

void DescribeFrameTimes(const std::string& prefix, std::vector<double> times, Json& figures) {
    figures[prefix + "_frames"] = times.size();
    // Without times only the count of 0 is written; the mean would divide by zero.
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // Nearest rank, counted from 0: 150 times give ceil(148.5) - 1 = 148, the second longest.
    const size_t p99 = std::min(times.size() - 1, static_cast<size_t>(std::ceil(0.99 * times.size())) - 1);
    figures[prefix + "_mean_ms"] = Tenths(mean);
    figures[prefix + "_p99_ms"] = Tenths(times[p99]);
}

}  // namespace bench
