#include "app/launch.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <csignal>
#include <optional>

#include "game/shell/main.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "online/layer.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/plugin.h"
#include "platform/preferences.h"

namespace app {
namespace {

using platform::Device;

/// Whether OpenPlatform got as far as a window that can show its failure.
bool windowOpen = false;

/// The data folder this process plays on, kept from every other copy of the game until the process ends.
std::optional<platform::FolderLock> dataFolderLock;

void UseDataFolder(const std::string& chosen) {
    // A program that opens several games in turn plays each on its own folder, or again on the same one.
    dataFolderLock.reset();
    try {
        Device::SetDataFolder(chosen.empty() ? Device::GetDataFolder() : chosen);
        // Each copy writes the saves it holds in memory, so a second one would hide the first one's saves.
        dataFolderLock = platform::FolderLock::Take(Device::GetDataFolder());
        if (!dataFolderLock) {
            // Japanese, then English; {} is the folder.
            constexpr std::array<const char*, 2> IN_USE{
                "同じデータフォルダで、別のゲームが起動中です。\n{}\n"
                "そちらを終了するか、別のフォルダを --data-dirで選んでください。",
                "another copy of the game is already playing on the data folder {}: close it first, or "
                "choose another folder with --data-dir"};
            const std::string folder = Device::ShortenedPath(Device::GetDataFolder());
            throw StartFailure(fmt::format(fmt::runtime(IN_USE[1]), folder),
                               fmt::format(fmt::runtime(IN_USE[0]), folder));
        }
        // Permissions do not tell whether the file system takes writes, and the first save is too late.
        const std::string probe = Device::GetDataFolder() + "/.writable";
        platform::Files::Write(probe, {});
        platform::Files::Remove(probe);
        platform::Preferences::RemoveUnfinishedWrites();
    } catch (const platform::FileError& error) {
        // Japanese, then English; {} is the folder and the system's reason.
        constexpr std::array<const char*, 2> UNWRITABLE{
            "データフォルダに書き込めないため、セーブできません。\n{}\n"
            "書き込めるようにするか、別のフォルダを --data-dirで選んでください。",
            "cannot use the data folder {}: make it writable, or choose another with --data-dir"};
        throw StartFailure(fmt::format(fmt::runtime(UNWRITABLE[1]), error.what()),
                           fmt::format(fmt::runtime(UNWRITABLE[0]), error.what()));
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
    if (!options.language.empty())
        Device::SetLocale(Device::ParseLocale(options.language == "ja" ? "ja_JP" : "en_US"));
    platform::Engine::Open({.title = Device::PRODUCT_NAME,
                            .width = options.width,
                            .height = options.height,
                            .minWidth = MIN_WIDTH,
                            .minHeight = MIN_HEIGHT,
                            .narrowest = NARROWEST_SCREEN,
                            .display = display});
    windowOpen = display == platform::Display::Window;
    UseDataFolder(options.dataDir);
    UseAssets(options.assetsDir);
}

void ShowStartFailure(const std::exception& error) {
    if (!windowOpen) return;
    const bool japanese = Device::GetLocale().language == "ja";
    const auto* failure = dynamic_cast<const StartFailure*>(&error);
    std::string message = japanese && failure ? failure->Japanese() : error.what();
    if (!japanese && !message.empty()) message[0] = static_cast<char>(std::toupper(message[0]));
    platform::Plugin::Get().ShowDialog(platform::Plugin::DIALOG_ERROR, japanese ? "エラー" : "Error", message,
                                       std::nullopt);
    platform::Engine::Close();
    windowOpen = false;
}

std::unique_ptr<framework::IApplication> CreateGame(const Options& options) {
    game::MyConfig::DEBUG_CMD = options.debugMenu;
    game::OnlineLayer::PlugIn(std::make_unique<online::Layer>());
    return std::make_unique<game::Main>();
}

}  // namespace app
