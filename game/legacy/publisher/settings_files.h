// Settings files of the publisher layer: an abstract file with a name and a resource path, the version
// setting read from the INI resource GameSetting/Version, and the holder that prepares the configuration
// folder and loads the version.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base/bytes.h"

namespace legacy::publisher {

class PreferSetting {
public:
    virtual ~PreferSetting() = default;
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;

    std::string FileName;
    /// Among the resources, without extension.
    std::string FullPath;
};

class VersionSetting : public PreferSetting {
public:
    VersionSetting();
    /// The version from the key "Version" of the section `SectionVal`, lower-cased; a missing resource
    /// leaves it as it was.
    void LoadSettings() override;
    void SaveSettings() override {}

    std::string SectionVal = "Version";
    std::optional<std::string> Version;
};

struct GameSystemSetting {
    static inline std::string PersistentPath;

    /// Makes the configuration folder below the data folder when it is missing, then reads the version.
    static void InitConfigs();
    static void ParseVersionSetting();
    static const std::shared_ptr<VersionSetting>& GetVersionSetting() { return verSetting; }

private:
    static inline std::shared_ptr<VersionSetting> verSetting;
};

/// The text's UTF-8 bytes, without a byte-order mark.
framework::Bytes StringToUTF8ByteArray(const std::string& pXmlString);

}  // namespace legacy::publisher
