#pragma once

// The engine's downloads: one request for a URL, moved by a worker while the main thread polls it, with a
// versioned cache on disk. Local files (a plain path or a file:// address) are read at once.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WebRequest {
public:
    /// Header lines such as "Name: value".
    using Headers = std::vector<std::string>;

    /// http, https, file:// or a plain path; any other scheme fails at once.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    /// A GET with headers, or a PUT of `body`, to an http or https address; never cached.
    static std::shared_ptr<WebRequest> Send(const std::string& url, const Headers& headers,
                                            const std::optional<std::vector<uint8_t>>& body);
    /// Served from the cache when it holds `version` of the URL; otherwise fetched and, once it has arrived
    /// whole, stored under that version.
    static std::shared_ptr<WebRequest> GetCached(const std::string& url, int version);
    static bool IsVersionCached(const std::string& url, int version);

    const std::string& GetUrl() const { return url_; }
    bool IsDone() const { return done_; }
    /// 0 to 1.
    float GetProgress() const;
    /// Empty while all goes well.
    std::string GetError() const;
    /// What has arrived; the whole body once done without an error.
    std::vector<uint8_t> GetBytes() const;
    /// Blocks the calling thread until the request is done.
    void Wait() const;

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Fetch(std::string cacheFile, Headers headers, std::optional<std::vector<uint8_t>> body);
    void Finish(std::vector<uint8_t> bytes, std::string error);
    friend struct WebTransfer;

    std::string url_;
    mutable std::mutex mutex_;
    std::vector<uint8_t> bytes_;
    std::string error_;
    std::atomic<bool> done_ = false;
    std::atomic<float> progress_ = 0;
};

}  // namespace platform
