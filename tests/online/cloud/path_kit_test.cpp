/*
 * Checks PathKit's path building, path splitting and folder creation against a scratch data folder
 * and a made-up shipped folder. The platform and the asset folder are process-wide settings, so
 * the fixture saves both while it is built and puts them back when it goes; a test in between may
 * switch the platform freely. Two tests walk tables of cases and print the case with a failure,
 * while the last one works on real folders on disk.
 */
#include "online/cloud/path_kit.h"

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::cloud {
namespace {

using platform::Device;
using platform::RuntimePlatform;

/// A data folder and a shipped folder of the test's own, on a platform that the test picks.
class PathKitTest : public testing::Test {
protected:
    // Members are initialized before this body runs, so assets_ already holds the former folder
    // when SetFolder replaces it.
    PathKitTest() { platform::Assets::SetFolder("/shipped"); }
    ~PathKitTest() override {
        Device::SetPlatform(platform_);
        platform::Assets::SetFolder(assets_);
    }

    const RuntimePlatform platform_ = Device::GetPlatform();
    const std::string assets_ = platform::Assets::GetFolder();
    const platform::ScratchDataFolder data_;
};

TEST_F(PathKitTest, EachPlatformFindsTheShippedFilesTheDataAndTheStorageInItsOwnPlace) {
    const std::string data = data_.path;
    const struct {
        RuntimePlatform platform;
        const char* streaming;  ///< GetStreamingPathByExt("a", ".b")
        const char* assets;     ///< GetStreamingAssetsPath("a")
        std::string os;         ///< GetOSDataPath("a")
        std::string storage;
    } cases[] = {
        {RuntimePlatform::Linux, "/shipped/streaming/a.b", "/shipped/streaming/a.bundle", data + "/a", data},
        {RuntimePlatform::Android, "/shipped/streaming/a.b", "/shipped/streaming/a.bundle", data + "/a",
         data},
        {RuntimePlatform::IPhone, "/shipped/streaming/a.b", "file:///shipped/streaming/a.bundle", data + "/a",
         "d:/movie"},
        {RuntimePlatform::Windows, "/shipped/streaming/a.b", "file:///shipped/streaming/a.bundle",
         data + "/cache/a", "d:/movie"},
    };
    for (const auto& c : cases) {
        Device::SetPlatform(c.platform);
        const int platform = int(c.platform);
        EXPECT_EQ(PathKit::RESROOT(), data + "/") << platform;
        EXPECT_EQ(PathKit::GetStreamingPathByExt("a", ".b"), c.streaming) << platform;
        EXPECT_EQ(PathKit::GetStreamingAssetsPath("a"), c.assets) << platform;
        EXPECT_EQ(PathKit::GetOSDataPath("a"), c.os) << platform;
        EXPECT_EQ(PathKit::GetURLPath("a", false, false), c.os) << platform;
        EXPECT_EQ(PathKit::GetURLPath("a", true, false), "file://" + c.os) << platform;
        EXPECT_EQ(PathKit::GetURLPath("a", false, true), c.os + ".bundle") << platform;
        EXPECT_EQ(PathKit::GetStoragePath(), c.storage) << platform;
    }
}

// Backslashes come out as slashes in the folder part. "/c.txt" and "c.txt" both give an empty
// folder, so the two parts alone cannot rebuild the path.
TEST_F(PathKitTest, SplitsAPathAtItsLastSlashOfEitherKind) {
    const struct {
        const char* path;
        const char* dir;
        const char* name;
    } cases[] = {
        {"a/b/c.txt", "a/b", "c.txt"}, {"a\\b/c.txt", "a/b", "c.txt"}, {"/c.txt", "", "c.txt"},
        {"a/b/", "a/b", ""},           {"c.txt", "", "c.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathKit::getFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(PathKit::getFileName(c.path), c.name) << c.path;
    }
}

TEST_F(PathKitTest, CreatesTheFolderOfAFileWithItsParentsAndLeavesAnExistingOneAlone) {
    const std::string file = data_.path + "/rs/deep/x.dat";
    PathKit::CreateDirIfNotExists(file);
    EXPECT_TRUE(platform::Files::FolderExists(data_.path + "/rs/deep"));
    EXPECT_FALSE(platform::Files::Exists(file));
    // A file put into the folder shows whether the second call empties or remakes it.
    const uint8_t kept[] = {1};
    platform::Files::Write(data_.path + "/rs/deep/kept", kept);
    PathKit::CreateDirIfNotExists(file);
    EXPECT_TRUE(platform::Files::Exists(data_.path + "/rs/deep/kept"));
}

}  // namespace
}  // namespace online::cloud
