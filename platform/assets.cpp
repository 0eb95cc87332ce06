/*
 * Maps asset names to files under one folder, either the chosen one or a default worked out once.
 * Names pass Files::IsContained before they are joined to the folder.
 */
#include "platform/assets.h"

#include <filesystem>

#include "platform/device.h"
#include "platform/files.h"

namespace platform {
namespace {

// Empty means not chosen, so setting an empty folder brings the default back.
std::string chosenFolder;

std::string FindDefaultFolder() {
    const std::string root = std::filesystem::path(Device::GetExecutableFolder()).parent_path();
    const std::string installed = root + "/share/persio";
    // For an executable in /usr/bin the root is /usr. An existing /usr/assets wins over
    // /usr/share/persio, and is also the answer when neither exists.
    return !Files::FolderExists(root + "/assets") && Files::FolderExists(installed) ? installed
                                                                                    : root + "/assets";
}

}  // namespace

void Assets::SetFolder(const std::string& folder) {
    chosenFolder = folder;
}

std::string Assets::GetFolder() {
    if (!chosenFolder.empty()) return chosenFolder;
    static const std::string defaultFolder = FindDefaultFolder();
    return defaultFolder;
}

std::optional<std::vector<uint8_t>> Assets::Read(const std::string& name) {
    if (!Exists(name)) return std::nullopt;
    return Files::Read(GetFolder() + "/" + name);
}

bool Assets::Exists(const std::string& name) {
    return Files::IsContained(name) && Files::Exists(GetFolder() + "/" + name);
}

std::optional<std::string> Assets::Find(const std::string& name) {
    if (!Files::IsContained(name)) return std::nullopt;
    const std::filesystem::path path = GetFolder() + "/" + name;
    if (Files::Exists(path)) return path;
    for (const std::filesystem::path file : Files::List(path.parent_path())) {
        // Only the last extension is dropped: "hit" finds hit.ogg but not hit.a.ogg. The first
        // match in listing order wins.
        if (file.stem() == path.filename()) return path.parent_path() / file;
    }
    return std::nullopt;
}

}  // namespace platform
