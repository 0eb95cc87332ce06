/*
 * Stores named data on the medium that Open was given. Heap data lies in two parallel vectors
 * shared by all storages, assets are read through AssetReader, and the two other media are folders
 * on disk. Names are converted first; for the disk, PathOf then joins them to the folder. Disk
 * access runs inside AccessFiles, so that callers see only the framework's exceptions for file
 * errors.
 */
#include "framework/io/storage.h"

#include <utility>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/io/asset_reader.h"
#include "framework/io/config.h"
#include "platform/device.h"
#include "platform/files.h"

namespace framework {

namespace {

using platform::Files;

// Stands both for the index of an unknown heap name and for the size of an absent file.
constexpr int MISSING = -1;

/// On a phone, the data belongs in the package's private folder and not on the shared card.
std::string PrivateDataPath(const std::string& path) {
    constexpr std::string_view DATA = "data/";
    const size_t data = path.rfind(DATA);
    const size_t files = path.rfind("/files");
    // The last test covers "/data/files", where both matches share a slash and the length below
    // would wrap around to a huge number. Such a path is returned unchanged.
    if (data == path.npos || files == path.npos || files < data + DATA.size()) return path;
    // For example, "/sdcard/Android/data/com.example.game/files" becomes
    // "data/data/com.example.game".
    return "data/data/" + path.substr(data + DATA.size(), files - data - DATA.size());
}

std::string DataFolder() {
    const IApplication* app = IApplication::GetCurrentApp();
    std::string path =
        app && !app->GetDataPath().empty() ? app->GetDataPath() : platform::Device::GetDataFolder();
    if (platform::Device::GetPlatform() == platform::RuntimePlatform::Android) path = PrivateDataPath(path);
    // The slash is added last, because a path rebuilt by PrivateDataPath ends without one.
    return path.ends_with('/') ? path : path + "/";
}

/// Turns the platform's file errors into the framework's.
template <class Access>
auto AccessFiles(Access access) {
    try {
        return access();
    } catch (const platform::FileError& error) {
        if (error.IsAccessDenied()) {
            // The platform's error travels along as the cause; std::current_exception() finds it
            // only while the handler runs.
            throw NotPermitException(NotPermitException::PermissionType::Storage, error.what(),
                                     std::current_exception());
        }
        throw IOException(error.what(), std::current_exception());
    }
}

}  // namespace

Storage::Storage(std::string folder, int media, bool security)
    : folder_(std::move(folder)), media_(media), security_(security) {}

void Storage::Setup(int access, int share, std::string root) {
    access_ = access;
    share_ = share;
    root_ = root.ends_with('/') ? std::move(root) : root + "/";
}

std::optional<Storage> Storage::Open(int media, bool security) {
    // This relies on the media being numbered from 1 to 4 without a gap. For 0 or 5 the result is
    // empty, whereas a heap that is switched off throws.
    if (media < MEDIA_FILES || media > MEDIA_RECORDS) return std::nullopt;
    if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");
    return Storage(GetFolder(media), media, security);
}

std::string Storage::GetFolder(int media) {
    if (media == MEDIA_FILES) return DataFolder() + "files";
    if (media == MEDIA_RECORDS) return DataFolder() + "rs";
    // PathOf takes an empty folder for a closed storage, so the heap and the assets must be
    // handled before any call to it.
    return "";
}

bool Storage::Exists(std::string_view filename) const {
    const std::string name = Config::ConvertExtension(filename);
    if (media_ == MEDIA_HEAP) return _SearchHeapFile(name) != MISSING;
    if (media_ == MEDIA_ASSETS) return AssetReader::Exist(name);
    const std::string path = PathOf(name);
    // A trailing slash marks a folder: "save/" asks for a folder and "save" for a file.
    return AccessFiles([&] { return path.ends_with('/') ? Files::FolderExists(path) : Files::Exists(path); });
}

std::optional<Bytes> Storage::Read(std::string_view filename) const {
    const std::string name = Config::ConvertExtension(filename);
    if (media_ == MEDIA_HEAP) {
        const int index = _SearchHeapFile(name);
        // The caller gets a copy, which a later Write to the same name leaves untouched.
        return index == MISSING ? std::nullopt : std::optional(heapData_[index]);
    }
    if (media_ == MEDIA_ASSETS) return AssetReader::GetData(name);
    return AccessFiles([&] { return Files::Read(PathOf(name)); });
}

void Storage::Write(std::string_view filename, ByteView data) const {
    const std::string name = Config::ConvertExtension(filename);
    // Writing to the assets does nothing and raises no error.
    if (media_ == MEDIA_ASSETS) return;
    if (media_ == MEDIA_HEAP) {
        if (_SearchHeapFile(name) == MISSING) {
            // Name and block are added as a pair, because one index serves both vectors. The
            // search below then finds the new entry.
            heapName_.Add(name);
            heapData_.Add({});
        }
        heapData_[_SearchHeapFile(name)].assign(data.begin(), data.end());
        return;
    }
    const std::string path = PathOf(name);
    // For a name with a trailing slash only the folder is made, and the data is ignored.
    AccessFiles([&] { path.ends_with('/') ? Files::CreateFolder(path) : Files::Write(path, data); });
}

int Storage::GetSize(std::string_view filename) const {
    if (media_ == MEDIA_HEAP || media_ == MEDIA_ASSETS) {
        // The content is fetched just to count its bytes. Read converts the name itself, so it
        // gets the unconverted one.
        const auto data = Read(filename);
        return data ? static_cast<int>(data->size()) : MISSING;
    }
    const std::string path = PathOf(Config::ConvertExtension(filename));
    return static_cast<int>(AccessFiles([&] { return Files::GetSize(path); }));
}

Vector<std::string> Storage::GetFiles() const {
    if (media_ == MEDIA_HEAP) return heapName_;
    if (media_ == MEDIA_ASSETS) return {};
    return Vector<std::string>::From(AccessFiles([&] { return Files::List(folder_, true); }));
}

std::optional<Bytes> Storage::Read(int media, bool security, std::string_view filename) {
    return Require(Open(media, security)).Read(filename);
}

void Storage::Write(int media, bool security, std::string_view filename, ByteView data) {
    Require(Open(media, security)).Write(filename, data);
}

bool Storage::Exists(int media, std::string_view filename) {
    // Exists does not look at security_, so false serves for either setting.
    return Require(Open(media, false)).Exists(filename);
}

int Storage::_SearchHeapFile(const std::string& name) const {
    return media_ == MEDIA_HEAP ? heapName_.IndexOf(name) : MISSING;
}

std::string Storage::PathOf(const std::string& name) const {
    if (folder_.empty()) throw IOException("the storage is closed");
    // Names can come from a server, so none may lead out of the folder.
    if (!name.empty() && !Files::IsContained(name))
        throw IOException("\"" + name + "\" lies outside the storage folder");
    // An empty name skips the containment test and gives the folder itself with a trailing slash.
    return folder_ + "/" + name;
}

}  // namespace framework
