// One engine download as the download queue and the bundle loaders see it: its progress, its error, its
// bytes, and the bundle they hold.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/base/bytes.h"
#include "online/cloud/asset_bundle.h"

namespace platform {
class WebRequest;
}

namespace online::cloud {

class Www {
public:
    /// Makes the request for a URL; a version below 0 bypasses the download cache.
    using Factory = std::function<std::shared_ptr<Www>(const std::string& url, int version)>;

    virtual ~Www() = default;

    /// A plain request.
    static std::shared_ptr<Www> Create(const std::string& url);
    /// Served from the download cache when it holds that version of the URL, else fetched and kept there.
    static std::shared_ptr<Www> LoadFromCacheOrDownload(const std::string& url, int version);
    static bool IsVersionCached(const std::string& url, int version);
    /// Null goes back to the engine's own requests.
    static void SetFactory(Factory factory);

    const std::string& Url() const { return url_; }
    virtual bool IsDone() const = 0;
    /// 0 to 1.
    virtual float Progress() const = 0;
    /// Empty on success.
    virtual std::string Error() const = 0;
    virtual framework::Bytes Bytes() const = 0;
    std::string Text() const;
    /// The bundle that the bytes hold, read once; null while running, after an error or for other bytes.
    std::shared_ptr<AssetBundle> Bundle();

protected:
    explicit Www(std::string url) : url_(std::move(url)) {}

private:
    std::string url_;
    bool bundleRead_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace online::cloud
