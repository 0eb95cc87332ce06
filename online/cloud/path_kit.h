// Where the data folder, the streaming assets and the download cache lie on each platform.
#pragma once

#include <string>

namespace online::cloud {

/// The desktop answers as Android does: the game's data lie in its own data folder, beside the saves.
class PathKit {
public:
    static constexpr const char* SUFFIX = ".txt";
    static constexpr const char* PREFIX = "file://";
    /// The file extension of bundle files.
    static constexpr const char* FORMAT = ".bundle";

    /// The data folder followed by "/".
    static std::string RESROOT();
    /// The folder of the files that ship with the game for reading at run time.
    static std::string StreamingAssetsFolder();

    static std::string GetStreamingPathByExt(const std::string& p_filename, const std::string& p_ext);
    static std::string GetStreamingAssetsPathByExt(const std::string& p_filename, const std::string& p_ext);
    static std::string GetStreamingAssetsPath(const std::string& p_filename);
    static std::string GetOSDataPath(const std::string& p_filename);
    static std::string GetURLPath(const std::string& p_filename, bool needPreFix, bool needFormat);
    static std::string GetStoragePath();

    /// The text after the last '/', or the whole path.
    static std::string getFileName(const std::string& path);
    /// The path with '\' turned into '/', up to its last '/'.
    static std::string getFileDir(const std::string& path);
    /// Creates getFileDir(path) with its parents.
    static void CreateDirIfNotExists(const std::string& path);
};

}  // namespace online::cloud
