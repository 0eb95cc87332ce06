// Where the application keeps its own files.
#pragma once

#include <string>

namespace framework {

/// On iOS this first moves the data between the synced and the local folder, as Config::ICLOUD asks.
std::string ChooseDataPath();

/// Copies the files and folders of `src`, when it exists, into `dst`.
void CopyDirectory(const std::string& src, const std::string& dst);

}  // namespace framework
