/*
 * Picks the folder for the application's data by platform and, on iOS, carries the data over when
 * it still lies in the other of the synced and local folders. ChooseDataPath hands iOS to
 * IosDataPath, which names both folders and lets MoveData copy the old one and then delete it. A
 * failed move returns the old folder, so the application goes on where its data still is.
 */
#include "framework/app/data_path.h"

#include <utility>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/require.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "platform/device.h"
#include "platform/files.h"

namespace framework {
namespace {

using platform::Device;
using platform::Files;

// Only subfolders count: a folder with nothing but loose files is taken as empty.
bool HoldsData(const std::string& folder) {
    return !Files::ListFolders(folder).empty();
}

/// The folder that holds the data afterwards.
std::string MoveData(const std::string& from, const std::string& to) {
    if (!HoldsData(from) || HoldsData(to)) return to;
    try {
        CopyDirectory(from, to);
    } catch (const std::exception& e) {
        Log::Println("移行に失敗しました。" + DescribeException(e));
        // A half-made copy could pass for data at the next start and stop the move from being
        // tried again.
        if (Files::FolderExists(to)) Files::RemoveFolder(to);
        return from;
    }
    Files::RemoveFolder(from);
    return to;
}

std::string IosDataPath() {
    const std::string synced = Device::GetDataFolder() + "/" + Device::PRODUCT_NAME;
    const std::string local = StringUtil::Replace(Device::GetCacheFolder(), "Caches", "Application Support");
    const std::string path = Config::ICLOUD ? MoveData(local, synced) : MoveData(synced, local);
    Log::Println("[DataPath] " + path);
    return path;
}

}  // namespace

std::string ChooseDataPath() {
    switch (Device::GetPlatform()) {
        case platform::RuntimePlatform::IPhone: return IosDataPath();
        case platform::RuntimePlatform::Windows:
            Log::Println("DataPath[Windows] " + Device::GetExecutableFolder());
            return Device::GetExecutableFolder();
        default: return Device::GetDataFolder();
    }
}

void CopyDirectory(const std::string& src, const std::string& dst) {
    if (!Files::FolderExists(src)) return;
    Files::CreateFolder(dst);
    for (const std::string& name : Files::List(src)) {
        const auto bytes = Files::Read(src + "/" + name);
        Files::Write(dst + "/" + name, Require(bytes));
    }
    for (const std::string& name : Files::ListFolders(src)) CopyDirectory(src + "/" + name, dst + "/" + name);
}

}  // namespace framework
