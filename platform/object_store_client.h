#pragma once

// The device's side of the cloud object store: puts and gets one object with temporary credentials, on a
// worker, and reports back on the main thread. The store's address is the setting "OBJECT_STORE_HOST"
// (such as http://127.0.0.1:8080); without it every transfer fails.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CloudObject {
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string token;
    std::string bucket;
    std::string key;
};

class ObjectStoreClient {
public:
    static constexpr const char* HOST_SETTING = "OBJECT_STORE_HOST";

    /// `done` receives the store's Base64 MD5 digest of what it keeps, or nothing after a failure.
    static void Upload(const CloudObject& object, std::vector<uint8_t> bytes,
                       std::function<void(std::optional<std::string> digest)> done);
    /// Writes the object into `folder` under the last part of its key; `done` receives the file's path, or
    /// nothing after a failure or for a key whose last part is not a plain file name.
    static void Download(const CloudObject& object, const std::string& folder,
                         std::function<void(std::optional<std::string> path)> done);
};

}  // namespace platform
