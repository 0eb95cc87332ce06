/*
 * Prepares the configuration folder and loads the version text. InitConfigs settles the path,
 * creates the folder and calls ParseVersionSetting, which has a new VersionSetting read its INI
 * resource through IniFileIO. Until then GetVersionSetting gives a null pointer.
 */
#include "game/legacy/publisher/settings_files.h"

#include <filesystem>

#include "game/legacy/publisher/ini_file_io.h"
#include "game/legacy/publisher/plain_log.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"

namespace legacy::publisher {

VersionSetting::VersionSetting() {
    FileName = "Version";
    FullPath = "GameSetting/" + FileName;
}

void VersionSetting::LoadSettings() {
    const std::optional<std::string> text = online::publisher::LoadTextResource(FullPath);
    if (!text) {
        online::publisher::Debug::LogError("Load Res Failed :" + FullPath);
        PlainLog("[VersionSetting:]Cannot find the file " + FullPath + " in the Resources directory.");
        return;
    }
    // The reader is opened, read and closed through static calls, so the three go together; `text`
    // outlives them all.
    IniFileIO::OpenBuffer(framework::ByteView(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
    Version = IniFileIO::ReadString(SectionVal, "Version");
    IniFileIO::Close();
}

void GameSystemSetting::InitConfigs() {
    PersistentPath = online::publisher::GameSystemInfo::PersistentDataPath() + "/Config/";
    if (std::filesystem::is_directory(PersistentPath)) {
        PlainLog(PersistentPath);
    } else {
        // Makes missing parent folders too; on failure it throws, and the version is then not
        // read.
        std::filesystem::create_directories(PersistentPath);
        PlainLog(PersistentPath);
    }
    ParseVersionSetting();
}

void GameSystemSetting::ParseVersionSetting() {
    // A new object each time, so after a failed load Version is empty and not the earlier value.
    verSetting = std::make_shared<VersionSetting>();
    verSetting->LoadSettings();
}

framework::Bytes StringToUTF8ByteArray(const std::string& pXmlString) {
    // Bytes are copied unconverted, so the text must already be UTF-8.
    return framework::Bytes(pXmlString.begin(), pXmlString.end());
}

}  // namespace legacy::publisher
