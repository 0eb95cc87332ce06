// The publisher layer's queue of engine downloads: one new request a frame, at most 100 running, one request
// per URL shared by every caller, and every finished URL kept for later callers. It publishes start,
// progress and completion under the name "WwwLoader", and offers two blocking downloads besides.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "online/cloud/www.h"
#include "online/publisher/event_manager.h"
#include "platform/scene.h"

namespace online::cloud {

/// Receives the finished request; its error text is empty on success.
using WwwLoaderDelegate = std::function<void(const std::shared_ptr<Www>& request)>;

class WwwLoaderPublisher : public publisher::EventManager::Publisher {
public:
    static constexpr const char* NAME = "WwwLoader";
    static constexpr const char* BEGIN = "name";
    static constexpr const char* PHASE = "phase";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* INIT_OK = "init_ok";

    std::string Name() const override { return NAME; }
    void NotifyLoadingName(const std::string& url) const;
    /// `prog` runs from 0 to 1.
    void NotifyProgress(const std::string& url, float prog) const;
    void NotifyComplete(const std::string& url, const std::string& error) const;
    void NotifyPhase(int32_t current, int32_t total) const { Notify(PHASE, {current, total}); }
    void NotifyInitOk() const { Notify(INIT_OK); }
};

/// One URL's download and everyone waiting for it.
struct DownloadTask {
    std::string url;
    /// Below 0 the request bypasses the download cache.
    int32_t cacheVersion = -1;
    std::shared_ptr<Www> request;
    /// Called in the order they were added.
    std::vector<WwwLoaderDelegate> callback;

    void DoEventDelegate() const;
};

class WwwLoaderMgr : public platform::Component {
public:
    /// The most requests running at once.
    static constexpr int DownLoadMaxNum = 100;

    void Awake() override;
    /// Starts one waiting download when fewer than 100 run, then moves the running ones on.
    void Update() override;
    ~WwwLoaderMgr() override;

    /// A URL that has finished answers at once, inside this call; one that waits or runs takes one more
    /// callback; any other is queued with `cacheVersion`.
    void Download(const std::string& url, int32_t cacheVersion, WwwLoaderDelegate complete);

    /// Blocks until the request is done: the bytes and their count, or none and 0 after an error.
    static std::optional<framework::Bytes> DownLoadByte(const std::string& url, int& len);
    /// Blocks until the request is done: true with the text, or false with the empty text.
    static bool DownLoadText(const std::string& url, std::string& StrData);

    int Waiting() const { return static_cast<int>(_mRequestList.size()); }
    int Running() const { return static_cast<int>(_mDownLoadList.size()); }
    bool HasLoaded(const std::string& url) const { return _mLoadedList.contains(url); }

private:
    using TaskPtr = std::shared_ptr<DownloadTask>;

    /// The first step of a task's download routine; false when it has already ended.
    bool BeginDownload(const TaskPtr& task);
    /// One later step; false once it has ended.
    bool ContinueDownload(const TaskPtr& task);
    void Complete(const TaskPtr& task);
    /// Runs one step of a routine; a failure ends that routine and is logged.
    static bool Step(const std::function<bool()>& step);

    std::map<std::string, TaskPtr> _mRequestList;
    std::map<std::string, TaskPtr> _mDownLoadList;
    std::map<std::string, TaskPtr> _mLoadedList;
    std::unique_ptr<WwwLoaderPublisher> _mPubliser;
    /// The download routines still running, in the order they started.
    std::vector<TaskPtr> routines_;
};

}  // namespace online::cloud
