#pragma once

// Keeps a folder to one running program at a time, so that two copies of the game never write over each
// other's saves.

#include <optional>
#include <string>

namespace platform {

/// Holds the folder while the object lives. The system lets go of it when the process ends, however it
/// ends, so a crash or a kill never blocks the next start; the file it leaves behind means nothing.
class FolderLock {
public:
    /// Nothing when another holder, in this process or another, has the folder. Where the file system
    /// keeps no locks, the folder is taken unguarded. Throws FileError when the lock file cannot be opened.
    static std::optional<FolderLock> Take(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace platform
