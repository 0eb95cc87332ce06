#include "framework/io/damaged_files.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "platform/files.h"

namespace framework {

namespace {

/// The loader thread and the main thread both read and write the saves.
constinit std::mutex marksLock;
std::set<std::pair<std::string, std::string>> marks;

}  // namespace

FilePlace FilePlace::Folder(const std::string& folder) {
    const auto path = [folder](const std::string& name) { return folder + "/" + name; };
    return {folder,
            [path](const std::string& name) -> std::optional<Bytes> {
                auto bytes = platform::Files::Read(path(name));
                if (!bytes) return std::nullopt;
                return Bytes(bytes->begin(), bytes->end());
            },
            [path](const std::string& name, ByteView bytes) { platform::Files::Write(path(name), bytes); }};
}

std::string DamagedFiles::NameAside(const FilePlace& place, const std::string& name,
                                    const std::string& ending) {
    const auto stored = place.read(name);
    if (!stored) throw IOException("the file " + name + " is missing, so there is nothing to keep");
    for (int copy = 1;; ++copy) {
        const std::string aside = name + ending + (copy == 1 ? "" : fmt::format("-{}", copy));
        const auto held = place.read(aside);
        if (!held || held == stored) return aside;
    }
}

std::string DamagedFiles::CopyAside(const FilePlace& place, const std::string& name,
                                    const std::string& ending) {
    const std::string aside = NameAside(place, name, ending);
    if (!place.read(aside)) place.write(aside, *place.read(name));
    return aside;
}

void DamagedFiles::Mark(const FilePlace& place, const std::string& name) {
    const std::lock_guard lock(marksLock);
    marks.emplace(place.id, name);
}

void DamagedFiles::Forget(const FilePlace& place, const std::string& name) {
    const std::lock_guard lock(marksLock);
    marks.erase({place.id, name});
}

bool DamagedFiles::IsMarked(const FilePlace& place, const std::string& name) {
    const std::lock_guard lock(marksLock);
    return marks.contains({place.id, name});
}

std::optional<std::string> DamagedFiles::KeepBeforeWriting(const FilePlace& place, const std::string& name) {
    if (!IsMarked(place, name)) return std::nullopt;
    std::optional<std::string> kept;
    try {
        if (place.read(name)) kept = CopyAside(place, name, ENDING);
    } catch (const std::exception&) {
        throw IOException("the damaged file " + name + " could not be kept aside, so it is not written over",
                          std::current_exception());
    }
    Forget(place, name);
    if (kept)
        Log::DebugLog(
            fmt::format("the damaged file {} is kept as {} before it is written over", name, *kept));
    return kept;
}

}  // namespace framework
