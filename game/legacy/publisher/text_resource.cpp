#include "game/legacy/publisher/text_resource.h"

#include "framework/base/log.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace legacy::publisher {

std::optional<std::string> LoadTextResource(std::string_view path) {
    // The content build puts the layer's resources in the asset folder's "Data".
    const auto file = platform::Assets::Find(std::string(ASSET_FOLDER) + std::string(path));
    const auto bytes = file ? platform::Files::Read(*file) : std::nullopt;
    if (!bytes) {
        framework::Log::Info("Load Res Failed :" + std::string(path));
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace legacy::publisher
