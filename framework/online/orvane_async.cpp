// OrvaneBase: requests queued until they reach the server, connection scopes of background work, and the
// batching of requests.
#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/clock_time.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/io/stream_util.h"
#include "framework/online/error_code.h"
#include "framework/online/orvane_base.h"

namespace framework {
namespace {

constexpr int64_t DAY_MILLIS = 86400000;
constexpr int NO_LIMIT = -1;

/// Batching state, shared by every instance and thread.
struct Batching {
    std::mutex lock;
    bool started = false;
    Vector<OrvaneBase::ConnectCommand> prepared;
    Vector<OrvaneBase::ConnectCommand> recorded;
    Vector<std::string> log;
    Vector<std::pair<int, std::string>> patterns;
};

Batching batching;

Batching& TheBatching() {
    return batching;
}

int SignedByte(int value) {
    return static_cast<int8_t>(value);
}

/// Whether the request names its user, in clear or inside its scrambled query. The id is added in clear
/// only to a request queued before the login gave one.
bool HoldsUserId(const std::string& url) {
    if (url.find("&userid=") != std::string::npos) return true;
    try {
        const std::string plain = OrvaneBase::DecodeUrl(url);
        return plain.find("?userid=") != std::string::npos || plain.find("&userid=") != std::string::npos;
    } catch (const std::exception&) {
        return false;
    }
}

bool SameTask(const OrvaneBase::ConnectTask& a, const OrvaneBase::ConnectTask& b) {
    return a.time_ == b.time_ && a.url_.Get() == b.url_.Get() && a.send_ == b.send_;
}

}  // namespace

void OrvaneBase::ConnectTask::Serialize(OutputStream& stream) const {
    StreamUtil::WriteString(stream, url_.Get());
    StreamUtil::WriteBoolean(stream, send_.has_value());
    if (send_) StreamUtil::Write(stream, *send_, true);
    StreamUtil::WriteLong(stream, time_);
    StreamUtil::WriteByte(stream, count_);
    StreamUtil::WriteByte(stream, dayMax_);
    StreamUtil::WriteByte(stream, countMax_);
}

OrvaneBase::ConnectTask OrvaneBase::ConnectTask::Deserialize(InputStream& stream) {
    ConnectTask task;
    task.url_.Set(StreamUtil::ReadString(stream));
    if (StreamUtil::ReadBoolean(stream)) task.send_ = StreamUtil::Read(stream, true);
    task.time_ = StreamUtil::ReadLong(stream);
    task.count_ = StreamUtil::ReadByte(stream) & 0xff;
    task.dayMax_ = SignedByte(StreamUtil::ReadByte(stream));
    task.countMax_ = SignedByte(StreamUtil::ReadByte(stream));
    return task;
}

void OrvaneBase::ConnectAsync(const std::string& cgi, const std::optional<Bytes>& send, int count, int day) {
    OrvaneBase& service = GetInstance();
    ConnectTask task;
    task.url_.Set(service.MakeUrl(cgi, send));
    task.send_ = send;
    task.countMax_ = std::min(count, MAX_TASK_LIMIT);
    task.dayMax_ = std::min(day, MAX_TASK_LIMIT);
    task.time_ = ClockTime::GetTime();
    const std::lock_guard lock(service.taskLock_);
    service.connectTaskList_.Add(std::move(task));
}

void OrvaneBase::ExecuteConnectTask() {
    if (!login_) return;
    // The queue lock is held only to look at the queue: the UI thread takes it to queue a request and
    // must never wait for a request that is being sent.
    const std::lock_guard pass(passLock_);
    while (true) {
        ConnectTask task;
        {
            const std::lock_guard lock(taskLock_);
            if (connectTaskList_.IsEmpty()) return;
            task = connectTaskList_[0];
        }
        ++task.count_;
        std::string url = task.url_.Get();
        if (!HoldsUserId(url)) url += "&userid=" + GetUserId();
        bool sent = false;
        int errorCode = 0;
        try {
            HttpConnect(url, task.send_, true);
            sent = true;
        } catch (const std::exception& e) {
            Log::Info(e);
            errorCode = GetLastErrorCode();
        }

        const std::lock_guard lock(taskLock_);
        // Only this pass removes tasks, so the one sent is still first.
        if (connectTaskList_.IsEmpty() || !SameTask(connectTaskList_[0], task)) return;
        connectTaskList_.RemoveElementAt(0);
        if (sent) continue;
        if (errorCode == ErrorCode::ERROR_MAINTENANCE) {
            --task.count_;
            connectTaskList_.Add(std::move(task));
            return;
        }
        const int64_t age = (ClockTime::GetTime() - task.time_) / DAY_MILLIS;
        const bool young = task.dayMax_ == NO_LIMIT || age < task.dayMax_;
        const bool triesLeft = task.countMax_ == NO_LIMIT || task.count_ < task.countMax_;
        if (young && triesLeft) connectTaskList_.Add(std::move(task));
        return;
    }
}

void OrvaneBase::ExecuteAsyncConnects() {
    try {
        GetInstance().ExecuteConnectTask();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

int OrvaneBase::GetAsyncConnectNum() {
    const std::lock_guard lock(taskLock_);
    return connectTaskList_.Size();
}

Vector<OrvaneBase::ConnectTask> OrvaneBase::GetConnectTasks() {
    const std::lock_guard lock(taskLock_);
    return connectTaskList_;
}

std::shared_ptr<OrvaneBase::ConnectObject> OrvaneBase::ReadyConnection() {
    auto scope = std::make_shared<ConnectObject>(this);
    const std::lock_guard lock(scopeLock_);
    connects_.Add({JThread::CurrentThread(), scope.get()});
    return scope;
}

OrvaneBase::ConnectObject* OrvaneBase::CurrentScope() {
    const JThread current = JThread::CurrentThread();
    const std::lock_guard lock(scopeLock_);
    for (int i = connects_.Size() - 1; i >= 0; --i) {
        if (connects_[i].first == current) return connects_[i].second;
    }
    return nullptr;
}

void OrvaneBase::Unscope(const ConnectObject* scope) {
    const std::lock_guard lock(scopeLock_);
    connects_.RemoveIf([&](const auto& entry) { return entry.second == scope; });
}

void OrvaneBase::ConnectObject::Dispose() {
    if (!disposed_.exchange(true)) base_->Unscope(this);
}

bool OrvaneBase::ConnectCommand::Equals(const std::string& url, const std::optional<Bytes>& send) const {
    return url_ == url && send_ == send;
}

std::optional<Bytes> OrvaneBase::RegistConnectBatching(const std::string& url,
                                                       const std::optional<Bytes>& send, bool check) {
    auto parts = RegistConnectBatching(url, send, check, false);
    if (!parts) return std::nullopt;
    return std::move((*parts)[0]);
}

std::optional<Vector<Bytes>> OrvaneBase::RegistConnectBatching(const std::string& url,
                                                               const std::optional<Bytes>& send, bool check,
                                                               bool split) {
    Batching& batching = TheBatching();
    std::optional<Bytes> result;
    {
        const std::lock_guard lock(batching.lock);
        if (!batching.started || url.find(".php") == std::string::npos) return std::nullopt;
        for (ConnectCommand& command : batching.prepared) {
            if (command.result_ && command.Equals(url, send)) {
                result = std::exchange(command.result_, std::nullopt);
                break;
            }
        }
        const bool seen = std::ranges::any_of(batching.recorded,
                                              [&](const ConnectCommand& c) { return c.Equals(url, send); });
        if (!seen) {
            const std::string readable = DecodeUrl(url);
            const bool wanted = std::ranges::any_of(batching.patterns, [&](const auto& pattern) {
                return std::regex_search(readable, std::regex(pattern.second));
            });
            if (wanted) batching.recorded.Add({url, readable, send, std::nullopt});
            batching.log.Add(std::string(wanted ? "○" : "×") + "\t" + readable);
        }
    }
    if (!result) return std::nullopt;
    size_t status = 0;
    if (check) {
        if (result->size() < 2 || (*result)[0] != 'O' || (*result)[1] != 'K') return std::nullopt;
        status = std::min<size_t>(3, result->size());
    }
    int errorCode = 0;
    std::optional<std::string> errorText;
    return HttpObject::ReadReply(ByteView(*result).subspan(status), false, split, errorCode, errorText);
}

void OrvaneBase::StartConnectBatching(bool start) {
    const std::lock_guard lock(TheBatching().lock);
    TheBatching().started = start;
}

void OrvaneBase::AddConnectBatchingPattern(int kind, const std::string& pattern) {
    const std::regex valid(pattern);  // throws here rather than at the next request
    const std::lock_guard lock(TheBatching().lock);
    TheBatching().patterns.Add(std::make_pair(kind, pattern));
}

void OrvaneBase::AddConnectBatchingResult(const std::string& url, const std::optional<Bytes>& send,
                                          Bytes result) {
    const std::lock_guard lock(TheBatching().lock);
    TheBatching().prepared.Add({url, DecodeUrl(url), send, std::move(result)});
}

Vector<std::string> OrvaneBase::GetConnectBatchingLog() {
    const std::lock_guard lock(TheBatching().lock);
    return TheBatching().log;
}

Vector<OrvaneBase::ConnectCommand> OrvaneBase::GetConnectBatchingRecorded() {
    const std::lock_guard lock(TheBatching().lock);
    return TheBatching().recorded;
}

}  // namespace framework
