/*
 * Builds path strings by sorting the running platform into one of four kinds and joining folder,
 * file name and extension by plain concatenation. On a platform of no known kind the streaming and
 * OS data builders answer with an empty string instead of a path. GetStreamingAssetsPath and
 * GetURLPath add to what the more general methods beside them return. Nothing is kept between
 * calls, and only CreateDirIfNotExists goes to platform::Files.
 */
#include "online/cloud/path_kit.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"

namespace online::cloud {

using platform::Device;
using platform::RuntimePlatform;

namespace {

enum class PathKind { Android, IPhone, Windows, Other };

constexpr const char* STREAMING_FOLDER = "/streaming";
constexpr const char* WINDOWS_CACHE = "/cache/";
constexpr const char* NO_STORAGE = "d:/movie";

PathKind Kind() {
    switch (Device::GetPlatform()) {
        case RuntimePlatform::Linux:
        case RuntimePlatform::Android: return PathKind::Android;
        case RuntimePlatform::IPhone: return PathKind::IPhone;
        case RuntimePlatform::Windows: return PathKind::Windows;
    }
    return PathKind::Other;
}

std::string PersistentDataPath() {
    return Device::GetDataFolder();
}

}  // namespace

std::string PathKit::RESROOT() {
    return PersistentDataPath() + "/";
}

std::string PathKit::StreamingAssetsFolder() {
    return platform::Assets::GetFolder() + STREAMING_FOLDER;
}

std::string PathKit::GetStreamingPathByExt(const std::string& p_filename, const std::string& p_ext) {
    if (Kind() == PathKind::Other) return "";
    return StreamingAssetsFolder() + "/" + p_filename + p_ext;
}

std::string PathKit::GetStreamingAssetsPathByExt(const std::string& p_filename, const std::string& p_ext) {
    const PathKind kind = Kind();
    if (kind == PathKind::Other) return "";
    const std::string path = StreamingAssetsFolder() + "/" + p_filename + p_ext;
    return kind == PathKind::Android ? path : PREFIX + path;
}

std::string PathKit::GetStreamingAssetsPath(const std::string& p_filename) {
    return GetStreamingAssetsPathByExt(p_filename, FORMAT);
}

std::string PathKit::GetOSDataPath(const std::string& p_filename) {
    switch (Kind()) {
        case PathKind::Android:
        case PathKind::IPhone: return RESROOT() + p_filename;
        // Windows alone puts a subfolder in between: data folder "c:/g" and "a.txt" give
        // "c:/g/cache/a.txt".
        case PathKind::Windows: return Device::GetDataFolder() + WINDOWS_CACHE + p_filename;
        case PathKind::Other: break;
    }
    return "";
}

std::string PathKit::GetURLPath(const std::string& p_filename, bool needPreFix, bool needFormat) {
    std::string path = GetOSDataPath(p_filename);
    if (needPreFix) path = PREFIX + path;
    if (needFormat) path += FORMAT;
    return path;
}

std::string PathKit::GetStoragePath() {
    // On the desktop the shared storage is the data folder itself.
    if (Kind() == PathKind::Android) return Device::GetDataFolder();
    // Reached by every kind but Android, Other included, so this method never answers with an
    // empty string on their behalf.
    return NO_STORAGE;
}

std::string PathKit::getFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathKit::getFileDir(const std::string& path) {
    std::string unified = path;
    // Done before the search so that one rfind serves both separators: "a\b\c.txt" gives "a/b".
    std::replace(unified.begin(), unified.end(), '\\', '/');
    const size_t slash = unified.rfind('/');
    return slash == std::string::npos ? "" : unified.substr(0, slash);
}

void PathKit::CreateDirIfNotExists(const std::string& path) {
    // The last segment counts as a file name and is not created: "a/b/c.txt" and "a/b/" both ask
    // for "a/b", while "a/b" asks only for "a". A bare name has no folder part and creates
    // nothing.
    const std::string folder = getFileDir(path);
    if (!folder.empty() && !platform::Files::FolderExists(folder)) platform::Files::CreateFolder(folder);
}

}  // namespace online::cloud
