// The publisher layer's SDK platform name, its asset-download addresses and manifest names, the server
// list address kept in the resource folder, the platform and device facts, three path helpers and the
// build's time stamp.
#pragma once

#include <optional>
#include <string>

namespace legacy::publisher {

struct PublisherDefines {
    static constexpr const char* Manifest = "Artist/manifest.xml";
    static constexpr const char* ManifestPackage = "00004";
    static constexpr const char* AssetPackageFile = "Artist/AssetPackage.xml";
    static constexpr const char* AssetPackagePackage = "00001";
    static constexpr const char* AssetWeightFile = "Artist/AssetWeight.xml";
    static constexpr const char* AssetWeightPackage = "00003";
    /// Where the first line names the server list, below the application's data folder.
    static constexpr const char* SETTING_FILE = "/Resources/GameSetting/Setting.txt";

    /// Read once from the text resource "SDKPlatform"; none until then.
    static inline std::optional<std::string> mSDKPlatform;

    static bool useMScript();
    /// Throws when the resource is missing, leaving the name unset for a later try.
    static void ReadSDKPlatform();
    static std::string UpgradUrl();
    static std::string ResourceURL();
    /// A file that cannot be read leaves the address as it was, with a warning.
    static void ReadSettingInResFolder();
};

/// What the engine says of the device and the program; nothing is kept.
struct SystemFacts {
    static bool IsAndroindPlatform();
    static bool IsIPhonePlatform();
    static bool IsWindowsPlatform();
    static bool IsWindowsWebPlatform() { return false; }
    static bool IsOSPlatform() { return false; }
    static bool IsOSWebPlatform() { return false; }
    static std::string DataPath();
    static std::string CacheDataPath();
    static std::string StreamingAssetsPath();
    /// The game goes on while its window is in the background.
    static bool RunInBackground() { return true; }
    static std::string DeviceName();
    static std::string DeviceCpuModel();
    static std::string DeciveLanguage();
    static int TargetFrameRate();
    static void TargetFrameRate(int framesPerSecond);
};

struct PathFacts {
    /// A plain prefix test of the unified texts, not of whole folder names.
    static bool IsFileInPath(const std::string& fileName, const std::string& pathName);
    /// The path below the root, unified, with or without the file's extension.
    static std::string GetPathInFolder(const std::string& path, const std::string& rootPath, bool extension);
    /// Lower case, '\' made '/', every "resources/" removed; nothing trimmed.
    static std::string RemoveLocalFlag(const std::string& str);
};

namespace BuildInfos {
struct BuildInfo {
    static constexpr const char* BUILD_TIMESTAMP = "__BUILD_TIMESTAMP__";
};
}  // namespace BuildInfos

}  // namespace legacy::publisher
