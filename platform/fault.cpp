#include "platform/fault.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex faultsMutex;
std::vector<std::string> faults;

}  // namespace

void ReportFault(const std::string& what) {
    const std::lock_guard lock(faultsMutex);
    if (std::find(faults.begin(), faults.end(), what) != faults.end()) return;
    faults.push_back(what);
    std::fprintf(stderr, "fault: %s\n", what.c_str());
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
