#include "framework/online/orvane_base.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/clock_time.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_long.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/notify_manager.h"
#include "platform/device.h"

namespace framework {
namespace {

/// Stands in until the game has registered its service object; it has no state to save.
class OrvaneDummy : public OrvaneBase {
public:
    void Save() override {}
    void SaveAll() override {}
    void OnSaveGameBegin() override {}
    void OnSaveGameEnd() override {}
};

constexpr int STATE_RESERVED_BYTES = 8;
/// The coin shop's one-time notes live above these bits, so that each run shows them once again.
constexpr int STORED_FLAG_BITS = 0xffff;
constexpr int SERVER_TIME_PRECISION = 10;
constexpr int LOGIN_LINES = 5;
constexpr int HEXADECIMAL = 16;

enum LoginLine { LATEST_VERSION, SERVER_TIME, USER_ID, FRIEND_ID, PKG_ID, RESERVED, ARGUMENTS };

int ParseArgument(const std::string& piece) {
    try {
        return JInteger::ParseInt(piece);
    } catch (const std::exception&) {
        if (!piece.starts_with("0x")) return 0;
        try {
            return JInteger::ParseInt(piece.substr(2), HEXADECIMAL);
        } catch (const std::exception&) {
            return 0;
        }
    }
}

void WriteCounters(OutputStream& stream, const Vector<OrvaneBase::AccessCount>& counters) {
    StreamUtil::WriteByte(stream, counters.Size());
    for (const auto& counter : counters) {
        StreamUtil::WriteString(stream, counter.name_);
        StreamUtil::WriteLong(stream, counter.value_);
    }
}

Vector<OrvaneBase::AccessCount> ReadCounters(InputStream& stream) {
    const int count = StreamUtil::ReadByte(stream) & 0xff;
    Vector<OrvaneBase::AccessCount> counters;
    for (int i = 0; i < count; ++i) {
        std::string name = StreamUtil::ReadString(stream);
        counters.Add({std::move(name), StreamUtil::ReadLong(stream)});
    }
    return counters;
}

}  // namespace

std::string OrvaneBase::AccessCount::ToString() const {
    return name_ + (value_ >= 0 ? "+" : "") + std::to_string(value_);
}

OrvaneBase::OrvaneBase() : userId_(""), friendId_(""), flag_(0) {}

OrvaneBase::~OrvaneBase() {
    if (instance_ == this) instance_ = nullptr;
}

OrvaneBase& OrvaneBase::GetInstance() {
    if (instance_) return *instance_;
    if (!dummy_) {
        dummy_ = new OrvaneDummy();
        dummy_->LoadAppList();
    }
    return *dummy_;
}

Bytes OrvaneBase::Write() {
    if (!init_) return {};
    ByteArrayOutputStream stream;
    WriteState(stream);
    OnWrite(stream);
    return stream.ToByteArray();
}

void OrvaneBase::WriteState(OutputStream& stream) {
    StreamUtil::WriteByte(stream, STATE_VERSION);
    int flags = 0;
    {
        const std::lock_guard lock(stateLock_);
        StreamUtil::WriteString(stream, userId_.Get());
        StreamUtil::WriteString(stream, friendId_.Get());
        flags = flag_.Get() & STORED_FLAG_BITS;
    }
    StreamUtil::WriteByte(stream, accountType_);
    StreamUtil::WriteInt(stream, startCount_);
    StreamUtil::Write(stream, Bytes(STATE_RESERVED_BYTES, 0));
    StreamUtil::WriteInt(stream, flags);
    {
        const std::lock_guard lock(counterLock_);
        WriteCounters(stream, accessCounter_);
        WriteCounters(stream, userCounter_);
    }
    const Vector<ConnectTask> tasks = GetConnectTasks();
    StreamUtil::WriteInt(stream, tasks.Size());
    for (const ConnectTask& task : tasks) task.Serialize(stream);
}

void OrvaneBase::Load(ByteView record) {
    ByteArrayInputStream stream(record);
    ReadState(stream);
    OnLoad(stream);
}

void OrvaneBase::ReadState(InputStream& stream) {
    const int version = StreamUtil::ReadByte(stream);
    if (version != STATE_VERSION)
        throw IllegalFileException(fmt::format("service state version {}", version));
    std::string userId = StreamUtil::ReadString(stream);
    std::string friendId = StreamUtil::ReadString(stream);
    const int accountType = StreamUtil::ReadByte(stream);
    const int startCount = StreamUtil::ReadInt(stream);
    StreamUtil::Read(stream, STATE_RESERVED_BYTES);
    const int flags = StreamUtil::ReadInt(stream);
    Vector<AccessCount> access = ReadCounters(stream);
    Vector<AccessCount> user = ReadCounters(stream);
    const int taskCount = StreamUtil::ReadInt(stream);
    if (taskCount < 0) throw IllegalFileException(fmt::format("{} queued requests", taskCount));
    Vector<ConnectTask> tasks;
    for (int i = 0; i < taskCount; ++i) tasks.Add(ConnectTask::Deserialize(stream));

    {
        const std::lock_guard lock(stateLock_);
        userId_.Set(userId);
        friendId_.Set(friendId);
        flag_.Set(flags & STORED_FLAG_BITS);
    }
    accountType_ = accountType;
    startCount_ = startCount;
    {
        const std::lock_guard lock(counterLock_);
        accessCounter_ = std::move(access);
        userCounter_ = std::move(user);
    }
    const std::lock_guard lock(taskLock_);
    connectTaskList_ = std::move(tasks);
}

bool OrvaneBase::HasHost() const {
    const std::lock_guard lock(stateLock_);
    return !host_.Get().empty();
}

bool OrvaneBase::CheckUserId() const {
    return !GetUserId().empty();
}

std::string OrvaneBase::GetUserId() const {
    const std::lock_guard lock(stateLock_);
    return userId_.Get();
}

std::string OrvaneBase::GetFriendId() const {
    const std::lock_guard lock(stateLock_);
    return friendId_.Get();
}

Vector<std::string> OrvaneBase::GetArguments() const {
    const std::lock_guard lock(stateLock_);
    return arguments_;
}

Vector<int> OrvaneBase::GetArgumentsInt() const {
    const std::lock_guard lock(stateLock_);
    return argumentsInt_;
}

Vector<std::string> OrvaneBase::CgiLogin(const std::string& userid, const std::string& c,
                                         const std::string& pkg, const std::string& r) {
    const std::string cgi = "login.php" + MakeQuery("userid", userid) + MakeQuery("c", c) +
                            MakeQuery("pkg", pkg) + MakeQuery("r", r);
    return StringUtil::Split(JString::New(HttpConnect(MakeUrl(cgi), std::nullopt, true)), "\n");
}

bool OrvaneBase::CheckNetwork() const {
    return platform::Device::IsNetworkReachable();
}

void OrvaneBase::SetSystemStartProgress(int progress) {
    prgStart_[0] = std::max(prgStart_[0], std::min(progress, 100));
}

bool OrvaneBase::ConnectLogin(bool enforce, bool retry) {
    // One login at a time: two that start before either has a user id are each given a new player, and
    // the one that ends last takes the place of the other.
    std::unique_lock oneAtATime(loginLock_, std::try_to_lock);
    if (!oneAtATime.owns_lock()) {
        oneAtATime.lock();
        if (login_) return true;
    }
    // The retry is this login's own: a request that another thread sends meanwhile keeps its switch.
    std::optional<Http::RetryScope> retryScope;
    if (retry) retryScope.emplace(true);

    Vector<std::string> lines;
    try {
        lines =
            CgiLogin(GetUserId(), JLocale::GetDefault().GetCountry(), OrvanePlugin::GetPackageName(), "0");
    } catch (const std::exception&) {
        if (enforce || networkLevel_ >= 2) throw;
        if (networkLevel_ == 1 && !CheckNetwork()) throw;
        return false;
    }
    SetSystemStartProgress(25);
    // Every line is read before anything changes: a damaged reply leaves the ids of the last login.
    const LoginReply reply = ReadLoginReply(lines);
    latestVersion_ = reply.latestVersion;
    {
        const std::lock_guard lock(stateLock_);
        userId_.Set(reply.userId);
        friendId_.Set(reply.friendId);
        if (reply.arguments) {
            arguments_ = *reply.arguments;
            argumentsInt_ = reply.argumentsInt;
        }
    }
    pkgId_ = reply.pkgId;
    ClockTime::SetTime(reply.serverTime, SERVER_TIME_PRECISION);
    if (accountType_ == ACCOUNT_UNDECIDED) accountType_ = Config::DEBUG ? ACCOUNT_DEBUG : ACCOUNT_PRODUCTION;
    Save();
    login_ = true;
    Connect(std::nullopt);
    SetSystemStartProgress(50);
    return true;
}

OrvaneBase::LoginReply OrvaneBase::ReadLoginReply(const Vector<std::string>& lines) {
    if (lines.Size() < LOGIN_LINES) throw IOException(fmt::format("a login reply of {} lines", lines.Size()));
    LoginReply reply;
    reply.latestVersion = JInteger::ParseInt(lines[LATEST_VERSION]);
    reply.serverTime = JLong::ParseLong(lines[SERVER_TIME]);
    reply.userId = lines[USER_ID];
    reply.friendId = lines[FRIEND_ID];
    reply.pkgId = JInteger::ParseInt(lines[PKG_ID]);
    if (lines.Size() > ARGUMENTS) {
        reply.arguments = StringUtil::Split(lines[ARGUMENTS], ",");
        for (const std::string& piece : *reply.arguments) reply.argumentsInt.Add(ParseArgument(piece));
    }
    return reply;
}

std::string OrvaneBase::CgiTime() {
    return JString::New(HttpConnect(MakeUrl("time.php"), std::nullopt, true));
}

void OrvaneBase::ConnectTime() {
    ClockTime::SetTime(JLong::ParseLong(StringUtil::Split(CgiTime(), "\n")[0]), SERVER_TIME_PRECISION);
}

void OrvaneBase::AccessCounter(int type, const std::string& name) {
    AccessCounter(type, name, 1, true);
}

void OrvaneBase::AccessCounter(int type, const std::string& name, int up, bool save) {
    {
        const std::lock_guard lock(counterLock_);
        Vector<AccessCount>& counters = type == ACCESS_COUNTER ? accessCounter_ : userCounter_;
        const auto found = std::ranges::find(counters, name, &AccessCount::name_);
        if (found != counters.end()) {
            found->value_ += up;
        } else if (counters.Size() < MAX_COUNTERS) {
            counters.Add({name, up});
        } else {
            Log::Info("counter list full, dropped: " + name);
        }
    }
    if (!save) return;
    try {
        Save();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

Vector<OrvaneBase::AccessCount> OrvaneBase::GetAccessCounters(int type) {
    const std::lock_guard lock(counterLock_);
    return type == ACCESS_COUNTER ? accessCounter_ : userCounter_;
}

void OrvaneBase::ConnectAccessCounter() {
    if (!login_) return;
    for (const int type : {ACCESS_COUNTER, USER_COUNTER}) {
        Vector<AccessCount> sending;
        {
            const std::lock_guard lock(counterLock_);
            sending = std::exchange(type == ACCESS_COUNTER ? accessCounter_ : userCounter_, {});
        }
        if (sending.IsEmpty()) continue;
        Vector<std::string> texts;
        for (const auto& counter : sending) texts.Add(counter.ToString());
        const std::string values = fmt::format("{}", fmt::join(texts, ","));
        const std::string cgi = type == ACCESS_COUNTER ? "counter.php" + MakeQuery("values", values) +
                                                             MakeQuery("pkg", OrvanePlugin::GetPackageName())
                                                       : "user_counter.php" + MakeQuery("values", values);
        try {
            HttpConnect(MakeUrl(cgi), std::nullopt, true);
        } catch (const std::exception& e) {
            if (Config::PRINT) Log::Info(e);
            // What was counted meanwhile joins the unsent values.
            const std::lock_guard lock(counterLock_);
            Vector<AccessCount>& counters = type == ACCESS_COUNTER ? accessCounter_ : userCounter_;
            for (const AccessCount& counter : counters) {
                const auto found = std::ranges::find(sending, counter.name_, &AccessCount::name_);
                if (found != sending.end()) {
                    found->value_ += counter.value_;
                } else {
                    sending.Add(counter);
                }
            }
            counters = std::move(sending);
            throw;
        }
        Save();
    }
}

bool OrvaneBase::Check(int bit) const {
    const std::lock_guard lock(stateLock_);
    return (flag_.Get() & bit) != 0;
}

void OrvaneBase::On(int bit) {
    const std::lock_guard lock(stateLock_);
    flag_.Set(flag_.Get() | bit);
}

void OrvaneBase::SetReserveSave(bool all) {
    const int wanted = all ? RESERVE_SAVE_ALL : RESERVE_SAVE;
    int current = reserveSave.load();
    while (current < wanted && !reserveSave.compare_exchange_weak(current, wanted)) {
    }
}

void OrvaneBase::SetGameState(bool playing) {
    if (isPlaying_.exchange(playing) == playing) return;
    NotifyManager* notifications = NotifyManager::GetInstance();
    if (!notifications) return;
    if (playing) {
        notifications->DoCancel();
    } else {
        notifications->DoNotify();
    }
}

void OrvaneBase::ConnectNotificationRegist(const std::string& gcmId) {
    const std::string cgi = "notification.php" + MakeQuery("friendid", GetFriendId()) +
                            MakeQuery("mode", "regist") + MakeQuery("gcmid", gcmId);
    HttpConnect(MakeUrl(cgi), std::nullopt, true, false);
}

int OrvaneBase::GetLatestVersion() const {
    return latestVersion_ != 0 ? latestVersion_.load() : appliVersion_;
}

}  // namespace framework
