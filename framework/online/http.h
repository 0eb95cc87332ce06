// The blocking HTTP client of the framework and the reply format of the maker's services. Any thread may
// call it; each thread has its own slot, which keeps the error state of its latest request.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "framework/base/bytes.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/vector.h"

namespace framework {

/// Something code outside the client may test for; the client itself never raises it.
struct ConnectionException : Exception {
    using Exception::Exception;
    int GetStatus() const { return -1; }
};

/// One request runner with its own error state.
class HttpObject {
public:
    /// Given when the failure has no code of its own.
    static constexpr int ERROR_CONNECTION = -98;
    static constexpr int64_t TIMEOUT_MILLIS = 60000;
    static constexpr int64_t POLL_MILLIS = 10;

    explicit HttpObject(bool retryEnable = false) : IsRetryEnable(retryEnable) {}
    virtual ~HttpObject() = default;

    /// The first part of the reply.
    Bytes Connect(const std::string& url, const std::optional<Bytes>& send, bool check);
    /// A GET, or a POST of `send`; offers the retry dialog when allowed. With `check` the reply must begin
    /// with "OK" and one separator; with `split` its body is a run of length-prefixed parts. Throws on
    /// failure, with the error state set.
    Vector<Bytes> Connect(const std::string& url, const std::optional<Bytes>& send, bool check, bool split);

    int GetErrorCode() const { return errorCode_; }
    /// The server's message, or the default advice about the connection.
    std::string GetErrorText() const;
    std::string GetErrorUrl() const { return errorUrl_; }
    std::string PopErrorText();

    /// "_ts=" and the game clock's local time as YYYYMMDDhhmmss.
    static std::string GetTimeStampParam();

    /// Reads a reply as the services frame it; on a server's error report sets `errorCode` and
    /// `errorText` and throws IOException.
    static Vector<Bytes> ReadReply(ByteView reply, bool check, bool split, int& errorCode,
                                   std::optional<std::string>& errorText);

    bool IsRetryEnable = false;

private:
    Vector<Bytes> Attempt(const std::string& url, const std::optional<Bytes>& send, bool check, bool split);
    /// Waits for the answer; nothing when the time ran out. A transport failure throws.
    std::optional<Bytes> Transfer(const std::string& url, const std::optional<Bytes>& send);

    std::string errorUrl_;
    int errorCode_ = 0;
    std::optional<std::string> errorText_;
    bool askRetry_ = false;
};

class Http {
public:
    static constexpr int MAX_IDLE_SLOTS = 20;

    /// One thread's slot.
    struct HttpThread {
        JThread thread_;
        std::shared_ptr<HttpObject> http_;
        bool connect_ = false;  ///< a request of this slot is running
    };

    static Bytes Connect(const std::string& url, const std::optional<Bytes>& send, bool check);
    static Vector<Bytes> Connect(const std::string& url, const std::optional<Bytes>& send, bool check,
                                 bool split);

    /// The error state of the calling thread's latest request; a thread that has made none reads that of
    /// the most recently finished request. 0 and "" while no request was made.
    static int GetErrorCode();
    static std::string GetErrorText();
    static std::string GetErrorUrl();
    static std::string PopErrorText();

    /// Whether a transport failure offers the player a retry; copied into each new request.
    static bool GetIsRetryEnable() { return isRetryEnable_; }
    static void SetIsRetryEnable(bool enable) { isRetryEnable_ = enable; }

    /// Decides the retry for the requests of the calling thread while it lasts, whatever the switch says,
    /// and leaves the switch and every other thread's requests alone.
    class RetryScope {
    public:
        explicit RetryScope(bool enable) : outer_(std::exchange(threadRetry_, enable)) {}
        ~RetryScope() { threadRetry_ = outer_; }
        RetryScope(const RetryScope&) = delete;
        RetryScope& operator=(const RetryScope&) = delete;

    private:
        std::optional<bool> outer_;
    };

    /// How many slots are kept now.
    static int GetSlotCount();

private:
    static std::shared_ptr<HttpThread> MakeHttp();
    static std::shared_ptr<HttpThread> GetHttp();
    /// The runner of the slot that GetHttp finds.
    static std::shared_ptr<HttpObject> ErrorRunner();
    static void MoveToFront(const std::shared_ptr<HttpThread>& slot);

    static inline std::mutex lock_;
    static inline Vector<std::shared_ptr<HttpThread>> httpThreads_;  ///< most recently used first
    static inline std::atomic<bool> isRetryEnable_ = false;
    static inline thread_local std::optional<bool> threadRetry_;
};

}  // namespace framework
