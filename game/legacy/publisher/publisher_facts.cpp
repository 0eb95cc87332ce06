#include "game/legacy/publisher/publisher_facts.h"

#include <fstream>
#include <stdexcept>

#include "game/legacy/publisher/plain_log.h"
#include "online/publisher/conversions.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/engine.h"

namespace legacy::publisher {

using online::publisher::GameDefines;
using online::publisher::PathUtil;

bool PublisherDefines::useMScript() {
    return GameDefines::usemscript;
}

void PublisherDefines::ReadSDKPlatform() {
    if (mSDKPlatform) return;
    const std::optional<std::string> text = online::publisher::LoadTextResource("SDKPlatform");
    if (!text) {
        online::publisher::Debug::LogError("Load Res Failed :SDKPlatform");
        throw std::runtime_error("the resource SDKPlatform is missing");
    }
    mSDKPlatform = *text;
    PlainLog("Current sdkPlatform is " + *text);
}

std::string PublisherDefines::UpgradUrl() {
    return GameDefines::UpgradUrlBase + "android/";
}

std::string PublisherDefines::ResourceURL() {
    return GameDefines::SERVER_URL_BASE;
}

void PublisherDefines::ReadSettingInResFolder() {
    try {
        std::ifstream file;
        file.exceptions(std::ios::badbit);
        file.open(SystemFacts::DataPath() + SETTING_FILE);
        if (!file) throw std::runtime_error("cannot open " + SystemFacts::DataPath() + SETTING_FILE);
        std::string line;
        if (!std::getline(file, line)) line.clear();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        GameDefines::ServerListURL = line;
    } catch (const std::exception& e) {
        online::publisher::Debug::LogWarning(std::string("Open setting  file failed, Exception:") + e.what());
    }
}

bool SystemFacts::IsAndroindPlatform() {
    return online::publisher::GameSystemInfo::IsAndroidBuild();
}

bool SystemFacts::IsIPhonePlatform() {
    return platform::Device::GetPlatform() == platform::RuntimePlatform::IPhone;
}

bool SystemFacts::IsWindowsPlatform() {
    return platform::Device::GetPlatform() == platform::RuntimePlatform::Windows;
}

std::string SystemFacts::DataPath() {
    return platform::Assets::GetFolder();
}

std::string SystemFacts::CacheDataPath() {
    return platform::Device::GetCacheFolder();
}

std::string SystemFacts::StreamingAssetsPath() {
    return platform::Assets::GetFolder() + "/Data";
}

std::string SystemFacts::DeviceName() {
    return platform::Device::GetName();
}

std::string SystemFacts::DeviceCpuModel() {
    return platform::Device::MODEL;
}

std::string SystemFacts::DeciveLanguage() {
    return platform::Device::GetLocale().language;
}

int SystemFacts::TargetFrameRate() {
    return platform::Engine::GetTargetFrameRate();
}

void SystemFacts::TargetFrameRate(int framesPerSecond) {
    platform::Engine::SetTargetFrameRate(framesPerSecond);
}

bool PathFacts::IsFileInPath(const std::string& fileName, const std::string& pathName) {
    return PathUtil::UnifyPath(fileName).starts_with(PathUtil::UnifyPath(pathName));
}

std::string PathFacts::GetPathInFolder(const std::string& path, const std::string& rootPath, bool extension) {
    std::string unified = PathUtil::UnifyPath(path);
    const std::string root = PathUtil::UnifyPath(rootPath);
    if (unified.starts_with(root)) unified = unified.substr(root.size());
    if (!extension) {
        const size_t slash = unified.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : unified.substr(0, slash);
        std::string name = slash == std::string::npos ? unified : unified.substr(slash + 1);
        if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
        unified = PathUtil::CombinePath({folder, name});
    }
    return PathUtil::UnifyPath(unified);
}

std::string PathFacts::RemoveLocalFlag(const std::string& str) {
    std::string text;
    for (const char c : str)
        text += c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view FLAG = "resources/";
    for (size_t at = text.find(FLAG); at != std::string::npos; at = text.find(FLAG, at))
        text.erase(at, FLAG.size());
    return text;
}

}  // namespace legacy::publisher
