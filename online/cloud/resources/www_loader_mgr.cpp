#include "online/cloud/resources/www_loader_mgr.h"

#include "online/publisher/debug.h"
#include "platform/threads.h"

namespace online::cloud {

using publisher::Debug;

namespace {

/// Waits for a request on the calling thread, as the blocking downloads must. The wait goes through the
/// platform's threads, so that the download's own worker gets its turn on the virtual clock.
std::shared_ptr<Www> FetchNow(const std::string& url) {
    std::shared_ptr<Www> request = Www::Create(url);
    platform::Threads::WaitUntil([&request] { return request->IsDone(); });
    return request;
}

}  // namespace

void WwwLoaderPublisher::NotifyLoadingName(const std::string& url) const {
    Debug::Log("[WWW-Publisher-Begin:] " + url);
    Notify(BEGIN, {url});
}

void WwwLoaderPublisher::NotifyProgress(const std::string& url, float prog) const {
    Debug::Log("[WWW-Publisher-Progress:] " + std::to_string(prog) + " " + url);
    Notify(PROGRESS, {url, prog});
}

void WwwLoaderPublisher::NotifyComplete(const std::string& url, const std::string& error) const {
    if (error.empty()) {
        Debug::Log("[WWW-Publisher-Complete:] " + url);
    } else {
        Debug::Log("[WWW-Publisher-Error:] " + url + " " + error);
    }
    Notify(COMPLETE, {url, error});
}

void DownloadTask::DoEventDelegate() const {
    // A callback may queue more work for this URL; the list as it stands now is the one that is owed.
    const std::vector<WwwLoaderDelegate> owed = callback;
    for (const WwwLoaderDelegate& call : owed) {
        if (call) call(request);
    }
}

void WwwLoaderMgr::Awake() {
    _mPubliser = std::make_unique<WwwLoaderPublisher>();
    _mRequestList.clear();
    _mDownLoadList.clear();
    _mLoadedList.clear();
}

WwwLoaderMgr::~WwwLoaderMgr() {
    _mRequestList.clear();
    _mDownLoadList.clear();
    _mLoadedList.clear();
}

void WwwLoaderMgr::Download(const std::string& url, int32_t cacheVersion, WwwLoaderDelegate complete) {
    if (const auto loaded = _mLoadedList.find(url); loaded != _mLoadedList.end()) {
        // Held here: the callback may tear the queue down.
        const TaskPtr task = loaded->second;
        if (complete) complete(task->request);
        return;
    }
    for (auto* list : {&_mDownLoadList, &_mRequestList}) {
        if (const auto found = list->find(url); found != list->end()) {
            found->second->callback.push_back(std::move(complete));
            return;
        }
    }
    auto task = std::make_shared<DownloadTask>();
    task->url = url;
    task->cacheVersion = cacheVersion;
    task->callback.push_back(std::move(complete));
    _mRequestList.emplace(url, std::move(task));
}

void WwwLoaderMgr::Update() {
    // The routines that ran before this frame resume after the start of a new one, as the engine's
    // routines resume after the frame step.
    std::vector<TaskPtr> resuming = std::move(routines_);
    routines_.clear();
    if (!_mRequestList.empty() && static_cast<int>(_mDownLoadList.size()) < DownLoadMaxNum) {
        const TaskPtr task = _mRequestList.begin()->second;
        if (Step([&] { return BeginDownload(task); })) routines_.push_back(task);
    }
    for (const TaskPtr& task : resuming) {
        if (Step([&] { return ContinueDownload(task); })) routines_.push_back(task);
    }
}

bool WwwLoaderMgr::Step(const std::function<bool()>& step) {
    // A failing callback ends its own routine only; the other downloads go on.
    try {
        return step();
    } catch (const std::exception& e) {
        Debug::LogError("[WWW-Error:] " + std::string(e.what()));
        return false;
    }
}

bool WwwLoaderMgr::BeginDownload(const TaskPtr& task) {
    Debug::Log("[WWW-Download:] " + task->url);
    _mPubliser->NotifyLoadingName(task->url);
    _mRequestList.erase(task->url);
    task->request = task->cacheVersion < 0 ? Www::Create(task->url)
                                           : Www::LoadFromCacheOrDownload(task->url, task->cacheVersion);
    _mDownLoadList[task->url] = task;
    if (task->request->IsDone()) {
        // Whatever its error, a request that is done at once is what later callers of the URL receive.
        Debug::Log("[WWW-Load from cache:] " + task->url);
        _mLoadedList[task->url] = task;
        Complete(task);
        return false;
    }
    return ContinueDownload(task);
}

bool WwwLoaderMgr::ContinueDownload(const TaskPtr& task) {
    const std::shared_ptr<Www>& request = task->request;
    if (!request->IsDone()) {
        Debug::Log("[WWW-Loading:] " + task->url + " " + std::to_string(request->Progress()));
        _mPubliser->NotifyProgress(task->url, request->Progress());
        return true;
    }
    const std::string error = request->Error();
    if (error.empty()) {
        Debug::Log("[WWW-Loaded:] " + task->url);
        _mLoadedList[task->url] = task;
    } else {
        Debug::Log("[WWW-Error:] " + error);
    }
    Complete(task);
    return false;
}

void WwwLoaderMgr::Complete(const TaskPtr& task) {
    _mPubliser->NotifyComplete(task->url, task->request->Error());
    _mDownLoadList.erase(task->url);
    task->DoEventDelegate();
}

std::optional<framework::Bytes> WwwLoaderMgr::DownLoadByte(const std::string& url, int& len) {
    const std::shared_ptr<Www> request = FetchNow(url);
    if (!request->Error().empty()) {
        len = 0;
        return std::nullopt;
    }
    framework::Bytes bytes = request->Bytes();
    len = static_cast<int>(bytes.size());
    return bytes;
}

bool WwwLoaderMgr::DownLoadText(const std::string& url, std::string& StrData) {
    const std::shared_ptr<Www> request = FetchNow(url);
    if (!request->Error().empty()) {
        StrData.clear();
        return false;
    }
    StrData = request->Text();
    return true;
}

}  // namespace online::cloud
