// Faults: things that must never happen in a sound game, though play can go on after them.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// Names the fault on standard error, once per distinct text, and remembers it. Any thread may call it.
void ReportFault(const std::string& what);

/// The distinct faults so far, oldest first. persio-drive fails a run that has any.
std::vector<std::string> ReportedFaults();

void ClearFaults();

}  // namespace platform
