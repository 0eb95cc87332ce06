// persio-services in the test's own process, on free loopback ports, over a scratch data folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "services/host.h"

namespace services {

class RunningServices {
public:
    /// `configure` may add routes or parts before the host starts.
    template <typename Configure>
    explicit RunningServices(Configure&& configure) : dataDir_(MakeScratchFolder()) {
        HostOptions options;
        options.dataDir = dataDir_;
        host_ = std::make_unique<Host>(options);
        configure(*host_);
        host_->Start();
    }
    RunningServices() : RunningServices([](Host&) {}) {}
    ~RunningServices() {
        host_->Stop();
        host_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    Host& host() { return *host_; }
    int WebPort() const { return host_->WebPort(); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

private:
    static std::filesystem::path MakeScratchFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "persio-services-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
        return folder;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Host> host_;
};

}  // namespace services
