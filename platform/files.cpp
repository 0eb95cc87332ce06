/*
 * Reads files whole, replaces them atomically, appends, lists and removes through POSIX calls and
 * std::filesystem. Write fills a locked temporary file beside the target and renames it over the
 * target, while RemoveUnfinished deletes the temporaries whose lock it can take, so the name
 * prefix and the flock tie the two together. Stat answers the existence and size queries, and
 * ListEntries serves both listings, which hide the temporaries. A missing path gives an empty
 * answer in the queries; other refusals surface as FileError, except in steps that are best
 * effort.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Starts the name of a file that is still being written; a crash may leave one behind.
constexpr std::string_view UNFINISHED_PREFIX = ".unfinished-";

// Owns one descriptor and closes it on every way out of a scope, exceptions included. A negative
// number, as a failed open gives, is held but not closed. Copies are deleted because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Get() const { return number_; }

private:
    int number_;
};

void Check(const std::error_code& error, const std::string& path) {
    if (error) throw FileError(path, error.value());
}

// ENOTDIR counts as missing too: when `a/b` is a plain file, nothing can exist at `a/b/c`.
bool IsMissing(int errorNumber) {
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

// Follows symbolic links, so a link counts as what it points to, and a dangling one as missing.
std::optional<struct stat> Stat(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return status;
    if (IsMissing(errno)) return std::nullopt;
    throw FileError(path, errno);
}

// A bare name such as `save.dat` has an empty parent path, which open would refuse, so it becomes
// ".".
std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

/// A new temporary file in `folder`, locked while it is open so that RemoveUnfinished leaves it alone.
/// A cleaner may remove it between its creation and the lock; then another is made.
int CreateTemporary(const std::string& folder, const std::string& path, std::string& temporary) {
    while (true) {
        temporary = folder + "/" + std::string(UNFINISHED_PREFIX) + "XXXXXX";
        // mkostemp rewrites the X's in place, which is how the caller learns the real name. It
        // gives access to the owner only, and the target keeps that mode after Write's rename.
        const int number = mkostemp(temporary.data(), O_CLOEXEC);
        if (number < 0) throw FileError(path, errno);
        // Where the file system has no locks, a cleaner cannot take one either and keeps the file.
        while (flock(number, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat status {};
        // No links left means a cleaner unlinked the file before the lock was taken; its name is
        // gone, so the later rename would fail.
        if (fstat(number, &status) != 0 || status.st_nlink > 0) return number;
        close(number);
    }
}

// write may accept only part of the bytes, so the span shrinks by what was taken until it is
// empty: 4096 accepted of 10000 leaves 5904 for the next round. A call cut short by a signal is
// repeated.
void WriteAll(const Descriptor& file, std::span<const uint8_t> data, const std::string& path) {
    while (!data.empty()) {
        const ssize_t written = write(file.Get(), data.data(), data.size());
        if (written < 0 && errno != EINTR) throw FileError(path, errno);
        if (written > 0) data = data.subspan(written);
    }
}

std::vector<std::string> ListEntries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    if (!Files::FolderExists(folder)) return names;
    std::error_code error;
    // A failed step ends the loop just as the last entry does, so the error is checked after it;
    // otherwise a partial list would pass for a complete one.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // An entry that cannot be examined, perhaps because it has just vanished, counts as
        // neither kind and is left out instead of failing the whole listing.
        std::error_code ignored;
        const std::string name = entry->path().filename();
        const bool wanted = folders ? entry->is_directory(ignored) : entry->is_regular_file(ignored);
        if (wanted && !name.starts_with(UNFINISHED_PREFIX)) names.push_back(name);
    }
    Check(error, folder);
    std::ranges::sort(names);
    return names;
}

}  // namespace

FileError::FileError(const std::string& path, int errorNumber)
    : std::runtime_error(path + ": " + std::generic_category().message(errorNumber)),
      path_(path),
      errorNumber_(errorNumber) {}

bool FileError::IsAccessDenied() const {
    return errorNumber_ == EACCES || errorNumber_ == EPERM || errorNumber_ == EROFS;
}

bool FileError::IsOutOfSpace() const {
    return errorNumber_ == ENOSPC || errorNumber_ == EDQUOT || errorNumber_ == EFBIG;
}

std::optional<std::vector<uint8_t>> Files::Read(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (IsMissing(errno)) return std::nullopt;
        throw FileError(path, errno);
    }
    std::vector<uint8_t> data;
    std::vector<uint8_t> block(64 * 1024);
    // Zero means the end of the file and ends the loop, so an empty file gives an empty vector,
    // not nullopt. A negative count enters the body, where EINTR leads to another try.
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) throw FileError(path, errno);
        if (count > 0) data.insert(data.end(), block.begin(), block.begin() + count);
    }
    return data;
}

void Files::Write(const std::string& path, std::span<const uint8_t> data) {
    const std::string folder = FolderOf(path);
    CreateFolder(folder);
    std::string temporary;
    // The temporary lies in the target's own folder because rename cannot cross file systems. The
    // descriptor stays open, and so locked, until after the rename.
    const Descriptor file(CreateTemporary(folder, path, temporary));
    try {
        WriteAll(file, data, path);
        // The bytes must be on the disk before the name is; in the other order a power cut could
        // leave the real name on a partial file.
        if (fsync(file.Get()) != 0 || rename(temporary.c_str(), path.c_str()) != 0)
            throw FileError(path, errno);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself survive a power cut. Not every file system can.
    const Descriptor parent(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.IsOpen()) fsync(parent.Get());
}

// Not atomic as Write is: a failure midway can leave the first part of `data` in the file.
// O_APPEND sends each write to the current end, even when another descriptor has made the file
// longer.
void Files::Append(const std::string& path, std::span<const uint8_t> data) {
    CreateFolder(FolderOf(path));
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen()) throw FileError(path, errno);
    WriteAll(file, data, path);
}

bool Files::Exists(const std::string& path) {
    return GetSize(path) >= 0;
}

bool Files::FolderExists(const std::string& path) {
    const auto status = Stat(path);
    return status && S_ISDIR(status->st_mode);
}

// Folders and devices give -1 as well, so Exists is true for regular files alone, including empty
// ones of size 0.
int64_t Files::GetSize(const std::string& path) {
    const auto status = Stat(path);
    return status && S_ISREG(status->st_mode) ? status->st_size : -1;
}

std::vector<std::string> Files::List(const std::string& folder, bool recursive) {
    auto names = ListEntries(folder, false);
    if (!recursive) return names;
    for (const auto& child : ListFolders(folder)) {
        for (const auto& name : List(folder + "/" + child, true)) names.push_back(child + "/" + name);
    }
    // Each level comes back sorted, but subfolder names were added after the plain files: `a`,
    // `z`, `m/b` must still become `a`, `m/b`, `z`.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Files::ListFolders(const std::string& folder) {
    return ListEntries(folder, true);
}

void Files::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, path);
}

bool Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) == 0) return true;
    if (IsMissing(errno)) return false;
    throw FileError(path, errno);
}

void Files::RemoveFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, path);
}

int Files::RemoveUnfinished(const std::string& folder) {
    // Names are gathered before anything is unlinked, since it is unspecified how a directory
    // iteration sees changes made during it.
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.starts_with(UNFINISHED_PREFIX)) names.push_back(folder + "/" + name);
    }
    // A missing folder holds nothing to clean, so the answer is 0 and not an error.
    if (!IsMissing(error.value())) Check(error, folder);
    int removed = 0;
    for (const auto& path : names) {
        // The writer holds the lock until the file has its real name.
        const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        // LOCK_NB gives up at once on a file whose writer is still busy. A file that cannot be
        // opened, locked or unlinked is skipped without an error and not counted.
        if (file.IsOpen() && flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool Files::IsContained(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    // The added slashes let one search find ".." as a whole component anywhere: `a/..` becomes
    // `/a/../` and is refused, while `a..b` passes. A NUL is refused above because C calls would
    // stop there and see a shorter name.
    return ("/" + name + "/").find("/../") == std::string::npos;
}

}  // namespace platform
