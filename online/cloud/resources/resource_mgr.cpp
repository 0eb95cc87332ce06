/*
 * Finds resources by name on disk or through the download queue and hands them back directly or
 * through a callback. The direct Load reads only local files, while the callback Load streams when
 * useStream_ is set and otherwise tries a downloaded bundle before the built-in resource.
 * Streaming builds its URL and cache version from two maps that ParseVersionData fills, so the
 * version table has to arrive before other bundles can be addressed by it. Awake resets the tables
 * and finds the queue, and Start then requests the three preload bundles, whose callbacks set the
 * flags behind IsPreloadLoaded.
 */
#include "online/cloud/resources/resource_mgr.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "online/cloud/asset_bundle.h"
#include "online/cloud/resources/www_loader_mgr.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/globals.h"
#include "online/publisher/payload_fields.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace online::cloud {

using publisher::Debug;
using publisher::GameDefines;

namespace {

/// The game's built-in resources lie in this folder of its assets.
constexpr const char* BUILT_IN_FOLDER = "Data/";
constexpr const char* FILE_SCHEME = "file://";
constexpr char VERSION_SEPARATOR = '$';
constexpr int VERSION_FIELDS = 3;

std::string Replace(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// The lines of a text asset; a final line end adds no empty line. None for any other object.
std::optional<std::vector<std::string>> Lines(const std::shared_ptr<AssetObject>& object) {
    const auto* text = dynamic_cast<const TextAsset*>(object.get());
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    const std::string all = text->GetText();
    for (size_t at = 0; at < all.size(); ++at) {
        const char c = all[at];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        // Takes "\r\n" as one line end. Without this step each such pair would add an empty line,
        // which ParseVersionData refuses for having too few fields.
        if (c == '\r' && at + 1 < all.size() && all[at + 1] == '\n') ++at;
        lines.push_back(std::move(line));
        // A moved-from string has no guaranteed content, so it is cleared before the next line is
        // gathered.
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The number must fill the whole text: an empty text, a blank, trailing characters or a value
// beyond 64 bits gives none.
std::optional<int64_t> ParseStamp(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void ResourceMgr::Awake() {
    _mCacheID.clear();
    _mCachePath.clear();
    _mStrategyResList.clear();
    _mLocalResList.clear();
    _mVersionLoaded = _mStrategyLoaded = _mLocalLevelLoaded = _mPreloadLoaded = false;
    useStream_ = GameDefines::IsUseStream();
    wwwLoaderMgr = GetSceneObject().GetComponent<WwwLoaderMgr>();
    // Only streaming needs the queue. Without it local loading still works, and LoadBundle answers
    // with an error.
    if (!wwwLoaderMgr) Debug::LogError("Miss the WwwLoaderMgr Component...");
}

std::shared_ptr<AssetObject> ResourceMgr::LoadBuiltIn(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto path = platform::Assets::Find(BUILT_IN_FOLDER + name);
    if (!path) return nullptr;
    const auto bytes = platform::Files::Read(*path);
    if (!bytes) return nullptr;
    auto text = std::make_shared<TextAsset>();
    // Keeps the part after the last slash, so "ui/main" becomes "main". With no slash, npos + 1
    // wraps to 0 and the whole name stays.
    text->name = name.substr(name.find_last_of('/') + 1);
    text->bytes = *bytes;
    return text;
}

std::optional<std::string> ResourceMgr::LoadText(const std::string& name) {
    ResourceMgr* loader = publisher::Globals::Instance().MResourceManager;
    const std::shared_ptr<AssetObject> object = loader ? loader->Load(name) : LoadBuiltIn(name);
    const auto* text = dynamic_cast<const TextAsset*>(object.get());
    // The cast of a null pointer is null too, so a missing resource and one that is no text both
    // end here.
    if (!text) return std::nullopt;
    return text->GetText();
}

std::shared_ptr<AssetObject> ResourceMgr::LoadDownloaded(const std::string& mangledName) {
    // Mangled names hold no separator, so the file lies in the download folder itself.
    const std::string path = publisher::GameSystemInfo::PersistentDataPath() + DOWNLOAD_FOLDER + mangledName +
                             DOWNLOADED_EXTENSION;
    const auto bytes = platform::Files::Read(path);
    if (!bytes) return nullptr;
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Parse(*bytes);
    std::shared_ptr<AssetObject> object = bundle->GetMainAsset();
    // The main asset is taken out before the bundle is let go, and the shared pointer goes on
    // holding it.
    bundle->Unload(false);
    return object;
}

std::shared_ptr<AssetObject> ResourceMgr::Load(const std::string& name) {
    std::shared_ptr<AssetObject> object;
    std::string logged = name;
    if (!GameDefines::UpgradCanBeUse) {
        object = LoadBuiltIn(name);
    } else {
        try {
            // Downloaded files lie in one flat folder, so "ui/main" is looked up as "ui~main". The
            // changed name is also the one logged on failure.
            logged = Replace(Replace(name, '/', '~'), '\\', '~');
            const std::string path = publisher::GameSystemInfo::PersistentDataPath() + DOWNLOAD_FOLDER +
                                     logged + DOWNLOADED_EXTENSION;
            // The file's existence alone decides the source: a downloaded bundle that exists but
            // cannot be read gives null, and the built-in resource is not tried. The callback
            // overload does fall back.
            object = platform::Files::Exists(path) ? LoadDownloaded(logged) : LoadBuiltIn(name);
        } catch (const std::exception&) {
            object = nullptr;
        }
    }
    if (!object) Debug::LogError("Load Res Failed :" + logged);
    return object;
}

void ResourceMgr::Load(const std::string& name, const ResourceDelegate& completeDel) {
    if (!useStream_) {
        if (GameDefines::UpgradCanBeUse) {
            bool loaded = false;
            try {
                loaded = LoadBundleFromLocal(name, completeDel);
            } catch (const std::exception&) {
                // A file that is no bundle throws; treating that as not loaded lets the built-in
                // resource take its place.
                loaded = false;
            }
            if (loaded) return;
        }
        LoadLocal(name, completeDel);
        return;
    }
    std::string url = name;
    int32_t version = -1;
    if (name.rfind(FILE_SCHEME, 0) != 0) {
        const std::string bundName = name.substr(name.find_last_of('/') + 1);
        url = GameDefines::GetUrlBase() + GetCachePath(bundName) + bundName + STREAM_EXTENSION;
        version = GetCacheID(bundName);
    }
    LoadBundle(url, version, completeDel);
}

bool ResourceMgr::LoadBundleFromLocal(const std::string& name, const ResourceDelegate& completeDel) {
    // Blanks are removed before the slashes are replaced, so "my ui/main" is looked up as
    // "myui~main". The direct Load keeps blanks and also replaces backslashes.
    const std::shared_ptr<AssetObject> object = LoadDownloaded(Replace(WithoutBlanks(name), '/', '~'));
    // The callback is left alone when nothing was found, so that the caller can go on to the
    // built-in resource.
    if (object && completeDel) completeDel(object, "");
    return object != nullptr;
}

// The callback runs only when the object is found. Without a callback the method returns before
// logging a miss.
void ResourceMgr::LoadLocal(const std::string& name, const ResourceDelegate& completeDel) {
    const std::string n = WithoutBlanks(name);
    const std::shared_ptr<AssetObject> object = LoadBuiltIn(n);
    if (!completeDel) return;
    if (object) {
        completeDel(object, "");
    } else {
        Debug::LogError("----------------", n, "------ Res Does not exist!");
    }
}

void ResourceMgr::LoadBundle(const std::string& url, int32_t version, const ResourceDelegate& completeDel) {
    if (!wwwLoaderMgr) {
        if (completeDel) completeDel(nullptr, "no download queue for " + url);
        return;
    }
    // The callback is captured by value because the download may end frames after this call has
    // returned.
    wwwLoaderMgr->Download(url, version, [version, completeDel](const std::shared_ptr<Www>& request) {
        const std::string error = request->Error();
        std::shared_ptr<AssetObject> object;
        if (error.empty()) {
            Debug::Log("[LoadBundle:End:], the version is " + std::to_string(version));
            // The queue keeps the request, and with it the bundle, for later loads of the URL.
            if (const std::shared_ptr<AssetBundle> bundle = request->Bundle())
                object = bundle->GetMainAsset();
        } else {
            Debug::Log("[LoadBundle:Error:] " + error);
        }
        if (completeDel) completeDel(object, error);
    });
}

std::string ResourceMgr::GetCachePath(const std::string& bundName) const {
    // These three are requested at start, before the version table can name a folder for them, so
    // they lie directly under the base URL.
    if (bundName == BUND_VERSION || bundName == BUND_DOWNLOAD || bundName == BUND_LOCAL_LEVEL) return "";
    const auto found = _mCachePath.find(bundName);
    return found == _mCachePath.end() ? UNKNOWN_CACHE_PATH : found->second + "/";
}

int32_t ResourceMgr::GetCacheID(const std::string& bundName) const {
    const auto found = _mCacheID.find(bundName);
    // -1 for an unlisted bundle makes the queue bypass the download cache.
    return found == _mCacheID.end() ? -1 : found->second;
}

void ResourceMgr::InitPreloadResources() {
    if (!useStream_) {
        // Without streaming there are no tables to wait for, so preloading counts as done at once.
        _mPreloadLoaded = true;
        return;
    }
    Preload(BUND_VERSION, &ResourceMgr::_mVersionLoaded, &ResourceMgr::ParseVersionData);
    Preload(BUND_DOWNLOAD, &ResourceMgr::_mStrategyLoaded, &ResourceMgr::ParseDownloadStrategy);
    Preload(BUND_LOCAL_LEVEL, &ResourceMgr::_mLocalLevelLoaded, &ResourceMgr::ParseLocalLevel);
}

// The member pointers let one callback serve all three bundles, each with its own flag and parser.
void ResourceMgr::Preload(const std::string& name, bool ResourceMgr::*flag,
                          bool (ResourceMgr::*parse)(const std::shared_ptr<AssetObject>&)) {
    Load(name,
         [this, name, flag, parse](const std::shared_ptr<AssetObject>& object, const std::string& error) {
             if (!error.empty()) {
                 Debug::Log("[PreLoad-Error:] " + name);
                 return;
             }
             // A null object fails here as well, since Lines gives none for it. After an error or
             // a failed parse the flag stays false, and so does _mPreloadLoaded.
             if (!(this->*parse)(object)) return;
             this->*flag = true;
             // The downloads may end in any order, so each callback checks all three flags and the
             // last to succeed completes the preload.
             if (_mVersionLoaded && _mStrategyLoaded && _mLocalLevelLoaded) _mPreloadLoaded = true;
         });
}

bool ResourceMgr::ParseVersionData(const std::shared_ptr<AssetObject>& object) {
    // Both maps are emptied before the object is looked at, so even an object that is no text
    // leaves no old entries.
    _mCacheID.clear();
    _mCachePath.clear();
    const auto lines = Lines(object);
    if (!lines) return false;
    for (const std::string& line : *lines) {
        const std::vector<std::string> fields = publisher::SplitAt(line, VERSION_SEPARATOR);
        if (static_cast<int>(fields.size()) < VERSION_FIELDS) return false;
        const auto stamp = ParseStamp(fields[2]);
        // A bundle name may be listed only once; a repeat ends the parse and the first entry
        // stays.
        if (!stamp || _mCacheID.contains(fields[0])) return false;
        // The difference is taken in 64 bits and only its low 32 bits kept.
        _mCacheID[fields[0]] = static_cast<int32_t>(static_cast<uint32_t>(*stamp - BASE_STAMP));
        // The line "main$ab$201203151230" gives the folder "201203151230_ab" and the cache version
        // 201203151230 - 201201010000 = 2141230.
        _mCachePath[fields[0]] = fields[2] + "_" + fields[1];
    }
    return true;
}

bool ResourceMgr::ParseDownloadStrategy(const std::shared_ptr<AssetObject>& object) {
    const auto lines = Lines(object);
    if (!lines) return false;
    // Lines are added after those already held; only Awake empties the list.
    _mStrategyResList.insert(_mStrategyResList.end(), lines->begin(), lines->end());
    return true;
}

bool ResourceMgr::ParseLocalLevel(const std::shared_ptr<AssetObject>& object) {
    const auto lines = Lines(object);
    if (!lines) return false;
    for (const std::string& line : *lines) {
        // Each line is its own key and value, and emplace refuses one already present, so a
        // repeated line, a second empty one included, ends the parse.
        if (!_mLocalResList.emplace(line, line).second) return false;
    }
    return true;
}

}  // namespace online::cloud
