#include "app/launch.h"

#include <csignal>
#include <stdexcept>

#include "game/shell/main.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "online/layer.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"

namespace app {
namespace {

using platform::Device;

void UseDataFolder(const std::string& chosen) {
    try {
        Device::SetDataFolder(chosen.empty() ? Device::GetDataFolder() : chosen);
        // Permissions do not tell whether the file system takes writes, and the first save is too late.
        const std::string probe = Device::GetDataFolder() + "/.writable";
        platform::Files::Write(probe, {});
        platform::Files::Remove(probe);
    } catch (const platform::FileError& error) {
        throw std::runtime_error(std::string("cannot use the data folder ") + error.what());
    }
}

void UseAssets(const std::string& chosen) {
    platform::Assets::SetFolder(chosen);
    const std::string folder = platform::Assets::GetFolder();
    if (platform::Files::List(folder + "/Data").empty()) {
        throw std::runtime_error("no game content in " + folder + ": build it with ./play, or give --assets");
    }
}

}  // namespace

void OpenPlatform(const Options& options, platform::Display display) {
    // Past the file-size limit a write fails and is reported like a full disk, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    UseDataFolder(options.dataDir);
    UseAssets(options.assetsDir);
    if (!options.language.empty())
        Device::SetLocale(Device::ParseLocale(options.language == "ja" ? "ja_JP" : "en_US"));
    platform::Engine::Open({.title = Device::PRODUCT_NAME,
                            .width = options.width,
                            .height = options.height,
                            .display = display});
}

std::unique_ptr<framework::IApplication> CreateGame(const Options& options) {
    game::MyConfig::DEBUG_CMD = options.debugMenu;
    game::OnlineLayer::PlugIn(std::make_unique<online::Layer>());
    return std::make_unique<game::Main>();
}

}  // namespace app
