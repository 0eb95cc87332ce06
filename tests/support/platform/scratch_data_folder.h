// An empty data folder that lasts as long as the object.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/device.h"
#include "platform/files.h"

namespace platform {

struct ScratchDataFolder {
    ScratchDataFolder() {
        if (!mkdtemp(path.data())) throw FileError(path, errno);
        Device::SetDataFolder(path);
    }
    ~ScratchDataFolder() { Files::RemoveFolder(path); }

    std::string path = testing::TempDir() + "persio-XXXXXX";
};

}  // namespace platform
