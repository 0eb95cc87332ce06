#pragma once

// Whole-file reads and atomic writes.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// what() names the path and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, int errorNumber);
    bool IsAccessDenied() const;
    /// The disk, the user's quota or the file-size limit has no room for what was written.
    bool IsOutOfSpace() const;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int errorNumber_;
};

/// Every operation throws FileError when the system refuses it.
class Files {
public:
    /// Nothing when the file does not exist.
    static std::optional<std::vector<uint8_t>> Read(const std::string& path);
    /// Creates missing folders. After a failure or a crash the file holds its old bytes.
    static void Write(const std::string& path, std::span<const uint8_t> data);
    static void Append(const std::string& path, std::span<const uint8_t> data);

    static bool Exists(const std::string& path);
    static bool FolderExists(const std::string& path);
    /// -1 when the file does not exist.
    static int64_t GetSize(const std::string& path);
    /// Paths relative to `folder`, sorted; empty when the folder is missing.
    static std::vector<std::string> List(const std::string& folder, bool recursive = false);
    static std::vector<std::string> ListFolders(const std::string& folder);

    static void CreateFolder(const std::string& path);
    /// False when there was nothing to remove.
    static bool Remove(const std::string& path);
    static void RemoveFolder(const std::string& path);
    /// Removes the temporary files that writes cut off by a crash left in `folder`. A write still under
    /// way, in this process or another, keeps its file. Answers how many were removed.
    static int RemoveUnfinished(const std::string& folder);

    /// Whether `name` stays inside the folder it is joined to: relative, and without "..".
    static bool IsContained(const std::string& name);
};

}  // namespace platform
