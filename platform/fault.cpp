#include "platform/fault.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/printable.h"

namespace platform {
namespace {

std::mutex faultsMutex;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::string& what) {
    // Names of damaged files can hold any bytes; each fault stays one readable line.
    std::string line = Printable(what);
    const std::lock_guard lock(faultsMutex);
    if (std::find(faults.begin(), faults.end(), line) != faults.end()) return;
    std::fprintf(stderr, "fault: %s\n", line.c_str());
    faults.push_back(std::move(line));
}

std::vector<std::string> ReportedFaults() {
    const std::lock_guard lock(faultsMutex);
    return faults;
}

void ClearFaults() {
    const std::lock_guard lock(faultsMutex);
    faults.clear();
}

}  // namespace platform
