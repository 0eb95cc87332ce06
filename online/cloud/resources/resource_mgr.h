// The publisher layer's loader of named resources. Three sources: bundles under "/DownloadRes/" in the data
// folder while downloaded bundles may be used, the game's built-in resources by default, and bundles
// streamed from the resource server through the download queue, with a version table preloaded at start
// that gives each bundle its cache folder and cache version.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/cloud/asset_objects.h"
#include "platform/scene.h"

namespace online::cloud {

class WwwLoaderMgr;

/// Receives the loaded object, or null, and an error text that is empty on success.
using ResourceDelegate =
    std::function<void(const std::shared_ptr<AssetObject>& object, const std::string& error)>;

class ResourceMgr : public platform::Component {
public:
    static constexpr const char* BUND_VERSION = "version";
    static constexpr const char* BUND_DOWNLOAD = "DownloadStrategy";
    static constexpr const char* BUND_LOCAL_LEVEL = "LocalLevel";
    static constexpr const char* DOWNLOAD_FOLDER = "/DownloadRes/";
    static constexpr const char* DOWNLOADED_EXTENSION = ".AssetBundle";
    static constexpr const char* STREAM_EXTENSION = ".assetbundle";
    /// The time stamp from which cache versions count.
    static constexpr int64_t BASE_STAMP = 201201010000;
    /// The cache folder of a bundle that the version table lacks: it names no file on the server.
    static constexpr const char* UNKNOWN_CACHE_PATH = "error999";

    void Awake() override;
    void Start() override { InitPreloadResources(); }

    /// The object, or null.
    std::shared_ptr<AssetObject> Load(const std::string& name);
    /// The callback may run inside this call or on a later frame.
    void Load(const std::string& name, const ResourceDelegate& completeDel);

    WwwLoaderMgr* WWWLOADER() const { return wwwLoaderMgr; }
    bool IsPreloadLoaded() const { return _mPreloadLoaded; }
    /// Whether resources stream from the resource server; the game's setting unless changed.
    bool UseStream() const { return useStream_; }
    void UseStream(bool stream) { useStream_ = stream; }

    bool LoadBundleFromLocal(const std::string& name, const ResourceDelegate& completeDel);
    void LoadLocal(const std::string& name, const ResourceDelegate& completeDel);
    void LoadBundle(const std::string& url, int32_t version, const ResourceDelegate& completeDel);
    std::string GetCachePath(const std::string& bundName) const;
    int32_t GetCacheID(const std::string& bundName) const;
    /// Each parse reads a text asset line by line; the first bad line ends it with false, keeping what came
    /// before.
    bool ParseVersionData(const std::shared_ptr<AssetObject>& object);
    bool ParseDownloadStrategy(const std::shared_ptr<AssetObject>& object);
    bool ParseLocalLevel(const std::shared_ptr<AssetObject>& object);

    const std::vector<std::string>& StrategyResList() const { return _mStrategyResList; }
    const std::map<std::string, std::string>& LocalResList() const { return _mLocalResList; }

    /// The text resource of that name through the publisher layer's loader, or straight from the built-in
    /// resources before the layer has one; none when it is missing or no text.
    static std::optional<std::string> LoadText(const std::string& name);
    /// The built-in resource of that name: a file of the game's data whose name is `name` and any
    /// extension, as a text asset; null when there is none.
    static std::shared_ptr<AssetObject> LoadBuiltIn(const std::string& name);
    /// The main asset of the downloaded bundle of that file name, the bundle then let go; null when there is
    /// no such file. A file that is no bundle throws.
    static std::shared_ptr<AssetObject> LoadDownloaded(const std::string& mangledName);

private:
    void InitPreloadResources();
    void Preload(const std::string& name, bool ResourceMgr::*flag,
                 bool (ResourceMgr::*parse)(const std::shared_ptr<AssetObject>&));

    WwwLoaderMgr* wwwLoaderMgr = nullptr;
    bool useStream_ = false;
    bool _mVersionLoaded = false;
    bool _mStrategyLoaded = false;
    bool _mLocalLevelLoaded = false;
    bool _mPreloadLoaded = false;
    std::map<std::string, int32_t> _mCacheID;
    std::map<std::string, std::string> _mCachePath;
    std::vector<std::string> _mStrategyResList;
    std::map<std::string, std::string> _mLocalResList;
};

}  // namespace online::cloud
