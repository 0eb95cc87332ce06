// The player's files that did not parse. Whatever stores such a file follows one rule: its bytes are kept
// beside it, as they are, before anything is written over it, so that no default and no reading of what was
// left of it ever takes the place of the only copy.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace framework {

/// Where a file and the copies beside it are read and written, by name.
struct FilePlace {
    /// Tells the places apart in the marks: a folder, or the device's preferences.
    std::string id;
    /// Nothing when there is no such file.
    std::function<std::optional<Bytes>(const std::string& name)> read;
    std::function<void(const std::string& name, ByteView bytes)> write;

    /// The files of a folder, by their names in it.
    static FilePlace Folder(const std::string& folder);
};

class DamagedFiles {
public:
    static constexpr const char* ENDING = ".damaged";

    /// The name of the copy that CopyAside would make now: `name` followed by `ending`, or by `ending`, "-"
    /// and a number when other bytes hold that name. Throws IOException when the file is missing.
    static std::string NameAside(const FilePlace& place, const std::string& name, const std::string& ending);
    /// Copies the bytes of `name` to the name that NameAside gives, unless they are there already, and
    /// answers it.
    static std::string CopyAside(const FilePlace& place, const std::string& name, const std::string& ending);

    /// Notes that `name` did not parse, so that the next write over it keeps it first.
    static void Mark(const FilePlace& place, const std::string& name);
    /// For a file that the player chose to give up, or that was copied aside by other means.
    static void Forget(const FilePlace& place, const std::string& name);
    static bool IsMarked(const FilePlace& place, const std::string& name);
    /// Comes before every write over `name`. A marked file is copied aside with ENDING and the copy logged,
    /// the mark goes, and the copy's name is the answer; a file that is gone has nothing to keep. When the
    /// copy fails this throws IOException and the mark stays, so that the write does not happen.
    static std::optional<std::string> KeepBeforeWriting(const FilePlace& place, const std::string& name);
};

}  // namespace framework
