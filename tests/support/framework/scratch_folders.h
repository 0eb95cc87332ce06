// An empty data folder and an empty asset folder for the length of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "framework/base/bytes.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/files.h"

namespace framework {

class ScratchFolders {
public:
    ScratchFolders() : root_(std::filesystem::temp_directory_path() / "persio-test-XXXXXX") {
        if (!mkdtemp(root_.data())) throw std::runtime_error("cannot create " + root_);
        platform::Device::SetDataFolder(DataFolder());
        platform::Assets::SetFolder(root_ + "/assets");
    }
    /// The assets of the previous test, or of the program, are in use again. The data folder is not put
    /// back: a test without one of its own must not reach the player's.
    ~ScratchFolders() {
        platform::Assets::SetFolder(previousAssets_);
        // A worker of the test may still be saving a setting there: try again while files appear.
        std::error_code failed;
        for (int attempt = 0; attempt < REMOVE_ATTEMPTS; ++attempt) {
            std::filesystem::remove_all(root_, failed);
            if (!failed) break;
        }
    }

    std::string DataFolder() const { return root_ + "/data"; }
    void AddAsset(const std::string& name, const Bytes& data) const {
        platform::Files::Write(root_ + "/assets/Data/" + name, data);
    }

private:
    static constexpr int REMOVE_ATTEMPTS = 10;

    const std::string previousAssets_ = platform::Assets::GetFolder();
    std::string root_;
};

}  // namespace framework
