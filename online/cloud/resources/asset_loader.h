// Loading single assets out of bundle packages: package downloads shared by reference count with a cap on
// how many run at once, and one loader per asset that pulls in the loaders of the assets it depends on and
// reports progress and errors over the whole tree. An owner sets the base path, reads a manifest, asks for
// loaders, steps WwwLoaderManager::Update once a frame and polls each loader's Load until it gives the
// object.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "online/cloud/asset_objects.h"
#include "online/cloud/www.h"
#include "online/publisher/game_data_manager.h"

namespace online::cloud {

class Manifest;

/// The download of one package, shared by every asset loader that needs it.
class WwwLoader : public publisher::RefCountObject {
public:
    WwwLoader(std::string path, int32_t version, bool useCaching)
        : _path(std::move(path)), _version(version), _useCache(useCaching) {}

    const std::string& AssetPath() const { return _path; }
    bool Started() const { return request_ != nullptr; }
    bool IsDone() const { return request_ && request_->IsDone(); }
    bool Success() const;
    float Progress() const { return request_ ? request_->Progress() : 0; }
    /// None without a request.
    std::optional<std::string> Error() const;
    std::shared_ptr<AssetBundle> ResAssetBundle() const;
    const std::shared_ptr<Www>& Request() const { return request_; }

    /// Nothing when the request exists already.
    void Start();
    /// Lets go of the bundle of a good download; the objects taken from it stay.
    void Destroy();

private:
    std::string _path;
    int32_t _version;
    bool _useCache;
    std::shared_ptr<Www> request_;
};

/// The downloads of the process: waiting, started and finished, each loader in exactly one list.
class WwwLoaderManager {
public:
    static const std::string& BasePath() { return _basePath; }
    /// Unified: lower case, '/' separators, none at either end.
    static void BasePath(const std::string& path);
    static bool EnableCache() { return _enableCache; }
    static void EnableCache(bool enable) { _enableCache = enable; }
    static bool Paused() { return _paused; }
    static void Paused(bool paused) { _paused = paused; }
    static uint32_t MaxRunLoaderNumber() { return _maxRunLoaderNumber; }
    static void MaxRunLoaderNumber(uint32_t number) { _maxRunLoaderNumber = number; }

    /// The shared loader of that package, with one more reference.
    static std::shared_ptr<WwwLoader> CreateLoader(const std::string& path, int32_t version, bool useCaching);
    /// Drops one reference; the last one ends the download.
    static void DestroyLoader(const std::shared_ptr<WwwLoader>& loader);
    /// Once a frame: moves completed downloads to the finished list and, unless paused, starts waiting ones
    /// up to the limit.
    static void Update();

    static size_t Pending() { return _pendingLoaders.size(); }
    static size_t StartedCount() { return _startedLoaders.size(); }
    static size_t Finished() { return _finishedLoaders.size(); }
    /// Back to the first settings with no loader; for a fresh start in tests.
    static void Reset();

private:
    using List = std::list<std::shared_ptr<WwwLoader>>;
    /// The list that holds a loader.
    static List* ListOf(const std::shared_ptr<WwwLoader>& loader);

    static inline std::string _basePath;
    static inline bool _enableCache = true;
    static inline bool _paused = false;
    static inline uint32_t _maxRunLoaderNumber = 10;
    static inline std::map<std::string, std::shared_ptr<WwwLoader>> _loaders;
    static inline List _pendingLoaders;
    static inline List _startedLoaders;
    static inline List _finishedLoaders;
};

class AssetLoader {
public:
    /// An asset of a known package, without a manifest: version 0, no cache, no dependents.
    AssetLoader(std::string assetFile, std::string packageFile);
    /// Package and dependents from the manifest, which must outlive the loader. A dependent that leads back
    /// to one of its own loaders is left out, so a cyclic manifest still gives a finite tree.
    AssetLoader(std::string assetFile, const Manifest* manifest);

    const std::string& AssetFile() const { return _assetFile; }
    float Progress() const;
    bool IsDone() const;
    std::optional<std::string> Error() const;
    /// The built object, or null while the downloads are not complete.
    std::shared_ptr<AssetObject> Load();
    void Release();

    const std::map<std::string, std::shared_ptr<AssetLoader>>& DependLoaders() const {
        return _dependLoaders;
    }
    const std::shared_ptr<WwwLoader>& Www() const { return _wwwLoader; }

private:
    AssetLoader(std::string assetFile, const Manifest* manifest, std::set<std::string> ancestors);
    void CreateWWW();
    void ReleaseWWW();
    void AddDependent(const std::string& assetName, const std::set<std::string>& ancestors);

    std::string _assetFile;
    std::string _packageFile;
    int32_t _packageVersion = 0;
    bool _useCache = false;
    std::shared_ptr<AssetObject> _assetObject;
    bool _clonedObject = false;
    const Manifest* _manifest = nullptr;
    std::shared_ptr<WwwLoader> _wwwLoader;
    std::map<std::string, std::shared_ptr<AssetLoader>> _dependLoaders;
};

/// One loader per asset name for the process.
class AssetLoaderManager {
public:
    static std::shared_ptr<AssetLoader> CreateLoader(const std::string& assetFile,
                                                     const std::string& packageFile);
    static std::shared_ptr<AssetLoader> CreateLoader(const std::string& assetFile, const Manifest* manifest);
    /// There is no count at this level: the first destroy releases the loader for every user.
    static void DestroyLoader(const std::shared_ptr<AssetLoader>& assetLoader);
    static void DestroyAllLoaders();

private:
    static std::shared_ptr<AssetLoader> Keep(const std::string& assetFile,
                                             std::shared_ptr<AssetLoader> loader);
    static inline std::map<std::string, std::shared_ptr<AssetLoader>> _assetLoaders;
};

}  // namespace online::cloud
