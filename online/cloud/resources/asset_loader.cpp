/*
 * Fetches bundle packages through a shared queue and builds assets from them once a whole tree of
 * dependents has arrived. The first AssetLoader::Load queues the package downloads,
 * WwwLoaderManager::Update starts them in later steps, and repeated Load calls return null until
 * the averaged progress reaches 1. Load then takes the object from its bundle, loads the
 * dependents and passes both to AssetCreator. Packages are counted by reference in
 * WwwLoaderManager, whereas AssetLoaderManager keeps one uncounted loader per top-level asset
 * name. The static maps and lists have no lock, so all calls belong on one thread.
 */
#include "online/cloud/resources/asset_loader.h"

#include <algorithm>

#include "online/cloud/asset_bundle.h"
#include "online/cloud/manifest.h"
#include "online/cloud/resources/asset_creator.h"
#include "online/publisher/conversions.h"
#include "online/publisher/debug.h"

namespace online::cloud {

using publisher::Debug;
using publisher::PathUtil;

namespace {

constexpr const char* BUNDLE_EXTENSION = "assetbundle";

// Path "ui/hero" at version 3 gives "ui/hero_3.assetbundle", so each version has a URL of its own.
std::string BundleUrl(const std::string& path, int32_t version) {
    return path + "_" + std::to_string(version) + "." + BUNDLE_EXTENSION;
}

bool IsComplete(const std::shared_ptr<WwwLoader>& loader) {
    return loader && loader->Request() && loader->Progress() >= 1;
}

}  // namespace

bool WwwLoader::Success() const {
    // IsDone is false without a request, so the short circuit keeps request_ from being
    // dereferenced while null.
    return IsDone() && request_->Bundle() != nullptr;
}

// There are two ways of having no error: no value before the start, and an empty string from a
// request. Callers have to test for both.
std::optional<std::string> WwwLoader::Error() const {
    if (!request_) return std::nullopt;
    return request_->Error();
}

std::shared_ptr<AssetBundle> WwwLoader::ResAssetBundle() const {
    return request_ ? request_->Bundle() : nullptr;
}

void WwwLoader::Start() {
    if (request_) return;
    const std::string url = BundleUrl(_path, _version);
    if (!_useCache) {
        Debug::Log("DownLoad Asset Unuse Cache");
        request_ = Www::Create(url);
        return;
    }
    Debug::Log("DownLoad Asset@Name:" + url + " Version:" + std::to_string(_version));
    if (Www::IsVersionCached(url, _version)) Debug::Log("The Asset Has Be Caching!");
    request_ = Www::LoadFromCacheOrDownload(url, _version);
    // Version 0 has no predecessor; without this return the lookup below would ask for version -1.
    if (_version == 0) return;
    const std::string previous = BundleUrl(_path, _version - 1);
    if (!Www::IsVersionCached(previous, _version - 1)) return;
    Debug::Log("The Asset of Last Version Has Be Caching@Version:" + std::to_string(_version - 1));
    const std::shared_ptr<Www> old = Www::LoadFromCacheOrDownload(previous, _version - 1);
    if (const std::shared_ptr<AssetBundle> bundle = old->Bundle()) bundle->Unload(true);
}

void WwwLoader::Destroy() {
    // IsDone also proves that the request exists, which the Error call relies on.
    if (!IsDone() || !request_->Error().empty()) return;
    if (const std::shared_ptr<AssetBundle> bundle = request_->Bundle()) bundle->Unload(false);
}

void WwwLoaderManager::BasePath(const std::string& path) {
    _basePath = PathUtil::UnifyPath(path);
    Debug::LogFormat("Set base URL: {0}", {_basePath});
}

std::shared_ptr<WwwLoader> WwwLoaderManager::CreateLoader(const std::string& path, int32_t version,
                                                          bool useCaching) {
    // This key becomes the loader's AssetPath, by which DestroyLoader finds the map entry again.
    // Version and caching are not part of it, so they count only in the call that creates the
    // loader.
    const std::string key = PathUtil::UnifyPathNoLower(PathUtil::CombinePath({_basePath, path}));
    if (const auto found = _loaders.find(key); found != _loaders.end()) {
        found->second->AddRef();
        return found->second;
    }
    // The engine's download cache is always on here.
    auto loader = std::make_shared<WwwLoader>(key, version, _enableCache && useCaching);
    // The first holder's reference. No request exists yet: the loader waits in the pending list
    // until Update reaches it.
    loader->AddRef();
    _pendingLoaders.push_back(loader);
    _loaders.emplace(key, loader);
    return loader;
}

WwwLoaderManager::List* WwwLoaderManager::ListOf(const std::shared_ptr<WwwLoader>& loader) {
    for (List* list : {&_pendingLoaders, &_startedLoaders, &_finishedLoaders}) {
        if (std::ranges::find(*list, loader) != list->end()) return list;
    }
    return nullptr;
}

// The counterpart of CreateLoader: every call there has to be matched by one here, or the package
// stays registered.
void WwwLoaderManager::DestroyLoader(const std::shared_ptr<WwwLoader>& loader) {
    if (!loader) return;
    loader->ReleaseRef();
    if (loader->RefCount() > 0) return;
    Debug::Assert(_loaders.contains(loader->AssetPath()), "Must exist");
    // The map and list entries go before Destroy runs, so the caller must hold a pointer of its
    // own to keep the loader alive until the end.
    _loaders.erase(loader->AssetPath());
    if (List* list = ListOf(loader)) list->remove(loader);
    loader->Destroy();
}

void WwwLoaderManager::Update() {
    // Finished downloads are swept out first, so their places can be filled in the same call: with
    // a limit of 10, 10 running and 3 just done, up to 3 waiting ones start now.
    for (auto it = _startedLoaders.begin(); it != _startedLoaders.end();) {
        if ((*it)->IsDone()) {
            _finishedLoaders.push_back(*it);
            it = _startedLoaders.erase(it);
        } else {
            ++it;
        }
    }
    // Pausing holds back new starts only; downloads already running are still collected above.
    if (_paused) return;
    // Waiting loaders start in the order they were queued. If the limit is lowered below the
    // number running, nothing is stopped, and new starts wait until enough have finished.
    while (!_pendingLoaders.empty() && _startedLoaders.size() < _maxRunLoaderNumber) {
        const std::shared_ptr<WwwLoader> loader = _pendingLoaders.front();
        _pendingLoaders.pop_front();
        loader->Start();
        _startedLoaders.push_back(loader);
    }
}

void WwwLoaderManager::Reset() {
    // These values repeat the initialisers in the class and have to change together with them.
    _basePath.clear();
    _enableCache = true;
    _paused = false;
    _maxRunLoaderNumber = 10;
    // The loaders' holders are gone with the test; their counts no longer matter.
    for (const auto& [key, loader] : _loaders) {
        while (loader->RefCount() > 0) loader->ReleaseRef();
    }
    _loaders.clear();
    _pendingLoaders.clear();
    _startedLoaders.clear();
    _finishedLoaders.clear();
}

AssetLoader::AssetLoader(std::string assetFile, std::string packageFile)
    : _assetFile(std::move(assetFile)), _packageFile(std::move(packageFile)) {}

AssetLoader::AssetLoader(std::string assetFile, const Manifest* manifest)
    : AssetLoader(std::move(assetFile), manifest, {}) {}

// Builds the tree depth first. The ancestors are taken by value, so each branch knows only the
// names on its own way down: with A needing B and B needing A, the inner A is dropped, but two
// siblings may both depend on D.
AssetLoader::AssetLoader(std::string assetFile, const Manifest* manifest, std::set<std::string> ancestors)
    : _assetFile(std::move(assetFile)), _useCache(true), _manifest(manifest) {
    // An asset unknown to the manifest ends up without dependents.
    if (!manifest || !manifest->GetAssetPackage(_assetFile, _packageFile, _packageVersion)) return;
    const Asset* asset = manifest->GetAsset(_assetFile);
    if (!asset) return;
    ancestors.insert(_assetFile);
    for (int i = 0; i < asset->GetDependMatCount(); ++i)
        AddDependent(asset->GetDependMatByIndex(i)->Asset, ancestors);
    for (int i = 0; i < asset->GetDependAnimCount(); ++i)
        AddDependent(asset->GetDependAnimByIndex(i)->Asset, ancestors);
    for (int i = 0; i < asset->GetDependTexCount(); ++i)
        AddDependent(asset->GetDependTexByIndex(i)->Asset, ancestors);
}

void AssetLoader::AddDependent(const std::string& assetName, const std::set<std::string>& ancestors) {
    // An asset listed twice, say as a material and as a texture, gets a single loader under this
    // parent.
    if (_dependLoaders.contains(assetName) || ancestors.contains(assetName)) return;
    // Uses new because make_shared cannot reach the private constructor.
    _dependLoaders.emplace(assetName,
                           std::shared_ptr<AssetLoader>(new AssetLoader(assetName, _manifest, ancestors)));
}

void AssetLoader::CreateWWW() {
    if (_wwwLoader) return;
    _wwwLoader = WwwLoaderManager::CreateLoader(_packageFile, _packageVersion, _useCache);
    // Each dependent repeats this for its own dependents. Those in the same package receive the
    // same WwwLoader with one more reference, so nothing is downloaded twice.
    for (const auto& [name, dependent] : _dependLoaders) dependent->CreateWWW();
}

void AssetLoader::ReleaseWWW() {
    if (!_wwwLoader) return;
    WwwLoaderManager::DestroyLoader(_wwwLoader);
    for (const auto& [name, dependent] : _dependLoaders) dependent->ReleaseWWW();
}

float AssetLoader::Progress() const {
    if (!_wwwLoader) return 0;
    const std::optional<std::string> ownError = _wwwLoader->Error();
    // A failed package counts as 0, which also holds every parent's average below 1, so Load keeps
    // returning null; Error is the way to tell failure from waiting.
    if (ownError && !ownError->empty()) return 0;
    float total = _wwwLoader->Progress();
    for (const auto& [name, dependent] : _dependLoaders) total += dependent->Progress();
    // The plain average of the own download and the direct dependents, each of which has averaged
    // its own subtree: 1 for itself with dependents at 1 and 0.5 gives 2.5 / 3, about 0.83.
    return total / static_cast<float>(_dependLoaders.size() + 1);
}

bool AssetLoader::IsDone() const {
    if (!IsComplete(_wwwLoader)) return false;
    return std::ranges::all_of(_dependLoaders,
                               [](const auto& entry) { return IsComplete(entry.second->_wwwLoader); });
}

std::optional<std::string> AssetLoader::Error() const {
    if (!_wwwLoader) return std::nullopt;
    // The own error comes first, then the first one found in the dependents, searched depth first
    // in name order.
    if (const std::optional<std::string> own = _wwwLoader->Error(); own && !own->empty()) return own;
    for (const auto& [name, dependent] : _dependLoaders) {
        if (std::optional<std::string> error = dependent->Error(); error && !error->empty()) return error;
    }
    return std::nullopt;
}

std::shared_ptr<AssetObject> AssetLoader::Load() {
    if (_assetObject) return _assetObject;
    if (!_wwwLoader) CreateWWW();
    // Without WwwLoaderManager::Update being stepped, progress stays at 0 and this returns null on
    // every call.
    if (Progress() < 1) return nullptr;
    const std::shared_ptr<AssetBundle> bundle = _wwwLoader->ResAssetBundle();
    // A missing bundle leaves null here, and since null is not taken as a finished result above,
    // the next Load tries again.
    _assetObject = bundle ? bundle->LoadAsset(_assetFile) : nullptr;
    if (!_manifest) return _assetObject;
    std::map<std::string, std::shared_ptr<AssetObject>> dependObjects;
    // The dependents are complete as well at this point, because an average of 1 needs each of
    // them at 1. Their objects must exist before CreateAsset, which binds them by name.
    for (const auto& [name, dependent] : _dependLoaders) dependObjects[name] = dependent->Load();
    bool cloned = false;
    _assetObject = AssetCreator::CreateAsset(_assetFile, _assetObject, dependObjects, _manifest, cloned);
    // Remembered for Release, which may destroy a copy but must leave alone an object that came
    // straight from the bundle.
    _clonedObject = cloned;
    return _assetObject;
}

void AssetLoader::Release() {
    if (!_wwwLoader) return;
    ReleaseWWW();
    if (_clonedObject && _assetObject) _assetObject->Destroy();
}

std::shared_ptr<AssetLoader> AssetLoaderManager::Keep(const std::string& assetFile,
                                                      std::shared_ptr<AssetLoader> loader) {
    // The first load queues the downloads.
    loader->Load();
    _assetLoaders.emplace(assetFile, loader);
    return loader;
}

std::shared_ptr<AssetLoader> AssetLoaderManager::CreateLoader(const std::string& assetFile,
                                                              const std::string& packageFile) {
    // A name already held returns its existing loader, and the package given in this call is not
    // looked at.
    if (const auto found = _assetLoaders.find(assetFile); found != _assetLoaders.end()) return found->second;
    return Keep(assetFile, std::make_shared<AssetLoader>(assetFile, packageFile));
}

std::shared_ptr<AssetLoader> AssetLoaderManager::CreateLoader(const std::string& assetFile,
                                                              const Manifest* manifest) {
    if (const auto found = _assetLoaders.find(assetFile); found != _assetLoaders.end()) return found->second;
    return Keep(assetFile, std::make_shared<AssetLoader>(assetFile, manifest));
}

void AssetLoaderManager::DestroyLoader(const std::shared_ptr<AssetLoader>& assetLoader) {
    if (!assetLoader) return;
    // Taken out of the map before the release, so that a later CreateLoader for this name builds a
    // new loader instead of returning the released one.
    _assetLoaders.erase(assetLoader->AssetFile());
    assetLoader->Release();
}

void AssetLoaderManager::DestroyAllLoaders() {
    // Released from a copy: a release may reach the manager again.
    const auto loaders = _assetLoaders;
    for (const auto& [name, loader] : loaders) loader->Release();
    _assetLoaders.clear();
}

}  // namespace online::cloud
