#pragma once

// The read-only files that ship with the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Assets {
public:
    static void SetFolder(const std::string& folder);
    /// Unless set: ../assets beside the executable, or ../share/persio when installed.
    static std::string GetFolder();

    /// `name` is relative to the folder and case-sensitive. Nothing when it is missing or leads outside.
    static std::optional<std::vector<uint8_t>> Read(const std::string& name);
    static bool Exists(const std::string& name);
    /// The full path of `name`, or else of a file called `name` plus any extension.
    static std::optional<std::string> Find(const std::string& name);
};

}  // namespace platform
